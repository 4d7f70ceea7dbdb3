#pragma once
// Small builders that tests of the server API share: bytes from hex text, trees from JSON, tree equality.

#include "AMF3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lvgateway {

// "09 05 01" -> {0x09, 0x05, 0x01}; spaces are ignored.
std::vector<uint8_t> hexBytes(const std::string& hex);
std::string toHex(const std::vector<uint8_t>& bytes);

// The same shape and values: type, member names, class names, scalars, bytes and children in order.
// Dates compare by their milliseconds. Writes the first difference to *why.
bool sameTree(const AMF3::amf_object_handle& a, const AMF3::amf_object_handle& b, std::string* why = nullptr);

// The tree of a JSON text (see AmfJson.h); aborts the test program when the text is not JSON, since
// that is a mistake in the test itself.
AMF3::amf_object_handle amf(const std::string& json);

}  // namespace lvgateway
