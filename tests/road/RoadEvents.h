#pragma once
// What every road test writes its runner script with: the lines of an `--events` file, touches at a
// point, at a box of the sample's art and at a title button, and a sample colour as a screenshot holds it.

#include <initializer_list>
#include <string>

#include "Pieces.h"
#include "RoadTest.h"

namespace roadevents {

inline constexpr int kHeight = sample::SampleDeployment::kDesignHeight;

// Events as the runner reads them, one a line.
inline std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

inline std::string touch(int x, int y) { return "touch " + std::to_string(x) + " " + std::to_string(y); }
// The centre of a box given from the bottom-left corner, as the runner's touches take it (from the top).
inline std::string touch(const sample::uikit::Box& b) {
    return touch(static_cast<int>(b.left + b.width / 2),
                 static_cast<int>(kHeight - (b.bottom + b.height / 2)));
}
inline std::string touch(const sample::title::ButtonPlace& p) { return touch(p.x, p.y); }

inline lvtest::Rgb rgb(sample::Colour c) { return {c.r, c.g, c.b}; }

}  // namespace roadevents
