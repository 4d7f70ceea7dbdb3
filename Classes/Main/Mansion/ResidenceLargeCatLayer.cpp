#include "ResidenceLargeCatLayer.h"

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "DialogFrame.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "ResidenceCatLayer.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "ResidenceLargeCatLayer";
const ccColor3B kTextColour{255, 255, 255};
}  // namespace

bool ResidenceLargeCatLayer::init(MainScene* scene) {
    if (!MainLayer::init(scene)) return false;
    m_param = ResidenceData::takeFrom(scene);
    if (!m_param) m_param = ResidenceData::create();
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    addChild(player, 0, kTagPlayer);
    return true;
}

CCFlashPlayer* ResidenceLargeCatLayer::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void ResidenceLargeCatLayer::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(static_cast<unsigned int>(scene()));
    FontManager::sharedFontManager()->setTTFontToFlash(player, kSymbolText, text(), FontManager::kTTFFontChiauHei,
                                                       kTextSize, kTextColour, 1, 0, 0);
    fill(player);
    endAnimeIn(player);
}

void ResidenceLargeCatLayer::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    auto* symbol = player ? FlashSymbol::as<CCFlashSprite>(player, kSymbolClose, kTag) : nullptr;
    if (!symbol || m_close) return;
    m_close = createButtonForTouch(symbol, kClosePicture, this, callfuncND_selector(ResidenceLargeCatLayer::closePressed),
                                   kTagClose, getPartsTouchPriority(1));
    if (!m_close) return;
    symbol->setVisible(false);
    player->addChild(m_close);
}

void ResidenceLargeCatLayer::animeOut() {
    if (m_close) m_close->setTouchDisable();
}

void ResidenceLargeCatLayer::closePressed(CCNode*, void* state) {
    if (!DialogFrame::isTap(state)) return;
    onClickKeyBackCallBack();
}

void ResidenceLargeCatLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    if (!scene || scene->getDialog()) return;
    PopupLayer::playSECancel();
    if (m_close) m_close->setTouchDisable();
    scene->setArgs(m_param.get());
    scene->prepareMainLayer(ResidenceCatLayer::kScreen);
}

bool ResidenceLargeCatLayer::canDateChanged() {
    MainScene* scene = getMainScene();
    return !scene || !scene->getDialog();
}
