/*
 * Plays the scenes of a parsed animation file. initWithPath loads the file and lists its scenes;
 * setScene takes down the current scene, then either builds nodes through CCFlashPlayerBuilder or
 * restores a cached set. Key tracks run as actions on the nodes, while the end timer and event
 * timers run on the player itself. Start states kept in m_settings let rewindAnimation replay a
 * scene without building it again. Players share decoded textures and one skill timing player
 * through process-wide tables and counts, so releaseAll must give back what loading took.
 */
#include "CCFlashPlayer.h"

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"
#include "CCArray.h"
#include "CCClippingNode.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCFlashColor.h"
#include "CCFlashLayer.h"
#include "CCFlashSprite.h"
#include "CCFlashTrackBuilder.h"
#include "CCFrameSetting.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMenu.h"
#include "CCMenuItemFlashSprite.h"
#include "CCMovieClip.h"
#include "CCScene.h"
#include "CCShaderCache.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureReloadList.h"
#include "CCValue.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

constexpr const char* kTag = "CCFlashPlayer";
// Used for both kinds of clipping node, mask groups and the scene's clip mask. Stencil pixels with
// an alpha at or below this let nothing through, so the transparent border of a mask picture does
// not count as part of the mask.
constexpr float kMaskAlphaThreshold = 0.01f;
// "クリップマスク" in UTF-8: a layer whose name begins with it is a clip mask of its scene.
constexpr char kClipMaskPrefix[] = "\xE3\x82\xAF\xE3\x83\xAA\xE3\x83\x83\xE3\x83\x97\xE3\x83\x9E\xE3\x82\xB9\xE3\x82\xAF";
// Without the terminator: seven katakana of three bytes each give the 21 bytes that buildScene
// compares.
constexpr std::size_t kClipMaskPrefixBytes = sizeof kClipMaskPrefix - 1;
static_assert(kClipMaskPrefixBytes == 21, "the clip-mask prefix is compared over 21 bytes");

// The shared skill timing player, the player that uses it now, and how many loaded players need it.
CCFlashPlayer* g_skillPlayer = nullptr;  // retained
// Not retained and compared by address. removeScene resets it when this player's scene goes, so
// that a player taking down its scene hides the shared animation only if it was the last one to
// start it.
CCFlashPlayer* g_skillUser = nullptr;
int g_skillUses = 0;
bool g_creatingSkillPlayer = false;

// Textures and sprite frames live in the same dictionary, m_imageCache. The prefixes keep "a.png"
// as a texture and "a.png" as a frame apart; without them a lookup could cast one type to the
// other.
std::string textureKey(const std::string& name) { return "texture:" + name; }
std::string frameKey(const std::string& name) { return "frame:" + name; }

struct BlendTag {
    const char* tag;
    ccBlendFunc func;
};

// In the order in which they are looked for: the first contained anywhere in the name wins.
const BlendTag kBlendTags[] = {
    {"(\xE5\x8A\xA0\xE7\xAE\x97)", {GL_SRC_ALPHA, GL_ONE}},                                              // (加算)
    {"(\xE6\xB8\x9B\xE7\xAE\x97" "1)", {GL_ONE_MINUS_DST_COLOR, GL_ZERO}},                             // (減算1)
    {"(\xE6\xB8\x9B\xE7\xAE\x97" "2)", {GL_ONE, GL_ONE}},                                               // (減算2)
    {"(\xE6\xB8\x9B\xE7\xAE\x97" "3)", {GL_ONE_MINUS_DST_COLOR, GL_ZERO}},                             // (減算3)
    {"(\xE4\xB9\x97\xE7\xAE\x97)", {GL_ZERO, GL_SRC_COLOR}},                                            // (乗算)
    {"(\xE5\x8F\x8D\xE8\xBB\xA2)", {GL_ONE_MINUS_DST_COLOR, GL_ZERO}},                                  // (反転)
    {"(\xE3\x82\xB9\xE3\x82\xAF\xE3\x83\xAA\xE3\x83\xBC\xE3\x83\xB3)", {GL_ONE_MINUS_DST_COLOR, GL_ONE}},  // (スクリーン)
    {"(\xE6\x8E\x92\xE4\xBB\x96\xE7\x9A\x84\xE8\xAB\x96\xE7\x90\x86\xE5\x92\x8C)",
     {GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR}},  // (排他的論理和)
};

// Indexed directly by a record's blendMode, 0 to 5, so the order of the rows belongs to the file
// format. Go through blendFuncForMode, which maps values outside the range to the first row.
const ccBlendFunc kBlendModes[] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},            // normal
    {GL_SRC_ALPHA, GL_ONE},                      // add
    {GL_ZERO, GL_SRC_COLOR},                     // multiply
    {GL_ONE_MINUS_DST_COLOR, GL_ZERO},           // invert
    {GL_ONE_MINUS_DST_COLOR, GL_ONE},            // screen
    {GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR},  // exclusion
};

// A texture decoded from a picture embedded in an animation file or from a picture file, shared by every
// player while any of them uses it: the players of one scene often embed the very same picture (each
// number's animation carries the digit sheets) or swap in the same file, and one decode per player made
// entering a battle decode hundreds of pictures twice over, and gave a grid of plates a texture, so a
// draw call, per plate. Embedded pictures are keyed by their encoded bytes, so only identical ones share;
// files by their full path. A texture leaves its table when the last of its users lets it go, as an
// unshared one is freed.
class SharedPictureTexture : public CCTexture2D {
public:
    // Picks one of two separate tables, so a path can never match the bytes of a picture.
    enum class Source { Bytes, File };

    // The pointer comes back without a reference of its own, because the table does not retain.
    // Pass it through handOut before doing anything that could release the last user.
    static CCTexture2D* find(Source source, std::string_view key) {
        Table& t = table(source);
        auto it = t.find(key);
        return it == t.end() ? nullptr : it->second;
    }
    // A new texture of the image, entered in the table under the key; null when it cannot be made.
    static CCTexture2D* make(Source source, std::string_view key, CCImage* image) {
        // Starts with one reference, which make passes to its caller; textureFromBytes and
        // textureFromFile turn it into an autoreleased one.
        auto* texture = new SharedPictureTexture();
        // Small pictures share pages, so a grid of plates drawn from them batches.
        if (!texture->initWithImageSharingPage(image)) {
            texture->release();
            return nullptr;
        }
        texture->m_source = source;
        // Set only after the texture was made, so a texture that failed has no key and its
        // destructor leaves the table alone. The pointer stays good when the table grows, because
        // an unordered_map does not move its elements on a rehash.
        texture->m_key = &table(source).emplace(std::string(key), texture).first->first;
        return texture;
    }
    // The shared texture retained by an autorelease, as a made one is handed out.
    static CCTexture2D* handOut(CCTexture2D* texture) {
        // The pair leaves the count as it was once the pool drains, but keeps the texture alive
        // until then. The caller can therefore treat found and newly made textures alike.
        texture->retain();
        texture->autorelease();
        return texture;
    }

protected:
    ~SharedPictureTexture() override {
        if (!m_key) return;
        Table& t = table(m_source);
        auto it = t.find(*m_key);
        // The entry is removed only if it is this texture's own. Erasing it also destroys the
        // string that m_key points to, so nothing may read m_key afterwards.
        if (it != t.end() && it->second == this) t.erase(it);
    }

private:
    // is_transparent lets find take a string_view directly. For embedded pictures the key is the
    // whole encoded picture, so building a std::string for each lookup would copy all of its
    // bytes.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Table = std::unordered_map<std::string, SharedPictureTexture*, KeyHash, std::equal_to<>>;
    // Players live on the main thread, as their textures do.
    static Table& table(Source source) {
        static Table* tables = new Table[2];  // never destroyed: textures may outlive static destruction
        return tables[source == Source::Bytes ? 0 : 1];
    }

    Source m_source = Source::Bytes;
    const std::string* m_key = nullptr;  // the table's own key, which stays put while the entry does
};

// A texture of encoded picture bytes (PNG or WebP), premultiplied, that comes back after a lost
// context; the same bytes give the texture already made while it is in use.
CCTexture2D* textureFromBytes(std::string_view bytes, const std::string& what) {
    using Source = SharedPictureTexture::Source;
    // The bytes decide the match; the name in what serves the log line alone. Two animations that
    // embed the same picture under different names still get one texture.
    if (CCTexture2D* shared = SharedPictureTexture::find(Source::Bytes, bytes))
        return SharedPictureTexture::handOut(shared);
    auto* image = CCImage::create();
    if (!image->initWithImageData(bytes.data(), bytes.size())) {
        CCLogError(kTag, "picture '%s' (%zu bytes) could not be decoded", what.c_str(), bytes.size());
        return nullptr;
    }
    CCTexture2D* texture = SharedPictureTexture::make(Source::Bytes, bytes, image);
    if (!texture) return nullptr;
    // Registered once, when the texture is made. A player that gets the shared texture from the
    // table does not register it again.
    CCTextureReloadList::addEncodedData(texture, bytes.data(), bytes.size());
    texture->autorelease();
    return texture;
}

// The same file gives the texture already made while it is in use.
CCTexture2D* textureFromFile(const std::string& file) {
    using Source = SharedPictureTexture::Source;
    // The full path is the key, so two relative names that resolve to the same file share a
    // texture. A file that is not found gives null without a log line; pictureFor reports it for a
    // substitute.
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    if (CCTexture2D* shared = SharedPictureTexture::find(Source::File, path))
        return SharedPictureTexture::handOut(shared);
    auto* image = CCImage::create();
    if (!image->initWithImageFile(path)) return nullptr;
    CCTexture2D* texture = SharedPictureTexture::make(Source::File, path, image);
    if (!texture) return nullptr;
    CCTextureReloadList::addFile(texture, path);
    texture->autorelease();
    return texture;
}

}  // namespace

// --- timer calls ------------------------------------------------------------------------------------------------------

// Calls back into the player from its timers. The player is not retained: the action runs on the player,
// so the action manager holds it while the action can fire. An end callback's target is retained by the
// action when the player owned it, because a one-shot callback is cleared before it fires.

class CCFlashPlayerCall : public CCActionInstant {
public:
    // kind is an index into m_events, so 0 or more; createEnd uses -1 to mark the other sort of
    // call. update tells the two apart by this sign.
    static CCFlashPlayerCall* createEvent(CCFlashPlayer* player, int kind, uint32_t value) {
        auto* a = new CCFlashPlayerCall();
        a->m_player = player;
        a->m_kind = kind;
        a->m_value = value;
        a->autorelease();
        return a;
    }
    static CCFlashPlayerCall* createEnd(CCFlashPlayer* player, CCObject* target, SEL_CallFuncN selector, bool retain) {
        auto* a = new CCFlashPlayerCall();
        a->m_player = player;
        a->m_kind = -1;
        a->m_target = target;
        a->m_selector = selector;
        // Follows the owned flag of the callback slot. A target that is the player or one of its
        // ancestors is not retained, as the slot did not retain it either.
        a->m_ownsTarget = retain;
        if (retain) CC_SAFE_RETAIN(target);
        a->autorelease();
        return a;
    }
    // The event timer that holds this call; set once the timer is built.
    void bindTimer(CCAction* timer) { m_timer = timer; }
    void update(float) override {
        if (!m_player) return;
        if (m_kind >= 0) {
            // A timer the player no longer runs (its scene was taken down or replaced, maybe by an
            // earlier event of the same frame) fires nothing.
            if (m_player->m_events[m_kind].timer.get() != m_timer) return;
            m_player->onEvent(m_kind, m_value);
        } else if (m_target && m_selector) {
            // The callback may change the scene or clear the callbacks, which can drop the last
            // reference to its own target. This one keeps the target alive until the member
            // function has returned.
            CCRefPtr<CCObject> keep(m_target);
            (m_target->*m_selector)(m_player);
        }
    }
    CCObject* copyWithZone(CCZone*) override {
        auto* copy = new CCFlashPlayerCall();
        copy->m_player = m_player;
        copy->m_kind = m_kind;
        copy->m_value = m_value;
        copy->m_timer = m_timer;
        copy->m_target = m_target;
        copy->m_selector = m_selector;
        copy->m_ownsTarget = m_ownsTarget;
        // The destructor of each copy releases an owned target, so each copy needs a retain of its
        // own.
        if (m_ownsTarget) CC_SAFE_RETAIN(m_target);
        return copy;
    }

protected:
    ~CCFlashPlayerCall() override {
        if (m_ownsTarget) CC_SAFE_RELEASE(m_target);
    }

private:
    CCFlashPlayer* m_player = nullptr;
    int m_kind = -1;
    uint32_t m_value = 0;
    CCAction* m_timer = nullptr;  // compared only, never used: the timer holds this call
    CCObject* m_target = nullptr;
    SEL_CallFuncN m_selector = nullptr;
    bool m_ownsTarget = false;
};

// --- building a scene's nodes from the parsed records ------------------------------------------------------------------

class CCFlashPlayerBuilder {
public:
    // The length in frames is handed on to the track builder for all tracks, also those inside
    // nested clips: their timing follows the scene and not a length of their own.
    CCFlashPlayerBuilder(CCFlashPlayer& player, int sceneLength) : m_player(player), m_length(sceneLength) {}

    // Returns an autoreleased node without a parent, or null when the layer has nothing to show.
    // The caller skips null, so one missing picture costs one layer and not the scene.
    CCNode* create(const CCFlashLayerRecord& layer) {
        switch (static_cast<CCFlashLayerKind>(layer.kind)) {
            case CCFlashLayerKind::Graphic: return graphic(layer);
            case CCFlashLayerKind::MovieClip: return movieClip(layer);
            case CCFlashLayerKind::Button: return button(layer);
            default: return nullptr;
        }
    }

private:
    // Finds the picture in a fixed order: substitute, placeholder, embedded picture, sprite sheet,
    // then a file with that name. A substitute that cannot be loaded ends the search with null, so
    // the animation's own picture does not appear in its place.
    CCFlashSprite* pictureFor(const CCFlashImageDef& image) {
        CCFlashPlayer& p = m_player;
        auto subst = p.m_substitutions.find(image.name);
        if (subst != p.m_substitutions.end()) {
            // Cached under the substitute's name, not the replaced one. If "a.png" and "b.png" are
            // both replaced by "c.png", the second finds "texture:c.png" and nothing is loaded
            // twice.
            const std::string key = textureKey(subst->second);
            auto* texture = static_cast<CCTexture2D*>(p.m_imageCache->objectForKey(key));
            if (!texture) {
                texture = textureFromFile(subst->second);
                if (texture) p.m_imageCache->setObject(texture, key);
            }
            if (texture) return CCFlashSprite::create(texture);
            CCLogError(kTag, "replacement picture '%s' for '%s' could not be loaded", subst->second.c_str(),
                       image.name.c_str());
            return nullptr;
        }
        if (image.data == CCFlashImageData::Placeholder) return CCFlashSprite::create("flash/png/flash_dummy.png");
        if (image.data == CCFlashImageData::Embedded) {
            // getTexture finds embedded pictures by name through the file's list of images. When
            // it returns null, the record at hand still knows its own data offset, and the picture
            // is decoded from there.
            CCTexture2D* texture = p.getTexture(image.name.c_str());
            if (!texture && p.m_file) {
                // An embedded picture that the scan of the image records did not reach.
                texture = textureFromBytes(p.m_file->imageData(image), image.name);
                if (texture) p.m_imageCache->setObject(texture, textureKey(image.name));
            }
            return texture ? CCFlashSprite::create(texture) : nullptr;
        }
        if (p.m_embeddedSheet || p.m_namedSheet) {
            // A name that the sheet does not have falls through to the file lookup below, so an
            // animation with a sheet can still use loose picture files.
            if (CCSpriteFrame* frame = p.getSpriteFrame(image.name.c_str())) return CCFlashSprite::create(frame);
        }
        // The name comes from the file and is about to be used as a path, so it is checked here,
        // just before the sprite is created from it. Substitute names are checked earlier, in
        // setChangeImageData.
        if (const char* why = CCFlashFile::unsafePictureName(image.name)) {
            CCLogError(kTag, "picture file name of image '%s' %s; the layer gets no picture",
                       CCFlashFile::printableName(image.name).c_str(), why);
            return nullptr;
        }
        return CCFlashSprite::create(image.name.c_str());
    }

    static void capturePlacement(CCFrameSetting* s, CCNode* node) {
        s->contentSize = node->getContentSize();
        s->anchorPoint = node->getAnchorPoint();
        s->position = node->getPosition();
        s->scaleX = node->getScaleX();
        s->scaleY = node->getScaleY();
        s->rotation = node->getRotation();
        s->visible = node->isVisible();
    }

    // A button re-anchors its pictures at their corner, moves clip pictures and hides the pictures not of
    // its state: their start state is the one they have once the button holds them.
    void recaptureButtonPicture(CCNode* picture) {
        // Searches from the back because a button's pictures are recorded just before the button
        // itself. The setting is overwritten in place, with its colours and flips left as first
        // recorded.
        for (auto it = m_player.m_settings.rbegin(); it != m_player.m_settings.rend(); ++it)
            if (it->node.get() == picture) {
                capturePlacement(it->setting, picture);
                return;
            }
    }

    // Stores a node's start state for rewindAnimation. Call it after the node is fully placed and
    // before runTracks, or a rewind would return to a half-set or already moving state. kind uses
    // the layer numbers 2 graphic, 3 clip and 4 button, which rewindAnimation tests to decide what
    // to restore.
    void record(CCNode* node, int kind, bool colours, const CCFlashImageDef* image) {
        CCFrameSetting* s = CCFrameSetting::create();
        s->kind = kind;
        capturePlacement(s, node);
        if (colours)
            if (auto* c = dynamic_cast<CCRGBAOffsetProtocol*>(node)) {
                s->color = c->getSelfColor();
                s->offsetColor = c->getSelfOffsetColor();
            }
        if (image) {
            s->flipX = image->flipX;
            s->flipY = image->flipY;
        }
        m_player.m_settings.push_back({node, s});
    }

    // The anchor of a record stored in points from the node's left and top edges, as the engine's
    // normalised anchor from the bottom left.
    static CCPoint anchorFromTop(const CCPoint& points, const CCSize& size) {
        // For a node of 200 by 100 and stored points (50, 25), the result is (0.25, 0.75): a
        // quarter from the left, and 25 points below the top is 75 percent up from the bottom. A
        // zero width or height gives 0 instead of a division by zero.
        return CCPoint(size.width != 0 ? points.x / size.width : 0, size.height != 0 ? 1 - points.y / size.height : 0);
    }

    // The record's placement; the file stores the rotation with the opposite sign.
    static void place(CCNode* node, const CCPoint& anchor, const CCFlashLayerRecord& layer) {
        node->setAnchorPoint(anchor);
        node->setPosition(layer.position);
        node->setScaleX(layer.scaleX);
        node->setScaleY(layer.scaleY);
        node->setRotation(-layer.rotation);
    }

    void runTracks(CCNode* node, const CCFlashKeyTracks& tracks) {
        // A null action means that nothing is animated, and no entry is kept. Otherwise the node
        // and action go into m_tracks, which is what lets rewinding, pausing, removing and copying
        // a scene find the running action again.
        CCAction* action = CCFlashTrackBuilder::build(node, tracks, m_length);
        if (!action) return;
        node->runAction(action);
        m_player.m_tracks.push_back({node, action});
    }

    CCFlashSprite* graphic(const CCFlashLayerRecord& layer) {
        if (!layer.image) return nullptr;
        CCFlashSprite* sprite = pictureFor(*layer.image);
        if (!sprite) return nullptr;  // the layer has no node; its key tracks are stepped over
        // With the default kind the sprite keeps the program it was created with. Any other kind
        // must be set here, since setShader reaches only nodes that already exist when it is
        // called.
        if (m_player.m_shaderKind != CCFlashPlayer::kShaderAddColor && m_player.m_shaderProgram)
            sprite->setShaderProgram(m_player.m_shaderProgram);
        sprite->setFlipX(layer.image->flipX);
        sprite->setFlipY(layer.image->flipY);
        place(sprite, layer.image->anchor, layer);
        sprite->setSelfColor(layer.color);
        sprite->setSelfOffsetColor(layer.offsetColor);
        // Recorded before the tracks start, so that the setting holds the values from the file.
        record(sprite, 2, true, layer.image.get());
        runTracks(sprite, layer.tracks);
        return sprite;
    }

    // Builds what may sit inside a clip or a button, which is graphics and nested clips. Buttons,
    // events and records marked not valid give null at this level.
    CCNode* child(const CCFlashLayerRecord& record) {
        if (!record.valid) return nullptr;
        if (record.isKind(CCFlashLayerKind::Graphic)) return graphic(record);
        if (record.isKind(CCFlashLayerKind::MovieClip)) return movieClip(record);
        return nullptr;
    }

    CCMovieClip* movieClip(const CCFlashLayerRecord& layer) {
        if (!layer.definition) return nullptr;
        const bool normalized = m_player.m_normalizedAnchors;
        CCMovieClip* clip = CCMovieClip::create(!normalized);
        // The number of records in the file, not of nodes made: five children of which one has no
        // picture give a count of 5 and four nodes.
        clip->setFileObjectCount(static_cast<int>(layer.definition->children.size()));
        for (const CCFlashLayerRecord& record : layer.definition->children) {
            CCNode* node = child(record);
            if (!node) continue;
            clip->setObjectLayerName(node, record.name);
            clip->addChild(node);
            // Blend tags in the layer name work inside clips too. applyBlend runs after the child
            // was built, so a tag in the name overrides the blend mode that a nested clip took
            // from its record.
            m_player.applyBlend(node, record.name.c_str());
        }
        if (m_player.m_shaderProgram) clip->setShaderProgram(m_player.m_shaderProgram);
        // Stays below the loop because the points form of the anchor needs the clip's content
        // size; further up, the size would be read from a clip without children. A normalised
        // anchor only has its y turned over: (0.25, 0.25) from the top becomes (0.25, 0.75) from
        // the bottom.
        place(clip,
              normalized ? CCPoint(layer.anchor.x, 1 - layer.anchor.y) : anchorFromTop(layer.anchor, clip->getContentSize()),
              layer);
        clip->setSelfColor(layer.color);
        clip->setSelfOffsetColor(layer.offsetColor);
        // Mode 0 and values outside the table leave the clip's blend function as it is.
        if (layer.blendMode >= 1 && layer.blendMode <= 5) {
            clip->setBlendFunc(CCFlashPlayer::blendFuncForMode(layer.blendMode));
            m_player.m_flags |= CCFlashPlayer::kFlagBlend;
        }
        record(clip, 3, true, nullptr);
        runTracks(clip, layer.tracks);
        return clip;
    }

    CCMenuItemFlashSprite* button(const CCFlashLayerRecord& layer) {
        if (!layer.definition) return nullptr;
        CCNode* pictures[4] = {nullptr, nullptr, nullptr, nullptr};
        const auto& children = layer.definition->children;
        // Children past the fourth are not built. With fewer children, the remaining pictures stay
        // null.
        for (std::size_t i = 0; i < children.size() && i < 4; ++i) pictures[i] = child(children[i]);
        // The item takes its pictures as children 0, 2 and 1, in that order, which is not the
        // order in the file. The player itself is the target and passes a push on to whatever
        // callback is set at that time, so callbacks can be changed after the scene is built.
        CCMenuItemFlashSprite* item =
            CCMenuItemFlashSprite::create(pictures[0], pictures[2], pictures[1], &m_player,
                                          menu_selector(CCFlashPlayer::onButtonPush));
        if (!item) return nullptr;
        item->setSelectedCallback(&m_player, menu_selector(CCFlashPlayer::onButtonSelected));
        item->setUnselectedCallback(&m_player, menu_selector(CCFlashPlayer::onButtonUnselected));
        if (m_player.m_shaderProgram) item->setShaderProgram(m_player.m_shaderProgram);
        const CCSize size = item->getContentSize();
        place(item, anchorFromTop(layer.anchor, size), layer);
        // Clip pictures hang from the button's top edge.
        for (int i = 0; i < 3; ++i) {
            auto* clip = dynamic_cast<CCMovieClip*>(pictures[i]);
            if (!clip) continue;
            // For a button 80 high and a clip 30 high, the clip moves up by 50 when anchors are in
            // points, and by the full 80 when they are normalised.
            const float down = m_player.m_normalizedAnchors ? 0 : clip->getContentSize().height;
            clip->setPosition(clip->getPosition() + CCPoint(0, size.height - down));
        }
        // Must follow the creation of the item and the move above, and come before the button's
        // own tracks start. Without it a rewind would put the pictures back where they were before
        // the button took them.
        for (CCNode* picture : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (picture) recaptureButtonPicture(picture);
        record(item, 4, false, nullptr);
        runTracks(item, layer.tracks);
        return item;
    }

    CCFlashPlayer& m_player;
    int m_length;
};

// --- life -------------------------------------------------------------------------------------------------------------------

CCFlashPlayer::CCFlashPlayer() = default;

// releaseAll may already have run from onExit, so each of its steps must bear being run twice.
CCFlashPlayer::~CCFlashPlayer() { releaseAll(); }

CCFlashPlayer* CCFlashPlayer::create(const char* name) {
    auto* player = new CCFlashPlayer();
    if (player->init(name)) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

CCFlashPlayer* CCFlashPlayer::createWithPath(const char* path) {
    if (!path) return nullptr;
    std::string name = path;
    // "anim/ui/battle.bin" gives the name "battle". The name is used in log lines and to look for
    // the timing animation, and having no folder it leads to the default one; the file is read
    // from the path as given.
    if (std::size_t slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bin") == 0) name.resize(name.size() - 4);
    auto* player = new CCFlashPlayer();
    if (player->initWithPath(path, name)) {
        player->autorelease();
        return player;
    }
    player->release();
    return nullptr;
}

// Null while no loaded player with flash events needs it. The caller gets no reference, and the
// player goes away with the last user.
CCFlashPlayer* CCFlashPlayer::sharedSkillTimingPlayer() { return g_skillPlayer; }

bool CCFlashPlayer::init(const char* name) {
    const std::string n = name ? name : "";
    return initWithPath(("flash/" + n + ".bin").c_str(), n);
}

bool CCFlashPlayer::initWithPath(const char* file, const std::string& name) {
    if (!CCLayer::init()) return false;
    // -1 means that no scene is shown. It is set before anything can fail, as the destructor also
    // runs for a player whose init returned false.
    m_currentSceneOffset = -1;
    m_shaderKind = kShaderAddColor;
    m_shaderProgram = getShaderProgram(kShaderAddColor);
    m_name = name;

    const std::string path = file;
    auto bytes = CCFileUtils::sharedFileUtils()->getFileBytes(path);
    if (!bytes) {
        CCLogError(kTag, "animation '%s' cannot be read", path.c_str());
        return false;
    }
    // Parsing either gives a complete file or null with the reason logged. Beyond this point scene
    // and image records need no further range checks.
    m_file = CCFlashFile::parse(std::vector<uint8_t>(bytes->begin(), bytes->end()), path);
    if (!m_file) return false;

    m_embeddedSheet = m_file->storage() == CCFlashFile::Storage::EmbeddedSheet;
    m_namedSheet = m_file->storage() == CCFlashFile::Storage::NamedSheet;
    m_normalizedAnchors = m_file->normalizedClipAnchors();
    m_sheetName = m_file->sheetName();
    for (std::size_t i = 0; i < m_file->scenes().size(); ++i) {
        const CCFlashSceneRecord& record = m_file->scenes()[i];
        SceneEntry entry;
        entry.name = record.name;
        entry.length = record.length;
        // The body offset identifies a scene from here on: setScene and getCurrentSceneIndex
        // compare it, not the name or index. It survives in copies, where indexes change.
        entry.offset = record.bodyOffset;
        entry.fileIndex = static_cast<int>(i);
        m_scenes.push_back(std::move(entry));
    }

    m_hasFlashEvents = m_file->hasFlashEvents();
    // Comes after the last step that can fail. A player that fails earlier has m_hasFlashEvents
    // still false, so its destructor does not give back a use that it never took.
    if (m_hasFlashEvents) enterSkillTimingUse();

    m_substitutions.clear();
    dropImageCache();
    m_imageCache = CCDictionary::create();
    m_objects = CCArray::create();
    return true;
}

// Counts this player as a user of the shared skill timing player and creates that player for the
// first one. leaveSkillTimingUse is the counterpart; m_hasFlashEvents decides whether either does
// anything, so the two stay in pairs.
void CCFlashPlayer::enterSkillTimingUse() {
    if (g_creatingSkillPlayer) {
        // The timing animation's own flash events: counted apart from the players that need it, or its
        // own use would keep it alive after the last of them.
        m_ownSkillUse = true;
        return;
    }
    if (!g_skillPlayer) {
        if (g_skillUses != 0) CCLogInvariant(__FILE__, "init", 489, "the shared skill timing animation is missing");
        // A name with a folder looks for the timing animation in that folder.
        std::string timing = "skill_flash_timing";
        // The first separator decides: "boss/dragon" looks for "boss/skill_flash_timing", and
        // "a/b/c" for "a/skill_flash_timing". Only the first user's folder matters, because later
        // users find the shared player already made.
        std::size_t cut = m_name.find('/');
        if (cut == std::string::npos) cut = m_name.find('\\');
        if (cut != std::string::npos) timing = m_name.substr(0, cut + 1) + timing;
        // The timing animation may itself carry flash events; it must not create itself again.
        g_creatingSkillPlayer = true;
        CCFlashPlayer* shared = CCFlashPlayer::create(timing.c_str());
        g_creatingSkillPlayer = false;
        if (shared) {
            // create returns an autoreleased player, so the global needs its own reference.
            // Ignoring onExit is just as necessary: the shared player leaves the stage with
            // whichever layer holds it, and would otherwise release its scenes there.
            shared->retain();
            shared->setIgnoreOnExit(true);
            g_skillPlayer = shared;
        } else {
            CCLogError(kTag, "animation '%s' has flash events but '%s' cannot be loaded", m_name.c_str(), timing.c_str());
        }
    }
    // Counted even when the timing animation could not be loaded, so that each leave matches an
    // enter. The next player with flash events then tries to load it again.
    ++g_skillUses;
}

void CCFlashPlayer::leaveSkillTimingUse() {
    if (!m_hasFlashEvents) return;
    // Cleared first, so a second call from releaseAll does not count down twice.
    m_hasFlashEvents = false;
    if (m_ownSkillUse) {
        m_ownSkillUse = false;
        return;
    }
    if (g_skillUses > 0) --g_skillUses;
    if (g_skillUses == 0 && g_skillPlayer) {
        CCFlashPlayer* shared = g_skillPlayer;
        // The globals are cleared before the player is removed and released, because that can run
        // its destructor, and with it removeScene and this method. Those then see no shared player
        // rather than one that is being destroyed.
        g_skillPlayer = nullptr;
        g_skillUser = nullptr;
        shared->removeFromParentAndCleanup(true);
        shared->release();
    }
}

// Sets up a copy that has no file: it can show the scenes that were cached in other and no more.
// Call cacheScene on other beforehand for each scene the copy has to play. A sceneIndex outside
// the list, such as -1, takes all scenes.
bool CCFlashPlayer::initWithInstance(CCFlashPlayer* other, int sceneIndex) {
    if (!CCLayer::init() || !other) return false;
    m_currentSceneOffset = -1;
    m_name = other->m_name;
    m_bIgnoreOnExit = other->m_bIgnoreOnExit;
    m_hasFlashEvents = other->m_hasFlashEvents;
    // Needs m_name, which picks the timing animation's folder, so the name is copied first. A copy
    // is a user of its own and keeps the shared player alive after other is gone.
    if (m_hasFlashEvents) enterSkillTimingUse();
    m_shaderProgram = other->m_shaderProgram;
    m_shaderKind = other->m_shaderKind;
    m_normalizedAnchors = other->m_normalizedAnchors;
    m_substitutions = other->m_substitutions;
    // Shared and not cloned: pictures that either player loads are found by the other.
    // dropImageCache looks at the reference count to avoid clearing it under the one that remains.
    m_imageCache = other->m_imageCache ? other->m_imageCache : CCRefPtr<CCDictionary>(CCDictionary::create());
    m_objects = CCArray::create();

    const bool one = sceneIndex >= 0 && static_cast<std::size_t>(sceneIndex) < other->m_scenes.size();
    for (std::size_t i = 0; i < other->m_scenes.size(); ++i) {
        if (one && static_cast<int>(i) != sceneIndex) continue;
        const SceneEntry& source = other->m_scenes[i];
        SceneEntry entry;
        entry.name = source.name;
        entry.length = source.length;
        entry.offset = source.offset;
        // The nodes are cloned, since a node can have just one parent. With a single chosen scene,
        // the entry lands at index 0 whatever its index was in other.
        if (source.cached) entry.cached = copyBuilt(*source.cached);
        m_scenes.push_back(std::move(entry));
    }
    return true;
}

void CCFlashPlayer::onExit() {
    CCLayer::onExit();
    // After this the player has no scenes and no file, so adding it to the stage again shows
    // nothing. A player that is to be moved or shown again needs setIgnoreOnExit(true) before it
    // leaves.
    if (!m_bIgnoreOnExit) releaseAll();
}

void CCFlashPlayer::releaseAll() {
    // First, because it stops the actions and timers that still refer to the nodes, and resets
    // g_skillUser before leaveSkillTimingUse may drop the shared player.
    removeScene();
    if (m_sheetAddedHere) {
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(getPlistFilename().append(".plist").c_str());
        m_sheetAddedHere = false;
    }
    m_file.reset();
    m_embeddedSheetTexture.reset();
    m_scenes.clear();
    m_names.reset();
    m_substitutions.clear();
    dropImageCache();
    clearCallback(m_endCallback);
    clearCallback(m_pushCallback);
    clearCallback(m_selectedCallback);
    clearCallback(m_unselectedCallback);
    clearCallback(m_quakeCallback);
    clearCallback(m_soundCallback);
    leaveSkillTimingUse();
}

// --- scenes --------------------------------------------------------------------------------------------------------------

const char* CCFlashPlayer::getSceneNameForIndex(unsigned int index) const {
    return index < m_scenes.size() ? m_scenes[index].name.c_str() : nullptr;
}

// Returns the scene's length in frames. 0 can mean a bad index, a scene that could not be built,
// or the scene already being shown.
int CCFlashPlayer::setSceneForIndex(unsigned int index) {
    if (index >= m_scenes.size()) return 0;
    return setScene(m_scenes[index]);
}

int CCFlashPlayer::setSceneUtf8(const char* name) {
    if (!name) return 0;
    // With duplicate names the first entry wins.
    for (SceneEntry& entry : m_scenes)
        if (entry.name == name) {
            m_currentSceneName = name;
            return setScene(entry);
        }
    return 0;
}

int CCFlashPlayer::getCurrentSceneIndex() const {
    if (m_currentSceneOffset < 0) return -1;
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].offset == m_currentSceneOffset) return static_cast<int>(i);
    return -1;
}

int CCFlashPlayer::setScene(SceneEntry& entry) {
    // Asking for the current scene does not restart it; call rewindAnimation for that, as onEvent
    // does. The test also keeps the scene from being removed and built again.
    if (entry.offset == m_currentSceneOffset) return 0;
    if (m_currentSceneOffset >= 0) removeScene();
    // Tried before the file, because after cacheFull and in copies the cache is all there is.
    if (entry.cached) {
        startCached(entry);
        return entry.length;
    }
    if (!m_file || entry.fileIndex < 0) {
        CCLogError(kTag, "animation '%s': scene '%s' cannot be built without its file", m_name.c_str(), entry.name.c_str());
        return 0;
    }
    buildScene(entry);
    return entry.length;
}

void CCFlashPlayer::addEmbeddedSheet() {
    if (!m_embeddedSheet || !m_file) return;
    // Adds nest. cacheFull takes one around its whole loop, so the count goes to 1 there, to 2 and
    // back to 1 for each scene built, and to 0 at the end; the plist is read into the shared frame
    // cache once. The count rises even if the picture fails below, so that removeEmbeddedSheet
    // stays in step.
    if (m_embeddedSheetAdds++ > 0) return;
    if (!m_embeddedSheetTexture)
        m_embeddedSheetTexture = textureFromBytes(m_file->embeddedSheetImage(), m_name + " sheet");
    if (!m_embeddedSheetTexture) return;
    const std::string_view plist = m_file->embeddedSheetPlist();
    if (!CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithData(plist.data(), plist.size(),
                                                                              m_embeddedSheetTexture))
        CCLogError(kTag, "animation '%s': its embedded sheet is not a sprite sheet", m_name.c_str());
}

void CCFlashPlayer::removeEmbeddedSheet() {
    if (!m_embeddedSheet || !m_file || m_embeddedSheetAdds == 0) return;
    if (--m_embeddedSheetAdds > 0) return;
    // Sprites already built keep their frames. m_embeddedSheetTexture stays too, so the next scene
    // does not decode the sheet again; cacheFull and releaseAll let it go.
    const std::string_view plist = m_file->embeddedSheetPlist();
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromData(plist.data(), plist.size());
}

void CCFlashPlayer::addNamedSheet() {
    if (!m_namedSheet) return;
    const std::string plist = getPlistFilename() + ".plist";
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    // A sheet that somebody else loaded is used but not marked as added here, so this player will
    // not remove it from under them.
    if (cache->isSpriteFramesWithFileLoaded(plist.c_str())) return;
    if (cache->addSpriteFramesWithFile(plist.c_str())) m_sheetAddedHere = true;
}

// Turns a scene's records into nodes and makes it current. setScene has already taken down the
// previous scene and checked that the file is present and fileIndex is not negative.
void CCFlashPlayer::buildScene(SceneEntry& entry) {
    const CCFlashSceneRecord& scene = m_file->scenes()[static_cast<std::size_t>(entry.fileIndex)];
    addEmbeddedSheet();
    addNamedSheet();
    // An empty scene leaves m_currentSceneOffset at -1, so nothing counts as shown and no end
    // timer starts. The embedded sheet still has to be given back here.
    if (scene.layerCount <= 0) {
        removeEmbeddedSheet();
        return;
    }

    m_currentSceneOffset = entry.offset;
    m_names = CCDictionary::create();
    m_objects = CCArray::create();
    m_settings.clear();
    m_tracks.clear();
    m_atkFrames.clear();
    for (EventTrack& e : m_events) e = EventTrack{};
    m_flags = 0;
    CCFlashLayer* root = CCFlashLayer::create();
    m_root = root;

    CCFlashPlayerBuilder builder(*this, entry.length);
    CCClippingNode* maskClip = nullptr;
    // How many layers the open mask group still waits for. For a mask layer A with a count of 2
    // followed by B and C, A becomes the stencil, B lowers the count to 1, and C lowers it to 0
    // and puts the finished group into the root.
    uint32_t maskCounter = 0;
    CCClippingNode* sceneClip = nullptr;
    for (const CCFlashLayerRecord& layer : scene.layers) {
        if (layer.hasMaskPrefix) maskCounter = layer.maskCount;
        if (!layer.valid) continue;
        if (layer.isKind(CCFlashLayerKind::Event)) {
            if (layer.name == "(atk_point)") {
                // Frames from several layers of this name add up in one list. For the other event
                // layers a later one of the same kind replaces the earlier one.
                for (const CCFlashEvent& e : layer.events) m_atkFrames.push_back(static_cast<int>(e.frame));
                continue;
            }
            int kind = -1;
            if (layer.name == "(flash)") kind = kFlash;
            else if (layer.name == "(quake)") kind = kQuake;
            else if (layer.name == "(sound)") kind = kSound;
            if (kind < 0) continue;
            EventTrack& track = m_events[kind];
            if (track.timer) stopAction(track.timer);
            track = EventTrack{};
            track.loop = layer.eventLoop;
            track.events = layer.events;
            // The timer is made from m_events, so loop and events must be stored in the track
            // before this call.
            armEventTimer(kind, entry.length);
            continue;
        }
        CCNode* node = builder.create(layer);
        if (!node) continue;
        if (auto* item = dynamic_cast<CCMenuItemFlashSprite*>(node)) {
            // A menu item receives touches through a menu, so each button gets one of its own.
            // CCMenu places itself at the centre of the window by default, hence the zero
            // position, without which the button would be shifted by half a screen.
            CCMenu* menu = CCMenu::create();
            menu->setPosition(CCPointZero);
            root->addChild(menu, 0);
            menu->addChild(item);
            m_names->setObject(item, layer.name);
            m_objects->addObject(item);
            m_flags |= kFlagButtons;
            // A button goes straight to the root: it neither joins an open mask group nor lowers
            // its count.
            continue;
        }
        // For layers with the same name the dictionary keeps the last one, so
        // getObjectFromLayerName finds that. m_objects keeps all of them.
        m_names->setObject(node, layer.name);
        if (maskCounter > 0) {
            if (!maskClip) {
                maskClip = CCClippingNode::create(node);
                maskClip->setAlphaThreshold(kMaskAlphaThreshold);
            } else {
                maskClip->addChild(node);
                if (--maskCounter == 0) {
                    root->addChild(maskClip);
                    maskClip = nullptr;
                }
            }
        } else if (layer.name.compare(0, kClipMaskPrefixBytes, kClipMaskPrefix) == 0) {
            // Clip mask layers do not enter the root. They form the stencil of one clipping node
            // that is wrapped round the whole scene after the loop, so a mask layer also cuts
            // layers that come before it.
            if (!sceneClip) {
                sceneClip = CCClippingNode::create(node);
                sceneClip->setAlphaThreshold(kMaskAlphaThreshold);
            } else if (auto* stencilLayer = dynamic_cast<CCLayer*>(sceneClip->getStencil())) {
                stencilLayer->addChild(node);
            } else {
                // setStencil releases the stencil it replaces. Without this reference the first
                // mask could be destroyed before it is moved into the merged layer.
                CCRefPtr<CCNode> old(sceneClip->getStencil());
                CCLayer* merged = CCLayer::create();
                sceneClip->setStencil(merged);
                merged->addChild(old);
                merged->addChild(node);
            }
        } else {
            root->addChild(node);
        }
        // The position in this list is the index used by getObjectFromIndex and by the number
        // display, so it must follow the order of the file. A layer without a node takes no index.
        m_objects->addObject(node);
        applyBlend(node, layer.name.c_str());
    }
    // A group that counts more layers than the scene holds still shows what it gathered.
    if (maskClip) root->addChild(maskClip);
    // Paired with the add at the top. The sheet's frames are needed only while sprites are
    // created, and the ones used are held by their sprites and m_imageCache.
    removeEmbeddedSheet();

    if (sceneClip) {
        sceneClip->addChild(root);
        // m_root is whatever hangs from the player, so removeScene takes down the clipping node
        // and the scene in it together.
        m_root = sceneClip;
        m_flags |= kFlagClipMask;
    }
    armEndTimer(entry);
    addChild(m_root);
    // Last, when the new nodes hold what they use. Pictures that served only the scene before have
    // no other holder now and are dropped.
    dropUnusedImages();
}

void CCFlashPlayer::armEndTimer(SceneEntry& entry) {
    // The target is taken over into the action at this moment. A callback set while a scene is
    // running therefore takes effect with the next scene started, not the current one.
    if (m_endCallback.target && m_endCallback.selector) {
        CCFiniteTimeAction* call = CCFlashPlayerCall::createEnd(this, m_endCallback.target, m_endCallback.selector,
                                                                m_endCallback.owned);
        m_endAction = CCSequence::createWithTwoActions(
            CCDelayTime::create(std::max(0, entry.length) * CCFlashTrackBuilder::kFrameSeconds), call);
        runAction(m_endAction);
    } else {
        m_endAction = nullptr;
    }
    if (m_endCallbackOnce) {
        // The action holds the target itself if the slot owned it, so the slot can be emptied
        // before the callback fires. The scene after this one then starts with no end callback.
        clearCallback(m_endCallback);
        m_endCallbackOnce = false;
    }
}

// Builds the sequence of waits and calls for one event track. With events at frames 5, 5 and 12 in
// a looping scene of 20 frames, the waits are 5, 0 and 7, and a tail of 8 fills the loop up to 20.
CCAction* CCFlashPlayer::makeEventTimer(int kind, int length) {
    const EventTrack& track = m_events[kind];
    if (track.events.empty()) return nullptr;
    CCArray* steps = CCArray::create();
    std::vector<CCFlashPlayerCall*> calls;
    uint32_t previous = 0;
    for (const CCFlashEvent& e : track.events) {
        // Frames are ascending in a good file; one that goes back fires at once.
        const uint32_t wait = e.frame > previous ? e.frame - previous : 0;
        steps->addObject(CCDelayTime::create(wait * CCFlashTrackBuilder::kFrameSeconds));
        calls.push_back(CCFlashPlayerCall::createEvent(this, kind, e.value));
        steps->addObject(calls.back());
        previous = std::max(previous, e.frame);
    }
    // Signed and wide on purpose. With a length of 10 and a last event at frame 12 this gives -2,
    // which becomes no delay; in 32-bit unsigned arithmetic it would be a wait of over four
    // billion frames.
    const long long tail = static_cast<long long>(length) - previous;
    CCAction* timer = nullptr;
    // A positive length makes a round last at least that many frames. With length 0 a round could
    // take no time at all, and repeating it would never wait.
    if (track.loop && length > 0) {
        steps->addObject(CCDelayTime::create(tail > 0 ? tail * CCFlashTrackBuilder::kFrameSeconds : 0));
        timer = CCRepeatForever::create(CCSequence::create(steps));
    } else {
        if (track.loop)
            CCLogError(kTag, "animation '%s': a looping event layer in a scene of length %d plays once", m_name.c_str(),
                       length);
        timer = CCSequence::create(steps);
    }
    // Only possible now, since the timer is built from the calls. An unbound call would be taken
    // for one of an old timer and fire nothing.
    for (CCFlashPlayerCall* call : calls) call->bindTimer(timer);
    return timer;
}

void CCFlashPlayer::armEventTimer(int kind, int length) {
    EventTrack& track = m_events[kind];
    // The track keeps its events but gets no timer. Rewinding later does not make one, as
    // restartTimers handles existing timers only; the scene has to be started again with the
    // player under a parent.
    if (!getParent()) return;  // a scene started off the stage fires no events
    track.timer = makeEventTimer(kind, length);
    if (track.timer) runAction(track.timer);
}

void CCFlashPlayer::restartTimers() {
    if (m_endAction) {
        // Stopping drops the action manager's reference. The member still holds the action, which
        // can then run again from its beginning.
        stopAction(m_endAction);
        runAction(m_endAction);
    }
    for (EventTrack& track : m_events) {
        if (!track.timer) continue;
        stopAction(track.timer);
        runAction(track.timer);
    }
}

void CCFlashPlayer::startCached(SceneEntry& entry) {
    restoreBuilt(*entry.cached);
    m_currentSceneOffset = entry.offset;
    // setShader changes the nodes of the scene shown at that time and no cached ones, so a cached
    // scene takes on the present program when it starts.
    for (CCObject* o : *m_objects) setShaderProgramRecursive(static_cast<CCNode*>(o), m_shaderProgram);
    if (m_root) addChild(m_root);
    armEndTimer(entry);
    entry.cached->endAction = m_endAction;
    for (int kind = 0; kind < kEventKinds; ++kind) {
        // Event timers are made anew each time and not cached, because their calls are tied to
        // this player and to one timer.
        m_events[kind].timer = nullptr;
        if (getParent()) m_events[kind].timer = makeEventTimer(kind, entry.length);
    }
    // Rewinding starts the end timer first, then the event timers.
    if (m_endAction) stopAction(m_endAction);
    rewindAnimation();
}

// Takes references, not clones: the live scene and its cached form share nodes, actions and
// containers. Whoever changes a container in place later changes the cached scene as well.
void CCFlashPlayer::storeBuilt(BuiltScene& into) {
    into.names = m_names;
    into.settings = m_settings;
    into.tracks = m_tracks;
    into.objects = m_objects;
    into.root = m_root;
    into.flags = m_flags;
    into.endAction = m_endAction;
    into.atkFrames = m_atkFrames;
    for (int i = 0; i < kEventKinds; ++i) {
        into.events[i].loop = m_events[i].loop;
        into.events[i].events = m_events[i].events;
    }
}

void CCFlashPlayer::restoreBuilt(const BuiltScene& from) {
    m_names = from.names;
    m_settings = from.settings;
    m_tracks = from.tracks;
    // Never left null, so the loop in startCached can walk it without a check.
    m_objects = from.objects ? from.objects : CCRefPtr<CCArray>(CCArray::create());
    m_root = from.root;
    m_flags = from.flags;
    m_atkFrames = from.atkFrames;
    for (int i = 0; i < kEventKinds; ++i) {
        m_events[i].loop = from.events[i].loop;
        m_events[i].events = from.events[i].events;
        m_events[i].timer = nullptr;
    }
}

void CCFlashPlayer::removeScene() {
    m_currentSceneOffset = -1;
    if (m_root) {
        if (m_root->getParent() == this) removeChild(m_root, true);
        m_root = nullptr;
    }
    m_names = nullptr;
    // A new array instead of emptying the old one, which a cached scene may share. Clearing that
    // in place would leave the cached scene without its objects.
    m_objects = CCArray::create();
    for (TrackEntry& t : m_tracks)
        if (t.action->retainCount() > 1) t.node->stopAction(t.action);
    m_settings.clear();
    m_tracks.clear();
    if (m_endAction) {
        stopAction(m_endAction);
        m_endAction = nullptr;
    }
    for (EventTrack& track : m_events) {
        if (track.timer) stopAction(track.timer);
        // Also clears the timer pointer, which is what silences calls of this scene that are still
        // due in the same action step.
        track = EventTrack{};
    }
    m_flags = 0;
    m_atkFrames.clear();
    if (g_skillUser == this) {
        if (g_skillPlayer) g_skillPlayer->setVisible(false);
        g_skillUser = nullptr;
    }
}

// Puts the nodes back to their recorded start state and starts all actions again. The order
// matters: an action may read its start values from the node when it starts, so the settings must
// be restored before the tracks run.
void CCFlashPlayer::rewindAnimation() {
    for (SettingEntry& s : m_settings) {
        CCNode* node = s.node;
        const CCFrameSetting* f = s.setting;
        node->setAnchorPoint(f->anchorPoint);
        node->setPosition(f->position);
        node->setScaleX(f->scaleX);
        node->setScaleY(f->scaleY);
        node->setRotation(f->rotation);
        node->setVisible(f->visible);
        if (f->kind == 2 || f->kind == 3)
            if (auto* c = dynamic_cast<CCRGBAOffsetProtocol*>(node)) {
                c->setSelfColor(f->color);
                c->setSelfOffsetColor(f->offsetColor);
            }
        if (f->kind == 2)
            if (auto* sprite = dynamic_cast<CCFlashSprite*>(node)) {
                sprite->setFlipX(f->flipX);
                sprite->setFlipY(f->flipY);
            }
    }
    // A button shows the picture of its state (pressed, disabled), which may not be the one of its start.
    for (SettingEntry& s : m_settings)
        if (s.setting->kind == 4)
            if (auto* item = dynamic_cast<CCMenuItemFlashSprite*>(s.node.get())) item->updateImagesVisibility();
    for (TrackEntry& t : m_tracks) {
        // The same action object is used for each replay, so it has to leave the action manager
        // before it is run again.
        if (t.action->retainCount() > 1) t.node->stopAction(t.action);
        t.node->runAction(t.action);
    }
    restartTimers();
}

void CCFlashPlayer::pauseAnimation() {
    // Each node is paused once, however many tracks it has. The end and event timers run on the
    // player, not on these nodes, so they go on counting while the pictures stand still.
    std::vector<CCNode*> done;
    for (TrackEntry& t : m_tracks) {
        if (std::find(done.begin(), done.end(), t.node.get()) != done.end()) continue;
        done.push_back(t.node);
        if (CCActionManager* manager = t.node->getActionManager()) manager->pauseTarget(t.node);
    }
}

void CCFlashPlayer::resumeAnimation() {
    std::vector<CCNode*> done;
    for (TrackEntry& t : m_tracks) {
        if (std::find(done.begin(), done.end(), t.node.get()) != done.end()) continue;
        done.push_back(t.node);
        // Like pauseTarget, this acts on all actions of the node, including ones that other code
        // started on it.
        if (CCActionManager* manager = t.node->getActionManager()) manager->resumeTarget(t.node);
    }
}

// --- symbols ------------------------------------------------------------------------------------------------------------------

CCNode* CCFlashPlayer::getObjectFromIndex(unsigned int index) const {
    if (!m_objects || index >= m_objects->count()) return nullptr;
    return static_cast<CCNode*>(m_objects->objectAtIndex(index));
}

int CCFlashPlayer::getIndexFromObject(CCNode* object) const {
    if (!m_objects || !object) return -1;
    const unsigned int i = m_objects->indexOfObject(object);
    // indexOfObject reports a missing object as UINT_MAX.
    return i == UINT_MAX ? -1 : static_cast<int>(i);
}

unsigned int CCFlashPlayer::getObjectCount() const { return m_objects ? m_objects->count() : 0; }

CCNode* CCFlashPlayer::getObjectFromLayerName(const char* name) const {
    // Finds the scene's own layers; symbols inside a movie clip are not in this dictionary.
    if (!m_names || !name) return nullptr;
    return static_cast<CCNode*>(m_names->objectForKey(std::string(name)));
}

CCArray* CCFlashPlayer::getAtkPointFrameList() {
    // Null says that no scene is shown, while an empty list says that the shown scene has no such
    // frames.
    if (m_currentSceneOffset < 0) return nullptr;
    CCArray* list = CCArray::create();
    for (int f : m_atkFrames) list->addObject(CCInteger::create(f));
    return list;
}

CCArray* CCFlashPlayer::getAtkPointFrameList(unsigned int index, int* length) {
    if (index >= m_scenes.size()) return nullptr;
    const SceneEntry& entry = m_scenes[index];
    // Written before the checks that follow, so the caller gets the length even when null is
    // returned.
    if (length) *length = entry.length;
    CCArray* list = CCArray::create();
    // Reads the frames without building or showing the scene. The cached form comes first because
    // after cacheFull the file is gone.
    if (entry.cached) {
        for (int f : entry.cached->atkFrames) list->addObject(CCInteger::create(f));
        return list;
    }
    if (!m_file || entry.fileIndex < 0) return nullptr;
    const CCFlashSceneRecord& scene = m_file->scenes()[static_cast<std::size_t>(entry.fileIndex)];
    if (scene.layerCount <= 0) return nullptr;
    for (const CCFlashLayerRecord& layer : scene.layers) {
        // An empty layer is reported, and its key tracks are stepped over so the walk stays in step.
        if (layer.isKind(CCFlashLayerKind::Empty)) CCLogInvariant(__FILE__, "getAtkPointFrameList", 4837, nullptr);
        if (layer.isKind(CCFlashLayerKind::Event) && layer.name == "(atk_point)")
            for (const CCFlashEvent& e : layer.events) list->addObject(CCInteger::create(static_cast<int>(e.frame)));
    }
    return list;
}

// --- callbacks ------------------------------------------------------------------------------------------------------------------

bool CCFlashPlayer::isParentNode(CCObject* node) {
    // The walk starts at the player itself, so a callback on the player counts as one on a parent
    // and is not retained.
    for (CCNode* n = this; n; n = n->getParent())
        if (n == node) return true;
    return false;
}

template <class Sel>
void CCFlashPlayer::clearCallback(TypedCallback<Sel>& slot) {
    if (slot.owned) CC_SAFE_RELEASE(slot.target);
    slot = TypedCallback<Sel>{};
}

template <class Sel>
void CCFlashPlayer::setCallback(TypedCallback<Sel>& slot, CCNode* target, Sel selector) {
    TypedCallback<Sel> next;
    if (target && selector) {
        next.target = target;
        next.selector = selector;
        // Retaining an ancestor would make a cycle, in which the ancestor holds the player and the
        // player holds the ancestor, and neither is freed. The answer is taken at the time of the
        // call: a target that becomes the parent later stays retained until the slot is cleared.
        next.owned = !isParentNode(target);
        if (next.owned) target->retain();
    }
    // After the retain above, so that setting the same target again cannot drop its last reference
    // in between. A null target or selector leaves the slot empty.
    clearCallback(slot);
    slot = next;
}

void CCFlashPlayer::setEndCallback(CCNode* target, SEL_CallFuncN selector) {
    setCallback(m_endCallback, target, selector);
    m_endCallbackOnce = false;
}

void CCFlashPlayer::setEndCallbackOnce(CCNode* target, SEL_CallFuncN selector) {
    setCallback(m_endCallback, target, selector);
    // Must follow the clearing in setCallback and last until the next scene starts; armEndTimer
    // then hands the callback to that scene's timer and empties the slot.
    m_endCallbackOnce = true;
}

void CCFlashPlayer::setButtonPushCallback(CCNode* target, SEL_CallFuncO selector) { setCallback(m_pushCallback, target, selector); }
void CCFlashPlayer::setButtonSelectedCallback(CCNode* target, SEL_CallFuncO selector) {
    setCallback(m_selectedCallback, target, selector);
}
void CCFlashPlayer::setButtonUnselectedCallback(CCNode* target, SEL_CallFuncO selector) {
    setCallback(m_unselectedCallback, target, selector);
}
void CCFlashPlayer::setQuakeCallback(CCNode* target, SEL_CallFuncND selector) { setCallback(m_quakeCallback, target, selector); }
void CCFlashPlayer::setSoundCallback(CCNode* target, SEL_CallFuncND selector) { setCallback(m_soundCallback, target, selector); }

void CCFlashPlayer::onButtonPush(CCObject* sender) {
    // Testing the target is enough, since setCallback fills target and selector together or
    // neither.
    if (m_pushCallback.target) (m_pushCallback.target->*m_pushCallback.selector)(sender);
}
void CCFlashPlayer::onButtonSelected(CCObject* sender) {
    if (m_selectedCallback.target) (m_selectedCallback.target->*m_selectedCallback.selector)(sender);
}
void CCFlashPlayer::onButtonUnselected(CCObject* sender) {
    if (m_unselectedCallback.target) (m_unselectedCallback.target->*m_unselectedCallback.selector)(sender);
}

void CCFlashPlayer::onEvent(int kind, uint32_t value) {
    // The event's number travels in the pointer argument. Receivers cast it back to an integer and
    // must not follow it.
    void* data = reinterpret_cast<void*>(static_cast<uintptr_t>(value));
    if (kind == kQuake) {
        if (m_quakeCallback.target) (m_quakeCallback.target->*m_quakeCallback.selector)(this, data);
        return;
    }
    if (kind == kSound) {
        if (m_soundCallback.target) (m_soundCallback.target->*m_soundCallback.selector)(this, data);
        return;
    }
    CCFlashPlayer* shared = g_skillPlayer;
    // For flash events the value is a scene number counted from 1: a value of 3 starts the scene
    // with index 2, and 0 starts none.
    if (!shared || value == 0) return;
    if (!shared->getParent()) {
        // It goes into the node just below the running scene on this player's way up, when that is a layer.
        CCScene* running = CCDirector::sharedDirector()->getRunningScene();
        // The walk up ends at the ancestor whose parent is the running scene, or at the topmost
        // node if this player is not under that scene. In the second case the shared player is not
        // added anywhere.
        CCNode* node = this;
        while (node->getParent() && node->getParent() != running) node = node->getParent();
        if (node->getParent() == running && running && dynamic_cast<CCLayer*>(node)) node->addChild(shared, 9999);
    }
    shared->setSceneForIndex(value - 1);
    // Needed when the same scene is asked for twice in a row: setSceneForIndex then does nothing,
    // and without the rewind the second flash would not be seen.
    shared->rewindAnimation();
    if (g_skillUser != this) {
        shared->setVisible(true);
        g_skillUser = this;
    }
}

// --- pictures ---------------------------------------------------------------------------------------------------------------------

void CCFlashPlayer::setChangeImageData(const char* from, const char* to) {
    if (!from || !to) return;
    // Substitutes are built from ids in tables and replies: one that could leave the game's folders keeps
    // the animation's own picture.
    if (const char* why = CCFlashFile::unsafePictureName(to)) {
        CCLogError(kTag, "substitute picture '%s' for '%s' %s; the animation's own is kept",
                   CCFlashFile::printableName(to).c_str(), from, why);
        return;
    }
    // Read when pictures are made, so it has to be set before the scene is built. Nodes that exist
    // already, and cached scenes, keep the pictures they have.
    m_substitutions[from] = to;
}

CCTexture2D* CCFlashPlayer::getTexture(const char* name) {
    if (!name || !m_imageCache) return nullptr;
    const std::string key = textureKey(name);
    if (auto* cached = static_cast<CCTexture2D*>(m_imageCache->objectForKey(key))) return cached;
    // After cacheFull and in copies there is no file, and just the pictures still in the cache can
    // be found.
    if (!m_file) return nullptr;
    const CCFlashImageDef* image = m_file->findImage(name);
    if (!image || image->data != CCFlashImageData::Embedded) return nullptr;
    CCTexture2D* texture = textureFromBytes(m_file->imageData(*image), image->name);
    if (texture) m_imageCache->setObject(texture, key);
    return texture;
}

CCSpriteFrame* CCFlashPlayer::getSpriteFrame(const char* name) {
    if (!name || !m_imageCache) return nullptr;
    const std::string key = frameKey(name);
    if (auto* cached = static_cast<CCSpriteFrame*>(m_imageCache->objectForKey(key))) return cached;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    // The entry keeps the frame at hand after removeEmbeddedSheet has taken the sheet out of the
    // shared frame cache.
    if (frame) m_imageCache->setObject(frame, key);
    return frame;
}

std::string CCFlashPlayer::getPlistFilename() const { return m_namedSheet ? "flash/png/" + m_sheetName : std::string(); }

void CCFlashPlayer::dropUnusedImages() {
    if (!m_imageCache) return;
    // The keys are gathered first, because removing an entry while walking the dictionary would
    // break the walk.
    std::vector<std::string> unused;
    for (const CCDictElement& e : *m_imageCache)
        if (e.getObject()->retainCount() == 1) unused.push_back(e.getStrKey());
    for (const std::string& key : unused) {
        // A count of one means the dictionary is the last holder, so the next line frees the
        // texture. The reload list has to forget it before that.
        if (auto* texture = dynamic_cast<CCTexture2D*>(m_imageCache->objectForKey(key))) CCTextureReloadList::remove(texture);
        m_imageCache->removeObjectForKey(key);
    }
}

void CCFlashPlayer::dropImageCache() {
    if (!m_imageCache) return;
    // A cache shared with a copy stays as it is for the copy.
    if (m_imageCache->retainCount() == 1) {
        for (const CCDictElement& e : *m_imageCache)
            if (auto* texture = dynamic_cast<CCTexture2D*>(e.getObject()); texture && texture->retainCount() == 1)
                CCTextureReloadList::remove(texture);
    }
    m_imageCache = nullptr;
}

// --- caching and copies ------------------------------------------------------------------------------------------------------------

void CCFlashPlayer::cacheScene(int index) {
    if (!m_file || index < 0 || static_cast<std::size_t>(index) >= m_scenes.size()) return;
    SceneEntry& entry = m_scenes[static_cast<std::size_t>(index)];
    if (entry.cached) return;
    // Caching builds the scene the ordinary way, so it replaces the one being shown and stays
    // current afterwards. It also arms the end timer, which uses up a one-time end callback set
    // earlier.
    if (m_currentSceneOffset != entry.offset) setScene(entry);
    auto built = std::make_shared<BuiltScene>();
    storeBuilt(*built);
    entry.cached = built;
}

void CCFlashPlayer::cacheFull() {
    if (!m_file) return;
    // Holds the embedded sheet over the whole loop; otherwise each scene would add its frames to
    // the shared cache and take them out again.
    addEmbeddedSheet();
    for (std::size_t i = 0; i < m_scenes.size(); ++i) cacheScene(static_cast<int>(i));
    removeEmbeddedSheet();
    m_embeddedSheetTexture.reset();
    if (m_sheetAddedHere) {
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile((getPlistFilename() + ".plist").c_str());
        m_sheetAddedHere = false;
    }
    // From here on setScene relies on the cached scenes alone. The bytes of the file, embedded
    // pictures included, are freed once no one else holds it.
    m_file.reset();
}

CCFlashPlayer* CCFlashPlayer::copySceneWithIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_scenes.size()) return nullptr;
    cacheScene(index);
    // Without a file cacheScene does nothing, so the scene must have been cached before. After
    // cacheFull that is so, and copying still works.
    if (!m_scenes[static_cast<std::size_t>(index)].cached) return nullptr;
    auto* copy = new CCFlashPlayer();
    if (!copy->initWithInstance(this, index)) {
        copy->release();
        return nullptr;
    }
    copy->autorelease();
    // The chosen scene is the copy's only one, so it is at index 0. It starts at once, before the
    // copy has a parent.
    copy->setSceneForIndex(0);
    return copy;
}

CCObject* CCFlashPlayer::copyWithZone(CCZone*) {
    for (std::size_t i = 0; i < m_scenes.size(); ++i) cacheScene(static_cast<int>(i));
    auto* copy = new CCFlashPlayer();
    if (!copy->initWithInstance(this, -1)) {
        copy->release();
        return nullptr;
    }
    // Returned with one reference that belongs to the caller, as copies are by cocos2d convention,
    // unlike the autoreleased result of copySceneWithIndex.
    return copy;
}

namespace {

using NodeMap = std::map<CCNode*, CCNode*>;

CCNode* copyTree(CCNode* source, CCFlashPlayer* owner, NodeMap& map);

void copyChildren(CCNode* source, CCNode* copy, CCFlashPlayer* owner, NodeMap& map) {
    CCArray* children = source->getChildren();
    if (!children) return;
    for (CCObject* o : *children) {
        auto* child = static_cast<CCNode*>(o);
        // Z order and tag are passed on so the copy draws in the same order. A child that copyTree
        // does not know gives null and is left out.
        if (CCNode* c = copyTree(child, owner, map)) copy->addChild(c, child->getZOrder(), child->getTag());
    }
}

// Clones a symbol tree and notes in map which copy stands for which source node. The type tests go
// from special to general: menus and scene layers are also CCLayers, so the plain layer test must
// come last or they would lose what makes them special.
CCNode* copyTree(CCNode* source, CCFlashPlayer* owner, NodeMap& map) {
    if (!source) return nullptr;
    CCNode* copy = nullptr;
    if (auto* item = dynamic_cast<CCMenuItemFlashSprite*>(source)) {
        // The one place that uses owner itself: the item must be tied to the copy's player and not
        // to the source's. All other branches just hand it down to reach nested buttons.
        auto* c = static_cast<CCMenuItemFlashSprite*>(item->copyWithZone(nullptr, owner));
        if (!c) return nullptr;
        c->autorelease();
        c->setNormalImage(copyTree(item->getNormalImage(), owner, map));
        c->setSelectedImage(copyTree(item->getSelectedImage(), owner, map));
        c->setDisabledImage(copyTree(item->getDisabledImage(), owner, map));
        // Set after the pictures, so that the source's size and anchor stand whatever the picture
        // setters did to them.
        c->setContentSize(item->getContentSize());
        c->setAnchorPoint(item->getAnchorPoint());
        copy = c;
    } else if (dynamic_cast<CCMenu*>(source)) {
        copy = CCMenu::create();
        copyChildren(source, copy, owner, map);
    } else if (auto* clipping = dynamic_cast<CCClippingNode*>(source)) {
        // The stencil is not among the children, so it is copied on its own. It also has to enter
        // the map, since a mask layer has its own entries in the scene's names, objects and
        // settings.
        CCClippingNode* c = CCClippingNode::create(copyTree(clipping->getStencil(), owner, map));
        c->setAlphaThreshold(clipping->getAlphaThreshold());
        c->setInverted(clipping->isInverted());
        copyChildren(source, c, owner, map);
        copy = c;
    } else if (dynamic_cast<CCFlashLayer*>(source)) {
        copy = CCFlashLayer::create();
        copyChildren(source, copy, owner, map);
    } else if (auto* sprite = dynamic_cast<CCFlashSprite*>(source)) {
        auto* c = static_cast<CCFlashSprite*>(sprite->copyWithZone(nullptr));
        if (!c) return nullptr;
        c->autorelease();
        copyChildren(source, c, owner, map);
        copy = c;
    } else if (auto* clip = dynamic_cast<CCMovieClip*>(source)) {
        auto* c = static_cast<CCMovieClip*>(clip->copyWithZone(nullptr));
        if (!c) return nullptr;
        c->autorelease();
        c->setFileObjectCount(clip->getFileObjectCount());
        // Does not use copyChildren because the layer names have to be carried over from each
        // source child to its copy.
        CCArray* children = clip->getChildren();
        if (children)
            for (CCObject* o : *children) {
                auto* child = static_cast<CCNode*>(o);
                CCNode* cc = copyTree(child, owner, map);
                if (!cc) continue;
                if (const char* name = clip->getObjectLayerName(child)) c->setObjectLayerName(cc, name);
                c->addChild(cc, child->getZOrder(), child->getTag());
            }
        copy = c;
    } else if (dynamic_cast<CCLayer*>(source) && !dynamic_cast<CCFlashPlayer*>(source)) {
        copy = CCLayer::create();
        copyChildren(source, copy, owner, map);
    } else {
        return nullptr;  // nodes that screens added into symbols are not part of the animation
    }
    // Tag and position are enough here. Scale, rotation, visibility and colours of the symbols
    // come from the recorded settings when startCached rewinds the copied scene.
    copy->setTag(source->getTag());
    copy->setPosition(source->getPosition());
    map[source] = copy;
    return copy;
}

}  // namespace

std::shared_ptr<CCFlashPlayer::BuiltScene> CCFlashPlayer::copyBuilt(const BuiltScene& source) {
    auto built = std::make_shared<BuiltScene>();
    NodeMap map;
    // Must come first, as it fills the map by which all lists below are translated. Nodes without
    // a copy drop out of each list.
    built->root = copyTree(source.root, this, map);
    auto mapped = [&map](CCNode* node) -> CCNode* {
        auto it = map.find(node);
        return it == map.end() ? nullptr : it->second;
    };
    built->names = CCDictionary::create();
    if (source.names)
        for (const CCDictElement& e : *source.names)
            if (CCNode* n = mapped(static_cast<CCNode*>(e.getObject()))) built->names->setObject(n, e.getStrKey());
    built->objects = CCArray::create();
    if (source.objects)
        for (CCObject* o : *source.objects)
            if (CCNode* n = mapped(static_cast<CCNode*>(o))) built->objects->addObject(n);
    // The setting objects are shared between source and copy; rewinding only reads them.
    for (const SettingEntry& s : source.settings)
        if (CCNode* n = mapped(s.node)) built->settings.push_back({n, s.setting});
    for (const TrackEntry& t : source.tracks) {
        CCNode* n = mapped(t.node);
        if (!n) continue;
        // An action serves one target at a time, so each copied node needs its own. copy returns
        // an owned reference, and adopt takes it over without another retain.
        auto action = CCRefPtr<CCAction>::adopt(static_cast<CCAction*>(t.action->copy()));
        if (action) built->tracks.push_back({n, action});
    }
    built->flags = source.flags;
    built->atkFrames = source.atkFrames;
    for (int i = 0; i < kEventKinds; ++i) {
        built->events[i].loop = source.events[i].loop;
        built->events[i].events = source.events[i].events;
    }
    return built;
}

// --- colour, shaders, blending --------------------------------------------------------------------------------------------------

void CCFlashPlayer::setColor(const ccColor4F& color) {
    if (!m_objects) return;
    const ccColor3B bytes = ccc3(ccFlashUnitToByte(color.r), ccFlashUnitToByte(color.g), ccFlashUnitToByte(color.b));
    const uint8_t opacity = ccFlashUnitToByte(color.a);
    for (CCObject* o : *m_objects) {
        auto* node = static_cast<CCNode*>(o);
        // Nodes with the byte protocol are tried first, then those that take the colour as floats,
        // then nested players, which pass it on to their own objects. Labels take the opacity but
        // keep their text colour.
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node)) {
            if (!dynamic_cast<CCLabelTTF*>(node)) rgba->setColor(bytes);
            rgba->setOpacity(opacity);
        } else if (auto* offset = dynamic_cast<CCRGBAOffsetProtocol*>(node)) {
            offset->setColor(color);
        } else if (auto* player = dynamic_cast<CCFlashPlayer*>(node)) {
            player->setColor(color);
        }
    }
}

void CCFlashPlayer::setShader(ShaderKind kind) {
    CCGLProgram* program = getShaderProgram(kind);
    // Kept for nodes built later as well as applied to those in the scene now. Asking for the
    // program already in use changes nothing.
    if (!program || program == m_shaderProgram) return;
    m_shaderProgram = program;
    m_shaderKind = kind;
    if (m_objects)
        for (CCObject* o : *m_objects) setShaderProgramRecursive(static_cast<CCNode*>(o), program);
}

void CCFlashPlayer::setShaderProgramRecursive(CCNode* node, CCGLProgram* program) {
    if (!node || !program) return;
    // Changes flash sprites alone but walks through all children, so sprites inside clips and
    // menus are reached. The overload taking a kind sets the program on each node it meets.
    if (dynamic_cast<CCFlashSprite*>(node)) node->setShaderProgram(program);
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children) setShaderProgramRecursive(static_cast<CCNode*>(o), program);
}

void CCFlashPlayer::setShaderProgramRecursive(CCNode* node, ShaderKind kind) {
    if (!node || kind < 0 || kind >= kShaderKindCount) return;
    CCGLProgram* program = getShaderProgram(kind);
    if (!program) return;
    node->setShaderProgram(program);
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children) setShaderProgramRecursive(static_cast<CCNode*>(o), kind);
}

void CCFlashPlayer::clearShader(CCNode* node) {
    if (!node) return;
    // Gives each node of the tree the standard textured colour program, whatever it had before.
    node->setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    if (CCArray* children = node->getChildren())
        for (CCObject* o : *children) clearShader(static_cast<CCNode*>(o));
}

bool CCFlashPlayer::applyBlend(CCNode* node, const char* layerName) {
    if (!node || !layerName) return false;
    if (!dynamic_cast<CCFlashSprite*>(node) && !dynamic_cast<CCMovieClip*>(node)) return false;
    auto* blend = dynamic_cast<CCBlendProtocol*>(node);
    if (!blend) return false;
    // A layer named "glow(加算)" contains the first tag and gets GL_SRC_ALPHA, GL_ONE. The tag may
    // stand anywhere in the name, and the search stops at the first row that matches.
    for (const BlendTag& tag : kBlendTags)
        if (std::strstr(layerName, tag.tag)) {
            blend->setBlendFunc(tag.func);
            m_flags |= kFlagBlend;
            return true;
        }
    return false;
}

ccBlendFunc CCFlashPlayer::blendFuncForMode(int mode) {
    if (mode < 0 || mode > 5) return kBlendModes[0];
    return kBlendModes[mode];
}

// --- number display ------------------------------------------------------------------------------------------------------------------

float CCFlashPlayer::UpdateNumber(unsigned long long value, int from, int to, int align, bool separators,
                                  const ccColor4F& color) {
    return updateNumber("number_%d.png", false, value, from, to, align, separators, color);
}

float CCFlashPlayer::UpdateNumber2(unsigned long long value, int from, int to, int align, bool separators,
                                   const ccColor4F& color) {
    // The digit is written twice: 7 gives "number_77.png", where UpdateNumber gives
    // "number_7.png".
    return updateNumber("number_%d%d.png", true, value, from, to, align, separators, color);
}

float CCFlashPlayer::updateNumber(const char* format, bool doubled, unsigned long long value, int from, int to,
                                  int align, bool separators, const ccColor4F& color) {
    // In 64 bits: any two int places give a count and place numbers that do not overflow.
    const int64_t step = from < to ? 1 : -1;
    // Both ends count: places 0 to 4 are five, and from equal to to is one place.
    const int64_t count = std::abs(static_cast<int64_t>(to) - from) + 1;
    // Maps a step of the walk to a symbol. Places outside the object list give null, so a range
    // may reach beyond the scene.
    auto place = [this, from, step](int64_t j) -> CCNode* {
        const int64_t index = from + j * step;
        return index >= 0 && index < getObjectCount() ? getObjectFromIndex(static_cast<unsigned int>(index)) : nullptr;
    };
    CCNode* first = place(0);
    CCNode* second = place(1);
    // The digit width is taken from the distance of the first two places. If either is missing it
    // is 0, and so is the returned offset.
    const float spacing = first && second ? std::fabs(first->getPositionX() - second->getPositionX()) : 0.f;
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%llu", value);
    // With five places, spacing 20 and the value 305, which has three digits, the result is -100
    // by default, -70 for align 1 (5 - 1.5 = 3.5 units) and -40 for align 2 (5 - 3 = 2 units).
    float units = static_cast<float>(count);
    if (align == 1) units = static_cast<float>(count) - length * 0.5f;
    else if (align == 2) units = static_cast<float>(count - length);

    // Only places inside the object list can be symbols; the walk skips the rest of a range that may
    // span every int.
    const int64_t objects = getObjectCount();
    // Walking upwards from -2, the first two steps lie before the list, so it begins at 2. Walking
    // downwards from 9 with 6 objects, indexes 9 to 6 do not exist, so it begins at 4.
    const int64_t jBegin = std::max<int64_t>(0, step > 0 ? -static_cast<int64_t>(from) : from - (objects - 1));
    // The upper bound works the same way: upwards from 2 with 6 objects it stops after 4 steps,
    // and downwards from 3 it stops after index 0, also 4 steps.
    const int64_t jEnd = std::min(count, step > 0 ? objects - from : static_cast<int64_t>(from) + 1);
    int64_t j = jBegin;
    for (; j < jEnd; ++j) {
        auto* sprite = dynamic_cast<CCFlashSprite*>(place(j));
        if (!sprite) continue;  // not a digit place: no digit is used
        // An earlier, shorter number may have hidden this place.
        sprite->setDrawable(true);
        sprite->setProgrammableColor(color);
        // Every fourth place is a separator: 1234567 puts 7, 6, 5 on places 0 to 2, skips 3, puts
        // 4, 3, 2 on 4 to 6, skips 7 and puts 1 on 8.
        if (separators && j % 4 == 3) continue;  // keeps the separator picture of the animation
        const int d = static_cast<int>(value % 10);
        char name[32];
        if (doubled) std::snprintf(name, sizeof name, format, d, d);
        else std::snprintf(name, sizeof name, format, d);
        if (CCTexture2D* texture = getTexture(name)) {
            // Keeps the sprite's present texture rectangle, so digit pictures have to share the
            // layout of the one they replace. If no picture is found at all, the old one stays and
            // the digit still counts as used.
            sprite->setDisplayFrame(CCSpriteFrame::createWithTexture(texture, sprite->getTextureRect()));
        } else if (CCSpriteFrame* frame = getSpriteFrame(name)) {
            sprite->setDisplayFrame(frame);
        }
        value /= 10;
        // Tested after a digit was placed, so the value 0 shows a single 0. Stopping here also
        // means that no separator is left in front of the highest digit: 123 ends on place 2, and
        // place 3 is hidden below.
        if (value == 0) {
            ++j;
            break;
        }
    }
    // Hides leading places and their separators. It uses setDrawable and not setVisible, which
    // rewindAnimation and visibility settings write to.
    for (; j < jEnd; ++j)
        if (auto* sprite = dynamic_cast<CCFlashSprite*>(place(j))) sprite->setDrawable(false);
    return -(spacing * units);
}
