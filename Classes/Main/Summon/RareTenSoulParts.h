#pragma once
// One soul of a ten pull ("y_gacha_parts"): hidden until the souls are laid out, then shown with the
// picture its youkai's rarity and bonus call for. Kicked in turn by the effect screen, it may turn gold
// first, opens, asks for the youkai's card where one is due, and hands on to the next soul (at once, or
// once the card has closed).

#include <string>

#include "CCNode.h"

class CCFlashPlayer;

class RareTenSoulParts : public CCNode {
public:
    static constexpr const char* kAnimation = "y_gacha_parts";
    static constexpr int kTagPlayer = 0, kTagNewMark = 1;
    static constexpr int kSceneOpened = 0, kSceneNewMark = 1, kSceneShown = 3, kSceneShownLast = 11,
                         kSceneLoopLast = 12, kSceneOutLast = 13, kSceneGoldPlain = 14, kSceneGoldLastPlain = 15;
    static constexpr int kSymbolNewMark = 2;
    static constexpr float kDialogDelay = 0.2f;
    // The chance a rarity-3 soul among the first ten turns gold.
    static constexpr double kRareChangeChance = 0.25;

    // Uniform in [0, 1): the draw of the gold change; tests put in a fixed one.
    using Random = double (*)();
    static void setRandom(Random random);

    static RareTenSoulParts* create();
    [[nodiscard]] bool init() override;

    virtual bool getIsShowSoulChange() const { return m_showSoulChange; }
    virtual void setIsShowSoulChange(bool change) { m_showSoulChange = change; }
    virtual bool getIsNew() const { return m_isNew; }
    virtual void setIsNew(bool isNew) { m_isNew = isNew; }
    virtual bool getIsBon() const { return m_isBon; }
    virtual void setIsBon(bool bon) { m_isBon = bon; }
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getCardRarity() const { return m_rarity; }
    // Also draws whether the soul turns gold (the rarity and the index decide how likely).
    virtual void setCardRarity(int rarity);
    virtual const std::string& getCardID() const { return m_cardId; }
    virtual void setCardID(const std::string& id) { m_cardId = id; }

    // Whether the soul's youkai gets its own card before the next soul.
    bool needDialog() const;
    void show();
    void kick();
    CCFlashPlayer* getPlayer();

    void kickAquiredGold();
    void kickSoulOpen();
    void kickDialog();
    void end_soul_out_11(CCNode* node);
    void end_acquired_gold(CCNode* node);
    void end_acquired_gold_11(CCNode* node);
    void end_last_gold(CCNode* node);
    void end_shown_last(CCNode* node);
    void end_soul_open(CCNode* node);
    void onSound(CCNode* node, void* number);

protected:
    RareTenSoulParts() = default;
    ~RareTenSoulParts() override = default;

private:
    void askDialog(float dt);
    bool isLast() const;

    bool m_showSoulChange = false;
    bool m_isNew = false;
    bool m_isBon = false;
    int m_index = 0;
    int m_rarity = 1;
    std::string m_cardId = "100010";
};
