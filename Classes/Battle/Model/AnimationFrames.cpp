/*
 * Answers how long an animation's scene lasts and on which frames it hits, from animation files
 * parsed on first use. Both queries share one cache, which has no lock, so calls must come from
 * one thread at a time.
 */
#include "AnimationFrames.h"

#include "CCFileUtils.h"
#include "CCFlashFile.h"
#include "CCFlashFileRecords.h"
#include "CCLog.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// By full path, so that files of another search path are read afresh.
std::map<std::string, std::shared_ptr<const CCFlashFile>>& files() {
    static std::map<std::string, std::shared_ptr<const CCFlashFile>> cache;
    return cache;
}

// The shared pointer keeps a file alive for its caller even if clear() empties the cache
// meanwhile.
std::shared_ptr<const CCFlashFile> fileOf(const std::string& animation) {
    CCFileUtils* utils = CCFileUtils::sharedFileUtils();
    const std::string path = utils->fullPathForFilename("flash/" + animation + ".bin");
    auto found = files().find(path);
    if (found != files().end()) return found->second;
    unsigned long size = 0;
    unsigned char* data = utils->getFileData(path.c_str(), "rb", &size);
    std::shared_ptr<const CCFlashFile> file;
    if (data) {
        file = CCFlashFile::parse(std::vector<uint8_t>(data, data + size), animation);
        // The parser was given a copy of the bytes, so the buffer is freed here.
        delete[] data;
    } else {
        CCLogError("AnimationFrames", "no animation \"%s\": its scenes last no frame", animation.c_str());
    }
    // A failed read is stored too, as null, so it is neither retried nor logged again until
    // clear().
    files().emplace(path, file);
    return file;
}

}  // namespace

int AnimationFrames::sceneFrames(const std::string& animation, int scene) {
    const auto file = fileOf(animation);
    if (!file || scene < 0 || static_cast<std::size_t>(scene) >= file->scenes().size()) return 0;
    return std::max(0, static_cast<int>(file->scenes()[static_cast<std::size_t>(scene)].length));
}

std::vector<int> AnimationFrames::hitFrames(const std::string& animation, int scene) {
    std::vector<int> hits;
    const auto file = fileOf(animation);
    if (!file || scene < 0 || static_cast<std::size_t>(scene) >= file->scenes().size()) return hits;
    for (const CCFlashLayerRecord& layer : file->scenes()[static_cast<std::size_t>(scene)].layers)
        if (layer.isKind(CCFlashLayerKind::Event) && layer.name == "(atk_point)")
            for (const CCFlashEvent& e : layer.events) hits.push_back(static_cast<int>(e.frame));
    // Layers are read one after another, so 12, 30 from one and 8 from the next become 8, 12, 30.
    // Equal frames stay as separate hits.
    std::sort(hits.begin(), hits.end());
    return hits;
}

void AnimationFrames::clear() { files().clear(); }
