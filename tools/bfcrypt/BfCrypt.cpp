/*
 * Parses the command line, reads the whole input into memory, passes it through SOutil in one
 * direction and writes the result. OUT is not opened until the arguments, the read and the cipher
 * step have all succeeded, so a run that fails earlier leaves an existing OUT untouched.
 */
#include "BfCrypt.h"

#include "CCFileUtils.h"
#include "SOutil.h"

#include <fstream>
#include <optional>

namespace bfcrypt {

namespace {

constexpr const char* kUsage =
    "usage: bfcrypt enc|dec --key KEY IN OUT\n"
    "  enc  pad IN with zero bytes to a multiple of 8 and encipher it into OUT\n"
    "  dec  decipher IN into OUT and drop its trailing zero bytes\n";

int usage(std::ostream& err, const std::string& problem) {
    err << "bfcrypt: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    std::string mode, key, in, outPath;
    bool haveKey = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--key") {
            if (i + 1 >= args.size()) return usage(err, "--key needs a value");
            key = args[++i];
            // Kept apart from key so that a missing option and an empty value get different
            // messages.
            haveKey = true;
        } else if (mode.empty()) {
            // The first word that is not --key is the mode and later ones are files, so the option
            // may stand anywhere: enc a --key K b gives enc with a and b.
            mode = args[i];
        } else {
            files.push_back(args[i]);
        }
    }
    if (mode != "enc" && mode != "dec") return usage(err, mode.empty() ? "no mode given" : "unknown mode '" + mode + "'");
    if (!haveKey) return usage(err, "--key KEY is required");
    if (key.empty()) return usage(err, "the key is empty");
    if (files.size() != 2) return usage(err, "expected IN and OUT, got " + std::to_string(files.size()) + " file names");
    in = files[0];
    outPath = files[1];

    std::string why;
    const std::optional<std::string> input = CCFileUtils::readWholeFile(in, &why);
    if (!input) return usage(err, "cannot read '" + in + "': " + why);
    const std::string& bytes = *input;

    std::string result;
    if (mode == "enc") {
        result = SOutil::encipherWhole(bytes, key);
    } else if (!SOutil::decipherWhole(bytes, key, &result)) {
        err << "bfcrypt: '" << in << "' is " << bytes.size()
            << " bytes, not a multiple of 8: not an enciphered file\n";
        return 1;
    }
    // The input is fully in memory by now, so OUT may name the same file as IN.
    std::ofstream output(outPath, std::ios::binary | std::ios::trunc);
    output.write(result.data(), static_cast<std::streamsize>(result.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream test must come
    // after it.
    output.close();
    if (!output) {
        err << "bfcrypt: cannot write '" << outPath << "'\n";
        return 1;
    }
    return 0;
}

}  // namespace bfcrypt
