#pragma once
// The result of a collected errand (screen 109): the errand's own points and gauge, the youkai's
// experience with its level-ups and stats, the materials and the item brought back, counted up one after
// another, then each youkai the run brought home on the page of a youkai just obtained (a tap closes it).
// A tap ends the count that runs; a tap once everything is shown goes back to the hub. The finish reply
// reaches the records here, once, before the screen reads the slot.

#include <string>

#include "CCArray.h"
#include "ErrandData.h"
#include "ErrandResultData.h"
#include "ErrandTypes.h"
#include "ErrandLayer.h"
#include "MyCharacter.h"

class CCLabelBMFont;
class CCMovieClip;
class CCSprite;

class ErrandResultLayer : public ErrandLayer {
public:
    static constexpr int kScreen = 109;
    static constexpr const char* kLevelUpAnimation = "LV_UP";
    static constexpr const char* kGreatAnimation = "out_otukai";
    static constexpr int kGreatScene = 0;
    enum Scenes : int { kSceneIn = 10, kSceneResult = 11, kSceneOut = 12 };
    static constexpr int kSymbolPicture = 1, kSymbolYoukai = 4, kSymbolGauge = 5, kSymbolLevel = 7, kSymbolPoints = 8,
                         kSymbolMaterials = 9, kSymbolItem = 10, kSymbolItemName = 11, kSymbolItemCount = 12;
    // In the youkai clip: the level, the three stats and their gains, the experience gained, the face.
    static constexpr int kYoukaiLevel = 0, kYoukaiLife = 1, kYoukaiAttack = 2, kYoukaiDefense = 3, kYoukaiLifeGain = 5,
                         kYoukaiAttackGain = 6, kYoukaiDefenseGain = 7, kYoukaiExperience = 8, kYoukaiFace = 11;
    // In the materials clip: counts 0..4 and icons 5..9 by attribute.
    static constexpr int kFirstMaterialCount = 0, kFirstMaterialIcon = 5;
    static constexpr int kTagLevelUp = 5, kTagGreat = 6, kTagGaugeBelow = 7, kTagGaugeTop = 8,
                         kTagNewYoukai = 9;
    // The counts, in the order they run, then the pages of the youkai brought home.
    enum Steps : int {
        kStepPoints = 0,
        kStepYoukai = 1,
        kStepMaterials = 2,
        kStepItem = 3,
        kStepNewYoukai = 4,
        kStepsDone = 5
    };
    static constexpr int kCountFrames = 30;
    // Sound effect 10, "se/se_10.mp3".
    static constexpr int kCountSound = 10;
    static constexpr int kTutorialStep = 12;
    static constexpr const char* kTutorialKey = "first_otsukai2";

    static ErrandResultLayer* create(MainScene* scene);
    [[nodiscard]] bool init(MainScene* scene) override;

    virtual ErrandTypes getErrandType() const { return m_type; }
    virtual void setErrandType(ErrandTypes type) { m_type = type; }
    virtual ErrandData* getErrandData() const { return m_errand.get(); }
    virtual void setErrandData(ErrandData* errand) { m_errand = errand; }
    virtual MyCharacter* getYoukai() const { return m_youkai.get(); }
    virtual void setYoukai(MyCharacter* youkai) { m_youkai = youkai; }
    virtual ErrandResultData* getErrandResultData() const { return m_reply.get(); }
    virtual void setErrandResultData(ErrandResultData* reply) { m_reply = reply; }
    virtual CCArray* getFntMaterials() const { return m_materials.get(); }
    virtual void setFntMaterials(CCArray* labels) { m_materials = labels; }
    void closeFinishCallback(CCNode* node) override;

    void endAnimeIn(CCNode* node) override;
    void animeIn() override;
    void animeOut() override;
    void onClickKeyBackCallBack() override;
    bool canDateChanged() override { return false; }
    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void update(float dt) override;

    // Advances as a tap does: ends the running count, closes the new youkai's page, or leaves once all
    // are shown.
    void advance();
    int getStep() const { return m_step; }
    bool isCounting() const { return m_step < kStepsDone; }
    // What the youkai shows now: the level reached by the experience counted so far.
    int getShownYoukaiLevel() const { return m_shownLevel; }
    int getLevelUps() const { return m_levelUps; }
    // The value a count label of the step shows now.
    std::string getCountText(int step) const;
    // The item's name as shown beside its icon; empty without an item.
    std::string getItemName() const;
    // The page open now (a youkai the run brought home) and how many pages were opened so far.
    CCLayer* getNewYoukaiPage();
    int getNewYoukaiShown() const { return m_newShown; }

protected:
    ErrandResultLayer() = default;
    ~ErrandResultLayer() override = default;

private:
    void showResult();
    void showStep(int step, float part);
    void startStep(int step);
    void leave();
    // Opens the page of the next youkai brought home; false when none is left.
    bool showNextNewYoukai();

    CCRefPtr<ErrandResultData> m_reply;
    CCRefPtr<ErrandData> m_errand;
    CCRefPtr<MyCharacter> m_youkai;
    // The youkai as it went out, for the count of its experience.
    CCRefPtr<MyCharacter> m_before;
    CCRefPtr<CCArray> m_materials;
    ErrandTypes m_type = ErrandTypes::Near;
    int m_step = kStepPoints;
    int m_frame = 0;
    bool m_shown = false;
    int m_shownLevel = 0;
    int m_levelUps = 0;
    int m_newShown = 0;
    // Held by their symbols in the result scene.
    CCLabelBMFont* m_points = nullptr;
    CCLabelBMFont* m_experience = nullptr;
    CCLabelBMFont* m_level = nullptr;
    CCLabelBMFont* m_stats[3] = {};
    CCLabelBMFont* m_gains[3] = {};
    CCLabelBMFont* m_itemCount = nullptr;
    std::string m_itemName;
};
