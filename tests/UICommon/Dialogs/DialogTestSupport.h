#pragma once
// What the dialog tests share: the UI kit fixture with the dialogs' artwork and texts, the error texts
// of the server-error form, a main scene on the stage, the run trace caught, and an owner that records
// its callbacks and closes the dialog the way screens do.

#include <string>
#include <vector>

#include "../UiKitFixture.h"
#include "CCFlashPlayer.h"
#include "CCLabelTTF.h"
#include "DialogFrame.h"
#include "GameTrace.h"
#include "MainScene.h"
#include "MessageDialog.h"
#include "ServerObject.h"
#include "TouchSprite.h"

namespace dialogtest {

inline constexpr const char* kGeneralError = "發生錯誤。";
inline constexpr const char* kNoReply = "無法連線到伺服器。";

// A dialog's owner: records every callback with its button's tag (-1: none) and state; on a tap it
// closes the dialog with its close handler, which removes the dialog as screens do.
class Owner : public CCObject {
public:
    struct Call {
        std::string what;
        int tag;
        int state;
    };
    static CCRefPtr<Owner> make() { return CCRefPtr<Owner>::adopt(new Owner()); }

    void onOk(CCNode* node, void* state) { record("ok", node, state); }
    void onNo(CCNode* node, void* state) { record("no", node, state); }
    void onSecond(CCNode* node, void* state) { record("second", node, state); }
    void onClosed() {
        calls.push_back({"closed", -1, -1});
        if (dialog && removeOnClose) dialog->removeFromParentAndCleanup(true);
    }
    std::vector<std::string> taps() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.state == 1 || c.state == -1) out.push_back(c.what);
        return out;
    }

    DialogFrame* dialog = nullptr;
    bool closeOnTap = true;
    bool removeOnClose = true;
    std::vector<Call> calls;

private:
    void record(const char* what, CCNode* node, void* state) {
        const int value = state ? *static_cast<int*>(state) : -1;
        calls.push_back({what, node ? node->getTag() : -1, value});
        if (value != 1 || !closeOnTap || !dialog) return;
        dialog->addCloseHandler(this, callfunc_selector(Owner::onClosed));
        if (auto* message = dynamic_cast<MessageDialog*>(dialog)) message->animeOut();
    }
};

class DialogTest : public uikittest::UiKitTest {
protected:
    void SetUp() override {
        uikittest::UiKitTest::SetUp();
        dir.write("plist/errormessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>30000</key><string>" +
                      std::string(kGeneralError) + "</string><key>99999</key><string>" + kNoReply +
                      "</string></dict></plist>");
        GameTrace::setSink([this](const std::string& line) { trace.push_back(line.substr(line.find(' ') + 1)); },
                           [] { return 0u; });
        main = MainScene::create();
        ASSERT_NE(nullptr, main);
        scene->addChild(main);
        // Entering shows the first screen; the tests look only at the lines their dialogs add.
        trace.clear();
        owner = Owner::make();
    }
    void TearDown() override {
        GameTrace::setSink({});
        uikittest::UiKitTest::TearDown();
    }

    // Frames until the in-animation (or out-animation) of the fixture's dialogs has played.
    static void playOpening() { step(8); }

    static CCFlashPlayer* playerOf(DialogFrame* dialog) { return dialog->getPlayer(); }
    // The text of the message label in the symbol; "(none)" without a label.
    static std::string messageOf(DialogFrame* dialog, int symbol = 1) {
        CCNode* holder = playerOf(dialog)->getObjectFromIndex(static_cast<unsigned int>(symbol));
        auto* label = holder ? dynamic_cast<CCLabelTTF*>(holder->getChildByTag(DialogFrame::kMessageTag)) : nullptr;
        return label ? label->getString() : std::string("(none)");
    }
    // The live button of the player with the tag.
    static TouchSprite* buttonOf(DialogFrame* dialog, int tag) {
        return dynamic_cast<TouchSprite*>(playerOf(dialog)->getChildByTag(tag));
    }
    // A tap on the node, with the frames its press and release animations take.
    void tapOn(CCNode* node) {
        ASSERT_NE(nullptr, node);
        const CCPoint at = centreOf(node);
        tap(at.x, at.y);
        step(kTapFrames);
    }
    static constexpr int kTapFrames = 10;

    // A new main scene on the stage with a new dialog of class D (created for it) in its slot, the
    // owner's dialog from now on.
    template <class D>
    D* dialogInNewScene(MainScene** target) {
        *target = MainScene::create();
        if (!*target) return nullptr;
        scene->addChild(*target);
        D* dialog = D::create(*target);
        if (!dialog) return nullptr;
        (*target)->addDialog(dialog);
        owner->dialog = dialog;
        return dialog;
    }
    // A reply of the status and message; none for status 0.
    static CCRefPtr<ServerObject> replyOf(int status, const std::string& message) {
        if (!status) return {};
        CCRefPtr<ServerObject> reply = ServerObject::create();
        reply->setStatus(static_cast<ServerObject::StatusCodes>(status));
        reply->setMessage(message);
        return reply;
    }

    MainScene* main = nullptr;
    CCRefPtr<Owner> owner;
    std::vector<std::string> trace;
};

}  // namespace dialogtest
