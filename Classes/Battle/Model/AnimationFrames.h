#pragma once
// How long an animation's scene lasts, in frames, read from the animation file itself ("flash/<name>.bin"
// through the file utilities). The battle's waits tied to animations are these counts on the battle's
// timeline, whether the battle is drawn or runs headless. A missing file or scene lasts 0 frames (logged
// once per file).

#include <string>
#include <vector>

namespace AnimationFrames {

int sceneFrames(const std::string& animation, int scene);
// The frames of the scene's hit markers (its "(atk_point)" keys), in order; none for a missing scene.
std::vector<int> hitFrames(const std::string& animation, int scene);
// Forgets the files read so far (a test that rewrites them).
void clear();

}  // namespace AnimationFrames
