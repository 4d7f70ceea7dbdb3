// The sanitizer build's test wrapper runs a program again only when the leak checker itself crashed.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

std::string wrapperPath() { return lvtest::sourceDir() + "/scripts/lsan-rerun"; }

// One scripted program and what the wrapper should make of it. firstOutput becomes the format of a
// shell printf inside single quotes, so it must hold no quote or percent sign, and its newlines
// are written as \\n for printf to expand.
struct Case {
    const char* name;
    // What the wrapped program prints on its first run and its exit status then; later runs pass.
    const char* firstOutput;
    int firstStatus;
    bool laterRunsFailToo;
    int wantStatus;
    int wantRuns;
};

TEST(LsanRerunTest, onlyACrashOfTheLeakCheckerAfterThePassedTestsIsRunAgainAtMostThreeTimesMore) {
    const char* tracer = "[  PASSED  ] 1 test.\\nTracer caught signal 11: addr=0x1718 pc=0x7f sp=0x7f\\n"
                         "==1==LeakSanitizer has encountered a fatal error.\\n";
    // wantRuns counts the first run too: a crash that never goes away gives 1 + 3 = 4 runs. A
    // status from a run that is not repeated comes through unchanged, as the 23 of the leak report
    // shows.
    const Case cases[] = {
        {"a checker crash is run again and the second run stands", tracer, 1, false, 0, 2},
        {"a checker crash on every run fails after three more", tracer, 1, true, 1, 4},
        {"a failed test is not run again", "[  FAILED  ] 1 test\\n", 1, false, 1, 1},
        {"a road test failed by its runner's checker crash is run again",
         "Tracer caught signal 11: addr=0x14c0 pc=0x7f sp=0x7f\\n==2==LeakSanitizer has encountered a fatal error.\\n"
         "[  FAILED  ] 1 test\\n",
         1, false, 0, 2},
        {"a checker crash beside an address error is not run again",
         "==1==ERROR: AddressSanitizer: heap-use-after-free\\n==1==LeakSanitizer has encountered a fatal error.\\n", 1,
         false, 1, 1},
        {"a leak report is not run again", "==1==ERROR: LeakSanitizer: detected memory leaks\\n", 23, false, 23, 1},
        {"a pass runs once", "[  PASSED  ] 1 test.\\n", 0, false, 0, 1},
    };
    for (const Case& c : cases) {
        // A new folder for each case makes the count of runs start from nothing.
        lvtest::TempDir dir;
        const std::string counter = dir.str() + "/runs";
        // The program adds a line to the counter file before it counts the lines, so a count of 1
        // means the first run. That run prints the text and exits with firstStatus; later ones
        // exit with 0, unless laterRunsFailToo turns the second condition into "1 -eq 1", which is
        // always true.
        const std::string program =
            dir.write("program.sh", std::string("#!/bin/sh\n") + "echo run >> " + counter + "\n" +
                                        "if [ \"$(wc -l < " + counter + ")\" -eq 1 ] || [ " +
                                        (c.laterRunsFailToo ? "1" : "0") + " -eq 1 ]; then printf '" +
                                        c.firstOutput + "'; exit " + std::to_string(c.firstStatus) +
                                        "; fi\nexit 0\n");
        // Handing the script to sh spares it the execute permission.
        const std::string command =
            wrapperPath() + " sh " + program + " > " + dir.str() + "/out.txt 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << c.name;
        EXPECT_EQ(c.wantStatus, WEXITSTATUS(raw)) << c.name;
        const std::string runs = lvtest::readFile(counter);
        // Each run left one line in the counter file, so its newlines are the number of runs.
        EXPECT_EQ(c.wantRuns, std::count(runs.begin(), runs.end(), '\n')) << c.name;
    }
}

}  // namespace
