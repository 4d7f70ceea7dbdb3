#pragma once
// The notice board, opened by the home screen once the notices have come and by the other-menu. Two tabs:
// notices (an optional top picture, then the dated and the standing notices) and events (the banners
// meant for this board). Each entry is a banner picture with a new-mark until it has been read; touching
// it opens its detail: the picture at the top and the entry's text as a local page in a web view. In an
// event's detail the picture performs the banner's action (a browser page, or another screen, which
// closes the board without its close handler).
//
// The opener adds the board as a child and calls animeIn(). It claims every touch that reaches it, so
// nothing below it is touched while it is open.
//
// Children: tag 0 the "webview_popup" player (scenes 3 opening, 4 the list, 5 closing, 6-8 the detail's
// opening, shown and closing; scene 9 is the entry template); the list sits in symbol 7 at tag 101.

#include <string>

#include "CCArray.h"
#include "CCLayer.h"
#include "CCObject.h"
#include "TouchListLayer.h"

class BannerInfo;
class CCFlashPlayer;
class CCWebView;
class FixedInformation;
class Information;
class Information2Top;
class MainLayer;
class TouchSprite;

class InformationLayer : public CCLayer, public TouchListLayerWasExposedDelegate {
public:
    enum InformationTabs : int { kTabNotice = 0, kTabEvent = 1 };
    using PopupAnimeTypes = int;
    enum Scenes : int {
        kSceneOpen = 3,
        kSceneList = 4,
        kSceneClose = 5,
        kSceneDetailOpen = 6,
        kSceneDetail = 7,
        kSceneDetailClose = 8,
        kSceneEntry = 9,
    };
    enum Symbols : int {
        kSymbolNoticeTitle = 3,  // removed in a notice's detail
        kSymbolToNotices = 4,    // the tab button back to the notices; removed in an event's detail
        kSymbolToEvents = 5,
        kSymbolOk = 6,
        kSymbolList = 7,
        kSymbolNoticeNew = 8,
        kSymbolEventNew = 9,
        kSymbolBack = 11,
        kSymbolBanner = 13,
        kSymbolPage = 14,
    };
    // The entry template's symbols.
    enum EntrySymbols : int { kEntryPicture = 0, kEntryTitle = 1, kEntryDate = 2, kEntryNewMark = 3 };
    enum Tags : int {
        kTagPlayer = 0,
        kTagList = 101,
        kTagOk = 102,
        kTagBack = 103,
        kTagDetailBanner = 104,
        kTagTop = 105,
        kTagRowBanner = 106,
        kFirstEntryTag = 1001,
    };
    static constexpr int kTouchPriority = -138;
    static constexpr const char* kAnimation = "webview_popup";
    // The picture every dated notice shows.
    static constexpr int kNoticeImageId = 104;
    static constexpr const char* kNoticePage = "html/notice.html";

    static InformationLayer* create(MainLayer* owner);

    // The handler runs once the board has closed.
    void addCloseHandler(CCObject* target, SEL_CallFunc handler);
    MainLayer* getOwner() const { return m_owner; }
    InformationTabs getTab() const { return m_tab; }
    int getSelected() const { return m_selected; }
    int getState() const { return m_state; }
    CCWebView* getWebView() const { return m_webView; }
    CCFlashPlayer* getPlayer();

    virtual CCFlashPlayer* getBasePlayer() const { return m_basePlayer; }
    virtual void setBasePlayer(CCFlashPlayer* player);
    virtual CCArray* getBtnGroup() const { return m_btnGroup; }
    virtual void setBtnGroup(CCArray* group);
    virtual CCArray* getBtnListGroup() const { return m_btnListGroup; }
    virtual void setBtnListGroup(CCArray* group);
    virtual TouchListLayer* getListLayer() const { return m_listLayer; }
    virtual void setListLayer(TouchListLayer* list);
    virtual Information2Top* getNoticeTop() const { return m_noticeTop; }
    virtual void setNoticeTop(Information2Top* top);
    virtual CCArray* getNoticeList() const { return m_noticeList; }
    virtual void setNoticeList(CCArray* list);
    virtual CCArray* getFixedNoticeList() const { return m_fixedNoticeList; }
    virtual void setFixedNoticeList(CCArray* list);
    virtual CCArray* getEventList() const { return m_eventList; }
    virtual void setEventList(CCArray* list);
    virtual void animeIn();
    virtual void animeOut();
    virtual void animeDetailIn();
    virtual void animeDetailOut();
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* row, int index) override;

    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);
    void endAnimeDetailIn(CCNode* node);
    void endAnimeDetailOut(CCNode* node);
    void changeSceneIndex(PopupAnimeTypes scene);
    void changeDetailSceneIndex(PopupAnimeTypes scene);
    void changeTab(InformationTabs tab);

    void createNoticeTop();
    void createNoticeList();
    void createFixedNoticeList();
    void createEventList();
    void createNoticeTab();
    void createEventTab();
    CCFlashPlayer* createNoticeBanner(int tag);
    CCFlashPlayer* createFixedNoticeBanner(int tag);
    CCFlashPlayer* createEventBanner(int index);
    // The entry's banner of a notice-tab tag; null for the top picture and unknown tags.
    CCFlashPlayer* getNoticeBanner(int tag);
    static std::string getBannerImagePath(int imageId);
    void setAlreadyRead(int tag);
    void showNoticeNewNum(int symbol);
    void showEventNewNum(int symbol);
    void showBannerImage();
    void showWebView();
    void hideWebView();
    int getBtnTouchPriority() const { return getTouchPriority() - 3; }
    void setAllTouchEnabled(bool enabled);

    // Touch-sprite callbacks: state 0 at the release (all touch off), 1 the tap.
    void onClickBtnOkCallBack(CCNode* node, void* state);
    void onClickBtnBackCallBack(CCNode* node, void* state);
    void onClickBtnBannerCallBack(CCNode* node, void* state);
    void onClickBtnDetailBannerCallBack(CCNode* node, void* state);
    // The tab buttons of the player.
    void pushTabCallback(CCObject* sender);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void keyBackClicked() override;
    void onExit() override;

protected:
    InformationLayer() = default;
    ~InformationLayer() override;
    bool init(MainLayer* owner);
    void createLayer();

private:
    // The detail's banner, text and picture of the selected entry.
    BannerInfo* selectedBanner() const;
    Information* noticeAt(int tag) const;
    FixedInformation* fixedNoticeAt(int tag) const;
    std::string selectedBody() const;
    std::string selectedPicture() const;
    CCFlashPlayer* entryTemplate();
    // Fills the list with the rows and scrolls it to the remembered offset.
    void showRows(CCArray* rows, const CCPoint& offset);
    TouchSprite* addRow(CCArray* rows, const CCSize& size, int tag);
    void showNewNum(int symbol, int count);
    CCPoint& currentOffset() { return m_tab == kTabEvent ? m_eventOffset : m_noticeOffset; }
    // A button's state: at the release every touch goes off; the tap turns it on again and answers true.
    bool tapped(void* state);
    void armEnd(SEL_CallFuncN end);

    MainLayer* m_owner = nullptr;
    InformationTabs m_tab = kTabNotice;
    int m_selected = 0;
    CCPoint m_noticeOffset;
    CCPoint m_eventOffset;
    int m_state = kSceneOpen;
    CCObject* m_closeTarget = nullptr;
    SEL_CallFunc m_closeHandler = nullptr;
    CCRefPtr<CCWebView> m_webView;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    CCRefPtr<CCArray> m_btnGroup;
    CCRefPtr<CCArray> m_btnListGroup;
    CCRefPtr<TouchListLayer> m_listLayer;
    CCRefPtr<Information2Top> m_noticeTop;
    CCRefPtr<CCArray> m_noticeList;
    CCRefPtr<CCArray> m_fixedNoticeList;
    CCRefPtr<CCArray> m_eventList;
};
