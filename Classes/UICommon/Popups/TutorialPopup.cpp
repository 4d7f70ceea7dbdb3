/*
 * Walks the player through the pages of one tutorial, with a talking cat, an optional arrow and an
 * optional picture for each. Each page runs as a loop: getData loads it, enter plays the cat's in
 * scene, setData shows the text and opens the tap target, and a tap in button moves to the next
 * index. When no page is left the cat's out scene leads to exit, which tells the receiver. Window
 * mode puts an opening window, closed by a tap, before the first page. The steps are joined by
 * one-time end callbacks of the animations.
 */
#include "TutorialPopup.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "FontManager.h"
#include "GameManager.h"
#include "PopupLayer.h"
#include "SoundManager.h"
#include "TutorialInfos.h"

namespace {

constexpr const char* kTag = "TutorialPopup";

constexpr int kWindowJingle = 2;
constexpr float kTextSize = 30;
constexpr const char* kPictureFolder = "png/tutrial/";
const CCSize kTapArea(640, 1096);
// Both tap targets lie over the pictures and the window.
constexpr int kZTapTarget = 5;

// Shows the scene from its start, also when it is the scene already shown.
void restart(CCFlashPlayer* player, unsigned int scene) {
    // placeArrow runs in both enter and setData, so the arrow is asked for the same scene twice on
    // one page; the second request takes this path.
    if (player->getCurrentSceneIndex() == static_cast<int>(scene)) player->removeScene();
    player->setSceneForIndex(scene);
}

}  // namespace

bool TutorialPopup::init() {
    if (!CCLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    return true;
}

// The hidden face still needs a file, because enter sets the picture whether or not the cat is
// shown.
std::string TutorialPopup::getFaceFileName(int face) {
    switch (face) {
        case 1: return "png/tutrial/tutrial_cat_face_a.webp";
        case 2: return "png/tutrial/tutrial_cat_face_s.webp";
        case 3:
        case kHiddenCatFace: return "png/tutrial/tutrial_cat_face_d.webp";
        // Faces without a file of their own show the plain face.
        default: return "png/tutrial/tutrial_cat_face.webp";
    }
}

void TutorialPopup::setNekoText2(const std::string& text) { setNekoText(FontManager::enableLineBreak(text)); }

// Touches are claimed while the pages run and let through once finished, except with m_myPagePopup
// set, when they are claimed to the end.
bool TutorialPopup::ccTouchBegan(CCTouch*, CCEvent*) { return m_myPagePopup || !m_finished; }

void TutorialPopup::show(const std::string& key, bool releaseOnLastPage, bool windowMode) {
    m_releaseOnLastPage = releaseOnLastPage;
    m_windowMode = windowMode;
    m_label = key;
    m_index = 0;
    // In window mode the children are built before the pages are looked up; a key without pages is
    // noticed in waitNewWindowOut, after the window has closed.
    if (windowMode) {
        createItem();
        if (CCFlashPlayer* window = childPlayer(kTagWindow)) {
            window->setEndCallbackOnce(this, callfuncN_selector(TutorialPopup::waitNewWindowIn));
            window->setSceneForIndex(kWindowIn);
            window->setVisible(true);
        }
        SoundManager::GetInstance()->PlayJingle(kWindowJingle, false);
        return;
    }
    // Here the first page is loaded before createItem, so a key without pages leaves no children
    // behind.
    if (!getData()) {
        endWithoutPages();
        return;
    }
    createItem();
    enter();
}

void TutorialPopup::endWithoutPages() {
    CCLog("%s: tutorial '%s' has no pages; nothing is shown", kTag, m_label.c_str());
    m_finished = true;
    setTouchEnabled(false);
    // In window mode the children already exist, so the popup takes itself away. The removal may
    // free it, so it stays the last step.
    if (m_windowMode && getParent()) removeFromParentAndCleanup(true);
}

// A missing info object, dictionary or key all count as 0 pages, which getData reports as false.
int TutorialPopup::getPageCount() const {
    TutorialInfos* infos = GameManager::sharedGameManager()->getTutorialInfos();
    CCDictionary* tutorials = infos ? infos->getTutorials() : nullptr;
    auto* pages = tutorials ? dynamic_cast<CCArray*>(tutorials->objectForKey(m_label)) : nullptr;
    return pages ? static_cast<int>(pages->count()) : 0;
}

// Loads the page at m_index into the fields enter and setData read. False also marks the end: with
// three pages the indexes are 0 to 2, and the tap that raises it to 3 gets false. The fields then
// keep the last page's values, which the cat's out scene still uses.
bool TutorialPopup::getData() {
    if (m_index < 0 || m_index >= getPageCount()) return false;
    // A page count above 0 has already proved that the infos, the dictionary and the array exist,
    // so they are not tested again.
    CCDictionary* tutorials = GameManager::sharedGameManager()->getTutorialInfos()->getTutorials();
    auto* pages = static_cast<CCArray*>(tutorials->objectForKey(m_label));
    auto* page = dynamic_cast<TutorialInfo*>(pages->objectAtIndex(static_cast<unsigned int>(m_index)));
    if (!page) return false;
    setAlign(page->getAlign());
    setNekoType(page->getFace());
    setNekoPos(CCPoint(kCatX, static_cast<float>(page->getPos())));
    setNekoText2(page->getText());
    setImageName(page->getImageName());
    if (TutorialArrow* arrow = page->getArrow()) {
        setArrowType(arrow->getFlashScene());
        setArrowPos(CCPoint(static_cast<float>(arrow->getXPos()), static_cast<float>(arrow->getYPos())));
    } else {
        // -1 stands for no arrow; the old position stays in place but placeArrow does not use it.
        setArrowType(-1);
    }
    return true;
}

CCFlashPlayer* TutorialPopup::childPlayer(int tag) { return dynamic_cast<CCFlashPlayer*>(getChildByTag(tag)); }

CCNode* TutorialPopup::addTapTarget(int tag, SEL_MenuHandler selector) {
    CCMenuItem* item = CCMenuItem::create(this, selector);
    // The item has no picture, so its content size alone makes it tappable.
    item->setContentSize(kTapArea);
    item->setAnchorPoint(CCPoint(0, 0));
    item->setPosition(CCPoint(0, 0));
    CCMenu* menu = CCMenu::createWithItem(item);
    menu->setPosition(CCPoint(0, 0));
    // The menu must be asked before the popup itself, whose ccTouchBegan would claim the touch
    // first.
    menu->setTouchPriority(getTouchPriority() - 1);
    addChild(menu, kZTapTarget, tag);
    return menu;
}

void TutorialPopup::createItem() {
    // Visibility is the switch for taps: a CCMenu ignores touches while hidden. setData turns it
    // on, enter and button turn it off.
    addTapTarget(kTagTapTarget, menu_selector(TutorialPopup::button))->setVisible(false);
    // The arrow and the cat are two players of the same animation, and each tag doubles as the
    // z-order. A player that fails to load is logged and skipped, so later code looks it up and
    // tests for null.
    for (int tag : {kTagArrow, kTagCat}) {
        CCFlashPlayer* cat = CCFlashPlayer::create(kCatAnimation);
        if (!cat) {
            CCLogError(kTag, "animation '%s' could not be loaded", kCatAnimation);
            continue;
        }
        cat->setAnchorPoint(CCPoint(0, 0));
        cat->setVisible(false);
        addChild(cat, tag, tag);
    }
    for (int tag : {kTagWindow, kTagWindowFrame}) {
        CCFlashPlayer* window = CCFlashPlayer::create(kWindowAnimation);
        if (!window) {
            CCLogError(kTag, "animation '%s' could not be loaded", kWindowAnimation);
            continue;
        }
        window->setVisible(false);
        // The frame player is set to its scene once; afterwards just its visibility changes, shown
        // by setData in window mode and hidden by button between pages.
        if (tag == kTagWindowFrame) window->setSceneForIndex(kWindowFrame);
        addChild(window, tag, tag);
    }
}

void TutorialPopup::placeArrow() {
    CCFlashPlayer* arrow = childPlayer(kTagArrow);
    if (!arrow) return;
    if (m_arrowType == -1) {
        arrow->setVisible(false);
        return;
    }
    restart(arrow, static_cast<unsigned int>(m_arrowType));
    arrow->setPosition(m_arrowPos);
    arrow->setVisible(true);
}

void TutorialPopup::enter() {
    placeArrow();
    if (CCFlashPlayer* cat = childPlayer(kTagCat)) {
        cat->setPosition(m_nekoPos);
        cat->setChangeImageData(kFacePicture, getFaceFileName(m_nekoType).c_str());
        // The end of the in scene moves the page on to setData, so the cat plays even when its
        // face is the hidden one.
        cat->setEndCallbackOnce(this, callfuncN_selector(TutorialPopup::wait));
        restart(cat, kCatIn);
        cat->setVisible(m_nekoType != kHiddenCatFace);
    }
    // The old picture goes even when the new page has none; otherwise it would stay under the new
    // text.
    if (CCNode* old = getChildByTag(kTagPicture)) old->removeFromParentAndCleanup(true);
    if (!m_imageName.empty()) {
        const std::string file = kPictureFolder + m_imageName;
        if (CCSprite* picture = CCSprite::create(file.c_str())) {
            picture->setAnchorPoint(CCPoint(0, 0));
            picture->setPosition(CCPoint(0, 0));
            addChild(picture, kTagPicture, kTagPicture);
        } else {
            CCLogError(kTag, "tutorial '%s' page %d: picture '%s' could not be loaded", m_label.c_str(), m_index,
                       file.c_str());
        }
    }
    if (CCNode* window = getChildByTag(kTagWindow)) window->setVisible(false);
    if (CCNode* target = getChildByTag(kTagTapTarget)) target->setVisible(false);
}

void TutorialPopup::writeCatText() {
    CCFlashPlayer* cat = childPlayer(kTagCat);
    if (!cat) return;
    // Alignment 0 is passed on as 0 and any other value as 1.
    FontManager::sharedFontManager()->addTTFontToFlash(cat, kCatTextSymbol, m_nekoText, FontManager::kTTFFontChiauHei,
                                                       kTextSize, ccc3(0, 0, 0), m_align == 0 ? 0 : 1, 0, 1);
}

void TutorialPopup::wait(CCNode*) { setData(); }

void TutorialPopup::setData() {
    if (CCFlashPlayer* cat = childPlayer(kTagCat)) {
        cat->setPosition(m_nekoPos);
        restart(cat, kCatTalking);
        writeCatText();
    }
    placeArrow();
    CCNode* target = getChildByTag(kTagTapTarget);
    if (target) target->setVisible(true);
    // With three pages this holds at index 2. The popup then stays up showing the last page with
    // its tap target off, so button does not run and exit is not reached from here.
    if (m_releaseOnLastPage && m_index >= getPageCount() - 1) {
        m_finished = true;
        if (target) target->setVisible(false);
        if (m_myPagePopup) setTouchPriority(kHomeLastPagePriority);
    }
    if (m_windowMode)
        if (CCNode* frame = getChildByTag(kTagWindowFrame)) frame->setVisible(true);
}

void TutorialPopup::button(CCObject*) {
    PopupLayer::playSESelect();
    ++m_index;
    if (getData()) {
        enter();
    } else {
        if (CCFlashPlayer* cat = childPlayer(kTagCat)) {
            cat->setEndCallbackOnce(this, callfuncN_selector(TutorialPopup::exit));
            restart(cat, kCatOut);
            writeCatText();
        }
        // The last page's arrow stays while the cat leaves, unless that page had none.
        if (CCNode* arrow = getChildByTag(kTagArrow)) arrow->setVisible(m_arrowType != -1);
        // Closed before the out scene plays, so a second tap cannot raise the index or start the
        // scene again.
        if (CCNode* target = getChildByTag(kTagTapTarget)) target->setVisible(false);
    }
    if (CCNode* frame = getChildByTag(kTagWindowFrame)) frame->setVisible(false);
}

void TutorialPopup::exit(CCNode*) {
    m_finished = true;
    // The parent is asked first, and m_myPage serves when the parent is no receiver.
    TutorialPopupCloseCheck* receiver = dynamic_cast<TutorialPopupCloseCheck*>(getParent());
    if (!receiver) receiver = dynamic_cast<TutorialPopupCloseCheck*>(m_myPage);
    // The receiver may remove the popup; keep it alive until this call is done.
    CCRefPtr<TutorialPopup> self(this);
    if (receiver) receiver->closeFinishCallback2(this);
    // Nobody heard the close, so nobody would take the finished narration away: left in place it would
    // stay over the screen (and in the main scene's dialog slot) for good.
    if ((m_windowMode || !receiver) && getParent()) removeFromParentAndCleanup(true);
}

void TutorialPopup::waitNewWindowIn(CCNode*) {
    if (CCFlashPlayer* window = childPlayer(kTagWindow)) window->setSceneForIndex(kWindowWaiting);
    // Added once the window has fully opened, so a tap during its in scene cannot close it.
    addTapTarget(kTagWindowTapTarget, menu_selector(TutorialPopup::button2));
}

void TutorialPopup::button2(CCObject*) {
    PopupLayer::playSESelect();
    // Taking the target away first lets the out scene start just once.
    removeChildByTag(kTagWindowTapTarget, true);
    if (CCFlashPlayer* window = childPlayer(kTagWindow)) {
        window->setEndCallbackOnce(this, callfuncN_selector(TutorialPopup::waitNewWindowOut));
        window->setSceneForIndex(kWindowOut);
    }
}

void TutorialPopup::waitNewWindowOut(CCNode*) {
    // m_index is still 0 from show, so this loads the first page.
    if (getData())
        enter();
    else
        endWithoutPages();
}
