/*
 * Checks the base layer of the popups through a test popup placed on an owner node. The popup
 * enters the tree, runs its in-animation, takes a tap on OK and reports its result after the
 * out-animation: to the owner, or to the popup that contains it. Touch priorities carry the
 * stacking, 10 lower for each level, and lower values hear a touch first. Other tests cover server
 * replies, labels and pictures in an animation, dimming and voices. The tests for reply statuses
 * and voices change shared managers and set them back at their end.
 */
#include "PopupLayer.h"

#include <gtest/gtest.h>

#include "AmfFixtures.h"
#include "CCFileUtils.h"
#include "CCLayerColor.h"
#include "CCUserDefault.h"
#include "CharacterInfos.h"
#include "CCKeypadDispatcher.h"
#include "CCLabelTTF.h"
#include "CCScene.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "MainScene.h"
#include "PopupTestSupport.h"
#include "ServerObject.h"
#include "SettingData.h"
#include "SoundManager.h"
#include "TitleScene.h"
#include "recording/RecordingHost.h"

using namespace uikittest;
using namespace popuptest;

namespace {

class PopupLayerTest : public UiKitTest {
protected:
    // The base class's set-up runs first, since the owner needs the scene it provides. The popups'
    // priorities are counted down from the owner's -100.
    void SetUp() override {
        UiKitTest::SetUp();
        owner = Owner::make(-100);
        scene->addChild(owner);
    }
    // Opens the popup over its parent and lets the in-animation end.
    static void open(CCNode* parent, TestPopup* popup) {
        // The popup enters the tree before it animates, because it works out its touch priority
        // from the parent it is added to.
        parent->addChild(popup);
        popup->animeIn();
        step(8);
    }
    // Taps the popup's OK button and lets the out-animation end.
    static void confirm() {
        tap(320, 370);
        step(12);
    }
    bool backKey() { return director()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked); }

    // Held by the scene as its child, so the test does not release it.
    Owner* owner = nullptr;
};

TEST_F(PopupLayerTest, aPopupOpensOverItsOwnerSwallowsTouchesAndHandsBackItsResultAfterItsOutAnimation) {
    // Records trace lines from here on. Opening the popup adds one and closing it adds none.
    TraceLines trace;
    TestPopup* popup = TestPopup::make(3);
    open(owner, popup);
    // The owner's -100 less 10. The OK button takes one less again, so it hears a touch before the
    // popup swallows it.
    EXPECT_EQ(popup->getTouchPriority(), -110);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"0 dialog popuptest::TestPopup 0"});
    ASSERT_NE(popup->ok, nullptr) << "the in-animation ended and the buttons were wired";
    EXPECT_EQ(popup->ok->getTouchPriority(), -111);
    // The 20 by 20 patch lies wholly in the frame, so its 400 points must all have the frame's
    // colour.
    const Ink frame = inkIn(CCRect(45, 305, 20, 20), [](const ccColor4B& c) { return looksLike(c, {70, 60, 90}); });
    EXPECT_EQ(frame.count, 400) << "the popup's frame is drawn";

    // A point away from the OK button that the owner would hear if the popup let it pass.
    tap(600, 1000);
    EXPECT_EQ(owner->touches, 0) << "nothing passes below an exclusive popup";
    confirm();
    // An ASSERT ends the test on failure, so the lines below never read an empty vector.
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(owner->closed[0], popup);
    // The popup was made with 3, and its number 30 and text "ok 3" follow from that when OK is
    // tapped.
    EXPECT_EQ(owner->results[0].selected, 3);
    EXPECT_EQ(owner->results[0].passInt, 30);
    EXPECT_EQ(owner->results[0].passStr, "ok 3");
    EXPECT_TRUE(popup->isClosing());
    // A second report during these further frames would show in the count.
    step(10);
    EXPECT_EQ(owner->closed.size(), 1u) << "told once";
    EXPECT_EQ(trace.lines.size(), 1u);

    TestPopup* cancelled = TestPopup::make(4);
    cancelled->setCallbackCancel(true);
    open(owner, cancelled);
    confirm();
    EXPECT_EQ(owner->closed.size(), 1u) << "a cancelled callback tells the owner nothing";
}

TEST_F(PopupLayerTest, popupsStackBelowTheirParentsAndOnlyExclusiveOnesStopTouches) {
    TestPopup* outer = TestPopup::make();
    open(owner, outer);
    TestPopup* inner = TestPopup::make();
    // setChildLayer adds the inner popup under the given tag and at the z-order for children. The
    // inner popup takes its priority from the outer one: -110 less 10.
    outer->setChildLayer(inner, PopupLayer::kTagChild);
    EXPECT_EQ(inner->getTouchPriority(), -120);
    EXPECT_EQ(inner->getZOrder(), PopupLayer::kZChild);
    EXPECT_EQ(outer->getChildLayer(), inner);
    // The parts of a popup lie 1 to 4 below its own priority. That stays inside the 10 between two
    // levels, so a part of the outer popup cannot come before the inner popup at -120.
    EXPECT_EQ(outer->getBtnTouchPriorityIs(), -111);
    EXPECT_EQ(outer->getPartitionTouchPriorityIs(), -112);
    EXPECT_EQ(outer->getBtnTouchMaskPriorityIs(), -113);
    EXPECT_EQ(outer->getBtnHighTouchPriorityIs(), -114);
    // The argument counts levels: -110 less 2 × 10.
    EXPECT_EQ(outer->getChildTouchPriority(2), -130);
    // The static form takes a node and answers for the popup it belongs to; a node outside any
    // popup gives 0.
    EXPECT_EQ(PopupLayer::getBtnTouchPriorityIs(inner), -121) << "a part inside the inner popup";
    EXPECT_EQ(PopupLayer::getBtnTouchPriorityIs(CCNode::create()), 0);

    backKey();
    EXPECT_EQ(inner->backKeys, 1);
    EXPECT_EQ(outer->backKeys, 0) << "the child takes the back key";

    inner->setIsExclusiveTouch(false);
    tap(600, 1000);
    EXPECT_EQ(owner->touches, 0) << "the outer popup still swallows";
    // The inner popup already lets touches pass, so now the same tap gets through both and reaches
    // the owner.
    outer->setIsExclusiveTouch(false);
    tap(600, 1000);
    EXPECT_EQ(owner->touches, 1) << "neither popup claims the touch";

    outer->removeChildLayer(PopupLayer::kTagChild);
    EXPECT_EQ(outer->getChildLayer(), nullptr);
    backKey();
    EXPECT_EQ(outer->backKeys, 1) << "the back key is the outer popup's again";

    TestPopup* fixed = TestPopup::make();
    // Given before the popup enters the tree. The usual 10 is still taken off, hence -510 and not
    // the -110 that the owner would give.
    fixed->initTouchPriority(-500);
    owner->addChild(fixed);
    EXPECT_EQ(fixed->getTouchPriority(), -510) << "a fixed priority stays when it enters";
    TestPopup* late = TestPopup::make();
    // Neither late nor the outer popup around it claims touches now, so the count can stay at 1
    // only because of the fixed popup, which hears the tap first at -510.
    late->setIsExclusiveTouch(false);
    outer->addChild(late);
    tap(600, 1000);
    EXPECT_EQ(owner->touches, 1) << "the fixed popup swallows";
}

TEST_F(PopupLayerTest, aChainedPopupReportsToItsContainerAndAClosingContainerOpensNoPendingOne) {
    TestPopup* container = TestPopup::make(9);
    open(owner, container);
    TestPopup* first = TestPopup::make(1);
    // chainLayer starts the in-animation itself, so the open helper is not used; eight frames
    // bring it to its end.
    container->chainLayer(first);
    step(8);
    EXPECT_EQ(container->getChainLayer(), first);
    EXPECT_EQ(first->getTouchPriority(), -120);
    EXPECT_EQ(first->getZOrder(), PopupLayer::kZChain);
    EXPECT_EQ(container->openedSubs, std::vector<CCNode*>{first}) << "the container hears the end of its in-animation";

    TestPopup* second = TestPopup::make(2);
    // A pending popup has no parent to hold it while frames run, so the test takes a reference
    // before handing it over.
    second->retain();
    container->setNextOverlapLayer(second);
    // The container and the chained popup both have their OK button at the tapped point; the
    // chained one has the lower priority and gets the tap.
    confirm();
    EXPECT_TRUE(owner->closed.empty()) << "a popup inside a popup tells its container, not the owner";
    ASSERT_EQ(container->finishedSubs.size(), 1u);
    EXPECT_EQ(container->finishedSubs[0].selected, 1);
    EXPECT_EQ(container->finishedSubs[0].passStr, "ok 1");
    EXPECT_EQ(container->getChainLayer(), second) << "the pending popup took the finished one's place";
    EXPECT_EQ(container->getNextOverlapLayer(), nullptr);
    // Lets the second popup's in-animation end before the container is closed.
    step(8);

    TestPopup* third = TestPopup::make(3);
    third->retain();
    container->setNextOverlapLayer(third);
    // Closes the container while one popup is chained and another is waiting. No button was tapped
    // in it, so its result keeps the selection -1.
    container->animeOut();
    step(12);
    EXPECT_EQ(container->getChainLayer(), nullptr);
    EXPECT_EQ(third->getParent(), nullptr) << "closing drops the pending popup";
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(owner->closed[0], container);
    EXPECT_EQ(owner->results[0].selected, -1) << "closed without a choice";
}

TEST_F(PopupLayerTest, theReplyStatusDecidesWhetherThePopupGoesOn) {
    // setComStatus gives back the reply's status, or -1 for no reply, and keeps what is to be done
    // for getComStatus. The codes follow no range: 30002 and 30004 lead to the title, but 30003
    // between them goes on.
    struct Case {
        int status;  // 0: no reply
        int returned;
        int com;
    } cases[] = {{0, -1, PopupLayer::kComNoReply},       {10000, 10000, PopupLayer::kComGoOn},
                 {30000, 30000, PopupLayer::kComGoOn},    {20000, 20000, PopupLayer::kComToTitle},
                 {20003, 20003, PopupLayer::kComToTitle}, {20004, 20004, PopupLayer::kComToTitle},
                 {30002, 30002, PopupLayer::kComToTitle}, {30004, 30004, PopupLayer::kComToTitle},
                 {20001, 20001, PopupLayer::kComUpdateApp}, {30003, 30003, PopupLayer::kComGoOn}};
    TestPopup* popup = TestPopup::make();
    owner->addChild(popup);
    for (const Case& c : cases) {
        // Stays null for status 0, which stands for a lost reply.
        ServerObject* reply = nullptr;
        if (c.status) {
            reply = ServerObject::create();
            reply->setStatus(static_cast<ServerObject::StatusCodes>(c.status));
        }
        EXPECT_EQ(popup->setComStatus(reply), c.returned) << c.status;
        EXPECT_EQ(popup->getComStatus(), c.com) << c.status;
    }

    ServerObject* ok = ServerObject::create();
    ok->setStatus(ServerObject::kStatusCodeSuccess);
    popup->setComStatus(ok);
    // commonComProc acts on the status set last, and true tells the caller to go on. Its argument
    // decides whether a lost reply leads to the reload screen.
    EXPECT_TRUE(popup->commonComProc(true));
    popup->setComStatus(nullptr);
    EXPECT_TRUE(popup->commonComProc(false)) << "a lost reply without reload goes on";

    RecordingHost host;
    // Registers the Java method by its signature, one string in and nothing back, so that calls to
    // it are recorded.
    host.answer("openReview", "(Ljava/lang/String;)V");
    ServerObject* update = ServerObject::create();
    update->setStatus(ServerObject::kStatusCodeAppUpdateNeeded);
    popup->setComStatus(update);
    EXPECT_FALSE(popup->commonComProc(true));
    EXPECT_EQ(host.callsTo("openReview").size(), 1u) << "the store page opens";

    // A lost reply with reload: the screen above goes to the reload screen.
    MainScene* main = MainScene::create();
    scene->addChild(main);
    TestScreen* screen = TestScreen::make(main);
    // The screen goes in under the main layer's tag and the popup goes inside the screen, which
    // lets searchMainLayer find the screen above the popup.
    main->addChild(screen, MainScene::kZMainLayer, MainScene::kTagMainLayer);
    TestPopup* onScreen = TestPopup::make();
    screen->addChild(onScreen);
    EXPECT_EQ(onScreen->searchMainLayer(), screen);
    onScreen->setComStatus(nullptr);
    EXPECT_FALSE(onScreen->commonComProc(true));
    EXPECT_EQ(main->getCurrentLayer(), MainScene::kLayerReload);
    // The main scene at hand changes its layer directly, so no layer is left in the game manager
    // for a later scene.
    EXPECT_EQ(GameManager::sharedGameManager()->getPrevLayer(), 0);

    // Without a screen above, the next main scene opens the reload screen; to the title for 20000.
    EXPECT_EQ(popup->searchMainLayer(), nullptr);
    popup->setComStatus(nullptr);
    EXPECT_FALSE(popup->commonComProc(true));
    EXPECT_EQ(GameManager::sharedGameManager()->getPrevLayer(), MainScene::kLayerReload);
    auto sceneLayer = [] {
        // A scene that replaces another waits as the director's next scene until a frame runs, so
        // that one is looked at first. The lambda gives the scene's first child, or null if there
        // is none, and a null fails the casts below.
        CCScene* next = director()->getNextScene() ? director()->getNextScene() : director()->getRunningScene();
        CCArray* children = next ? next->getChildren() : nullptr;
        return children && children->count() ? static_cast<CCNode*>(children->objectAtIndex(0)) : nullptr;
    };
    EXPECT_NE(dynamic_cast<MainScene*>(sceneLayer()), nullptr);
    ServerObject* expired = ServerObject::create();
    expired->setStatus(ServerObject::kStatusCodeToTitle20000);
    popup->setComStatus(expired);
    // This status leads to the title even when no reload is asked for.
    EXPECT_FALSE(popup->commonComProc(false));
    EXPECT_NE(dynamic_cast<TitleScene*>(sceneLayer()), nullptr);
    // The game manager is shared, so a value left here would steer the main scene of a later test.
    GameManager::sharedGameManager()->setPrevLayer(0);
}

TEST_F(PopupLayerTest, theReplyReadersFindMembersAndElementsAndAnswerFalseForAnyMissingPart) {
    TestPopup* popup = TestPopup::make();
    int number = -7;
    std::string text = "unchanged";
    // Without a reply the check fails, and so does a reader called after it.
    EXPECT_FALSE(popup->beginAMFResponseCheck(nullptr));
    EXPECT_FALSE(popup->amfGetInt("count", number));

    ServerObject* reply = ServerObject::create();
    reply->setValue(lvgateway::amf(
        R"({"count": "12", "player": {"money": 5200, "name": "妖怪使い", "party": {"leader": {"id": "3"}}},
            "list": [{"id": 7, "name": "甲"}, {"id": 8}]})"));
    // Comes before the readers, as it sets the reply they search.
    ASSERT_TRUE(popup->beginAMFResponseCheck(reply));
    // The member is the string "12"; the reader converts it.
    EXPECT_TRUE(popup->amfGetInt("count", number));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(popup->amfGetValueArraysInt("player", "money", number));
    EXPECT_EQ(number, 5200);
    EXPECT_TRUE(popup->amfGetValueArraysStr("player", "name", text));
    EXPECT_EQ(text, "妖怪使い");
    // The reader succeeds although the member is an object; the check below asks no more than that
    // the result is not the inner id.
    EXPECT_TRUE(popup->amfGetValueArraysStr("player", "party", "leader", text));
    EXPECT_NE(text, "3") << "leader is an object, not the id";
    // With a number as second argument the reader indexes an array from 0, so 1 is the element
    // with id 8.
    EXPECT_TRUE(popup->amfGetValueArraysInt("list", 1, "id", number));
    EXPECT_EQ(number, 8);
    EXPECT_TRUE(popup->amfGetValueArraysStr("list", 0, "name", text));
    EXPECT_EQ(text, "甲");

    // Both outputs get marker values, since a reader that fails has to leave its output alone. The
    // last two lines check that for the calls in between.
    number = -7;
    text = "unchanged";
    EXPECT_FALSE(popup->amfGetInt("missing", number));
    EXPECT_FALSE(popup->amfGetValueArraysInt("player", "gem", number));
    EXPECT_FALSE(popup->amfGetValueArraysInt("nothing", "money", number));
    EXPECT_FALSE(popup->amfGetValueArraysInt("player", "party", "boss", number));
    // Two elements allow the indices 0 and 1, so 2 is the first past the end and 3 lies beyond it.
    EXPECT_FALSE(popup->amfGetValueArraysInt("list", 3, "id", number)) << "a two-element array";
    EXPECT_FALSE(popup->amfGetValueArraysInt("list", 2, "id", number));
    EXPECT_FALSE(popup->amfGetValueArraysInt("list", -1, "id", number));
    // Element 1 exists but has no name, unlike element 0.
    EXPECT_FALSE(popup->amfGetValueArraysStr("list", 1, "name", text));
    EXPECT_EQ(number, -7);
    EXPECT_EQ(text, "unchanged");
}

TEST_F(PopupLayerTest, theErrorMessageFallsBackToTheDefaultTexts) {
    // The default texts are a plist keyed by status, written before a message is first asked for.
    writeFile(ServerObject::kErrorMessageFile,
              R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
              R"(<key>30000</key><string>通信錯誤</string><key>99999</key><string>沒有回應</string></dict></plist>)");
    // No reply at all takes the text stored under 99999.
    EXPECT_EQ(PopupLayer::getSeverErrorMessage(nullptr), "沒有回應");
    ServerObject* reply = ServerObject::create();
    // 31999 has no text of its own in the file, so the one under 30000 serves.
    reply->setStatus(static_cast<ServerObject::StatusCodes>(31999));
    EXPECT_EQ(PopupLayer::getSeverErrorMessage(reply), "通信錯誤") << "an empty message without a default";
    // The reply's own message comes before the defaults, and its break tag becomes a line feed.
    reply->setMessage("維護中<br />請稍候");
    EXPECT_EQ(PopupLayer::getSeverErrorMessage(reply), "維護中\n請稍候");
}

TEST_F(PopupLayerTest, managedLabelsAndPicturesGoIntoTheSymbolsOfAnAnimation) {
    TestPopup* popup = TestPopup::make();
    owner->addChild(popup);
    CCFlashPlayer* player = popup->player();
    player->setSceneForIndex(kit::kPopupSceneWait);

    // The arrays run side by side: the label for indices[n] is made from items[n] and tagged with
    // the first message's tag plus n. The -1 ends the list.
    const int indices[] = {kit::kPopupMessage, kit::kPopupLeftButton, -1};
    const PopupMessageItem items[] = {
        {.fontSize = 24, .fontFile = "", .color = {255, 0, 0}, .size = {}, .alignment = 1, .text = "說明"},
        {.fontSize = 20, .fontFile = "", .color = {0, 0, 255}, .size = {100, 40}, .alignment = 0, .text = "左"}};
    popup->createMessages(player, indices, items);
    auto* message = dynamic_cast<CCLabelTTF*>(popup->getChildByTag(PopupLayer::kTagFirstMessage));
    auto* left = dynamic_cast<CCLabelTTF*>(popup->getChildByTag(PopupLayer::kTagFirstMessage + 1));
    ASSERT_NE(message, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_STREQ(message->getString(), "說明");
    EXPECT_EQ(message->getZOrder(), PopupLayer::kZMessage);
    // The first item has an empty size, so its label takes the size of the symbol's box.
    EXPECT_EQ(message->getDimensions(), CCSize(kit::kPopupMessageBox.width, kit::kPopupMessageBox.height));
    EXPECT_EQ(message->getPosition(), boxCentre(kit::kPopupMessageBox)) << "centred on the symbol's box";
    EXPECT_EQ(left->getDimensions(), CCSize(100, 40)) << "the item's own size";
    // A label with its own size hangs from the symbol's top-left corner: its centre lies 100 / 2
    // to the right of the corner and 40 / 2 below it.
    EXPECT_EQ(left->getPosition(), CCPoint(kit::kPopupLeftButtonBox.left + 50,
                                           kit::kPopupLeftButtonBox.bottom + kit::kPopupLeftButtonBox.height - 20));

    // One index for two items: the -1 stops before the second item, so a label under the second
    // tag could only be left over from the first call.
    const int again[] = {kit::kPopupCentreButton, -1};
    popup->createMessages(player, again, items);
    EXPECT_EQ(popup->getChildByTag(PopupLayer::kTagFirstMessage + 1), nullptr) << "the old labels went";
    EXPECT_NE(popup->getChildByTag(PopupLayer::kTagFirstMessage), nullptr);
    popup->removeMessages();
    EXPECT_EQ(popup->getChildByTag(PopupLayer::kTagFirstMessage), nullptr);

    EXPECT_EQ(PopupLayer::getFlashObjectSize(player, kit::kPopupRightButton),
              CCSize(kit::kPopupRightButtonBox.width, kit::kPopupRightButtonBox.height));
    // Fetched before the swap so that the test can see it lose its parent. The player still finds
    // a symbol by index once it is off the tree, as the check on the right button below relies on.
    CCNode* symbol = player->getObjectFromIndex(kit::kPopupLeftButton);
    CCSprite* check = PopupLayer::setSpriteOnFlash(player, kit::kPopupLeftButton, kit::kCheckOnPicture, 1, 55, 0);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(symbol->getParent(), nullptr) << "the picture replaces the symbol";
    EXPECT_EQ(player->getChildByTag(55), check);
    const float x = kit::kPopupLeftButtonBox.left, top = kit::kPopupLeftButtonBox.bottom + kit::kPopupLeftButtonBox.height;
    // The 40 by 40 square under the corner holds 1600 points, of which more than 1000 must be the
    // green of the picture.
    const Ink green = inkIn(CCRect(x, top - 40, 40, 40), [](const ccColor4B& c) { return looksLike(c, {40, 180, 60}); });
    EXPECT_GT(green.count, 1000) << "the check picture hangs from the symbol's top-left corner";

    // The list mixes a child's tag, 55, with a symbol's index; both are taken off, and -1 ends the
    // list.
    const int gone[] = {55, kit::kPopupRightButton, -1};
    PopupLayer::disableFlashObjects(player, gone);
    EXPECT_EQ(player->getChildByTag(55), nullptr);
    EXPECT_EQ(player->getObjectFromIndex(kit::kPopupRightButton)->getParent(), nullptr);
    PopupLayer::setFlashObjectVisible(player, kit::kPopupMessage, false);
    EXPECT_FALSE(player->getObjectFromIndex(kit::kPopupMessage)->isVisible());
}

TEST_F(PopupLayerTest, aDimmedPopupDarkensTheScreenUnderItByHalf) {
    // Dimming shows only over something bright, so a white layer goes in before the popup.
    CCLayerColor* white = CCLayerColor::create(ccc4(255, 255, 255, 255));
    owner->addChild(white);
    CCRefPtr<TestPopup> dimmed = TestPopup::make(1, true);
    // The popup is not animated here: its dimming is there once it is in the tree.
    owner->addChild(dimmed);
    EXPECT_NE(dimmed->player(), nullptr) << "the popup's own animation comes after the dimming";
    EXPECT_EQ(dimmed->getChildByTag(PopupLayer::kTagDim)->getZOrder(), PopupLayer::kZDim);
    const ccColor4B under = drawAndRead(600, 1000);
    // Half of 255 is 127, and the tolerance of 2 leaves room for rounding in the blend. Alpha is
    // compared with itself, so it does not count.
    EXPECT_TRUE(flashtest::near(under, ccc4(127, 127, 127, under.a), 2)) << under;
}

TEST_F(PopupLayerTest, voicesPlayWhenTheirKindAllowsAndTheYoukaiIsKnown) {
    const std::string oldWritable = CCFileUtils::sharedFileUtils()->getWritablePath();
    // The user defaults are kept under the writable path, so the path is moved into the test's own
    // directory and they are read again before the settings are made.
    CCFileUtils::sharedFileUtils()->setWritablePath(dir.str() + "/data/");
    CCUserDefault::sharedUserDefault()->reload();
    SettingData* settings = SettingData::create();
    GameManager* hub = GameManager::sharedGameManager();
    hub->setSettingData(settings);
    // Card 7 belongs to character 100, whose voice is v100. playVoice follows this chain from the
    // card number, while playVoiceWithCharacterID starts at the character.
    CharacterInfo* row = CharacterInfo::create();
    row->setid("100");
    row->setvoice_id("v100");
    CCDictionary* rows = CCDictionary::create();
    rows->setObject(row, "100");
    CharacterInfos* characters = CharacterInfos::create();
    characters->setmst_character(rows);
    hub->setCharacters(characters);
    MyCharacter* owned = MyCharacter::create();
    owned->setMyCardNo("7");
    owned->setCharacterId("100");
    MyCharacterDictionary* box = MyCharacterDictionary::create();
    box->addCharacter(owned);
    hub->setMyCharacters(box);
    RecordingHost host;
    host.answerVoiceChannels();
    // Gives the files played since the last call and clears the record, so one check does not see
    // the plays of another.
    auto plays = [&] {
        std::vector<std::string> files;
        for (const RecordingHost::Call& c : host.callsTo("playBackgroundMusic"))
            files.push_back(std::get<std::string>(c.arguments.at(0)));
        host.clearCalls();
        return files;
    };

    // noVoiceSE answers false for a kind that stays silent, as the play of kind 2 below shows.
    EXPECT_FALSE(PopupLayer::noVoiceSE(2)) << "voices not downloaded";
    PopupLayer::playVoice("7", 19, 2, false);
    EXPECT_TRUE(plays().empty());
    PopupLayer::playVoice("7", 19, 1, false);
    // The file name is the voice id, an underscore and the number in three digits, so 19 becomes
    // 019.
    EXPECT_EQ(plays(), std::vector<std::string>{"voice/v100_019.mp3"}) << "kinds 0 and 1 always speak";
    // With the download setting at 2 a kind above 1 speaks as well, here kind 5.
    settings->setSoundDownload(2);
    PopupLayer::playVoiceWithCharacterID("100", 3, 5, false);
    EXPECT_EQ(plays(), std::vector<std::string>{"voice/v100_003.mp3"});
    // Kind 0 may speak at any setting, so the silence can only come from the unknown card 8 and
    // character 999.
    PopupLayer::playVoice("8", 19, 0, false);
    PopupLayer::playVoiceWithCharacterID("999", 19, 0, false);
    EXPECT_TRUE(plays().empty()) << "unknown youkai say nothing";

    // The channels now answer that they are playing, and the true passed to playVoice has them
    // stopped before the new voice.
    host.answerVoiceChannels(true);
    PopupLayer::playVoice("7", 19, 0, true);
    EXPECT_EQ(host.callsTo("stopBackgroundMusic").size(), 3u) << "the three playing channels stop first";

    // The managers outlive the test, so what it put into them is taken out again. An ASSERT added
    // above would return on failure before this point, which EXPECT does not.
    SoundManager::purge();
    hub->setMyCharacters(nullptr);
    hub->setCharacters(nullptr);
    hub->setSettingData(nullptr);
    // The path goes back before the user defaults are purged, so that their next use reads from
    // the old place.
    CCFileUtils::sharedFileUtils()->setWritablePath(oldWritable);
    CCUserDefault::purgeSharedUserDefault();
}

}  // namespace
