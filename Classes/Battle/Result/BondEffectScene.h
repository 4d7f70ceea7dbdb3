#pragma once
// The closing picture of a won bond quest, run by the story player after the epilogue: the youkai of the
// story request with its bust picture, name and kana name, the bond jingle and the youkai's bond voice,
// waiting for the player's button. The button refreshes the player's data and fades to the main scene;
// a story replayed from the story or profile screens (807, 809) fades back without a refresh. A refresh
// without reply is sent again after the error dialog; a server error goes back to the title.
//
// Children by tag (z): 0 the animation (0); 1 the busy overlay (1); 2 the error dialog (2).

#include <string>

#include "CCLayer.h"
#include "PopupLayer.h"

class CCScene;
class CCFlashPlayer;

class BondEffectScene : public CCLayer, public PopupLayerCloseCheck {
public:
    enum ChildTags : int { kTagAnimation = 0, kTagProceed = 1, kTagErrorDialog = 2 };
    enum KizunaEndAnimeTypes : int { kKizunaEndIn = 0, kKizunaEndWait = 1 };
    static constexpr const char* kAnimation = "out_kizuna_end";
    static constexpr const char* kBustPicture = "xxxxxx_out_bustup_d.png";
    static constexpr int kCloseButton = 14;
    static constexpr int kVoiceKind = 22;
    static constexpr int kDialogPriority = -138;

    static CCScene* scene();
    CREATE_FUNC(BondEffectScene)
    bool init() override;

    void closeFinishCallback(CCNode* node) override;
    void createLayer();
    void animeIn();
    void animeOut();
    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode*) {}
    void changeSceneIndex(KizunaEndAnimeTypes index);
    void setAllTouchEnabled(bool enabled);
    void pushButtonCallback(CCObject* sender);
    void requestMasterData();
    void endRequestMasterData(CCObject* reply);
    void onClickBtnCloseMasterDialogCallBack(CCNode* node, void* state);
    void onCloseMasterDialogClick();

    const std::string& getCharacterId() const { return m_characterId; }
    const std::string& getVoiceId() const { return m_voiceId; }
    int getVoiceHandle() const { return m_voiceHandle; }

    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    BondEffectScene() = default;
    ~BondEffectScene() override = default;

private:
    CCFlashPlayer* animation();
    void fadeTo(CCScene* next);

    std::string m_characterId;
    std::string m_voiceId;
    std::string m_name;
    std::string m_kanaName;
    int m_voiceHandle = 0;
    bool m_retryAfterError = false;
};
