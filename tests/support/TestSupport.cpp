#include "TestSupport.h"

#include "CCLog.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace lvtest {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("lvtest-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            break;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::write(const std::string& relative, const std::string& bytes) const {
    auto full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full.string();
}

LogCapture::LogCapture() { CCSetLogSink(&LogCapture::sink, this); }
LogCapture::~LogCapture() { CCSetLogSink(nullptr, nullptr); }

void LogCapture::sink(const char* tag, const char* message, void* user) {
    static_cast<LogCapture*>(user)->m_lines.push_back(std::string(tag) + ": " + message);
}

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& l : m_lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string sourceDir() {
    const char* s = std::getenv("LV_SOURCE_DIR");
    return s ? s : ".";
}

}  // namespace lvtest
