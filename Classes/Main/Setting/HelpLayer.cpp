/*
 * Walks a tree of help entries one level at a time and shows a leaf's page in a web view. m_level
 * is the id whose children are on screen; refreshLayer turns them into buttons, and a tap is
 * mapped back to its entry through the button's tag. A tap on a branch and a step back both only
 * change m_level and schedule refreshLater, which rebuilds the rows. The back key closes an open
 * page first, then climbs a level, then leaves the screen. init has to succeed first, because it
 * sets up the tree and arrays that the other methods use without null checks.
 */
#include "HelpLayer.h"

#include "CCFileUtils.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCValue.h"
#include "FontManager.h"
#include "GameManager.h"
#include "HelpMenuInfo.h"
#include "HelpMenuInfos.h"
#include "MainScene.h"
#include "OtherRules.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"
#include "WebViewDialogLayer.h"

namespace {
constexpr const char* kTag = "HelpLayer";
constexpr int kScreenOther = 801;
constexpr float kTitleSize = 26;
const ccColor3B kTitleColour{40, 30, 20};
}  // namespace

// The object starts with one reference: on success the autorelease pool takes it over, so a caller
// that keeps the layer must retain it or add it to a parent. A failed init drops that reference at
// once and gives null.
HelpLayer* HelpLayer::create(MainScene* scene) {
    auto* layer = new HelpLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool HelpLayer::init(MainScene* scene) {
    if (!OtherScreen::init(scene)) return false;
    m_rows = CCArray::create();
    m_entries = CCArray::create();
    // An unreadable file is logged and replaced by a newly created HelpMenuInfos, because the rest
    // of the class calls through m_help without checking it.
    m_help = HelpMenuInfos::deserialize(kHelpFile);
    if (!m_help) {
        CCLogError(kTag, "'%s' could not be read", kHelpFile);
        m_help = HelpMenuInfos::create();
    }
    // The support popup names the entry to start at; anything else starts at the top.
    if (auto* start = scene ? dynamic_cast<CCString*>(scene->getArgs()) : nullptr) {
        const std::string id = start->getCString();
        // The id must exist and have children, since a leaf would give an empty list. Otherwise
        // m_level stays at kTop.
        if (m_help->getHelpMenuInfoById(id) && m_help->getChildrenById(id)->count() > 0) m_level = id;
    }
    // Cleared even when the id was refused, so the argument is not read a second time. The id was
    // copied into a string before this.
    if (scene) scene->setArgs(nullptr);
    TouchListLayer* list = TouchListLayer::create(this);
    if (!list) return false;
    list->setMargin(16);
    list->setListRect(CCRect(10, 140, 620, 760));
    list->setMaskTouchPriority(getPartsTouchPriority(2));
    addChild(list, 1, kTagList);
    return true;
}

TouchListLayer* HelpLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

// Detaches the old buttons, then builds one for each child of m_level. It must not run inside a
// row button's callback, because it removes that very button; the callbacks go through
// refreshLater for this reason.
void HelpLayer::refreshLayer() {
    for (unsigned int i = 0; i < m_rows->count(); ++i)
        if (auto* b = dynamic_cast<CCNode*>(m_rows->objectAtIndex(i))) b->removeFromParentAndCleanup(true);
    m_rows = CCArray::create();
    m_entries = m_help->getChildrenById(m_level);
    for (unsigned int i = 0; i < m_entries->count(); ++i) {
        auto* entry = dynamic_cast<HelpMenuInfo*>(m_entries->objectAtIndex(i));
        // The tag carries the position in m_entries, not in m_rows. The third entry (i = 2) gets
        // 101 + 2 = 103, so a skipped row leaves a gap in the tags but the remaining ones still
        // find the right entry.
        TouchSprite* button = TouchSprite::create(kEntryPicture, this, callfuncND_selector(HelpLayer::onHelpButtonCallBack),
                                                  kTagFirstEntry + static_cast<int>(i), kPressScale);
        if (!button || !entry) continue;
        button->setTag(kTagFirstEntry + static_cast<int>(i));
        button->setTouchPriority(getPartsTouchPriority(1));
        if (CCLabelTTF* title = CCLabelTTF::create(entry->getname().c_str(),
                                                   FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei).c_str(), kTitleSize)) {
            title->setColor(kTitleColour);
            const CCSize size = button->getContentSize();
            title->setPosition(ccp(size.width / 2, size.height / 2));
            button->addChild(title);
        }
        m_rows->addObject(button);
    }
    if (TouchListLayer* list = getList()) list->refresh(m_rows.get(), true);
}

void HelpLayer::buildWaitScene() {
    addButton(kSymbolReturn, "png/button/btn_return.png", callfuncND_selector(HelpLayer::onReturn), kTagReturn);
}

void HelpLayer::animeIn() {
    OtherScreen::animeIn();
    // m_level may already have been moved by init to the entry the caller named, so the first list
    // shown need not be the top one.
    m_entries = m_help->getChildrenById(m_level);
    refreshLayer();
}

void HelpLayer::animeOut() {
    OtherScreen::animeOut();
    if (TouchListLayer* list = getList()) list->animeOut(nullptr, nullptr);
}

void HelpLayer::onHelpButtonCallBack(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    // Undoes the tag offset: 103 gives index 2. A negative index is refused before the cast to
    // unsigned, where it would become a huge number.
    const int index = node->getTag() - kTagFirstEntry;
    auto* entry = index >= 0 && static_cast<unsigned int>(index) < m_entries->count()
                      ? dynamic_cast<HelpMenuInfo*>(m_entries->objectAtIndex(static_cast<unsigned int>(index)))
                      : nullptr;
    if (!entry) return;
    PopupLayer::playSESelect();
    // Children win over a file: an entry that has both opens its level, and its page is not shown.
    if (m_help->getChildrenById(entry->getid())->count() > 0) {
        m_level = entry->getid();
        // The buttons of this level go with the rebuild: after this callback.
        scheduleOnce(schedule_selector(HelpLayer::refreshLater), 0);
        return;
    }
    if (!entry->getfile().empty()) openPage(entry->getfile());
    // No rebuild follows for a leaf, so the existing rows and the screen's own buttons are enabled
    // here. On the branch path refreshLater does it.
    setAllTouchEnabled(m_rows.get(), true, false);
    setButtonsEnabled(true);
}

bool HelpLayer::openPage(const std::string& file) {
    // An empty path means the name was refused, and nothing is opened.
    const std::string path = other::helpPagePath(file);
    MainScene* scene = getMainScene();
    if (path.empty() || !scene) return false;
    const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    WebViewDialogLayer* page = WebViewDialogLayer::create();
    if (!page) return false;
    // The handler is set before the page starts, so closing it takes the dialog off the main scene
    // again. The false passed to animeIn marks the text as a local path and not an address.
    page->addCloseHandler(this, callfunc_selector(HelpLayer::onPageClosed));
    scene->addDialog(page);
    page->animeIn(full, false);
    return true;
}

void HelpLayer::onPageClosed() {
    if (MainScene* scene = getMainScene()) scene->removeDialog();
}

void HelpLayer::onReturn(CCNode*, void* state) {
    if (!tapped(state)) return;
    // The button takes the same route as the back key, so both climb and leave by the same rules.
    onClickKeyBackCallBack();
    setButtonsEnabled(true);
}

void HelpLayer::onClickKeyBackCallBack() {
    MainScene* scene = getMainScene();
    // An open page takes the key alone; the level below it does not change.
    if (auto* page = scene ? dynamic_cast<WebViewDialogLayer*>(scene->getDialog()) : nullptr) {
        PopupLayer::playSECancel();
        page->animeOut();
        return;
    }
    PopupLayer::playSECancel();
    HelpMenuInfo* here = m_help->getHelpMenuInfoById(m_level);
    // A level whose parent is missing or itself has nowhere to climb to: the screen is left.
    const std::string parent = here ? here->getparent_id() : std::string();
    // With parent "0" a level climbs to the top, and the next press leaves because m_level equals
    // kTop. The parent == m_level test stops an entry that names itself from holding the player on
    // one level.
    if (m_level == kTop || !here || parent == m_level || (parent != kTop && !m_help->getHelpMenuInfoById(parent))) {
        goTo(kScreenOther);
        return;
    }
    m_level = parent;
    scheduleOnce(schedule_selector(HelpLayer::refreshLater), 0);
}

// Runs from the scheduler, after the callback that changed m_level has returned, so the old
// buttons can be removed.
void HelpLayer::refreshLater(float) {
    refreshLayer();
    setButtonsEnabled(true);
}
