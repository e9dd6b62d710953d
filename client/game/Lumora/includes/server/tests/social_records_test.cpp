// Chat, friends, mail and honours: the sender id of a chat message, the
// optional request fields, the friend request forms, the records that carry
// only a user id, the gift flags, and the honour state read at tag 0.
#include "HonorMsg.h"
#include "SocialMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordtest::checkUidOnly;
using recordtest::decode;
using recordtest::encode;
using recordtest::expectBytes;
using recordtest::hex;
using recordtest::unhex;
using namespace ORVL;

} // namespace

// The id is an unsigned 32-bit field carried as a signed number, so both directions are checked at
// the edges of that range.
TEST(ChatMessage, SenderIdKeepsTheLowThirtyTwoBits) {
    SocialGame::MsgCont msg;
    msg.senderUid = 5;
    msg.text = "hi";
    expectBytes(msg, "00 05 1C 26 02 68 69");

    // Ids above the signed range travel as 8-byte int64 values.
    msg.senderUid = 4294967295u;
    expectBytes(msg, "03 00 00 00 00 FF FF FF FF 1C 26 02 68 69");

    // The high half of 0x100000005 is dropped on reading, which leaves 5.
    EXPECT_EQ(5u, decode<SocialGame::MsgCont>(unhex("03 00 00 00 01 00 00 00 05 1C 26 00")).senderUid);
    // FF in the one-byte form is -1; its low 32 bits are all ones, so the sender reads as
    // 4294967295.
    EXPECT_EQ(4294967295u, decode<SocialGame::MsgCont>(unhex("00 FF 1C 26 00")).senderUid);
    EXPECT_THROW(decode<SocialGame::MsgCont>(unhex("00 05 1C")), taf::JceDecodeRequireNotExist) << "text is required";
}

TEST(ChatMessage, ExtrasAreOptional) {
    // Type 2 at tag 1 is a 4-byte time, 0x6553F100 = 1700000000. Tag 4 is a map of one entry, and
    // tag 3 is absent, so aux3 keeps its default of 0.
    SocialGame::MsgCont msg = decode<SocialGame::MsgCont>(
        unhex("00 05 12 65 53 F1 00 26 01 61 48 00 01 06 08 63 68 61 74 6E 69 63 6B 16 01 62"));
    EXPECT_EQ(1700000000, msg.sendTime);
    EXPECT_EQ("b", msg.extras.at("chatnick"));
    EXPECT_EQ(0, msg.aux3);
}

TEST(FriendRequests, RandomListWritesScoreAndLevelOnlyWhenSet) {
    TFriendGetRandomListParamIn req;
    req.uid = "7";
    expectBytes(req, "06 01 37");
    req.battleScore = 1200;
    req.level = 30;
    // 1200 needs two bytes (11 04 B0) and 30 only one (20 1E). At their defaults both fields are
    // left out, so the first request ends after the uid.
    expectBytes(req, "06 01 37 11 04 B0 20 1E");
}

TEST(FriendRequests, RefuseAllMapsEveryRequesterToFalse) {
    TFriendProcRequestParamIn req;
    req.uid = "7";
    req.mode = true;
    req.targets["a"] = false;
    req.targets["b"] = false;
    // 28 00 02 opens a map of two entries at tag 2. Each key sits at tag 0 and its answer at tag
    // 1, so a refusal is 1C, a zero, and not a missing value.
    expectBytes(req, "06 01 37 10 01 28 00 02 06 01 61 1C 06 01 62 1C");

    TFriendProcRequestParamIn accept; // accept one request: mode false, answer true
    accept.uid = "7";
    accept.targets["a"] = true;
    expectBytes(accept, "06 01 37 1C 28 00 01 06 01 61 10 01");
}

TEST(SocialRequests, WhatTheSendersWrite) {
    TReadMsgParamIn read;
    read.uid = "7";
    read.count = 70;
    // mailboxOpen was not touched, so the closing 30 01 shows that it starts as true. When cleared
    // it is still written, as 3C.
    expectBytes(read, "06 01 37 1C 20 46 30 01");
    read.mailboxOpen = false;
    expectBytes(read, "06 01 37 1C 20 46 3C");

    TPrivateChatRecvIn recv; // the zone id comes first
    recv.zoneId = 3;
    recv.uid = "7";
    expectBytes(recv, "00 03 16 01 37");

    TLoadWorldMsgParamIn world;
    world.uid = "7";
    world.count = 100;
    expectBytes(world, "06 01 37 1C 20 64");

    checkUidOnly<TRecvSpeakerParamIn>();
    checkUidOnly<TFriendGetListParamIn>();
    checkUidOnly<TGetAssistFriendMoneyParamIn>();
}

// Tag 3 is a gap in the numbering: the fourth flag is at tag 4. Closing the gap would shift the
// later flags on the wire, which the full byte string and the read of tag 5 both guard against.
TEST(GiftFlags, SevenBoolsWithoutTag3) {
    TUserSendGift flags;
    expectBytes(flags, "");
    flags.homeGiftSent = true;
    flags.soulGiftSent = true;
    flags.teamGiftSent = true;
    flags.arenaGuideDone = true;
    flags.prestigeGiftSent = true;
    flags.aux6 = true;
    flags.aux7 = true;
    expectBytes(flags, "00 01 10 01 20 01 40 01 50 01 60 01 70 01");
    TUserSendGift read = decode<TUserSendGift>(unhex("30 01 50 02")); // tag 3 is unknown; any non-zero is true
    EXPECT_TRUE(read.prestigeGiftSent);
    EXPECT_FALSE(read.arenaGuideDone);
}

TEST(PrivateMessages, ReplyHoldsTheRecordAtTag0) {
    // The outer 0A and last 0B enclose the record. Inside is only a list at tag 1, the sent
    // messages, so the received ones stay empty; its one element has the text at tag 1, the peer
    // at tag 3 and the received mark at tag 4.
    std::string body = unhex("0A 19 00 01 0A 16 02 68 69 36 01 39 40 01 0B 0B");
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    TUserPrivateMsgInfo info;
    is.read(info, 0, true);
    EXPECT_TRUE(info.receivedMsgs.empty());
    ASSERT_EQ(1u, info.sentMsgs.size());
    EXPECT_EQ("hi", info.sentMsgs[0].text);
    EXPECT_EQ(1, info.sentMsgs[0].received);
    EXPECT_EQ("9", info.sentMsgs[0].peerUid);
}

TEST(Honours, StateIsReadAsARecordAtTag0) {
    const std::string body = unhex("0A 08 00 01 06 05 31 30 30 30 31 1A 01 27 11 1C" // "10001": type 10001
                                   " 29 00 01 0A 06 00 10 03 2C 0B"                  // progress: count 3
                                   " 39 00 01 0A 00 07 1C 20 01 0B 0B 0B");          // level 7, claimed
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    STHonorCache cache;
    is.read(cache, 0, true);
    const STHonorInfo& info = cache.honors.at("10001");
    EXPECT_EQ(10001, info.typeId);
    ASSERT_EQ(1u, info.progress.size());
    EXPECT_EQ(3, info.progress[0].count);
    ASSERT_EQ(1u, info.levels.size());
    EXPECT_EQ(7, info.levels[0].honorId);
    EXPECT_TRUE(info.levels[0].awardTaken);

    taf::JceOutputStream<taf::BufferWriter> os;
    // Writing with a tag adds the enclosing 0A and 0B, so the result can be compared with the
    // whole body. Equal bytes show that the fields this test does not look at, such as the empty
    // string in the progress entry, survive as well.
    os.write(cache, 0);
    EXPECT_EQ(hex(body), hex(std::string(os.getBuffer(), os.getLength())));

    std::string empty;
    is.setBuffer(empty);
    EXPECT_THROW(is.read(cache, 0, true), taf::JceDecodeRequireNotExist);
}

TEST(Honours, ClaimRequestAndReply) {
    TGetHonorAwardParamIn claim;
    claim.uid = "7";
    claim.typeId = 10001;
    claim.honorId = 7;
    // The type id takes two bytes, 0x2711 = 10001, and the level's own id follows at tag 2.
    expectBytes(claim, "06 01 37 11 27 11 20 07");

    TGetHonorAwardParamOut reply;
    reply.honor.honorId = 7;
    reply.honor.awardTaken = true;
    expectBytes(reply, "0A 00 07 1C 20 01 0B 19 0C 2A 08 0C 1C 0B");
    // These are the same bytes without the record at tag 2. An empty notice must therefore still
    // be sent, since its absence is an error and not a default.
    EXPECT_THROW(decode<TGetHonorAwardParamOut>(unhex("0A 00 07 1C 20 01 0B 19 0C")), taf::JceDecodeRequireNotExist);
}
