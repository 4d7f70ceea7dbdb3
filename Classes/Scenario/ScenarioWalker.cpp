/*
 * Plays a script tree as a state machine, with a statement index and an element index marking what
 * comes next. process() moves them on while the state is Running, and a handler stops that loop
 * simply by changing the state. Elements before a statement's last are commands or parameters; the
 * last one decides how the statement ends, with a text, a choice, a jump or the exit. tap(),
 * answer() and update() each act on just one waiting state, set Running again and re-enter
 * process().
 */
#include "ScenarioWalker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCLog.h"
#include "CommonFunctions.h"
#include "ScenarioStage.h"

namespace {

constexpr const char* kTag = "ScenarioPlayer";
constexpr const char* kPlayerNameMark = "玩家";
// The largest size_t can be no statement's index, so a failed search stays distinct from a hit at
// statement 0.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A quoted word loses one pair of enclosing quotes.
std::string unquoted(const std::string& text) {
    // The length check matters for a lone quote, which is both front and back: its size minus 2
    // would wrap round to a huge length.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string parameter(const Node& command, const char* name, const std::string& fallback) {
    const Node* value = command.find(name);
    // Only a missing or non-text value falls back; a value written as two quotes comes back as an
    // empty string.
    if (!value || value->type != Node::kText) return fallback;
    return unquoted(value->text);
}

float number(const Node& command, const char* name, float fallback) {
    const std::string text = parameter(command, name, std::string());
    if (text.empty()) return fallback;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof reads a leading number, so "1.5s" gives 1.5, while "abc" reads nothing and falls
    // back. Infinity parses too but is refused, since a wait of that length would never run out.
    if (end == text.c_str() || !std::isfinite(value)) return fallback;
    return value;
}

bool flag(const Node& command, const char* name, bool fallback) {
    const std::string text = parameter(command, name, fallback ? "true" : "false");
    // The fallback serves only an absent parameter: a value such as "yes" is false even where the
    // default is true.
    return text == "true" || text == "on" || text == "1";
}

// The opcode of a command node; "" for any other node.
std::string opcode(const Node* node) {
    if (!node || node->type != Node::kCommand) return {};
    const Node* name = node->find("OPCODE");
    return name && name->type == Node::kText ? name->text : std::string();
}

// A path for a name from the script, or "" (logged) when the name could leave its folder.
std::string pathFor(const char* pattern, const std::string& name, const char* command) {
    if (!isSafePathName(name)) {
        CCLogError(kTag, "'%s' names '%s', which is no plain file name; the command is skipped", command,
                   name.c_str());
        return {};
    }
    std::string path = pattern;
    // Every pattern passed in must contain "%s", since its position is used unchecked;
    // "png/bg/%s.webp" with BG_1101 becomes "png/bg/BG_1101.webp".
    path.replace(path.find("%s"), 2, name);
    return path;
}

}  // namespace

int ScenarioWalker::positionsNamed(const std::string& pos) {
    using S = ScenarioStage;
    struct Named {
        const char* name;
        int positions;
    };
    static const Named kNames[] = {
        {"left", S::kLeft},
        {"center", S::kCenter},
        {"right", S::kRight},
        {"all", S::kLeft | S::kCenter | S::kRight},
        {"left_center", S::kLeft | S::kCenter},
        {"left_right", S::kLeft | S::kRight},
        {"right_left", S::kLeft | S::kRight},
        {"center_right", S::kCenter | S::kRight},
    };
    for (const Named& n : kNames)
        if (pos == n.name) return n.positions;
    return 0;
}

// A null tree counts as zero statements, so start() then goes straight to the end. The elapsed
// time is kept, as waits are measured relative to it.
void ScenarioWalker::load(Node* root) {
    m_root.reset(root);
    m_statement = 0;
    m_element = 0;
    m_log.clear();
    m_state = State::Idle;
}

void ScenarioWalker::start() {
    if (m_state != State::Idle) return;
    m_state = State::Running;
    process();
}

void ScenarioWalker::goTo(std::size_t statement, std::size_t element) {
    m_statement = statement;
    m_element = element;
}

void ScenarioWalker::wait(float seconds) {
    m_state = State::WaitingTime;
    // A deadline on the walker's own clock: with 12 seconds elapsed, a wait of 0.5 ends in the
    // first update that reaches 12.5.
    m_waitUntil = m_elapsed + seconds;
}

void ScenarioWalker::process() {
    while (m_state == State::Running) {
        if (m_statement >= statementCount()) {
            kickExit();
            return;
        }
        const Node& statement = *m_root->children[m_statement];
        // Reached by an empty statement, and by a choice's mark that stands alone, since answer()
        // enters that statement at element 1.
        if (m_element >= statement.children.size()) {
            goTo(m_statement + 1, 0);
            continue;
        }
        const Node& element = *statement.children[m_element];
        // The index stays on the last element while it waits; tap(), answer() and JOIN leave it by
        // choosing another statement.
        if (m_element + 1 == statement.children.size()) {
            runLastElement(statement, element);
            continue;
        }
        // Moved on before the command runs, so that after a wait process() resumes with the next
        // element and does not repeat this one.
        ++m_element;
        if (element.type != Node::kCommand) continue;  // a choice's parameters
        const float seconds = runCommand(element);
        if (seconds > 0) wait(seconds);
    }
}

void ScenarioWalker::runLastElement(const Node& statement, const Node& last) {
    const std::string& text = last.text;
    if (text == "SELECT") {
        std::string yes = "Yes", no = "No";
        for (const Node* element : statement.children) {
            // The pairs were passed over by process(), so the labels are collected here; an absent
            // pair leaves its default label.
            if (element->type != Node::kPair || !element->value) continue;
            if (element->key == "yes") yes = unquoted(element->value->text);
            if (element->key == "no") no = unquoted(element->value->text);
        }
        // The state changes before the stage is called, so an answer given from inside
        // openChoice() is already accepted.
        m_state = State::WaitingChoice;
        m_stage.openChoice(yes, no);
        return;
    }
    if (text == "EXIT") {
        kickExit();
        return;
    }
    if (text == "JOIN") {
        // The search starts behind this statement, so a jump cannot go back and loop; with no
        // junction ahead the script ends.
        const std::size_t junction = findMark(m_statement + 1, "junction");
        if (junction == kNone) {
            kickExit();
            return;
        }
        goTo(junction, 0);
        return;
    }
    m_log += text + "\n\n";
    m_state = State::WaitingTap;
    m_stage.showMessage(text, true);
}

std::size_t ScenarioWalker::findMark(std::size_t from, const std::string& name) const {
    for (std::size_t i = from; i < statementCount(); ++i) {
        const Node* statement = m_root->children[i];
        if (!statement->children.empty() && opcode(statement->children.front()) == name) return i;
    }
    return kNone;
}

void ScenarioWalker::tap() {
    if (m_state != State::WaitingTap) return;
    // process() does nothing unless the state is Running, so this must come before the call.
    m_state = State::Running;
    goTo(m_statement + 1, 0);
    process();
}

void ScenarioWalker::answer(bool yes) {
    if (m_state != State::WaitingChoice) return;
    // Done before the search, so the stage's buttons are released even when the mark is missing
    // and the script ends.
    m_stage.choiceClosed();
    const std::size_t mark = findMark(m_statement + 1, yes ? "yes" : "no");
    if (mark == kNone) {
        kickExit();
        return;
    }
    m_state = State::Running;
    // The mark itself is passed over.
    goTo(mark, 1);
    process();
}

void ScenarioWalker::kickExit() {
    if (m_state == State::Ended) return;
    // Set before finish(), so a skip or tap arriving from inside that call finds the walker ended
    // and finish() is not called twice.
    m_state = State::Ended;
    m_stage.finish();
}

void ScenarioWalker::update(float dt) {
    // The clock runs in every state, also while a text waits for its tap.
    m_elapsed += dt;
    if (m_state != State::WaitingTime || m_elapsed < m_waitUntil) return;
    m_state = State::Running;
    process();
}

float ScenarioWalker::runCommand(const Node& command) {
    const std::string op = opcode(&command);
    const int positions = positionsNamed(parameter(command, "pos", "left"));
    if (op == "sp" || op == "sent") {
        std::string name = parameter(command, "name", std::string());
        if (name == kPlayerNameMark) name = m_playerName;
        m_stage.showName(name, parameter(command, "pos", "left"));
    } else if (op == "offwindow") {
        m_stage.hideWindow();
    } else if (op == "defaultwindow") {
        m_stage.showEmptyWindow();
    } else if (op == "image") {
        const std::string path =
            pathFor("png/character/%s.webp", parameter(command, "storage", "100010_out_bustup"), "image");
        if (!path.empty()) m_stage.setStand(path, positions);
    } else if (op == "se") {
        const std::string path = pathFor("se/%s.mp3", parameter(command, "name", "jingle_01"), "se");
        if (!path.empty()) m_stage.playSe(path);
    } else if (op == "np") {
        const std::string text = parameter(command, "text", std::string());
        // This text enters the log like a tapped one, but the walker goes on to the next element
        // at once.
        m_log += text + "\n\n";
        m_stage.showMessage(text, false);
    } else if (op == "sepia") {
        m_stage.setSepia(flag(command, "sw", false));
    } else if (op == "setplayrate") {
        const float rate = number(command, "rate", 1.0f);
        // A zero or negative rate is replaced by normal speed.
        m_stage.setPlayRate(rate > 0 ? rate : 1.0f);
    } else if (op == "setmanpu") {
        m_stage.setEmotion(parameter(command, "id", "0"), parameter(command, "effect", std::string()),
                           flag(command, "visible", true), number(command, "scale", 1.0f),
                           number(command, "rot", 0.0f));
    } else if (op == "fadeinbgm" || op == "defaultbgm") {
        const std::string path = pathFor("bgm/%s.mp3", parameter(command, "bgm", "bgm_02"), op.c_str());
        if (!path.empty()) return m_stage.fadeToBgm(path);
    } else if (op == "fadeoutbgm") {
        return m_stage.fadeOutBgm();
    } else if (op == "bg") {
        const std::string path = pathFor("png/bg/%s.webp", parameter(command, "storage", "BG_1101"), "bg");
        if (!path.empty()) return m_stage.changeBackground(path);
    } else if (op == "timer") {
        // A negative time becomes 0, which process() takes as no wait.
        return std::max(0.0f, number(command, "time", 0.0f));
    } else if (op == "part") {
        return m_stage.playStandEffect(positions, parameter(command, "effect", std::string()),
                                       static_cast<int>(number(command, "count", 1.0f)),
                                       number(command, "time", 0.5f));
    } else if (op == "transform") {
        return m_stage.scaleStands(positions, number(command, "scale", 1.0f), number(command, "time", 0.5f));
    } else if (op == "whole") {
        return m_stage.playWholeEffect(parameter(command, "effect", std::string()),
                                       static_cast<int>(number(command, "count", 1.0f)));
    } else if (op == "screen") {
        return m_stage.playScreenEffect(parameter(command, "effect", std::string()),
                                        static_cast<int>(number(command, "count", 1.0f)));
    }
    // Unknown opcodes, skipped paths and commands without a duration all end here, so the script
    // goes on at once.
    return 0;
}
