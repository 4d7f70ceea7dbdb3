#pragma once
// What the small applications that runner tests launch share.

#include <string>

#include "CCGeometry.h"

namespace lvtest {

// Lays out the 640x1096 design screen shown whole, runs frames at 120 a second and shows a scene that
// fills the design area with `colour`: what an application's launch does, with a picture a test can check.
void showDesignScreenFilledWith(const ccColor4B& colour);

// The built runner executable: under LV_BINARY_DIR when it is set, else under the working folder.
std::string runnerPath();

struct RunnerOutcome {
    int status = -1;     // the exit status; -1 when it could not be started or did not exit
    std::string output;  // standard output and errors together
};

// Runs a command line through the shell.
RunnerOutcome runCommand(const std::string& command);

// Runs the built runner through the shell with `arguments`; `environment` ("NAME=value ...") goes before
// it when not empty.
RunnerOutcome runRunner(const std::string& arguments, const std::string& environment = "");

}  // namespace lvtest
