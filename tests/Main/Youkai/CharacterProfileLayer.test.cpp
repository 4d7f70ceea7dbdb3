// The picture book's youkai page on real GL against the loopback gateway: the bond peers as tips in
// pages turned by the arrows (known peers by face, others unknown), the book's "new" mark lowered, no
// favourite switch, and the speaker's message while voices are missing.

#include <gtest/gtest.h>

#include "BookList.h"
#include "CCFlashPlayerWithOffset.h"
#include "CharacterInfo.h"
#include "CharacterInfos.h"
#include "CharacterProfileLayer.h"
#include "SettingData.h"
#include "ShopCheckLayer.h"
#include "TouchSprite.h"
#include "YoukaiScreenFixture.h"

namespace {

using P = CharacterProfileLayer;

// Each test prepares the hub's book, bonds or settings first and then calls open(), which returns
// a page ready for taps or null. The static helpers read what the page shows, so the tests can
// compare its inner page number with its actual nodes.
class CharacterProfileLayerTest : public youkaitest::YoukaiScreenTest {
protected:
    void SetUp() override {
        YoukaiScreenTest::SetUp();
        // The settings are created only when the hub has none, because the next line dereferences
        // them.
        if (!hub()->getSettingData()) hub()->setSettingData(SettingData::create());
        hub()->getSettingData()->setTutorialStep(16);
    }
    // The book's stand-in of the youkai: level 1, bond level 1, opened as the book screen does.
    P* open(const std::string& characterId) {
        // This youkai is built on the spot and not added to the owned ones; the page receives it
        // only through setMyCharacter.
        MyCharacter* entry = MyCharacter::create();
        entry->setCharacterId(characterId);
        entry->setLevel(1);
        entry->setBondLevel(1);
        entry->setSkillLevel(1);
        P* page = P::create();
        if (!page) return nullptr;
        // The youkai and both flags are set before the page joins the host and animates in, so it
        // opens already knowing that it serves the book.
        page->setMyCharacter(entry);
        page->setNewChecIsBookList(true);
        page->setAutoDownNewFlag(true);
        host->addChild(page);
        page->animeIn();
        const bool live = until([&] { return page->getButton(P::kTagReturn) != nullptr; });
        EXPECT_TRUE(live);
        frames(2);
        // A page that never came alive is returned as null, so the caller's ASSERT ends the test
        // before any tap on a missing button.
        return live ? page : nullptr;
    }
    static void joinBond(const std::string& characterId, const std::string& bond) {
        // This changes the hub's own character data rather than a copy, so the test calls it
        // before opening the page.
        hub()->getCharacters()->getCharacterInfoById(characterId)->setmst_bond_id(bond);
    }
    // The tips now shown, in order: true for a face icon, false for the unknown tip.
    static std::vector<bool> tips(P* page) {
        std::vector<bool> out;
        CCNode* row = page->getChildByTag(P::kTagKizunaTips);
        // Tips are tagged 0, 1, 2 and so on; the walk ends at the first missing tag. A missing row
        // yields an empty list instead of a crash.
        for (int i = 0; row && row->getChildByTag(i); ++i)
            out.push_back(dynamic_cast<CCFlashPlayerWithOffset*>(row->getChildByTag(i)) != nullptr);
        return out;
    }
    // False covers both a hidden arrow and one that does not exist.
    static bool shown(P* page, int arrow) { return page->getArrow(arrow) && page->getArrow(arrow)->isVisible(); }
};

TEST_F(CharacterProfileLayerTest, theBondPeersArePagedByTheArrowsAndUnknownPeersStayUnknown) {
    // 1002 shares this bond without being joined. With the five joined below that makes six peers,
    // shown four to a page: 4 + 2 on two pages.
    const std::string bond = hub()->getCharacters()->getCharacterInfoById("1001")->getmst_bond_id();
    for (const char* id : {"1031", "1032", "1033", "1034", "1035"}) joinBond(id, bond);
    BookList* book = hub()->getMyBookList();
    ASSERT_NE(nullptr, book);
    book->addCharacter("1002");
    book->addCharacter("1034");
    // The unknown tips expected below mean something only if the sample book does not already hold
    // these youkai.
    for (const char* id : {"1031", "1032", "1033", "1035"}) ASSERT_FALSE(book->isKnownCharacter(id)) << id;
    // The mark is raised before opening, so finding it gone afterwards shows that the page lowered
    // it.
    book->setNewShow("1001");

    P* page = open("1001");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(book->isNewShow("1001", false)) << "the book's new mark is lowered";
    EXPECT_EQ((std::vector<std::string>{"1002", "1031", "1032", "1033", "1034", "1035"}), page->getKizunaPeers());
    EXPECT_EQ(2, page->getKizunaPageCount());
    struct Step {
        int tap;  // the arrow tapped before looking, 0 none
        int page;
        std::vector<bool> tips;
        bool left, right;
    } steps[] = {{0, 0, {true, false, false, false}, false, true},
                 {P::kTagArrowRight, 1, {true, false}, true, false},
                 {P::kTagArrowLeft, 0, {true, false, false, false}, false, true}};
    // The steps build on each other, each tap starting from the page the previous step left. On
    // page 1 the known 1034 comes before the unknown 1035, hence {true, false}.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        if (s.tap) tapOn(centreOf(page->getArrow(s.tap)));
        EXPECT_EQ(s.page, page->getKizunaPage());
        EXPECT_EQ(s.tips, tips(page));
        EXPECT_EQ(s.left, shown(page, P::kTagArrowLeft));
        EXPECT_EQ(s.right, shown(page, P::kTagArrowRight));
    }
    // Pages count from 0, so with two pages the request for 7 ends at 1. The last step left page
    // 0, so the call must really move.
    page->setKizunaPageCtrl(7);
    EXPECT_EQ(1, page->getKizunaPage()) << "a page past the last shows the last";
}

TEST_F(CharacterProfileLayerTest, aBookEntryHasNoSwitchButItsSpeakerSaysWhenVoicesAreMissing) {
    // Set before the page opens; this is the state in which the speaker answers with a message.
    hub()->getSettingData()->setSoundDownload(0);
    P* page = open("1003");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(nullptr, page->getButton(P::kTagFavorite));
    EXPECT_NE(nullptr, page->getButton(P::kTagLoupe));
    EXPECT_EQ(1u, page->getKizunaPeers().size()) << "its family's other youkai";
    EXPECT_FALSE(shown(page, P::kTagArrowLeft));
    EXPECT_FALSE(shown(page, P::kTagArrowRight)) << "one page only";
    ASSERT_NE(nullptr, page->getButton(P::kTagSpeaker));
    tapOn(centreOf(page->getButton(P::kTagSpeaker)));
    // The cast gives null both when no child opened and when it is of another type, so the next
    // check covers both.
    auto* check = dynamic_cast<ShopCheckLayer*>(page->getChildLayer());
    ASSERT_NE(nullptr, check);
    EXPECT_EQ(P::kVoiceMissing, check->getMessage());
    EXPECT_EQ(P::kStateVoiceMessage, page->getState());
    // The return button is tapped while the message is still up, and the host must not hear of a
    // closing.
    tapOn(centreOf(page->getButton(P::kTagReturn)));
    EXPECT_TRUE(host->closed.empty()) << "the message holds the page";
}

}  // namespace
