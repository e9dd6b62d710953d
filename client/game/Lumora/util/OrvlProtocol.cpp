/*
 * Packs a request into a caller's buffer and unpacks a reply from received bytes, using big-endian
 * helpers that store and load one byte at a time and so need no alignment. The request frame goes
 * through Writer, which checks the room before storing a field and keeps its running count
 * directly in the caller's length. Decoding makes its own checks and hands the count of unread
 * bytes from the frame to the body. In both directions a call body is handled only when type is 1.
 */
#include "OrvlProtocol.h"

namespace tessel {

OrvlProtocol_Invalid::~OrvlProtocol_Invalid() = default;

namespace {

const char kPackcShort[] = "OrvlProtocol:packc Encode fail: buffer is too short";
const char kPackcTextLong[] = "OrvlProtocol:packc Encode fail: text is too long";
const char kCallCSShort[] = "OrvlProtocol:callRpcFunCS Encode fail: buffer is too short";
const char kCmdEncShort[] = "OrvlProtocol:CmdInfo Encode fail: buffer is too short";
const char kPacksShort[] = "OrvlProtocol:packs Decode fail: buffer is too short";
const char kCallSCShort[] = "OrvlProtocol:callRpcFunSC Decode fail: buffer is too short";
const char kCmdDecShort[] = "OrvlProtocol:CmdInfo Decode fail: buffer is too short";

void putU8(char* p, uint8_t v) { p[0] = static_cast<char>(v); }

void putU16(char* p, uint16_t v) {
    // High byte first: 0x1234 is stored as 0x12, 0x34.
    p[0] = static_cast<char>(v >> 8);
    p[1] = static_cast<char>(v);
}

void putU32(char* p, uint32_t v) {
    p[0] = static_cast<char>(v >> 24);
    p[1] = static_cast<char>(v >> 16);
    p[2] = static_cast<char>(v >> 8);
    p[3] = static_cast<char>(v);
}

uint16_t getU16(const char* p) {
    // Read as unsigned, because a plain char of 0x80 or more may be negative and would spoil the
    // combined value.
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>((u[0] << 8) | u[1]);
}

uint32_t getU32(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    // Widened before the shift: a byte of 0x80 or more moved up 24 bits would not fit a signed
    // int.
    return (static_cast<uint32_t>(u[0]) << 24) | (static_cast<uint32_t>(u[1]) << 16) |
           (static_cast<uint32_t>(u[2]) << 8) | static_cast<uint32_t>(u[3]);
}

// Writes the fields of one frame in order, failing with the frame's own text when
// the room left is smaller than the next field. Sizes are compared as 64-bit
// numbers, so a text near 4 GiB cannot wrap the check.
class Writer {
public:
    // used is the caller's length: it counts each field as it is written, so a
    // failure leaves it at the bytes already in the buffer.
    Writer(char* out, unsigned int room, unsigned int& used, const char* shortText)
        : m_out(out), m_room(room), m_used(used), m_short(shortText) {
        m_used = 0;
    }

    void need(uint64_t bytes) const {
        // m_used never passes m_room, so the subtraction cannot go below zero; the methods here
        // rely on that by calling need before they store.
        if (static_cast<uint64_t>(m_room) - m_used < bytes) throw OrvlProtocol_Invalid(m_short);
    }
    void u8(uint8_t v) {
        need(1);
        putU8(m_out + m_used, v);
        m_used += 1;
    }
    void u16(uint16_t v) {
        need(2);
        putU16(m_out + m_used, v);
        m_used += 2;
    }
    void u32(uint32_t v) {
        need(4);
        putU32(m_out + m_used, v);
        m_used += 4;
    }
    void text8(const std::string& s) {
        // Checked ahead of the room, since one byte cannot hold the size: 256 would be stored as
        // 0.
        if (s.size() > 0xFF) throw OrvlProtocol_Invalid(kPackcTextLong);
        // Prefix and text are checked together, so a refusal writes neither.
        need(1 + static_cast<uint64_t>(s.size()));
        putU8(m_out + m_used, static_cast<uint8_t>(s.size()));
        s.copy(m_out + m_used + 1, s.size());
        m_used += 1 + static_cast<unsigned int>(s.size());
    }
    void text32(const std::string& s) {
        need(4 + static_cast<uint64_t>(s.size()));
        // The cast loses nothing: need has just shown that the size fits into an unsigned int
        // room.
        putU32(m_out + m_used, static_cast<uint32_t>(s.size()));
        s.copy(m_out + m_used + 4, s.size());
        m_used += 4 + static_cast<unsigned int>(s.size());
    }
    char* at() const { return m_out + m_used; }
    unsigned int left() const { return m_room - m_used; }
    void skip(unsigned int n) { m_used += n; }

private:
    char* m_out;
    unsigned int m_room;
    unsigned int& m_used;
    const char* m_short;
};

}  // namespace

void OrvlProtocol::CmdInfo::Encode(char* out, unsigned int& len) const {
    if (len < 4) throw OrvlProtocol_Invalid(kCmdEncShort);
    putU32(out, cmd);
    len = 4;
}

void OrvlProtocol::CmdInfo::Decode(const char* in, unsigned int& len) {
    if (len < 4) throw OrvlProtocol_Invalid(kCmdDecShort);
    cmd = getU32(in);
    len -= 4;
}

// The command and the text are counted separately and added up. With room for 100 and 8 characters
// of params, cmdLen is 4, textLen is 12 and len ends at 16. If the text does not fit, len stays at
// 4, the command already written.
void OrvlProtocol::callRpcFunCS::Encode(char* out, unsigned int& len) const {
    const unsigned int room = len;
    len = 0;
    unsigned int cmdLen = room;
    stCmdInfo.Encode(out, cmdLen);
    len = cmdLen;
    unsigned int textLen = 0;
    Writer w(out + cmdLen, room - cmdLen, textLen, kCallCSShort);
    w.text32(params);
    len += textLen;
}

// Works on left and sets len only at the end, so a throw leaves len as it came in. With 20 bytes
// and a declared length of 8, left goes 20, 16, 12 and len becomes 4.
void OrvlProtocol::callRpcFunSC::Decode(const char* in, unsigned int& len) {
    unsigned int left = len;
    stCmdInfo.Decode(in, left);
    const char* p = in + (len - left);
    if (left < 4) throw OrvlProtocol_Invalid(kCallSCShort);
    const uint32_t dataLen = getU32(p);
    left -= 4;
    // Compared with what actually remains, so a huge declared length cannot wrap.
    if (dataLen > left) throw OrvlProtocol_Invalid(kCallSCShort);
    data.assign(p + 4, dataLen);
    len = left - dataLen;
}

void OrvlProtocol::packc::Encode(char* out, unsigned int& len) {
    // Copied first, because Writer zeroes len through its reference.
    const unsigned int room = len;
    Writer w(out, room, len, kPackcShort);
    // Holds the place at offset 0. With empty texts and no body the finished frame is 31 bytes; a
    // call with empty params adds 8.
    w.u32(0);  // the total length, written last
    w.u16(reservedA);
    w.u8(reservedB);
    w.u16(type);
    w.u16(serverId);
    w.u16(reservedC);
    w.text8(reservedText);
    w.text8(loginToken);
    w.u32(reservedD);
    w.u32(requestId);
    w.u32(reservedE);
    w.text32(clientInfo);
    if (type == 1) {
        unsigned int bodyLen = w.left();
        stCallRpcFunCS.Encode(w.at(), bodyLen);
        w.skip(bodyLen);
    }
    length = len;
    putU32(out, length);
}

// Follows the layout written by Encode, so a change of the fields before the id must be made here
// too. With two empty texts the position goes 13, 14, 15, then 19, and 23 bytes are enough. id is
// untouched when the result is false.
bool OrvlProtocol::packc::peekRequestId(const char* in, unsigned int len, uint32_t& id) {
    // The fixed fields up to the reserved text, the two one-byte-prefixed texts,
    // then the reserved number before the id.
    uint64_t at = 13;
    for (int text = 0; text < 2; ++text) {
        if (at >= len)
            return false;
        // A length that runs past the end is caught by the next check of the position.
        at += 1 + static_cast<unsigned char>(in[at]);
    }
    at += 4;
    if (at + 4 > len)
        return false;
    id = getU32(in + at);
    return true;
}

void OrvlProtocol::packs::Decode(const char* in, unsigned int& len) {
    const unsigned int n = len;
    if (n < 4) throw OrvlProtocol_Invalid(kPacksShort);
    length = getU32(in);
    // Each subtraction relies on the check before it: n is at least 4 here, at least 6 at the next
    // one.
    if (n - 4 < 2) throw OrvlProtocol_Invalid(kPacksShort);
    type = getU16(in + 4);
    if (n - 6 < 4) throw OrvlProtocol_Invalid(kPacksShort);
    requestId = getU32(in + 6);
    if (n - 10 < 2) throw OrvlProtocol_Invalid(kPacksShort);
    status = getU16(in + 10);
    unsigned int left = n - 12;
    // For another type the body record keeps its former contents, and the bytes after the 12 fixed
    // ones are reported as unread.
    if (type == 1) stCallRpcFunSC.Decode(in + 12, left);
    len = left;
}

}  // namespace tessel
