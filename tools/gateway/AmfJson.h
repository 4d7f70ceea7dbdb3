#pragma once
// JSON text to an AMF3 value tree, keeping the member order of objects (the game's readers do not care,
// but replies written as fixtures should travel exactly as written).
//
// Mapping: null -> null; true/false; a number written without a fraction or exponent -> an integer when
// it fits AMF3's 29 bits, otherwise a double; any other number -> a double; strings -> strings (with the
// leading-integer reading that decoded strings get); arrays -> dense arrays; objects -> anonymous objects.

#include "AMF3.h"

#include <string>

namespace lvgateway {

// The value, or the null handle with *error set when the text is not one JSON value.
AMF3::amf_object_handle amfFromJson(const std::string& text, std::string* error = nullptr);

}  // namespace lvgateway
