/*
 * Feeds command lines to parseRunnerArguments and checks the two sides of its result: an accepted
 * line fills the options, a refused one leaves them empty and explains itself in the error text.
 * The first test covers defaults, every kind of value, repeated options and help; the second is a
 * table of refusals. Both go through one helper that supplies the program name.
 */
#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vector is taken by value, so adding the program name at index 0 leaves the caller's list
// alone. The parser then sees the same layout as main's argv.
RunnerArguments parse(std::vector<const char*> args) {
    args.insert(args.begin(), "lumenvale");
    return parseRunnerArguments(static_cast<int>(args.size()), args.data());
}

TEST(RunnerOptionsTest, aGoodCommandLineGivesItsOptions) {
    RunnerArguments none = parse({});
    // This must be an ASSERT: the lines below dereference the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(none.options.has_value());
    EXPECT_FALSE(none.options->frames.has_value());
    EXPECT_FALSE(none.options->headless);
    EXPECT_FALSE(none.options->help);
    EXPECT_TRUE(none.options->dataDir.empty());

    EXPECT_FALSE(none.options->fixedStep);
    EXPECT_TRUE(none.options->traceFile.empty());
    EXPECT_FALSE(none.options->seed.has_value());

    RunnerArguments all = parse({"--data", "/tmp/d", "--assets", "assets", "--frames", "3", "--headless",
                                 "--fixed-step", "--trace", "run.trace", "--seed", "0"});
    ASSERT_TRUE(all.options.has_value()) << all.error;
    // The fallback 0 can never pass for a parsed count, because the parser refuses 0 frames.
    EXPECT_EQ(3u, all.options->frames.value_or(0));
    EXPECT_TRUE(all.options->headless);
    EXPECT_TRUE(all.options->fixedStep);
    EXPECT_EQ("run.trace", all.options->traceFile);
    // Unlike a frame count, a seed of 0 is valid, so the fallback has to differ from 0 to tell a
    // given zero from no seed.
    EXPECT_EQ(0L, all.options->seed.value_or(-1));
    EXPECT_EQ("/tmp/d", all.options->dataDir);
    EXPECT_EQ("assets", all.options->assetsDir);

    // A wrapper script passes its own --data first; the user's later one wins.
    RunnerArguments twice = parse({"--data", "first", "--frames", "90", "--data", "second", "--frames", "4294967295",
                                   "--seed", "7", "--seed", "4294967295"});
    ASSERT_TRUE(twice.options.has_value()) << twice.error;
    // 4294967295 is 2^32 - 1, the largest value accepted for both numbers; one more is refused in
    // the next test.
    EXPECT_EQ(4294967295L, twice.options->seed.value_or(-1));
    EXPECT_EQ("second", twice.options->dataDir);
    EXPECT_EQ(4294967295u, twice.options->frames.value_or(0));

    for (const char* help : {"--help", "-h"}) {
        RunnerArguments h = parse({help});
        ASSERT_TRUE(h.options.has_value()) << help;
        EXPECT_TRUE(h.options->help);
    }
}

TEST(RunnerOptionsTest, aBadCommandLineIsRefusedWithAMessageNamingTheProblem) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // A number must be used up whole, so "3x" fails instead of reading as 3. A missing value and
    // an empty one get different messages, and a value joined with "=" makes the entire word an
    // unknown option.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "not 'abc'"},
        {{"--frames", "0"}, "not '0'"},
        {{"--frames", "-3"}, "not '-3'"},
        {{"--frames", "3x"}, "not '3x'"},
        {{"--frames", "4294967296"}, "not '4294967296'"},
        {{"--frames", ""}, "--frames needs a non-empty value"},
        {{"--data"}, "--data needs a value"},
        {{"--assets", ""}, "--assets needs a non-empty value"},
        {{"--trace"}, "--trace needs a value"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "not '-1'"},
        {{"--seed", "12a"}, "not '12a'"},
        {{"--seed", "4294967296"}, "not '4294967296'"},
        {{"--trace", ""}, "--trace needs a non-empty value"},
        {{"--fps", "30"}, "unknown option '--fps'"},
        {{"--frames=3"}, "unknown option '--frames=3'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
    };
    for (const auto& c : cases) {
        RunnerArguments r = parse(c.args);
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(r.options.has_value());
        // The error is streamed on failure, so a changed wording shows at once.
        EXPECT_NE(std::string::npos, r.error.find(c.message)) << r.error;
    }
}

}  // namespace
