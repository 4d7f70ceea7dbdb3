/*
 * Turns the bytes of an animation file into scenes of layer records with shared image, clip and
 * button definitions behind them. The parser locates the scene index, reads the sheet part, scans
 * the image records in front of the index and then walks the scenes, following offsets to
 * definitions on demand. A reader error in that walk ends the whole load, because the next record
 * can no longer be found, while a layer error drops one layer and the walk goes on. Offsets and
 * lengths noted on the way later serve as views into the bytes the file object owns.
 */
#include "CCFlashFile.h"

#include "CCFlashByteReader.h"
#include "CCLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

constexpr const char* kTag = "flash";

// Sizes of the fixed parts and key records of the format.
constexpr std::size_t kGraphicFixed = 56;
// The 68 bytes are the definition offset (4), anchor, position and scale (8 each), rotation (4),
// two colours (16 each) and the blend mode (4). A button has no blend mode, hence 64, and a
// graphic has no anchor either, hence 56.
constexpr std::size_t kClipFixed = 68;
constexpr std::size_t kButtonFixed = 64;
// Each size must equal what readTracks consumes for one key, because the room is checked with
// these numbers before any key is read. A position key is 4 (timing) + 1 (tween) + 8 (value) + 1
// (loop) = 14; an image key is 4 + 4 + 1 = 9.
constexpr std::size_t kPositionKey = 14, kRotationKey = 10, kScaleKey = 14, kColorKey = 38, kVisibilityKey = 6,
                      kImageKey = 9;
constexpr std::size_t kEventRecord = 8;
constexpr uint32_t kMaxButtonChildren = 4;
constexpr int32_t kMaxBlendMode = 5;

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string format(const char* fmt, ...) CC_FORMAT_PRINTF(1, 2);
std::string format(const char* fmt, ...) {
    // Text beyond 511 characters is cut, so a long name shortens the message and cannot overrun
    // the buffer.
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// A layer that is refused on its own; the walk goes on after its record.
struct LayerError {
    // Thrown from readImage, imageAt and definitionAt, and caught in scanImages or readLayer. It
    // must not get past those two, because parse has no handler for it.
    std::string reason;
};

// Where a record sits decides its layout and what it may be: records inside a button carry no
// name, and button and event layers are accepted only directly in a scene.
enum class Place { Scene, Clip, Button };

// readLayer calls this after it has replaced a mask prefix by the kind of the layer behind it, so
// a prefix itself does not get this far.
bool isFormatKind(int32_t kind) { return kind == -1 || (kind >= 2 && kind <= 6); }

// Nodes a record builds: one per picture, clip or button, plus what its definition holds.
uint64_t nodesOf(const CCFlashLayerRecord& layer) {
    if (!layer.valid) return 0;
    if (layer.isKind(CCFlashLayerKind::Graphic)) return 1;
    // The layer's own node is added to those of its definition. A clip holding two graphics and a
    // clip of one graphic counts 1 + 1 + 1 + (1 + 1) = 5.
    if (layer.isKind(CCFlashLayerKind::MovieClip) || layer.isKind(CCFlashLayerKind::Button))
        return 1 + (layer.definition ? layer.definition->nodeCount : 0);
    return 0;
}

// Here and in readColor each component is read in its own statement, which fixes the file order;
// reads placed in one argument list could run in another order.
CCPoint readPoint(CCFlashByteReader& r, const char* what) {
    CCPoint p;
    p.x = r.readFloat(what);
    p.y = r.readFloat(what);
    return p;
}

ccColor4F readColor(CCFlashByteReader& r, const char* what) {
    ccColor4F c;
    c.r = r.readFloat(what);
    c.g = r.readFloat(what);
    c.b = r.readFloat(what);
    c.a = r.readFloat(what);
    return c;
}

// A name the walk cannot go on without; one longer than the names the game keeps throws.
std::string readName(CCFlashByteReader& r, const char* what) {
    const std::size_t start = r.position();
    std::size_t stored = 0;
    std::string name = r.readString(what, &stored);
    // The stored length is tested, not the length of the text, so a zero early in the field does
    // not hide an oversized one. The limit therefore includes the terminator.
    if (stored > CCFlashFile::kMaxNameBytes)
        throw CCFlashByteReader::Error(CCFlashByteReader::describe(
            what, start, format("%zu bytes, more than %zu", stored, CCFlashFile::kMaxNameBytes)));
    return name;
}

// The keys of a track that can tween: the timing word (frames and ease), the tween flag, the value, the
// loop flag.
template <class T, class ReadValue>
void readEasedKeys(CCFlashByteReader& r, int32_t count, const char* what, std::vector<CCFlashKey<T>>& keys,
                   ReadValue readValue) {
    // readTracks has already refused negative counts and checked that all keys of all tracks fit,
    // so the loop relies on count as given.
    for (int32_t i = 0; i < count; ++i) {
        CCFlashKey<T> k;
        // The low 24 bits are the frames and the top byte is a signed ease: 0xff00000a means 10
        // frames with ease -1.
        const uint32_t word = r.readU32(what);
        k.frames = word & 0xffffffu;
        k.ease = static_cast<int8_t>(static_cast<uint8_t>(word >> 24));
        k.tween = r.readU8(what) != 0;
        k.value = readValue(r, what);
        k.loop = r.readU8(what) != 0;
        keys.push_back(k);
    }
}

}  // namespace

std::string CCFlashLayerKindName(int32_t kind) {
    switch (kind) {
        case -1: return "empty";
        case 2: return "graphic";
        case 3: return "clip";
        case 4: return "button";
        case 5: return "mask";
        case 6: return "event";
        default: return format("kind %d", kind);
    }
}

// Lives for one parse and writes straight into the file it was given. It keeps a reference to that
// file and a raw pointer to its bytes, so the bytes must be in place before construction and must
// not be resized while run works.
class CCFlashFileParser {
public:
    CCFlashFileParser(CCFlashFile& file) : m_file(file), m_data(file.m_bytes.data()), m_size(file.m_bytes.size()) {}

    void run();

private:
    using Error = CCFlashByteReader::Error;

    // Each call gives a separate cursor over the whole file, so following an offset does not move
    // the cursor of the record that holds the offset.
    CCFlashByteReader reader(std::size_t position = 0) const { return CCFlashByteReader(m_data, m_size, position); }

    void readSheet(CCFlashByteReader& r);
    void scanImages(CCFlashByteReader& r);
    void readScenes();
    // Reads one record at the reader's position. Truncation and kinds whose size is unknown throw Error
    // (the enclosing structure cannot be walked on); a layer refused on its own comes back not valid.
    CCFlashLayerRecord readLayer(CCFlashByteReader& r, Place place, int depth, const std::string& where);
    void readTracks(CCFlashByteReader& r, CCFlashKeyTracks& tracks, std::string* refusal);
    std::shared_ptr<const CCFlashImageDef> imageAt(uint32_t offset);
    std::shared_ptr<const CCFlashDefinition> definitionAt(uint32_t offset, bool button, int depth);
    std::shared_ptr<CCFlashImageDef> readImage(CCFlashByteReader& r, bool scanning);

    CCFlashFile& m_file;
    const uint8_t* m_data;
    std::size_t m_size;
    // Offset of the scene index; the image scan may not read at or past it. Set by run before the
    // scan.
    std::size_t m_imagesEnd = 0;
    std::map<uint32_t, std::shared_ptr<const CCFlashImageDef>> m_imageMemo;
    // The key pairs the offset with the button flag because the same bytes read differently in
    // each role: children of a button have no name field.
    std::map<std::pair<uint32_t, bool>, std::shared_ptr<const CCFlashDefinition>> m_definitionMemo;
    // Reasons of definitions that failed, so that a later layer with the same target gets the same
    // reason without a second read.
    std::map<std::pair<uint32_t, bool>, std::string> m_definitionFailures;
    // Definitions now being read further up the call chain; meeting one of them again means a
    // cycle.
    std::set<std::pair<uint32_t, bool>> m_inProgress;
};

void CCFlashFileParser::run() {
    // Must come first: the storage byte is taken directly from the array at 8, and the sheet part
    // starts at 16.
    if (m_size < 16) throw Error(format("file of %zu bytes is shorter than its 16-byte header", m_size));
    m_file.m_storageByte = m_data[8];
    // The top bit plays no part in the choice, so 2 and 0x82 both select an embedded sheet; the
    // whole byte stays in m_storageByte.
    switch (m_file.m_storageByte & 0x7f) {
        case 2: m_file.m_storage = CCFlashFile::Storage::EmbeddedSheet; break;
        case 3: m_file.m_storage = CCFlashFile::Storage::NamedSheet; break;
        default: m_file.m_storage = CCFlashFile::Storage::None; break;
    }

    // The index is found by its tag before anything else, because the image scan stops there.
    static const char kTagBytes[4] = {'S', 'C', 'N', 'E'};
    const uint8_t* found = static_cast<const uint8_t*>(memmem(m_data, m_size, kTagBytes, 4));
    if (!found) throw Error("no \"SCNE\" scene index in the file");
    m_file.m_sceneIndexOffset = static_cast<uint32_t>(found - m_data);
    m_imagesEnd = m_file.m_sceneIndexOffset;

    // readSheet and scanImages share this cursor, since the image records begin where the sheet
    // part ends. With no sheet they begin at 16. readScenes opens its own cursor at the index.
    CCFlashByteReader r = reader(16);
    readSheet(r);
    scanImages(r);
    readScenes();
}

void CCFlashFileParser::readSheet(CCFlashByteReader& r) {
    if (m_file.m_storage == CCFlashFile::Storage::EmbeddedSheet) {
        const uint32_t plistLength = r.readU32("embedded sheet plist length");
        // The offset is noted before the skip, and the skip proves that the whole range lies
        // inside the file. embeddedSheetPlist and embeddedSheetImage rely on this and check no
        // bounds themselves.
        m_file.m_plistOffset = static_cast<uint32_t>(r.position());
        m_file.m_plistLength = plistLength;
        r.skip(plistLength, "embedded sheet plist");
        const uint32_t imageLength = r.readU32("embedded sheet image length");
        m_file.m_sheetImageOffset = static_cast<uint32_t>(r.position());
        m_file.m_sheetImageLength = imageLength;
        r.skip(imageLength, "embedded sheet image");
    } else if (m_file.m_storage == CCFlashFile::Storage::NamedSheet) {
        const std::size_t start = r.position();
        m_file.m_sheetName = readName(r, "sheet name");
        if (m_file.m_sheetName.empty()) throw Error(CCFlashByteReader::describe("sheet name", start, "empty"));
    }
}

// Reads one image record at the cursor. Null comes back only while scanning, when the name does
// not end in a zero and so is taken as the end of the records. Truncation throws Error; content
// that is refused throws LayerError.
std::shared_ptr<CCFlashImageDef> CCFlashFileParser::readImage(CCFlashByteReader& r, bool scanning) {
    auto image = std::make_shared<CCFlashImageDef>();
    image->offset = static_cast<uint32_t>(r.position());
    std::size_t stored = 0;
    bool endsInZero = false;
    image->name = r.readString("image name", &stored, &endsInZero);
    if (scanning && !endsInZero) return nullptr;
    if (stored > CCFlashFile::kMaxNameBytes)
        throw LayerError{format("image name at 0x%x is %zu bytes, more than %zu", image->offset, stored,
                                CCFlashFile::kMaxNameBytes)};
    image->anchor = readPoint(r, "image anchor");
    image->flags = r.readU32("image flags");
    image->flipX = (image->flags & 1u) != 0;
    image->flipY = (image->flags & 2u) != 0;
    // Bits 2 and 3 choose what follows the flags: 5 means flipped in x with picture data, 8 means
    // an eight-byte placeholder, 12 is refused, and with neither bit the record ends here.
    const bool hasData = (image->flags & 4u) != 0;
    const bool hasPlaceholder = (image->flags & 8u) != 0;
    if (hasData && hasPlaceholder)
        throw LayerError{format("image '%s' at 0x%x has both picture data and a placeholder", image->name.c_str(),
                                image->offset)};
    if (hasData) {
        image->data = CCFlashImageData::Embedded;
        image->dataLength = r.readU32("image data length");
        image->dataOffset = static_cast<uint32_t>(r.position());
        // The skip has to come before the signature test, because it proves that the data range
        // can be read; the length test then keeps memcmp within data shorter than eight bytes.
        r.skip(image->dataLength, "image data");
        image->isPng = image->dataLength >= 8 && std::memcmp(m_data + image->dataOffset, kPngSignature, 8) == 0;
    } else if (hasPlaceholder) {
        image->data = CCFlashImageData::Placeholder;
        r.skip(8, "image placeholder");
    }
    return image;
}

void CCFlashFileParser::scanImages(CCFlashByteReader& r) {
    // Records follow one another until one does not look like an image definition; the names found
    // here are the ones the player can look up (embedded digits, getTexture).
    while (r.position() < m_imagesEnd) {
        const std::size_t start = r.position();
        try {
            // This cursor ends at the scene index, so a record that would run into the index
            // fails. The outer cursor moves on only after a whole record has been read.
            CCFlashByteReader bounded(m_data, m_imagesEnd, start);
            std::shared_ptr<CCFlashImageDef> image = readImage(bounded, true);
            if (!image) break;
            r.seek(bounded.position(), "image definition");
            // A layer that points at this offset later gets this same object from imageAt, so both
            // routes share one definition.
            m_imageMemo.emplace(image->offset, image);
            m_file.m_images.push_back(std::move(image));
        } catch (const Error&) {
            // Not a load failure: a record that cannot be read just ends the list, and the images
            // found before it are kept.
            break;
        } catch (const LayerError&) {
            break;
        }
    }
}

std::shared_ptr<const CCFlashImageDef> CCFlashFileParser::imageAt(uint32_t offset) {
    auto it = m_imageMemo.find(offset);
    if (it != m_imageMemo.end()) return it->second;
    if (offset >= m_size) throw LayerError{format("image definition offset 0x%x past the end 0x%zx", offset, m_size)};
    CCFlashByteReader r = reader(offset);
    std::shared_ptr<const CCFlashImageDef> image;
    try {
        image = readImage(r, false);
    } catch (const Error& e) {
        // The image was read through its own cursor, so the layer walk is still in step and only
        // the layer that wanted this image has to go.
        throw LayerError{std::string("image definition: ") + e.what()};
    }
    m_imageMemo.emplace(offset, image);
    return image;
}

// Reads the child list at an offset and hands each child to readLayer, which comes back here for
// nested clips. A finished definition is shared by the layers that name the same offset in the
// same role.
std::shared_ptr<const CCFlashDefinition> CCFlashFileParser::definitionAt(uint32_t offset, bool button, int depth) {
    const char* what = button ? "button definition" : "clip definition";
    const auto key = std::make_pair(offset, button);
    if (auto it = m_definitionMemo.find(key); it != m_definitionMemo.end()) return it->second;
    if (auto it = m_definitionFailures.find(key); it != m_definitionFailures.end()) throw LayerError{it->second};
    if (offset >= m_size) throw LayerError{format("%s offset 0x%x past the end 0x%zx", what, offset, m_size)};
    // If clip A holds clip B and B holds A, the second request for A throws here. readLayer
    // catches it and marks only that child of B as not valid, so A and B themselves still load.
    if (m_inProgress.count(key)) throw LayerError{format("%s at 0x%x contains itself", what, offset)};
    // Scene layers ask with depth 0 and each nested level adds 1; a depth equal to the limit is
    // still accepted. Together with the cycle test this bounds the recursion.
    if (depth > CCFlashFile::kMaxDefinitionDepth)
        throw LayerError{format("%s at 0x%x nested deeper than %d", what, offset, CCFlashFile::kMaxDefinitionDepth)};

    // Entered before the children are read, or a cycle would not be noticed. The success path and
    // both handlers take it out again, so that a later sibling may use the same definition.
    m_inProgress.insert(key);
    auto definition = std::make_shared<CCFlashDefinition>();
    definition->offset = offset;
    definition->isButton = button;
    try {
        CCFlashByteReader r = reader(offset);
        const int32_t count = r.readI32(what);
        if (count < 0) throw LayerError{format("%s at 0x%x has a negative child count %d", what, offset, count)};
        if (button && static_cast<uint32_t>(count) > kMaxButtonChildren)
            throw LayerError{format("button definition at 0x%x has %d children, at most %u allowed", offset, count,
                                    kMaxButtonChildren)};
        // Each child needs at least its kind and its six track counts.
        r.requireRecords(static_cast<uint64_t>(count), 4, what);
        uint64_t nodes = 0;
        for (int32_t i = 0; i < count; ++i) {
            CCFlashLayerRecord child = readLayer(r, button ? Place::Button : Place::Clip, depth + 1,
                                                 format("%s at 0x%x child %d", what, offset, i));
            // Shared definitions count once per use: ten layers that all name a clip of ten
            // graphics add 10 * (1 + 10) = 110 nodes, although the clip is read once.
            nodes += nodesOf(child);
            definition->children.push_back(std::move(child));
        }
        // Limited rather than wrapped, because a wrapped count could look small and pass the node
        // limit in readScenes.
        definition->nodeCount = static_cast<uint32_t>(std::min<uint64_t>(nodes, UINT32_MAX));
    } catch (const Error& e) {
        m_inProgress.erase(key);
        std::string reason = e.what();
        m_definitionFailures.emplace(key, reason);
        // A reader error becomes a layer error here, since it happened on this definition's own
        // cursor and the record that refers to it can still be read to its end.
        throw LayerError{reason};
    } catch (const LayerError& e) {
        m_inProgress.erase(key);
        m_definitionFailures.emplace(key, e.reason);
        throw;
    }
    m_inProgress.erase(key);
    m_definitionMemo.emplace(key, definition);
    return definition;
}

// Reads the six track counts, then the keys of each track in the same order. Damage that hides
// where the record ends throws; an unusable image name only fills refusal, because the key holding
// it has a known size.
void CCFlashFileParser::readTracks(CCFlashByteReader& r, CCFlashKeyTracks& tracks, std::string* refusal) {
    int32_t counts[6];
    const std::size_t countsAt = r.position();
    for (int32_t& c : counts) c = r.readI32("key track counts");
    // Has to run before the sum below, where the cast to an unsigned type would turn -1 into a
    // huge count.
    for (int32_t c : counts)
        if (c < 0) throw Error(CCFlashByteReader::describe("key track counts", countsAt, format("negative count %d", c)));
    static constexpr std::size_t sizes[6] = {kPositionKey, kRotationKey, kScaleKey, kColorKey, kVisibilityKey, kImageKey};
    uint64_t total = 0;
    // Two position keys and one rotation key need 2 * 14 + 10 = 38 bytes. Six 31-bit counts times
    // these small sizes cannot overflow 64 bits, and checking the total first keeps a false count
    // from filling the vectors.
    for (int i = 0; i < 6; ++i) total += static_cast<uint64_t>(counts[i]) * sizes[i];
    r.requireRecords(total, 1, "key records");

    readEasedKeys(r, counts[0], "position key", tracks.position, readPoint);
    readEasedKeys(r, counts[1], "rotation key", tracks.rotation, [](CCFlashByteReader& in, const char* what) {
        return in.readFloat(what);
    });
    readEasedKeys(r, counts[2], "scale key", tracks.scale, [](CCFlashByteReader& in, const char* what) {
        const CCPoint p = readPoint(in, what);
        return CCFlashScaleValue{p.x, p.y};
    });
    readEasedKeys(r, counts[3], "colour key", tracks.color, [](CCFlashByteReader& in, const char* what) {
        CCFlashColorValue v;
        v.color = readColor(in, what);
        v.offset = readColor(in, what);
        return v;
    });
    for (int32_t i = 0; i < counts[4]; ++i) {
        CCFlashKey<bool> k;
        // Visibility and image keys use the whole word for frames; they have no ease and no tween
        // flag, as their values cannot be blended.
        k.frames = r.readU32("visibility key");
        k.value = r.readU8("visibility key") != 0;
        k.loop = r.readU8("visibility key") != 0;
        tracks.visibility.push_back(k);
    }
    for (int32_t i = 0; i < counts[5]; ++i) {
        CCFlashKey<std::string> k;
        k.frames = r.readU32("image key");
        const uint32_t nameOffset = r.readU32("image key");
        k.loop = r.readU8("image key") != 0;
        // Once the layer is refused no more names are looked up, which also keeps the first
        // reason. The key's own nine bytes have been read by then, so the cursor still ends at the
        // next record.
        if (refusal->empty()) {
            if (nameOffset >= m_size) {
                *refusal = format("image key name offset 0x%x past the end 0x%zx", nameOffset, m_size);
            } else {
                try {
                    CCFlashByteReader nameReader = reader(nameOffset);
                    std::size_t stored = 0;
                    bool endsInZero = false;
                    k.value = nameReader.readString("image key name", &stored, &endsInZero);
                    // A zero inside the name stays in it, so that the player refuses the name rather
                    // than use the part before the zero as a file.
                    const std::size_t text = stored - (endsInZero ? 1 : 0);
                    // For the stored bytes 'a', 0, 'b', 0 readString returns "a", while the text
                    // is 3 bytes long, so the value is taken again from behind the two length
                    // bytes and becomes 'a', 0, 'b'. The range is known to be inside the file
                    // because readString succeeded.
                    if (k.value.size() < text)
                        k.value.assign(reinterpret_cast<const char*>(m_data) + nameOffset + 2, text);
                    if (stored > CCFlashFile::kMaxImageKeyNameBytes)
                        *refusal = format("image key name at 0x%x is %zu bytes, more than %zu", nameOffset, stored,
                                          CCFlashFile::kMaxImageKeyNameBytes);
                } catch (const Error& e) {
                    *refusal = e.what();
                }
            }
        }
        tracks.image.push_back(std::move(k));
    }
}

// Reads the whole record first and looks up its image or definition afterwards, so the cursor
// stands at the next record whatever the lookup does.
CCFlashLayerRecord CCFlashFileParser::readLayer(CCFlashByteReader& r, Place place, int depth, const std::string& where) {
    CCFlashLayerRecord layer;
    layer.recordOffset = static_cast<uint32_t>(r.position());
    // A refusal is remembered while the record is read to its end, so that the walk stays in step.
    std::string refusal;
    if (place != Place::Button) {
        std::size_t stored = 0;
        layer.name = r.readString("layer name", &stored);
        if (stored > CCFlashFile::kMaxNameBytes)
            refusal = format("name of %zu bytes, more than %zu", stored, CCFlashFile::kMaxNameBytes);
    }
    const std::size_t kindAt = r.position();
    layer.kind = r.readI32("layer kind");
    // A mask prefix is a marker and a count placed in front of an ordinary layer. The real kind
    // follows it, and from here on the record is treated as that kind with the mask count
    // attached.
    if (layer.kind == static_cast<int32_t>(CCFlashLayerKind::MaskPrefix)) {
        layer.hasMaskPrefix = true;
        layer.maskCount = r.readU32("mask count");
        layer.kind = r.readI32("layer kind after mask prefix");
        if (layer.kind == static_cast<int32_t>(CCFlashLayerKind::MaskPrefix))
            throw Error(CCFlashByteReader::describe("layer kind", kindAt, "mask prefix followed by another prefix"));
    }
    if (!isFormatKind(layer.kind))
        throw Error(CCFlashByteReader::describe("layer kind", kindAt, format("kind %d is not a layer kind", layer.kind)));
    if (place != Place::Scene && (layer.isKind(CCFlashLayerKind::Button) || layer.isKind(CCFlashLayerKind::Event)) &&
        refusal.empty())
        refusal = format("%s layers cannot be children of a definition", CCFlashLayerKindName(layer.kind).c_str());

    switch (static_cast<CCFlashLayerKind>(layer.kind)) {
        case CCFlashLayerKind::Event: {
            const uint32_t count = r.readU32("event count");
            layer.eventLoop = r.readU8("event loop flag") != 0;
            // Checked before the loop, so a false count cannot make the event list grow past what
            // the file holds.
            r.requireRecords(count, kEventRecord, "events");
            for (uint32_t i = 0; i < count; ++i) {
                CCFlashEvent e;
                e.frame = r.readU32("event");
                e.value = r.readU32("event");
                layer.events.push_back(e);
            }
            break;
        }
        case CCFlashLayerKind::Graphic: {
            r.requireRecords(1, kGraphicFixed, "graphic layer");
            layer.targetOffset = r.readU32("graphic layer");
            layer.position = readPoint(r, "graphic layer");
            layer.scaleX = r.readFloat("graphic layer");
            layer.scaleY = r.readFloat("graphic layer");
            layer.rotation = r.readFloat("graphic layer");
            layer.color = readColor(r, "graphic layer");
            layer.offsetColor = readColor(r, "graphic layer");
            readTracks(r, layer.tracks, &refusal);
            break;
        }
        case CCFlashLayerKind::MovieClip:
        case CCFlashLayerKind::Button: {
            const bool clip = layer.isKind(CCFlashLayerKind::MovieClip);
            const char* what = clip ? "clip layer" : "button layer";
            // One check covers the fixed part only; the tracks behind it vary in size and are
            // checked in readTracks.
            r.requireRecords(1, clip ? kClipFixed : kButtonFixed, what);
            layer.targetOffset = r.readU32(what);
            layer.anchor = readPoint(r, what);
            layer.position = readPoint(r, what);
            layer.scaleX = r.readFloat(what);
            layer.scaleY = r.readFloat(what);
            layer.rotation = r.readFloat(what);
            layer.color = readColor(r, what);
            layer.offsetColor = readColor(r, what);
            if (clip) {
                layer.blendMode = r.readI32(what);
                // A bad blend mode does not stop the reading: the tracks still follow and must be
                // consumed. An earlier refusal keeps its place as the reported reason.
                if ((layer.blendMode < 0 || layer.blendMode > kMaxBlendMode) && refusal.empty())
                    refusal = format("blend mode %d outside 0..%d", layer.blendMode, kMaxBlendMode);
            }
            readTracks(r, layer.tracks, &refusal);
            break;
        }
        case CCFlashLayerKind::Empty: readTracks(r, layer.tracks, &refusal); break;
        case CCFlashLayerKind::MaskPrefix: break;  // refused above
    }

    // Lookups are made only for a layer that is still accepted, so a refused one does not cause
    // its definitions to be read.
    if (refusal.empty()) {
        try {
            if (layer.isKind(CCFlashLayerKind::Graphic)) layer.image = imageAt(layer.targetOffset);
            else if (layer.isKind(CCFlashLayerKind::MovieClip)) layer.definition = definitionAt(layer.targetOffset, false, depth);
            else if (layer.isKind(CCFlashLayerKind::Button)) layer.definition = definitionAt(layer.targetOffset, true, depth);
        } catch (const LayerError& e) {
            refusal = e.reason;
        }
    }
    if (!refusal.empty()) {
        // The refused record is still returned and stored, so the other layers keep their
        // positions. Without image and definition it adds no nodes.
        layer.valid = false;
        layer.image.reset();
        layer.definition.reset();
        CCLogError(kTag, "animation '%s': %s (0x%x) skipped: %s", m_file.m_label.c_str(), where.c_str(),
                   layer.recordOffset, refusal.c_str());
    }
    return layer;
}

void CCFlashFileParser::readScenes() {
    // Adding 4 steps over the tag itself to the scene count.
    CCFlashByteReader r = reader(m_file.m_sceneIndexOffset + 4u);
    const int32_t count = r.readI32("scene count");
    if (count <= 0) throw Error(format("scene count %d at 0x%x", count, m_file.m_sceneIndexOffset + 4u));
    // A scene entry needs at least a name length, its length and its layer count.
    r.requireRecords(static_cast<uint64_t>(count), 10, "scene entries");
    for (int32_t s = 0; s < count; ++s) {
        CCFlashSceneRecord scene;
        scene.name = readName(r, "scene name");
        scene.length = r.readI32("scene length");
        scene.bodyOffset = static_cast<uint32_t>(r.position());
        scene.layerCount = r.readI32("layer count");
        const std::string where = format("scene %d '%s'", s, scene.name.c_str());
        uint64_t nodes = 0;
        for (int32_t i = 0; i < scene.layerCount; ++i) {
            CCFlashLayerRecord layer = readLayer(r, Place::Scene, 0, format("%s layer %d", where.c_str(), i));
            nodes += nodesOf(layer);
            // Only a layer with this exact name and at least one event sets the flag, and one such
            // layer in one scene sets it for the whole file.
            if (layer.isKind(CCFlashLayerKind::Event) && layer.name == "(flash)" && !layer.events.empty())
                m_file.m_hasFlashEvents = true;
            scene.layers.push_back(std::move(layer));
            // Tested after each layer, so the walk stops soon after the limit is passed. This also
            // means that the sum fits the 32-bit nodeCount when it is stored below.
            if (nodes > CCFlashFile::kMaxSceneNodes)
                throw Error(format("%s expands to more than %u nodes", where.c_str(), CCFlashFile::kMaxSceneNodes));
        }
        scene.nodeCount = static_cast<uint32_t>(nodes);
        m_file.m_scenes.push_back(std::move(scene));
    }
}

std::shared_ptr<const CCFlashFile> CCFlashFile::parse(std::vector<uint8_t> bytes, const std::string& label) {
    std::shared_ptr<CCFlashFile> file(new CCFlashFile());
    file->m_label = label;
    // The bytes must be moved in before the parser is built, because its constructor takes their
    // address and size.
    file->m_bytes = std::move(bytes);
    try {
        CCFlashFileParser parser(*file);
        parser.run();
    } catch (const CCFlashByteReader::Error& e) {
        CCLogError(kTag, "animation '%s' not loaded: %s", label.c_str(), e.what());
        return nullptr;
    } catch (const std::bad_alloc&) {
        CCLogError(kTag, "animation '%s' not loaded: out of memory (%zu bytes)", label.c_str(), file->m_bytes.size());
        return nullptr;
    }
    return file;
}

// The view points into the file's own bytes and is valid only while the file object lives. Without
// an embedded sheet it is empty.
std::string_view CCFlashFile::embeddedSheetPlist() const {
    if (m_storage != Storage::EmbeddedSheet) return {};
    return {reinterpret_cast<const char*>(m_bytes.data()) + m_plistOffset, m_plistLength};
}

std::string_view CCFlashFile::embeddedSheetImage() const {
    if (m_storage != Storage::EmbeddedSheet) return {};
    return {reinterpret_cast<const char*>(m_bytes.data()) + m_sheetImageOffset, m_sheetImageLength};
}

// Searches in file order, so the first of several equal names wins. Only images found by the scan
// are covered, not those reached solely through a layer's offset. The file keeps ownership of the
// result.
const CCFlashImageDef* CCFlashFile::findImage(const std::string& name) const {
    for (const auto& image : m_images)
        if (image->name == name) return image.get();
    return nullptr;
}

// The image must come from this same file, since its offset is applied to these bytes.
// Placeholders and images without data give an empty view.
std::string_view CCFlashFile::imageData(const CCFlashImageDef& image) const {
    if (image.data != CCFlashImageData::Embedded) return {};
    return {reinterpret_cast<const char*>(m_bytes.data()) + image.dataOffset, image.dataLength};
}

// The first scene of that name wins; -1 means there is none.
int CCFlashFile::findScene(const std::string& name) const {
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Returns a phrase that completes a message about the name, or null if no rule applies, as for an
// empty name. Two dots are refused anywhere, so "a..b" fails as well as "../b".
const char* CCFlashFile::unsafePictureName(const std::string& name) {
    if (!name.empty() && name.front() == '/') return "is absolute";
    if (name.find("..") != std::string::npos) return "holds \"..\"";
    if (name.find('\\') != std::string::npos) return "holds a backslash";
    if (name.find('\0') != std::string::npos) return "holds a zero byte";
    return nullptr;
}

std::string CCFlashFile::printableName(const std::string& name) {
    std::string shown;
    // A zero byte becomes the two characters backslash and 0, since printing through %s would stop
    // at it; 'a', 0, 'b' comes out four characters long.
    for (char c : name) shown += c ? std::string(1, c) : std::string("\\0");
    return shown;
}
