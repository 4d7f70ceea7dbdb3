/*
 * Builds text labels that take their size and place from symbols in a Flash animation. The outer
 * forms find a symbol or are handed one, pass it to a shared maker, and return the label loose or
 * add it to a node. Two coordinate systems run through the code: "over" labels are measured in the
 * space of the symbol's parent and belong beside the symbol, while "inside" labels are measured in
 * the symbol's own space and belong under it. Bitmap labels can also be coloured by shader
 * programs that one shared manager holds, builds on demand and can rebuild in place.
 */
#include "FontManager.h"

#include <algorithm>
#include <array>

#include "CCFlashPlayer.h"
#include "CCFlashSprite.h"
#include "CCGLContext.h"
#include "CCGLProgram.h"
#include "CCGLStateCache.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCMovieClip.h"
#include "CCShaders.h"
#include "FlashSymbol.h"

namespace {

constexpr const char* kTag = "FontManager";

// Created by the first sharedFontManager call and released by purge; null before and after, which
// FontManagerShaderReload relies on.
FontManager* s_shared = nullptr;

// The position in this list is the font type that callers pass, so entries must keep their order:
// type 3 is "bmp_fnt_24.fnt". The folder is not part of the name; makeBMFont puts "fonts/" in
// front. The array size must match the number of names, as an unfilled slot would be a null
// pointer turned into a string.
const std::array<const char*, 15> kBMFontFiles = {
    "bmp_fnt_16.fnt",
    "bmp_fnt_20.fnt",
    "bmp_fnt_20p.fnt",
    "bmp_fnt_24.fnt",
    "bmp_fnt_24p.fnt",
    "bmp_fnt_30.fnt",
    "bmp_fnt_yokai_name_36wb.fnt",
    "bmp_fnt_sula16.fnt",
    "area_chars.fnt",
    "rank_num.fnt",
    "bmp_font_friendrank.fnt",
    "bmp_fnt_value_num.fnt",
    "bmp_fnt_popup.fnt",
    "bmp_fnt_sort.fnt",
    "bmp_fnt_credit.fnt",
};

// Indexed by TrueType font type. Entries go to the label as they stand, so unlike the bitmap names
// they carry their own folder.
const std::array<const char*, 2> kTTFFontFiles = {"", "fonts/android/ChiauHei-Extra-Big5.ttf"};

// col = vertex colour × texel; where it covers anything its colour part is changed.
const char* const kReverseFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    vec4 col = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    if (col.a > 0.0) col.rgb = vec3(col.a) - col.rgb;
    gl_FragColor = col;
}
)";

// Multiplies the drawn colour by the filter and leaves alpha alone. White texels take on the
// filter colour and black outlines stay black: with filter (1, 1, 0), white becomes yellow.
const char* const kFilterFragment = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec3 CC_FilterColor;
void main() {
    vec4 col = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    if (col.a > 0.0) col.rgb = CC_FilterColor * col.rgb;
    gl_FragColor = col;
}
)";

// One row joins a colour type to its shader settings and to the manager's accessors for the
// finished program. The member pointers let buildShaders and programFor treat every colour in the
// same loop.
struct LabelProgram {
    const char* name;
    int colorType;
    // True selects the inverting shader, which turns each colour part into alpha minus itself: 0.2
    // at alpha 1 becomes 0.8. The filter is then not read.
    bool reverse;
    // Red, green and blue factors from 0 to 1 for CC_FilterColor.
    float filter[3];
    // The table holds no program itself; the manager does, and a null from this getter means "not
    // built yet".
    CCGLProgram* (FontManager::*get)();
    void (FontManager::*set)(CCGLProgram*);
};

// A new colour needs a row here with its own accessor pair. Two rows must not share a colour type,
// because programFor stops at the first match.
const LabelProgram kPrograms[] = {
    {"reverse",
     FontManager::kBMFontColorReverse,
     true,
     {0, 0, 0},
     &FontManager::getReverseShader,
     &FontManager::setReverseShader},
    {"red",
     FontManager::kBMFontColorRed,
     false,
     {1, 0, 0},
     &FontManager::getRedShader,
     &FontManager::setRedShader},
    {"yellow",
     FontManager::kBMFontColorYellow,
     false,
     {1, 1, 0},
     &FontManager::getYellowShader,
     &FontManager::setYellowShader},
    {"orange",
     FontManager::kBMFontColorOrange,
     false,
     {1, 0.827f, 0.012f},
     &FontManager::getOrangeShader,
     &FontManager::setOrangeShader},
    {"blue",
     FontManager::kBMFontColorBlue,
     false,
     {0.24f, 0.39f, 0.94f},
     &FontManager::getBlueShader,
     &FontManager::setBlueShader},
    {"cyan",
     FontManager::kBMFontColorCyan,
     false,
     {0, 1, 1},
     &FontManager::getCyanShader,
     &FontManager::setCyanShader},
};

// Compiles, links and sets up one program, in the order OpenGL demands. A failure is logged with
// the row's name and gives false; what becomes of the program then is up to buildShaders.
bool buildProgram(CCGLProgram* program, const LabelProgram& entry) {
    if (!program->initWithVertexShaderByteArray(ccPositionTextureColor_vert,
                                                entry.reverse ? kReverseFragment : kFilterFragment)) {
        CCLogError(kTag, "label program %s does not compile: %s", entry.name, program->getLog().c_str());
        return false;
    }
    // Attribute locations take effect at the next link, so they have to be bound before it. They
    // must match the slots in which the labels supply their vertex data.
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!program->link()) {
        CCLogError(kTag, "label program %s does not link: %s", entry.name, program->getLog().c_str());
        return false;
    }
    // Uniform locations exist only once the program has linked, so this cannot move up.
    program->updateUniforms();
    if (!entry.reverse) {
        // A uniform is written to the program in use, hence use() first. The value stays with the
        // program until it is linked again, so setting it once at build time serves every later
        // draw.
        program->use();
        program->setUniformLocationWith3f(program->getUniformLocationForName("CC_FilterColor"),
                                          entry.filter[0], entry.filter[1], entry.filter[2]);
    }
    return true;
}

// Positions the lines within the label's own text box; the label's anchor stays at its vertical
// middle whatever is chosen here. 0 and unknown values mean top.
CCVerticalTextAlignment verticalAlignment(int alignment) {
    switch (alignment) {
        case 1:
            return CCVerticalTextAlignment::Center;
        case 2:
            return CCVerticalTextAlignment::Bottom;
        default:
            return CCVerticalTextAlignment::Top;
    }
}

// Anchors the label at its left edge, centre or right edge (by alignment) and its vertical middle, on a
// box that starts at left, is width wide and has its middle at middleY. Other alignments place nothing.
void place(CCNode* label, int alignment, float left, float width, float middleY) {
    switch (alignment) {
        case 0:
            label->setAnchorPoint(CCPoint(0, 0.5f));
            label->setPosition(CCPoint(left, middleY));
            break;
        case 1:
            label->setAnchorPoint(CCPoint(0.5f, 0.5f));
            // A box starting at 10 and 100 wide puts the centre anchor at x = 60.
            label->setPosition(CCPoint(left + width / 2, middleY));
            break;
        case 2:
            label->setAnchorPoint(CCPoint(1, 0.5f));
            label->setPosition(CCPoint(left + width, middleY));
            break;
        // The label keeps the position and anchor it was created with, and is still returned to
        // the caller.
        default:
            break;
    }
}

// Over the symbol, in its parent's space: the symbol's position is the box's top-left corner.
void placeOver(CCNode* label, CCNode* symbol, int alignment) {
    // The bounding box already includes the symbol's scale, which is what the parent's space
    // needs. As y grows upwards, the middle lies half a height below the top-left corner: position
    // (40, 200) with a box of 100 by 20 and alignment 1 gives (90, 190).
    const CCSize size = symbol->boundingBox().size;
    const CCPoint& at = symbol->getPosition();
    place(label, alignment, at.x, size.width, at.y - size.height / 2);
}

// Inside the symbol: its own content box, with the symbol's scale undone so the text keeps its size.
void placeInside(CCNode* label, CCNode* symbol, int alignment) {
    // Children live in unscaled coordinates with the origin at the bottom left, so the content
    // size is used and half the height is added, not subtracted. Content of 80 by 30 with
    // alignment 2 puts the right-middle anchor at (80, 15).
    const CCSize& size = symbol->getContentSize();
    place(label, alignment, 0, size.width, size.height / 2);
    const float sx = symbol->getScaleX(), sy = symbol->getScaleY();
    // A symbol scaled by 2 gives its label 0.5, and the two cancel out on screen. A scale of 0
    // would divide by zero, so the label gets 0 as well. Scales of nodes further up still apply.
    label->setScaleX(sx != 0 ? 1 / sx : 0);
    label->setScaleY(sy != 0 ? 1 / sy : 0);
}

}  // namespace

// Uses the same 0, 1, 2 code as place, so the lines within a label lean to the edge at which the
// label is anchored. Anything else counts as left.
CCTextAlignment FontManager::textAlignment(int alignment) {
    switch (alignment) {
        case 1:
            return CCTextAlignment::Center;
        case 2:
            return CCTextAlignment::Right;
        default:
            return CCTextAlignment::Left;
    }
}

// --- the instance and its programs -------------------------------------------------------------------------

FontManager* FontManager::sharedFontManager() {
    // The pointer is stored before the programs are built. If no graphics context is current at
    // this moment the manager still exists without programs, and programFor tries again later.
    // Callers borrow the result and must not release it.
    if (!s_shared) {
        s_shared = new FontManager();
        s_shared->buildShaders(false);
    }
    return s_shared;
}

// Drops the manager's reference and clears the pointer, so a repeated call does nothing and the
// next sharedFontManager call starts afresh. Pointers fetched earlier must not be used after this.
void FontManager::purge() { CC_SAFE_RELEASE_NULL(s_shared); }

// With rebuild false this fills just the empty slots, so it is cheap to call again. With rebuild
// true every program is made anew, including those that exist.
void FontManager::buildShaders(bool rebuild) {
    // OpenGL calls need a current context. Leaving early keeps the slots as they are, so a later
    // call can still fill them.
    if (!CCGLContext::hasCurrent()) return;
    for (const LabelProgram& entry : kPrograms) {
        // Reads the slot through the row's member pointer; null means this colour has no program
        // so far.
        CCGLProgram* existing = (this->*entry.get)();
        if (existing && !rebuild) continue;
        CCRefPtr<CCGLProgram> program =
            existing ? CCRefPtr<CCGLProgram>(existing) : CCRefPtr<CCGLProgram>::adopt(new CCGLProgram());
        // The same object is rebuilt, so every label holding it draws with the new one.
        if (existing) program->reset();
        // A new program that fails is dropped and its slot stays null, so the next request tries
        // again. A failed rebuild keeps the object in its slot, since labels may be holding it.
        if (!buildProgram(program, entry) && !existing) continue;
        (this->*entry.set)(program);
    }
    // Building switches the current program, so the cached GL state may no longer match the
    // driver. Without this a later draw could skip a state change it needs.
    CCGLStateCache::invalidate();
}

// Gives the shared program for a colour type, building on first need. Null means the type has no
// row, or the build failed or had no context.
CCGLProgram* FontManager::programFor(int colorType) {
    for (const LabelProgram& entry : kPrograms) {
        if (entry.colorType != colorType) continue;
        // This fills every empty slot, not just the one asked for. The slot is read again
        // afterwards because the build may have left it null.
        if (!(this->*entry.get)()) buildShaders(false);
        return (this->*entry.get)();
    }
    return nullptr;
}

// Labels of one colour share a single program, so changing its filter would recolour them all.
// With no program to give, the label keeps the shader it has and still shows its text.
void FontManager::setColorToBMFont(CCLabelBMFont* label, int colorType) {
    if (!label) return;
    if (CCGLProgram* program = programFor(colorType)) label->setShaderProgram(program);
}

// Program objects die with their OpenGL context, so this has to run once a new context is current.
// Without a manager there is nothing to restore: the first sharedFontManager call builds for the
// context of that time.
void FontManagerShaderReload() {
    if (s_shared) s_shared->buildShaders(true);
}

// --- label makers ------------------------------------------------------------------------------------------

CCLabelBMFont* FontManager::makeBMFont(const std::string& text, int fontType, float width, int alignment,
                                       int tag) {
    // Empty for a type outside the table, which is reported here with the text so the caller can
    // be found.
    const std::string file = getBMFontFile(fontType);
    if (file.empty()) {
        CCLogError(kTag, "bitmap font type %d has no file; no label for \"%s\"", fontType, text.c_str());
        return nullptr;
    }
    // The width is the limit at which lines wrap. By cocos2d-x convention create returns an
    // autoreleased label, so whoever receives it must add it to a node or retain it before the
    // pool is drained.
    CCLabelBMFont* label =
        CCLabelBMFont::create(text.c_str(), ("fonts/" + file).c_str(), width, textAlignment(alignment));
    if (!label) {
        CCLogError(kTag, "font \"fonts/%s\" cannot be used; no label for \"%s\"", file.c_str(), text.c_str());
        return nullptr;
    }
    label->setTag(tag);
    return label;
}

// The dimensions are the box in which text wraps and both alignments work; a zero size means no
// box. As with makeBMFont, the label comes back without a parent or a place.
CCLabelTTF* FontManager::makeTTFont(const std::string& text, int fontType, float fontSize,
                                    const CCSize& dimensions, const ccColor3B& color, int alignment, int tag,
                                    int vAlignment) {
    // With two table entries, types 0 and 1 pass, while -1 or 2 is logged and gives null.
    if (fontType < 0 || fontType >= static_cast<int>(kTTFFontFiles.size())) {
        CCLogError(kTag, "TrueType font type %d has no file; no label for \"%s\"", fontType, text.c_str());
        return nullptr;
    }
    CCLabelTTF* label =
        CCLabelTTF::create(text.c_str(), getTTFFontFile(fontType).c_str(), fontSize, dimensions,
                           textAlignment(alignment), verticalAlignment(vAlignment));
    if (!label) {
        CCLogError(kTag, "no TrueType label of size %g for \"%s\"", fontSize, text.c_str());
        return nullptr;
    }
    label->setColor(color);
    label->setTag(tag);
    return label;
}

// Wraps at the symbol's scaled width, because the label will stand beside the symbol and not share
// its scale. A null symbol is passed over without a message, as FlashSymbol::at has already logged
// a failed lookup. The label must go into the symbol's parent to land in the right spot.
CCLabelBMFont* FontManager::bmFontOver(CCNode* symbol, const std::string& text, int fontType, int alignment,
                                       int tag) {
    if (!symbol) return nullptr;
    CCLabelBMFont* label = makeBMFont(text, fontType, symbol->boundingBox().size.width, alignment, tag);
    if (label) placeOver(label, symbol, alignment);
    return label;
}

// The counterpart for a child of the symbol: it wraps at the content width, and placeInside then
// undoes the scale.
CCLabelBMFont* FontManager::bmFontInside(CCNode* symbol, const std::string& text, int fontType, int alignment,
                                         int tag) {
    if (!symbol) return nullptr;
    CCLabelBMFont* label = makeBMFont(text, fontType, symbol->getContentSize().width, alignment, tag);
    if (label) placeInside(label, symbol, alignment);
    return label;
}

// Hands over the whole scaled box, not just its width, so vAlignment has a height to work in.
CCLabelTTF* FontManager::ttFontOver(CCNode* symbol, const std::string& text, int fontType, float fontSize,
                                    const ccColor3B& color, int alignment, int tag, int vAlignment) {
    if (!symbol) return nullptr;
    CCLabelTTF* label =
        makeTTFont(text, fontType, fontSize, symbol->boundingBox().size, color, alignment, tag, vAlignment);
    if (label) placeOver(label, symbol, alignment);
    return label;
}

// Takes the unscaled content size as text box; the result is meant to be added to the symbol
// itself.
CCLabelTTF* FontManager::ttFontInside(CCNode* symbol, const std::string& text, int fontType, float fontSize,
                                      const ccColor3B& color, int alignment, int tag, int vAlignment) {
    if (!symbol) return nullptr;
    CCLabelTTF* label =
        makeTTFont(text, fontType, fontSize, symbol->getContentSize(), color, alignment, tag, vAlignment);
    if (label) placeInside(label, symbol, alignment);
    return label;
}

// Makes a left-aligned label that does not wrap, whatever the symbol's width. The inside flag
// picks the coordinate system, and the caller must choose the matching parent.
CCLabelTTF* FontManager::ttFontOneLine(CCNode* symbol, bool inside, const std::string& text, int fontType,
                                       float fontSize, const ccColor3B& color, int tag) {
    if (!symbol) return nullptr;
    // A zero size leaves the text unwrapped. The symbol's box is applied afterwards, when it can
    // no longer break lines.
    CCLabelTTF* label = makeTTFont(text, fontType, fontSize, CCSizeZero, color, 0, tag, 0);
    if (!label) return nullptr;
    // The box is the symbol's, so the left-middle anchor sits on the symbol's left edge halfway down.
    label->setContentSize(inside ? symbol->getContentSize() : symbol->boundingBox().size);
    // Must agree with the size set just above: content size goes with placeInside, bounding box
    // with placeOver.
    if (inside)
        placeInside(label, symbol, 0);
    else
        placeOver(label, symbol, 0);
    return label;
}

// Returns its argument so that it can wrap a maker call. A null label passes straight through,
// because setColorToBMFont ignores it.
CCLabelBMFont* FontManager::colored(CCLabelBMFont* label, int colorType) {
    setColorToBMFont(label, colorType);
    return label;
}

// --- bitmap-font forms -------------------------------------------------------------------------------------

CCLabelBMFont* FontManager::createsBMFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                                 int alignment, int tag) {
    // The label is returned loose; add it to the sprite's parent, not to the sprite, or it would
    // be offset by the sprite's position.
    return bmFontOver(sprite, text, fontType, alignment, tag);
}

CCLabelBMFont* FontManager::createsBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                                 int fontType, int alignment, int tag) {
    // The string is the name that appears in the log when the symbol is missing, so it should
    // follow the method's name.
    return bmFontOver(FlashSymbol::at(player, index, "createsBMFontToFlash"), text, fontType, alignment, tag);
}

CCLabelBMFont* FontManager::createColoredBMFontToFlash(CCFlashPlayer* player, int index,
                                                       const std::string& text, int fontType, int colorType,
                                                       int alignment, int tag) {
    return colored(bmFontOver(FlashSymbol::at(player, index, "createColoredBMFontToFlash"), text, fontType,
                              alignment, tag),
                   colorType);
}

void FontManager::setBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                   int alignment, int tag) {
    // A label exists only if the lookup found a symbol, which needs a player, so the addChild
    // below cannot meet a null player. The same holds for the other forms that add to the player.
    if (CCLabelBMFont* label =
            bmFontOver(FlashSymbol::at(player, index, "setBMFontToFlash"), text, fontType, alignment, tag))
        player->addChild(label);
}

// Nothing is returned, so the tag is the caller's handle for finding the label among the player's
// children later.
void FontManager::setColoredBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                          int fontType, int colorType, int alignment, int tag) {
    if (CCLabelBMFont* label = colored(bmFontOver(FlashSymbol::at(player, index, "setColoredBMFontToFlash"),
                                                  text, fontType, alignment, tag),
                                       colorType))
        player->addChild(label);
}

CCLabelBMFont* FontManager::createsBMFontToFlashSprite(CCFlashSprite* sprite, const std::string& text,
                                                       int fontType, int alignment, int tag) {
    // The position is relative to the sprite and its scale is undone, so the label fits just this
    // sprite as parent.
    return bmFontInside(sprite, text, fontType, alignment, tag);
}

CCLabelBMFont* FontManager::createsBMFontToFlashSprite(CCFlashPlayer* player, int index,
                                                       const std::string& text, int fontType, int alignment,
                                                       int tag) {
    return bmFontInside(FlashSymbol::at(player, index, "createsBMFontToFlashSprite"), text, fontType,
                        alignment, tag);
}

CCLabelBMFont* FontManager::createsBMFontToFlashSprite(CCMovieClip* clip, int index, const std::string& text,
                                                       int fontType, int alignment, int tag) {
    return bmFontInside(FlashSymbol::at(clip, index, "createsBMFontToFlashSprite"), text, fontType, alignment,
                        tag);
}

CCLabelBMFont* FontManager::createColoredBMFontToFlashSprite(CCFlashSprite* sprite, const std::string& text,
                                                             int fontType, int colorType, int alignment,
                                                             int tag) {
    // The colour changes the shader alone; size and position are already settled by bmFontInside.
    return colored(bmFontInside(sprite, text, fontType, alignment, tag), colorType);
}

CCLabelBMFont* FontManager::createColoredBMFontToFlashSprite(CCFlashPlayer* player, int index,
                                                             const std::string& text, int fontType,
                                                             int colorType, int alignment, int tag) {
    return colored(bmFontInside(FlashSymbol::at(player, index, "createColoredBMFontToFlashSprite"), text,
                                fontType, alignment, tag),
                   colorType);
}

namespace {

// Attaches a label to the symbol it was measured for and hands it back in its own type. Either
// pointer may be null, after a failed lookup or a failed label, and then nothing is added. The
// symbol retains its child, so callers merely borrow the result.
template <class Label>
Label* addTo(CCNode* symbol, Label* label) {
    if (symbol && label) symbol->addChild(label);
    return label;
}

}  // namespace

CCLabelBMFont* FontManager::addBMFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                             int alignment, int tag) {
    // The same sprite serves as measure and as parent, which the "inside" placement requires.
    return addTo(sprite, bmFontInside(sprite, text, fontType, alignment, tag));
}

CCLabelBMFont* FontManager::addBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                             int fontType, int alignment, int tag) {
    // Looked up once and kept, since it is needed both to measure and to attach; a second lookup
    // would also log a missing symbol twice.
    CCNode* symbol = FlashSymbol::at(player, index, "addBMFontToFlash");
    return addTo(symbol, bmFontInside(symbol, text, fontType, alignment, tag));
}

CCLabelBMFont* FontManager::addBMFontToFlash(CCMovieClip* clip, int index, const std::string& text,
                                             int fontType, int alignment, int tag) {
    CCNode* symbol = FlashSymbol::at(clip, index, "addBMFontToFlash");
    return addTo(symbol, bmFontInside(symbol, text, fontType, alignment, tag));
}

CCLabelBMFont* FontManager::addColoredBMFontToFlashSprite(CCFlashPlayer* player, int index,
                                                          const std::string& text, int fontType,
                                                          int colorType, int alignment, int tag) {
    CCNode* symbol = FlashSymbol::at(player, index, "addColoredBMFontToFlashSprite");
    // A null from the lookup runs through all three calls without effect and comes out as the
    // result.
    return addTo(symbol, colored(bmFontInside(symbol, text, fontType, alignment, tag), colorType));
}

CCLabelBMFont* FontManager::addColoredBMFontToFlashSprite(CCMovieClip* clip, int index,
                                                          const std::string& text, int fontType,
                                                          int colorType, int alignment, int tag) {
    CCNode* symbol = FlashSymbol::at(clip, index, "addColoredBMFontToFlashSprite");
    return addTo(symbol, colored(bmFontInside(symbol, text, fontType, alignment, tag), colorType));
}

// --- TrueType forms ----------------------------------------------------------------------------------------

CCLabelTTF* FontManager::createTTFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                             float fontSize, const ccColor3B& color, int alignment, int tag,
                                             int vAlignment) {
    return ttFontOver(sprite, text, fontType, fontSize, color, alignment, tag, vAlignment);
}

CCLabelTTF* FontManager::createTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                             int fontType, float fontSize, const ccColor3B& color,
                                             int alignment, int tag, int vAlignment) {
    return ttFontOver(FlashSymbol::at(player, index, "createTTFontToFlash"), text, fontType, fontSize, color,
                      alignment, tag, vAlignment);
}

void FontManager::setTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                   float fontSize, const ccColor3B& color, int alignment, int tag,
                                   int vAlignment) {
    // Added to the player, whose space the "over" position is taken to be in; drawn after the
    // symbol if child order and z-order say so.
    if (CCLabelTTF* label = ttFontOver(FlashSymbol::at(player, index, "setTTFontToFlash"), text, fontType,
                                       fontSize, color, alignment, tag, vAlignment))
        player->addChild(label);
}

CCLabelTTF* FontManager::createsTTFontToFlashSprite(CCFlashSprite* sprite, const std::string& text,
                                                    int fontType, float fontSize, const ccColor3B& color,
                                                    int alignment, int tag, int vAlignment) {
    return ttFontInside(sprite, text, fontType, fontSize, color, alignment, tag, vAlignment);
}

CCLabelTTF* FontManager::createsTTFontToFlashSprite(CCFlashPlayer* player, int index, const std::string& text,
                                                    int fontType, float fontSize, const ccColor3B& color,
                                                    int alignment, int tag, int vAlignment) {
    return ttFontInside(FlashSymbol::at(player, index, "createsTTFontToFlashSprite"), text, fontType,
                        fontSize, color, alignment, tag, vAlignment);
}

CCLabelTTF* FontManager::addTTFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                          float fontSize, const ccColor3B& color, int alignment, int tag,
                                          int vAlignment) {
    // Both uses of the sprite accept null, so a null sprite simply gives a null label.
    return addTo(sprite, ttFontInside(sprite, text, fontType, fontSize, color, alignment, tag, vAlignment));
}

CCLabelTTF* FontManager::addTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                          int fontType, float fontSize, const ccColor3B& color, int alignment,
                                          int tag, int vAlignment) {
    CCNode* symbol = FlashSymbol::at(player, index, "addTTFontToFlash");
    return addTo(symbol, ttFontInside(symbol, text, fontType, fontSize, color, alignment, tag, vAlignment));
}

CCLabelTTF* FontManager::addTTFontToFlash(CCMovieClip* clip, int index, const std::string& text, int fontType,
                                          float fontSize, const ccColor3B& color, int alignment, int tag,
                                          int vAlignment) {
    CCNode* symbol = FlashSymbol::at(clip, index, "addTTFontToFlash");
    return addTo(symbol, ttFontInside(symbol, text, fontType, fontSize, color, alignment, tag, vAlignment));
}

CCLabelTTF* FontManager::createTTFontToFlashWithoutLineBreak(CCFlashSprite* sprite, const std::string& text,
                                                             int fontType, float fontSize,
                                                             const ccColor3B& color, int tag) {
    // False measures in the parent's space, so the label belongs beside the sprite.
    return ttFontOneLine(sprite, false, text, fontType, fontSize, color, tag);
}

void FontManager::setTTFontToFlashWithoutLineBreak(CCFlashPlayer* player, int index, const std::string& text,
                                                   int fontType, float fontSize, const ccColor3B& color,
                                                   int tag) {
    if (CCLabelTTF* label = ttFontOneLine(FlashSymbol::at(player, index, "setTTFontToFlashWithoutLineBreak"),
                                          false, text, fontType, fontSize, color, tag))
        player->addChild(label);
}

CCLabelTTF* FontManager::createTTFontToFlashSpriteWithoutLineBreak(CCFlashSprite* sprite,
                                                                   const std::string& text, int fontType,
                                                                   float fontSize, const ccColor3B& color,
                                                                   int tag) {
    // True measures in the sprite's own space, so the label belongs under the sprite.
    return ttFontOneLine(sprite, true, text, fontType, fontSize, color, tag);
}

// --- tables and text helpers -------------------------------------------------------------------------------

std::string FontManager::getBMFontFile(int fontType) {
    // The lower bound is tested before the cast to an unsigned index. Types 0 to 14 have a name;
    // an empty result means there is none, and makeBMFont depends on that.
    if (fontType < 0 || fontType >= static_cast<int>(kBMFontFiles.size())) return {};
    return kBMFontFiles[static_cast<std::size_t>(fontType)];
}

std::string FontManager::getTTFFontFile(int fontType) {
    if (fontType < 0 || fontType >= static_cast<int>(kTTFFontFiles.size())) return {};
    return kTTFFontFiles[static_cast<std::size_t>(fontType)];
}

// Replaces each exact "<br />" with a newline; other spellings such as "<br>" stay in the text.
// For "a<br />b" the marker is found at 1, "a" and a newline are written, pos moves to 7 and the
// tail "b" follows.
std::string FontManager::enableLineBreak(const std::string& text) {
    static const std::string marker = "<br />";
    std::string out;
    // Six characters shrink to one, so the result never outgrows the input and one reservation is
    // enough.
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = text.find(marker, pos);
        if (at == std::string::npos) break;
        out.append(text, pos, at - pos);
        out += '\n';
        // Continues behind the marker, so two in a row give two newlines.
        pos = at + marker.size();
    }
    // Copies what follows the last marker, or the whole text if there was none. When the text ends
    // in a marker, pos equals its size, which append accepts and adds nothing for.
    out.append(text, pos, std::string::npos);
    return out;
}

// Cuts after n characters of UTF-8 text without splitting one; n of 0 or less means no limit. It
// counts code points, so a combining mark counts as a character of its own. "aéb" with n = 2 steps
// 1 byte, then 2, and returns the 3 bytes of "aé".
std::string FontManager::subStr(const std::string& text, int n) {
    if (n <= 0) return text;
    std::size_t end = 0;
    for (int count = 0; count < n && end < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[end]);
        // The first byte of a character tells its length, which holds only while end sits on such
        // a byte; the input must therefore be valid UTF-8. 0xC3 gives 2 and 0xE6 gives 3.
        const std::size_t length = lead < 0x80 ? 1 : lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
        // A last character with bytes missing would carry end past the text, so it is held at the
        // size.
        end = std::min(end + length, text.size());
    }
    return text.substr(0, end);
}
