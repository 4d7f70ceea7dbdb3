// The statement walker on its own, against a stage that records what it is asked: the sample's first
// story from start to end on both answers, waits, the log, the player's name, skip, and parameters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Pieces.h"
#include "ScenarioParse.h"
#include "ScenarioStage.h"
#include "ScenarioWalker.h"
#include "TestSupport.h"

namespace {

// Every call as one line; each effect asks for kEffectSeconds.
class RecordingStage final : public ScenarioStage {
public:
    RecordingStage() = default;
    RecordingStage(const RecordingStage&) = default;
    RecordingStage& operator=(const RecordingStage&) = default;
    virtual ~RecordingStage() = default;
    static constexpr float kEffectSeconds = 0.5f;
    std::vector<std::string> calls;
    int finished = 0;

    void showName(const std::string& name, const std::string& pos) override { add("name " + name + " " + pos); }
    void hideWindow() override { add("offwindow"); }
    void showEmptyWindow() override { add("defaultwindow"); }
    void setStand(const std::string& picture, int positions) override {
        add("stand " + picture + " " + std::to_string(positions));
    }
    void playSe(const std::string& file) override { add("se " + file); }
    void setSepia(bool on) override { add(std::string("sepia ") + (on ? "on" : "off")); }
    void setPlayRate(float rate) override { add("rate " + number(rate)); }
    void setEmotion(const std::string& id, const std::string& effect, bool visible, float scale,
                    float rotation) override {
        add("manpu " + id + " " + effect + " " + (visible ? "shown" : "hidden") + " " + number(scale) + " " +
            number(rotation));
    }
    float fadeToBgm(const std::string& file) override { return effect("bgm " + file); }
    float fadeOutBgm() override { return effect("bgm off"); }
    float changeBackground(const std::string& picture) override { return effect("bg " + picture); }
    float playStandEffect(int positions, const std::string& name, int count, float seconds) override {
        return effect("part " + std::to_string(positions) + " " + name + " " + std::to_string(count) + " " +
                      number(seconds));
    }
    float scaleStands(int positions, float scale, float seconds) override {
        return effect("transform " + std::to_string(positions) + " " + number(scale) + " " + number(seconds));
    }
    float playWholeEffect(const std::string& name, int count) override {
        return effect("whole " + name + " " + std::to_string(count));
    }
    float playScreenEffect(const std::string& name, int count) override {
        return effect("screen " + name + " " + std::to_string(count));
    }
    void showMessage(const std::string& text, bool waitForTap) override {
        add((waitForTap ? "message " : "np ") + text);
    }
    void openChoice(const std::string& yes, const std::string& no) override { add("choice " + yes + " " + no); }
    void choiceClosed() override { add("choice closed"); }
    void finish() override {
        ++finished;
        add("finish");
    }

    // The calls since the last take.
    std::vector<std::string> take() {
        std::vector<std::string> out(calls.begin() + static_cast<long>(m_taken), calls.end());
        m_taken = calls.size();
        return out;
    }

private:
    static std::string number(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
    void add(const std::string& call) { calls.push_back(call); }
    float effect(const std::string& call) {
        add(call);
        return kEffectSeconds;
    }
    std::size_t m_taken = 0;
};

Node* parsed(const std::string& script) {
    std::string text = script, trace;
    bool ok = false;
    const int length = static_cast<int>(text.size());
    Node* root = scenarioParse(text.data(), length, trace, ok);
    EXPECT_TRUE(ok) << script;
    return root;
}

class ScenarioWalkerTest : public ::testing::Test {
protected:
    void load(const std::string& script) {
        walker.load(parsed(script));
        walker.setPlayerName("阿明");
    }
    // Frames of 1/30 s until the walker stops waiting for time (at most 10 s).
    void runOutWaits() {
        for (int frame = 0; frame < 300 && walker.state() == ScenarioWalker::State::WaitingTime; ++frame)
            walker.update(1.0f / 30);
    }
    // Starts the first story and plays it up to its choice.
    void playToChoice() {
        load(sample::scenario::kScriptA);
        walker.start();
        for (int m = 0; m < sample::scenario::kScriptAMessagesBeforeChoice; ++m) {
            runOutWaits();
            ASSERT_EQ(ScenarioWalker::State::WaitingTap, walker.state()) << m;
            walker.tap();
        }
        runOutWaits();
        ASSERT_EQ(ScenarioWalker::State::WaitingChoice, walker.state());
    }
    // The texts shown for a tap, in order, to the end.
    std::vector<std::string> tapToEnd() {
        std::vector<std::string> texts;
        for (int guard = 0; guard < 20 && !walker.hasEnded(); ++guard) {
            runOutWaits();
            for (const std::string& call : stage.take())
                if (call.rfind("message ", 0) == 0) texts.push_back(call.substr(8));
            walker.tap();
        }
        return texts;
    }

    RecordingStage stage;
    ScenarioWalker walker{stage};
};

}  // namespace

TEST_F(ScenarioWalkerTest, theFirstStoryRunsItsCommandsInOrderAndWaitsForEffectsAndTaps) {
    load(sample::scenario::kScriptA);
    walker.start();
    // The screen effect is waited for: nothing else yet.
    EXPECT_EQ(std::vector<std::string>{"screen flash 1"}, stage.take());
    EXPECT_EQ(ScenarioWalker::State::WaitingTime, walker.state());
    walker.update(0.4f);
    EXPECT_TRUE(stage.take().empty());
    walker.update(0.2f);
    EXPECT_EQ(std::vector<std::string>{"bg png/bg/BG_1101.webp"}, stage.take());
    walker.update(0.5f);
    EXPECT_EQ(std::vector<std::string>{"bgm bgm/bgm_02.mp3"}, stage.take());
    walker.update(0.5f);
    const std::vector<std::string> first = {"sepia off", "rate 1", "stand png/character/100010_out_bustup.webp 1",
                                            "name 阿明 left", "message 這裡是……哪裡?"};
    EXPECT_EQ(first, stage.take());
    EXPECT_EQ(ScenarioWalker::State::WaitingTap, walker.state());
    // Waiting for a tap, time alone does nothing.
    walker.update(5);
    EXPECT_TRUE(stage.take().empty());

    walker.tap();
    const std::vector<std::string> second = {"stand png/character/100020_out_bustup.webp 6", "name 小狐 center",
                                             "manpu 1 surprise shown 1 0", "message 你醒了!這裡是妖怪的世界。"};
    EXPECT_EQ(second, stage.take());
    walker.tap();
    const std::vector<std::string> third = {
        "stand png/character/100030_out_bustup.webp 5", "stand png/character/100010_out_bustup.webp 5",
        "stand png/character/100020_out_bustup.webp 3", "stand png/character/100030_out_bustup.webp 7",
        "stand png/character/100020_out_bustup.webp 2", "stand png/character/100010_out_bustup.webp 4",
        "part 7 shake 2 0.2"};
    EXPECT_EQ(third, stage.take());
    walker.update(0.5f);
    EXPECT_EQ(std::vector<std::string>{"transform 2 1.1 0.2"}, stage.take());
    walker.update(0.5f);
    const std::vector<std::string> fourth = {"se se/jingle_01.mp3", "np (遠方傳來鐘聲)", "name 小狐 center",
                                             "message 要跟我一起去嗎?"};
    EXPECT_EQ(fourth, stage.take());
    walker.tap();
    EXPECT_EQ(std::vector<std::string>{"choice 一起去 再想想"}, stage.take());
    EXPECT_EQ(ScenarioWalker::State::WaitingChoice, walker.state());
    walker.tap();  // a tap is no answer
    EXPECT_TRUE(stage.take().empty());
    EXPECT_EQ("這裡是……哪裡?\n\n你醒了!這裡是妖怪的世界。\n\n(遠方傳來鐘聲)\n\n要跟我一起去嗎?\n\n", walker.log());
}

TEST_F(ScenarioWalkerTest, eitherAnswerPlaysItsOwnBranchThenMeetsAtTheJunctionAndEndsAtExitOnce) {
    struct Case {
        bool yes;
        const char* branchText;
        const char* otherText;
    };
    const Case cases[] = {{true, "好,一起去吧!", "讓我再想想……"}, {false, "讓我再想想……", "好,一起去吧!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes ? "yes" : "no");
        stage = RecordingStage();
        playToChoice();
        stage.take();
        walker.answer(c.yes);
        const std::vector<std::string> shown = tapToEnd();
        const std::vector<std::string> expected = {c.branchText, "那麼,先告訴我你的名字吧。", "我會等你的。"};
        EXPECT_EQ(expected, shown);
        EXPECT_EQ(std::string::npos, walker.log().find(c.otherText));
        EXPECT_EQ(std::string::npos, walker.log().find("不會出現"));
        EXPECT_EQ(1, stage.finished);
        // The "no" branch turned sepia on; the junction turns it off again. The branch's own mark ran no
        // command.
        const auto sepiaOn = std::count(stage.calls.begin(), stage.calls.end(), "sepia on");
        EXPECT_EQ(c.yes ? 0 : 1, sepiaOn);
        EXPECT_EQ(1, std::count(stage.calls.begin(), stage.calls.end(), "choice closed"));
        EXPECT_EQ(1, std::count(stage.calls.begin(), stage.calls.end(), "bgm bgm/bgm_03.mp3"));
        EXPECT_EQ(1, std::count(stage.calls.begin(), stage.calls.end(), "bgm off"));
        // Exit ended the walk; nothing moves it on.
        walker.tap();
        walker.answer(true);
        walker.kickExit();
        walker.update(10);
        EXPECT_EQ(1, stage.finished);
        EXPECT_TRUE(walker.hasEnded());
    }
}

TEST_F(ScenarioWalkerTest, skipEndsAtOnceAndOnlyOnceWhereverThePlayIs) {
    struct Case {
        const char* what;
        int tapsBeforeSkip;  // -1: before the opening effect has run out
        ScenarioWalker::State at;
    };
    using S = ScenarioWalker::State;
    const Case cases[] = {{"during the opening effect", -1, S::WaitingTime},
                          {"on the first message", 0, S::WaitingTap},
                          {"at the choice", sample::scenario::kScriptAMessagesBeforeChoice, S::WaitingChoice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage = RecordingStage();
        load(sample::scenario::kScriptA);
        walker.start();
        if (c.tapsBeforeSkip >= 0) runOutWaits();
        for (int t = 0; t < c.tapsBeforeSkip; ++t) {
            walker.tap();
            runOutWaits();
        }
        ASSERT_EQ(c.at, walker.state());
        walker.kickExit();
        walker.kickExit();
        walker.tap();
        walker.answer(false);
        walker.update(10);
        EXPECT_EQ(1, stage.finished);
        EXPECT_EQ("finish", stage.calls.back());
    }
}

TEST_F(ScenarioWalkerTest, jumpsWithoutTheirMarkEndTheScene) {
    struct Case {
        const char* what;
        const char* script;
        bool answerYes;
    };
    const Case cases[] = {
        {"a join with no later junction", "[junction][sp name=a]\"甲\"[p]\n[join]\n[sp name=a]\"乙\"[p]", true},
        {"an answer with no branch of its name", "[select yes=Y no=N]\n[yes][sp name=a]\"甲\"[p]", false},
        // A mark must be a statement's first command: here "no" comes second.
        {"a mark that is not first", "[select yes=Y no=N]\n[sp name=a][no]\"甲\"[p]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage = RecordingStage();
        load(c.script);
        walker.start();
        if (walker.state() == ScenarioWalker::State::WaitingTap) walker.tap();
        if (walker.state() == ScenarioWalker::State::WaitingChoice) walker.answer(c.answerYes);
        EXPECT_TRUE(walker.hasEnded());
        EXPECT_EQ(1, stage.finished);
        EXPECT_EQ(std::string::npos, walker.log().find("乙"));
    }
}

TEST_F(ScenarioWalkerTest, parametersFallBackToDefaultsAndUnsafeNamesAreSkipped) {
    struct Case {
        const char* command;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"[bg]", {"bg png/bg/BG_1101.webp"}},
        {"[bg storage=\"BG_1102\"]", {"bg png/bg/BG_1102.webp"}},
        {"[bg storage=..]", {}},
        {"[image storage=\"圖/片\" pos=left]", {}},
        {"[bg storage=\"圖\\片\"]", {}},
        {"[image]", {"stand png/character/100010_out_bustup.webp 1"}},
        {"[se]", {"se se/jingle_01.mp3"}},
        {"[se name=..]", {}},
        {"[fadeinbgm]", {"bgm bgm/bgm_02.mp3"}},
        {"[defaultbgm bgm=bgm_03]", {"bgm bgm/bgm_03.mp3"}},
        {"[setplayrate rate=2.5]", {"rate 2.5"}},
        {"[setplayrate rate=0]", {"rate 1"}},
        {"[setplayrate rate=-3]", {"rate 1"}},
        {"[setplayrate rate=nan]", {"rate 1"}},
        {"[setplayrate rate=fast]", {"rate 1"}},
        {"[setmanpu id=2 visible=false]", {"manpu 2  hidden 1 0"}},
        {"[sp name=\"玩家\"]", {"name 阿明 left"}},
        {"[sp name=\"玩家們\" pos=right]", {"name 玩家們 right"}},
        {"[unknown x=1][junction]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        stage = RecordingStage();
        lvtest::LogCapture log;
        load(std::string(c.command) + "\"文\"[p]");
        walker.start();
        runOutWaits();
        std::vector<std::string> calls = stage.take();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("message 文", calls.back());
        calls.pop_back();
        EXPECT_EQ(c.calls, calls);
        const bool unsafe = c.calls.empty() && std::string(c.command).find("unknown") == std::string::npos;
        EXPECT_EQ(unsafe, log.contains("no plain file name"));
    }
}

TEST_F(ScenarioWalkerTest, aTimerWaitsItsSecondsAndAScriptWithNothingEndsAtOnce) {
    load("[timer time=2][sp name=a]\"文\"[p]");
    walker.start();
    walker.update(1.9f);
    EXPECT_EQ(ScenarioWalker::State::WaitingTime, walker.state());
    walker.update(0.2f);
    EXPECT_EQ(ScenarioWalker::State::WaitingTap, walker.state());
    EXPECT_NEAR(2.1f, walker.elapsed(), 1e-4);

    stage = RecordingStage();
    walker.load(nullptr);
    walker.start();
    EXPECT_TRUE(walker.hasEnded());
    EXPECT_EQ(std::vector<std::string>{"finish"}, stage.calls);
}

TEST_F(ScenarioWalkerTest, aChoiceLabelsItsAnswersFromItsParametersWithDefaultsAndQuotesDropped) {
    struct Case {
        const char* script;
        const char* call;
    };
    const Case cases[] = {
        {"[select yes=\"是\" no=\"否\"]", "choice 是 否"},
        {"[select yes=\"Go\" no=Stay]", "choice Go Stay"},
        // Two other parameters: both answers keep their defaults.
        {"[select a=1 b=2]", "choice Yes No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        stage = RecordingStage();
        load(c.script);
        walker.start();
        EXPECT_EQ(std::vector<std::string>{c.call}, stage.calls);
        EXPECT_EQ(ScenarioWalker::State::WaitingChoice, walker.state());
    }
}
