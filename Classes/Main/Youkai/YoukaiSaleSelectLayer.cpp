#include "YoukaiSaleSelectLayer.h"

#include <algorithm>
#include <utility>

#include "AmfLoader.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CharacterListRules.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "IconImageInfos.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "PlayerInfo.h"
#include "ProceedLayer.h"
#include "SaleAdjustmentInfos.h"
#include "SaleRules.h"
#include "ServerObject.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "UserInfo.h"

namespace {

constexpr const char* kMaterialKeys[sale::kElements] = {"material_wood", "material_fire", "material_earth",
                                                        "material_metal", "material_water"};
constexpr int kSuccess = 10000;
constexpr int kTagBusy = 4;

GameManager* hub() { return GameManager::sharedGameManager(); }
PlayerInfo* player() {
    UserInfo* user = hub()->getUserInfo();
    return user ? user->getPlayerInfo() : nullptr;
}
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = hub()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

}  // namespace

bool YoukaiSaleSelectLayer::init() {
    if (!CharacterSelectLayer::init()) return false;
    m_inSceneIndex = 15;
    m_waitSceneIndex = 16;
    m_outSceneIndex = 17;
    m_raritySlot = 17;
    m_speciesSlot = 18;
    m_bondSlot = 19;
    m_attributeSlot = 20;
    m_favouriteSlot = 33;
    m_gridRect = CCRect(10, 380, 620, 500);
    setNumberdList(CCArray::create());
    return true;
}

void YoukaiSaleSelectLayer::onButtonCallBack(CCNode* node, void* data) {
    auto* cell = dynamic_cast<TouchSprite*>(node);
    const bool tap = data && *static_cast<int*>(data) == TouchSprite::kCallbackTap;
    if (cell && tap && (cell->getTag() == kTagClear || cell->getTag() == kTagSell)) {
        if (m_step != kIdle || m_actionLocked || isClosing()) return;
        if (cell->getTag() == kTagClear) {
            playSECancel();
            setNumberdList(CCArray::create());
            rebuildList();
            updateDisplayValues();
        } else {
            playSESelect();
            sellFrom(kBonnouWarning);
        }
        return;
    }
    if (!cell || !tap || cell->getTag() < kTagFirstYoukai) {
        CharacterSelectLayer::onButtonCallBack(node, data);
        return;
    }
    if (m_actionLocked || isClosing() || m_step != kIdle) return;
    saveCurrentScroll();
    toggle(cell);
    updateDisplayValues();
}

CCFlashPlayer* YoukaiSaleSelectLayer::getPanel() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPanel)); }

TouchSprite* YoukaiSaleSelectLayer::getPanelButton(int tag) {
    CCFlashPlayer* panel = getPanel();
    CCNode* place = panel ? panel->getObjectFromIndex(tag == kTagClear ? kSymbolClear : kSymbolSell) : nullptr;
    return place ? dynamic_cast<TouchSprite*>(place->getChildByTag(tag)) : nullptr;
}

void YoukaiSaleSelectLayer::endAnimeIn(CCNode* node) {
    CharacterSelectLayer::endAnimeIn(node);
    if (isClosing() || getPanel()) return;
    CCFlashPlayer* panel = CCFlashPlayer::create(kPanelAnimation);
    if (!panel) {
        CCLogError("YoukaiSaleSelectLayer", "animation '%s' cannot be loaded: no sale panel", kPanelAnimation);
        return;
    }
    addChild(panel, 2, kTagPanel);
    panel->setSceneForIndex(kPanelWait);
    FlashManager* flash = FlashManager::sharedFlashManager();
    for (auto [tag, file] : {std::pair{kTagClear, "png/button/btn_rgr_l007.png"}, std::pair{kTagSell, "png/button/btn_rgr_l002.png"}})
        if (TouchSprite* button = flash->addTouchSpriteToFlashSprite(
                panel, tag == kTagClear ? kSymbolClear : kSymbolSell, file, this,
                callfuncND_selector(YoukaiSaleSelectLayer::onButtonCallBack), tag, getBtnHighTouchPriorityIs(), kCellScale))
            button->setMultiPush(true);
    updateDisplayValues();
}

void YoukaiSaleSelectLayer::updateDisplayValues() {
    CCFlashPlayer* panel = getPanel();
    PlayerInfo* info = player();
    if (!panel || !info) return;
    std::vector<const MyCharacter*> chosen;
    for (const std::string& cardNo : getChosen()) chosen.push_back(owned(cardNo));
    sale::Amounts current{}, caps{};
    for (int i = 0; i < sale::kElements; ++i) {
        current[static_cast<std::size_t>(i)] = info->getMaterialNum(static_cast<AttributeTypes>(i + 1));
        caps[static_cast<std::size_t>(i)] = info->getMaxMaterialNum(static_cast<AttributeTypes>(i + 1));
    }
    const sale::Totals t = sale::totals(chosen, current, caps, hub()->getSaleAdjustment());
    FontManager* fonts = FontManager::sharedFontManager();
    for (int i = 0; i < sale::kElements; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (CCNode* place = panel->getObjectFromIndex(static_cast<unsigned int>(kSymbolFirstAmount + i)))
            removeChildIfAny(place, kTagFirstAmount + i);
        fonts->addBMFontToFlash(panel, kSymbolFirstAmount + i,
                                std::to_string(t.current[k]) + "+" + std::to_string(t.gains[k]) + "/" + std::to_string(t.caps[k]),
                                FontManager::kBMFont20, 1, kTagFirstAmount + i);
    }
}

void YoukaiSaleSelectLayer::sellFrom(int step) {
    const std::vector<std::string> cards = getChosen();
    if (step <= kBonnouWarning) {
        if (cards.empty()) {
            showMessage(kNothingChosen);
            return;
        }
        PlayerInfo* info = player();
        sale::Amounts current{}, caps{};
        for (int i = 0; info && i < sale::kElements; ++i) {
            current[static_cast<std::size_t>(i)] = info->getMaterialNum(static_cast<AttributeTypes>(i + 1));
            caps[static_cast<std::size_t>(i)] = info->getMaxMaterialNum(static_cast<AttributeTypes>(i + 1));
        }
        std::vector<const MyCharacter*> chosen;
        for (const std::string& c : cards) chosen.push_back(owned(c));
        const std::vector<int> over = sale::overflowing(sale::totals(chosen, current, caps, hub()->getSaleAdjustment()));
        if (!over.empty()) {
            std::vector<std::string> names;
            IconImageInfos* icons = hub()->getIconImageInfos();
            for (int element : over) {
                IconImageInfo* icon = icons ? icons->getMaterialIconImageInfoByAttribute(element + 1) : nullptr;
                names.push_back(icon ? icon->getview_name() : std::to_string(element + 1));
            }
            showMessage(sale::overflowMessage(names));
            return;
        }
    }
    MyPartyArray* parties = hub()->getMyParties();
    auto any = [&](auto predicate) {
        return std::any_of(cards.begin(), cards.end(), [&](const std::string& c) {
            MyCharacter* y = owned(c);
            return y && predicate(*y);
        });
    };
    // The bonnou and party warnings show the youkai concerned in the compose confirmation's form; until
    // that form is here they ask in words, so no such youkai goes without a question.
    if (step == kBonnouWarning && any([](const MyCharacter& y) { return y.getBonusNum() > 0 || y.getSkillLevel() > 1; })) {
        ask("\n內含已強化的妖怪。\n確定嗎？", kBonnouWarning);
        return;
    }
    if (step != kPartyWarning && step <= kRarityWarning && any([](const MyCharacter& y) { return y.rarityCheck(); })) {
        ask(kRarityQuestion, kRarityWarning);
        return;
    }
    if ((step == kBonnouWarning || step == kRarityWarning || step == kPartyWarning) && parties &&
        any([&](const MyCharacter& y) { return parties->isPartiesMember(y.getMyCardNo()); })) {
        ask("\n內含隊伍中的妖怪。\n確定嗎？", kPartyWarning);
        return;
    }
    comControl();
}

void YoukaiSaleSelectLayer::showMessage(const std::string& text) {
    ShopCheckLayer* check = ShopCheckLayer::create();
    if (!check) return;
    m_step = kMessage;
    check->setMessage(text, 28);
    setChildLayer(check, kTagChild);
    m_childState = kChildNone;
    check->animeIn();
}

void YoukaiSaleSelectLayer::ask(const std::string& text, int step) {
    ShopAgreeLayer* question = ShopAgreeLayer::create();
    if (!question) return;
    m_step = step;
    question->setMode(1);
    question->setMessage(text, 28);
    setChildLayer(question, kTagChild);
    m_childState = kChildNone;
    question->animeIn();
}

void YoukaiSaleSelectLayer::comControl() {
    m_step = kSending;
    m_actionLocked = true;
    setFooterEnabled(false, false);
    if (ProceedLayer* busy = ProceedLayer::create()) {
        addChild(busy, 10, kTagBusy);
        busy->animeIn();
    }
    AmfLoader::sharedAmfLoader()->requestSellCharacter(this, callfuncO_selector(YoukaiSaleSelectLayer::responseCallback),
                                                       youkailist::idsText(getChosen()));
}

void YoukaiSaleSelectLayer::responseCallback(CCObject* object) {
    if (m_step != kSending) {
        CCLogError("YoukaiSaleSelectLayer", "a sale reply while not waiting: 不明錯誤");
        return;
    }
    removeChildIfAny(this, kTagBusy);
    setFooterEnabled(true, false);
    m_actionLocked = false;
    auto* reply = dynamic_cast<ServerObject*>(object);
    if (!reply || reply->getStatus() != kSuccess || !beginAMFResponseCheck(reply)) {
        m_step = kIdle;
        showMessage(getSeverErrorMessage(reply));
        return;
    }
    if (PlayerInfo* info = player())
        for (int i = 0; i < sale::kElements; ++i) {
            int amount = 0;
            if (amfGetValueArraysInt("player", kMaterialKeys[i], amount))
                info->setMaterialNum(static_cast<AttributeTypes>(i + 1), amount);
        }
    fullResetScrollPosition();
    updateForResult(getChosen());
    setNumberdList(CCArray::create());
    rebuildList();
    updateDisplayValues();
    m_step = kIdle;
}

void YoukaiSaleSelectLayer::updateForResult(const std::vector<std::string>& sold) {
    MyPartyArray* parties = hub()->getMyParties();
    for (const std::string& cardNo : sold) {
        if (parties && (parties->isPartiesMember(cardNo) || parties->isPartiesLeader(cardNo)))
            parties->outAllPartyMember(cardNo);
        if (MyCharacter* y = owned(cardNo)) y->changeStatus(MyCharacter::Tags::Sold);
    }
}

void YoukaiSaleSelectLayer::animeOut() {
    if (CCFlashPlayer* panel = getPanel()) panel->setSceneForIndex(kPanelOut);
    CharacterSelectLayer::animeOut();
}

void YoukaiSaleSelectLayer::endAnimeOut(CCNode* node) {
    auto* child = dynamic_cast<PopupLayer*>(node);
    const bool question = child && child != this && child->getParent() == this && m_step != kIdle && m_step != kSending;
    if (!question) {
        CharacterSelectLayer::endAnimeOut(node);
        return;
    }
    const int step = m_step;
    const bool yes = dynamic_cast<ShopAgreeLayer*>(child) && child->getSelected() == 1;
    removeChildLayer(kTagChild);
    m_step = kIdle;
    m_actionLocked = false;
    // A yes goes on to the next question, and after the last one the sale is sent.
    if (yes) sellFrom(nextWarning(step));
}

int YoukaiSaleSelectLayer::nextWarning(int step) {
    switch (step) {
        case kBonnouWarning: return kRarityWarning;
        case kRarityWarning: return kPartyWarning;
        default: return kSending;
    }
}

void YoukaiSaleSelectLayer::toggle(TouchSprite* cell) {
    std::vector<std::string> chosen = getChosen();
    const std::string cardNo = cell->getIdStr();
    const auto at = std::find(chosen.begin(), chosen.end(), cardNo);
    if (at != chosen.end()) {
        chosen.erase(at);
        playSECancel();
    } else if (static_cast<int>(chosen.size()) >= kMaxChosen) {
        playSECancel();
        return;
    } else {
        chosen.push_back(cardNo);
        playSESelect();
    }
    setNumberdList(arrayOf(chosen));
    // Every badge after the changed one moves: the cells in view are drawn again.
    for (unsigned int i = 0; i < getButtons()->count(); ++i)
        if (auto* c = dynamic_cast<TouchSprite*>(getButtons()->objectAtIndex(i));
            c && c->getTag() >= kTagFirstYoukai && c->getChildByTag(kTagPicture))
            updateItem(static_cast<int>(i), c->getTag() - kTagFirstYoukai);
}

void YoukaiSaleSelectLayer::saveScrollPosition(int offset) {
    GameManager::sharedGameManager()->setPrevYoukaiSaleScrollOffset(offset);
}

int YoukaiSaleSelectLayer::loadScrollPosition() { return GameManager::sharedGameManager()->getPrevYoukaiSaleScrollOffset(); }
