#pragma once
// A tutorial narration: a narrator cat with a speech text, an optional arrow pointing at part of the
// screen and an optional full-screen picture, page after page from the tutorial texts under one key
// (GameManager's TutorialInfos). A tap anywhere moves on; after the last page the cat leaves and the owner
// is told through TutorialPopupCloseCheck::closeFinishCallback2.
//
// While it runs it swallows every touch (priority -10127, above every screen); with release on the last
// page the last page lets touches through (on the home screen only to handlers above -127). In window
// mode an intro window comes first and waits for a tap, and the popup removes itself at the end.
//
// A key without pages shows nothing (in window mode only the intro window, after which the popup removes
// itself): it ends finished, claims no touch and tells nobody.
//
// Children by tag: 0 the page picture, 1 the arrow, 2 the cat, 3 the intro window, 4 the window's frame,
// 5 the page's full-screen tap target, 6 the intro window's.
//
// The my-page node is not retained: it is the home screen that holds the popup.

#include <string>

#include "CCLayer.h"
#include "CCSelectors.h"

class CCFlashPlayer;

// Implemented by the owner of a tutorial popup: called with the popup once its last page has gone. No
// base class: an owner is destroyed through its own class.
class TutorialPopupCloseCheck {
public:
    virtual void closeFinishCallback2(CCNode* node) = 0;

protected:
    ~TutorialPopupCloseCheck() = default;
};

class TutorialPopup : public CCLayer {
public:
    enum ChildTags : int {
        kTagPicture = 0,
        kTagArrow = 1,
        kTagCat = 2,
        kTagWindow = 3,
        kTagWindowFrame = 4,
        kTagTapTarget = 5,
        kTagWindowTapTarget = 6,
    };
    static constexpr const char* kCatAnimation = "tutrial_cat";
    static constexpr const char* kWindowAnimation = "tutrial_NEW";
    enum CatScenes : unsigned int { kCatIn = 0, kCatTalking = 1, kCatOut = 2 };
    enum WindowScenes : unsigned int { kWindowIn = 0, kWindowWaiting = 1, kWindowOut = 2, kWindowFrame = 3 };
    // The cat's text goes into this symbol of its scene.
    static constexpr int kCatTextSymbol = 2;
    // The picture of the cat animation that shows the face of the page.
    static constexpr const char* kFacePicture = "tutrial_cat_face.png";
    // A face that hides the cat (its text still flows into the hidden bubble).
    static constexpr int kHiddenCatFace = 4;
    static constexpr int kTouchPriority = -10127;
    // On the home screen the last page lets the screen's own buttons (at -128) go first.
    static constexpr int kHomeLastPagePriority = -127;
    static constexpr float kCatX = 320;

    CREATE_FUNC(TutorialPopup)
    bool init() override;

    // Starts the pages under key; releaseOnLastPage lets touches through on the last page; windowMode
    // shows the intro window first.
    void show(const std::string& key, bool releaseOnLastPage, bool windowMode);
    // The popup sits on the home screen: it keeps claiming touches.
    void setMyPagePopup() { m_myPagePopup = true; }

    bool isFinished() const { return m_finished; }
    bool isReleaseOnLastPage() const { return m_releaseOnLastPage; }
    bool isWindowMode() const { return m_windowMode; }

    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getAlign() const { return m_align; }
    virtual void setAlign(int align) { m_align = align; }
    virtual int getNekoType() const { return m_nekoType; }
    virtual void setNekoType(int type) { m_nekoType = type; }
    virtual int getArrowType() const { return m_arrowType; }
    virtual void setArrowType(int type) { m_arrowType = type; }
    virtual const CCPoint& getNekoPos() const { return m_nekoPos; }
    virtual void setNekoPos(const CCPoint& pos) { m_nekoPos = pos; }
    virtual const CCPoint& getArrowPos() const { return m_arrowPos; }
    virtual void setArrowPos(const CCPoint& pos) { m_arrowPos = pos; }
    virtual const std::string& getNekoText() const { return m_nekoText; }
    virtual void setNekoText(const std::string& text) { m_nekoText = text; }
    virtual const std::string& getLabel() const { return m_label; }
    virtual void setLabel(const std::string& label) { m_label = label; }
    virtual const std::string& getImageName() const { return m_imageName; }
    virtual void setImageName(const std::string& name) { m_imageName = name; }
    virtual CCNode* getMyPage() const { return m_myPage; }
    virtual void setMyPage(CCNode* node) { m_myPage = node; }

    // The text with every "<br />" made a line break.
    void setNekoText2(const std::string& text);

    // The face picture of a cat face number.
    static std::string getFaceFileName(int face);

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    TutorialPopup() = default;
    ~TutorialPopup() override = default;

private:
    // Reads the page at the index; false when the key has no such page.
    bool getData();
    int getPageCount() const;
    void createItem();
    void enter();
    void setData();
    void placeArrow();
    void writeCatText();
    CCFlashPlayer* childPlayer(int tag);
    CCNode* addTapTarget(int tag, SEL_MenuHandler selector);
    // The key had no pages: nothing more happens.
    void endWithoutPages();

    void wait(CCNode* node);
    void button(CCObject* sender);
    void exit(CCNode* node);
    void waitNewWindowIn(CCNode* node);
    void button2(CCObject* sender);
    void waitNewWindowOut(CCNode* node);

    bool m_releaseOnLastPage = false;
    bool m_windowMode = false;
    bool m_finished = false;
    bool m_myPagePopup = false;
    int m_index = 0;
    int m_align = 0;
    int m_nekoType = -1;
    int m_arrowType = -1;
    CCPoint m_nekoPos;
    CCPoint m_arrowPos;
    std::string m_nekoText;
    std::string m_label;
    std::string m_imageName;
    CCNode* m_myPage = nullptr;
};
