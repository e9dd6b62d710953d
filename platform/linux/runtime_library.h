// Shared libraries opened by name when first needed (dlopen) rather than linked:
// for large dependencies that only some programs use (movies, the window
// driver), so that the others do not load, relocate and leak-scan them at start.
// Handles stay open for the life of the program. Not thread-safe: callers open
// once behind a function-local static.
#pragma once

#include <string>
#include <vector>

class RuntimeLibraries {
public:
    // Opens each library (a soname such as "libSDL2-2.0.so.0") in turn; false,
    // with `error` naming the library and the loader's reason, at the first that
    // cannot be opened.
    bool open(const std::vector<std::string>& sonames, std::string& error);

    // Sets `fn` to `symbol` looked up in the opened libraries and what they
    // depend on, or to null, remembering the first symbol not found.
    template <class Fn> void resolve(Fn& fn, const char* symbol) {
        fn = reinterpret_cast<Fn>(find(symbol));
        if (fn == nullptr && m_sMissing.empty())
            m_sMissing = symbol;
    }
    // The first symbol resolve() did not find; empty when all were.
    const std::string& firstMissing() const { return m_sMissing; }

private:
    void* find(const char* symbol) const;

    std::vector<void*> m_vHandles;
    std::string m_sMissing;
};
