#pragma once
// One loaded animation: the node through which screens show artwork. It keeps the parsed file, knows its
// scenes by name and number and shows one scene at a time, built into nodes (pictures, nested clips,
// buttons, masks) whose key tracks run as engine actions. Screens reach the symbols of the shown scene by
// object index (layer order, buttons included) to put labels, pictures and touch targets into them.
//
// Time is counted in frames of 1/30 s. A scene's end timer and its event timers (quake, sound, the shared
// skill timing) run as actions on the player itself.
//
// Callback targets are retained unless they are the player or one of its ancestors at registration, so
// a screen can register itself without a reference cycle; such a target must outlive the player's scene.
// Leaving the stage releases the file, scenes and pictures unless setIgnoreOnExit(true) was called.
//
// The six Flash programs are static, created at the first load (with a GL context) and kept for the
// process; after a GL context loss they are rebuilt in place (CCFlashPlayerShaderReload).

#include "CCFlashBatchContainer.h"
#include "CCFlashFile.h"
#include "CCLayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CCAction;
class CCArray;
class CCClippingNode;
class CCDictionary;
class CCFrameSetting;
class CCGLProgram;
class CCMenuItemFlashSprite;
class CCMovieClip;
class CCFlashSprite;
class CCSpriteFrame;
class CCTexture2D;

class CCFlashPlayer : public CCFlashBatchContainer<CCLayer> {
public:
    enum ShaderKind {
        kShaderAddColor = 0,
        kShaderMult = 1,
        kShaderSepia = 2,
        kShaderGray = 3,
        kShaderDark = 4,
        kShaderPurple = 5,
    };
    static constexpr int kShaderKindCount = 6;

    // Scene flags.
    enum : int {
        kFlagClipMask = 1,   // the scene has a scene-wide clip mask
        kFlagBlend = 2,      // a blend function was applied
        kFlagButtons = 4,    // the scene has buttons
    };

    // "flash/" + name + ".bin"; null when it cannot be read or has no scenes.
    static CCFlashPlayer* create(const char* name);

    // The animation file at a path of its own (resolved like every file name); for tools that show a
    // file wherever it lies. The name the player goes by is the file's name without folder and ".bin".
    static CCFlashPlayer* createWithPath(const char* path);

    using CCLayer::init;
    [[nodiscard]] virtual bool init(const char* name);
    [[nodiscard]] bool initWithPath(const char* path, const std::string& name);
    // Copies scene sceneIndex of another player (every scene when the index is out of range).
    [[nodiscard]] virtual bool initWithInstance(CCFlashPlayer* other, int sceneIndex);

    // --- scenes ------------------------------------------------------------------------------------------------
    unsigned int getSceneCount() const { return static_cast<unsigned int>(m_scenes.size()); }
    // Null past the end.
    const char* getSceneNameForIndex(unsigned int index) const;
    // Starts scene i; its length in frames, or 0 when i is out of range or it is already shown.
    int setSceneForIndex(unsigned int index);
    // Remembers the name and starts the scene; 0 when the name is unknown or the scene is shown.
    int setSceneUtf8(const char* name);
    const std::string& getCurrentSceneName() const { return m_currentSceneName; }
    // The index of the shown scene, or -1.
    int getCurrentSceneIndex() const;
    void removeScene();
    void rewindAnimation();
    // Pauses or resumes the key tracks of every symbol (the end and event timers keep running).
    void pauseAnimation();
    void resumeAnimation();

    // --- symbols of the shown scene ---------------------------------------------------------------------------------
    // Null past the end.
    CCNode* getObjectFromIndex(unsigned int index) const;
    int getIndexFromObject(CCNode* object) const;
    unsigned int getObjectCount() const;
    // The node built for a layer name, or null.
    CCNode* getObjectFromLayerName(const char* name) const;
    // The scene's container node (a scene layer, or a clipping node holding it); null when none is shown.
    CCNode* getRootNode() const { return m_root; }
    int getSceneFlags() const { return m_flags; }

    // Attack frames (CCInteger) of the shown scene; null when none is shown.
    CCArray* getAtkPointFrameList();
    // Of scene i without showing it, and its length through length; null when i is out of range or the
    // scene has no layers.
    CCArray* getAtkPointFrameList(unsigned int index, int* length = nullptr);
    bool hasQuakeKey() const { return !m_events[kQuake].events.empty(); }
    bool hasSoundKey() const { return !m_events[kSound].events.empty(); }

    // --- callbacks ------------------------------------------------------------------------------------------------------
    void setEndCallback(CCNode* target, SEL_CallFuncN selector);
    void setEndCallbackOnce(CCNode* target, SEL_CallFuncN selector);
    void setButtonPushCallback(CCNode* target, SEL_CallFuncO selector);
    void setButtonSelectedCallback(CCNode* target, SEL_CallFuncO selector);
    void setButtonUnselectedCallback(CCNode* target, SEL_CallFuncO selector);
    // Called with the player and the event's value carried in the pointer.
    void setQuakeCallback(CCNode* target, SEL_CallFuncND selector);
    void setSoundCallback(CCNode* target, SEL_CallFuncND selector);
    // Whether node is this player or one of its ancestors.
    bool isParentNode(CCObject* node);

    // --- pictures ---------------------------------------------------------------------------------------------------------
    // Symbols whose image is named from are built from the file to; emptied by every load.
    void setChangeImageData(const char* from, const char* to);
    // The embedded picture of that name (cached), null when the file has none.
    CCTexture2D* getTexture(const char* name);
    // The sheet frame of that name (cached), null when none.
    CCSpriteFrame* getSpriteFrame(const char* name);
    // "flash/png/" + the sheet's base name for a named sheet, else "".
    std::string getPlistFilename() const;

    // --- caching and copies -----------------------------------------------------------------------------------------------------
    void cacheScene(int index);
    void cacheFull();
    CCFlashPlayer* copySceneWithIndex(int index);
    CCObject* copyWithZone(CCZone* zone) override;

    void setIgnoreOnExit(bool ignore) { m_bIgnoreOnExit = ignore; }
    bool isIgnoreOnExit() const { return m_bIgnoreOnExit; }
    // Whether the player still holds its file (false after cacheFull, in a copy and after a release).
    bool hasFileData() const { return m_file != nullptr; }

    // --- colour, shaders, blending ------------------------------------------------------------------------------------------------
    virtual void setColor(const ccColor4F& color);
    void setShader(ShaderKind kind);
    ShaderKind getShaderKind() const { return m_shaderKind; }
    static void setShaderProgramRecursive(CCNode* node, CCGLProgram* program);
    static void setShaderProgramRecursive(CCNode* node, ShaderKind kind);
    static void clearShader(CCNode* node);
    // Blend tags in a layer name; returns whether one matched (and then sets the scene's blend flag).
    bool applyBlend(CCNode* node, const char* layerName);
    // The blend function of a clip blend mode 0..5 (0 is also every Flash node's default).
    static ccBlendFunc blendFuncForMode(int mode);

    static CCGLProgram* getShaderProgram(ShaderKind kind);
    static CCGLProgram* getShaderProgram(int kind) { return getShaderProgram(static_cast<ShaderKind>(kind)); }
    static void FlashShaderCreate();
    static void FlashShaderReload();
    static void releaseStaticObject();

    // --- number display ---------------------------------------------------------------------------------------------------------------
    float UpdateNumber(unsigned long long value, int from, int to, int align, bool separators, const ccColor4F& color);
    float UpdateNumber2(unsigned long long value, int from, int to, int align, bool separators, const ccColor4F& color);

    // --- engine node ---------------------------------------------------------------------------------------------------------------------
    // Leaving the stage releases the file, scenes and pictures unless told to ignore it.
    void onExit() override;

    // The shared skill timing player while one exists (tests and the flash events read it).
    static CCFlashPlayer* sharedSkillTimingPlayer();

protected:
    CCFlashPlayer();
    ~CCFlashPlayer() override;

private:
    friend class CCFlashPlayerBuilder;
    friend class CCFlashPlayerCall;

    template <class Sel>
    struct TypedCallback {
        CCObject* target = nullptr;
        Sel selector = nullptr;
        bool owned = false;
    };

    enum EventKind { kFlash = 0, kQuake = 1, kSound = 2, kEventKinds = 3 };
    struct EventTrack {
        bool loop = false;
        std::vector<CCFlashEvent> events;
        CCRefPtr<CCAction> timer;
    };
    struct TrackEntry {
        CCRefPtr<CCNode> node;
        CCRefPtr<CCAction> action;
    };
    struct SettingEntry {
        CCRefPtr<CCNode> node;
        CCRefPtr<CCFrameSetting> setting;
    };
    // The built state of a scene, kept in its entry once cached.
    struct BuiltScene {
        CCRefPtr<CCDictionary> names;
        std::vector<SettingEntry> settings;
        std::vector<TrackEntry> tracks;
        CCRefPtr<CCArray> objects;
        CCRefPtr<CCNode> root;
        int flags = 0;
        CCRefPtr<CCAction> endAction;
        std::vector<int> atkFrames;
        EventTrack events[kEventKinds];
    };
    struct SceneEntry {
        std::string name;
        int length = 0;
        int64_t offset = -1;
        int fileIndex = -1;  // the scene's record in the file, -1 in a copy
        std::shared_ptr<BuiltScene> cached;
    };

    int setScene(SceneEntry& entry);
    void buildScene(SceneEntry& entry);
    void startCached(SceneEntry& entry);
    void storeBuilt(BuiltScene& into);
    void restoreBuilt(const BuiltScene& from);
    // A copy of another player's built scene, its nodes bound to this player.
    std::shared_ptr<BuiltScene> copyBuilt(const BuiltScene& source);
    // The end timer of a scene start; a one-shot end callback is used up here.
    void armEndTimer(SceneEntry& entry);
    CCAction* makeEventTimer(int kind, int length);
    void armEventTimer(int kind, int length);
    void restartTimers();
    void releaseAll();
    void dropImageCache();
    void dropUnusedImages();
    void addEmbeddedSheet();
    void removeEmbeddedSheet();
    void addNamedSheet();
    void enterSkillTimingUse();
    void leaveSkillTimingUse();

    template <class Sel>
    void setCallback(TypedCallback<Sel>& slot, CCNode* target, Sel selector);
    template <class Sel>
    void clearCallback(TypedCallback<Sel>& slot);

    void onEndTimer();
    void onEvent(int kind, uint32_t value);
    void onButtonPush(CCObject* sender);
    void onButtonSelected(CCObject* sender);
    void onButtonUnselected(CCObject* sender);
    float updateNumber(const char* format, bool doubled, unsigned long long value, int from, int to, int align,
                       bool separators, const ccColor4F& color);

    // --- file and scenes ---
    std::shared_ptr<const CCFlashFile> m_file;
    std::string m_name;
    bool m_embeddedSheet = false, m_namedSheet = false, m_normalizedAnchors = false;
    std::string m_sheetName;
    bool m_sheetAddedHere = false;
    CCRefPtr<CCTexture2D> m_embeddedSheetTexture;
    int m_embeddedSheetAdds = 0;
    std::vector<SceneEntry> m_scenes;
    std::string m_currentSceneName;
    int64_t m_currentSceneOffset = -1;

    // --- the shown scene ---
    CCRefPtr<CCNode> m_root;
    CCRefPtr<CCDictionary> m_names;
    CCRefPtr<CCArray> m_objects;
    std::vector<SettingEntry> m_settings;
    std::vector<TrackEntry> m_tracks;
    int m_flags = 0;
    CCRefPtr<CCAction> m_endAction;
    std::vector<int> m_atkFrames;
    EventTrack m_events[kEventKinds];
    bool m_hasFlashEvents = false;
    // This is the shared skill timing player and its own flash events are its use: not one of the uses
    // that keep it alive.
    bool m_ownSkillUse = false;

    // --- pictures ---
    std::map<std::string, std::string> m_substitutions;
    CCRefPtr<CCDictionary> m_imageCache;  // shared with copies

    CCGLProgram* m_shaderProgram = nullptr;
    ShaderKind m_shaderKind = kShaderAddColor;
    bool m_bIgnoreOnExit = false;

    // The six programs shared by all players, by kind.
    static CCGLProgram* _addcolor;
    static CCGLProgram* _addcolor_mult;
    static CCGLProgram* _addcolor_sepia;
    static CCGLProgram* _addcolor_gray;
    static CCGLProgram* _addcolor_dark;
    static CCGLProgram* _addcolor_purple;
    static CCGLProgram*& programSlot(int kind);
    static void createProgram(int kind);

    // --- callbacks ---
    TypedCallback<SEL_CallFuncN> m_endCallback;
    bool m_endCallbackOnce = false;
    TypedCallback<SEL_CallFuncO> m_pushCallback, m_selectedCallback, m_unselectedCallback;
    TypedCallback<SEL_CallFuncND> m_quakeCallback, m_soundCallback;
};

// The renderer's hook after the host re-created the GL context: rebuilds the six Flash programs in place.
void CCFlashPlayerShaderReload();
