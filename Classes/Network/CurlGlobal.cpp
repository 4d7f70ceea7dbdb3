#include "CurlGlobal.h"

#include "CCLog.h"
#include "CCSharedLibrary.h"

namespace {

CurlApi g_api;

}  // namespace

const CurlApi* CurlGlobal::api() {
    // The library's name since its ABI last changed: the headers of every later release build against it.
    static CCSharedLibrary* library = new CCSharedLibrary("libcurl.so.4", "libcurl");  // never closed
    const bool ready = library->load([](CCSharedLibrary& lib) {
        bool ok = true;
#define LV_CURL_BIND(name) ok = lib.bind(g_api.name, "curl_" #name) && ok;
        LV_CURL_FUNCTIONS(LV_CURL_BIND)
#undef LV_CURL_BIND
        if (!ok) return false;
        const CURLcode rc = g_api.global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) CCLogError("CurlGlobal", "curl_global_init failed: %s", g_api.easy_strerror(rc));
        return rc == CURLE_OK;
    });
    return ready ? &g_api : nullptr;
}
