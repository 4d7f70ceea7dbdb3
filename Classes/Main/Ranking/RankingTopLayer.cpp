/*
 * Runs the event's hub: a strip of pictures that turns by itself, the player's rank and points,
 * and five buttons to other screens. init() collects the picture names and the scroll settings,
 * the server's reply brings the points, and the scene callbacks then fill the frame. The strip
 * carries a copy of a picture at each end; a timer slides it on, while update() watches for the
 * page it comes to rest on and jumps from a copy to the real picture. m_lastPage and m_skip tie
 * the two together.
 */
#include "RankingTopLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AmfLoader.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCScrollViewPage.h"
#include "CCSprite.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "RankingTopImageArray.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace {
constexpr int kCentre = 1;
// Indexed by a button's tag minus one, so the order must match the button pictures: tag 3 opens
// 702 and tag 5 the quest screen.
constexpr int kScreens[RankingTopLayer::kButtons] = {703, 705, 702, 706, RankingTopLayer::kQuestScreen};

std::string formatted(const char* format, int n) {
    char text[80];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// An app setting's text read as a number; false when the key is missing.
bool appSetting(const char* key, double* value) {
    CCDictionary* settings = GameManager::sharedGameManager()->getAppSettings();
    const CCString* text = settings ? settings->valueForKey(key) : nullptr;
    // An empty text counts as missing too. In both cases the value is left untouched, so the
    // caller's default stays. A text that is no number reads as 0 and is accepted.
    if (!text || text->getCString()[0] == '\0') return false;
    *value = std::atof(text->getCString());
    return true;
}
}  // namespace

RankingTopLayer* RankingTopLayer::create(MainScene* scene) {
    auto* layer = new RankingTopLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool RankingTopLayer::init(MainScene* scene) {
    if (!RankingBaseLayer::init(scene)) return false;
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    RankingInfo* event = events ? events->getAvailableRankingInfo() : nullptr;
    setRankingInfo(event);
    if (event && event->gettop_image_ids())
        for (CCObject* o : *event->gettop_image_ids())
            if (auto* image = dynamic_cast<RankingTopImageArray*>(o))
                m_images.push_back(formatted(kTopImageFormat, image->gettop_image_id()));
    double value = 0;
    // The setting is in tenths of a second: 40 gives 4 seconds.
    if (appSetting("105", &value)) m_interval = static_cast<float>(value * 0.1);
    if (appSetting("106", &value)) m_skipCount = static_cast<int>(value);
    return true;
}

void RankingTopLayer::sendFirstRequest(RankingInfo* event) {
    AmfLoader::sharedAmfLoader()->requestGetRankingPoint(
        this, callfuncO_selector(RankingTopLayer::endRequestGetRankingPoint), event->getid());
}

void RankingTopLayer::endRequestGetRankingPoint(CCObject* object) {
    auto* reply = dynamic_cast<RankingPointData*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess)
        m_points = reply;
    else
        showError(dynamic_cast<ServerObject*>(object));
    // The screen is released on failure as well; rank and points then show "-".
    setLoaded();
}

// --- scenes ----------------------------------------------------------------------------------------------------------

void RankingTopLayer::fillScene(CCFlashPlayer* player, int scene) {
    // The strip is made in the opening scene only, while the texts below are renewed on every
    // call.
    if (scene == kSceneIn) buildStrip(player);
    FontManager* fonts = FontManager::sharedFontManager();
    // The two labels carry the tags 1008 and 1009. Old ones are removed first, so that texts do
    // not pile up on one another.
    for (int tag : {kSymbolRank, kSymbolPoint}) if (CCNode* gone = player->getChildByTag(1000 + tag)) gone->removeFromParentAndCleanup(true);
    fonts->setBMFontToFlash(player, kSymbolRank, m_points ? m_points->getRankText() : "-", FontManager::kBMFont24,
                            kCentre, 1000 + kSymbolRank);
    fonts->setBMFontToFlash(player, kSymbolPoint, m_points ? m_points->getAccumulatedTotalPointText() : "-",
                            FontManager::kBMFont24, kCentre, 1000 + kSymbolPoint);
}

void RankingTopLayer::fillWaitScene(CCFlashPlayer*) {
    // Button i sits on symbol 3 + i and has tag i + 1: the first is on symbol 3 with picture 01
    // and tag 1, the last on symbol 7 with picture 05 and tag 5. onButton() relies on these tags.
    for (int i = 0; i < kButtons; ++i)
        addButton(kSymbolFirstButton + i, formatted(kButtonFormat, i + 1), callfuncND_selector(RankingTopLayer::onButton),
                  i + 1, 1);
}

CCScrollViewPage* RankingTopLayer::getStrip() { return dynamic_cast<CCScrollViewPage*>(getChildByTag(kTagStrip)); }

void RankingTopLayer::buildStrip(CCFlashPlayer* player) {
    // Without pictures there is nothing to wrap round: no strip, no scrolling.
    if (m_images.empty() || getStrip()) return;
    CCNode* place = player->getObjectFromIndex(kSymbolStrip);
    const CCRect box = place ? place->boundingBox() : CCRect(0, 0, kPageWidth, 0);
    const int count = static_cast<int>(m_images.size());
    CCNode* container = CCNode::create();
    // A copy of the last picture before the first and of the first after the last.
    for (int page = 0; page < count + 2; ++page) {
        // With three pictures the five pages show pictures 2, 0, 1, 2, 0, so real pages run from 1
        // to count.
        const int image = page == 0 ? count - 1 : page == count + 1 ? 0 : page - 1;
        CCSprite* picture = CCSprite::create(m_images[static_cast<std::size_t>(image)].c_str());
        // A picture that cannot be loaded leaves its page blank. The others keep their place,
        // since the position comes from the page number.
        if (!picture) continue;
        picture->setAnchorPoint(CCPointZero);
        picture->setPosition(CCPoint(kPageWidth * page, 0));
        container->addChild(picture);
    }
    container->setContentSize(CCSize(kPageWidth * (count + 2), box.size.height));
    CCScrollViewPage* strip = CCScrollViewPage::create(CCSize(kPageWidth, box.size.height), container);
    if (!strip) return;
    strip->setDirection(CCScrollViewDirection::Horizontal);
    strip->setPageSize(CCSize(kPageWidth, box.size.height));
    strip->setPaging(true);
    strip->setTouchRect(CCRect(0, 0, kPageWidth, box.size.height));
    strip->setPosition(CCPoint(box.getMinX(), box.getMinY()));
    // Starts on page 1, the first real picture, without animation. m_lastPage is set to match
    // below, so update() does not take the start for a page change.
    strip->setContentOffset(CCPoint(-kPageWidth, 0), false);
    addChild(strip, 1, kTagStrip);
    m_lastPage = 1;
    kickAutoScroll();
}

// Each copy is swapped for the real page with the same picture, so the jump is not seen. With
// three pictures, page 0 goes to -1920 (page 3) and page 4 to -640 (page 1). On false the offset
// is not written.
bool RankingTopLayer::wrapOffset(int page, int count, float* offset) {
    if (count <= 0) return false;
    if (page == 0) {
        *offset = -kPageWidth * static_cast<float>(count);
        return true;
    }
    if (page == count + 1) {
        *offset = -kPageWidth;
        return true;
    }
    return false;
}

// The last real page also starts from 0, because page 0 shows the same picture: with three
// pictures, -1280 is page 2 and stays, while -1920 is page 3 and becomes 0, from where the slide
// leads to page 1. Rounding also straightens a strip that stands slightly off a page.
float RankingTopLayer::autoScrollStart(float offset, int count) {
    const int current = static_cast<int>(std::lround(offset / -kPageWidth));
    return current < count ? -kPageWidth * static_cast<float>(current) : 0.0f;
}

void RankingTopLayer::kickAutoScroll() {
    m_skip = 0;
    // The old timer is removed first, so a repeated call restarts the wait. A changed interval
    // takes effect only through this call.
    unschedule(schedule_selector(RankingTopLayer::onAutoScroll));
    if (m_images.empty()) return;
    schedule(schedule_selector(RankingTopLayer::onAutoScroll), m_interval);
}

void RankingTopLayer::onAutoScroll(float) {
    CCScrollViewPage* strip = getStrip();
    if (!strip || strip->isDragging()) return;
    // After a wrap the next m_skipCount ticks are used up without moving. A tick during a drag
    // returns earlier and uses up none.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const float start = autoScrollStart(strip->getContentOffset().x, static_cast<int>(m_images.size()));
    // The jump without animation puts the strip exactly on a page, so the slide that follows
    // covers one full page width.
    strip->setContentOffset(CCPoint(start, 0), false);
    strip->setContentOffset(CCPoint(start - kPageWidth, 0), true);
}

void RankingTopLayer::pageChanged(int page) {
    CCScrollViewPage* strip = getStrip();
    float offset = 0;
    if (strip && wrapOffset(page, static_cast<int>(m_images.size()), &offset)) {
        strip->setContentOffset(CCPoint(offset, 0), false);
        m_skip = m_skipCount;
        // The page is worked out again from the new offset, so m_lastPage holds the real page and
        // update() does not report the jump as another change: with three pictures, page 4 is
        // stored as 1.
        page = static_cast<int>(std::lround(offset / -kPageWidth));
    }
    m_lastPage = page;
}

void RankingTopLayer::update(float dt) {
    RankingBaseLayer::update(dt);
    CCScrollViewPage* strip = getStrip();
    if (!strip || strip->isDragging()) return;
    // A page counts as reached once the strip rests on it.
    const float x = strip->getContentOffset().x;
    const float page = x / -kPageWidth;
    // The tolerance of 0.001 page is 0.64 units; anything further off is still moving. Comparing
    // with m_lastPage then reports each arrival once, not on every frame at rest.
    if (std::fabs(page - std::round(page)) > 0.001f) return;
    const int reached = static_cast<int>(std::lround(page));
    if (reached != m_lastPage) pageChanged(reached);
}

// --- buttons ---------------------------------------------------------------------------------------------------------

void RankingTopLayer::onButton(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    const int tag = node->getTag();
    // Keeps the index into kScreens within its bounds.
    if (tag < 1 || tag > kButtons) return;
    PopupLayer::playSESelect();
    MainScene* scene = getMainScene();
    RankingInfo* event = getRankingInfo();
    if (!scene) return;
    if (tag == 5) {
        // Without a running event the quest button only sounds.
        if (!event) return;
        // The quest is chosen before the change of screen below, so the choice is already in place
        // when that screen is prepared.
        GameManager::sharedGameManager()->setSelectedSpecialQuestId(event->getmst_special_quest_id());
        GameManager::sharedGameManager()->setIsSealsQuestSelected(false);
    }
    // The reward screen takes these points out of the args in its init(), so they must be set
    // first. Without a successful reply null is passed, and that screen counts from 0 points.
    if (tag == 3) scene->setArgs(m_points.get());
    scene->prepareMainLayer(kScreens[tag - 1]);
}
