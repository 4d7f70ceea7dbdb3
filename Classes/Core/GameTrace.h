#pragma once
// The run trace: one line for each step of the game that a scripted run waits for or a road test checks,
// "<frame> <kind> <detail>":
//
//   12 scene TitleScene                         a scene became the running one (its game layer's class)
//   12 title-layer 1                            the title scene loaded a title layer of this type
//   30 screen 101                               the main scene showed a screen
//   35 dialog DialogLayer 4                     a dialog or popup of this kind and type opened
//   41 call QorService.checkTallowinId 10000    a server reply reached the main thread, with its status
//                                               ("none": no reply, or one without a status)
//   80 battle round 1                           round N of a battle started (its enemies stand)
//   95 battle end win                           a battle's result was decided: "win" or "lose"
//   88 battle counter youkai                    a counter stance struck back at its attacker, of this
//                                               side: "youkai" or "enemy"
//   90 battle poison enemy                      a poisoned card of this side lost life after its action
//
// A line carries names, types and status codes only: never a call's arguments, ids, passwords or session
// codes, so a trace can be kept with a test's output and shown.
//
// Main thread only. Without a sink nothing is formatted or written.

#include <functional>
#include <optional>
#include <string>

#include "AMF3.h"

class CCScene;

class GameTrace {
public:
    // Takes each line without its newline and writes it out at once, so a run that dies keeps its trace.
    using Sink = std::function<void(const std::string& line)>;
    // The frame number the lines are written with.
    using FrameCounter = std::function<unsigned int()>;

    // An empty sink ends the trace. Without a counter lines carry the director's frame count.
    static void setSink(Sink sink, FrameCounter frames = {});
    static bool isEnabled();

    static void scene(const std::string& name);
    static void titleLayer(int type);
    static void screen(int number);
    static void dialog(const std::string& kind, int type);
    static void battleRound(int round);
    static void battleEnd(bool won);
    // The side of the card that lost the life: the attacker a counter struck, the poisoned card.
    static void battleCounter(bool onYoukai);
    static void battlePoison(bool onYoukai);
    static void call(const std::string& target, std::optional<int> status);
    // The same with the status read from a reply's "code" (a null reply: none).
    static void call(const std::string& target, const AMF3::amf_object_handle& reply);

    // The director's running-scene observer: the scene is named by the class of its first child (the
    // game's scenes are a plain scene holding the game's layer), or by its own class when it has none.
    static void runningSceneChanged(CCScene* scene);

    GameTrace() = delete;
};
