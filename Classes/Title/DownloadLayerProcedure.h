#pragma once
// The asset download as the download screen runs it: the server's asset list against the recorded one,
// the changed assets fetched by four workers (zipped ones unpacked), every finished asset recorded in
// "youkai.db", files the server no longer lists removed, the resource folder moved between internal
// storage and the SD card, and the master tables loaded into the hub.
//
// The procedure works on the main thread and polls its workers from a callback scheduled every frame;
// it never blocks on them. What it shows (dialogs) and where the road goes after each step are the
// screen's, reached through DownloadScreen. The screen owns the procedure and calls stop() when it
// leaves; a worker still running then keeps the shared state alive by itself, and Close and Retry
// (afterWorkers) wait for running workers to end before the screen goes or the list starts again.

#include <chrono>
#include <functional>

#include "CCArray.h"
#include "CCObject.h"
#include "DownloadLayerWork.h"

class AssetInfo;
class AssetList;
class ServerObject;

// What the procedure needs of the screen that runs it.
class DownloadScreen {
public:
    virtual ~DownloadScreen() = default;
    // A local failure: the dialog of the type, whose one button returns to the title.
    virtual void showDownloadDialog(int dialogType) = 0;
    // A failed server reply (null: none came): its message with Close and Retry; Retry repeats the
    // step numbered retryStep.
    virtual void showServerError(ServerObject* reply, int retryStep) = 0;
    // The server sent no file during the downloads: the no-reply dialog whose one button is Retry,
    // which starts the list step again (retryListStep).
    virtual void showNoFileDialog() = 0;
    // The changed assets are on the device and the list is recorded (or the device was up to date).
    virtual void onAssetsDownloaded() = 0;
    // The resource folder is where the settings say (moved when a move was asked for).
    virtual void onResourcesMoved() = 0;
    // Every master table is in the hub.
    virtual void onMasterLoaded() = 0;
};

class DownloadProcedure : public CCObject {
public:
    enum DownloadTypes : int { kDownloadResources = 1, kDownloadVoices = 2 };
    using ErrorTypes = DownloadWork::ErrorTypes;
    // The steps a server error's Retry repeats.
    enum RetrySteps : int { kRetryAssetList = 4, kRetryVoiceList = 5 };
    static constexpr int kDownloadWorkers = 4;
    static constexpr const char* kGemStoreAsset = "json/mst_gem_store.enc";
    static constexpr const char* kLegacyMasterFile = "mst_json.bin";

    // Dialog types of the local failures.
    enum DialogTypes : int {
        kDialogNoFile = 103,
        kDialogListUnreadable = 106,
        kDialogListUnsaved = 107,
        kDialogJson = 108,
        kDialogUnzip = 109,
        kDialogNoFolder = 110,
        kDialogWrite = 111,
    };

    // Null when the screen is missing.
    static DownloadProcedure* create(DownloadScreen* screen, DownloadTypes type);

    DownloadTypes getDownloadType() const { return m_type; }
    // 0 none; 1 check the recorded files; 2 full re-download (the screen turns 2 into 1 after
    // resetting the list).
    void setRestoreMode(int mode) { m_restoreMode = mode; }
    int getRestoreMode() const { return m_restoreMode; }
    // While the screen resumes a battle or the last quest only the gem store's table is refreshed and
    // no list version is recorded.
    void setResumeMode(bool resume) { m_resumeMode = resume; }
    bool getResumeMode() const { return m_resumeMode; }
    // The screen's progress text: 0 moving, 1 preparing, 2 downloading, 3..5 the later steps.
    int getProgressTask() const { return m_progressTask; }
    void setProgressTask(int task) { m_progressTask = task; }
    // Finished downloads over the update list's size while downloading; 1 once the list is recorded.
    float getProgress() const;
    std::size_t getDownloadedCount() const;
    // AssetInfo of this run's downloads; the lists below are the server's and the recorded one.
    CCArray* getUpdateList() const { return m_updateList.get(); }
    AssetList* getServerList() const { return m_serverList.get(); }
    AssetList* getClientList() const { return m_clientList.get(); }
    const std::string& getResourcePath() const { return m_resourcePath; }

    // --- steps the screen starts ------------------------------------------------------------------
    // Makes sure the resource folder exists (a new or never finished one gets an empty list); false
    // after showing dialog 107 or 110.
    bool createAssetDirectory();
    // Records an empty list of version 0 and, when asked, deletes every asset row; both must succeed.
    static bool setClientVersionZero(bool deleteInfos);
    // The list step: the list request, then comparison, downloads and recording.
    void downloadAssets();
    // The resource move the settings ask for (or none), then onResourcesMoved.
    void checkMoveResources();
    // The master tables, from their caches or their JSON files, then onMasterLoaded.
    void loadMasterInfo();

    // Close and Retry: downloaders stop after their current file; once no worker runs, `then` runs.
    // It replaces whatever the procedure was waiting for.
    void afterWorkers(std::function<void()> then);
    // Retry of steps 4 and 5 and of the no-file dialog.
    void retryListStep() { afterWorkers([this] { downloadAssets(); }); }
    bool isWorking() const { return !m_work->idle(); }
    // Unschedules every callback and forgets the screen: replies and workers that end later change
    // nothing. The screen calls it when it leaves.
    void stop();
    // Blocks for at most patience until no worker runs (after stop: each ends with its current file);
    // false (logged) when one still ran then. The screen waits so that the next one cannot start workers
    // on the same paths while these still write them.
    bool waitForWorkers(std::chrono::milliseconds patience);
    static constexpr std::chrono::milliseconds kExitPatience{3000};

    // --- rules -------------------------------------------------------------------------------------
    struct UpdateRules {
        DownloadTypes type = kDownloadResources;
        bool voicesDownloaded = false;  // SoundDownload is 2
        bool resumeMode = false;
    };
    // The assets of the server list to fetch, in the list's order: in a resume mode the gem store's
    // table alone (nothing after it is looked at); "voice/" files only once voices are downloaded; for
    // resources only assets the client list lacks or holds at another version.
    static CCArray* selectUpdates(AssetList* server, AssetList* client, const UpdateRules& rules);
    static int getDialogTypeByErrorType(int error);

    // --- main-thread steps, public for the screen's tests ------------------------------------------
    void endRequestAssetList(CCObject* reply);
    void compareVersion();

protected:
    DownloadProcedure() = default;
    ~DownloadProcedure() override;

private:
    bool init(DownloadScreen* screen, DownloadTypes type);
    void requestAssetList();
    void endCompareList();
    void endJsonParser();
    void endRemoveResources();
    void getAssetFromServer();
    bool endGetAssetsCallBack();
    void updateAssetList();
    void finishDownloadAssets();
    void endMoveResources();
    void endLoadAndParseMaster();
    void showDialog(int dialogType);
    // The dialog of the last worker's error; false when there was none.
    bool showWorkError();

    // Once no worker runs: fills the step's inputs, starts `count` workers and polls `poll` every frame
    // until it returns true.
    void runWorker(std::function<void(DownloadWork&)> prepare, downloadwork::Worker worker, int count,
                   std::function<bool()> poll);
    // The poll of a one-worker step: its end once the step's done flag is set (the flag lives in the
    // shared state, which the procedure holds for its whole life).
    std::function<bool()> onFlag(const std::atomic<bool>& flag, void (DownloadProcedure::*end)());
    // Calls `step` every frame until it returns true; a new wait replaces the old one.
    void everyFrameUntil(std::function<bool()> step);
    void poll(float dt);

    DownloadScreen* m_screen = nullptr;
    DownloadTypes m_type = kDownloadResources;
    bool m_stopped = false;
    int m_restoreMode = 0;
    bool m_resumeMode = false;
    int m_progressTask = 1;
    float m_progress = 0;
    std::string m_resourcePath;
    CCRefPtr<AssetList> m_serverList;
    CCRefPtr<AssetList> m_clientList;
    CCRefPtr<CCArray> m_updateList;
    std::size_t m_processed = 0;
    std::shared_ptr<DownloadWork> m_work = std::make_shared<DownloadWork>();
    std::function<bool()> m_wait;
    unsigned m_waitId = 0;
};
