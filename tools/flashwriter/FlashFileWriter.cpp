/*
 * Serialises images, clips, buttons and scenes into the binary animation format in one forward
 * pass. The add methods collect records, and the ids handed out are positions in those lists.
 * build then writes header, sheet, images, strings, definitions and scenes in that order, noting
 * offsets as it goes. Layers refer to records by offset from the start of the output, so a
 * target's offset must be known before the layer is written; Emitter carries the output and these
 * offset tables through the pass.
 */
#include "FlashFileWriter.h"

#include <cstring>
#include <map>
#include <stdexcept>

namespace flashwriter {

namespace {

class Bytes {
public:
    std::string& str() { return m_out; }
    uint32_t position() const { return static_cast<uint32_t>(m_out.size()); }
    void u8(uint8_t v) { m_out.push_back(static_cast<char>(v)); }
    // Lowest byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01. The
    // signed and float writers go through here too.
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    void rgba(const Rgba& c) {
        f32(c.r);
        f32(c.g);
        f32(c.b);
        f32(c.a);
    }
    // The format's string: the 16-bit length counts the terminating zero, which is stored.
    void string(const std::string& s) {
        const std::size_t n = s.size() + 1;
        // n includes the final zero, so "ab" is stored as 03 00 61 62 00. The limit keeps the top
        // bit of the length clear.
        if (n > 0x7fff) throw std::length_error("flashwriter: string longer than 32766 bytes");
        u8(static_cast<uint8_t>(n));
        u8(static_cast<uint8_t>(n >> 8));
        m_out.append(s);
        u8(0);
    }
    void raw(const std::string& s) { m_out.append(s); }

private:
    std::string m_out;
};

// Packs the frame count into the low 24 bits and the ease, as a signed byte, into the top 8: 10
// frames with ease -100 give 0x9c00000a. Frame counts above 0xffffff lose their upper bits.
uint32_t timing(uint32_t frames, int8_t ease) {
    return (frames & 0xffffffu) | static_cast<uint32_t>(static_cast<uint8_t>(ease)) << 24;
}

// The state of a single build. The two offset lists grow as records are written, with the same
// indices as the ids; strings maps each picture name to its offset, which is 0 until the name is
// written.
class Emitter {
public:
    Bytes out;
    std::vector<uint32_t> imageOffsets;
    std::vector<uint32_t> definitionOffsets;
    std::map<std::string, uint32_t> strings;

    uint32_t targetOf(const Layer& layer) const {
        // A raw target is written as given, without a range check, so a caller can produce a file
        // with any reference it likes.
        if (layer.rawTarget) return *layer.rawTarget;
        auto pick = [](const std::vector<uint32_t>& offsets, int index) -> uint32_t {
            // The lists hold only records already begun: while definition 1 is being written there
            // are two entries, so index 2 throws.
            if (index < 0 || static_cast<std::size_t>(index) >= offsets.size())
                throw std::out_of_range("flashwriter: a layer refers to a record that was not added before it");
            return offsets[static_cast<std::size_t>(index)];
        };
        switch (layer.kind) {
            case 2: return pick(imageOffsets, layer.image.index);
            case 3: return pick(definitionOffsets, layer.clip.index);
            // Clips and buttons share one list and one numbering: a button added after two clips
            // has index 2.
            case 4: return pick(definitionOffsets, layer.button.index);
            default: return 0;
        }
    }

    // The keys of a track that can tween: the timing word, the tween flag, the value, the loop flag.
    template <class Key, class WriteValue>
    void easedKeys(const std::vector<Key>& keys, WriteValue writeValue) {
        for (const Key& k : keys) {
            out.u32(timing(k.frames, k.ease));
            out.u8(k.tween ? 1 : 0);
            writeValue(k);
            out.u8(k.loop ? 1 : 0);
        }
    }

    // All six counts come before the first key, and the keys follow in the same order as the
    // counts. An empty track still writes its count, so a layer without keys spends 24 bytes here.
    void tracks(const Tracks& t) {
        out.i32(static_cast<int32_t>(t.position.size()));
        out.i32(static_cast<int32_t>(t.rotation.size()));
        out.i32(static_cast<int32_t>(t.scale.size()));
        out.i32(static_cast<int32_t>(t.color.size()));
        out.i32(static_cast<int32_t>(t.visibility.size()));
        out.i32(static_cast<int32_t>(t.image.size()));
        easedKeys(t.position, [this](const PositionKey& k) {
            out.f32(k.x);
            out.f32(k.y);
        });
        easedKeys(t.rotation, [this](const RotationKey& k) { out.f32(k.angle); });
        easedKeys(t.scale, [this](const ScaleKey& k) {
            out.f32(k.x);
            out.f32(k.y);
        });
        easedKeys(t.color, [this](const ColorKey& k) {
            out.rgba(k.color);
            out.rgba(k.offset);
        });
        // Visibility and image keys cannot tween: their frame word is written whole, without an
        // ease byte, and there is no tween flag.
        for (const auto& k : t.visibility) {
            out.u32(k.frames);
            out.u8(k.visible ? 1 : 0);
            out.u8(k.loop ? 1 : 0);
        }
        for (const auto& k : t.image) {
            out.u32(k.frames);
            // at() throws for a name that collectStrings did not gather, so no key gets a made-up
            // offset.
            out.u32(k.rawNameOffset ? *k.rawNameOffset : strings.at(k.name));
            out.u8(k.loop ? 1 : 0);
        }
    }

    void layer(const Layer& l, bool named) {
        if (named) out.string(l.name);
        // Tests whether a count is present, not its value: a count of 0 still writes the prefix.
        // The 5 stands before the layer's real kind, which follows as usual.
        if (l.maskCount) {
            out.i32(5);
            out.u32(*l.maskCount);
        }
        out.i32(l.kind);
        switch (l.kind) {
            case 6:
                out.u32(static_cast<uint32_t>(l.events.size()));
                out.u8(l.eventLoop ? 1 : 0);
                for (const auto& e : l.events) {
                    out.u32(e.frame);
                    out.u32(e.value);
                }
                // An event layer ends with its events; it has neither placement nor tracks.
                return;
            case 2:
            case 3:
            case 4:
                out.u32(targetOf(l));
                if (l.kind != 2) {  // clips and buttons carry their anchor; pictures take the image's
                    out.f32(l.anchorX);
                    out.f32(l.anchorY);
                }
                out.f32(l.x);
                out.f32(l.y);
                out.f32(l.scaleX);
                out.f32(l.scaleY);
                out.f32(l.rotation);
                out.rgba(l.color);
                out.rgba(l.offset);
                if (l.kind == 3) out.i32(l.blendMode);
                break;
            // An empty layer has no target or placement, but its tracks are still written.
            case -1: break;
            default: return;  // not a kind of the format: nothing follows, as a malformed file would have it
        }
        tracks(l.tracks);
    }

    // Gathers the names that tracks will look up. emplace keeps an existing entry, so a name used
    // by many keys is stored once; keys with a raw offset need no string.
    void collectStrings(const Layer& l) {
        for (const auto& k : l.tracks.image)
            if (!k.rawNameOffset) strings.emplace(k.name, 0);
    }
};

Layer namedLayer(std::string name, int32_t kind) {
    Layer l;
    l.name = std::move(name);
    l.kind = kind;
    return l;
}

}  // namespace

Layer Layer::graphic(std::string name, ImageId image) {
    Layer l = namedLayer(std::move(name), 2);
    l.image = image;
    return l;
}

Layer Layer::movieClip(std::string name, ClipId clip) {
    Layer l = namedLayer(std::move(name), 3);
    l.clip = clip;
    return l;
}

Layer Layer::buttonLayer(std::string name, ButtonId button) {
    Layer l = namedLayer(std::move(name), 4);
    l.button = button;
    return l;
}

Layer Layer::empty(std::string name) { return namedLayer(std::move(name), -1); }

Layer Layer::event(std::string name, std::vector<Event> events, bool loop) {
    Layer l = namedLayer(std::move(name), 6);
    l.events = std::move(events);
    l.eventLoop = loop;
    return l;
}

// This and setNamedSheet both set the storage kind, so the later call decides which sheet is
// written.
void FlashFileWriter::setEmbeddedSheet(std::string plist, std::string image) {
    m_storageKind = 2;
    m_sheetPlist = std::move(plist);
    m_sheetImage = std::move(image);
}

void FlashFileWriter::setNamedSheet(std::string base) {
    m_storageKind = 3;
    m_sheetName = std::move(base);
}

ImageId FlashFileWriter::addImage(Image image) {
    m_images.push_back(std::move(image));
    return ImageId{static_cast<int>(m_images.size()) - 1};
}

ClipId FlashFileWriter::addClip(std::vector<Layer> children) {
    m_definitions.push_back(Definition{false, std::move(children)});
    return ClipId{static_cast<int>(m_definitions.size()) - 1};
}

ButtonId FlashFileWriter::addButton(std::vector<Layer> children) {
    m_definitions.push_back(Definition{true, std::move(children)});
    return ButtonId{static_cast<int>(m_definitions.size()) - 1};
}

Scene& FlashFileWriter::addScene(std::string name, int32_t length) {
    m_scenes.push_back(Scene{std::move(name), length, {}, std::nullopt});
    return m_scenes.back();
}

std::string FlashFileWriter::build(Layout* layout) const {
    Emitter e;
    Layout local;
    Layout& lay = layout ? *layout : local;
    // Cleared first, so a Layout used for an earlier build does not keep its offsets.
    lay = Layout{};

    // Header: bytes 0..7 and 9..15 belong to the converter; this writer leaves them zero.
    e.out.raw(std::string(8, '\0'));
    // The low seven bits hold the storage kind and the top bit the normalized flag: kind 2 with
    // the flag set gives 0x82.
    e.out.u8(static_cast<uint8_t>((m_storageKind & 0x7f) | (m_normalized ? 0x80 : 0)));
    e.out.raw(std::string(7, '\0'));

    // Comes out as 16, the header being 8, 1 and 7 bytes.
    lay.sheetData = e.out.position();
    if ((m_storageKind & 0x7f) == 2) {
        e.out.u32(static_cast<uint32_t>(m_sheetPlist.size()));
        e.out.raw(m_sheetPlist);
        e.out.u32(static_cast<uint32_t>(m_sheetImage.size()));
        e.out.raw(m_sheetImage);
    } else if ((m_storageKind & 0x7f) == 3) {
        e.out.string(m_sheetName);
    }

    // Image definitions lie back to back right after the sheet: the player finds embedded pictures by
    // name with a scan from here.
    for (const Image& image : m_images) {
        e.imageOffsets.push_back(e.out.position());
        e.out.string(image.name);
        e.out.f32(image.anchorX);
        e.out.f32(image.anchorY);
        uint32_t flags = (image.flipX ? 1u : 0u) | (image.flipY ? 2u : 0u) | (image.data.empty() ? 0u : 4u) |
                         (image.placeholder ? 8u : 0u);
        // Raw flags replace the computed ones entirely, and the tests below follow them, not the
        // image's fields: raw flags of 4 with no data still write a size of 0. Computed flags for
        // a picture with data flipped in x are 1 + 4 = 5.
        if (image.rawFlags) flags = *image.rawFlags;
        e.out.u32(flags);
        if (flags & 4u) {
            e.out.u32(static_cast<uint32_t>(image.data.size()));
            e.out.raw(image.data);
        }
        if (flags & 8u) e.out.raw(std::string(8, '\0'));
    }
    lay.images = e.imageOffsets;

    for (const Definition& d : m_definitions)
        for (const Layer& l : d.children) e.collectStrings(l);
    for (const Scene& s : m_scenes)
        for (const Layer& l : s.layers) e.collectStrings(l);
    // Must run after all layers are gathered and before any is written. The entry is taken by
    // reference because its offset is filled in here for tracks to read.
    for (auto& [name, offset] : e.strings) {
        offset = e.out.position();
        e.out.string(name);
    }

    for (const Definition& d : m_definitions) {
        // Noted before the child count, since a layer's target is the start of the record.
        e.definitionOffsets.push_back(e.out.position());
        e.out.i32(static_cast<int32_t>(d.children.size()));
        // Children of a button are written without names, those of a clip with them.
        for (const Layer& l : d.children) e.layer(l, !d.button);
    }
    lay.definitions = e.definitionOffsets;

    lay.sceneIndex = e.out.position();
    e.out.raw("SCNE");
    e.out.i32(static_cast<int32_t>(m_scenes.size()));
    for (const Scene& s : m_scenes) {
        e.out.string(s.name);
        e.out.i32(s.length);
        // Points past the name and length, at the layer count.
        lay.sceneBodies.push_back(e.out.position());
        // A raw count changes only this number; the layers written below stay the same.
        e.out.i32(s.rawLayerCount ? *s.rawLayerCount : static_cast<int32_t>(s.layers.size()));
        lay.layers.emplace_back();
        for (const Layer& l : s.layers) {
            // The layer's start, which is its name.
            lay.layers.back().push_back(e.out.position());
            e.layer(l, true);
        }
    }
    lay.size = e.out.position();
    // str() returns a reference, so without the move the whole output would be copied.
    return std::move(e.out.str());
}

}  // namespace flashwriter
