#include "DesktopStore.h"

#include "CCFileUtils.h"
#include "CCLog.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace {

constexpr const char* kTag = "DesktopStore";
constexpr int kAsyncBegun = 30000;

std::string receiptPath() {
    return CCFileUtils::sharedFileUtils()->getWritablePath() + DesktopStore::kReceiptFile;
}

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    if (getrandom(raw.data(), raw.size(), 0) != static_cast<ssize_t>(raw.size())) return {};
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : raw) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// A JSON string of the text: quotes, backslashes and control characters escaped.
std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The whole text into a new file beside the receipt's, then renamed over it: a reader never sees half.
bool writeReceipt(const std::string& text) {
    const std::string path = receiptPath();
    const std::string temporary = path + ".new";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        CCLogError(kTag, "cannot write the receipt file %s", temporary.c_str());
        return false;
    }
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    close(fd);
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        CCLogError(kTag, "cannot put the receipt file in place at %s", path.c_str());
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool parseDesktopPurchase(const std::string& text, DesktopPurchase* mode) {
    static const std::pair<const char*, DesktopPurchase> kModes[] = {{"none", DesktopPurchase::None},
                                                                      {"buy", DesktopPurchase::Buy},
                                                                      {"cancel", DesktopPurchase::Cancel},
                                                                      {"consume-fails", DesktopPurchase::ConsumeFails}};
    for (const auto& [name, value] : kModes)
        if (text == name) {
            *mode = value;
            return true;
        }
    return false;
}

std::string DesktopStore::waitingReceipt() {
    const int fd = open(receiptPath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

void DesktopStore::add(const char* method, const char* signature, JniStaticMethod implementation) {
    if (JniHelper::registerStaticMethod(JniHelper::kHostClassName, method, signature, std::move(implementation)))
        m_registered.emplace_back(method, signature);
}

DesktopStore::DesktopStore(DesktopPurchase mode) : m_mode(mode) {
    const std::string text = "()Ljava/lang/String;";
    const std::string twoTexts = "(Ljava/lang/String;Ljava/lang/String;)";
    auto constant = [this](const char* method, const char* signature, JniValue answer) {
        add(method, signature, [answer](const JniArguments&) { return answer; });
    };
    constant("beginBillingProcess", "()I", 1);
    constant("beginBillingProcessAsync", "()I", kAsyncBegun);
    constant("beginBillingProcessAsyncResult", "()I", 1);
    constant("checkBillingOnReady", "()Z", true);
    constant("checkConnectivity", "()I", 1);
    add("requestBillingAsync", (twoTexts + "Z").c_str(), [this](const JniArguments& args) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_productId = std::get<std::string>(args.at(0));
        m_payload = std::get<std::string>(args.at(1));
        m_purchasing = true;
        m_polls = 0;
        CCLog("desktop store: a purchase of %s begins", m_productId.c_str());
        return JniValue{true};
    });
    add("requestBilling", (twoTexts + "I").c_str(), [](const JniArguments&) { return JniValue{0}; });
    add("checkAsyncFinished", "()Z", [this](const JniArguments&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_purchasing) return JniValue{true};
        if (++m_polls < 2) return JniValue{false};
        finishPurchase();
        return JniValue{true};
    });
    add("checkStayNothing", "()Z", [](const JniArguments&) { return JniValue{waitingReceipt().empty()}; });
    add("reQueryInventory", "()I", [](const JniArguments&) { return JniValue{waitingReceipt().empty() ? 0 : 1}; });
    add("getLastPurcahseJson", text.c_str(), [](const JniArguments&) { return JniValue{waitingReceipt()}; });
    add("getLastPurcahseSignature", text.c_str(), [](const JniArguments&) {
        const std::string receipt = waitingReceipt();
        return JniValue{receipt.empty() ? std::string() : "desktop-signature-" + std::to_string(receipt.size())};
    });
    auto consume = [this](int started) {
        return [this, started](const JniArguments&) {
            if (waitingReceipt().empty()) return JniValue{0};
            if (m_mode == DesktopPurchase::ConsumeFails) {
                CCLog("desktop store: the consume fails; the receipt stays");
                return JniValue{0};
            }
            if (unlink(receiptPath().c_str()) != 0) {
                CCLogError(kTag, "cannot remove the consumed receipt");
                return JniValue{0};
            }
            CCLog("desktop store: the receipt is consumed");
            return JniValue{started};
        };
    };
    add("consumeProc", "()I", consume(1));
    add("consumeProcAsync", "()I", consume(kAsyncBegun));
    add("consumeProcAsyncResult", "()I", [](const JniArguments&) { return JniValue{1}; });
}

DesktopStore::~DesktopStore() {
    for (const auto& [method, signature] : m_registered)
        JniHelper::unregisterStaticMethod(JniHelper::kHostClassName, method, signature);
}

// Called with the lock held.
void DesktopStore::finishPurchase() {
    m_purchasing = false;
    if (m_mode == DesktopPurchase::Cancel) {
        CCLog("desktop store: the purchase of %s ends with nothing bought", m_productId.c_str());
        return;
    }
    const std::string receipt = "{\"orderId\":" + jsonText("desktop." + randomHex(8)) +
                                ",\"productId\":" + jsonText(m_productId) +
                                ",\"purchaseToken\":" + jsonText(randomHex(16)) +
                                ",\"developerPayload\":" + jsonText("desktop:" + m_payload) + "}";
    if (writeReceipt(receipt))
        CCLog("desktop store: %s is bought; its receipt waits to be consumed", m_productId.c_str());
}
