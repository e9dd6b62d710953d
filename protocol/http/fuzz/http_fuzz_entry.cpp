/*
 * Feeds one input to three decoders in turn and aborts when a result breaks a rule, so that the
 * fuzzer reports the input. The head parser and the chunked decoder get the bytes in two pieces,
 * cut at the same place; the one-shot chunk decoder serves as the reference for the piecewise one.
 */
#include "http_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CHttpHeadUnPacker.h"
#include "HttpChunked.h"
#include "HttpDownloadFileHeader.h"

using namespace tessel;

namespace {

struct Collector : CHttpHeadUnPackerObserver {
    std::string body;
    void notifyContentData(const char* data, int len) override {
        if (len < 0) abort();
        body.append(data, static_cast<size_t>(len));
    }
};

}  // namespace

void httpFuzzOne(const uint8_t* data, size_t size) {
    if (size == 0) return;
    const char* text = reinterpret_cast<const char*>(data);
    // The first byte picks the cut, from 0 to size - 1, so the second piece is never empty. The
    // first seed has 43 bytes and starts with H (72), which cuts at 29, inside the Content-Length
    // name.
    size_t cut = data[0] % size;
    Collector c;
    CHttpHeadUnPacker u(c);
    u.input(text, static_cast<int>(cut));
    u.input(text + cut, static_cast<int>(size - cut));
    if (u.getContentLength() < 0) abort();
    u.getField("Transfer-Encoding");
    if (u.hasHeaderParsed()) {
        // Everything after the head reaches the observer exactly once.
        const char* end = static_cast<const char*>(memmem(text, size, "\r\n\r\n", 4));
        // In the first seed the blank line starts at 34, so the body must hold 43 - 38 = 5 bytes.
        if (!end || c.body.size() != size - static_cast<size_t>(end + 4 - text)) abort();
    } else if (!c.body.empty()) {
        abort();
    }

    std::vector<unsigned char> src(data, data + size);
    std::vector<unsigned char> out(size);
    int outLen = -1;
    int rc = de_chunked(src.data(), static_cast<int>(size), out.data(), &outLen);
    if (rc == 1 && (outLen < 0 || static_cast<size_t>(outLen) > size)) abort();
    // Fed in two pieces cut anywhere, the decoder gives the whole-body answer.
    HttpChunkedDecoder d;
    std::vector<char> pieces;
    d.feed(text, static_cast<int>(cut), pieces);
    int r = d.feed(text + cut, static_cast<int>(size - cut), pieces);
    if (r != rc) abort();
    if (rc == 1 && (pieces.size() != static_cast<size_t>(outLen) ||
                    (!pieces.empty() && memcmp(pieces.data(), out.data(), pieces.size()) != 0)))
        abort();

    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (f) {
        HttpDownloadFileHeader h;
        // 72 bytes is the header size with an empty URL and path.
        int n = h.readFromFile(f);
        // Strings end at their first zero byte, so only the bytes read are bounded.
        if (n != 0 && (n < 72 || static_cast<size_t>(n) > size)) abort();
        fclose(f);
    }
}

std::vector<std::string> httpFuzzSeeds() {
    // The last seed holds zero bytes, so its length is given: 14 bytes with two one-letter
    // strings, then 60 zeros, make the 74 of a full header.
    return {
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
        "\x10HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-4/10\r\ncontent-length: 5\r\n\r\nhello",
        "5\r\nhello\r\n6;x=1\r\n world\r\n0\r\nTrailer: t\r\n\r\n",
        "0 \r\n\r\n\xf2\xf2\x93\x93\x93", // a body that ends at once: nothing decoded
        std::string("\x6f\0\0\0\x01\0\0\0u\x01\0\0\0p", 14) + std::string(60, '\0'),
    };
}
