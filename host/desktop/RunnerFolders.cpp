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
        // Nothing is made here: the library makes the folder when it loads. A missing one is judged by
        // the nearest folder above it that exists, where the library would make it.
        fs::path existing = options.dataDir;
        std::error_code ec;
        while (!fs::exists(fs::symlink_status(existing, ec)) && existing.has_parent_path() &&
               existing.parent_path() != existing)
            existing = existing.parent_path();
        if (!fs::is_directory(existing, ec)) {
            return "the data folder '" + options.dataDir + "' cannot be made: '" + existing.string() +
                   "' is not a folder";
        }
        if (const std::string why = takesAFile(existing.string()); !why.empty())
            return "the data folder '" + options.dataDir + "' cannot be written: " + why;
    }
    return {};
}
