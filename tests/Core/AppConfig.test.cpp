/*
 * Exercises a layered store of key/value settings, in which text lines are the lowest layer, LV_
 * environment variables override them and values set from code override both. Each case builds its
 * own AppConfig, fills it through loadText, loadFile or set, and reads it back through the getters
 * or checks. Where messages matter, a LogCapture is created before the call that should log, and
 * the assertions search what it collected. Bad input is expected to leave a usable instance: other
 * values stay readable and getters return the caller's default.
 */
#include "AppConfig.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test uses its own instance and removes the variables it sets, so the suite's environment and the
// process-wide instance never leak into a case.
struct EnvGuard {
    explicit EnvGuard(std::string n) : name(std::move(n)) {}
    // Also runs when a failed ASSERT leaves the test early. It unsets rather than restores, so
    // guard only names that the environment does not already hold.
    ~EnvGuard() { unsetenv(name.c_str()); }
    std::string name;
};

TEST(AppConfig, aSettingsFileGivesTrimmedValuesAndSkipsCommentsAndBadLines) {
    lvtest::TempDir dir;
    std::string path = dir.write("settings.conf",
                                 "# cipher keys\n"
                                 "  test.alpha  =   A1b2C3d4  \n"
                                 "\n"
                                 "test.url = http://127.0.0.1:8080/gw#frag\n"
                                 "no equals sign here\n"
                                 " = value without key\n"
                                 "test.empty =\n"
                                 "test.alpha = replaced\n");
    AppConfig config;
    lvtest::LogCapture log;
    ASSERT_TRUE(config.loadFile(path));
    EXPECT_EQ(config.getString("test.alpha"), "replaced");
    // A '#' starts a comment only at the head of a line; inside a value it is kept.
    EXPECT_EQ(config.getString("test.url"), "http://127.0.0.1:8080/gw#frag");
    EXPECT_TRUE(config.has("test.empty"));
    // The default stands in for an absent key, not for one that is present with an empty value.
    EXPECT_EQ(config.getString("test.empty", "x"), "");
    EXPECT_FALSE(config.has("no equals sign here"));
    // Comment and blank lines count too, so the line without an equals sign is 5 and the one
    // without a key is 6.
    EXPECT_TRUE(log.contains("line 5"));
    EXPECT_TRUE(log.contains("line 6"));
}

TEST(AppConfig, aMalformedLineIsLoggedByItsNumberAndKeyNameNeverItsValue) {
    struct Case {
        const char* line;
        const char* name;    // what the message names
        const char* secret;  // what must stay out of the log
    } cases[] = {
        {"data_key abcdefgh", "'data_key'", "abcdefgh"},
        {"  battle_key\tS3cr3tK3  ", "'battle_key'", "S3cr3tK3"},
        {"= orphan-value", "''", "orphan-value"},
        {"data_key:Q7xK9pZ2", "'data_key'", "Q7xK9pZ2"},
        {"data_key: Q7xK9pZ2", "'data_key'", "Q7xK9pZ2"},
        // A value alone on its line: only the line's number is given.
        {"Q7xK9pZ2", "expected 'key = value';", "Q7xK9pZ2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        AppConfig config;
        lvtest::LogCapture log;
        ASSERT_TRUE(config.loadText(std::string("# keys\n") + c.line + "\nother = 1\n", "settings.conf"));
        // Must stop the test on failure, since the checks below index the first message.
        ASSERT_EQ(1u, log.lines().size());
        EXPECT_TRUE(log.contains("line 2")) << log.lines()[0];
        // The name ends at a space, a tab or a colon: "data_key:Q7xK9pZ2" is reported as
        // 'data_key'.
        EXPECT_TRUE(log.contains(c.name)) << log.lines()[0];
        EXPECT_FALSE(log.contains(c.secret)) << log.lines()[0];
        EXPECT_FALSE(config.has("data_key"));
        EXPECT_EQ(1, config.getInt("other", 0));
    }
}

TEST(AppConfig, aNumberSettingBelowItsLeastOrNotWholeIsNamedAndAnAbsentOneHoldsItsDefault) {
    struct Case {
        const char* value;  // nullptr: not given
        long long least;
        bool refused;
    } cases[] = {
        {nullptr, 1, false}, {"90000", 1, false}, {"1", 1, false}, {"0", 1, true},   {"-5", 1, true},
        {"0", 0, false},     {"-1", 0, true},     {"10s", 1, true}, {"", 1, true},   {"1e3", 1, true},
        {"99999999999999999999", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not given)");
        AppConfig config;
        ASSERT_TRUE(config.loadText(c.value ? std::string("server.wait_ms = ") + c.value + "\n" : "", "settings.conf"));
        // The least value is itself accepted: "1" passes with least 1, while "0" is refused there
        // but passes with least 0. An empty value is refused although an absent key is not.
        const auto why = config.checkWholeNumber("server.wait_ms", c.least);
        EXPECT_EQ(c.refused, why.has_value());
        if (why) {
            EXPECT_NE(std::string::npos, why->find("'server.wait_ms'")) << *why;
        }
    }
}

TEST(AppConfig, anUnreadableFileIsReportedAndLeavesThePreviousValues) {
    AppConfig config;
    // Loaded first so that the failed load has a value it could wrongly drop.
    ASSERT_TRUE(config.loadText("test.kept = 1\n", "memory"));
    lvtest::LogCapture log;
    EXPECT_FALSE(config.loadFile("/nonexistent/settings.conf"));
    EXPECT_TRUE(log.contains("/nonexistent/settings.conf"));
    EXPECT_EQ(config.getInt("test.kept", 0), 1);
}

TEST(AppConfig, theEnvironmentOverridesTheFileAndCodeOverridesBoth) {
    AppConfig config;
    ASSERT_TRUE(config.loadText("test.layered = from-file\n", "memory"));
    EXPECT_EQ(config.getString("test.layered"), "from-file");

    EnvGuard guard("LV_TEST_LAYERED");
    setenv("LV_TEST_LAYERED", "from-env", 1);
    // The variable was set after loadText, so the lookup must see the environment without a
    // reload.
    EXPECT_EQ(config.getString("test.layered"), "from-env");

    config.set("test.layered", "from-code");
    EXPECT_EQ(config.getString("test.layered"), "from-code");
    // Removes the code layer alone, which uncovers the environment's value rather than the file's.
    config.unset("test.layered");
    EXPECT_EQ(config.getString("test.layered"), "from-env");
}

TEST(AppConfig, environmentNamesAreUpperCaseWithSeparatorsAsUnderscores) {
    struct Case { const char* key; const char* env; };
    const Case cases[] = {
        {"data_key", "LV_DATA_KEY"},
        {"battle_key", "LV_BATTLE_KEY"},
        {"server.retry-wait", "LV_SERVER_RETRY_WAIT"},
        {"a1.B2", "LV_A1_B2"},
    };
    // Dots and hyphens both become underscores and case is lost, so keys differing only in those
    // share one variable.
    for (const auto& c : cases) EXPECT_EQ(AppConfig::environmentName(c.key), c.env) << c.key;
}

TEST(AppConfig, typedGettersParseValuesAndFallBackWithAMessageOnBadText) {
    AppConfig config;
    config.set("i.ok", " -42 ");
    config.set("i.bad", "12abc");
    config.set("i.huge", "99999999999999999999999");
    config.set("d.ok", "2.5");
    config.set("d.bad", "two");
    config.set("b.yes", "Yes");
    config.set("b.off", "OFF");
    config.set("b.bad", "maybe");
    lvtest::LogCapture log;
    EXPECT_EQ(config.getInt("i.ok", 7), -42);
    EXPECT_EQ(config.getInt("i.bad", 7), 7);
    // A number too large for the type gives the default; it is not clamped.
    EXPECT_EQ(config.getInt("i.huge", 7), 7);
    EXPECT_EQ(config.getInt("i.absent", 7), 7);
    EXPECT_DOUBLE_EQ(config.getDouble("d.ok", 1.0), 2.5);
    EXPECT_DOUBLE_EQ(config.getDouble("d.bad", 1.0), 1.0);
    // The defaults here and on the next line are the opposite of the expected results, so a getter
    // that merely returned its default would fail.
    EXPECT_TRUE(config.getBool("b.yes", false));
    EXPECT_FALSE(config.getBool("b.off", true));
    EXPECT_TRUE(config.getBool("b.bad", true));
    EXPECT_TRUE(log.contains("'i.bad': '12abc'"));
    EXPECT_TRUE(log.contains("'d.bad': 'two'"));
    EXPECT_TRUE(log.contains("'b.bad': 'maybe'"));
    // An absent key takes its default silently; only text that cannot be parsed is logged.
    EXPECT_FALSE(log.contains("i.absent"));
}

TEST(AppConfig, aMissingOrEmptyRequiredKeyIsAnErrorThatSaysWhereToSetIt) {
    AppConfig config;
    ASSERT_TRUE(config.loadText("test.blank =\n", "assets/settings.conf"));
    lvtest::LogCapture log;
    EXPECT_FALSE(config.require("test.secret").has_value());
    EXPECT_TRUE(log.contains("'test.secret' is missing"));
    // The source name passed to loadText comes back in the message, next to the environment name
    // for the key.
    EXPECT_TRUE(log.contains("assets/settings.conf"));
    EXPECT_TRUE(log.contains("LV_TEST_SECRET"));
    EXPECT_FALSE(config.require("test.blank").has_value());
    EXPECT_TRUE(log.contains("'test.blank' is empty"));
    config.set("test.secret", "k3yk3yk3");
    // With value_or, a missing result fails the comparison instead of dereferencing an empty
    // optional.
    EXPECT_EQ(config.require("test.secret").value_or(""), "k3yk3yk3");
}

TEST(AppConfig, clearDropsOverridesAndTheFileLayer) {
    // One key lives in the file layer and the other in the code layer, so each expectation below
    // covers one of them.
    AppConfig config;
    ASSERT_TRUE(config.loadText("test.f = 1\n", "memory"));
    config.set("test.o", "2");
    config.clear();
    EXPECT_FALSE(config.has("test.f"));
    EXPECT_FALSE(config.has("test.o"));
}

}  // namespace
