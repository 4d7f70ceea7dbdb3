#pragma once
// The scrolling grid of the player's own youkai from which every youkai picker of the game is made (the
// party member picker is this class itself; the list screen, the compose, material, evolution, sale,
// errand and party-member pickers derive from it). It sorts the box by the stored sort key with the
// fixed tie-break chain (CharacterListRules), lays partition bars among the cells for the grouped sorts,
// draws each youkai as a tip only while its cell is in view, marks youkai that cannot be chosen, opens the
// sort popup, the detail popup (a long press) and the member popup (a tap), remembers its scroll
// offset, and hands the choice to its opener through Selected (−1 cancelled, 1 chosen), PassInt1 (the
// chosen cell's tag, 14 the take-out cell) and PassStr1 (the card number, "0" to take out).
//
// Children by tag: 0 the "character_list_menu" player, 9 the return button, 10 the sort button, 11 the
// grid; child popups 5 (detail or member) and 6 (sort). Cells: bar 10000 + partition, youkai 20000 +
// youkai index, take-out 14; inside a cell 40001 the picture, 40002 the uchouten icon, 7 the order badge,
// 8 the cost-over plate, 50001 + youkai index the "new" effect.
//
// Subclasses set the protected settings in their constructor or init and override the virtual
// operations; the defaults are the party member picker's.
//
// The static builders make the same youkai tips and icons for the screens that show youkai outside a
// list (party pages, the compose confirmation, the picture book, the new-youkai popup).

#include <string>
#include <vector>

#include "BlinkLabelManager.h"
#include "CCArray.h"
#include "PopupLayer.h"
#include "SettingData.h"
#include "SortTypes.h"
#include "TouchBoxListLayer.h"

#include "CCFlashPlayer.h"
class CCFlashPlayerWithOffset;
class MyCharacter;
class MyPartyDetail;
class TouchSprite;

class CharacterSelectLayer : public PopupLayer, public TouchBoxListLayerWasExposedDelegate {
public:
    enum ChildTags : int { kTagMenu = 0, kTagReturn = 9, kTagSortButton = 10, kTagGrid = 11 };
    enum CellTags : int {
        kTagTakeOut = 14,
        kTagFirstBar = 10000,
        kTagFirstYoukai = 20000,
        kTagPicture = 40001,
        kTagUchouten = 40002,
        kTagBadge = 7,
        kTagCostPlate = 8,
        kTagFirstNew = 50001,
        kTagFirstStats = 60000,
    };
    // What the open child popup is.
    enum ChildStates : int { kChildNone = 0, kChildSort = 1, kChildDetail = 2, kChildMember = 3, kChildCancel = 7 };
    static constexpr const char* kMenuAnimation = "character_list_menu";
    static constexpr const char* kPartsAnimation = "common_parts_parts_list";
    static constexpr int kTipScene = 3, kNewEffectScene = 10, kMemberScene = 13;
    // The grid.
    static constexpr float kGridMarginX = 24, kGridMarginY = 20;
    static constexpr int kGridColumns = 4;
    static constexpr float kGridX = 10, kGridY = 140, kGridWidth = 620, kGridHeight = 740;
    static constexpr float kCellScale = 1.05f;
    // Voice kind of a youkai picked in the list.
    static constexpr int kPickVoiceKind = 19;

    CREATE_FUNC(CharacterSelectLayer)
    bool init() override;

    // The remembered offsets of the youkai lists (character select, create party, compose base and
    // material, sale, youkai list, evolution) go back to "none", so each opens at its start; the errand
    // picker keeps its own. After every change of the owned youkai and after a sort change.
    static void fullResetScrollPosition();

    // --- the popup's life ----------------------------------------------------------------------------------
    void animeIn() override;
    void endAnimeIn(CCNode* node) override;
    void animeOut() override;
    // Called with a child popup when it has closed, and with this list when its own out-animation ended.
    void endAnimeOut(CCNode* node) override;
    void onClickKeyBackCallBack() override;
    void onEnter() override;
    void onExit() override;

    // --- the list's own operations, in the order subclasses meet them ----------------------------------------
    // Every cell (bars, youkai, take-out) for the current sort, into getButtons().
    virtual void makeButtons();
    // The stored open flags of the current grouping (when their count fits the bars), then the scroll place.
    virtual void refreshPartition();
    virtual void onClickBtnPartition(int index);
    virtual void updateYoukaiCount();
    // Redraws the cell at position index (of getButtons) for youkai index tag; under the favourite sort
    // the whole list is rebuilt.
    virtual void updateItem(int index, int tag);
    // Whether the youkai is listed at all: owned and in the box (status 0).
    virtual bool isEnabledCheck(const std::string& cardNo);
    // The touch-mode code of a listed youkai (youkailist::touchMode): 1 not owned, 0 exempt from the
    // cost check, 5 cost above MaxCost, else 0.
    virtual int isTouchDarkDisableCheck(const std::string& cardNo);
    virtual void createFirstLayer() {}
    virtual void responseCallback(CCObject*) {}
    // Every touch of the list's buttons and cells (data: the touch kind, 1 tap, 2 long press).
    virtual void onButtonCallBack(CCNode* node, void* data);
    // The picture of a cell (index: its place in getButtons; tag: the youkai index when redrawn, else −1);
    // also applies the cell's touch mode and marks. Null when the cell shows no youkai.
    virtual CCNode* makeButton(TouchSprite* cell, int index, int tag);
    virtual void saveScrollPosition(int offset);
    virtual int loadScrollPosition();

    // --- settings (array setters retain the new array and release the old one) -------------------------------
    virtual bool getAddRemove() const { return m_addRemove; }
    virtual void setAddRemove(bool v) { m_addRemove = v; }
    virtual bool getLongTouch() const { return m_longTouch; }
    virtual void setLongTouch(bool v) { m_longTouch = v; }
    virtual int getMaxCost() const { return m_maxCost; }
    virtual void setMaxCost(int v) { m_maxCost = v; }
    virtual CCArray* getNoCheckMaxCostList() const { return m_noCheckMaxCostList; }
    virtual void setNoCheckMaxCostList(CCArray* v) { m_noCheckMaxCostList = v; }
    virtual bool getDisplayNumber() const { return m_displayNumber; }
    virtual void setDisplayNumber(bool v) { m_displayNumber = v; }
    virtual bool getReCreateAlllist() const { return m_reCreateAllList; }
    virtual void setReCreateAlllist(bool v) { m_reCreateAllList = v; }
    virtual CCArray* getSelectedNo() const { return m_selectedNo; }
    virtual void setSelectedNo(CCArray* v) { m_selectedNo = v; }
    virtual CCArray* getAllNoList() const { return m_allNoList; }
    virtual void setAllNoList(CCArray* v) { m_allNoList = v; }
    virtual CCArray* getNumberdList() const { return m_numberdList; }
    virtual void setNumberdList(CCArray* v) { m_numberdList = v; }
    virtual bool getIsErrandCovertype() const { return m_errandCoverType; }
    virtual void setIsErrandCovertype(bool v) { m_errandCoverType = v; }
    virtual CCArray* getErrandList() const { return m_errandList; }
    virtual void setErrandList(CCArray* v) { m_errandList = v; }
    virtual CCArray* getLeaderList() const { return m_leaderList; }
    virtual void setLeaderList(CCArray* v) { m_leaderList = v; }
    virtual CCArray* getLeaderUnselectList() const { return m_leaderUnselectList; }
    virtual void setLeaderUnselectList(CCArray* v) { m_leaderUnselectList = v; }
    virtual CCArray* getMemberList() const { return m_memberList; }
    virtual void setMemberList(CCArray* v) { m_memberList = v; }
    virtual CCArray* getYoukaiList() const { return m_youkaiList; }
    virtual void setYoukaiList(CCArray* v) { m_youkaiList = v; }
    virtual BlinkLabelManager* getMgrBlinkLabel() const { return m_blink; }
    virtual void setMgrBlinkLabel(BlinkLabelManager* v) { m_blink = v; }
    virtual CCFlashPlayer* getCommonParts() const { return m_commonParts; }
    virtual void setCommonParts(CCFlashPlayer* v) { m_commonParts = v; }

    // --- sort and scroll -----------------------------------------------------------------------------------------
    // A button of the sort popup was touched (its tag is the sort key).
    virtual void onSelectedSortCallBack(CCNode* node, void* data);
    // The sort popup closed without a choice.
    virtual void onSortCallBack();
    virtual void resetScrollPosition() {}

    void touchSpriteWasExposed(TouchBoxListLayer* list, TouchSprite* button, int index) override;
    void touchSpriteWasHidden(TouchBoxListLayer* list, TouchSprite* button, int index) override;

    // --- what the list holds (tests and subclasses read it) -------------------------------------------------------
    CCFlashPlayer* getMenu();
    TouchBoxListLayer* getGrid();
    TouchSprite* getReturnButton();
    TouchSprite* getSortButton();
    // Every cell in list order.
    CCArray* getButtons() const { return m_buttons; }
    SortTypes getSortType() const { return m_sortType; }
    const std::vector<std::string>& getAllKeys() const { return m_allKeys; }
    int getButtonCount() const { return m_buttonCount; }
    const std::vector<int>& getPartitionStarts() const { return m_partitionStarts; }
    const std::vector<bool>& getPartitionOpen() const { return m_partitionOpen; }
    int getChildState() const { return m_childState; }
    bool isActionLocked() const { return m_actionLocked; }

    // --- static builders ----------------------------------------------------------------------------------------
    // The picture of one youkai (a node of the tip size).
    static CCNode* getCharacterTipWithNode_NF2(bool leader, const std::string& face, CCNode* labels, int attribute,
                                               bool favourite, int errandFlags, bool isNew, bool selected, int rarity,
                                               bool withoutFaceBackground, bool leaderUnselect, bool member);
    // The labels of a cell (level; the sort's stat; the bonus total) plus the picture; two or more label
    // lines take turns through the blink manager at the cell's index. With uchouten the uchouten icon too.
    static CCNode* getCharacterTipOnNo2(int cellIndex, SortTypes sortType, bool leader, const std::string& cardNo,
                                        bool selected, bool isNew, int errandFlags, bool showBonus,
                                        BlinkLabelManager* blink, bool leaderUnselect, bool member,
                                        CCFlashPlayer* commonParts, bool uchouten);
    // The same tips as touch buttons with the target's member callback and the cell's tag.
    static TouchSprite* getCharacterTipWithNode_NF(bool leader, const std::string& face, CCNode* labels,
                                                   int attribute, bool favourite, int errandFlags, bool isNew,
                                                   bool selected, int rarity, CCObject* target, SEL_CallFuncND selector,
                                                   int tag);
    static TouchSprite* getCharacterTipOnNo(int cellIndex, SortTypes sortType, bool leader, const std::string& cardNo,
                                            bool selected, bool isNew, int errandFlags, BlinkLabelManager* blink,
                                            CCObject* target, SEL_CallFuncND selector, int tag);
    // With the five-stat panel compared against the party detail (tag 60000 + cell index, z 2000).
    static TouchSprite* getCharacterTip(int cellIndex, const std::string& cardNo, MyPartyDetail* compared,
                                        BlinkLabelManager* blink, CCObject* target, SEL_CallFuncND selector, int tag);
    // Face, plate and rarity frame as an inert player; null for an unknown youkai.
    static CCFlashPlayerWithOffset* getCharacterIcon(MyCharacter* youkai, bool showUchouten);
    static CCFlashPlayerWithOffset* getCharacterIcon(const std::string& cardNo, bool showUchouten);
    // The tip of a youkai not met yet.
    static CCNode* getUnknownCharacterTipWithNode();
    static TouchSprite* getUnknownCharacterTipWithNode2();
    // The uchouten icon, or null when the youkai has no uchouten points. parts may be null.
    static CCFlashPlayer* getUchotenIcon(const std::string& cardNo, CCFlashPlayer* parts);
    static CCFlashPlayer* getIconEffectNew();
    // Shows or hides every node under node whose tag is tag + 60000.
    static void setVisibleParameter(CCNode* node, int tag, bool visible);
    // The index of the cell whose id string is the card number, or −1.
    static int searchButton(CCArray* buttons, const std::string& cardNo);
    // The order badge of position 0..9 ("" outside).
    static std::string getNumberSozai(int position);
    // The tip's size: the face-plate scene of the shared parts less 16 points in height.
    static CCSize getTipSize();
    // Where part i of the tip lies inside it (objects 0..27 of the face-plate scene); empty when unknown.
    static CCRect getTipPart(int part);

    // Card numbers (CCString) as text, and back.
    static std::vector<std::string> cardsOf(CCArray* list);
    static CCArray* arrayOf(const std::vector<std::string>& cards);
    // The position of the card in the list, −1 when absent (or no list).
    static int positionIn(CCArray* list, const std::string& cardNo);

protected:
    CharacterSelectLayer() = default;
    ~CharacterSelectLayer() override;

    void createLayer() override;
    // Card number of a youkai cell.
    std::string cardNoOfCell(TouchSprite* cell) const;
    // A partition bar of the grouping's key.
    TouchSprite* createPartition(SortTypes type, const std::string& key, int index);
    // Reapplies the touch mode to every youkai cell not covered by an errand.
    void refreshDarkedState();
    // The partition slot of the current grouping (0: none is stored).
    int partitionSlot() const;
    // The grid's offset at its start place or the remembered one.
    void setPrevScrollPosition(TouchBoxListLayer* grid);
    void saveCurrentScroll();
    // Sorts AllNoList into allKeys.
    void sortAll();
    // Rebuilds the cells and the grid in place.
    void rebuildList();
    void closeWithCancel();
    void openDetail(TouchSprite* cell);
    void openSort();
    // The touch rules of a cell (step 5 of makeButton) for its youkai.
    void applyCellTouch(TouchSprite* cell, const std::string& cardNo, int errandFlag);
    void endListOut(CCNode* node);

    // --- settings --------------------------------------------------------------------------------------------------
    SortTypes m_sortType = kSortCharacterObtained;
    std::vector<std::string> m_allKeys;
    int m_buttonCount = 0;
    std::vector<int> m_partitionStarts;
    std::vector<bool> m_partitionOpen;
    int m_childState = kChildNone;
    bool m_actionLocked = false;
    bool m_footerLocked = false;
    bool m_showBonus = true;
    bool m_errandSelectable = false;
    bool m_showUchouten = true;
    int m_inSceneIndex = 0, m_waitSceneIndex = 1, m_outSceneIndex = 2;
    int m_countSymbolIndex = 6, m_maxSymbolIndex = 7;
    int m_returnSymbolIndex = 3, m_sortSymbolIndex = 4;
    std::string m_returnButtonImage = "png/button/btn_return.png";
    // The grid's rectangle in the list.
    CCRect m_gridRect{kGridX, kGridY, kGridWidth, kGridHeight};
    // SettingData partition slots of the groupings.
    int m_raritySlot = 1, m_speciesSlot = 2, m_bondSlot = 3, m_attributeSlot = 4, m_favouriteSlot = 29;

private:
    bool m_addRemove = false;
    bool m_longTouch = true;
    int m_maxCost = 10000;
    CCRefPtr<CCArray> m_noCheckMaxCostList;
    bool m_displayNumber = true;
    bool m_reCreateAllList = true;
    CCRefPtr<CCArray> m_selectedNo;
    CCRefPtr<CCArray> m_allNoList;
    CCRefPtr<CCArray> m_numberdList;
    bool m_errandCoverType = true;
    CCRefPtr<CCArray> m_errandList;
    CCRefPtr<CCArray> m_leaderList;
    CCRefPtr<CCArray> m_leaderUnselectList;
    CCRefPtr<CCArray> m_memberList;
    CCRefPtr<CCArray> m_youkaiList;
    CCRefPtr<BlinkLabelManager> m_blink;
    CCRefPtr<CCFlashPlayer> m_commonParts;
    CCRefPtr<CCArray> m_buttons;
    bool m_built = false;
    bool m_closingOut = false;
};
