// Feeds arbitrary bytes to the scenario script reader as the player hands a script over. Every input is
// either a tree or a refusal, never a crash, a read outside the bytes, or a leak (the sanitizers see the
// partial trees an error unwinds); a tree is walked whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "CCLog.h"
#include "ScenarioJson.h"
#include "ScenarioParse.h"

namespace {
volatile std::size_t g_sink;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CCSetLogLevel(CCLogLevel::Silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A heap copy of exactly the input's size, so a read past the end is reported.
    std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
    if (size) std::memcpy(buffer.get(), data, size);
    std::string trace;
    bool ok = false;
    const int length = static_cast<int>(size);
    std::unique_ptr<Node> root(scenarioParse(buffer.get(), length, trace, ok));
    if (ok != (root != nullptr)) std::abort();
    if (root) {
        if (root->type != Node::kList || root->children.empty()) std::abort();
        g_sink = g_sink + scenariojson::toJson(root.get()).size();
    }
    g_sink = g_sink + trace.size();
    return 0;
}
