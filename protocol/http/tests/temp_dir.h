// A temporary folder made for one test and removed with everything in it.
#pragma once

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace lumora_test {

class TempDir {
public:
    TempDir() {
        char templ[] = "/tmp/lumora_http_XXXXXX";
        char* made = mkdtemp(templ);
        m_sPath = made ? made : "";
    }
    ~TempDir() {
        if (!m_sPath.empty()) nftw(m_sPath.c_str(), &TempDir::removeOne, 16, FTW_DEPTH | FTW_PHYS);
    }
    const std::string& path() const { return m_sPath; }

private:
    static int removeOne(const char* p, const struct stat*, int, struct FTW*) { return remove(p); }
    std::string m_sPath;
};

inline bool fileExists(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0;
}

inline std::string readFile(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Deterministic bytes that differ at every offset class, so a misplaced block shows.
inline std::string patternBytes(size_t n, unsigned seed = 1) {
    std::string s(n, '\0');
    unsigned v = seed * 2654435761u;
    for (size_t i = 0; i < n; ++i) {
        v = v * 1103515245u + 12345u;
        s[i] = static_cast<char>(v >> 16);
    }
    return s;
}

}  // namespace lumora_test
