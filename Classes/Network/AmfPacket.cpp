/*
 * Turns the bytes of a remoting packet into headers and messages and back. Decoding moves a
 * bounds-checked Reader through the bytes and hands value slices to decodeValue, which strips the
 * marker and runs the AMF3 decoder. Offsets of errors are shifted at each level, so errorOffset()
 * counts from the start of the packet. Encoding mirrors this with the put helpers, which append to
 * one buffer.
 */
#include "AmfPacket.h"

#include "AMF3Codec.h"

#include <cstdio>

namespace {

// A cursor over bytes it does not own, which must outlive it. The position never passes the size
// as long as skip is given no more than left(). A read that returns false leaves its result
// unusable.
class Reader {
public:
    Reader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::size_t pos() const { return m_pos; }
    // Unsigned, so a position past the size would wrap to a huge count and defeat the length
    // tests.
    std::size_t left() const { return m_size - m_pos; }
    const uint8_t* here() const { return m_data + m_pos; }
    bool u8(uint8_t& v) {
        if (left() < 1) return false;
        v = m_data[m_pos++];
        return true;
    }
    bool u16(uint16_t& v) {
        if (left() < 2) return false;
        v = static_cast<uint16_t>((m_data[m_pos] << 8) | m_data[m_pos + 1]);
        m_pos += 2;
        return true;
    }
    bool u32(uint32_t& v) {
        if (left() < 4) return false;
        // Widened before shifting: a first byte of 0x80 or more, moved up 24 bits as a plain int,
        // would not fit.
        v = (uint32_t(m_data[m_pos]) << 24) | (uint32_t(m_data[m_pos + 1]) << 16) | (uint32_t(m_data[m_pos + 2]) << 8) |
            uint32_t(m_data[m_pos + 3]);
        m_pos += 4;
        return true;
    }
    bool text(std::string& out) {
        uint16_t n = 0;
        // When the characters are cut short, the two length bytes are already consumed. That is
        // why decode notes the position before it reads an entry.
        if (!u16(n) || left() < n) return false;
        out.assign(reinterpret_cast<const char*>(here()), n);
        m_pos += n;
        return true;
    }
    // Makes no check of its own; the caller must have compared n with left() first.
    void skip(std::size_t n) { m_pos += n; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    // The shift is signed so that it can drop to -8 and end the loop.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

bool putText(std::vector<uint8_t>& out, const std::string& s) {
    // The length field has 16 bits; a longer string is refused before a byte is written.
    if (s.size() > 0xFFFF) return false;
    put16(out, static_cast<uint16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return true;
}

bool putValue(std::vector<uint8_t>& out, const AMF3::amf_object_handle& value) {
    std::vector<uint8_t> body = AMF3::encode_to_bytes(value);
    // An empty result counts as a failed encoding. The stated length includes the marker, so a
    // body of 10 bytes is announced as 11.
    if (body.empty() || body.size() + 1 > 0xFFFFFFFFu) return false;
    put32(out, static_cast<uint32_t>(body.size() + 1));
    out.push_back(AmfPacket::kAvmPlusMarker);
    out.insert(out.end(), body.begin(), body.end());
    return true;
}

}  // namespace

AMF3::amf_object_handle AmfPacket::decodeValue(const uint8_t* data, std::size_t size, std::string* error,
                                               std::size_t* errorOffset) {
    auto report = [&](std::size_t at, const std::string& why) {
        if (error) *error = why;
        if (errorOffset) *errorOffset = at;
    };
    if (size == 0 || data[0] != kAvmPlusMarker) {
        char text[64];
        if (size == 0) std::snprintf(text, sizeof text, "empty value");
        else std::snprintf(text, sizeof text, "value is not AMF3 (AMF0 marker 0x%02x)", data[0]);
        report(0, text);
        return {};
    }
    AMF3::decode_result r = AMF3::decode_bytes(data + 1, size - 1, true);
    if (!r.ok) {
        // The decoder counts from the byte after the marker, so its offset 4 is offset 5 of the
        // value.
        report(r.error_offset + 1, r.error);
        return {};
    }
    return r.value;
}

bool AmfPacket::decode(const uint8_t* data, std::size_t size, std::size_t bodiesToRead) {
    // Clears what an earlier decode left, so a packet can be reused. After a failure, the entries
    // read before it remain in the lists.
    version = 0;
    headers.clear();
    messages.clear();
    m_error.clear();
    m_errorOffset = 0;
    Reader in(data, size);
    auto failAt = [this](std::size_t at, const std::string& why) {
        m_error = why;
        m_errorOffset = at;
        return false;
    };
    // A value of the stated length starting at the reader's position; its own offsets are made absolute.
    auto value = [&](uint32_t length, AMF3::amf_object_handle& out, bool read) {
        const std::size_t at = in.pos();
        if (length > in.left())
            return failAt(at, "value of " + std::to_string(length) + " bytes past the " + std::to_string(in.left()) +
                                  " bytes left");
        if (!read) {
            // The length is tested first, since an empty value at the end of the packet has no
            // byte to look at.
            if (length == 0 || in.here()[0] != kAvmPlusMarker) return failAt(at, "value is not AMF3");
            in.skip(length);
            return true;
        }
        std::string why;
        std::size_t where = 0;
        out = decodeValue(in.here(), length, &why, &where);
        // For a value starting at byte 20 with an error at its offset 5, the reported place is 25.
        if (out.isnull()) return failAt(at + where, why);
        in.skip(length);
        return true;
    };

    uint16_t headerCount = 0;
    if (!in.u16(version) || !in.u16(headerCount)) return failAt(in.pos(), "packet shorter than its version and header count");
    for (uint16_t i = 0; i < headerCount; ++i) {
        AmfPacketHeader h;
        uint8_t must = 0;
        uint32_t length = 0;
        const std::size_t at = in.pos();
        if (!in.text(h.name) || !in.u8(must) || !in.u32(length))
            return failAt(at, "header " + std::to_string(i) + " is cut short");
        h.mustUnderstand = must != 0;
        // Header values are decoded only with kEveryBody; asking for one body, or for any other
        // number, leaves them as null handles.
        if (!value(length, h.value, bodiesToRead == kEveryBody)) return false;
        headers.push_back(std::move(h));
    }
    uint16_t messageCount = 0;
    if (!in.u16(messageCount)) return failAt(in.pos(), "packet ends before its message count");
    for (uint16_t i = 0; i < messageCount; ++i) {
        AmfPacketMessage m;
        uint32_t length = 0;
        const std::size_t at = in.pos();
        if (!in.text(m.target) || !in.text(m.response) || !in.u32(length))
            return failAt(at, "message " + std::to_string(i) + " is cut short");
        if (!value(length, m.body, i < bodiesToRead)) return false;
        messages.push_back(std::move(m));
    }
    if (in.left() != 0) return failAt(in.pos(), std::to_string(in.left()) + " bytes after the last message");
    return true;
}

// A failure midway drops the partial buffer. A written packet has at least 6 bytes, the version
// and two counts, so an empty result can only mean failure.
std::vector<uint8_t> AmfPacket::encode() const {
    std::vector<uint8_t> out;
    if (headers.size() > 0xFFFF || messages.size() > 0xFFFF) return {};
    put16(out, version);
    put16(out, static_cast<uint16_t>(headers.size()));
    for (const auto& h : headers) {
        if (!putText(out, h.name)) return {};
        out.push_back(h.mustUnderstand ? 1 : 0);
        if (!putValue(out, h.value)) return {};
    }
    put16(out, static_cast<uint16_t>(messages.size()));
    for (const auto& m : messages) {
        if (!putText(out, m.target) || !putText(out, m.response) || !putValue(out, m.body)) return {};
    }
    return out;
}
