/*
 * Answers on a desktop the static calls the game library makes to its host activity. The
 * constructor hands JniHelper a fixed answer or a lambda under a method name and signature, and
 * the destructor takes back what add() recorded. Lambdas that share state with pump() or
 * pendingNotifications() do so through members guarded by m_mutex. A login takes two steps: the
 * library's request only raises a flag, and the next pump() marks the account as logged in and
 * calls back into the library. The key for local data is the one answer kept on disk between runs.
 */
#include "DesktopHost.h"

#include "DesktopVoiceChannels.h"

#include "CCFileUtils.h"
#include "CCLog.h"
#include "HostNativeMethods.h"

#include <climits>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The library may not be linked (host tests link none): refer to its login callback weakly.
#pragma weak Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack

namespace {

constexpr const char* kS = "Ljava/lang/String;";

// Builds a JNI method signature: sig({kS, "I"}, "V") gives "(Ljava/lang/String;I)V". The result is
// a temporary, so its c_str() is good only within the call it is passed to.
std::string sig(std::initializer_list<const char*> parameters, const char* result) {
    std::string s = "(";
    for (const char* p : parameters) s += p;
    return s + ")" + result;
}

// Formats arguments for the log: "Hi", 3 and true become "Hi", 3, true. Strings are quoted, so an
// empty one still shows as a pair of quotes. A value of a type not tested here adds no text of its
// own.
std::string describe(const JniArguments& args) {
    std::string out;
    for (const auto& a : args) {
        if (!out.empty()) out += ", ";
        if (auto* s = std::get_if<std::string>(&a)) out += "\"" + *s + "\"";
        else if (auto* b = std::get_if<bool>(&a)) out += *b ? "true" : "false";
        else if (auto* i = std::get_if<int>(&a)) out += std::to_string(*i);
        else if (auto* l = std::get_if<std::int64_t>(&a)) out += std::to_string(*l);
        else if (auto* f = std::get_if<float>(&a)) out += std::to_string(*f);
    }
    return out;
}

// Free space of a folder in megabytes.
int freeMegabytes(const std::string& folder) {
    struct statvfs st {};
    if (statvfs(folder.c_str(), &st) != 0) return 0;
    // Widened before multiplying so that large disks do not overflow: 262144 blocks of 4096 bytes
    // give 1024. The division rounds down, so 0 means either less than one megabyte or a folder
    // that could not be queried.
    unsigned long long mb = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize / (1024 * 1024);
    return mb > INT_MAX ? INT_MAX : static_cast<int>(mb);
}

// The app's secret key for local data, as a device's key storage keeps it: 32 random bytes, created on
// first use and kept as 64 hexadecimal digits in a file under the data folder that only the user may
// read (0600). Empty (logged) when it cannot be read or made.
std::string secureStorageKey() {
    // Without the lock, a second thread could read the file while the first is still writing it,
    // take it for damaged and replace the key.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + "secure_storage.key";
    auto valid = [](const std::string& t) {
        return t.size() == 64 && t.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    // A missing file is the normal first use. If something exists but cannot be opened, such as a
    // symbolic link, the O_EXCL creation below fails too, so it is left in place and the caller
    // gets an empty key.
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
            CCLogError("DesktopHost", "%s was readable by others; tightened to 0600", path.c_str());
            fchmod(fd, 0600);
        }
        // One byte more than is read, so the text is always terminated. Only the first 64 bytes
        // count: a trailing newline does no harm, while a shorter file or a zero byte among the
        // digits fails the check.
        char text[65] = {0};
        const ssize_t n = read(fd, text, 64);
        close(fd);
        if (n == 64 && valid(text)) return text;
        CCLogError("DesktopHost", "%s holds no key; making a new one", path.c_str());
        unlink(path.c_str());
    }
    unsigned char raw[32];
    if (getrandom(raw, sizeof raw, 0) != static_cast<ssize_t>(sizeof raw)) {
        CCLogError("DesktopHost", "no random bytes for the key storage");
        return {};
    }
    std::string hex;
    static const char* digits = "0123456789abcdef";
    // High half first, in lower case as valid() demands: the byte 0xA7 becomes "a7", and 32 bytes
    // make 64 digits.
    for (unsigned char b : raw) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The key is handed out only after fsync succeeds, since data stored under a key that never
    // reached the disk could not be read again. A file cut short by a failed write is rejected by
    // the length check on the next call and made anew.
    if (fd < 0 || write(fd, hex.data(), hex.size()) != static_cast<ssize_t>(hex.size()) || fsync(fd) != 0) {
        CCLogError("DesktopHost", "cannot write the key file %s", path.c_str());
        if (fd >= 0) close(fd);
        return {};
    }
    close(fd);
    return hex;
}

}  // namespace

// Only accepted registrations are remembered, so the destructor never removes a method this host
// failed to register.
void DesktopHost::add(const char* method, const char* signature, JniStaticMethod implementation) {
    if (JniHelper::registerStaticMethod(JniHelper::kHostClassName, method, signature, std::move(implementation)))
        m_registered.emplace_back(method, signature);
}

void DesktopHost::addConstant(const char* method, const char* signature, JniValue answer, bool logged) {
    // The lambda outlives this call, so it holds its own copy of the name instead of the caller's
    // pointer.
    std::string name = method;
    add(method, signature, [name, answer, logged](const JniArguments& args) {
        if (logged) CCLog("desktop host: %s(%s)", name.c_str(), describe(args).c_str());
        return answer;
    });
}

// Many of the lambdas capture this or a pointer to a member, which is valid because the host
// cannot be copied and unregisters them before its members go.
DesktopHost::DesktopHost(DesktopPurchase purchase) {
    const std::string S = kS;
    const std::string text = "()" + S;

    // Publisher account.
    add("CallTallowinLogin", sig({kS, kS}, "V").c_str(), [this](const JniArguments& args) {
        // The second string is the app's secret on the platform: its length is enough to see it arrived.
        const std::string app = args.size() > 0 ? std::get<std::string>(args[0]) : std::string();
        const std::size_t secret = args.size() > 1 ? std::get<std::string>(args[1]).size() : 0;
        CCLog("desktop host: CallTallowinLogin(app \"%s\", a secret of %zu characters): signing in as %s",
              app.c_str(), secret, kMemberId);
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only noted here: CheckAccountIsLogined keeps its earlier answer until pump() runs, and
        // several requests before one pump() lead to a single callback.
        m_loginPending = true;
        return JniValue{};
    });
    add("CheckAccountIsLogined", "()Z", [this](const JniArguments&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JniValue{m_loggedIn};
    });
    addConstant("CallManageAccountsSettings", "()V", {}, true);
    addConstant("CatTopActivity", "()V", {}, true);

    // Push registration and local notifications.
    addConstant("hasRegistrationId", "()Z", false, false);
    addConstant("getRegistrationId", text.c_str(), std::string(), false);
    // A device keeps scheduled notifications until they fire or are cancelled; the desktop never fires
    // them, so they stay pending until cancelled.
    add("showMessage", sig({kS, kS, "I", "I", "I"}, "V").c_str(), [this](const JniArguments& args) {
        CCLog("desktop host: showMessage(%s)", describe(args).c_str());
        ScheduledNotification n;
        // The order is title, message, id, seconds, tag. at() and get throw on a missing or
        // mistyped argument, before anything is stored.
        n.title = std::get<std::string>(args.at(0));
        n.message = std::get<std::string>(args.at(1));
        n.id = std::get<int>(args.at(2));
        n.seconds = std::get<int>(args.at(3));
        n.tag = std::get<int>(args.at(4));
        std::lock_guard<std::mutex> lock(m_mutex);
        // Scheduling an id again replaces the pending notification with that id.
        m_notifications[n.id] = n;
        return JniValue{};
    });
    add("cancelMessage", "(I)V", [this](const JniArguments& args) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notifications.erase(std::get<int>(args.at(0)));
        return JniValue{};
    });

    // Purchases: never ready, nothing pending, unless the store stand-in sells.
    addConstant("progressDialogShow", "()V", {}, false);
    addConstant("progressDialogHide", "()V", {}, false);
    // Either the store or the constants below answer the billing methods, not both.
    if (purchase != DesktopPurchase::None) {
        m_store = std::make_unique<DesktopStore>(purchase);
    } else {
        for (const char* m : {"beginBillingProcess", "beginBillingProcessAsync", "beginBillingProcessAsyncResult",
                              "consumeProc", "consumeProcAsync", "consumeProcAsyncResult", "reQueryInventory"})
            addConstant(m, "()I", 0, true);
        addConstant("requestBilling", sig({kS, kS}, "I").c_str(), 0, true);
        addConstant("requestBillingAsync", sig({kS, kS}, "Z").c_str(), false, true);
        // These two answer true so that a caller polling for the end of a request is not kept
        // waiting, although billing itself is never ready.
        addConstant("checkAsyncFinished", "()Z", true, false);
        addConstant("checkStayNothing", "()Z", true, false);
        addConstant("checkBillingOnReady", "()Z", false, false);
        addConstant("getLastPurcahseJson", text.c_str(), std::string(), false);
        addConstant("getLastPurcahseSignature", text.c_str(), std::string(), false);
        addConstant("checkConnectivity", "()I", 1, false);
    }

    // Mail, sharing, clipboard, pages.
    addConstant("sendMail", sig({kS, kS, kS, "I", kS, kS}, "V").c_str(), {}, true);
    addConstant("getMailStatus", "()I", 0, false);
    for (const char* network : {"Tweet", "Facebook"}) {
        const std::string post = std::string("post") + network;
        // Post, get and reset for one network share this field: a post sets it to 1, and it stays
        // so until the reset method puts it back to 0.
        int* status = std::string(network) == "Tweet" ? &m_twitterStatus : &m_facebookStatus;
        // A post succeeds at once.
        auto posted = [this, post, status](const JniArguments& args) {
            CCLog("desktop host: %s(%s)", post.c_str(), describe(args).c_str());
            std::lock_guard<std::mutex> lock(m_mutex);
            *status = 1;
            return JniValue{};
        };
        // The same lambda serves the forms with three and with two strings, as it only logs
        // whatever arguments it gets.
        add(post.c_str(), sig({kS, kS, kS}, "V").c_str(), posted);
        add(post.c_str(), sig({kS, kS}, "V").c_str(), posted);
        // The names differ for one network: postTweet goes with getTwitterStatus and
        // resetTwitterStatus, while Facebook keeps its name throughout.
        const std::string statusName = std::string(network) == "Tweet" ? "Twitter" : "Facebook";
        add(("get" + statusName + "Status").c_str(), "()I", [this, status](const JniArguments&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return JniValue{*status};
        });
        add(("reset" + statusName + "Status").c_str(), "()V", [this, status](const JniArguments&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            *status = 0;
            return JniValue{};
        });
    }
    addConstant("copyClipboard", sig({kS}, "V").c_str(), {}, true);
    addConstant("openReview", sig({kS}, "V").c_str(), {}, true);

    // Device.
    addConstant("getModelInfo", text.c_str(), std::string("Linux desktop"), false);
    addConstant("getDisplayedVersion", text.c_str(), std::string("desktop"), false);
    // Read from the file on every call, so after a failure the next call tries again.
    add("getSecureStorageKey", text.c_str(), [](const JniArguments&) { return JniValue{secureStorageKey()}; });
    addConstant("setSleepEnabled", "(Z)V", {}, false);
    addConstant("isExternalStorageAvailable", "()Z", true, false);
    addConstant("isExternalStorageRemovable", "()Z", false, false);
    add("getFilesDirAvailableSize", "()I", [](const JniArguments&) {
        return JniValue{freeMegabytes(CCFileUtils::sharedFileUtils()->getAppSupportPath(0))};
    });
    add("getExternalFilesDirAvailableSize", "()I", [](const JniArguments&) {
        return JniValue{freeMegabytes(CCFileUtils::sharedFileUtils()->getAppSupportPath(CCFileUtils::kStorageSdCard))};
    });

    // Voice channels play on the engine's mixer; the channels object registers their methods.
    m_voices = std::make_unique<DesktopVoiceChannels>();
}

DesktopHost::~DesktopHost() {
    // Runs before the members are destroyed, so no registered lambda is left pointing at them.
    // Methods registered by the voice channels are not in this list.
    for (const auto& [method, signature] : m_registered)
        JniHelper::unregisterStaticMethod(JniHelper::kHostClassName, method, signature);
}

void DesktopHost::pump() {
    {
        // The lock covers only the flags and is released before the callback, because the library
        // may call a host method from inside it, and locking m_mutex twice on one thread would
        // deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_loginPending) return;
        m_loginPending = false;
        m_loggedIn = true;
    }
    // A weak symbol that was not linked has a null address, and calling it would crash. The
    // account still counts as logged in in that case.
    if (!&Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack) {
        CCLogError("DesktopHost", "the login finished but the game library has no login callback linked");
        return;
    }
    // The string lives on this stack frame, so the pointer is valid only during the callback. The
    // first two arguments are null, so the callback has to manage without them.
    JniString id{kMemberId};
    Java_tw_com_vellumrook_lumenvale_Lanthorn_CallTallowinLoginBack(nullptr, nullptr, &id);
}

std::vector<DesktopHost::ScheduledNotification> DesktopHost::pendingNotifications() const {
    // Copies under the lock, so the caller's list does not change when notifications are scheduled
    // or cancelled later.
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ScheduledNotification> out;
    for (const auto& [id, n] : m_notifications) out.push_back(n);
    return out;
}
