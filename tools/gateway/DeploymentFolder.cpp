/*
 * Turns a remoting call into a reply read from disk. serve() installs reply() as the gateway's
 * fallback; reply() checks the folder and target, counts the call, lets replyFile() choose a JSON
 * file, parses it and has expandBytes() swap file references for bytes. File fetches without a
 * reply file fall through to builtInGetFile(). Copies of a folder share one State, so they also
 * share the call counts, the part that changes after construction and is kept under the mutex.
 */
#include "DeploymentFolder.h"

#include "AmfFixtures.h"
#include "AmfJson.h"
#include "CCLog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace lvgateway {

namespace {

constexpr const char* kTag = "gateway";
// An object is read as a file reference when this is the name of its single member.
constexpr const char* kBytesKey = "$bytes";

// An empty file gives an empty string, which differs from nullopt for a file that is missing or
// cannot be opened. Binary mode matters because resource bytes must arrive without line-end
// translation.
std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Printable for logs: a refused name may hold a NUL or control bytes.
std::string shown(const std::string& text) {
    std::string out;
    // The unsigned type keeps bytes from 0x80 up out of the control range, so UTF-8 text passes
    // unchanged. A newline becomes the four characters \x0A, which keeps a log entry on one line.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A status object with just a code. Callers may add further members to it, as builtInGetFile()
// does with the bytes.
AMF3::amf_object_handle envelope(int code) {
    AMF3::amf_object_handle root = AMF3::amf_object::Alloc();
    root->type = AMF3::DataType::Object;
    AMF3::amf_object_handle status = AMF3::amf_object::Alloc();
    status->name = "code";
    status->type = AMF3::DataType::Integer;
    status->int_value = code;
    root->add_child(status);
    return root;
}

}  // namespace

// The paths and player name are written during construction and only read afterwards, so they need
// no lock. The mutex guards counts; it is not recursive, and nextCount() and calledBefore() take
// it themselves, so neither may be called with it held.
struct DeploymentFolder::State {
    fs::path root;
    fs::path replies;
    std::string player;

    mutable std::mutex mutex;
    mutable std::map<std::string, int> counts;

    // The file of a relative path when it stays inside the root, also through links.
    std::optional<fs::path> inside(const std::string& relative) const {
        if (!isSafeRelativePath(relative)) return std::nullopt;
        std::error_code ec;
        const fs::path base = fs::weakly_canonical(root, ec);
        if (ec) return std::nullopt;
        // Links are resolved for the part of the path that exists, so a missing file still yields
        // a path here and is reported later, when it is read.
        const fs::path full = fs::weakly_canonical(root / relative, ec);
        if (ec) return std::nullopt;
        // Compares whole path components, not characters. With base /srv/d, the file /srv/d/a.png
        // uses up the base and passes, while /srv/d2/a.png differs at the component d2 and is
        // refused, though its text starts with the base.
        auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
        if (b != base.end()) return std::nullopt;
        return full;
    }

    int nextCount(const std::string& target) const {
        std::lock_guard<std::mutex> lock(mutex);
        // A new target starts at 0 in the map, so its first call returns 1. The count goes up even
        // if no reply file is found afterwards.
        return ++counts[target];
    }

    // The other targets called so far in this run, in name order.
    std::vector<std::string> calledBefore(const std::string& target) const {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> called;
        // The map sorts by name, so if two earlier targets both have a matching file, the
        // alphabetically first wins, not the latest called.
        for (const auto& [name, count] : counts)
            if (name != target && count > 0) called.push_back(name);
        return called;
    }

    // The reply file for the n-th call: the player's folder first, by the last argument, then by a call
    // taken before it in this run (what a server would answer after it: the player's record after a lost
    // battle), then numbered, then plain. An argument that could not be part of a plain file name is never
    // looked for.
    std::optional<fs::path> replyFile(const std::string& target, int n, const std::string& lastArgument) const {
        std::vector<fs::path> folders;
        if (!player.empty()) folders.push_back(replies / player);
        folders.push_back(replies);
        std::vector<std::string> names;
        const bool plainArgument = !lastArgument.empty() && lastArgument.size() <= 32 &&
                                   lastArgument.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                  "0123456789-_") == std::string::npos;
        if (plainArgument) names.push_back(target + ".when-" + lastArgument + ".json");
        for (const std::string& before : calledBefore(target)) names.push_back(target + ".since-" + before + ".json");
        names.push_back(target + "." + std::to_string(n) + ".json");
        names.push_back(target + ".json");
        // The folder outranks the kind of name. For player p, target S.m, second call and last
        // argument 7, p/S.m.when-7.json is tried first, later p/S.m.2.json and p/S.m.json, and
        // only then S.m.when-7.json in the shared folder.
        for (const fs::path& folder : folders) {
            for (const std::string& name : names) {
                std::error_code ec;
                if (fs::is_regular_file(folder / name, ec)) return folder / name;
            }
        }
        return std::nullopt;
    }

    // Replaces every {"$bytes": PATH} object of the tree by a byte array of the file; false (with the
    // reason) when a path is refused or names no file.
    bool expandBytes(const AMF3::amf_object_handle& node, std::string* why) const {
        if (node.isnull()) return true;
        // An object with further members beside the key is left as an ordinary object, and its
        // children are searched like others.
        if (node->type == AMF3::DataType::Object && node->children.size() == 1 && !node->children[0].isnull() &&
            node->children[0]->name == kBytesKey) {
            const AMF3::amf_object_handle& path = node->children[0];
            if (path->type != AMF3::DataType::String) {
                *why = std::string(kBytesKey) + " wants a path text";
                return false;
            }
            std::optional<fs::path> file = inside(path->string_value);
            if (!file) {
                *why = "refused path '" + shown(path->string_value) + "'";
                return false;
            }
            std::optional<std::string> bytes = readWhole(*file);
            if (!bytes) {
                *why = "no file '" + path->string_value + "'";
                return false;
            }
            // path refers to an element of children, so clearing must come after its last use. The
            // node is changed in place and keeps its own name, so it stays under the same key in
            // its parent.
            node->children.clear();
            node->type = AMF3::DataType::ByteArray;
            node->bytes.assign(bytes->begin(), bytes->end());
            return true;
        }
        for (const AMF3::amf_object_handle& child : node->children)
            if (!expandBytes(child, why)) return false;
        return true;
    }

    GatewayReply builtInGetFile(const GatewayCall& call) const {
        const std::string path = call.arg(2);
        std::optional<fs::path> file;
        // The path is checked before the prefix is added, since an absolute or empty path would no
        // longer look like one behind "resources/". A missing or non-text argument reads as empty
        // and is refused here too.
        if (isSafeRelativePath(path)) file = inside("resources/" + path);
        if (!file) {
            CCLogError(kTag, "%s: refused path '%s'", kGetFileTarget, shown(path).c_str());
            return envelope(10001);
        }
        std::optional<std::string> bytes = readWhole(*file);
        if (!bytes) {
            CCLogError(kTag, "%s: no file resources/%s", kGetFileTarget, path.c_str());
            return envelope(10001);
        }
        AMF3::amf_object_handle reply = envelope(10000);
        AMF3::amf_object_handle value = AMF3::amf_object::Alloc();
        value->name = "value";
        value->type = AMF3::DataType::ByteArray;
        value->bytes.assign(bytes->begin(), bytes->end());
        reply->add_child(value);
        return reply;
    }
};

DeploymentFolder::DeploymentFolder(const std::string& root, const std::string& player)
    : DeploymentFolder(root, (fs::path(root) / "replies").string(), player) {}

DeploymentFolder::DeploymentFolder(const std::string& root, const std::string& replies, const std::string& player)
    : m_state(std::make_shared<State>()) {
    m_state->root = root;
    m_state->replies = replies;
    m_state->player = player;
}

// The folder serves as root and reply folder at once, so $bytes paths are relative to the reply
// files' own folder.
DeploymentFolder DeploymentFolder::fixtures(const std::string& dir) { return DeploymentFolder(dir, dir, {}); }

// Judges the text alone; links are dealt with by State::inside(). The test for two dots is a plain
// search, so a harmless name such as a..b is refused as well.
bool DeploymentFolder::isSafeRelativePath(const std::string& path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos && path.find('\0') == std::string::npos;
}

// The reason is overwritten in both cases and is empty on success. A player name must be a single
// path component because it is appended to the reply folder.
bool DeploymentFolder::usable(std::string* why) const {
    std::error_code ec;
    std::string reason;
    if (!fs::is_directory(m_state->root, ec)) {
        reason = "'" + m_state->root.string() + "' is not a folder";
    } else if (!m_state->player.empty() &&
               (!isSafeRelativePath(m_state->player) || m_state->player.find('/') != std::string::npos)) {
        reason = "refused player name '" + shown(m_state->player) + "'";
    }
    if (why) *why = reason;
    return reason.empty();
}

GatewayReply DeploymentFolder::reply(const GatewayCall& call) const {
    const State& s = *m_state;
    std::string unusable;
    // The constructors do not check anything, so the test is made on each call and also notices a
    // root that has gone away since.
    if (!usable(&unusable)) {
        CCLogError(kTag, "%s", unusable.c_str());
        return GatewayReply::error(500, "the deployment cannot be served");
    }
    // A target is "Service.method": anything that could name another folder is refused.
    if (!isSafeRelativePath(call.target) || call.target.find('/') != std::string::npos) {
        CCLogError(kTag, "refused call target '%s'", shown(call.target).c_str());
        return GatewayReply::error(500, "refused call target");
    }
    const int n = s.nextCount(call.target);
    std::optional<fs::path> file =
        s.replyFile(call.target, n, call.argCount() > 0 ? call.arg(call.argCount() - 1) : std::string());
    if (!file) {
        // Reached only without a reply file, so a fixture for this target overrides the real
        // resource.
        if (call.target == kGetFileTarget) return s.builtInGetFile(call);
        CCLog("gateway: no reply file for call %d of %s", n, call.target.c_str());
        return GatewayReply::error(404, "no reply for " + call.target);
    }
    std::optional<std::string> text = readWhole(*file);
    std::string error;
    // An unreadable file leaves the null handle, so it shares the error branch with text that does
    // not parse.
    AMF3::amf_object_handle value = text ? amfFromJson(*text, &error) : AMF3::amf_object_handle();
    if (value.isnull()) {
        CCLogError(kTag, "%s: %s", file->string().c_str(), text ? error.c_str() : "cannot be read");
        return GatewayReply::error(500, "broken reply file for " + call.target);
    }
    // The tree was parsed for this call alone, so it can be altered in place, and dropped half
    // expanded on failure.
    if (!s.expandBytes(value, &error)) {
        CCLogError(kTag, "%s: %s", file->string().c_str(), error.c_str());
        return GatewayReply::error(500, "refused bytes in the reply for " + call.target);
    }
    return value;
}

void DeploymentFolder::serve(LoopbackGateway& gateway) const {
    // The lambda holds a copy, whose shared pointer keeps the State alive for as long as the
    // gateway keeps the handler.
    DeploymentFolder self = *this;
    gateway.setFallback([self](const GatewayCall& call) { return self.reply(call); });
}

}  // namespace lvgateway
