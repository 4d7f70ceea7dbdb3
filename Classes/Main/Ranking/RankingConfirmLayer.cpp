/*
 * Shows the ranking of one event as a list that is rebuilt from each successful reply. init picks
 * the event, the base class triggers the first request on entering, and endRequestGetRankingList
 * stores the reply, calls refill and marks the screen loaded. Mode and paging taps go back through
 * requestList, so all lists arrive by the same path. The requested mode is kept apart from the
 * shown one, which lets a refused request leave the current list and its paging intact.
 */
#include "RankingConfirmLayer.h"

#include <algorithm>
#include <cstdio>

#include "AmfLoader.h"
#include "CCLog.h"
#include "CCValue.h"
#include "DialogFrame.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "FriendInfo.h"
#include "GameManager.h"
#include "MainScene.h"
#include "PopupLayer.h"
#include "RankingInfo.h"
#include "RankingInfos.h"
#include "ServerObject.h"
#include "TouchListLayer.h"
#include "TouchSprite.h"

namespace {
constexpr const char* kTag = "RankingConfirmLayer";
constexpr ccColor3B kWhite{255, 255, 255};
constexpr int kCentre = 1;
constexpr float kPressScale = 1.05f;
constexpr float kMargin = 20;
constexpr const char* kModePictures[3] = {"png/button/btn_rank01.png", "png/button/btn_rank02.png",
                                          "png/button/btn_rank03.png"};
// In the order first, previous, next, last; the symbols and tags in refill follow the same order.
constexpr const char* kPagingPictures[4] = {"png/button/btn_send_l1.png", "png/button/btn_send_l2.png",
                                            "png/button/btn_send_r1.png", "png/button/btn_send_r2.png"};

// The result is cut to 63 characters, the buffer less its terminator.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
}  // namespace

RankingConfirmLayer* RankingConfirmLayer::create(MainScene* scene) {
    auto* layer = new RankingConfirmLayer();
    if (layer->init(scene)) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// The row animation is required, while without the face set the rows simply have no faces. The
// event chosen here replaces the one the base class set, which works because the request is not
// sent before onEnter.
bool RankingConfirmLayer::init(MainScene* scene) {
    if (!RankingBaseLayer::init(scene)) return false;
    m_paging = CCArray::create();
    m_parts = CCFlashPlayer::create(kPartsAnimation);
    m_faceSet = CCFlashPlayer::create(FlashManager::kPartsAnimation);
    if (!m_parts) {
        CCLogError(kTag, "animation '%s' could not be loaded", kPartsAnimation);
        return false;
    }
    RankingInfos* events = GameManager::sharedGameManager()->getRankingInfos();
    // Opened from the history the argument names the past event; the argument is taken only as a text.
    if (auto* id = dynamic_cast<CCString*>(scene ? scene->getArgs() : nullptr)) {
        // An id that matches no event leaves null, and the screen then comes in without sending a
        // request.
        setRankingInfo(events ? events->getRankingInfoById(id->getCString()) : nullptr);
        setReturnScreen(kHistoryScreen);
    } else {
        setRankingInfo(events ? events->getAvailableRankingInfo() : nullptr);
    }
    // The argument is used up here, after its text has been read, so it is not taken for a later
    // screen's.
    if (scene) scene->setArgs(nullptr);
    return true;
}

TouchListLayer* RankingConfirmLayer::getList() { return dynamic_cast<TouchListLayer*>(getChildByTag(kTagList)); }

void RankingConfirmLayer::sendFirstRequest(RankingInfo*) { requestList(kModeTop, 0); }

// Page 3 of 3 with the next button gives 4, clamped back to 3. The last page is raised to at least
// 1 first, since std::clamp needs its upper bound not below the lower one.
int RankingConfirmLayer::pageFor(int tag, int current, int last) {
    last = std::max(last, 1);
    int page = current;
    switch (tag) {
        case kTagFirstPage: page = 1; break;
        case kTagPreviousPage: page = current - 1; break;
        case kTagNextPage: page = current + 1; break;
        case kTagLastPage: page = last; break;
        default: break;
    }
    return std::clamp(page, 1, last);
}

// Rank 3 gives "3", rank 4 gives "第4名".
std::string RankingConfirmLayer::rankText(int rank) {
    return rank <= kTopRanks ? std::to_string(rank) : "第" + std::to_string(rank) + "名";
}

void RankingConfirmLayer::requestList(int mode, int page) {
    RankingInfo* event = getRankingInfo();
    if (!event) return;
    // Becomes m_mode only when the list arrives. If a switch from friends to around fails, the
    // next page is still asked for in friends mode.
    m_requestedMode = mode;
    setButtonsEnabled(false);
    AmfLoader::sharedAmfLoader()->requestGetRankingList(
        this, callfuncO_selector(RankingConfirmLayer::endRequestGetRankingList), event->getid(), mode, page);
}

void RankingConfirmLayer::endRequestGetRankingList(CCObject* object) {
    // On the first reply the screen has not come in yet, so the buttons are left to endAnimeIn.
    // This test must therefore stay ahead of setLoaded below.
    if (isLoaded()) setButtonsEnabled(true);
    auto* reply = dynamic_cast<RankingListData*>(object);
    if (reply && reply->getStatus() == ServerObject::kStatusCodeSuccess) {
        m_data = reply;
        m_mode = m_requestedMode;
        refill();
    } else if (reply && reply->getStatus() == ServerObject::kStatusCodeUnchanged) {
        // No new list came: a dialog says so and the rows on screen stay as they were.
        showDialog(m_requestedMode == kModeTop ? kDialogNoTop : kDialogNoList);
    } else {
        showError(dynamic_cast<ServerObject*>(object));
    }
    // Reached on success and failure alike, because update holds back the in scene until it is
    // set.
    setLoaded();
}

// These buttons join the base group, so they are locked together with the return button and made
// anew with the wait scene.
void RankingConfirmLayer::fillWaitScene(CCFlashPlayer*) {
    const int tags[3] = {kTagOverall, kTagFriends, kTagAround};
    for (int i = 0; i < 3; ++i)
        addButton(kSymbolFirstMode + i, kModePictures[i], callfuncND_selector(RankingConfirmLayer::onMode), tags[i], 1);
}

void RankingConfirmLayer::refill() {
    TouchListLayer* list = getList();
    // The list is created with the first successful reply and reused afterwards. It is a child of
    // the layer, not of the animation, so a scene change does not remove it.
    if (!list) {
        list = TouchListLayer::create(this);
        if (!list) return;
        list->setMargin(kMargin);
        list->setListRect(CCRect(10, 140, 620, 740));
        list->setMaskTouchPriority(getPartsTouchPriority(2));
        addChild(list, 1, kTagList);
    }
    m_paging->removeAllObjects();
    FontManager* fonts = FontManager::sharedFontManager();
    FlashManager* flash = FlashManager::sharedFlashManager();
    CCArray* rows = CCArray::create();
    // Wraps a row's content in a touch sprite that takes no touches itself. Its size comes from
    // the content's object 0, or 600 by 100 without one, and the content is centred in it.
    auto rowOf = [&](CCFlashPlayer* content) -> TouchSprite* {
        CCNode* base = content->getObjectFromIndex(0);
        const CCSize size = base ? base->boundingBox().size : CCSize(600, 100);
        TouchSprite* row = TouchSprite::create(size, nullptr, nullptr, 0, 1.0f);
        if (!row) return nullptr;
        row->setTouchDisable();
        content->setPosition(CCPoint(size.width / 2, size.height / 2));
        row->addChild(content);
        rows->addObject(row);
        return row;
    };
    if (CCArray* ranked = m_data ? m_data->getRanking() : nullptr)
        for (CCObject* o : *ranked) {
            auto* entry = dynamic_cast<FriendInfo*>(o);
            // Each row needs its own copy of the scene, as a node can have only one parent.
            // Entries of another type are skipped.
            CCFlashPlayer* content = entry ? m_parts->copySceneWithIndex(kRowScene) : nullptr;
            if (!content) continue;
            fonts->setBMFontToFlash(content, kRowRank, rankText(entry->getRankingRank()), FontManager::kBMFont24, kCentre,
                                    0);
            fonts->setBMFontToFlash(content, kRowPoint, formatted("%.0f", entry->getAccumulatedTotalPoint()),
                                    FontManager::kBMFont20, kCentre, 0);
            fonts->setTTFontToFlash(content, kRowName, entry->getName(), FontManager::kTTFFontSystem, 20, kWhite, 0, 0,
                                    0);
            fonts->setBMFontToFlash(content, kRowLevel, std::to_string(entry->getLevel()), FontManager::kBMFontFriendRank,
                                    kCentre, 0);
            if (m_faceSet && entry->getLeader())
                if (CCFlashPlayer* face = flash->createFaceSet2(m_faceSet.get(), entry->getLeader(), 6, 7, false, nullptr,
                                                                false))
                    flash->setFlashPlayerOnFlashPlayer(content, kRowFace, face);
            rowOf(content);
        }
    // The paging row goes in last and is added even when the ranking is empty.
    if (CCFlashPlayer* paging = m_parts->copySceneWithIndex(kPagingScene)) {
        const int page = m_data ? m_data->getpage_no() : 1;
        const int last = m_data ? std::max(m_data->getmax_page_no(), 1) : 1;
        const int symbols[4] = {kPagingFirst, kPagingPrevious, kPagingNext, kPagingLast};
        for (int i = 0; i < 4; ++i) {
            // The first two buttons lead back, the other two forward. Page 1 of 5 keeps only next
            // and last, page 2 of 5 keeps all four, and page 1 of 1 keeps none.
            const bool shown = i < 2 ? page > 1 : page < last;
            if (!shown) {
                flash->removeFlashObject(paging, symbols[i]);
                continue;
            }
            if (TouchSprite* button = flash->addTouchSpriteToFlashSprite(
                    paging, symbols[i], kPagingPictures[i], this, callfuncND_selector(RankingConfirmLayer::onPaging),
                    kTagFirstPage + i, getPartsTouchPriority(1), kPressScale))
                m_paging->addObject(button);
        }
        fonts->setTTFontToFlash(paging, kPagingText, std::to_string(page) + "/" + std::to_string(last),
                                FontManager::kTTFFontSystem, 20, kWhite, kCentre, 0, 0);
        rowOf(paging);
    }
    list->refresh(rows, true);
}

void RankingConfirmLayer::onMode(CCNode* node, void* state) {
    if (!tapped(state) || !node) return;
    PopupLayer::playSESelect();
    // The buttons stand in the order overall, friends, around, but friends is mode 3 and around
    // mode 2, so the tag is mapped rather than used as an offset.
    const int mode = node->getTag() == kTagOverall ? kModeTop : node->getTag() == kTagFriends ? kModeFriends : kModeAround;
    requestList(mode, 0);
}

void RankingConfirmLayer::onPaging(CCNode* node, void* state) {
    if (!DialogFrame::isTap(state) || !node || !m_data) return;
    PopupLayer::playSESelect();
    // Counts from the page and mode of the list on screen, not from those last requested.
    requestList(m_mode, pageFor(node->getTag(), m_data->getpage_no(), m_data->getmax_page_no()));
}
