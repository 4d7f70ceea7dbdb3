#pragma once
// Headless GL for tests: a real EGL/GLES2 context (Mesa llvmpipe) at a chosen frame size, drawing in
// design coordinates with the show-all policy, and pixel reads with glReadPixels.
//
//   lvtest::HeadlessGL gl(720, 1280);            // frame 720 × 1280, design 640 × 1096
//   gl.drawNode(scene);                           // clear, projection, viewport, visit
//   EXPECT_EQ(gl.pixelAt(10, 20), ccc4(255, 0, 0, 255));
//
// Each HeadlessGL starts from empty engine caches (textures, sprite frames, animations, programs) and
// empties them again when it goes, so tests do not see each other's pictures. One lives at a time.

#include "CCGLContext.h"
#include "CCGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CCNode;

namespace lvtest {

inline constexpr float kDesignWidth = 640;
inline constexpr float kDesignHeight = 1096;

class HeadlessGL {
public:
    explicit HeadlessGL(int frameWidth = 640, int frameHeight = 1096,
                        CCSize designSize = CCSize(kDesignWidth, kDesignHeight));
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // False when no context could be made; tests should ASSERT_TRUE(gl.ok()).
    bool ok() const { return m_context != nullptr; }
    CCGLContext* context() const { return m_context.get(); }
    CCSize frameSize() const;
    CCSize designSize() const { return m_design; }
    // Show-all mapping of the design area into the frame.
    float scale() const { return m_scale; }
    CCPoint viewportOrigin() const { return m_origin; }

    // The colour the frame is cleared to before each draw (default opaque black).
    void setClearColor(ccColor4F color) { m_clear = color; }
    // Clears, sets the design projection and the show-all viewport, visits the node, flushes.
    void drawNode(CCNode* node);
    // The same for the director's running scene through the director's own drawing step.
    void drawDirectorScene();

    // The frame pixel under the centre of design pixel (x, y) (origin bottom-left, y up).
    ccColor4B pixelAt(float x, float y) const;
    // A frame pixel (origin bottom-left).
    ccColor4B framePixel(int x, int y) const;
    // The whole frame, rows bottom first.
    std::vector<uint8_t> frameRGBA() const;
    // Writes the frame as a PNG (top row first, alpha as drawn) for looking at a failing test.
    bool savePNG(const std::string& path) const;

    // Drops and re-creates the GL context (as after the host lost its surface) and rebuilds as the
    // renderer does on a device (CCApplication::rebuildGLObjects, with the shared application if any).
    bool loseContext();

    // Empties the engine's texture, sprite-frame, animation and program caches.
    static void purgeEngineCaches();

private:
    std::unique_ptr<CCGLContext> m_context;
    CCSize m_design;
    float m_scale = 1;
    CCPoint m_origin;
    ccColor4F m_clear{0, 0, 0, 1};
};

// A test fixture holding a HeadlessGL at the design size (override the constructor arguments by
// deriving and calling the protected constructor).
class GLTest : public ::testing::Test {
protected:
    GLTest() : gl(640, 1096) {}
    GLTest(int frameWidth, int frameHeight) : gl(frameWidth, frameHeight) {}
    void SetUp() override { ASSERT_TRUE(gl.ok()) << "no headless GL context"; }
    HeadlessGL gl;
};

// PNG bytes of a picture whose pixel (x, y) (x right, y down from the top-left) is pixel(x, y); the
// colour is written as given (straight alpha, as PNG files hold it).
std::vector<uint8_t> makePNG(int width, int height, const std::function<ccColor4B(int x, int y)>& pixel);
// The same as a lossless WebP.
std::vector<uint8_t> makeWebP(int width, int height, const std::function<ccColor4B(int x, int y)>& pixel);
// A picture of one colour.
std::vector<uint8_t> makeSolidPNG(int width, int height, ccColor4B color);

}  // namespace lvtest

// Readable colours in assertion messages.
inline std::ostream& operator<<(std::ostream& os, const ccColor4B& c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
