// Decoding of chunked reply bodies (HTTP/1.1 chunked transfer coding).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// The run of hexadecimal digits at the start of text (after an optional 0x);
// stops at the first other character. Values past INT_MAX give INT_MAX.
int htoi(unsigned char* text);

// Searches key from *pos up to len - keyLen; stores the offset found in *pos.
// False when key is null, *pos is out of range, or key is absent.
bool _find_key(unsigned char* data, int len, const char* key, int keyLen, int* pos);

// Decodes a chunked body as it arrives: each byte is looked at once, chunk
// data goes straight to the output, and only a size or trailer line in
// progress is kept. Pieces may be cut anywhere, down to single bytes.
class HttpChunkedDecoder {
public:
    enum EResult { NEED_MORE = 0, DONE = 1, DAMAGED = -1 };

    // Appends the chunk data found in the piece to out. Once DONE or DAMAGED,
    // later pieces are not looked at. *used, when given: the bytes of the piece
    // that belonged to the body.
    EResult feed(const char* data, int len, std::vector<char>& out, int* used = nullptr);
    EResult result() const { return m_eResult; }
    void reset();

private:
    enum EStage { STAGE_SIZE, STAGE_DATA, STAGE_DATA_END, STAGE_TRAILER };
    bool endSizeLine();  // false when the size line is damaged

    EStage m_eStage = STAGE_SIZE;
    EResult m_eResult = NEED_MORE;
    std::string m_sLine;        // the size or trailer line so far, CR LF included once complete
    uint64_t m_nDataLeft = 0;   // bytes of the current chunk's data still to come
    int m_nDataEndSeen = 0;     // bytes of the CR LF after the chunk data seen
};

// Decodes a whole chunked body, chunk by chunk: 1 when the last chunk and the
// end of the trailer have arrived (out holds *outLen bytes; out must hold len
// bytes), 0 while more bytes are needed, -1 when the body is damaged (a size
// line without hex digits or with stray characters, or chunk data not followed
// by CR LF).
int de_chunked(unsigned char* src, int len, unsigned char* out, int* outLen);

}  // namespace tessel
