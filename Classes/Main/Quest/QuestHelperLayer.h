#pragma once
// The helper choice (screen 203): up to 30 other players whose leader youkai fights beside the party,
// at most 20 of them friends, in the stored sort order. The list is fetched once per chosen quest and
// kept in the hub, so coming back shows the same candidates without asking again. The chosen one
// becomes the battle helper and the party screen follows.

#include <functional>
#include <string>

#include "CCArray.h"
#include "CCDictionary.h"
#include "MainLayer.h"
#include "PopupLayer.h"
#include "TouchListLayer.h"

class BlinkLabelManager;
class CCFlashPlayer;
class FriendInfo;
class FriendInfos;
class MyCharacter;
class TouchSprite;

class QuestHelperLayer : public MainLayer, public PopupLayerCloseCheck, public TouchListLayerWasExposedDelegate {
public:
    static constexpr int kScreen = 203;
    static constexpr const char* kAnimation = "y_quest";
    static constexpr int kSceneIn = 19, kSceneWait = 20, kSceneOut = 21;
    static constexpr int kSymbolBack = 2, kSymbolSort = 3;
    static constexpr int kTagPlayer = 0, kTagBack = 2, kTagList = 3, kTagSort = 4, kTagQuestDialog = 5,
                         kTagMaterialDialog = 6, kTagDetail = 7, kTagSortPopup = 8, kTagFirstRow = 101,
                         kTagFirstFace = 201;
    static constexpr int kZList = 1, kZPopup = 5;
    static constexpr int kRowScene = 4;
    // The row's symbols: the helper's name, level, face and what the helper brings.
    static constexpr int kRowName = 1, kRowLevel = 2, kRowFace = 3, kRowMaterial = 10;
    static constexpr int kFaceFriendMark = 5, kFaceLevelTag = 8, kFaceBonusTag = 9, kFaceConditionMark = 18;
    // On a row, over its face: the leader's virtue mark for the chosen special quest and its high-form
    // icon; on the face, the cover of a leader the quest's conditions refuse and its pulsing red.
    static constexpr int kTagRowVirtue = 13, kTagRowUchouten = 14, kTagFaceCover = 301, kTagFaceRed = 302,
                         kTagVirtueText = 303;
    static constexpr int kVirtueScene = 16, kVirtueFont = 3, kVirtueColour = 3;
    static constexpr GLubyte kCoverOpacity = 128;
    static constexpr int kMaxFriends = 20, kMaxHelpers = 30;
    static constexpr int kPartyScreen = 205;
    static constexpr int kDialogNoHelper = 503, kDialogMaterialOver = 252;
    static constexpr int kStatusNoHelper = 10001;
    static constexpr float kListX = 10, kListY = 160, kListWidth = 620, kListHeight = 750, kListMargin = 20;
    static constexpr int kListOutFrames = 9;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr const char* kBackPicture = "png/button/btn_return.png";
    static constexpr const char* kSortPicture = "png/button/btn_sort.png";

    // A uniform random number in [0, 1).
    using Random = std::function<double()>;

    static QuestHelperLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    void endAnimeIn(CCNode* node) override;
    void endAnimeOut(CCNode*) override {}
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    void closeFinishCallback(CCNode* node) override;
    void touchSpriteWasExposed(TouchListLayer* list, TouchSprite* button, int index) override;
    void update(float dt) override;

    void requestHelperList();
    void endRequestHelperList(CCObject* reply);
    void selectDisplayedHelper(FriendInfos* reply);
    void createHelperList();
    void createListButtons();
    void sort(int sortType);
    void moveToPartyLayer();

    // At most 20 shuffled friends, then shuffled strangers up to 30 in all.
    static CCArray* selectDisplayedHelper(FriendInfos* reply, const Random& random);
    // Fisher-Yates: from the last place down, each place exchanged with one at or before it.
    static void shuffle(CCArray* array, const Random& random);
    // Whether a helper's materials still fit the player's store of their attribute (equal fits).
    static bool materialsFit(int held, int maximum, int brought) { return maximum >= held + brought; }
    // Fills a row of the list (scene 4 of the list animation) with the helper: name, level, the leader's
    // face (a long touch opens its detail; its level and bonus labels appended to labels), the friend
    // mark, the materials brought and, for a special quest whose conditions refuse the leader, the
    // covered face whose red pulses.
    // Whether fillRow has filled the row (its face is in place); a row is filled once.
    static bool isRowFilled(CCFlashPlayer* row, int index);
    // Refused leaders' red sprites join redSprites under the row's index.
    static void fillRow(CCFlashPlayer* row, FriendInfo* helper, CCFlashPlayer* faceBase, CCArray* labels, int index,
                        CCObject* target, SEL_CallFuncND faceCallback, int touchPriority, CCArray* conditions = nullptr,
                        CCDictionary* redSprites = nullptr);
    // Whether the special quest's base conditions let the youkai in (always without any).
    static bool leaderKeepsConditions(CCArray* conditions, MyCharacter* leader);
    // The special quest chosen (its stage opened this screen); empty for the other kinds.
    const std::string& getSpecialQuestId() const { return m_specialQuestId; }
    CCDictionary* getRedSprites() const { return m_redSprites.get(); }
    // Where the back button leads: the list of the quest whose detail is chosen, else the quest top.
    static int backScreen();

    void onRowCallBack(CCNode* node, void* state);
    void onFaceCallBack(CCNode* node, void* state);
    void onBackButtonCallBack(CCNode* node, void* state);
    void onSortButtonCallBack(CCNode* node, void* state);
    void onSortChosen(CCNode* node, void* state);
    void onSortClosed();
    void onMaterialYes(CCNode* node, void* state);
    void onMaterialNo(CCNode* node, void* state);
    void onQuestDialogOk(CCNode* node, void* state);
    void onQuestDialogClosed();
    void onMaterialDialogClosed();

    CCArray* getHelpers() const { return m_helpers.get(); }
    CCArray* getBtnGroup() const { return m_buttons.get(); }
    CCArray* getBtnHelperGroup() const { return m_helperButtons.get(); }
    TouchListLayer* getList();
    int getChosenIndex() const { return m_chosen; }
    float getPulseTimer() const { return m_pulseTimer; }

protected:
    QuestHelperLayer() = default;
    ~QuestHelperLayer() override;

private:
    void setButtonsEnabled(bool enabled);
    // The high-form icon and the virtue mark a row carries from its making.
    void addLeaderMarks(TouchSprite* button, CCFlashPlayer* row, FriendInfo* helper);
    void showQuestDialog(CCObject* reply, int type);
    bool dialogOpen();
    CCFlashPlayer* getPlayer();

    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_helperButtons;
    CCRefPtr<CCArray> m_helpers;
    CCRefPtr<CCFlashPlayer> m_basePlayer;
    CCRefPtr<CCFlashPlayer> m_baseFaceSet;
    CCRefPtr<BlinkLabelManager> m_blinkLabels;
    CCRefPtr<CCDictionary> m_redSprites;
    int m_chosen = -1;
    float m_pulseTimer = 0;
    int m_pulsePhase = 0;
    bool m_requesting = false;
    std::string m_specialQuestId;
    CCRefPtr<CCArray> m_conditions;
};
