/*
 * Asks whether to spend gems on a pull, and reports only an OK to the start screen that is its
 * parent. animeIn plays the in scene, whose end switches to the shown scene, fills in the numbers
 * and creates the buttons. A button stores its answer in m_isOk and calls animeOut; the end of the
 * out scene removes the dialog and then acts on the answer. m_answered lets the dialog close only
 * once, and the choice between plain and campaign scenes is made afresh through isCampaign.
 */
#include "RareSummonConfirmDialog.h"

#include <string>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "GemGachaCampaignInfos.h"
#include "PlayerInfo.h"
#include "PopupLayer.h"
#include "RareSummonStartLayer.h"
#include "SettingData.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

namespace {

constexpr const char* kTag = "RareSummonConfirmDialog";
constexpr float kPressScale = 1.05f;
constexpr int kNumberFont = FontManager::kBMFont24;
constexpr int kLabelTagBase = 300;
constexpr int kSymbolYoukaiPerPull = 8;
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }

}  // namespace

bool RareSummonConfirmDialog::init(int touchPriority) {
    if (!CCLayer::init()) return false;
    const std::string& id = GameManager::sharedGameManager()->getSelectedCampaignId();
    GemGachaCampaignInfos* campaigns = GameManager::sharedGameManager()->getGemGachaCampaignInfos();
    // Stays null when no campaign is selected; isCampaign then picks the plain scenes and numbers.
    if (!id.empty() && campaigns) m_campaign = campaigns->getGemGachaCampaignInfoById(id);
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

// The start screen below stays untouchable while the question is open.
bool RareSummonConfirmDialog::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

CCFlashPlayer* RareSummonConfirmDialog::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

bool RareSummonConfirmDialog::inLesson() const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings && settings->getTutorialStep() == RareSummonStartLayer::kLessonStep;
}

// The lesson overrides a selected campaign for both scenes and numbers: the single pull shows
// scene 42 under a campaign, but 4 in the lesson.
bool RareSummonConfirmDialog::isCampaign() const { return m_campaign && !inLesson(); }

void RareSummonConfirmDialog::animeIn() {
    GameTrace::dialog(ccClassName(*this), 0);
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(RareSummonConfirmDialog::endAnimeIn));
    player->setSceneForIndex(static_cast<unsigned int>(scenes().in));
}

// Called once the shown scene is set, because the numbers are placed on its symbols. Missing
// player data shows 0 gems.
void RareSummonConfirmDialog::fillShown(CCFlashPlayer* player) {
    PlayerInfo* p = UserInfo::getHubPlayerInfo();
    const int gems = p ? p->getTotalGem() : 0;
    FontManager* fonts = FontManager::sharedFontManager();
    auto put = [&](int symbol, int value) {
        // Each symbol gets its own label tag: the gems on symbol 6 use 306.
        fonts->setBMFontToFlash(player, symbol, std::to_string(value), kNumberFont, 1, kLabelTagBase + symbol);
    };
    put(kSymbolGems, gems);
    if (isCampaign()) {
        // Under a campaign the counts come from its record and are not worked out from the gems
        // here.
        put(kSymbolCampaignAffordable, m_campaign->getRestGachaCountAll());
        put(kSymbolCampaignRest, m_campaign->getRestGachaCount());
        put(kSymbolCampaignPrice, m_campaign->getgem_num());
        put(kSymbolPrice, m_campaign->getgem_num());
        put(kSymbolYoukaiPerPull, m_kind.youkaiPerPull);
    } else {
        // Null is passed on purpose: in the lesson m_campaign may be set, yet the normal price has
        // to count.
        put(m_kind.symbolAffordable, summon::affordablePulls(nullptr, gems, m_kind.normalPrice));
    }
}

void RareSummonConfirmDialog::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(scenes().shown));
    fillShown(player);
    FlashManager* flash = FlashManager::sharedFlashManager();
    // One below the dialog's own priority, so the buttons are asked before ccTouchBegan claims the
    // touch. With the start screen's -138 they get -139, ahead of its return button at -128.
    const int priority = getTouchPriority() - 1;
    m_ok = flash->addTouchSpriteToFlashSprite(player, kSymbolOk, kOkPicture, this,
                                              callfuncND_selector(RareSummonConfirmDialog::onOk), -1, priority, kPressScale);
    m_cancel = flash->addTouchSpriteToFlashSprite(player, kSymbolCancel, kCancelPicture, this,
                                                  callfuncND_selector(RareSummonConfirmDialog::onCancel), -1, priority,
                                                  kPressScale);
    if (!m_ok || !m_cancel) CCLogError(kTag, "the confirmation's buttons could not be made");
    if (inLesson()) {
        // With cancel disabled, OK is the one button left to go on with.
        if (m_cancel) m_cancel->setTouchDisable();
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, 5, kTagTutorial);
            popup->show("Rgacha1-4-2", false, false);
        }
    }
}

void RareSummonConfirmDialog::onOk(CCNode*, void* state) {
    // During the out scene m_answered is set, so a second tap can't change the answer.
    if (!isTap(state) || m_answered) return;
    PopupLayer::playSESelect();
    m_isOk = true;
    animeOut();
}

void RareSummonConfirmDialog::onCancel(CCNode*, void* state) {
    if (!isTap(state) || m_answered) return;
    PopupLayer::playSECancel();
    m_isOk = false;
    animeOut();
}

// Also called by the start screen for the back key, which is why the check for a repeat stands
// here as well as in the buttons.
void RareSummonConfirmDialog::animeOut() {
    if (m_answered) return;
    m_answered = true;
    if (m_ok) m_ok->setTouchDisable();
    if (m_cancel) m_cancel->setTouchDisable();
    if (getChildByTag(kTagTutorial)) removeChildByTag(kTagTutorial, true);
    CCFlashPlayer* player = getPlayer();
    if (!player) {
        // Without an animation no end callback would come, so the dialog closes at once.
        endAnimeOut(nullptr);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(RareSummonConfirmDialog::endAnimeOut));
    player->setSceneForIndex(static_cast<unsigned int>(scenes().out));
}

void RareSummonConfirmDialog::endAnimeOut(CCNode*) {
    // Taken before the removal, which clears the parent. The dialog has to be a direct child of
    // the start screen for OK to have an effect.
    auto* start = dynamic_cast<RareSummonStartLayer*>(getParent());
    // Kept to the end of this call: removing the dialog releases it.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
    // Runs after the removal, so getConfirm on the start screen already returns null when the pull
    // begins.
    if (m_isOk && start) start->goSummon();
}
