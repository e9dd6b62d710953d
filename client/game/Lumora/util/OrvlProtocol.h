// OrvlProtocol: the request frame (packc) the client writes and the reply frame
// (packs) it reads, one frame per call to the game server. All integers are
// big-endian and unaligned; texts carry a one-byte or four-byte length prefix and
// no terminating zero. The JCE records travel inside only as Base64 text, which
// this codec never looks into. Stateless apart from the record; any thread.
//
// Every operation takes a byte pointer and a length by reference: on entry the
// room (encoders) or the bytes available (decoders); on return the bytes written,
// or the bytes left unread. A short buffer throws OrvlProtocol_Invalid before
// anything past the short field is touched; what was handled before stays.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessel {

class OrvlProtocol_Invalid : public std::runtime_error {
public:
    explicit OrvlProtocol_Invalid(const std::string& text) : std::runtime_error(text) {}
    ~OrvlProtocol_Invalid() override;
};

class OrvlProtocol {
public:
    // The request buffer of the protocol client: a longer frame cannot be sent.
    static const unsigned int kRequestBufferSize = 10240;

    struct CmdInfo {
        uint32_t cmd = 0;

        void Encode(char* out, unsigned int& len) const;
        void Decode(const char* in, unsigned int& len);
    };

    // The call body of a request: the command and the Base64 text of its record.
    struct callRpcFunCS {
        CmdInfo stCmdInfo;
        std::string params;

        void Encode(char* out, unsigned int& len) const;
    };

    // The call body of a reply: the command and the Base64 text of its record.
    struct callRpcFunSC {
        CmdInfo stCmdInfo;
        std::string data;

        void Decode(const char* in, unsigned int& len);
    };

    struct packc {
        uint32_t length = 0;
        uint16_t reservedA = 0;
        uint8_t reservedB = 0;
        uint16_t type = 0;  // 1: a call, the body follows
        uint16_t serverId = 0;
        uint16_t reservedC = 0;
        std::string reservedText;  // one-byte length prefix
        std::string loginToken;    // one-byte length prefix
        uint32_t reservedD = 0;
        uint32_t requestId = 0;
        uint32_t reservedE = 0;
        std::string clientInfo;  // four-byte length prefix
        callRpcFunCS stCallRpcFunCS;

        // Writes the frame and stores the bytes written in both len and length.
        // A one-byte-prefixed text over 255 bytes is refused rather than sent
        // with a cut length.
        void Encode(char* out, unsigned int& len);
        // The request id of an encoded frame, read without the rest of it; false
        // when the bytes end before it.
        static bool peekRequestId(const char* in, unsigned int len, uint32_t& id);
    };

    struct packs {
        uint32_t length = 0;  // stored as read, never compared with the bytes received
        uint16_t type = 0;    // 1: a reply with a call body
        uint32_t requestId = 0;
        uint16_t status = 0;
        callRpcFunSC stCallRpcFunSC;

        void Decode(const char* in, unsigned int& len);
        // The status as the callers read it: a signed 16-bit value (0xFFFF is -1).
        int16_t signedStatus() const { return static_cast<int16_t>(status); }
    };

    packc stPackc;
    packs stPacks;
};

}  // namespace tessel
