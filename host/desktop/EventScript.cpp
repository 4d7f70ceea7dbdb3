#include "EventScript.h"

#include "CCFileUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace {

struct Syntax {
    const char* name;
    RunnerEvent::Kind kind;
    int numbers;      // coordinates that follow
    bool restOfLine;  // takes the rest of the line as its text
};

const Syntax kSyntax[] = {
    {"background", RunnerEvent::Kind::Background, 0, false},
    {"foreground", RunnerEvent::Kind::Foreground, 0, false},
    {"touch", RunnerEvent::Kind::Touch, 2, false},
    {"drag", RunnerEvent::Kind::Drag, 4, false},
    {"back", RunnerEvent::Kind::Back, 0, false},
    {"context-lost", RunnerEvent::Kind::ContextLost, 0, false},
    {"text", RunnerEvent::Kind::Text, 0, true},
    {"screenshot", RunnerEvent::Kind::Screenshot, 0, true},
    {"quit", RunnerEvent::Kind::Quit, 0, false},
};

bool wholeNumber(const std::string& word, unsigned int* out) {
    unsigned long long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end || value > UINT_MAX) return false;
    *out = static_cast<unsigned int>(value);
    return true;
}

bool coordinate(const std::string& word, float* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return !word.empty() && ec == std::errc() && ptr == end && std::isfinite(*out);
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::vector<RunnerEvent>> EventScript::parse(const std::string& text, const std::string& origin,
                                                           std::string* error) {
    std::vector<RunnerEvent> events;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = origin + " line " + std::to_string(number) + ": " + why + " in \"" + trimmed(raw) + "\"";
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string frameWord, name;
        words >> frameWord >> name;
        RunnerEvent event;
        event.line = number;
        if (!wholeNumber(frameWord, &event.frame)) return fail("'" + frameWord + "' is not a frame number");
        if (name.empty()) return fail("an event is missing after the frame number");
        const Syntax* syntax = nullptr;
        for (const Syntax& s : kSyntax)
            if (name == s.name) syntax = &s;
        if (!syntax)
            return fail(
                "unknown event '" + name +
                "' (background, foreground, touch, drag, back, context-lost, text, screenshot, quit)");
        event.kind = syntax->kind;
        if (syntax->restOfLine) {
            std::string rest;
            std::getline(words, rest);
            // One separating blank goes; the text keeps any further ones.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            if (rest.empty())
                return fail("'" + name + "' needs " +
                            (syntax->kind == RunnerEvent::Kind::Text ? "a text" : "a file name"));
            event.text = rest;
        } else {
            float* slots[] = {&event.x1, &event.y1, &event.x2, &event.y2};
            for (int i = 0; i < syntax->numbers; ++i) {
                std::string word;
                if (!(words >> word))
                    return fail("'" + name + "' needs " + std::to_string(syntax->numbers) + " coordinates");
                if (!coordinate(word, slots[i])) return fail("'" + word + "' is not a coordinate");
            }
            std::string extra;
            if (words >> extra) return fail("unexpected '" + extra + "' after '" + name + "'");
        }
        events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const RunnerEvent& a, const RunnerEvent& b) { return a.frame < b.frame; });
    return events;
}

std::optional<std::vector<RunnerEvent>> EventScript::load(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> content = CCFileUtils::readWholeFile(path, &why);
    if (!content) {
        if (error) *error = "cannot read the event script '" + path + "': " + why;
        return std::nullopt;
    }
    return parse(*content, path, error);
}
