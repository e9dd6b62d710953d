// Writes the two GBK lookup tables of G_CodeConverter as a C++ source file, from the C
// library's code page 936 converter. Run at build time; the output depends only on the
// converter, so it is the same on every run.
//
//   gbk_tablegen OUTPUT.cpp
//
// glibc's "CP936" is an alias of its "GBK" module (same mapping, no user-defined areas);
// it adds one mapping that the tables must not carry: byte 0x80 <-> U+20AC, blanked here.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kCharset = "CP936";
constexpr uint32_t kTableSize = 65535;
// The largest two-byte UTF-8 value a GBK character gives (U+0451); the converter tells
// two- from three-byte entries by it, so it must hold for every entry.
constexpr uint32_t kLastTwoByteUtf8 = 0xD191;

// Runs one conversion from a fresh state; returns the bytes written, or -1 when the whole
// input does not convert.
int convert(iconv_t cd, const unsigned char* in, size_t inLen, unsigned char* out, size_t outCap) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(reinterpret_cast<const char*>(in));
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = inLen;
    size_t outLeft = outCap;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
        return -1;
    }
    return static_cast<int>(outCap - outLeft);
}

// UTF-8 bytes of a BMP code point, right-aligned, most significant first.
uint32_t utf8Packed(uint32_t cp) {
    if (cp < 0x80) {
        return cp;
    }
    if (cp < 0x800) {
        return (0xC0 | (cp >> 6)) << 8 | (0x80 | (cp & 0x3F));
    }
    return (0xE0 | (cp >> 12)) << 16 | (0x80 | ((cp >> 6) & 0x3F)) << 8 | (0x80 | (cp & 0x3F));
}

bool buildGbk2Utf8(std::vector<uint32_t>& table) {
    iconv_t cd = iconv_open("UCS-4BE", kCharset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "gbk_tablegen: no converter from %s: %s\n", kCharset, std::strerror(errno));
        return false;
    }
    for (uint32_t code = 0; code < kTableSize; ++code) {
        unsigned char in[2];
        size_t inLen = 0;
        if (code < 0x100) {
            in[inLen++] = static_cast<unsigned char>(code);
        } else {
            in[inLen++] = static_cast<unsigned char>(code >> 8);
            in[inLen++] = static_cast<unsigned char>(code);
        }
        // Room for two characters, so a pair that splits into two is seen and dropped.
        unsigned char out[8];
        if (convert(cd, in, inLen, out, sizeof out) != 4) {
            continue;
        }
        uint32_t cp = uint32_t(out[0]) << 24 | uint32_t(out[1]) << 16 | uint32_t(out[2]) << 8 | out[3];
        if (cp > 0xFFFF || (inLen == 2 && cp < 0x80)) {
            continue;
        }
        table[code] = utf8Packed(cp);
    }
    iconv_close(cd);
    return true;
}

bool buildUni2Gbk(std::vector<uint32_t>& table) {
    iconv_t cd = iconv_open(kCharset, "UCS-4BE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "gbk_tablegen: no converter to %s: %s\n", kCharset, std::strerror(errno));
        return false;
    }
    for (uint32_t cp = 0; cp < kTableSize; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        const unsigned char in[4] = {0, 0, static_cast<unsigned char>(cp >> 8), static_cast<unsigned char>(cp)};
        unsigned char out[8];
        int n = convert(cd, in, sizeof in, out, sizeof out);
        if (n == 1) {
            table[cp] = out[0];
        } else if (n == 2) {
            table[cp] = uint32_t(out[0]) << 8 | out[1];
        }
    }
    iconv_close(cd);
    return true;
}

// The invariants the converter relies on; a converter that breaks them fails the build.
bool check(const std::vector<uint32_t>& gbk2utf8, const std::vector<uint32_t>& uni2gbk) {
    for (uint32_t c = 0; c < 0x80; ++c) {
        if (gbk2utf8[c] != c || uni2gbk[c] != c) {
            std::fprintf(stderr, "gbk_tablegen: ASCII 0x%02X does not map to itself\n", c);
            return false;
        }
    }
    for (uint32_t code = 0x80; code < kTableSize; ++code) {
        uint32_t e = gbk2utf8[code];
        if (e != 0 && (code < 0x100 || (e > kLastTwoByteUtf8 && e < 0xE00000))) {
            std::fprintf(stderr, "gbk_tablegen: unexpected entry 0x%X for GBK 0x%04X\n", e, code);
            return false;
        }
    }
    for (uint32_t cp = 0x80; cp < kTableSize; ++cp) {
        if (uni2gbk[cp] != 0 && uni2gbk[cp] < 0x8140) {
            std::fprintf(stderr, "gbk_tablegen: U+%04X maps to the single byte 0x%X\n", cp, uni2gbk[cp]);
            return false;
        }
    }
    return true;
}

void writeTable(FILE* f, const char* name, const std::vector<uint32_t>& table) {
    std::fprintf(f, "const uint32_t G_CodeConverter::%s[65535] = {\n", name);
    for (uint32_t i = 0; i < kTableSize; ++i) {
        if (table[i] == 0) {
            std::fputs("0,", f);
        } else {
            std::fprintf(f, "0x%X,", table[i]);
        }
        if (i % 32 == 31 || i + 1 == kTableSize) {
            std::fputc('\n', f);
        }
    }
    std::fputs("};\n\n", f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gbk_tablegen OUTPUT.cpp\n");
        return 2;
    }
    std::vector<uint32_t> gbk2utf8(kTableSize, 0);
    std::vector<uint32_t> uni2gbk(kTableSize, 0);
    if (!buildGbk2Utf8(gbk2utf8) || !buildUni2Gbk(uni2gbk)) {
        return 1;
    }
    // The euro sign of later code-page versions is no character of these tables.
    gbk2utf8[0x80] = 0;
    if (uni2gbk[0x20AC] == 0x80) {
        uni2gbk[0x20AC] = 0;
    }
    if (!check(gbk2utf8, uni2gbk)) {
        return 1;
    }

    FILE* f = std::fopen(argv[1], "w");
    if (!f) {
        std::fprintf(stderr, "gbk_tablegen: cannot write %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::fprintf(f, "// Generated by gbk_tablegen from the C library's %s converter; do not edit.\n", kCharset);
    std::fputs("#include \"G_CodeConverter.h\"\n\nnamespace GEngine {\n\n", f);
    writeTable(f, "mGbk2Utf8", gbk2utf8);
    writeTable(f, "mUni2Gbk", uni2gbk);
    std::fputs("}  // namespace GEngine\n", f);
    if (std::fclose(f) != 0) {
        std::fprintf(stderr, "gbk_tablegen: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
