#pragma once
// The UI kit's label maker. A symbol of an animation marks where a text goes; the label is made the size
// of that symbol, either laid over it in the symbol's parent's space (the "ToFlash" forms: size from the
// symbol's bounding box) or inside the symbol's own space (the "ToFlashSprite" forms: size from its
// content size, scaled back by the symbol's own scale so the text keeps its size on screen).
//
// Naming of the operations: create* make the label and add it nowhere; set* add the over-the-symbol
// label to the player; add* add the inside label to the symbol; *Colored* then tint a bitmap-font label
// with one of the six label programs. Alignment 0 left, 1 centre, 2 right: the label is anchored at that
// edge (or the centre) and vertically at its middle; other values leave anchor and position unset.
//
// One instance per process holds the six label programs (reverse, red, yellow, orange, blue, cyan). They
// are built with the first GL context and rebuilt in place after a context loss, so labels keep them.
//
// A symbol that is missing, or a font type without a file, is logged and gives no label (null).

#include <string>

#include "CCFontDefinition.h"
#include "CCGLProgram.h"
#include "CCGeometry.h"
#include "CCObject.h"

class CCFlashPlayer;
class CCFlashSprite;
class CCLabelBMFont;
class CCLabelTTF;
class CCMovieClip;
class CCNode;

class FontManager : public CCObject {
public:
    // The bitmap fonts; the file is "fonts/" + getBMFontFile(type).
    enum BMFontTypes : int {
        kBMFont16 = 0,
        kBMFont20 = 1,
        kBMFont20p = 2,
        kBMFont24 = 3,
        kBMFont24p = 4,
        kBMFont30 = 5,
        kBMFontYoukaiName36 = 6,
        kBMFontSula16 = 7,
        kBMFontAreaChars = 8,
        kBMFontRankNum = 9,
        kBMFontFriendRank = 10,
        kBMFontValueNum = 11,
        kBMFontPopup = 12,
        kBMFontSort = 13,
        kBMFontCredit = 14,
    };
    // 0 the system font, 1 the game's TrueType font.
    enum TTFFontTypes : int { kTTFFontSystem = 0, kTTFFontChiauHei = 1 };
    enum BMFontColorTypes : int {
        kBMFontColorNone = 0,
        kBMFontColorReverse = 1,
        kBMFontColorRed = 2,
        kBMFontColorYellow = 3,
        kBMFontColorOrange = 4,
        kBMFontColorBlue = 5,
        kBMFontColorCyan = 6,
    };

    static FontManager* sharedFontManager();
    static void purge();

    // --- the label programs (setters retain the new and release the old) --------------------------------
    virtual CCGLProgram* getReverseShader() { return m_reverse; }
    virtual void setReverseShader(CCGLProgram* program) { m_reverse = program; }
    virtual CCGLProgram* getRedShader() { return m_red; }
    virtual void setRedShader(CCGLProgram* program) { m_red = program; }
    virtual CCGLProgram* getYellowShader() { return m_yellow; }
    virtual void setYellowShader(CCGLProgram* program) { m_yellow = program; }
    virtual CCGLProgram* getOrangeShader() { return m_orange; }
    virtual void setOrangeShader(CCGLProgram* program) { m_orange = program; }
    virtual CCGLProgram* getBlueShader() { return m_blue; }
    virtual void setBlueShader(CCGLProgram* program) { m_blue = program; }
    virtual CCGLProgram* getCyanShader() { return m_cyan; }
    virtual void setCyanShader(CCGLProgram* program) { m_cyan = program; }

    // Builds the programs that are missing, or rebuilds all six in place (needs a current GL context;
    // without one nothing happens and the next use tries again).
    void buildShaders(bool rebuild);

    // --- bitmap-font labels over a symbol (the symbol's parent's space) ----------------------------------
    CCLabelBMFont* createsBMFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                        int alignment, int tag);
    CCLabelBMFont* createsBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                        int fontType, int alignment, int tag);
    CCLabelBMFont* createColoredBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text,
                                              int fontType, int colorType, int alignment, int tag);
    void setBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                          int alignment, int tag);
    void setColoredBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                 int colorType, int alignment, int tag);

    // --- bitmap-font labels inside a symbol ----------------------------------------------------------------
    CCLabelBMFont* createsBMFontToFlashSprite(CCFlashSprite* sprite, const std::string& text, int fontType,
                                              int alignment, int tag);
    CCLabelBMFont* createsBMFontToFlashSprite(CCFlashPlayer* player, int index, const std::string& text,
                                              int fontType, int alignment, int tag);
    CCLabelBMFont* createsBMFontToFlashSprite(CCMovieClip* clip, int index, const std::string& text,
                                              int fontType, int alignment, int tag);
    CCLabelBMFont* createColoredBMFontToFlashSprite(CCFlashSprite* sprite, const std::string& text,
                                                    int fontType, int colorType, int alignment, int tag);
    CCLabelBMFont* createColoredBMFontToFlashSprite(CCFlashPlayer* player, int index, const std::string& text,
                                                    int fontType, int colorType, int alignment, int tag);
    CCLabelBMFont* addBMFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                    int alignment, int tag);
    CCLabelBMFont* addBMFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                    int alignment, int tag);
    CCLabelBMFont* addBMFontToFlash(CCMovieClip* clip, int index, const std::string& text, int fontType,
                                    int alignment, int tag);
    CCLabelBMFont* addColoredBMFontToFlashSprite(CCFlashPlayer* player, int index, const std::string& text,
                                                 int fontType, int colorType, int alignment, int tag);
    CCLabelBMFont* addColoredBMFontToFlashSprite(CCMovieClip* clip, int index, const std::string& text,
                                                 int fontType, int colorType, int alignment, int tag);

    // --- TrueType labels: wrapped inside the symbol's box, both alignments ---------------------------------
    CCLabelTTF* createTTFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType,
                                    float fontSize, const ccColor3B& color, int alignment, int tag,
                                    int verticalAlignment);
    CCLabelTTF* createTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                    float fontSize, const ccColor3B& color, int alignment, int tag,
                                    int verticalAlignment);
    void setTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                          float fontSize, const ccColor3B& color, int alignment, int tag,
                          int verticalAlignment);
    CCLabelTTF* createsTTFontToFlashSprite(CCFlashSprite* sprite, const std::string& text, int fontType,
                                           float fontSize, const ccColor3B& color, int alignment, int tag,
                                           int verticalAlignment);
    CCLabelTTF* createsTTFontToFlashSprite(CCFlashPlayer* player, int index, const std::string& text,
                                           int fontType, float fontSize, const ccColor3B& color,
                                           int alignment, int tag, int verticalAlignment);
    CCLabelTTF* addTTFontToFlash(CCFlashSprite* sprite, const std::string& text, int fontType, float fontSize,
                                 const ccColor3B& color, int alignment, int tag, int verticalAlignment);
    CCLabelTTF* addTTFontToFlash(CCFlashPlayer* player, int index, const std::string& text, int fontType,
                                 float fontSize, const ccColor3B& color, int alignment, int tag,
                                 int verticalAlignment);
    CCLabelTTF* addTTFontToFlash(CCMovieClip* clip, int index, const std::string& text, int fontType,
                                 float fontSize, const ccColor3B& color, int alignment, int tag,
                                 int verticalAlignment);

    // --- TrueType labels on one line: the symbol's size, no wrapping, left aligned -------------------------
    CCLabelTTF* createTTFontToFlashWithoutLineBreak(CCFlashSprite* sprite, const std::string& text,
                                                    int fontType, float fontSize, const ccColor3B& color,
                                                    int tag);
    void setTTFontToFlashWithoutLineBreak(CCFlashPlayer* player, int index, const std::string& text,
                                          int fontType, float fontSize, const ccColor3B& color, int tag);
    CCLabelTTF* createTTFontToFlashSpriteWithoutLineBreak(CCFlashSprite* sprite, const std::string& text,
                                                          int fontType, float fontSize,
                                                          const ccColor3B& color, int tag);

    // Gives the label the program of a colour type 1..6; 0 and other values leave it unchanged.
    void setColorToBMFont(CCLabelBMFont* label, int colorType);

    // The file names of the tables; "" for a type without a file.
    static std::string getBMFontFile(int fontType);
    static std::string getTTFFontFile(int fontType);
    // The engine's alignment of a kit alignment number: 0 left, 1 centre, 2 right (others left).
    static CCTextAlignment textAlignment(int alignment);

    // The text with every line-break marker "<br />" replaced by a newline (the server writes its
    // messages with these markers).
    static std::string enableLineBreak(const std::string& text);
    // The first n characters of a UTF-8 text; the whole text for n <= 0 or a shorter text. A lead byte
    // that promises more bytes than remain takes the rest of the text.
    static std::string subStr(const std::string& text, int n);

protected:
    FontManager() = default;
    ~FontManager() override = default;

private:
    CCGLProgram* programFor(int colorType);
    CCLabelBMFont* makeBMFont(const std::string& text, int fontType, float width, int alignment, int tag);
    CCLabelTTF* makeTTFont(const std::string& text, int fontType, float fontSize, const CCSize& dimensions,
                           const ccColor3B& color, int alignment, int tag, int verticalAlignment);
    CCLabelBMFont* bmFontOver(CCNode* symbol, const std::string& text, int fontType, int alignment, int tag);
    CCLabelBMFont* bmFontInside(CCNode* symbol, const std::string& text, int fontType, int alignment,
                                int tag);
    CCLabelTTF* ttFontOver(CCNode* symbol, const std::string& text, int fontType, float fontSize,
                           const ccColor3B& color, int alignment, int tag, int verticalAlignment);
    CCLabelTTF* ttFontInside(CCNode* symbol, const std::string& text, int fontType, float fontSize,
                             const ccColor3B& color, int alignment, int tag, int verticalAlignment);
    CCLabelTTF* ttFontOneLine(CCNode* symbol, bool inside, const std::string& text, int fontType,
                              float fontSize, const ccColor3B& color, int tag);
    CCLabelBMFont* colored(CCLabelBMFont* label, int colorType);

    CCRefPtr<CCGLProgram> m_reverse, m_red, m_yellow, m_orange, m_blue, m_cyan;
};

// The renderer's hook after the host re-created the GL context: rebuilds the six label programs in place.
void FontManagerShaderReload();
