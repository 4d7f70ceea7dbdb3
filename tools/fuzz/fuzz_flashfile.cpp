// Feeds arbitrary bytes to the animation file parser; everything it accepts is walked so that every
// record, name and picture view is touched.

#include "CCFlashFile.h"
#include "CCLog.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

volatile std::size_t g_sink;

void walk(const CCFlashLayerRecord& layer, int depth) {
    g_sink = g_sink + layer.name.size() + layer.events.size() + layer.tracks.image.size();
    for (const auto& key : layer.tracks.image) g_sink = g_sink + key.value.size();
    if (layer.image) g_sink = g_sink + layer.image->name.size();
    if (layer.definition && depth < 64)
        for (const auto& child : layer.definition->children) walk(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected input logs why; over millions of inputs only a crash report should show.
    CCSetLogLevel(CCLogLevel::Silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    auto file = CCFlashFile::parse(std::vector<uint8_t>(data, data + size), "fuzz");
    if (!file) return 0;
    g_sink = g_sink + file->embeddedSheetPlist().size() + file->embeddedSheetImage().size();
    for (const auto& image : file->images()) {
        std::string_view bytes = file->imageData(*image);
        if (!bytes.empty()) g_sink = g_sink + static_cast<unsigned char>(bytes.back());
    }
    for (const auto& scene : file->scenes())
        for (const auto& layer : scene.layers) walk(layer, 0);
    return 0;
}
