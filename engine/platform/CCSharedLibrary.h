#pragma once
// A shared library opened at its first use instead of with the program. A library linked to the program
// is mapped, relocated and started, with its whole dependency tree, before main() runs, and every
// library loaded later (the GL driver, for one) looks its symbols up through all of them; opened here,
// it costs nothing until it is needed and keeps its tree in a symbol scope of its own.
//
// Functions are bound by name into a table of pointers; a table is usable only when every one of its
// functions was found. Thread-safe: the first user opens the library, the others wait for it.

#include <mutex>
#include <string>

class CCSharedLibrary {
public:
    // `soname` as the loader finds it ("libfoo.so.1"); `what` names it in messages.
    CCSharedLibrary(const char* soname, const char* what);

    // Opens the library once and runs `bindAll(*this)`, which binds the table's functions and returns
    // whether they were all found. True when the library is open and bound; false, with the reason
    // logged once, otherwise. Later calls return the first call's answer.
    template <class BindAll>
    bool load(BindAll&& bindAll) {
        std::call_once(m_once, [&] { m_ready = openHandle() && bindAll(*this); });
        return m_ready;
    }

    // Points `fn` at the library's function `name`; false (logged) when it has none.
    template <class F>
    bool bind(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(symbol(name));
        return fn != nullptr;
    }

private:
    bool openHandle();
    void* symbol(const char* name);

    std::string m_soname, m_what;
    void* m_handle = nullptr;
    std::once_flag m_once;
    bool m_ready = false;
};
