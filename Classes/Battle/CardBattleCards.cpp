// The battle layer's drawing of the cards and of the round start: each card of the model gets a node on
// the field holding its artwork (tag 5), its frame with the gauges (tag 1) and its ready marks, placed
// and animated as the model's timed sequences call for.

#include "BattleRules.h"
#include "CCFlashPlayer.h"
#include "CCActionInterval.h"
#include "CCFlashColor.h"
#include "CCFlashSprite.h"
#include "CCSprite.h"
#include "CCLog.h"
#include "CCTextureCache.h"
#include "CardBattle.h"
#include "CharacterInfo.h"
#include "FlashSymbol.h"
#include "FontManager.h"
#include "CCLabelTTF.h"
#include "SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr const char* kLogTag = "CardBattle";
// The tags from 5 to 10 and the frame's 1 mark children of a card's node, while kTagNumber marks
// the number player placed inside one object of a gauge. The two sets belong to different parents,
// so they cannot collide.
constexpr int kTagArt = 5, kTagFrame = 1, kTagSkillReady = 6, kTagSoulReady = 7, kTagNoSoul = 8, kTagNameFlash = 10,
              kTagNumber = 3;
constexpr int kZArt = 1, kZFrame = 2, kZMarks = 5, kZName = 8, kZNumber = 4;
constexpr int kZCardActing = 15;
// Scene indices of the artwork players. Enemy and youkai artwork number their scenes differently:
// 2 is an enemy's attack but a youkai's ready pose, and 4 is an enemy's death but a youkai's
// damage pose. Code that plays a scene therefore has to look at the card's type first.
constexpr int kSceneWait = 1, kSceneReady = 2, kSceneYoukaiAttack = 3, kSceneEnemyAttack = 2, kSceneEnemyDamage = 3,
              kSceneYoukaiDamage = 4, kSceneEnemyDeath = 4, kSceneYoukaiDeath = 6;
constexpr int kEffectEntry = 28, kEffectDeath = 41, kVoiceReserve = 19, kVoiceDeath = 11;
constexpr int kBgmNormal = 4, kBgmBoss = 5;
// Object indices inside the frame player. Life and action bar are driven for both kinds of card;
// soul, skill, the life frame and the two life numbers are driven for youkai only.
constexpr int kObjectLife = 1, kObjectAtb = 2, kObjectSoul = 3, kObjectSkill = 5, kObjectLifeFrame = 7,
              kObjectNowLife = 8, kObjectMaxLife = 9;
// An enemy whose attribute a skill changed shows the new one over its gauge's object 3.
constexpr int kObjectChangedAttribute = 3, kTagChangedAttribute = 14, kEffectAttributeChange = 27;

// The number player keeps the value it shows in its user data (the value + 1, so that a new player, at
// null, is drawn): a card is redrawn every frame, and its life changes in few of them.
// `held` keeps the number player found last time, so that the same one is not searched for again.
void drawLifeNumber(CCFlashPlayer* frame, int object, int value, CCRefPtr<CCFlashPlayer>& held) {
    CCNode* place = frame->getObjectFromIndex(static_cast<unsigned>(object));
    if (!place) place = FlashSymbol::at(frame, object, kLogTag);  // logs the missing object
    CCNode* child = place ? place->getChildByTag(kTagNumber) : nullptr;
    // The cast runs only when the child differs from the one held. A missing child clears the held
    // pointer too, because casting null gives null, and the function then returns without drawing.
    if (child != held.get()) held = dynamic_cast<CCFlashPlayer*>(child);
    CCFlashPlayer* number = held.get();
    if (!number) return;
    const int shown = std::max(0, value);
    // The clamp comes before the mark is made, so a life of -20 is drawn and remembered as 0. A
    // shown 0 is stored as 1 and a shown 350 as 351, which keeps a drawn zero apart from the null
    // of a player not drawn yet.
    void* const mark = reinterpret_cast<void*>(static_cast<std::intptr_t>(shown) + 1);
    if (number->getUserData() == mark) return;
    number->UpdateNumber(static_cast<unsigned long long>(shown), 0, 9, 1, false, ccc4f(1, 1, 1, 1));
    number->setUserData(mark);
}

void showChangedAttribute(CCFlashPlayer* frame, const BattleCard& card) {
    CCNode* place = FlashSymbol::at(frame, kObjectChangedAttribute, kLogTag);
    if (!place) return;
    const bool changed = card.hasSkillEffect(kEffectAttributeChange);
    // Zero stands for no change. Once the effect has ended, an icon still standing at order 3 no
    // longer matches 0, so it is removed below and the function returns before making another.
    const int attribute = changed ? card.getAttributeWithSkill(true) : 0;
    // The icon's drawing order is the attribute it shows: it is made again only when that changes.
    CCNode* shown = place->getChildByTag(kTagChangedAttribute);
    if (shown && shown->getZOrder() == attribute) return;
    if (shown) shown->removeFromParentAndCleanup(true);
    if (!changed) return;
    if (CCSprite* icon = CCSprite::create(("ingame/attribute_" + std::to_string(attribute) + ".png").c_str())) {
        icon->setAnchorPoint(CCPoint(0, 0));
        place->addChild(icon, attribute, kTagChangedAttribute);
    }
}

const char* const kAttributeNames[] = {"wood", "fire", "ground", "gold", "water"};

std::string attributeName(int attribute) {
    // Attributes count from 1 and the table from 0, so 2 gives "fire" and 5 gives "water". A value
    // outside 1 to 5 falls back to "wood", which keeps the picture name built from it well formed.
    return attribute >= 1 && attribute <= 5 ? kAttributeNames[attribute - 1] : kAttributeNames[0];
}

CCFlashPlayer* playerOf(CCNode* node, int tag) {
    // Gives null for a null node, a missing child or a child of another type. play accepts null,
    // so callers can chain the two without checks of their own.
    return node ? dynamic_cast<CCFlashPlayer*>(node->getChildByTag(tag)) : nullptr;
}

void play(CCFlashPlayer* player, int scene) {
    if (!player) return;
    // The scene is chosen before the rewind, so the rewind acts on the new scene. It also lets a
    // scene that is asked for twice in a row start again from its beginning.
    player->setSceneForIndex(static_cast<unsigned>(scene));
    player->rewindAnimation();
}

// The entry of key in entries sorted by their keys, or where it would go.
template <class Entries, class Key>
auto entryOf(Entries& entries, Key key) {
    // A binary search, so the entries must stay sorted by key; inserting at the returned position
    // keeps them so. std::less gives pointer keys a total order, which the plain < does not
    // promise for unrelated objects.
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const auto& entry, Key k) { return std::less<>()(entry.first, k); });
}

}  // namespace

CCNode* CardBattle::cardNode(const BattleCard* card) const {
    const auto found = entryOf(m_cardNodes, card);
    // The search returns the place where the key would go, which may be a neighbour's entry, so
    // the key is compared before the node is used. A card without a node gives null, and so does a
    // null card, since loadCard stores none under that key.
    return found != m_cardNodes.end() && found->first == card ? found->second : nullptr;
}

CCNode* CardBattle::loadCard(BattleCard* card) {
    // Builds the whole node for one card and registers it. A player that cannot be created is left
    // out and the rest is still built, so later code has to expect a missing artwork, frame or
    // mark child.
    CCNode* node = CCNode::create();
    const int size = card->getSize();
    // Sizes 2 and 3 share the widest box, 424 by 450, and a size above 3 gets a low one of 210 by
    // 250. The centred anchor set below makes a card's position its middle, whatever its box.
    const CCSize contents = size == 0   ? CCSize(104, 450)
                            : size == 1 ? CCSize(210, 450)
                            : size <= 3 ? CCSize(424, 450)
                                        : CCSize(210, 250);
    node->setContentSize(contents);
    node->setAnchorPoint(CCPoint(0.5f, 0.5f));
    const std::string art = CardBattleModel::cardAnimation(*card);
    const std::string& id = card->getID();
    if (card->getType() == BattleCard::kEnemy) {
        if (CCFlashPlayer* player = CCFlashPlayer::create(art.c_str())) {
            player->setChangeImageData("900010.png", ("png/character/" + id + ".webp").c_str());
            player->setSceneForIndex(0);
            node->addChild(player, kZArt, kTagArt);
        }
        // Only sizes 0 and 1 have gauges of their own; any other size takes the L gauge, including
        // those above 3 whose content box is smaller.
        const char* gauge = size == 0 ? "Card_battle_gauge_ene_S" : size == 1 ? "Card_battle_gauge_ene_M"
                                                                               : "Card_battle_gauge_ene_L";
        if (CCFlashPlayer* frame = CCFlashPlayer::create(gauge)) {
            frame->setChangeImageData("attribute_1.png",
                                      ("ingame/attribute_" + std::to_string(card->getAttribute()) + ".png").c_str());
            frame->setSceneForIndex(0);
            node->addChild(frame, kZFrame, kTagFrame);
        }
    } else {
        if (CCFlashPlayer* player = CCFlashPlayer::create(art.c_str())) {
            // Each of the four pictures drawn into the animation is swapped for this character's
            // own. For part "b_a", 100600_btl_b_a.png gives way to
            // png/character/<id>_btl_b_a.webp.
            for (const char* part : {"a", "a_s", "b", "b_a"}) {
                const std::string from = std::string("100600_btl_") + part + ".png";
                player->setChangeImageData(from.c_str(), ("png/character/" + id + "_btl_" + part + ".webp").c_str());
            }
            player->setChangeImageData("playercard_N_gold.png",
                                       ("ingame/playercard_N_" + attributeName(card->getAttribute()) + ".webp").c_str());
            player->setSceneForIndex(kSceneWait);
            node->addChild(player, kZArt, kTagArt);
        }
        if (CCFlashPlayer* bar = CCFlashPlayer::create("Card_battle_bar")) {
            // The bar's pictures are named by the attribute's number and the card border's by its
            // word: attribute 2 uses gauge_skill_2.png here and playercard_N_fire.webp above.
            const std::string attribute = std::to_string(card->getAttribute());
            bar->setChangeImageData("gauge_skill_1.png", ("ingame/gauge_skill_" + attribute + ".png").c_str());
            bar->setChangeImageData("gauge_skill_bed_1.png", ("ingame/gauge_skill_bed_" + attribute + ".png").c_str());
            // A rarity the table does not know keeps the drawn mark: a swap to no picture would drop the
            // symbol and move every later object of the bar.
            const std::string rarity = CharacterInfo::getRaritySmallIconFileName(card->getRank());
            if (!rarity.empty()) bar->setChangeImageData("rarity_58x32_N.png", rarity.c_str());
            bar->setSceneForIndex(card->getVirtue() ? 1 : 0);
            // Objects 8 and 9 are the current and the maximum life. drawLifeNumber later finds
            // these players by kTagNumber and draws nothing in a place that did not get one.
            for (int object : {8, 9})
                if (CCNode* place = FlashSymbol::at(bar, object, kLogTag))
                    if (CCFlashPlayer* number = playerAt("btl_menu_number", 0))
                        place->addChild(number, kZNumber, kTagNumber);
            node->addChild(bar, kZFrame, kTagFrame);
        }
        const struct {
            const char* name;
            int tag;
        } marks[] = {{"Card_battle_efe_Skillgauge_MAX", kTagSkillReady},
                     {"Card_battle_efe_soulgauge_MAX", kTagSoulReady},
                     {"Card_battle_efe_NO_soul", kTagNoSoul}};
        for (const auto& m : marks)
            if (CCFlashPlayer* mark = playerAt(m.name, 0)) {
                // The skill mark has one scene per attribute, counted from 0: attribute 1 takes
                // scene 0 and attribute 5 scene 4. The clamp keeps attribute 0 from becoming a
                // huge unsigned index.
                if (m.tag == kTagSkillReady) mark->setSceneForIndex(static_cast<unsigned>(std::max(0, card->getAttribute() - 1)));
                // Marks start hidden. redrawCard turns the skill and soul marks on once the card
                // is ready; the kTagNoSoul mark is not among those it switches.
                mark->setVisible(false);
                node->addChild(mark, kZMarks, m.tag);
            }
    }
    addChild(node, drawingOrderFor(*card, kZOnField));
    // A card already registered has its entry pointed at the new node. Otherwise the pair goes in
    // exactly where the search landed, which keeps m_cardNodes sorted for cardNode.
    const auto at = entryOf(m_cardNodes, static_cast<const BattleCard*>(card));
    if (at != m_cardNodes.end() && at->first == card)
        at->second = node;
    else
        m_cardNodes.insert(at, {card, node});
    return node;
}

int CardBattle::drawingOrderFor(const BattleCard& card, int request) {
    // Turns a request into the order actually used. For kZOnField a boss gets 1 and other enemies
    // 2, so a boss lies behind its companions; youkai slots 0 to 2 get 12 and later slots 13. A
    // youkai with a negative slot gets the request value itself.
    const bool enemy = card.getType() == BattleCard::kEnemy;
    if (request == kZOnField) {
        if (enemy) return card.isBoss() ? 1 : 2;
        const int slot = card.getSlotNo();
        if (slot < 0) return kZOnField;
        return slot < 3 ? 12 : 13;
    }
    // Only a boss has a separate order as a skill target. Other requests, such as kZCardActing,
    // pass through unchanged and so are the same for every card.
    if (request == kZSkillTarget) return enemy && card.isBoss() ? kZSkillTargetBoss : kZSkillTarget;
    return request;
}

void CardBattle::reorderCard(const BattleCard* card, int request) {
    if (CCNode* node = card ? cardNode(card) : nullptr) node->setZOrder(drawingOrderFor(*card, request));
}

void CardBattle::showEnemyName(BattleCard* card) {
    CCNode* node = cardNode(card);
    CCFlashPlayer* name = playerAt("ene_name", 0);
    if (!node || !name) return;
    name->setSceneForIndex(0);
    FontManager* fonts = FontManager::sharedFontManager();
    const auto label = [&](int object, const std::string& text, float size) {
        // An empty text adds no label, so a card without a prefix or a reading simply leaves that
        // object of the animation as it is.
        if (!text.empty())
            fonts->addTTFontToFlash(name, object, text, FontManager::kTTFFontChiauHei, size, ccc3(255, 255, 255), 1, -1, 1);
    };
    label(4, card->getNamePre(), 20);
    label(3, card->getNameMain(), 33);
    label(2, card->getNameKana(), 12);
    label(5, "Lv:" + std::to_string(card->getLevel()), 18);
    node->addChild(name, kZName, kTagNameFlash);
    // The callback looks the node up again instead of holding it, because the card may be removed
    // while its name still plays. The captured card serves only as a search key and is not
    // dereferenced, so a card already gone just finds no node.
    m_model.timeline().after(sceneFrames("ene_name", 0), [this, card] {
        if (CCNode* n = cardNode(card)) n->removeChildByTag(kTagNameFlash, true);
    });
}

namespace {

// Maps an object index of the frame to its position in the bars and full arrays of CardBars:
// object 7 gives 4, and an object that is not a kept bar gives -1. A further case here needs room
// in both arrays.
int barSlot(int objectIndex) {
    switch (objectIndex) {
    case kObjectLife: return 0;
    case kObjectAtb: return 1;
    case kObjectSoul: return 2;
    case kObjectSkill: return 3;
    case kObjectLifeFrame: return 4;
    default: return -1;
    }
}

// The setters below mark the sprite's batch dirty even for the value it already has; a card is redrawn
// every frame and most of its bars stand still in most of them.
void setBarRect(CCFlashSprite* bar, const CCRect& rect) {
    // An equal rectangle is not enough to skip the write: setTextureRect also clears the rotation
    // and sets the content size, so both must already match as well.
    if (!bar->isTextureRectRotated() && bar->getTextureRect().equals(rect) &&
        bar->getContentSize().equals(rect.size))
        return;
    bar->setTextureRect(rect);
}

void setBarColour(CCFlashSprite* bar, const ccColor4F& colour) {
    const ccColor3B& base = bar->getColorUnmodified();
    // The sprite keeps its colour in bytes, so the wanted floats are converted the same way before
    // comparing. Two floats that end in the same byte count as no change.
    if (base.r == ccFlashUnitToByte(colour.r) && base.g == ccFlashUnitToByte(colour.g) &&
        base.b == ccFlashUnitToByte(colour.b) && bar->getRealOpacity() == ccFlashUnitToByte(colour.a))
        return;
    bar->setColor(colour);
}

void setBarOffset(CCFlashSprite* bar, const ccColor4F& offset) {
    const ccColor4F now = bar->getProgrammableOffsetColor();
    // Exact float comparison is enough here, because redrawCard passes one of two constant offsets
    // and the sprite is compared with what was set before.
    if (now.r == offset.r && now.g == offset.g && now.b == offset.b && now.a == offset.a) return;
    bar->setProgrammableOffsetColor(offset);
}

}  // namespace

CardBattle::CardBars* CardBattle::barsOf(CCNode* node) {
    // A node without a frame loses its entry, so that sprites and rectangles of a frame that has
    // gone are not kept. A null node takes this path too and finds nothing to forget.
    CCNode* frame = node ? node->getChildByTag(kTagFrame) : nullptr;
    if (!frame) {
        forgetBars(node);
        return nullptr;
    }
    // The bars sit behind a unique_ptr, so inserting or erasing other entries moves only the
    // pointers. A CardBars pointer handed out earlier therefore stays valid until its own entry is
    // forgotten.
    auto at = entryOf(m_cardBars, static_cast<const CCNode*>(node));
    if (at == m_cardBars.end() || at->first != node)
        at = m_cardBars.insert(at, {node, std::make_unique<CardBars>()});
    CardBars& bars = *at->second;
    // Everything kept belongs to one particular frame. When the node has another one, the whole
    // record is reset, including full rectangles, last shown life and number players. A new entry
    // has no frame yet and so is set up by the same path.
    if (bars.frame.get() != frame) {
        auto* player = dynamic_cast<CCFlashPlayer*>(frame);
        if (!player) {
            forgetBars(node);
            return nullptr;
        }
        bars = CardBars{};
        bars.frame = player;
    }
    return &bars;
}

void CardBattle::forgetBars(const CCNode* node) {
    if (auto at = entryOf(m_cardBars, node); at != m_cardBars.end() && at->first == node) m_cardBars.erase(at);
}

// Returns the sprite of a bar and, the first time it sees that sprite, records its unclipped
// rectangle. It must therefore run before the bar is clipped. Were the rectangle read on later
// calls, a bar 100 wide at half would shrink to 50, then 25, and so on.
CCFlashSprite* CardBattle::barOf(CardBars& bars, int objectIndex) {
    const int slot = barSlot(objectIndex);
    CCNode* object = bars.frame->getObjectFromIndex(static_cast<unsigned>(objectIndex));
    // An object without a slot is looked up and cast on each call, and no full rectangle is kept
    // for it, so it cannot be clipped through this record.
    if (slot < 0) return dynamic_cast<CCFlashSprite*>(object);
    auto& held = bars.bars[static_cast<std::size_t>(slot)];
    if (held.get() != object || !object) {
        auto* bar = dynamic_cast<CCFlashSprite*>(object);
        held = bar;
        if (bar) bars.full[static_cast<std::size_t>(slot)] = bar->getTextureRect();
    }
    return held.get();
}

namespace {

// Clips the bar to ratio of its full rectangle's width (axis 0) or height (axis 1).
void clipBar(CCFlashSprite* bar, CCRect full, float ratio, int axis) {
    // The rectangle comes by value, so the stored full size stays intact and each call clips from
    // it afresh: a width of 120 at 0.25 gives 30, and a later 0.5 gives 60. A ratio beyond 0 to 1
    // is pinned, so an overfull gauge does not read past its picture.
    ratio = std::clamp(ratio, 0.f, 1.f);
    if (axis == 0)
        full.size.width *= ratio;
    else
        full.size.height *= ratio;
    setBarRect(bar, full);
}

}  // namespace

void CardBattle::setGauge(CCNode* node, int objectIndex, float ratio, int axis) {
    CardBars* bars = barsOf(node);
    // barOf has to come before full is read, since it is what fills the rectangle for a sprite not
    // met before. An object outside barSlot's list is left alone.
    CCFlashSprite* bar = bars ? barOf(*bars, objectIndex) : nullptr;
    const int slot = barSlot(objectIndex);
    if (bar && slot >= 0) clipBar(bar, bars->full[static_cast<std::size_t>(slot)], ratio, axis);
}

void CardBattle::redrawCards() {
    for (BattleCard* card : m_model.getYoukais()) redrawCard(card);
    for (BattleCard* card : m_model.getEnemies()) redrawCard(card);
}

void CardBattle::redrawCard(BattleCard* card) {
    CCNode* node = cardNode(card);
    // Cards of the model that have no node are skipped here, which is why redrawCards can pass
    // every card without asking.
    if (!node) return;
    const bool youkai = card->getType() == BattleCard::kYoukai;
    if (CardBars* bars = barsOf(node)) {
        // This helper indexes full without testing the slot, so it may be called only with objects
        // that barSlot knows. Axis 0 shortens a bar's width, as for life and action; axis 1 its
        // height, as for soul and skill.
        const auto gauge = [bars](int object, float ratio, int axis) {
            if (CCFlashSprite* bar = barOf(*bars, object))
                clipBar(bar, bars->full[static_cast<std::size_t>(barSlot(object))], ratio, axis);
        };
        // Each reading of a life decodes it: the share and the colour are worked out again only when
        // the life or its maximum changed.
        const int now = card->getNowHP(), maximum = card->getMaxHP_withSkill();
        if (now != bars->lifeShown || maximum != bars->maxLifeShown) {
            bars->lifeShown = now;
            bars->maxLifeShown = maximum;
            bars->lifeRatio = card->lifeRatio();
            const BattleCard::Colour c = card->lifeColour();
            // The colour is kept as fractions of 255, and setBarColour turns them back into bytes
            // when it compares them with the sprite.
            bars->lifeColour = {static_cast<float>(c.r) / 255.f, static_cast<float>(c.g) / 255.f,
                                static_cast<float>(c.b) / 255.f, 1.f};
        }
        gauge(kObjectLife, bars->lifeRatio, 0);
        gauge(kObjectAtb, card->atbRatio(), 0);
        const ccColor4F life = bars->lifeColour;
        // A charging enemy's action bar turns orange while it fills.
        constexpr ccColor4F kCharging{1.f, -32.f / 255.f, -1.f, 0.f}, kPlain{0.f, 0.f, 0.f, 0.f};
        // The plain offset is passed whenever the card is not charging, so the tint goes away by
        // itself on the first redraw after a charge ends.
        if (CCFlashSprite* atb = barOf(*bars, kObjectAtb)) setBarOffset(atb, card->getIsChargeAttack() ? kCharging : kPlain);
        for (int object : {kObjectLife, kObjectLifeFrame}) {
            // The life frame is coloured with the life for youkai only; an enemy's object 7 is
            // left as drawn.
            if (object == kObjectLifeFrame && !youkai) continue;
            if (CCFlashSprite* bar = barOf(*bars, object)) setBarColour(bar, life);
        }
        CCFlashPlayer* frame = bars->frame.get();
        if (youkai) {
            // Each number has its own held player. With one shared between them, every call would
            // find the other's player and repeat the cast.
            drawLifeNumber(frame, kObjectNowLife, now, bars->numbers[0]);
            drawLifeNumber(frame, kObjectMaxLife, maximum, bars->numbers[1]);
            gauge(kObjectSoul, card->soulRatio(), 1);
            gauge(kObjectSkill, card->skillRatio(), 1);
        } else {
            showChangedAttribute(frame, *card);
        }
    }
    // loadCard gives the ready marks to youkai alone, so an enemy is finished here. For a youkai
    // the marks are updated even when its frame, and with it all the bars, is missing.
    if (!youkai) return;
    // A flash player told its visibility marks its batch for rebuilding, even when nothing changes.
    for (const auto& [tag, ready] : {std::pair{kTagSkillReady, card->isSkillReady()}, std::pair{kTagSoulReady, card->isSoulReady()}})
        if (CCNode* mark = node->getChildByTag(tag); mark && mark->isVisible() != ready) mark->setVisible(ready);
}

// ---- what the model's sequences show ----

int CardBattle::sceneFrames(const std::string& animation, int scene) {
    return BattleFlowHooks::sceneFrames(animation, scene);
}

void CardBattle::roundAnimation(int scene, int units, int tens, int voice) {
    auto* round = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagRoundAnimation));
    SoundManager* sound = SoundManager::GetInstance();
    // Music and voice start before the animation is checked, so a round without its animation is
    // still heard. A voice of 0 silences both the voice and sound effect 42.
    sound->PlayBGM(scene == 2 ? kBgmBoss : kBgmNormal, true);
    if (voice != 0) {
        sound->PlayVoice("nekonavi", voice, nullptr, nullptr, false);
        sound->PlaySE(42);
    }
    if (!round) return;
    round->setVisible(true);
    play(round, scene);
    const auto digit = [round](int object, int value) {
        // A negative value leaves the place's picture unchanged, which lets a caller omit a digit.
        // A 7 asks for number_7.png, and a picture that is not found changes nothing either.
        if (value < 0) return;
        if (CCFlashSprite* place = FlashSymbol::as<CCFlashSprite>(round, object, kLogTag)) {
            char name[32];
            std::snprintf(name, sizeof name, "number_%d.png", value);
            if (CCSpriteFrame* frame = round->getSpriteFrame(name)) place->setDisplayFrame(frame);
        }
    };
    digit(14, units);
    digit(15, tens);
}

void CardBattle::roundAnimationEnded() {
    // The player is hidden and not removed, because roundAnimation looks for the same child when
    // the next round starts.
    if (CCNode* round = getChildByTag(kTagRoundAnimation)) round->setVisible(false);
}

void CardBattle::enemyPlaced(BattleCard* enemy, float x, float y) {
    // Enemy slots follow the youkai's in one numbering, hence the offset. The slot node is moved
    // to the enemy's place, the reverse of youkaiPlaced, where the card takes its slot's position.
    if (CCNode* s = slotNode(CardBattleModel::kFirstEnemySlot + enemy->getSlotNo())) s->setPosition(CCPoint(x, y));
    // The card must be loaded first: reordering, redrawing and the name all find the node through
    // cardNode and would do nothing before it is registered.
    CCNode* node = loadCard(enemy);
    node->setPosition(CCPoint(x, y));
    reorderCard(enemy, kZOnField);
    redrawCard(enemy);
    showEnemyName(enemy);
}

void CardBattle::youkaiPlaced(BattleCard* youkai, bool reserve) {
    CCNode* node = loadCard(youkai);
    if (CCNode* s = slotNode(youkai->getSlotNo())) node->setPosition(s->getPosition());
    SoundManager* sound = SoundManager::GetInstance();
    if (reserve) sound->PlayVoiceByCharacterID(youkai->getID(), kVoiceReserve, nullptr, nullptr, false);
    sound->PlaySE(kEffectEntry);
    redrawCard(youkai);
}

void CardBattle::youkaiActing(BattleCard* youkai, bool waitsForTarget) {
    reorderCard(youkai, kZCardActing);
    // A youkai that need not wait for a target is only raised above the others; the ready pose and
    // the cursors belong to the choice of a target.
    if (!waitsForTarget) return;
    play(playerOf(cardNode(youkai), kTagArt), kSceneReady);
    showTargetCursors();
}

void CardBattle::attackStarted(BattleCard* attacker, BattleCard* target) {
    CCNode* node = cardNode(attacker);
    const bool youkai = attacker->getType() == BattleCard::kYoukai;
    play(playerOf(node, kTagArt), youkai ? kSceneYoukaiAttack : kSceneEnemyAttack);
    // Enemies of size 3 or boss flag 3 attack with their gauge hidden. attackEnded makes the frame
    // visible again for any attacker, so the two have to stay paired.
    if (!youkai && (attacker->getSize() == 3 || attacker->getBossFlag() == 3))
        if (CCNode* frame = node ? node->getChildByTag(kTagFrame) : nullptr) frame->setVisible(false);
    // One marker serves all attacks. It moves to the target and plays scene 2 for a youkai's
    // attack or 1 for an enemy's, and it stays hidden when the target has no node.
    if (auto* marker = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagCursorSpare))) {
        CCNode* at = cardNode(target);
        marker->setVisible(at != nullptr);
        if (at) {
            marker->setPosition(at->getPosition());
            play(marker, youkai ? 2 : 1);
        }
    }
}

void CardBattle::attackRaised(BattleCard* attacker, bool raised) {
    reorderCard(attacker, raised ? kZCardActing : kZOnField);
}

void CardBattle::attackReached(BattleCard* attacker, const BattleHit& hit) {
    if (CCNode* marker = getChildByTag(kTagCursorSpare)) marker->setVisible(false);
    SoundManager* sound = SoundManager::GetInstance();
    // The node test also covers a hit without a target, since no node is stored under null; the
    // target's pose and voice are used only behind it.
    if (cardNode(hit.target)) {
        damagePose(hit.target);
        if (hit.targetVoice != 0)
            sound->PlayVoiceByCharacterID(hit.target->getID(), hit.targetVoice, nullptr, nullptr, false);
    }
    if (hit.voice != 0) sound->PlayVoiceByCharacterID(attacker->getID(), hit.voice, nullptr, nullptr, false);
    showHit(attacker, hit);
    redrawCard(attacker);
    if (hit.target) redrawCard(hit.target);
}

void CardBattle::damagePose(BattleCard* card) {
    const bool enemy = card->getType() == BattleCard::kEnemy;
    play(playerOf(cardNode(card), kTagArt), enemy ? kSceneEnemyDamage : kSceneYoukaiDamage);
}

void CardBattle::attackEnded(BattleCard* attacker) {
    CCNode* node = cardNode(attacker);
    if (!node) return;
    reorderCard(attacker, kZOnField);
    // Shows the frame again whether or not attackStarted hid it, so this needs no record of which
    // attacker lost its gauge.
    if (CCNode* frame = node->getChildByTag(kTagFrame)) frame->setVisible(true);
    redrawCard(attacker);
}

void CardBattle::actionEnded() {
    for (BattleCard* y : m_model.getYoukais()) {
        CCNode* node = cardNode(y);
        if (!node) continue;
        reorderCard(y, kZOnField);
        // A youkai with no life left keeps the pose it is in; sending it back to the waiting scene
        // would cut its death animation short.
        if (y->getNowHP() > 0) play(playerOf(node, kTagArt), kSceneWait);
    }
}

void CardBattle::cardDying(BattleCard* card) {
    // Only starts the death: the node stays registered until cardRemoved, so the animation can
    // play out and the drops can start from the card's position.
    CCNode* node = cardNode(card);
    if (!node) return;
    const bool enemy = card->getType() == BattleCard::kEnemy;
    play(playerOf(node, kTagArt), enemy ? kSceneEnemyDeath : kSceneYoukaiDeath);
    if (CCNode* frame = node->getChildByTag(kTagFrame)) frame->setVisible(false);
    SoundManager* sound = SoundManager::GetInstance();
    if (!enemy) sound->PlayVoiceByCharacterID(card->getID(), kVoiceDeath, nullptr, nullptr, false);
    sound->PlaySE(kEffectDeath);
    if (enemy && card->isBoss()) shakeBackground(4);
    if (!enemy) return;
    // The drops of a defeated enemy; the material with either the money or the soul.
    const CCPoint at = node->getPosition();
    // Material is decided separately from the other two, while money shuts out the soul: an enemy
    // with 2 materials, 100 money and a drop character sends out the material and the coin only.
    if (card->getMaterialAmount() > 0) kickItemDrop(at, card->getMaterialAttribute(), card->getMaterialAmount());
    if (card->getMoneyAmount() >= 1)
        kickMoneyDrop(at);
    else if (card->getDropCharacterId() != 0)
        kickSoulDrop(at, card->getDropCharacterId());
}

void CardBattle::cardRemoved(BattleCard* card) {
    auto found = entryOf(m_cardNodes, static_cast<const BattleCard*>(card));
    if (found == m_cardNodes.end() || found->first != card) return;
    // The node is copied out first, because erasing the entry invalidates the iterator.
    CCNode* node = found->second;
    m_cardNodes.erase(found);
    if (m_touchedCard == card) m_touchedCard = nullptr;
    // Whatever is kept under this card or node has to go with it. An entry left in m_cardBars
    // could be taken for that of a later node created at the same address.
    forgetBars(node);
    m_iconIndex.erase(card);
    // Reads the node's id, so it must run before the node is removed from its parent, which may
    // release the last reference to it.
    std::erase_if(m_appliedLooks, [node](const AppliedLook& a) { return a.node == node->m_uID; });
    node->removeFromParentAndCleanup(true);
}

// ---- drops ----

namespace {

// Drops fly above the cards on the field, at 13 or lower, but below an acting card at 15.
constexpr int kZDrop = 14;
constexpr float kDropFall = 150.f;
constexpr float kItemWait = 1.f, kMoneyWait = 1.8333f;
constexpr int kEffectDrop = 4;

std::string materialPicture(int kind) {
    // Kinds 1 to 5 keep their number, so 3 gives sozai_3.png. Kinds 11 to 15 are moved up by ten,
    // so 12 gives sozai_022.png. Any other kind shows sozai_027.png.
    if (kind >= 1 && kind <= 5) return "sozai_" + std::to_string(kind) + ".png";
    if (kind >= 11 && kind <= 15) return "sozai_0" + std::to_string(kind + 10) + ".png";
    return "sozai_027.png";
}

}  // namespace

// The drop is the layer's child until its flight ends, and the layer outlives its timeline's callbacks.
void CardBattle::flyDrop(CCFlashPlayer* drop, float wait, const CCPoint& to, float scale, int targetTag,
                         int targetScene) {
    // Two callbacks are set up at once: one starts the flight after the wait, the other ends it
    // after the wait plus the flight. Both times are counted in timeline frames from now.
    const int waitFrames = BattleTimeline::framesFor(wait);
    m_model.timeline().after(waitFrames, [drop, to, scale] {
        drop->runAction(CCSpawn::createWithTwoActions(CCScaleTo::create(CardBattleModel::kDropFlight, scale),
                                                      CCMoveTo::create(CardBattleModel::kDropFlight, to)));
    });
    m_model.timeline().after(waitFrames + BattleTimeline::framesFor(CardBattleModel::kDropFlight),
                             [this, drop, targetTag, targetScene] {
        drop->removeFromParentAndCleanup(true);
        CCNode* counters = getChildByTag(kTagCounters);
        auto* target = counters ? dynamic_cast<CCFlashPlayer*>(counters->getChildByTag(targetTag)) : nullptr;
        // Without the counter the drop has still been removed, and only the counter's reaction is
        // left out.
        if (!target) return;
        play(target, targetScene);
        // The counter goes back to scene 0 once its reaction has played. The length is looked up
        // under the item box's animation or, for any other tag, the soul counter's, so a new kind
        // of target needs its own name here.
        m_model.timeline().after(sceneFrames(targetTag == kTagItemBox ? "btl_menu_box" : "btl_menu_soul", targetScene),
                                 [target] { play(target, 0); });
    });
}

CCPoint CardBattle::hudPoint(int tag) {
    CCNode* counters = getChildByTag(kTagCounters);
    CCNode* part = counters ? counters->getChildByTag(tag) : nullptr;
    // The part's position is relative to the counters, so it is converted to world space. flyDrop
    // uses the result as a position in the layer, which requires the layer's space to coincide
    // with the world's. A missing part gives the origin.
    return part ? counters->convertToWorldSpace(part->getPosition()) : CCPoint(0, 0);
}

CCFlashPlayer* CardBattle::dropCopy(int templateTag, const CCPoint& at) {
    auto* source = dynamic_cast<CCFlashPlayer*>(getChildByTag(templateTag));
    // The template stays in the layer for later drops and only its copy flies. Null is returned
    // when there is no template or no copy, and the callers then start no flight and no sound is
    // played.
    CCFlashPlayer* drop = source ? source->copySceneWithIndex(0) : nullptr;
    if (!drop) return nullptr;
    drop->setVisible(true);
    drop->setPosition(at);
    addChild(drop, kZDrop);
    SoundManager::GetInstance()->PlaySE(kEffectDrop);
    return drop;
}

void CardBattle::kickItemDrop(const CCPoint& at, int kind, int amount) {
    (void)amount;  // the model counted it when the enemy fell
    // Kinds above 10 use the rare template, which shows the material in three objects instead of
    // two. Kind 12 thus puts sozai_022.png into objects 0 to 2 of the rare drop.
    const bool normal = kind <= 10;
    const CCPoint below(at.x, at.y - kDropFall);
    CCFlashPlayer* drop = dropCopy(normal ? kTagDropItemTemplate : kTagDropRareItemTemplate, below);
    if (!drop) return;
    const std::string picture = materialPicture(kind);
    for (int object = 0; object < (normal ? 2 : 3); ++object)
        if (auto* sprite = dynamic_cast<CCFlashSprite*>(drop->getObjectFromIndex(static_cast<unsigned>(object))))
            if (CCSpriteFrame* frame = drop->getSpriteFrame(picture.c_str())) sprite->setDisplayFrame(frame);
    flyDrop(drop, kItemWait, hudPoint(kTagItemBox), 0.6f, kTagItemBox, 1);
}

void CardBattle::kickMoneyDrop(const CCPoint& at) {
    // The coin shares the item's fall, target and reaction; only its wait before the flight is
    // longer.
    if (CCFlashPlayer* drop = dropCopy(kTagDropCoinTemplate, CCPoint(at.x, at.y - kDropFall)))
        flyDrop(drop, kMoneyWait, hudPoint(kTagItemBox), 0.6f, kTagItemBox, 1);
}

void CardBattle::kickSoulDrop(const CCPoint& at, int youkaiId) {
    // Made directly and not through dropCopy, so it has to place itself in the layer and play the
    // drop sound here. It starts at the card's own position, without the 150 lower start of the
    // other drops.
    CCFlashPlayer* drop = CCFlashPlayer::create("btl_drop_soul");
    if (!drop) return;
    drop->setChangeImageData("summon_soul_01.png", CardBattleModel::isRareSoul(youkaiId) ? "png/summon/summon_04s.png"
                                                                                         : "png/summon/summon_04.png");
    drop->setSceneForIndex(0);
    drop->setPosition(at);
    addChild(drop, kZDrop);
    SoundManager::GetInstance()->PlaySE(kEffectDrop);
    flyDrop(drop, CardBattleModel::kSoulDropWait, hudPoint(kTagSoulCounter), 0.4f, kTagSoulCounter, 2);
}

void CardBattle::soulCounted() { updateSoulIndicator(); }

// ---- the kill chain ----

namespace {

// Indexed by the kill combo, so the table needs an entry for each value from 0 to kMaxKillCombo;
// raising that limit means extending it. Combos 0 and 1 share the first rate.
constexpr const char* const kChainRates[] = {"10", "10", "20", "30", "40", "50", "60", "70"};
constexpr int kChainRateObject = 11, kChainPointsObject = 12, kTagChainNumber = 25;

}  // namespace

void CardBattle::killChainGrew() {
    auto* chain = dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagKillChain));
    if (!chain) return;
    chain->setVisible(true);
    play(chain, 0);
    // The clamp keeps the combo inside the rate table. A combo of 3 picks ranking_30.png and one
    // of 5 ranking_50.png.
    const int combo = std::clamp(m_model.killCombo, 0, CardBattleModel::kMaxKillCombo);
    const std::string picture = std::string("ranking_") + kChainRates[combo] + ".png";
    if (auto* rate = dynamic_cast<CCFlashSprite*>(chain->getObjectFromIndex(kChainRateObject)))
        if (CCSpriteFrame* frame = chain->getSpriteFrame(picture.c_str())) rate->setDisplayFrame(frame);
    CCNode* place = chain->getObjectFromIndex(kChainPointsObject);
    if (!place) return;
    // The number player is added the first time the chain grows and found by its tag after that,
    // so further kills only redraw its value.
    if (!place->getChildByTag(kTagChainNumber))
        if (CCFlashPlayer* number = playerAt("btl_menu_number", 0)) {
            number->setPosition(CCPoint(-2, 3));
            place->addChild(number, 0, kTagChainNumber);
        }
    drawNumber(place, kTagChainNumber, m_model.killComboBonusPoints, 0);
}

void CardBattle::killChainClosed() {
    if (CCNode* chain = getChildByTag(kTagKillChain)) chain->setVisible(false);
    // The ranking panel takes the running total of defeat points, not the chain's bonus, and is
    // redrawn even when there is no chain to hide.
    drawNumber(getChildByTag(kTagRankingPanel), kTagRankingNumber, m_model.defeatPointTotal, 0);
}
