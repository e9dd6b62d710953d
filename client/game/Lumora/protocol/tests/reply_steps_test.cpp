// The reply steps as every routed handler takes them: which replies apply their
// change notification on which path, which error paths decode, what a reply
// that does not decode leaves behind (a snapshot of the whole model), the store
// steps shared by several handlers, and the snapshot itself.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ArenaMsg.h"
#include "CampaignMsg.h"
#include "GeneralMsg.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "ReplyBuilders.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "GiftMsg.h"
#include "ShopMsg.h"
#include "SmallWorld.h"
#include "StandinFrames.h"
#include "TC_Base64.h"

using namespace tessel;

namespace {

// Replies that never apply a notification, and those that apply it on success
// only (201 also with its status 1040, below).
const std::set<int> kNeverNotify = {2,  3,  301, 4,  5,  6,  110, 111, 132, 243, 90, 92,  38,  43,  54,
                                    55, 56, 60,  72, 73, 75, 76,  80,  82,  107, 214, 58, 59,  64,  69,  71,
                                    94, 96, 102, 245, 246, 138, 244, 250, 149, 150, 151, 152, 153, 154,
                                    155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 166, 167, 168, 169,
                                    170, 171, 173, 174, 103, 105, 177, 178, 179, 180, 185, 195, 186, 193,
                                    194, 183, 189, 197, 198, 199, 57,  256, 261, 263, 264, 265, 266, 267,
                                    268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 257, 262};
// Replies that apply the notify the model already holds (their record carries none).
const std::set<int> kHeldNotify = {257, 262};
const std::set<int> kNotifyOnSuccessOnly = {118, 120, 112, 115, 117, 121, 202, 203, 218, 201, 251, 252, 114};
// Replies whose data is one int32 at tag 0: data without tag 0 gives 0.
const std::set<int> kBareInt32 = {250, 185, 195};
// Replies whose error path does not decode.
const std::set<int> kDecodeOnSuccessOnly = {2,  3,  301, 6,  132, 56, 60, 72, 73,  75,  76,
                                            80, 82, 107, 251, 252, 58, 59, 64, 96, 102, 245, 246, 250, 183, 189, 199,
                                            256, 261, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274,
                                            275, 276, 277, 278};

const int32_t kYuanBaoItem = 10001;

ORVL::TDataNotify itemNotify(int32_t itemId, const char* count) {
    ORVL::TDataNotify n;
    n.changes[2][itemId] = count;
    return n;
}

int32_t itemCount(CommData& data, int32_t itemId) {
    auto it = data.m_stLoginData.items.find(itemId);
    return it == data.m_stLoginData.items.end() ? -1 : it->second;
}

enum class Variant { kStandard, kDecodingOnSuccessOnly, kWithoutNotification, kNotifyOnSuccessOnly, kUpdateWithoutCopy };

// Runs the steps of one variant on a reply frame, outside the dispatch, so each
// variant can be seen alone: the record carries a notify and an item list. A
// decode failure yields the dispatcher's code. hooks lists the hooks that ran.
int32_t runVariant(CommData& data, Variant variant, const std::string& jce, int16_t status,
                   std::vector<std::string>& hooks) {
    using Out = ORVL::TAddItemByClientParamOut;
    OrvlProtocol reply = ReplyHarness::replyFrame(CMD_ADD_ITEM, 1, jce, status);
    TProtocolParseResult result;
    ReplySteps<Out> steps(data, reply, result);
    steps.beforeDecode([&hooks](int16_t) { hooks.push_back("before"); })
        .beforeNotify([&hooks](Out&) { hooks.push_back("beforeNotify"); })
        .payload([&hooks](Out&) { hooks.push_back("payload"); })
        .onError([&hooks](Out&, int16_t) { hooks.push_back("error"); });
    try {
        switch (variant) {
        case Variant::kStandard:
            steps.standard();
            break;
        case Variant::kDecodingOnSuccessOnly:
            steps.decodingOnSuccessOnly();
            break;
        case Variant::kWithoutNotification:
            steps.withoutNotification();
            break;
        case Variant::kNotifyOnSuccessOnly:
            steps.notificationOnSuccessOnly();
            break;
        case Variant::kUpdateWithoutCopy:
            steps.updateWithoutCopy();
            break;
        }
    } catch (const std::exception&) {
        return ProtocolData::kDecodeFailedCode;
    }
    return result.code;
}

class ReplyStepsTest : public ::testing::Test {
protected:
    void SetUp() override { freshWorld(); }
    void freshWorld() {
        bench.freshModel();
        bench.fillSmallWorld();
    }
    ReplyHarness bench;
};

} // namespace

TEST_F(ReplyStepsTest, EveryBuiltHandlerHasAReplyBuilderAndEveryBuilderAHandler) {
    std::vector<int> handled;
    for (int cmd = kFirstRoutedCmd; cmd <= kLastRoutedCmd; ++cmd) {
        const TCommandRoute* route = findCommandRoute(cmd);
        if (route != nullptr && route->route == ROUTE_HANDLER)
            handled.push_back(cmd);
    }
    EXPECT_EQ(replyBuilderCmds().size(), 254u);
    std::vector<int> built = replyBuilderCmds();
    std::sort(built.begin(), built.end());
    EXPECT_EQ(handled, built);
}

// One row per routed id: status 7 and status 0 with the default reply carrying
// {2: {10001: "5"}}, and status 7 with data that does not decode.
TEST_F(ReplyStepsTest, VariantMatrix) {
    const ORVL::TDataNotify notify = itemNotify(kYuanBaoItem, "5");
    for (int cmd : replyBuilderCmds()) {
        SCOPED_TRACE(cmd);
        const bool never = kNeverNotify.count(cmd) != 0;
        const bool successOnly = kNotifyOnSuccessOnly.count(cmd) != 0;

        freshWorld();
        bench.arm(cmd);
        EXPECT_EQ(bench.replyDefault(cmd, notify, 7).code, 7);
        EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem) == 5, !never && !successOnly);

        freshWorld();
        bench.arm(cmd);
        EXPECT_EQ(bench.replyDefault(cmd, notify, 0).code, 0);
        EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem) == 5, !never);

        freshWorld();
        bench.arm(cmd);
        // A bare int32 decodes from these bytes too (as 0).
        const bool errorPathFails = kDecodeOnSuccessOnly.count(cmd) == 0 && kBareInt32.count(cmd) == 0;
        EXPECT_EQ(bench.replyData(cmd, std::string("\xFF\xFF", 2), 7).code,
                  errorPathFails ? ProtocolData::kDecodeFailedCode : 7);
    }
}

// A notify left in the model by an earlier reply is applied only by the replies
// that apply the held notify, on either status when they have data; every other
// reply applies its own notify or none.
TEST_F(ReplyStepsTest, OnlyTheHeldNotifyRepliesApplyTheNotifyTheModelHolds) {
    for (int cmd : replyBuilderCmds()) {
        for (int16_t status : {0, 7}) {
            SCOPED_TRACE(testing::Message() << cmd << " status " << status);
            freshWorld();
            bench.data().m_stDataNotify = itemNotify(kYuanBaoItem, "5");
            bench.arm(cmd);
            EXPECT_EQ(bench.replyDefault(cmd, ORVL::TDataNotify(), status).code, status);
            EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem) == 5, kHeldNotify.count(cmd) != 0);
        }
    }
}

// The replies that store on one particular error status, and the mystery shop's
// server time, which every reply of the shop with data brings, whatever its status.
TEST_F(ReplyStepsTest, StatusesThatStillStoreAndTheMysteryShopClock) {
    const ORVL::TDataNotify notify = itemNotify(kYuanBaoItem, "5");
    for (int16_t status : {1040, 1041}) {
        SCOPED_TRACE(status);
        freshWorld();
        ORVL::TGetMysticShopItemListParamOut list;
        list.serverTime = 2000000;
        list.refreshTime = 1999000;
        list.notify = notify;
        bench.arm(CMD_REFRESH_MYSTERY_SHOP);
        EXPECT_EQ(bench.reply(CMD_REFRESH_MYSTERY_SHOP, list, status).code, status);
        EXPECT_EQ(bench.data().m_nServerTime, 2000000);
        EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem) == 5, status == 1040);
        EXPECT_EQ(bench.data().m_stProfile.mysteryShopRefreshTime, status == 1040 ? 1999000 : 0);
    }

    auto clockOf = [this](int cmd, int16_t status, const std::string& data) {
        freshWorld();
        bench.arm(cmd);
        EXPECT_EQ(bench.replyData(cmd, data, status).code, status);
        return bench.data().m_nServerTime;
    };
    ORVL::TGetMysticShopItemListParamOut list;
    list.serverTime = 3000000;
    ORVL::TBuyMysticShopItemParamOut item;
    item.serverTime = 3000000;
    ORVL::TBuyMysticShopGemParamOut gem;
    gem.serverTime = 3000000;
    const std::pair<int, std::string> shops[] = {{CMD_REFRESH_MYSTERY_SHOP, taf::jceBytes(list)},
                                                 {CMD_SUPER_REFRESH_MYSTERY_SHOP, taf::jceBytes(list)},
                                                 {CMD_BUY_MYSTERY_ITEM, taf::jceBytes(item)},
                                                 {CMD_BUY_GEM, taf::jceBytes(gem)}};
    for (const auto& [cmd, data] : shops) {
        SCOPED_TRACE(cmd);
        EXPECT_EQ(clockOf(cmd, 0, data), 3000000);
        EXPECT_EQ(clockOf(cmd, 7, data), 3000000);
        EXPECT_EQ(clockOf(cmd, 7, ""), 0);
    }

    // The sign-in with 1130 keeps the streak and the awards, not the notify.
    for (int16_t status : {1130, 7}) {
        SCOPED_TRACE(status);
        freshWorld();
        ORVL::TDailySignInParamOut signIn;
        signIn.signIn.signedDays = 4;
        signIn.awards.resize(2);
        signIn.notify = notify;
        bench.arm(CMD_DATING_QUEEN);
        EXPECT_EQ(bench.reply(CMD_DATING_QUEEN, signIn, status).code, status);
        EXPECT_EQ(bench.data().m_stProfile.continueSignIn.signedDays, status == 1130 ? 4 : 0);
        EXPECT_EQ(bench.data().m_vSignInAwards.size(), status == 1130 ? 2u : 0u);
        EXPECT_NE(itemCount(bench.data(), kYuanBaoItem), 5);
    }

    // The beauty-count award and the stunt decode nothing on an error status.
    for (int cmd : {CMD_BEAUTY_CNT_AWARD, CMD_BEAUTY_STUNT}) {
        SCOPED_TRACE(cmd);
        freshWorld();
        bench.arm(cmd);
        const CommDataSnapshot before = bench.snapshot();
        EXPECT_EQ(bench.replyDefault(cmd, notify, 7).code, 7);
        EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>());
    }
}

// Status 0 with data that does not decode fails every handler before it stores
// anything; only the writes made before the decode remain.
TEST_F(ReplyStepsTest, AReplyThatDoesNotDecodeChangesNothingButTheWritesBeforeTheDecode) {
    const std::string undecodable[] = {std::string(), std::string("\xFF\xFF", 2)};
    for (int cmd : replyBuilderCmds()) {
        for (const std::string& data : undecodable) {
            if (kBareInt32.count(cmd) != 0)
                continue;
            SCOPED_TRACE(testing::Message() << cmd << " with " << data.size() << " bytes");
            freshWorld();
            bench.data().m_nResumeVitResult = 9;
            bench.data().m_nResumeEnergyResult = 9;
            bench.data().m_vNewYearAwards.resize(1);
            bench.arm(cmd);
            const CommDataSnapshot before = bench.snapshot();
            EXPECT_EQ(bench.replyData(cmd, data, 0).code, ProtocolData::kDecodeFailedCode);
            std::vector<std::string> expected;
            if (cmd == CMD_RESUME_VIT)
                expected = {"m_nResumeVitResult"};
            if (cmd == CMD_RESUME_ENERGY)
                expected = {"m_nResumeEnergyResult"};
            if (cmd == CMD_OFFLINE_EXP)
                expected = {"m_nStampProfileExt"};
            if (cmd == CMD_NEW_YEAR_TURN_TABLE)
                expected = {"m_vNewYearAwards"};
            if (cmd == CMD_READ_MSG)
                expected = {"m_nStampPersonalMsg"};
            EXPECT_EQ(bench.snapshot().changedSince(before), expected);
        }
    }
    EXPECT_EQ(bench.data().m_nStampProfileExt, 0) << "the last reply was not 108";
}

// An int32 absent from the data reads as 0, so empty data (or data whose first
// field has another tag) is a valid reply of 0.
TEST_F(ReplyStepsTest, BareInt32RepliesReadZeroFromDataWithoutTagZero) {
    const std::pair<int, int32_t*> rows[] = {{CMD_QUERY_RANK_ITEM_COUNT, &bench.data().m_nRankItemCount},
                                             {CMD_DISS_LEAGUE, &bench.data().m_stLeagueData.dissolveTime},
                                             {CMD_CANCEL_DISSOLUTION, &bench.data().m_stLeagueData.dissolveTime}};
    ASSERT_EQ(kBareInt32.size(), sizeof(rows) / sizeof(rows[0]));
    for (const auto& [cmd, member] : rows) {
        for (const std::string& data : {std::string(), std::string("\xFF\xFF", 2)}) {
            SCOPED_TRACE(testing::Message() << cmd << " with " << data.size() << " bytes");
            ASSERT_EQ(kBareInt32.count(cmd), 1u);
            *member = 9;
            bench.arm(cmd);
            EXPECT_EQ(bench.replyData(cmd, data, 0).code, 0);
            EXPECT_EQ(*member, 0);
        }
    }
}

// Each variant alone: the item the reply's notify sets (5), or the one the
// model held before (3), or none (100); the hooks that run; the code.
TEST_F(ReplyStepsTest, EachVariantDecodesAndAppliesWhereItSays) {
    using V = Variant;
    struct Row {
        V variant;
        int16_t status;
        int32_t item;
        std::vector<std::string> hooks;
    } rows[] = {
        {V::kStandard, 0, 5, {"before", "beforeNotify", "payload"}},
        {V::kStandard, 7, 5, {"before", "error"}},
        {V::kDecodingOnSuccessOnly, 0, 100, {"before", "beforeNotify", "payload"}},
        {V::kDecodingOnSuccessOnly, 7, 100, {"before"}},
        {V::kWithoutNotification, 0, 100, {"before", "beforeNotify", "payload"}},
        {V::kWithoutNotification, 7, 100, {"before", "error"}},
        {V::kNotifyOnSuccessOnly, 0, 5, {"before", "beforeNotify", "payload"}},
        {V::kNotifyOnSuccessOnly, 7, 100, {"before", "error"}},
        {V::kUpdateWithoutCopy, 0, 3, {"before", "beforeNotify", "payload"}},
        {V::kUpdateWithoutCopy, 7, 3, {"before", "error"}},
    };
    ORVL::TAddItemByClientParamOut reply;
    reply.notify = itemNotify(kYuanBaoItem, "5");
    const std::string jce = taf::jceBytes(reply);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.variant) << " status " << row.status);
        freshWorld();
        bench.data().m_stDataNotify = itemNotify(kYuanBaoItem, "3"); // held from an earlier reply
        std::vector<std::string> hooks;
        EXPECT_EQ(runVariant(bench.data(), row.variant, jce, row.status, hooks), row.status);
        EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem), row.item);
        EXPECT_EQ(hooks, row.hooks);

        // Without data the error path decodes nothing; with status 0 the decode fails.
        hooks.clear();
        EXPECT_EQ(runVariant(bench.data(), row.variant, "", 7, hooks), 7);
        EXPECT_EQ(hooks, std::vector<std::string>{"before"});
        hooks.clear();
        EXPECT_EQ(runVariant(bench.data(), row.variant, "", 0, hooks), ProtocolData::kDecodeFailedCode);
        EXPECT_EQ(hooks, std::vector<std::string>{"before"});
    }
}

// A bare reply: the one value at tag 0 is required.
TEST_F(ReplyStepsTest, ABareReplyReadsItsValueAtTagZero) {
    TBareReply<std::vector<ORVL::TPveMapAward>> list;
    list.value.resize(2);
    list.value[1].taken = true;
    TBareReply<std::vector<ORVL::TPveMapAward>> back;
    ProtocolData::stringDecode(taf::jceBytes(list), back);
    ASSERT_EQ(back.value.size(), 2u);
    EXPECT_TRUE(back.value[1].taken);

    TBareReply<ORVL::TPrestigeInfo> record;
    EXPECT_THROW(ProtocolData::stringDecode(std::string(), record), taf::JceDecodeRequireNotExist);
    EXPECT_THROW(decodeReply("not base64!", record), taf::JceDecodeException);
}

// The reputation award without the configuration check, alike through the plain
// and the graded boss fight: an unheld sect is gained at level 1 without books
// and marked new, a held one only gains the points; a second award is ignored.
TEST_F(ReplyStepsTest, FirstReputationAwardGainsOrRaisesTheSect) {
    const int32_t newSect = 202;
    for (int cmd : {CMD_PK_PVE_LVL_BOSS, CMD_PK_PVE_LVL_BOSS_STAR}) {
        SCOPED_TRACE(cmd);
        freshWorld();
        std::vector<ORVL::TAwardCF> awards(3);
        awards[0].type = ORVL::AWARD_REPUTATION;
        awards[0].id = newSect;
        awards[0].count = 30;
        awards[1].type = ORVL::AWARD_REPUTATION;
        awards[1].id = SmallWorld::kSectId;
        awards[1].count = 7;
        awards[2] = awards[1];
        auto fight = [&](std::vector<ORVL::TAwardCF> list) {
            bench.arm(cmd);
            if (cmd == CMD_PK_PVE_LVL_BOSS) {
                ORVL::TPkPveLvlBossParamOut out;
                out.pkReport.awards = list;
                return bench.reply(cmd, out).code;
            }
            ORVL::TPkNewPveLvlBossHighGradeParamOut out;
            out.hasGeneral = false;
            out.pkReport.awards = list;
            return bench.reply(cmd, out).code;
        };
        ASSERT_EQ(fight(awards), 0);
        auto& prestiges = bench.data().m_stLoginData.prestiges;
        ASSERT_EQ(prestiges.count(newSect), 1u);
        EXPECT_EQ(prestiges[newSect].prestige, 30);
        EXPECT_EQ(prestiges[newSect].auxValue, 1);
        EXPECT_TRUE(prestiges[newSect].books.empty());
        EXPECT_EQ(bench.data().m_mapNewSects[newSect], 1);
        EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, SmallWorld::kPrestige) << "only the first award counts";

        ASSERT_EQ(fight({awards[1], awards[0]}), 0);
        EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, SmallWorld::kPrestige + 7);
        EXPECT_EQ(prestiges[SmallWorld::kSectId].books.size(), 1u);
        EXPECT_EQ(bench.data().m_mapNewSects.count(SmallWorld::kSectId), 0u);
        EXPECT_EQ(prestiges[newSect].prestige, 30);
    }
}

// A grid refresh whose purchase bought nothing of the second currency: the grid
// and the purchase result are stored, the balance stays.
TEST_F(ReplyStepsTest, GridRefreshStoresThePurchaseButKeepsTheBalanceWithoutItsFlag) {
    bench.data().m_stLoginData.yuanBaoExtra = 40;
    ORVL::TUseRefreshMatrixItemParamOut out;
    out.rankBattle.grid.resize(1);
    out.rankBattle.grid[0].resize(2);
    out.buyResult.balanceFlag = 0;
    out.buyResult.saleItemId = 5;
    out.buyResult.buyStatus.boughtCount = 2;
    out.buyResult.newBalance = 999;
    out.buyResult.itemChanges.resize(1);
    bench.arm(CMD_REFRESH_JU_ZHEN);
    ASSERT_EQ(bench.reply(CMD_REFRESH_JU_ZHEN, out).code, 0);
    EXPECT_EQ(bench.data().juZhenGrid().size(), 1u);
    EXPECT_EQ(bench.data().juZhenGrid()[0].size(), 2u);
    EXPECT_EQ(bench.data().m_stBuyItemResult.saleItemId, 5);
    EXPECT_EQ(bench.data().m_stBuyItemResult.itemChanges.size(), 1u);
    EXPECT_EQ(bench.data().m_mapBuyStatus[5].boughtCount, 2);
    EXPECT_EQ(bench.data().m_stLoginData.yuanBaoExtra, 40);
}

// A notify naming changed generals asks for their details at once: one command
// 56 for all of them, through the registered queue, with no scene and no waiting
// indicator.
TEST_F(ReplyStepsTest, ChangedGeneralsOfANotifyAreQueriedThroughTheRegisteredQueue) {
    RecordingQueue& queue = bench.recordRequests();
    ORVL::TDataNotify notify;
    notify.changes[4][9] = "";
    notify.changes[4][3] = "";
    bench.arm(CMD_ENTER_PVE_MAP);
    ASSERT_EQ(bench.replyDefault(CMD_ENTER_PVE_MAP, notify).code, 0);
    ASSERT_EQ(queue.tasks.size(), 1u);
    EXPECT_EQ(queue.tasks[0].cmd, CMD_QUERY_PET_INFO_BAT);
    EXPECT_FALSE(queue.tasks[0].showWaiting);
    EXPECT_FALSE(queue.tasks[0].silent);
    OrvlProtocol::packc frame;
    standin::decodeRequestFrame(taf::TC_Base64::decode(queue.tasks[0].request), frame);
    EXPECT_EQ(frame.stCallRpcFunCS.stCmdInfo.cmd, static_cast<uint32_t>(CMD_QUERY_PET_INFO_BAT));
    EXPECT_EQ(frame.loginToken, "small-world");
    ORVL::TQueryGeneralInfoBatParamIn sent;
    ProtocolData::stringDecode(taf::TC_Base64::decode(frame.stCallRpcFunCS.params), sent);
    EXPECT_EQ(sent.uid, std::to_string(SmallWorld::kUid));
    EXPECT_EQ(sent.generalIds, (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(bench.data().m_vChangedGeneralIds, (std::vector<int32_t>{3, 9}));

    // Ids that do not fit one request frame are not asked for; the reply still applies.
    ORVL::TDataNotify many;
    for (int32_t id = 1; id <= 3000; ++id)
        many.changes[4][id] = "";
    many.changes[2][kYuanBaoItem] = "4";
    bench.arm(CMD_ENTER_PVE_MAP);
    ASSERT_EQ(bench.replyDefault(CMD_ENTER_PVE_MAP, many).code, 0);
    EXPECT_EQ(queue.tasks.size(), 1u);
    EXPECT_EQ(itemCount(bench.data(), kYuanBaoItem), 4);

    // Without a queue nothing is built.
    ProtocolData::setRequestQueue(nullptr);
    bench.arm(CMD_ENTER_PVE_MAP);
    ASSERT_EQ(bench.replyDefault(CMD_ENTER_PVE_MAP, notify).code, 0);
    EXPECT_EQ(bench.data().getLastRequestIdByCmd(CMD_QUERY_PET_INFO_BAT), 1);
}

TEST(SaturatingAdd, HoldsTheSumToTheInt32Range) {
    EXPECT_EQ(saturatingAdd(2, 3), 5);
    EXPECT_EQ(saturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(saturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(saturatingAdd(INT32_MAX, INT32_MIN), -1);
}

TEST(SaturatingSub, HoldsTheDifferenceToTheInt32Range) {
    EXPECT_EQ(saturatingSub(5, 3), 2);
    EXPECT_EQ(saturatingSub(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(saturatingSub(-1, INT32_MIN), INT32_MAX);
    EXPECT_EQ(saturatingSub(-2, INT32_MAX), INT32_MIN);
    EXPECT_EQ(saturatingSub(INT32_MIN, INT32_MIN), 0);
}

// The snapshot holds every data member the model declares (but its protocol
// client pointer and its private rank lists, which it reads through their
// accessors), and sees a change in any of them.
TEST(CommDataSnapshotTest, CoversEveryMemberOfTheModel) {
    std::ifstream in(LUMORA_COMM_DATA_HEADER);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string header = text.str();
    const std::string body = header.substr(header.find("class CommData {"));
    const std::string publicPart = body.substr(0, body.find("\nprivate:"));
    // A declaration line: a type, the member name, then its initialiser or the end.
    std::set<std::string> declared;
    const std::regex member(R"(^\s+[\w:<>, *]+?[\s*](m_\w+)(\[\d+\])?\s*(=|;))");
    std::istringstream lines(publicPart);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, member))
            declared.insert(m[1]);
    }
    declared.erase("m_pProtocolData");
    ASSERT_GT(declared.size(), 200u);

    ReplyHarness bench;
    const std::vector<std::string> names = bench.snapshot().memberNames();
    const std::set<std::string> held(names.begin(), names.end());
    for (const std::string& name : declared)
        EXPECT_EQ(held.count(name), 1u) << name << " is not in the snapshot";
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_EQ(held.count("rankListByTab(" + std::to_string(tab) + ")"), 1u);

    const CommDataSnapshot before = bench.snapshot();
    bench.data().m_vMsgRecordsByKind[3].resize(1);
    bench.data().m_stGuideJump.arg2 = 4;
    bench.data().rankExtraByTab(2).position = 8;
    bench.data().m_mapEquipStoreByType[1].push_back(TEquipmentSort());
    EXPECT_EQ(bench.snapshot().changedSince(before),
              (std::vector<std::string>{"m_mapEquipStoreByType", "m_stGuideJump", "m_vMsgRecordsByKind",
                                        "rankExtraByTab(2)"}));
}
