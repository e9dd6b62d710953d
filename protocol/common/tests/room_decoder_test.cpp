// The room protocol decoder on byte buffers: framing, the body cipher, key
// unwrapping, the per-type rules and the failures that skip or end a frame.
#include "CCrypt.h"
#include "CJceCommonData.h"
#include "CJceMsgManager.h"
#include "alloc_meter.h"
#include "failing_allocator.h"
#include "tea_test_encryptor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>

using namespace MiniGameClientProto;
using roomtest::seal;

namespace {

// Writes the record's fields with no struct wrapper around them, as the decoder expects a package
// or a message body. The bytes are copied out because the stream's buffer ends with this function.
template <typename T> std::vector<char> body(const T& rec) {
    taf::JceOutputStream<taf::BufferWriter> os;
    rec.writeTo(os);
    return std::vector<char>(os.getBuffer(), os.getBuffer() + os.getLength());
}

struct Msg {
    short type;
    std::vector<char> body;
};

// Head i and body i are added together, so the decoder can pair them by position. The flags apply
// to the whole package; the tests pass 2 when its bodies are enciphered.
std::string frame(const std::vector<Msg>& msgs, int flags = 0) {
    TPackage pkg;
    pkg.flags = flags;
    for (const Msg& m : msgs) {
        TMsgHead h;
        h.msgType = m.type;
        pkg.msgHeads.push_back(h);
        pkg.msgBodies.push_back(m.body);
    }
    std::vector<char> b = body(pkg);
    // The length counts its own two bytes: a package of 300 bytes gives 302, sent as 0x01 0x2E.
    // Frames must stay within 65535 bytes, since higher bits are lost in the casts.
    size_t len = b.size() + 2;
    std::string f;
    f.push_back(static_cast<char>(len >> 8));
    f.push_back(static_cast<char>(len & 0xFF));
    return f + std::string(b.begin(), b.end());
}

std::vector<char> shortBody(short v) {
    TBodyShort b;
    b.value0 = v;
    return body(b);
}

// The body key, the sequence and the login data are shared by the whole process, so each test
// starts and ends with them reset. The key prefix is shared too but is not reset here; a test that
// changes it must put it back.
class RoomDecoder : public ::testing::Test {
protected:
    void SetUp() override {
        CJceMsgManager::getKey().clear();
        CJceMsgManager::m_iSequence = 0;
        CJceCommonData::getInstance()->m_bParseLoginParams = false;
        CJceCommonData::getInstance()->m_nUserId = 0;
    }
    // The decoder hands its packages over to the caller, so the fixture deletes them.
    void TearDown() override {
        for (CPackage* p : out)
            delete p;
        SetUp();
    }

    // Packages pile up in out over several calls, so an index passed to content() counts from the
    // start of the test, not from the last feed.
    void feed(const std::string& bytes) {
        manager.input(bytes.data(), static_cast<int>(bytes.size()));
        manager.decode(out);
    }
    std::vector<CPackage*> packages() const { return std::vector<CPackage*>(out.begin(), out.end()); }
    // The cast is unchecked: T must be the record that belongs to the message type. An index past
    // the end throws from at(), but a package with null content must not be read this way.
    template <typename T> const T& content(size_t i) const {
        return *static_cast<const T*>(packages().at(i)->m_pMessage);
    }

    // A login reply carrying bodyKey wrapped for userId.
    std::string loginFrame(short result, const std::vector<char>& bodyKey, uint32_t userId,
                           const std::string& params = "") {
        TMsgResponseLogin login;
        login.result = result;
        login.textA = "ok";
        login.wrappedKey = roomtest::sealBodyKey(bodyKey, userId);
        login.params = params;
        // The reply travels with flags 0, its body in plain form, because the receiver has no body
        // key until it has read this message.
        return frame({{3, body(login)}});
    }

    CJceMsgManager manager;
    std::list<CPackage*> out;
};

// Must stay 16 bytes long: getKeyB refuses an unwrapped key of 15, and decryptBytes uses the first
// 16.
const std::vector<char> kBodyKey = {'B', 'o', 'd', 'y', 'K', 'e', 'y', '-', '1', '6', '-', 'b', 'y', 't', 'e', 's'};

}  // namespace

// The chained tests seal and open with code from this program, so a mistake shared by both sides
// would cancel out. A fixed vector pins the block cipher itself.
TEST(RoomCrypt, BlockDecryptionMatchesAnIndependentVector) {
    // Enciphered with a separate script implementing TEA-16.
    unsigned char key[16], cipher[8] = {0xEC, 0x81, 0x92, 0x0B, 0xEB, 0xA0, 0x2F, 0xC3}, plain[8];
    for (int i = 0; i < 16; ++i)
        key[i] = static_cast<unsigned char>(i);
    TeaDecryptECB(cipher, key, plain);
    EXPECT_EQ(0, memcmp("Lumora!!", plain, 8));
}

TEST(RoomCrypt, ChainedModeOpensSealedTextsOfEveryFillerLength) {
    std::string key = "0123456789abcdef";
    CCrypt crypt;
    crypt.SetKey(reinterpret_cast<const unsigned char*>(key.data()), 16);
    // Lengths 0 to 39 meet every remainder modulo 8 five times, so each amount of padding occurs,
    // including the text with no data at all.
    for (size_t n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        std::vector<char> plain(n);
        for (size_t i = 0; i < n; ++i)
            plain[i] = static_cast<char>(i * 7);
        std::vector<char> sealed = seal(plain, key);
        EXPECT_EQ(0u, sealed.size() % 8);
        unsigned char out[64];
        // The length goes in as the capacity of out and comes back as the size of the plain text,
        // so it has to be set again before every call.
        int len = sizeof(out);
        ASSERT_TRUE(crypt.Decrypt(reinterpret_cast<const unsigned char*>(sealed.data()), static_cast<int>(sealed.size()),
                                  out, len));
        EXPECT_EQ(static_cast<int>(n), len);
        EXPECT_EQ(plain, std::vector<char>(out, out + n));
    }
}

TEST(RoomCrypt, RefusesBadLengthsTailsCapacityAndKeepsKeyOfWrongLength) {
    std::string key = "0123456789abcdef";
    CCrypt crypt;
    crypt.SetKey(reinterpret_cast<const unsigned char*>(key.data()), 16);
    // The decryption that follows succeeds only if the refused key has left the first one in
    // place.
    crypt.SetKey(reinterpret_cast<const unsigned char*>("short"), 5);  // ignored
    std::vector<char> sealed = seal(std::vector<char>(12, 'x'), key);
    unsigned char out[64];
    const unsigned char* in = reinterpret_cast<const unsigned char*>(sealed.data());

    int len = sizeof(out);
    EXPECT_TRUE(crypt.Decrypt(in, static_cast<int>(sealed.size()), out, len));
    len = sizeof(out);
    EXPECT_FALSE(crypt.Decrypt(in, 8, out, len));  // below 16
    len = sizeof(out);
    EXPECT_FALSE(crypt.Decrypt(in, 20, out, len));  // not a multiple of 8
    // The text needs 12 bytes and is refused whole rather than cut to 11; the capacity passed in
    // is left as it was.
    len = 11;
    EXPECT_FALSE(crypt.Decrypt(in, static_cast<int>(sealed.size()), out, len));  // no room for 12
    EXPECT_EQ(11, len);
    std::vector<char> badTail = seal(std::vector<char>(12, 'x'), key, 1);
    len = sizeof(out);
    EXPECT_FALSE(crypt.Decrypt(reinterpret_cast<const unsigned char*>(badTail.data()),
                               static_cast<int>(badTail.size()), out, len));
}

TEST_F(RoomDecoder, TwoFramesInOneReadBothDecode) {
    // The second frame carries two messages, so three packages come out of one read, in wire
    // order. Types 4 and 11 share the same content record.
    feed(frame({{4, shortBody(1)}}) + frame({{11, shortBody(2)}, {17, body(TBodyInt())}}));
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(1, content<TBodyShort>(0).value0);
    EXPECT_EQ(11, packages()[1]->m_stHead.msgType);
    EXPECT_EQ(2, content<TBodyShort>(1).value0);
    EXPECT_EQ(0u, manager.bufferedLength());
}

TEST_F(RoomDecoder, SplitFrameWaitsForItsLastByte) {
    std::string f = frame({{4, shortBody(7)}});
    // Two bytes are just the length field: the decoder knows the frame's size but must not consume
    // anything yet.
    feed(f.substr(0, 2));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(2u, manager.bufferedLength());  // exactly two bytes stay untouched
    // Sends everything but the last byte: for a frame of 20 bytes, 17 bytes from offset 2 up to
    // offset 18.
    feed(f.substr(2, f.size() - 3));
    EXPECT_TRUE(out.empty());
    feed(f.substr(f.size() - 1));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(7, content<TBodyShort>(0).value0);
    EXPECT_EQ(0u, manager.bufferedLength());
}

// An unknown type still reaches the caller with its head, while 201 leaves no trace, so the
// message of type 4 lands at index 1.
TEST_F(RoomDecoder, UnknownTypeGivesANullMessageAndType201IsSkipped) {
    feed(frame({{999, shortBody(1)}, {201, shortBody(1)}, {4, shortBody(3)}}));
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(999, packages()[0]->m_stHead.msgType);
    EXPECT_EQ(nullptr, packages()[0]->m_pMessage);
    EXPECT_EQ(3, content<TBodyShort>(1).value0);
}

TEST_F(RoomDecoder, EmptyBodiesAndHeadsWithoutBodiesProduceNothing) {
    // The empty body is passed over without shifting the pairing: the second head still gets the
    // second body.
    std::string f = frame({{4, {}}, {4, shortBody(5)}});
    feed(f);
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(5, content<TBodyShort>(0).value0);

    TPackage pkg;
    // With three heads and one body, only the first head has something to decode; the other two
    // must not read past the list of bodies.
    pkg.msgHeads.resize(3);
    pkg.msgHeads[0].msgType = 4;
    pkg.msgBodies.push_back(shortBody(6));
    std::vector<char> b = body(pkg);
    // Built by hand because frame() gives each head a body. The high length byte is fixed at 0,
    // which holds only for a package of at most 253 bytes.
    std::string g = std::string(1, 0) + std::string(1, static_cast<char>(b.size() + 2)) + std::string(b.begin(), b.end());
    feed(g);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(6, content<TBodyShort>(1).value0);
}

TEST_F(RoomDecoder, LoginReplyUnwrapsTheBodyKeyThenEncipheredBodiesOpen) {
    const uint32_t uid = 42;
    // Login parameters are not parsed here, so the decoder unwraps the key with the id already
    // stored. It has to be set before the reply arrives.
    CJceCommonData::getInstance()->m_nUserId = static_cast<int32_t>(uid);
    // Before any key an enciphered body is skipped.
    feed(frame({{4, seal(shortBody(9), std::string(kBodyKey.begin(), kBodyKey.end()))}}, 2));
    EXPECT_TRUE(out.empty());

    feed(loginFrame(0, kBodyKey, uid));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ("ok", content<TMsgResponseLogin>(0).textA);
    EXPECT_EQ(kBodyKey, CJceMsgManager::getKey());

    std::string key(kBodyKey.begin(), kBodyKey.end());
    // A body that cannot be deciphered costs only itself, unlike a decoding failure, which ends
    // the frame. The first and last messages therefore come through, at indexes 1 and 2 behind the
    // login reply.
    feed(frame({{4, seal(shortBody(9), key)},
                {4, std::vector<char>(8, 'x')},          // below 16 bytes
                {4, seal(shortBody(8), key, 0x55)},      // a non-zero tail byte
                {11, seal(shortBody(10), key)}},
               2));
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(9, content<TBodyShort>(1).value0);
    EXPECT_EQ(10, content<TBodyShort>(2).value0);
}

TEST_F(RoomDecoder, KeyPrefixIsASettingSharedWithTheSealingSide) {
    EXPECT_EQ("0000000000000042", CJceMsgManager::makeUnwrapKey(42));
    // The largest id has ten digits and must be printed as unsigned; five zeros and the prefix
    // fill it up to 16 characters.
    EXPECT_EQ("0000004294967295", CJceMsgManager::makeUnwrapKey(4294967295u));
    CJceMsgManager::setKeyPrefix('K');
    EXPECT_EQ("K000000000000042", CJceMsgManager::makeUnwrapKey(42));
    std::vector<char> wrapped = roomtest::sealBodyKey(kBodyKey, 42);
    // Restoring the default does two jobs: it makes the next unwrapping fail, and it keeps the
    // changed prefix from reaching later tests.
    CJceMsgManager::setKeyPrefix(CJceMsgManager::DEFAULT_KEY_PREFIX);
    // A recognisable old value shows that the failing calls below leave the output alone.
    std::vector<char> key = {'o', 'l', 'd'};
    EXPECT_FALSE(CJceMsgManager::getKeyB(wrapped, 42, key));  // sealed under another prefix
    EXPECT_EQ((std::vector<char>{'o', 'l', 'd'}), key);
    EXPECT_FALSE(CJceMsgManager::getKeyB({}, 42, key));
    // This text is sealed correctly, so it is the 15-byte length of the key inside that gets it
    // refused.
    EXPECT_FALSE(CJceMsgManager::getKeyB(roomtest::sealBodyKey(std::vector<char>(15, 'k'), 42), 42, key));
    EXPECT_TRUE(CJceMsgManager::getKeyB(roomtest::sealBodyKey(kBodyKey, 42), 42, key));
    EXPECT_EQ(kBodyKey, key);
}

TEST_F(RoomDecoder, FailedLoginLeavesKeyAndUserIdUnchanged) {
    CJceCommonData::getInstance()->m_bParseLoginParams = true;
    CJceCommonData::getInstance()->m_nUserId = 5;
    CJceMsgManager::getKey() = {'k'};
    // Both the parameters and the wrapped key are valid for user 42, so only the non-zero result
    // keeps them from being applied. The package itself is still delivered.
    feed(loginFrame(1, kBodyKey, 42, "uid=42"));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(5, CJceCommonData::getInstance()->m_nUserId);
    EXPECT_EQ((std::vector<char>{'k'}), CJceMsgManager::getKey());
}

TEST_F(RoomDecoder, UserIdComesFromTheLoginParametersOnlyWhenAsked) {
    struct Case {
        bool parse;
        const char* params;
        int32_t userId;
    } cases[] = {
        {true, "uid=42&name=x", 42}, {true, "name=x&uid=42", 42}, {true, "name=x", 0},      {true, "uid", 0},
        {true, "uid=4x", 0},         {true, "uid=", 0},           {false, "uid=42", 7},
    };
    // The id has to be taken from the parameters before the key is unwrapped, since each key is
    // wrapped for the id expected afterwards. With parsing on, a missing or malformed uid gives 0
    // instead of keeping the old id: "4x" becomes 0, not 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        CJceCommonData::getInstance()->m_bParseLoginParams = c.parse;
        // Starting from 7 tells an id left alone, as in the last case, from one set to 0.
        CJceCommonData::getInstance()->m_nUserId = 7;
        feed(loginFrame(0, kBodyKey, static_cast<uint32_t>(c.userId), c.params));
        EXPECT_EQ(c.userId, CJceCommonData::getInstance()->m_nUserId);
        EXPECT_EQ(kBodyKey, CJceMsgManager::getKey());  // unwrapped with that user id
        // Without this, a key left by one case would satisfy the check of the next even if its own
        // unwrapping failed.
        CJceMsgManager::getKey().clear();
    }
}

TEST_F(RoomDecoder, SequenceFromSitDownAndTableAllocation) {
    TMsgResponseSitDown sit;
    sit.sequence = 31;
    sit.result = 1;
    feed(frame({{8, body(sit)}}));
    EXPECT_EQ(0, CJceMsgManager::m_iSequence);  // failed sit-down
    sit.result = 0;
    feed(frame({{8, body(sit)}}));
    EXPECT_EQ(31, CJceMsgManager::m_iSequence);

    TCEVAllocTable alloc;
    alloc.sequence = 64;
    TBodyShortBytes notice;
    notice.value0 = 2;
    // The allocation is a record of its own, packed as bytes inside the notice. The decoder has to
    // look at value0 first to know whether value1 should be decoded as one.
    notice.value1 = body(alloc);
    feed(frame({{101, body(notice)}}));
    EXPECT_EQ(31, CJceMsgManager::m_iSequence);  // only kind 3 allocates
    notice.value0 = 3;
    feed(frame({{101, body(notice)}}));
    EXPECT_EQ(64, CJceMsgManager::m_iSequence);
    // The result and the notice kind decide only about the sequence; all four messages are
    // delivered.
    EXPECT_EQ(4u, out.size());
}

TEST_F(RoomDecoder, ADecodeFailureEndsTheFrameButKeepsEarlierPackages) {
    std::vector<char> broken = {0x06, 0x10, 'x'};  // a string that runs past the body
    // The damaged message takes the intact one behind it down as well. The next frame is
    // unaffected, because the length field has already told where it begins.
    feed(frame({{4, shortBody(1)}, {19, broken}, {4, shortBody(2)}}) + frame({{4, shortBody(3)}}));
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(1, content<TBodyShort>(0).value0);
    EXPECT_EQ(3, content<TBodyShort>(1).value0);
}

TEST_F(RoomDecoder, MemoryRunningOutDropsThatFrameOnly) {
    // The second frame's body takes one block of 40 KB; the allocator refuses it.
    const std::string frames = frame({{4, shortBody(1)}}) + frame({{16, std::vector<char>(40000, 'x')}}) +
                               frame({{4, shortBody(3)}});
    // The bytes are buffered before the allocator is armed, since the buffer itself needs more
    // than 40000 bytes and would be refused too.
    manager.input(frames.data(), static_cast<int>(frames.size()));
    testing::internal::CaptureStderr();
    {
        // The limit of 32768 bytes lies below the 40000-byte body and well above what the small
        // frames need. The scope ends it right after decoding, so the checks can allocate freely.
        roomtest::FailLargeAllocations fail(32 * 1024);
        manager.decode(out);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(1, content<TBodyShort>(0).value0);
    EXPECT_EQ(3, content<TBodyShort>(1).value0);
    EXPECT_EQ(0u, manager.bufferedLength());
    // One line break in the captured output means one log line for the whole frame.
    EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n')) << log;
    EXPECT_NE(log.find("room: dropping"), std::string::npos) << log;
}

// A frame's body decodes under the budget of a reply of its size: its lists are
// made once at their size. Ten thousand empty tables (six bytes each, some 80
// in memory) held grown by doubling would take half as much again.
TEST_F(RoomDecoder, ABodysListsAreMadeOnceAtTheirSize) {
    LUMORA_REQUIRE_ALLOC_METER();
    const taf::Int32 tables = 10000;
    taf::JceOutputStream<taf::BufferWriter> head;
    // The list is put together by hand: its head and count come from the stream, then the entries
    // follow as raw bytes. Ten thousand entries of six bytes make 60000, which still fits the
    // 16-bit frame length.
    head.writeHead(taf::DataHead::eList, 3);
    head.write(tables, 0);
    std::string listed = std::string("\x0C\x1C\x2C", 3) + std::string(head.getBuffer(), head.getLength());
    for (taf::Int32 i = 0; i < tables; ++i)
        listed += std::string("\x0A\x0C\x1C\x29\x0C\x0B", 6); // two zero shorts, no players
    const std::string bytes = frame({{7, std::vector<char>(listed.begin(), listed.end())}});
    ASSERT_LE(bytes.size(), 65535u);
    // Input comes before the meter starts, so the receive buffer's growth is not charged to
    // decoding.
    manager.input(bytes.data(), static_cast<int>(bytes.size()));
    // Declared outside the block because the meter ends with it. At 80 bytes a table the limit is
    // about 800000 for the list, 120000 for two copies of the frame and 65536 spare, some 986000
    // in all.
    size_t peak = 0;
    {
        lumora_test::AllocMeter meter;
        manager.decode(out);
        peak = meter.peakBytes();
    }
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(static_cast<size_t>(tables), content<TMsgResponseListTable>(0).tables.size());
    // The tables, the frame's body and its copy, and small change.
    EXPECT_LE(peak, tables * sizeof(TTableInfo) + 2 * bytes.size() + 64 * 1024);
}

TEST_F(RoomDecoder, FrameLengthBelowTwoDropsTheBuffer) {
    // A length of 1 cannot even cover the length field, so there is no telling where the next
    // frame starts; the good frame behind it is dropped as well. The explicit size 4 keeps the
    // leading zero byte from ending the string.
    feed(std::string("\x00\x01\x05\x06", 4) + frame({{4, shortBody(1)}}));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(0u, manager.bufferedLength());
    feed(frame({{4, shortBody(2)}}));
    ASSERT_EQ(1u, out.size());
    manager.input("xyz", 0);
    manager.input("xyz", -1);
    EXPECT_EQ(0u, manager.bufferedLength());
}

TEST_F(RoomDecoder, EveryMessageTypeDecodesItsContent) {
    TMsgPushGiveCoin coin;
    coin.intD = 4;
    TBodyRoomEvents events;
    events.value0.resize(2);
    // The value does not fit 32 bits, so a narrowed field would show. Setting only the second
    // event also checks that the list keeps its order.
    events.value0[1].player.longA = 5000000000LL;
    TMsgResponseListContestZoneInfo zones;
    zones.contestZones[3].textA = "zone";
    // The checks below go by position in this list: index 9 is type 18, 16 is type 102 and 18 is
    // type 104. Insert new types with that in mind.
    feed(frame({{1, body(TBodyShortInt())},
                {2, body(TMsgNotifyVerifyCode())},
                {5, body(TMsgResponseListZone())},
                {6, body(TMsgResponseListRoom())},
                {7, body(TMsgResponseListTable())},
                {9, body(TBodyShortShort())},
                {13, body(TMsgResponseKickPlayer())},
                {15, body(TMsgResponseQueryTable())},
                {16, body(TBodyBytes())},
                {18, body(events)},
                {19, body(TMsgPushCallPlayer())},
                {20, body(TMsgPushSpeedTest())},
                {21, body(TMsgPushTableMsg())},
                {23, body(TBodyScoreChanges())},
                {70, body(TBodyIntBytes())},
                {100, body(TMsgResponseSignUp())},
                {102, body(coin)},
                {103, body(TMsgPushChgGameCoin())},
                {104, body(zones)}}));
    ASSERT_EQ(19u, out.size());
    // A type the decoder does not know would still give a package, so the count alone proves
    // little; the content must be non-null too.
    for (CPackage* p : out)
        EXPECT_NE(nullptr, p->m_pMessage) << p->m_stHead.msgType;
    EXPECT_EQ(5000000000LL, content<TBodyRoomEvents>(9).value0[1].player.longA);
    EXPECT_EQ(4, content<TMsgPushGiveCoin>(16).intD);
    EXPECT_EQ("zone", content<TMsgResponseListContestZoneInfo>(18).contestZones.at(3).textA);
}
