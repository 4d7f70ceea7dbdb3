// The youkai tips and icons of CharacterSelectLayer: the pictures every youkai list and the party,
// compose and picture-book screens draw for one youkai.

#include <algorithm>
#include <array>
#include <chrono>

#include "CCFlashPlayer.h"
#include "CCFlashPlayerWithOffset.h"
#include "CCLabelBMFont.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CharacterInfo.h"
#include "CharacterSelectLayer.h"
#include "CommonFunctions.h"
#include "FlashManager.h"
#include "FontManager.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MyPartyArray.h"
#include "MyPartyDetail.h"
#include "TouchSprite.h"

namespace {

// Builds the picture of one youkai by stacking sprites over places measured from an animation
// scene. Those places are cached in one static record, which getTipSize and getTipPart read, so
// layout code here needs no flash object of its own. A card number is looked up in the player's
// dictionary, its labels and badges are chosen, the layers are assembled in
// getCharacterTipWithNode_NF2, and asButton can wrap the result for touch. getCharacterTip adds a
// panel of five stats on top, which setVisibleParameter later finds by tag. A card that is not
// owned yields null instead of a tip.
constexpr const char* kTag = "CharacterSelectLayer";
constexpr int kParts = 28;
// Parts 0 to 19 decide the size of the tip. Parts 20 to 27 are moved by the same offset but never
// widen it, so the stat places may lie outside the tip's bounds.
constexpr int kMeasuredParts = 20;
constexpr float kTipTrim = 16;
// Lifetime of the cached geometry, counted on the steady clock so that a change of the device's
// time cannot stretch or shorten it.
constexpr auto kPartsLifetime = std::chrono::seconds(60);
constexpr float kMemberRaise = 10, kLabelRaise = 12, kUchoutenRaise = 8;
constexpr int kStatsZ = 2000;
// Parts that hold life, attack, defence, speed and luck, in that order. The value arrays in
// getCharacterTip are read with the same index, so the orders must stay in step.
constexpr int kStatSymbols[] = {20, 21, 22, 23, 24};

// Places of the parts relative to the lower left corner of the measured area, not in the scene's
// own coordinates.
struct TipGeometry {
    CCSize size;
    std::array<CCRect, kParts> parts{};
    std::chrono::steady_clock::time_point measured{};
    // Stays false until one measurement succeeds; until then the size is zero and getTipPart
    // answers an empty rectangle.
    bool known = false;
};

// Measured from the face-plate scene, at most once a minute: the parts' places are the animation's.
const TipGeometry& geometry() {
    // The reference handed out is to this one object, and a later call may rewrite it, so copy
    // what has to outlast the next call. The two public getters return copies.
    static TipGeometry g;
    const auto now = std::chrono::steady_clock::now();
    if (g.known && now - g.measured < kPartsLifetime) return g;
    CCFlashPlayer* parts = CCFlashPlayer::create(CharacterSelectLayer::kPartsAnimation);
    // On failure the last good measurement is returned, if there was one. The time stamp is left
    // alone, so the next call tries again instead of waiting out the lifetime.
    if (!parts || parts->setSceneForIndex(CharacterSelectLayer::kTipScene) < 0) {
        CCLogError(kTag, "the tip parts: '%s' has no scene %d", CharacterSelectLayer::kPartsAnimation,
                   CharacterSelectLayer::kTipScene);
        return g;
    }
    std::array<CCRect, kParts> boxes{};
    // Inverted start values: the first box found replaces all four, whatever its coordinates.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < kParts; ++i) {
        CCNode* object = parts->getObjectFromIndex(static_cast<unsigned int>(i));
        // A part without an object keeps an empty box at the scene's origin, and being skipped
        // here it does not pull the bounds towards that origin.
        if (!object) continue;
        boxes[static_cast<std::size_t>(i)] = object->boundingBox();
        if (i >= kMeasuredParts) continue;
        const CCRect& b = boxes[static_cast<std::size_t>(i)];
        minX = std::min(minX, b.getMinX());
        minY = std::min(minY, b.getMinY());
        maxX = std::max(maxX, b.getMaxX());
        maxY = std::max(maxY, b.getMaxY());
    }
    // True only when none of the measured parts exists, because the start values are then
    // untouched. The cache is left as it was.
    if (maxX < minX) return g;
    // The trim shortens the height only; the parts are not moved to match. With measured bounds
    // from (-60, -80) to (60, 80) the size becomes 120 by 144, and a part whose corner is at (-60,
    // -80) lands at (0, 0).
    g.size = CCSize(maxX - minX, std::max(0.0f, maxY - minY - kTipTrim));
    for (int i = 0; i < kParts; ++i) {
        const CCRect& b = boxes[static_cast<std::size_t>(i)];
        g.parts[static_cast<std::size_t>(i)] = CCRect(b.origin.x - minX, b.origin.y - minY, b.size.width, b.size.height);
    }
    g.measured = now;
    g.known = true;
    return g;
}

CCPoint centreOf(const CCRect& r) { return CCPoint(r.getMidX(), r.getMidY()); }

// A picture centred on part i of the tip; null when the file cannot be loaded.
CCSprite* pictureAt(CCNode* tip, const std::string& file, int part, int z, const CCPoint& offset = CCPointZero) {
    if (file.empty()) return nullptr;
    CCSprite* picture = CCSprite::create(file.c_str());
    if (!picture) return nullptr;
    const CCPoint c = centreOf(CharacterSelectLayer::getTipPart(part));
    picture->setPosition(CCPoint(c.x + offset.x, c.y + offset.y));
    tip->addChild(picture, z);
    return picture;
}

// Null when the player's dictionary is not there; callers test the result before using it.
MyCharacter* owned(const std::string& cardNo) {
    MyCharacterDictionary* box = GameManager::sharedGameManager()->getMyCharacters();
    return box ? box->getMyCharacter(cardNo) : nullptr;
}

CCLabelBMFont* lineLabel(const std::string& text, int colour) {
    const std::string file = FontManager::getBMFontFile(FontManager::kBMFont20);
    CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), ("fonts/" + file).c_str(), -1, CCTextAlignment::Left);
    if (!label) return nullptr;
    // Anchored at the left edge, so texts of different length start at the same x.
    label->setAnchorPoint(CCPoint(0, 0.5f));
    FontManager::sharedFontManager()->setColorToBMFont(label, colour);
    return label;
}

// The second line of a stat sort ("" for the sorts without one).
std::string statLine(SortTypes type, const MyCharacter& youkai) {
    const CharacterInfo* row = youkai.getCharacterInfo();
    switch (type) {
        case kSortCharacterLife: return "命：" + std::to_string(youkai.getLife(""));
        case kSortCharacterAttack: return "攻：" + std::to_string(youkai.getAttack(""));
        case kSortCharacterDefense: return "防：" + std::to_string(youkai.getDefense(""));
        case kSortCharacterSpeed: return "速：" + std::to_string(youkai.getSpeed(""));
        case kSortCharacterLuck: return "運：" + std::to_string(youkai.getLuck(""));
        case kSortCharacterCost: return "COST：" + std::to_string(row ? row->getcost() : 0);
        default: return {};
    }
}

// Accepts a null tip, so the result of a tip builder can be passed straight in and its null comes
// back out. The touch area is the measured tip size, not the content size of the node.
TouchSprite* asButton(CCNode* tip, CCObject* target, SEL_CallFuncND selector, int tag) {
    if (!tip) return nullptr;
    TouchSprite* button = TouchSprite::create(CharacterSelectLayer::getTipSize(), target, selector, tag, 1.05f);
    if (!button) return nullptr;
    button->setTag(tag);
    tip->ignoreAnchorPointForPosition(false);
    // The tip must be anchored at its middle before it is added, since a plain node is anchored at
    // its lower left corner and would be drawn off centre in the button.
    tip->setAnchorPoint(CCPoint(0.5f, 0.5f));
    button->addNode(tip, CharacterSelectLayer::kTagPicture);
    return button;
}

}  // namespace

CCSize CharacterSelectLayer::getTipSize() { return geometry().size; }

// Out-of-range parts and a geometry not yet measured both give an empty rectangle, so callers that
// divide or scale by the size have to check it.
CCRect CharacterSelectLayer::getTipPart(int part) {
    const TipGeometry& g = geometry();
    if (part < 0 || part >= kParts || !g.known) return CCRect();
    return g.parts[static_cast<std::size_t>(part)];
}

// Stacks the layers by z order: plate 0, member glow 1, face background 2, face 3, rarity icon 4,
// rarity frame 5, state cover 6, badges 7, labels 8. getCharacterTipOnNo2 puts its extra icon at
// 9, so a new layer has to fit between these. Pictures that fail to load are left out and the rest
// is still built.
CCNode* CharacterSelectLayer::getCharacterTipWithNode_NF2(bool leader, const std::string& face, CCNode* labels,
                                                         int attribute, bool favourite, int errandFlags, bool isNew,
                                                         bool selected, int rarity, bool withoutFaceBackground,
                                                         bool leaderUnselect, bool member) {
    (void)isNew;
    CCNode* tip = CCNode::create();
    const CCSize size = getTipSize();
    tip->setContentSize(size);
    // The form of the name picks the path. Without ".webp" it is taken as a sprite frame, and the
    // tip is returned early with no plate, badges or labels, even if labels were passed.
    if (face.find(".webp") == std::string::npos) {
        // A sprite-frame name: the face is the whole picture.
        if (CCSprite* picture = CCSprite::createWithSpriteFrameName(face.c_str())) {
            picture->setPosition(CCPoint(size.width / 2, size.height / 2));
            tip->addChild(picture);
        }
        return tip;
    }
    if (CCSprite* plate = CCSprite::create(FlashManager::getPlateFileName('z', attribute).c_str())) {
        plate->setPosition(centreOf(getTipPart(0)));
        tip->addChild(plate, 0);
    }
    if (member)
        if (CCFlashPlayer* parts = CCFlashPlayer::create(kPartsAnimation))
            if (CCFlashPlayer* glow = parts->copySceneWithIndex(kMemberScene)) {
                FlashManager::sharedFlashManager()->removeFlashObject(glow, 1);
                glow->setPosition(CCPoint(size.width / 2, size.height / 2 + kMemberRaise));
                tip->addChild(glow, 1);
            }
    if (!withoutFaceBackground) pictureAt(tip, "png/party/face_bg.png", 2, 2);
    if (CCSprite* picture = pictureAt(tip, face, 3, 3)) {
        // The smaller ratio keeps the whole face inside part 3 without distortion: a 120 by 120
        // picture in a 90 by 80 part is scaled by 80/120, about 0.67. A face smaller than the part
        // is enlarged. With an unmeasured part the picture keeps its own size.
        const CCRect part = getTipPart(3);
        const CCSize& have = picture->getContentSize();
        if (have.width > 0 && have.height > 0 && part.size.width > 0)
            picture->setScale(std::min(part.size.width / have.width, part.size.height / have.height));
    }
    pictureAt(tip, CharacterInfo::getRaritySmallIconFileName(rarity), 4, 4);
    // Rarity 2 gets the silver frame and 3 or more the gold one; below 2 there is no frame. It is
    // centred on part 0 like the plate, but lies above the face.
    if (rarity >= 2) pictureAt(tip, rarity == 2 ? "png/party/rare_silver.png" : "png/party/rare_gold.png", 0, 5);
    // At most one cover is shown, in this order: leader not selectable, selected, errand bit 2.
    // The errand badge further down does not depend on this choice: flags of 1 give the badge
    // alone, flags of 2 give the badge and, if no earlier case applies, the cover.
    if (leaderUnselect) {
        if (CCSprite* cover = CCSprite::create("png/party/plate_leader.png")) {
            cover->setPosition(CCPoint(size.width / 2, size.height / 2));
            tip->addChild(cover, 6);
        }
    } else if (selected) {
        pictureAt(tip, "png/party/plate_use.png", 11, 6);
    } else if ((errandFlags & 2) != 0) {
        pictureAt(tip, "png/party/plate_otsukai.png", 10, 6);
    }
    if (favourite) pictureAt(tip, "png/party/i_okini.png", 5, 7, CCPoint(2, 1));
    if (leader) pictureAt(tip, "png/parts/leader_A.png", 6, 7);
    if (errandFlags != 0) pictureAt(tip, "png/party/i_otsukai.png", 7, 7);
    if (labels) {
        const CCRect at = getTipPart(14);
        // The holder's origin goes to the left edge of part 14, and the labels' left-middle
        // anchors then line up on that point.
        labels->setPosition(CCPoint(at.getMinX(), at.getMidY() + kLabelRaise));
        tip->addChild(labels, 8);
    }
    return tip;
}

// Collects the text lines and the state of an owned youkai, then leaves the drawing to
// getCharacterTipWithNode_NF2. Null for a card that is not owned.
CCNode* CharacterSelectLayer::getCharacterTipOnNo2(int cellIndex, SortTypes sortType, bool leader,
                                                  const std::string& cardNo, bool selected, bool isNew,
                                                  int errandFlags, bool showBonus, BlinkLabelManager* blink,
                                                  bool leaderUnselect, bool member, CCFlashPlayer* commonParts,
                                                  bool uchouten) {
    MyCharacter* youkai = owned(cardNo);
    if (!youkai) return nullptr;
    const CharacterInfo* row = youkai->getCharacterInfo();
    CCNode* labels = CCNode::create();
    // The same labels are kept in two places: as children of the holder, which draws them, and in
    // this array, which goes to the blink manager.
    CCArray* lines = CCArray::create();
    const std::string level = youkai->isMaxLevel() ? "Lv.最大" : "Lv." + std::to_string(youkai->getLevel());
    if (CCLabelBMFont* l = lineLabel(level, FontManager::kBMFontColorNone)) lines->addObject(l);
    const std::string stat = statLine(sortType, *youkai);
    if (!stat.empty())
        if (CCLabelBMFont* l = lineLabel(stat, FontManager::kBMFontColorNone)) lines->addObject(l);
    if (showBonus && youkai->getBonusNum() > 0)
        if (CCLabelBMFont* l = lineLabel(youkai->getBonusTotalText(true), FontManager::kBMFontColorCyan))
            lines->addObject(l);
    // The lines get no positions, so they all lie on the holder's origin, one over the other. The
    // static cast holds because only labels were put in the array.
    for (CCObject* o : *lines) labels->addChild(static_cast<CCNode*>(o));
    // One line needs no blinking. At level 12, sorted by attack 340, the array holds "Lv.12" and
    // "攻：340" and is registered under the cell. A negative index is kept out because the cast to
    // unsigned would turn it into a huge one.
    if (lines->count() >= 2 && blink && cellIndex >= 0) blink->addLabelArray(static_cast<unsigned int>(cellIndex), lines);
    CCNode* tip = getCharacterTipWithNode_NF2(
        leader, youkai->getFaceIconFileName(false), labels, row ? row->getattribute() : 0, youkai->getIsFavorite() != 0,
        errandFlags, isNew, selected, row ? row->getrarity() : 0, false, leaderUnselect, member);
    if (tip && uchouten)
        if (CCFlashPlayer* icon = getUchotenIcon(cardNo, commonParts)) {
            const CCSize& size = tip->getContentSize();
            // The icon's own y is kept as an offset from the tip's centre, so the raise made in
            // getUchotenIcon survives: for a tip 144 high and an icon at y 8, the result is 80.
            icon->setPosition(CCPoint(size.width / 2, size.height / 2 + icon->getPositionY()));
            tip->addChild(icon, 9, kTagUchouten);
        }
    return tip;
}

// The touchable form for callers that supply face and labels themselves. The three trailing false
// values keep the face background and leave out the leader cover and the member glow.
TouchSprite* CharacterSelectLayer::getCharacterTipWithNode_NF(bool leader, const std::string& face, CCNode* labels,
                                                             int attribute, bool favourite, int errandFlags, bool isNew,
                                                             bool selected, int rarity, CCObject* target,
                                                             SEL_CallFuncND selector, int tag) {
    return asButton(getCharacterTipWithNode_NF2(leader, face, labels, attribute, favourite, errandFlags, isNew, selected,
                                                rarity, false, false, false),
                    target, selector, tag);
}

// List form of the tip: bonus line and uchouten icon are on, leader cover and member glow off, and
// no shared parts are passed for the icon.
TouchSprite* CharacterSelectLayer::getCharacterTipOnNo(int cellIndex, SortTypes sortType, bool leader,
                                                      const std::string& cardNo, bool selected, bool isNew,
                                                      int errandFlags, BlinkLabelManager* blink, CCObject* target,
                                                      SEL_CallFuncND selector, int tag) {
    TouchSprite* button = asButton(getCharacterTipOnNo2(cellIndex, sortType, leader, cardNo, selected, isNew, errandFlags,
                                                        true, blink, false, false, nullptr, true),
                                   target, selector, tag);
    // The button carries the card number, so code that receives it can tell which youkai it stands
    // for without going through the tag.
    if (button) button->setIdStr(cardNo);
    return button;
}

// The list tip plus the five stat values, coloured against a compared party member. The sort
// passed on has no stat line of its own, so the tip does not repeat a value from the panel. If the
// panel cannot be made, the plain button is returned.
TouchSprite* CharacterSelectLayer::getCharacterTip(int cellIndex, const std::string& cardNo, MyPartyDetail* compared,
                                                  BlinkLabelManager* blink, CCObject* target, SEL_CallFuncND selector,
                                                  int tag) {
    MyPartyArray* parties = GameManager::sharedGameManager()->getMyParties();
    const bool leader = parties && parties->isPartiesLeader(cardNo);
    TouchSprite* button = getCharacterTipOnNo(cellIndex, kSortCharacterObtained, leader, cardNo, false, false, 0, blink,
                                              target, selector, tag);
    MyCharacter* youkai = owned(cardNo);
    if (!button || !youkai) return button;
    CCFlashPlayer* parts = CCFlashPlayer::create(kPartsAnimation);
    CCFlashPlayer* panel = parts ? parts->copySceneWithIndex(kTipScene) : nullptr;
    if (!panel) return button;
    // The tip below already shows the plate's parts; the panel keeps only the places of its values.
    for (int i = 0; i < kParts; ++i)
        if (std::find(std::begin(kStatSymbols), std::end(kStatSymbols), i) == std::end(kStatSymbols))
            FlashManager::sharedFlashManager()->removeFlashObject(panel, i);
    const int values[] = {youkai->getLife(""), youkai->getAttack(""), youkai->getDefense(""), youkai->getSpeed(""),
                          youkai->getLuck("")};
    // With nobody to compare against, each value is measured against itself, so all five come out
    // equal and uncoloured.
    const int against[] = {compared ? compared->getLifeWithLS() : values[0], compared ? compared->getAtkWithLS() : values[1],
                           compared ? compared->getDefWithLS() : values[2], compared ? compared->getSpdWithLS() : values[3],
                           compared ? compared->getLuckWithLS() : values[4]};
    FontManager* fonts = FontManager::sharedFontManager();
    for (int i = 0; i < 5; ++i) {
        // Red means this youkai is lower, cyan higher. An attack of 340 is red against 355, cyan
        // against 320 and uncoloured against 340.
        const int colour = values[i] < against[i]   ? FontManager::kBMFontColorRed
                           : values[i] > against[i] ? FontManager::kBMFontColorCyan
                                                    : FontManager::kBMFontColorNone;
        fonts->addColoredBMFontToFlashSprite(panel, kStatSymbols[i], std::to_string(values[i]), FontManager::kBMFont20,
                                             colour, 0, -1);
    }
    const CCSize& size = button->getTouchSize();
    panel->setPosition(CCPoint(size.width / 2, size.height / 2));
    // The tag includes the cell index, which is how setVisibleParameter finds the panel of one
    // cell. Changing the sum here means changing it there too.
    button->addChild(panel, kStatsZ, kTagFirstStats + cellIndex);
    return button;
}

// Builds the icon from the animation's plate scene and a separately made face set. Null without a
// youkai or its master row.
CCFlashPlayerWithOffset* CharacterSelectLayer::getCharacterIcon(MyCharacter* youkai, bool showUchouten) {
    if (!youkai || !youkai->getCharacterInfo()) return nullptr;
    CCFlashPlayer* parts = CCFlashPlayer::create(kPartsAnimation);
    CCFlashPlayer* plate = FlashManager::sharedFlashManager()->createFaceSet2(parts, youkai, -1, -1, false, nullptr,
                                                                             showUchouten);
    CCFlashPlayerWithOffset* icon = CCFlashPlayerWithOffset::createWithInstance(parts, kTipScene);
    // Without a face set the icon is returned as created, with its own scene still visible and its
    // touch handling untouched.
    if (!icon || !plate) return icon;
    // The face set is built on a plain copy of the plate scene; the icon shows it in place of its own
    // copy and stays inert.
    if (CCNode* root = icon->getRootNode()) root->setVisible(false);
    plate->setPosition(CCPointZero);
    icon->addChild(plate);
    // The size comes from the face set, because that is what is seen once the icon's own scene is
    // hidden.
    icon->setContentSize(plate->getContentSize());
    icon->touchDisable();
    return icon;
}

CCFlashPlayerWithOffset* CharacterSelectLayer::getCharacterIcon(const std::string& cardNo, bool showUchouten) {
    return getCharacterIcon(owned(cardNo), showUchouten);
}

CCNode* CharacterSelectLayer::getUnknownCharacterTipWithNode() {
    CCNode* tip = CCNode::create();
    CCSprite* plate = CCSprite::create("png/party/plate_z000.png");
    // Sized by its own plate picture, so it can differ from the measured tips; the measured size
    // is used only when that picture cannot be loaded.
    const CCSize size = plate ? plate->getContentSize() : getTipSize();
    tip->setContentSize(size);
    if (plate) {
        plate->setPosition(CCPoint(size.width / 2, size.height / 2));
        tip->addChild(plate);
    }
    if (CCSprite* face = CCSprite::create("png/party/face_unknown.png")) {
        face->setPosition(CCPoint(size.width / 2, size.height / 2));
        tip->addChild(face, 1);
    }
    return tip;
}

TouchSprite* CharacterSelectLayer::getUnknownCharacterTipWithNode2() {
    CCNode* tip = getUnknownCharacterTipWithNode();
    // Takes its size from the node and not from the measured geometry, which is why asButton is
    // not used here. It has no target or selector, so a touch calls nothing.
    TouchSprite* button = TouchSprite::create(tip->getContentSize(), nullptr, nullptr, 0, 1.05f);
    if (!button) return nullptr;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0.5f, 0.5f));
    button->addNode(tip, kTagPicture);
    return button;
}

CCFlashPlayer* CharacterSelectLayer::getUchotenIcon(const std::string& cardNo, CCFlashPlayer* parts) {
    CCFlashPlayer* icon = FlashManager::sharedFlashManager()->getUchotenIcon(owned(cardNo), parts);
    // A relative move: the y that came with the icon is kept and raised by 8. Callers should add
    // to this position, as getCharacterTipOnNo2 does, and not overwrite it.
    if (icon) icon->setPositionY(icon->getPositionY() + kUchoutenRaise);
    return icon;
}

// Null if the animation or its scene is missing. The copy belongs to no parent yet, so the caller
// has to add it and place it.
CCFlashPlayer* CharacterSelectLayer::getIconEffectNew() {
    CCFlashPlayer* parts = CCFlashPlayer::create(kPartsAnimation);
    return parts ? parts->copySceneWithIndex(kNewEffectScene) : nullptr;
}

// Walks the whole tree below the node, so it can be called on a list with the cell index as tag: 3
// reaches the panel tagged kTagFirstStats + 3, however deep it sits. The node passed in is not
// tested itself.
void CharacterSelectLayer::setVisibleParameter(CCNode* node, int tag, bool visible) {
    if (!node) return;
    CCArray* children = node->getChildren();
    if (!children) return;
    for (CCObject* o : *children) {
        auto* child = dynamic_cast<CCNode*>(o);
        if (!child) continue;
        if (child->getTag() == tag + kTagFirstStats) child->setVisible(visible);
        // The search goes on after a match and also inside it, so several nodes with the same tag
        // all change together.
        setVisibleParameter(child, tag, visible);
    }
}
