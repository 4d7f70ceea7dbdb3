/*
 * Shows a youkai beside its next form with the material costs, then takes the player through the
 * evolution. A press on one of the two evolve buttons works out which warnings apply, and the
 * questions are asked one at a time as chained popups; only when each is answered with 1 does the
 * request go out. The reply is written to the player's data at once and the effect is played over
 * it. m_step says what the layer is waiting for: endAnimeOut receives the end of each chained
 * popup and decides by m_step what comes next, so the step must be set before a popup is chained.
 */
#include "EvolveConfirmLayer.h"

#include <algorithm>
#include <tuple>

#include "AmfLoader.h"
#include "AttributeTypes.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CharacterSelectLayer.h"
#include "CommonFunctions.h"
#include "ComposeAgreeLayer.h"
#include "EvolveEffectLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kLog = "EvolveConfirmLayer";
constexpr float kMessageSize = 28;
constexpr float kPressScale = 1.05f;
constexpr int kLabelFont = 3;
constexpr int kTagLabels = 300;
constexpr int kTagFaces = 320;
constexpr int kTagStats = 330;
constexpr int kModeParty = 3;
constexpr const char* kAskText = "\n昇華所選妖怪。\n確定嗎？ ";
constexpr const char* kAskHighText = "\n覺醒昇華所選妖怪。\n確定嗎？ ";
constexpr const char* kNotReadyText = "\n由於Level尚未達到最大值，\n無法昇華。 ";
constexpr const char* kCostText = "昇華後，因妖怪COST提升，將超過\n隊伍COST上限而無法加入隊伍，\n要繼續嗎？";
constexpr const char* kLevelText = "\n使用於覺醒的妖怪並非Level 1，確定要進行嗎？";
constexpr const char* kUnknownError = "不明錯誤";
// The order follows the attribute numbers: entry i belongs to attribute i + 1, here and in m_costs
// and m_materials.
constexpr const char* kMaterialKeys[evolve::kElements] = {"material_wood", "material_fire", "material_earth",
                                                            "material_metal", "material_water"};

GameManager* hub() { return GameManager::sharedGameManager(); }

// The card is looked up by its number each time it is needed, so no pointer is held across a
// question or a request. Callers must expect null.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

PlayerInfo* profile() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}

}  // namespace

// Without the animation the layer still opens and closes: animeIn and animeOut see that it is
// missing and go straight on to their end steps.
void EvolveConfirmLayer::createLayer() {
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kLog, "the confirmation's animation '%s' cannot be loaded", kAnimation);
        return;
    }
    addChild(player, 0, kTagAnimation);
}

CCFlashPlayer* EvolveConfirmLayer::getAnimation() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagAnimation));
}

void EvolveConfirmLayer::animeIn() {
    PopupLayer::animeIn();
    // The name is taken on opening, while the card still has its character id from before the
    // evolution.
    if (MyCharacter* card = owned(m_baseNo))
        if (CharacterInfo* row = card->getCharacterInfo()) m_beforeName = row->getname();
    CCFlashPlayer* player = getAnimation();
    if (!player) {
        endAnimeIn(nullptr);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(EvolveConfirmLayer::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void EvolveConfirmLayer::endAnimeIn(CCNode* node) {
    // Null comes from animeIn when there is no animation; an end reported by a node other than the
    // animation is ignored.
    if (node && node != getAnimation()) return;
    updateDisplay();
}

// Can be run again: what an earlier run put on the player is removed by tag before the new nodes
// are set.
void EvolveConfirmLayer::updateDisplay() {
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    player->setSceneForIndex(kSceneWait);
    MyCharacter* card = owned(m_baseNo);
    CharacterInfos* rows = hub()->getCharacters();
    FlashManager* flash = FlashManager::sharedFlashManager();
    FontManager* fonts = FontManager::sharedFontManager();
    // The twelve label tags are two names (300, 301), five costs (302 to 306) and five held
    // amounts (307 to 311). A new label needs this range widened, or old copies stay behind.
    for (int tag = kTagLabels; tag < kTagLabels + 12; ++tag) removeChildIfAny(player, tag);
    removeChildIfAny(player, kTagFaces);
    removeChildIfAny(player, kTagFaces + 1);
    m_costs = {};
    // When the costs cannot be worked out, every cost is shown as 0 further down.
    const bool costs = evolve::caliculate(m_baseNo, m_costs);
    const CharacterInfo* row = card ? card->getCharacterInfo() : nullptr;
    // Null when the card, its row or the row of the next form is missing; the after side then
    // stays without face and figures, with an empty name.
    const CharacterInfo* next = row && rows ? rows->getCharacterInfoById(row->getevolution_id()) : nullptr;
    if (CCFlashPlayer* face = flash->createFaceSet2(m_baseNo, false)) {
        face->setTag(kTagFaces);
        setNodeOnFlash(player, kSymbolBefore, face, 0, 0);
    }
    if (next)
        if (CCFlashPlayer* face = flash->createFaceSet(CCFlashPlayer::create(FlashManager::kPartsAnimation), next->getid(), false)) {
            face->setTag(kTagFaces + 1);
            setNodeOnFlash(player, kSymbolAfter, face, 0, 0);
        }
    fonts->setTTFontToFlash(player, kSymbolBeforeName, m_beforeName, 1, 24, {255, 255, 255}, 0, kTagLabels, 1);
    fonts->setTTFontToFlash(player, kSymbolAfterName, next ? next->getname() : std::string(), 1, 24, {255, 255, 255}, 0,
                            kTagLabels + 1, 1);
    removeChildIfAny(player, kTagStats);
    removeChildIfAny(player, kTagStats + 1);
    if (card)
        fonts->setTTFontToFlash(player, kSymbolBeforeStats, statText(*card), 1, 16, {255, 255, 255}, 0, kTagStats,
                                0);
    if (next) {
        // A temporary youkai of the next form lets statText work out the figures after the
        // evolution. It starts at level 1 and takes over the bond level, and it is not added to
        // the player's box.
        CCRefPtr<MyCharacter> evolved(MyCharacter::create());
        evolved->setCharacterId(next->getid());
        evolved->setLevel(1);
        evolved->setBondLevel(card ? card->getBondLevel() : 1);
        fonts->setTTFontToFlash(player, kSymbolAfterStats, statText(*evolved), 1, 16, {255, 255, 255}, 0,
                                kTagStats + 1, 0);
    }
    PlayerInfo* player0 = profile();
    for (int i = 0; i < evolve::kElements; ++i) {
        const int held = player0 ? player0->getItemNum(2, std::to_string(i + 1)) : 0;
        const int cost = costs ? m_costs[static_cast<size_t>(i)] : 0;
        // The cost changes to colour 2 only when too little is held: 3 held against a cost of 5
        // gives 2, while 5 against 5 gives 0.
        fonts->setColoredBMFontToFlash(player, kSymbolFirstCost + i, std::to_string(cost), kLabelFont, held < cost ? 2 : 0, 0,
                                       kTagLabels + 2 + i);
        fonts->setBMFontToFlash(player, kSymbolFirstHeld + i, std::to_string(held), kLabelFont, 0, kTagLabels + 7 + i);
    }
    struct Button {
        int symbol;
        const char* file;
        int tag;
    } buttons[] = {{kSymbolEvolve, "png/button/btn_rgr_x032.png", kTagEvolve},
                   {kSymbolHighEvolve, "png/button/btn_rgr_x033.png", kTagHighEvolve},
                   {kSymbolReturn, "png/button/btn_return.png", kTagReturn}};
    for (const Button& b : buttons) {
        // A youkai without a high evolution gets no touch sprite here, and the button's place is
        // hidden.
        if (b.tag == kTagHighEvolve && (!card || !card->isHighEvolution())) {
            setFlashObjectVisible(player, b.symbol, false);
            continue;
        }
        // The button from an earlier run goes first, otherwise two touch sprites would lie on each
        // other and both take the tap.
        if (CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(b.symbol))) removeChildIfAny(place, b.tag);
        flash->addTouchSpriteToFlashSprite(player, b.symbol, b.file, this,
                                           callfuncND_selector(EvolveConfirmLayer::onButton), b.tag,
                                           getBtnTouchPriorityIs(), kPressScale);
    }
    for (auto [symbol, file, tag] : {std::tuple{kSymbolArrowLeft, "png/button/btn_arrow_left.png", kTagArrowLeft},
                                     std::tuple{kSymbolArrowRight, "png/button/btn_arrow_right.png", kTagArrowRight}}) {
        if (CCNode* place = player->getObjectFromIndex(static_cast<unsigned>(symbol))) removeChildIfAny(place, tag);
        flash->addTouchSpriteToFlashSprite(player, symbol, file, this,
                                           callfuncND_selector(EvolveConfirmLayer::onButton), tag,
                                           getBtnTouchPriorityIs(), kPressScale);
    }
    // Comes last, because the faces and figures set above must exist before the page can show or
    // hide them.
    showPage();
}

void EvolveConfirmLayer::setPage(int page) {
    // A step beyond either end stays on the end page: page 0 minus 1 gives 0 again.
    m_page = std::clamp(page, 0, kPages - 1);
    showPage();
}

void EvolveConfirmLayer::showPage() {
    CCFlashPlayer* player = getAnimation();
    if (!player) return;
    const bool faces = m_page == kPageFaces;
    for (int symbol : {kSymbolBefore, kSymbolAfter}) setFlashObjectVisible(player, symbol, faces);
    for (int symbol : {kSymbolBeforeStats, kSymbolAfterStats}) setFlashObjectVisible(player, symbol, !faces);
    // The faces and the lines stand over their places, not in them.
    for (int tag : {kTagFaces, kTagFaces + 1})
        if (CCNode* face = player->getChildByTag(tag)) face->setVisible(faces);
    for (int tag : {kTagStats, kTagStats + 1})
        if (CCNode* label = player->getChildByTag(tag)) label->setVisible(!faces);
    // An arrow is shown only while there is a page in its direction, so on page 0 the left one is
    // hidden.
    setFlashObjectVisible(player, kSymbolArrowLeft, m_page > 0);
    setFlashObjectVisible(player, kSymbolArrowRight, m_page + 1 < kPages);
}

std::string EvolveConfirmLayer::statText(const MyCharacter& youkai) {
    const CharacterInfo* row = youkai.getCharacterInfo();
    return "Lv." + std::to_string(youkai.getLevel()) + "\n命：" + std::to_string(youkai.getLife("")) + "\n攻：" +
           std::to_string(youkai.getAttack("")) + "\n防：" + std::to_string(youkai.getDefense("")) + "\n速：" +
           std::to_string(youkai.getSpeed("")) + "\n運：" + std::to_string(youkai.getLuck("")) + "\nCOST：" +
           std::to_string(row ? row->getcost() : 0);
}

void EvolveConfirmLayer::onButton(CCNode* node, void* data) {
    // Only a finished tap in the idle step counts. Each question, notice or request moves m_step
    // on, which keeps a second press from starting another evolution beneath it.
    if (!data || *static_cast<int*>(data) != TouchSprite::kCallbackTap || m_step != Step::Idle) return;
    switch (node->getTag()) {
        case kTagEvolve:
        case kTagHighEvolve: {
            m_high = node->getTag() == kTagHighEvolve;
            // Worked out anew at each press and empty for the ordinary evolution, so that
            // updateForResult uses up no youkai left from an earlier high attempt.
            m_consumed = m_high ? evolve::getSelectConsumedCharacterIds(m_baseNo) : std::vector<std::string>{};
            const bool ready = m_high ? evolve::checkLevelupOk1(m_baseNo) : evolve::checkLevelupOk0(m_baseNo);
            playSESelect();
            if (!ready) {
                // The notice's end falls to the default case of endAnimeOut, which returns to
                // idle.
                notice(kNotReadyText, Step::Message);
                return;
            }
            // The warnings are queued now but asked after the main question, in the order cost,
            // level, party. A high evolution over the party cost that uses up a party member asks
            // three times: question, cost, party. The level and party warnings concern the used-up
            // youkai and so apply to the high evolution only.
            m_pending.clear();
            if (evolve::checkPartyCost(m_baseNo, m_high)) m_pending.push_back(Step::CostWarning);
            if (m_high && evolve::checkConsumedCharacterLevel(m_consumed)) m_pending.push_back(Step::LevelWarning);
            MyPartyArray* parties = hub()->getMyParties();
            if (m_high && parties &&
                std::any_of(m_consumed.begin(), m_consumed.end(), [&](const std::string& id) {
                    return parties->isPartiesLeader(id) || parties->isPartiesMember(id);
                }))
                m_pending.push_back(Step::PartyWarning);
            question(m_high ? kAskHighText : kAskText, Step::Question);
            return;
        }
        case kTagArrowLeft:
        // Turning the page leaves m_step at idle, so the arrows can be pressed again at once.
        case kTagArrowRight:
            playSESelect();
            setPage(m_page + (node->getTag() == kTagArrowLeft ? -1 : 1));
            return;
        case kTagReturn:
            playSECancel();
            setSelected(-1);
            m_step = Step::Closing;
            closeBegin();
            return;
        default:
            return;
    }
}

// Does the same as the return button, and nothing while a popup or a request is running.
void EvolveConfirmLayer::onClickKeyBackCallBack() {
    if (m_step != Step::Idle) return;
    playSECancel();
    setSelected(-1);
    m_step = Step::Closing;
    closeBegin();
}

// If the popup cannot be made, the whole attempt is dropped together with its queued warnings;
// otherwise the layer would wait for an answer that cannot come.
void EvolveConfirmLayer::question(const std::string& text, Step step) {
    ShopAgreeLayer* popup = ShopAgreeLayer::create();
    if (!popup) {
        backToIdle();
        return;
    }
    popup->setMode(1);
    popup->setMessage(text, kMessageSize);
    m_step = step;
    chainLayer(popup);
}

// Unlike question, the player's answer is not read afterwards; the step alone decides what
// follows.
void EvolveConfirmLayer::notice(const std::string& text, Step step) {
    ShopCheckLayer* popup = ShopCheckLayer::create();
    if (!popup) {
        backToIdle();
        return;
    }
    popup->setMessage(text, kMessageSize);
    m_step = step;
    chainLayer(popup);
}

// Called after each yes. It takes one warning off the queue, and when none is left it sends the
// request.
void EvolveConfirmLayer::askNext() {
    if (m_pending.empty()) {
        comControl();
        return;
    }
    // Copied before the erase, since a reference to the front would no longer be valid after it.
    const Step next = m_pending.front();
    m_pending.erase(m_pending.begin());
    if (next == Step::CostWarning) {
        question(kCostText, next);
    } else if (next == Step::LevelWarning) {
        question(kLevelText, next);
    } else {
        MyPartyArray* parties = hub()->getMyParties();
        CCArray* inParty = CCArray::create();
        // The same test that queued this warning picks out the used-up youkai to list: those that
        // lead or belong to a party.
        for (const std::string& id : m_consumed)
            if (parties && (parties->isPartiesLeader(id) || parties->isPartiesMember(id)))
                inParty->addObject(CCString::create(id));
        ComposeAgreeLayer* popup = ComposeAgreeLayer::create(kModeParty);
        if (!popup) {
            backToIdle();
            return;
        }
        popup->setShowList(inParty);
        m_step = next;
        chainLayer(popup);
    }
}

// Also serves the retry after an error: m_baseNo, m_high and m_consumed are unchanged, so the same
// request goes out again. The step is set before sending because responseCallback accepts a reply
// only in the sending step.
void EvolveConfirmLayer::comControl() {
    m_step = Step::Sending;
    if (ProceedLayer* busy = ProceedLayer::create()) chainLayer(busy);
    // The footer stays off from here until an error is reported or the effect has ended, so the
    // player cannot leave by it during the request.
    setFooterEnabled(false, false);
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    if (m_high) {
        MyCharacter* card = owned(m_baseNo);
        m_newId = card ? card->getHighEvolutionID() : std::string();
        loader->requestHighEvolveCharacter(this, callfuncO_selector(EvolveConfirmLayer::responseCallback), m_baseNo,
                                           m_consumed);
    } else {
        loader->requestEvolveCharacter(this, callfuncO_selector(EvolveConfirmLayer::responseCallback), false, m_baseNo);
    }
}

void EvolveConfirmLayer::responseCallback(CCObject* object) {
    auto* reply = dynamic_cast<ServerObject*>(object);
    chainLayer(nullptr);
    // Read before notice changes the step, as the error text below depends on it.
    const bool waiting = m_step == Step::Sending;
    // The status is stored before the reply is judged, because endAnimeOut asks for it when the
    // error notice closes.
    setComStatus(reply);
    if (!waiting || !reply || reply->getStatus() != ServerObject::kStatusCodeSuccess || !beginAMFResponseCheck(reply)) {
        setFooterEnabled(true, false);
        notice(waiting ? getSeverErrorMessage(reply) : std::string(kUnknownError), Step::Error);
        return;
    }
    PlayerInfo* player0 = profile();
    for (int i = 0; i < evolve::kElements; ++i) {
        // The amounts held now are the starting values, so m_materials is filled before the reply
        // is read into it.
        m_materials[i] = player0 ? player0->getMaterialNum(static_cast<AttributeTypes>(i + 1)) : 0;
        amfGetValueArraysInt("player", kMaterialKeys[i], m_materials[i]);
    }
    MyCharacter* card = owned(m_baseNo);
    const char* id = m_baseNo.c_str();
    // The card's present values come first in the same way, with level 1, experience 0 and skill
    // level 1 when there is no card.
    m_newId = card ? card->getCharacterId() : std::string();
    m_level = card ? card->getLevel() : 1;
    m_experience = card ? card->getExperience() : 0;
    m_skillLevel = card ? card->getSkillLevel() : 1;
    amfGetValueArraysStr("character_data", id, "mst_character_id", m_newId);
    amfGetValueArraysInt("character_data", id, "level", m_level);
    amfGetValueArraysInt("character_data", id, "experience", m_experience);
    amfGetValueArraysInt("character_data", id, "skill_level", m_skillLevel);
    // The old id and the attribute must be read before updateForResult, which gives the card its
    // new character id; the effect needs both to show the change.
    const std::string beforeId = card ? card->getCharacterId() : std::string();
    const int attribute = card && card->getCharacterInfo() ? card->getCharacterInfo()->getattribute() : 1;
    // Applied now, so that leaving before the effect has played keeps the evolution.
    updateForResult();
    CharacterSelectLayer::fullResetScrollPosition();
    EvolveEffectLayer* effect = EvolveEffectLayer::create(m_high);
    setSelected(1);
    // The evolution is already applied at this point, so without an effect the layer just closes,
    // still with selected 1.
    if (!effect) {
        setFooterEnabled(true, false);
        m_step = Step::Closing;
        closeBegin();
        return;
    }
    effect->setBeforeId(beforeId);
    effect->setCharacterID(m_newId);
    effect->setHighEvolveId(m_high ? m_newId : std::string());
    effect->setAttribute(attribute);
    m_step = Step::Effect;
    chainLayer(effect);
}

void EvolveConfirmLayer::updateForResult() {
    if (PlayerInfo* player0 = profile())
        for (int i = 0; i < evolve::kElements; ++i) player0->setMaterialNum(static_cast<AttributeTypes>(i + 1), m_materials[i]);
    if (MyCharacter* card = owned(m_baseNo)) {
        // An id that fails the check leaves the card's character as it was, while level,
        // experience and skill level are still written.
        if (isSafePathName(m_newId)) card->setCharacterId(m_newId);
        card->setLevel(m_level);
        card->setExperience(m_experience);
        card->setSkillLevel(m_skillLevel);
    }
    MyPartyArray* parties = hub()->getMyParties();
    // Each used-up youkai is taken out of the parties and then marked as material; it is not
    // removed from the box here. After an ordinary evolution the list is empty.
    for (const std::string& id : m_consumed) {
        if (parties) parties->outAllPartyMember(id);
        if (MyCharacter* used = owned(id)) used->changeStatus(MyCharacter::Tags::Material);
    }
}

void EvolveConfirmLayer::backToIdle() {
    m_step = Step::Idle;
    m_pending.clear();
}

// Receives two kinds of end: that of the layer's own out scene, whose node is not a popup and
// which finishes the layer, and that of a chained popup, which is handled by step.
void EvolveConfirmLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (!child || child == this || node == getAnimation()) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    // The answer is read before chainLayer lets go of the popup, as the pointer should not be used
    // after that.
    const int selected = child->getSelected();
    chainLayer();
    switch (m_step) {
        case Step::Question:
        case Step::CostWarning:
        case Step::LevelWarning:
        case Step::PartyWarning:
            // Any answer other than 1 gives up the whole attempt, including warnings not yet
            // asked; the next press starts again from the question.
            if (selected == 1)
                askNext();
            else
                backToIdle();
            return;
        case Step::Error:
            // Only a retry status sends the request again; otherwise the player is back at the
            // confirmation with nothing applied.
            if (commonComProc(false) && getComStatus() == kComRetry) {
                comControl();
                return;
            }
            backToIdle();
            return;
        case Step::Effect:
            // The footer has been off since the request. The selected value is already 1, so the
            // layer only has to close.
            setFooterEnabled(true, false);
            m_step = Step::Closing;
            closeBegin();
            return;
        default:
            backToIdle();
            return;
    }
}

void EvolveConfirmLayer::animeOut() {
    // A second call during closing would start the out scene over again.
    if (isClosing()) return;
    PopupLayer::animeOut();
    CCFlashPlayer* player = getAnimation();
    // Without an animation no end callback would come, so the end is reported directly.
    if (!player) {
        PopupLayer::endAnimeOut(this);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(EvolveConfirmLayer::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}
