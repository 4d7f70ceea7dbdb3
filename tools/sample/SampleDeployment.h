#pragma once
// The builder of a sample deployment: the files the game starts with (its packaged assets), the files
// it downloads (listed in the asset list and served by the resource server), the game server's replies
// for the sample player and for named players, and the settings to run it with. Pieces (pieces/*.cpp)
// fill it; write() lays it out:
//
//   DIR/assets/...                packaged files (the runner's --assets)
//   DIR/resources/...             downloaded files as the resource server hands them out (zipped ones as
//                                 <name>.zip), and filelist.zip holding filelist.json, the asset list
//   DIR/replies/<target>.json     replies of the sample player (DeploymentFolder.h: numbered files first)
//   DIR/replies/NAME/...          replies of the named player NAME
//   DIR/data/NAME/...             the start of NAME's writable folder (the runner's --data)
//   DIR/settings.conf             the keys, the platform login's sample credentials, short time-outs (0600)
//   DIR/tls/server.crt, .key      the game server's certificate and key (0600) for https
//
// The same description and keys give the same bytes: pictures and fonts are drawn with the built-in
// pixel font, archives carry fixed dates, and nothing depends on the clock; the one file of the machine
// is the TrueType font, linked rather than copied.
//
// Enciphered files use the run's keys, given by the caller; no key is ever compiled in.

#include "PixelFont.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sample {

struct SampleKeys {
    std::string data;
    std::string battle;
    // The won-battle digest's labels (AppConfig::kWinDigestLabels); left out of the settings when empty.
    std::string winDigestLabels = {};
};

// One file of the deployment. Every file is packaged, downloaded or both; asZip ships a downloaded file
// as a one-entry ZIP under the same name with the extension ".zip".
class SampleFile {
public:
    // Each also applies to the files that go with this one (a font's page picture).
    SampleFile& packaged();
    SampleFile& downloaded();
    SampleFile& asZip();
    // The version the asset list gives the file (1 unless set).
    SampleFile& version(int v);

    const std::string& path() const { return m_path; }
    const std::string& bytes() const { return m_bytes; }
    // A packaged file written as a link to this file of the machine (no bytes of its own), or empty.
    const std::string& linkTarget() const { return m_linkTarget; }
    bool isPackaged() const { return m_packaged; }
    bool isDownloaded() const { return m_downloaded; }
    bool isZipped() const { return m_zipped; }
    int getVersion() const { return m_version; }
    // The name the resource server hands the file out under (the asset list's "dl_name").
    std::string downloadName() const;

private:
    friend class SampleDeployment;
    SampleFile(std::string path, std::string bytes) : m_path(std::move(path)), m_bytes(std::move(bytes)) {}
    std::string m_path;
    std::string m_bytes;
    std::string m_linkTarget;
    bool m_packaged = false, m_downloaded = false, m_zipped = false;
    int m_version = 1;
    std::vector<SampleFile*> m_with;
};

// A symbol of an animation scene: a plain rectangle of its size and colour labelled "index:name". Its
// index is its position in the scene (buttons count like any other symbol). A clip is a movie clip whose
// objects are its children, placed in the scene's coordinates like the scene's own symbols; it draws
// nothing itself.
struct SampleSymbol {
    enum class Kind { Picture, Button, Clip };
    std::string name;
    Kind kind = Kind::Picture;
    // The centre, in design pixels from the top-left corner (as event scripts give touches).
    int x = 0, y = 0;
    int width = 0, height = 0;
    Colour colour{};
    // The picture's name as the screens know it; empty: name + ".png". A button's pressed picture is
    // the same name with "_on" before the extension. Symbols that share a picture name share the first
    // one's picture.
    std::string image{};
    // A picture that hangs from its top-left corner: the node's position is that corner, as the UI kit's
    // placements take a symbol's position (it still shows centred at x, y).
    bool topLeft = false;
    // A clip's objects.
    std::vector<SampleSymbol> children{};
};

struct SampleScene {
    std::string name;
    std::vector<SampleSymbol> symbols;
    int length = 1;  // frames
    // Event layers after the symbols (they are no objects): the layer's name ("(atk_point)", "(quake)")
    // and the frames its keys fall on.
    std::vector<std::pair<std::string, std::vector<int>>> events{};
};

// The replies and save files of one player.
class SamplePlayer {
public:
    // replies/[NAME/]<target>.json: every call of the target.
    SamplePlayer& addReply(const std::string& target, const std::string& json);
    // A reply per call in order: calls 1..n-1 get numbered files, the last reply answers call n and every
    // later one.
    SamplePlayer& addReplies(const std::string& target, const std::vector<std::string>& jsons);
    // replies/[NAME/]<target>.when-<argument>.json: a call whose last argument is that text, whatever its
    // number.
    SamplePlayer& addReplyFor(const std::string& target, const std::string& lastArgument, const std::string& json);
    // replies/[NAME/]<target>.since-<other>.json: every call of the target once the other has been called.
    SamplePlayer& addReplySince(const std::string& target, const std::string& other, const std::string& json);
    // A file of the player's writable folder (for example a save file made with GameManager::serialize).
    SamplePlayer& addDataFile(const std::string& path, const std::string& bytes);

    const std::string& name() const { return m_name; }
    const std::map<std::string, std::string>& replyFiles() const { return m_replies; }
    const std::map<std::string, std::string>& dataFiles() const { return m_data; }

private:
    friend class SampleDeployment;
    explicit SamplePlayer(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    std::map<std::string, std::string> m_replies;  // file name under the player's replies folder -> JSON
    std::map<std::string, std::string> m_data;
};

class SampleDeployment {
public:
    // The design height that symbol positions are measured down from.
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 1096;
    // The asset list's own version (the resource version the game sends after the download).
    static constexpr int kAssetListVersion = 1;
    // The asset lists as the resource server hands them out (one entry "filelist.json" each): every
    // downloaded file, and the downloaded files under "voice/".
    static constexpr const char* kAssetListPath = "resources/filelist.zip";
    static constexpr const char* kVoiceListPath = "resources/voicelist.zip";
    static constexpr const char* kAssetListEntry = "filelist.json";

    explicit SampleDeployment(SampleKeys keys);

    const SampleKeys& keys() const { return m_keys; }

    // flash/<name>.bin: one scene per entry, symbols in layer order, pictures embedded.
    SampleFile& addAnimation(const std::string& name, const std::vector<SampleScene>& scenes);
    // json/<table>.enc: the JSON text enciphered with the data key.
    SampleFile& addMaster(const std::string& table, const std::string& json);
    // A property list of text values in the given order; enciphered with the data key when the path ends
    // in ".enc".
    SampleFile& addPlist(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries);
    // A labelled rectangle, PNG or WebP (lossless) by the path's extension.
    SampleFile& addPicture(const std::string& path, int width, int height, Colour colour, const std::string& label);
    // A short tone under the name given: MPEG layer III frames for a ".mp3" (the music player decodes
    // such a name as MPEG), a WAV file otherwise.
    SampleFile& addSound(const std::string& path, double seconds, double pitch);
    // fonts/<the kind's file>.fnt and its page picture, drawn from the pixel font.
    SampleFile& addFont(int kind);
    // The game server's certificate and key, written beside the settings.
    void setServerTls(std::string certificate, std::string privateKey);
    // A packaged file that is a link to a file of this machine: the game's TrueType font is the system's
    // Chinese face (tens of megabytes, so not copied). Empty target: a problem for write.
    SampleFile& addLink(const std::string& path, const std::string& target);
    // Any other file as it stands.
    SampleFile& addFile(const std::string& path, std::string bytes);
    // Something a piece could not make as described; write() then fails with the reason.
    void addProblem(std::string reason) { m_problems.push_back(std::move(reason)); }

    // The sample player's replies.
    SampleDeployment& addReply(const std::string& target, const std::string& json) {
        m_default.addReply(target, json);
        return *this;
    }
    SampleDeployment& addReplies(const std::string& target, const std::vector<std::string>& jsons) {
        m_default.addReplies(target, jsons);
        return *this;
    }
    SampleDeployment& addReplyFor(const std::string& target, const std::string& lastArgument, const std::string& json) {
        m_default.addReplyFor(target, lastArgument, json);
        return *this;
    }
    // A named player, made on first use.
    SamplePlayer& player(const std::string& name);

    const std::deque<SampleFile>& files() const { return m_files; }
    const SampleFile* file(const std::string& path) const;
    // An asset list's JSON text: every downloaded file whose path begins with the prefix, with its real
    // size.
    std::string assetListJson(const std::string& prefix = {}) const;

    // Lays the deployment out under dir, which must not exist yet or be empty. False with the reason
    // (nothing secret in it) when a piece asked for something that does not exist, a file has no
    // destination, a path is unsafe, or a file cannot be written.
    bool write(const std::string& dir, std::string* error) const;

    // The file names of the bitmap font kinds (0 .. 14), "" for another kind.
    static std::string fontFileName(int kind);

private:
    SampleFile& add(const std::string& path, std::string bytes);

    SampleKeys m_keys;
    std::string m_serverCertificate, m_serverKey;
    std::vector<std::string> m_problems;  // reported by write()
    // Tones already encoded, by kind, length and pitch: the youkai share their voices' tones.
    std::map<std::tuple<bool, double, double>, std::string> m_tones;
    std::deque<SampleFile> m_files;  // stable addresses for the handles pieces keep
    SamplePlayer m_default{std::string()};
    std::deque<SamplePlayer> m_players;
};

// Makes the whole sample: every piece in turn.
void buildSample(SampleDeployment& deployment);

}  // namespace sample
