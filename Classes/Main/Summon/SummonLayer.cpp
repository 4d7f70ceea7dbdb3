/*
 * Runs the summon screen as a chain of animation scenes: animeIn plays the entry, endAnimeIn
 * builds strip, buttons and charms over the waiting scene, and playOut clears them before the
 * exit. init prepares a normal and a collaboration set, and m_shownSet picks the one that
 * pictures, buttons and prices are read from; the banner plays the exit and enters again with the
 * other set. Pull buttons lead to gotoGacha, where the summon rules choose the next screen or a
 * popup. Parts are looked up by tag when needed, so a part that was not built is found as null.
 */
#include "SummonLayer.h"

#include <string>

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCValue.h"
#include "CollaborationGachaInfos.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GachaCharmInfos.h"
#include "GameManager.h"
#include "GemGachaCampaignInfos.h"
#include "GemGachaEventInfos.h"
#include "GemShopLayer.h"
#include "MainScene.h"
#include "MaterialShortLayer2.h"
#include "MyCharacterDictionary.h"
#include "PageScrollLayer.h"
#include "PlayerInfo.h"
#include "SettingData.h"
#include "ShopAgreeLayer.h"
#include "SoundManager.h"
#include "SummonAdvertisementLayer.h"
#include "SummonCustomWebviewDialog.h"
#include "SummonRules.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"
#include "YoukaiOverDialogLayer.h"

namespace {

constexpr const char* kTag = "SummonLayer";
constexpr float kPressScale = 1.05f;
constexpr int kBadgeScene = 7;
constexpr int kBadgeTag = SummonLayer::kTagBadge;
constexpr float kBadgeScale = 0.8f;
constexpr int kCountColourOver = 2, kCountColourNormal = 0;
constexpr int kCountFont = FontManager::kBMFont24;
constexpr int kTagCountLabel = SummonLayer::kTagCountLabel, kTagLimitLabel = SummonLayer::kTagLimitLabel;
constexpr float kBannerX = 320, kBannerY = 867;
constexpr float kButtonY = 368, kButtonYCollabo = 356;
constexpr float kCharmOneX = 49, kCharmTenX = 355, kCharmY = 276;
// Drawing order of the layer's children. The picture strip lies below these at 1, and the popups
// lie above buttons and charms.
constexpr int kZBanner = 3, kZButton = 4, kZCharm = 5, kZAgree = 6, kZTutorial = 7, kZBoxFull = 8,
              kZMaterialShort = 9;
constexpr int kMenuRecipesIndex = 11, kMenuHistoryIndex = 12;

PlayerInfo* playerInfo() { return UserInfo::getHubPlayerInfo(); }
int totalGems() {
    PlayerInfo* p = playerInfo();
    return p ? p->getTotalGem() : 0;
}
int ownedCount() {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getTotalCardCount() : 0;
}
// Without a player record the limit is 0, so a box holding even one youkai then counts as over the
// limit.
int boxLimit() {
    PlayerInfo* p = playerInfo();
    return p ? p->getMaxCharacter() : 0;
}
// The touch callback hands over its kind of event as a pointer to an int; null counts as no tap.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
std::string number(int n) { return std::to_string(n); }

}  // namespace

// The offset is measured from the sprite's centre: on a sprite 200 wide, an x offset of 104 puts
// the badge at 204, just past the right edge. Empty text adds no badge and leaves an existing one
// in place.
void showNewIcon(CCNode* sprite, const std::string& text, const CCPoint& offset, bool keepScale) {
    if (!sprite || text.empty()) return;
    CCFlashPlayer* badge = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!badge) {
        CCLogError(kTag, "the badge animation '%s' cannot be loaded", FlashManager::kPartsAnimation);
        return;
    }
    badge->setSceneForIndex(kBadgeScene);
    const CCSize size = sprite->getContentSize();
    badge->setPosition(CCPoint(size.width / 2 + offset.x, size.height / 2 + offset.y));
    // A sprite carries one badge at a time; a second call replaces the first instead of stacking
    // on it.
    if (sprite->getChildByTag(kBadgeTag)) sprite->removeChildByTag(kBadgeTag, true);
    sprite->addChild(badge, 10, kBadgeTag);
    FontManager::sharedFontManager()->setBMFontToFlash(badge, 0, text, FontManager::kBMFont20, 1, kBadgeTag);
    if (keepScale) return;
    // The scale goes to the first two symbols inside the badge, not to the badge node itself; a
    // symbol missing from the scene is skipped.
    for (unsigned int i = 0; i < 2; ++i)
        if (CCNode* symbol = badge->getObjectFromIndex(i)) symbol->setScale(kBadgeScale);
}

SummonLayer* SummonLayer::create(MainScene* scene) {
    auto* layer = new SummonLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// Both sets are built before the animation is loaded, since animeIn takes its first picture from
// them. A missing animation fails the whole layer, and create then returns null.
bool SummonLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_buttons = CCArray::create();
    if (scene) {
        // The scene's arguments may carry the ID to open with, as an integer. It is cleared once
        // read so that a later screen doesn't take it for its own; arguments of another type are
        // left alone.
        if (auto* id = dynamic_cast<CCInteger*>(scene->getArgs())) {
            m_enterGachaId = id->getValue();
            scene->setArgs(nullptr);
        }
    }
    GameManager* hub = GameManager::sharedGameManager();
    // One time is used for both sets, so they are judged at the same moment.
    const double now = hub->getCurrentTime();
    m_normal = summon::makeNormalSet(hub->getGemGachaEventInfos(), hub->getGemGachaCampaignInfos(), now);
    m_collabo = summon::makeCollaborationSet(hub->getCollaborationGachaInfos(), hub->getGemGachaCampaignInfos(), now);
    // The collaboration set opens first only when it exists and its image ID is the one asked for;
    // otherwise the normal set does.
    m_shownSet = m_collabo && m_enterGachaId == m_collabo->getGachaImageID() ? 1 : 0;
    const summon::StripTiming timing = summon::stripTiming(hub->getAppSettings());
    m_interval = timing.interval;
    m_skip = timing.skipCount;

    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* SummonLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }
PageScrollLayer* SummonLayer::getStrip() { return dynamic_cast<PageScrollLayer*>(getChildByTag(kTagStrip)); }
// The result can be null, and callers check for it. It changes as soon as m_shownSet does, so it
// should be fetched anew after a switch.
GachaData* SummonLayer::getNowGachaData() const { return m_shownSet == 1 ? m_collabo.get() : m_normal.get(); }

bool SummonLayer::inLesson() const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    return settings && settings->getTutorialStep() == kLessonStep;
}

// During the lesson the footer is switched off so that the player can't leave the guided step
// through it.
void SummonLayer::onEnter() {
    MainLayer::onEnter();
    if (MainScene* scene = getMainScene()) {
        scene->setCommonPartsVisible(true);
        if (inLesson()) scene->setFooterEnabled(false, false);
    }
}

void SummonLayer::onExit() {
    resetAutoScroll();
    MainLayer::onExit();
}

// --- scenes --------------------------------------------------------------------------------------------------

void SummonLayer::animeIn() {
    if (!inLesson()) SummonAdvertisementLayer::Open();
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    GachaData* set = getNowGachaData();
    // Picture 0 is also the one the strip opens on, so the entry scene passes into the strip
    // without a visible change.
    if (set && set->getTopImages()->count() > 0) {
        if (auto* first = dynamic_cast<CCString*>(set->getTopImages()->objectAtIndex(0)))
            player->setChangeImageData(kTopPicture, first->getCString());
        m_firstImageApplied = true;
    }
    // The callback is set before the scene so that it is in place when the scene ends; endAnimeIn
    // builds all the parts, and without it the screen would stay bare.
    player->setEndCallbackOnce(this, callfuncN_selector(SummonLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

// The waiting scene has to be set first, because the labels and buttons below are placed into its
// symbols.
void SummonLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(kSceneWait);
    updateYoukaiCount();
    createBannerLayer();
    FlashManager* flash = FlashManager::sharedFlashManager();
    // In cocos2d-x the lower number is asked first, so the parts get a touch before the layer
    // itself.
    const int priority = getTouchPriority() - 1;
    TouchSprite* material = flash->addTouchSpriteToFlashSprite(
        player, kSymbolMaterial, kMaterialPicture, this, callfuncND_selector(SummonLayer::pushButtonSummonNormal),
        kTagMaterial, priority, kPressScale);
    TouchSprite* contents = flash->addTouchSpriteToFlashSprite(
        player, kSymbolContents, kContentsPicture, this, callfuncND_selector(SummonLayer::pushButtonSummonContents),
        kTagContents, priority, kPressScale);
    if (material) m_buttons->addObject(material);
    if (contents) {
        // The contents close by themselves; the button stays for the next look.
        contents->setMultiPush(true);
        m_buttons->addObject(contents);
    }
    createBanner();
    createPullButtons();
    flash->setCCMenuTouchPriority(player, kSymbolRecipes, priority);
    flash->setCCMenuTouchPriority(player, kSymbolHistory, priority);
    // All five materials must reach the needed amount; one short is enough to withhold the badge,
    // and so is a missing player record.
    PlayerInfo* p = playerInfo();
    bool materialsReady = p != nullptr;
    for (int m = 1; p && m <= 5; ++m)
        if (p->getMaterialNum(static_cast<AttributeTypes>(m)) < kMaterialNeeded) materialsReady = false;
    if (material && materialsReady) showNewIcon(material, "!", CCPoint(104, 0), true);
    if (inLesson()) {
        if (TutorialPopup* popup = TutorialPopup::create()) {
            addChild(popup, kZTutorial, kTagTutorial);
            popup->show("Rgacha1-3", false, false);
        }
        // The single pull is missing from this list on purpose: it is the button that stays live
        // in the lesson. Parts that were not built cast to null and are skipped.
        for (CCObject* o : {static_cast<CCObject*>(material), static_cast<CCObject*>(contents),
                            static_cast<CCObject*>(getChildByTag(kTagBanner)), static_cast<CCObject*>(getChildByTag(kTagTen))})
            if (auto* b = dynamic_cast<TouchSprite*>(o)) b->setTouchDisable();
        // Leaving here also means no charms and no menu callback, so recipes and history don't
        // answer during the lesson.
        return;
    }
    createCharms();
    player->setButtonPushCallback(this, callfuncO_selector(SummonLayer::pushButton));
}

// The strip looks endless because it has two extra pages: a copy of the last picture in front and
// of the first behind. With three pictures, pages 0 to 4 show pictures 2, 0, 1, 2, 0.
void SummonLayer::createBannerLayer() {
    GachaData* set = getNowGachaData();
    const int n = set ? static_cast<int>(set->getTopImages()->count()) : 0;
    if (n == 0) return;
    CCLayer* content = CCLayer::create();
    content->setContentSize(CCSize(kPageWidth * static_cast<float>(n + 2), 1096));
    for (int j = 0; j < n + 2; ++j) {
        const int image = j == 0 ? n - 1 : j == n + 1 ? 0 : j - 1;
        auto* path = dynamic_cast<CCString*>(set->getTopImages()->objectAtIndex(static_cast<unsigned int>(image)));
        CCSprite* picture = path ? CCSprite::create(path->getCString()) : nullptr;
        // A picture that can't be loaded leaves its page blank; the others keep their places, so
        // the page arithmetic still holds.
        if (!picture) {
            CCLogError(kTag, "no top picture '%s'", path ? path->getCString() : "");
            continue;
        }
        picture->setAnchorPoint(CCPoint(0, 0));
        picture->setPosition(CCPoint(kPageWidth * static_cast<float>(j), kStripBottom));
        content->addChild(picture);
    }
    PageScrollLayer* strip = PageScrollLayer::create(CCSize(kPageWidth, 1096), content);
    if (!strip) return;
    strip->setPosition(CCPoint(0, 0));
    strip->setScrollViewTouchPriority(getTouchPriority() - 1);
    strip->m_pageTarget = this;
    strip->m_pageSelector = callfuncO_selector(SummonLayer::pageChangedCB);
    addChild(strip, 1, kTagStrip);
    // Scrolling right moves the content left, so offsets are negative. One page width is page 1,
    // the first real picture after the leading copy.
    strip->setScrollViewOffset(CCPoint(-kPageWidth, 0), false);
    // With a single picture there is nothing to turn to, and the lesson wants no movement, so the
    // strip gets an empty touch area and no timer.
    if (n < 2 || inLesson()) {
        strip->setTouchRect(CCRect());
        resetAutoScroll();
        return;
    }
    strip->setTouchRect(CCRect(0, kStripBottom, kPageWidth, kStripHeight));
    kickAutoScroll();
}

// The banner shows the set that a tap would switch to. Without a collaboration the normal set's
// own banner is shown, disabled and kept out of m_buttons.
void SummonLayer::createBanner() {
    GachaData* shownOther = m_collabo ? (m_shownSet == 1 ? m_normal.get() : m_collabo.get()) : m_normal.get();
    // A set without pictures gets no banner, as switching to it would show neither strip nor pull
    // buttons.
    if (!shownOther || shownOther->getTopImages()->count() == 0) return;
    TouchSprite* banner = TouchSprite::create(shownOther->getBannerImage().c_str(), this,
                                              callfuncND_selector(SummonLayer::pushButtonGachaBanner), kTagBanner,
                                              kPressScale);
    if (!banner) {
        CCLogError(kTag, "no banner '%s'", shownOther->getBannerImage().c_str());
        return;
    }
    banner->setPosition(CCPoint(kBannerX, kBannerY));
    banner->setTouchPriority(getTouchPriority() - 1);
    addChild(banner, kZBanner, kTagBanner);
    if (!m_collabo) banner->setTouchDisable();
    else m_buttons->addObject(banner);
}

void SummonLayer::createPullButtons() {
    GachaData* set = getNowGachaData();
    // A summon without pictures has nothing to show the pull under.
    if (!set || set->getTopImages()->count() == 0) return;
    const bool collabo = m_shownSet == 1;
    struct Pull {
        const std::string& id;
        const std::string& picture;
        int x;
        int tag;
        int userData;
        GemGachaCampaignInfo* campaign;
        int normalPrice;
        float badgeY;
        float y;
    };
    // User data 1 marks the single pull and 2 the ten pull, which is how pushButtonGacha tells
    // them apart. For a collaboration the single button sits at 356 instead of 368 and its badge
    // two units lower; the ten pull is placed alike in both sets.
    const Pull pulls[] = {
        {set->getGachaOneID(), set->getButtonOneImage(), set->getButtonOneX(), kTagOne, 1,
         set->getOneGachaCampaignInfo(), GemGachaCampaignInfo::kNormalPriceOne, collabo ? -45.0f : -43.0f,
         collabo ? kButtonYCollabo : kButtonY},
        {set->getGachaTenID(), set->getButtonTenImage(), set->getButtonTenX(), kTagTen, 2,
         set->getTenGachaCampaignInfo(), GemGachaCampaignInfo::kNormalPriceTen, -43.0f, kButtonY},
    };
    for (const Pull& pull : pulls) {
        // Either value means that the set doesn't offer this pull, so its button is left out.
        if (pull.id == GachaData::kNothingGachaID || pull.id.empty()) continue;
        TouchSprite* button = TouchSprite::create(pull.picture.c_str(), this,
                                                  callfuncND_selector(SummonLayer::pushButtonGacha), pull.tag, kPressScale);
        if (!button) {
            CCLogError(kTag, "no summon button '%s'", pull.picture.c_str());
            continue;
        }
        // The number itself is stored in the pointer, so there is nothing to free and it must
        // never be dereferenced.
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(pull.userData)));
        button->setPosition(CCPoint(static_cast<float>(pull.x), pull.y));
        button->setTouchPriority(getTouchPriority() - 1);
        addChild(button, kZButton, pull.tag);
        m_buttons->addObject(button);
        // The badge counts the pulls the gems allow, with the campaign taken into account; at zero
        // the button stays but has no badge.
        const int affordable = summon::affordablePulls(pull.campaign, totalGems(), pull.normalPrice);
        if (affordable > 0) showNewIcon(button, number(affordable), CCPoint(-120, pull.badgeY), false);
    }
}

// createPullButtons has to run first, because a charm is only made where its button exists.
void SummonLayer::createCharms() {
    GachaCharmInfos* charms = GameManager::sharedGameManager()->getGachaCharmInfos();
    if (!charms) return;
    // The single pull's charm belongs to the normal set. For a collaboration the list is emptied,
    // which also makes endAnimeCharm pass it over.
    m_charmScenes[0] = m_shownSet == 0 ? charms->getGachaOneCharmEffects() : std::vector<int>{};
    m_charmScenes[1] = charms->getGachaTenCharmEffects();
    const float xs[2] = {kCharmOneX, kCharmTenX};
    const int tags[2] = {kTagCharmOne, kTagCharmTen};
    for (int k = 0; k < 2; ++k) {
        if (m_charmScenes[k].empty() || !getChildByTag(k == 0 ? kTagOne : kTagTen)) continue;
        CCFlashPlayer* charm = CCFlashPlayer::create(kCharmAnimation);
        if (!charm) {
            CCLogError(kTag, "animation '%s' could not be loaded", kCharmAnimation);
            return;
        }
        charm->setPosition(CCPoint(xs[k], kCharmY));
        addChild(charm, kZCharm, tags[k]);
        m_charmPlaying[k] = 0;
        // This callback stays registered, unlike the one-time ones, so each finished scene leads
        // to the next.
        charm->setEndCallback(this, callfuncN_selector(SummonLayer::endAnimeCharm));
        charm->setSceneForIndex(static_cast<unsigned int>(m_charmScenes[k][0]));
    }
}

// Each charm steps through its list and wraps round: with scenes 3, 5, 8 it plays 3, 5, 8, 3 and
// so on. A given node advances only its own charm, while null advances both.
void SummonLayer::endAnimeCharm(CCNode* node) {
    for (int k = 0; k < 2; ++k) {
        auto* charm = dynamic_cast<CCFlashPlayer*>(getChildByTag(k == 0 ? kTagCharmOne : kTagCharmTen));
        if (!charm || (node && node != charm) || m_charmScenes[k].empty()) continue;
        m_charmPlaying[k] = (m_charmPlaying[k] + 1) % static_cast<int>(m_charmScenes[k].size());
        charm->setSceneForIndex(static_cast<unsigned int>(m_charmScenes[k][static_cast<std::size_t>(m_charmPlaying[k])]));
        if (node) return;
    }
}

// The timer stops first because it works on the strip removed here. The loop clears by number, so
// a new part is covered only if its tag lies between these two.
void SummonLayer::removeParts() {
    resetAutoScroll();
    m_buttons->removeAllObjects();
    for (int tag = kTagStrip; tag <= kTagCharmTen; ++tag) removeChildIfAny(this, tag);
    removeChildIfAny(this, kTagContents);
    if (CCFlashPlayer* player = getPlayer()) {
        FlashManager* flash = FlashManager::sharedFlashManager();
        // These two buttons hang inside symbols of the animation, not on the layer, so the tag
        // loop above can't reach them.
        flash->removeFlashSpriteChildByTag(player, kSymbolMaterial, kTagMaterial);
        flash->removeFlashSpriteChildByTag(player, kSymbolContents, kTagContents);
    }
}

void SummonLayer::animeOut() { playOut(callfuncN_selector(SummonLayer::endAnimeOut)); }

// The page has to be read before removeParts, since without a strip getStripPage answers 1. With
// three pictures, page 3 gives picture 2, and page 4, the trailing copy, gives 3 % 3 = 0. Without
// the animation the end callback isn't called.
void SummonLayer::playOut(SEL_CallFuncN end) {
    CCFlashPlayer* player = getPlayer();
    GachaData* set = getNowGachaData();
    const int n = set ? static_cast<int>(set->getTopImages()->count()) : 0;
    if (player && n > 0) {
        const int page = getStripPage();
        const int image = page <= 0 ? 0 : (page - 1) % n;
        if (auto* path = dynamic_cast<CCString*>(set->getTopImages()->objectAtIndex(static_cast<unsigned int>(image))))
            player->setChangeImageData(kTopPicture, path->getCString());
    }
    removeParts();
    if (!player) return;
    player->setEndCallbackOnce(this, end);
    player->setSceneForIndex(kSceneOut);
}

void SummonLayer::endAnimeOut(CCNode*) {}

void SummonLayer::animeOut2() { playOut(callfuncN_selector(SummonLayer::endAnimeOut2)); }

// The set changes only once the exit has ended, because playOut still reads the old set for its
// last picture. animeIn then starts over with the new one.
void SummonLayer::endAnimeOut2(CCNode*) {
    m_shownSet = m_shownSet == 0 ? 1 : 0;
    animeIn();
}

// --- the count -----------------------------------------------------------------------------------------------

void SummonLayer::updateYoukaiCount() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    const int owned = ownedCount();
    const int limit = boxLimit();
    FontManager* fonts = FontManager::sharedFontManager();
    // This runs again after popups close, so the old labels are removed before new ones are set.
    removeChildIfAny(player, kTagCountLabel);
    removeChildIfAny(player, kTagLimitLabel);
    // The warning colour starts above the limit: 100 of 100 is still normal, 101 of 100 is not.
    // The box check of the material summon uses the same comparison.
    fonts->setColoredBMFontToFlash(player, kSymbolCount, number(owned), kCountFont,
                                   owned > limit ? kCountColourOver : kCountColourNormal, 1, kTagCountLabel);
    fonts->setBMFontToFlash(player, kSymbolLimit, number(limit), kCountFont, 1, kTagLimitLabel);
}

// --- the strip -----------------------------------------------------------------------------------------------

int SummonLayer::getStripPage() {
    PageScrollLayer* strip = getStrip();
    if (!strip) return 1;
    // Adding a half rounds to the nearest page: 2.4 page widths give 2, and 2.6 give 3.
    return static_cast<int>(-strip->getScrollViewOffset().x / kPageWidth + 0.5f);
}

// Moves without animation, so a swap between a copy and the picture it repeats can't be seen.
void SummonLayer::jumpToPage(int page) {
    if (PageScrollLayer* strip = getStrip())
        strip->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(page), 0), false);
}

void SummonLayer::scrollToPage(int page) {
    if (PageScrollLayer* strip = getStrip())
        strip->setScrollViewOffset(CCPoint(-kPageWidth * static_cast<float>(page), 0), true);
}

// When the strip rests on one of the copies, settledPage names the matching real page and the
// strip moves there unseen. Without a page number in the argument, the offset is read instead.
void SummonLayer::pageChangedCB(CCObject* page) {
    GachaData* set = getNowGachaData();
    const int n = set ? static_cast<int>(set->getTopImages()->count()) : 0;
    auto* value = dynamic_cast<CCInteger*>(page);
    const int at = value ? value->getValue() : getStripPage();
    const int settled = summon::settledPage(at, n);
    if (settled != at) jumpToPage(settled);
    // A page change delays the timer: with a skip of 2 the next two ticks pass idle and the third
    // one turns the page.
    m_wait = m_skip;
}

void SummonLayer::onRightButtonCallBack() {
    GachaData* set = getNowGachaData();
    const int n = set ? static_cast<int>(set->getTopImages()->count()) : 0;
    if (n == 0) return;
    // Where a jump is asked for (jumpTo not negative), it comes first, so the animated scroll
    // starts from the right end of the strip. The other order would cut the scroll short.
    const summon::PageStep step = summon::rightStep(getStripPage(), n);
    if (step.jumpTo >= 0) jumpToPage(step.jumpTo);
    scrollToPage(step.scrollTo);
}

void SummonLayer::onLeftButtonCallBack() {
    GachaData* set = getNowGachaData();
    const int n = set ? static_cast<int>(set->getTopImages()->count()) : 0;
    if (n == 0) return;
    const summon::PageStep step = summon::leftStep(getStripPage(), n);
    if (step.jumpTo >= 0) jumpToPage(step.jumpTo);
    scrollToPage(step.scrollTo);
}

void SummonLayer::kickAutoScroll() {
    // With no wait set, the first page turn comes after one interval.
    m_wait = 0;
    schedule(schedule_selector(SummonLayer::onAutoScroll), m_interval);
}

void SummonLayer::resetAutoScroll() { unschedule(schedule_selector(SummonLayer::onAutoScroll)); }

void SummonLayer::onAutoScroll(float) {
    PageScrollLayer* strip = getStrip();
    // While a finger drags the strip, ticks are ignored and don't use up the wait either.
    if (!strip || strip->isDragging()) return;
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    onRightButtonCallBack();
}

// --- buttons -------------------------------------------------------------------------------------------------

void SummonLayer::pushButtonGacha(CCNode* node, void* state) {
    if (!isTap(state)) return;
    GachaData* set = getNowGachaData();
    auto* button = dynamic_cast<TouchSprite*>(node);
    if (!set || !button) return;
    // Anything other than 1 is taken as the ten pull, so a new kind of button needs a branch of
    // its own.
    const bool one = reinterpret_cast<intptr_t>(button->getUserData()) == 1;
    gotoGacha(one ? set->getGachaOneID() : set->getGachaTenID(), button);
}

void SummonLayer::gotoGacha(const std::string& id, TouchSprite* button) {
    GachaData* set = getNowGachaData();
    GemGachaCampaignInfo* campaign = nullptr;
    if (set) campaign = id == GachaData::kRareTenGachaID ? set->getTenGachaCampaignInfo() : set->getOneGachaCampaignInfo();
    const int price = summon::pricePerPull(id, campaign);
    // An empty ID is stored when there is no campaign, so that the choice of an earlier pull
    // doesn't linger.
    GameManager::sharedGameManager()->setSelectedCampaignId(campaign ? campaign->getid() : std::string());
    PopupLayer::playSESelect();
    MainScene* scene = getMainScene();
    switch (summon::gachaWay(id, price, totalGems(), ownedCount(), boxLimit())) {
        case summon::GachaWay::BoxFull: openBoxFull(); break;
        case summon::GachaWay::OneStart:
            if (scene) scene->prepareMainLayer(summon::kScreenOneStart);
            break;
        case summon::GachaWay::TenStart:
            if (scene) scene->prepareMainLayer(summon::kScreenTenStart);
            break;
        case summon::GachaWay::Collaboration:
            if (scene) {
                CCArray* args = CCArray::create();
                args->addObject(CCString::create(id));
                // The arguments are put in place before the screen is asked for, so the ID is
                // there whenever that screen is built.
                scene->setArgs(args);
                scene->prepareMainLayer(summon::kScreenCollaboration);
            }
            break;
        case summon::GachaWay::GemsShort: {
            ShopAgreeLayer* question = ShopAgreeLayer::create();
            if (!question) break;
            question->setMode(1);
            question->setMessage(kGemsShortText, 28);
            // The popup's number lies a step below the layer's, which puts it ahead of the layer
            // for touches.
            question->initTouchPriority(getTouchPriority() - PopupLayer::kPriorityStep);
            addChild(question, kZAgree, kTagAgree);
            question->animeIn();
            break;
        }
    }
    // Every case above ends in a break, even when a popup can't be created, so the button is
    // always armed again for another try.
    if (button) button->setTouchEnable();
}

void SummonLayer::openBoxFull() {
    YoukaiOverDialogLayer* dialog = YoukaiOverDialogLayer::create(this);
    if (!dialog) return;
    dialog->addMainScene(getMainScene());
    // The close handler is set before the dialog comes in; the layer takes the dialog down only
    // through that handler.
    dialog->addCloseHandler(this, callfunc_selector(SummonLayer::onCloseYoukaiOverDialogCallBack));
    addChild(dialog, kZBoxFull, kTagBoxFull);
    dialog->animeIn(YoukaiOverDialogLayer::kFromSummon);
}

void SummonLayer::onCloseYoukaiOverDialogCallBack() {
    if (CCNode* dialog = getChildByTag(kTagBoxFull)) {
        // The dialog may still be running its own code when this is called. Retain and autorelease
        // keep it alive until the pool is drained; removal alone could delete it in the middle of
        // that call.
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParentAndCleanup(true);
    }
    if (MainScene* scene = getMainScene()) scene->setCurrentLayer(kScreen);
    updateYoukaiCount();
}

void SummonLayer::openGemShop() {
    GemShopLayer* shop = GemShopLayer::create();
    if (!shop) return;
    shop->initTouchPriority(getTouchPriority() - PopupLayer::kPriorityStep);
    // The shop uses the same tag as the gem question, so the question must be gone first;
    // closeFinishCallback removes it before calling this.
    addChild(shop, kZAgree, kTagAgree);
    shop->animeIn();
}

// Serves several popups and tells the gem question from the rest by its type. A yes to the
// question opens the shop, any other answer changes nothing, and other popups lead to a refresh.
void SummonLayer::closeFinishCallback(CCNode* node) {
    auto* popup = dynamic_cast<PopupLayer*>(node);
    const bool question = dynamic_cast<ShopAgreeLayer*>(node) != nullptr;
    const bool yes = question && popup->getSelected() == 1;
    if (node && node->getParent() == this) {
        node->retain();
        node->autorelease();
        node->removeFromParentAndCleanup(true);
    }
    if (yes) {
        openGemShop();
        return;
    }
    // Back from the gem shop or the material notice: the gems or the box may have changed.
    if (!question) {
        updateYoukaiCount();
        // Outside the waiting scene the parts are either not built yet or already cleared, and
        // building them here would put them over the wrong scene.
        if (CCFlashPlayer* player = getPlayer(); player && player->getCurrentSceneIndex() == kSceneWait) {
            // The pull buttons are rebuilt because their badges depend on the gem total; the
            // charms go with them, as they depend on the buttons.
            for (int tag : {kTagOne, kTagTen, kTagCharmOne, kTagCharmTen}) removeChildIfAny(this, tag);
            createPullButtons();
            if (!inLesson()) createCharms();
        }
    }
}

void SummonLayer::pushButtonSummonNormal(CCNode* node, void* state) {
    if (!isTap(state)) return;
    PopupLayer::playSESelect();
    // The box is checked before the materials, so a full box is reported even when materials are
    // short. Exactly at the limit the summon still goes ahead.
    if (ownedCount() > boxLimit()) {
        openBoxFull();
        return;
    }
    PlayerInfo* p = playerInfo();
    bool enough = p != nullptr;
    for (int m = 1; p && m <= 5; ++m)
        if (p->getMaterialNum(static_cast<AttributeTypes>(m)) < kMaterialNeeded) enough = false;
    if (enough) {
        if (MainScene* scene = getMainScene()) scene->prepareMainLayer(summon::kScreenNormal);
        return;
    }
    MaterialShortLayer2* notice = MaterialShortLayer2::create();
    if (!notice) return;
    notice->initTouchPriority(getTouchPriority() - PopupLayer::kPriorityStep);
    addChild(notice, kZMaterialShort, kTagMaterialShort);
    notice->animeIn();
    if (auto* b = dynamic_cast<TouchSprite*>(node)) b->setTouchEnable();
}

void SummonLayer::pushButtonSummonContents(CCNode*, void* state) {
    if (!isTap(state)) return;
    PopupLayer::playSESelect();
    MainScene* scene = getMainScene();
    SummonCustomWebviewDialog* dialog = scene ? SummonCustomWebviewDialog::create(scene) : nullptr;
    if (!dialog) return;
    // The dialog must be in the scene's slot before it is asked for content, because on closing it
    // checks whether the slot is its own.
    scene->addDialog(dialog);
    dialog->requestContent(SummonCustomWebviewDialog::kPageTop, "");
}

void SummonLayer::pushButtonGachaBanner(CCNode*, void* state) {
    // Without a collaboration there is no second set to switch to, so the tap does nothing.
    if (!isTap(state) || !m_collabo) return;
    PopupLayer::playSESelect();
    animeOut2();
}

void SummonLayer::pushButton(CCObject* button) {
    CCFlashPlayer* player = getPlayer();
    auto* node = dynamic_cast<CCNode*>(button);
    if (!player || !node) return;
    const int index = player->getIndexFromObject(node);
    // Index 12 opens the history and 11 the recipes. Any other index becomes 0 and is dropped
    // before the sound is played.
    const int screen = index == kMenuHistoryIndex ? summon::kScreenHistory
                       : index == kMenuRecipesIndex ? summon::kScreenRecipes
                                                    : 0;
    if (screen == 0) return;
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) scene->prepareMainLayer(screen);
}

// The back key closes just the scene's dialog; popups on this layer are not touched by it.
void SummonLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    if (!scene || !scene->getDialog()) return;
    SoundManager::GetInstance()->PlaySE(8);
    scene->removeDialog();
}

// The answer is no while the scene's dialog or one of this layer's popups is open. The shared tag
// covers both the gem question and the shop.
bool SummonLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !(scene && scene->getDialog()) && !getChildByTag(kTagAgree) && !getChildByTag(kTagBoxFull) &&
           !getChildByTag(kTagMaterialShort);
}
