// The room socket protocol's decoder: turns the byte stream of a room server
// connection into typed messages. The stream is frames of a 16-bit big-endian
// total length and one JCE package of message heads and bodies; bodies may be
// enciphered (TEA-16, chained) with the body key that a login reply delivers
// wrapped under a key made from the user id. Main thread only. Nothing in the
// game opens a room connection; the decoder works on whatever bytes it is fed.
#pragma once

#include "CPackage.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CJceMsgManager {
public:
    // The one-character prefix of the key-unwrapping text. The server side of
    // the room protocol must use the same character; '0' makes the text the
    // user id zero-padded to 16 digits.
    static const char DEFAULT_KEY_PREFIX = '0';
    static char getKeyPrefix();
    static void setKeyPrefix(char prefix);
    // The 16-character text whose bytes are the key that wraps the body key:
    // the prefix, then the user id in decimal zero-padded to 15 digits.
    static std::string makeUnwrapKey(uint32_t userId);

    CJceMsgManager();
    virtual ~CJceMsgManager();

    // Appends received bytes; a length of 0 or less is ignored.
    void input(const char* bytes, int length);
    void clear();
    // Decodes every complete frame at the front of the buffer into out and
    // drops the consumed bytes; an incomplete frame waits for the next call.
    void decode(std::list<CPackage*>& out);
    // The frame loop over a byte range; answers the bytes consumed.
    int decode(const char* bytes, int length, std::list<CPackage*>& out);
    // Decodes one frame's package. A decoding failure of any kind (damaged
    // data, memory running out) ends the frame with one log line: the packages
    // appended so far stay.
    void decodePackages(const char* bytes, int length, std::list<CPackage*>& out);

    // Deciphers data with the first 16 bytes of key; out is unchanged on failure.
    static bool decryptBytes(const std::vector<char>& data, const std::vector<char>& key, std::vector<char>& out);
    // The body key: empty until a login reply delivers one.
    static std::vector<char>& getKey();
    // Unwraps a body key; on failure out is unchanged.
    static bool getKeyB(const std::vector<char>& wrapped, uint32_t userId, std::vector<char>& out);

    // The sequence of the last sit-down reply or table allocation.
    static int32_t m_iSequence;

    size_t bufferedLength() const { return m_buffer.size(); }

private:
    CPackage* decodeMessage(const MiniGameClientProto::TMsgHead& head, const std::vector<char>& body);

    std::vector<char> m_buffer;
};
