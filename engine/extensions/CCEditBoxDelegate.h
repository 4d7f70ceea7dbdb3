#pragma once
// What an edit box tells its owner while the player types. The box holds the delegate as a plain pointer;
// the owner clears it (setDelegate(nullptr)) before it goes away, or outlives the box.

#include <string>

class CCEditBox;

class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    // The box took the keyboard focus.
    virtual void editBoxEditingDidBegin(CCEditBox* editBox) { (void)editBox; }
    // The box lost the focus (after the return key, or another box took it).
    virtual void editBoxEditingDidEnd(CCEditBox* editBox) { (void)editBox; }
    // A typed character or a deletion changed the text.
    virtual void editBoxTextChanged(CCEditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    // The return key was pressed; editing ends right after.
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};
