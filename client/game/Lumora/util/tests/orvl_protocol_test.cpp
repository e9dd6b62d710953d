// The request and reply frames pinned byte for byte, the failure text of every
// short buffer, and the client-info text that every request carries.
#include "OrvlProtocol.h"

#include "Jce.h"
#include "LoginMsg.h"
#include "TC_Base64.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using tessel::OrvlProtocol;
using tessel::OrvlProtocol_Invalid;

namespace {

// Digits pair up across spaces and each pair becomes one byte; a lone digit left at the end is
// dropped.
std::string unhex(const std::string& text) {
    std::string out, digits;
    for (char c : text) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            out += static_cast<char>(strtol(digits.c_str(), nullptr, 16));
            digits.clear();
        }
    }
    return out;
}

std::string hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        snprintf(b, sizeof(b), out.empty() ? "%02X" : " %02X", c);
        out += b;
    }
    return out;
}

// Encodes into a heap buffer of exactly `room` bytes, so a write past it trips ASan.
std::string encode(OrvlProtocol::packc& frame, unsigned int room) {
    // Room 0 still gets one byte of storage, so data() points at real memory while len stays 0.
    std::vector<char> buf(room == 0 ? 1 : room, '\0');
    unsigned int len = room;
    // len goes in as the room and comes back as the bytes written. A failed Encode throws, so the
    // check below runs only for complete frames.
    frame.Encode(buf.data(), len);
    EXPECT_EQ(len, frame.length);
    return std::string(buf.data(), len);
}

// Runs f and returns the failure text, or "" when nothing was thrown.
template <typename F> std::string failureText(F f) {
    // Only the protocol's own exception turns into text; any other type passes through and fails
    // the test. The message is copied into the returned string before the exception object goes
    // away.
    try {
        f();
    } catch (const OrvlProtocol_Invalid& e) {
        return e.what();
    }
    return "";
}

// The command 7 request: request id 1, zone 3, a 2-byte token, 3 bytes of client
// info and 4 bytes of parameters.
OrvlProtocol::packc command7() {
    OrvlProtocol::packc c;
    c.type = 1;
    c.serverId = 3;
    c.loginToken = "ab";
    c.requestId = 1;
    c.clientInfo = "xyz";
    c.stCallRpcFunCS.stCmdInfo.cmd = 7;
    c.stCallRpcFunCS.params = "1234";
    return c;
}

// Big-endian, in wire order: length 4 bytes, reservedA 2, reservedB 1, type 2, serverId 2,
// reservedC 2, reservedText and loginToken each behind a one-byte length, reservedD, requestId and
// reservedE 4 each, clientInfo behind a 4-byte length, cmd 4, params behind a 4-byte length. That
// is 13 + 1 + 3 + 12 + 7 + 4 + 8 = 48, or 0x30.
const char kCommand7Hex[] =
    "00 00 00 30 00 00 00 00 01 00 03 00 00 00 02 61 62 00 00 00 00 00 00 00 01 00 00 00 00 "
    "00 00 00 03 78 79 7A 00 00 00 07 00 00 00 04 31 32 33 34";

const char kPackcShort[] = "OrvlProtocol:packc Encode fail: buffer is too short";
const char kCallCSShort[] = "OrvlProtocol:callRpcFunCS Encode fail: buffer is too short";
const char kCmdEncShort[] = "OrvlProtocol:CmdInfo Encode fail: buffer is too short";
const char kPacksShort[] = "OrvlProtocol:packs Decode fail: buffer is too short";
const char kCallSCShort[] = "OrvlProtocol:callRpcFunSC Decode fail: buffer is too short";
const char kCmdDecShort[] = "OrvlProtocol:CmdInfo Decode fail: buffer is too short";
const char kTextLong[] = "OrvlProtocol:packc Encode fail: text is too long";

}  // namespace

TEST(RequestFrame, EmptyCallIs39BytesWithItsLengthInFront) {
    OrvlProtocol frame;
    // Type 1 sends the call part even when it is empty: 27 bytes up to reservedE, then the client
    // info length, cmd and the parameter length at 4 bytes each, which makes 39, or 0x27.
    frame.stPackc.type = 1;
    EXPECT_EQ("00 00 00 27 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00",
              hex(encode(frame.stPackc, OrvlProtocol::kRequestBufferSize)));
}

TEST(RequestFrame, Command7ExampleByteForByte) {
    OrvlProtocol::packc c = command7();
    // 48 is the exact frame size, so this also pins that a completely filled buffer does not count
    // as too short.
    EXPECT_EQ(kCommand7Hex, hex(encode(c, 48)));
}

TEST(RequestFrame, EveryReservedFieldGoesOutWhereItBelongs) {
    OrvlProtocol::packc c = command7();
    // The byte values all differ, so swapped fields, a wrong width or a wrong byte order would
    // show. The one-byte text raises the length from 0x30 to 0x31.
    c.reservedA = 0x0102;
    c.reservedB = 0x03;
    c.reservedC = 0x0405;
    c.reservedText = "R";
    c.reservedD = 0x06070809;
    c.reservedE = 0x0A0B0C0D;
    EXPECT_EQ("00 00 00 31 01 02 03 00 01 00 03 04 05 01 52 02 61 62 06 07 08 09 00 00 00 01 0A 0B 0C 0D "
              "00 00 00 03 78 79 7A 00 00 00 07 00 00 00 04 31 32 33 34",
              hex(encode(c, 100)));
}

TEST(RequestFrame, WithoutACallTheFrameEndsAfterTheClientInfo) {
    OrvlProtocol::packc c = command7();
    // cmd and params stay set, yet type 2 leaves their 12 bytes out: 48 - 12 = 36, or 0x24.
    c.type = 2;
    EXPECT_EQ("00 00 00 24 00 00 00 00 02 00 03 00 00 00 02 61 62 00 00 00 00 00 00 00 01 00 00 00 00 "
              "00 00 00 03 78 79 7A",
              hex(encode(c, 100)));
}

// The id is found past both one-byte-prefixed texts, whatever they hold; bytes
// that end before its last byte hold no id.
TEST(RequestFrame, TheRequestIdIsReadFromAFrameWithoutTheRest) {
    OrvlProtocol::packc c = command7();
    c.reservedText = "R";
    c.loginToken.assign(255, 't');
    c.requestId = 0x0A0B0C0D;
    const std::string bytes = encode(c, 1000);
    // 13 fixed bytes, "R" with its length byte, the token with its length byte, reservedD and the
    // id itself end at 279; nothing after that is needed.
    const unsigned int idEnd = 13 + 2 + 255 + 1 + 4 + 4;
    uint32_t id = 0;
    ASSERT_TRUE(OrvlProtocol::packc::peekRequestId(bytes.data(), idEnd, id));
    EXPECT_EQ(0x0A0B0C0Du, id);
    for (unsigned int len = 0; len < idEnd; ++len) {
        // 7 differs from the id in the frame, so a failed peek that still wrote its output would
        // be caught.
        id = 7;
        EXPECT_FALSE(OrvlProtocol::packc::peekRequestId(bytes.data(), len, id)) << len;
        EXPECT_EQ(7u, id);
    }
}

// Every room short of the 48-byte frame fails with the text of the part that ran
// out: the header up to the client info (36 bytes), the command (4), the parameters.
TEST(RequestFrame, EveryShortRoomFailsWithTheTextOfThePartThatRanOut) {
    for (unsigned int room = 0; room < 48; ++room) {
        OrvlProtocol::packc c = command7();
        const char* want = room < 36 ? kPackcShort : room < 40 ? kCmdEncShort : kCallCSShort;
        EXPECT_EQ(want, failureText([&] { encode(c, room); })) << "room " << room;
    }
}

TEST(RequestFrame, AFailureLeavesTheWholeFieldsWrittenAndCountsThem) {
    OrvlProtocol::packc c = command7();
    // The filler marks bytes Encode did not touch, so a partly written reservedD would show in the
    // last three.
    std::vector<char> buf(20, '\x5A');
    unsigned int len = 20;
    EXPECT_EQ(kPackcShort, failureText([&] { c.Encode(buf.data(), len); }));
    // The header fields up to the token fit in 17 bytes; the 4-byte reservedD did not.
    EXPECT_EQ(17u, len);
    EXPECT_EQ(hex(unhex(kCommand7Hex).substr(4, 13)), hex(std::string(buf.data() + 4, 13)));
    EXPECT_EQ("5A 5A 5A", hex(std::string(buf.data() + 17, 3))) << "nothing past the short field";
}

TEST(RequestFrame, OneBytePrefixedTextsOver255BytesAreRefused) {
    OrvlProtocol::packc c = command7();
    c.loginToken.assign(255, 't');
    const std::string bytes = encode(c, 1000);
    // Offset 14 is the token's length byte, after 13 fixed bytes and the zero length of the empty
    // reservedText. 255 is the most one byte can hold.
    EXPECT_EQ("FF", hex(bytes.substr(14, 1)));
    EXPECT_EQ(c.loginToken, bytes.substr(15, 255));

    c.loginToken.assign(256, 't');
    // The frame would take 302 bytes, well inside 1000, so the refusal comes from the length of
    // the text and not from the room.
    EXPECT_EQ(kTextLong, failureText([&] { encode(c, 1000); }));
    c.loginToken = "ab";
    c.reservedText.assign(300, 'r');
    EXPECT_EQ(kTextLong, failureText([&] { encode(c, 1000); }));
}

TEST(RequestFrame, TheRequestBufferHoldsFramesUpTo10240Bytes) {
    const unsigned int room = OrvlProtocol::kRequestBufferSize;
    OrvlProtocol::packc c = command7();
    c.stCallRpcFunCS.params.assign(room - 44, 'p');  // 44 bytes of frame around the parameters
    EXPECT_EQ(room, encode(c, room).size());
    // The frame would now be 10241 bytes; the header and cmd still fit, so the call part reports
    // the failure.
    c.stCallRpcFunCS.params += 'p';
    EXPECT_EQ(kCallCSShort, failureText([&] { encode(c, room); }));
    c.stCallRpcFunCS.params = "1234";
    c.clientInfo.assign(room, 'i');
    EXPECT_EQ(kPackcShort, failureText([&] { encode(c, room); }));
}

TEST(ClientInfo, OwnAccountInfoGoesOutAsBase64InTheFrame) {
    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    info.sdkName = "";
    taf::JceOutputStream<taf::BufferWriter> os;
    info.writeTo(os);
    const std::string jce(os.getBuffer(), os.getLength());
    // 08 99 is 2201, so each version goes out as 16 bits behind a head byte with the tag in its
    // high four bits: 01 is tag 0, 41 is tag 4.
    EXPECT_EQ("01 08 99 26 00 41 08 99", hex(jce));
    const std::string text = taf::TC_Base64::encode(jce);
    EXPECT_EQ("AQiZJgBBCJk=", text);

    OrvlProtocol::packc c = command7();
    c.clientInfo = text;
    const std::string bytes = encode(c, 100);
    // 27 bytes with both short texts empty plus 2 token bytes put the length at 29 and the text at
    // 33. Eight JCE bytes become 12 Base64 characters, hence 0C.
    EXPECT_EQ("00 00 00 0C", hex(bytes.substr(27 + 2, 4)));
    EXPECT_EQ(text, bytes.substr(31 + 2, 12));
}

TEST(ReplyFrame, TwelveBytesWithoutACallDecodeAndLeaveTheBodyAlone) {
    OrvlProtocol frame;
    const std::string in = unhex("00 00 00 0C 00 00 00 00 00 05 00 00");
    unsigned int len = static_cast<unsigned int>(in.size());
    // Unlike Encode, Decode hands back in len the bytes it left unread, so 0 means the whole input
    // was used.
    frame.stPacks.Decode(in.data(), len);
    EXPECT_EQ(0u, len);
    EXPECT_EQ(12u, frame.stPacks.length);
    EXPECT_EQ(0u, frame.stPacks.type);
    EXPECT_EQ(5u, frame.stPacks.requestId);
    EXPECT_EQ(0u, frame.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
    EXPECT_EQ("", frame.stPacks.stCallRpcFunSC.data);
}

TEST(ReplyFrame, CallBodyIsReadAndTheBytesLeftAreReported) {
    // Data length 10 with 12 bytes after it; the length field (0x99) disagrees and is kept as read.
    const std::string in = unhex("00 00 00 99 00 01 00 00 00 07 FF FF 00 00 00 F3 00 00 00 0A") + "abcdefghijXY";
    OrvlProtocol::packs s;
    unsigned int len = static_cast<unsigned int>(in.size());
    s.Decode(in.data(), len);
    // Header 12, cmd 4, data length 4 and data 10 use 30 of the 32 bytes, which leaves "XY".
    EXPECT_EQ(2u, len);
    EXPECT_EQ(0x99u, s.length);
    EXPECT_EQ(1u, s.type);
    EXPECT_EQ(7u, s.requestId);
    EXPECT_EQ(0xFFFFu, s.status);
    EXPECT_EQ(-1, s.signedStatus());
    EXPECT_EQ(243u, s.stCallRpcFunSC.stCmdInfo.cmd);
    EXPECT_EQ("abcdefghij", s.stCallRpcFunSC.data);
}

TEST(ReplyFrame, StatusIsReadAsSigned16Bits) {
    struct Case {
        const char* status;
        int value;
    } cases[] = {{"00 00", 0}, {"FF FF", -1}, {"F4 47", -3001}, {"01 92", 402}, {"03 23", 803}, {"7F FF", 32767}};
    // F4 47 is 62535 unsigned, and 62535 - 65536 = -3001; 7F FF is the largest value that stays
    // positive.
    for (const Case& c : cases) {
        const std::string in = unhex(std::string("00 00 00 0C 00 00 00 00 00 01 ") + c.status);
        OrvlProtocol::packs s;
        unsigned int len = 12;
        s.Decode(in.data(), len);
        EXPECT_EQ(c.value, s.signedStatus()) << c.status;
    }
}

TEST(ReplyFrame, ShortBuffersFailWithTheTextOfThePartThatRanOut) {
    // Type 1 makes Decode go on past these 12 bytes, so the bare head fails in the command and not
    // in the header.
    const std::string head = unhex("00 00 00 14 00 01 00 00 00 01 00 00");
    struct Case {
        std::string bytes;
        const char* text;
    } cases[] = {
        {head.substr(0, 11), kPacksShort},
        {head.substr(0, 3), kPacksShort},
        {"", kPacksShort},
        {head, kCmdDecShort},
        {head + unhex("00 00 00"), kCmdDecShort},
        {head + unhex("00 00 00 07"), kCallSCShort},
        {head + unhex("00 00 00 07 00 00 00"), kCallSCShort},
        {head + unhex("00 00 00 07 00 00 00 0A") + "123456789", kCallSCShort},
        // A declared length near 4 GiB must not wrap the comparison.
        {head + unhex("00 00 00 07 FF FF FF FF") + "12", kCallSCShort},
    };
    // In the near-4 GiB case, adding the 20 bytes already read to 0xFFFFFFFF in 32 bits would give
    // 19, which looks as if it fits in the 22 bytes given.
    for (const Case& c : cases) {
        OrvlProtocol::packs s;
        // A heap copy of exactly the given bytes, so a read past them trips ASan.
        std::vector<char> buf(c.bytes.begin(), c.bytes.end());
        unsigned int len = static_cast<unsigned int>(buf.size());
        EXPECT_EQ(c.text, failureText([&] { s.Decode(buf.data(), len); })) << hex(c.bytes);
    }
}
