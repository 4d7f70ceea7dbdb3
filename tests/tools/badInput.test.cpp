// The maintainers' programs run as they run them, on input they cannot use: a folder where a file
// belongs, a file that is not there, a number out of range. Each says what is wrong and exits with
// status 2, never aborting and never reporting success with an empty result.

#include "RunnerTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Takes a path relative to the build folder named by LV_BINARY_DIR, or to the current folder when
// that is not set.
std::string built(const std::string& relative) {
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/" + relative;
}

TEST(ToolInput, anUnreadableInputOrABadNumberIsRefusedWithAMessageAndStatusTwo) {
    lvtest::TempDir dir;
    const std::string folder = dir.str() + "/a-folder";
    std::filesystem::create_directory(folder);
    // Only a name: the file is not created, unlike the folder above, so the two lead to different
    // system errors.
    const std::string missing = dir.str() + "/missing.bin";
    const std::string out = dir.str() + "/out.bin";
    const std::string amfdump = built("tools/amfdump/amfdump"), bfcrypt = built("tools/bfcrypt/bfcrypt"),
                      flashview = built("tools/flashview/flashview"),
                      gateway = built("tools/gateway/lv_gateway_server"), runner = lvtest::runnerPath();
    const std::string runIn =
        "--headless --frames 1 --data '" + dir.str() + "' --assets '" + dir.str() + "' ";
    // Twenty digits, more than the largest unsigned 64-bit value of 18446744073709551615.
    // Conversion has to notice the overflow, as the text itself is all digits.
    const std::string huge = "99999999999999999999";
    // The last field is a part of the expected message and not all of it. "Is a directory" and "No
    // such file" are the system's own error texts, so the programs must pass on the real cause.
    struct Case {
        std::string program;
        std::string arguments;
        std::string says;
    } cases[] = {
        {amfdump, folder, "Is a directory"},
        {amfdump, "--amf3 " + folder, "Is a directory"},
        {amfdump, missing, "No such file"},
        {bfcrypt, "enc --key k " + folder + " " + out, "Is a directory"},
        {bfcrypt, "dec --key k " + folder + " " + out, "Is a directory"},
        {flashview, folder + " --info", "Is a directory"},
        {flashview, missing + " --info", "No such file"},
        {flashview, missing + " --info --frame " + huge, "--frame needs a number"},
        {gateway, "--fixtures " + dir.str() + " --routing " + folder, "Is a directory"},
        {gateway, "--fixtures " + dir.str() + " --routing " + missing, "No such file"},
        {gateway, "--fixtures " + dir.str() + " --build " + huge, "--build needs a whole number"},
        {gateway, "--fixtures " + dir.str() + " --build -1", "--build needs a whole number"},
        {runner, runIn + "--settings " + folder, "Is a directory"},
        {runner, runIn + "--events " + folder, "Is a directory"},
        {runner, runIn + "--frames " + huge, "--frames wants a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.substr(c.program.rfind('/') + 1) + " " + c.arguments);
        // Without this check a program that was not built would show up only as a puzzling status
        // from the shell.
        ASSERT_TRUE(std::filesystem::exists(c.program)) << "not built";
        // The program's path is quoted but the arguments are not, so the shell splits them at
        // spaces. The keys are set for this one command only, and SDL's dummy audio driver does
        // without a sound device.
        const lvtest::RunnerOutcome r = lvtest::runCommand(
            "env LV_DATA_KEY=testdata LV_BATTLE_KEY=testbttl SDL_AUDIODRIVER=dummy '" + c.program + "' " +
            c.arguments);
        EXPECT_EQ(2, r.status) << r.output;
        EXPECT_NE(std::string::npos, r.output.find(c.says)) << r.output;
        // This is what the C++ runtime prints when an exception goes uncaught, so finding it means
        // the program aborted and did not refuse the input itself.
        EXPECT_EQ(std::string::npos, r.output.find("terminate called")) << r.output;
        // All cases share this path, so a file left by one of them would make the later cases fail
        // here too.
        EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written from an input not read";
    }
}

}  // namespace
