#pragma once
// The records of an animation file as the parser hands them to the player: plain values, every offset
// already resolved and checked against the file. A record marked not valid is a layer that the load
// refused (the reason was logged); the player steps over it as it steps over an empty layer.

#include "CCGeometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class CCFlashLayerKind : int32_t {
    Empty = -1,
    Graphic = 2,
    MovieClip = 3,
    Button = 4,
    MaskPrefix = 5,
    Event = 6,
};

// Name of a layer kind for logs and tools ("graphic", "clip", ...); "kind <n>" for values the format
// does not have.
std::string CCFlashLayerKindName(int32_t kind);

// One key of a track. frames is the duration from the previous key (or the scene start) to the moment
// the value is reached; ease is the signed ease byte of the timing word (0 for visibility and image
// keys, which have no ease); tween false means the previous value holds and this one is then set.
template <class T>
struct CCFlashKey {
    uint32_t frames = 0;
    int8_t ease = 0;
    bool tween = false;
    bool loop = false;
    T value{};
};

struct CCFlashScaleValue {
    float x = 1, y = 1;
};

struct CCFlashColorValue {
    ccColor4F color{1, 1, 1, 1};
    ccColor4F offset{0, 0, 0, 0};
};

struct CCFlashKeyTracks {
    std::vector<CCFlashKey<CCPoint>> position;
    std::vector<CCFlashKey<float>> rotation;  // as stored: the opposite sign of the node rotation
    std::vector<CCFlashKey<CCFlashScaleValue>> scale;
    std::vector<CCFlashKey<CCFlashColorValue>> color;
    std::vector<CCFlashKey<bool>> visibility;
    std::vector<CCFlashKey<std::string>> image;  // image file names, below "flash/" (a zero inside is kept)
    bool empty() const {
        return position.empty() && rotation.empty() && scale.empty() && color.empty() && visibility.empty() &&
               image.empty();
    }
};

enum class CCFlashImageData { None, Embedded, Placeholder };

struct CCFlashImageDef {
    uint32_t offset = 0;  // where the record starts
    std::string name;
    CCPoint anchor{0.5f, 0.5f};
    uint32_t flags = 0;
    bool flipX = false, flipY = false;
    CCFlashImageData data = CCFlashImageData::None;
    uint32_t dataOffset = 0, dataLength = 0;  // the encoded picture inside the file, for Embedded
    bool isPng = false;                       // the data starts with the PNG signature (else WebP)
};

struct CCFlashEvent {
    uint32_t frame = 0;
    uint32_t value = 0;
};

struct CCFlashDefinition;

// A layer of a scene or a child of a movie-clip or button definition.
struct CCFlashLayerRecord {
    uint32_t recordOffset = 0;
    std::string name;       // empty for button children, which have none
    int32_t kind = -1;      // the real kind (after a mask prefix)
    bool hasMaskPrefix = false;
    uint32_t maskCount = 0;  // layers masked by this one (scene layers only; ignored in definitions)
    bool valid = true;

    uint32_t targetOffset = 0;  // image definition, movie-clip or button definition
    std::shared_ptr<const CCFlashImageDef> image;          // graphic
    std::shared_ptr<const CCFlashDefinition> definition;   // movie clip, button

    CCPoint anchor{0, 0};  // clip and button: as stored (points from the left and top, or normalised)
    CCPoint position{0, 0};
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // as stored
    ccColor4F color{1, 1, 1, 1};
    ccColor4F offsetColor{0, 0, 0, 0};
    int32_t blendMode = 0;

    CCFlashKeyTracks tracks;

    bool eventLoop = false;
    std::vector<CCFlashEvent> events;

    bool isKind(CCFlashLayerKind k) const { return kind == static_cast<int32_t>(k); }
};

struct CCFlashDefinition {
    uint32_t offset = 0;
    bool isButton = false;
    std::vector<CCFlashLayerRecord> children;
    uint32_t nodeCount = 0;  // nodes the definition expands to, nested definitions included (saturating)
};

struct CCFlashSceneRecord {
    std::string name;
    int32_t length = 0;       // frames
    uint32_t bodyOffset = 0;  // offset of the layer count
    int32_t layerCount = 0;   // as stored; 0 or less is an empty scene
    std::vector<CCFlashLayerRecord> layers;
    uint32_t nodeCount = 0;
};
