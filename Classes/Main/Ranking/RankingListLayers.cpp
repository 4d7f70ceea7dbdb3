/*
 * Builds two list screens of the ranking event: the point rewards and the banners of past events.
 * For the rewards, init() takes the sorted rewards from the running event and the player's points
 * from the scene's args, the server's reply then tells which rewards were handed out, and only
 * after that reply are the rows built. The header is worked out from the points alone, so it does
 * not wait for that reply. The history needs no request: it picks the finished events from data
 * the game already holds, and a tapped banner passes an event id on through the scene's args.
 */
#include "RankingListLayers.h"

#include <algorithm>
#include <cstdio>

#include "AmfLoader.h"
#include "CCDictionary.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCValue.h"
#include "DialogFrame.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "RankingPointRewardInfo.h"
#include "RowSearch.h"
#include "ServerObject.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {
constexpr ccColor3B kWhite{255, 255, 255};
constexpr float kMargin = 20;

// The format must take exactly one double. Text beyond 79 bytes is cut off, and the "%.0f" used
// here rounds to whole numbers without a decimal point.
std::string formatted(const char* format, double value) {
    char text[80];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The unit a reward's amount is counted in, by the kind of thing it is.
const char* unitOf(int objectType) {
    switch (objectType) {
        case 1: return "文";
        case 2: return "顆";
        case 3: return "隻";
        default: return "個";
    }
}

// The owner is only handed to the list here, not given it as a child: the caller must add the
// result with addChild(), and must expect null when no list could be made.
TouchListLayer* makeList(CCLayer* owner, int priority) {
    TouchListLayer* list = TouchListLayer::create(owner);
    if (!list) return nullptr;
    list->setMargin(kMargin);
    list->setListRect(CCRect(10, 140, 620, 740));
    list->setMaskTouchPriority(priority);
    return list;
}
}  // namespace

// --- point rewards ---------------------------------------------------------------------------------------------

RankingPointRewardLayer* RankingPointRewardLayer::create(MainScene* scene) {
    // A new object starts with a reference count of one. Success hands that reference to the
    // autorelease pool, so a caller who wants to keep the layer must retain it or add it to a
    // parent; a failed init() gives it up at once.
    auto* layer = new RankingPointRewardLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool RankingPointRewardLayer::init(MainScene* scene) {
    if (!RankingBaseLayer::init(scene)) return false;
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    setRankingInfo(events ? events->getAvailableRankingInfo() : nullptr);
    // Without a running event an empty array stands in, so the loops over m_rewards run zero times
    // and the header text comes out empty.
    m_rewards = getRankingInfo() ? getRankingInfo()->getSortedPointAwards() : CCArray::create();
    // The hub hands its reply over; anything else is not taken.
    if (scene) {
        // m_points takes its own reference before the args are cleared, so the data outlives the
        // scene's hold on it. If the args are of another type, m_points stays null and the points
        // count as 0 from here on.
        m_points = dynamic_cast<RankingPointData*>(scene->getArgs());
        scene->setArgs(nullptr);
    }
    return true;
}

void RankingPointRewardLayer::sendFirstRequest(RankingInfo* event) {
    AmfLoader::sharedAmfLoader()->requestGetRankingPointRewardList(
        this, callfuncO_selector(RankingPointRewardLayer::endRequestGetRankingPointRewardList), event->getid());
}

void RankingPointRewardLayer::endRequestGetRankingPointRewardList(CCObject* object) {
    auto* reply = dynamic_cast<RankingPointRewardListData*>(object);
    // m_got has to be set before buildList(), because the rows read it for their mark. After a
    // failed reply the list is still built, just without marks, and the layer still counts as
    // loaded.
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess)
        m_got = reply;
    else
        showError(dynamic_cast<ServerObject*>(object));
    buildList();
    setLoaded();
}

RankingPointRewardInfo* RankingPointRewardLayer::getNextRankingPointReward() {
    // The first threshold above the points wins, which is the nearest one only because the rewards
    // are sorted upwards. A threshold equal to the points counts as reached. Null means that no
    // reward is left, or that there are none.
    const double points = m_points ? m_points->getaccumulated_total_point() : 0;
    for (CCObject* o : *m_rewards)
        if (auto* reward = dynamic_cast<RankingPointRewardInfo*>(o); reward && reward->getpoint_threshold() > points)
            return reward;
    return nullptr;
}

std::string RankingPointRewardLayer::rewardText(RankingPointRewardInfo* reward) {
    if (!reward) return {};
    // The amount is followed directly by its unit: 5 of type 2 gives "5顆", and an unlisted type
    // falls back to "個".
    return std::to_string(reward->getobj_num()) + unitOf(reward->getobj_type());
}

// Expects the rewards sorted by rising threshold and stops at the first one above the points. With
// thresholds 100 and 500, 100 points give "還差400點", since 100 itself is already reached; 500
// points pass both, so the text names the reward of the last one followed by "獲得！". A null or
// empty array gives an empty text.
std::string RankingPointRewardLayer::headerText(CCArray* sorted, double points) {
    RankingPointRewardInfo* last = nullptr;
    if (sorted)
        for (CCObject* o : *sorted) {
            auto* reward = dynamic_cast<RankingPointRewardInfo*>(o);
            if (!reward) continue;
            if (reward->getpoint_threshold() > points) return formatted("還差%.0f點", reward->getpoint_threshold() - points);
            last = reward;
        }
    return last ? rewardText(last) + "獲得！" : std::string();
}

void RankingPointRewardLayer::fillScene(CCFlashPlayer* player, int) {
    // Any header left from an earlier call is removed first, otherwise two children would share
    // the tag and the old text would stay under the new one.
    if (CCNode* gone = player->getChildByTag(kTagHeader)) gone->removeFromParentAndCleanup(true);
    FontManager::sharedFontManager()->setTTFontToFlash(
        player, kSymbolHeader, headerText(m_rewards.get(), m_points ? m_points->getaccumulated_total_point() : 0),
        FontManager::kTTFFontChiauHei, 24, kWhite, 1, kTagHeader, 0);
}

TouchListLayer* RankingPointRewardLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void RankingPointRewardLayer::buildList() {
    TouchListLayer* list = getList();
    // A list from an earlier call is used again, and refresh() below gives it the new rows, so a
    // second call adds no second list.
    if (!list && (list = makeList(this, getPartsTouchPriority(2)))) addChild(list, 1, kTagList);
    if (!list) return;
    CCArray* rows = CCArray::create();
    for (CCObject* o : *m_rewards) {
        auto* reward = dynamic_cast<RankingPointRewardInfo*>(o);
        CCSprite* plate = reward ? CCSprite::create(kRowPicture) : nullptr;
        if (!plate) continue;
        TouchSprite* row = TouchSprite::create(plate, nullptr, nullptr, 0, 1.0f);
        if (!row) continue;
        // The rows only show text. They have no callback, so they are kept from taking touches.
        row->setTouchDisable();
        const CCSize size = row->getContentSize();
        // The mark follows the server's list of rewards handed out, not the points. A row can
        // therefore lack it although the header already counts its threshold as reached.
        const std::string got = m_got && m_got->isAlreadyGot(reward->getid()) ? " 獲得！" : "";
        const std::string text = formatted("%.0f點報酬", reward->getpoint_threshold()) + "  " + rewardText(reward) + got;
        if (CCLabelTTF* label = CCLabelTTF::create(text.c_str(), FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei).c_str(), 22)) {
            label->setPosition(CCPoint(size.width / 2, size.height / 2));
            row->addChild(label, 1);
        }
        rows->addObject(row);
    }
    list->refresh(rows, true);
}

// --- history ---------------------------------------------------------------------------------------------------

RankingHistoryLayer* RankingHistoryLayer::create(MainScene* scene) {
    auto* layer = new RankingHistoryLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// An event that finishes exactly now is not past yet: at time 1000, one finishing at 900 is listed
// and one finishing at 1000 is not. Ids are returned instead of pointers, so callers look the
// event up again when they need it and hold no reference to the master data.
std::vector<std::string> RankingHistoryLayer::pastEvents(double now) {
    std::vector<RankingInfo*> past;
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    if (events)
        lvdata::forEach<RankingInfo>(events->getmst_ranking(), [&](RankingInfo* event) {
            if (event->getfinish_datetime() < now) past.push_back(event);
        });
    // The stable sort keeps events with the same start in the order of the master data, so the
    // list does not change between visits.
    std::stable_sort(past.begin(), past.end(),
                     [](RankingInfo* a, RankingInfo* b) { return a->getstart_datetime() > b->getstart_datetime(); });
    std::vector<std::string> ids;
    for (RankingInfo* event : past) ids.push_back(event->getid());
    return ids;
}

bool RankingHistoryLayer::init(MainScene* scene) {
    if (!RankingBaseLayer::init(scene)) return false;
    m_banners = CCArray::create();
    // The time is read once here. An event that ends while the screen is open appears only when
    // the layer is made anew.
    m_events = pastEvents(GameManager::sharedGameManager()->getCurrentTime());
    setLoaded();
    return true;
}

TouchListLayer* RankingHistoryLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void RankingHistoryLayer::fillWaitScene(CCFlashPlayer*) {
    // An existing list means the banners are already in place, so a repeated call changes nothing.
    if (getList()) return;
    TouchListLayer* list = makeList(this, getPartsTouchPriority(2));
    if (!list) return;
    addChild(list, 1, kTagList);
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    m_banners->removeAllObjects();
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        RankingInfo* event = events ? events->getRankingInfoById(m_events[i]) : nullptr;
        if (!event) continue;
        char name[80];
        std::snprintf(name, sizeof name, kBannerFormat, event->getresource_id());
        TouchSprite* banner = TouchSprite::create(name, this, callfuncND_selector(RankingHistoryLayer::onBanner),
                                                  static_cast<int>(i), 1.05f);
        if (!banner) continue;
        banner->setTouchPriority(getPartsTouchPriority(1));
        m_banners->addObject(banner);
    }
    list->refresh(m_banners.get(), true);
}

void RankingHistoryLayer::onBanner(CCNode* node, void* state) {
    // Touch states other than a tap are ignored, so the sound and the change of screen happen only
    // on a real tap.
    if (!DialogFrame::isTap(state) || !node) return;
    // The list keeps its buttons' tags to itself: a banner is known by its place.
    int index = -1;
    for (unsigned int i = 0; i < m_banners->count(); ++i)
        if (m_banners->objectAtIndex(i) == node) index = static_cast<int>(i);
    if (index < 0 || index >= static_cast<int>(m_events.size())) return;
    PopupLayer::playSESelect();
    if (MainScene* scene = getMainScene()) {
        // The id travels as a CCString in the scene's args, which must be set before the next
        // screen is prepared.
        scene->setArgs(CCString::create(m_events[static_cast<std::size_t>(index)]));
        scene->prepareMainLayer(703);
    }
}
