/*
 * Checks the binary animation parser CCFlashFile::parse against files built in memory by
 * FlashFileWriter. Tables of good and bad cases drive two parameterised tests: a good case builds
 * a file and checks the parsed records, and a bad case makes damaged bytes and names the expected
 * outcome and log text. Damage has two grades, as some faults make the whole load return null
 * while others mark a single layer invalid and keep the rest. Separate tests cover truncation,
 * wrong or recursive definition children, runaway expansion and the end of the image scan.
 */
#include "CCFlashFile.h"

#include "FlashFileWriter.h"
#include "FlashImages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace flashwriter;

namespace {

std::vector<uint8_t> toBytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The name fixture is the label handed to the parser, which puts such a label into its log
// messages.
std::shared_ptr<const CCFlashFile> parse(const std::string& bytes) { return CCFlashFile::parse(toBytes(bytes), "fixture"); }

// Overwrites four bytes in place, lowest byte first, so the file keeps its length and other
// offsets stay right. The value 0x10000000 is stored as 00 00 00 10.
void patchU32(std::string& bytes, uint32_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Offset of the field that follows a layer's name (its kind).
uint32_t kindOffset(const std::string& name, uint32_t record) { return record + 2 + static_cast<uint32_t>(name.size()) + 1; }

// One round trip: build fills the writer, and check looks at the file parsed from its bytes.
struct GoodCase {
    const char* name;
    std::function<void(FlashFileWriter&)> build;
    std::function<void(const CCFlashFile&)> check;
};

// The table is a static inside a function because its size is needed while the tests are being
// registered, during static initialisation. Building it on the first call makes it ready by then,
// whatever the order.
const std::vector<GoodCase>& goodCases() {
    static const std::vector<GoodCase> cases = {
        {"every layer kind keeps its fields",
         [](FlashFileWriter& w) {
             // The same image is used by the layer, the clip and the button, which lets the check
             // confirm that they share one parsed record.
             ImageId img = w.addImage({.name = "star.png", .anchorX = 0.25f, .anchorY = 0.75f, .flipX = true});
             ClipId clip = w.addClip({Layer::graphic("inner", img).at(1, 2), Layer::empty("gap")});
             ButtonId button = w.addButton({Layer::graphic("", img), Layer::graphic("", img), Layer::graphic("", img)});
             Scene& s = w.addScene("main", 45);
             s.layers.push_back(Layer::graphic("g", img).at(10, 20).scaled(2, 3).rotated(30).tinted({1, 0.5f, 0.25f, 0.75f},
                                                                                                   {0.1f, -0.2f, 0.3f, 0}));
             s.layers.push_back(Layer::movieClip("c", clip).anchored(5, 6).at(7, 8).blend(4));
             s.layers.push_back(Layer::buttonLayer("b", button).anchored(1, 1).at(50, 60));
             s.layers.push_back(Layer::empty("e"));
             s.layers.push_back(Layer::event("(sound)", {{3, 7}, {9, 11}}, true));
         },
         [](const CCFlashFile& f) {
             ASSERT_EQ(f.scenes().size(), 1u);
             const CCFlashSceneRecord& s = f.scenes()[0];
             EXPECT_EQ(s.name, "main");
             EXPECT_EQ(s.length, 45);
             EXPECT_EQ(s.layerCount, 5);
             ASSERT_EQ(s.layers.size(), 5u);
             const auto& g = s.layers[0];
             EXPECT_TRUE(g.isKind(CCFlashLayerKind::Graphic));
             ASSERT_TRUE(g.image);
             EXPECT_EQ(g.image->name, "star.png");
             EXPECT_EQ(g.image->anchor, CCPoint(0.25f, 0.75f));
             EXPECT_TRUE(g.image->flipX);
             EXPECT_FALSE(g.image->flipY);
             EXPECT_EQ(g.position, CCPoint(10, 20));
             EXPECT_EQ(g.scaleX, 2);
             EXPECT_EQ(g.scaleY, 3);
             EXPECT_EQ(g.rotation, 30);
             EXPECT_EQ(g.color, ccc4f(1, 0.5f, 0.25f, 0.75f));
             EXPECT_EQ(g.offsetColor, ccc4f(0.1f, -0.2f, 0.3f, 0));
             const auto& c = s.layers[1];
             EXPECT_TRUE(c.isKind(CCFlashLayerKind::MovieClip));
             EXPECT_EQ(c.anchor, CCPoint(5, 6));
             EXPECT_EQ(c.position, CCPoint(7, 8));
             EXPECT_EQ(c.blendMode, 4);
             ASSERT_TRUE(c.definition);
             ASSERT_EQ(c.definition->children.size(), 2u);
             EXPECT_EQ(c.definition->children[0].name, "inner");
             EXPECT_EQ(c.definition->children[0].image, g.image);  // one record, shared
             EXPECT_TRUE(c.definition->children[1].isKind(CCFlashLayerKind::Empty));
             // The graphic counts as a node and the empty layer does not, so two children give a
             // count of 1.
             EXPECT_EQ(c.definition->nodeCount, 1u);
             const auto& b = s.layers[2];
             EXPECT_TRUE(b.isKind(CCFlashLayerKind::Button));
             ASSERT_TRUE(b.definition);
             EXPECT_TRUE(b.definition->isButton);
             EXPECT_EQ(b.definition->children.size(), 3u);
             // Button children are written with empty names, which are valid and come back empty.
             EXPECT_TRUE(b.definition->children[2].name.empty());
             EXPECT_TRUE(s.layers[3].isKind(CCFlashLayerKind::Empty));
             const auto& ev = s.layers[4];
             EXPECT_TRUE(ev.isKind(CCFlashLayerKind::Event));
             EXPECT_TRUE(ev.eventLoop);
             ASSERT_EQ(ev.events.size(), 2u);
             EXPECT_EQ(ev.events[1].frame, 9u);
             EXPECT_EQ(ev.events[1].value, 11u);
             // Events alone do not set this flag; the layer here is called (sound), and a case
             // further down sets it with one called (flash).
             EXPECT_FALSE(f.hasFlashEvents());
             // Layers can be kept in the list but marked invalid, so being present is not enough
             // and each is checked.
             for (const auto& l : s.layers) EXPECT_TRUE(l.valid) << l.name;
         }},
        {"a mask prefix is followed by the real kind",
         [](FlashFileWriter& w) {
             ImageId img = w.addImage({.name = "m"});
             Scene& s = w.addScene("mask", 10);
             // The prefix is stored before the layer's own kind. The parsed layer still has to be
             // a graphic, with the count of 2 kept beside it and the next layer unaffected.
             s.layers.push_back(Layer::graphic("stencil", img).masking(2));
             s.layers.push_back(Layer::graphic("a", img));
             s.layers.push_back(Layer::graphic("b", img));
         },
         [](const CCFlashFile& f) {
             const auto& l = f.scenes()[0].layers;
             ASSERT_EQ(l.size(), 3u);
             EXPECT_TRUE(l[0].hasMaskPrefix);
             EXPECT_EQ(l[0].maskCount, 2u);
             EXPECT_TRUE(l[0].isKind(CCFlashLayerKind::Graphic));
             EXPECT_FALSE(l[1].hasMaskPrefix);
         }},
        {"an embedded sheet is found at byte 16",
         [](FlashFileWriter& w) {
             w.setEmbeddedSheet(sheetPlist("sheet.png", 4, 4, {{.name = "f", .width = 4, .height = 4}}),
                                solidPng(4, 4, {0, 255, 0, 255}));
             w.addImage({.name = "f"});
             // ImageId{0} stands for the first image added, here f.
             w.addScene("s", 1).layers.push_back(Layer::graphic("g", ImageId{0}));
         },
         [](const CCFlashFile& f) {
             EXPECT_EQ(f.storage(), CCFlashFile::Storage::EmbeddedSheet);
             EXPECT_NE(f.embeddedSheetPlist().find("<key>f</key>"), std::string_view::npos);
             // A PNG file starts with one non-text byte followed by the letters PNG, hence the
             // substring from position 1.
             EXPECT_EQ(f.embeddedSheetImage().substr(1, 3), "PNG");
             ASSERT_EQ(f.images().size(), 1u);
             // The image has no data of its own because its pixels come from the sheet, where the
             // frame is found by name.
             EXPECT_EQ(f.images()[0]->data, CCFlashImageData::None);
             EXPECT_EQ(f.scenes()[0].layers[0].image->name, "f");
         }},
        {"a named sheet gives its base name",
         [](FlashFileWriter& w) {
             w.setNamedSheet("ui/common");
             w.addImage({.name = "frame_a.png"});
             w.addScene("s", 1).layers.push_back(Layer::graphic("g", ImageId{0}));
         },
         [](const CCFlashFile& f) {
             EXPECT_EQ(f.storage(), CCFlashFile::Storage::NamedSheet);
             EXPECT_EQ(f.sheetName(), "ui/common");
             ASSERT_EQ(f.images().size(), 1u);
             EXPECT_EQ(f.images()[0]->name, "frame_a.png");
         }},
        {"embedded PNG and WebP pictures and placeholders are told apart",
         [](FlashFileWriter& w) {
             w.addImage({.name = "p", .data = solidPng(2, 2, {1, 2, 3, 255})});
             w.addImage({.name = "w", .data = solidWebp(2, 2, {1, 2, 3, 255})});
             // A placeholder is a third state besides embedded data and none. Nothing is drawn
             // from it here; it only has to be told apart.
             w.addImage({.name = "dummy", .placeholder = true});
             w.addScene("s", 1).layers.push_back(Layer::graphic("g", ImageId{2}));
         },
         [](const CCFlashFile& f) {
             ASSERT_EQ(f.images().size(), 3u);
             const CCFlashImageDef* p = f.findImage("p");
             const CCFlashImageDef* webp = f.findImage("w");
             ASSERT_TRUE(p && webp);
             EXPECT_EQ(p->data, CCFlashImageData::Embedded);
             EXPECT_TRUE(p->isPng);
             EXPECT_EQ(f.imageData(*p), solidPng(2, 2, {1, 2, 3, 255}));
             EXPECT_EQ(webp->data, CCFlashImageData::Embedded);
             EXPECT_FALSE(webp->isPng);
             // WebP pictures are stored in a RIFF container, so these four letters open the data.
             EXPECT_EQ(f.imageData(*webp).substr(0, 4), "RIFF");
             EXPECT_EQ(f.findImage("dummy")->data, CCFlashImageData::Placeholder);
             EXPECT_EQ(f.findImage("missing"), nullptr);
         }},
        {"normalised clip anchors are flagged in byte 8",
         [](FlashFileWriter& w) {
             w.setNormalizedClipAnchors(true);
             ClipId clip = w.addClip({});
             // The anchor is a fraction of the clip's size here and a distance in points in the
             // next case. The parser passes the numbers through unchanged, so whoever uses them
             // has to look at normalizedClipAnchors() first.
             w.addScene("s", 1).layers.push_back(Layer::movieClip("c", clip).anchored(0.5f, 0.25f));
         },
         [](const CCFlashFile& f) {
             EXPECT_TRUE(f.normalizedClipAnchors());
             EXPECT_EQ(f.storage(), CCFlashFile::Storage::None);
             EXPECT_EQ(f.scenes()[0].layers[0].anchor, CCPoint(0.5f, 0.25f));
         }},
        {"clip anchors in points leave byte 8 clear",
         [](FlashFileWriter& w) {
             ClipId clip = w.addClip({});
             w.addScene("s", 1).layers.push_back(Layer::movieClip("c", clip).anchored(320, 548));
         },
         [](const CCFlashFile& f) {
             EXPECT_FALSE(f.normalizedClipAnchors());
             EXPECT_EQ(f.scenes()[0].layers[0].anchor, CCPoint(320, 548));
         }},
        {"every key track kind keeps duration, tween, ease and loop",
         [](FlashFileWriter& w) {
             ImageId img = w.addImage({.name = "k"});
             Tracks t;
             // Durations of 0 and 30, with tween off and then on, show that both are kept for each
             // key and do not spill over to the next.
             t.position = {{.frames = 0, .tween = false, .x = 10, .y = 20}, {.frames = 30, .tween = true, .x = 110, .y = 20, .ease = 50}};
             // -128 and 127 are the ends of a signed byte. Reading the ease as unsigned would turn
             // -128 into 128.
             t.rotation = {{.frames = 12, .tween = true, .angle = 90, .ease = -128, .loop = true}};
             t.scale = {{.frames = 5, .tween = true, .x = 2, .y = 0.5f, .ease = 127}};
             t.color = {{.frames = 7, .tween = false, .color = {1, 0, 0, 1}, .offset = {0, 0.5f, 0, 0}, .loop = true}};
             // The long duration is combined with loop and a false value, so a flag stored inside
             // the duration would damage the number.
             t.visibility = {{.frames = 15, .visible = true}, {.frames = 0x1234567, .visible = false, .loop = true}};
             t.image = {{.frames = 4, .name = "png/alt.png"}};
             w.addScene("s", 60).layers.push_back(Layer::graphic("g", img).withTracks(t));
         },
         [](const CCFlashFile& f) {
             const CCFlashKeyTracks& t = f.scenes()[0].layers[0].tracks;
             ASSERT_EQ(t.position.size(), 2u);
             EXPECT_EQ(t.position[0].frames, 0u);
             EXPECT_FALSE(t.position[0].tween);
             EXPECT_EQ(t.position[1].frames, 30u);
             EXPECT_EQ(t.position[1].ease, 50);
             EXPECT_EQ(t.position[1].value, CCPoint(110, 20));
             ASSERT_EQ(t.rotation.size(), 1u);
             EXPECT_EQ(t.rotation[0].ease, -128);  // 0x80 is ease-in at rate 2.28
             EXPECT_TRUE(t.rotation[0].loop);
             EXPECT_EQ(t.rotation[0].value, 90);
             EXPECT_EQ(t.scale[0].ease, 127);
             EXPECT_EQ(t.scale[0].value.y, 0.5f);
             EXPECT_EQ(t.color[0].value.color, ccc4f(1, 0, 0, 1));
             EXPECT_EQ(t.color[0].value.offset, ccc4f(0, 0.5f, 0, 0));
             EXPECT_TRUE(t.color[0].loop);
             ASSERT_EQ(t.visibility.size(), 2u);
             EXPECT_EQ(t.visibility[1].frames, 0x1234567u);  // visibility durations use the whole word
             EXPECT_FALSE(t.visibility[1].value);
             ASSERT_EQ(t.image.size(), 1u);
             EXPECT_EQ(t.image[0].value, "png/alt.png");
         }},
        {"a (flash) layer with events marks the file",
         [](FlashFileWriter& w) {
             w.addScene("a", 10);
             w.addScene("b", 20).layers.push_back(Layer::event("(flash)", {{5, 1}}));
         },
         [](const CCFlashFile& f) {
             // One matching layer in any scene marks the whole file; here it is in the second, and
             // the first has no layers at all.
             EXPECT_TRUE(f.hasFlashEvents());
             EXPECT_EQ(f.findScene("b"), 1);
             // An unknown scene name gives -1, so the result must be tested before it is used as
             // an index.
             EXPECT_EQ(f.findScene("c"), -1);
             EXPECT_TRUE(f.scenes()[0].layers.empty());
         }},
        {"names at the buffer limits are accepted",
         [](FlashFileWriter& w) {
             // Names are stored with a terminator: 127 letters take 128 bytes, and the 63 letters
             // of the image key take 64. One letter more is refused, as the table of bad cases
             // shows.
             ImageId img = w.addImage({.name = std::string(127, 'i')});
             Tracks t;
             t.image = {{.frames = 1, .name = std::string(63, 'k')}};
             w.addScene(std::string(127, 's'), 1).layers.push_back(Layer::graphic(std::string(127, 'l'), img).withTracks(t));
         },
         [](const CCFlashFile& f) {
             const auto& l = f.scenes()[0].layers[0];
             EXPECT_TRUE(l.valid);
             EXPECT_EQ(l.name.size(), 127u);
             EXPECT_EQ(l.image->name.size(), 127u);
             EXPECT_EQ(l.tracks.image[0].value.size(), 63u);
         }},
    };
    return cases;
}

// The parameter is an index into the table and not the case itself, which holds functions that
// gtest could not print usefully.
class GoodFiles : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GoodFiles, parseAsWritten) {
    const GoodCase& c = goodCases()[GetParam()];
    // Adds the case's name to each failure message, since the test name shows just the index.
    SCOPED_TRACE(c.name);
    FlashFileWriter w;
    c.build(w);
    lvtest::LogCapture log;
    auto file = parse(w.build());
    ASSERT_TRUE(file);
    // A good file must parse without a word in the log. gtest evaluates the streamed message only
    // on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    c.check(*file);
}

// The range ends at the size of the table, so a case added there runs without further
// registration.
INSTANTIATE_TEST_SUITE_P(FlashFile, GoodFiles, ::testing::Range<std::size_t>(0, goodCases().size()));

// A small file with a sheet name, an embedded picture, a clip, a button and events: every strict prefix
// of it must fail to load without reading past the prefix (the sanitizer build checks the reads).
std::string smallFile() {
    FlashFileWriter w;
    w.setNamedSheet("s");
    ImageId img = w.addImage({.name = "a", .data = solidPng(1, 1, {9, 9, 9, 255})});
    ClipId clip = w.addClip({Layer::graphic("x", img)});
    ButtonId button = w.addButton({Layer::graphic("", img)});
    Tracks t;
    // Both key kinds are included because an image key refers to its name by an offset, which a
    // cut can leave pointing past the end, whereas a position key holds its values directly.
    t.position = {{.frames = 3, .tween = true, .x = 1, .y = 2}};
    t.image = {{.frames = 1, .name = "b.png"}};
    Scene& s = w.addScene("main", 20);
    s.layers.push_back(Layer::graphic("g", img).withTracks(t));
    s.layers.push_back(Layer::movieClip("c", clip));
    s.layers.push_back(Layer::buttonLayer("b", button));
    s.layers.push_back(Layer::event("(quake)", {{2, 3}}));
    return w.build();
}

TEST(FlashFile, everyTruncationOfASmallFileFailsCleanly) {
    const std::string full = smallFile();
    // The uncut file has to load, or the failures below would prove nothing.
    ASSERT_TRUE(parse(full));
    lvtest::LogCapture log;
    // Runs from 0 bytes up to one byte short of the full size, so the empty input and the loss of
    // just the last byte are both tried.
    for (std::size_t n = 0; n < full.size(); ++n) {
        // Clears the messages of the previous cut; otherwise the first line checked below could
        // belong to it.
        log.clear();
        // A heap copy of exactly n bytes, so any read past it is caught by the sanitizer.
        EXPECT_FALSE(CCFlashFile::parse(std::vector<uint8_t>(full.begin(), full.begin() + n), "cut")) << n;
        // This one is an ASSERT because the next line calls front(), which needs at least one
        // line.
        ASSERT_FALSE(log.lines().empty()) << n;
        EXPECT_NE(log.lines().front().find("animation 'cut' not loaded"), std::string::npos) << log.lines().front();
    }
}

// LoadFails means that parse returns null. FirstLayerSkipped means that the file loads and its
// first layer stays in the list, marked invalid.
enum class Outcome { LoadFails, FirstLayerSkipped };

// One damaged file: make returns its bytes, and logFragment is text the log must contain, so that
// a case cannot pass by failing for some other reason.
struct BadCase {
    const char* name;
    std::function<std::string()> make;
    Outcome outcome;
    const char* logFragment;
};

// A scene whose first layer is the one under test and whose second is a good graphic, so a skip can be
// told from a failed load.
std::string withFirstLayer(const std::function<void(FlashFileWriter&, Scene&)>& first,
                           const std::function<void(std::string&, const Layout&)>& patch = nullptr) {
    FlashFileWriter w;
    // This is the first image added, so cases can name it as ImageId{0} without being handed its
    // id.
    ImageId img = w.addImage({.name = "ok"});
    Scene& s = w.addScene("main", 10);
    first(w, s);
    s.layers.push_back(Layer::graphic("after", img));
    // The offsets are not known until the file is built, so build fills the layout and the patch
    // uses it to find the bytes to damage.
    Layout layout;
    std::string bytes = w.build(&layout);
    if (patch) patch(bytes, layout);
    return bytes;
}

const std::vector<BadCase>& badCases() {
    static const std::vector<BadCase> cases = {
        {"a file without a scene index", [] { return std::string(64, '\0'); }, Outcome::LoadFails, "no \"SCNE\""},
        {"a file shorter than its header", [] { return std::string("SCNE"); }, Outcome::LoadFails, "16-byte header"},
        {"a scene count of zero",
         [] {
             FlashFileWriter w;
             // No scene is added, so the index is written with a count of zero.
             return w.build();
         },
         Outcome::LoadFails, "scene count 0"},
        {"an SCNE tag inside an embedded picture before the index",
         [] {
             FlashFileWriter w;
             // The parser takes the first SCNE tag it meets, which is the one in the picture. The
             // zero bytes behind it are then read as the scene count, which is why the real index
             // with its one scene is not reached.
             w.addImage({.name = "trap", .data = std::string("xxSCNE") + std::string(8, '\0')});
             w.addScene("s", 1);
             return w.build();
         },
         Outcome::LoadFails, "scene count 0"},
        {"layer kind 0",
         [] { return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer{.name = "z", .kind = 0}); }); },
         Outcome::LoadFails, "kind 0 is not a layer kind"},
        {"layer kind 1",
         [] { return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer{.name = "z", .kind = 1}); }); },
         Outcome::LoadFails, "kind 1 is not a layer kind"},
        {"layer kind 7",
         [] { return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer{.name = "z", .kind = 7}); }); },
         Outcome::LoadFails, "kind 7 is not a layer kind"},
        {"a mask prefix followed by another prefix",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) {
                 // Setting maskCount writes a mask prefix, and kind 5 after it is a prefix again,
                 // where the real kind of the layer is expected.
                 s.layers.push_back(Layer{.name = "z", .kind = 5, .maskCount = 1u});
             });
         },
         Outcome::LoadFails, "another prefix"},
        {"a negative key count",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer::empty("e")); },
                                   [](std::string& b, const Layout& l) {
                                       // The kind takes four bytes, and for an empty layer the
                                       // next word is a key count. All bits set reads as -1 in a
                                       // signed number.
                                       patchU32(b, kindOffset("e", l.layers[0][0]) + 4, 0xffffffffu);
                                   });
         },
         Outcome::LoadFails, "negative count -1"},
        {"an event count larger than the file",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer::event("(sound)", {{1, 1}})); },
                                   [](std::string& b, const Layout& l) {
                                       // For an event layer the word after the kind is the event
                                       // count. A count this large has to be refused against the
                                       // bytes left before anything is read or reserved for it.
                                       patchU32(b, kindOffset("(sound)", l.layers[0][0]) + 4, 0x10000000u);
                                   });
         },
         Outcome::LoadFails, "do not fit"},
        {"an over-long scene name",
         [] {
             FlashFileWriter w;
             // 128 letters and the terminator make 129 bytes. A scene name of this length fails
             // the load, while the same length in a layer name further down costs just that layer.
             w.addScene(std::string(128, 's'), 1);
             return w.build();
         },
         Outcome::LoadFails, "129 bytes, more than 128"},
        {"an image definition offset past the end",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) { s.layers.push_back(Layer::graphic("g", ImageId{0})); },
                                   [](std::string& b, const Layout& l) {
                                       // For a graphic, the word after the kind is the offset of
                                       // its image definition. The record itself stays intact, so
                                       // the parser can go on to the next layer.
                                       patchU32(b, kindOffset("g", l.layers[0][0]) + 4, 0x7fff0000u);
                                   });
         },
         Outcome::FirstLayerSkipped, "image definition offset 0x7fff0000 past the end"},
        {"a clip definition offset past the end",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) {
                 Layer l = Layer::movieClip("c", ClipId{});
                 // Replaces the target that the writer would have filled in. The value lies so
                 // close to 2^32 that adding 16 to it in 32 bits gives 0, so a bounds check that
                 // adds to the offset before comparing could be passed.
                 l.rawTarget = 0xfffffff0u;
                 s.layers.push_back(l);
             });
         },
         Outcome::FirstLayerSkipped, "clip definition offset 0xfffffff0 past the end"},
        {"a clip definition whose children run past the end",
         [] {
             // Starts from a valid empty clip and then points its target at the scene index, which
             // lies inside the file. The offset check is passed, and the child count has to catch
             // it.
             return withFirstLayer([](FlashFileWriter& w, Scene& s) { s.layers.push_back(Layer::movieClip("c", w.addClip({}))); },
                                   [](std::string& b, const Layout& l) {
                                       // The tag's bytes read as a child count of 0x454e4353.
                                       patchU32(b, kindOffset("c", l.layers[0][0]) + 4, l.sceneIndex);
                                   });
         },
         Outcome::FirstLayerSkipped, "records of 4 bytes do not fit"},
        {"an image key name offset past the end",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) {
                 Tracks t;
                 // The layer and its own image are good; a bad name offset in one key is enough to
                 // have the layer skipped.
                 t.image = {{.frames = 1, .name = "x", .rawNameOffset = 0x00ffffffu}};
                 s.layers.push_back(Layer::graphic("g", ImageId{0}).withTracks(t));
             });
         },
         Outcome::FirstLayerSkipped, "image key name offset 0xffffff past the end"},
        {"a button definition with five children",
         [] {
             return withFirstLayer([](FlashFileWriter& w, Scene& s) {
                 // One child more than the four a button may have.
                 std::vector<Layer> children(5, Layer::graphic("", ImageId{0}));
                 s.layers.push_back(Layer::buttonLayer("b", w.addButton(children)));
             });
         },
         Outcome::FirstLayerSkipped, "has 5 children, at most 4"},
        {"a clip blend mode of 6",
         [] {
             return withFirstLayer([](FlashFileWriter& w, Scene& s) {
                 // 6 is the first value past the allowed range of 0 to 5.
                 s.layers.push_back(Layer::movieClip("c", w.addClip({})).blend(6));
             });
         },
         Outcome::FirstLayerSkipped, "blend mode 6 outside 0..5"},
        {"an over-long layer name",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) {
                 s.layers.push_back(Layer::graphic(std::string(128, 'n'), ImageId{0}));
             });
         },
         Outcome::FirstLayerSkipped, "name of 129 bytes"},
        {"an over-long image name",
         [] {
             return withFirstLayer([](FlashFileWriter& w, Scene& s) {
                 // 200 letters and the terminator give the 201 bytes named in the log.
                 s.layers.push_back(Layer::graphic("g", w.addImage({.name = std::string(200, 'i')})));
             });
         },
         Outcome::FirstLayerSkipped, "is 201 bytes, more than 128"},
        {"an over-long image key name",
         [] {
             return withFirstLayer([](FlashFileWriter&, Scene& s) {
                 Tracks t;
                 // Image keys have a smaller limit than other names: 64 letters and the terminator
                 // make 65 bytes, one over it.
                 t.image = {{.frames = 1, .name = std::string(64, 'k')}};
                 s.layers.push_back(Layer::graphic("g", ImageId{0}).withTracks(t));
             });
         },
         Outcome::FirstLayerSkipped, "is 65 bytes, more than 64"},
        {"an image with both picture data and a placeholder",
         [] {
             return withFirstLayer([](FlashFileWriter& w, Scene& s) {
                 // 12 is 8 + 4, so two flag bits are set at once, which the parser reports as
                 // picture data and a placeholder together.
                 s.layers.push_back(Layer::graphic("g", w.addImage({.name = "both", .rawFlags = 12u})));
             });
         },
         Outcome::FirstLayerSkipped, "both picture data and a placeholder"},
        {"a clip whose definition holds an unknown kind",
         [] {
             return withFirstLayer([](FlashFileWriter& w, Scene& s) {
                 // The same fault costs less here than in a scene. An unknown kind directly in a
                 // scene fails the load, but inside a definition it invalidates the layer that
                 // refers to that definition.
                 s.layers.push_back(Layer::movieClip("c", w.addClip({Layer{.name = "bad", .kind = 9}})));
             });
         },
         Outcome::FirstLayerSkipped, "kind 9 is not a layer kind"},
    };
    return cases;
}

class BadFiles : public ::testing::TestWithParam<std::size_t> {};

TEST_P(BadFiles, failCleanly) {
    const BadCase& c = badCases()[GetParam()];
    SCOPED_TRACE(c.name);
    // The bytes are made before capturing starts, so the log checked below comes from the parser
    // alone.
    const std::string bytes = c.make();
    lvtest::LogCapture log;
    auto file = CCFlashFile::parse(toBytes(bytes), "bad");
    // The log is checked for both outcomes, before the null result of a failed load ends the test.
    EXPECT_TRUE(log.contains(c.logFragment)) << (log.lines().empty() ? "(no log)" : log.lines().front());
    if (c.outcome == Outcome::LoadFails) {
        EXPECT_FALSE(file);
        return;
    }
    ASSERT_TRUE(file);
    const auto& layers = file->scenes()[0].layers;
    // A skipped layer keeps its place, so the index of each layer still matches its place in the
    // file.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_FALSE(layers[0].valid);
    // No half-read image or definition may remain on an invalid layer, where later code could
    // follow it.
    EXPECT_FALSE(layers[0].image || layers[0].definition);
    EXPECT_TRUE(layers[1].valid);
    // The good layer behind the bad one shows that the parser continued at the right position.
    EXPECT_EQ(layers[1].name, "after");
}

INSTANTIATE_TEST_SUITE_P(FlashFile, BadFiles, ::testing::Range<std::size_t>(0, badCases().size()));

TEST(FlashFile, definitionChildrenOfTheWrongKindAreSkippedAlone) {
    FlashFileWriter w;
    ImageId img = w.addImage({.name = "i"});
    ButtonId inner = w.addButton({});
    // The two children of the wrong kind stand between two good ones, so the last one is read
    // correctly only if the parser steps over both records in full.
    ClipId clip = w.addClip({Layer::graphic("first", img), Layer::buttonLayer("nested button", inner),
                             Layer::event("(sound)", {{1, 1}}), Layer::graphic("last", img)});
    w.addScene("s", 1).layers.push_back(Layer::movieClip("c", clip));
    lvtest::LogCapture log;
    auto file = parse(w.build());
    ASSERT_TRUE(file);
    const auto& children = file->scenes()[0].layers[0].definition->children;
    // The refused children stay in the list as invalid entries, so anyone walking it has to test
    // valid.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_TRUE(children[0].valid);
    EXPECT_FALSE(children[1].valid);
    EXPECT_FALSE(children[2].valid);
    EXPECT_TRUE(children[3].valid);
    // The two graphics count; the invalid children do not.
    EXPECT_EQ(file->scenes()[0].layers[0].definition->nodeCount, 2u);
    EXPECT_TRUE(log.contains("button layers cannot be children of a definition"));
    EXPECT_TRUE(log.contains("event layers cannot be children of a definition"));
}

TEST(FlashFile, aClipThatContainsItselfLosesOnlyTheRecursiveChild) {
    FlashFileWriter w;
    ImageId img = w.addImage({.name = "i"});
    // The clip cannot be given its own id before addClip has returned it, so the child starts with
    // an empty one.
    Layer recursive = Layer::movieClip("me", ClipId{});
    recursive.rawTarget = 0;  // patched below, once the definition's offset is known
    ClipId self = w.addClip({Layer::graphic("pic", img), recursive});
    w.addScene("s", 1).layers.push_back(Layer::movieClip("c", self));
    Layout layout;
    std::string bytes = w.build(&layout);
    // Point the second child back at its own definition: count, then "pic" (graphic 56 + 24 bytes).
    const uint32_t me = layout.definitions[0] + 4 + (2 + 4) + 4 + 56 + 24;
    // The record starts 4 + 6 + 4 + 56 + 24 = 94 bytes into the definition. kindOffset adds 2 for
    // the length, 2 for the letters and 1 for the terminator, and the target follows the four
    // bytes of the kind, at me + 9.
    patchU32(bytes, kindOffset("me", me) + 4, layout.definitions[0]);
    lvtest::LogCapture log;
    auto file = parse(bytes);
    ASSERT_TRUE(file);
    const auto& top = file->scenes()[0].layers[0];
    // The outer layer and the clip's picture stay usable. Following the child without end would
    // never finish, so the loop has to be cut while parsing.
    ASSERT_TRUE(top.valid);
    ASSERT_EQ(top.definition->children.size(), 2u);
    EXPECT_TRUE(top.definition->children[0].valid);
    EXPECT_FALSE(top.definition->children[1].valid);
    EXPECT_TRUE(log.contains("contains itself"));
}

TEST(FlashFile, aSceneThatWouldExpandBeyondTheNodeLimitFailsTheLoad) {
    // Each level holds the previous one twice: 2^20 graphics from a file of a few hundred bytes.
    FlashFileWriter w;
    ImageId img = w.addImage({.name = "i"});
    ClipId level = w.addClip({Layer::graphic("a", img), Layer::graphic("b", img)});
    // The innermost clip holds 2 graphics and each round doubles that, so 15 rounds already reach
    // 2 * 2^15 = 65536 and the remaining five go far beyond the limit.
    for (int i = 0; i < 20; ++i) level = w.addClip({Layer::movieClip("l", level), Layer::movieClip("r", level)});
    w.addScene("bomb", 1).layers.push_back(Layer::movieClip("top", level));
    lvtest::LogCapture log;
    // Definitions are shared, so the file and its records stay small; what is limited is the
    // number of nodes a scene would turn into.
    EXPECT_FALSE(parse(w.build()));
    EXPECT_TRUE(log.contains("expands to more than 65536 nodes"));
}

// Images are found by reading one record after another. The name two starts 2 bytes into its
// record and has 3 letters, so its terminator is at + 2 + 3. Overwriting that byte makes the
// record unreadable as an image, which ends the scan but not the load.
TEST(FlashFile, theImageScanStopsAtARecordThatIsNotAnImage) {
    FlashFileWriter w;
    w.addImage({.name = "one"});
    w.addImage({.name = "two", .data = solidPng(1, 1, {})});
    w.addScene("s", 1);
    Layout layout;
    std::string bytes = w.build(&layout);
    // Drop the terminator of the second name: the scan ends before it.
    bytes[layout.images[1] + 2 + 3] = 'x';
    auto file = parse(bytes);
    ASSERT_TRUE(file);
    // The image read before the damaged record is kept.
    ASSERT_EQ(file->images().size(), 1u);
    EXPECT_EQ(file->images()[0]->name, "one");
}

}  // namespace
