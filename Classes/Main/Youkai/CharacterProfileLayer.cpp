/*
 * Adds to the detail page a magnifier, a speaker and a row of bond peer tips that two arrows turn.
 * The additions are made in endAnimeIn, once the detail page has its parts. From then on
 * setKizunaPageCtrl is the one place that changes the shown page: it rebuilds the row from m_peers
 * and shows or hides the arrows, and the arrow callback only asks it for the page before or after.
 */
#include "CharacterProfileLayer.h"

#include <algorithm>
#include <tuple>

#include "CCFlashPlayer.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "TouchSprite.h"

namespace {

constexpr float kPress = 1.05f;
// The row of tips across the page's foot, right of the return button, between the arrows.
constexpr float kRowY = 340;
constexpr float kLeftArrowX = 185;
constexpr float kFirstTipX = 250;
constexpr float kTipStep = 90;
// With four tips this is 250 + 90 * 4 - 25 = 585. The last tip stands at 520, so the right arrow
// is 65 from it, just as the left arrow at 185 is 65 from the first tip.
constexpr float kRightArrowX = kFirstTipX + kTipStep * CharacterProfileLayer::kTipsPerPage - 25;

}  // namespace

bool CharacterProfileLayer::init() {
    if (!CharacterDetailEntityLayer::init()) return false;
    // A book entry is not a youkai of the box: nothing to keep on the server.
    m_favoriteChange = false;
    return true;
}

void CharacterProfileLayer::endAnimeIn(CCNode* node) {
    // Everything below hangs on the detail parts, so a page that is closing or has none gets no
    // buttons.
    if (isClosing() || !getDetailParts()) return;
    CharacterDetailEntityLayer::endAnimeIn(node);
    CCFlashPlayer* page = getDetailParts();
    FlashManager* flash = FlashManager::sharedFlashManager();
    if (youkai()) {
        for (auto [symbol, file, tag] : {std::tuple{kSymbolLoupe, "png/parts/config_loupe.png", kTagLoupe},
                                         std::tuple{kSymbolSpeaker, "png/button/config_speaker.png", kTagSpeaker}})
            if (TouchSprite* button = flash->addTouchSpriteToFlashSprite(
                    page, symbol, file, this, callfuncND_selector(CharacterProfileLayer::onButtonCallBack), tag,
                    getBtnTouchPriorityIs(), kPress))
                button->setMultiPush(true);
    }
    // Must be filled before setKizunaPageCtrl below, which takes the page count and the tips from
    // it.
    m_peers = bondPeers();
    for (auto [tag, file, x] : {std::tuple{kTagArrowLeft, "png/button/btn_arrow_left.png", kLeftArrowX},
                                std::tuple{kTagArrowRight, "png/button/btn_arrow_right.png", kRightArrowX}}) {
        TouchSprite* arrow = TouchSprite::create(file, this, callfuncND_selector(CharacterProfileLayer::onArrowCallBack),
                                                 tag, kPress);
        if (!arrow) continue;
        arrow->setTouchPriority(getBtnTouchPriorityIs());
        arrow->setPosition(CCPoint(x, kRowY));
        addChild(arrow, 2, tag);
    }
    // Comes after the arrows are added, since it also sets which of them is visible on the first
    // page.
    setKizunaPageCtrl(0);
}

int CharacterProfileLayer::getKizunaPageCount() const {
    // Rounds up: 4 peers give 7 / 4 = 1 page, 5 give 8 / 4 = 2, and none give 3 / 4 = 0.
    return static_cast<int>((m_peers.size() + kTipsPerPage - 1) / kTipsPerPage);
}

TouchSprite* CharacterProfileLayer::getArrow(int tag) { return dynamic_cast<TouchSprite*>(getChildByTag(tag)); }

void CharacterProfileLayer::setKizunaPageCtrl(int pageIndex) {
    const int pages = getKizunaPageCount();
    // No pages are handled apart because clamp needs an upper bound that is not below the lower
    // one, and pages - 1 would be -1.
    m_kizunaPage = pages > 0 ? std::clamp(pageIndex, 0, pages - 1) : 0;
    // The tips are children of one row node, so removing it takes the whole old page away before
    // the new one is built.
    removeChildIfAny(this, kTagKizunaTips);
    CCNode* row = CCNode::create();
    addChild(row, 2, kTagKizunaTips);
    const std::size_t first = static_cast<std::size_t>(m_kizunaPage) * kTipsPerPage;
    for (std::size_t i = first; i < m_peers.size() && i < first + kTipsPerPage; ++i)
        if (CCNode* tip = makeKizunaTip(m_peers[i])) {
            tip->setScale(kTipScale);
            // The place depends on the index within the page: peer 5 on page 1 has first = 4 and
            // stands in the second place, at 250 + 90 = 340.
            tip->setPosition(CCPoint(kFirstTipX + kTipStep * static_cast<float>(i - first), kRowY));
            row->addChild(tip, 0, static_cast<int>(i - first));
        }
    if (TouchSprite* left = getArrow(kTagArrowLeft)) left->setVisible(m_kizunaPage > 0);
    // On the last page, and with no pages at all, nothing follows and the right arrow is hidden.
    if (TouchSprite* right = getArrow(kTagArrowRight)) right->setVisible(m_kizunaPage + 1 < pages);
}

void CharacterProfileLayer::onArrowCallBack(CCNode* node, void* data) {
    if (!node || !data || *static_cast<int*>(data) != TouchSprite::kCallbackTap) return;
    // Arrows can be touched before the page is fully shown or while it closes; such taps are
    // dropped.
    if (getState() != kStateShown || isClosing()) return;
    playSESelect();
    setKizunaPageCtrl(m_kizunaPage + (node->getTag() == kTagArrowLeft ? -1 : 1));
}
