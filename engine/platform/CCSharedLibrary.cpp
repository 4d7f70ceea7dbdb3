/*
 * Opens a shared library with dlopen and looks up its functions by name, logging each failure.
 */
#include "CCSharedLibrary.h"

#include "CCLog.h"

#include <dlfcn.h>

CCSharedLibrary::CCSharedLibrary(const char* soname, const char* what) : m_soname(soname), m_what(what) {}

bool CCSharedLibrary::openHandle() {
    // Never closed: its functions and threads may be in use until the process ends.
    m_handle = dlopen(m_soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves the library's undefined functions during dlopen, so a missing one shows up
    // here as a failed load rather than at a later call.
    if (!m_handle) {
        const char* why = dlerror();
        CCLogError("CCSharedLibrary", "%s (%s) cannot be loaded: %s", m_what.c_str(), m_soname.c_str(),
                   why ? why : "unknown reason");
        return false;
    }
    return true;
}

void* CCSharedLibrary::symbol(const char* name) {
    void* fn = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!fn) CCLogError("CCSharedLibrary", "%s (%s) has no function %s", m_what.c_str(), m_soname.c_str(), name);
    return fn;
}
