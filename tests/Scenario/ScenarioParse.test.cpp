// The scenario script reader: tokens, trees and refusals, and a script file's bytes as the player reads
// them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Blowfish.h"
#include "ScenarioJson.h"
#include "ScenarioParse.h"
#include "ScenarioScript.h"
#include "TestSupport.h"

namespace {

// The outcome of one parse as plain values. The tree is kept as JSON, so it can be compared after
// the nodes are gone; the trace holds the tokens read, each followed by a newline.
struct Parsed {
    bool ok = false;
    std::string tree;
    std::string trace;
    ScenarioSyntaxError where;
};

// Takes the text by value, which gives the reader a writable buffer of its own. The length goes
// along, so the end does not depend on a terminating zero.
Parsed parse(std::string text) {
    Parsed p;
    const int length = static_cast<int>(text.size());
    std::unique_ptr<Node> root(scenarioParse(text.data(), length, p.trace, p.ok, &p.where));
    // Checked for each script parsed here: success comes with a tree and a refusal with a null
    // pointer.
    EXPECT_EQ(p.ok, root != nullptr);
    if (root) p.tree = scenariojson::toJson(root.get());
    return p;
}

struct ReaderCase {
    const char* what;
    const char* script;
    bool ok;
    const char* tree;   // JSON of the tree; "" for a refused script
    const char* trace;  // nullptr: not compared
};

// The tree is an outer array with one inner array per statement. A message holds its commands and
// then its text; the closing [p] must be there but leaves no node. Chinese text loses its quotes,
// while a quoted ASCII word keeps them in its value. The trace of a refused script stops at the
// refusal: "[exit] # [exit]" gives one [exit], as the # ends the reading.
const ReaderCase kReaderCases[] = {
    {"a message: commands, a quoted Chinese text, a page", "[sent name=\"玩家\" pos=left]\"你好\"[p]", true,
     R"([[{"OPCODE":"sent","name":"玩家","pos":"left"},"你好"]])",
     "[\nsent\nname\n=\n\"玩家\"\npos\n=\nleft\n]\n\"你好\"\n[p]\n"},
    {"a command without parameters and two commands before one text", "[offwindow][bg storage=BG_1101]\"甲\"[p]",
     true, R"([[{"OPCODE":"offwindow"},{"OPCODE":"bg","storage":"BG_1101"},"甲"]])", nullptr},
    {"an open bracket, a blank and p are a bracket and a word", "[ p]\"甲\"[p]", true, R"([[{"OPCODE":"p"},"甲"]])",
     "[\np\n]\n\"甲\"\n[p]\n"},
    {"[exit] and [join] are single tokens", "[join]\n[exit]", true, R"([["JOIN"],["EXIT"]])", "[join]\n[exit]\n"},
    {"a choice takes two parameters", "[select yes=\"是\" no=\"否\"]", true, R"([[{"yes":"是"},{"no":"否"},"SELECT"]])",
     "[\nselect\nyes\n=\n\"是\"\nno\n=\n\"否\"\n]\n"},
    {"selected is a word", "[selected]\"甲\"[p]", true, R"([[{"OPCODE":"selected"},"甲"]])", nullptr},
    {"select directly before ] is the select token", "[select]\"甲\"[p]", false, "", "[\nselect\n]\n"},
    {"the later of two same-named parameters wins", "[bg storage=A storage=B]\"甲\"[p]", true,
     R"([[{"OPCODE":"bg","storage":"B"},"甲"]])", nullptr},
    {"a quote before a word character starts a word that keeps its quotes", "[bg storage=\"BG_1101\"]\"甲\"[p]",
     true, R"([[{"OPCODE":"bg","storage":"\"BG_1101\""},"甲"]])", nullptr},
    {"a text spans lines", "[sent name=a]\"甲\n乙\"[p]", true, R"([[{"OPCODE":"sent","name":"a"},"甲\n乙"]])", nullptr},
    {"block and line comments are skipped", "/* [exit] */ ; [join]\r[exit] ; end", true, R"([["EXIT"]])",
     "[exit]\n"},
    {"a script ending inside a string ends there", "[exit]\"未完", true, R"([["EXIT"]])", "[exit]\n"},
    {"a script ending inside a block comment ends there", "[exit]/* 未完", true, R"([["EXIT"]])", "[exit]\n"},
    {"an empty script is refused", "", false, "", ""},
    {"a script of comments alone is refused", "; nothing\n/* here */", false, "", ""},
    {"a byte of 0x80 or above outside a string is refused", "[exit]文", false, "", "[exit]\n"},
    {"a quoted ASCII text is a word, so the message is refused", "[sent name=a]\"Hello\"[p]", false, "", nullptr},
    {"a text needs a command before it", "\"甲\"[p]", false, "", nullptr},
    {"a text needs its page", "[sent name=a]\"甲\"[exit]", false, "", nullptr},
    {"a choice with one parameter is refused", "[select yes=Y]", false, "", nullptr},
    {"a parameter value cannot be a bracket", "[bg storage=[p]]\"甲\"[p]", false, "", nullptr},
    {"a character no token starts with is refused", "[exit] # [exit]", false, "", "[exit]\n"},
    {"a [ at the very end is an open bracket, then a refusal", "[exit][", false, "", "[exit]\n[\n"},
};

}  // namespace

TEST(ScenarioReader, snippetsGiveTheirTreesTokensAndRefusals) {
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.what);
        const Parsed p = parse(c.script);
        EXPECT_EQ(c.ok, p.ok);
        EXPECT_EQ(c.tree, p.tree);
        // An empty expected trace is still compared and means that no token was read.
        if (c.trace) {
            EXPECT_EQ(c.trace, p.trace);
        }
    }
}

// The tree stays flat: the branches follow the choice as statements of their own instead of being
// nested in it. To the reader [yes], [no] and [junction] are ordinary commands in front of a
// message, whereas [join] and [exit] are statements by themselves.
TEST(ScenarioReader, aChoiceWhoseBranchesMeetThroughJoinAndJunction) {
    const Parsed p = parse(
        "[select yes=\"去\" no=\"留\"]\n"
        "[yes][sent name=a]\"去了\"[p]\n[join]\n"
        "[no][sent name=a]\"留下\"[p]\n"
        "[junction][sent name=a]\"會合\"[p]\n[exit]\n");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(R"([[{"yes":"去"},{"no":"留"},"SELECT"],)"
              R"([{"OPCODE":"yes"},{"OPCODE":"sent","name":"a"},"去了"],["JOIN"],)"
              R"([{"OPCODE":"no"},{"OPCODE":"sent","name":"a"},"留下"],)"
              R"([{"OPCODE":"junction"},{"OPCODE":"sent","name":"a"},"會合"],["EXIT"]])",
              p.tree);
}

TEST(ScenarioReader, aRefusalNamesTheLineColumnAndTokenAndIsLogged) {
    struct Case {
        const char* script;
        int line, column;
        const char* token;
    };
    const Case cases[] = {
        {"[exit]\n  [sent name=a]\"Hello\"[p]", 2, 16, "\"Hello\""},
        {"[exit]\r\n[exit]\r\n\t# x", 3, 2, "#"},
        {"[sent name=a]\"甲\"[p]\n[sent name=b]", 2, 14, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Must exist before the parse, since the refusal is logged while parsing.
        lvtest::LogCapture log;
        const Parsed p = parse(c.script);
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(c.line, p.where.line);
        EXPECT_EQ(c.column, p.where.column);
        EXPECT_EQ(c.token, p.where.token);
        EXPECT_TRUE(log.contains("line " + std::to_string(c.line) + " column " + std::to_string(c.column)));
    }
}

TEST(ScenarioReader, nodesOwnWhatTheyHoldAndAReplacedValueIsFreed) {
    // The command is on the stack, but the nodes handed to it come from new and belong to it from
    // then on; the test must not delete them.
    Node command(Node::kCommand);
    command.add_dict("storage", new Node(std::string("A")));
    // The second value under the same key takes the place of the first, so find gives "B".
    command.add_dict("storage", new Node(std::string("B")));
    auto* child = new Node(Node::kPair);
    child->key = "k";
    child->value = new Node(std::string("v"));
    command.add_dict("pair", child);
    ASSERT_NE(nullptr, command.find("storage"));
    EXPECT_EQ("B", command.find("storage")->text);
    EXPECT_EQ(nullptr, command.find("missing"));
    // The JSON does not follow the order of insertion: "pair" was added last and is printed first.
    EXPECT_EQ(R"({"pair":{"k":"v"},"storage":"B"})", scenariojson::toJson(&command));
    // The replaced "A" and the nested pair are freed by the owner; the sanitizer build sees a leak or a
    // double free here.
}

TEST(ScenarioScriptText, fileBytesBecomeTheTextTheReaderGets) {
    const std::string key = "TestKey8";
    const std::string script = "[exit]";
    std::string padded = script + std::string(2, '\0');  // 8 bytes: one cipher block
    std::string enciphered = padded;
    // Enciphers in place, which is why it works on a copy; the plain padded bytes are needed again
    // for a row below.
    ASSERT_TRUE(Blowfish::encipher(enciphered, key));
    struct Case {
        const char* what;
        std::string bytes;
        std::string key;
        std::string text;
    };
    // The zero cut does not depend on deciphering: the padded plain row loses its two zeros as
    // well. The row "[exit] " has 7 bytes, so it comes back unchanged although a key is given.
    const Case cases[] = {
        {"an enciphered script is deciphered and its zero padding cut", enciphered, key, script},
        {"a size that is no multiple of 8 is read as it stands", "[exit] ", key, "[exit] "},
        {"a plain script (no key) is not deciphered", padded, "", script},
        {"a byte-order mark is skipped", "\xEF\xBB\xBF[exit]", "", script},
        {"only a leading mark is one", "[exit]\xEF\xBB\xBF", "", "[exit]\xEF\xBB\xBF"},
        {"all zeros leave nothing", std::string(8, '\0'), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text, scenario::scriptText(c.bytes, c.key));
    }
    // The same enciphered bytes through the whole path: deciphered, cut, then parsed into a tree
    // that the caller owns. Without the cut, two zero bytes would reach the reader after [exit].
    std::unique_ptr<Node> root(scenario::parseScript(enciphered, key, "test"));
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(R"([["EXIT"]])", scenariojson::toJson(root.get()));
}
