// TEA with 16 rounds in the chained mode of the room protocol, decryption
// only: the client opens message bodies and never seals any. Big-endian words.
#pragma once

// Deciphers one 8-byte block with a 16-byte key.
void TeaDecryptECB(const unsigned char* in, const unsigned char* key, unsigned char* out);

class CCrypt {
public:
    CCrypt();
    virtual ~CCrypt();

    // Takes the key only when it is exactly 16 bytes; else keeps the old one.
    void SetKey(const unsigned char* key, int length);
    // Opens a chained cipher text: 1 filler-count byte, the filler, 2 salt
    // bytes, the message and 7 zero bytes, a multiple of 8 and at least 16.
    // outLength gives the capacity of out and receives the message length.
    bool Decrypt(const unsigned char* in, int length, unsigned char* out, int& outLength) const;

private:
    unsigned char m_key[16];
};
