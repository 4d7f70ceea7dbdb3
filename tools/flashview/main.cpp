// flashview FILE.bin [--info] [--scene N] [--frame F] [--out PNG] [--size WxH] [--assets DIR]
//
// --info prints the file's scenes and their layers, one per line. Otherwise the scene N (default 0) is
// played headless for F steps of 1/30 s (default 0: as built) and the frame written to PNG. Exit status:
// 0 done, 1 the file was read but could not be parsed or drawn (one line on stderr), 2 bad arguments or
// a file that cannot be read.

#include "CCAutoreleasePool.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCFlashFile.h"
#include "CCFlashPlayer.h"
#include "CCGL.h"
#include "CCGLContext.h"
#include "CCImage.h"
#include "CCScene.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: flashview FILE.bin [--info] [--scene N] [--frame F] [--out PNG] [--size WxH] [--assets DIR]";

// The default size equals the design size below, so a run without --size draws at scale 1.
struct Options {
    std::string file;
    bool info = false;
    int scene = 0;
    int frame = 0;
    std::string out;
    int width = 640, height = 1096;
    std::string assets;
};

// Accepts a decimal number from 0 to 1000000 and leaves value alone otherwise. end == text catches
// text without digits, *end catches leftovers as in 12x, and the upper bound keeps the narrowing
// to int lossless.
bool parseInt(const char* text, int& value) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < 0 || v > 1000000) return false;
    value = static_cast<int>(v);
    return true;
}

// Splits at the first x: 320x548 gives 320 and 548, while 1x2x3 fails because parseInt refuses the
// rest, 2x3. w may already be overwritten when the height fails, so the values count only on true.
bool parseSize(const char* text, int& w, int& h) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string left(text, x);
    return parseInt(left.c_str(), w) && parseInt(x + 1, h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// Returns an error text for bad arguments, or nothing.
std::optional<std::string> parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option or file. It gives null when the option stands last, and does not look at the
        // text: --out --info names a file called --info.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--info") {
            o.info = true;
        } else if (a == "--scene" || a == "--frame") {
            const char* v = value();
            int& target = a == "--scene" ? o.scene : o.frame;
            if (!v || !parseInt(v, target)) return a + " needs a number";
        } else if (a == "--out") {
            const char* v = value();
            if (!v) return std::string("--out needs a file name");
            o.out = v;
        } else if (a == "--size") {
            const char* v = value();
            if (!v || !parseSize(v, o.width, o.height)) return std::string("--size needs WIDTHxHEIGHT");
        } else if (a == "--assets") {
            const char* v = value();
            if (!v) return std::string("--assets needs a folder");
            o.assets = v;
        } else if (!a.empty() && a[0] == '-') {
            return "unknown option " + a;
        } else if (o.file.empty()) {
            o.file = a;
        } else {
            return "more than one file: " + a;
        }
    }
    if (o.file.empty()) return std::string("no animation file given");
    // Both may be given; main then prints the information and returns without drawing.
    if (!o.info && o.out.empty()) return std::string("give --info or --out PNG");
    return std::nullopt;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The last column of a layer's line. The valid test has to stay first, since the cases below
// dereference image and definition.
std::string symbolOf(const CCFlashLayerRecord& l) {
    char buf[160];
    if (!l.valid) return "skipped";
    switch (static_cast<CCFlashLayerKind>(l.kind)) {
        case CCFlashLayerKind::Graphic: return "image " + quoted(l.image->name);
        case CCFlashLayerKind::MovieClip:
        case CCFlashLayerKind::Button:
            std::snprintf(buf, sizeof buf, "definition 0x%x children %zu", l.definition->offset, l.definition->children.size());
            // A blend mode is printed for movie clips alone, and only when it is not zero, as in:
            // definition 0x1a0 children 3 blend 2.
            if (l.isKind(CCFlashLayerKind::MovieClip) && l.blendMode) return std::string(buf) + " blend " + std::to_string(l.blendMode);
            return buf;
        case CCFlashLayerKind::Event:
            std::snprintf(buf, sizeof buf, "events %zu%s", l.events.size(), l.eventLoop ? " loop" : "");
            return buf;
        default: return "-";
    }
}

void printInfo(const CCFlashFile& f) {
    for (std::size_t s = 0; s < f.scenes().size(); ++s) {
        const CCFlashSceneRecord& scene = f.scenes()[s];
        std::printf("scene %zu %s length %d layers %d\n", s, quoted(scene.name).c_str(), scene.length, scene.layerCount);
        for (std::size_t i = 0; i < scene.layers.size(); ++i) {
            const CCFlashLayerRecord& l = scene.layers[i];
            std::string kind = CCFlashLayerKindName(l.kind);
            // A mask count comes in addition to the layer's own kind, so it is appended to the
            // kind's name instead of replacing it.
            if (l.hasMaskPrefix) kind += " (mask of " + std::to_string(l.maskCount) + ")";
            std::printf("  layer %zu %s %s %s\n", i, quoted(l.name).c_str(), kind.c_str(), symbolOf(l).c_str());
        }
    }
}

// The animation is laid out in this fixed space; --size changes only the framebuffer. The show-all
// policy fits the whole space in: 320x548 gives scale 0.5, and 640x640 gives about 0.58, the
// smaller of 640/640 and 640/1096, with bars at the sides.
constexpr float kDesignWidth = 640, kDesignHeight = 1096;

// The frame after o.frame steps of scene o.scene, as a PNG file. Returns the exit status.
int drawFrame(const Options& o, const CCFlashFile& file) {
    // Checked before any GL work is done. A scene that does not exist counts as a bad argument,
    // hence status 2.
    if (o.scene < 0 || static_cast<std::size_t>(o.scene) >= file.scenes().size()) {
        std::fprintf(stderr, "flashview: %s has no scene %d (it has %zu)\n", o.file.c_str(), o.scene, file.scenes().size());
        return 2;
    }
    std::unique_ptr<CCGLContext> gl = CCGLContext::createHeadless(o.width, o.height);
    if (!gl) {
        std::fprintf(stderr, "flashview: no headless GL context could be made\n");
        return 1;
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(static_cast<float>(o.width), static_cast<float>(o.height));
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kResolutionShowAll);
    view->setGLContextActive(true);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 30);

    // "flash/..." names resolve under the file's own folder (or the folder above a "flash" folder).
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(fs::path(o.file)).parent_path();
    std::vector<std::string> paths;
    // The folder from --assets goes first so that it is searched before the folders derived from
    // the file.
    if (!o.assets.empty()) paths.push_back(fs::absolute(o.assets).string() + "/");
    // For /a/flash/x.bin the list gets /a/ and then /a/flash/, so flash/y.bin is found through the
    // first.
    if (folder.filename() == "flash") paths.push_back(folder.parent_path().string() + "/");
    paths.push_back(folder.string() + "/");
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);

    CCScene* scene = CCScene::create();
    // The player loads the file again from its path; the parsed file passed in serves only the
    // scene check above.
    CCFlashPlayer* player = CCFlashPlayer::createWithPath(fs::absolute(o.file).c_str());
    if (!player) {
        std::fprintf(stderr, "flashview: %s could not be loaded\n", o.file.c_str());
        return 1;
    }
    player->setPosition(CCPointZero);
    scene->addChild(player);
    // A transparent background, so that what the animation leaves empty stays empty in the picture.
    glClearColor(0, 0, 0, 0);
    director->runWithScene(scene);
    // A step of zero time runs the new scene once before the player's scene is picked, without
    // moving the animation on.
    director->mainLoop(0);
    player->setSceneForIndex(static_cast<unsigned int>(o.scene));
    // The step is fixed and not measured, so the picture does not depend on the machine's speed:
    // --frame 30 plays one second, and 0 plays nothing.
    for (int i = 0; i < o.frame; ++i) director->mainLoop(1.0f / 30);
    // With --frame 0 the loop above draws nothing, so this call is what brings the scene just
    // picked into the framebuffer.
    director->drawScene();
    gl->swapBuffers();

    // GL gives the bottom row first and a PNG starts at the top, so the copy below reverses the
    // rows: at height 1096, row 0 goes to row 1095. A row is width times 4 bytes, one for each
    // RGBA channel.
    const std::vector<uint8_t> rows = gl->readPixels(0, 0, o.width, o.height);
    std::vector<uint8_t> topFirst(rows.size());
    const std::size_t stride = static_cast<std::size_t>(o.width) * 4;
    for (int y = 0; y < o.height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(y) * stride, stride,
                    topFirst.data() + static_cast<std::size_t>(o.height - 1 - y) * stride);
    const std::vector<uint8_t> png = CCImage::encodePNG(topFirst.data(), o.width, o.height);
    std::ofstream out(o.out, std::ios::binary);
    // An empty result means the encoding failed; it is reported like a failed write.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        std::fprintf(stderr, "flashview: cannot write %s\n", o.out.c_str());
        return 1;
    }
    // The last bytes may only be refused when the stream is flushed.
    out.close();
    if (!out) {
        std::fprintf(stderr, "flashview: cannot write %s\n", o.out.c_str());
        return 1;
    }
    // gl is still in scope here, so nodes and pooled objects are released while their context
    // exists. It goes away when the function returns.
    CCDirector::purgeDirector();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}

}  // namespace

// The file is read and parsed before the mode is looked at, so --info and drawing turn down the
// same files with the same status.
int main(int argc, char** argv) {
    Options o;
    if (auto error = parseArgs(argc, argv, o)) {
        std::fprintf(stderr, "flashview: %s\n%s\n", error->c_str(), kUsage);
        return 2;
    }
    std::string why;
    const std::optional<std::string> input = CCFileUtils::readWholeFile(o.file, &why);
    if (!input) {
        std::fprintf(stderr, "flashview: cannot read %s: %s\n", o.file.c_str(), why.c_str());
        return 2;
    }
    std::vector<uint8_t> bytes(input->begin(), input->end());
    // A file that does not parse has already been reported in one line by the parser.
    auto file = CCFlashFile::parse(std::move(bytes), o.file);
    if (!file) return 1;
    if (o.info) {
        printInfo(*file);
        return 0;
    }
    return drawFrame(o, *file);
}
