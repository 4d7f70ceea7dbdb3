#pragma once
// A store stand-in for the host's in-app purchase methods, so that a desktop run can buy gems. Every
// purchase the player starts is bought (or, in Cancel, ends with nothing bought) on the second poll. Its
// receipt waits in a file of the writable folder ("desktop_store_receipt.json", mode 0600, written whole
// and renamed into place) until the library has it consumed, so it outlives the run as a device's
// unfinished purchase does; in ConsumeFails every consume fails and the receipt stays.
//
// Receipts, their tokens and signatures are never logged: only the product and what happened to it.

#include "JniHelper.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

enum class DesktopPurchase { None, Buy, Cancel, ConsumeFails };

// "none", "buy", "cancel", "consume-fails"; false for any other text.
bool parseDesktopPurchase(const std::string& text, DesktopPurchase* mode);

class DesktopStore {
public:
    static constexpr const char* kReceiptFile = "desktop_store_receipt.json";

    // Registers the billing methods (not for None, which the host answers itself).
    explicit DesktopStore(DesktopPurchase mode);
    ~DesktopStore();
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    // The receipt waiting in the writable folder, or empty.
    static std::string waitingReceipt();

private:
    void add(const char* method, const char* signature, JniStaticMethod implementation);
    void finishPurchase();

    DesktopPurchase m_mode;
    std::mutex m_mutex;
    bool m_purchasing = false;
    int m_polls = 0;
    std::string m_productId;
    std::string m_payload;
    std::vector<std::pair<std::string, std::string>> m_registered;
};
