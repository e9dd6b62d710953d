/*
 * Translates between raw bytes and the protocol's frame records, with integers in big-endian order
 * and each text preceded by its length. Decoding walks the request once through a Reader, whose
 * position moves forward only after a bounds check. Encoding appends the reply's fields in wire
 * order, so in both directions the order of the statements is the layout.
 */
#include "StandinFrames.h"

#include <cstdint>

namespace standin {

using tessel::OrvlProtocol;
using tessel::OrvlProtocol_Invalid;

namespace {

class Reader {
public:
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}

    // The width may be at most 4, the size of the result. The bytes 00 00 01 2C read as 300.
    uint32_t uint(size_t width, const char* field) {
        need(width, field);
        uint32_t v = 0;
        for (size_t i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(m_bytes[m_pos + i]);
        m_pos += width;
        return v;
    }
    std::string text(size_t prefix, const char* field) {
        const size_t n = uint(prefix, field);
        need(n, field);
        std::string s = m_bytes.substr(m_pos, n);
        m_pos += n;
        return s;
    }

private:
    void need(size_t n, const char* field) const {
        // The position never passes the end, so this subtraction cannot wrap, whereas adding a
        // large length to the position could.
        if (m_bytes.size() - m_pos < n)
            throw OrvlProtocol_Invalid(std::string("request frame too short at ") + field);
    }

    const std::string& m_bytes;
    size_t m_pos = 0;
};

void putUint(std::string& out, uint32_t v, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

}  // namespace

// Fields are filled as they are read, so after a throw the record is partly written and should be
// discarded.
void decodeRequestFrame(const std::string& bytes, OrvlProtocol::packc& out) {
    Reader r(bytes);
    out.length = r.uint(4, "length");
    out.reservedA = static_cast<uint16_t>(r.uint(2, "reservedA"));
    out.reservedB = static_cast<uint8_t>(r.uint(1, "reservedB"));
    out.type = static_cast<uint16_t>(r.uint(2, "type"));
    out.serverId = static_cast<uint16_t>(r.uint(2, "serverId"));
    out.reservedC = static_cast<uint16_t>(r.uint(2, "reservedC"));
    out.reservedText = r.text(1, "reservedText");
    out.loginToken = r.text(1, "loginToken");
    out.reservedD = r.uint(4, "reservedD");
    out.requestId = r.uint(4, "requestId");
    out.reservedE = r.uint(4, "reservedE");
    out.clientInfo = r.text(4, "clientInfo");
    if (out.type == 1) {
        out.stCallRpcFunCS.stCmdInfo.cmd = r.uint(4, "cmd");
        out.stCallRpcFunCS.params = r.text(4, "params");
    }
}

std::string encodeReplyFrame(const OrvlProtocol::packs& reply) {
    const bool call = reply.type == 1;
    const std::string& data = reply.stCallRpcFunSC.data;
    std::string out;
    // The fixed part is 4 + 2 + 4 + 2 = 12 bytes; a call adds 4 for the command and 4 for the
    // data's length. Five bytes of data make a total of 25.
    putUint(out, static_cast<uint32_t>(12 + (call ? 8 + data.size() : 0)), 4);
    putUint(out, reply.type, 2);
    putUint(out, reply.requestId, 4);
    putUint(out, reply.status, 2);
    if (call) {
        putUint(out, reply.stCallRpcFunSC.stCmdInfo.cmd, 4);
        putUint(out, static_cast<uint32_t>(data.size()), 4);
        out += data;
    }
    return out;
}

}  // namespace standin
