/*
 * Builds the page directly from the youkai's records and opens and closes without waiting for an
 * animation, since animeIn and animeOut call their own end steps. endAnimeIn lays out the
 * pictures, texts and gauge and sets m_open last; until then ccTouchBegan swallows touches without
 * closing. A touch on the open page clears m_open and starts animeOut.
 */
#include "NewCharacterDetailLayer.h"

#include "CCFlashPlayerWithOffset.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "LeaderSkillInfo.h"
#include "SkillInfo.h"

namespace {

// Bands of the 640 × 960 screen around the body picture (300 × 400 at the centre).
constexpr float kTopBand = 830;
constexpr float kGaugeY = 740;
// The gauge's width at a full share, reaching from x 170 to 450.
constexpr float kGaugeWidth = 280;
// Text boxes are 90 high and centred on their y, so this one covers 175 to 265 and the leader
// skill's 65 to 155 without overlap.
constexpr float kSkillY = 220;
constexpr float kLeaderSkillY = 110;
// Starting at x 40, the text ends at 600 and leaves the same margin on the right.
constexpr float kTextWidth = 560;

}  // namespace

bool NewCharacterDetailLayer::init() {
    // The page lays itself out on the dimmed screen: it needs none of the detail animation.
    if (!initAlphaGray()) return false;
    m_skillLayers = CCArray::create();
    m_uchoutenLabels = CCArray::create();
    m_favoriteChange = false;
    setExclusive(true);
    return true;
}

void NewCharacterDetailLayer::animeIn() {
    PopupLayer::animeIn();
    downNewFlag();
    endAnimeIn(this);
}

void NewCharacterDetailLayer::addText(const std::string& text, float size, const CCPoint& at, const CCSize& box,
                                      int tag) {
    const std::string font = FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei);
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), font.c_str(), size, box, CCTextAlignment::Left);
    if (!label) return;
    // Anchored at the middle of the left edge, so the given point fixes where lines begin,
    // whatever the box's width.
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(at);
    addChild(label, 2, tag);
}

void NewCharacterDetailLayer::endAnimeIn(CCNode*) {
    MyCharacter* shown = youkai();
    const CharacterInfo* row = shown ? shown->getCharacterInfo() : nullptr;
    const CCSize& size = getContentSize();
    // Without a youkai or its row the page stays empty, but it is still marked open below so that
    // a touch can close it.
    if (row) {
        if (CCSprite* body = CCSprite::create(row->getBodyFileName().c_str())) {
            body->setPosition(CCPoint(size.width / 2, size.height / 2));
            addChild(body, 1, kTagPicture);
        }
        if (CCFlashPlayerWithOffset* icon = CharacterSelectLayer::getCharacterIcon(shown, m_uchoutenIcon)) {
            icon->setPosition(CCPoint(90, kTopBand));
            addChild(icon, 2, kTagIcon);
        }
        addText(row->getname(), 28, CCPoint(170, kTopBand + 20), CCSize(360, 40), kTagName);
        if (CCSprite* attribute =
                CCSprite::create(FlashManager::getAttributeIconFileName(row->getattribute()).c_str())) {
            attribute->setPosition(CCPoint(size.width - 60, kTopBand + 20));
            addChild(attribute, 2, kTagAttribute);
        }
        const SkillInfo* skill = row->getSkillInfo();
        // A youkai without a skill keeps the heading with nothing after it.
        addText("妖術：" + (skill ? skill->getname() + "\n" + skill->getdescription() : std::string()), 18,
                CCPoint(40, kSkillY), CCSize(kTextWidth, 90), kTagSkill);
        const LeaderSkillInfo* leader = row->getLeaderSkillInfo();
        addText("隊長妖術：" + (leader ? leader->getname() + "\n" + leader->getdescription() : std::string()), 18,
                CCPoint(40, kLeaderSkillY), CCSize(kTextWidth, 90), kTagLeaderSkill);
        if (CCSprite* gauge = CCSprite::create("png/parts/detail_exp_gage_01.png")) {
            const float share =
                gaugeShare(shown->isMaxLevel(), shown->getExperience(), shown->getNeedExperience(shown->getLevel()));
            gauge->setAnchorPoint(CCPoint(0, 0.5f));
            gauge->setPosition(CCPoint(170, kGaugeY));
            const float width = gauge->getContentSize().width;
            // The scale is relative to the picture's own width: at 140 wide, a share of 0.5 gives
            // 280 * 0.5 / 140 = 1. The test avoids dividing by zero.
            gauge->setScaleX(width > 0 ? kGaugeWidth * share / width : 0);
            addChild(gauge, 2, kTagExpGauge);
        }
    }
    m_state = kStateShown;
    m_open = true;
}

void NewCharacterDetailLayer::animeOut() {
    // A second call does nothing, so endAnimeOut is not run again from here.
    if (m_out) return;
    m_out = true;
    PopupLayer::animeOut();
    endAnimeOut(this);
}

bool NewCharacterDetailLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    if (!m_open) return true;
    // Cleared before closing starts, so a further touch during it is only swallowed.
    m_open = false;
    // The owner usually removes the page from inside the call.
    CCRefPtr<NewCharacterDetailLayer> keep(this);
    animeOut();
    return true;
}
