#pragma once
// One building's page of the upgrade panel: its picture, its level and the next one with their
// descriptions, and what the next level costs, in materials or in gems (two tabs). Its strength button
// reports the shown tab to the panel; when materials are short it only lets the cat say so.

#include <string>

#include "CCArray.h"
#include "CCLayer.h"
#include "MansionIds.h"
#include "ResidenceRules.h"
#include "ResidenceTabs.h"

class CCFlashPlayer;
class CCMovieClip;
class MansionInfos;
class ResidenceStrengthLayer;
class TouchSprite;

class ResidencePageLayer : public CCLayer {
public:
    static constexpr int kScene = 16;
    enum Symbols : int {
        kSymbolClose = 0, kSymbolStrength = 1, kSymbolShort = 2, kSymbolPicture = 5, kSymbolFirstMaterial = 6,
        kSymbolLastMaterial = 9, kSymbolShortNotice = 10, kSymbolGems = 12, kSymbolMaxNotice = 13,
        kSymbolMaterialTab = 14, kSymbolGemTab = 15, kSymbolNextDescription = 16, kSymbolDescription = 17,
        kSymbolNextLevel = 18, kSymbolArrow = 19, kSymbolLevel = 20,
    };
    // Objects of a material row and of the gem block.
    enum RowObjects : int { kRowIcon = 0, kRowCost = 1, kRowOwned = 2, kRowLeft = 3 };
    enum GemObjects : int { kGemCost = 0, kGemOwned = 1, kGemLeft = 2 };
    static constexpr int kNumberFont = 4;
    static constexpr const char* kStrengthPicture = "png/button/btn_rgr_l035.png";
    static constexpr const char* kShortPicture = "png/button/btn_rgr_l035d.png";
    static constexpr const char* kClosePicture = "png/button/btn_rgr_l001.png";
    static constexpr const char* kPictures[6] = {"p_ya_omoya.webp", "p_ya_kura.webp", "p_ya_hanare.webp",
                                                 "p_ya_roten.webp", "p_ya_mon.webp", "p_ya_bakeneko.png"};
    static constexpr const char* kPictureFolder = "png/oyashiki/";
    static constexpr const char* kNaviVoice = "bakenenavi";
    enum ButtonTags : int { kTagStrength = 1, kTagShort = 2, kTagClose = 3, kTagMaterialTab = 4, kTagGemTab = 5 };

    // The strength handler gets the page and a pointer to its tab; not retained (the panel owns the page).
    using StrengthHandler = void (CCObject::*)(CCNode*, ResidenceTabs*);
    static ResidencePageLayer* create(ResidenceStrengthLayer* panel, MansionIds building, ResidenceTabs tab);
    [[nodiscard]] bool init(ResidenceStrengthLayer* panel, MansionIds building, ResidenceTabs tab);

    // The picture in the clip's object, scaled to the size the object had: icons come at their own size.
    static void putIcon(CCMovieClip* clip, int index, const std::string& file);

    void addStrengthButtonHandler(CCObject* target, StrengthHandler handler);
    void addCancelButtonHandler(CCObject* target, SEL_CallFunc handler);
    void setAllTouchEnabled(bool enabled);
    void changeTab(ResidenceTabs tab);

    virtual CCArray* getBtnGroup() const { return m_buttons.get(); }
    virtual void setBtnGroup(CCArray* buttons) { m_buttons = buttons; }
    virtual CCArray* getBtnParentGroup() const { return m_parentButtons.get(); }
    virtual void setBtnParentGroup(CCArray* buttons) { m_parentButtons = buttons; }
    virtual TouchSprite* getBtnStrength() const { return m_strength; }
    virtual void setBtnStrength(TouchSprite* button) { m_strength = button; }

    MansionIds getBuilding() const { return m_building; }
    ResidenceTabs getTab() const { return m_tab; }
    const residence::UpgradePage& getShown() const { return m_shown; }
    CCFlashPlayer* getPlayer();

protected:
    ResidencePageLayer() = default;
    ~ResidencePageLayer() override = default;

private:
    void buttonPressed(CCNode* node, void* state);
    TouchSprite* addButton(int symbol, const std::string& picture, int tag);
    void fillMaterials(CCFlashPlayer* player);
    void fillGems(CCFlashPlayer* player);
    void applyPendingTab(float dt);

    ResidenceStrengthLayer* m_panel = nullptr;
    MansionIds m_building = kMansionMainHouse;
    ResidenceTabs m_tab = kResidenceTabMaterials;
    ResidenceTabs m_pendingTab = kResidenceTabMaterials;
    residence::UpgradePage m_shown;
    CCObject* m_strengthTarget = nullptr;
    StrengthHandler m_strengthHandler = nullptr;
    CCObject* m_cancelTarget = nullptr;
    SEL_CallFunc m_cancelHandler = nullptr;
    CCRefPtr<CCArray> m_buttons;
    CCRefPtr<CCArray> m_parentButtons;
    TouchSprite* m_strength = nullptr;
};
