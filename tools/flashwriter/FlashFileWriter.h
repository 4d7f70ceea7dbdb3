#pragma once
// Writes animation files for tests and maintainers (the game itself only reads them). A test describes
// the file with this builder and gets exactly the bytes of the format back, so every fixture is made by
// code that shows what it holds. Nothing here checks that the description is valid: kinds, counts,
// flags and offsets can be given raw, so malformed files are written the same way as good ones.
//
//   flashwriter::FlashFileWriter w;
//   auto red = w.addImage({.name = "red", .data = flashwriter::solidPng(8, 8, {255, 0, 0, 255})});
//   w.addScene("main", 30).layers.push_back(flashwriter::Layer::graphic("box", red).at(20, 30));
//   std::string bytes = w.build();

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace flashwriter {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kNoOffset{0, 0, 0, 0};

// Keys. frames is the time from the previous key to this key's value; ease is the signed ease byte of
// the timing word (positive eases out, negative eases in); tween false holds the previous value and
// then sets this one; loop puts the key into the repeating part of its track.
struct PositionKey {
    uint32_t frames = 0;
    bool tween = false;
    float x = 0, y = 0;
    int8_t ease = 0;
    bool loop = false;
};
struct RotationKey {
    uint32_t frames = 0;
    bool tween = false;
    float angle = 0;  // stored as written; the player turns the node by -angle
    int8_t ease = 0;
    bool loop = false;
};
struct ScaleKey {
    uint32_t frames = 0;
    bool tween = false;
    float x = 1, y = 1;
    int8_t ease = 0;
    bool loop = false;
};
struct ColorKey {
    uint32_t frames = 0;
    bool tween = false;
    Rgba color = kWhite;
    Rgba offset = kNoOffset;
    int8_t ease = 0;
    bool loop = false;
};
struct VisibilityKey {
    uint32_t frames = 0;
    bool visible = true;
    bool loop = false;
};
struct ImageKey {
    uint32_t frames = 0;
    std::string name{};  // an image file below "flash/"
    bool loop = false;
    std::optional<uint32_t> rawNameOffset{};  // written instead of the pooled name's offset
};

struct Tracks {
    std::vector<PositionKey> position{};
    std::vector<RotationKey> rotation{};
    std::vector<ScaleKey> scale{};
    std::vector<ColorKey> color{};
    std::vector<VisibilityKey> visibility{};
    std::vector<ImageKey> image{};
};

struct Event {
    uint32_t frame = 0;
    uint32_t value = 0;
};

struct ImageId {
    int index = -1;
};
struct ClipId {
    int index = -1;
};
struct ButtonId {
    int index = -1;
};

// An image definition record.
struct Image {
    std::string name{};
    float anchorX = 0.5f, anchorY = 0.5f;
    bool flipX = false, flipY = false;
    std::string data{};        // an encoded PNG or WebP picture, embedded (flag bit 2)
    bool placeholder = false;  // eight placeholder bytes (flag bit 3)
    std::optional<uint32_t> rawFlags{};  // written instead of the flags the fields give
};

// A layer record of a scene, or a child of a clip or button definition.
struct Layer {
    std::string name{};
    int32_t kind = 2;  // 2 graphic, 3 clip, 4 button, 6 event, -1 empty; any other value is written as is
    std::optional<uint32_t> maskCount{};  // writes a mask-group prefix (kind 5) before the real kind

    ImageId image{};
    ClipId clip{};
    ButtonId button{};
    std::optional<uint32_t> rawTarget{};  // written instead of the referenced record's offset

    float anchorX = 0, anchorY = 0;  // clips and buttons only
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    Rgba color = kWhite;
    Rgba offset = kNoOffset;
    int32_t blendMode = 0;  // clips only
    Tracks tracks{};

    bool eventLoop = false;
    std::vector<Event> events{};

    static Layer graphic(std::string name, ImageId image);
    static Layer movieClip(std::string name, ClipId clip);
    static Layer buttonLayer(std::string name, ButtonId button);
    static Layer empty(std::string name);
    static Layer event(std::string name, std::vector<Event> events, bool loop = false);

    Layer& at(float px, float py) { x = px; y = py; return *this; }
    Layer& anchored(float ax, float ay) { anchorX = ax; anchorY = ay; return *this; }
    Layer& scaled(float sx, float sy) { scaleX = sx; scaleY = sy; return *this; }
    Layer& rotated(float degrees) { rotation = degrees; return *this; }
    Layer& tinted(Rgba c, Rgba o = kNoOffset) { color = c; offset = o; return *this; }
    Layer& masking(uint32_t count) { maskCount = count; return *this; }
    Layer& blend(int32_t mode) { blendMode = mode; return *this; }
    Layer& withTracks(Tracks t) { tracks = std::move(t); return *this; }
};

struct Scene {
    std::string name{};
    int32_t length = 0;
    std::vector<Layer> layers{};
    std::optional<int32_t> rawLayerCount;  // written instead of layers.size()
};

// Where build() put things, for tests that patch a good file into a bad one.
struct Layout {
    uint32_t sheetData = 16;
    std::vector<uint32_t> images{};
    std::vector<uint32_t> definitions{};  // clips and buttons in the order they were added
    uint32_t sceneIndex = 0;            // the "SCNE" tag
    std::vector<uint32_t> sceneBodies{};  // each scene's layer count
    std::vector<std::vector<uint32_t>> layers{};  // each scene's layer records
    uint32_t size = 0;
};

class FlashFileWriter {
public:
    // Byte 8: the storage kind in bits 0..6. Defaults to 0 (no sheet); the sheet setters change it.
    void setStorageKind(uint8_t kind) { m_storageKind = kind; }
    // Bit 7 of byte 8: clip anchors in layer records are normalised.
    void setNormalizedClipAnchors(bool on) { m_normalized = on; }
    // Storage kind 2: a sprite-sheet property list and its image inside the file.
    void setEmbeddedSheet(std::string plist, std::string image);
    // Storage kind 3: the sheet "flash/png/<base>.plist".
    void setNamedSheet(std::string base);

    ImageId addImage(Image image);
    ClipId addClip(std::vector<Layer> children);
    ButtonId addButton(std::vector<Layer> children);  // children are written without names
    Scene& addScene(std::string name, int32_t length);

    std::string build(Layout* layout = nullptr) const;

private:
    struct Definition {
        bool button = false;
        std::vector<Layer> children{};
    };

    uint8_t m_storageKind = 0;
    bool m_normalized = false;
    std::string m_sheetPlist{}, m_sheetImage{}, m_sheetName{};
    std::vector<Image> m_images{};
    std::vector<Definition> m_definitions{};
    std::deque<Scene> m_scenes{};
};

}  // namespace flashwriter
