// The player model's request senders on the real client: each record as the
// stand-in server decoded it, the queue's flags of each task, the freshness rules
// that keep a sender quiet, the award claims against the full equipment store,
// the refused friend request and the rank tabs with their pending tab.
#include "screen_plumbing.h"

#include "CommRefresh.h"
#include "StringItem.h"
#include "Toast.h"

namespace plumbing {
namespace {

using tessel::CommData;

// The decimal text of the fixture's kUid (20001), which SetUp puts in the login data. Change both
// together, because the record checks compare the uid each sender fills in with this string.
const char kUidText[] = "20001";
const char kStoreFull[] = "装备库满，请清理装备！";

// Adds the toast, the equipment store and the freshness stamps to the shared fixture. A test runs
// a sender through send(), which waits for the replies, then reads what arrived with
// takeRequests(). Requests that are not taken stay in line and turn up in the next takeRequests()
// of the same test.
class RequestSenders : public PlumbingScreen {
protected:
    // The text of the game's toast, or "" when none shows.
    std::string toast() {
        // The test for an instance comes first, so getInstance() is not reached when there is
        // none. A toast that exists but is not a child of the root counts as not showing.
        if (!tessel::Toast::hasInstance() || screen.root()->getComponentIndexOf(tessel::Toast::getInstance()) < 0) {
            return "";
        }
        return tessel::Toast::getInstance()->m_pLabel->getString();
    }
    // assign() replaces the store and does not add to it: fillStore(50) after fillStore(49) leaves
    // 50 pieces, not 99.
    void fillStore(size_t pieces) { data->m_vEquipStore.assign(pieces, tessel::TEquipmentSort{1, 0, 1}); }
    void makeFresh(int kind) { tessel::updateRefreshTime(*data, kind); }
};

// The field values are all chosen to differ from one another within a record, so that two swapped
// fields would show up as a mismatch.
TEST_F(RequestSenders, EachRecordCarriesTheFieldsOfItsTable) {
    data->m_stProfile.rankBattle.score = 1234;
    data->m_stProfile.avatarLvl = 31;
    // A league id makes the chat poll queue 198 after 102. Without it the poll sends 102 alone,
    // and every index into seen from 5 on would be off by one.
    data->m_stProfile.leagueSelf.leagueId = 9;
    ORVL::TGetTaskScoreAwardParamIn task;
    task.uid = "claimer";
    task.taskKind = 2;
    task.taskId = 57;
    ORVL::TGetPveLvoBoxParamIn box;
    box.uid = "boxer";
    box.mapId = 3;
    box.boxNo = 2;
    ORVL::THandleGiftMsgParamIn gift;
    // A value the sender has to overwrite with the player's uid. The task and box records above
    // keep their own uid on the way to the server.
    gift.uid = "ignored";
    gift.msgId = 4242;

    // Braced initialisers run from left to right, so the requests go out in the order listed.
    // These twelve calls make thirteen requests, as the chat poll queues two: it fills seen[4] and
    // seen[5], and a later call at index i is found at seen[i + 1].
    const std::vector<TaskFlags> flags[] = {
        send([&] { data->loadWorldMsg(); }),
        send([&] { data->requestFriendList(true); }),
        send([&] { data->sendProcFriendRequest("555", true, false); }),
        send([&] { data->requestSingleFriendInfo("777"); }),
        send([&] { data->genrequestChatMsg(true); }),
        send([&] { data->genrequestNewAchi(false); }),
        send([&] { data->requestPersonalMsg(0, 70, true, false); }),
        send([&] { data->requestGetAawrd(233, task); }),
        send([&] { data->requestGetAawrd(207, box); }),
        send([&] { data->requestGetAawrd(98, gift); }),
        send([&] { data->requestRandFriendList(true); }),
        send([&] { data->requestProfileEx(); }),
    };
    // One row for each call above: the command, whether the waiting sign shows, and whether the
    // task is silent. The friend calls and the award claims show the waiting sign; the polls, the
    // world messages and the extended profile run without it.
    const std::vector<std::vector<TaskFlags>> want = {
        {{96, false, false}},
        {{58, true, false}},
        {{59, true, false}},
        {{60, true, false}},
        {{102, false, false}, {198, false, false}},
        {{105, false, false}},
        {{94, false, false}},
        {{233, true, false}},
        {{207, true, false}},
        {{98, true, false}},
        {{64, true, false}},
        {{110, false, false}},
    };
    EXPECT_EQ(std::vector<std::vector<TaskFlags>>(std::begin(flags), std::end(flags)), want);

    const std::vector<standin::RecordedRequest> seen = takeRequests();
    ASSERT_EQ(commands(seen), (std::vector<uint32_t>{96, 58, 59, 60, 102, 198, 105, 94, 233, 207, 98, 64, 110}));
    for (const standin::RecordedRequest& r : seen) {
        // The id the model keeps for the command, so that its reply is not taken as stale.
        EXPECT_EQ(static_cast<int32_t>(r.frame.requestId), data->m_mapRequestIdsByCmd[static_cast<int>(r.cmd())])
            << r.cmd();
    }

    const auto world = recordOf<ORVL::TLoadWorldMsgParamIn>(seen[0], "TLoadWorldMsgParamIn");
    EXPECT_EQ(world.uid, kUidText);
    EXPECT_EQ(world.aux1, 0);
    EXPECT_EQ(world.count, 100);
    EXPECT_EQ(recordOf<ORVL::TFriendGetListParamIn>(seen[1], "TFriendGetListParamIn").uid, kUidText);
    const auto proc = recordOf<ORVL::TFriendProcRequestParamIn>(seen[2], "TFriendProcRequestParamIn");
    EXPECT_EQ(proc.uid, kUidText);
    // The second argument of sendProcFriendRequest travels as mode, and the third becomes the
    // value stored for the target in the map: ("555", true, false) arrives as mode true and
    // {"555": false}.
    EXPECT_TRUE(proc.mode);
    EXPECT_EQ(proc.targets, (std::map<std::string, bool>{{"555", false}}));
    EXPECT_EQ(recordOf<ORVL::TQueryAllInfoTeamParamIn>(seen[3], "TQueryAllInfoTeamParamIn").targetUid, "777");
    EXPECT_EQ(recordOf<ORVL::TRecvSpeakerParamIn>(seen[4], "TRecvSpeakerParamIn").uid, kUidText);
    EXPECT_EQ(recordOf<ORVL::TRecvLeagueChatMsgParamIn>(seen[5], "TRecvLeagueChatMsgParamIn").uid, kUidText);
    EXPECT_EQ(recordOf<ORVL::TGetAllHonorParamIn>(seen[6], "TGetAllHonorParamIn").uid, kUidText);
    const auto personal = recordOf<ORVL::TReadMsgParamIn>(seen[7], "TReadMsgParamIn");
    EXPECT_EQ(personal.uid, kUidText);
    EXPECT_EQ(personal.category, 0);
    EXPECT_EQ(personal.count, 70);
    // The third argument of requestPersonalMsg. The fourth, which forces the call past the
    // freshness rule, has no field checked here.
    EXPECT_TRUE(personal.mailboxOpen);
    const auto taskSent = recordOf<ORVL::TGetTaskScoreAwardParamIn>(seen[8], "TGetTaskScoreAwardParamIn");
    EXPECT_EQ(taskSent.uid, "claimer") << "the caller's record goes as it is";
    EXPECT_EQ(taskSent.taskKind, 2);
    EXPECT_EQ(taskSent.taskId, 57);
    const auto boxSent = recordOf<ORVL::TGetPveLvoBoxParamIn>(seen[9], "TGetPveLvoBoxParamIn");
    EXPECT_EQ(boxSent.uid, "boxer");
    EXPECT_EQ(boxSent.mapId, 3);
    EXPECT_EQ(boxSent.boxNo, 2);
    const auto giftSent = recordOf<ORVL::THandleGiftMsgParamIn>(seen[10], "THandleGiftMsgParamIn");
    EXPECT_EQ(giftSent.uid, kUidText) << "the sender sets the player's uid";
    EXPECT_EQ(giftSent.msgId, 4242);
    const auto random = recordOf<ORVL::TFriendGetRandomListParamIn>(seen[11], "TFriendGetRandomListParamIn");
    EXPECT_EQ(random.uid, kUidText);
    // Score and level are not arguments of the call. The sender reads them from the profile, where
    // the top of the test put 1234 and 31.
    EXPECT_EQ(random.battleScore, 1234);
    EXPECT_EQ(random.level, 31);
    EXPECT_EQ(recordOf<ORVL::TQueryUserProfileExtParamIn>(seen[12], "TQueryUserProfileExtParamIn").uid, kUidText);
}

TEST_F(RequestSenders, AWorldFetchKeepsTheWorldAndChatPollsQuietForItsWindow) {
    EXPECT_EQ(send([&] { data->loadWorldMsg(); }).size(), 1u);
    // What the world message reply does with the notices it brings.
    data->updateWorldMsg({});
    // The end of the window still counts as fresh: after 600,000 ms both senders are quiet, and
    // one second more makes both send.
    screen.advance(600 * 1000);
    EXPECT_TRUE(send([&] { data->loadWorldMsg(); }).empty());
    EXPECT_TRUE(send([&] { data->genrequestChatMsg(false); }).empty()) << "the chat poll shares the world's stamp";
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{96}));
    screen.advance(1000);
    // The poll goes first on purpose. Neither sending 102 nor its empty reply renews the shared
    // stamp, so loadWorldMsg on the next line still finds it stale and sends 96.
    EXPECT_EQ(send([&] { data->genrequestChatMsg(false); }).size(), 1u);
    EXPECT_EQ(send([&] { data->loadWorldMsg(); }).size(), 1u);
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{102, 96}));
}

// No league id is set for the first poll, so 102 goes out alone. The second poll follows at once
// and still sends, which shows that a poll with an empty reply does not make its own data fresh.
TEST_F(RequestSenders, TheChatPollAsksForTheLeagueOnlyForAMember) {
    send([&] { data->genrequestChatMsg(true); });
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{102}));
    data->m_stProfile.leagueSelf.leagueId = 12;
    send([&] { data->genrequestChatMsg(true); });
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{102, 198}));
}

TEST_F(RequestSenders, SendersWithAFreshnessRuleStayQuietWhileTheirDataIsFresh) {
    // A case pairs the stamp that silences a sender with the sender itself and the one command it
    // queues once that stamp is stale.
    struct Case {
        int kind;
        std::function<void()> call;
        uint32_t cmd;
    } cases[] = {
        {tessel::REFRESH_WORLD_MSG, [&] { data->loadWorldMsg(); }, 96},
        {tessel::REFRESH_CHAT_POLL, [&] { data->genrequestChatMsg(true); }, 102},
        {tessel::REFRESH_ACHIEVEMENT, [&] { data->genrequestNewAchi(true); }, 105},
        {tessel::REFRESH_PERSONAL_MSG, [&] { data->requestPersonalMsg(0, 100, false, false); }, 94},
        {tessel::REFRESH_PROFILE_EXT, [&] { data->requestProfileEx(); }, 110},
    };
    // Each sender is tried with a stamp of now, then with a stamp of 0. Zeroing the stamp makes
    // the data stale without moving the clock, so the length of each window does not matter here.
    for (Case& c : cases) {
        makeFresh(c.kind);
        EXPECT_TRUE(send(c.call).empty()) << c.cmd;
        *tessel::refreshStamp(*data, c.kind) = 0;
        send(c.call);
        EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{c.cmd})) << "stale again";
    }
    // The stamp is fresh again, so only the last argument, force, can let this request through.
    // The other values differ from the first test's to show that category and mailboxOpen follow
    // the arguments.
    makeFresh(tessel::REFRESH_PERSONAL_MSG);
    send([&] { data->requestPersonalMsg(3, 100, false, true); });
    const std::vector<standin::RecordedRequest> forced = takeRequests();
    ASSERT_EQ(commands(forced), (std::vector<uint32_t>{94})) << "force sends while fresh";
    const auto record = recordOf<ORVL::TReadMsgParamIn>(forced[0], "TReadMsgParamIn");
    EXPECT_EQ(record.category, 3);
    EXPECT_EQ(record.count, 100);
    EXPECT_FALSE(record.mailboxOpen);
}

TEST_F(RequestSenders, TheTaskAndGiftClaimsWaitForRoomInTheEquipmentStore) {
    ORVL::TGetTaskScoreAwardParamIn task;
    task.uid = kUidText;
    ORVL::TGetPveLvoBoxParamIn box;
    box.uid = kUidText;
    ORVL::THandleGiftMsgParamIn gift;
    gift.msgId = 8;

    // 49 pieces is the highest count that still leaves room for these claims; at 50 they are
    // refused. The pair of values pins the limit from both sides.
    fillStore(49);
    send([&] { data->requestGetAawrd(233, task); });
    send([&] { data->requestGetAawrd(98, gift); });
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{233, 98}));
    EXPECT_EQ(toast(), "");

    // A refused claim is dropped before the queue: send() reports no task, and the player gets the
    // toast instead.
    fillStore(50);
    EXPECT_TRUE(send([&] { data->requestGetAawrd(233, task); }).empty());
    EXPECT_EQ(toast(), kStoreFull);
    // Takes the first toast away, so that the next check can only be met by a toast the gift claim
    // raised itself.
    tessel::Toast::hide();
    EXPECT_TRUE(send([&] { data->requestGetAawrd(98, gift); }).empty());
    EXPECT_EQ(toast(), kStoreFull);
    tessel::Toast::hide();
    // Command 207 goes out with the same 50 pieces and raises no toast. A limit put in front of
    // all claims alike would break this.
    send([&] { data->requestGetAawrd(207, box); });
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{207})) << "the star box is not held back";
    EXPECT_EQ(toast(), "");
}

TEST_F(RequestSenders, AClaimWhoseRecordIsNotItsCommandsSendsNothingAndLogs) {
    ORVL::THandleGiftMsgParamIn gift;
    ORVL::TGetTaskScoreAwardParamIn task;
    // Each row pairs a command with a record that belongs to another one. Command 105 is the
    // achievement fetch and no claim at all, so no claim record can fit it.
    const struct {
        int command;
        CommData::AwardClaim claim;
    } cases[] = {{233, gift}, {207, task}, {98, task}, {105, task}};
    for (const auto& c : cases) {
        // Captured anew for each case, so the count below covers one claim only. googletest allows
        // a single stderr capture at a time, so each must be ended by GetCapturedStderr() before
        // the next begins.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(send([&] { data->requestGetAawrd(c.command, c.claim); }).empty()) << c.command;
        const std::string log = testing::internal::GetCapturedStderr();
        // Exactly one line is expected, so any other output to stderr during the call would fail
        // this too.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("award claim of command " + std::to_string(c.command)), std::string::npos) << log;
    }
    EXPECT_TRUE(takeRequests().empty());
}

// The target is compared with the player's own uid before anything is queued, so the server never
// sees the request.
TEST_F(RequestSenders, AFriendRequestToOneselfIsRefused) {
    EXPECT_TRUE(send([&] { data->sendProcFriendRequest(kUidText, true, true); }).empty());
    EXPECT_EQ(toast(), "不能加自己为好友");
    EXPECT_TRUE(takeRequests().empty());
}

// Records the viewed player at the moment a task is queued, then queues it.
struct ViewedUinProbe : tessel::RequestQueue {
    // Notes the viewed player first and only then passes the task on. Forwarding is needed because
    // send() reads the flags from the real queue and waits for the server's answer.
    void addTask(std::string request, int cmd, bool showWaiting, bool silent) override {
        viewedAtQueue.push_back(data->m_sViewedUin);
        next->addTask(std::move(request), cmd, showWaiting, silent);
    }
    // Borrowed, as is next. Both must be set before the probe is installed, since addTask uses
    // them without a null check.
    tessel::CommData* data = nullptr;
    tessel::RequestQueue* next = nullptr;
    std::vector<std::string> viewedAtQueue;
};

TEST_F(RequestSenders, TheViewedPlayerIsSetBeforeTheTeamQueryGoesOut) {
    ViewedUinProbe probe;
    probe.data = data;
    probe.next = tessel::ProtocolData::getRequestQueue();
    // The test puts back queue at the end, which restores the former state only if that was the
    // queue in use.
    ASSERT_EQ(probe.next, queue);
    tessel::ProtocolData::setRequestQueue(&probe);
    send([&] { data->requestSingleFriendInfo("31337"); });
    // The probe lives on this function's stack, so the real queue must be back before the test
    // returns; otherwise ProtocolData would keep a pointer to a dead object.
    tessel::ProtocolData::setRequestQueue(queue);
    EXPECT_EQ(probe.viewedAtQueue, (std::vector<std::string>{"31337"}));
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{60}));
}

// Adds nothing to its base; it gives the rank tests a suite name of their own.
class RankTabs : public RequestSenders {};

TEST_F(RankTabs, StaleTabsAskTheirKindWithTwoHundredRowsAndTheTopThreeAlways) {
    struct Case {
        int tab;
        int kind; // staleness kind; 0 for none
        int32_t rankType;
        int32_t rows;
        int8_t listFlag;
        // Not a sign that a request went out: tabs 2, 3 and 4 return 0 although each queues
        // command 71. Only tabs 0 and 1 return 1 when they send.
        int32_t returns;
    } cases[] = {
        {0, tessel::REFRESH_RANK_TAB0, 13, 200, 1, 1},
        {1, tessel::REFRESH_RANK_TAB1, 9, 200, 1, 1},
        {2, tessel::REFRESH_RANK_TAB2, 5, 200, 1, 0},
        {3, tessel::REFRESH_RANK_TAB3, 4, 200, 1, 0},
        {4, 0, 9, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        int32_t got = -1;
        // The second argument is true for tab 2 alone, and it must come back as that task's
        // showWaiting flag.
        EXPECT_EQ(send([&] { got = data->onRequestRankList(c.tab, c.tab == 2); }),
                  (std::vector<TaskFlags>{{71, c.tab == 2, false}}));
        EXPECT_EQ(got, c.returns);
        EXPECT_EQ(data->m_nPendingRankTab, c.tab);
        const std::vector<standin::RecordedRequest> seen = takeRequests();
        ASSERT_EQ(commands(seen), (std::vector<uint32_t>{71}));
        const auto record = recordOf<ORVL::TGetRankListParamIn>(seen[0], "TGetRankListParamIn");
        EXPECT_EQ(record.uid, kUidText);
        EXPECT_EQ(record.rankType, c.rankType);
        EXPECT_EQ(record.count, c.rows);
        EXPECT_EQ(record.listFlag, c.listFlag);

        // Fresh, the list tabs ask nothing and keep the pending tab; tab 4 asks again.
        data->m_nPendingRankTab = 99;
        // Tab 4 has no stamp, hence kind 0, and there is nothing to make fresh for it.
        if (c.kind != 0) {
            makeFresh(c.kind);
        }
        EXPECT_EQ(send([&] { got = data->onRequestRankList(c.tab, false); }).size(), c.kind != 0 ? 0u : 1u);
        EXPECT_EQ(got, 0);
        // A fresh tab returns before it writes the pending tab, so the marker 99 survives for tabs
        // 0 to 3. Tab 4 sends again and writes 4.
        EXPECT_EQ(data->m_nPendingRankTab, c.kind != 0 ? 99 : 4);
        // Drops the second request of tab 4, so that a case added after it would start with
        // nothing left over.
        takeRequests();
    }
}

TEST_F(RankTabs, ACallThatSendsNothingLeavesThePendingTabOfTheRequestInFlight) {
    makeFresh(tessel::REFRESH_RANK_TAB1);
    const size_t before = queue->queuedCount();
    // Called directly and not through send(), so nothing pumps the queue and the request stays in
    // it during the calls below.
    EXPECT_EQ(data->onRequestRankList(0, false), 1);
    ASSERT_EQ(queue->queuedCount(), before + 1) << "tab 0's request waits in the queue";
    // Three ways to send nothing: tab 1 is fresh, and 7 and -1 are no tabs. If any of them wrote
    // the pending tab, the reply for tab 0 would be filed under the wrong one.
    EXPECT_EQ(data->onRequestRankList(1, false), 0);
    EXPECT_EQ(data->onRequestRankList(7, false), 0);
    EXPECT_EQ(data->onRequestRankList(-1, false), 0);
    EXPECT_EQ(data->m_nPendingRankTab, 0) << "tab 0's reply is filed under tab 0";
    EXPECT_EQ(queue->queuedCount(), before + 1);
    // An empty call queues nothing, but send() still pumps until the queue is empty, which
    // delivers the request of tab 0.
    send([] {});
    EXPECT_EQ(commands(takeRequests()), (std::vector<uint32_t>{71}));
}

} // namespace
} // namespace plumbing
