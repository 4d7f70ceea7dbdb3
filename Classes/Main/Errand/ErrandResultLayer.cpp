/*
 * Plays back a finish reply, taken from the scene's args, as a chain of counts. init copies the
 * youkai before the reply is applied, so the level-ups can be replayed from its old values.
 * endAnimeIn builds the labels and starts the first step; from then on update and taps both move
 * m_step forward through startStep, while showStep writes the values of a step for a given part of
 * its count. A new youkai's page is a child that reports back through closeFinishCallback, which
 * resumes the chain. Without an errand the screen goes back to the hub once its way in has played.
 */
#include "ErrandResultLayer.h"

#include <algorithm>

#include "AmfLoader.h"
#include "AttributeTypes.h"
#include "BundleInfos.h"
#include "CCFlashPlayer.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCSprite.h"
#include "CommonFunctions.h"
#include "ErrandDataArray.h"
#include "ErrandTopLayer.h"
#include "ErrandUtils.h"
#include "FlashManager.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfo.h"
#include "IconImageInfos.h"
#include "MainScene.h"
#include "NewCharacterDetailLayer.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TutorialPopup.h"

namespace {

constexpr const char* kTag = "ErrandResultLayer";
constexpr int kTagValue = 31, kTagFace = 32;
constexpr int kCentre = 1;
constexpr const char* kResultPictures[] = {"png/parts/errand_result_p01.png", "png/parts/errand_result_p02.png",
                                           "png/parts/errand_result_p03.png"};
constexpr const char* kBanners[] = {"png/parts/tit_bnr_156.png", "png/parts/tit_bnr_157.png",
                                    "png/parts/tit_bnr_158.png"};
constexpr const char* kLevelPictures[] = {"png/parts/erand_lv01.png", "png/parts/erand_lv02.png",
                                          "png/parts/erand_lv03.png"};
constexpr const char* kGauges[] = {"png/parts/errand_gauge01.png", "png/parts/errand_gauge02.png",
                                   "png/parts/errand_gauge03.png", "png/parts/errand_gauge04.png"};

FlashManager* flash() { return FlashManager::sharedFlashManager(); }
FontManager* fonts() { return FontManager::sharedFontManager(); }
GameManager* hub() { return GameManager::sharedGameManager(); }
std::string plus(int n) { return "+" + std::to_string(n); }
// The cast drops the fraction, so a total of 50 at a third shows 16, and a part of 1.0 gives the
// whole total.
int counted(int total, float part) { return static_cast<int>(static_cast<float>(total) * part); }

// Gives null when the clip or the place is missing. Callers test each label before they use it, so
// a missing symbol leaves out its own value and nothing else.
CCLabelBMFont* label(CCMovieClip* clip, int symbol, int font, int colour) {
    CCNode* place = clip ? FlashSymbol::at(clip, symbol, kTag) : nullptr;
    if (!place) return nullptr;
    // The symbol only marks the place: the value is drawn alone.
    ErrandUtils::clearSprite(place);
    return fonts()->addColoredBMFontToFlashSprite(clip, symbol, "", font, colour, kCentre, kTagValue);
}

// A copy of what a youkai's count needs: its kind, level and experience as it went out.
MyCharacter* copyOf(MyCharacter* youkai) {
    if (!youkai) return nullptr;
    // A separate object, so that changes to the owned record cannot move the starting point of the
    // count.
    MyCharacter* copy = MyCharacter::create();
    copy->setMyCardNo(youkai->getMyCardNo());
    copy->setCharacterId(youkai->getCharacterId());
    copy->setStatus(youkai->getStatus());
    copy->setLevel(youkai->getLevel());
    copy->setExperience(youkai->getExperience());
    copy->setBondLevel(youkai->getBondLevel());
    copy->setSkillLevel(youkai->getSkillLevel());
    copy->setBonusNum(youkai->getBonusNum());
    return copy;
}


}  // namespace

ErrandResultLayer* ErrandResultLayer::create(MainScene* scene) {
    auto* layer = new ErrandResultLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    // A failed layer was not autoreleased, so this gives back the reference that new took.
    layer->release();
    return nullptr;
}

bool ErrandResultLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    // Made before anything can fail further down, as animeOut and showStep use the array without a
    // null test.
    m_materials = CCArray::create();
    if (scene) {
        m_reply = dynamic_cast<ErrandResultData*>(scene->getArgs());
        // m_reply holds the reply by now; emptying the args keeps the next screen from taking it
        // for its own.
        scene->setArgs(nullptr);
    }
    ErrandData* returned = m_reply ? m_reply->geterrand_data() : nullptr;
    if (returned) {
        m_type = static_cast<ErrandTypes>(returned->geterrand_type());
        // Has to come before applyFinish: afterwards the owned youkai no longer stands for the one
        // that went out.
        m_before = copyOf(ErrandUtils::ownedYoukai(returned->getcharacter_id()));
        ErrandUtils::applyFinish(m_reply);
        // Slot and youkai are looked up after the reply is applied, so the gauge, level and gains
        // shown come from the player's records and not from the reply's own object.
        m_errand = ErrandTopLayer::getErrandData(m_type);
        m_youkai = m_errand ? ErrandUtils::ownedYoukai(m_errand->getcharacter_id()) : nullptr;
        // The level-ups are counted from here. Left at 0, a youkai of level 12 would score 12
        // level-ups on the first showStep, before any experience is counted.
        if (m_before) m_shownLevel = m_before->getLevel();
    } else {
        // init still goes on: with m_errand null, endAnimeIn leaves as soon as the way in has
        // played.
        CCLogError(kTag, "opened without a finished errand's reply: back to the hub");
    }

    SettingData* settings = hub()->getSettingData();
    if (settings && !settings->getShownOtsukai2()) {
        // Marked locally before the request goes out, and the request names no selector to call,
        // so the screen does not wait for an answer and the next opening skips the pages.
        settings->setShownOtsukai2(true);
        AmfLoader::sharedAmfLoader()->requestUpdateExtraTutorial(this, nullptr, kTutorialStep);
        if (TutorialPopup* popup = scene ? TutorialPopup::create() : nullptr) {
            scene->addDialog(popup);
            popup->show(kTutorialKey, false, false);
            // A deployment without these pages shows nothing; the empty popup must not hold the dialog slot.
            if (popup->isFinished()) scene->removeDialog();
        }
    }
    if (!addPlayer(kTag)) return false;
    // One-by-one mode is what brings a touch to ccTouchBegan, the handler this class overrides. It
    // is set first so that enabling touches registers the layer in that mode.
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

// --- scenes --------------------------------------------------------------------------------------------------

void ErrandResultLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Registered before the scene is chosen and for one firing, because the same player goes on to
    // play the result and the way out.
    player->setEndCallbackOnce(this, callfuncN_selector(ErrandResultLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void ErrandResultLayer::endAnimeIn(CCNode*) {
    if (!m_errand) {
        leave();
        return;
    }
    showResult();
    // Lets update and advance work from here on, once showResult has made the labels they write
    // to. A touch during the way in is refused.
    m_shown = true;
    startStep(kStepPoints);
    scheduleUpdate();
}

void ErrandResultLayer::animeOut() {
    m_leaving = true;
    unscheduleUpdate();
    if (CCFlashPlayer* player = getPlayer()) {
        player->setEndCallbackOnce(this, callfuncN_selector(ErrandResultLayer::endAnimeOut));
        player->setSceneForIndex(kSceneOut);
    }
    // These labels belong to symbols of the result scene, which the way out replaces. The plain
    // pointers are dropped with it; showStep and getCountText test them for null.
    m_points = m_experience = m_level = m_itemCount = nullptr;
    std::fill(std::begin(m_stats), std::end(m_stats), nullptr);
    std::fill(std::begin(m_gains), std::end(m_gains), nullptr);
    m_materials->removeAllObjects();
}

void ErrandResultLayer::showResult() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(kSceneResult);
    const int type = static_cast<int>(m_type);
    // The type is 1-based and the tables 0-based: type 2 takes the second picture, banner, level
    // picture and gauge. A type outside 1 to 3 would read past the tables, so the movie keeps its
    // own pictures then.
    if (type >= 1 && type <= 3) {
        flash()->changeDisplayFrameOfFlashSprite(player, kSymbolPicture, kResultPictures[type - 1]);
        flash()->changeDisplayFrameOfFlashSprite(player, 2, kBanners[type - 1]);
        flash()->changeDisplayFrameOfFlashSprite(player, 6, kLevelPictures[type - 1]);
        const bool top = m_errand->isMaxLevel();
        CCNode* gauge = FlashSymbol::at(player, kSymbolGauge, kTag);
        // Both gauges go on the same symbol under their own tags and get opposite last flags. The
        // type's own picture is filled by experience against the need of the level; the fourth
        // picture, for the top level, is passed as full.
        ErrandUtils::putGauge(gauge, kGauges[type - 1],
                              ErrandUtils::gaugeFill(m_errand->getexperience(), m_errand->getNeedExperienceToNextLv()),
                              kTagGaugeBelow, !top);
        ErrandUtils::putGauge(gauge, kGauges[3], 1.0f, kTagGaugeTop, top);
    }
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolLevel, kTag));
    fonts()->setBMFontToFlash(player, kSymbolLevel, std::to_string(m_errand->getlevel()), FontManager::kBMFont30, kCentre,
                              kTagValue);
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolPoints, kTag));
    // Kept in a member, unlike the level above, since showStep rewrites it while the count runs.
    m_points = fonts()->addBMFontToFlash(player, kSymbolPoints, "", FontManager::kBMFont30, kCentre, kTagValue);

    if (auto* youkai = FlashSymbol::as<CCMovieClip>(player, kSymbolYoukai, kTag)) {
        if (m_youkai) {
            if (CCFlashPlayer* face = flash()->createFaceSet2(m_youkai, false)) {
                if (CCNode* place = FlashSymbol::at(youkai, kYoukaiFace, kTag)) {
                    ErrandUtils::clearSprite(place);
                    // A child is placed from its parent's lower left corner, so half the size is
                    // the middle: a place of 80 by 60 gives 40, 30.
                    const CCSize room = place->getContentSize();
                    face->setPosition(CCPoint(room.width / 2, room.height / 2));
                    place->addChild(face, 1, kTagFace);
                }
            }
        }
        m_level = label(youkai, kYoukaiLevel, FontManager::kBMFontValueNum, FontManager::kBMFontColorNone);
        m_experience = label(youkai, kYoukaiExperience, FontManager::kBMFont24, FontManager::kBMFontColorYellow);
        // The order life, attack, defense is shared with the arrays in showStep; changing it in
        // one place alone puts values under the wrong stat.
        const int stats[3] = {kYoukaiLife, kYoukaiAttack, kYoukaiDefense};
        const int gains[3] = {kYoukaiLifeGain, kYoukaiAttackGain, kYoukaiDefenseGain};
        for (int i = 0; i < 3; ++i) {
            m_stats[i] = label(youkai, stats[i], FontManager::kBMFont24, FontManager::kBMFontColorNone);
            m_gains[i] = label(youkai, gains[i], FontManager::kBMFont24, FontManager::kBMFontColorCyan);
        }
    }
    if (auto* materials = FlashSymbol::as<CCMovieClip>(player, kSymbolMaterials, kTag)) {
        IconImageInfos* icons = hub()->getIconImageInfos();
        for (int attribute = kAttributeWood; attribute <= kAttributeWater; ++attribute) {
            // Offset from the first attribute: the third one has k = 2, so its count is symbol 2
            // and its icon symbol 7. showStep turns a label's index back into the attribute, so
            // the labels must be added in this order.
            const int k = attribute - kAttributeWood;
            if (IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(attribute) : nullptr)
                flash()->changeDisplayFrameOfFlashSprite(materials, kFirstMaterialIcon + k, icon->getIconFile());
            if (CCLabelBMFont* count = label(materials, kFirstMaterialCount + k, FontManager::kBMFont24, FontManager::kBMFontColorNone))
                m_materials->addObject(count);
        }
    }
    IconImageInfos* icons = hub()->getIconImageInfos();
    // The number decides whether there is an item; the name and count follow it even when no
    // usable icon is found.
    const bool item = m_errand->getlog_obj_num() > 0;
    IconImageInfo* icon = item && icons ? icons->getIconImageInfo(m_errand->getlog_obj_type(), m_errand->getlog_obj_id()) : nullptr;
    // A file name from the tables becomes a path only when it stays in the pictures' folder.
    if (icon && !isSafePathName(icon->getfile_name())) icon = nullptr;
    if (icon) flash()->changeDisplayFrameOfFlashSprite(player, kSymbolItem, icon->getIconFile());
    // Without an icon the symbol is hidden, so the movie's own picture does not pass for an item.
    flash()->setVisibleToNode(player, kSymbolItem, icon != nullptr);
    m_itemName = item ? BundleInfos::getObjectName(m_errand->getlog_obj_type(), m_errand->getlog_obj_id()) : std::string();
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolItemName, kTag));
    if (!m_itemName.empty())
        fonts()->setTTFontToFlash(player, kSymbolItemName, m_itemName, FontManager::kTTFFontChiauHei, 22, ccc3(255, 255, 255), 0,
                                  -1, 1);
    ErrandUtils::clearSprite(FlashSymbol::at(player, kSymbolItemCount, kTag));
    m_itemCount = fonts()->addBMFontToFlash(player, kSymbolItemCount, "", FontManager::kBMFont24, kCentre, kTagValue);
    if (m_errand->getlog_great_success_flag() != 0)
        if (CCFlashPlayer* great = CCFlashPlayer::create(kGreatAnimation)) {
            // Stacked over the screen at 2, below the level-up mark at 3 and the page of a new
            // youkai at 4.
            great->setSceneForIndex(kGreatScene);
            addChild(great, 2, kTagGreat);
        }
    // Writes the starting state of the counts, such as +0 points and the youkai's old level and
    // stats, so no label stays blank while it waits for its turn. The new youkai step is in the
    // range too, but has nothing to write.
    for (int step = kStepPoints; step < kStepsDone; ++step) showStep(step, 0.0f);
}

// --- the counts ----------------------------------------------------------------------------------------------

std::string ErrandResultLayer::getCountText(int step) const {
    CCLabelBMFont* shown = nullptr;
    switch (step) {
        case kStepPoints: shown = m_points; break;
        case kStepYoukai: shown = m_experience; break;
        case kStepItem: shown = m_itemCount; break;
        // Steps without a label of their own read the first material's, which counts with the same
        // part as the other materials.
        default: {
            auto* first = m_materials && m_materials->count() ? dynamic_cast<CCLabelBMFont*>(m_materials->objectAtIndex(0)) : nullptr;
            shown = first;
        }
    }
    return shown ? std::string(shown->getString()) : std::string();
}

std::string ErrandResultLayer::getItemName() const { return m_itemName; }

void ErrandResultLayer::startStep(int step) {
    m_step = step;
    m_frame = 0;
    // Started again after each closed page. The step lasts while there is another youkai to show
    // and turns into kStepsDone when there is none.
    if (step == kStepNewYoukai) {
        if (!showNextNewYoukai()) m_step = kStepsDone;
        return;
    }
    if (step < kStepsDone) SoundManager::GetInstance()->PlaySE(kCountSound, false, false);
}

CCLayer* ErrandResultLayer::getNewYoukaiPage() { return dynamic_cast<CCLayer*>(getChildByTag(kTagNewYoukai)); }

bool ErrandResultLayer::showNextNewYoukai() {
    CCArray* gained = m_reply ? m_reply->getnew_characters() : nullptr;
    while (gained && m_newShown < static_cast<int>(gained->count())) {
        // The index moves on before the entry is tested, so an entry that gives no page is skipped
        // and the loop still ends. With two youkai, the first call opens index 0, the second index
        // 1, and the third returns false.
        auto* youkai = dynamic_cast<MyCharacter*>(gained->objectAtIndex(static_cast<unsigned int>(m_newShown++)));
        NewCharacterDetailLayer* page = youkai ? NewCharacterDetailLayer::create() : nullptr;
        if (!page) continue;
        page->setMyCharacter(youkai);
        // The tag is how getNewYoukaiPage finds the page and how closeFinishCallback knows which
        // child has closed.
        addChild(page, 4, kTagNewYoukai);
        page->animeIn();
        return true;
    }
    return false;
}

// Computes the values from the totals and the part alone, not from the last frame, so a count that
// is cut short ends on the same numbers as one that ran through.
void ErrandResultLayer::showStep(int step, float part) {
    if (!m_errand) return;
    switch (step) {
        case kStepPoints:
            if (m_points) m_points->setString(plus(counted(m_errand->getlog_errand_experience(), part)).c_str());
            return;
        case kStepYoukai: {
            const int gained = counted(m_errand->getlog_character_experience(), part);
            if (m_experience) m_experience->setString(plus(gained).c_str());
            if (!m_before) return;
            int attack = 0, defense = 0, life = 0, current = 0, need = 0, rest = 0;
            // Works out, from the copy, the level and stats that the experience counted so far
            // leads to. The results arrive as attack, defense, life, and are put into the display
            // order below.
            const int level = m_before->getLevelupData(gained, attack, defense, life, current, need, rest);
            const int before[3] = {m_before->getLife(""), m_before->getAttack(""), m_before->getDefense("")};
            const int now[3] = {life, attack, defense};
            if (level > m_shownLevel) {
                // One call can pass several levels: going from 5 to 8 adds 3 level-ups but plays
                // one mark.
                m_levelUps += level - m_shownLevel;
                if (CCFlashPlayer* mark = CCFlashPlayer::create(kLevelUpAnimation)) {
                    // A mark still on screen from the last level-up makes way, so one at most is
                    // up.
                    if (getChildByTag(kTagLevelUp)) removeChildByTag(kTagLevelUp, true);
                    addChild(mark, 3, kTagLevelUp);
                    mark->setSceneForIndex(0);
                }
            }
            m_shownLevel = level;
            // The number is hidden when the level reached is the maximum.
            if (m_level) m_level->setVisible(!m_before->isMaxLevel(level));
            if (m_level) m_level->setString(std::to_string(level).c_str());
            for (int i = 0; i < 3; ++i) {
                if (m_stats[i]) m_stats[i]->setString(std::to_string(now[i]).c_str());
                // A gain is written only for a stat that rose: life from 120 to 135 shows +15, an
                // unchanged stat stays blank.
                if (m_gains[i]) m_gains[i]->setString(now[i] > before[i] ? plus(now[i] - before[i]).c_str() : "");
            }
            return;
        }
        case kStepMaterials:
            // The materials count together. A material of 4 reads +2 at half way, and one with
            // none reads +0, whereas the item's count stays blank without an item.
            for (unsigned int k = 0; k < m_materials->count(); ++k)
                if (auto* count = dynamic_cast<CCLabelBMFont*>(m_materials->objectAtIndex(k)))
                    count->setString(plus(counted(m_errand->getMaterialNum(static_cast<int>(k) + kAttributeWood), part)).c_str());
            return;
        case kStepItem:
            if (m_itemCount)
                m_itemCount->setString(m_errand->getlog_obj_num() > 0 ? plus(counted(m_errand->getlog_obj_num(), part)).c_str() : "");
            return;
        default: return;
    }
}

void ErrandResultLayer::update(float) {
    // The new youkai step has no count: it waits for its page to close, so the frames stop here.
    if (!m_shown || m_step >= kStepNewYoukai) return;
    ++m_frame;
    // Progress goes by frames, not by elapsed time: frame 15 of 30 is a part of 0.5, and frame 30
    // is exactly 1.0, which shows the full totals before the next step starts.
    const float part = std::min(1.0f, static_cast<float>(m_frame) / kCountFrames);
    showStep(m_step, part);
    if (m_frame >= kCountFrames) startStep(m_step + 1);
}

void ErrandResultLayer::advance() {
    if (!m_shown || m_leaving) return;
    if (m_step == kStepNewYoukai) {
        // As the page's own touch does: it closes and tells this screen.
        CCRefPtr<CCLayer> page(getNewYoukaiPage());
        // The reference held above keeps the page alive through its own closing. With no page
        // open, no close would ever be reported, so the step is started again to find the next
        // youkai or finish.
        if (auto* open = dynamic_cast<NewCharacterDetailLayer*>(page.get()))
            open->animeOut();
        else
            startStep(kStepNewYoukai);
        return;
    }
    if (m_step < kStepsDone) {
        // The final values are written before moving on: a tap while 50 points read +16 leaves
        // +50. It also brings in the level-ups the skipped frames would have counted.
        showStep(m_step, 1.0f);
        startStep(m_step + 1);
        return;
    }
    leave();
}

bool ErrandResultLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    // Refusing the touch leaves it to other handlers. An accepted one acts on touch down, without
    // waiting for the finger to lift.
    if (!m_shown || m_leaving || !isAllTouchEnabled()) return false;
    advance();
    return true;
}

void ErrandResultLayer::leave() {
    // Set first, so that another tap or back key finds the screen leaving and does not ask for the
    // hub twice.
    m_leaving = true;
    PopupLayer::playSECancel();
    backToHub();
}

// The key does not ask isAllTouchEnabled as a touch does; advance itself still refuses before the
// result is shown and while leaving.
void ErrandResultLayer::onClickKeyBackCallBack() { advance(); }

void ErrandResultLayer::closeFinishCallback(CCNode* node) {
    if (!node || node->getTag() != kTagNewYoukai) return;
    node->removeFromParentAndCleanup(true);
    // Goes on only if the sequence is still waiting at this step, so a page that closes while the
    // screen leaves opens no further one.
    if (m_step == kStepNewYoukai && !m_leaving) startStep(kStepNewYoukai);
}
