/*
 * Plays one soul's reveal as a chain of animation scenes on a single player child, each timed step
 * arming an end callback that starts the next. An ordinary soul goes from kick through an optional
 * gold scene to kickSoulOpen and end_soul_open. The last soul first plays its out scene, and
 * passes through a final gold scene whether or not the optional one ran. Index, flags, rarity and
 * card id must be set before show and kick, because they choose the pictures and scenes. The chain
 * ends in the parent layer's goNext, called here or by the card dialog.
 */
#include "RareTenSoulParts.h"

#include <cstdlib>

#include "CCFlashPlayer.h"
#include "CCLog.h"
#include "CCSprite.h"
#include "RareTenSummonEffectLayer.h"
#include "SoundManager.h"
#include "SummonCard.h"
#include "SummonRules.h"

namespace {

constexpr const char* kTag = "RareTenSoulParts";
// The divisor is RAND_MAX plus one, so the result stays below 1; the sum is done in double because
// it could overflow an int.
double engineRandom() { return static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0); }
RareTenSoulParts::Random s_random = engineRandom;

std::string plus(const std::string& path, bool bon) {
    if (!bon) return path;
    // Cuts the last four characters, so the path must end in an extension of that length:
    // png/parts/soul_gold.png becomes png/parts/soul_gold_plus.png.
    return path.substr(0, path.size() - 4) + "_plus.png";
}

}  // namespace

// The draw is shared by all souls; null puts the engine's own back.
void RareTenSoulParts::setRandom(Random random) { s_random = random ? random : engineRandom; }

RareTenSoulParts* RareTenSoulParts::create() {
    auto* parts = new RareTenSoulParts();
    if (parts->init()) {
        parts->autorelease();
        return parts;
    }
    parts->release();
    return nullptr;
}

bool RareTenSoulParts::init() {
    if (!CCNode::init()) return false;
    CCFlashPlayer* player = CCFlashPlayer::create(kAnimation);
    if (!player) {
        CCLogError(kTag, "animation '%s' could not be loaded", kAnimation);
        return false;
    }
    player->setSoundCallback(this, callfuncND_selector(RareTenSoulParts::onSound));
    addChild(player, 0, kTagPlayer);
    setVisible(false);
    return true;
}

CCFlashPlayer* RareTenSoulParts::getPlayer() { return dynamic_cast<CCFlashPlayer*>(getChildByTag(kTagPlayer)); }

void RareTenSoulParts::onSound(CCNode*, void* number) {
    // The sound number travels inside the pointer value itself, so it is converted and not
    // dereferenced.
    const auto value = static_cast<int>(reinterpret_cast<uintptr_t>(number));
    if (value > 0) SoundManager::GetInstance()->PlaySE(value);
}

bool RareTenSoulParts::isLast() const { return m_index == summon::kLastSoul; }

void RareTenSoulParts::setCardRarity(int rarity) {
    m_rarity = rarity;
    // A random number is drawn only for rarity 3 outside the last place; other souls pass 0.0 and
    // use up no draw.
    m_showSoulChange = summon::showsSoulChange(rarity, m_index, rarity == 3 && !isLast() ? s_random() : 0.0);
}

bool RareTenSoulParts::needDialog() const { return summon::needsCardDialog(m_isNew, m_rarity, m_index); }

void RareTenSoulParts::show() {
    setVisible(true);
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    player->setChangeImageData(summon::kSoulPicture,
                               plus(m_rarity > 2 ? "png/parts/soul_gold.png" : "png/parts/soul_blue.png", m_isBon).c_str());
    // All three rank pictures are replaced whatever the rarity, since the scene that opens the
    // soul is chosen later.
    for (const char* rank : {"SSR", "UR", "EXR"}) {
        const std::string from = std::string("soul_") + rank + ".png";
        player->setChangeImageData(from.c_str(), plus("png/parts/" + from, m_isBon).c_str());
    }
    player->setChangeImageData("chara_test_icon_01.png", ("png/character/" + m_cardId + "_out_face.webp").c_str());
    if (isLast()) {
        player->setEndCallbackOnce(this, callfuncN_selector(RareTenSoulParts::end_shown_last));
        player->setSceneForIndex(kSceneShownLast);
        return;
    }
    player->setSceneForIndex(kSceneShown);
}

// The eleventh idles in its own loop until its turn.
void RareTenSoulParts::end_shown_last(CCNode*) {
    if (CCFlashPlayer* player = getPlayer()) player->setSceneForIndex(kSceneLoopLast);
}

void RareTenSoulParts::kick() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    if (isLast()) {
        player->setEndCallbackOnce(this, callfuncN_selector(RareTenSoulParts::end_soul_out_11));
        player->setSceneForIndex(kSceneOutLast);
        return;
    }
    if (m_showSoulChange) {
        kickAquiredGold();
        return;
    }
    kickSoulOpen();
}

void RareTenSoulParts::kickAquiredGold() {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    // Rarity 4, 5 and 6 pick scenes 5, 6 and 7; anything else, such as a rarity-3 soul that turns
    // gold, plays scene 14.
    const int scene = m_rarity == 4 ? 5 : m_rarity == 5 ? 6 : m_rarity == 6 ? 7 : kSceneGoldPlain;
    player->setEndCallbackOnce(this, callfuncN_selector(RareTenSoulParts::end_acquired_gold));
    player->setSceneForIndex(static_cast<unsigned int>(scene));
}

void RareTenSoulParts::end_acquired_gold(CCNode*) {
    // Both routes into the gold scene end here, so the index decides whether the last soul's extra
    // scene follows.
    if (isLast()) {
        end_acquired_gold_11(nullptr);
        return;
    }
    kickSoulOpen();
}

void RareTenSoulParts::end_soul_out_11(CCNode*) {
    if (m_showSoulChange) {
        kickAquiredGold();
        return;
    }
    end_acquired_gold_11(nullptr);
}

void RareTenSoulParts::end_acquired_gold_11(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    const int scene = m_rarity == 4 ? 16 : m_rarity == 5 ? 17 : m_rarity == 6 ? 18 : kSceneGoldLastPlain;
    player->setEndCallbackOnce(this, callfuncN_selector(RareTenSoulParts::end_last_gold));
    player->setSceneForIndex(static_cast<unsigned int>(scene));
}

void RareTenSoulParts::end_last_gold(CCNode*) { kickSoulOpen(); }

void RareTenSoulParts::kickSoulOpen() {
    // The card is requested before the opening scene starts: at once for the last soul, 0.2
    // seconds later for the others.
    kickDialog();
    CCFlashPlayer* player = getPlayer();
    if (!player) return;
    const int scene = m_rarity == 4 ? 8 : m_rarity == 5 ? 9 : m_rarity == 6 ? 10 : 4;
    player->setEndCallbackOnce(this, callfuncN_selector(RareTenSoulParts::end_soul_open));
    player->setSceneForIndex(static_cast<unsigned int>(scene));
}

void RareTenSoulParts::kickDialog() {
    if (!needDialog()) return;
    if (isLast()) {
        askDialog(0);
        return;
    }
    scheduleOnce(schedule_selector(RareTenSoulParts::askDialog), kDialogDelay);
}

void RareTenSoulParts::askDialog(float) {
    if (auto* effect = dynamic_cast<RareTenSummonEffectLayer*>(getParent())) effect->openCharacterDialog();
}

void RareTenSoulParts::end_soul_open(CCNode*) {
    CCFlashPlayer* player = getPlayer();
    if (player) player->setSceneForIndex(kSceneOpened);
    // The tag check keeps a soul from getting a second new mark; if the animation has no place
    // symbol, the mark keeps its default position.
    if (m_isNew && player && !getChildByTag(kTagNewMark)) {
        if (CCFlashPlayer* mark = CCFlashPlayer::create(kAnimation)) {
            mark->setSceneForIndex(kSceneNewMark);
            if (CCNode* place = player->getObjectFromIndex(kSymbolNewMark)) {
                const CCRect box = place->boundingBox();
                mark->setPosition(CCPoint(box.getMidX(), box.getMidY()));
            }
            addChild(mark, 1, kTagNewMark);
        }
    }
    // Only one side may advance the pull. When a card is due, its closing calls goNext, and a
    // second call from here would skip a soul.
    if (!needDialog())
        if (auto* effect = dynamic_cast<RareTenSummonEffectLayer*>(getParent())) effect->goNext();
}
