/*
 * Chains the steps of an asset download so that each one ends by starting the next. A step copies
 * its inputs into the shared m_work, starts workers and returns; the per-frame poll notices that
 * they are done and calls the matching end method, which takes the results out under the lock and
 * goes on. The list request joins the same chain through a callback instead of a poll. Data
 * narrows on the way from the server's list to m_updateList and then to rows in the database. A
 * failure shows a dialog and starts no further step, so the chain rests until the screen acts.
 * There is one wait at a time, held in m_wait.
 */
#include "DownloadLayerProcedure.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <thread>

#include "AMF3.h"
#include "AmfLoader.h"
#include "AssetInfo.h"
#include "AssetList.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCScheduler.h"
#include "DatabaseManager.h"
#include "GameManager.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TutorialInfos.h"

namespace {

constexpr const char* kTag = "DownloadProcedure";
constexpr const char* kListArchive = "filelist.zip";
constexpr const char* kListFile = "filelist.json";
constexpr const char* kVoicePrefix = "voice/";
constexpr const char* kJsonPrefix = "json/";
constexpr const char* kFrameSkipSetting = "101";
// Stored once the voice list has arrived, before the voices themselves are fetched; compareVersion
// reads it back to let "voice/" files into the update list.
constexpr int kVoicesDownloaded = 2;

// rfind with start 0 can match at position 0 alone, so this tests the prefix without scanning the
// text: "voice/a" passes for "voice/", "json/voice/a" does not.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

DownloadAsset assetOf(AssetInfo* info) {
    // The values go in by position, so their order has to follow DownloadAsset's own.
    return {info->getDownloadName(), info->getName(), info->getVersion(), info->getSize(), info->isDownloadFileZip()};
}

void removeIfPresent(const std::string& path) {
    // A path that is not a file is skipped without a message, so callers can clean up without
    // knowing how far a step got.
    if (CCFileUtils::sharedFileUtils()->isFile(path)) CCFileUtils::sharedFileUtils()->removeFile(path);
}

}  // namespace

DownloadProcedure* DownloadProcedure::create(DownloadScreen* screen, DownloadTypes type) {
    auto* p = new DownloadProcedure();
    if (!p->init(screen, type)) {
        // The new object holds one reference; releasing it here destroys the object whose init
        // failed.
        p->release();
        return nullptr;
    }
    // The caller gets an autoreleased object and has to retain it to keep it beyond the current
    // pool.
    p->autorelease();
    return p;
}

bool DownloadProcedure::init(DownloadScreen* screen, DownloadTypes type) {
    if (!screen) {
        CCLogError(kTag, "a download needs a screen to report to");
        return false;
    }
    m_screen = screen;
    m_type = type;
    // Both lists start empty rather than null. A voice download does not load the recorded list,
    // and later steps use these pointers without a null check.
    m_clientList = AssetList::create();
    m_updateList = CCArray::create();
    m_resourcePath = GameManager::sharedGameManager()->getResourcePath();
    return true;
}

// Asks the workers to stop but does not wait for them; they hold their own share of m_work.
DownloadProcedure::~DownloadProcedure() { m_work->stopRequested = true; }

float DownloadProcedure::getProgress() const {
    // The ratio is used during the downloads alone, and an empty list falls back to m_progress,
    // which avoids a division by zero. With 3 of 12 files finished the result is 0.25.
    if (m_progressTask != 2 || !m_updateList || m_updateList->count() == 0) return m_progress;
    return static_cast<float>(getDownloadedCount()) / static_cast<float>(m_updateList->count());
}

std::size_t DownloadProcedure::getDownloadedCount() const {
    // Workers add to the list while the main thread reads its size, hence the lock even for a
    // count.
    std::lock_guard<std::mutex> lock(m_work->mutex);
    return m_work->downloaded.size();
}

int DownloadProcedure::getDialogTypeByErrorType(int error) {
    switch (error) {
        case DownloadWork::kErrorWrite: return kDialogWrite;
        case DownloadWork::kErrorUnzip: return kDialogUnzip;
        case DownloadWork::kErrorJson: return kDialogJson;
        case DownloadWork::kErrorNoFile: return kDialogNoFile;
        default: return 0;
    }
}

void DownloadProcedure::showDialog(int dialogType) {
    CCLogError(kTag, "the download stops with dialog %d", dialogType);
    if (m_screen) m_screen->showDownloadDialog(dialogType);
}

// --- waiting --------------------------------------------------------------------------------------------

void DownloadProcedure::everyFrameUntil(std::function<bool()> step) {
    // After stop() no new wait may be scheduled, or poll would run again for a screen that has
    // left.
    if (m_stopped) return;
    m_wait = std::move(step);
    // The number identifies this wait, so that poll can tell whether the step it has just run
    // started another one.
    ++m_waitId;
    // Interval 0 means every frame. Scheduling the selector again while it is active keeps the one
    // timer, so replacing a wait does not make poll run twice a frame.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(DownloadProcedure::poll), this,
                                                                   0, false);
}

void DownloadProcedure::poll(float) {
    const unsigned id = m_waitId;
    // A copy: the step may start the next wait, which replaces m_wait while this one still runs.
    std::function<bool()> step = m_wait;
    // A step that returns false stays in place for the next frame; an empty one counts as
    // finished.
    if (step && !step()) return;
    // Suppose wait 4 ends by starting wait 5: m_waitId is now 5 while id is 4, so poll leaves
    // here. Without the check the lines below would clear the new wait and the chain would stop
    // silently.
    if (id != m_waitId) return;
    m_wait = nullptr;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(DownloadProcedure::poll), this);
}

void DownloadProcedure::runWorker(std::function<void(DownloadWork&)> prepare, downloadwork::Worker worker, int count,
                                  std::function<bool()> pollStep) {
    // Everything is captured by value because begin may run in a later frame, long after the
    // arguments of this call are gone.
    auto begin = [this, prepare = std::move(prepare), worker, count, pollStep = std::move(pollStep)] {
        // The order matters: old state is reset, inputs are filled, then workers start. The
        // prepare functions write without the lock, which is correct only because no worker runs
        // at this point.
        m_work->resetForStep();
        prepare(*m_work);
        for (int i = 0; i < count; ++i) downloadwork::start(m_work, worker);
        everyFrameUntil(pollStep);
    };
    // With no worker left the step starts within this call, without losing a frame.
    if (m_work->idle()) {
        begin();
        return;
    }
    // Workers of an abandoned step may still be finishing their file: their inputs stay as they are.
    everyFrameUntil([this, begin] {
        // begin starts its own wait from inside this one; returning true afterwards is harmless
        // because poll sees the changed m_waitId.
        if (!m_work->idle()) return false;
        begin();
        return true;
    });
}

std::function<bool()> DownloadProcedure::onFlag(const std::atomic<bool>& flag, void (DownloadProcedure::*end)()) {
    return [this, &flag, end] {
        // The end method runs before this wait is reported as finished, so it is free to start the
        // next step itself.
        if (!flag.load()) return false;
        (this->*end)();
        return true;
    };
}

bool DownloadProcedure::showWorkError() {
    const int error = m_work->error.load();
    if (error != DownloadWork::kErrorNone) showDialog(getDialogTypeByErrorType(error));
    return error != DownloadWork::kErrorNone;
}

void DownloadProcedure::afterWorkers(std::function<void()> then) {
    // The request goes out even when the procedure has been stopped; in that case nothing is left
    // to wait for and `then` is dropped.
    m_work->stopRequested = true;
    if (m_stopped) return;
    // Since this takes the place of the current wait, the end method of the abandoned step is not
    // called. Even with no worker running, `then` is called from a later poll and not inside this
    // call.
    everyFrameUntil([this, then = std::move(then)] {
        if (!m_work->idle()) return false;
        then();
        return true;
    });
}

void DownloadProcedure::stop() {
    // Nothing sets this back to false, so a stopped procedure cannot be used again; a new one has
    // to be created.
    m_stopped = true;
    m_screen = nullptr;
    m_work->stopRequested = true;
    m_wait = nullptr;
    CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(this);
}

bool DownloadProcedure::waitForWorkers(std::chrono::milliseconds patience) {
    // The steady clock keeps the deadline right when the device's wall clock is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Idle is tested before the deadline, so a patience of 0 still returns true when no worker
    // runs. The loop itself asks no worker to stop; stop() has to come first.
    while (!m_work->idle()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            CCLogError(kTag, "%d download workers still run after %lld ms; they are left to finish on their own",
                       m_work->running.load(), static_cast<long long>(patience.count()));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// --- folder and recorded list ---------------------------------------------------------------------------

bool DownloadProcedure::createAssetDirectory() {
    m_resourcePath = GameManager::sharedGameManager()->getResourcePath();
    if (downloadwork::isFolder(m_resourcePath)) {
        // The "png/" folder is the sign that an earlier download got far enough; with it the
        // recorded list and rows are kept.
        if (downloadwork::isFolder(m_resourcePath + "png/")) return true;
        // A download that never finished: what is recorded may not be on the device.
        if (setClientVersionZero(true)) return true;
        showDialog(kDialogListUnsaved);
        return false;
    }
    // The database is touched only if the folder could be made; a failure of either part shows the
    // same dialog.
    if (downloadwork::makeFolder(m_resourcePath) && setClientVersionZero(true)) return true;
    showDialog(kDialogNoFolder);
    return false;
}

bool DownloadProcedure::setClientVersionZero(bool deleteInfos) {
    AssetList* empty = AssetList::create();
    empty->setVersion(0);
    const bool saved = DatabaseManager::saveAssetList(empty);
    // The rows are deleted even when saving the list failed, because the two results are combined
    // only afterwards. Without deleteInfos this part counts as done.
    const bool deleted = !deleteInfos || DatabaseManager::deleteAssetInfos();
    return saved && deleted;
}

// --- the list ---------------------------------------------------------------------------------------------

void DownloadProcedure::downloadAssets() {
    if (m_stopped) return;
    m_resourcePath = GameManager::sharedGameManager()->getResourcePath();
    m_progressTask = 1;
    if (m_type == kDownloadVoices) {
        SoundManager::GetInstance()->EndVoice(0);
        // Both list requests end in endRequestAssetList, which tells them apart by m_type. The
        // recorded list is not loaded on this path.
        AmfLoader::sharedAmfLoader()->requestGetVoiceList(this, callfuncO_selector(DownloadProcedure::endRequestAssetList));
        return;
    }
    AssetList* recorded = nullptr;
    if (!DatabaseManager::loadAssetList(&recorded) || !recorded) {
        showDialog(kDialogListUnreadable);
        return;
    }
    m_clientList = recorded;
    if (m_restoreMode != 1) {
        requestAssetList();
        return;
    }
    // Version 0 asks the server for the full list. With the recorded version it could answer
    // "unchanged", and files found damaged or absent would not be fetched.
    m_clientList->setVersion(0);
    runWorker(
        [this](DownloadWork& work) {
            work.resourcePath = m_resourcePath;
            // The work object is used again by later runs, so names from an earlier check have to
            // go first.
            work.recorded.clear();
            for (const CCDictElement& e : *m_clientList->getAssetInfos())
                if (auto* info = dynamic_cast<AssetInfo*>(e.getObject())) work.recorded.push_back(assetOf(info));
        },
        &downloadwork::compareListWithDirectory, 1, onFlag(m_work->compareDone, &DownloadProcedure::endCompareList));
}

void DownloadProcedure::endCompareList() {
    std::vector<std::string> mismatched;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        mismatched = m_work->mismatched;
    }
    // The change is made in memory to force a difference. If a file is recorded at version 7 and
    // the server also lists 7, the 0 set here makes selectUpdates choose it. Names without a
    // recorded entry are skipped.
    for (const std::string& name : mismatched)
        if (AssetInfo* info = m_clientList->getAssetInfo(name)) info->setVersion(0);
    requestAssetList();
}

void DownloadProcedure::requestAssetList() {
    AmfLoader::sharedAmfLoader()->requestAssetList(this, callfuncO_selector(DownloadProcedure::endRequestAssetList),
                                                   m_clientList->getVersion());
}

void DownloadProcedure::endRequestAssetList(CCObject* object) {
    // A reply can arrive after the screen has left; it is dropped before any member is changed.
    if (m_stopped) return;
    auto* reply = dynamic_cast<AssetList*>(object);
    // A null object or one of another type counts as no reply and takes the server error path
    // below, where the screen may be handed null.
    const int status = reply ? reply->getStatus() : ServerObject::kStatusCodeNoReplyYet;
    // A device that sent version 0 has no list: "unchanged" cannot be true for it, and taking it would
    // leave every file it lacks missing. It fails as an unreadable list does, with its retry.
    const bool unchangedWithoutList = status == ServerObject::kStatusCodeUnchanged && m_type == kDownloadResources &&
                                      m_clientList->getVersion() == 0;
    if (unchangedWithoutList)
        CCLogError(kTag, "the server calls the asset list unchanged, but this device has none; retry offered");
    if ((status != ServerObject::kStatusCodeSuccess && status != ServerObject::kStatusCodeUnchanged) ||
        unchangedWithoutList) {
        if (m_screen)
            m_screen->showServerError(dynamic_cast<ServerObject*>(object),
                                      m_type == kDownloadVoices ? kRetryVoiceList : kRetryAssetList);
        return;
    }
    // The reply itself becomes the server list; endJsonParser later fills its assets into this
    // same object.
    m_serverList = reply;
    if (status == ServerObject::kStatusCodeUnchanged) {
        // The voice download reads no recorded list: the resource version the requests send stays.
        m_serverList->setVersion(m_type == kDownloadResources ? m_clientList->getVersion()
                                                              : GameManager::sharedGameManager()->getResVersion());
        // Nothing was compared or fetched, so the recorded list is left as it is and no save is
        // needed.
        finishDownloadAssets();
        return;
    }
    if (m_type == kDownloadVoices) {
        if (SettingData* settings = GameManager::sharedGameManager()->getSettingData())
            settings->setSoundDownload(kVoicesDownloaded);
        // The recorded version drops to 0 before the first voice is fetched, while the asset rows
        // stay. If the run breaks off, the old version is no longer on record; updateAssetList
        // writes the server's version after the last file.
        if (!setClientVersionZero(false)) {
            showDialog(kDialogListUnsaved);
            return;
        }
    }

    // Stays empty when the reply carries no bytes; the parser step runs all the same.
    std::string text;
    AMF3::amf_object_handle value = reply->getValue();
    if (!value.isnull() && value->type == AMF3::DataType::ByteArray && !value->bytes.empty()) {
        const std::string archive = m_resourcePath + kListArchive;
        const std::string listFile = m_resourcePath + kListFile;
        // The failure is remembered instead of returned at once, so that both temporary files are
        // removed whichever step failed.
        int dialog = 0;
        if (!downloadwork::writeWholeFile(archive, value->bytes.data(), value->bytes.size())) {
            dialog = kDialogWrite;
        } else if (downloadwork::unzipTo(archive, listFile) != DownloadWork::kErrorNone) {
            dialog = kDialogUnzip;
        } else {
            std::string why;
            auto read = CCFileUtils::readWholeFile(listFile, &why);
            if (read) {
                text = std::move(*read);
            } else {
                CCLogError(kTag, "cannot read '%s' back: %s", listFile.c_str(), why.c_str());
                dialog = kDialogWrite;
            }
        }
        removeIfPresent(archive);
        removeIfPresent(listFile);
        if (dialog) {
            showDialog(dialog);
            return;
        }
    }
    // The parser gets its own copy of the text, as the step may start after this method has
    // returned.
    runWorker([text = std::move(text)](DownloadWork& work) { work.listText = text; }, &downloadwork::parseJson, 1,
              onFlag(m_work->listParsed, &DownloadProcedure::endJsonParser));
}

void DownloadProcedure::endJsonParser() {
    if (showWorkError()) return;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        m_serverList->deserialize(m_work->parsedList);
        // Drops the parsed tree, which is not needed once the list objects are built from it.
        m_work->parsedList = picojson::value();
    }
    // Removal judges files by the names in this list, so a voice run skips it and goes straight to
    // the comparison.
    if (m_type == kDownloadVoices) {
        compareVersion();
        return;
    }
    runWorker(
        [this](DownloadWork& work) {
            work.resourcePath = m_resourcePath;
            work.listedNames.clear();
            for (const CCDictElement& e : *m_serverList->getAssetInfos())
                if (dynamic_cast<AssetInfo*>(e.getObject())) work.listedNames.insert(e.getStrKey());
        },
        &downloadwork::removeResources, 1, onFlag(m_work->removalListed, &DownloadProcedure::endRemoveResources));
}

void DownloadProcedure::endRemoveResources() {
    std::vector<std::string> stale;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        // Copied out so that the database and file work below runs without holding the lock.
        stale = m_work->removeList;
    }
    if (!stale.empty()) {
        // Files go only once their rows are gone: a row never names a file that is not there.
        if (DatabaseManager::deleteAssetInfos(stale)) {
            for (const std::string& name : stale) removeIfPresent(m_resourcePath + name);
        } else {
            CCLogError(kTag, "the rows of %zu files no longer listed could not be deleted; the files stay",
                       stale.size());
        }
    }
    // This file lies in the writable folder, outside the resource path, so it is removed
    // separately and also when nothing was stale.
    removeIfPresent(CCFileUtils::sharedFileUtils()->getWritablePath() + kLegacyMasterFile);
    compareVersion();
}

// --- comparison and downloads -------------------------------------------------------------------------------

CCArray* DownloadProcedure::selectUpdates(AssetList* server, AssetList* client, const UpdateRules& rules) {
    CCArray* updates = CCArray::create();
    if (!server || !server->getAssetInfos()) return updates;
    for (const CCDictElement& e : *server->getAssetInfos()) {
        auto* info = dynamic_cast<AssetInfo*>(e.getObject());
        if (!info) continue;
        const std::string& name = e.getStrKey();
        const bool gemStore = name == kGemStoreAsset;
        // Resume mode passes over entries until it meets the gem store's table, then leaves the
        // loop at the break below, whether or not that table was wanted.
        if (rules.resumeMode && !gemStore) continue;
        bool wanted = rules.voicesDownloaded || !startsWith(name, kVoicePrefix);
        // A voice run skips this test and takes each asset the rule above allows, whatever its
        // version.
        if (wanted && rules.type == kDownloadResources) {
            AssetInfo* recorded = client ? client->getAssetInfo(name) : nullptr;
            // Any difference counts, not just a higher number: recorded 3 against listed 4 is
            // fetched, and so is 9 against 8; 3 against 3 is not.
            wanted = !recorded || recorded->getVersion() != info->getVersion();
        }
        if (wanted) updates->addObject(info);
        if (rules.resumeMode) break;
    }
    return updates;
}

void DownloadProcedure::compareVersion() {
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* settings = hub->getSettingData();
    // Missing settings count as voices not downloaded, which keeps "voice/" files out.
    const UpdateRules rules{m_type, settings && settings->getSoundDownload() == kVoicesDownloaded, m_resumeMode};
    m_updateList = selectUpdates(m_serverList.get(), m_clientList.get(), rules);
    for (unsigned i = 0; i < m_updateList->count(); ++i) {
        auto* info = static_cast<AssetInfo*>(m_updateList->objectAtIndex(i));
        if (!startsWith(info->getName(), kJsonPrefix)) continue;
        // The table is read again from its new JSON file on this start.
        const int table = GameManager::getMasterFileType(info->getName());
        // Done before the downloads start. A name that gives -1 belongs to no master table and is
        // fetched like any other file.
        if (table != -1) hub->removeMasterDataFile(static_cast<MasterFileTypes>(table));
    }
    if (m_updateList->count() > 0) {
        getAssetFromServer();
    } else if (m_resumeMode) {
        // With nothing to refresh, resume mode goes straight to the master tables, without
        // onAssetsDownloaded. When the gem store's table is fetched, the usual end of the
        // downloads is reached instead.
        loadMasterInfo();
    } else {
        updateAssetList();
    }
}

void DownloadProcedure::getAssetFromServer() {
    m_progressTask = 2;
    m_progress = 0;
    // Counts the entries of m_work->downloaded that are already recorded, so it has to start again
    // with each new update list.
    m_processed = 0;
    runWorker(
        [this](DownloadWork& work) {
            work.resourcePath = m_resourcePath;
            work.updates.clear();
            // The order of m_updateList is kept: workers report a finished file by its index, and
            // endGetAssetsCallBack looks that index up in m_updateList.
            for (unsigned i = 0; i < m_updateList->count(); ++i)
                work.updates.push_back(assetOf(static_cast<AssetInfo*>(m_updateList->objectAtIndex(i))));
        },
        &downloadwork::getAssetFile, kDownloadWorkers, [this] { return endGetAssetsCallBack(); });
}

bool DownloadProcedure::endGetAssetsCallBack() {
    // Checked before new results are taken. Files finished since the last frame get no row then,
    // so a later comparison selects them again.
    if (const int error = m_work->error.load()) {
        if (error == DownloadWork::kErrorNoFile) {
            CCLogError(kTag, "the server sent no file; the download waits for a retry");
            if (m_screen) m_screen->showNoFileDialog();
        } else {
            showDialog(getDialogTypeByErrorType(error));
        }
        return true;
    }
    std::vector<std::size_t> fresh;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        // Takes what was added since the last frame: with 5 recorded and 8 finished, entries 5 to
        // 7. The entries are indexes into m_updateList in the order the files finished, which need
        // not be list order.
        fresh.assign(m_work->downloaded.begin() + static_cast<std::ptrdiff_t>(m_processed), m_work->downloaded.end());
    }
    if (!fresh.empty()) {
        CCArray* rows = CCArray::createWithCapacity(static_cast<unsigned>(fresh.size()));
        std::set<std::string> folders;
        for (std::size_t index : fresh) {
            auto* info = static_cast<AssetInfo*>(m_updateList->objectAtIndex(static_cast<unsigned>(index)));
            rows->addObject(info);
            const std::string path = m_resourcePath + info->getName();
            // Keeps the path up to and including its last slash, so "voice/a/b" gives the folder
            // "voice/a/". The set makes many files in one folder cost a single sync.
            folders.insert(path.substr(0, path.rfind('/') + 1));
        }
        // A row is committed only once its file's name is on the disk too (the file itself was synced
        // before its rename): after a power cut no row names bytes that never got there.
        bool synced = true;
        // syncFolder stands on the left of && so that the remaining folders are still synced after
        // one has failed.
        for (const std::string& folder : folders) synced = downloadwork::syncFolder(folder) && synced;
        if (!synced) {
            showDialog(kDialogWrite);
            return true;
        }
        if (!DatabaseManager::saveAssetInfos(rows)) {
            showDialog(kDialogListUnsaved);
            return true;
        }
        // The archive goes once its asset is recorded; until then a restart fetches it again anyway.
        for (unsigned i = 0; i < rows->count(); ++i) {
            auto* info = static_cast<AssetInfo*>(rows->objectAtIndex(i));
            if (info->isDownloadFileZip()) removeIfPresent(m_resourcePath + info->getDownloadName());
        }
        // Moves on only after the rows are saved, so m_processed does not count an unrecorded
        // file.
        m_processed += fresh.size();
    }
    // With 9 of 12 files recorded the wait goes on; a frame without new files also ends up here
    // and changes nothing.
    if (m_processed < m_updateList->count()) return false;
    updateAssetList();
    return true;
}

void DownloadProcedure::updateAssetList() {
    // Resume mode fetched one table at most. Recording the server's version now would make the
    // next request look up to date while other changed assets were still missing.
    if (!m_resumeMode && !DatabaseManager::saveAssetList(m_serverList.get())) {
        showDialog(kDialogListUnsaved);
        return;
    }
    finishDownloadAssets();
}

void DownloadProcedure::finishDownloadAssets() {
    // Reached with a fresh list as well as after an "unchanged" reply, so m_serverList must carry
    // its final version before this call.
    GameManager::sharedGameManager()->setResVersion(m_serverList->getVersion());
    m_progress = 1.0f;
    if (m_screen) m_screen->onAssetsDownloaded();
}

// --- moving the resource folder -----------------------------------------------------------------------------

void DownloadProcedure::checkMoveResources() {
    if (m_stopped) return;
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* settings = hub->getSettingData();
    const int move = settings ? settings->getMoveResourcesType() : 0;
    if (move == 0) {
        // No worker is needed here: the end method is called directly, and the screen hears of it
        // before this call returns.
        m_work->moveDone = true;
        endMoveResources();
        return;
    }
    m_progressTask = 0;
    // The source is the storage that is not the target: a move to the SD card reads from type 1,
    // any other move reads from the card.
    const int from = move == CCFileUtils::kStorageSdCard ? 1 : CCFileUtils::kStorageSdCard;
    const std::string source = hub->getResourcePath(from);
    const std::string destination = hub->getResourcePath(move);
    runWorker(
        [source, destination](DownloadWork& work) {
            work.moveSource = source;
            work.moveDestination = destination;
        },
        &downloadwork::moveResources, 1, onFlag(m_work->moveDone, &DownloadProcedure::endMoveResources));
}

void DownloadProcedure::endMoveResources() {
    // After a failed move the settings keep both the old path type and the requested move, so the
    // game goes on using the old folder.
    if (showWorkError()) return;
    GameManager* hub = GameManager::sharedGameManager();
    if (SettingData* settings = hub->getSettingData(); settings && settings->getMoveResourcesType() != 0) {
        // The path type has to be taken from the move type before the next line clears it.
        settings->setResourcePathType(settings->getMoveResourcesType());
        settings->setMoveResourcesType(0);
    }
    // Read again because getResourcePath follows the path type that has just changed.
    m_resourcePath = hub->getResourcePath();
    m_progressTask = 1;
    if (m_screen) m_screen->onResourcesMoved();
}

// --- master tables ------------------------------------------------------------------------------------------

void DownloadProcedure::loadMasterInfo() {
    if (m_stopped) return;
    GameManager* hub = GameManager::sharedGameManager();
    hub->addAssetsSearchPath();
    if (CCDictionary* settings = hub->getAppSettings()) {
        // A missing or empty setting leaves the director's value alone; 0 or a negative number is
        // raised to 1, and "3" gives 3.
        if (const CCString* frameSkip = settings->valueForKey(kFrameSkipSetting); frameSkip && frameSkip->length() > 0)
            CCDirector::sharedDirector()->setMaxFrameSkip(std::max(1, frameSkip->intValue()));
    }
    // The hub reads the tables whose cache is unusable from JSON on its own worker; this waits for it.
    if (hub->loadMasterData() < 0) CCLogError(kTag, "a master data load was already running; waiting for it");
    // Polls the hub instead of m_work, since this load does not use the download workers.
    everyFrameUntil([this, hub] {
        if (!hub->isMasterDataLoaded()) return false;
        endLoadAndParseMaster();
        return true;
    });
}

void DownloadProcedure::endLoadAndParseMaster() {
    GameManager* hub = GameManager::sharedGameManager();
    const std::vector<MasterFileTypes> failed = hub->getMasterLoadFailures();
    if (!failed.empty()) {
        CCLogError(kTag, "%zu master tables could not be read, the first '%s'", failed.size(),
                   GameManager::getMasterJsonFilePath(failed.front()).c_str());
        showDialog(getDialogTypeByErrorType(DownloadWork::kErrorJson));
        // One unreadable table is enough to end the chain: the tutorial data is not set and the
        // screen does not get onMasterLoaded.
        return;
    }
    m_progressTask = 5;
    // Set before the screen is told, so the tutorial data is in the hub when onMasterLoaded runs.
    hub->setTutorialInfos(TutorialInfos::deserialize(TutorialInfos::kFileName));
    if (m_screen) m_screen->onMasterLoaded();
}
