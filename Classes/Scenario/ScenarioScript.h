#pragma once
// A script file's bytes as the player reads them: an enciphered script (a key given) whose size is a
// multiple of 8 is deciphered block by block with it, any other is taken as it stands (a size rule the
// deployed scripts rely on); then a UTF-8 byte-order mark is skipped and trailing zero bytes (the
// cipher's padding) are cut.

#include <string>

#include "ScenarioParse.h"

namespace scenario {

std::string scriptText(std::string bytes, const std::string& key);

// The tree of the script's bytes, or null when it breaks the grammar (logged with the source's name,
// line and column; where gets the place).
Node* parseScript(const std::string& bytes, const std::string& key, const std::string& source,
                  ScenarioSyntaxError* where = nullptr);

}  // namespace scenario
