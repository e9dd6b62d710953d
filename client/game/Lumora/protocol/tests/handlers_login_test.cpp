// The login, entry and configuration replies: the session token and zone every
// later frame carries, what entering the game and creating a role store on each
// path, the configuration blob in its two packings and when it does not
// inflate, the server time, and the profile, patch and gate replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandTable.h"
#include "ConfBuilder.h"
#include "LocalRecordFile.h"
#include "LoginMsg.h"
#include "PlayerFixtures.h"
#include "ProfileExt.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "ZipCompress.h"

using namespace tessel;

namespace {

// Local seconds of the bench's clock (1000000 ms).
const int32_t kLocalSeconds = 1000;

// Reads in binary so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, so tests that care about a missing file check for its existence instead.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// GoogleTest builds a new fixture for every test, so no test sees the model another one left. A
// loop inside one test does share the model and has to reset what it checks.
class LoginHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    std::string gtion() { return bench.dataDir() + "/gtion"; }
    std::string versionTxt() { return bench.dataDir() + "/version.txt"; }
    // The configuration cache as a later start reads it.
    ORVL::TConfData cachedConf() {
        ORVL::TConfData conf;
        // A function that returns a value cannot use ASSERT_TRUE, so a failed load is recorded
        // here and the caller goes on with whatever conf then holds.
        EXPECT_TRUE(loadFromFile(gtion(), conf));
        return conf;
    }
    // The frame fields the next request would carry.
    OrvlProtocol nextFrame() {
        OrvlProtocol frame;
        bench.protocol().fillClientInfo(frame, CMD_ENTER_GAME);
        return frame;
    }
    // Builds one body for both entering the game and creating a role. The blob is passed in
    // already packed, and an empty string means no configuration. No server time is set here, so a
    // test that needs one adds it.
    ORVL::TEnterGameParamOut enterReply(const std::string& configBlob) {
        ORVL::TEnterGameParamOut out = ORVL::fixtures::EnterGameBuilder()
                                           .profile(ORVL::fixtures::ProfileDbBuilder().roleName("新人").build(), 300)
                                           .loginData(SmallWorld::loginData())
                                           .configData(configBlob)
                                           .randomNames({"甲", "乙"})
                                           .build();
        // Set on the built reply; entering the game is expected to copy it to value5 of the
        // profile brief, next to the 300 that becomes nextLevelExp.
        out.profile.aux5 = 55;
        return out;
    }

    ReplyHarness bench;
    // Points into bench, which owns the model; it is set in SetUp and valid as long as the fixture
    // lives.
    CommData* data = nullptr;
};

// Carries no equipment table on purpose: the sword of the small world can then only survive if the
// received configuration is merged into the stored one instead of replacing it.
ORVL::TConfData receivedConf() {
    return ConfBuilder().value0(42).item(777, "新物").commConf("k", "v").build();
}

} // namespace

// The zone is the first recent one, else the first listed server, else the stored one. With recent
// {7, 3} and servers {1, 5} it becomes 7; without recent zones it becomes 1; with both lists empty
// the 9 set beforehand stays. All three login commands must behave alike.
TEST_F(LoginHandlersTest, LoginTakesTheTokenAndPicksTheZoneEveryLaterFrameCarries) {
    struct Case {
        std::vector<int32_t> recent;
        std::vector<int32_t> servers;
        bool token;
        int32_t zone;
    } cases[] = {
        {{7, 3}, {1, 5}, true, 7}, {{}, {1, 5}, true, 1}, {{}, {}, false, 9}, // neither list: the zone stays
    };
    for (int cmd : {CMD_LOGIN, CMD_REGISTER, CMD_SDK_LOGIN}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << cmd << " zone " << c.zone);
            // The model is shared by all nine passes, so zone and token are put back to values no
            // reply sends. A kept zone then shows as 9 and a kept token as "old".
            data->m_nZoneId = 9;
            data->m_sLoginToken = "old";
            ORVL::TLoginParamOut out;
            // The uid is above 2147483647, the largest signed 32-bit value, so the byte comparison
            // below also covers an id that does not fit one.
            out.uid = 4000000001u;
            if (c.token)
                out.sessionInfo["token"] = "T";
            out.sessionInfo["other"] = "x";
            for (int32_t id : c.servers) {
                ORVL::TServerCF row;
                row.zoneId = id;
                out.servers.push_back(row);
            }
            out.userProfile.recentZoneIds = c.recent;
            out.latestVersion = 2201;
            out.downloadUrl = "http://d";
            bench.arm(cmd);
            // The SDK login reply has the login reply's layout, so the same bytes serve.
            ASSERT_EQ(bench.reply(cmd, out).code, 0);
            // A reply without a token clears the stored one; the old token must not travel on in
            // later frames.
            EXPECT_EQ(data->m_sLoginToken, c.token ? "T" : "");
            EXPECT_EQ(data->m_nZoneId, c.zone);
            // Comparing the encoded bytes covers every encoded field of the stored reply without
            // naming each.
            EXPECT_EQ(taf::jceBytes(data->m_stLoginParam), taf::jceBytes(out));
            const OrvlProtocol frame = nextFrame();
            EXPECT_EQ(frame.stPackc.loginToken, c.token ? "T" : "");
            EXPECT_EQ(frame.stPackc.serverId, c.zone);
        }
    }
}

// Status 2 is passed back as the result, yet the configuration in the body still counts. The body
// also holds a full new player, which must be ignored.
TEST_F(LoginHandlersTest, EnterGameWithStatusTwoMergesAndSavesTheConfigurationAndKeepsThePlayer) {
    // Taken before arm(), which records the request id, so m_mapRequestIdsByCmd belongs in the
    // expected list below. Tests that arm first do not see it.
    const CommDataSnapshot before = bench.snapshot();
    bench.arm(CMD_ENTER_GAME);
    EXPECT_EQ(bench.reply(CMD_ENTER_GAME, enterReply(confGzip(receivedConf())), 2).code, 2);
    EXPECT_EQ(data->m_vRandomNames, (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(data->m_stConfData.value0, 42);
    EXPECT_EQ(data->m_stConfData.itemInfos.count(777), 1u);
    EXPECT_EQ(data->m_stConfData.equipments.count(SmallWorld::kSwordId), 1u) << "a table not sent stays";
    EXPECT_EQ(cachedConf().itemInfos.count(777), 1u);
    // The list is exact: a profile, login data or server time stored by mistake would appear in it
    // and fail the test.
    EXPECT_EQ(bench.snapshot().changedSince(before),
              (std::vector<std::string>{"m_mapRequestIdsByCmd", "m_stConfData", "m_vRandomNames"}));
}

// Sends the same valid configuration as the status 2 test, so only the status can be the reason
// that neither the model nor the cache file takes it.
TEST_F(LoginHandlersTest, EnterGameWithAnotherErrorStatusStoresOnlyTheRoleNames) {
    bench.arm(CMD_ENTER_GAME);
    const CommDataSnapshot before = bench.snapshot();
    EXPECT_EQ(bench.reply(CMD_ENTER_GAME, enterReply(confGzip(receivedConf())), 5).code, 5);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{"m_vRandomNames"});
    EXPECT_FALSE(std::filesystem::exists(gtion()));
}

TEST_F(LoginHandlersTest, EnterGameStoresThePlayerAndBuildsItsViews) {
    // The views are emptied first, so the sizes checked at the end can only come from this reply
    // rebuilding them.
    data->m_vEquipGrid.clear();
    data->m_mapFatesByGeneral.clear();
    data->m_vEquipStore.clear();
    data->m_mapEquipPool.clear();
    data->m_nCurrentMapId = 1;
    ORVL::TEnterGameParamOut out = enterReply(confZlib(receivedConf()));
    // Map 6 gets one pass, and the current map is expected to move from 1 to 6 because of it.
    out.profile.profileDb.pveStat.maps[6].passedCount = 1;
    out.serverTime = 1700000000;
    bench.arm(CMD_ENTER_GAME);
    ASSERT_EQ(bench.reply(CMD_ENTER_GAME, out).code, 0);
    EXPECT_EQ(data->m_stProfile.roleName, "新人");
    EXPECT_EQ(data->m_stProfileBrief.nextLevelExp, 300);
    EXPECT_EQ(data->m_stProfileBrief.value5, 55);
    EXPECT_EQ(taf::jceBytes(data->m_stLoginData), taf::jceBytes(out.loginData));
    EXPECT_EQ(data->m_nServerTime, 1700000000);
    // The offset is server seconds minus local seconds: 1700000000 - 1000 = 1699999000.
    EXPECT_EQ(data->m_llServerTimeOffset, 1700000000 - kLocalSeconds);
    EXPECT_EQ(data->m_nCurrentMapId, 6);
    EXPECT_EQ(data->m_vEquipGrid.size(), 2u);
    EXPECT_EQ(data->m_mapFatesByGeneral[SmallWorld::kFateId].size(), 2u);
    EXPECT_EQ(data->m_vEquipStore.size(), 2u);
    EXPECT_EQ(data->m_mapEquipPool.size(), 1u);
    EXPECT_EQ(data->m_vRandomNames.size(), 2u);
    EXPECT_EQ(data->m_stConfData.value0, 42);
}

// An absent time taken as 0 would turn the offset into 0 - 1000 = -1000. The two stored values are
// unrelated to each other, so recomputing either from the other would show as well.
TEST_F(LoginHandlersTest, EnterGameWithoutAServerTimeKeepsTheOffset) {
    data->m_llServerTimeOffset = 1234;
    data->m_nServerTime = 5678;
    bench.arm(CMD_ENTER_GAME);
    ASSERT_EQ(bench.reply(CMD_ENTER_GAME, enterReply("")).code, 0);
    EXPECT_EQ(data->m_llServerTimeOffset, 1234);
    EXPECT_EQ(data->m_nServerTime, 5678);
    EXPECT_EQ(data->m_stProfile.roleName, "新人");
}

TEST_F(LoginHandlersTest, CreateRoleTakesNeitherTheTimeNorTheConfiguration) {
    data->m_llServerTimeOffset = 1234;
    // The body does hold a configuration and a time, so their absence from the model afterwards
    // shows that this command ignores them.
    ORVL::TEnterGameParamOut out = enterReply(confGzip(receivedConf()));
    out.serverTime = 1700000000;
    bench.arm(CMD_CREATE_ROLE);
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.reply(CMD_CREATE_ROLE, out).code, 0);
    const std::vector<std::string> changed = bench.snapshot().changedSince(before);
    // Only the members that must stay are looked up, because a created role rightly changes the
    // profile and other members.
    for (const char* kept : {"m_llServerTimeOffset", "m_nServerTime", "m_stConfData"})
        EXPECT_EQ(std::count(changed.begin(), changed.end(), kept), 0) << kept;
    EXPECT_EQ(data->m_stProfile.roleName, "新人");
    EXPECT_EQ(data->m_vRandomNames.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(gtion()));

    // A refused name brings only a fresh list of names.
    out.randomNames = {"丙"};
    bench.arm(CMD_CREATE_ROLE);
    // A second snapshot is needed since the created role has already changed the model; this one
    // isolates the refused attempt.
    const CommDataSnapshot refused = bench.snapshot();
    EXPECT_EQ(bench.reply(CMD_CREATE_ROLE, out, 17).code, 17);
    EXPECT_EQ(bench.snapshot().changedSince(refused), std::vector<std::string>{"m_vRandomNames"});
}

// Both packings a server uses merge the configuration and rewrite the cache and
// the version file; the module-configuration reply also takes the server time.
TEST_F(LoginHandlersTest, ModuleConfigurationInGzipOrZlibMergesAndRewritesTheCache) {
    for (bool zlib : {false, true}) {
        SCOPED_TRACE(zlib ? "zlib" : "gzip");
        // Both files are removed before each pass, otherwise the zlib pass could succeed on what
        // the gzip pass wrote.
        std::filesystem::remove(gtion());
        std::filesystem::remove(versionTxt());
        ORVL::TGetVersionByModuleInfoParamOut out;
        out.configData = zlib ? confZlib(receivedConf()) : confGzip(receivedConf());
        out.serverTime = 1700000000;
        bench.arm(CMD_GET_MODULE_CONFIG);
        ASSERT_EQ(bench.reply(CMD_GET_MODULE_CONFIG, out).code, 0);
        EXPECT_EQ(data->m_stConfData.value0, 42);
        EXPECT_EQ(data->m_llServerTimeOffset, 1700000000 - kLocalSeconds);
        const ORVL::TConfData cached = cachedConf();
        EXPECT_EQ(cached.itemInfos.count(777), 1u);
        EXPECT_EQ(cached.equipments.count(SmallWorld::kSwordId), 1u) << "the whole merged configuration";
        // The match is exact, so the file holds the digits alone, without a line break.
        EXPECT_EQ(fileText(versionTxt()), "2201");
    }
}

// A blob that does not inflate is refused like one that does not decode: nothing
// merged, the cache left alone, one log line, and the reply fails; the role
// names entering the game stored before stay.
TEST_F(LoginHandlersTest, AConfigurationThatDoesNotInflateIsRefusedWhole) {
    ASSERT_TRUE(saveToFile(gtion(), data->m_stConfData));
    const std::string cacheBefore = fileText(gtion());
    // Changed only after the save, so memory and cache differ: the 3 shows that nothing was
    // merged, and a save from memory would alter the file bytes compared below.
    data->m_stConfData.value0 = 3;
    const CommDataSnapshot before = bench.snapshot();

    ORVL::TGetVersionByModuleInfoParamOut config;
    // Starts with the two gzip signature bytes, but the next byte is a space where gzip requires
    // compression method 8, so zlib reports a data error, -3.
    config.configData = "\x1f\x8b not a gzip stream";
    // The time comes with a refused configuration and is not taken either: neither server time
    // member appears in the list of changes below.
    config.serverTime = 1700000000;
    bench.arm(CMD_GET_MODULE_CONFIG);
    EXPECT_EQ(bench.reply(CMD_GET_MODULE_CONFIG, config).code, ProtocolData::kDecodeFailedCode);
    // Here the zlib header is valid and the failure comes one step later, in the first block,
    // whose length does not match its check value. The result is again -3.
    ORVL::TEnterGameParamOut enter = enterReply("\x78\x9c garbage");
    bench.arm(CMD_ENTER_GAME);
    // Status 2 is used because it reaches the configuration step; the decode failure then replaces
    // the 2 as the result.
    EXPECT_EQ(bench.reply(CMD_ENTER_GAME, enter, 2).code, ProtocolData::kDecodeFailedCode);

    EXPECT_EQ(data->m_stConfData.value0, 3);
    EXPECT_EQ(fileText(gtion()), cacheBefore);
    EXPECT_FALSE(std::filesystem::exists(versionTxt()));
    std::vector<std::string> changed = bench.snapshot().changedSince(before);
    EXPECT_EQ(changed, (std::vector<std::string>{"m_mapRequestIdsByCmd", "m_vRandomNames"}));
    const std::string log = bench.logText();
    EXPECT_NE(log.find("|CMD|6\t|DECODE_FAIL|configuration of command 6 does not inflate: zlib -3\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("|CMD|4\t|DECODE_FAIL|configuration of command 4 does not inflate: zlib -3\n"),
              std::string::npos)
        << log;
}

// An empty blob counts as no configuration, not as one that fails to inflate, so the reply
// succeeds and the rest of it is applied.
TEST_F(LoginHandlersTest, AnEmptyConfigurationBlobMergesAndSavesNothingButTheTimeIsTaken) {
    data->m_stConfData.value0 = 3;
    ORVL::TGetVersionByModuleInfoParamOut out;
    out.serverTime = 1700000000;
    bench.arm(CMD_GET_MODULE_CONFIG);
    ASSERT_EQ(bench.reply(CMD_GET_MODULE_CONFIG, out).code, 0);
    EXPECT_EQ(data->m_stConfData.value0, 3);
    EXPECT_FALSE(std::filesystem::exists(gtion()));
    EXPECT_EQ(data->m_nServerTime, 1700000000);
}

// The profile refresh replaces the profile and the login data, and leaves the
// views entering the game built (grid, store, pool, fates).
TEST_F(LoginHandlersTest, ProfileRefreshReplacesOnlyTheProfileAndTheLoginData) {
    ORVL::TQueryUserProfileParamOut out;
    out.profile.profileDb.roleName = "改名";
    out.profile.expNeeded = 9;
    out.loginData.items[1] = 2;
    bench.arm(CMD_PROFILE_DB);
    // Armed before the snapshot, so the exact list below holds only what the reply itself changed.
    // The grid, store, pool and fates would show up there if they were rebuilt.
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.reply(CMD_PROFILE_DB, out).code, 0);
    EXPECT_EQ(bench.snapshot().changedSince(before),
              (std::vector<std::string>{"m_stLoginData", "m_stProfile", "m_stProfileBrief"}));
    EXPECT_EQ(data->m_stProfile.roleName, "改名");
    EXPECT_EQ(data->m_stProfileBrief.nextLevelExp, 9);
}

TEST_F(LoginHandlersTest, ExtendedProfilePatchCheckAndGateReplies) {
    TBareReply<ORVL::TProfileExtDb> ext;
    ext.value.assistMoney = 66;
    bench.arm(CMD_PROFILE_DB_EX);
    ASSERT_EQ(bench.reply(CMD_PROFILE_DB_EX, ext).code, 0);
    EXPECT_EQ(data->m_stProfileExt.assistMoney, 66);

    ORVL::TCheckClientPatchParamOut patch;
    patch.forced = false;
    patch.totalBytes = 1572864;
    patch.patchVersion = "2202";
    patch.patchFiles.resize(2);
    // The placeholder must reach the model unexpanded; storing the reply does not resolve the
    // path.
    patch.patchFiles[1].path = "${PWD}/a.dat";
    ASSERT_EQ(bench.reply(CMD_CHECK_CLIENT_PATCH, patch).code, 0); // never requested: all-ones id
    EXPECT_FALSE(data->m_bPatchForced);
    EXPECT_EQ(data->m_nPatchTotalBytes, 1572864);
    EXPECT_EQ(data->m_sPatchVersion, "2202");
    ASSERT_EQ(data->m_vPatchFiles.size(), 2u);
    EXPECT_EQ(data->m_vPatchFiles[1].path, "${PWD}/a.dat");

    // The gate reply is read by the logo screen from the frame; the model stays.
    ORVL::TGetVersionUrlParamOut gate;
    gate.gateUrl = "http://gate";
    gate.gatePort = 8080;
    // Taken after the patch reply, whose changes would otherwise be counted against the gate
    // reply. The gate command is not armed either, so even the request ids stay as they are.
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.reply(CMD_GET_URL, gate).code, 0);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{});
}
