#pragma once
// Fills the symbols of shown animations at run time: swaps pictures, sizes a player to a symbol, centres
// touch buttons, edit boxes, sliders and sort buttons in symbols, builds youkai face plates and item icons
// from the shared parts animation, and switches shader kinds.
//
// Symbols are addressed as (player, object index of its shown scene) or (movie clip, object index within
// the clip). The size of a symbol is its bounding box in its parent's space; "centred in a symbol" means
// at half its content size in its own space. A symbol that is missing or not of the kind an operation
// fills is logged and the operation does nothing (or returns null).
//
// One instance per process.

#include <string>

#include "CCControl.h"
#include "CCFlashPlayer.h"
#include "CCObject.h"
#include "CCSelectors.h"

class CCArray;
class CCControlSlider;
class CCEditBox;
class CCFlashSprite;
class CCMovieClip;
class CCNode;
class CCSprite;
class MyCharacter;
class ObjectData;
class TouchSortButton;
class TouchSprite;
enum class EditBoxInputMode;
enum class KeyboardReturnType;

class FlashManager : public CCObject {
public:
    static FlashManager* sharedFlashManager();
    static void purge();

    // The shared parts animation the face plates, item icons and check boxes come from.
    static constexpr const char* kPartsAnimation = "common_parts_parts_list";
    enum PartsScene : unsigned int {
        kSceneFacePlate = 3,
        kSceneSortButton = 4,
        kSceneItemIcon = 11,
        kSceneSaveSd = 12
    };

    // --- pictures ----------------------------------------------------------------------------------------
    // The whole picture of the file becomes the sprite's display frame; nothing for a null sprite or a
    // missing file.
    void changeDisplayFrameOfFlashSprite(CCFlashSprite* sprite, const std::string& path);
    void changeDisplayFrameOfFlashSprite(CCFlashPlayer* player, int index, const std::string& path);
    void changeDisplayFrameOfFlashSprite(CCMovieClip* clip, int index, const std::string& path);
    // "png/parts/attribute_N.png" as a child of the symbol, anchored at its corner and stretched to the
    // symbol's content size.
    void setAttributeIcon(CCFlashPlayer* player, int index, int attribute);

    // --- sizes ---------------------------------------------------------------------------------------------
    void setFlashSpriteSizeToPlayer(CCFlashPlayer* player, int index);
    void setMovieClipSizeToPlayer(CCFlashPlayer* player, int index, int objectIndex);

    // --- touch buttons in symbols
    // ------------------------------------------------------------------------------ Centres the button in
    // the Flash sprite symbol and adds it there with the tag, priority and scale.
    TouchSprite* addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, TouchSprite* sprite, int tag,
                                             int touchPriority, float pressScale);
    TouchSprite* addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, TouchSprite* sprite, int tag,
                                             int touchPriority, float pressScale);
    // A button showing the picture file; null when it cannot be loaded.
    TouchSprite* addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, const std::string& file,
                                             CCObject* target, SEL_CallFuncND selector, int tag,
                                             int touchPriority, float pressScale);
    TouchSprite* addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, const std::string& file,
                                             CCObject* target, SEL_CallFuncND selector, int tag,
                                             int touchPriority, float pressScale);
    TouchSprite* createTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, const std::string& file,
                                                CCObject* target, SEL_CallFuncND selector, int tag,
                                                int touchPriority, float pressScale);
    TouchSprite* createTouchSpriteToFlashSprite(CCMovieClip* clip, int index, const std::string& file,
                                                CCObject* target, SEL_CallFuncND selector, int tag,
                                                int touchPriority, float pressScale);
    // A button of the node's size wrapping the node (usually another player).
    TouchSprite* addTouchSpriteToFlashSprite(CCFlashPlayer* player, int index, CCNode* node, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority,
                                             float pressScale);
    TouchSprite* addTouchSpriteToFlashSprite(CCMovieClip* clip, int index, CCNode* node, CCObject* target,
                                             SEL_CallFuncND selector, int tag, int touchPriority,
                                             float pressScale);
    // The same in the movie clip symbol, centred by the clip's bounding box.
    TouchSprite* addTouchSpriteToMovieClip(CCFlashPlayer* player, int index, CCNode* node, CCObject* target,
                                           SEL_CallFuncND selector, int tag, int touchPriority,
                                           float pressScale);
    // A sort button (multi push on) centred in the symbol.
    TouchSortButton* createBtnSort(CCFlashPlayer* player, int index, CCObject* target,
                                   SEL_CallFuncND selector, int sortType, int touchPriority, int tag);
    // When the symbol is a button, the touch priority of the menu that holds it.
    void setCCMenuTouchPriority(CCFlashPlayer* player, int index, int priority);

    // --- removing, showing, moving symbols
    // ------------------------------------------------------------------------- Removed from their parents
    // with clean-up; the player keeps the symbol's index.
    void removeFlashSprite(CCFlashPlayer* player, int index);
    void removeFlashSprite(CCMovieClip* clip, int index);
    void removeMovieClip(CCFlashPlayer* player, int index);
    void removeFlashObject(CCFlashPlayer* player, int index);
    void removeAllChildren(CCFlashPlayer* player, int index);
    void removeAllChildren(CCMovieClip* clip, int index);
    void removeFlashSpriteChildByTag(CCFlashPlayer* player, int index, int tag);
    void removeFlashSpriteChildByTag(CCMovieClip* clip, int index, int tag);
    void setVisibleToNode(CCFlashPlayer* player, int index, bool visible);
    void setVisibleToNode(CCMovieClip* clip, int index, bool visible);
    // The other player as the player's child, anchored at its corner over the symbol's centre.
    void setFlashPlayerOnFlashPlayer(CCFlashPlayer* player, int index, CCFlashPlayer* other);
    // Moves the symbol (without clean-up) into the node.
    void addFlashSpriteToOtherNode(CCFlashPlayer* player, int index, CCNode* node, int zOrder, int tag);

    // --- controls in symbols
    // --------------------------------------------------------------------------------------------
    CCEditBox* createEditBox(CCFlashPlayer* player, int index, EditBoxInputMode inputMode,
                             KeyboardReturnType returnType);
    // A slider from 0 to maximum showing min(value, maximum); value changes go to the target.
    CCControlSlider* createVolumeSlider(CCFlashPlayer* player, int index, float value, CCObject* target,
                                        SEL_CCControlHandler selector, float maximum);
    CCControlSlider* createBgmVolumeSlider(CCFlashPlayer* player, int index, float value, CCObject* target,
                                           SEL_CCControlHandler selector);
    CCControlSlider* createSeVolumeSlider(CCFlashPlayer* player, int index, float value, CCObject* target,
                                          SEL_CCControlHandler selector);
    CCControlSlider* createVoiceVolumeSlider(CCFlashPlayer* player, int index, float value, CCObject* target,
                                             SEL_CCControlHandler selector);
    // A picture at the symbol's left edge, vertically centred, not added anywhere.
    CCSprite* createProgressBar(CCFlashPlayer* player, int index, const std::string& file, int tag);
    CCSprite* createProgressBar(CCMovieClip* clip, int index, const std::string& file, int tag);

    // Every player in the node's subtree, the node included, switches to the shader kind.
    void setShaderKind(CCNode* node, CCFlashPlayer::ShaderKind kind);

    // --- the save-to-SD check box
    // -------------------------------------------------------------------------------------------- The
    // settings keep the resources on the SD card, or are about to move them there.
    bool isCheckSaveSd();
    // The check box player with its button (touch priority given); null without external storage.
    CCFlashPlayer* createSaveSdNode(CCObject* target, SEL_CallFuncND selector, int touchPriority);
    // The check box's button shows the set or the cleared mark and takes touches again.
    static void showSaveSdCheck(TouchSprite* check, bool on);

    // --- face plates and labels
    // -------------------------------------------------------------------------------------------------- The
    // face plate of a master youkai: a copy of the parts player's face-plate scene sized to symbol 0; with
    // the flag the small rarity icon replaces the rarity picture. A bare copy when the id is unknown.
    CCFlashPlayer* createFaceSet(CCFlashPlayer* parts, const std::string& characterId, bool smallRarity);
    // The face plate of an owned youkai: level (and, when shown and the youkai has them, bonus points in
    // cyan) over symbol 14, appended to labels when given; the uchouten badge when shown and it has
    // points (the plate then sits 8 points higher). Sized to symbol 17.
    CCFlashPlayer* createFaceSet2(CCFlashPlayer* parts, MyCharacter* youkai, int levelTag, int bonusTag,
                                  bool showBonus, CCArray* labels, bool showUchouten);
    // The same for the player's youkai of that card number; null when the player has none.
    CCFlashPlayer* createFaceSet2(CCFlashPlayer* parts, const std::string& cardNo, int levelTag, int bonusTag,
                                  bool showBonus, CCArray* labels, bool showUchouten);
    // With its own parts player, the bonus shown and the level and bonus labels taking turns.
    CCFlashPlayer* createFaceSet2(MyCharacter* youkai, bool showUchouten);
    CCFlashPlayer* createFaceSet2(const std::string& cardNo, bool showUchouten);
    // The uchouten badge alone (a face-plate copy with every other symbol removed); null when the youkai
    // has no uchouten points. parts may be null.
    CCFlashPlayer* getUchotenIcon(MyCharacter* youkai, CCFlashPlayer* parts);
    // The icon of one thing a player gets or gives: a youkai's face, rarity and attribute base, or an
    // icon-image row's picture on its base. parts may be null.
    CCFlashPlayer* createItemIcon(ObjectData* object, CCFlashPlayer* parts);
    // With two or more labels, the labels take turns for ever: each is shown for 1.5 s, then cross-fades
    // over 0.25 s into the next (after the last, the first), so a cycle lasts 1.75 s per label.
    void setExchangeAnimation(CCArray* labels);

    // --- the pictures the filler puts in
    // ---------------------------------------------------------------------------
    static std::string getAttributeIconFileName(int attribute);
    // "png/party/plate_<kind>NNN.png": kind 'z' the plate, 'f' its frame.
    static std::string getPlateFileName(char kind, int attribute);
    // The item-icon base pictures 0 .. 5; "" for another number.
    static std::string getItemBaseFileName(int number);

    // Adds the button to the symbol at the point with the settings every form above gives it; the
    // button itself when both are there, else null.
    TouchSprite* putIntoSymbol(CCNode* symbol, const CCPoint& at, TouchSprite* sprite, int tag,
                               int touchPriority, float pressScale);

protected:
    FlashManager() = default;
    ~FlashManager() override = default;

private:
    CCSprite* progressBar(CCNode* symbol, const std::string& file, int tag);
};
