#pragma once
// bfcrypt enc|dec --key KEY IN OUT
//
// The whole-file form of the game's files: `enc` pads the input with 1 to 8 zero bytes to a multiple
// of 8 and enciphers it; `dec` deciphers and drops the trailing zero bytes. Exit status 0 on success,
// 2 with a message on bad arguments or an input that cannot be read (a folder, say), 1 with a message
// when the input is not a whole enciphered file or the output cannot be written.

#include <ostream>
#include <string>
#include <vector>

namespace bfcrypt {

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bfcrypt
