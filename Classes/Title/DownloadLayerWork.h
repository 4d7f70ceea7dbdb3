#pragma once
// The asset download's worker threads and the one state they share with the main thread.
//
// The state is jointly owned: the procedure holds it and every worker holds it for as long as it runs,
// so a worker outliving the procedure (the player closed the screen) never touches freed memory. The
// main thread fills a step's inputs before it starts the step's worker and reads the results only after
// the step's done flag is set; flags, the error and the count of running workers are atomic, the lists
// the workers add to are under the mutex. Workers see only plain values (no engine objects: their
// reference counts belong to the main thread).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <picojson.h>

// One asset as the workers see it (a copy of its AssetInfo).
struct DownloadAsset {
    std::string downloadName;
    std::string name;
    int version = 0;
    int size = 0;
    bool zipped = false;
};

class DownloadWork {
public:
    enum ErrorTypes : int {
        kErrorNone = 0,
        kErrorWrite = 1,   // a file could not be written (or a name was refused)
        kErrorUnzip = 2,   // an archive could not be unpacked
        kErrorJson = 3,    // a JSON text could not be parsed
        kErrorNoFile = 4,  // the server sent no file
    };

    // --- set by the workers, read by the main thread ------------------------------------------------
    std::atomic<int> error{kErrorNone};
    std::atomic<bool> compareDone{false};
    std::atomic<bool> listParsed{false};
    std::atomic<bool> removalListed{false};
    std::atomic<bool> moveDone{false};
    // Downloaders finish the file they hold and take no other once this is set.
    std::atomic<bool> stopRequested{false};
    // Workers started and not yet ended.
    std::atomic<int> running{0};

    // --- inputs: written by the main thread before the step's worker starts ------------------------
    std::string resourcePath;                      // ends with "/"
    std::vector<DownloadAsset> updates;            // the downloaders' list
    std::vector<DownloadAsset> recorded;           // the verification's list
    std::unordered_set<std::string> listedNames;   // the removal's keep list
    std::string listText;                          // the parser's text
    std::string moveSource, moveDestination;       // folders ending with "/"

    // --- results and shared counters: under the mutex ------------------------------------------------
    std::mutex mutex;
    std::size_t nextIndex = 0;
    std::vector<std::size_t> downloaded;  // indices into updates, in completion order
    std::vector<std::string> mismatched;  // names of recorded assets whose file is missing or of another size
    std::vector<std::string> removeList;  // relative names of files no longer listed
    picojson::value parsedList;

    // Clears every flag, counter and result before a new step (only while no worker runs).
    void resetForStep();
    // Records the first error; a later one does not replace it.
    void fail(int code);
    bool idle() const { return running.load() == 0; }
};

namespace downloadwork {

using Worker = void (*)(DownloadWork&);

// Starts the worker on a detached thread holding the state; when no thread can be started it runs on
// the calling thread (logged), so the step still ends.
void start(const std::shared_ptr<DownloadWork>& work, Worker worker);

// The workers. Each sets its step's done flag (or, for the downloaders, takes entries until none is
// left, an error is set or a stop is asked for) and records failures as error codes.
void compareListWithDirectory(DownloadWork& work);
void parseJson(DownloadWork& work);
void removeResources(DownloadWork& work);
void getAssetFile(DownloadWork& work);
void moveResources(DownloadWork& work);

// --- helpers, shared with the main thread's steps --------------------------------------------------

// Whether a name from the server may become a path under the resource folder: not empty, not
// absolute, no empty, "." or ".." component, no backslash and no NUL.
bool isSafeAssetName(const std::string& name);
bool isFolder(const std::string& path);
// Creates the folder and its parents; false (logged) when it is not a folder afterwards.
bool makeFolder(const std::string& path);
// Creates every folder of the relative name under base (the part after the last "/" is the file);
// false when one could not be made.
bool createSubDirectory(const std::string& base, const std::string& relativeName);
// Appends the path of every regular file under the folder, without its first baseLength characters.
// A trailing "/" of the folder is dropped; symbolic links are neither listed nor followed.
void collectFilesInDirectory(const std::string& folder, std::size_t baseLength, std::vector<std::string>& out);

// The largest unpacked file the download accepts when its list gives no size: far above the largest real
// asset, far below what would fill a device.
inline constexpr std::uint64_t kLargestAsset = 64ull * 1024 * 1024;
// What a file is written as until it is whole: a kill or a power cut mid-write leaves this name, never a
// torn file under a name a row records. The removal step sweeps such leftovers as files no list names.
inline constexpr const char* kPartialSuffix = ".part";

// A file written in pieces under a temporary name beside its path, reporting every failure: the open,
// each write, the sync and close, and the rename that makes it appear under its path.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    // A file never closed cleanly leaves nothing: its temporary goes, the path keeps what it held.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    bool write(const void* bytes, std::size_t count);
    std::uint64_t written() const { return m_written; }
    // Flushes and syncs the bytes to the disk, closes, and renames the temporary to the path. True only
    // when the open, every write and each of these succeeded; otherwise the path is untouched. The folder
    // entry itself is made durable by syncFolder, once for many files.
    bool close();
    // Drops what was written; the path is untouched.
    void discard();

private:
    std::string m_path, m_partial;
    std::FILE* m_file = nullptr;
    bool m_ok = false;
    std::uint64_t m_written = 0;
};

// Makes the folder's entries (files renamed into it) durable; false (logged) when it cannot be synced.
bool syncFolder(const std::string& folder);
// Writes the bytes to the path as one file; false (logged) on any failure.
bool writeWholeFile(const std::string& path, const void* bytes, std::size_t count);
// Unpacks the archive's one entry to the output path (its own name is never used as a path). With a
// listed size (> 0) the entry must be exactly that long: kErrorNoFile otherwise, and an entry announced
// or found longer is refused before its bytes are written. Without one, an entry above kLargestAsset is
// refused. kErrorUnzip (logged) for an archive that cannot be read, holds other than one entry, is too
// large, or whose output fails; kErrorNone once the file is whole under the output path.
int unzipTo(const std::string& archivePath, const std::string& outputPath, std::int64_t listedSize = 0);

}  // namespace downloadwork
