#include "CharacterDetailEntityLayer.h"

#include <algorithm>

#include "AmfLoader.h"
#include "BookList.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CharacterCommon.h"
#include "CharacterInfo.h"
#include "CharacterViewLayer.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "LeaderSkillInfo.h"
#include "MyCharacterDictionary.h"
#include "ProceedLayer.h"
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

GameManager* hub() { return GameManager::sharedGameManager(); }
FlashManager* flash() { return FlashManager::sharedFlashManager(); }

// A gauge picture in the symbol, its width scaled to the share.
void putGauge(CCFlashPlayer* player, int symbol, const char* file, float share, int tag) {
    CCNode* place = player ? player->getObjectFromIndex(static_cast<unsigned int>(symbol)) : nullptr;
    if (!place) return;
    removeChildIfAny(place, tag);
    CCSprite* gauge = CCSprite::create(file);
    if (!gauge) return;
    gauge->setAnchorPoint(CCPoint(0, 0.5f));
    const CCSize& size = place->getContentSize();
    gauge->setPosition(CCPoint(0, size.height / 2));
    const float width = gauge->getContentSize().width;
    gauge->setScaleX(width > 0 ? size.width * share / width : 0);
    place->addChild(gauge, 1, tag);
}

}  // namespace

float CharacterDetailEntityLayer::gaugeShare(bool atMaximum, int done, int span) {
    if (atMaximum || span <= 0) return 1.0f;
    return std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.0f, 1.0f);
}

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

CCFlashPlayer* CharacterDetailEntityLayer::getDetailParts() {
    return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer));
}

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
    page->setEndCallbackOnce(this, callfuncN_selector(CharacterDetailEntityLayer::endAnimeIn));
    page->setSceneForIndex(kSceneIn);
}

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
    if (!page || isClosing()) return;
    page->setSceneForIndex(kSceneWait);
    MyCharacter* shown = youkai();
    if (!shown) CCLogError(kTag, "no youkai for card '%s': an empty page", m_cardNo.c_str());
    readParamater();
    if (!m_friendCharacter) setBondGage();
    FontManager* fonts = FontManager::sharedFontManager();
    const CharacterInfo* row = shown ? shown->getCharacterInfo() : nullptr;
    if (row) {
        fonts->setTTFontToFlash(page, kSymbolName, row->getname(), FontManager::kTTFFontChiauHei, 28, kWhite, 0, -1, 1);
        fonts->setTTFontToFlash(page, kSymbolSub, row->getdescription(), FontManager::kTTFFontChiauHei, 14, kWhite, 0,
                                -1, 1);
        if (!row->getcharacter_voice().empty())
            fonts->setTTFontToFlash(page, kSymbolVoice, "CV:" + row->getcharacter_voice(), FontManager::kTTFFontChiauHei,
                                    14, kWhite, 0, -1, 1);
        const SkillInfo* skill = row->getSkillInfo();
        fonts->setTTFontToFlash(page, kSymbolSkill,
                                "妖術：" + (skill ? skill->getname() + "\n" + skill->getdescription() : std::string()),
                                FontManager::kTTFFontChiauHei, 18, kWhite, 0, -1, 0);
        const LeaderSkillInfo* leader = row->getLeaderSkillInfo();
        fonts->setTTFontToFlash(page, kSymbolLeaderSkill,
                                "隊長妖術：" + (leader ? leader->getname() + "\n" + leader->getdescription() : std::string()),
                                FontManager::kTTFFontChiauHei, 18, kWhite, 0, -1, 0);
        if (CCNode* particle = CharacterCommon::createCharacterParticle(kParticleKind, std::atoi(row->getid().c_str())))
            if (CCNode* holder = page->getObjectFromIndex(1)) holder->addChild(particle, 1, kTagParticle);
    }
    if (shown)
        if (CCFlashPlayer* face = flash()->createFaceSet2(shown, m_uchoutenIcon))
            flash()->setFlashPlayerOnFlashPlayer(page, kSymbolFace, face);

    auto addButton = [&](int symbol, const char* file, int tag) {
        TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
            page, symbol, file, this, callfuncND_selector(CharacterDetailEntityLayer::onButtonCallBack), tag,
            getBtnTouchPriorityIs(), kPress);
        if (button) button->setMultiPush(true);
    };
    addButton(kSymbolReturn, "png/button/btn_return.png", kTagReturn);
    SettingData* settings = hub()->getSettingData();
    const bool tutorialDone = settings && settings->getTutorialStep() >= kTutorialDone;
    if (tutorialDone && m_favoriteChange && shown) {
        addButton(kSymbolLoupe, "png/parts/config_loupe.png", kTagLoupe);
        addButton(kSymbolSpeaker, "png/button/config_speaker.png", kTagSpeaker);
    }
    updateFavoriteBtn(false);
    m_state = kStateShown;
    PopupLayer::endAnimeIn(node);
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
    auto withBonus = [&](int value, const char* kind) {
        const int bonus = shown->getBonusTotalNum(kind);
        return bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value);
    };
    number(kSymbolLife, withBonus(shown->getLife(""), "life"));
    number(kSymbolAttack, withBonus(shown->getAttack(""), "attack"));
    number(kSymbolDefense, withBonus(shown->getDefense(""), "defense"));
    number(kSymbolSpeed, std::to_string(shown->getSpeed("")));
    number(kSymbolLuck, std::to_string(shown->getLuck("")));
    number(kSymbolCost, std::to_string(row ? row->getcost() : 0));
    if (row) flash()->changeDisplayFrameOfFlashSprite(page, kSymbolAttribute, FlashManager::getAttributeIconFileName(row->getattribute()));
    putGauge(page, kSymbolExpGauge, "png/parts/detail_exp_gage_01.png",
             gaugeShare(shown->isMaxLevel(), shown->getExperience(), shown->getNeedExperience(shown->getLevel())),
             kTagExpGauge);
}

void CharacterDetailEntityLayer::setBondGage() {
    MyCharacter* shown = youkai();
    if (!shown) return;
    const bool full = shown->isMaxBondLevel();
    putGauge(getDetailParts(), kSymbolBondGauge,
             full ? "png/parts/detail_kizuna_gage_03.png" : "png/parts/detail_kizuna_gage_02.png",
             gaugeShare(full, shown->getBondExperience(), shown->getNeedBondExperience(shown->getBondLevel())),
             kTagBondGauge);
}

void CharacterDetailEntityLayer::updateFavoriteBtn(bool animate) {
    CCFlashPlayer* page = getDetailParts();
    MyCharacter* shown = youkai();
    if (!page || !shown || !m_favoriteChange || m_friendCharacter || !m_partsList) return;
    CCNode* place = page->getObjectFromIndex(kSymbolFavorite);
    if (!place) return;
    if (TouchSprite* old = getButton(kTagFavorite)) old->removeFromParentAndCleanup(true);
    const int scene = shown->getIsFavorite() ? kSwitchOnScene : kSwitchOffScene;
    CCFlashPlayer* sw = m_partsList->copySceneWithIndex(scene);
    if (!sw) return;
    if (!animate) sw->setSceneForIndex(0);
    TouchSprite* button = flash()->addTouchSpriteToFlashSprite(
        page, kSymbolFavorite, sw, this, callfuncND_selector(CharacterDetailEntityLayer::onButtonCallBack),
        kTagFavorite, getBtnTouchPriorityIs(), kPress);
    if (button) button->setMultiPush(true);
}

void CharacterDetailEntityLayer::onButtonCallBack(CCNode* node, void* data) {
    if (!node || !data || *static_cast<int*>(data) != TouchSprite::kCallbackTap) return;
    if (m_state != kStateShown || isClosing()) return;
    switch (node->getTag()) {
        case kTagReturn:
            playSECancel();
            animeOut();
            break;
        case kTagFavorite: onClickBtnFavoriteCallback(); break;
        case kTagSpeaker: onClickSpeakerButton(); break;
        case kTagLoupe: onClickLoupeButton(); break;
        default: break;
    }
}

void CharacterDetailEntityLayer::onClickBtnFavoriteCallback() {
    MyCharacter* shown = youkai();
    if (!shown) return;
    m_wanted = shown->getIsFavorite() == 0;
    playSESelect();
    comControl(m_wanted);
}

void CharacterDetailEntityLayer::comControl(bool favourite) {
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
    if (m_state != kStateFavoriteRequest) return;
    removeChildIfAny(this, kTagChain);
    if (m_footerCtrl) setFooterEnabled(true, false);
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (!reply || reply->getStatus() != kSuccess) {
        showMessage(reply ? getSeverErrorMessage(reply) : getSeverErrorMessage(nullptr), kStateError);
        return;
    }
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
    if (MyCharacter* shown = youkai())
        playVoice(shown->getMyCardNo(), 1 + std::rand() % kVoices, 2, true);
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
    m_state = kStateVoiceMessage;
    setChildLayer(view, kTagChild);
    view->animeIn();
}

void CharacterDetailEntityLayer::showMessage(const std::string& text, int state) {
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
    if (m_state != kStateShown || isClosing()) return;
    playSECancel();
    animeOut();
}

void CharacterDetailEntityLayer::animeOut() {
    if (m_out) return;
    m_out = true;
    PopupLayer::animeOut();
    CCFlashPlayer* page = getDetailParts();
    if (!page) {
        endAnimeOut(this);
        return;
    }
    for (int tag : {kTagReturn, kTagLoupe, kTagSpeaker, kTagFavorite})
        if (TouchSprite* button = getButton(tag)) button->removeFromParentAndCleanup(true);
    page->setEndCallbackOnce(this, callfuncN_selector(CharacterDetailEntityLayer::endAnimeOut));
    page->setSceneForIndex(kSceneOut);
}

void CharacterDetailEntityLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    if (child && child != this && child->getParent() == this) {
        // The message, error or picture popup over the page has gone.
        removeChildLayer(kTagChild);
        if (!isClosing()) m_state = kStateShown;
        return;
    }
    PopupLayer::endAnimeOut(node);
}
