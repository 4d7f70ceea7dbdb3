#pragma once
// The navigation bar at the bottom of the main scene: six buttons to the home, quest, deck, summon,
// friend and shop screens, a badge counting new friends and pending requests, a mark on the summon
// button while a summon is affordable, and looping event effects over the quest, summon and shop buttons
// while their events run.
//
// A screen with unsaved changes installs an interrupt handler: taps then go to it with the chosen screen
// number instead of switching, until the next switch removes it. The badge, the mark and the effects
// live only in the idle scene, which the opening leads to; the per-frame refresh runs from then on.

#include <vector>

#include "CCLayer.h"
#include "CCObject.h"
#include "CCSelectors.h"

class CCFlashPlayer;
class CCLabelBMFont;
class CCNode;
class MainScene;

class FooterLayer : public CCLayer {
public:
    // Scenes of the bar (6 to 8 are the message bar's).
    enum FooterAnimeTypes : unsigned int { kSceneOpening = 0, kSceneIdle = 1, kSceneClosing = 2 };
    static constexpr const char* kAnimation = "y_footer";
    static constexpr const char* kEffectAnimation = "footer_out_parts_list";

    static constexpr int kTagBar = 0, kZBar = 0;
    // Symbols of the bar: 0 to 12 take the enabled colouring; 7 to 12 are badges.
    static constexpr int kColouredSymbols = 13;
    static constexpr int kFirstBadge = 7, kLastBadge = 12;
    static constexpr int kSymbolSummonMark = 10, kSymbolFriendBadge = 11;
    static constexpr int kSymbolQuestEffect = 14, kSymbolSummonEffect = 16, kSymbolShopEffect = 18;
    // The effects' tags on their symbols.
    static constexpr int kTagSummonEffect = 101, kTagQuestEffect = 102, kTagShopEffect = 103;
    // The six navigation buttons' positions in the bar's button list, and the summon button's.
    static constexpr int kFirstNavigationButton = 1, kLastNavigationButton = 6, kSummonButton = 4;
    // The sound a tap that leaves the shown screen plays.
    static constexpr int kSwitchSound = 11;
    // The tutorial step at which every button is live, and the one that wants only the summon button.
    static constexpr int kTutorialFinished = 16, kTutorialSummon = 13;
    static constexpr int kTutorialLivePriority = -128, kTutorialDeadPriority = 0;

    static FooterLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene);

    void animeIn();
    void animeOut();
    void endAnimeIn(CCNode* node);
    void endAnimeOut(CCNode* node);
    void changeSceneIndex(FooterAnimeTypes scene);

    // Disabled buttons are drawn at half brightness with dim, as they are without.
    void setEnabled(bool enabled, bool dim);
    bool isEnabled() const { return m_enabled; }
    void setEffectGray(bool dim);
    bool isEffectGray() const { return m_effectsDimmed; }

    // The selector is called on the target with a CCInteger of the chosen screen number.
    void addInterruptHandler(CCObject* target, SEL_CallFuncO selector);
    void removeInterruptHandler();
    bool hasInterruptHandler() const { return m_interruptTarget.get() != nullptr; }

    void setTutorialState(int step);

    void pushFooterButtonCallback(CCObject* sender);

    void updateSummonEffects();
    void updateQuestEffects();
    void updateStoreEffects();
    void createSummonEffect();
    void createQuestEffect();
    void createStoreEffect();
    void removeSummonEffect();
    void removeQuestEffect();
    void removeStoreEffect();
    void endSummonEffectAnime(CCNode* node);
    void endQuestEffectAnime(CCNode* node);
    void endStoreEffectAnime(CCNode* node);

    void update(float dt) override;
    void onExit() override;

    // --- for the scene and tests ------------------------------------------------------------------------
    CCFlashPlayer* getBar() const { return m_bar; }
    CCLabelBMFont* getFriendCountLabel() const { return m_friendCountLabel; }
    CCNode* getFriendBadge() const { return m_friendBadge; }
    CCNode* getSummonMark() const { return m_summonMark; }
    CCFlashPlayer* getSummonEffect() const { return m_summon.player; }
    CCFlashPlayer* getQuestEffect() const { return m_quest.player; }
    CCFlashPlayer* getStoreEffect() const { return m_store.player; }

protected:
    FooterLayer() = default;
    ~FooterLayer() override = default;

private:
    // One event effect: the scenes it cycles through, the one playing, and its player (a child of its
    // symbol, which owns it).
    struct Effect {
        Effect(int symbolIndex, int childTag, SEL_CallFuncN end) : symbol(symbolIndex), tag(childTag), endCallback(end) {}
        int symbol;
        int tag;
        SEL_CallFuncN endCallback;
        std::vector<int> scenes;
        std::size_t index = 0;
        CCFlashPlayer* player = nullptr;
    };
    void updateEffect(Effect& effect, const std::vector<int>& scenes, bool blocked);
    void createEffect(Effect& effect);
    void removeEffect(Effect& effect);
    void endEffectAnime(Effect& effect);
    void applyGray(CCFlashPlayer* player) const;
    void updateFriendBadge();
    void updateSummonMark();

    MainScene* m_mainScene = nullptr;
    // Held until removed: the screen that installed it may go first.
    CCRefPtr<CCObject> m_interruptTarget;
    SEL_CallFuncO m_interruptSelector = nullptr;
    int m_shownFriendCount = 0;
    // Children of the bar's idle scene, forgotten when it leaves that scene.
    CCLabelBMFont* m_friendCountLabel = nullptr;
    CCNode* m_friendBadge = nullptr;
    CCNode* m_summonMark = nullptr;
    Effect m_summon{kSymbolSummonEffect, kTagSummonEffect, callfuncN_selector(FooterLayer::endSummonEffectAnime)};
    Effect m_quest{kSymbolQuestEffect, kTagQuestEffect, callfuncN_selector(FooterLayer::endQuestEffectAnime)};
    Effect m_store{kSymbolShopEffect, kTagShopEffect, callfuncN_selector(FooterLayer::endStoreEffectAnime)};
    bool m_effectsDimmed = false;
    bool m_enabled = true;
    CCFlashPlayer* m_bar = nullptr;
};
