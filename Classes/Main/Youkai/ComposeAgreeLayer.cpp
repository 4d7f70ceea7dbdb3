/*
 * Builds a yes/no popup whose scenes come from a table indexed by mode and whose face clip is
 * filled from the show list. init copies the mode's scene numbers before the inherited set-up,
 * createLayer loads that mode's animation, and the two in-animation steps place the faces. The
 * opener sets the list after create and before the popup has come in, as the faces are not redrawn
 * later.
 */
#include "ComposeAgreeLayer.h"

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCValue.h"
#include "FlashManager.h"

namespace {

struct ModeScenes {
    const char* animation;
    int in, wait, out;
};
// One row per mode: mode 3 plays scenes 9, 10 and 11 of character_list_popup, while mode 2 plays
// the same numbers of synthesis_popup.
constexpr ModeScenes kScenes[ComposeAgreeLayer::kModes] = {
    {"synthesis_popup", 0, 1, 2},   {"synthesis_popup", 3, 4, 5},       {"synthesis_popup", 9, 10, 11},
    {"character_list_popup", 9, 10, 11}, {"synthesis_popup", 15, 16, 17},
};
constexpr int kNothing[] = {-1};
const PopupChangeFlashImage kNoImages[] = {{-1, ""}};
constexpr int kButtonPlaces[] = {ComposeAgreeLayer::kSymbolNo, ComposeAgreeLayer::kSymbolYes, -1};

}  // namespace

ComposeAgreeLayer* ComposeAgreeLayer::create(int mode) {
    auto* layer = new ComposeAgreeLayer();
    if (layer->init(mode)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool ComposeAgreeLayer::init(int mode) {
    // A mode outside 0 to 4 leaves the inherited scene numbers and still lets init go on; animeIn
    // is what refuses it.
    m_agreeMode = mode;
    if (mode >= 0 && mode < kModes) {
        m_inScene = kScenes[mode].in;
        m_waitScene = kScenes[mode].wait;
        m_outScene = kScenes[mode].out;
    }
    return ShopDialogTypeLayer::init();
}

void ComposeAgreeLayer::createLayer() {
    if (getPlayer()) return;
    // An unknown mode falls back to row 0, which keeps the index inside the table.
    const char* animation = kScenes[m_agreeMode >= 0 && m_agreeMode < kModes ? m_agreeMode : 0].animation;
    if (CCFlashPlayer* player = CCFlashPlayer::create(animation))
        addChild(player, 0, kTagPlayer);
    else
        CCLogError("ComposeAgreeLayer", "animation '%s' cannot be loaded", animation);
}

void ComposeAgreeLayer::animeIn() {
    if (m_agreeMode < 0 || m_agreeMode >= kModes) {
        CCLogError("ComposeAgreeLayer", "%s function:%s line:%d", "ComposeAgreeLayer", "animeIn", __LINE__);
        return;
    }
    ShopDialogTypeLayer::animeIn();
    setFaceVisual();
}

void ComposeAgreeLayer::endAnimeIn(CCNode* node) {
    ShopDialogTypeLayer::endAnimeIn(node);
    // Placed again once the inherited step has run, but not on a popup already on its way out.
    if (!isClosing()) setFaceVisual();
}

void ComposeAgreeLayer::setFaceVisual() {
    CCFlashPlayer* player = getPlayer();
    auto* clip = player ? dynamic_cast<CCMovieClip*>(player->getObjectFromIndex(kSymbolFaces)) : nullptr;
    if (!clip) return;
    FlashManager* flash = FlashManager::sharedFlashManager();
    const unsigned shown = m_showList ? m_showList->count() : 0;
    // With three ids, places 0 to 2 get faces and 3 to 9 are emptied and hidden; ids past the
    // tenth are not shown.
    for (unsigned i = 0; i < static_cast<unsigned>(kFaces); ++i) {
        CCNode* place = clip->getObjectFromIndex(i);
        if (!place) continue;
        place->removeAllChildrenWithCleanup(true);
        auto* id = i < shown ? dynamic_cast<CCString*>(m_showList->objectAtIndex(i)) : nullptr;
        CCFlashPlayer* face = id ? flash->createFaceSet2(id->getCString(), false) : nullptr;
        place->setVisible(face != nullptr);
        if (!face) continue;
        const CCSize& size = place->getContentSize();
        face->setPosition(CCPoint(size.width / 2, size.height / 2));
        place->addChild(face);
    }
}

const int* ComposeAgreeLayer::removeTagsIn() { return kNothing; }
const int* ComposeAgreeLayer::removeTagsWait() { return kNothing; }
const int* ComposeAgreeLayer::removeTagsOut() { return kNothing; }
const PopupChangeFlashImage* ComposeAgreeLayer::overlapsIn() { return kNoImages; }
const PopupChangeFlashImage* ComposeAgreeLayer::overlapsWait() { return kNoImages; }
const PopupChangeFlashImage* ComposeAgreeLayer::overlapsOut() { return kNoImages; }
// Paired by position with m_textures: symbol 2 gets BUTTON_NO, symbol 3 BUTTON_YES, and -1 and
// nullptr close the two lists.
const int* ComposeAgreeLayer::overlapButtonTagsWait() { return kButtonPlaces; }
const char* const* ComposeAgreeLayer::overlapButtonTexturesWait() { return m_textures; }
const int* ComposeAgreeLayer::overlapMessageTagsWait() { return kNothing; }
const PopupMessageItem* ComposeAgreeLayer::overlapMessagesItemWait() { return &m_messageItem; }
