/*
 * Turns a small binary point list into a node of coloured squares. createCharacterParticle checks
 * the app setting and the kind before it touches a file, then hands the bytes to readParticleFile,
 * which accepts only an exact layout. Each accepted point becomes one child sprite of the returned
 * node, and every refusal on the way ends in a null result.
 */
#include "CharacterCommon.h"

#include <cstdlib>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCValue.h"
#include "GameManager.h"

namespace CharacterCommon {

namespace {

constexpr int kParticleKind = 7;
constexpr std::size_t kHeader = 6, kPointSize = 8;

// The casts keep bytes of 0x80 and above from turning negative: 0x34, 0x12 gives 0x1234. The
// caller must have checked that at + 1 lies inside the string.
int u16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

bool readParticleFile(const std::string& bytes, std::vector<ParticlePoint>& points) {
    points.clear();
    if (bytes.size() < kHeader || bytes.compare(0, 4, "PTC1") != 0) return false;
    const std::size_t count = static_cast<std::size_t>(u16(bytes, 4));
    // This exact match is what keeps the reads in the loop inside the string: a count of 3 needs 6
    // + 3 * 8 = 30 bytes, so 29 or 31 are refused. A count of 0 in 6 bytes passes with no points.
    if (bytes.size() != kHeader + count * kPointSize) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kHeader + i * kPointSize;
        ParticlePoint p;
        // u16 yields 0 to 65535; narrowing to 16 bits brings the sign back, so 0xFFFF becomes -1.
        p.x = static_cast<int16_t>(u16(bytes, at));
        p.y = static_cast<int16_t>(u16(bytes, at + 2));
        p.r = static_cast<unsigned char>(bytes[at + 4]);
        p.g = static_cast<unsigned char>(bytes[at + 5]);
        p.b = static_cast<unsigned char>(bytes[at + 6]);
        p.size = static_cast<unsigned char>(bytes[at + 7]);
        points.push_back(p);
    }
    return true;
}

CCNode* createCharacterParticle(const int& kind, const int& number) {
    CCDictionary* settings = GameManager::sharedGameManager()->getAppSettings();
    const CCString* enabled = settings ? settings->valueForKey("104") : nullptr;
    // A value that is not a number also reads as 0 and counts as off.
    if (!enabled || std::atoi(enabled->getCString()) == 0 || kind != kParticleKind) return nullptr;
    const std::string file = "flash/LR_0_" + std::to_string(number) + ".ptc";
    auto bytes = CCFileUtils::sharedFileUtils()->getFileBytes(file);
    if (!bytes) return nullptr;
    std::vector<ParticlePoint> points;
    if (!readParticleFile(std::string(bytes->begin(), bytes->end()), points)) {
        CCLogError("CharacterCommon", "particle file '%s' (%zu bytes) is not a point list; no particle", file.c_str(),
                   bytes->size());
        return nullptr;
    }
    CCNode* node = CCNode::create();
    for (const ParticlePoint& p : points) {
        CCSprite* dot = CCSprite::create();
        // The sprite has no picture, so this rectangle gives it its extent: size 4 makes a 4 by 4
        // square.
        dot->setTextureRect(CCRect(0, 0, p.size, p.size));
        dot->setColor(ccc3(p.r, p.g, p.b));
        dot->setPosition(CCPoint(static_cast<float>(p.x), static_cast<float>(p.y)));
        node->addChild(dot);
    }
    return node;
}

}  // namespace CharacterCommon
