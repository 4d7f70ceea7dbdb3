// Libraries opened at their first use: a real one binds and its functions run; a missing library or
// function leaves the table unusable, says why once, and every later load gives the same answer.

#include <gtest/gtest.h>

#include <zlib.h>

#include <thread>
#include <vector>

#include "CCSharedLibrary.h"
#include "TestSupport.h"

namespace {

struct Zlib {
    decltype(&::crc32) crc = nullptr;
    decltype(&::zlibVersion) version = nullptr;
};

TEST(SharedLibrary, aLibraryFoundBindsItsFunctionsOnceForEveryThreadAndTheyRun) {
    CCSharedLibrary lib("libz.so.1", "zlib");
    Zlib z;
    int binds = 0;
    const auto bindAll = [&](CCSharedLibrary& l) {
        ++binds;
        return l.bind(z.crc, "crc32") && l.bind(z.version, "zlibVersion");
    };
    std::vector<std::thread> users;
    std::vector<char> ready(4, 0);
    for (int i = 0; i < 4; ++i) users.emplace_back([&, i] { ready[i] = lib.load(bindAll); });
    for (std::thread& t : users) t.join();
    EXPECT_EQ(std::vector<char>(4, 1), ready);
    EXPECT_EQ(1, binds);
    const unsigned char text[] = "123456789";
    EXPECT_EQ(0xCBF43926u, z.crc(0, text, 9));  // the check value of CRC-32
    EXPECT_STREQ(ZLIB_VERSION, z.version());  // the headers this test built against
}

TEST(SharedLibrary, aMissingLibraryOrFunctionLeavesItUnusableAndSaysWhyOnce) {
    struct Case {
        const char* soname;
        const char* function;
        const char* said;
    };
    const Case cases[] = {
        {"liblumenvale-none.so.7", "crc32", "liblumenvale-none.so.7) cannot be loaded"},
        {"libz.so.1", "no_such_function", "has no function no_such_function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        lvtest::LogCapture log;
        CCSharedLibrary lib(c.soname, "the test's library");
        decltype(&::crc32) fn = nullptr;
        int binds = 0;
        const auto bindAll = [&](CCSharedLibrary& l) {
            ++binds;
            return l.bind(fn, c.function);
        };
        EXPECT_FALSE(lib.load(bindAll));
        EXPECT_FALSE(lib.load(bindAll));
        EXPECT_EQ(nullptr, fn);
        EXPECT_LE(binds, 1);
        ASSERT_EQ(1u, log.lines().size());
        EXPECT_NE(std::string::npos, log.lines()[0].find(c.said)) << log.lines()[0];
    }
}

}  // namespace
