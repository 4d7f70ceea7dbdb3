#include "desktop/RunnerFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string absoluteOf(const std::string& path) {
    std::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// Whether a file can be made in the folder: the mode bits alone do not say it (a read-only mount, or a
// user the bits do not bind).
std::string takesAFile(const std::string& folder) {
    std::string probe = (fs::path(folder) / ".write-check.XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

std::string prepareRunnerFolders(RunnerOptions& options) {
    if (!options.assetsDir.empty()) {
        options.assetsDir = absoluteOf(options.assetsDir);
        std::error_code ec;
        const fs::file_status status = fs::status(options.assetsDir, ec);
        if (!fs::exists(status)) return "the assets folder '" + options.assetsDir + "' does not exist";
        if (!fs::is_directory(status)) return "the assets folder '" + options.assetsDir + "' is not a folder";
    }
    if (!options.dataDir.empty()) {
        options.dataDir = absoluteOf(options.dataDir);
        std::error_code ec;
        fs::create_directories(options.dataDir, ec);
        if (!fs::is_directory(options.dataDir)) {
            return "the data folder '" + options.dataDir + "' cannot be made: " +
                   (ec ? ec.message() : std::string("a file of that name is in the way"));
        }
        if (const std::string why = takesAFile(options.dataDir); !why.empty())
            return "the data folder '" + options.dataDir + "' cannot be written: " + why;
    }
    return {};
}
