/*
 * Builds the rows and badges of the quest lists, decides whether a quest may start, and works
 * through the notices waiting to be told. The row builders share one path: they take a scene of
 * the list animation, fill its numbered symbols with text, numbers and pictures, and hand back the
 * player, wrapped in a TouchSprite for the special stages. checkQuestStart turns stamina, box and
 * cost into a verdict, and showQuestStartRefusal opens the popup that fits it. Notices wait as
 * flags in GameManager; QuestNotice::next clears the one it reports, so each call to
 * showNextQuestNotice moves on to the next.
 */
#include "QuestUtil.h"

#include "AmfLoader.h"
#include "BondQuestInfo.h"
#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainLayer.h"
#include "NormalQuestDetailInfo.h"
#include "PlayerInfo.h"
#include "MainScene.h"
#include "QuestData.h"
#include "QuestDataArray.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "RankingPointRewardInfo.h"
#include "BundleInfos.h"
#include "MyCharacterDictionary.h"
#include "UserInfo.h"
#include "SpecialQuestInfos.h"
#include "SpecialQuestConditionInfo.h"
#include "SpecialQuestDetailInfo.h"
#include "SpecialQuestInfo.h"
#include "SpecialQuestType2Info.h"
#include "TouchSprite.h"
#include "CCFileUtils.h"
#include "CCMovieClip.h"
#include "DialogLayer.h"
#include "HPShopLayer.h"
#include "PopupLayer.h"
#include "SoundManager.h"
#include "YoukaiOverDialogLayer.h"
#include "SettingData.h"
#include "TutorialPopup.h"

namespace {

constexpr const char* kTag = "QuestUtil";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kLeft = 0, kCentre = 1;
constexpr float kTitleSize = 30, kAreaNameSize = 24;
constexpr int kNumberFont = 1, kPercentFont = 7;
// The dialog of a quest costing more than the maximum stamina; the animation and jingle of a bond quest
// opened.
constexpr int kDialogOverMaxStamina = 255;
constexpr const char* kQuestBondAnimation = "kizuna_open";
constexpr int kQuestBondJingle = 8;

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }

// A null record counts as not cleared, so the row builders can pass on a quest without a record
// unchecked.
bool cleared(const QuestData* record) { return record && record->getQuestStatus() == QuestData::kQuestCleared; }

}  // namespace

// Null when the list animation cannot be loaded; the row builders test for that and give up the
// row.
CCFlashPlayer* QuestUtil::createQuestList(int scene, int sizeMode) {
    CCFlashPlayer* player = CCFlashPlayer::create(kListAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kListAnimation);
        return nullptr;
    }
    player->setSceneForIndex(static_cast<unsigned int>(scene));
    MainLayer::setFlashSpriteSizeToPlayer(player, sizeMode);
    return player;
}

void QuestUtil::setTitle(CCFlashPlayer* player, int symbol, const std::string& text) {
    fonts()->addTTFontToFlash(player, symbol, text, FontManager::kTTFFontChiauHei, kTitleSize, kWhite, kLeft, 0, kCentre);
}

void QuestUtil::setAreaName(CCFlashPlayer* player, int symbol, const std::string& text) {
    fonts()->setTTFontToFlash(player, symbol, text, FontManager::kTTFFontChiauHei, kAreaNameSize, kWhite, kLeft, 0,
                              kCentre);
}

// Takes any plain number: the rows use it for the count of battles as well as for the stamina.
void QuestUtil::setStamina(CCFlashPlayer* player, int symbol, int value) {
    fonts()->addBMFontToFlash(player, symbol, std::to_string(value), kNumberFont, 1, 0);
}

void QuestUtil::setAttack(CCFlashPlayer* player, int symbol, int value) { setStamina(player, symbol, value); }

// The symbol in the row is a placeholder: it either receives a player of the parts animation or is
// removed. If that animation cannot be loaded, the placeholder stays as the scene has it.
void QuestUtil::setNewIcon(CCFlashPlayer* player, int symbol, bool shown) {
    if (!player) return;
    if (!shown) {
        flash()->removeFlashObject(player, symbol);
        return;
    }
    CCFlashPlayer* mark = CCFlashPlayer::create(kPartsAnimation);
    if (!mark) {
        CCLogError(kTag, "animation '%s' could not be loaded for the new mark", kPartsAnimation);
        return;
    }
    mark->setSceneForIndex(kNewMarkScene);
    flash()->setFlashPlayerOnFlashPlayer(player, symbol, mark);
}

// The clear mark is already drawn in the row's scene, so only hiding it takes work. Passing true
// does nothing and does not bring back a mark removed earlier.
void QuestUtil::setCompIcon(CCFlashPlayer* player, int symbol, bool shown) {
    if (!shown) flash()->removeFlashSprite(player, symbol);
}

// The number and a percent sign are appended to the text: "A" with 45 reads "A45%".
void QuestUtil::createPercentageFont(CCFlashPlayer* player, int symbol, const std::string& text, int percent, int tag) {
    fonts()->setBMFontToFlash(player, symbol, text + std::to_string(percent) + "%", kPercentFont, 0, tag);
}

// The enemy's face appears only once the quest is cleared. A cleared quest without an enemy id
// gets the general cleared picture, and everything else the riddle picture.
std::string QuestUtil::titlePicture(const QuestData* record, const std::string& enemyId) {
    if (!cleared(record)) return kRiddlePicture;
    return enemyId.empty() ? kClearedPicture : CharacterInfo::getFaceIconFileName(enemyId, false);
}

// Packs the icons to the front so that a row shows no gaps: flags {1, 0, 1, 0, 0} put icons 0 and
// 2 into out[0] and out[1] and return 2. Only the value 1 counts as set, and entries of out past
// the count are not written.
int QuestUtil::attributeIcons(const int (&flags)[5], const char* (&out)[5]) {
    int count = 0;
    for (int a = 0; a < 5; ++a)
        if (flags[a] == 1) out[count++] = kAttributeIcons[a];
    return count;
}

// The row's icon symbols must be numbered consecutively from firstSymbol. Symbols beyond the count
// keep the picture the scene gives them, so with two flags set only firstSymbol and firstSymbol +
// 1 change.
void QuestUtil::setAttributeIcons(CCFlashPlayer* player, int firstSymbol, const int (&flags)[5]) {
    const char* icons[5] = {};
    const int count = attributeIcons(flags, icons);
    for (int i = 0; i < count; ++i) flash()->changeDisplayFrameOfFlashSprite(player, firstSymbol + i, icons[i]);
}

// The detail is required, the record may be null: the row then has neither new mark nor clear mark
// and shows the riddle picture.
CCFlashPlayer* QuestUtil::createNormalQuestDetailList(NormalQuestDetailInfo* detail, QuestData* record) {
    if (!detail) return nullptr;
    CCFlashPlayer* row = createQuestList(kSceneNormalDetail, kRowSizeMode);
    if (!row) return nullptr;
    setAreaName(row, kSymbolName, detail->getname());
    setTitle(row, kSymbolDescription, detail->getdescription());
    setStamina(row, kSymbolStamina, detail->getRealStamina());
    setStamina(row, kSymbolBattles, detail->getbattle());
    setNewIcon(row, kSymbolNewMark, record && record->getIsNewQuest());
    setCompIcon(row, kSymbolClearMark, cleared(record));
    flash()->changeDisplayFrameOfFlashSprite(row, kSymbolTitlePicture, titlePicture(record, detail->getmst_enemy_id()));
    // The order must match kAttributeIcons, because attributeIcons pairs flag and picture by
    // index. The bond and special rows list their flags in the same order.
    const int flags[5] = {detail->geticon_wood(), detail->geticon_fire(), detail->geticon_earth(),
                          detail->geticon_metal(), detail->geticon_water()};
    setAttributeIcons(row, kSymbolFirstIcon, flags);
    return row;
}

// Copies the bond scene out of base instead of loading the list animation for every row, so base
// has to be a player that contains kSceneBondDetail.
CCFlashPlayer* QuestUtil::createBondQuestDetailList(CCFlashPlayer* base, BondQuestInfo* quest, QuestData* record) {
    if (!base || !quest) return nullptr;
    CCFlashPlayer* row = base->copySceneWithIndex(kSceneBondDetail);
    if (!row) return nullptr;
    // The copy does not come from createQuestList, so the size it would have set is set here.
    MainLayer::setFlashSpriteSizeToPlayer(row, kRowSizeMode);
    setAreaName(row, kSymbolName, quest->getname());
    setTitle(row, kSymbolDescription, quest->getdescription());
    setStamina(row, kSymbolStamina, quest->getstamina());
    setStamina(row, kSymbolBattles, quest->getbattle());
    setNewIcon(row, kSymbolBondNewMark, record && record->getIsNewQuest());
    setCompIcon(row, kSymbolBondClearMark, cleared(record));
    CharacterInfos* characters = GameManager::sharedGameManager()->getCharacters();
    // The youkai's face is shown whether or not the quest is cleared, unlike the enemy in the
    // other rows. If the character is not found, both pictures stay as the scene has them.
    // Attribute 3 would pick png/parts/attribute_3.png.
    if (CharacterInfo* youkai = characters ? characters->getCharacterInfoById(quest->getmst_character_id()) : nullptr) {
        flash()->changeDisplayFrameOfFlashSprite(row, kSymbolTitlePicture, youkai->getFaceIconFileName(false));
        flash()->changeDisplayFrameOfFlashSprite(row, kSymbolBondAttribute,
                                                 "png/parts/attribute_" + std::to_string(youkai->getattribute()) + ".png");
    }
    const int flags[5] = {quest->geticon_wood(), quest->geticon_fire(), quest->geticon_earth(), quest->geticon_metal(),
                          quest->geticon_water()};
    setAttributeIcons(row, kSymbolBondFirstIcon, flags);
    return row;
}

namespace {

CCFlashPlayer* badge(CCNode* target, SEL_CallFuncN endCallback, int scene) {
    CCFlashPlayer* badge = CCFlashPlayer::create(QuestUtil::kBadgeAnimation);
    if (!badge) {
        CCLogError(kTag, "animation '%s' could not be loaded", QuestUtil::kBadgeAnimation);
        return nullptr;
    }
    badge->setSceneForIndex(static_cast<unsigned int>(scene));
    // The callback fires once and needs both target and selector; with either missing the badge is
    // still made, just without a callback.
    if (target && endCallback) badge->setEndCallbackOnce(target, endCallback);
    return badge;
}

}  // namespace

// The badge is only created and placed, not added to anything. The caller adds it to a parent that
// shares the coordinates of the player's objects. Without a player or the symbol it keeps its
// default position.
CCFlashPlayer* QuestUtil::createBtnTap(CCFlashPlayer* player, int symbol, CCNode* target, SEL_CallFuncN endCallback,
                                       int scene) {
    CCFlashPlayer* made = badge(target, endCallback, scene);
    if (!made) return nullptr;
    MainLayer::setFlashSpriteSizeToPlayer(made, 0);
    if (CCNode* at = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr) {
        const CCSize size = at->getContentSize();
        // Treats the symbol's position as its top left corner, with y growing upwards, and moves
        // to the centre. A symbol at (100, 200) sized 40 by 20 puts the badge at (120, 190).
        made->setPosition(CCPoint(at->getPosition().x + size.width / 2, at->getPosition().y - size.height / 2));
    }
    return made;
}

CCFlashPlayer* QuestUtil::createQuestCharm(CCFlashPlayer* player, int symbol, CCNode* target, SEL_CallFuncN endCallback,
                                           int scene) {
    CCFlashPlayer* made = badge(target, endCallback, scene);
    if (!made) return nullptr;
    flash()->setVisibleToNode(made, 0, false);
    CCNode* at = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr;
    CCNode* own = made->getObjectFromIndex(1);
    // Object 1 of the badge serves as its anchor: subtracting its offset makes that object, not
    // the badge's origin, land on the symbol. With the symbol at (300, 400) and the anchor at (20,
    // -10) the badge goes to (280, 410).
    if (at && own)
        made->setPosition(CCPoint(at->getPosition().x - own->getPosition().x, at->getPosition().y - own->getPosition().y));
    return made;
}

// The members shown and mark point to the getter and setter of one flag in the settings, so the
// same code serves each first visit. The flag is set and the step sent before the popup is made,
// so the visit counts as done even when there is no scene to show it on.
void QuestFirstVisit::showOnce(MainScene* scene, CCObject* owner) const {
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    if (!settings || (settings->*shown)()) return;
    (settings->*mark)(true);
    AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(owner, nullptr, step);
    TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr;
    if (!popup) return;
    scene->addDialog(popup);
    popup->show(key, false, true);
    // If show leaves the popup finished already, the dialog just added is taken off the scene at
    // once.
    if (popup->isFinished()) scene->removeDialog();
}

// The order of the tests decides which reason the player sees when several apply. A missing player
// is reported as a shortage of stamina, so a quest never starts without one.
QuestStartCheck checkQuestStart(const PlayerInfo* player, int ownedYoukai, int cost) {
    if (!player) return QuestStartCheck::kShortOfStamina;
    // Tested before the current stamina, because no refill up to the maximum could pay for this
    // quest. With a maximum of 50 and a cost of 60 the verdict is kOverMaxStamina, not the
    // shortage that opens the shop.
    if (player->getMaxStamina() < cost) return QuestStartCheck::kOverMaxStamina;
    // Owning exactly the maximum is still allowed: 100 of 100 passes, 101 of 100 is refused.
    if (ownedYoukai > player->getMaxCharacter()) return QuestStartCheck::kBoxFull;
    if (player->getStamina() < cost) return QuestStartCheck::kShortOfStamina;
    return QuestStartCheck::kGo;
}

// Returns the popup it opened. Null covers kGo, a missing screen or scene and a popup that could
// not be created, so it must not be read as leave to start the quest.
CCNode* showQuestStartRefusal(QuestStartCheck check, MainLayer* screen, MainScene* scene, const QuestStartPopups& popups) {
    if (!screen || !scene) return nullptr;
    switch (check) {
        case QuestStartCheck::kOverMaxStamina:
            if (DialogLayer* dialog = DialogLayer::create(screen)) {
                screen->addChild(dialog, popups.dialog.z, popups.dialog.tag);
                dialog->addCloseHandler(screen, popups.dialogClosed);
                dialog->animeIn(kDialogOverMaxStamina, screen, popups.dialogOk, nullptr);
                return dialog;
            }
            return nullptr;
        case QuestStartCheck::kBoxFull:
            if (YoukaiOverDialogLayer* full = YoukaiOverDialogLayer::create(screen)) {
                screen->addChild(full, popups.youkaiOver.z, popups.youkaiOver.tag);
                full->addMainScene(scene);
                full->addCloseHandler(screen, popups.youkaiOverClosed);
                full->animeIn(YoukaiOverDialogLayer::kFromQuest);
                return full;
            }
            return nullptr;
        case QuestStartCheck::kShortOfStamina:
            scene->setFooterEnabled(false, true);
            if (HPShopLayer* shop = HPShopLayer::create()) {
                // Cocos2d-x serves lower touch priorities first, hence the step taken off the
                // screen's own priority. It is set before the shop joins the screen.
                shop->initTouchPriority(screen->getTouchPriority() - PopupLayer::kPriorityStep);
                screen->addChild(shop, popups.shop.z, popups.shop.tag);
                shop->animeIn();
                return shop;
            }
            return nullptr;
        case QuestStartCheck::kGo: break;
    }
    return nullptr;
}

// Null means that nothing was added and that the ended callback will not come, so the caller has
// to carry on by itself.
CCFlashPlayer* playQuestNotice(CCNode* screen, const char* animation, int jingle, int z, int tag, SEL_CallFuncN ended,
                               const char* logTag) {
    CCFlashPlayer* effect = CCFlashPlayer::create(animation);
    if (!effect) {
        CCLogError(logTag, "notice animation '%s' could not be loaded", animation);
        return nullptr;
    }
    // Played only after the animation has loaded, so a failed notice makes no sound.
    SoundManager::GetInstance()->PlayJingle(jingle);
    // On the stage first: a player plays (and ends) only there.
    screen->addChild(effect, z, tag);
    // Set before the scene is chosen, so the callback is in place when playing starts.
    effect->setEndCallbackOnce(screen, ended);
    effect->setSceneForIndex(0);
    return effect;
}

// True means a notice is now on the screen, and its ended or closed callback is the place to ask
// for the next one. False means nothing was put up and no callback will follow.
bool showNextQuestNotice(CCNode* screen, bool rankingRewards, RankingInfo* ranking, int z, int tag, SEL_CallFuncN ended,
                         SEL_CallFuncND ok, SEL_CallFunc closed, const char* logTag) {
    for (;;) {
        const QuestNotice notice = QuestNotice::next(rankingRewards, ranking);
        if (notice.kind == QuestNotice::Kind::BondAnimation) {
            // A bond animation that fails to load is skipped and the loop asks for the next
            // notice. It cannot come round to the same one endlessly, since QuestNotice::next has
            // already cleared the flag.
            if (playQuestNotice(screen, kQuestBondAnimation, kQuestBondJingle, z, tag, ended, logTag)) return true;
            continue;
        }
        if (notice.kind != QuestNotice::Kind::Dialog) return false;
        DialogLayer* dialog = DialogLayer::create(screen);
        if (!dialog) return false;
        screen->addChild(dialog, z, tag);
        dialog->addCloseHandler(screen, closed);
        dialog->animeIn(notice.dialog, notice.args, screen, ok, nullptr);
        return true;
    }
}

void closeQuestDialogOnTap(CCNode* screen, int tag, void* state) {
    // Other touch states reach this handler too and must neither play the sound nor close the
    // dialog.
    if (!DialogFrame::isTap(state)) return;
    PopupLayer::playSECancel();
    // showNextQuestNotice gives its animation and its dialogs the same tag, so the cast makes sure
    // that only a dialog is closed.
    if (auto* dialog = dynamic_cast<DialogLayer*>(screen->getChildByTag(tag))) dialog->animeOut();
}

// Reads stamina and box at the moment of the call, so the verdict holds only for that moment. A
// missing box counts as no cards.
QuestStartCheck checkQuestStartNow(int cost) {
    GameManager* gm = GameManager::sharedGameManager();
    UserInfo* user = gm->getUserInfo();
    MyCharacterDictionary* box = gm->getMyCharacters();
    return checkQuestStart(user ? user->getPlayerInfo() : nullptr, box ? box->getTotalCardCount() : 0, cost);
}

// All three ids are written together, so a choice left from an earlier quest cannot stand beside
// the new one. The special id is read again by QuestNotice::next for the bonus notice. The old
// helper is dropped before the helper screen is prepared.
void openQuestHelpers(MainScene* scene, const std::string& normal, const std::string& special, const std::string& bond,
                      int helperScreen) {
    GameManager* gm = GameManager::sharedGameManager();
    gm->setSelectedNormalQuestDetailId(normal);
    gm->setSelectedSpecialQuestDetailId(special);
    gm->setSelectedBondQuestDetailId(bond);
    gm->setMyHelper(nullptr);
    if (scene) scene->prepareMainLayer(helperScreen);
}

// --- special quests ----------------------------------------------------------------------------------------------

std::string QuestUtil::getBtnFileNameForSpecialQuest(SpecialQuestInfo* quest, bool list) {
    if (!quest) return "";
    const int suffix = list ? 1 : 2;
    std::string name;
    char text[64];
    if (SpecialQuestType2Info* type = quest->getSpecialQuestType2Info()) {
        // List id 3 gives btn_quest_list03_1.png for the list and btn_quest_list03_2.png
        // otherwise.
        std::snprintf(text, sizeof text, "png/quest/btn_quest_list%02d_%d.png", type->getlist_id(), suffix);
        name = text;
    }
    RankingInfos* rankings = GameManager::sharedGameManager()->getRankingInfos();
    // An available ranking outweighs the quest's type: the name built above is replaced by the 08
    // picture.
    if (rankings && rankings->getAvailableRankingInfoBySpecialQuestId(quest->getid())) {
        std::snprintf(text, sizeof text, "png/quest/btn_quest_list08_%d.png", suffix);
        name = text;
    }
    // Empty when the quest has neither a type nor an available ranking; the callers then leave the
    // scene's own picture alone.
    return name;
}

namespace {

// Shared by the special stages and the open kitan stages. The new mark is left out because it
// depends on the period, which createCommonPartsOfSpecialQuestDetailList settles afterwards.
void fillSpecialRow(CCFlashPlayer* row, SpecialQuestDetailInfo* detail, QuestData* record) {
    QuestUtil::setTitle(row, QuestUtil::kSpecialStageName, detail->getStageName());
    QuestUtil::setStamina(row, QuestUtil::kSymbolStamina, detail->getRealStamina());
    QuestUtil::setStamina(row, QuestUtil::kSymbolBattles, detail->getbattle());
    QuestUtil::setCompIcon(row, QuestUtil::kSpecialClearMark, cleared(record));
    flash()->changeDisplayFrameOfFlashSprite(row, QuestUtil::kSymbolTitlePicture,
                                             QuestUtil::titlePicture(record, detail->getmst_enemy_id()));
    const int flags[5] = {detail->geticon_wood(), detail->geticon_fire(), detail->geticon_earth(),
                          detail->geticon_metal(), detail->geticon_water()};
    QuestUtil::setAttributeIcons(row, QuestUtil::kSpecialFirstIcon, flags);
}

// Passes a null row on as null, so the callers need to test only the sprite.
TouchSprite* wrap(CCFlashPlayer* row, CCObject* target, SEL_CallFuncND selector) {
    return row ? TouchSprite::create(row, target, selector, 0, 1.05f) : nullptr;
}

}  // namespace

// The quest may be null; the button picture then stays as the scene has it. The common parts come
// last because they need the finished sprite, whose touch they may switch off.
TouchSprite* QuestUtil::createSpecialQuestDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                     SpecialQuestInfo* quest, CCObject* target, SEL_CallFuncND selector) {
    if (!detail) return nullptr;
    CCFlashPlayer* row = createQuestList(kSceneSpecialDetail, kRowSizeMode);
    if (!row) return nullptr;
    const std::string button = getBtnFileNameForSpecialQuest(quest, false);
    if (!button.empty()) flash()->changeDisplayFrameOfFlashSprite(row, kSpecialButton, button);
    fillSpecialRow(row, detail, record);
    TouchSprite* sprite = wrap(row, target, selector);
    if (sprite) createCommonPartsOfSpecialQuestDetailList(detail, record, row, sprite);
    return sprite;
}

TouchSprite* QuestUtil::createSpecialKitanDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                     SpecialQuestInfo* quest, CCObject* target, SEL_CallFuncND selector,
                                                     bool open) {
    if (!detail || !quest) return nullptr;
    CCFlashPlayer* row = createQuestList(kSceneKitanDetail, kRowSizeMode);
    if (!row) return nullptr;
    const std::string button = getBtnFileNameForSpecialQuest(quest, false);
    if (!button.empty()) flash()->changeDisplayFrameOfFlashSprite(row, kSpecialButton, button);
    TouchSprite* sprite = nullptr;
    // Flag 0 is open in any case and flag 1 only when the caller passes open. Any other value
    // gives the locked row, whatever open says.
    if (quest->getopen_flag() == 0 || (quest->getopen_flag() == 1 && open)) {
        fillSpecialRow(row, detail, record);
        sprite = wrap(row, target, selector);
    } else {
        // A locked stage shows its name in grey and the riddle picture, while stamina, battles and
        // attribute icons stay unfilled.
        fonts()->addTTFontToFlash(row, kSpecialStageName, detail->getStageName(), FontManager::kTTFFontChiauHei, kTitleSize,
                                  ccColor3B{166, 166, 166}, kLeft, 0, kCentre);
        setCompIcon(row, kSpecialClearMark, false);
        flash()->changeDisplayFrameOfFlashSprite(row, kSymbolTitlePicture, kRiddlePicture);
        // Without target and selector, and with touch disabled, the locked row reports no tap.
        sprite = wrap(row, nullptr, nullptr);
        if (sprite) sprite->setTouchDisable();
        row->setColor(ccColor4F{0.5f, 0.5f, 0.5f, 1});
    }
    // Also run for a locked row, to settle its announcement and new mark. It can only disable
    // touch, never enable it, so the row stays locked.
    if (sprite) createCommonPartsOfSpecialQuestDetailList(detail, record, row, sprite);
    return sprite;
}

void QuestUtil::createCommonPartsOfSpecialQuestDetailList(SpecialQuestDetailInfo* detail, QuestData* record,
                                                          CCFlashPlayer* row, TouchSprite* button) {
    if (!detail || !row) return;
    // The two checks give three states. Both true means the stage is running and the announcement
    // goes; only the first true shows the finish text; the first false shows the start text,
    // whatever the second says.
    const bool started = detail->isAvailable(1);
    if (started && detail->isAvailable(2)) {
        flash()->removeFlashObject(row, kSpecialAnnounce);
        // Here a stage is new when it has no record at all, while the normal and bond rows ask the
        // record itself.
        setNewIcon(row, kSpecialNewMark, record == nullptr);
        return;
    }
    // Outside its period the stage stays visible with its announcement but cannot be tapped.
    if (button) button->setTouchDisable();
    // The text belongs on object 0 inside the announcement clip. If either object is missing or of
    // another type, the row simply goes without the text.
    if (auto* panel = dynamic_cast<CCMovieClip*>(row->getObjectFromIndex(kSpecialAnnounce)))
        if (auto* text = dynamic_cast<CCFlashSprite*>(panel->getObjectFromIndex(0)))
            fonts()->addTTFontToFlash(text, started ? detail->getFinishAnnounceString() : detail->getStartAnnounceString(),
                                      FontManager::kTTFFontChiauHei, kAreaNameSize, kWhite, kCentre, 0, kCentre);
    setNewIcon(row, kSpecialNewMark, false);
}

CCFlashPlayer* QuestUtil::createSpecialQuestList(SpecialQuestInfo* quest, QuestDataArray* records) {
    if (!quest) return nullptr;
    CCFlashPlayer* row = createQuestList(kSceneSpecialBanner, kRowSizeMode);
    if (!row) return nullptr;
    GameManager* gm = GameManager::sharedGameManager();
    std::string banner;
    // The quest's id comes from downloaded data: only a plain name becomes part of a path.
    if (isSafePathName(quest->getid())) {
        banner = "png/quest/special/sp_quest_banner_" + quest->getid() + ".webp";
        // The file is looked up under the resource path, while the banner keeps the relative name
        // that is handed to the sprite. A quest without a banner file falls through to the general
        // button below.
        if (!CCFileUtils::sharedFileUtils()->isFileExist(gm->getResourcePath() + banner)) banner.clear();
    }
    if (banner.empty()) {
        banner = getBtnFileNameForSpecialQuest(quest, true);
        // The name is written only over the general picture; a quest with its own banner gets no
        // title text.
        setTitle(row, kBannerTitle, quest->getname());
    }
    if (!banner.empty()) flash()->changeDisplayFrameOfFlashSprite(row, kBannerPicture, banner);
    const bool complete = quest->isComp(records);
    flash()->changeDisplayFrameOfFlashSprite(
        row, kSymbolTitlePicture,
        complete ? (quest->getmst_enemy_id().empty() ? std::string(kClearedPicture)
                                                     : CharacterInfo::getFaceIconFileName(quest->getmst_enemy_id(), false))
                 : std::string(kRiddlePicture));
    // getRestTimeString wants a point in time, not a duration. Type 1 has a fixed finish; for the
    // others the time left is cut to whole seconds and added to now, so 90.7 left at 1000 gives
    // 1090.
    const double deadline = quest->getspecial_type() == 1 ? quest->getfinish_datetime()
                                                          : gm->getCurrentTime() + static_cast<double>(static_cast<long long>(quest->getRestTime()));
    fonts()->addBMFontToFlash(row, kBannerTimeLeft, gm->getRestTimeString(deadline), kNumberFont, 2, 0);
    setNewIcon(row, kBannerNewMark, quest->isNew(records));
    setCompIcon(row, kBannerClearMark, complete);
    // The condition's text and its panel go together: without a condition the whole panel is
    // removed.
    if (SpecialQuestConditionInfo* condition = quest->getSpecialQuestConditionInfo())
        fonts()->addTTFontToFlash(row, kBannerConditionText, condition->getname(), FontManager::kTTFFontChiauHei, 20, kWhite,
                                  kLeft, 0, kCentre);
    else
        flash()->removeFlashObject(row, kBannerCondition);
    return row;
}

// Reports at most one notice per call, in a fixed order: bond quest, exchange, materials, card
// count, special bonus, ranking reward. Each flag is cleared as it is read, so a notice is given
// once and the caller must show it or lose it.
QuestNotice QuestNotice::next(bool rankingRewards, RankingInfo* ranking) {
    GameManager* gm = GameManager::sharedGameManager();
    QuestNotice notice;
    if (gm->getIsNewBondQuest()) {
        gm->setIsNewBondQuest(false);
        notice.kind = Kind::BondAnimation;
        return notice;
    }
    // From here on every notice found is a dialog, so the branches below fill in only its number
    // and arguments.
    notice.kind = Kind::Dialog;
    if (gm->getIsExchangeOpen()) {
        gm->setIsExchangeOpen(false);
        notice.dialog = kExchangeOpen;
        return notice;
    }
    if (gm->getIsMaterialOver()) {
        gm->setIsMaterialOver(false);
        notice.dialog = kMaterialOver;
        return notice;
    }
    if (gm->getIsCardNumOver()) {
        gm->setIsCardNumOver(false);
        UserInfo* user = gm->getUserInfo();
        PlayerInfo* player = user ? user->getPlayerInfo() : nullptr;
        MyCharacterDictionary* box = gm->getMyCharacters();
        // The flag only says that the limit was passed at some time, so the excess is counted
        // afresh: 105 cards with room for 100 gives 5.
        const int excess = (box ? box->getTotalCardCount() : 0) - (player ? player->getMaxCharacter() : 0);
        // Back under the limit since: nothing to tell, the next notice instead.
        if (excess <= 0) return next(rankingRewards, ranking);
        notice.dialog = kCardNumOver;
        notice.args = {std::to_string(excess)};
        return notice;
    }
    if (gm->getIsSpecialQuestBonus()) {
        gm->setIsSpecialQuestBonus(false);
        SpecialQuestInfos* specials = gm->getSpecialQuests();
        // Relies on the selected special id still naming the stage that gave the bonus. If it is
        // not found, the dialog gets empty names and the number 0.
        SpecialQuestDetailInfo* stage =
            specials ? specials->getSpecialQuestDetailInfoByDetailId(gm->getSelectedSpecialQuestDetailId()) : nullptr;
        notice.dialog = kSpecialBonus;
        notice.args = {stage ? stage->getStageName() : std::string(),
                       stage ? BundleInfos::getObjectName(stage->getobj_type(), stage->getobj_id()) : std::string(),
                       std::to_string(stage ? stage->getobj_num() : 0)};
        return notice;
    }
    if (rankingRewards) {
        // Works on a copy of the queue and writes the shortened one back, so each call uses up one
        // reward and the rest wait for later calls.
        std::vector<std::string> queued = gm->getQuestRankingRewards();
        if (!queued.empty()) {
            // The id is copied before the erase, which would leave a reference to the front
            // element dangling.
            const std::string id = queued.front();
            queued.erase(queued.begin());
            gm->setQuestRankingRewards(queued);
            if (RankingPointRewardInfo* reward = ranking ? ranking->getRankingPointRewardInfoById(id) : nullptr) {
                char points[32];
                // The threshold is a floating value printed without decimals, so 1500.0 reads
                // 1500.
                std::snprintf(points, sizeof points, "%.0f", reward->getpoint_threshold());
                notice.dialog = kRankingReward;
                notice.args = {points, BundleInfos::getObjectName(reward->getobj_type(), reward->getobj_id()),
                               std::to_string(reward->getobj_num())};
                return notice;
            }
        }
    }
    // A fresh notice is returned because the local one is already marked as a dialog and would
    // make the caller open one with nothing to say.
    return QuestNotice{};
}
