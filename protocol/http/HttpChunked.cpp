#include "HttpChunked.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace tessel {

namespace {

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int htoi(unsigned char* text) {
    if (!text) return 0;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    uint64_t v = 0;
    for (; hexValue(*text) >= 0; ++text) {
        v = v * 16 + static_cast<uint64_t>(hexValue(*text));
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

bool _find_key(unsigned char* data, int len, const char* key, int keyLen, int* pos) {
    if (!data || !key || !pos || keyLen <= 0 || *pos < 0 || *pos > len - keyLen) return false;
    for (int i = *pos; i <= len - keyLen; ++i) {
        if (memcmp(data + i, key, static_cast<size_t>(keyLen)) == 0) {
            *pos = i;
            return true;
        }
    }
    return false;
}

void HttpChunkedDecoder::reset() {
    m_eStage = STAGE_SIZE;
    m_eResult = NEED_MORE;
    m_sLine.clear();
    m_nDataLeft = 0;
    m_nDataEndSeen = 0;
}

// chunk-size = 1*HEXDIG (at most 8), then optional blanks and a ";" extension.
bool HttpChunkedDecoder::endSizeLine() {
    const size_t eol = m_sLine.size() - 2;
    size_t i = 0;
    uint64_t size = 0;
    for (; i < eol && hexValue(static_cast<unsigned char>(m_sLine[i])) >= 0; ++i) {
        size = size * 16 + static_cast<uint64_t>(hexValue(static_cast<unsigned char>(m_sLine[i])));
        if (i >= 8) return false;
    }
    if (i == 0) return false;
    while (i < eol && (m_sLine[i] == ' ' || m_sLine[i] == '\t')) ++i;
    if (i < eol && m_sLine[i] != ';') return false;
    if (size > static_cast<uint64_t>(INT_MAX)) return false;
    m_sLine.clear();
    m_nDataLeft = size;
    m_nDataEndSeen = 0;
    // The last chunk: the body ends after the trailer fields and a blank line.
    m_eStage = size == 0 ? STAGE_TRAILER : STAGE_DATA;
    return true;
}

HttpChunkedDecoder::EResult HttpChunkedDecoder::feed(const char* data, int len, std::vector<char>& out, int* used) {
    int i = 0;
    while (m_eResult == NEED_MORE && i < len) {
        switch (m_eStage) {
            case STAGE_SIZE:
            case STAGE_TRAILER: {
                // A line ends at the first CR LF; copy up to and including the next LF.
                const char* lf = static_cast<const char*>(memchr(data + i, '\n', static_cast<size_t>(len - i)));
                int n = lf ? static_cast<int>(lf - (data + i)) + 1 : len - i;
                m_sLine.append(data + i, static_cast<size_t>(n));
                i += n;
                const size_t sz = m_sLine.size();
                if (sz < 2 || m_sLine[sz - 1] != '\n' || m_sLine[sz - 2] != '\r') break;
                if (m_eStage == STAGE_SIZE) {
                    if (!endSizeLine()) m_eResult = DAMAGED;
                } else if (sz == 2) {
                    m_eResult = DONE;
                } else {
                    m_sLine.clear();  // a trailer field: skipped
                }
                break;
            }
            case STAGE_DATA: {
                int n = static_cast<uint64_t>(len - i) < m_nDataLeft ? len - i : static_cast<int>(m_nDataLeft);
                out.insert(out.end(), data + i, data + i + n);
                i += n;
                m_nDataLeft -= static_cast<uint64_t>(n);
                if (m_nDataLeft == 0) m_eStage = STAGE_DATA_END;
                break;
            }
            case STAGE_DATA_END:
                if (data[i] != (m_nDataEndSeen == 0 ? '\r' : '\n')) {
                    m_eResult = DAMAGED;
                    break;
                }
                ++i;
                if (++m_nDataEndSeen == 2) m_eStage = STAGE_SIZE;
                break;
        }
    }
    if (used) *used = i;
    return m_eResult;
}

int de_chunked(unsigned char* src, int len, unsigned char* out, int* outLen) {
    if (!out || !outLen || len < 0 || (!src && len > 0)) return -1;
    HttpChunkedDecoder d;
    std::vector<char> body;
    HttpChunkedDecoder::EResult r = d.feed(reinterpret_cast<const char*>(src), len, body);
    if (r != HttpChunkedDecoder::DONE) return r == HttpChunkedDecoder::DAMAGED ? -1 : 0;
    if (!body.empty()) memcpy(out, body.data(), body.size());
    *outLen = static_cast<int>(body.size());
    return 1;
}

}  // namespace tessel
