/*
 * Turns descriptions of pictures, sounds, fonts, tables and replies into bytes held in memory,
 * then lays them out on disk in one pass. The methods that add a file encode at once and end in
 * the private add, which keeps one SampleFile per path; the caller then chains packaged,
 * downloaded, asZip or version on the returned reference. Trouble met on the way goes into
 * m_problems, so chaining can go on, and write refuses to start while that list holds anything.
 * The key that enciphers tables is the one write puts into the settings, so both must come from
 * the same SampleKeys.
 */
#include "SampleDeployment.h"

#include "AppConfig.h"
#include "DeploymentFolder.h"
#include "FlashFileWriter.h"
#include "FlashImages.h"
#include "FontManager.h"
#include "SOutil.h"

#include <lame/lame.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>

namespace fs = std::filesystem;

namespace sample {

namespace {

// A dot counts only after the last slash: "voice/a.mp3" with ".zip" gives "voice/a.zip", while
// "v1.2/a" has no extension and becomes "v1.2/a.zip".
std::string replaceExtension(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const std::size_t cut = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
    return path.substr(0, cut) + extension;
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<flashwriter::Pixel> pixels(const Bitmap& bitmap) {
    // The cast makes the product a size_t before it can overflow an int. The loop reads four bytes
    // per pixel, so the bitmap must hold width * height * 4 of them.
    std::vector<flashwriter::Pixel> out(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {bitmap.rgba[i * 4], bitmap.rgba[i * 4 + 1], bitmap.rgba[i * 4 + 2], bitmap.rgba[i * 4 + 3]};
    return out;
}

std::string png(const Bitmap& bitmap) { return flashwriter::encodePng(bitmap.width, bitmap.height, pixels(bitmap)); }

// Three fifths of each colour channel, alpha untouched: 200 becomes 120. The product is computed
// as an int, so 255 * 3 does not wrap before the division.
Colour darker(Colour c) {
    return {static_cast<uint8_t>(c.r * 3 / 5), static_cast<uint8_t>(c.g * 3 / 5), static_cast<uint8_t>(c.b * 3 / 5), c.a};
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned, so the bytes of a UTF-8 sequence (0x80 and up) do not look negative and
    // fall into the control character branch; they are copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Quotes stay as they are, which is enough for text between tags but not for an attribute value.
// Input must be plain text, as an ampersand that already starts an entity is escaped again.
std::string xmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Lowest byte first, whatever the machine's own order: 22050 (0x5622) in 4 bytes comes out as 22
// 56 00 00.
void littleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

constexpr uint32_t kToneRate = 22050;

// 16-bit mono samples at 22050 Hz: a sine at the pitch, faded in and out over 5 ms so it does not click.
std::vector<int16_t> toneSamples(double seconds, double pitch) {
    // A negative length counts as zero, because converting a negative double to an unsigned
    // integer is undefined. Half a second gives 11025 frames.
    const uint32_t frames = static_cast<uint32_t>(std::max(0.0, seconds) * kToneRate);
    // 22050 / 200 is 110 frames, just under 5 ms.
    const uint32_t fade = kToneRate / 200;
    std::vector<int16_t> samples;
    samples.reserve(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        double gain = 0.3;
        // The two ramps multiply, so a tone shorter than 220 frames, where they overlap, still
        // starts at zero and ends near it, only quieter.
        if (i < fade) gain *= static_cast<double>(i) / fade;
        if (frames - i < fade) gain *= static_cast<double>(frames - i) / fade;
        const double s = gain * std::sin(2 * std::numbers::pi * pitch * i / kToneRate);
        // The peak is 0.3 * 32767, about 9830, so the rounded value always fits 16 bits.
        samples.push_back(static_cast<int16_t>(std::lround(s * 32767)));
    }
    return samples;
}

// MPEG layer III frames of the tone (the music player decodes a ".mp3" as MPEG whatever it holds).
std::string toneMp3(double seconds, double pitch) {
    std::vector<int16_t> samples = toneSamples(seconds, pitch);
    lame_global_flags* lame = lame_init();
    // An empty string is this function's only sign of failure; addSound turns it into a problem
    // that write reports.
    if (!lame) return {};
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, static_cast<int>(kToneRate));
    lame_set_out_samplerate(lame, static_cast<int>(kToneRate));
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 32);
    lame_set_quality(lame, 5);
    // No tag: the same tone gives the same bytes.
    lame_set_bWriteVbrTag(lame, 0);
    std::string out;
    if (lame_init_params(lame) >= 0) {
        // LAME's worst case for one call, 1.25 bytes per sample plus 7200: 11025 samples need
        // 20981 bytes. The flush reuses the buffer, and the 7200 alone covers it when there are no
        // samples.
        std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
        // With one channel LAME reads the left samples only, so the same array serves for both
        // arguments. A negative result is an error code, not a length.
        const int n = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                         buffer.data(), static_cast<int>(buffer.size()));
        if (n >= 0) {
            out.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n));
            // The encoder holds samples back until it has a full frame, so without the flush the
            // end of the tone would be missing. It must follow the assign above, since it
            // overwrites the buffer. If it fails, the part already encoded is dropped too.
            const int tail = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
            if (tail > 0) out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(tail));
            else if (tail < 0) out.clear();
        }
    }
    lame_close(lame);
    return out;
}

std::string toneWav(double seconds, double pitch) {
    const std::vector<int16_t> samples = toneSamples(seconds, pitch);
    std::string data;
    data.reserve(samples.size() * 2);
    for (int16_t s : samples) littleEndian(data, static_cast<uint16_t>(s), 2);
    constexpr uint32_t kRate = kToneRate;
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field: 36 remaining header bytes plus the
    // data. Half a second has 22050 data bytes, so 22086 is written.
    littleEndian(out, 36 + static_cast<uint32_t>(data.size()), 4);
    out += "WAVEfmt ";
    // The length of the format fields that follow, up to the "data" mark.
    littleEndian(out, 16, 4);
    littleEndian(out, 1, 2);  // PCM
    littleEndian(out, 1, 2);  // mono
    littleEndian(out, kRate, 4);
    // Bytes per second, at two bytes per sample; next come the bytes per frame (2) and the bits
    // per sample (16).
    littleEndian(out, kRate * 2, 4);
    littleEndian(out, 2, 2);
    littleEndian(out, 16, 2);
    out += "data";
    littleEndian(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

bool writeBytes(const fs::path& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    // The result is not looked at: if the folder is missing, opening the file fails and that is
    // reported.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// A one-entry archive. The entry's date is fixed, so the same bytes give the same archive.
bool writeZip(const fs::path& path, const std::string& entry, const std::string& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) {
        *error = "cannot create " + path.string();
        return false;
    }
    zip_fileinfo info{};
    // The fields run second, minute, hour, day, month, year, with months counted from 0, so 3 is
    // April.
    info.tmz_date = {0, 0, 12, 1, 3, 2024};  // 1 April 2024, noon
    bool ok = zipOpenNewFileInZip(zip, entry.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    // Both close calls stand to the left of "&& ok" so that they run even after a failed step; the
    // other way round a failure would leave the archive open.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    if (!ok) *error = "cannot write the archive " + path.string();
    return ok;
}

// Readable by its owner alone: the keys.
bool writePrivate(const fs::path& path, const std::string& bytes, std::string* error) {
    // The mode given to open applies only when the file is created, so fchmod sets it for an
    // existing file as well, before any byte is written. Unlike writeBytes, this does not make the
    // parent folder; write sees to that beforehand.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
              ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Closed whatever went before, and a failing close counts as a failed write. A short write
    // counts as one too; it is not continued.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) *error = "cannot write " + path.string();
    return ok;
}

bool safe(const std::string& path) { return lvgateway::DeploymentFolder::isSafeRelativePath(path); }

}  // namespace

// --- files and players -----------------------------------------------------------------------------------

SampleFile& SampleFile::packaged() {
    // The flag spreads to the files in m_with and on through theirs, so those links must never
    // form a circle. addFont sets the only one, from a font to its page.
    m_packaged = true;
    for (SampleFile* f : m_with) f->packaged();
    return *this;
}

SampleFile& SampleFile::downloaded() {
    m_downloaded = true;
    for (SampleFile* f : m_with) f->downloaded();
    return *this;
}

SampleFile& SampleFile::asZip() {
    // Sets the downloaded flag as well, since only the served copy is zipped; a packaged copy of
    // the same file keeps its plain bytes.
    m_downloaded = m_zipped = true;
    for (SampleFile* f : m_with) f->asZip();
    return *this;
}

SampleFile& SampleFile::version(int v) {
    m_version = v;
    for (SampleFile* f : m_with) f->version(v);
    return *this;
}

// Only the served name changes. The asset list pairs it with the real path, for example
// "flash/a.zip" with "flash/a.bin".
std::string SampleFile::downloadName() const { return m_zipped ? replaceExtension(m_path, ".zip") : m_path; }

SamplePlayer& SamplePlayer::addReply(const std::string& target, const std::string& json) {
    m_replies[target + ".json"] = json;
    return *this;
}

SamplePlayer& SamplePlayer::addReplies(const std::string& target, const std::vector<std::string>& jsons) {
    // Written as i + 1 < size because size - 1 would wrap around for an empty list. Three replies
    // to "login" become login.1.json, login.2.json and login.json; a single one becomes just
    // login.json, and an empty list adds nothing.
    for (std::size_t i = 0; i + 1 < jsons.size(); ++i) m_replies[target + "." + std::to_string(i + 1) + ".json"] = jsons[i];
    if (!jsons.empty()) addReply(target, jsons.back());
    return *this;
}

SamplePlayer& SamplePlayer::addReplyFor(const std::string& target, const std::string& lastArgument,
                                        const std::string& json) {
    // The argument becomes part of a file name as it stands, so one holding a slash makes write
    // fail.
    m_replies[target + ".when-" + lastArgument + ".json"] = json;
    return *this;
}

SamplePlayer& SamplePlayer::addReplySince(const std::string& target, const std::string& other,
                                          const std::string& json) {
    m_replies[target + ".since-" + other + ".json"] = json;
    return *this;
}

SamplePlayer& SamplePlayer::addDataFile(const std::string& path, const std::string& bytes) {
    m_data[path] = bytes;
    return *this;
}

SampleDeployment::SampleDeployment(SampleKeys keys) : m_keys(std::move(keys)) {}

SamplePlayer& SampleDeployment::player(const std::string& name) {
    for (SamplePlayer& p : m_players)
        if (p.name() == name) return p;
    // The player is built here and moved in, because its constructor is private and the deque
    // could not call it. Growing a deque at its end leaves references to its elements valid, so a
    // piece may keep the one it got.
    return m_players.emplace_back(SamplePlayer(name));
}

// A path already present keeps its place and address, but its contents are replaced whole: flags,
// version, link target and companions go back to their defaults. Handles taken earlier then refer
// to the new file, which needs its destination set again.
SampleFile& SampleDeployment::add(const std::string& path, std::string bytes) {
    for (SampleFile& f : m_files)
        if (f.m_path == path) {
            f = SampleFile(path, std::move(bytes));
            return f;
        }
    return m_files.emplace_back(SampleFile(path, std::move(bytes)));
}

const SampleFile* SampleDeployment::file(const std::string& path) const {
    for (const SampleFile& f : m_files)
        if (f.path() == path) return &f;
    return nullptr;
}

// --- the kinds of file -----------------------------------------------------------------------------------

SampleFile& SampleDeployment::addFile(const std::string& path, std::string bytes) { return add(path, std::move(bytes)); }

SampleFile& SampleDeployment::addAnimation(const std::string& name, const std::vector<SampleScene>& scenes) {
    flashwriter::FlashFileWriter writer;
    // Lives for one animation, so picture names are shared among its scenes and clips but not with
    // other animations.
    std::map<std::string, flashwriter::ImageId> images;
    auto image = [&](const std::string& imageName, const SampleSymbol& symbol, Colour colour, const std::string& label) {
        // The first symbol to use a name decides size, colour, label and anchor; these arguments
        // are ignored for later ones.
        auto found = images.find(imageName);
        if (found != images.end()) return found->second;
        const std::string picture = png(labelledRectangle(symbol.width, symbol.height, colour, label));
        // Anchors are fractions of the picture with y upward, so (0, 1) is the top-left corner and
        // (0.5, 0.5) the centre.
        const float anchorX = symbol.topLeft ? 0.0f : 0.5f, anchorY = symbol.topLeft ? 1.0f : 0.5f;
        return images[imageName] =
                   writer.addImage({.name = imageName, .anchorX = anchorX, .anchorY = anchorY, .data = picture});
    };
    // A std::function rather than auto, because the lambda calls itself for a clip's children.
    std::function<flashwriter::Layer(const SampleSymbol&, const std::string&)> layer =
        [&](const SampleSymbol& s, const std::string& index) {
            // Children extend their parent's index with a dot: the first child of symbol 2 is
            // labelled "2.0:" and its name.
            const std::string label = index + ":" + s.name;
            const std::string normal = s.image.empty() ? s.name + ".png" : s.image;
            // Positions in the file are y upward from the bottom of the design area.
            float x = static_cast<float>(s.x), y = static_cast<float>(kDesignHeight - s.y);
            // The clip's own x, y, width and height are not read; only its children's coordinates
            // place anything. They are built first because addClip takes the finished list.
            if (s.kind == SampleSymbol::Kind::Clip) {
                std::vector<flashwriter::Layer> objects;
                for (std::size_t i = 0; i < s.children.size(); ++i)
                    objects.push_back(layer(s.children[i], index + "." + std::to_string(i)));
                // A window-sized clip hung by its top-left corner from the top-left of the design area:
                // its space is the scene's, so its objects sit where their coordinates say.
                return flashwriter::Layer::movieClip(s.name, writer.addClip(std::move(objects)))
                    .anchored(0, 0)
                    .at(0, static_cast<float>(kDesignHeight));
            }
            if (s.kind == SampleSymbol::Kind::Picture) {
                // x and y still name the centre, but this picture hangs from its corner, so the
                // position moves by half the size. A 100 by 40 picture centred at (320, 96) has
                // its centre at height 1096 - 96 = 1000 and its corner at (270, 1020).
                if (s.topLeft) {
                    x -= static_cast<float>(s.width) / 2;
                    y += static_cast<float>(s.height) / 2;
                }
                return flashwriter::Layer::graphic(s.name, image(normal, s, s.colour, label)).at(x, y);
            }
            const flashwriter::ImageId up = image(normal, s, s.colour, label);
            // The pressed picture goes through the same cache: "ok.png" gives "ok_on.png", so
            // buttons that share a normal picture share this one too.
            const flashwriter::ImageId down = image(replaceExtension(normal, "_on.png"), s, darker(s.colour), label);
            // Normal, disabled and pressed pictures; the menu item hangs them from their bottom-left corner
            // at the button's origin, and the button's anchor (from its top-left) is its centre.
            const flashwriter::ButtonId button = writer.addButton({flashwriter::Layer::graphic("", up),
                                                                   flashwriter::Layer::graphic("", up),
                                                                   flashwriter::Layer::graphic("", down)});
            return flashwriter::Layer::buttonLayer(s.name, button).anchored(s.width / 2.0f, s.height / 2.0f).at(x, y);
        };
    for (const SampleScene& scene : scenes) {
        flashwriter::Scene& out = writer.addScene(scene.name, scene.length);
        for (std::size_t index = 0; index < scene.symbols.size(); ++index)
            out.layers.push_back(layer(scene.symbols[index], std::to_string(index)));
        // Added after all symbols, so the position of a symbol in out.layers stays equal to the
        // index in its label.
        for (const auto& [eventName, frames] : scene.events) {
            std::vector<flashwriter::Event> keys;
            for (int f : frames) keys.push_back({static_cast<uint32_t>(f), 1});
            out.layers.push_back(flashwriter::Layer::event(eventName, std::move(keys)));
        }
    }
    return add("flash/" + name + ".bin", writer.build());
}

SampleFile& SampleDeployment::addMaster(const std::string& table, const std::string& json) {
    // Enciphered right away with the key that write stores as data_key; the JSON itself is not
    // checked here.
    return add("json/" + table + ".enc", SOutil::encipherWhole(json, m_keys.data));
}

SampleFile& SampleDeployment::addPlist(const std::string& path,
                                       const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries)
        text += "\t<key>" + xmlText(key) + "</key>\n\t<string>" + xmlText(value) + "</string>\n";
    text += "</dict>\n</plist>\n";
    // The path alone decides: with ".enc" at its end the whole document is enciphered, header
    // included.
    return add(path, endsWith(path, ".enc") ? SOutil::encipherWhole(text, m_keys.data) : text);
}

SampleFile& SampleDeployment::addPicture(const std::string& path, int width, int height, Colour colour,
                                         const std::string& label) {
    const Bitmap bitmap = labelledRectangle(width, height, colour, label);
    // Any extension other than ".webp" yields PNG bytes. Width and height come from the bitmap,
    // not from the arguments, so they agree with the pixels handed over.
    return add(path, endsWith(path, ".webp") ? flashwriter::encodeWebp(bitmap.width, bitmap.height, pixels(bitmap))
                                             : png(bitmap));
}

SampleFile& SampleDeployment::addSound(const std::string& path, double seconds, double pitch) {
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    // try_emplace puts in an empty string when the key is new, and fresh tells whether the tone
    // must still be made. A failed encoding stays cached as empty, so every sound that shares it
    // reports its own problem.
    auto [tone, fresh] = m_tones.try_emplace({mp3, seconds, pitch});
    if (fresh) tone->second = mp3 ? toneMp3(seconds, pitch) : toneWav(seconds, pitch);
    std::string bytes = tone->second;
    // Only an MP3 can end up empty; a WAV has its 44 header bytes even at length zero.
    if (bytes.empty()) m_problems.push_back("the sound '" + path + "' could not be encoded");
    return add(path, std::move(bytes));
}

SampleFile& SampleDeployment::addLink(const std::string& path, const std::string& target) {
    if (target.empty()) m_problems.push_back("'" + path + "' has nothing on this machine to link to");
    // Added without bytes: write recognises a link by its target and makes a symbolic link in
    // place of a file.
    SampleFile& f = add(path, {});
    f.m_linkTarget = target;
    return f;
}

// The game's own table, so the sample's fonts are the files the label maker opens.
std::string SampleDeployment::fontFileName(int kind) { return FontManager::getBMFontFile(kind); }

SampleFile& SampleDeployment::addFont(int kind) {
    std::string name = fontFileName(kind);
    if (name.empty()) {
        m_problems.push_back("there is no bitmap font kind " + std::to_string(kind));
        return add("fonts/kind-" + std::to_string(kind) + ".fnt", {});
    }
    // The size in the name (16, 20, 24, 30, 36) picks the pixel size; names without one draw at 3.
    const std::size_t digit = name.find_first_of("0123456789");
    const int size = digit == std::string::npos ? 24 : std::atoi(name.c_str() + digit);
    // Whole steps only: sizes 16 and 20 draw at 2, 24 and 30 at 3, 36 at 4. A size below 8 would
    // give 0, hence the lower limit.
    const int scale = std::max(1, size / 8);
    const std::string& chars = pixelfont::characters();
    const std::u32string& wide = pixelfont::wideCharacters();
    const std::size_t count = chars.size() + wide.size();
    constexpr int kColumns = 16;
    // Every cell has the width of a wide character plus one pixel, so a glyph's place follows from
    // its index alone; the two spare rows keep lines apart.
    const int cellW = pixelfont::kWideAdvance * scale + 1, cellH = (pixelfont::kGlyphHeight + 2) * scale;
    // Rounds up so that a partly filled last row gets its space: 100 characters need (100 + 15) /
    // 16 = 7 rows.
    const int rows = (static_cast<int>(count) + kColumns - 1) / kColumns;
    // The ground is white with alpha 0, so glyph and ground differ in alpha only.
    Bitmap page(kColumns * cellW, rows * cellH, Colour{255, 255, 255, 0});
    const std::string pageName = replaceExtension(name, ".png");
    std::string fnt = "info face=\"sample pixel\" size=" + std::to_string(size) + " bold=0 italic=0\n" +
                      "common lineHeight=" + std::to_string(cellH) + " base=" +
                      std::to_string(pixelfont::kGlyphHeight * scale) + " scaleW=" + std::to_string(page.width) +
                      " scaleH=" + std::to_string(page.height) + " pages=1 packed=0\n" + "page id=0 file=\"" +
                      pageName + "\"\n" + "chars count=" + std::to_string(count) + "\n";
    const Colour white{255, 255, 255, 255};
    // Writes one line of the font text and returns the cell's top-left pixel for the caller to
    // draw at, which keeps text and picture in step. Index 17 lands in column 1 of row 1. Widths
    // and advances come in font pixels and are scaled here.
    auto entry = [&](std::size_t i, char32_t code, int glyphWidth, int advance) {
        const int x = static_cast<int>(i) % kColumns * cellW, y = static_cast<int>(i) / kColumns * cellH;
        fnt += "char id=" + std::to_string(static_cast<std::uint32_t>(code)) + " x=" + std::to_string(x) +
               " y=" + std::to_string(y) + " width=" + std::to_string(glyphWidth * scale) +
               " height=" + std::to_string(pixelfont::kGlyphHeight * scale) + " xoffset=0 yoffset=0 xadvance=" +
               std::to_string(advance * scale) + " page=0 chnl=0\n";
        return std::pair{x, y};
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // The cast keeps a byte above 127 from turning into a huge character code through sign
        // extension.
        const auto [x, y] = entry(i, static_cast<unsigned char>(chars[i]), pixelfont::kGlyphWidth, pixelfont::kAdvance);
        pixelfont::draw(page, std::string(1, chars[i]), x, y, scale, white);
    }
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // Wide characters continue the numbering after the narrow ones; starting again at 0 would
        // draw them over the first cells.
        const auto [x, y] = entry(chars.size() + i, wide[i], pixelfont::kWideGlyphWidth, pixelfont::kWideAdvance);
        const uint8_t* glyphRows = pixelfont::wideGlyph(wide[i]);
        for (int row = 0; row < pixelfont::kGlyphHeight; ++row)
            for (int col = 0; col < pixelfont::kWideGlyphWidth; ++col) {
                // One byte per row, with 0x40 as the leftmost column: 0x50 lights columns 0 and 2.
                // Each lit bit becomes a block of scale by scale pixels.
                if (!(glyphRows[row] & (0x40 >> col))) continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) page.set(x + col * scale + dx, y + row * scale + dy, white);
            }
    }
    // Added before the font so that its address can be stored in m_with; the second add leaves it
    // valid, as m_files is a deque.
    SampleFile& pageFile = add("fonts/" + pageName, png(page));
    SampleFile& font = add("fonts/" + name, fnt);
    font.m_with = {&pageFile};
    return font;
}

// --- the asset list and the layout -------------------------------------------------------------------------

std::string SampleDeployment::assetListJson(const std::string& prefix) const {
    std::string out = "{\"version\":" + std::to_string(kAssetListVersion) + ",\"file\":[";
    bool first = true;
    for (const SampleFile& f : m_files) {
        // An empty prefix matches every path, and a path shorter than the prefix matches none.
        if (!f.isDownloaded() || f.path().compare(0, prefix.size(), prefix) != 0) continue;
        if (!first) out += ",";
        first = false;
        // fl_size is the size of the plain bytes even for a zipped file, not that of the archive.
        out += "{\"dl_name\":" + jsonText(f.downloadName()) + ",\"fl_name\":" + jsonText(f.path()) +
               ",\"ver\":" + std::to_string(f.getVersion()) + ",\"fl_size\":" + std::to_string(f.bytes().size()) + "}";
    }
    return out + "]}";
}

bool SampleDeployment::write(const std::string& dir, std::string* error) const {
    // Gives the helpers below a string to write to when the caller passed null, as they use the
    // pointer unchecked.
    std::string ignored;
    if (!error) error = &ignored;
    const fs::path root(dir);
    // Checked before the disk is touched; only the first problem is reported.
    if (!m_problems.empty()) {
        *error = m_problems.front();
        return false;
    }
    std::error_code ec;
    if (fs::exists(root, ec) && (!fs::is_directory(root, ec) || !fs::is_empty(root, ec))) {
        *error = "'" + dir + "' exists and is not an empty folder";
        return false;
    }
    // Each file is checked just before it is written, so a failure part way leaves the earlier
    // files in place. A new attempt needs an empty folder again.
    for (const SampleFile& f : m_files) {
        if (!safe(f.path())) {
            *error = "unsafe file path '" + f.path() + "'";
            return false;
        }
        if (!f.isPackaged() && !f.isDownloaded()) {
            *error = "'" + f.path() + "' is neither packaged nor downloaded";
            return false;
        }
        if (!f.linkTarget().empty()) {
            // A link has no bytes of its own to list or serve.
            if (f.isDownloaded()) {
                *error = "the link '" + f.path() + "' cannot be downloaded";
                return false;
            }
            const fs::path link = root / "assets" / f.path();
            fs::create_directories(link.parent_path(), ec);
            // The target need not exist for this to succeed. The call also overwrites ec, so a
            // folder that could not be made shows up as a failed link.
            fs::create_symlink(f.linkTarget(), link, ec);
            if (ec) {
                *error = "cannot link " + link.string() + ": " + ec.message();
                return false;
            }
            continue;
        }
        // A file that is both packaged and downloaded is written twice, plain under assets and
        // under its served name in resources.
        if (f.isPackaged() && !writeBytes(root / "assets" / f.path(), f.bytes(), error)) return false;
        if (!f.isDownloaded()) continue;
        const fs::path served = root / "resources" / f.downloadName();
        // The archive's entry carries the full path, not the ".zip" name, so unpacking gives back
        // the original file name and folders.
        if (!(f.isZipped() ? writeZip(served, f.path(), f.bytes(), error) : writeBytes(served, f.bytes(), error)))
            return false;
    }
    // Both lists are written even when nothing matches; the voice list then holds an empty "file"
    // array.
    if (!writeZip(root / kAssetListPath, kAssetListEntry, assetListJson(), error) ||
        !writeZip(root / kVoiceListPath, kAssetListEntry, assetListJson("voice/"), error))
        return false;

    auto writePlayer = [&](const SamplePlayer& p) {
        // Only the default player has an empty name, and its replies go straight into the replies
        // folder. Any other name must be a single folder name, without a slash.
        if (!p.name().empty() && (!safe(p.name()) || p.name().find('/') != std::string::npos)) {
            *error = "unsafe player name '" + p.name() + "'";
            return false;
        }
        const fs::path replies = p.name().empty() ? root / "replies" : root / "replies" / p.name();
        for (const auto& [file, json] : p.replyFiles()) {
            // Replies lie flat in the player's folder, so a slash is refused here, while data
            // files may sit in subfolders.
            if (!safe(file) || file.find('/') != std::string::npos) {
                *error = "unsafe reply target in '" + file + "'";
                return false;
            }
            if (!writeBytes(replies / file, json, error)) return false;
        }
        for (const auto& [path, bytes] : p.dataFiles()) {
            if (!safe(path)) {
                *error = "unsafe data file path '" + path + "'";
                return false;
            }
            if (!writeBytes(root / "data" / p.name() / path, bytes, error)) return false;
        }
        return true;
    };
    if (!writePlayer(m_default)) return false;
    for (const SamplePlayer& p : m_players)
        if (!writePlayer(p)) return false;

    // The keys go into the settings only, readable by their owner alone.
    const std::string digestLabels = m_keys.winDigestLabels.empty()
                                         ? ""
                                         : std::string(AppConfig::kWinDigestLabels) + " = " + m_keys.winDigestLabels + "\n";
    const std::string settings = "# The sample deployment's settings, made by lv_sample.\n"
                                 "data_key = " + m_keys.data + "\n" +
                                 "battle_key = " + m_keys.battle + "\n" + digestLabels +
                                 "tallowin.app_id = sample-app\n"
                                 "tallowin.app_secret = sample-secret\n"
                                 "server.request_timeout_ms = 5000\n"
                                 "server.retry_wait_ms = 200\n"
                                 "server.routing_timeout_ms = 2000\n";
    // The root folder exists by now, because the asset lists were written beneath it.
    if (!writePrivate(root / "settings.conf", settings, error)) return false;
    // Without a certificate the deployment is complete here and gets no key file.
    if (m_serverCertificate.empty()) return true;
    // Needed for the key, as writePrivate makes no folders.
    fs::create_directories((root / lvgateway::DeploymentFolder::kServerKeyPath).parent_path(), ec);
    return writeBytes(root / lvgateway::DeploymentFolder::kServerCertificatePath, m_serverCertificate, error) &&
           writePrivate(root / lvgateway::DeploymentFolder::kServerKeyPath, m_serverKey, error);
}

// Not calling this at all is fine, but calling it with either part empty records a problem, so a
// failed certificate stops write instead of quietly leaving the server without one.
void SampleDeployment::setServerTls(std::string certificate, std::string privateKey) {
    if (certificate.empty() || privateKey.empty()) m_problems.push_back("the server's certificate could not be made");
    m_serverCertificate = std::move(certificate);
    m_serverKey = std::move(privateKey);
}

}  // namespace sample
