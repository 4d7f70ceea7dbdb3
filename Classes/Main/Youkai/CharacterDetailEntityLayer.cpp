/*
 * Fills a Flash page whose numbered symbols serve as places for text, gauges, icons and buttons,
 * and runs it from opening to closing. animeIn starts the opening scene, and only its end
 * callback, endAnimeIn, builds the contents. m_state then gates the input: taps and the back key
 * count only in kStateShown, while a favourite request or a popup over the page holds another
 * state until responseCallback or endAnimeOut sets it back. The youkai is looked up through
 * youkai() at each use and may be null, so the methods check it. animeOut plays the closing scene
 * and leaves the rest to PopupLayer.
 */
#include "CharacterDetailEntityLayer.h"

#include <algorithm>
#include <tuple>

#include "AmfLoader.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCLabelTTF.h"
#include "BookList.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterCommon.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CCFlashPlayerWithOffset.h"
#include "CharacterSelectLayer.h"
#include "CharacterViewLayer.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LeaderSkillInfo.h"
#include "MyCharacterDictionary.h"
#include "ProceedLayer.h"
#include "RowSearch.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "ShopCheckLayer.h"
#include "SkillInfo.h"
#include "SoundManager.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "CharacterDetailEntityLayer";
constexpr int kSuccess = 10000;
constexpr int kVoicesDownloaded = 2;
constexpr int kTutorialDone = 16;
constexpr int kParticleKind = 7;
constexpr int kVoices = 10;
constexpr ccColor3B kWhite{255, 255, 255};
constexpr float kPress = 1.05f;
constexpr float kArrowScale = 0.6f;

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }

// A gauge picture in the symbol, its width scaled to the share.
void putGauge(CCFlashPlayer* player, int symbol, const char* file, float share, int tag) {
    // A missing player, symbol or picture leaves the page without this gauge and is no error for
    // the caller.
    CCNode* place = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr;
    if (!place) return;
    // The page can be filled more than once, so the earlier gauge under this tag goes first;
    // otherwise the new one would lie over it.
    removeChildIfAny(place, tag);
    CCSprite* gauge = CCSprite::create(file);
    if (!gauge) return;
    // With the anchor at the left middle, scaling moves only the right end of the bar.
    gauge->setAnchorPoint(CCPoint(0, 0.5f));
    const CCSize& size = place->getContentSize();
    gauge->setPosition(CCPoint(0, size.height / 2));
    const float width = gauge->getContentSize().width;
    // A place 200 wide, a picture 50 wide and a share of 0.5 give a scale of 2, a bar 100 wide. A
    // picture without width gets 0 instead of a division by zero.
    gauge->setScaleX(width > 0 ? size.width * share / width : 0);
    place->addChild(gauge, 1, tag);
}

}  // namespace

float CharacterDetailEntityLayer::gaugeShare(bool atMaximum, int done, int span) {
    if (atMaximum || span <= 0) return 1.0f;
    // The casts avoid integer division, which would turn 30 of 120 into 0 instead of 0.25. The
    // clamp holds 150 of 120 at 1 and a negative amount at 0.
    return std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.0f, 1.0f);
}

// Only a missing page animation makes this fail. The parts list may stay null, and the methods
// that copy scenes from it check for that; the two arrays are created here because later methods
// use them unchecked.
bool CharacterDetailEntityLayer::init() {
    if (!PopupLayer::init()) return false;
    CCFlashPlayer* page = CCFlashPlayer::create(kAnimation);
    if (!page) {
        CCLogError(kTag, "animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    addChild(page, 0, kTagPlayer);
    m_partsList = CCFlashPlayer::create(kPartsAnimation);
    m_skillLayers = CCArray::create();
    m_uchoutenLabels = CCArray::create();
    setKeypadEnabled(true);
    return true;
}

// The page is held as a child of this layer and found by tag, so callers must expect null, as when
// it was never added.
CCFlashPlayer* CharacterDetailEntityLayer::getDetailParts() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer));
}

// A youkai handed over wins over the card number. The box is asked again on each call, so this
// page keeps no pointer of its own to the box's entry.
MyCharacter* CharacterDetailEntityLayer::youkai() const {
    if (m_character) return m_character;
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(m_cardNo) : nullptr;
}

namespace {

// The symbol each button of the page stands in.
int symbolOfButton(int tag) {
    using E = CharacterDetailEntityLayer;
    switch (tag) {
        case E::kTagReturn: return E::kSymbolReturn;
        case E::kTagLoupe: return E::kSymbolLoupe;
        case E::kTagSpeaker: return E::kSymbolSpeaker;
        case E::kTagFavorite: return E::kSymbolFavorite;
        default: return -1;
    }
}

}  // namespace

// These buttons are children of their symbol's node, not of this layer, hence the two lookups. An
// unknown tag maps to -1, which is caught before the cast to unsigned. The page arrows hang on the
// layer itself and are not found here.
TouchSprite* CharacterDetailEntityLayer::getButton(int tag) {
    CCFlashPlayer* page = getDetailParts();
    const int symbol = symbolOfButton(tag);
    CCNode* place = page && symbol >= 0 ? page->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr;
    return place ? dynamic_cast<TouchSprite*>(place->getChildByTag(tag)) : nullptr;
}

void CharacterDetailEntityLayer::animeIn() {
    PopupLayer::animeIn();
    CCFlashPlayer* page = getDetailParts();
    if (!page) return;
    downNewFlag();
    // The callback is set before the scene starts, so the end of the scene finds it in place;
    // endAnimeIn does all the filling.
    page->setEndCallbackOnce(this, callfuncN_selector(CharacterDetailEntityLayer::endAnimeIn));
    page->setSceneForIndex(kSceneIn);
}

// The new mark lives in two places with different keys: the picture book goes by character id and
// needs the youkai, the box goes by card number and does not.
void CharacterDetailEntityLayer::downNewFlag() {
    if (!m_autoDownNew) return;
    MyCharacter* shown = youkai();
    if (m_newCheckBookList) {
        if (BookList* book = hub()->getMyBookList(); book && shown) book->downNewShow(shown->getCharacterId());
    } else if (MyCharacterDictionary* box = hub()->getMyCharacters()) {
        box->downNewShow(m_cardNo);
    }
}

void CharacterDetailEntityLayer::endAnimeIn(CCNode* node) {
    CCFlashPlayer* page = getDetailParts();
    // The page can be closed while the opening scene still runs; building it then would put
    // buttons on a page that is leaving.
    if (!page || isClosing()) return;
    page->setSceneForIndex(kSceneWait);
    MyCharacter* shown = youkai();
    // Filling goes on without a youkai: the steps below check for it, and the return button is
    // still added so that the page can be left.
    if (!shown) CCLogError(kTag, "no youkai for card '%s': an empty page", m_cardNo.c_str());
    readParamater();
    if (!m_friendCharacter) {
        setBondGage();
        setBondIcon();
    }
    FontManager* fonts = FontManager::sharedFontManager();
    const CharacterInfo* row = shown ? shown->getCharacterInfo() : nullptr;
    if (row) {
        fonts->setTTFontToFlash(page, kSymbolName, row->getname(), FontManager::kTTFFontChiauHei, 28, kWhite, 0, -1, 1);
        // The reading under the name; the description has a page of its own among the skill pages.
        fonts->setTTFontToFlash(page, kSymbolSub, row->getkana_name(), FontManager::kTTFFontChiauHei, 14, kWhite, 0,
                                -1, 1);
        if (!row->getcharacter_voice().empty())
            fonts->setTTFontToFlash(page, kSymbolVoice, "CV:" + row->getcharacter_voice(), FontManager::kTTFFontChiauHei,
                                    14, kWhite, 0, -1, 1);
        // The id picks the particle file, so id "12" looks for "flash/LR_0_12.ptc"; for a youkai
        // without such a file nothing is added.
        if (CCNode* particle = CharacterCommon::createCharacterParticle(kParticleKind, std::atoi(row->getid().c_str())))
            if (CCNode* holder = page->getObjectFromIndex(1)) holder->addChild(particle, 1, kTagParticle);
    }
    if (shown)
        if (CCFlashPlayer* face = flash()->createFaceSet2(shown, m_uchoutenIcon))
            flash()->setFlashPlayerOnFlashPlayer(page, kSymbolFace, face);

    // All these buttons share one callback, which tells them apart by tag; the tag is also what
    // getButton searches for.
    auto addButton = [&](int symbol, const char* file, int tag) {
        TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
            page, symbol, file, this, callfuncND_selector(CharacterDetailEntityLayer::onButtonCallBack), tag,
            getBtnTouchPriorityIs(), kPress);
        if (button) button->setMultiPush(true);
    };
    addButton(kSymbolReturn, "png/button/btn_return.png", kTagReturn);
    SettingData* settings = hub()->getSettingData();
    const bool tutorialDone = settings && settings->getTutorialStep() >= kTutorialDone;
    // The picture and voice buttons appear only when the tutorial has come far enough, the
    // favourite may be changed and there is a youkai; the return button depends on none of this.
    if (tutorialDone && m_favoriteChange && shown) {
        addButton(kSymbolLoupe, "png/parts/config_loupe.png", kTagLoupe);
        addButton(kSymbolSpeaker, "png/button/config_speaker.png", kTagSpeaker);
    }
    createSkillPages(row);
    updateFavoriteBtn(false);
    // Set only after the contents are built, because onButtonCallBack and the back key ignore
    // input until this state is reached.
    m_state = kStateShown;
    PopupLayer::endAnimeIn(node);
}

// The labels are laid out for the page's symbols but added to a layer of their own, so that hiding
// the layer hides the whole skill page. The row must not be null; createSkillPages checks it.
// Without a skill or leader skill only the heading is written.
CCNode* CharacterDetailEntityLayer::createSkillLayer(const CharacterInfo* row) {
    CCFlashPlayer* page = getDetailParts();
    FontManager* fonts = FontManager::sharedFontManager();
    CCNode* layer = CCNode::create();
    const SkillInfo* skill = row->getSkillInfo();
    if (CCLabelTTF* label = fonts->createTTFontToFlash(
            page, kSymbolSkill, "妖術：" + (skill ? skill->getname() + "\n" + skill->getdescription() : std::string()),
            FontManager::kTTFFontChiauHei, 18, kWhite, 0, kTagSkillText, 0))
        layer->addChild(label, 0, kTagSkillText);
    const LeaderSkillInfo* leader = row->getLeaderSkillInfo();
    if (CCLabelTTF* label = fonts->createTTFontToFlash(
            page, kSymbolLeaderSkill,
            "隊長妖術：" + (leader ? leader->getname() + "\n" + leader->getdescription() : std::string()),
            FontManager::kTTFFontChiauHei, 18, kWhite, 0, kTagLeaderSkillText, 0))
        layer->addChild(label, 0, kTagLeaderSkillText);
    changeUchoutenSkillSceneIndex(layer);
    return layer;
}

void CharacterDetailEntityLayer::changeUchoutenSkillSceneIndex(CCNode* skillPage) {
    // Scene and labels are reset before the checks, so each early return below leaves a consistent
    // "no panel" result.
    m_uchoutenScene = 0;
    m_uchoutenLabels->removeAllObjects();
    CCFlashPlayer* page = getDetailParts();
    MyCharacter* shown = youkai();
    CCNode* place = page ? page->getObjectFromIndex(kSymbolUchouten) : nullptr;
    if (!shown || !place || !m_partsList || shown->getUchoutenNum() <= 0) return;
    // The slot count doubles as the scene number of the panel: a maximum of 7 is cut to 5 and
    // picks scene 5.
    const int slots = std::min(shown->getUchoutenMax(), static_cast<int>(kUchoutenSlotsMax));
    if (slots <= 0) return;
    CCFlashPlayer* panel = m_partsList->copySceneWithIndex(static_cast<unsigned int>(slots));
    if (!panel) return;
    // Recorded only once the panel exists, so a value above 0 means that there is one.
    m_uchoutenScene = slots;
    const CCSize& size = place->getContentSize();
    panel->setPosition(
        skillPage->convertToNodeSpace(place->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2))));
    skillPage->addChild(panel, 1, kTagUchouten);
    FontManager* fonts = FontManager::sharedFontManager();
    constexpr ccColor3B kDim{110, 110, 110};
    for (int i = 0; i < slots; ++i) {
        // With 2 opened out of 4 slots, slots 0 and 1 are drawn in full colour and slots 2 and 3
        // dimmed.
        const bool opened = i < shown->getUchoutenNum();
        CCNode* slot = panel->getObjectFromIndex(static_cast<unsigned int>(i + 1));
        if (!slot) continue;
        const CCSize& box = slot->getContentSize();
        if (CCSprite* icon = CCSprite::create(shown->getUchoutenIcon(i).c_str())) {
            // Icons are shrunk to the slot's height but never enlarged: 40 high in a slot of 20
            // gives 0.5, 10 high stays at 1. The zero checks keep the division valid.
            icon->setScale(box.height > 0 && icon->getContentSize().height > 0
                               ? std::min(1.0f, box.height / icon->getContentSize().height)
                               : 1.0f);
            // boundingBox already includes the scale, so half its width puts the icon's left edge
            // on the slot's: 40 wide at 0.5 is centred at x 10.
            icon->setPosition(CCPoint(icon->boundingBox().size.width / 2, box.height / 2));
            if (!opened) icon->setColor(kDim);
            slot->addChild(icon, 1);
        }
        CCLabelTTF* value = fonts->createsTTFontToFlashSprite(panel, i + 1, shown->getUchoutenValueStr(i, true),
                                                             FontManager::kTTFFontChiauHei, 16,
                                                             opened ? kWhite : kDim, 2, -1, 1);
        if (!value) continue;
        slot->addChild(value, 2);
        m_uchoutenLabels->addObject(value);
    }
}

// The description uses the skill text's symbol and therefore the same place on the page, which
// works because setSkillPage shows one of the two layers at a time.
CCNode* CharacterDetailEntityLayer::createDescLayer(const CharacterInfo* row) {
    CCNode* layer = CCNode::create();
    if (CCLabelTTF* label = FontManager::sharedFontManager()->createTTFontToFlash(
            getDetailParts(), kSymbolSkill, row->getdescription(), FontManager::kTTFFontChiauHei, 18, kWhite, 0,
            kTagSkillText, 0))
        layer->addChild(label, 0, kTagSkillText);
    return layer;
}

void CharacterDetailEntityLayer::createSkillPages(const CharacterInfo* row) {
    CCFlashPlayer* page = getDetailParts();
    m_skillLayers->removeAllObjects();
    if (!page || !row) return;
    // The order in the braces fixes the page numbers: the skills are 0, the description 1. The
    // count is read before the layer is added to the list, so the tags come out as 310 and 311.
    for (CCNode* layer : {createSkillLayer(row), createDescLayer(row)}) {
        page->addChild(layer, 2, kTagSkillPages + static_cast<int>(m_skillLayers->count()));
        m_skillLayers->addObject(layer);
    }
    CCNode* place = page->getObjectFromIndex(kSymbolSkill);
    CCNode* lower = page->getObjectFromIndex(kSymbolLeaderSkill);
    if (place && lower) {
        // The two symbols sit inside the page while the arrows are added to this layer, so the
        // corners are taken in world space. They are used as layer positions without converting
        // back, which relies on the layer standing unscaled at the origin.
        const CCPoint top = place->convertToWorldSpace(CCPoint(0, place->getContentSize().height));
        const CCPoint bottom = lower->convertToWorldSpace(CCPointZero);
        // The arrows stand halfway between the top of the skill text and the bottom of the leader
        // skill text: 300 and 100 give 200.
        const float y = (top.y + bottom.y) / 2;
        const float right = top.x + place->getContentSize().width;
        for (auto [tag, file, x] : {std::tuple{kTagSkillLeft, "png/button/btn_arrow_left.png", top.x - 10},
                                    std::tuple{kTagSkillRight, "png/button/btn_arrow_right.png", right + 10}}) {
            TouchSprite* arrow = TouchSprite::create(
                file, this, callfuncND_selector(CharacterDetailEntityLayer::onButtonCallBack), tag, kPress);
            if (!arrow) continue;
            // These arrows are created directly, without FlashManager, so the priority that the
            // other buttons pass along has to be set by hand.
            arrow->setTouchPriority(getBtnTouchPriorityIs());
            arrow->setScale(kArrowScale);
            arrow->setPosition(CCPoint(x, y));
            addChild(arrow, 3, tag);
        }
        // The hint over the way to the description: it blinks for as long as the page is open.
        if (CCSprite* hint = CCSprite::create("png/button/btn_arrow_right.png")) {
            hint->setScale(kArrowScale);
            hint->setPosition(CCPoint(right + 10, y));
            // Hidden until the sequence below starts with CCShow.
            hint->setVisible(false);
            addChild(hint, 4, kTagHint);
            // One round takes 0.25 + 1.5 + 0.25 + 1.5 = 3.5 seconds, 1.5 of them hidden. The
            // closing nullptr ends the argument list and must stay last.
            hint->runAction(CCRepeatForever::create(CCSequence::create(
                CCShow::create(), CCFadeIn::create(0.25f), CCDelayTime::create(1.5f), CCFadeOut::create(0.25f),
                CCHide::create(), CCDelayTime::create(1.5f), nullptr)));
        }
    }
    // Outside the block above, so that the second page is hidden even when the arrows could not be
    // placed.
    setSkillPage(0);
}

// Pages do not wrap round: with two pages, index 2 becomes 1 and -1 becomes 0, so callers may pass
// a neighbour's number unchecked. Without pages the index is 0 and both arrows are hidden.
void CharacterDetailEntityLayer::setSkillPage(int index) {
    const int pages = static_cast<int>(m_skillLayers->count());
    m_skillPage = pages > 0 ? std::clamp(index, 0, pages - 1) : 0;
    for (int i = 0; i < pages; ++i)
        if (auto* layer = dynamic_cast<CCNode*>(m_skillLayers->objectAtIndex(static_cast<unsigned int>(i))))
            layer->setVisible(i == m_skillPage);
    if (CCNode* left = getChildByTag(kTagSkillLeft)) left->setVisible(m_skillPage > 0);
    // On page 0 of 2 the test is 1 < 2, so the right arrow shows; on page 1 it is 2 < 2 and the
    // arrow goes.
    if (CCNode* right = getChildByTag(kTagSkillRight)) right->setVisible(m_skillPage + 1 < pages);
}

void CharacterDetailEntityLayer::readParamater() {
    CCFlashPlayer* page = getDetailParts();
    MyCharacter* shown = youkai();
    if (!page || !shown) return;
    const CharacterInfo* row = shown->getCharacterInfo();
    FontManager* fonts = FontManager::sharedFontManager();
    auto number = [&](int symbol, const std::string& text) {
        fonts->setBMFontToFlash(page, symbol, text, FontManager::kBMFont20, 0, 0);
    };
    number(kSymbolLevel, shown->isMaxLevel() ? "最大" : std::to_string(shown->getLevel()));
    // A life of 120 with a bonus of 30 reads "120+30"; a bonus of 0 or less leaves plain "120".
    // Speed and luck below are written without a bonus.
    auto withBonus = [&](int value, const char* kind) {
        const int bonus = shown->getBonusTotalNum(kind);
        return bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value);
    };
    number(kSymbolLife, withBonus(shown->getLife(""), "life"));
    number(kSymbolAttack, withBonus(shown->getAttack(""), "attack"));
    number(kSymbolDefense, withBonus(shown->getDefense(""), "defense"));
    number(kSymbolSpeed, std::to_string(shown->getSpeed("")));
    number(kSymbolLuck, std::to_string(shown->getLuck("")));
    // Without a master row the cost reads 0 and the attribute picture is left as it is.
    number(kSymbolCost, std::to_string(row ? row->getcost() : 0));
    if (row) flash()->changeDisplayFrameOfFlashSprite(page, kSymbolAttribute, FlashManager::getAttributeIconFileName(row->getattribute()));
    // At the maximum level gaugeShare ignores both experience numbers and fills the bar.
    putGauge(page, kSymbolExpGauge, "png/parts/detail_exp_gage_01.png",
             gaugeShare(shown->isMaxLevel(), shown->getExperience(), shown->getNeedExperience(shown->getLevel())),
             kTagExpGauge);
}

void CharacterDetailEntityLayer::setBondGage() {
    MyCharacter* shown = youkai();
    if (!shown) return;
    // The same flag picks the picture and fills the gauge, so the full picture is never drawn at
    // part of its width.
    const bool full = shown->isMaxBondLevel();
    putGauge(getDetailParts(), kSymbolBondGauge,
             full ? "png/parts/detail_kizuna_gage_03.png" : "png/parts/detail_kizuna_gage_02.png",
             gaugeShare(full, shown->getBondExperience(), shown->getNeedBondExperience(shown->getBondLevel())),
             kTagBondGauge);
}

std::vector<std::string> CharacterDetailEntityLayer::bondPeers() const {
    std::vector<std::string> peers;
    MyCharacter* shown = youkai();
    const CharacterInfo* own = shown ? shown->getCharacterInfo() : nullptr;
    CharacterInfos* table = hub()->getCharacters();
    // An empty bond id means no peers; without this check, it would match every other row whose
    // bond id is empty as well.
    if (!own || !table || own->getmst_bond_id().empty()) return peers;
    lvdata::forEach<CharacterInfo>(table->getmst_character(), [&](CharacterInfo* row) {
        if (row->getmst_bond_id() == own->getmst_bond_id() && row->getid() != own->getid())
            peers.push_back(row->getid());
    });
    return peers;
}

CCNode* CharacterDetailEntityLayer::bondPeerIcon(const std::string& characterId) {
    BookList* book = hub()->getMyBookList();
    if (book && book->isKnownCharacter(characterId)) {
        // A temporary youkai, only for drawing the icon: level and bond level are set to 1, and
        // the reference is dropped on return. If no icon comes back, the unknown tip is used, as
        // for a youkai the book does not know.
        CCRefPtr<MyCharacter> peer(MyCharacter::create());
        peer->setCharacterId(characterId);
        peer->setLevel(1);
        peer->setBondLevel(1);
        if (CCNode* icon = CharacterSelectLayer::getCharacterIcon(peer, false)) return icon;
    }
    return CharacterSelectLayer::getUnknownCharacterTipWithNode();
}

void CharacterDetailEntityLayer::setBondIcon() {
    CCFlashPlayer* page = getDetailParts();
    CCNode* place = page ? page->getObjectFromIndex(kSymbolBondIcons) : nullptr;
    if (!place) return;
    // The old row goes before the peers are counted, so a youkai without peers ends up with an
    // empty place and not with earlier icons.
    removeChildIfAny(place, kTagBondIcons);
    const std::vector<std::string> peers = bondPeers();
    if (peers.empty()) return;
    CCNode* row = CCNode::create();
    place->addChild(row, 1, kTagBondIcons);
    // As many icons as fit across the place, each as tall as the place.
    const CCSize& size = place->getContentSize();
    const CCSize tip = CharacterSelectLayer::getTipSize();
    // A tip of 100 by 100 in a place 180 wide and 50 high gives a scale of 0.5 and a step of 50.
    // 180 / 50 is cut to 3 icons, centred at 25, 75 and 125; further peers are not shown.
    const float scale = tip.height > 0 ? size.height / tip.height : 1.0f;
    const float step = tip.width * scale;
    const std::size_t fit = step > 0 ? static_cast<std::size_t>(size.width / step) : 0;
    for (std::size_t i = 0; i < peers.size() && i < fit; ++i)
        if (CCNode* icon = bondPeerIcon(peers[i])) {
            icon->setScale(scale);
            icon->setPosition(CCPoint(step * (static_cast<float>(i) + 0.5f), size.height / 2));
            row->addChild(icon, 0, static_cast<int>(i));
        }
}

void CharacterDetailEntityLayer::updateFavoriteBtn(bool animate) {
    CCFlashPlayer* page = getDetailParts();
    MyCharacter* shown = youkai();
    // Another player's youkai, or a page opened without favourite changes, gets no switch at all,
    // not even a locked one.
    if (!page || !shown || !m_favoriteChange || m_friendCharacter || !m_partsList) return;
    CCNode* place = page->getObjectFromIndex(kSymbolFavorite);
    if (!place) return;
    // The new switch takes the same symbol and tag, so the old one has to go first; otherwise
    // getButton could find the wrong one.
    if (TouchSprite* old = getButton(kTagFavorite)) old->removeFromParentAndCleanup(true);
    const int scene = shown->getIsFavorite() ? kSwitchOnScene : kSwitchOffScene;
    CCFlashPlayer* sw = m_partsList->copySceneWithIndex(scene);
    if (!sw) return;
    // On opening, the copy is put on its first scene; after a change on the server it is left as
    // it was copied.
    if (!animate) sw->setSceneForIndex(0);
    TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
        page, kSymbolFavorite, sw, this, callfuncND_selector(CharacterDetailEntityLayer::onButtonCallBack),
        kTagFavorite, getBtnTouchPriorityIs(), kPress);
    if (button) button->setMultiPush(true);
}

void CharacterDetailEntityLayer::onButtonCallBack(CCNode* node, void* data) {
    // The data points to the kind of touch event; only a completed tap counts, and other events
    // end here.
    if (!node || !data || *static_cast<int*>(data) != TouchSprite::kCallbackTap) return;
    // This one check stops taps on every button, the page arrows included, while a request runs, a
    // popup is open or the page is closing.
    if (m_state != kStateShown || isClosing()) return;
    switch (node->getTag()) {
        case kTagReturn:
            playSECancel();
            animeOut();
            break;
        case kTagFavorite: onClickBtnFavoriteCallback(); break;
        case kTagSpeaker: onClickSpeakerButton(); break;
        case kTagLoupe: onClickLoupeButton(); break;
        case kTagSkillLeft:
        case kTagSkillRight:
            playSESelect();
            setSkillPage(m_skillPage + (node->getTag() == kTagSkillLeft ? -1 : 1));
            break;
        default: break;
    }
}

void CharacterDetailEntityLayer::onClickBtnFavoriteCallback() {
    MyCharacter* shown = youkai();
    if (!shown) return;
    // The wish is kept in m_wanted until the reply comes. The youkai itself stays unchanged until
    // then, so a failed request has nothing to undo.
    m_wanted = shown->getIsFavorite() == 0;
    playSESelect();
    comControl(m_wanted);
}

void CharacterDetailEntityLayer::comControl(bool favourite) {
    // Set before the request goes out: it blocks a second tap, and responseCallback accepts a
    // reply only in this state.
    m_state = kStateFavoriteRequest;
    if (m_footerCtrl) setFooterEnabled(false, false);
    if (ProceedLayer* busy = ProceedLayer::create()) setOverlapLayer(busy);
    AmfLoader* loader = AmfLoader::sharedAmfLoader();
    if (favourite)
        loader->requestChrSetFavoriteFlag(this, callfuncO_selector(CharacterDetailEntityLayer::responseCallback), m_cardNo);
    else
        loader->requestChrReleaseFavoriteFlag(this, callfuncO_selector(CharacterDetailEntityLayer::responseCallback),
                                              m_cardNo);
}

void CharacterDetailEntityLayer::responseCallback(CCObject* object) {
    // A reply that arrives in another state is dropped and changes neither the youkai nor the
    // footer.
    if (m_state != kStateFavoriteRequest) return;
    removeChildIfAny(this, kTagChain);
    // The footer is released before the reply is judged, so a failure frees it too. The condition
    // mirrors the one in comControl.
    if (m_footerCtrl) setFooterEnabled(true, false);
    auto* reply = dynamic_cast<ServerObject*>(object);
    // An object that is not a ServerObject counts as a failure, just like a bad status; the
    // favourite keeps its old value and the message sets kStateError.
    if (!reply || reply->getStatus() != kSuccess) {
        showMessage(reply ? getSeverErrorMessage(reply) : getSeverErrorMessage(nullptr), kStateError);
        return;
    }
    // The youkai is updated before the switch is rebuilt, because updateFavoriteBtn picks the
    // scene from the youkai's own flag.
    if (MyCharacter* shown = youkai()) shown->setIsFavorite(m_wanted ? 1 : 0);
    updateFavoriteBtn(true);
    m_state = kStateShown;
}

void CharacterDetailEntityLayer::onClickSpeakerButton() {
    SettingData* settings = hub()->getSettingData();
    if (!settings || settings->getSoundDownload() != kVoicesDownloaded) {
        playSECancel();
        showMessage(kVoiceMissing, kStateVoiceMessage);
        return;
    }
    // The remainder is 0 to 9, so the voice number runs from 1 to 10.
    if (MyCharacter* shown = youkai())
        playVoiceWithCharacterID(shown->getCharacterId(), 1 + std::rand() % kVoices, 2, true);
}

void CharacterDetailEntityLayer::onClickLoupeButton() {
    MyCharacter* shown = youkai();
    if (!shown) return;
    playSESelect();
    CharacterViewLayer* view = CharacterViewLayer::create();
    if (!view) return;
    view->setFullTexture(shown->getBustupFileName());
    view->setBodyTexture(shown->getBodyFileName());
    view->setFromDetailEntitiyLayer(true);
    // The picture shares the voice message's state; what matters is that it is not kStateShown, so
    // the page below ignores input until endAnimeOut sets it back.
    m_state = kStateVoiceMessage;
    setChildLayer(view, kTagChild);
    view->animeIn();
}

void CharacterDetailEntityLayer::showMessage(const std::string& text, int state) {
    // The state is changed first and put back if no popup can be made; otherwise no popup would
    // ever close to release the page.
    m_state = state;
    ShopCheckLayer* check = ShopCheckLayer::create();
    if (!check) {
        m_state = kStateShown;
        return;
    }
    check->setMessage(text, 28);
    setChildLayer(check, kTagChild);
    check->animeIn();
}

void CharacterDetailEntityLayer::onClickKeyBackCallBack() {
    // The back key follows the same rule as the buttons, so it cannot close the page during a
    // request or under a popup.
    if (m_state != kStateShown || isClosing()) return;
    playSECancel();
    animeOut();
}

void CharacterDetailEntityLayer::animeOut() {
    // The flag lets the closing run only once, so a repeated call neither restarts the scene nor
    // registers the callback again.
    if (m_out) return;
    m_out = true;
    PopupLayer::animeOut();
    CCFlashPlayer* page = getDetailParts();
    // Without a page there is no scene whose end could call back, so the closing is finished
    // directly.
    if (!page) {
        endAnimeOut(this);
        return;
    }
    // These buttons are taken off before the closing scene starts, so they take no touches while
    // it plays.
    for (int tag : {kTagReturn, kTagLoupe, kTagSpeaker, kTagFavorite})
        if (TouchSprite* button = getButton(tag)) button->removeFromParentAndCleanup(true);
    page->setEndCallbackOnce(this, callfuncN_selector(CharacterDetailEntityLayer::endAnimeOut));
    page->setSceneForIndex(kSceneOut);
}

void CharacterDetailEntityLayer::endAnimeOut(CCNode* node) {
    // This method ends both a popup over the page and the page itself. The Flash player passed by
    // the closing scene is no PopupLayer and casts to null, and the layer itself is excluded by
    // the comparison; both go on to PopupLayer::endAnimeOut.
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (child && child != this && child->getParent() == this) {
        // The message, error or picture popup over the page has gone.
        removeChildLayer(kTagChild);
        // Input is opened again only if the page stays; when it is already closing, the state is
        // left alone.
        if (!isClosing()) m_state = kStateShown;
        return;
    }
    PopupLayer::endAnimeOut(node);
}
