/*
 * Turns game events into single text lines and hands them to the installed sink. Each event method
 * checks isEnabled() before building its text, then passes kind and detail to write(), which puts
 * the frame number in front. Sink and counter sit in one function-local static, so events raised
 * before setSink() installs a sink are dropped.
 */
#include "GameTrace.h"

#include <utility>

#include "AmfClient.h"
#include "AmfLoader.h"
#include "CCArray.h"
#include "CCDirector.h"
#include "CCScene.h"

namespace {

struct Trace {
    GameTrace::Sink sink;
    GameTrace::FrameCounter frames;
};

Trace& trace() {
    static Trace t;
    return t;
}

void write(const std::string& kindAndDetail) {
    Trace& t = trace();
    if (!t.sink) return;
    const unsigned int frame = t.frames ? t.frames() : CCDirector::sharedDirector()->getTotalFrames();
    t.sink(std::to_string(frame) + " " + kindAndDetail);
}

}  // namespace

void GameTrace::setSink(Sink sink, FrameCounter frames) {
    Trace& t = trace();
    t.sink = std::move(sink);
    // Tests the member, not the parameter, which has just been moved from. Ending the trace also
    // drops the counter, so nothing it captured is held on to.
    t.frames = t.sink ? std::move(frames) : FrameCounter();
}

bool GameTrace::isEnabled() { return static_cast<bool>(trace().sink); }

void GameTrace::scene(const std::string& name) {
    if (isEnabled()) write("scene " + name);
}

void GameTrace::titleLayer(int type) {
    if (isEnabled()) write("title-layer " + std::to_string(type));
}

void GameTrace::screen(int number) {
    if (isEnabled()) write("screen " + std::to_string(number));
}

void GameTrace::battleRound(int round) {
    if (isEnabled()) write("battle round " + std::to_string(round));
}

void GameTrace::battleEnd(bool won) {
    if (isEnabled()) write(won ? "battle end win" : "battle end lose");
}

void GameTrace::battleCounter(bool onYoukai) {
    if (isEnabled()) write(onYoukai ? "battle counter youkai" : "battle counter enemy");
}

void GameTrace::battlePoison(bool onYoukai) {
    if (isEnabled()) write(onYoukai ? "battle poison youkai" : "battle poison enemy");
}

void GameTrace::dialog(const std::string& kind, int type) {
    if (isEnabled()) write("dialog " + kind + " " + std::to_string(type));
}

void GameTrace::call(const std::string& target, std::optional<int> status) {
    if (isEnabled()) write("call " + target + " " + (status ? std::to_string(*status) : std::string("none")));
}

void GameTrace::call(const std::string& target, const AMF3::amf_object_handle& reply) {
    if (!isEnabled()) return;
    // A null reply skips the lookup and stands in for the code itself, so it ends as "none" just
    // as a null code does.
    AMF3::amf_object_handle code = reply.isnull() ? reply : AmfClient::FindNamedAmfObj(reply, "code");
    call(target, code.isnull() ? std::nullopt : std::optional<int>(AmfLoader::intValueOf(code)));
}

void GameTrace::runningSceneChanged(CCScene* running) {
    if (!isEnabled() || !running) return;
    CCArray* children = running->getChildren();
    // A node without children can have a null or an empty array, so both are ruled out before
    // index 0 is read.
    const CCObject* named = children && children->count() > 0 ? children->objectAtIndex(0) : running;
    scene(ccClassName(*named));
}
