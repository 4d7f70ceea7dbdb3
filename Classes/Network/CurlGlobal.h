#pragma once
// libcurl's process-wide set-up must run once, before any transfer and not while another thread uses
// libcurl; the server API's first use on the main thread (loader creation) makes sure of it.

class CurlGlobal {
public:
    static void ensureInitialized();
};
