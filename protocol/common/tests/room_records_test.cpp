// The room protocol records: readers that start from the defaults, optional
// tags, and the hand-written reset of the login reply.
#include "MiniGameClientProto.h"

#include <gtest/gtest.h>

using namespace MiniGameClientProto;

namespace {

typedef taf::JceOutputStream<taf::BufferWriter> Out;

std::string data(const Out& os) { return std::string(os.getBuffer(), os.getLength()); }

template <typename T> void decode(const std::string& s, T& rec) {
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(s);
    rec.readFrom(is);
}

}  // namespace

TEST(RoomRecords, GiveCoinSkipsTagThree) {
    Out os;
    os.write(taf::Int32(1), 0);
    os.write(taf::Int32(2), 1);
    os.write(taf::Int32(3), 2);
    os.write(std::string("stray"), 3);
    os.write(taf::Int32(400000), 4);
    TMsgPushGiveCoin coin;
    decode(data(os), coin);
    EXPECT_EQ(3, coin.intC);
    EXPECT_EQ(400000, coin.intD);
}

TEST(RoomRecords, ReadersStartFromTheDefaults) {
    TTableInfo full;
    full.shortA = 1;
    full.players.resize(1);
    full.ctInfos.resize(2);
    full.itemLists.resize(1);
    Out os;
    full.writeTo(os);

    TTableInfo bare;
    bare.shortA = 5;
    bare.players.resize(1);
    Out bareOs;
    bare.writeTo(bareOs);

    TTableInfo rec;
    decode(data(os), rec);
    EXPECT_EQ(2u, rec.ctInfos.size());
    decode(data(bareOs), rec);  // without tags 3 and 4
    EXPECT_EQ(5, rec.shortA);
    EXPECT_TRUE(rec.ctInfos.empty());
    EXPECT_TRUE(rec.itemLists.empty());
}

TEST(RoomRecords, LoginReplyWithOnlyItsRequiredTags) {
    Out os;
    os.write(taf::Short(0), 0);
    os.write(std::string("hi"), 1);
    TMsgResponseLogin login;
    login.wrappedKey = {1, 2};
    login.params = "uid=1";
    decode(data(os), login);
    EXPECT_EQ("hi", login.textA);
    EXPECT_TRUE(login.wrappedKey.empty());
    EXPECT_TRUE(login.params.empty());
}

TEST(RoomRecords, ResetDefautltKeepsTheByteStrings) {
    TMsgResponseLogin login;
    login.result = 3;
    login.textA = "a";
    login.wrappedKey = {1};
    login.shortA = 4;
    login.bytesA = {2};
    login.textB = "b";
    login.intA = 5;
    login.params = "p";
    login.resetDefautlt();
    EXPECT_EQ(0, login.result);
    EXPECT_EQ("", login.textA);
    EXPECT_EQ(0, login.shortA);
    EXPECT_EQ("", login.textB);
    EXPECT_EQ(0, login.intA);
    EXPECT_EQ("", login.params);
    EXPECT_EQ(std::vector<char>{1}, login.wrappedKey);
    EXPECT_EQ(std::vector<char>{2}, login.bytesA);
}

TEST(RoomRecords, PlayerKeepsA64BitValueWhole) {
    TPlayerInfo p;
    p.longA = (1LL << 31) + 5;
    p.bytesB = {7};
    Out os;
    os.write(p, 0);
    taf::JceInputStream<taf::BufferReader> is;
    std::string s = data(os);
    is.setBuffer(s);
    TPlayerInfo back;
    is.read(back, 0, true);
    EXPECT_EQ((1LL << 31) + 5, back.longA);
    EXPECT_EQ(std::vector<char>{7}, back.bytesB);
}
