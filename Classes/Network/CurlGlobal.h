#pragma once
// libcurl, opened at the first transfer rather than with the program (a start that reaches no server pays
// nothing for it or its TLS and name-resolution libraries), and its process-wide set-up, which must run
// once before any transfer and not while another thread uses libcurl: every use goes through api().

#include <curl/curl.h>

#define LV_CURL_FUNCTIONS(X)                                                                               \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_perform) X(easy_getinfo) X(easy_cleanup)            \
    X(easy_strerror) X(slist_append) X(slist_free_all)

struct CurlApi {
#define LV_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    LV_CURL_FUNCTIONS(LV_CURL_MEMBER)
#undef LV_CURL_MEMBER
};

class CurlGlobal {
public:
    // libcurl's functions, set up; null (logged once) when the library cannot be loaded or set up, and
    // the caller's transfer fails as one that reached no server.
    static const CurlApi* api();
};
