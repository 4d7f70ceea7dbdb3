/*
 * Checks the order in which things return after a lost OpenGL context. The application's callback
 * and a notification observer append to one list, each noting whether a program and a texture made
 * beforehand are usable at that moment. The blend and depth state is read once the rebuild is
 * over.
 */
#include "CCApplication.h"

#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCNotificationCenter.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "GLTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes down what the GL objects look like at each point of the rebuild the application sees.
class WatchingApplication : public CCApplication {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    void applicationDidRecreateGLContext() override { seen.push_back("programs " + look()); }

    // Must be set before the context is lost, since calling an empty std::function throws.
    std::function<std::string()> look;
    std::vector<std::string> seen;
};

struct ForegroundProbe : CCObject {
    std::function<void()> heard;
    void come(CCObject*) { heard(); }
};

class Rebuild : public lvtest::GLTest {};

TEST_F(Rebuild, afterALostContextProgramsComeBackBeforeTexturesAndTheDefaultsLast) {
    WatchingApplication app;
    CCGLProgram* standard = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    // The image is built in memory, so the texture must come back without a file to load it from.
    auto png = lvtest::makeSolidPNG(4, 4, ccc4(255, 0, 0, 255));
    CCRefPtr<CCImage> image = CCImage::create();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addUIImage(image, "red");
    ASSERT_NE(nullptr, texture);
    app.look = [&] {
        // isLinked() is the object's own record, so glIsProgram asks the current context as well.
        const bool program = standard->isLinked() && glIsProgram(standard->getProgram()) == GL_TRUE;
        return std::string(program ? "usable" : "dead") + ", texture " + (texture->getName() ? "back" : "gone");
    };
    ForegroundProbe probe;
    probe.heard = [&] { app.seen.push_back("notice " + app.look()); };
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &probe, callfuncO_selector(ForegroundProbe::come), "event_come_to_foreground");

    ASSERT_TRUE(gl.loseContext());
    // Comparing the whole list also proves that each callback ran exactly once.
    EXPECT_EQ((std::vector<std::string>{"programs usable, texture gone", "notice usable, texture back"}), app.seen);
    // The director's defaults come after the notice, so the next frame starts from them.
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(GL_TRUE, glIsEnabled(GL_BLEND));
    EXPECT_EQ(GL_ONE, source);
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, destination);
    EXPECT_EQ(GL_FALSE, glIsEnabled(GL_DEPTH_TEST));
    // The probe lives on the stack, so the centre must forget it before the test returns.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&probe, "event_come_to_foreground");
}

}  // namespace
