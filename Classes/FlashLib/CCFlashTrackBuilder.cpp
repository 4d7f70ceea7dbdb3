/*
 * Turns the key tracks of a node into one action that plays them side by side. Each track function
 * sorts its keys into a once list and a loop list, and close joins these into one action or
 * returns null when both are empty. build collects the tracks in a spawn and repeats it for ever
 * if any track reported a loop part. Starting values are read from the node while building, so the
 * node must already be in its starting state.
 */
#include "CCFlashTrackBuilder.h"

#include "CCFlashFile.h"

#include "CCActionEase.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCChangeSpriteFrame.h"
#include "CCColorAnimation.h"
#include "CCFlashSprite.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCRGBAOffsetProtocol.h"
#include "CCSetColor.h"
#include "CCSetRotation.h"
#include "CCSetScale.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <string>
#include <vector>

namespace {

// Zero and negative frame counts give 0 seconds; visibilityTrack relies on this when its keys
// outlast the scene.
float seconds(long long frames) { return frames > 0 ? static_cast<float>(frames) * CCFlashTrackBuilder::kFrameSeconds : 0.f; }

CCActionInterval* eased(CCActionInterval* action, int8_t ease) {
    // The sign picks the curve and the size its rate: 50 gives an ease-out with rate 1.5, -50 an
    // ease-in with rate 1.5. The rate is above 1 in both cases, and 0 leaves the action linear.
    if (ease > 0) return CCEaseOut::create(action, 1.f + ease / 100.f);
    if (ease < 0) return CCEaseIn::create(action, 1.f - ease / 100.f);
    return action;
}

CCFiniteTimeAction* sequenceOf(const std::vector<CCFiniteTimeAction*>& actions) {
    CCArray* array = CCArray::create();
    // The array order is the playing order. Callers pass only lists that hold at least one action.
    for (CCFiniteTimeAction* a : actions) array->addObject(a);
    return CCSequence::create(array);
}

// The two lists of one track and the value the loop part returns to.
struct Lists {
    // Keys keep their order within each list. The actions are autoreleased and not retained here,
    // so the lists are only for use during the build.
    std::vector<CCFiniteTimeAction*> once, loop;
};

// Closes a track as the format requires: once part, then the loop part repeated for ever.
CCFiniteTimeAction* close(Lists& lists, CCFiniteTimeAction* loopReset, bool* loops) {
    // The reset is the last step of a pass, so the next pass starts from the same value as the
    // first.
    if (!lists.loop.empty() && loopReset) lists.loop.push_back(loopReset);
    if (!lists.once.empty() && !lists.loop.empty()) {
        *loops = true;
        // The cast holds because sequenceOf makes a CCSequence, which is a CCActionInterval.
        auto* forever = CCRepeatForever::create(static_cast<CCActionInterval*>(sequenceOf(lists.loop)));
        return CCSequence::createWithTwoActions(sequenceOf(lists.once), forever);
    }
    if (!lists.loop.empty()) {
        *loops = true;
        // With no once part the sequence is returned bare; the flag set above makes build repeat
        // it.
        return sequenceOf(lists.loop);
    }
    if (!lists.once.empty()) return sequenceOf(lists.once);
    return nullptr;
}

// Position, rotation, scale and colour share one shape: a tweened key eases to its value, a stepped
// key waits and then sets it; the loop part ends by setting the value it started from.
template <class Value, class Key, class Tween, class Set>
CCFiniteTimeAction* valueTrack(const std::vector<Key>& keys, Value current, Tween tween, Set set, bool* loops) {
    if (keys.empty()) return nullptr;
    Lists lists;
    Value previous = current, loopStart = current;
    bool inLoop = false;
    for (const Key& key : keys) {
        if (key.loop && !inLoop) {
            inLoop = true;
            // The loop starts from the value reached just before its first key. With once keys 10
            // and 20 and loop keys 30 and 40, this is 20, so a pass runs 30, 40 and back to 20. If
            // the first key loops, it is the node's value at build time.
            loopStart = previous;
        }
        auto& list = key.loop ? lists.loop : lists.once;
        const float d = seconds(key.frames);
        if (key.tween) {
            list.push_back(eased(tween(d, key.value), key.ease));
        } else {
            // A stepped key holds the previous value for its frames and changes at their end, so
            // it takes as long as a tweened one.
            list.push_back(CCDelayTime::create(d));
            list.push_back(set(key.value));
        }
        previous = key.value;
    }
    // No reset is made without loop keys, since close would have no list to put it in.
    return close(lists, lists.loop.empty() ? nullptr : set(loopStart), loops);
}

CCFiniteTimeAction* visibilityTrack(CCNode* node, const std::vector<CCFlashKey<bool>>& keys, int sceneLength, bool* loops) {
    if (keys.empty()) return nullptr;
    auto showOrHide = [](bool visible) -> CCFiniteTimeAction* {
        if (visible) return CCShow::create();
        return CCHide::create();
    };
    Lists lists;
    // Only the first key's value matters here: a first key that shows means the node is hidden
    // until that key's frames have passed.
    const bool firstShows = keys.front().value;
    // The node starts in the opposite state of its first key.
    if (firstShows) node->setVisible(false);
    (keys.front().loop ? lists.loop : lists.once).push_back(showOrHide(!firstShows));
    bool previous = !firstShows, loopStart = previous, inLoop = false;
    // Counts the scene frames left after the keys: a scene of 60 with keys of 10 and 20 leaves 30.
    // It may go below zero.
    long long remaining = sceneLength;
    for (const CCFlashKey<bool>& key : keys) {
        remaining -= key.frames;
        if (key.loop && !inLoop) {
            inLoop = true;
            loopStart = previous;
        }
        auto& list = key.loop ? lists.loop : lists.once;
        list.push_back(CCDelayTime::create(seconds(key.frames)));
        list.push_back(showOrHide(key.value));
        previous = key.value;
    }
    // Only a track with both parts needs the reset, because its loop list does not begin with the
    // opening show or hide. It gets no padding either. A track with one part begins with that
    // action, so a repeat restores the state by itself.
    if (!lists.once.empty() && !lists.loop.empty()) return close(lists, showOrHide(loopStart), loops);
    // So that a symbol with a visibility track lasts at least the scene.
    (lists.loop.empty() ? lists.once : lists.loop).push_back(CCDelayTime::create(seconds(remaining)));
    return close(lists, nullptr, loops);
}

CCFiniteTimeAction* imageTrack(CCFlashSprite* sprite, const std::vector<CCFlashKey<std::string>>& keys, bool* loops) {
    if (keys.empty()) return nullptr;
    Lists lists;
    for (const CCFlashKey<std::string>& key : keys) {
        auto& list = key.loop ? lists.loop : lists.once;
        // The wait goes in before the picture is checked, so a key that is skipped below still
        // takes its time and later keys stay on schedule.
        list.push_back(CCDelayTime::create(seconds(key.frames)));
        if (const char* why = CCFlashFile::unsafePictureName(key.value)) {
            CCLogError("flash", "image key picture name '%s' %s; the key only waits",
                       CCFlashFile::printableName(key.value).c_str(), why);
            continue;
        }
        const std::string file = "flash/" + key.value;
        // Pictures are fetched while the action is built, not when their key is reached.
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file.c_str());
        if (!texture) {
            CCLogError("flash", "image key picture '%s' could not be loaded; the key only waits", file.c_str());
            continue;
        }
        // The rectangle is the sprite's own at build time, so every picture of the track is shown
        // through the same area.
        list.push_back(CCChangeSpriteFrame::create(CCSpriteFrame::createWithTexture(texture, sprite->getTextureRect())));
    }
    // No reset is passed, so in a repeated loop the last picture stays until the first picture
    // change of the next pass.
    return close(lists, nullptr, loops);
}

}  // namespace

CCAction* CCFlashTrackBuilder::build(CCNode* node, const CCFlashKeyTracks& tracks, int sceneLength) {
    if (!node || tracks.empty()) return nullptr;
    // Shared by all tracks: close only ever sets it to true, so one looping track is enough.
    bool loops = false;
    std::vector<CCFiniteTimeAction*> all;
    auto add = [&all](CCFiniteTimeAction* track) {
        if (track) all.push_back(track);
    };

    add(valueTrack<CCPoint>(
        tracks.position, node->getPosition(), [](float d, CCPoint p) { return CCMoveTo::create(d, p); },
        [](CCPoint p) { return CCPlace::create(p); }, &loops));
    // Stored angles have the opposite sign of the node's rotation.
    std::vector<CCFlashKey<float>> rotation = tracks.rotation;
    // The sign is turned in a copy, as the tracks are const. A stored 30 becomes -30, while the
    // starting angle comes from the node and already has its sign.
    for (auto& key : rotation) key.value = -key.value;
    add(valueTrack<float>(
        rotation, node->getRotation(), [](float d, float a) { return CCRotateTo::create(d, a); },
        [](float a) { return CCSetRotation::create(a); }, &loops));
    // Both axes form one value, so they share the key's time and easing, and a loop resets them
    // together.
    add(valueTrack<CCFlashScaleValue>(
        tracks.scale, CCFlashScaleValue{node->getScaleX(), node->getScaleY()},
        [](float d, CCFlashScaleValue s) { return CCScaleTo::create(d, s.x, s.y); },
        [](CCFlashScaleValue s) { return CCSetScale::create(s.x, s.y); }, &loops));
    // Colour keys of a node without this interface are passed over, and the other tracks still
    // play.
    if (auto* coloured = dynamic_cast<CCRGBAOffsetProtocol*>(node)) {
        add(valueTrack<CCFlashColorValue>(
            tracks.color, CCFlashColorValue{coloured->getSelfColor(), coloured->getSelfOffsetColor()},
            [](float d, const CCFlashColorValue& c) { return CCColorAnimation::create(d, c.color, c.offset); },
            [](const CCFlashColorValue& c) { return CCSetColor::create(c.color, c.offset); }, &loops));
    }
    add(visibilityTrack(node, tracks.visibility, sceneLength, &loops));
    if (auto* sprite = dynamic_cast<CCFlashSprite*>(node)) add(imageTrack(sprite, tracks.image, &loops));

    if (all.empty()) return nullptr;
    CCArray* array = CCArray::create();
    for (CCFiniteTimeAction* a : all) array->addObject(a);
    CCSpawn* spawn = CCSpawn::create(array);
    if (!spawn) return nullptr;
    // The whole spawn is repeated, not just the track that loops.
    if (loops) return CCRepeatForever::create(spawn);
    return spawn;
}
