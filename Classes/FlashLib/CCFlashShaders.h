#pragma once
// Sources of the six Flash programs. All share the vertex stage (position, colour, offset colour,
// texture coordinate); each fragment stage samples texture 0, drops texels with no alpha and mixes the
// multiplier colour C and the offset colour O into the texel T in its own way.

// attributes a_position (0), a_color (1), a_texCoord (2), a_offsetcolor (3); uniform CC_MVPMatrix.
extern const char* const ccPositionTextureColorAddColor_vert;
// T × C + T.a × C.a × O
extern const char* const ccPositionTextureColorAddColor_frag;
// M = T × C + T.a × O, then M × M.a
extern const char* const ccPositionTextureColorAddColorMult_frag;
// the luminance Y of T × C + T.a × C.a × O toned brown
extern const char* const ccPositionTextureColorAddColorSepia_frag;
// Y grey
extern const char* const ccPositionTextureColorAddColorGray_frag;
// Y grey at half brightness
extern const char* const ccPositionTextureColorAddColorDark_frag;
// the colour scaled by (0.8, 0.4, 0.7)
extern const char* const ccPositionTextureColorAddColorPurple_frag;
