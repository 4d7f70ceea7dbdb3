/*
 * Defines the GLSL text of one vertex stage and the six fragment stages that pair with it. The
 * fragment strings are joined at compile time from shared macros and a few lines of their own. The
 * varyings are declared both in the vertex text and in CC_FLASH_FRAGMENT_HEAD and must agree in
 * name and type, or the programs do not link.
 */
#include "CCFlashShaders.h"

// Texture coordinates keep medium precision: at low precision a large sheet would sample the wrong texel.

const char* const ccPositionTextureColorAddColor_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_offsetcolor;
uniform mat4 CC_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying lowp vec4 v_offsetColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_offsetColor = a_offsetcolor;
    v_texCoord = a_texCoord;
}
)";

// Leaves main open with the sampled texel in t, so each user adds its own output lines and the
// closing brace.
#define CC_FLASH_FRAGMENT_HEAD                 \
    "precision lowp float;\n"                  \
    "varying vec4 v_fragmentColor;\n"          \
    "varying vec4 v_offsetColor;\n"            \
    "varying mediump vec2 v_texCoord;\n"       \
    "uniform sampler2D CC_Texture0;\n"         \
    "void main() {\n"                          \
    "    vec4 t = texture2D(CC_Texture0, v_texCoord);\n" \
    "    if (t.a <= 0.0) discard;\n"

// Needs t from the head and leaves two locals: m, the mixed colour with its alpha, and y, its
// brightness. The weights add up to 1, so white keeps y = 1.
#define CC_FLASH_LUMINANCE                                                            \
    "    vec4 m = t * v_fragmentColor + t.a * v_fragmentColor.a * v_offsetColor;\n" \
    "    float y = dot(m.rgb, vec3(0.299, 0.587, 0.114));\n"

const char* const ccPositionTextureColorAddColor_frag =
    CC_FLASH_FRAGMENT_HEAD
    "    gl_FragColor = t * v_fragmentColor + t.a * v_fragmentColor.a * v_offsetColor;\n"
    "}\n";

// The offset is weighted by the texel's alpha alone, not by the multiplier's. The last product
// scales alpha too: m.a = 0.5 is written as 0.25.
const char* const ccPositionTextureColorAddColorMult_frag =
    CC_FLASH_FRAGMENT_HEAD
    "    vec4 m = t * v_fragmentColor + t.a * v_offsetColor;\n"
    "    gl_FragColor = m * m.a;\n"
    "}\n";

const char* const ccPositionTextureColorAddColorSepia_frag =
    CC_FLASH_FRAGMENT_HEAD
    CC_FLASH_LUMINANCE
    "    gl_FragColor = vec4(y, 0.691588785 * y, 0.401869 * y, m.a);\n"
    "}\n";

const char* const ccPositionTextureColorAddColorGray_frag =
    CC_FLASH_FRAGMENT_HEAD
    CC_FLASH_LUMINANCE
    "    gl_FragColor = vec4(y, y, y, m.a);\n"
    "}\n";

const char* const ccPositionTextureColorAddColorDark_frag =
    CC_FLASH_FRAGMENT_HEAD
    CC_FLASH_LUMINANCE
    "    gl_FragColor = vec4(0.5 * y, 0.5 * y, 0.5 * y, m.a);\n"
    "}\n";

const char* const ccPositionTextureColorAddColorPurple_frag =
    CC_FLASH_FRAGMENT_HEAD
    "    vec4 m = t * v_fragmentColor + t.a * v_fragmentColor.a * v_offsetColor;\n"
    "    gl_FragColor = vec4(0.8 * m.r, 0.4 * m.g, 0.7 * m.b, m.a);\n"
    "}\n";
