#pragma once
// Walks a parsed script one element at a time: commands become calls on the stage, a text waits for a
// tap, a choice for its answer, an effect for its time; a jump looks forward for its mark. The walker
// knows nothing of drawing, so it runs the same against the player and against a recording stage.
//
// Statements are searched for a mark ("junction", "yes", "no") only when they start with a command; a
// choice's two pairs are its parameters, never commands. The end is reached once: later taps, answers,
// skips and updates are ignored.

#include <memory>
#include <string>

#include "Node.h"

class ScenarioStage;

class ScenarioWalker {
public:
    enum class State { Idle, Running, WaitingTime, WaitingTap, WaitingChoice, Ended };

    // The stage must outlive the walker.
    explicit ScenarioWalker(ScenarioStage& stage) : m_stage(stage) {}

    // Takes the tree over (a type-1 list of statements; null: a script with nothing to play).
    void load(Node* root);
    // The name "玩家" stands for on name plates.
    void setPlayerName(const std::string& name) { m_playerName = name; }

    // Runs from the first statement (the scene has come in).
    void start();
    // Runs elements until one waits or the script ends.
    void process();
    // A tap on the text: the next statement.
    void tap();
    void answer(bool yes);
    // The skip button, and every other way to the end.
    void kickExit();
    // Seconds of the frame: an effect's wait runs out.
    void update(float dt);

    State state() const { return m_state; }
    bool hasEnded() const { return m_state == State::Ended; }
    const std::string& log() const { return m_log; }
    std::size_t statementIndex() const { return m_statement; }
    std::size_t elementIndex() const { return m_element; }
    float elapsed() const { return m_elapsed; }
    std::size_t statementCount() const { return m_root ? m_root->children.size() : 0; }

    // The stand positions a pos parameter names; 0 for an unknown one.
    static int positionsNamed(const std::string& pos);

private:
    // Runs one command; the seconds to wait.
    float runCommand(const Node& command);
    void runLastElement(const Node& statement, const Node& last);
    // The first statement from index on that starts with a command of that name.
    std::size_t findMark(std::size_t from, const std::string& name) const;
    void goTo(std::size_t statement, std::size_t element);
    void wait(float seconds);

    ScenarioStage& m_stage;
    std::unique_ptr<Node> m_root;
    std::size_t m_statement = 0;
    std::size_t m_element = 0;
    std::string m_log;
    std::string m_playerName;
    float m_elapsed = 0;
    float m_waitUntil = 0;
    State m_state = State::Idle;
};
