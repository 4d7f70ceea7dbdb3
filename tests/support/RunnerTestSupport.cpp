#include "RunnerTestSupport.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCLayerColor.h"
#include "CCScene.h"

namespace lvtest {

void showDesignScreenFilledWith(const ccColor4B& colour) {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setDesignResolutionSize(640, 1096, kResolutionShowAll);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 120);
    CCScene* scene = CCScene::create();
    scene->addChild(CCLayerColor::create(colour, 640, 1096));
    director->runWithScene(scene);
}

std::string runnerPath() {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/host/lumenvale";
}

RunnerOutcome runRunner(const std::string& arguments, const std::string& environment) {
    // The runner refuses to start without its file keys; runs get test keys unless the environment
    // given sets its own (a later assignment wins; an empty value counts as missing).
    return runCommand("env LV_DATA_KEY=testdata LV_BATTLE_KEY=testbttl " + environment + " '" + runnerPath() +
                      "' " + arguments);
}

RunnerOutcome runCommand(const std::string& command) {
    RunnerOutcome out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.output.append(buffer, n);
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

}  // namespace lvtest
