#include "CurlGlobal.h"

#include "CCLog.h"

#include <curl/curl.h>

#include <mutex>

void CurlGlobal::ensureInitialized() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) CCLogError("CurlGlobal", "curl_global_init failed: %s", curl_easy_strerror(rc));
    });
}
