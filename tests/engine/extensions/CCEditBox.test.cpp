/*
 * Checks how text boxes pass the focus around, filter what is typed and report to their delegate.
 * Both boxes share one recording delegate, so its list shows the order of calls across them. The
 * focus is static and belongs to one box at a time: a box gains it through a tap or beginEditing
 * and loses it to another box, the return key, endEditing or removal from the stage. Tests call
 * insertText, deleteBackward and pressReturn directly in place of a keyboard.
 */
#include "CCEditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "ControlFixture.h"

namespace {

struct RecordingDelegate : CCEditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(CCEditBox* box) override {
        calls.push_back(std::string("begin ") + name(box));
    }
    void editBoxEditingDidEnd(CCEditBox* box) override { calls.push_back(std::string("end ") + name(box)); }
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override {
        calls.push_back(std::string("changed ") + name(box) + " " + text);
    }
    void editBoxReturn(CCEditBox* box) override {
        // Takes the text from the box, which shows that it is still complete when return is
        // reported.
        calls.push_back(std::string("return ") + name(box) + " " + box->getText());
    }
    // Tells the boxes apart by tag alone: 1 is A and any other tag is B, so the fixture has to
    // give A the tag 1.
    static const char* name(CCEditBox* box) { return box->getTag() == 1 ? "A" : "B"; }
};

// Two boxes of 300 × 60: A with its lower-left corner at (100, 600), B at (100, 400).
class EditBox : public controltest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        background = picture("fadetex1x1.png", 1, 1, ccc4(255, 255, 255, 255));
        a = make(1, 600);
        b = make(2, 400);
        ASSERT_TRUE(a && b);
        step(1);
    }
    void TearDown() override {
        // The delegate is a fixture member, and a box that loses the focus while the scene is torn
        // down would still call it. Either pointer is null if SetUp failed or a test gave the box
        // up.
        if (a) a->setDelegate(nullptr);
        if (b) b->setDelegate(nullptr);
        ControlTest::TearDown();
    }
    CCEditBox* make(int tag, float y) {
        CCScale9Sprite* bg =
            CCScale9Sprite::create(background.c_str(), CCRect(0, 0, 1, 1), CCRect(0, 0, 1, 1));
        CCEditBox* box = CCEditBox::create(CCSize(300, 60), bg);
        if (!box) return nullptr;
        box->setTag(tag);
        box->setAnchorPoint(CCPointZero);
        box->setPosition(100, y);
        box->setDelegate(&delegate);
        box->setFont("arial", 38);
        // The scene keeps the box alive from here on. The fixture's pointers are borrowed, so a
        // test that removes a box has to clear its pointer.
        scene->addChild(box);
        return box;
    }
    std::string background;
    RecordingDelegate delegate;
    CCEditBox* a = nullptr;
    CCEditBox* b = nullptr;
};

TEST_F(EditBox, aTapInsideGivesTheBoxTheFocusAndATapOnAnotherMovesIt) {
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox());
    tap(50, 620);
    // Between the boxes: B ends at y = 460 and A begins at 600.
    tap(250, 550);
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox()) << "taps outside both boxes";
    tap(250, 620);
    EXPECT_EQ(a, CCEditBox::getFocusedEditBox());
    EXPECT_TRUE(a->isEditing());
    tap(250, 420);
    EXPECT_EQ(b, CCEditBox::getFocusedEditBox());
    EXPECT_FALSE(a->isEditing());
    EXPECT_EQ((std::vector<std::string>{"begin A", "end A", "begin B"}), delegate.calls);

    // A touch that leaves the box before it ends is not a tap.
    delegate.calls.clear();
    down(250, 620);
    // y = 700 is above A's top edge at 660, so the touch ends outside and B keeps the focus.
    up(250, 700);
    EXPECT_EQ(b, CCEditBox::getFocusedEditBox());
    EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(EditBox, typingFollowsTheInputModeAndTheMaximumLength) {
    struct Case {
        EditBoxInputMode mode;
        int maxLength;
        std::string typed, text, shown;
    };
    // A maximum of 0 sets no limit, and other limits count characters, not bytes: three of the
    // five Chinese characters stay, at three UTF-8 bytes apiece. Numeric input keeps ASCII digits,
    // so the full-width 4 is dropped along with the letter and the minus. A password shows one dot
    // per character, two for a text of four bytes.
    const Case cases[] = {
        {EditBoxInputMode::Any, 0, "ab\ncd", "ab\ncd", "ab\ncd"},
        {EditBoxInputMode::SingleLine, 0, "ab\ncd\t", "abcd", "abcd"},
        {EditBoxInputMode::Numeric, 0, "12a-3４", "123", "123"},
        {EditBoxInputMode::Password, 0, "隊x", "隊x", "●●"},
        {EditBoxInputMode::SingleLine, 3, "第壹隊出發", "第壹隊", "第壹隊"},
        {EditBoxInputMode::Numeric, 9, "1234567890123", "123456789", "123456789"},
    };
    for (const Case& c : cases) {
        a->setText("");
        a->setInputMode(c.mode);
        a->setMaxLength(c.maxLength);
        // insertText is refused by a box that is not being edited, so each row opens its own
        // editing session and closes it at the end.
        a->beginEditing();
        a->insertText(c.typed);
        EXPECT_EQ(c.text, a->getText()) << c.typed;
        EXPECT_EQ(c.shown, a->getDisplayedText()) << c.typed;
        EXPECT_STREQ(c.shown.c_str(), a->getLabel()->getString()) << c.typed;
        a->endEditing();
    }
}

TEST_F(EditBox, deletingRemovesWholeCharactersAndTellsTheDelegate) {
    a->beginEditing();
    a->insertText("名稱");
    EXPECT_TRUE(a->deleteBackward());
    EXPECT_STREQ("名", a->getText());
    EXPECT_TRUE(a->deleteBackward());
    // A refused deletion adds no call. The last entry expected below, with nothing after its
    // space, comes from the deletion that emptied the text.
    EXPECT_FALSE(a->deleteBackward()) << "nothing left to delete";
    EXPECT_EQ((std::vector<std::string>{"begin A", "changed A 名稱", "changed A 名", "changed A "}),
              delegate.calls);
}

TEST_F(EditBox, theReturnKeyTellsTheDelegateAndEndsEditingAfterWhichTypingIsIgnored) {
    a->setReturnType(KeyboardReturnType::Done);
    tap(250, 620);
    a->insertText("Aster");
    // Return is reported while the box still has the focus; the end of editing follows.
    a->pressReturn();
    EXPECT_EQ((std::vector<std::string>{"begin A", "changed A Aster", "return A Aster", "end A"}),
              delegate.calls);
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox());
    EXPECT_FALSE(a->insertText("more"));
    EXPECT_STREQ("Aster", a->getText());
    EXPECT_EQ(KeyboardReturnType::Done, a->getReturnType());
}

TEST_F(EditBox, thePlaceholderShowsWhileTheTextIsEmptyAndCodeSetsTextSilently) {
    a->setPlaceHolder("請輸入名稱：");
    a->setPlaceholderFontColor(ccc3(128, 128, 128));
    a->setFontColor(ccBLACK);
    EXPECT_STREQ("請輸入名稱：", a->getLabel()->getString());
    EXPECT_EQ(ccc3(128, 128, 128), a->getLabel()->getColor());
    a->setText("第壹隊");
    EXPECT_STREQ("第壹隊", a->getLabel()->getString());
    EXPECT_EQ(ccBLACK, a->getLabel()->getColor());
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(CCSize(300, 60), a->getBackground()->getContentSize()) << "the background fills the box";
    // The padding is taken off at both sides, so the label is narrower than the box but just as
    // high.
    EXPECT_EQ(CCSize(300 - 2 * CCEditBox::kTextPadding, 60), a->getLabel()->getContentSize())
        << "the text is clipped to the box";
}

TEST_F(EditBox, aBoxThatLeavesTheStageOrIsDisabledGivesUpTheFocus) {
    a->beginEditing();
    // Removal drops the scene's reference; this one keeps the box valid for the checks until the
    // release below. The pointer is then cleared so that TearDown does not use it.
    a->retain();
    a->removeFromParent();
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox());
    EXPECT_EQ("end A", delegate.calls.back());
    a->release();
    a = nullptr;

    b->setEnabled(false);
    tap(250, 420);
    EXPECT_EQ(nullptr, CCEditBox::getFocusedEditBox()) << "a disabled box takes no tap";
}

TEST_F(EditBox, noBackgroundMeansNoBox) {
    lvtest::LogCapture log;
    EXPECT_FALSE(CCEditBox::create(CCSize(10, 10), nullptr));
    EXPECT_TRUE(log.contains("background"));
}

}  // namespace
