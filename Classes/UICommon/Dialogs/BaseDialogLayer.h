#pragma once
// The UI kit's dialog base. For now only its look-up of the fixed dialog texts, which the data model
// reads; the dialog itself joins it with the UI kit.

#include <string>

class BaseDialogLayer {
public:
    // Dialog types name the texts of "plist/dialog.plist". Plain enum: types arrive as numbers.
    enum DialogTypes : int { kDialogSpecialQuestFinishAnnounce = 259 };

    static constexpr const char* kDialogTextFile = "plist/dialog.plist";

    // The text stored under the type as three-digit decimal text ("%03d"), read afresh on each call;
    // empty when the file or the key is missing or the value is no text.
    static std::string getMessageByType(int type);
};
