#pragma once
// Shared test fixtures.

#include <filesystem>
#include <string>
#include <vector>

namespace lvtest {

// A fresh folder under the system's temporary folder, removed with its contents at the end of the scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }
    // Writes bytes to a file under the folder (creating sub-folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path m_path;
};

// Collects what goes to the error log while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& fragment) const;
    void clear() { m_lines.clear(); }

private:
    static void sink(const char* tag, const char* message, void* user);
    std::vector<std::string> m_lines;
};

std::string readFile(const std::string& path);
// The repository's source folder (for fixtures kept under tests/).
std::string sourceDir();

}  // namespace lvtest
