#pragma once
// A one-box text entry: a stretched background picture with the text (or, while empty, the placeholder)
// drawn over it in a TrueType label, clipped to the box.
//
// Editing: a tap inside the box (down and up inside) gives it the keyboard focus; at most one box has the
// focus. On the desktop the runner sends the typed text to the focused box (insertText, deleteBackward,
// pressReturn); tests do the same or set the text from code. The return key tells the delegate, then ends
// editing. setText from code changes the text without telling the delegate.
//
// Input modes filter what typing inserts: numeric takes only the digits 0-9; password shows one "●" per
// character; single line and numeric drop line breaks; any takes them. The maximum length (characters,
// not bytes; 0 for none) limits typing.

#include <string>

#include "CCControl.h"
#include "CCEditBoxDelegate.h"

class CCLabelTTF;
class CCScale9Sprite;

// The integers are the values the screens pass (1 is the single-line mode of the name and code boxes).
enum class EditBoxInputMode { Any = 0, SingleLine = 1, Numeric = 2, Password = 3 };
enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

class CCEditBox : public CCControl {
public:
    // Gaps between the box's left edge and the text, in points.
    static constexpr float kTextPadding = 8.f;

    // Null (logged) without a background.
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* background);
    [[nodiscard]] virtual bool initWithSizeAndBackgroundSprite(const CCSize& size,
                                                               CCScale9Sprite* background);

    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }
    // Font name (a file or a family; see CCLabelTTF) and size in points, for the text and the placeholder.
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setInputMode(EditBoxInputMode mode);
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    void setMaxLength(int length) { m_maxLength = length > 0 ? length : 0; }
    int getMaxLength() const { return m_maxLength; }
    void setDelegate(CCEditBoxDelegate* delegate) { m_pDelegate = delegate; }
    CCEditBoxDelegate* getDelegate() const { return m_pDelegate; }
    // The size of the box (the background is stretched to it).
    void setContentSize(const CCSize& size) override;

    // --- editing ---------------------------------------------------------------------------------------
    // The box that has the keyboard focus, or null.
    static CCEditBox* getFocusedEditBox();
    bool isEditing() const { return getFocusedEditBox() == this; }
    // Takes the focus (ending another box's editing first) and tells the delegate.
    void beginEditing();
    // Gives the focus up and tells the delegate; nothing when the box is not editing.
    void endEditing();
    // Typing into the box, as the runner's keyboard does; ignored while it is not editing. Returns
    // whether the text changed.
    bool insertText(const std::string& utf8);
    bool deleteBackward();
    void pressReturn();
    // What the box shows: the text (masked for passwords) or the placeholder.
    std::string getDisplayedText() const;
    CCLabelTTF* getLabel() const { return m_pLabel; }
    CCScale9Sprite* getBackground() const { return m_pBackground; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void onExit() override;

protected:
    CCEditBox() = default;
    ~CCEditBox() override;

    void refreshLabel();

    CCScale9Sprite* m_pBackground = nullptr;  // children: retained through the child list
    CCLabelTTF* m_pLabel = nullptr;
    CCEditBoxDelegate* m_pDelegate = nullptr;  // not retained
    std::string m_text;
    std::string m_placeHolder;
    std::string m_fontName;
    int m_fontSize = 20;
    ccColor3B m_fontColor = ccWHITE;
    ccColor3B m_placeholderColor = ccGRAY;
    EditBoxInputMode m_inputMode = EditBoxInputMode::Any;
    KeyboardReturnType m_returnType = KeyboardReturnType::Default;
    int m_maxLength = 0;
    CCTouch* m_pTouch = nullptr;
};
