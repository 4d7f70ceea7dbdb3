#pragma once
// The remoting envelope: an AMF0 packet (version, headers, messages) whose header values and message
// bodies switch to AMF3 with the marker 0x11. All multi-byte numbers are big-endian.
//
// This reads and writes the envelope of any version; what a client accepts (version 0 replies with one
// message) is the client's business.

#include "AMF3.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct AmfPacketHeader {
    std::string name;
    bool mustUnderstand = false;
    AMF3::amf_object_handle value;
};

struct AmfPacketMessage {
    std::string target;
    std::string response;
    AMF3::amf_object_handle body;
};

class AmfPacket {
public:
    // The AMF0 marker that switches a value to AMF3.
    static constexpr uint8_t kAvmPlusMarker = 0x11;

    uint16_t version = 0;
    std::vector<AmfPacketHeader> headers;
    std::vector<AmfPacketMessage> messages;

    // Reads a whole packet: every value must fill its stated length exactly and the last message must end
    // at the end of the bytes. False on anything else, with error() and errorOffset() telling why and where.
    // Only the first bodiesToRead message bodies are decoded; header values and later bodies are checked
    // for their AMF3 marker and length only and keep null handles, so a reader that uses one message does
    // not pay for (or hold) trees it never looks at.
    static constexpr std::size_t kEveryBody = static_cast<std::size_t>(-1);
    bool decode(const uint8_t* data, std::size_t size, std::size_t bodiesToRead = kEveryBody);
    const std::string& error() const { return m_error; }
    std::size_t errorOffset() const { return m_errorOffset; }

    // The packet's bytes; empty when a name is longer than 65535 bytes or a value cannot be written.
    std::vector<uint8_t> encode() const;

    // One header value or message body of exactly size bytes: the marker 0x11 and one AMF3 value filling
    // the rest. Null when it is anything else. (An AMF3 undefined comes back as an undefined node.)
    static AMF3::amf_object_handle decodeValue(const uint8_t* data, std::size_t size, std::string* error = nullptr,
                                               std::size_t* errorOffset = nullptr);

private:
    std::string m_error;
    std::size_t m_errorOffset = 0;
};
