#pragma once
// Sources of the engine's standard programs. Programs of the game may reuse the vertex stages.

// attributes a_position, a_color, a_texCoord; out v_fragmentColor, v_texCoord.
extern const char* const ccPositionTextureColor_vert;
// texel × vertex colour.
extern const char* const ccPositionTextureColor_frag;
// Like the above, but discards texels whose alpha is not above the uniform CC_AlphaValue (stencils).
extern const char* const ccPositionTextureColorAlphaTest_frag;
// attributes a_position, a_color; out v_fragmentColor.
extern const char* const ccPositionColor_vert;
extern const char* const ccPositionColor_frag;
