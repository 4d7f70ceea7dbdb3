/*
 * Shows a base youkai with its chosen materials, previews the gain, asks the needed questions,
 * sends the compose and shows its result. m_step names the child or request being waited for, and
 * endAnimeOut, which closing children report to, uses it to choose what comes next. A compose runs
 * askCompose, then askNext and ask for the warnings, then comControl, responseCallback, the effect
 * and openResult. m_locked and m_step together keep touches out until backToIdle. m_before and
 * m_after carry the numbers to the result popup, as the owned record itself changes on the reply.
 */
#include "ComposeConfirmLayer.h"

#include <algorithm>
#include <cstdlib>

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMovieClip.h"
#include "CharacterDetailLayer.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "CommonFunctions.h"
#include "ComposeAgreeLayer.h"
#include "ComposeEffectLayer.h"
#include "ComposeResultLayer.h"
#include "ComposeSozaiSelectLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "ProceedLayer.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "SoundManager.h"
#include "TouchSprite.h"
#include "TouchSpriteGroup.h"

namespace {

constexpr const char* kLog = "ComposeConfirmLayer";
constexpr float kMessageSize = 28;
constexpr float kPressScale = 1.05f;
constexpr int kLabelFont = 3;
constexpr int kGainColour = 2;
constexpr int kTagGauge = 310;
// updateDisplay clears twelve tags from here, 320 to 331, so other tags on the player have to stay
// outside that range.
constexpr int kTagLabelFirst = 320;
constexpr int kTagFace = 340;
constexpr int kTagGuide = 350;
constexpr int kGuidePriorityStep = 9;
constexpr const char* kUnknownError = "不明錯誤";
constexpr const char* kPlate = "png/party/plate_bg.png";
constexpr const char* kRareText = "\n合魂素材內含高稀有度妖怪。\n要繼續嗎？ ";
constexpr const char* kNoMaterialText = "\n未選擇合魂素材。 ";
constexpr const char* kOver108Text = "\n煩惱值已經超過108了。\n超過的部分會捨去，確定嗎？";
// The agree popup's modes for the warnings of a compose.
constexpr int kModeCarry = 0, kModeLoss = 1, kModeParty = 3, kModeSkill = 4;

GameManager* hub() { return GameManager::sharedGameManager(); }

// Gives nullptr when the box is missing, so the result needs a check before it is used.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

CCArray* toArray(const std::vector<std::string>& ids) {
    CCArray* out = CCArray::create();
    for (const std::string& id : ids) out->addObject(CCString::create(id));
    return out;
}

// A null list gives an empty vector, and entries that are not a CCString are skipped, so the
// result can be shorter than the list.
std::vector<std::string> toIds(CCArray* list) {
    std::vector<std::string> out;
    for (unsigned i = 0; list && i < list->count(); ++i)
        if (auto* s = dynamic_cast<CCString*>(list->objectAtIndex(i))) out.push_back(s->getCString());
    return out;
}

// The life, attack and defence bonus of the youkai, with the rarity's extra at the top.
void bonusOf(const MyCharacter* card, int& life, int& attack, int& defense) {
    life = card->getBonusTotalNum("life");
    attack = card->getBonusTotalNum("attack");
    defense = card->getBonusTotalNum("defense");
}

}  // namespace

ComposeConfirmLayer* ComposeConfirmLayer::create() {
    auto* layer = new ComposeConfirmLayer();
    if (layer->initAlphaGray()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

CCArray* ComposeConfirmLayer::getBOklist() const { return m_okList; }
void ComposeConfirmLayer::setBOklist(CCArray* list) { m_okList = list; }
CCArray* ComposeConfirmLayer::getBNglist() const { return m_ngList; }
void ComposeConfirmLayer::setBNglist(CCArray* list) { m_ngList = list; }
CCArray* ComposeConfirmLayer::getUsedList() const { return m_usedList; }
void ComposeConfirmLayer::setUsedList(CCArray* list) { m_usedList = list; }
// Built anew from m_materials on each call, so adding to the returned array does not change the
// chosen materials; setSozaiList copies the ids as well.
CCArray* ComposeConfirmLayer::getSozaiList() const { return toArray(m_materials); }
void ComposeConfirmLayer::setSozaiList(CCArray* list) { m_materials = toIds(list); }
CCArray* ComposeConfirmLayer::getSkillNglist() const { return m_skillList; }
void ComposeConfirmLayer::setSkillNglist(CCArray* list) { m_skillList = list; }

// A failed load leaves the layer without its player. getAnimation then gives nullptr, and animeIn
// and animeOut go straight to their end steps instead of waiting for a scene.
void ComposeConfirmLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "the confirmation's animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* ComposeConfirmLayer::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

// Checks the list passed in, not m_materials, and besides returning the warning flag leaves the
// carried and lost ids in m_okList and m_ngList.
bool ComposeConfirmLayer::checkBonnouMax(CCArray* list) {
    m_bonnou = compose::checkBonnouMax(m_baseNo, toIds(list));
    m_okList = toArray(m_bonnou.carried);
    m_ngList = toArray(m_bonnou.lost);
    return m_bonnou.warn;
}

int ComposeConfirmLayer::getBonnouOffset(bool withCarry, const std::string& baseId, const std::string& materialId) {
    return compose::getBonnouOffset(withCarry, baseId, materialId);
}

// --- life ----------------------------------------------------------------------------------------------------

void ComposeConfirmLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        // There is no in-scene to wait for, so its end is reported by hand; a null node passes the
        // sender check in endAnimeIn.
        endAnimeIn(nullptr);
        return;
    }
    // Set before the scene starts, so that the end of the in-scene reaches endAnimeIn. It is a
    // one-time callback, and animeOut sets another for the out-scene.
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeConfirmLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
    setFlashObjectVisible(player, kSymbolHidden, false);
    if (!m_materials.empty()) removeFlashObject(player, kSymbolGuide);
}

void ComposeConfirmLayer::endAnimeIn(CCNode* node) {
    // Children (pickers, warnings, the effect) report their own in-animations here too.
    if (node && node != getAnimation()) return;
    // Runs before the buttons are made because it switches to the waiting scene, and a switch
    // afterwards would drop them.
    updateDisplay();
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    static const char* const kFiles[] = {"png/button/btn_return.png", "png/button/btn_rgr_l021.png",
                                         "png/button/btn_rgr_l020.png", nullptr};
    m_group = TouchSpriteGroup::create(kTagGroup);
    if (m_group && m_group->init(player, getBtnTouchPriorityIs(), kFiles, kTagReturn, this,
                                 callfuncND_selector(ComposeConfirmLayer::onButton))) {
        // Same order as kFiles: the first picture goes to kSymbolReturn, the second to
        // kSymbolChangeBase and the third to kSymbolCompose.
        static const int kAt[] = {kSymbolReturn, kSymbolChangeBase, kSymbolCompose, -1};
        m_group->setPositions(player, kAt);
        player->addChild(m_group, 0, kTagGroup);
    }
    player->setButtonPushCallback(this, callfuncO_selector(ComposeConfirmLayer::onGuide));
}

// Redraws from m_baseNo and m_materials after the in-animation, after a picker closed with 1 and
// after the result. The base face and the slot contents are first removed by tag, so repeated
// calls do not pile them up.
void ComposeConfirmLayer::updateDisplay() {
    CCFlashPlayer* player = getAnimation();
    MyCharacter* base = owned(m_baseNo);
    if (!player) return;
    // A scene set anew drops what was put into it (the buttons among it): only the first time.
    if (player->getCurrentSceneIndex() != kSceneWait) player->setSceneForIndex(kSceneWait);
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    // Faces: the base and one per slot, every slot a touch target.
    removeChildIfAny(player, kTagFace);
    if (CCFlashPlayer* face = flash->createFaceSet2(m_baseNo, false)) {
        face->setTag(kTagFace);
        setNodeOnFlash(player, kSymbolBase, face, 0, 0);
    }
    // With three materials, slots 0 to 2 show faces and the later ones the empty plate, which also
    // stands in for a face that cannot be made. The slot number goes into the tag, from which
    // onSlot gets it back.
    for (int slot = 0; slot < compose::kMaxMaterials; ++slot) {
        if (CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(kSymbolFirstSlot + slot)))
            removeChildIfAny(place, kTagFirstSlot + slot);
        CCNode* content = nullptr;
        if (slot < static_cast<int>(m_materials.size())) content = flash->createFaceSet2(m_materials[slot], false);
        if (!content) content = CCSprite::create(kPlate);
        if (!content) continue;
        TouchSprite* touch = flash->addTouchSpriteToFlashSprite(player, kSymbolFirstSlot + slot, content, this,
                                                                callfuncND_selector(ComposeConfirmLayer::onSlot),
                                                                kTagFirstSlot + slot, getBtnTouchPriorityIs(), kPressScale);
        if (touch) touch->enableLongTouch();
    }
    placeGuide();
    // Without an owned base the faces and slots are still drawn, but no numbers.
    if (!base) return;
    CharacterInfo* row = base->getCharacterInfo();
    const compose::Preview p = compose::preview(m_baseNo, m_materials);
    m_startLevel = base->getLevel();
    m_startExperience = base->getExperience();
    int attack = 0, defense = 0, life = 0, currentExp = 0, needExp = 0, restExp = 0;
    base->getLevelupData(p.experience, attack, defense, life, currentExp, needExp, restExp);
    for (int tag = kTagLabelFirst; tag < kTagLabelFirst + 12; ++tag) removeChildIfAny(player, tag);
    const int bond = base->getBondLevel(), bonus = base->getBonusNum();
    // Both sets use the present bond and bonus number, so the gain comes from the level alone:
    // life 500 now and 530 at the predicted level gives "+30". Without a row all six are 0 and the
    // gains read "+0".
    const int nowLife = row ? row->getLife(base->getLevel(), bond, bonus, "") : 0;
    const int nowAttack = row ? row->getAttack(base->getLevel(), bonus, "") : 0;
    const int nowDefense = row ? row->getDefense(base->getLevel(), bonus, "") : 0;
    const int newLife = row ? row->getLife(p.level, bond, bonus, "") : 0;
    const int newAttack = row ? row->getAttack(p.level, bonus, "") : 0;
    const int newDefense = row ? row->getDefense(p.level, bonus, "") : 0;
    int tag = kTagLabelFirst;
    // Asked of the predicted level, not the present one. At the top the level symbol is removed
    // and the max symbol stays; below it the number is shown and the max symbol hidden.
    const bool atMax = base->isMaxLevel(p.level);
    if (atMax) {
        removeFlashObject(player, kSymbolLevel);
    } else {
        fonts->setBMFontToFlash(player, kSymbolLevel, std::to_string(p.level), kLabelFont, 0, tag);
        setFlashObjectVisible(player, kSymbolMax, false);
    }
    // Counted on in both cases, so the experience label gets tag 321 whether or not a level label
    // was made.
    ++tag;
    // The level's base experience and the progress within the level are added: 1200 and 50 show as
    // 1250.
    fonts->setBMFontToFlash(player, kSymbolExperience,
                            std::to_string(base->getBaseExperience(base->getLevel()) + base->getExperience()), kLabelFont,
                            0, tag++);
    fonts->setColoredBMFontToFlash(player, kSymbolGain, "+" + std::to_string(p.experience), kLabelFont, kGainColour,
                                   0, tag++);
    // The object numbers are places inside the status clip, not symbols of the player; objects 8
    // to 6 take the present values and 5 to 3 the coloured gains, each in the order life, attack,
    // defence.
    if (CCMovieClip* status = dynamic_cast<CCMovieClip*>(player->getObjectFromIndex(kSymbolStatus))) {
        struct Value {
            int object;
            std::string text;
            bool gain;
        } values[] = {{8, std::to_string(nowLife), false},       {7, std::to_string(nowAttack), false},
                      {6, std::to_string(nowDefense), false},    {5, "+" + std::to_string(newLife - nowLife), true},
                      {4, "+" + std::to_string(newAttack - nowAttack), true},
                      {3, "+" + std::to_string(newDefense - nowDefense), true}};
        for (const Value& v : values) {
            if (v.gain)
                fonts->addColoredBMFontToFlashSprite(status, v.object, v.text, kLabelFont, kGainColour, 0, tag++);
            else
                fonts->addBMFontToFlash(status, v.object, v.text, kLabelFont, 0, tag++);
        }
    }
    const float current = compose::gaugeFraction(base->getExperience(), base->getNeedExperience(base->getLevel()),
                                                 base->isMaxLevel());
    // While the level stays the same, the prediction is the present experience plus the gain
    // against the same need, such as 50 and 30 making 80 of 200. Once the level changes, the
    // predicted part is simply full.
    const float predicted = p.level == base->getLevel()
                                ? compose::gaugeFraction(base->getExperience() + p.experience,
                                                         base->getNeedExperience(base->getLevel()), base->isMaxLevel())
                                : 1.f;
    ComposeResultLayer::drawGauge(player, kSymbolGauge, current, predicted, kTagGauge);
    if (!m_materials.empty()) removeFlashObject(player, kSymbolGuide);
    placeGuide();
}

void ComposeConfirmLayer::placeGuide() {
    // The guide is a button of the animation, whose menu would otherwise be asked before everything
    // (the popups over this one too).
    CCFlashPlayer* player = getAnimation();
    CCNode* guide = player ? player->getObjectFromIndex(kSymbolGuide) : nullptr;
    // In cocos2d-x smaller priorities are asked first, so a layer at -200 puts the menu at -209,
    // ahead of handlers at the layer's own priority.
    if (auto* menu = guide ? dynamic_cast<CCMenu*>(guide->getParent()) : nullptr)
        menu->setHandlerPriority(getTouchPriority() - kGuidePriorityStep);
}

// --- touches ----------------------------------------------------------------------------------------------------

void ComposeConfirmLayer::onGuide(CCObject*) {
    // The guide answers just while no material is chosen; afterwards the slots are the way to the
    // picker.
    if (m_step != Step::Idle || m_locked || !m_materials.empty()) return;
    openPicker(0);
}

void ComposeConfirmLayer::onSlot(CCNode* node, void* data) {
    if (!data || m_step != Step::Idle || m_locked) return;
    const int state = *static_cast<int*>(data);
    const int slot = node->getTag() - kTagFirstSlot;
    // A tap opens the same picker for a filled or an empty slot. A long touch needs a material, so
    // with three chosen, slots 3 and up ignore it.
    if (state == TouchSprite::kCallbackTap)
        openPicker(slot);
    else if (state == TouchSprite::kCallbackLongTouch && slot < static_cast<int>(m_materials.size()))
        openDetail(slot);
}

// The present materials go in as the numbered list and come back through getNumberdList when the
// picker closes with 1; another result leaves m_materials as they are. The lock and Step::Picker
// hold until endAnimeOut sees the picker close.
void ComposeConfirmLayer::openPicker(int slot) {
    ComposeSozaiSelectLayer* picker = ComposeSozaiSelectLayer::create();
    if (!picker) return;
    m_locked = true;
    m_touchedSlot = slot;
    picker->initTouchPriority(getTouchPriority());
    CCArray* excluded = CCArray::create();
    if (m_usedList) excluded->addObjectsFromArray(m_usedList);
    excluded->addObject(CCString::create(m_baseNo));
    picker->setSelectedNo(excluded);
    picker->setBaseNo(m_baseNo);
    picker->setNumberdList(toArray(m_materials));
    MyPartyArray* parties = hub()->getMyParties();
    // Empty arrays replace missing parties, so the picker is not handed null.
    picker->setMemberList(parties ? parties->getFullMember() : CCArray::create());
    picker->setLeaderList(parties ? parties->getFullLeader() : CCArray::create());
    setChildLayer(picker, kTagChild);
    picker->animeIn();
    playSESelect();
    m_step = Step::Picker;
}

// Relies on onSlot having compared the slot with the number of materials, as m_materials is
// indexed here without a test.
void ComposeConfirmLayer::openDetail(int slot) {
    CharacterDetailLayer* detail = CharacterDetailLayer::create();
    if (!detail) return;
    m_locked = true;
    detail->initTouchPriority(getTouchPriority());
    detail->setCardNo(m_materials[slot]);
    detail->setMyCharacter(owned(m_materials[slot]));
    detail->setAutoDownNewFlag(true);
    detail->setEnableFavoriteChange(false);
    setChildLayer(detail, kTagChild);
    detail->animeIn();
    m_step = Step::Detail;
}

// Null data is read as tag 0. The paths that leave the layer as it was switch the group's touch on
// again; after askCompose that is left to backToIdle.
void ComposeConfirmLayer::onButton(CCNode*, void* data) {
    const int tag = data ? *static_cast<int*>(data) : 0;
    if (m_step != Step::Idle || m_locked) {
        if (m_group) m_group->setTouchEnable();
        return;
    }
    switch (tag) {
        case kTagReturn: closeWith(-1, true); return;
        case kTagChangeBase: closeWith(0, false); return;
        case kTagCompose: askCompose(); return;
        default: if (m_group) m_group->setTouchEnable(); return;
    }
}

void ComposeConfirmLayer::onClickKeyBackCallBack() {
    if (m_step != Step::Idle || m_locked) return;
    closeWith(-1, true);
}

// The opener reads -1 for return and 0 for a change of base. Step::Closing is set first and turns
// away further taps, since the touch handlers accept only Step::Idle.
void ComposeConfirmLayer::closeWith(int selected, bool cancel) {
    m_step = Step::Closing;
    setSelected(selected);
    if (cancel)
        playSECancel();
    else
        playSESelect();
    closeBegin();
}

// --- the questions before a compose -----------------------------------------------------------------------------

void ComposeConfirmLayer::askCompose() {
    // Held through the questions, the request and the result; backToIdle releases it.
    m_locked = true;
    const compose::ComposeFacts facts = compose::gatherFacts(m_baseNo, m_materials);
    // Kept for the whole round: ask builds its popups from these copies, so each question speaks
    // of the state found when compose was tapped.
    m_bonnou = facts.bonnou;
    m_okList = toArray(facts.bonnou.carried);
    m_ngList = toArray(facts.bonnou.lost);
    m_skillList = toArray(facts.skillLoss);
    const std::vector<compose::Warning> warnings = compose::warningsFor(facts);
    m_pending.assign(warnings.begin(), warnings.end());
    // For now m_sent holds just the ids for the party question; comControl replaces it with the
    // full list of materials before sending.
    m_sent = facts.party;
    askNext();
}

// Takes a warning off the queue before its popup opens, so the call that follows a yes finds the
// next one. With two warnings, the first call and the first yes open popups and the second yes
// reaches comControl.
void ComposeConfirmLayer::askNext() {
    if (m_pending.empty()) {
        comControl();
        return;
    }
    const compose::Warning next = m_pending.front();
    m_pending.pop_front();
    ask(next);
}

// Each case sets the step that endAnimeOut will find when the popup closes. If the popup cannot be
// made, backToIdle undoes that step and drops the remaining questions, so a question that was not
// shown does not count as a yes.
void ComposeConfirmLayer::ask(compose::Warning warning) {
    using W = compose::Warning;
    PopupLayer* popup = nullptr;
    auto agree = [](int mode, const std::vector<std::string>& ids) -> PopupLayer* {
        ComposeAgreeLayer* a = ComposeAgreeLayer::create(mode);
        if (a) a->setShowList(toArray(ids));
        return a;
    };
    switch (warning) {
        case W::HighRarity: {
            ShopAgreeLayer* a = ShopAgreeLayer::create();
            if (a) {
                a->setMode(1);
                a->setMessage(kRareText, kMessageSize);
            }
            popup = a;
            m_step = Step::Notice;
            break;
        }
        case W::NoMaterial: {
            ShopCheckLayer* c = ShopCheckLayer::create();
            if (c) c->setMessage(kNoMaterialText, kMessageSize);
            playSECancel();
            popup = c;
            m_step = Step::Notice;
            // An OK popup: nothing follows it.
            m_pending.clear();
            break;
        }
        case W::CarryOver:
            popup = agree(kModeCarry, m_bonnou.carried);
            m_step = Step::CarryOver;
            break;
        case W::Over108: {
            ShopAgreeLayer* a = ShopAgreeLayer::create();
            if (a) {
                a->setMode(1);
                a->setMessage(kOver108Text, kMessageSize);
            }
            popup = a;
            m_step = Step::Over108;
            break;
        }
        case W::Loss:
            popup = agree(kModeLoss, m_bonnou.lost);
            m_step = Step::Loss;
            break;
        case W::SkillLoss:
            popup = agree(kModeSkill, toIds(m_skillList));
            m_step = Step::SkillLoss;
            break;
        case W::Party:
            popup = agree(kModeParty, m_sent);
            m_step = Step::Party;
            break;
    }
    if (!popup) {
        CCLogError(kLog, "warning %d: no popup; nothing is sent", static_cast<int>(warning));
        backToIdle();
        return;
    }
    chainLayer(popup);
}

// --- the request --------------------------------------------------------------------------------------------------

void ComposeConfirmLayer::comControl() {
    // Without the owned base nothing is sent and the layer goes back to waiting for touches.
    MyCharacter* base = owned(m_baseNo);
    if (!base) {
        backToIdle();
        return;
    }
    m_step = Step::Sending;
    m_locked = true;
    if (m_group) m_group->setTouchDisable();
    if (ProceedLayer* busy = ProceedLayer::create()) chainLayer(busy);
    // Taken before the request, because the reply writes the new values into this same record and
    // the result popup needs both sides.
    m_before.bonnou = base->getBonusNum();
    bonusOf(base, m_before.life, m_before.attack, m_before.defense);
    m_before.uchouten = base->getskill_extension_num();
    m_startLevel = base->getLevel();
    m_startExperience = base->getExperience();
    // The reply works from this copy: the effect's flags and count, the leaving of parties and the
    // change of status all use m_sent.
    m_sent = m_materials;
    AmfLoader::sharedAmfLoader()->requestSynthesizeCharacter(this, callfuncO_selector(ComposeConfirmLayer::responseCallback),
                                                            false, m_baseNo, compose::idsText(m_materials));
}

void ComposeConfirmLayer::responseCallback(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    // The busy overlay goes, whatever the reply.
    chainLayer(nullptr);
    // Read before m_step moves on. A reply that arrives in another step takes the error path with
    // kUnknownError as its text.
    const bool waiting = m_step == Step::Sending;
    setComStatus(reply);
    // The null test has to stand before getStatus, and beginAMFResponseCheck runs only for a reply
    // with the success status.
    if (!waiting || !reply || reply->getStatus() != ServerObject::kStatusCodeSuccess ||
        !beginAMFResponseCheck(reply)) {
        ShopCheckLayer* error = ShopCheckLayer::create();
        const std::string message = waiting ? getSeverErrorMessage(reply) : std::string(kUnknownError);
        if (!error) {
            backToIdle();
            return;
        }
        error->setMessage(message, kMessageSize);
        // When this popup closes, the Error case of endAnimeOut decides between sending again and
        // going idle.
        m_step = Step::Error;
        chainLayer(error);
        return;
    }
    int great = 0, skill = 0, greatBonnou = 0, gained = 0;
    amfGetValueArraysInt("synthesis_result", "great_success", great);
    amfGetValueArraysInt("synthesis_result", "skill_level", skill);
    amfGetValueArraysInt("synthesis_result", "bonus_great_success", greatBonnou);
    amfGetValueArraysInt("synthesis_result", "skill_extension_num", gained);
    m_great = great != 0;
    m_skillUp = skill != 0;
    m_greatBonnou = greatBonnou != 0;
    m_uchoutenGained = gained;
    MyCharacter* base = owned(m_baseNo);
    // Both flags are computed before updateForResult takes the materials out of their parties and
    // changes their status.
    const unsigned rarityFlags = compose::makeRarityBitFlag(m_sent);
    const unsigned bonusFlags = compose::makeBonusBitFlag(m_sent);
    const char* id = m_baseNo.c_str();
    // The start values come from the record, or are 1 and 0 without one; the lookups below take
    // the same variables by reference.
    m_level = base ? base->getLevel() : 1;
    m_experience = base ? base->getExperience() : 0;
    m_skillLevel = base ? base->getSkillLevel() : 1;
    m_uchouten = base ? base->getskill_extension_num() : 0;
    int bonnou = m_before.bonnou;
    amfGetValueArraysInt("character_data", id, "level", m_level);
    amfGetValueArraysInt("character_data", id, "experience", m_experience);
    amfGetValueArraysInt("character_data", id, "skill_level", m_skillLevel);
    amfGetValueArraysInt("character_data", id, "skill_extension_num", m_uchouten);
    amfGetValueArraysInt("character_data", id, "bonus_num", bonnou);
    if (base) {
        // bonusOf asks the record, so the new number is stored there before the after values are
        // taken.
        base->setBonusNum(bonnou);
        m_after.bonnou = bonnou;
        bonusOf(base, m_after.life, m_after.attack, m_after.defense);
        m_after.uchouten = m_uchouten;
    }
    // The records change now: leaving through the footer before the result has shown must not lose
    // the compose.
    updateForResult();
    CharacterSelectLayer::fullResetScrollPosition();
    ComposeEffectLayer* effect = ComposeEffectLayer::create();
    // The records are already updated at this point, so without an effect the result follows at
    // once.
    if (!effect) {
        openResult();
        return;
    }
    CharacterInfo* row = base ? base->getCharacterInfo() : nullptr;
    effect->setSozaiCount(static_cast<int>(m_sent.size()));
    effect->setSRarity(rarityFlags);
    effect->setSBonus(bonusFlags);
    effect->setBeforeTex(base ? base->getBodyFileName() : std::string());
    effect->setAttribute(row ? row->getattribute() : 1);
    effect->setReality(row ? row->getrarity() : 1);
    effect->setMode(m_great ? 1 : 0);
    effect->setCharacterID(base ? base->getCharacterId() : std::string());
    // The remainder is 0 or 1, so one of the first two entries is picked.
    effect->setVoiceSubID(kEffectVoices[std::rand() % 2]);
    m_step = Step::Effect;
    // Off while the effect plays; openResult turns it on again.
    setFooterEnabled(false, false);
    chainLayer(effect);
}

// Needs the level, experience and skill values that responseCallback has just read, and the ids in
// m_sent. A material that leads or belongs to a party is taken out of it before its status becomes
// Material.
void ComposeConfirmLayer::updateForResult() {
    MyCharacter* base = owned(m_baseNo);
    if (base) {
        base->setLevel(m_level);
        base->setExperience(m_experience);
        base->setSkillLevel(m_skillLevel);
        base->setskill_extension_num(m_uchouten);
    }
    MyPartyArray* parties = hub()->getMyParties();
    for (const std::string& id : m_sent) {
        if (parties && (parties->isPartiesLeader(id) || parties->isPartiesMember(id))) parties->outAllPartyMember(id);
        if (MyCharacter* material = owned(id)) material->changeStatus(MyCharacter::Tags::Material);
    }
}

void ComposeConfirmLayer::openResult() {
    ComposeResultLayer* result = ComposeResultLayer::create();
    // Stands before the null test, so the footer comes back even when no result popup can be made.
    setFooterEnabled(true, false);
    if (!result) {
        backToIdle();
        return;
    }
    result->setBaseNo(m_baseNo);
    result->setStartLevel(m_startLevel);
    result->setResultLevel(m_level);
    result->setStartExperience(m_startExperience);
    result->setExperience(m_experience);
    result->setPreBonnou(m_before.bonnou);
    result->setResBonnou(m_after.bonnou);
    result->setPreLife(m_before.life);
    result->setResLife(m_after.life);
    result->setPreAttack(m_before.attack);
    result->setResAttack(m_after.attack);
    result->setPreDefense(m_before.defense);
    result->setResDefense(m_after.defense);
    result->setUchoutenGet(m_uchoutenGained > 0);
    result->setPreSkillExtentionNum(m_before.uchouten);
    result->setResSkillExtentionNum(m_after.uchouten);
    result->setSkillLevelup(m_skillUp);
    result->setGreatExp(m_great);
    result->setGreatBonnou(m_greatBonnou);
    m_step = Step::Result;
    chainLayer(result);
}

// Ends a round, whether it was refused, failed or finished. Clearing the queue matters after a no:
// refusing the first of three questions drops the other two, so they do not turn up in the next
// round.
void ComposeConfirmLayer::backToIdle() {
    m_step = Step::Idle;
    m_pending.clear();
    m_locked = false;
    if (m_group) m_group->setTouchEnable();
}

// --- children closing --------------------------------------------------------------------------------------------

void ComposeConfirmLayer::endAnimeOut(CCNode* node) {
    // The player is not a PopupLayer, so the end of the out-scene gives null here and finishes the
    // closing of this layer itself; a child goes on to the switch.
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this || node == getAnimation()) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // Read before the cases below remove the child.
    const int selected = child->getSelected();
    switch (m_step) {
        case Step::Picker: {
            if (selected == 1)
                if (auto* picker = dynamic_cast<ComposeSozaiSelectLayer*>(child)) {
                    // The ids are copied out while the picker still exists; it is removed right
                    // after.
                    m_materials = toIds(picker->getNumberdList());
                    updateDisplay();
                }
            removeChildLayer(kTagChild);
            backToIdle();
            return;
        }
        case Step::Detail:
            removeChildLayer(kTagChild);
            backToIdle();
            return;
        case Step::Notice:
        case Step::CarryOver:
        case Step::Over108:
        case Step::Loss:
        case Step::SkillLoss:
        case Step::Party:
            // The answered popup goes before askNext chains the next one or the busy overlay.
            chainLayer();
            // A yes moves on to the next question (the last one sends); anything else sends nothing.
            if (selected == 1)
                askNext();
            else
                backToIdle();
            return;
        case Step::Error:
            chainLayer();
            // A retry runs comControl afresh with the same materials and does not ask the
            // questions again; m_locked is still set from the first attempt.
            if (commonComProc(false) && getComStatus() == kComRetry) {
                comControl();
                return;
            }
            backToIdle();
            return;
        case Step::Effect:
            chainLayer();
            openResult();
            return;
        case Step::Result:
            chainLayer();
            // The materials are used up, so the redraw shows empty slots and the base's new
            // values, ready for another compose on the same base. The waiting scene is not set
            // anew, which keeps the buttons.
            m_materials.clear();
            updateDisplay();
            backToIdle();
            return;
        default:
            return;
    }
}

void ComposeConfirmLayer::animeOut() {
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    // The buttons go before the out-scene starts, and the null makes the m_group tests in the
    // other methods skip them.
    if (m_group) {
        m_group->removeManagedNode();
        m_group->removeFromParentAndCleanup(true);
        m_group = nullptr;
    }
    if (!player) {
        // There is no out-scene to wait for, so the closing ends at once.
        PopupLayer::endAnimeOut(this);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(ComposeConfirmLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
    removeFlashObject(player, kSymbolHidden);
    if (!m_materials.empty()) removeFlashObject(player, kSymbolGuide);
}
