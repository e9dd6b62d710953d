// Decoding of chunked reply bodies (HTTP/1.1 chunked transfer coding).
#pragma once

namespace tessel {

// The run of hexadecimal digits at the start of text (after an optional 0x);
// stops at the first other character. Values past INT_MAX give INT_MAX.
int htoi(unsigned char* text);

// Searches key from *pos up to len - keyLen; stores the offset found in *pos.
// False when key is null, *pos is out of range, or key is absent.
bool _find_key(unsigned char* data, int len, const char* key, int keyLen, int* pos);

// Decodes a whole chunked body, chunk by chunk: 1 when the last chunk and the
// end of the trailer have arrived (out holds *outLen bytes; out must hold len
// bytes), 0 while more bytes are needed, -1 when the body is damaged (a size
// line without hex digits or with stray characters, or chunk data not followed
// by CR LF).
int de_chunked(unsigned char* src, int len, unsigned char* out, int* outLen);

}  // namespace tessel
