#pragma once
// A fuzzer's own temporary folder: made once, removed when the fuzzer exits (libFuzzer ends a run with
// exit(), which runs this), so a fuzz pass leaves nothing in the temporary folder. The folder's name is
// given at the first call.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace lvfuzz {

inline const std::string& fuzzFolder(const char* name) {
    // Never destroyed: the removal at exit runs after the statics made before it are gone.
    static const std::string* folder = [name] {
        auto* path = new std::string(
            (std::filesystem::temp_directory_path() / (std::string("lvfuzz-") + name + "-XXXXXX")).string());
        if (!mkdtemp(path->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(fuzzFolder(nullptr), ec);
        });
        return path;
    }();
    return *folder;
}

// The game's writable folder and resource root under the fuzzer's folder, and the logs silenced: the
// logs of refused inputs would drown the fuzzer's own output.
inline void useGameFolders(const char* name) {
    const std::string& folder = fuzzFolder(name);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setWritablePath(folder + "/writable/");
    files->setResourceRoot(folder + "/assets/");
    std::filesystem::create_directories(folder + "/writable");
    CCSetLogLevel(CCLogLevel::Silent);
}

}  // namespace lvfuzz
