/*
 * Lets the player set a number from 0 to 999 digit by digit and passes the answer to the summon
 * screen that holds the dialog. After creation, animeIn has to run; the digits are drawn and the
 * buttons and turning areas added only when its scene ends. Each turn goes through setValue, which
 * bounds the number and redraws the drums. The first OK or cancel is latched and the closing scene
 * plays; endAnimeOut then searches the parents for the NormalSummonLayer, which reads the value
 * and removes the dialog.
 */
#include "DrumDialog.h"

#include <string>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "FlashManager.h"
#include "NormalSummonLayer.h"
#include "PopupLayer.h"
#include "TouchSprite.h"

namespace {

constexpr const char* kTag = "DrumDialog";
constexpr float kPressScale = 1.05f;
constexpr int kTagDigitButtons = 100;
// The callbacks receive a pointer to an int state; a null pointer or a state other than a tap is
// ignored.
bool isTap(void* state) { return state && *static_cast<int*>(state) == TouchSprite::kCallbackTap; }
// With 407, drum 0 gives 4, drum 1 gives 40 % 10 = 0 and drum 2 gives 7.
int digitOf(int value, int drum) {
    const int place = drum == 0 ? 100 : drum == 1 ? 10 : 1;
    return (value / place) % 10;
}

}  // namespace

DrumDialog* DrumDialog::create(int material, int value, int owned, int touchPriority) {
    auto* dialog = new DrumDialog();
    if (dialog->init(material, value, owned, touchPriority)) {
        dialog->autorelease();
        return dialog;
    }
    dialog->release();
    return nullptr;
}

bool DrumDialog::init(int material, int value, int owned, int touchPriority) {
    if (!CCLayer::init()) return false;
    m_material = material;
    m_owned = owned;
    // Bounded to three digits, not to what is owned: a larger amount can be shown and is cut down
    // only when the dialog closes.
    m_value = value < 0 ? 0 : value > kMaxValue ? kMaxValue : value;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "the animation '%s' cannot be loaded", kAnimation);
        return false;
    }
    const std::string n = std::to_string(material);
    // The material number is part of the picture names: material 3 replaces the sample icon by
    // png/item/i_item_013.png.
    player->setChangeImageData("i_item_011.png", ("png/item/i_item_01" + n + ".png").c_str());
    player->setChangeImageData("d_name_001.png", ("png/summon/d_name_00" + n + ".png").c_str());
    player->setChangeImageData("i_att_001.png", ("png/summon/i_att_00" + n + ".png").c_str());
    addChild(player, 0, kTagPlayer);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
    return true;
}

// Claims each touch it is offered, wherever it lands.
bool DrumDialog::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

CCFlashPlayer* DrumDialog::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void DrumDialog::setValue(int value) {
    m_value = value < 0 ? 0 : value > kMaxValue ? kMaxValue : value;
    // Outside the waiting scene the value is only stored; endAnimeIn draws it once waiting begins.
    if (m_waiting) showDigits();
}

void DrumDialog::turn(int drum, int step) {
    if (drum < 0 || drum > 2) return;
    const int place = drum == 0 ? 100 : drum == 1 ? 10 : 1;
    const int digit = digitOf(m_value, drum);
    // Adding 10 keeps the sum from being negative before the last remainder: digit 0 with step -1
    // gives 9. Nothing carries over to the next drum, so 930 with its hundreds turned up becomes
    // 30.
    const int turned = (digit + step % 10 + 10) % 10;
    setValue(m_value + (turned - digit) * place);
}

void DrumDialog::showDigits() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    // Past what is owned the drums turn red: OK will bring the amount back to the owned one.
    const char* colour = m_value > m_owned ? "r" : "b";
    for (int drum = 0; drum < 3; ++drum) {
        const int digit = digitOf(m_value, drum);
        // A digit 0 has 1 above it and 9 below; adding 9 is a step down without a negative
        // remainder. Picture k of a drum goes to symbol 6 + 3 * drum + k, so the tens use 9 to 11.
        const int shown[3] = {(digit + 1) % 10, digit, (digit + 9) % 10};
        for (int k = 0; k < 3; ++k)
            flash->changeDisplayFrameOfFlashSprite(player, kSymbolDigits + 3 * drum + k,
                                                   std::string("png/summon/d_num_") + colour + "0" +
                                                       std::to_string(shown[k]) + ".png");
    }
}

void DrumDialog::animeIn() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setEndCallbackOnce(this, callfuncN_selector(DrumDialog::endAnimeIn));
    player->setSceneForIndex(kSceneIn);
}

void DrumDialog::endAnimeIn(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setSceneForIndex(kSceneWait);
    m_waiting = true;
    showDigits();
    FlashManager* flash = FlashManager::sharedFlashManager();
    // One below the dialog's own priority, so the buttons are offered a touch before ccTouchBegan
    // claims it.
    const int priority = getTouchPriority() - 1;
    flash->addTouchSpriteToFlashSprite(player, kSymbolOk, kOkPicture, this, callfuncND_selector(DrumDialog::onOk), -1,
                                       priority, kPressScale);
    flash->addTouchSpriteToFlashSprite(player, kSymbolCancel, kCancelPicture, this,
                                       callfuncND_selector(DrumDialog::onCancel), -1, priority, kPressScale);
    // The digits above and below each drum turn it; the digit itself does nothing.
    for (int drum = 0; drum < 3; ++drum)
        for (int k : {0, 2}) {
            CCNode* place = player->getObjectFromIndex(static_cast<unsigned int>(kSymbolDigits + 3 * drum + k));
            if (!place) continue;
            TouchSprite* area = TouchSprite::create(place->boundingBox().size, this,
                                                    callfuncND_selector(DrumDialog::onDigit), kTagDigitButtons, 1.0f);
            if (!area) continue;
            // Drum and direction share one number: the area below the tens holds 1 * 2 + 1 = 3,
            // which onDigit splits into drum 1 and step -1.
            area->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(drum * 2 + (k == 0 ? 0 : 1))));
            area->setMultiPush(true);
            area->setTouchPriority(priority);
            // The box is in the space of the place's parent, so the area has to be added to that
            // same parent.
            const CCRect box = place->boundingBox();
            area->setPosition(CCPoint(box.getMidX(), box.getMidY()));
            if (place->getParent()) place->getParent()->addChild(area, 10, kTagDigitButtons + drum * 2 + (k == 0 ? 0 : 1));
        }
}

void DrumDialog::onDigit(CCNode* node, void* state) {
    if (!isTap(state) || m_answered || !node) return;
    const auto code = static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData()));
    PopupLayer::playSESelect();
    turn(code / 2, code % 2 == 0 ? 1 : -1);
}

void DrumDialog::onOk(CCNode*, void* state) {
    if (!isTap(state) || m_answered) return;
    PopupLayer::playSESelect();
    animeOut(true);
}

void DrumDialog::onCancel(CCNode*, void* state) {
    if (!isTap(state) || m_answered) return;
    PopupLayer::playSECancel();
    animeOut(false);
}

void DrumDialog::animeOut(bool accepted) {
    if (m_answered) return;
    // Latched first, so a second tap or the back key during the closing scene can neither change
    // the answer nor restart the scene.
    m_answered = true;
    m_accepted = accepted;
    m_waiting = false;
    CCFlashPlayer* player = getPlayer();
    // Without a player no scene end would call back, so the last step runs directly.
    if (!player) {
        endAnimeOut(nullptr);
        return;
    }
    player->setEndCallbackOnce(this, callfuncN_selector(DrumDialog::endAnimeOut));
    player->setSceneForIndex(kSceneOut);
}

void DrumDialog::endAnimeOut(CCNode*) {
    // The direct parent is the plain layer made by openDrumDialog, so the search climbs further.
    // closeDrumDialog takes this dialog out of the tree, hence the return straight after it.
    for (CCNode* n = getParent(); n; n = n->getParent())
        if (auto* screen = dynamic_cast<NormalSummonLayer*>(n)) {
            screen->closeDrumDialog(m_accepted);
            return;
        }
}
