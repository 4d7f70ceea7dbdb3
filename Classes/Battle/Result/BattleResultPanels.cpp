// The reward panels of the result scene, in the order its phase machine runs them.

#include <algorithm>
#include <cstdio>
#include <string>

#include "AmfLoader.h"
#include "BattleInfo.h"
#include "BattleResult.h"
#include "BattleResultScene.h"
#include "BookList.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCFlashSprite.h"
#include "CCMovieClip.h"
#include "CCValue.h"
#include "CharacterInfo.h"
#include "CommonFunctions.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "FriendUtil.h"
#include "GameManager.h"
#include "GameTrace.h"
#include "MainLayer.h"
#include "MyCharacter.h"
#include "MyPartyDetail.h"
#include "PlayerInfo.h"
#include "ResultEffectLayer.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "TutorialPopup.h"
#include "UserInfo.h"

using battleresult::Work;

namespace {

constexpr const char* kLog = "BattleResultScene";
constexpr int kBitmapFont = 1, kPlayerFont = 3, kTrueTypeFont = 1, kFriendTextFont = 0;
constexpr int kLeftAlign = 0, kCentre = 1;
// Base tags on the panels' animation or on the scene: a party position or item index is added, so
// the families must stay far enough apart not to meet.
constexpr int kTagFaceSet = 201, kTagLevelEffect = 301, kTagBondEffect = 401, kTagItem = 501;
// These sit on a member's face set, a different parent from the tags above, so the repeated
// numbers 201 and 301 do not collide.
constexpr int kTagExpBar = 101, kTagBondBar = 201, kTagLevelLabel = 301;
constexpr int kTagStageName = 101, kTagExpCounter = 102, kTagBondCounter = 103;
// The player panel's labels and gauge fill the run from 104 to 114, which removePlayerLabels
// clears in one sweep. A new tag for this panel has to fall inside it.
constexpr int kTagPlayerFirst = 104, kTagPlayerExp = 104, kTagPlayerNext = 105, kTagPlayerGauge = 114;
// Kept consecutive from 701 to 706 because removeFriendParts deletes from the first to the last of
// them.
constexpr int kTagYes = 701, kTagNo = 702, kTagOk = 703, kTagFriendText = 704, kTagHelperRow = 705,
              kTagFriendMessage = 706;
// Used as it stands inside the total clip; on the panel itself the row's symbol number is added to
// it.
constexpr int kTagRankingLabel = 801;
// Lower values are asked first for a touch, so a negative one puts the dialogue's buttons ahead of
// handlers at the default priority.
constexpr int kButtonPriority = -128;
constexpr float kFaceSetRise = 8;
constexpr const ccColor3B kWhite{255, 255, 255};
constexpr const ccColor3B kBlack{0, 0, 0};
constexpr int kTutorialBattle2Step = 10;

SoundManager* sound() { return SoundManager::GetInstance(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }

// Accepts either label class and does nothing when the parent or the label is missing, so the
// counters can keep ticking while a panel is not built.
void setText(CCNode* parent, int tag, const std::string& text) {
    CCNode* node = parent ? parent->getChildByTag(tag) : nullptr;
    if (auto* bm = dynamic_cast<CCLabelBMFont*>(node)) bm->setString(text.c_str());
    if (auto* tt = dynamic_cast<CCLabelTTF*>(node)) tt->setString(text.c_str());
}

// Both ends of the range are included, and tags that are not present are passed over.
void removeTags(CCNode* parent, int first, int last) {
    if (!parent) return;
    for (int tag = first; tag <= last; ++tag) removeChildIfAny(parent, tag);
}

void setBarScale(CCNode* parent, int tag, float scale) {
    if (CCNode* bar = parent ? parent->getChildByTag(tag) : nullptr) bar->setScaleX(scale);
}

// A bar picture inside a symbol's place, over its backing picture.
void addBar(CCFlashPlayer* player, int symbol, const char* back, const char* barFile, int tag, float scale) {
    // The symbol shows the backing picture while the bar is a separate child above it. Only the
    // bar is scaled, so the backing keeps its full width.
    flash()->changeDisplayFrameOfFlashSprite(player, symbol, back);
    if (CCSprite* bar = flash()->createProgressBar(player, symbol, barFile, tag)) {
        bar->setScaleX(scale);
        player->addChild(bar, 1);
    }
}

// Prints a whole number without going through int, which the accumulated ranking total could
// exceed.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Maps a symbol of the materials panel to the amount it shows. A symbol outside 17 to 28 gives 0.
int amountOf(const BattleResult& r, int symbol) {
    switch (symbol) {
        case 17: return r.getmaterial_wood();
        case 18: return r.getmaterial_fire();
        case 19: return r.getmaterial_earth();
        case 20: return r.getmaterial_metal();
        case 21: return r.getmaterial_water();
        case 22: return r.getmaterial_high_wood();
        case 23: return r.getmaterial_high_fire();
        case 24: return r.getmaterial_high_earth();
        case 25: return r.getmaterial_high_metal();
        case 26: return r.getmaterial_high_water();
        case 27: return r.getmaterial_high_unattribute();
        case 28: return r.getmoney();
        default: return 0;
    }
}

int insertedCount(BattleResult* r) {
    CCArray* inserted = r ? r->getcharacter_data_insert() : nullptr;
    return inserted ? static_cast<int>(inserted->count()) : 0;
}

// An index outside the list gives null, which is how the reveal learns that the last youkai is
// done.
MyCharacter* insertedAt(BattleResult* r, int i) {
    if (i < 0 || i >= insertedCount(r)) return nullptr;
    return dynamic_cast<MyCharacter*>(r->getcharacter_data_insert()->objectAtIndex(static_cast<unsigned int>(i)));
}

// Missing data gives rarity 0, so such a youkai takes the ordinary scenes rather than the rare
// ones.
int rarityOf(MyCharacter* youkai) {
    CharacterInfo* info = youkai ? youkai->getCharacterInfo() : nullptr;
    return info ? info->getrarity() : 0;
}

}  // namespace

// --- the phase machine's work ----------------------------------------------------------------------------------

void BattleResultScene::runWork(Work work) {
    // Starts the work of a phase. Much of it finishes later, in an animation callback or a count
    // tick that calls phaseEnded, so a failure to start must call phaseEnded here or the scene
    // would wait for an end that does not come.
    switch (work) {
        case Work::None: return;
        // Only leaves a request. The running count reads it on its next tick and finishes through
        // its normal end.
        case Work::Skip: m_skip = true; return;
        case Work::PartyIn: changePartyExpSceneIndex(kMenuPartyIn); return;
        case Work::MasterData: getMasterData(); return;
        case Work::ExpCount:
            startCount(Count::PartyExp, battleresult::experienceCount(m_result ? m_result->getcharacter_experience() : 0));
            return;
        case Work::BondCount:
            // The five party positions may still show level-up effects from the experience count;
            // they are cleared so that bond effects do not play over them.
            for (unsigned int i = 0; i < 5; ++i) {
                if (CCFlashPlayer* m = menu()) removeChildIfAny(m, kTagLevelEffect + static_cast<int>(i));
            }
            if (m_jingleHandle) sound()->StopSE(m_jingleHandle);
            m_jingleHandle = 0;
            // Lets the first bond rise play its own jingle, although a level rise in the
            // experience count may have used the flag already.
            m_memberJinglePlayed = false;
            m_bondCountDone = false;
            // Without a new bond quest the popup counts as already ended, and updateBondCount can
            // move on directly.
            m_bondPopupEnded = !(m_result && m_result->getnew_bond_quest());
            startCount(Count::Bond, battleresult::experienceCount(m_result ? m_result->getbond_experience() : 0));
            return;
        case Work::PartyOut:
            if (m_jingleHandle) sound()->StopSE(m_jingleHandle);
            m_jingleHandle = 0;
            // The panel can leave while the looping count sound is still on, so it is stopped here
            // as well.
            sound()->StopSoundEffect(kCountChannel);
            removeChildIfAny(this, kTagBondQuestPopup);
            changePartyExpSceneIndex(kMenuPartyOut);
            return;
        case Work::PlayerIn: changePlayerExpSceneIndex(kMenuPlayerIn); return;
        case Work::PlayerCount:
            startCount(Count::PlayerExp, battleresult::experienceCount(m_result ? m_result->getplayer_experience() : 0));
            return;
        case Work::Notices: showPlayerExpNotice(); return;
        case Work::PlayerOut:
            for (int tag : {kTagStaminaPopup, kTagFirstNotice, kTagSecondNotice}) removeChildIfAny(this, tag);
            setMenuScene(kMenuPlayerOut, true);
            return;
        case Work::AcquiredIn: setMenuScene(kMenuAcquiredIn, true); return;
        case Work::Reveal: startAcquiredYoukaiDisplayed(); return;
        case Work::FastReveal: skipAcquiredYoukai(); return;
        case Work::MaterialsIn: setMenuScene(kMenuMaterialsIn, true); return;
        case Work::MaterialCount: startCount(Count::Materials, battleresult::materialCount(m_maxMaterial)); return;
        case Work::SkipMaterials:
            stopCount();
            // Forgetting the current scene makes setMenuScene act even if the shown scene is
            // already the current one.
            m_currentMenuScene = -1;
            setMenuScene(kMenuMaterialsShown, false);
            // The largest amount is used as the limit, and each label is cut to its own amount, so
            // all of them show their final figures.
            setMaterialLabels(m_maxMaterial);
            return;
        case Work::AcquiredOut: setMenuScene(kMenuAcquiredOut, true); return;
        case Work::RankingIn:
            // Worked out before the panel comes in, because the later point, total and accumulated
            // counts all use this value.
            m_rankingTotal = getTotalRankingPoint();
            setMenuScene(kMenuRankingIn, true);
            return;
        case Work::RankingDetail:
            m_rankingStep = 0;
            m_timer = 0;
            m_skip = false;
            // Set directly instead of through startCount: each row has its own count, and
            // showRankingRow restarts the timer and the sound whenever a new row opens.
            m_count = Count::RankingDetail;
            showRankingRow(0, false);
            return;
        case Work::TimeBonus: showTimeBonus(); return;
        case Work::RankingPoint: {
            CCMovieClip* total = FlashSymbol::as<CCMovieClip>(menu(), m_totalClip, "ranking total");
            flash()->setVisibleToNode(total, 3, true);
            flash()->setVisibleToNode(total, 2, true);
            startCount(Count::RankingPoint, battleresult::rankingPointCount(m_rankingTotal));
            return;
        }
        case Work::Grade: {
            removeChildIfAny(this, kTagGrade);
            CCFlashPlayer* grade = CCFlashPlayer::create(kMenuAnimation);
            if (!grade) {
                // Without the animation endGradeIn would not be called, so the phase is ended
                // here.
                phaseEnded();
                return;
            }
            addChild(grade, 6, kTagGrade);
            grade->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::endGradeIn));
            grade->setSceneForIndex(kMenuGradeIn);
            const int shown = m_result ? m_result->getbattle_grade_id() : -1;
            // The animation's object index is the grade id, so one object stays visible. Without a
            // result the id is -1 and all of them are hidden.
            for (unsigned int i = 0; i < grade->getObjectCount(); ++i)
                if (CCNode* object = grade->getObjectFromIndex(i)) object->setVisible(static_cast<int>(i) == shown);
            return;
        }
        case Work::RankingTotal: {
            CCMovieClip* total = FlashSymbol::as<CCMovieClip>(menu(), m_totalClip, "ranking total");
            for (int s = 4; s <= 6; ++s) flash()->setVisibleToNode(total, s, true);
            startCount(Count::RankingTotal, battleresult::accumulatedTotalCount(
                                                m_result ? m_result->getaccumulated_total_point() : 0, m_rankingTotal));
            return;
        }
        case Work::RankingOut:
            setMenuScene(kMenuRankingOut, true);
            // The grade is a separate animation on the scene, so it has to be sent out alongside
            // the panel. GradeRemove deletes it afterwards.
            if (auto* grade = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagGrade))) grade->setSceneForIndex(kMenuGradeOut);
            return;
        case Work::GradeRemove: removeChildIfAny(this, kTagGrade); return;
        case Work::FriendRequest: openFriendQuestion(); return;
    }
}

// Names the scenes in which a panel rests after coming in. It decides only whether setMenuScene
// writes a trace entry.
bool BattleResultScene::isShownScene(int index) {
    switch (index) {
        case kMenuPartyShown:
        case kMenuPlayerShown:
        case kMenuAcquiredShown:
        case kMenuMaterialsShown:
        case kMenuFriendQuestionShown:
        case kMenuFriendSentShown:
        case kMenuFriendFailedShown:
        case kMenuRankingShown: return true;
        default: return false;
    }
}

void BattleResultScene::setMenuScene(int index, bool catchEnd) {
    CCFlashPlayer* player = menu();
    // Asking for the current scene does nothing and leaves its callback alone. A caller that must
    // play a scene regardless first sets m_currentMenuScene to -1.
    if (!player || index == m_currentMenuScene) return;
    // A panel that has come in waits for the player: the run trace names it.
    if (index == m_currentMenuScene + 1 && isShownScene(index)) GameTrace::dialog(kTracePanel, index);
    // Stored before the scene starts because endMenuAnime chooses its case by this value.
    m_currentMenuScene = index;
    // The end is caught as the scene starts, so the callback goes first.
    if (catchEnd) player->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::endMenuAnime));
    player->setSceneForIndex(static_cast<unsigned int>(index));
}

// An in scene's end shows its panel; an out scene's end clears what the panel added. Then the phase moves.
void BattleResultScene::endMenuAnime(CCNode*) {
    // Cases that break fall through to phaseEnded at the bottom. The friend request cases return
    // instead, since they wait for a tap or a server reply and end the phase themselves.
    switch (m_currentMenuScene) {
        case kMenuPartyIn: changePartyExpSceneIndex(kMenuPartyShown); break;
        case kMenuPartyOut: removeFaceSets(); break;
        case kMenuPlayerIn: changePlayerExpSceneIndex(kMenuPlayerShown); break;
        case kMenuPlayerOut: removePlayerLabels(); break;
        case kMenuAcquiredIn:
            setMenuScene(kMenuAcquiredShown, false);
            // Items are placed after the shown scene is set, since they are positioned over that
            // scene's symbols.
            showAcquiredYoukai(false);
            break;
        case kMenuMaterialsIn:
            setMenuScene(kMenuMaterialsShown, false);
            // Creates the labels at 0, so the count that follows has something to raise.
            setMaterialLabels(0);
            break;
        case kMenuAcquiredOut: removeYoukaiItems(); break;
        case kMenuRankingIn:
            setMenuScene(kMenuRankingShown, false);
            setRankingLabels();
            break;
        case kMenuFriendQuestionIn:
            // The resting scene comes first because the row and both buttons take their places
            // from its symbols. The case then returns and the dialogue waits for one of the
            // buttons.
            setMenuScene(kMenuFriendQuestionShown, false);
            placeHelperRow(6, true);
            addButton(4, "png/button/btn_rgr_l004.png", callfuncND_selector(BattleResultScene::onFriendYes), kTagYes);
            addButton(5, "png/button/btn_rgr_l005.png", callfuncND_selector(BattleResultScene::onFriendNo), kTagNo);
            return;
        case kMenuFriendQuestionOut:
            removeFriendParts();
            // After a yes the phase stays open until endFriendRequest has the reply and its
            // dialogue is closed. After a no there is nothing to wait for.
            if (m_friendAnswer) {
                FriendInfo* helper = GameManager::sharedGameManager()->getBattleHelper();
                AmfLoader::sharedAmfLoader()->requestSendFriendRequest(
                    this, callfuncO_selector(BattleResultScene::endFriendRequest), helper ? helper->getId() : "");
            } else {
                phaseEnded();
            }
            return;
        case kMenuFriendSentIn:
        case kMenuFriendFailedIn: {
            // Read before setMenuScene, which overwrites m_currentMenuScene with the shown scene.
            const bool sent = m_currentMenuScene == kMenuFriendSentIn;
            setMenuScene(sent ? kMenuFriendSentShown : kMenuFriendFailedShown, false);
            placeHelperRow(sent ? 5 : 3, true);
            CCFlashPlayer* m = menu();
            if (!m) return;
            if (!sent) {
                // The failure dialogue carries a message text. Its holder and label get tags from
                // the friend range so that removeFriendParts takes them away with the rest.
                CCNode* holder = CCNode::create();
                m->addChild(holder, 1, kTagFriendText);
                flash()->addFlashSpriteToOtherNode(m, 5, holder, 0, -1);
                fonts()->setTTFontToFlash(m, 7, m_friendMessage, kFriendTextFont, 24, kWhite, kLeftAlign,
                                             kTagFriendMessage, 0);
            }
            addButton(sent ? 4 : 6, "png/button/btn_rgr_l002.png", callfuncND_selector(BattleResultScene::onFriendOk),
                      kTagOk);
            return;
        }
        case kMenuFriendSentOut:
            removeFriendParts();
            phaseEnded();
            return;
        case kMenuFriendFailedOut:
            removeFriendParts();
            // The status decides whether the failure is final. If not, the answer is reset and the
            // question opens again, so the player can try once more or decline.
            if (battleresult::friendRequestEnds(m_friendStatus)) {
                phaseEnded();
            } else {
                m_friendAnswer = false;
                openFriendQuestion();
            }
            return;
        default: break;
    }
    phaseEnded();
}

// --- count-ups -------------------------------------------------------------------------------------------------------

void BattleResultScene::startCount(Count kind, const battleresult::CountUp& count) {
    m_count = kind;
    m_countUp = count;
    m_timer = 0;
    // A tap meant for the previous count must not finish this one at once.
    m_skip = false;
    sound()->PlaySoundEffect(kCountSound, kCountChannel, true);
}

// Does not end the phase; callers do that afterwards. The order matters, since a count begun by
// the next phase would be wiped if this ran after phaseEnded.
void BattleResultScene::stopCount() {
    m_count = Count::None;
    m_skip = false;
    sound()->StopSoundEffect(kCountChannel);
}

battleresult::CountShown BattleResultScene::countTick(float dt) {
    m_timer += dt;
    const battleresult::CountShown shown = battleresult::countUp(m_countUp, m_timer, m_skip);
    // The timer is taken back from the result because countUp may change it, for instance on a
    // skip, and the next tick has to go on from that value.
    m_timer = shown.timer;
    return shown;
}

// At most one count runs at a time, chosen by m_count. The two ranking totals are handled here;
// the other kinds have their own update method.
void BattleResultScene::tickCount(float dt) {
    switch (m_count) {
        case Count::None: return;
        case Count::PartyExp: updateExpCount(dt); return;
        case Count::Bond: updateBondCount(dt); return;
        case Count::PlayerExp: updatePlayerExpCount(dt); return;
        case Count::Materials: showAcquiredMaterialCount(dt); return;
        case Count::RankingDetail: updateRankingDetail(dt); return;
        case Count::RankingPoint:
        case Count::RankingTotal: {
            // Both totals live in the same clip: the battle's points on symbol 1 as an int, the
            // accumulated total on symbol 4 as a double printed without a fraction.
            const bool point = m_count == Count::RankingPoint;
            const battleresult::CountShown s = countTick(dt);
            CCMovieClip* total = FlashSymbol::as<CCMovieClip>(menu(), m_totalClip, "ranking total");
            const int symbol = point ? 1 : 4;
            const std::string text = point ? std::to_string(static_cast<int>(s.shown)) : decimal(s.shown);
            // The label is made on the first tick and reused afterwards, so repeated ticks do not
            // stack labels on the symbol.
            if (CCNode* holder = FlashSymbol::at(total, symbol, "ranking total"))
                if (!holder->getChildByTag(kTagRankingLabel))
                    fonts()->addBMFontToFlash(total, symbol, text, kBitmapFont, kCentre, kTagRankingLabel);
            setText(FlashSymbol::at(total, symbol, "ranking total"), kTagRankingLabel, text);
            if (s.done) {
                stopCount();
                phaseEnded();
            }
            return;
        }
    }
}

// --- party panel -------------------------------------------------------------------------------------------------------

MyCharacter* BattleResultScene::memberYoukai(int i) const {
    if (!m_battleParty || i < 0 || i >= static_cast<int>(m_battleParty->count())) return nullptr;
    auto* member = dynamic_cast<MyPartyDetail*>(m_battleParty->objectAtIndex(static_cast<unsigned int>(i)));
    // A card number of "0" or an empty one marks a free slot. Callers skip the null but keep the
    // index, so the remaining members stay at their own positions.
    if (!member || member->getMyCardNo() == "0" || member->getMyCardNo().empty()) return nullptr;
    return member->getMyCharacter();
}

void BattleResultScene::placeMemberBars(CCFlashPlayer* faceSet, MyCharacter* youkai) {
    // Old bars go first, so calling this again on the same face set replaces them instead of
    // laying new ones on top.
    removeChildIfAny(faceSet, kTagExpBar);
    removeChildIfAny(faceSet, kTagBondBar);
    addBar(faceSet, 13, "png/parts/kizuna_exp_gage_03.png", "png/parts/kizuna_exp_gage_01.png", kTagExpBar,
           battleresult::barScale(youkai->getExperience(), youkai->getNeedExperience(youkai->getLevel()),
                                  youkai->isMaxLevel()));
    addBar(faceSet, 12, "png/parts/kizuna_exp_gage_04.png", "png/parts/kizuna_exp_gage_02.png", kTagBondBar,
           battleresult::barScale(youkai->getBondExperience(), youkai->getNeedBondExperience(youkai->getBondLevel()),
                                  youkai->isMaxBondLevel()));
}

void BattleResultScene::changePartyExpSceneIndex(int index) {
    CCFlashPlayer* m = menu();
    if (!m) {
        CCLogError(kLog, "no result animation: the party panel is passed over");
        // With no animation there is no end callback to wait for, so the phase ends here and the
        // result scene can go on.
        phaseEnded();
        return;
    }
    // The shown scene's end is not caught: it is a resting scene, and a callback from it would end
    // a phase too early.
    setMenuScene(index, index != kMenuPartyShown);
    const int members = m_battleParty ? static_cast<int>(m_battleParty->count()) : 0;
    // The face sets are rebuilt for the in, shown and out scenes alike, each time over the symbols
    // of the scene just set.
    for (int i = 0; i < members; ++i) {
        MyCharacter* youkai = memberYoukai(i);
        if (!youkai) continue;
        removeChildIfAny(m, kTagFaceSet + i);
        auto* member = static_cast<MyPartyDetail*>(m_battleParty->objectAtIndex(static_cast<unsigned int>(i)));
        CCFlashPlayer* faceSet = MainLayer::createFaceSet(MainLayer::kFaceSetOnly, member, i == 0 ? 0 : 2);
        if (!faceSet) continue;
        // Symbols run downwards: member 0 sits on symbol 11 and member 4 on symbol 7. Effects in
        // countMembers use the same 11 - i, so the two must change together.
        MainLayer::setFlashPlayerOnFlashPlayer(m, 11 - i, faceSet);
        faceSet->setPositionY(faceSet->getPositionY() + kFaceSetRise);
        faceSet->setTag(kTagFaceSet + i);
        placeMemberBars(faceSet, youkai);
        fonts()->setBMFontToFlash(faceSet, 14, youkai->getLevelText(true), kBitmapFont, kCentre, kTagLevelLabel);
    }
    if (index == kMenuPartyShown) {
        BattleInfo* info = battleInfo();
        fonts()->setTTFontToFlash(m, 17, info ? info->getBattleStageName() : "", kTrueTypeFont, 24, kWhite,
                                     kLeftAlign, kTagStageName, 0);
        // The counters begin as empty labels. countMembers only sets the text of labels that
        // exist, so without these its figures would not appear.
        fonts()->setBMFontToFlash(m, 16, "", kBitmapFont, kLeftAlign, kTagExpCounter);
        fonts()->setBMFontToFlash(m, 15, "", kBitmapFont, kLeftAlign, kTagBondCounter);
    } else {
        // The stage name and the counters belong to the resting panel and are dropped while it
        // moves in or out.
        removeTags(m, kTagStageName, kTagBondCounter);
    }
}

void BattleResultScene::addPartsEffect(int scene, int tag, int symbol) {
    CCFlashPlayer* m = menu();
    if (!m) return;
    // A member can rise again while the earlier effect still plays; the old one is replaced, so
    // one effect per tag remains.
    removeChildIfAny(m, tag);
    CCFlashPlayer* effect = CCFlashPlayer::create(kPartsAnimation);
    if (!effect) return;
    effect->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::removePartsEffect));
    effect->setSceneForIndex(static_cast<unsigned int>(scene));
    MainLayer::setFlashPlayerOnFlashPlayer(m, symbol, effect);
    // Raised by the same amount as the face sets, so the effect lies exactly over the face.
    effect->setPositionY(effect->getPositionY() + kFaceSetRise);
    effect->setTag(tag);
}

// Removed on the next frame: the effect is still running its own end callback.
void BattleResultScene::removePartsEffect(CCNode* node) {
    // The reference held by the list keeps the node alive until its removal.
    if (node) m_pendingRemoval.push_back(CCRefPtr<CCNode>(node));
}

// One tick of the party's experience or bond count: the counter, each shown member's gain, the first
// rise's jingle and voice, an effect for every member who rose, and the bars. True once the count is done.
bool BattleResultScene::countMembers(float dt, bool bond) {
    const battleresult::CountShown s = countTick(dt);
    const int shown = static_cast<int>(s.shown);
    int& shownBefore = bond ? m_shownBondExp : m_shownPartyExp;
    // Works in whole points: if 9 were shown before and the count now stands at 12.7, the members
    // gain 3. The differences add up to the final figure, so no fraction is lost or given twice.
    const int gained = shown - shownBefore;
    shownBefore = shown;
    CCFlashPlayer* m = menu();
    setText(m, bond ? kTagBondCounter : kTagExpCounter, battleresult::plusText(shown));
    const int members = m_battleParty ? static_cast<int>(m_battleParty->count()) : 0;
    // A tick that adds no whole point skips the members altogether, leaving only the counter text
    // refreshed.
    for (int i = 0; i < members && gained > 0; ++i) {
        MyCharacter* youkai = memberYoukai(i);
        // Members already at the top level gain nothing, and their bar keeps the scale it was
        // given when the face set was built.
        if (!youkai || (bond ? youkai->isMaxBondLevel() : youkai->isMaxLevel())) continue;
        const int before = bond ? youkai->getBondLevel() : youkai->getLevel();
        if (bond)
            youkai->addBondExperience(gained);
        else
            youkai->addExperience(gained);
        auto* faceSet = m ? dynamic_cast<CCFlashPlayer*>(m->getChildByTag(kTagFaceSet + i)) : nullptr;
        // The level is compared with the one before the gain, so a tick that passes several levels
        // at once still plays one effect.
        if ((bond ? youkai->getBondLevel() : youkai->getLevel()) > before) {
            if (!m_memberJinglePlayed) {
                m_memberJinglePlayed = true;
                // Played for the first riser only, however many members rise. The handle is kept
                // so that BondCount or PartyOut can cut the jingle short.
                m_jingleHandle = sound()->PlayJingle(bond ? 8 : 6);
                if (CharacterInfo* info = youkai->getCharacterInfo())
                    sound()->PlayVoice(info->getvoice_id(), bond ? kBondLevelUpVoice : kLevelUpVoice, nullptr, nullptr, false);
            }
            addPartsEffect(bond ? kPartsBondLevelUp : kPartsLevelUp, (bond ? kTagBondEffect : kTagLevelEffect) + i, 11 - i);
            // The face set has a label for the level but none for the bond level, so only
            // experience rewrites a text here.
            if (!bond) {
                const std::string level = youkai->getLevelText(youkai->getLevel(), true);
                m_param->addObject(CCString::create(level));
                setText(faceSet, kTagLevelLabel, level);
            }
        }
        // Scaled after the gain, because a rise changes both the points within the level and the
        // points needed for the next one.
        if (bond)
            setBarScale(faceSet, kTagBondBar,
                        battleresult::barScale(youkai->getBondExperience(),
                                               youkai->getNeedBondExperience(youkai->getBondLevel()),
                                               youkai->isMaxBondLevel()));
        else
            setBarScale(faceSet, kTagExpBar,
                        battleresult::barScale(youkai->getExperience(), youkai->getNeedExperience(youkai->getLevel()),
                                               youkai->isMaxLevel()));
    }
    // Stops the sound and the count but leaves ending the phase to the caller, as the bond count
    // may still have a popup to show.
    if (s.done) stopCount();
    return s.done;
}

void BattleResultScene::updateExpCount(float dt) {
    if (countMembers(dt, false)) phaseEnded();
}

void BattleResultScene::updateBondCount(float dt) {
    // The done flag lets the end of the count act once, so the popup cannot be added a second
    // time.
    if (!countMembers(dt, true) || m_bondCountDone) return;
    m_bondCountDone = true;
    // Nothing to announce, so the phase ends with the count. Otherwise it stays open until
    // endBondQuestPopupIn.
    if (m_bondPopupEnded) {
        phaseEnded();
        return;
    }
    CCFlashPlayer* popup = CCFlashPlayer::create(kPopupAnimation);
    if (!popup) {
        phaseEnded();
        return;
    }
    addChild(popup, kTagBondQuestPopup, kTagBondQuestPopup);
    popup->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::endBondQuestPopupIn));
    popup->setSceneForIndex(kPopupBondQuestIn);
    SettingData* settings = GameManager::sharedGameManager()->getSettingData();
    // During this tutorial step an explanation is laid over the result together with the quest
    // popup.
    if (settings && settings->getTutorialStep() == kTutorialBattle2Step) {
        if (TutorialPopup* tutorial = TutorialPopup::create()) {
            addChild(tutorial, 9, kTagTutorial);
            tutorial->show(kTutorialText, false, false);
        }
    }
}

void BattleResultScene::endBondQuestPopupIn(CCNode* node) {
    if (auto* popup = dynamic_cast<CCFlashPlayer*>(node)) popup->setSceneForIndex(kPopupBondQuestShown);
    // The popup goes on showing in its resting scene after the phase has ended; PartyOut removes
    // it.
    m_bondPopupEnded = true;
    phaseEnded();
}

void BattleResultScene::removeFaceSets() {
    CCFlashPlayer* m = menu();
    const int members = m_battleParty ? static_cast<int>(m_battleParty->count()) : 0;
    for (int i = 0; i < members; ++i)
        if (m) removeChildIfAny(m, kTagFaceSet + i);
}

void BattleResultScene::closeFinishCallback2(CCNode* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// --- player panel ------------------------------------------------------------------------------------------------------

void BattleResultScene::changePlayerExpSceneIndex(int index) {
    setMenuScene(index, index == kMenuPlayerIn);
    CCFlashPlayer* m = menu();
    PlayerInfo* player = currentPlayer();
    // Only the shown scene carries figures. While the panel comes in there is nothing to fill.
    if (index != kMenuPlayerShown || !m || !player) return;
    const int gained = m_result ? m_result->getplayer_experience() : 0;
    const struct {
        int symbol, tag;
        std::string text;
    } labels[] = {
        {17, 104, battleresult::plusText(gained)},
        {16, 105, std::to_string(player->getExperienceToNextRank())},
        {15, 106, std::to_string(player->getLevel())},
        {13, 107, std::to_string(player->getMaxStamina())},
        {11, 108, std::to_string(player->getMaxCost())},
        {9, 109, std::to_string(player->getMaxFriend())},
    };
    for (const auto& l : labels) fonts()->setBMFontToFlash(m, l.symbol, l.text, kPlayerFont, kCentre, l.tag);
    // Symbol 7 belongs to the figures after a level-up and stays hidden until
    // endShowGettingPlayerExpAnimation shows it.
    flash()->setVisibleToNode(m, 7, false);
    placePlayerGauge(player);
    PlayerInfo* after = m_result ? m_result->getNewPlayerInfo() : nullptr;
    // Must be decided before the count: updatePlayerExpCount raises this same player's level, and
    // the comparison would then no longer show a difference.
    m_playerLevelUp = after && after->getLevel() > player->getLevel();
}

void BattleResultScene::placePlayerGauge(PlayerInfo* player) {
    CCFlashPlayer* m = menu();
    if (!m) return;
    // The old gauge is taken away first, so only one gauge ever carries the tag that
    // updatePlayerExpCount looks up.
    removeChildIfAny(m, kTagPlayerGauge);
    CCFlashPlayer* part = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!part) return;
    part->setSceneForIndex(8);
    flash()->setFlashSpriteSizeToPlayer(part, 1);
    CCNode* symbol = FlashSymbol::at(part, 1, "player gauge");
    CCSprite* bar = CCSprite::create("png/parts/default_gauge_bar.png");
    if (symbol && bar) {
        const CCSize size = symbol->boundingBox().size;
        // Anchored at its top left corner, so a change of the horizontal scale moves the right end
        // and leaves the left one in place.
        bar->setAnchorPoint(CCPoint(0, 1));
        bar->setPosition(symbol->getPosition());
        const CCSize picture = bar->getContentSize();
        // A picture without a size would divide by zero; the scale then stays at 1.
        bar->setScaleY(picture.height > 0 ? size.height / picture.height : 1);
        const float full = picture.width > 0 ? size.width / picture.width : 1;
        // Fits the picture to the symbol and then to the progress: a symbol 200 wide over a
        // picture 50 wide gives 4, and a half full gauge brings it to 2.
        bar->setScaleX(full * battleresult::barScale(player->getExperience(), player->getNeedExperience(player->getLevel()),
                                                     player->isMaxLevel()));
        // This tag is how updatePlayerExpCount finds the bar inside the part.
        bar->setTag(1);
        part->addChild(bar, 1);
    }
    MainLayer::setFlashPlayerOnFlashPlayer(m, 6, part);
    part->setTag(kTagPlayerGauge);
}

void BattleResultScene::updatePlayerExpCount(float dt) {
    const battleresult::CountShown s = countTick(dt);
    const int shown = static_cast<int>(s.shown);
    // The same whole-point difference as in the party count, so the points given to the player sum
    // up to the figure shown.
    const int gained = shown - m_shownPlayerExp;
    m_shownPlayerExp = shown;
    CCFlashPlayer* m = menu();
    PlayerInfo* player = currentPlayer();
    // A player at the top level receives no points, but the counter still runs up to the gained
    // amount.
    if (player && gained > 0 && !player->isMaxLevel()) {
        const int before = player->getLevel();
        player->addExperience(gained);
        if (player->getLevel() > before) playerLevelUp();
    }
    setText(m, kTagPlayerExp, battleresult::plusText(shown));
    if (player) {
        setText(m, kTagPlayerNext, std::to_string(player->getExperienceToNextRank()));
        auto* part = m ? dynamic_cast<CCFlashPlayer*>(m->getChildByTag(kTagPlayerGauge)) : nullptr;
        CCNode* symbol = FlashSymbol::at(part, 1, "player gauge");
        if (CCNode* bar = part ? part->getChildByTag(1) : nullptr; bar && symbol) {
            const float width = bar->getContentSize().width;
            // Repeats the fit made in placePlayerGauge. Setting the progress alone would lose the
            // factor that stretches the picture to the symbol.
            bar->setScaleX((width > 0 ? symbol->boundingBox().size.width / width : 1) *
                           battleresult::barScale(player->getExperience(),
                                                  player->getNeedExperience(player->getLevel()), player->isMaxLevel()));
        }
    }
    if (s.done) {
        stopCount();
        // The final figures are written before the phase ends, while the panel is still the
        // current one.
        endShowGettingPlayerExpAnimation();
        phaseEnded();
    }
}

void BattleResultScene::playerLevelUp() {
    sound()->PlayJingle(7);
    const struct {
        int tag, scene;
    } popups[] = {{kTagLevelUpPopup, kPopupLevelUpIn}, {kTagStaminaPopup, kPopupStaminaIn}};
    for (const auto& p : popups) {
        // The player can rise more than once in one count. The jingle plays again, but a popup
        // that is already on the scene is left as it is.
        if (getChildByTag(p.tag)) continue;
        CCFlashPlayer* popup = CCFlashPlayer::create(kPopupAnimation);
        if (!popup) continue;
        addChild(popup, p.tag, p.tag);
        popup->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::endPopupIn));
        popup->setSceneForIndex(static_cast<unsigned int>(p.scene));
    }
}

void BattleResultScene::endPopupIn(CCNode* node) {
    auto* popup = dynamic_cast<CCFlashPlayer*>(node);
    if (!popup) return;
    // One callback serves both popups; the tag tells which scene each goes on to after coming in.
    popup->setSceneForIndex(popup->getTag() == kTagLevelUpPopup ? kPopupLevelUpAfter : kPopupStaminaShown);
}

void BattleResultScene::endShowGettingPlayerExpAnimation() {
    CCFlashPlayer* m = menu();
    PlayerInfo* player = currentPlayer();
    if (!m || !player) return;
    setText(m, kTagPlayerNext, std::to_string(player->getExperienceToNextRank()));
    PlayerInfo* after = m_result ? m_result->getNewPlayerInfo() : nullptr;
    // The second column of figures appears only if the level really rose and the new player data
    // is there to fill it.
    if (!m_playerLevelUp || !after) return;
    flash()->setVisibleToNode(m, 7, true);
    // Each new value sits on the symbol one below its old value: level 14 beside 15, stamina 12
    // beside 13, cost 10 beside 11, friends 8 beside 9. Their tags stay within the range that
    // removePlayerLabels clears.
    const struct {
        int symbol, tag, value;
    } labels[] = {{14, 110, after->getLevel()},
                  {12, 111, after->getMaxStamina()},
                  {10, 112, after->getMaxCost()},
                  {8, 113, after->getMaxFriend()}};
    for (const auto& l : labels)
        fonts()->setColoredBMFontToFlash(m, l.symbol, std::to_string(l.value), kPlayerFont,
                                            FontManager::kBMFontColorCyan, kCentre, l.tag);
}

void BattleResultScene::showPlayerExpNotice() {
    if (!m_result) return;
    // At most two notices are shown, each in its own popup with its own scene.
    const auto kinds = battleresult::noticeKinds(battleresult::noticeFlags(*m_result));
    m_firstNotice = kinds.first;
    m_secondNotice = kinds.second;
    const struct {
        int kind, tag, scene;
    } notices[] = {{kinds.first, kTagFirstNotice, kPopupFirstNotice}, {kinds.second, kTagSecondNotice, kPopupSecondNotice}};
    for (const auto& n : notices) {
        if (n.kind == battleresult::kNoticeNone) continue;
        CCFlashPlayer* popup = CCFlashPlayer::create(kPopupAnimation);
        if (!popup) continue;
        addChild(popup, n.tag, n.tag);
        popup->setSceneForIndex(static_cast<unsigned int>(n.scene));
        GameTrace::dialog(kTracePopup, n.scene);
        // The popup animation is shared by all kinds of notice, so the symbols listed for this
        // kind are taken out of it.
        for (int symbol : battleresult::noticeRemovedSymbols(n.kind)) flash()->removeFlashSprite(popup, symbol);
    }
}

void BattleResultScene::removePlayerLabels() { removeTags(menu(), kTagPlayerFirst, kTagPlayerGauge); }

// --- acquired youkai -----------------------------------------------------------------------------------------------

void BattleResultScene::showAcquiredYoukai(bool revealed) {
    CCFlashPlayer* m = menu();
    if (!m) return;
    // Called again at the end of a fast reveal, so the items of the first pass must go before new
    // ones are placed.
    removeYoukaiItems();
    const int count = insertedCount(m_result);
    for (int i = 0; i < count && i < kYoukaiSlots; ++i) {
        MyCharacter* youkai = insertedAt(m_result, i);
        CCFlashPlayer* item = CCFlashPlayer::create(kPartsAnimation);
        if (!youkai || !item) continue;
        // Rarity up to 2 waits in the ordinary scene and anything above in the rare one. When
        // everything is already revealed, rarity no longer matters.
        const int scene = revealed ? kPartsRevealed : rarityOf(youkai) <= 2 ? kPartsWaiting : kPartsWaitingRare;
        item->setSceneForIndex(static_cast<unsigned int>(scene));
        MainLayer::setFlashSpriteSizeToPlayer(item, 0);
        // The face is set only on revealed items; a waiting one does not give away which youkai it
        // is.
        if (scene != kPartsWaiting && scene != kPartsWaitingRare)
            flash()->changeDisplayFrameOfFlashSprite(item, 1, youkai->getFaceIconFileName(false));
        // Positions run downwards from symbol 13, so item 0 is on 13 and item 3 on 10.
        MainLayer::setFlashPlayerOnFlashPlayer(m, 13 - i, item);
        item->setTag(kTagItem + i);
    }
    if (count > 0) flash()->removeFlashSprite(m, 14);
    // The symbols serve only as places for the items and are hidden once these have been set over
    // them.
    for (int symbol = 4; symbol <= 13; ++symbol) flash()->setVisibleToNode(m, symbol, false);
}

void BattleResultScene::startAcquiredYoukaiDisplayed() {
    m_youkaiIndex = 0;
    m_fastReveal = false;
    revealCurrentYoukai();
}

// A youkai new to the book gets its card effect (then its detail page); another plays its item's reveal.
void BattleResultScene::revealCurrentYoukai() {
    MyCharacter* youkai = insertedAt(m_result, m_youkaiIndex);
    if (!youkai) {
        // Past the last youkai a fast reveal draws all items again as revealed, so none is left
        // waiting, and then ends the phase.
        if (m_fastReveal) showAcquiredYoukai(true);
        phaseEnded();
        return;
    }
    BookList* book = GameManager::sharedGameManager()->getMyBookList();
    CharacterInfo* info = youkai->getCharacterInfo();
    const std::string id = info ? info->getid() : "";
    // The check also enters the youkai in the book. A second copy in the same result, or a second
    // pass over the same index, is therefore no longer new and takes the short way below.
    if (book && !id.empty() && book->addCharacter(id)) {
        openCardEffect(youkai);
        return;
    }
    auto* item = menu() ? dynamic_cast<CCFlashPlayer*>(menu()->getChildByTag(kTagItem + m_youkaiIndex)) : nullptr;
    // Without an item there is no reveal to wait for, and a fast reveal does not want one. The
    // revealed picture is set directly and a short delay leads to the next youkai: 0.1 seconds
    // when fast, 0.5 otherwise.
    if (!item || m_fastReveal) {
        if (item) {
            item->setSceneForIndex(kPartsRevealed);
            flash()->changeDisplayFrameOfFlashSprite(item, 1, youkai->getFaceIconFileName(false));
        }
        runAction(CCSequence::create(CCDelayTime::create(m_fastReveal ? 0.1f : 0.5f),
                                     CCCallFunc::create(this, callfunc_selector(BattleResultScene::nextYoukai)), nullptr));
        return;
    }
    // Set before the scene starts so that its end is caught; endItemReveal then carries on the
    // chain.
    item->setEndCallbackOnce(this, callfuncN_selector(BattleResultScene::endItemReveal));
    item->setSceneForIndex(rarityOf(youkai) <= 2 ? kPartsReveal : kPartsRevealRare);
    flash()->changeDisplayFrameOfFlashSprite(item, 1, youkai->getFaceIconFileName(false));
}

void BattleResultScene::endItemReveal(CCNode* node) {
    if (auto* item = dynamic_cast<CCFlashPlayer*>(node)) item->setSceneForIndex(kPartsRevealed);
    // The face is set again because the item has just changed to another scene.
    if (MyCharacter* youkai = insertedAt(m_result, m_youkaiIndex))
        flash()->changeDisplayFrameOfFlashSprite(dynamic_cast<CCFlashPlayer*>(node), 1, youkai->getFaceIconFileName(false));
    runAction(CCSequence::create(CCDelayTime::create(0.5f),
                                 CCCallFunc::create(this, callfunc_selector(BattleResultScene::nextYoukai)), nullptr));
}

void BattleResultScene::nextYoukai() {
    // Going past the last youkai is expected: revealCurrentYoukai finds no entry there and ends
    // the phase.
    ++m_youkaiIndex;
    revealCurrentYoukai();
}

void BattleResultScene::skipAcquiredYoukai() {
    // Set before the early return, so that the chain runs fast once an open card effect or detail
    // page has closed.
    m_fastReveal = true;
    // A card effect or detail page that is open finishes on its own and the reveal goes on from it.
    if (getChildByTag(kTagCardEffect) || getChildByTag(kTagDetail)) return;
    // The pending delay goes; the item's running reveal is replaced by its revealed scene.
    stopAllActions();
    // Starts again at the same index, not the next one. That youkai was entered in the book when
    // its reveal began, so it now takes the fast branch.
    revealCurrentYoukai();
}

void BattleResultScene::openCardEffect(MyCharacter* youkai) {
    CharacterInfo* info = youkai->getCharacterInfo();
    ResultEffectLayer* effect = ResultEffectLayer::create();
    if (!effect || !info) {
        // Without an effect or character data nothing would report back, so the reveal steps on by
        // itself.
        nextYoukai();
        return;
    }
    effect->setAttribute(info->getattribute());
    effect->setReality(info->getrarity());
    effect->setSozaiCount(0);
    // Both pictures are the same body image, since this effect presents one youkai and not a
    // change from one into another.
    effect->setBeforeTex(info->getBodyFileName());
    effect->setAfterTex(info->getBodyFileName());
    effect->setFullname(info->getname());
    effect->setKanaName(info->getkana_name());
    effect->setMode(0);
    effect->setCharacterID(info->getid());
    effect->setStartSE(9);
    addChild(effect, kTagCardEffect, kTagCardEffect);
    // Started last, after the data is set and the layer is on the scene. From here the reveal
    // pauses, and skipAcquiredYoukai recognises that by the layer's tag.
    effect->animeIn();
}

void BattleResultScene::removeYoukaiItems() {
    CCFlashPlayer* m = menu();
    for (int i = 0; i < kYoukaiSlots && m; ++i) removeChildIfAny(m, kTagItem + i);
}

// --- materials ------------------------------------------------------------------------------------------------------

void BattleResultScene::setMaterialLabels(int shown) {
    CCFlashPlayer* m = menu();
    if (!m || !m_result) return;
    for (int symbol = 17; symbol <= 28; ++symbol) {
        // All materials share one running figure and each stops at its own amount: with 5 shown,
        // amounts of 3 and 12 read 3 and 5.
        const std::string text = std::to_string(std::min(amountOf(*m_result, symbol), shown));
        // The label's tag is the symbol plus 584, which gives 601 to 612 for symbols 17 to 28. It
        // is made once and later ticks only change its text.
        if (!m->getChildByTag(symbol + 584))
            fonts()->setBMFontToFlash(m, symbol, text, kBitmapFont, kCentre, symbol + 584);
        setText(m, symbol + 584, text);
    }
}

void BattleResultScene::showAcquiredMaterialCount(float dt) {
    const battleresult::CountShown s = countTick(dt);
    setMaterialLabels(static_cast<int>(s.shown));
    if (s.done) {
        stopCount();
        phaseEnded();
    }
}

// --- ranking -------------------------------------------------------------------------------------------------------------

int BattleResultScene::getTotalRankingPoint() const {
    BattleInfo* info = battleInfo();
    return m_result ? battleresult::totalRankingPoint(*m_result, info ? info->getDefeatPoint() : 0) : 0;
}

namespace {

// A bonus row's title: its plate picture on symbol 6, then one picture per bonus kind, the last kind on
// the first symbol and on down.
void fillBonusTitle(CCFlashPlayer* m, int title, const char* plate, CCArray* kinds, int firstSymbol,
                    const char* pictureFormat) {
    auto* clip = FlashSymbol::as<CCMovieClip>(m, title, "ranking bonus title");
    if (!clip) return;
    flash()->changeDisplayFrameOfFlashSprite(clip, 6, plate);
    const int count = kinds ? static_cast<int>(kinds->count()) : 0;
    // Fills from the last kind backwards: three kinds with first symbol 5 put the third on 5, the
    // second on 4 and the first on 3. Kinds that would need a symbol below 0 are left out.
    for (int i = 0; i < count && firstSymbol - i >= 0; ++i) {
        CCObject* kind = kinds->objectAtIndex(static_cast<unsigned int>(count - 1 - i));
        // The list may hold numbers or numeric texts, and both are accepted. Anything else counts
        // as 0.
        const int number = dynamic_cast<CCInteger*>(kind)  ? static_cast<CCInteger*>(kind)->getValue()
                           : dynamic_cast<CCString*>(kind) ? static_cast<CCString*>(kind)->intValue()
                                                           : 0;
        char picture[64];
        // The format must contain exactly one whole-number place, and the finished name has to fit
        // into 64 characters including its end.
        std::snprintf(picture, sizeof picture, pictureFormat, number);
        flash()->changeDisplayFrameOfFlashSprite(clip, firstSymbol - i, picture);
    }
}

}  // namespace

void BattleResultScene::setRankingLabels() {
    CCFlashPlayer* m = menu();
    if (!m || !m_result) return;
    // Rows and total clips are all hidden at first. The row steps and showTimeBonus bring back
    // what this result needs.
    for (int symbol : {22, 23, 24, 25, 4, 5, 6, 7, 8, 9}) flash()->setVisibleToNode(m, symbol, false);
    int bonusRows = 0;
    m_nextBonusTitle = 10;
    if (m_result->getspecies_bonus() != 0) {
        fillBonusTitle(m, m_nextBonusTitle, kSpeciesTitlePicture, m_result->getspecies_bonus_type(), 5,
                       "png/party/sort_symbol_%d.png");
        // A species title takes symbol 10 and moves the attribute title to 11; without it the
        // attribute title takes 10. showRankingRow follows the same rule when it shows them.
        flash()->setVisibleToNode(m, m_nextBonusTitle++, false);
        ++bonusRows;
    }
    if (m_result->getattribute_bonus() != 0) {
        fillBonusTitle(m, m_nextBonusTitle, kAttributeTitlePicture, m_result->getattribute_bonus_type(), 2,
                       "png/parts/attribute_%d.png");
        flash()->setVisibleToNode(m, m_nextBonusTitle, false);
        ++bonusRows;
    }
    // The clip depends on how many bonus rows stand above it: 22 for none, 23 for one, 24 for
    // both. The later total steps all reach it through m_totalClip.
    m_totalClip = 22 + bonusRows;
    CCMovieClip* total = FlashSymbol::as<CCMovieClip>(m, m_totalClip, "ranking total");
    flash()->setVisibleToNode(total, 2, false);
}

// Row labels: defeat point 13, max damage 14, its bonus 15, movement count 16, its bonus 17, youkai
// count bonus 18, species 19, attribute 19 or 20.
void BattleResultScene::showRankingRow(int s, bool filled) {
    CCFlashPlayer* m = menu();
    if (!m || !m_result) return;
    BattleInfo* info = battleInfo();
    const bool species = m_result->getspecies_bonus() != 0;
    // Even steps open a row and odd steps count its value. Steps 0 to 10 open symbols 4 to 9, step
    // 12 the species title and step 14 the attribute title.
    if (s % 2 == 0) {
        if (s <= 10) flash()->setVisibleToNode(m, 4 + s / 2, true);
        if (s == 12 || s == 14) flash()->setVisibleToNode(m, s == 12 ? 10 : (species ? 11 : 10), true);
        // The step that opens a row also prepares its count, so the odd step after it starts from
        // zero with the sound running.
        m_timer = 0;
        m_skip = false;
        sound()->PlaySoundEffect(kCountSound, kCountChannel, true);
        return;
    }
    struct Row {
        int symbol, value;
        bool movement;
    };
    const Row rows[] = {{13, info ? info->getDefeatPoint() : 0, false},
                        {14, info ? info->getMaxDamage() : 0, false},
                        {15, m_result->getmax_damage_bonus(), false},
                        {16, info ? info->getMovementCount() : 0, true},
                        {17, m_result->getmovement_count_bonus(), false},
                        {18, m_result->getcharacter_count_bonus(), false},
                        {19, m_result->getspecies_bonus(), false},
                        {species ? 20 : 19, m_result->getattribute_bonus(), false}};
    // Step 5 reads row 2, the bonus for maximum damage, and step 15 reads row 7. The limit keeps a
    // higher step inside the table.
    const Row& r = rows[std::min(s / 2, 7)];
    const int tag = kTagRankingLabel + r.symbol;
    // Stored in the member because updateRankingDetail asks it for the end of the count right
    // after this call.
    m_countUp = battleresult::rankingDetailCount(r.value, r.movement);
    const int shown = filled ? r.value : static_cast<int>(battleresult::countUp(m_countUp, m_timer, m_skip).shown);
    if (!m->getChildByTag(tag)) fonts()->setBMFontToFlash(m, r.symbol, "", kBitmapFont, kCentre, tag);
    setText(m, tag, std::to_string(shown));
}

void BattleResultScene::showAllRankingRows() {
    if (!m_result) return;
    const bool species = m_result->getspecies_bonus() != 0, attribute = m_result->getattribute_bonus() != 0;
    // Walks the same steps as the timed display, so rows for bonuses that were not earned are left
    // out here too. Odd steps write the full value at once.
    for (int s = 0; s < battleresult::kRankingStepEnd; s = battleresult::nextRankingStep(s, species, attribute)) {
        if (s % 2 == 1) showRankingRow(s, true);
        else showRankingRow(s, false);
    }
}

void BattleResultScene::updateRankingDetail(float dt) {
    if (!m_result) return;
    const bool species = m_result->getspecies_bonus() != 0, attribute = m_result->getattribute_bonus() != 0;
    if (m_skip) {
        showAllRankingRows();
        // Must come after the rows are filled: each even step in showAllRankingRows starts the
        // looping count sound again, and this call silences it.
        stopCount();
        m_rankingStep = battleresult::kRankingStepEnd;
        phaseEnded();
        return;
    }
    if (m_rankingStep % 2 == 0) {
        // An even step lasts a single tick; its row is already visible, so only the step number
        // moves on to the count.
        m_rankingStep = battleresult::nextRankingStep(m_rankingStep, species, attribute);
    } else {
        m_timer += dt;
        showRankingRow(m_rankingStep, false);
        // The skip flag is not passed on, as a skip was dealt with above. Until the row's count is
        // done the step stays where it is.
        if (!battleresult::countUp(m_countUp, m_timer, false).done) return;
        sound()->StopSoundEffect(kCountChannel);
        m_rankingStep = battleresult::nextRankingStep(m_rankingStep, species, attribute);
        // Opens the next row in the same tick, which resets the timer and restarts the sound that
        // was just stopped.
        if (m_rankingStep < battleresult::kRankingStepEnd) showRankingRow(m_rankingStep, false);
    }
    // Reached from either branch, so the phase ends once whichever step was the last.
    if (m_rankingStep >= battleresult::kRankingStepEnd) {
        stopCount();
        phaseEnded();
    }
}

void BattleResultScene::showTimeBonus() {
    CCMovieClip* total = FlashSymbol::as<CCMovieClip>(menu(), m_totalClip, "ranking total");
    if (!total) return;
    total->setVisible(true);
    // The clip appears first with its figures hidden. RankingPoint later shows symbols 2 and 3,
    // RankingTotal 4 to 6, and symbol 0 appears here only for a time bonus.
    for (int s = 2; s <= 6; ++s) flash()->setVisibleToNode(total, s, false);
    flash()->setVisibleToNode(total, 0, m_result && m_result->gettime_bonus() != 0);
}

void BattleResultScene::endGradeIn(CCNode* node) {
    if (auto* grade = dynamic_cast<CCFlashPlayer*>(node)) {
        grade->setSceneForIndex(kMenuGradeShown);
        const int shown = m_result ? m_result->getbattle_grade_id() : -1;
        // The choice of the one visible grade is made again, because the animation has just
        // changed from its in scene to the shown one.
        for (unsigned int i = 0; i < grade->getObjectCount(); ++i)
            if (CCNode* object = grade->getObjectFromIndex(i)) object->setVisible(static_cast<int>(i) == shown);
    }
    phaseEnded();
}

// --- friend request -------------------------------------------------------------------------------------------------

void BattleResultScene::placeHelperRow(int symbol, bool shown) {
    CCFlashPlayer* m = menu();
    if (!m) return;
    // Each scene of the dialogue has its own place for the row, symbol 6 for the question, 5 for
    // sent and 3 for failed, so the row is rebuilt on every change.
    removeChildIfAny(m, kTagHelperRow);
    CCFlashPlayer* row = FriendUtil::createFriendList(1, GameManager::sharedGameManager()->getBattleHelper(), shown);
    if (!row) return;
    if (CCNode* place = FlashSymbol::at(m, symbol, "helper row")) {
        const CCSize size = place->boundingBox().size;
        // The symbol's position is its top left corner, so half the width is added and half the
        // height taken off. At (100, 300) with a size of 400 by 80 the row goes to (300, 260).
        row->setPosition(CCPoint(place->getPositionX() + size.width / 2, place->getPositionY() - size.height / 2));
    }
    m->addChild(row, 2, kTagHelperRow);
}

// The dialogue's buttons sit on the panels' animation over their symbols, so scene 13, 16 or 19 can take
// them away by tag.
void BattleResultScene::addButton(int symbol, const char* file, SEL_CallFuncND selector, int tag) {
    // The button covers a symbol of the current scene, so that scene must be set first; if the
    // symbol is not there, no button is made. Depth 3 puts it above the helper row at 2.
    CCFlashPlayer* m = menu();
    auto* place = FlashSymbol::as<CCFlashSprite>(m, symbol, "friend request button");
    if (TouchSprite* button = place ? MainLayer::createButtonForTouch(place, file, this, selector, tag, kButtonPriority) : nullptr)
        m->addChild(button, 3);
}

void BattleResultScene::openFriendQuestion() {
    // Clears the scene number, so the question plays from its start also when it opens again after
    // a failed request.
    m_currentMenuScene = -1;
    setMenuScene(kMenuFriendQuestionIn, true);
    placeHelperRow(6, false);
}

void BattleResultScene::onFriendYes(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    sound()->PlaySE(7, false, false);
    // Set before the out scene starts, because endMenuAnime reads it at the end of that scene to
    // choose between sending the request and ending the phase.
    m_friendAnswer = true;
    setMenuScene(kMenuFriendQuestionOut, true);
    // The buttons go at once and not with the end of the scene, so a second tap cannot answer
    // again. The helper row stays until removeFriendParts.
    removeTags(menu(), kTagYes, kTagNo);
}

void BattleResultScene::onFriendNo(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    sound()->PlaySE(8, false, false);
    // Clears a yes left from an earlier attempt; otherwise the end of the out scene would send the
    // request again.
    m_friendAnswer = false;
    setMenuScene(kMenuFriendQuestionOut, true);
    removeTags(menu(), kTagYes, kTagNo);
}

void BattleResultScene::endFriendRequest(CCObject* reply) {
    auto* answer = dynamic_cast<ServerObject*>(reply);
    // Only a reply of the expected class with the success status counts as sent. A missing or
    // foreign reply is treated as a failure with the number 99999.
    if (answer && answer->getStatus() == ServerObject::kStatusCodeSuccess) {
        setMenuScene(kMenuFriendSentIn, true);
        placeHelperRow(5, false);
        return;
    }
    // Kept in the member because the failure dialogue needs it twice: for the message now and,
    // once closed, to decide whether the question is asked again.
    m_friendStatus = answer ? static_cast<int>(answer->getStatus()) : 99999;
    m_friendMessage = ServerObject::getDefaultMessage(m_friendStatus);
    setKeypadEnabled(false);
    setMenuScene(kMenuFriendFailedIn, true);
    placeHelperRow(3, false);
}

void BattleResultScene::onFriendOk(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    // Has to be read before the scene number is cleared below, as it picks both the sound and the
    // matching out scene.
    const bool sent = m_currentMenuScene == kMenuFriendSentShown;
    sound()->PlaySE(sent ? 7 : 8, false, false);
    m_currentMenuScene = -1;
    setMenuScene(sent ? kMenuFriendSentOut : kMenuFriendFailedOut, true);
    removeTags(menu(), kTagOk, kTagOk);
}

// Removes tags 701 to 706 in one sweep: the buttons, the text holder, the helper row and the
// message. Parts that a dialogue did not have are passed over.
void BattleResultScene::removeFriendParts() { removeTags(menu(), kTagYes, kTagFriendMessage); }
