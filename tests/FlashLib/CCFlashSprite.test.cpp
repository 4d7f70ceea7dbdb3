/*
 * Checks flash sprites from their colour arithmetic down to the pixels they leave in the frame.
 * Most tests write a small picture to disk, build a sprite from it, set multiplier or offset
 * layers, then compare the vertices or read back a drawn frame. The expected pixels come from
 * small CPU models of the shader programs and of GL blending, so drawing is checked against a
 * second calculation. Later tests count draw calls, which requires sprites cut from one shared
 * texture. The order in which nodes are added matters wherever pictures overlap.
 */
#include "CCFlashSprite.h"

#include "CCClippingNode.h"
#include "CCFlashPlayer.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCTexture2D.h"
#include "CCMovieClip.h"
#include "CCNotificationCenter.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTextureCache.h"
#include "FlashTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace flashtest;
using flashwriter::Pixel;

namespace {

// Adds picture making to the GL fixture. The sprites it returns are already children of the
// running scene, so a test can set properties and draw at once.
class FlashSpriteTest : public FlashGLTest {
protected:
    // A sprite of a w × h picture of one colour, centred at (cx, cy) in the running scene.
    CCFlashSprite* spriteOf(Pixel colour, float cx, float cy, int w = 20, int h = 20) {
        // The counter gives each picture of a test its own path. With one shared name, a texture
        // cached by path could stand in for the new colour.
        const std::string path = writeFile("pic_" + std::to_string(m_pictures++) + ".png", solid(w, h, colour));
        CCFlashSprite* sprite = CCFlashSprite::create(path.c_str());
        // A failed creation is handed back as null and nothing joins the scene, so callers assert
        // the pointer before using it.
        if (sprite) {
            sprite->setPosition(ccp(cx, cy));
            scene->addChild(sprite);
        }
        return sprite;
    }
    int m_pictures = 0;
};

// --- the colour model, as it lands in the vertices ------------------------------------------------------------

struct ColourCase {
    const char* name;
    bool opacityModifiesRGB;
    // The three multiplier layers as fractions of 1, handed to setColor, setSelfColor and
    // setProgrammableColor in that order.
    ccColor4F base, self, programmable;
    // Expected 8-bit results: after truncation and, when opacityModifiesRGB is set, after
    // multiplying by the opacity.
    ccColor3B displayed;
    uint8_t opacity;
};

// Products are cut down, not rounded. In the third row red is 255 × 0.5 = 127.5, which gives 127,
// and blue is 255 × 0.2 = 51.
const ColourCase kColourCases[] = {
    {"premultiplied: base alpha 128 darkens white to 128", true, {1, 1, 1, 128 / 255.f}, {1, 1, 1, 1}, {1, 1, 1, 1},
     {128, 128, 128}, 128},
    {"straight alpha: white stays white, alpha 128", false, {1, 1, 1, 128 / 255.f}, {1, 1, 1, 1}, {1, 1, 1, 1},
     {255, 255, 255}, 128},
    // 255 × 0.5 × 0.5 = 63.75, truncated.
    {"the three layers multiply and truncate", false, {1, 0.5f, 1, 1}, {0.5f, 1, 1, 1}, {1, 0.5f, 0.2f, 1},
     {127, 63, 51}, 255},
    // A = 255 × 0.5 × 0.5 = 63.75 -> 63; r = 255 × (63.75 / 255) = 63.
    {"self and programmable alpha premultiply every channel", true, {1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f},
     {63, 63, 63}, 63},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on
// failure, so it has to stay in the same namespace as ColourCase.
inline void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class SpriteColours : public FlashSpriteTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SpriteColours, reachTheVerticesAsTheLayersMultiply) {
    const ColourCase& c = GetParam();
    CCFlashSprite* sprite = spriteOf({255, 255, 255, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    sprite->setOpacityModifyRGB(c.opacityModifiesRGB);
    sprite->setColor(c.base);
    sprite->setSelfColor(c.self);
    sprite->setProgrammableColor(c.programmable);
    EXPECT_EQ(sprite->getColor(), c.displayed);
    EXPECT_EQ(sprite->getOpacity(), c.opacity);
    const ccV3F_C4F_C4F_T2F_Quad& q = sprite->getQuad();
    // The vertices carry the truncated bytes divided by 255, not the exact product: an opacity of
    // 63.75 arrives as 63 / 255. One sprite has one colour, so the four corners must agree.
    for (const ccV3F_C4F_C4F_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        EXPECT_FLOAT_EQ(v->colors.r, c.displayed.r / 255.f);
        EXPECT_FLOAT_EQ(v->colors.b, c.displayed.b / 255.f);
        EXPECT_FLOAT_EQ(v->colors.a, c.opacity / 255.f);
    }
}

INSTANTIATE_TEST_SUITE_P(FlashSprite, SpriteColours, ::testing::ValuesIn(kColourCases));

TEST_F(FlashSpriteTest, offsetLayersAddAndAreLimitedToPlusMinusOne) {
    CCFlashSprite* sprite = spriteOf({255, 255, 255, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    sprite->setOffsetColor({0.8f, -0.7f, 0.1f, 0});
    sprite->setProgrammableOffsetColor({0.5f, -0.6f, 0.2f, 0});
    sprite->setSelfOffsetColor({0, 0, 0.3f, 0});
    const ccColor4F o = sprite->getOffsetColor();
    EXPECT_FLOAT_EQ(o.r, 1.0f);
    EXPECT_FLOAT_EQ(o.g, -1.0f);
    // Three float additions need not land exactly on 0.6, hence the tolerance. The limited
    // channels are set to the bound itself.
    EXPECT_NEAR(o.b, 0.6f, 1e-6);
    EXPECT_NEAR(sprite->getQuad().tr.offsetColors.b, 0.6f, 1e-6);
}

TEST_F(FlashSpriteTest, flippingTwiceToTheSameValueKeepsTheTextureCoordinates) {
    CCFlashSprite* sprite = spriteOf({255, 255, 255, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    const float left = sprite->getQuad().bl.texCoords.u;
    sprite->setFlipX(true);
    const float flipped = sprite->getQuad().bl.texCoords.u;
    EXPECT_NE(flipped, left);
    // A setter that swapped the coordinates on each call would undo the flip here. Repeating the
    // same value has to leave them alone.
    sprite->setFlipX(true);
    EXPECT_EQ(sprite->getQuad().bl.texCoords.u, flipped);
    sprite->setFlipX(false);
    EXPECT_EQ(sprite->getQuad().bl.texCoords.u, left);
}

TEST_F(FlashSpriteTest, aPremultipliedPictureBlendsWithOneAndAStraightOneWithSourceAlpha) {
    CCFlashSprite* sprite = spriteOf({10, 20, 30, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->getTexture()->hasPremultipliedAlpha());
    // In GL's numbering 1 is GL_ONE, 770 is GL_SRC_ALPHA and 771 is GL_ONE_MINUS_SRC_ALPHA.
    EXPECT_EQ(sprite->getBlendFunc(), (ccBlendFunc{1, 771}));
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    CCFlashSprite* bare = CCFlashSprite::create();
    ASSERT_TRUE(bare);
    // Without a texture there is no premultiplied flag to follow, so updateBlendFunc has to settle
    // on straight alpha and colours that opacity leaves alone.
    bare->setTexture(nullptr);
    bare->updateBlendFunc();
    EXPECT_EQ(bare->getBlendFunc(), (ccBlendFunc{770, 771}));
    EXPECT_FALSE(bare->isOpacityModifyRGB());
}

// --- drawing -------------------------------------------------------------------------------------------------------

TEST_F(FlashSpriteTest, drawsItsPictureWhereItStandsAndNothingAround) {
    CCFlashSprite* sprite = spriteOf({200, 40, 10, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(200, 40, 10, 255)));
    // The 20 x 20 picture centred on 100 covers 90 to 110 both ways. 91 is just inside a corner,
    // while 89 and 111 are just outside the edges.
    EXPECT_TRUE(near(gl.pixelAt(91, 91), ccc4(200, 40, 10, 255)));
    EXPECT_EQ(gl.pixelAt(89, 100), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(111, 100), ccc4(0, 0, 0, 255));
}

TEST_F(FlashSpriteTest, aClipRectangleOfTheLeftHalfShowsTheLeftHalfOfThePicture) {
    // Left half red, right half green.
    const auto png = lvtest::makePNG(20, 10, [](int x, int) { return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 255, 0, 255); });
    const std::string path = writeFile("halves.png", std::string(png.begin(), png.end()));
    CCFlashSprite* sprite = CCFlashSprite::create(path.c_str());
    ASSERT_TRUE(sprite);
    // With the anchor in the corner the picture covers x 100 to 120 and turns green at 110, so the
    // probes below are plain offsets from 100.
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setPosition(ccp(100, 100));
    scene->addChild(sprite);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(115, 105), ccc4(0, 255, 0, 255)));
    // Clip to the left quarter: the drawn u runs to 0.25, so only red is shown and only up to x = 5.
    sprite->setClip(CCRect(0, 0, 5, 10));
    sprite->setClipEnable(true);
    gl.drawNode(scene);
    EXPECT_TRUE(near(gl.pixelAt(102, 105), ccc4(255, 0, 0, 255)));
    // 107 lies in the red half but past the clip edge at 105. Without the clip it would read red,
    // so black here shows that the cut is at 5 and not at the colour border.
    EXPECT_EQ(gl.pixelAt(107, 105), ccc4(0, 0, 0, 255));
    EXPECT_EQ(gl.pixelAt(115, 105), ccc4(0, 0, 0, 255));
}

TEST_F(FlashSpriteTest, aSpriteThatIsNotDrawableDrawsNothingButStillTintsItsChildren) {
    CCFlashSprite* parent = spriteOf({255, 255, 255, 255}, 100, 100);
    ASSERT_TRUE(parent);
    const std::string path = writeFile("child.png", solid(10, 10, {255, 255, 255, 255}));
    CCFlashSprite* child = CCFlashSprite::create(path.c_str());
    ASSERT_TRUE(child);
    child->setPosition(ccp(40, 10));  // parent space: the child's centre at (130, 100)
    parent->addChild(child);
    parent->setDrawable(false);
    // The child is white and has no colour of its own, so red at its centre can only have come
    // from the parent, although the parent draws nothing.
    parent->setColor({1, 0, 0, 1});
    gl.drawNode(scene);
    EXPECT_EQ(gl.pixelAt(100, 100), ccc4(0, 0, 0, 255));
    EXPECT_TRUE(near(gl.pixelAt(130, 100), ccc4(255, 0, 0, 255)));
}

TEST_F(FlashSpriteTest, aHalfTransparentParentPassesItsColourUnpremultipliedToItsChildren) {
    CCFlashSprite* parent = spriteOf({255, 255, 255, 255}, 100, 100);
    const std::string path = writeFile("child.png", solid(10, 10, {255, 255, 255, 255}));
    CCFlashSprite* child = CCFlashSprite::create(path.c_str());
    ASSERT_TRUE(parent && child);
    parent->addChild(child);
    parent->setColor({1, 1, 1, 1});
    // Opacity becomes 255 × 0.5 = 127.5, cut to 127, and this value reaches both the parent's
    // vertices and the child.
    parent->setSelfColor({1, 0.5f, 1, 0.5f});
    // The parent's own vertices are premultiplied (green 255 x 0.5 x 0.5), the child gets the colour
    // before that and premultiplies it once, with its own opacity.
    EXPECT_EQ(parent->getColor(), ccc3(127, 63, 127));
    EXPECT_EQ(child->getColorUnmodified(), ccc3(255, 127, 255));
    EXPECT_EQ(child->getRealOpacity(), 127);
    // Traced for green: the child receives 127 and multiplies it by 127 / 255, giving 63.2, cut to
    // 63. Had it received the parent's premultiplied 63, the result would be about 31.
    EXPECT_EQ(child->getColor(), ccc3(127, 63, 127));
}

TEST_F(FlashSpriteTest, multiplierAndOffsetColoursCombineThroughThreeNestedLevels) {
    // clip (self colour) > clip (self offset) > sprite (self colour and offset).
    CCMovieClip* outer = CCMovieClip::create(false);
    CCMovieClip* inner = CCMovieClip::create(false);
    const std::string path = writeFile("grey.png", solid(20, 20, {200, 200, 200, 255}));
    CCFlashSprite* sprite = CCFlashSprite::create(path.c_str());
    ASSERT_TRUE(outer && inner && sprite);
    // The tree is complete before any colour is set, so each setter has to push its change down
    // through existing descendants.
    scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(sprite);
    sprite->setPosition(ccp(100, 100));
    outer->setSelfColor({1, 0.5f, 1, 1});
    inner->setSelfOffsetColor({0, 0, 0.2f, 0});
    inner->setSelfColor({0.5f, 1, 1, 1});
    sprite->setSelfColor({1, 1, 0.5f, 1});
    sprite->setSelfOffsetColor({0.1f, 0, 0, 0});
    // The inner clip receives (1, 0.5, 1, 1) as its base and passes (0.5, 0.5, 1, 1) on; the sprite's
    // colour is 255 × 0.5 = 127 (truncated) for red and green, 255 × 0.5 = 127 for blue by its own layer.
    EXPECT_EQ(sprite->getColor(), ccc3(127, 127, 127));
    // T × C + T.a × C.a × O: red 200/255 × 127/255 + 0.1, green 200/255 × 127/255, blue + 0.2.
    auto channel = [](float t, float c, float o) {
        return static_cast<uint8_t>(std::lround(std::clamp(t * c + o, 0.f, 1.f) * 255));
    };
    const float t = 200 / 255.f, c = 127 / 255.f;
    EXPECT_TRUE(near(drawAndRead(100, 100), ccc4(channel(t, c, 0.1f), channel(t, c, 0), channel(t, c, 0.2f), 255)));
}

// --- the six programs on a known picture -----------------------------------------------------------------------------

struct ShaderCase {
    // Selects both the program put on the sprite and the branch of reference that predicts its
    // result.
    CCFlashPlayer::ShaderKind kind;
    ccColor4F offset;
};

// The program's result for texel t, vertex colour c and offset o, from their documented formulas.
ccColor4F reference(CCFlashPlayer::ShaderKind kind, ccColor4F t, ccColor4F c, ccColor4F o) {
    // Multiplies texel and vertex colour per channel, then adds the offset scaled by k. The alpha
    // channel follows the same rule.
    auto mix = [&](float k) {
        return ccColor4F{t.r * c.r + k * o.r, t.g * c.g + k * o.g, t.b * c.b + k * o.b, t.a * c.a + k * o.a};
    };
    // kShaderMult scales the offset by the texel's alpha alone; the other kinds also take the
    // vertex alpha into account.
    const ccColor4F m = mix(kind == CCFlashPlayer::kShaderMult ? t.a : t.a * c.a);
    // Brightness is taken after the offset, so an offset shifts the grey too. For the texel (0.4,
    // 0.6, 0.2) y is about 0.495, and a red offset of 0.1 lifts it to about 0.525.
    const float y = 0.299f * m.r + 0.587f * m.g + 0.114f * m.b;
    switch (kind) {
        case CCFlashPlayer::kShaderAddColor: return m;
        case CCFlashPlayer::kShaderMult: return {m.r * m.a, m.g * m.a, m.b * m.a, m.a * m.a};
        case CCFlashPlayer::kShaderSepia: return {y, 0.691588785f * y, 0.401869f * y, m.a};
        case CCFlashPlayer::kShaderGray: return {y, y, y, m.a};
        case CCFlashPlayer::kShaderDark: return {0.5f * y, 0.5f * y, 0.5f * y, m.a};
        case CCFlashPlayer::kShaderPurple: return {0.8f * m.r, 0.4f * m.g, 0.7f * m.b, m.a};
    }
    // Reached for a value outside the six kinds; the switch returns for each of those.
    return m;
}

// What the frame holds after drawing src with (ONE, ONE_MINUS_SRC_ALPHA) over opaque black.
ccColor4B overBlack(ccColor4F src) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    // Black adds nothing to the colour channels, so the background counts for alpha alone: a
    // source alpha of 0.5 keeps 0.5 of the background's 1, and the frame stays opaque.
    const float keep = 1 - std::clamp(src.a, 0.f, 1.f);
    return ccc4(byte(src.r), byte(src.g), byte(src.b), byte(src.a + keep));
}

inline void PrintTo(const ShaderCase& c, std::ostream* os) { *os << "shader kind " << static_cast<int>(c.kind); }

class SpritePrograms : public FlashSpriteTest, public ::testing::WithParamInterface<ShaderCase> {};

TEST_P(SpritePrograms, drawAKnownTexelAsTheirFormulaSays) {
    const ShaderCase& c = GetParam();
    CCFlashSprite* sprite = spriteOf({102, 153, 51, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    sprite->setSelfOffsetColor(c.offset);
    CCFlashPlayer::setShaderProgramRecursive(sprite, c.kind);
    // The pixel comparison means something only if the sprite really holds the program under test,
    // so this is settled first.
    ASSERT_EQ(sprite->getShaderProgram(), CCFlashPlayer::getShaderProgram(c.kind));
    const ccColor4F texel{102 / 255.f, 153 / 255.f, 51 / 255.f, 1};
    // No multiplier was set, so the vertex colour is white. For kShaderAddColor the offset (0.2,
    // -0.1, 0) turns (0.4, 0.6, 0.2) into (0.6, 0.5, 0.2).
    EXPECT_TRUE(near(drawAndRead(100, 100), overBlack(reference(c.kind, texel, {1, 1, 1, 1}, c.offset))));
}

TEST_P(SpritePrograms, areRebuiltInPlaceAfterALostContextAndDrawAsBefore) {
    const ShaderCase& c = GetParam();
    CCFlashSprite* sprite = spriteOf({102, 153, 51, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    sprite->setSelfOffsetColor(c.offset);
    CCFlashPlayer::setShaderProgramRecursive(sprite, c.kind);
    CCGLProgram* program = CCFlashPlayer::getShaderProgram(c.kind);
    // The reference frame has to be read while the first context is alive; the same sprite is
    // drawn again at the end without touching its properties.
    const ccColor4B before = drawAndRead(100, 100);
    const GLuint nameBefore = program->getProgram();

    ASSERT_TRUE(gl.loseContext());
    // The shaders are reloaded first and the foreground notification follows; both come before the
    // second draw.
    CCFlashPlayerShaderReload();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("event_come_to_foreground");
    // Nodes keep the object they were given; the reload must have refilled that very object.
    EXPECT_EQ(CCFlashPlayer::getShaderProgram(c.kind), program);
    EXPECT_EQ(sprite->getShaderProgram(), program);
    // An unchanged pointer could still carry a name from the lost context, so GL itself is asked.
    // Old and new names are printed but not compared, since a new context may hand out the same
    // number.
    EXPECT_TRUE(glIsProgram(program->getProgram())) << "old name " << nameBefore << ", now " << program->getProgram();
    EXPECT_TRUE(near(drawAndRead(100, 100), before));
}

INSTANTIATE_TEST_SUITE_P(FlashSprite, SpritePrograms,
                         ::testing::Values(ShaderCase{CCFlashPlayer::kShaderAddColor, {0.2f, -0.1f, 0, 0}},
                                           ShaderCase{CCFlashPlayer::kShaderMult, {0.1f, 0, 0.3f, 0}},
                                           ShaderCase{CCFlashPlayer::kShaderSepia, {0, 0, 0, 0}},
                                           ShaderCase{CCFlashPlayer::kShaderGray, {0.1f, 0, 0, 0}},
                                           ShaderCase{CCFlashPlayer::kShaderDark, {0, 0, 0, 0}},
                                           ShaderCase{CCFlashPlayer::kShaderPurple, {0, 0.2f, 0, 0}}));

TEST_F(FlashSpriteTest, halfTheTexelAlphaOfAHalfTransparentColourGoesToTheOffset) {
    // C = (1, 1, 1, 0.5) and O = (1, 0, 0, 0): kind 0 adds T.a × 0.5 to red.
    CCFlashSprite* sprite = spriteOf({0, 0, 0, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    sprite->setOpacityModifyRGB(false);
    // The picture is black, so texel times colour is zero and the red read back is the offset's
    // share alone.
    sprite->setSelfColor({1, 1, 1, 0.5f});
    sprite->setSelfOffsetColor({1, 0, 0, 0});
    const ccColor4B p = drawAndRead(100, 100);
    // An opacity of 127.5 is cut to 127, so red may read 127 rather than 128; the tolerance of 1
    // allows for both.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 0);
}

TEST_F(FlashSpriteTest, texelsWithoutAlphaAreDiscardedWhateverTheOffset) {
    CCFlashSprite* sprite = spriteOf({0, 0, 0, 0}, 100, 100);
    ASSERT_TRUE(sprite);
    // The offset is at its maximum in all four channels, yet the texel's alpha of 0 must keep it
    // out of the frame, which stays at the clear colour.
    sprite->setSelfOffsetColor({1, 1, 1, 1});
    EXPECT_EQ(drawAndRead(100, 100), ccc4(0, 0, 0, 255));
}

TEST_F(FlashSpriteTest, anUnknownProgramKindIsNullAndLogged) {
    lvtest::LogCapture log;
    // The kinds run from 0 to 5, so 6 is the first value past the end.
    EXPECT_EQ(CCFlashPlayer::getShaderProgram(6), nullptr);
    // The text is matched literally, number included. Changing that message in getShaderProgram
    // breaks this test, even if the function merely moves in its source.
    EXPECT_TRUE(log.contains("function:getShaderProgram line:3579"));
}

TEST_F(FlashSpriteTest, releasingTheStaticProgramsReleasesAllSixAndTheyAreMadeAgain) {
    CCGLProgram* before[CCFlashPlayer::kShaderKindCount];
    for (int k = 0; k < CCFlashPlayer::kShaderKindCount; ++k) {
        before[k] = CCFlashPlayer::getShaderProgram(k);
        ASSERT_TRUE(before[k]) << k;
        // The extra reference keeps each program alive through releaseStaticObject, so its count
        // can still be read afterwards.
        before[k]->retain();
    }
    CCFlashPlayer::releaseStaticObject();
    for (int k = 0; k < CCFlashPlayer::kShaderKindCount; ++k) {
        // Only the test's own reference is left on each old program.
        EXPECT_EQ(before[k]->retainCount(), 1u) << k;
        before[k]->release();
    }
    // Asking for a kind after the release has to build its program afresh, not return null or the
    // released object.
    for (int k = 0; k < CCFlashPlayer::kShaderKindCount; ++k) EXPECT_TRUE(CCFlashPlayer::getShaderProgram(k)) << k;
}

// --- blend modes over a known background -------------------------------------------------------------------------------

ccColor4B blended(ccBlendFunc f, ccColor4F src, ccColor4F dst) {
    // Colour factors differ by channel, while alpha factors are the same for all four. A factor
    // missing from the switch counts as 0, so a new blend mode with another factor needs its case
    // here first.
    auto factor = [](GLenum e, const ccColor4F& s, const ccColor4F& d, int ch) {
        const float sc[4] = {s.r, s.g, s.b, s.a}, dc[4] = {d.r, d.g, d.b, d.a};
        switch (e) {
            case GL_ZERO: return 0.f;
            case GL_ONE: return 1.f;
            case GL_SRC_COLOR: return sc[ch];
            case GL_ONE_MINUS_SRC_COLOR: return 1 - sc[ch];
            case GL_SRC_ALPHA: return s.a;
            case GL_ONE_MINUS_SRC_ALPHA: return 1 - s.a;
            case GL_ONE_MINUS_DST_COLOR: return 1 - dc[ch];
            default: return 0.f;
        }
    };
    const float sc[4] = {src.r, src.g, src.b, src.a}, dc[4] = {dst.r, dst.g, dst.b, dst.a};
    uint8_t out[4];
    for (int ch = 0; ch < 4; ++ch) {
        // Red of mode 4, with source 0.6 over 0.2: 0.6 × (1 - 0.2) + 0.2 × 1 = 0.68, stored as
        // 173. Mode 2 gives 0.6 × 0 + 0.2 × 0.6 = 0.12, stored as 31.
        const float v = sc[ch] * factor(f.src, src, dst, ch) + dc[ch] * factor(f.dst, src, dst, ch);
        out[ch] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    }
    return ccc4(out[0], out[1], out[2], out[3]);
}

class SpriteBlendModes : public FlashSpriteTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpriteBlendModes, mixThePictureWithWhatIsBelowIt) {
    const int mode = GetParam();
    // Over black the terms that multiply by the background would vanish and several modes would
    // look alike, so the clear colour is non-zero and different in each channel.
    gl.setClearColor(ccc4f(0.2f, 0.4f, 0.8f, 1));
    CCFlashSprite* sprite = spriteOf({153, 102, 51, 255}, 100, 100);
    ASSERT_TRUE(sprite);
    const ccBlendFunc f = CCFlashPlayer::blendFuncForMode(mode);
    sprite->setBlendFunc(f);
    const ccColor4F src{153 / 255.f, 102 / 255.f, 51 / 255.f, 1}, dst{0.2f, 0.4f, 0.8f, 1};
    EXPECT_TRUE(near(drawAndRead(100, 100), blended(f, src, dst))) << "mode " << mode;
}

// The upper end of Range is excluded, so the modes are 0 to 5.
INSTANTIATE_TEST_SUITE_P(FlashSprite, SpriteBlendModes, ::testing::Range(0, 6));

// The drawing test above takes both its sprite's function and its expectation from
// blendFuncForMode, so a wrong table entry would agree with itself there. Here the pairs are
// spelled out.
TEST(FlashBlendModes, theTableMatchesTheFormatsModes) {
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(0), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(1), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(2), (ccBlendFunc{GL_ZERO, GL_SRC_COLOR}));
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(3), (ccBlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ZERO}));
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(4), (ccBlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE}));
    EXPECT_EQ(CCFlashPlayer::blendFuncForMode(5), (ccBlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR}));
}

// --- sheet frames ------------------------------------------------------------------------------------------------------------

TEST_F(FlashSpriteTest, aRotatedSheetFrameIsDrawnUpright) {
    // The sheet stores a 4 × 2 frame turned by 90 degrees: 2 wide and 4 high in the texture, red on its
    // top half (the frame's left half) and blue below.
    const auto png = lvtest::makePNG(2, 4, [](int, int y) { return y < 2 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    const std::string path = writeFile("sheet.png", std::string(png.begin(), png.end()));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_TRUE(texture);
    // The rectangle gives the size of the upright frame, 4 x 2, while the texture is 2 x 4; the
    // true flag says that the two are turned against each other.
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 4, 2), true, CCPointZero, CCSize(4, 2));
    CCFlashSprite* sprite = CCFlashSprite::create(frame);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), CCSize(4, 2));
    sprite->setAnchorPoint(ccp(0, 0));
    sprite->setPosition(ccp(100, 100));
    // Ten pixels per texel turn the frame into 40 x 20 on screen, so the probes at 105 and 135,
    // and 105 and 115, fall in the middle of its four corner texels.
    sprite->setScale(10);
    scene->addChild(sprite);
    // The engine's own sprite draws the same frame: both must agree.
    CCSprite* engine = CCSprite::createWithSpriteFrame(frame);
    ASSERT_TRUE(engine);
    engine->setAnchorPoint(ccp(0, 0));
    engine->setPosition(ccp(200, 100));
    engine->setScale(10);
    scene->addChild(engine);
    gl.drawNode(scene);
    for (float x : {105.f, 135.f})
        for (float y : {105.f, 115.f}) {
            // The engine's sprite stands 100 to the right, so the same offset inside the frame is
            // compared.
            const ccColor4B flash = gl.pixelAt(x, y), reference = gl.pixelAt(x + 100, y);
            EXPECT_TRUE(near(flash, reference)) << x << "," << y;
            EXPECT_EQ(flash.a, 255);
        }
    // Two blank or single-coloured results would also agree with each other. Different ends show
    // that red and blue really lie left and right.
    EXPECT_NE(gl.pixelAt(105, 105), gl.pixelAt(135, 105));
}

// --- drawing together ---------------------------------------------------------------------------------------------------------

class FlashSpriteRuns : public FlashSpriteTest {
protected:
    // Cell i (10 x 10) of a sheet of red, green, blue and white cells, centred at (cx, cy) in the scene.
    CCFlashSprite* cellOf(int i, float cx, float cy) {
        // The sheet is loaded on the first call and reused, because pictures can share a draw call
        // only when they share a texture. The fixture takes no reference of its own on it.
        if (!m_sheet) {
            static const ccColor4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
            // Columns 0 to 39 divided by 10 pick colours 0 to 3. The array is static, so the
            // lambda can use it without a capture.
            const auto png = lvtest::makePNG(40, 10, [](int x, int) { return colours[x / 10]; });
            m_sheet = CCTextureCache::sharedTextureCache()->addImage(
                writeFile("cells.png", std::string(png.begin(), png.end())).c_str());
        }
        // i has to be 0 to 3; cell 2, for example, starts at x = 20 and is blue.
        CCFlashSprite* sprite = CCFlashSprite::create(m_sheet, CCRect(static_cast<float>(i * 10), 0, 10, 10));
        if (sprite) {
            sprite->setPosition(ccp(cx, cy));
            scene->addChild(sprite);
        }
        return sprite;
    }
    unsigned int drawCalls() {
        // The counter is reset just before drawing, so the result covers one pass over the scene.
        // That frame stays in place, and callers read its pixels afterwards.
        CCGLStateCache::resetDrawCalls();
        gl.drawNode(scene);
        return CCGLStateCache::drawCalls();
    }
    CCTexture2D* m_sheet = nullptr;
};

TEST_F(FlashSpriteRuns, picturesOfOneTextureDrawTogetherAsEachDrawsAlone) {
    // Each with something of its own in its vertices: multiplier, offset, a clip, a turn; the last one
    // overlaps the one before and must end on top.
    std::vector<CCFlashSprite*> sprites = {cellOf(0, 100, 100), cellOf(1, 140, 100), cellOf(2, 180, 100),
                                           cellOf(3, 220, 100), cellOf(1, 226, 106)};
    for (CCFlashSprite* s : sprites) ASSERT_TRUE(s);
    sprites[0]->setSelfColor(ccc4f(0.5f, 1, 1, 1));
    sprites[1]->setSelfOffsetColor(ccc4f(0.6f, 0, 0, 0));
    sprites[2]->setClip(CCRect(0, 0, 5, 10));
    sprites[2]->setClipEnable(true);
    sprites[3]->setRotation(30);
    for (CCFlashSprite* s : sprites) s->setScale(3);
    // At scale 3 each cell is 30 wide. 176 and 184 lie on either side of the clip edge at 180,
    // (214, 92) and (220, 100) lie where the last two pictures overlap, and (236, 116) lies on the
    // last one alone.
    const std::vector<CCPoint> probes = {{100, 100}, {140, 100}, {176, 100}, {184, 100}, {214, 92}, {220, 100}, {236, 116}};
    // What each draws alone, and the rest of the frame black.
    std::vector<ccColor4B> alone(probes.size(), ccc4(0, 0, 0, 255));
    for (CCFlashSprite* shown : sprites) {
        // One picture is visible at a time, so it cannot be joined with another and shows its own
        // look.
        for (CCFlashSprite* s : sprites) s->setVisible(s == shown);
        gl.drawNode(scene);
        for (std::size_t p = 0; p < probes.size(); ++p) {
            const ccColor4B c = gl.pixelAt(probes[p].x, probes[p].y);
            // Black means that the picture misses the probe. The vector is in drawing order, so
            // overwriting leaves the topmost colour; this holds because the pictures are opaque
            // and none of them is black.
            if (c != ccc4(0, 0, 0, 255)) alone[p] = c;  // later pictures win where they overlap
        }
    }
    for (CCFlashSprite* s : sprites) s->setVisible(true);
    // Five pictures with different colours, clip and rotation have to go out in one call. The
    // comparisons below read the frame that this call has just drawn.
    EXPECT_EQ(1u, drawCalls());
    for (std::size_t p = 0; p < probes.size(); ++p)
        EXPECT_TRUE(near(gl.pixelAt(probes[p].x, probes[p].y), alone[p])) << probes[p].x << "," << probes[p].y;
    EXPECT_NE(alone[2], ccc4(0, 0, 0, 255)) << "the clip leaves the left half";
    EXPECT_EQ(alone[3], ccc4(0, 0, 0, 255)) << "and not the right one";
}

TEST_F(FlashSpriteRuns, anotherBlendFunctionOrProgramOrAMaskBreaksTheRunAndKeepsItsLook) {
    CCFlashSprite* below = cellOf(0, 100, 100);
    CCFlashSprite* middle = cellOf(1, 100, 100);
    CCFlashSprite* above = cellOf(2, 140, 100);
    ASSERT_TRUE(below && middle && above);
    for (CCFlashSprite* s : {below, middle, above}) s->setScale(2);
    // The baseline: equal texture, program and blend function give one call. Each change below is
    // made to the middle picture alone.
    EXPECT_EQ(1u, drawCalls());
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(0, 255, 0, 255)));

    // Added on: green over red makes yellow, whatever the third picture shares with the first.
    middle->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
    // The third picture matches the first again but cannot join it across the second, because the
    // drawing order has to hold: one call for each.
    EXPECT_EQ(3u, drawCalls());
    EXPECT_TRUE(near(gl.pixelAt(100, 100), ccc4(255, 255, 0, 255)));
    // Back to the shared function, so the next count changes through the program alone.
    middle->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});

    middle->setShaderProgram(CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderGray));
    EXPECT_EQ(3u, drawCalls());
    const ccColor4B gray = gl.pixelAt(100, 100);
    // Green's weight is 0.587, so the pixel is a mid grey; the test for a value above 0 rules out
    // a black frame, whose channels are equal too.
    EXPECT_TRUE(gray.r == gray.g && gray.g == gray.b && gray.g > 0) << gray;
    middle->setShaderProgram(CCFlashPlayer::getShaderProgram(CCFlashPlayer::kShaderAddColor));

    // A mask as the animation player makes them: its stencil picture of the sheet, alpha-tested, shows
    // the middle picture over its left half only; the picture after the mask is not clipped.
    CCFlashSprite* stencil = CCFlashSprite::create(m_sheet, CCRect(30, 0, 10, 10));
    ASSERT_TRUE(stencil);
    // Anchored by its right edge at 100 and 20 wide at scale 2, the stencil covers x 80 to 100,
    // while the middle picture covers 90 to 110.
    stencil->setAnchorPoint(ccp(1, 0.5f));
    stencil->setPosition(ccp(100, 100));
    stencil->setScale(2);
    // Removing the picture drops the reference its parent held; this one keeps it alive until the
    // mask takes it as a child.
    CCRefPtr<CCFlashSprite> masked(middle);
    middle->removeFromParentAndCleanup(true);
    // Taken out and added again after the mask, so that it is drawn behind the mask in the order
    // and would show any clipping left switched on.
    above->removeFromParentAndCleanup(false);
    CCClippingNode* mask = CCClippingNode::create(stencil);
    mask->setAlphaThreshold(0.01f);
    mask->addChild(middle);
    scene->addChild(mask);
    scene->addChild(above);
    EXPECT_EQ(4u, drawCalls()) << "below, the stencil, the masked picture, the one above";
    EXPECT_TRUE(near(gl.pixelAt(95, 100), ccc4(0, 255, 0, 255)));
    // 105 lies in the middle picture but outside the stencil, so the red picture below shows
    // through.
    EXPECT_TRUE(near(gl.pixelAt(105, 100), ccc4(255, 0, 0, 255)));
    EXPECT_TRUE(near(gl.pixelAt(140, 100), ccc4(0, 0, 255, 255)));
    // Close to the corner of the last picture, which covers 130 to 150 by 90 to 110: it is whole,
    // so the stencil test ended with the mask.
    EXPECT_TRUE(near(gl.pixelAt(148, 108), ccc4(0, 0, 255, 255)));
}

}  // namespace
