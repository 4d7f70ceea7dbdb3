// Writes the seed corpus of the animation fuzzers: small files covering every layer kind, both sheet
// kinds, embedded pictures, key tracks, events, masks and nested definitions, and hostile ones: pictures
// whose header claims a size no texture holds, image key names that climb out of the picture folder.
//
//   flash_seed_corpus tests/fuzz/corpus/flashfile
//   flash_seed_corpus tests/fuzz/corpus/flashplayer

#include "FlashFileWriter.h"
#include "FlashImages.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace flashwriter;

namespace {

// One output file: its name inside the output folder, and the function that fills an empty writer
// with its content.
struct Seed {
    const char* name;
    std::function<void(FlashFileWriter&)> build;
};

// One track of each kind, mixing held, tweened, eased and looping keys, so that a layer carrying
// the result exercises them all at once.
Tracks everyTrack() {
    Tracks t;
    // The first key sets (10, 20) at frame 0; the second moves x to 110 over the next 30 frames.
    t.position = {{.frames = 0, .tween = false, .x = 10, .y = 20}, {.frames = 30, .tween = true, .x = 110, .y = 20, .ease = 50}};
    // -128 is the lowest value the signed ease byte can hold.
    t.rotation = {{.frames = 10, .tween = true, .angle = 90, .ease = -128, .loop = true}};
    t.scale = {{.frames = 5, .tween = true, .x = 2, .y = 2}};
    t.color = {{.frames = 5, .tween = true, .color = {1, 0, 0, 1}, .offset = {0, 0.5f, 0, 0}, .loop = true}};
    t.visibility = {{.frames = 15, .visible = true}};
    t.image = {{.frames = 3, .name = "png/other.png"}};
    return t;
}

// Ids belong to the writer that returned them, so each function adds its images first, then the
// definitions and layers that refer to them. File names must differ, since a later seed would
// overwrite an earlier one. The functions run in main, not while this table is built.
const std::vector<Seed> kSeeds = {
    {"minimal.bin",
     [](FlashFileWriter& w) { w.addScene("main", 1).layers.push_back(Layer::graphic("g", w.addImage({.name = "a.png"}))); }},
    {"all_kinds.bin",
     [](FlashFileWriter& w) {
         ImageId img = w.addImage({.name = "a.png", .placeholder = true});
         ClipId clip = w.addClip({Layer::graphic("in", img), Layer::empty("gap")});
         // Button children are written without names, hence the empty ones.
         ButtonId button = w.addButton({Layer::graphic("", img), Layer::graphic("", img), Layer::graphic("", img)});
         Scene& s = w.addScene("main", 60);
         s.layers.push_back(Layer::graphic("g(加算)", img).at(1, 2));
         s.layers.push_back(Layer::movieClip("c", clip).anchored(4, 4).blend(3));
         s.layers.push_back(Layer::buttonLayer("b", button));
         s.layers.push_back(Layer::empty("e"));
         s.layers.push_back(Layer::event("(atk_point)", {{12, 0}, {30, 0}, {48, 0}}));
         // The looping counterpart of the event layer above, with values other than 0.
         s.layers.push_back(Layer::event("(quake)", {{10, 1}, {40, 2}}, true));
         s.layers.push_back(Layer::event("(sound)", {{5, 3}}));
         // A scene with a length but no layers.
         w.addScene("second", 10);
     }},
    {"embedded_sheet.bin",
     [](FlashFileWriter& w) {
         // Two 1 × 1 frames side by side fill the 2 × 1 texture: l at x = 0 by default, r at x =
         // 1.
         w.setEmbeddedSheet(sheetPlist("sheet.png", 2, 1, {{.name = "l", .width = 1, .height = 1}, {.name = "r", .x = 1, .width = 1, .height = 1}}),
                            solidPng(2, 1, {0, 0, 255, 255}));
         ImageId l = w.addImage({.name = "l"});
         w.addScene("s", 5).layers.push_back(Layer::graphic("g", l));
     }},
    {"named_sheet.bin",
     [](FlashFileWriter& w) {
         // Only the sheet's name goes into the file; this program does not write the sheet itself.
         w.setNamedSheet("common");
         ImageId img = w.addImage({.name = "frame.png", .flipX = true, .flipY = true});
         w.addScene("s", 5).layers.push_back(Layer::graphic("g", img));
     }},
    {"pictures.bin",
     [](FlashFileWriter& w) {
         // PNG and WebP go through the same data field, so this seed holds one of each.
         ImageId p = w.addImage({.name = "number_0.png", .data = solidPng(1, 1, {255, 0, 0, 255})});
         ImageId q = w.addImage({.name = "number_1.png", .data = solidWebp(1, 1, {0, 255, 0, 255})});
         Scene& s = w.addScene("digits", 1);
         s.layers.push_back(Layer::graphic("d0", p));
         s.layers.push_back(Layer::graphic("d1", q));
     }},
    {"tracks.bin",
     [](FlashFileWriter& w) {
         ImageId img = w.addImage({.name = "a.png"});
         // The same tracks are used at two depths: on a child inside a clip and on the scene's own
         // layers.
         ClipId clip = w.addClip({Layer::graphic("in", img).withTracks(everyTrack())});
         Scene& s = w.addScene("t", 60);
         s.layers.push_back(Layer::graphic("g", img).withTracks(everyTrack()));
         s.layers.push_back(Layer::movieClip("c", clip).withTracks(everyTrack()));
     }},
    {"mask.bin",
     [](FlashFileWriter& w) {
         // No clip follows in this seed, so the flag is set here without a clip anchor for it to
         // apply to.
         w.setNormalizedClipAnchors(true);
         ImageId img = w.addImage({.name = "a.png"});
         Scene& s = w.addScene("m", 10);
         // The mask count is 2 while four more layers follow.
         s.layers.push_back(Layer::graphic("stencil", img).masking(2));
         s.layers.push_back(Layer::graphic("a", img));
         s.layers.push_back(Layer::graphic("b", img));
         s.layers.push_back(Layer::graphic("クリップマスク1", img));
         s.layers.push_back(Layer::graphic("クリップマスク2", img));
     }},
    {"nested.bin",
     [](FlashFileWriter& w) {
         ImageId img = w.addImage({.name = "a.png"});
         // Built from the inside out, because a clip needs the ids of its children: the leaf ends
         // up three clips below the scene.
         ClipId inner = w.addClip({Layer::graphic("leaf", img)});
         ClipId middle = w.addClip({Layer::movieClip("inner", inner), Layer::graphic("side", img)});
         ClipId outer = w.addClip({Layer::movieClip("middle", middle)});
         w.addScene("n", 30).layers.push_back(Layer::movieClip("outer", outer));
     }},
    {"huge_pictures.bin",
     [](FlashFileWriter& w) {
         // Decoded to RGBA this would take 32767 × 32767 × 4 = 4,294,705,156 bytes, just under
         // 2^32; the WebP below would take 1 GiB.
         ImageId png = w.addImage({.name = "png", .data = pngClaiming(32767, 32767)});
         ImageId webp = w.addImage({.name = "webp", .data = webpClaiming(16384, 16384)});
         // An ordinary picture after the two huge ones, so one file mixes both sorts.
         ImageId good = w.addImage({.name = "good", .data = solidPng(2, 2, {255, 0, 0, 255})});
         Scene& s = w.addScene("s", 5);
         s.layers.push_back(Layer::graphic("png", png));
         s.layers.push_back(Layer::graphic("webp", webp));
         s.layers.push_back(Layer::graphic("good", good));
     }},
    {"huge_sheet.bin",
     [](FlashFileWriter& w) {
         // The property list and the picture claim the same size, while the only frame is 1 × 1.
         w.setEmbeddedSheet(sheetPlist("sheet.png", 32767, 32767, {{.name = "f", .width = 1, .height = 1}}),
                            pngClaiming(32767, 32767));
         ImageId f = w.addImage({.name = "f"});
         w.addScene("s", 5).layers.push_back(Layer::graphic("g", f));
     }},
    {"image_key_names.bin",
     [](FlashFileWriter& w) {
         ImageId img = w.addImage({.name = "a", .data = solidPng(2, 2, {0, 0, 255, 255})});
         Tracks t;
         // A relative climb, an absolute path, a backslash separator and a name with a NUL in the
         // middle. The last is given an explicit length because a plain literal would stop after
         // the 9 characters of png/a.png. The keys fall on frames 1 to 4 of a 10-frame scene.
         t.image = {{.frames = 1, .name = "../../etc/passwd"},
                    {.frames = 1, .name = "/etc/passwd"},
                    {.frames = 1, .name = "png\\a.png"},
                    {.frames = 1, .name = std::string("png/a.png\0../x", 15)}};
         w.addScene("s", 10).layers.push_back(Layer::graphic("g", img).withTracks(t));
     }},
};

}  // namespace

// Returns 2 for wrong usage and 1 at the first file that cannot be written, leaving the earlier
// ones in place. The output folder must already exist, as opening a stream does not create it.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: flash_seed_corpus OUTPUT_FOLDER\n");
        return 2;
    }
    for (const Seed& seed : kSeeds) {
        // A fresh writer per seed keeps sheets, flags and images from carrying over into the next
        // file.
        FlashFileWriter w;
        seed.build(w);
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        // Binary mode stops newline translation from changing the bytes. A failed open is not
        // tested here: it leaves the stream in a failed state, and the write below then reports
        // it.
        std::ofstream out(path, std::ios::binary);
        const std::string bytes = w.build();
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "flash_seed_corpus: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
