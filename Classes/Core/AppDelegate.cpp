#include "AppDelegate.h"

#include <cstdlib>
#include <ctime>

#include "AppBilling.h"
#include "BannerInfos.h"
#include "CCAudioEngine.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCScene.h"
#include "CCUserDefault.h"
#include "CardBattle.h"
#include "ErrandDataArray.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "InformationArray.h"
#include "LocalNotification.h"
#include "LocalNotificationData.h"
#include "LocalNotificationDataArray.h"
#include "MasterDataRegistry.h"
#include "NewInformation.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "UserInfo.h"

namespace {

void pauseVoices() {
    SoundManager* sound = SoundManager::GetInstance();
    for (int channel = 0; channel < SoundManager::kVoiceChannelCount; ++channel) sound->PauseVoice(channel);
}

void resumeVoices() {
    SoundManager* sound = SoundManager::GetInstance();
    for (int channel = 0; channel < SoundManager::kVoiceChannelCount; ++channel) sound->ResumeVoice(channel);
}

// A write the process did not live to finish leaves its temporary file beside the real one, and no later
// write removes it.
void removeInterruptedWrites() {
    for (const std::string& file : AppDelegate::atomicallyWrittenFiles()) CCFileUtils::removeStaleTemporaryFiles(file);
}

LocalNotificationData* reminder(LocalNotificationData::LocalNotificationTags tag, int seconds,
                                const char* message) {
    LocalNotificationData* data = LocalNotificationData::create();
    data->setTag(tag);
    data->setRestSecond(seconds);
    data->setMessage(message);
    return data;
}

}  // namespace

std::vector<std::string> AppDelegate::atomicallyWrittenFiles() {
    std::vector<std::string> files = {
        GameManager::getFilePath(),
        CCUserDefault::sharedUserDefault()->getFilePath(),
        CardBattle::getBattleDataPath(),
        InformationArray::getSaveFilePath(),
        BannerInfos::getSaveFilePath(),
    };
    GameManager* hub = GameManager::sharedGameManager();
    for (int type = 0; type < kMasterFileTypeCount; ++type)
        files.push_back(hub->getMasterFilePath(static_cast<MasterFileTypes>(type)));
    return files;
}

AppDelegate::~AppDelegate() {
    CCAudioEngine::end();
    CCFlashPlayer::releaseStaticObject();
    AppBilling::dispose();
}

bool AppDelegate::applicationDidFinishLaunching() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kResolutionShowAll);
    director->setContentScaleFactor(1.0f);
    director->setAnimationInterval(kAnimationInterval);
    director->setRunningSceneObserver(&GameTrace::runningSceneChanged);
    srand48(m_seed ? *m_seed : static_cast<long>(std::time(nullptr)));
    removeInterruptedWrites();
    CCScene* title = TitleScene::scene();
    LocalNotificationDataArray::removeAllNotification();
    if (!title) {
        CCLogError("AppDelegate", "the title scene could not be made; the game cannot start");
        return false;
    }
    director->runWithScene(title);
    return true;
}

LocalNotificationDataArray* AppDelegate::collectLocalNotifications() {
    GameManager* hub = GameManager::sharedGameManager();
    SettingData* settings = hub->getSettingData();
    if (!settings || settings->getTutorialStep() < kNotificationTutorialStep ||
        settings->getPushNotification() != kPushNotificationsOn)
        return nullptr;
    using Tags = LocalNotificationData::LocalNotificationTags;
    LocalNotificationDataArray* list = LocalNotificationDataArray::create();
    // The stamina reminder would fire while the player is still in the battle that spends it.
    if (!CardBattle::getRunningBattle()) {
        UserInfo* account = hub->getUserInfo();
        PlayerInfo* player = account ? account->getPlayerInfo() : nullptr;
        const int seconds = player ? player->getMaxHealSecond() : 0;
        if (seconds != 0)
            list->addLocalNotificationData(reminder(Tags::StaminaFull, seconds, kStaminaMessage));
    }
    if (NewInformation* news = hub->getMyNewInformation()) {
        const int seconds = news->getMaxMaterialTime();
        if (seconds != 0)
            list->addLocalNotificationData(reminder(Tags::MaterialFull, seconds, kMaterialMessage));
    }
    if (ErrandDataArray* errands = hub->getMyErrandData()) {
        for (ErrandTypes type : {ErrandTypes::Near, ErrandTypes::Walk, ErrandTypes::Far})
            if (LocalNotificationData* data = errands->getLocalNotificationData(type))
                list->addLocalNotificationData(data);
    }
    return list;
}

void AppDelegate::applicationDidEnterBackground() {
    CCDirector::sharedDirector()->stopAnimation();
    CCAudioEngine* audio = CCAudioEngine::sharedEngine();
    audio->pauseBackgroundMusic();
    audio->stopAllEffects();
    pauseVoices();

    LocalNotificationDataArray* list = collectLocalNotifications();
    if (!list) return;
    int id = 1;
    for (CCObject* o : *list->getNotifications()) {
        auto* data = static_cast<LocalNotificationData*>(o);
        LocalNotification::showMessage(kNotificationTitle, data->getMessage(), id++, data->getRestSecond(),
                                       static_cast<int>(data->getTag()));
    }
}

void AppDelegate::applicationWillEnterForeground() {
    CCDirector::sharedDirector()->startAnimation();
    CCAudioEngine* audio = CCAudioEngine::sharedEngine();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    resumeVoices();
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kEnterForegroundNotification);
    if (CardBattle* battle = CardBattle::getRunningBattle()) battle->pauseTrigger();
    GameManager::sharedGameManager()->setPushIdStatus(0);
    LocalNotificationDataArray::removeAllNotification();
}

void AppDelegate::applicationDidRecreateGLContext() {
    CCFlashPlayerShaderReload();
    FontManagerShaderReload();
}
