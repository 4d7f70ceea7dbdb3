#include "DownloadLayerWork.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "AMF3.h"
#include "AmfLoader.h"
#include "GameManager.h"
#include "CCLog.h"
#include "CCZipFile.h"
#include "WorkerThreads.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "DownloadWork";
constexpr std::size_t kCopyChunk = 64 * 1024;

bool copyFile(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) {
        CCLogError(kTag, "cannot open '%s' to copy it: %s", from.c_str(), std::strerror(errno));
        return false;
    }
    downloadwork::OutputFile out(to);
    bool ok = out.isOpen();
    char chunk[kCopyChunk];
    while (ok) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, in);
        if (n > 0) ok = out.write(chunk, n);
        if (n < sizeof chunk) break;
    }
    if (ok && std::ferror(in)) {
        CCLogError(kTag, "cannot read '%s' to copy it", from.c_str());
        ok = false;
    }
    std::fclose(in);
    return out.close() && ok;
}

// Fetches one asset and leaves its usable file under the resource path; the error code, 0 for none.
int fetchAsset(const std::string& resourcePath, const DownloadAsset& asset) {
    if (!downloadwork::isSafeAssetName(asset.downloadName) || !downloadwork::isSafeAssetName(asset.name)) {
        CCLogError(kTag, "refused the asset '%s' (download name '%s'): not a path inside the resource folder",
                   asset.name.c_str(), asset.downloadName.c_str());
        return DownloadWork::kErrorWrite;
    }
    AMF3::amf_object_handle file = AmfLoader::requestAsset(asset.downloadName, asset.version);
    if (file.isnull() || file->type != AMF3::DataType::ByteArray) return DownloadWork::kErrorNoFile;

    const std::string downloaded = resourcePath + asset.downloadName;
    if (!asset.zipped && asset.size > 0 && file->bytes.size() != static_cast<std::size_t>(asset.size)) {
        CCLogError(kTag, "'%s' came with %zu bytes, listed with %d; not kept", asset.name.c_str(), file->bytes.size(),
                   asset.size);
        return DownloadWork::kErrorNoFile;
    }
    downloadwork::createSubDirectory(resourcePath, asset.downloadName);
    if (!downloadwork::writeWholeFile(downloaded, file->bytes.data(), file->bytes.size()))
        return DownloadWork::kErrorWrite;
    if (!asset.zipped) return DownloadWork::kErrorNone;
    if (asset.downloadName == asset.name) {
        CCLogError(kTag, "the archive '%s' would be unpacked onto itself", asset.name.c_str());
        return DownloadWork::kErrorUnzip;
    }
    downloadwork::createSubDirectory(resourcePath, asset.name);
    return downloadwork::unzipTo(downloaded, resourcePath + asset.name, asset.size);
}

}  // namespace

void DownloadWork::resetForStep() {
    error = kErrorNone;
    compareDone = false;
    listParsed = false;
    removalListed = false;
    moveDone = false;
    stopRequested = false;
    std::lock_guard<std::mutex> lock(mutex);
    nextIndex = 0;
    downloaded.clear();
    mismatched.clear();
    removeList.clear();
    parsedList = picojson::value();
}

void DownloadWork::fail(int code) {
    int none = kErrorNone;
    error.compare_exchange_strong(none, code);
}

namespace downloadwork {

void start(const std::shared_ptr<DownloadWork>& work, Worker worker) {
    ++work->running;
    auto body = [work, worker] {
        try {
            worker(*work);
        } catch (const std::exception& e) {
            CCLogError(kTag, "a download worker stopped: %s", e.what());
            work->fail(DownloadWork::kErrorWrite);
            // Only one step runs at a time: ending every step's wait ends the one that was running.
            work->compareDone = work->listParsed = work->removalListed = work->moveDone = true;
        }
        --work->running;
    };
    if (!workerthreads::start(body)) {
        CCLogError(kTag, "cannot start a download worker; running it on this thread");
        body();
    }
}

void compareListWithDirectory(DownloadWork& work) {
    std::vector<std::string> mismatched;
    for (const DownloadAsset& asset : work.recorded) {
        struct stat st {};
        const bool matches = isSafeAssetName(asset.name) &&
                             ::stat((work.resourcePath + asset.name).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                             st.st_size == static_cast<off_t>(asset.size);
        if (!matches) mismatched.push_back(asset.name);
    }
    {
        std::lock_guard<std::mutex> lock(work.mutex);
        work.mismatched = std::move(mismatched);
    }
    work.compareDone = true;
}

void parseJson(DownloadWork& work) {
    picojson::value parsed;
    const std::string why = GameManager::parseJson(parsed, work.listText);
    if (!why.empty()) {
        CCLogError(kTag, "the asset list is not JSON: %s", why.c_str());
        work.fail(DownloadWork::kErrorJson);
    } else {
        std::lock_guard<std::mutex> lock(work.mutex);
        work.parsedList = std::move(parsed);
    }
    work.listParsed = true;
}

void removeResources(DownloadWork& work) {
    std::vector<std::string> files;
    collectFilesInDirectory(work.resourcePath, work.resourcePath.size(), files);
    std::vector<std::string> stale;
    for (std::string& file : files)
        if (!work.listedNames.count(file)) stale.push_back(std::move(file));
    {
        std::lock_guard<std::mutex> lock(work.mutex);
        work.removeList = std::move(stale);
    }
    work.removalListed = true;
}

void getAssetFile(DownloadWork& work) {
    for (;;) {
        if (work.error.load() != DownloadWork::kErrorNone || work.stopRequested.load()) return;
        std::size_t index = 0;
        {
            std::lock_guard<std::mutex> lock(work.mutex);
            if (work.nextIndex >= work.updates.size()) return;
            index = work.nextIndex++;
        }
        const int code = fetchAsset(work.resourcePath, work.updates[index]);
        if (code != DownloadWork::kErrorNone) {
            work.fail(code);
            return;
        }
        if (work.error.load() != DownloadWork::kErrorNone) return;
        std::lock_guard<std::mutex> lock(work.mutex);
        work.downloaded.push_back(index);
    }
}

void moveResources(DownloadWork& work) {
    const std::string& from = work.moveSource;
    const std::string& to = work.moveDestination;
    bool ok = (isFolder(from) || makeFolder(from)) && (isFolder(to) || makeFolder(to));
    std::vector<std::string> files;
    if (ok) collectFilesInDirectory(from, from.size(), files);
    for (std::size_t i = 0; ok && i < files.size(); ++i) {
        createSubDirectory(to, files[i]);
        ok = copyFile(from + files[i], to + files[i]);
    }
    // The sources go only once every copy is whole: a failed move leaves a complete folder behind.
    if (ok) {
        for (const std::string& file : files) {
            if (std::remove((from + file).c_str()) != 0)
                CCLogError(kTag, "cannot delete the moved file '%s': %s", (from + file).c_str(), std::strerror(errno));
        }
    } else {
        CCLogError(kTag, "the resources could not be moved from '%s' to '%s'", from.c_str(), to.c_str());
        work.fail(DownloadWork::kErrorWrite);
    }
    work.moveDone = true;
}

bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (isFolder(path)) return true;
    CCLogError(kTag, "cannot create the folder '%s': %s", path.c_str(), ec ? ec.message().c_str() : "not a folder");
    return false;
}

bool createSubDirectory(const std::string& base, const std::string& relativeName) {
    const std::size_t last = relativeName.rfind('/');
    if (last == std::string::npos) return true;
    return makeFolder(base + relativeName.substr(0, last));
}

void collectFilesInDirectory(const std::string& folder, std::size_t baseLength, std::vector<std::string>& out) {
    std::string root = folder;
    if (root.size() > 1 && root.back() == '/') root.pop_back();
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        CCLogError(kTag, "cannot walk '%s': %s", root.c_str(), ec.message().c_str());
        return;
    }
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            CCLogError(kTag, "stopped walking '%s': %s", root.c_str(), ec.message().c_str());
            return;
        }
        // The iterator descends into no linked folder by default; a link is not listed either.
        if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
        const std::string path = it->path().string();
        if (path.size() > baseLength) out.push_back(path.substr(baseLength));
    }
}

OutputFile::OutputFile(const std::string& path)
    : m_path(path), m_partial(path + kPartialSuffix), m_file(std::fopen(m_partial.c_str(), "wb")) {
    m_ok = m_file != nullptr;
    if (!m_ok) CCLogError(kTag, "cannot open '%s' for writing: %s", m_partial.c_str(), std::strerror(errno));
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::write(const void* bytes, std::size_t count) {
    if (!m_ok) return false;
    if (count > 0 && std::fwrite(bytes, 1, count, m_file) != count) {
        CCLogError(kTag, "cannot write %zu bytes to '%s': %s", count, m_partial.c_str(), std::strerror(errno));
        m_ok = false;
    }
    m_written += count;
    return m_ok;
}

bool OutputFile::close() {
    if (!m_file) return false;
    // The bytes reach the disk before the name does: a rename that survives a power cut never names a
    // file whose contents did not.
    const bool flushed = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (m_ok && (!flushed || !closed))
        CCLogError(kTag, "cannot finish writing '%s': %s", m_partial.c_str(), std::strerror(flushed ? errno : flushError));
    m_ok = m_ok && flushed && closed;
    if (m_ok && std::rename(m_partial.c_str(), m_path.c_str()) != 0) {
        CCLogError(kTag, "cannot put '%s' in place: %s", m_path.c_str(), std::strerror(errno));
        m_ok = false;
    }
    if (!m_ok) std::remove(m_partial.c_str());
    return m_ok;
}

void OutputFile::discard() {
    if (!m_file) return;
    std::fclose(m_file);
    m_file = nullptr;
    m_ok = false;
    std::remove(m_partial.c_str());
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (!synced) CCLogError(kTag, "cannot sync the folder '%s': %s", folder.c_str(), std::strerror(errno));
    if (fd >= 0) ::close(fd);
    return synced;
}

bool writeWholeFile(const std::string& path, const void* bytes, std::size_t count) {
    OutputFile out(path);
    out.write(bytes, count);
    return out.close();
}

int unzipTo(const std::string& archivePath, const std::string& outputPath, std::int64_t listedSize) {
    CCZipFile zip(archivePath);
    if (!zip.isOpen()) {
        CCLogError(kTag, "cannot open the archive '%s': %s", archivePath.c_str(), zip.error().c_str());
        return DownloadWork::kErrorUnzip;
    }
    // An asset's archive holds its one file; with more, which one is the asset would be a guess.
    if (zip.entryCount() != 1) {
        CCLogError(kTag, "the archive '%s' holds %llu files, not one", archivePath.c_str(),
                   static_cast<unsigned long long>(zip.entryCount()));
        return DownloadWork::kErrorUnzip;
    }
    const bool listed = listedSize > 0;
    const std::uint64_t limit = listed ? static_cast<std::uint64_t>(listedSize) : kLargestAsset;
    std::unique_ptr<OutputFile> out;
    std::uint64_t announced = 0;
    bool tooLarge = false;
    const bool walked = zip.forEachEntry(
        [&](const std::string&, std::uint64_t size) {
            announced = size;
            tooLarge = size > limit;
            if (tooLarge) return false;
            out = std::make_unique<OutputFile>(outputPath);
            return out->isOpen();
        },
        [&](const char* bytes, std::size_t count) {
            // The announced size is the archive maker's word: the bytes themselves are held to the limit.
            tooLarge = out->written() + count > limit;
            return !tooLarge && out->write(bytes, count);
        });
    if (tooLarge) {
        CCLogError(kTag, "the archive '%s' unpacks to more than %s %llu bytes (announced %llu); refused",
                   archivePath.c_str(), listed ? "its listed" : "the largest asset's", static_cast<unsigned long long>(limit),
                   static_cast<unsigned long long>(announced));
        return listed ? DownloadWork::kErrorNoFile : DownloadWork::kErrorUnzip;
    }
    if (!walked || !out || !out->isOpen()) {
        CCLogError(kTag, "cannot unpack '%s': %s", archivePath.c_str(), walked ? "its file cannot be written" : zip.error().c_str());
        return DownloadWork::kErrorUnzip;
    }
    if (listed && out->written() != limit) {
        CCLogError(kTag, "the archive '%s' unpacks to %llu bytes, listed with %lld; not kept", archivePath.c_str(),
                   static_cast<unsigned long long>(out->written()), static_cast<long long>(listedSize));
        return DownloadWork::kErrorNoFile;
    }
    return out->close() ? DownloadWork::kErrorNone : DownloadWork::kErrorUnzip;
}

}  // namespace downloadwork
