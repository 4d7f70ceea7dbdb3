// The compose confirmation over the sample player's box against the loopback gateway: the compose
// button sends the base and the materials as one list text, the reply changes the records at once (the
// base's level, the materials consumed and out of every party) and the effect and the result follow; the
// warnings come in their order and a "no" sends nothing; a refusal or no reply changes nothing; the
// material slots open the picker, whose choices come back in badge order.

#include <gtest/gtest.h>

#include "ComposeAgreeLayer.h"
#include "ComposeConfirmLayer.h"
#include "ComposeEffectLayer.h"
#include "ComposeResultLayer.h"
#include "ComposeSozaiSelectLayer.h"
#include "MyParty.h"
#include "MyPartyArray.h"
#include "ShopAgreeLayer.h"
#include "ShopCheckLayer.h"
#include "MyCharacter.h"
#include "MyCharacterDictionary.h"
#include "ServerCallTest.h"
#include "TouchSprite.h"
#include "YoukaiScreenFixture.h"

namespace {

namespace yc = sample::youkaiCompose;
using C = ComposeConfirmLayer;
constexpr const char* kCompose = "CharacterService.synthesizeCharacter";

class ComposeConfirmTest : public youkaitest::YoukaiScreenTest {
protected:
    C* open(const std::vector<std::string>& materials) {
        C* confirm = C::create();
        if (!confirm) return nullptr;
        confirm->setBaseNo(yc::kComposeBase);
        confirm->setUsedList(hub()->getMyParties()->getFullLeader());
        confirm->setSozaiList(CharacterSelectLayer::arrayOf(materials));
        host->addChild(confirm);
        confirm->animeIn();
        EXPECT_TRUE(until([&] { return button(confirm, C::kTagCompose) != nullptr; }));
        frames(2);
        return confirm;
    }
    static TouchSprite* button(CCNode* node, int tag) {
        if (!node) return nullptr;
        if (auto* t = dynamic_cast<TouchSprite*>(node); t && t->getTag() == tag) return t;
        CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (TouchSprite* found = button(static_cast<CCNode*>(children->objectAtIndex(i)), tag)) return found;
        return nullptr;
    }
    bool press(CCNode* root, int tag) {
        TouchSprite* b = button(root, tag);
        if (!b) return false;
        tapOn(centreOf(b));
        return true;
    }
    // The popup chained over the confirmation, once its buttons are live.
    template <class Popup>
    Popup* asked(C* confirm) {
        Popup* popup = nullptr;
        until([&] {
            popup = dynamic_cast<Popup*>(confirm->getChainLayer());
            return popup && popup->getButtons();
        });
        // Buttons take touches from the frame after they were made.
        frames(2);
        return popup;
    }
    // Answers the chained question: the right button (yes) or the left (no).
    bool answer(C* confirm, bool yes) {
        auto* question = asked<ShopDialogTypeLayer>(confirm);
        if (!question) return false;
        return press(question, ShopDialogTypeLayer::kTagFirstButton + (yes ? 1 : 0));
    }
    static MyCharacter* owned(const std::string& cardNo) { return hub()->getMyCharacters()->getMyCharacter(cardNo); }
    std::vector<std::vector<std::string>> composes() {
        std::vector<std::vector<std::string>> out;
        for (const lvgateway::GatewayCall& call : env->gateway().callsTo(kCompose)) out.push_back(lvtest::ownArgumentsOf(call));
        return out;
    }
};

TEST_F(ComposeConfirmTest, aComposeSendsTheListAppliesTheReplyAtOnceThenPlaysTheEffectAndTheResult) {
    // Card 21 sits in party 3; both materials are common.
    C* confirm = open({"22", "21"});
    ASSERT_NE(nullptr, confirm);
    ASSERT_TRUE(press(confirm, C::kTagCompose));
    auto* party = dynamic_cast<ComposeAgreeLayer*>(asked<ComposeAgreeLayer>(confirm));
    ASSERT_NE(nullptr, party) << "the party warning comes first here";
    EXPECT_EQ(3, party->getAgreeMode());
    EXPECT_EQ((std::vector<std::string>{"21"}), CharacterSelectLayer::cardsOf(party->getShowList()));
    ASSERT_TRUE(press(party, ShopDialogTypeLayer::kTagFirstButton + 1));
    ASSERT_TRUE(until([&] { return !composes().empty(); }));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{yc::kComposeBase, "[22,21]"}}), composes());
    ASSERT_TRUE(until([&] { return dynamic_cast<ComposeEffectLayer*>(confirm->getChainLayer()) != nullptr; }));
    // Before the result has even shown, the records are the reply's.
    EXPECT_EQ(yc::kComposeLevel, owned(yc::kComposeBase)->getLevel());
    EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Material), owned("22")->getStatus());
    EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Material), owned("21")->getStatus());
    EXPECT_FALSE(hub()->getMyParties()->isPartiesMember("21")) << "out of every party";
    // A touch skips the effect; the result counts from the level before.
    tapOn(CCPoint(320, 548));
    ComposeResultLayer* result = nullptr;
    ASSERT_TRUE(until([&] { return (result = dynamic_cast<ComposeResultLayer*>(confirm->getChainLayer())) != nullptr; }));
    EXPECT_EQ(30, result->getStartLevel());
    EXPECT_EQ(yc::kComposeLevel, result->getResultLevel());
    ASSERT_TRUE(until([&] { return button(result, ComposeResultLayer::kTagOk) != nullptr; }));
    // The player taps where the art shows the OK.
    const CCPoint ok(yc::kOkBox.left + yc::kOkBox.width / 2, yc::kOkBox.bottom + yc::kOkBox.height / 2);
    EXPECT_TRUE(button(result, ComposeResultLayer::kTagOk)->boundingBox().containsPoint(result->getAnimation()->convertToNodeSpace(ok)))
        << "the OK stands over its place in the art";
    tapOn(ok);
    ASSERT_TRUE(until([&] { return confirm->getStep() == C::Step::Idle && !confirm->getChainLayer(); }));
    EXPECT_TRUE(confirm->getMaterials().empty()) << "the consumed materials leave the slots";
    frames(2);
    ASSERT_TRUE(press(confirm, C::kTagReturn)) << "its buttons are there again";
    ASSERT_TRUE(until([&] { return !host->closed.empty(); }));
    EXPECT_EQ(-1, host->closed.back().selected);
}

TEST_F(ComposeConfirmTest, theQuestionsComeInOrderAndANoSendsNothing) {
    // Card 7's base is of rarity 4; card 26 (rarity 4) is rare, card 5 (rarity 3) sits in party 3.
    struct Case {
        const char* name;
        std::vector<std::string> materials;
        std::vector<bool> answers;  // the questions' answers in turn
        bool sent;
    } cases[] = {
        {"rare, then no", {"26"}, {false}, false},
        {"rare yes, party no", {"5"}, {true, false}, false},
        {"rare yes, party yes", {"5"}, {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env->gateway().clearCalls();
        C* confirm = open(c.materials);
        ASSERT_NE(nullptr, confirm);
        ASSERT_TRUE(press(confirm, C::kTagCompose));
        for (bool yes : c.answers) ASSERT_TRUE(answer(confirm, yes));
        if (c.sent)
            EXPECT_TRUE(until([&] { return !composes().empty(); }));
        else
            frames(30);
        EXPECT_EQ(c.sent, !composes().empty());
        if (!c.sent) {
            EXPECT_EQ(C::Step::Idle, confirm->getStep());
            EXPECT_TRUE(press(confirm, C::kTagCompose)) << "the buttons are live again";
        }
        confirm->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(ComposeConfirmTest, nothingChosenIsRefusedWithANotice) {
    C* confirm = open({});
    ASSERT_NE(nullptr, confirm);
    ASSERT_TRUE(press(confirm, C::kTagCompose));
    auto* notice = asked<ShopCheckLayer>(confirm);
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("\n未選擇合魂素材。 ", notice->getMessage());
    ASSERT_TRUE(press(notice, ShopDialogTypeLayer::kTagFirstButton));
    ASSERT_TRUE(until([&] { return confirm->getStep() == C::Step::Idle; }));
    EXPECT_TRUE(composes().empty());
}

TEST_F(ComposeConfirmTest, aRefusalOrNoReplyChangesNoRecord) {
    struct Case {
        const char* name;
        std::function<void()> server;
    } cases[] = {
        {"refused", [&] { env->gateway().onJson(kCompose, R"({"code":30000,"message":"合魂失敗"})"); }},
        {"no reply", [&] { env->gateway().inject(kCompose, {lvgateway::GatewayFault::Http500, -1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.server();
        C* confirm = open({"22", "23"});
        ASSERT_NE(nullptr, confirm);
        ASSERT_TRUE(press(confirm, C::kTagCompose));
        auto* error = asked<ShopCheckLayer>(confirm);
        ASSERT_NE(nullptr, error);
        EXPECT_EQ(30, owned(yc::kComposeBase)->getLevel());
        EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Owned), owned("22")->getStatus());
        EXPECT_EQ(static_cast<int>(MyCharacter::Tags::Owned), owned("23")->getStatus());
        if (std::string(c.name) == "refused") {
            EXPECT_EQ("合魂失敗", error->getMessage());
        }
        confirm->removeFromParentAndCleanup(true);
        frames(2);
    }
}

TEST_F(ComposeConfirmTest, aSlotOpensThePickerWhoseChoiceComesBackInBadgeOrder) {
    C* confirm = open({});
    ASSERT_NE(nullptr, confirm);
    ASSERT_TRUE(press(confirm, C::kTagFirstSlot));
    ComposeSozaiSelectLayer* picker = nullptr;
    ASSERT_TRUE(until([&] {
        picker = dynamic_cast<ComposeSozaiSelectLayer*>(confirm->getChildLayer());
        return picker && button(picker, ComposeSozaiSelectLayer::kTagDecide);
    }));
    frames(14);
    EXPECT_GE(CharacterSelectLayer::positionIn(picker->getSelectedNo(), yc::kComposeBase), 0) << "the base is taken";
    // Eleven taps on free youkai: the eleventh is refused; then the third goes and the later ones move up.
    std::vector<std::string> tapped;
    for (unsigned i = 0; i < picker->getButtons()->count() && tapped.size() < 11; ++i) {
        auto* cell = dynamic_cast<TouchSprite*>(picker->getButtons()->objectAtIndex(i));
        if (!cell || cell->getTag() < CharacterSelectLayer::kTagFirstYoukai) continue;
        const std::string card = cell->getIdStr();
        if (CharacterSelectLayer::positionIn(picker->getSelectedNo(), card) >= 0) continue;
        // Cells below the view are reached the way their own touch reports a tap.
        int tapKind = TouchSprite::kCallbackTap;
        picker->onButtonCallBack(cell, &tapKind);
        tapped.push_back(card);
    }
    ASSERT_EQ(11u, tapped.size());
    std::vector<std::string> ten(tapped.begin(), tapped.begin() + 10);
    EXPECT_EQ(ten, picker->getChosen()) << "the eleventh is refused";
    picker->removeSozai(tapped[2], true);
    ten.erase(ten.begin() + 2);
    EXPECT_EQ(ten, picker->getChosen());
    ASSERT_TRUE(press(picker, ComposeSozaiSelectLayer::kTagDecide));
    ASSERT_TRUE(until([&] { return confirm->getStep() == C::Step::Idle; }));
    EXPECT_EQ(ten, confirm->getMaterials());
}

}  // namespace
