// The social replies: the rank lists filed by the tab of the request in flight
// (the model's element order, the stamps, tab 4's hot-data cache, an absent own
// rank), the friend order and stamp, the message boxes by template category,
// the chat poll's flag and lines, hot data, notices, private chat, redeem codes
// and the four notify-only replies.
#include <gtest/gtest.h>

#include "CommRefresh.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "HotDataKeys.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SectRankMsg.h"
#include "SmallWorld.h"
#include "SocialMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;

ORVL::THotDataInfo player(const std::string& uid, const char* fightScore, const char* beauties) {
    ORVL::THotDataInfo p;
    p.uid = uid;
    if (fightScore != nullptr)
        p.values[ORVL::HOT_DATA_FIGHT_SCORE] = fightScore;
    if (beauties != nullptr)
        p.values[ORVL::HOT_DATA_BEAUTY_CNT] = beauties;
    return p;
}

ORVL::TTitleRecordDb message(int32_t msgId, int32_t templateId) {
    ORVL::TTitleRecordDb r;
    r.msgId = msgId;
    r.title.templateId = static_cast<int16_t>(templateId);
    return r;
}

SocialGame::MsgCont chat(int32_t sendTime, const std::string& text) {
    SocialGame::MsgCont m;
    m.senderUid = 20005;
    m.sendTime = sendTime;
    m.text = text;
    return m;
}

std::vector<std::string> uidsOf(const std::vector<ORVL::THotDataInfo>& list) {
    std::vector<std::string> uids;
    for (const ORVL::THotDataInfo& p : list)
        uids.push_back(p.uid);
    return uids;
}

std::vector<int32_t> idsOf(const std::vector<ORVL::TTitleRecordDb>& box) {
    std::vector<int32_t> ids;
    for (const ORVL::TTitleRecordDb& r : box)
        ids.push_back(r.msgId);
    return ids;
}

class SocialHandlersTest : public HandlerFixture {
protected:
    // The members a reply changes (the request ids of its arming left out).
    static ORVL::TGetRankListParamOut rankList(std::vector<std::string> uids, bool withOwnRank = true) {
        ORVL::TGetRankListParamOut out;
        for (const std::string& uid : uids)
            out.entries.push_back(player(uid, "1", "1"));
        if (withOwnRank) {
            out.myRank.auxText0 = "me";
            out.myRank.position = 12;
            out.myRank.auxMap2[1] = "x";
        }
        return out;
    }
    int rankReply(std::vector<std::string> uids, bool withOwnRank = true) {
        return send(CMD_GET_RANK_LIST, rankList(std::move(uids), withOwnRank));
    }
};

} // namespace

// Tab t lands where rankListByTab(t) reads it (tab 0 is element 2 of the model's
// arrays) and renews only its own stamp, taken before the rows are stored.
TEST_F(SocialHandlersTest, RankListsLandUnderTheirTabAndRenewTheirStamp) {
    const struct {
        int32_t tab;
        const char* stamp;
        int32_t CommData::*member;
    } tabs[] = {{0, "m_nStampRankTab0", &CommData::m_nStampRankTab0},
                {1, "m_nStampRankTab1", &CommData::m_nStampRankTab1},
                {2, "m_nStampRankTab2", &CommData::m_nStampRankTab2},
                {3, "m_nStampRankTab3", &CommData::m_nStampRankTab3}};
    for (const auto& row : tabs) {
        SCOPED_TRACE(row.tab);
        data->m_nPendingRankTab = row.tab;
        const std::string tab = std::to_string(row.tab);
        EXPECT_EQ(changesOf(CMD_GET_RANK_LIST, rankList({"a" + tab, "b"})),
                  (std::vector<std::string>{row.stamp, "rankExtraByTab(" + tab + ")", "rankListByTab(" + tab + ")"}));
        EXPECT_EQ(uidsOf(data->rankListByTab(row.tab)), (std::vector<std::string>{"a" + tab, "b"}));
        EXPECT_EQ(data->rankExtraByTab(row.tab).position, 12);
        EXPECT_EQ(data->*row.member, data->getServerNow());
    }

    // Tab 4 fills its list and the hot-data cache, renews nothing and keeps every own rank.
    data->m_nPendingRankTab = 4;
    EXPECT_EQ(changesOf(CMD_GET_RANK_LIST, rankList({"t1", "t2"})),
              (std::vector<std::string>{"m_mapHotDataByUin", "m_vRankTab4List"}));
    EXPECT_EQ(uidsOf(data->m_vRankTab4List), (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(data->m_mapHotDataByUin.count("t2"), 1u);

    // Tab 5 is the event ranking; another tab stores nothing.
    data->m_nPendingRankTab = 5;
    ASSERT_EQ(rankReply({"e1"}), 0);
    EXPECT_EQ(uidsOf(data->m_vActiveRankList), std::vector<std::string>{"e1"});
    EXPECT_EQ(data->m_stActiveRankExtra.position, 12);
    data->m_nPendingRankTab = 6;
    EXPECT_EQ(changesOf(CMD_GET_RANK_LIST, rankList({"x"})), std::vector<std::string>());
}

TEST_F(SocialHandlersTest, ARankListWithoutAnOwnRankResetsTheTabsOwnRank) {
    data->m_nPendingRankTab = 0;
    ASSERT_EQ(rankReply({"a"}), 0);
    ASSERT_EQ(data->rankExtraByTab(0).position, 12);
    ASSERT_EQ(rankReply({"a"}, false), 0);
    EXPECT_EQ(data->rankExtraByTab(0).auxText0, "");
    EXPECT_EQ(data->rankExtraByTab(0).position, 0);
    EXPECT_TRUE(data->rankExtraByTab(0).auxMap2.empty());
}

// A screen asking for a fresh tab sends nothing and leaves the tab of the request
// in flight, so the reply still lands under that one.
TEST_F(SocialHandlersTest, ARankReplyFollowsTheRequestInFlightNotALaterCallForAFreshTab) {
    RecordingQueue& queue = bench.recordRequests();
    data->m_nStampRankTab1 = updateRefreshTime(*data, REFRESH_RANK_TAB1);
    const int32_t tab1Stamp = data->m_nStampRankTab1;
    ASSERT_EQ(data->onRequestRankList(0, false), 1);
    ASSERT_EQ(data->onRequestRankList(1, false), 0);
    ASSERT_EQ(queue.tasks.size(), 1u);
    EXPECT_EQ(data->m_nPendingRankTab, 0);

    ORVL::TGetRankListParamOut out;
    out.entries.push_back(player("first", "1", "1"));
    ASSERT_EQ(bench.reply(CMD_GET_RANK_LIST, out).code, 0);
    EXPECT_EQ(uidsOf(data->rankListByTab(0)), std::vector<std::string>{"first"});
    EXPECT_TRUE(data->rankListByTab(1).empty());
    EXPECT_EQ(data->m_nStampRankTab1, tab1Stamp);
    EXPECT_EQ(data->m_nStampRankTab0, data->getServerNow());
}

// Higher fight score first, then more beauties, a missing value counting 0; the
// requests keep the reply's order; an empty list still renews the stamp.
TEST_F(SocialHandlersTest, FriendsAreSortedAndStamped) {
    ORVL::TFriendGetListParamOut out;
    out.friends = {player("low", "5", nullptr), player("tieFew", "20", "1"), player("none", nullptr, nullptr),
                   player("top", "90", nullptr), player("tieMany", "20", "3")};
    out.requests = {player("r2", "1", nullptr), player("r1", "9", nullptr)};
    ASSERT_EQ(send(CMD_FRIEND_GET_LIST, out), 0);
    EXPECT_EQ(uidsOf(data->m_vFriends), (std::vector<std::string>{"top", "tieMany", "tieFew", "low", "none"}));
    EXPECT_EQ(uidsOf(data->m_vFriendRequests), (std::vector<std::string>{"r2", "r1"}));

    data->m_nStampFriends = 0;
    ASSERT_EQ(send(CMD_FRIEND_PROC_REQUEST, ORVL::TFriendGetListParamOut()), 0);
    EXPECT_TRUE(data->m_vFriends.empty());
    EXPECT_EQ(data->m_nStampFriends, data->getServerNow());

    // An error stores nothing and does not renew the stamp.
    data->m_nStampFriends = 0;
    EXPECT_EQ(send(CMD_FRIEND_GET_LIST, out, 3), 3);
    EXPECT_TRUE(data->m_vFriends.empty());
    EXPECT_EQ(data->m_nStampFriends, 0);
}

// New records fill boxes 1 and 3, earlier ones 0 and 2, by the template's category;
// a template not configured counts as personal.
TEST_F(SocialHandlersTest, MessagesAreFiledByTheirTemplatesCategory) {
    const int32_t missingTemplate = 777;
    ORVL::TReadMsgParamOut out;
    out.newMsgs = {message(1, W::kTemplateId), message(2, W::kPersonalTemplateId), message(3, missingTemplate),
                   message(4, W::kTemplateId)};
    out.earlierMsgs = {message(5, missingTemplate), message(6, W::kTemplateId)};
    data->m_vMsgRecordsByKind[0] = {message(99, 0)};
    ASSERT_EQ(send(CMD_READ_MSG, out), 0);
    EXPECT_EQ(idsOf(data->m_vMsgRecordsByKind[0]), std::vector<int32_t>{5});
    EXPECT_EQ(idsOf(data->m_vMsgRecordsByKind[1]), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(idsOf(data->m_vMsgRecordsByKind[2]), std::vector<int32_t>{6});
    EXPECT_EQ(idsOf(data->m_vMsgRecordsByKind[3]), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(data->m_nStampPersonalMsg, data->getServerNow());

    // A refusal still counts as a fetch and keeps the four boxes.
    data->m_nStampPersonalMsg = 0;
    EXPECT_EQ(changesOf(CMD_READ_MSG, ORVL::TReadMsgParamOut(), 4), std::vector<std::string>{"m_nStampPersonalMsg"});
}

// The flag rises only for a later first message; an empty poll empties the chat and its lines.
TEST_F(SocialHandlersTest, ChatPollRaisesItsFlagOnlyForALaterFirstMessage) {
    ORVL::TRecvSpeakerParamOut poll;
    poll.messages = {chat(100, "hi"), chat(90, "yo")};
    ASSERT_EQ(send(CMD_RECV_CHAT_MSG, poll), 0);
    EXPECT_FALSE(data->m_bNewChatArrived) << "nothing was stored before";
    EXPECT_EQ(data->m_vWorldChat.size(), 2u);
    ASSERT_EQ(data->m_stWorldMsgInfo.m_vChatMsgs.size(), 2u);

    poll.messages = {chat(100, "again")};
    ASSERT_EQ(send(CMD_RECV_CHAT_MSG, poll), 0);
    EXPECT_FALSE(data->m_bNewChatArrived);
    EXPECT_EQ(data->m_vWorldChat[0].text, "again");

    poll.messages.clear();
    ASSERT_EQ(send(CMD_RECV_CHAT_MSG, poll), 0);
    EXPECT_TRUE(data->m_vWorldChat.empty());
    EXPECT_TRUE(data->m_stWorldMsgInfo.m_vChatMsgs.empty());
    EXPECT_FALSE(data->m_bNewChatArrived);

    // Sending: the reply's list is stored the same way, and its notify applied.
    ORVL::TAddSpeakerParamOut sent;
    sent.messages = {chat(50, "a")};
    ASSERT_EQ(send(CMD_CHAT_MSG, sent), 0);
    sent.messages = {chat(60, "b")};
    sent.notify.changes[2][W::kItemId] = "2";
    ASSERT_EQ(send(CMD_CHAT_MSG, sent), 0);
    EXPECT_TRUE(data->m_bNewChatArrived);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 2);
    EXPECT_TRUE(data->m_stWorldMsgInfo.m_vChatMsgs.empty()) << "only the poll renews the lines";
}

TEST_F(SocialHandlersTest, HotDataNoticesPrivateChatAndRedeemCodesAreStored) {
    ORVL::TBatchGetHotDataParamOut hot;
    hot.players = {player("p1", "3", nullptr), player("p2", "4", nullptr)};
    hot.uids = {"p1", "p2", "p3"};
    ASSERT_EQ(send(CMD_GET_HOT_DATA, hot), 0);
    EXPECT_EQ(uidsOf(data->m_vHotDataBatch), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(data->m_vHotDataUins.size(), 3u);
    EXPECT_EQ(data->m_mapHotDataByUin.at("p2").values.at(ORVL::HOT_DATA_FIGHT_SCORE), "4");

    TBareReply<std::vector<ORVL::THotDataInfo>> random;
    random.value = {player("r", nullptr, nullptr)};
    ASSERT_EQ(send(CMD_RANDOM_GET_LIST, random), 0);
    EXPECT_EQ(uidsOf(data->m_vRandomFriends), std::vector<std::string>{"r"});

    TBareReply<std::vector<ORVL::TWorldMsg>> notices;
    notices.value.resize(2);
    notices.value[0].templateId = W::kTemplateId;
    notices.value[0].params["1"] = "x";
    ASSERT_EQ(send(CMD_LOAD_WORLD_MSG, notices), 0);
    EXPECT_EQ(data->m_vWorldMsgs.size(), 2u);
    EXPECT_EQ(data->m_nStampChatPoll, 0);

    TBareReply<ORVL::TUserPrivateMsgInfo> priv;
    priv.value.receivedMsgs = {ORVL::fixtures::privateMsg(30, "p1", "one")};
    priv.value.sentMsgs = {ORVL::fixtures::privateMsg(10, "p2", "two")};
    ASSERT_EQ(send(CMD_PRIVATE_CHAT_RECV, priv), 0);
    ASSERT_EQ(data->m_vPrivateMsgs.size(), 2u);
    EXPECT_EQ(data->m_vPrivateMsgs[0].sendTime, 10);
    EXPECT_EQ(data->m_vPrivateChatPartners.size(), 1u);
    EXPECT_EQ(send(CMD_PRIVATE_CHAT_SEND, priv, 2), 2);

    ORVL::TUseActiveCodeParamOut code;
    code.awards.resize(2);
    ASSERT_EQ(send(CMD_USE_ACTIVE_CODE, code), 0);
    EXPECT_EQ(data->m_vActiveCodeAwards.size(), 2u);
}

TEST_F(SocialHandlersTest, NotifyOnlyRepliesChangeOnlyWhatTheirNotifyCarries) {
    int32_t count = 20;
    for (int cmd : {CMD_SET_ROOKIE_END, CMD_SET_GUIDE_ID, CMD_SET_GUIDE_ID_WITH_TYPE, CMD_HANDLE_GIFT}) {
        SCOPED_TRACE(cmd);
        TBareReply<ORVL::TDataNotify> notify;
        notify.value.changes[2][W::kItemId] = std::to_string(++count);
        EXPECT_EQ(changesOf(cmd, notify), std::vector<std::string>{"m_stLoginData"});
        EXPECT_EQ(data->m_stLoginData.items[W::kItemId], count);
    }
}
