// The other menu's rules without a screen: the menu's buttons by app type, switch, gift-code
// configuration and ranking events; the typed texts once they are used; the picture book's order; the
// help pages' paths; the web addresses and the review account.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppConfig.h"
#include "OtherRules.h"
#include "TestSupport.h"

namespace {

using other::MenuState;

// Asks for each tag in ascending order, so the result comes out sorted and can be compared with a
// literal list. Tags outside 101 to 112 are not seen here and are asked for one by one in the
// test.
std::vector<int> shownTags(const MenuState& s) {
    std::vector<int> tags;
    for (int tag = 101; tag <= 112; ++tag)
        if (other::menuButtonShown(tag, s)) tags.push_back(tag);
    return tags;
}

TEST(OtherRules, theMenuShowsItsButtonsByAppTypeSwitchGiftCodesAndRankings) {
    struct Case {
        MenuState state;
        std::vector<int> shown;
    };
    const std::vector<int> always{101, 102, 103, 104, 105, 106};
    // Each state gives the app type, the switch, the gift codes and the ranking, in that order.
    // For app type 0 the tags 108, 109 and 112 show without further conditions, the switch adds
    // 107, the switch together with gift codes adds 110, and a ranking adds 111. App type 1
    // overrides all of these.
    const Case cases[] = {
        // An older server: the first six only, whatever else holds.
        {{1, true, true, true}, always},
        {{0, false, false, false}, {101, 102, 103, 104, 105, 106, 108, 109, 112}},
        {{0, true, false, false}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 112}},
        {{0, true, true, false}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112}},
        // Gift codes need the switch too.
        {{0, false, true, false}, {101, 102, 103, 104, 105, 106, 108, 109, 112}},
        {{0, false, false, true}, {101, 102, 103, 104, 105, 106, 108, 109, 111, 112}},
        {{2, true, true, true}, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("app type " + std::to_string(c.state.appType) + " switch " + std::to_string(c.state.buttonSwitch) +
                     " serial " + std::to_string(c.state.serialShown) + " ranking " + std::to_string(c.state.hasRanking));
        EXPECT_EQ(c.shown, shownTags(c.state));
    }
    EXPECT_FALSE(other::menuButtonShown(100, {}));
    EXPECT_FALSE(other::menuButtonShown(113, {}));
}

TEST(OtherRules, giftCodesAreAsciiLettersAndDigitsCutToSixteen) {
    struct Case {
        std::string typed;
        int problem;
        std::string sent;
    };
    // giftCode only cuts and giftCodeProblem only judges: a refused text still comes back from
    // giftCode, so a caller must ask for the problem before it sends. The twenty characters ending
    // in 6789 lose their last four and pass.
    const Case cases[] = {
        {"", other::kDialogCodeEmpty, ""},
        {"AB 12", other::kDialogCodeRefused, "AB 12"},
        {"ａ1", other::kDialogCodeRefused, "ａ1"},  // a full-width letter is no ASCII letter
        {"AB12", 0, "AB12"},
        {"ABCDEFGHIJ0123456789", 0, "ABCDEFGHIJ012345"},
        // Cut first: what lies beyond the limit is never looked at.
        {"ABCDEFGHIJ012345 !", 0, "ABCDEFGHIJ012345"},
        {"AB-12", other::kDialogCodeRefused, "AB-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'");
        EXPECT_EQ(c.problem, other::giftCodeProblem(c.typed));
        EXPECT_EQ(c.sent, other::giftCode(c.typed));
    }
}

TEST(OtherRules, aNameIsCutToTwelveCharactersAndMustDifferFromTheCurrentOne) {
    // A result of 0 means the name may be sent; any other result is the number of the dialog to
    // show.
    EXPECT_EQ(other::kDialogNameEmpty, other::nameProblem("", "妖怪使い"));
    EXPECT_EQ(other::kDialogNameSame, other::nameProblem("妖怪使い", "妖怪使い"));
    EXPECT_EQ(0, other::nameProblem("河童", "妖怪使い"));
    // Thirteen characters: the twelfth is the last one kept, counted as characters, not bytes.
    const std::string thirteen = "一二三四五六七八九十壱弐参";
    EXPECT_EQ("一二三四五六七八九十壱弐", other::newName(thirteen));
    // Cut to the current name, it is the same name.
    EXPECT_EQ(other::kDialogNameSame, other::nameProblem(thirteen, "一二三四五六七八九十壱弐"));
}

TEST(OtherRules, aTransferIdIsNineAsciiDigitsAndThePasswordMayNotBeEmpty) {
    struct Case {
        std::string id, password;
        int problem;
        std::string sentId;
    };
    // The ID is cut before it is used: eleven digits become the first nine and pass. A bad ID, an
    // empty ID and an empty password share one dialog, so the player is not told which field was
    // wrong.
    const Case cases[] = {
        {"12345678901", "secret", 0, "123456789"},
        {"12a", "secret", other::kDialogTransferRefused, "12a"},
        {"１２３", "secret", other::kDialogTransferRefused, "１２３"},  // full-width digits are no ASCII digits
        {"123456789", "", other::kDialogTransferRefused, "123456789"},
        {"", "secret", other::kDialogTransferRefused, ""},
        {"123456789", "abcdefghijKL", 0, "123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.id + "'");
        EXPECT_EQ(c.problem, other::transferProblem(c.id, c.password));
        EXPECT_EQ(c.sentId, other::transferId(c.id));
    }
    // The password has its own limit of ten characters, so the twelve letters here lose K and L.
    EXPECT_EQ("abcdefghij", other::transferPassword("abcdefghijKL"));
}

TEST(OtherRules, thePictureBookOrdersBySortNumberThenByTheIdAsAWholeNumber) {
    // Thirty nines do not fit any built-in integer type, so a comparison that converted the ids to
    // numbers would overflow on this entry.
    const std::string thirty(30, '9');
    // The sort number decides first: 100 leads with 0 and 2 ends with 2. Within sort number 1 the
    // ids go by value, 9, 10, 0011 as eleven, then the thirty nines, and 1x comes after them
    // because it is no whole number.
    std::vector<other::BookEntry> book{{"10", 1}, {"9", 1}, {thirty, 1}, {"1x", 1}, {"100", 0}, {"0011", 1}, {"2", 2}};
    other::sortBook(book);
    std::vector<std::string> ids;
    for (const auto& e : book) ids.push_back(e.id);
    EXPECT_EQ((std::vector<std::string>{"100", "9", "10", "0011", thirty, "1x", "2"}), ids);
    EXPECT_TRUE(other::idBefore("99999999999999999999999999998", thirty)) << "no overflow";
    // Equal ids must not come before each other, as a sort needs a strict order.
    EXPECT_FALSE(other::idBefore(thirty, thirty));
    EXPECT_TRUE(other::idBefore("7", "abc")) << "numbers first";
}

TEST(OtherRules, aHelpPageIsAPlainNameUnderTheHelpFolder) {
    EXPECT_EQ("html/help/help1.html", other::helpPagePath("help1.html"));
    // The second part of help99 maps to an Android page of its own, while help1.html keeps its
    // name.
    EXPECT_EQ("html/help/help99-2-android.html", other::helpPagePath("help99-2.html"));
    lvtest::LogCapture log;
    // The explicit length of 15 keeps the zero byte and what follows it in the string. Without it
    // the text would end at help1.html, which is a valid page name.
    for (const std::string& bad : {std::string("../secret.html"), std::string("a/b.html"), std::string("a\\b.html"),
                                  std::string("help1.html\0.png", 15), std::string()}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ("", other::helpPagePath(bad));
    }
    EXPECT_TRUE(log.contains("../secret.html"));
}

TEST(OtherRules, onlyWebAddressesOpenAndTheReviewAccountNeedsBothSettings) {
    EXPECT_TRUE(other::isWebAddress("https://example.org/a"));
    EXPECT_TRUE(other::isWebAddress("http://example.org"));
    // The prefix must match exactly from the first character, so capital letters and a leading
    // space are refused as well as other schemes.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "HTTPS://x", " https://x", "ftp://x"})
        EXPECT_FALSE(other::isWebAddress(bad)) << bad;

    AppConfig& config = AppConfig::shared();
    // The configuration is shared by the whole test program. Both settings are cleared before the
    // checks and again at the end, so that neither an earlier nor a later test is affected.
    config.unset(other::kReviewId);
    config.unset(other::kReviewPassword);
    EXPECT_FALSE(other::isReviewAccount("", "")) << "unset settings are no account";
    config.set(other::kReviewId, "111111111");
    EXPECT_FALSE(other::isReviewAccount("111111111", "")) << "one setting alone is unused";
    config.set(other::kReviewPassword, "review");
    EXPECT_TRUE(other::isReviewAccount("111111111", "review"));
    EXPECT_FALSE(other::isReviewAccount("111111111", "Review"));
    config.unset(other::kReviewId);
    config.unset(other::kReviewPassword);
}

}  // namespace
