/*
 * Checks how dialog texts are looked up and how a dialog built on the base class runs. The first
 * test writes its own text file into a temporary folder and points the shared file utilities at
 * it, so it must put their old paths back. The others drive a small subclass that supplies its own
 * scene and symbol numbers: it is opened with animeIn, its scenes are played, a button is tapped,
 * and the owner's record of callbacks is read.
 */
#include "BaseDialogLayer.h"

#include <gtest/gtest.h>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "DialogTestSupport.h"
#include "ServerObject.h"
#include "TestSupport.h"

namespace {

// The type is written with three digits before the lookup, so 7 finds the key 007. A missing file,
// a missing key and a value that is not a string all end in an empty text.
TEST(BaseDialogLayer, aDialogTextIsReadAfreshUnderItsThreeDigitType) {
    lvtest::TempDir dir;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The file utilities are shared by the whole process, so the old root and paths are kept and
    // put back at the end. The checks in between use EXPECT and not ASSERT, because a failed
    // ASSERT would return before they are restored.
    const std::string oldRoot = files->getResourceRoot();
    const std::vector<std::string> oldPaths = files->getSearchPaths();
    files->setResourceRoot(dir.str() + "/");
    // One empty search path makes the lookup start right at the root, where write() puts the file.
    files->setSearchPaths({""});
    {
        lvtest::LogCapture log;
        EXPECT_EQ("", BaseDialogLayer::getMessageByType(259)) << "no file";
    }
    // Each call replaces the whole file, so entries from an earlier call are gone.
    auto write = [&](const std::string& entries) {
        dir.write(BaseDialogLayer::kDialogTextFile,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                      "</dict></plist>");
    };
    write(
        "<key>007</key><string>seven</string><key>259</key><string>活動已結束</string>"
        "<key>300</key><array><string>x</string></array>");
    EXPECT_EQ("活動已結束",
              BaseDialogLayer::getMessageByType(BaseDialogLayer::kDialogSpecialQuestFinishAnnounce));
    EXPECT_EQ("seven", BaseDialogLayer::getMessageByType(7));
    EXPECT_EQ("", BaseDialogLayer::getMessageByType(300)) << "not text";
    EXPECT_EQ("", BaseDialogLayer::getMessageByType(1)) << "no such key";
    // The same key now has another text. A lookup that kept the first file in memory would still
    // return the old one.
    write("<key>259</key><string>changed</string>");
    EXPECT_EQ("changed", BaseDialogLayer::getMessageByType(259)) << "read afresh";
    files->setResourceRoot(oldRoot);
    files->setSearchPaths(oldPaths);
    CCPoolManager::sharedPoolManager()->finalize();
}

}  // namespace

// --- the dialog itself, through a screen's subclass ----------------------------------------------------

// A screen's dialog that keeps its parts where the tall layout has them, with Yes and No swapped, so
// every number the base uses is seen to come from the subclass.
class SwappedDialogLayer : public BaseDialogLayer {
public:
    // Two-step creation: after a good init the autorelease pool takes over the reference from new,
    // so a caller who needs the dialog for longer must retain it or add it to a parent.
    static SwappedDialogLayer* create(CCNode* parent) {
        auto* dialog = new SwappedDialogLayer();
        if (dialog->init(parent)) {
            dialog->autorelease();
            return dialog;
        }
        // A failed init leaves the reference from new with this method, which has to give it up
        // itself.
        dialog->release();
        return nullptr;
    }
    int getInAnimeIndex() override { return 9; }
    int getWaitAnimeIndex() override { return 10; }
    int getOutAnimeIndex() override { return 11; }
    // The label hangs on this symbol, so the test has to look for the message under 0.
    // DialogLayer's tall layout uses symbol 1.
    int getMessageIndex() override { return 0; }
    int getCenterOkButtonIndex() override { return 2; }
    int getOkButtonIndex() override { return 4; }
    int getCancelButtonIndex() override { return 3; }
};

namespace {

class BaseDialogLayerTest : public dialogtest::DialogTest {};

// Follows one dialog from scene 9 through 10 to 11, so each number can be traced to an override
// above.
TEST_F(BaseDialogLayerTest, aScreensDialogTakesItsScenesAndSymbolsFromItsSubclass) {
    SwappedDialogLayer* dialog = SwappedDialogLayer::create(main);
    ASSERT_NE(nullptr, dialog);
    main->addDialog(dialog);
    // The owner needs this pointer before the tap, since it is the owner who closes the dialog
    // from its callback.
    owner->dialog = dialog;
    dialog->animeIn(202, owner, callfuncND_selector(dialogtest::Owner::onOk),
                    callfuncND_selector(dialogtest::Owner::onNo));
    EXPECT_EQ(9, playerOf(dialog)->getCurrentSceneIndex());
    playOpening();
    EXPECT_EQ(10, playerOf(dialog)->getCurrentSceneIndex());
    EXPECT_EQ("要結束遊戲嗎？", messageOf(dialog, 0));
    auto* label = dynamic_cast<CCLabelTTF*>(playerOf(dialog)->getObjectFromIndex(0)->getChildByTag(DialogFrame::kMessageTag));
    ASSERT_NE(nullptr, label);
    // 28 is the size used when setFontSize was not called.
    EXPECT_FLOAT_EQ(28, label->getFontSize());
    TouchSprite* yes = buttonOf(dialog, MessageDialog::kTagYes);
    TouchSprite* no = buttonOf(dialog, MessageDialog::kTagNo);
    ASSERT_NE(nullptr, yes);
    ASSERT_NE(nullptr, no);
    // Symbol 4 lies to the right of symbol 3, so the positions show which symbol each button was
    // put on.
    EXPECT_GT(yes->getPositionX(), no->getPositionX()) << "Yes over symbol 4, No over symbol 3";
    tapOn(yes);
    EXPECT_EQ((std::vector<std::string>{"ok"}), owner->taps());
    EXPECT_EQ(11, playerOf(dialog)->getCurrentSceneIndex());
    // Here it plays the out scene, after which the owner hears "closed".
    playOpening();
    EXPECT_EQ((std::vector<std::string>{"ok", "closed"}), owner->taps());
    EXPECT_EQ((std::vector<std::string>{"dialog SwappedDialogLayer 202"}), trace) << "named by its own class";
}

// Status 20000 sends the scene to the title in place of the owner's callback, so the owner records
// no tap. Status 10000 has no reaction of its own: the scene type stays at none and the owner gets
// its "ok". In both cases the footer stays enabled, unlike with DialogLayer.
TEST_F(BaseDialogLayerTest, theServerErrorFormKeepsTheSceneOnlyToGoBackToTheTitleAndLeavesTheFooterAlone) {
    for (const int status : {20000, 10000}) {
        SCOPED_TRACE(status);
        owner->calls.clear();
        MainScene* target = nullptr;
        SwappedDialogLayer* dialog = dialogInNewScene<SwappedDialogLayer>(&target);
        ASSERT_NE(nullptr, dialog);
        dialog->animeIn(replyOf(status, "錯誤"), target, owner, callfuncND_selector(dialogtest::Owner::onOk), nullptr);
        EXPECT_TRUE(target->isFooterEnabled());
        playOpening();
        tapOn(buttonOf(dialog, MessageDialog::kTagOk));
        EXPECT_EQ(status == 20000 ? MainScene::kSceneTitle : MainScene::kSceneNone, target->getSceneType());
        // Counted before the out scene is played, so "closed" is not yet among the taps.
        EXPECT_EQ(status == 20000 ? 0u : 1u, owner->taps().size());
        target->removeFromParentAndCleanup(true);
    }
}

}  // namespace
