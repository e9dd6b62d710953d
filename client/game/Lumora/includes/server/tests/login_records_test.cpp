// The way into the game and the player state: the client information of every
// request frame, the login replies, the enter-game data with its defaults, the
// profile's required tags and non-zero defaults, and the player fixtures.
#include "LoginMsg.h"
#include "PlayerFixtures.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using recordtest::decode;
using recordtest::encode;
using recordtest::expectBytes;
using recordtest::hex;
using recordtest::unhex;
using namespace ORVL;

// The set of tags at the top level of an encoded record.
std::set<int> topLevelTagSet(const std::string& bytes) {
    const std::vector<int> tags = recordtest::topLevelTags(bytes);
    return std::set<int>(tags.begin(), tags.end());
}

std::set<int> tagRange(int first, int last) {
    std::set<int> tags;
    for (int t = first; t <= last; ++t)
        tags.insert(t);
    return tags;
}

} // namespace

TEST(ClientInfo, DefaultsAreLeftOutSoAnEmptySdkNameIsWritten) {
    TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    EXPECT_EQ("01 08 99 41 08 99", hex(encode(info))); // SDK name "self", platform 0

    info.sdkName = ""; // no SDK login yet: the own-account frame
    EXPECT_EQ("01 08 99 26 00 41 08 99", hex(encode(info)));

    TCommondInfo back = decode<TCommondInfo>(unhex("01 08 99 41 08 99"));
    EXPECT_EQ("0", back.platformIdText);
    EXPECT_EQ("self", back.sdkName);
    EXPECT_EQ(0, back.platformId);
    EXPECT_EQ(2201, back.patchVersion);
}

TEST(LoginReply, BothLoginRepliesShareOneLayout) {
    const char* bytes = "03 00 00 00 00 B2 D0 5E 00"                 // uid 3000000000 as an int64
                        " 18 00 01 06 05 74 6F 6B 65 6E 16 02 61 62" // {"token": "ab"}
                        " 29 0C"                                     // no servers
                        " 32 00 00 9C 40"                            // latest version 40000 as an int32
                        " 41 08 99 56 01 75 6C"                      // oldest 2201, url "u", aux6 0
                        " 7A 09 00 01 00 05 0B";                     // recent zones [5]
    TLoginParamOut login;
    login.uid = 3000000000u;
    login.sessionInfo["token"] = "ab";
    login.latestVersion = 40000;
    login.minVersion = 2201;
    login.downloadUrl = "u";
    login.userProfile.recentZoneIds = {5};
    expectBytes(login, bytes);

    TPlatformLoginParamOut sdk;
    sdk.uid = 3000000000u;
    sdk.sessionInfo["token"] = "ab";
    sdk.latestVersion = 40000;
    sdk.minVersion = 2201;
    sdk.downloadUrl = "u";
    sdk.userProfile.recentZoneIds = {5};
    expectBytes(sdk, bytes);
}

TEST(LoginReply, UserIdKeepsTheLowThirtyTwoBits) {
    const std::string rest = " 18 0C 29 0C 3C 4C 56 00 6C 7A 09 0C 0B"; // the other fields, empty
    EXPECT_EQ(7u, decode<TLoginParamOut>(unhex("03 00 00 00 01 00 00 00 07" + rest)).uid);
    EXPECT_EQ(4294967295u, decode<TLoginParamOut>(unhex("00 FF" + rest)).uid); // -1
    EXPECT_THROW(decode<TLoginParamOut>(unhex("00 07")), taf::JceDecodeRequireNotExist);
}

TEST(LoginRequests, WhatTheSendersWrite) {
    TPlatformLoginParamIn platform; // every field optional: an empty SDK login writes nothing
    EXPECT_EQ("", hex(encode(platform)));
    platform.sdkExtra = "n";
    expectBytes(platform, "46 01 6E");

    // The nickname stays in the UTF-8 of the edit box.
    TCreateRoleParamIn role;
    role.uid = "1";
    role.roleId = 3;
    role.nickName = "\xE4\xBE\xA0";
    role.roleGroup = 1;
    expectBytes(role, "06 01 31 10 03 26 03 E4 BE A0 30 01 48 0C");

    TQueryUserProfileParamIn profile;
    profile.uid = "12";
    expectBytes(profile, "06 02 31 32");
    TQueryUserProfileExtParamIn ext;
    ext.uid = "12";
    expectBytes(ext, "06 02 31 32");

    TLoginParamIn login;
    login.account = "a";
    login.passwordMd5 = "b";
    expectBytes(login, "06 01 61 16 01 62"); // clientMaxVer 0 left out
}

TEST(LoginData, DefaultsWriteEveryRequiredFieldAndTheNestedRecords) {
    // Four empty maps, the daily wage (five int32 zeros), the empty team, tag 12
    // at its default 2, the empty team beauties and the VIP card at tag 20.
    expectBytes(TLoginDataOut(), "08 0C 18 0C 28 0C 38 0C 7A 0C 1C 2C 3C 4C 0B B9 0C C0 02 D8 0C FA 14 0B");
}

TEST(LoginData, MissingTag12KeepsTheDefaultTwo) {
    TLoginDataOut data = decode<TLoginDataOut>(unhex("08 0C 18 0C 28 0C 38 0C B9 0C D8 0C"));
    EXPECT_EQ(2, data.aux12);
    EXPECT_THROW(decode<TLoginDataOut>(unhex("08 0C 18 0C 28 0C 38 0C C0 02 D8 0C")), taf::JceDecodeRequireNotExist)
        << "the team (tag 11) is required";
}

TEST(PatchReply, ForcedDefaultsToTrueAndIsRequired) {
    expectBytes(TCheckClientPatchParamOut(), "00 01 1C 26 00 39 0C");
    EXPECT_FALSE(decode<TCheckClientPatchParamOut>(unhex("0C 1C 26 00 39 0C")).forced);
    // A missing required bool throws, unlike a missing int32.
    EXPECT_THROW(decode<TCheckClientPatchParamOut>(unhex("1C 26 00 39 0C")), taf::JceDecodeRequireNotExist);
}

TEST(Profile, OnlyTheRequiredTagsGiveTheNonZeroDefaults) {
    const std::string required =
        unhex("06 01 61 1C 2C 3C 4C 50 1E 6C 7C 8C 9C BD 00 0C CD 00 0C DD 00 0C E0 48 F1 26 27 11");
    TProfileDb p = decode<TProfileDb>(required);
    EXPECT_EQ("a", p.roleName);
    EXPECT_EQ(30, p.strength);
    EXPECT_EQ(72, p.strengthResumeQuota);
    EXPECT_EQ(10001, p.visualId);
    EXPECT_EQ(1, p.aux16);
    EXPECT_EQ(1, p.aux56);
    EXPECT_EQ(1, p.fateId);
    EXPECT_EQ(1, p.pvpSeason);
    EXPECT_EQ(3, p.aux100);
    EXPECT_TRUE(p.auxFlag81);
    EXPECT_TRUE(p.auxFlag82);
    EXPECT_TRUE(p.auxFlag83);
    EXPECT_TRUE(p.countLimits.empty());
    EXPECT_TRUE(p.lotteryActs.empty());
    EXPECT_TRUE(p.beautyFavors.empty());
    EXPECT_TRUE(p.chainActives.empty());
    EXPECT_EQ(0, p.avatarLvl);
    EXPECT_EQ(1, p.newYearLottery.level);
    EXPECT_EQ(3, p.continueSignIn.targetDays);
    EXPECT_EQ(0, p.leagueSelf.leagueId);
}

TEST(Profile, MissingRequiredTags) {
    // Without the role name (a string) the decode fails.
    EXPECT_THROW(
        decode<TProfileDb>(unhex("1C 2C 3C 4C 50 1E 6C 7C 8C 9C BD 00 0C CD 00 0C DD 00 0C E0 48 F1 26 27 11")),
        taf::JceDecodeRequireNotExist);
    // Without stamina and the recovery quota (int32) it does not: they keep the constructor's values.
    TProfileDb p = decode<TProfileDb>(unhex("06 01 61 1C 2C 3C 4C 6C 7C 8C 9C BD 00 0C CD 00 0C DD 00 0C F1 26 27 11"));
    EXPECT_EQ(30, p.strength);
    EXPECT_EQ(72, p.strengthResumeQuota);
    // Without the carried bytes of tag 12 it fails again.
    EXPECT_THROW(
        decode<TProfileDb>(unhex("06 01 61 1C 2C 3C 4C 50 1E 6C 7C 8C 9C BD 00 0C DD 00 0C E0 48 F1 26 27 11")),
        taf::JceDecodeRequireNotExist);
}

TEST(PlayerFixtures, FullRecordsSetEveryTagAndDecodeToTheSameBytes) {
    std::string profile = encode(fixtures::fullProfileDb());
    std::set<int> profileTags = tagRange(0, 132);
    EXPECT_EQ(profileTags, topLevelTagSet(profile));
    EXPECT_EQ(hex(profile), hex(encode(decode<TProfileDb>(profile))));

    std::string login = encode(fixtures::fullLoginDataOut());
    EXPECT_EQ(tagRange(0, 26), topLevelTagSet(login));
    EXPECT_EQ(hex(login), hex(encode(decode<TLoginDataOut>(login))));

    std::string enter = encode(fixtures::fullEnterGameParamOut());
    EXPECT_EQ(tagRange(0, 5), topLevelTagSet(enter));
    EXPECT_EQ(hex(enter), hex(encode(decode<TEnterGameParamOut>(enter))));

    TQueryUserProfileParamOut refresh;
    refresh.profile = fixtures::fullProfile();
    refresh.loginData = fixtures::fullLoginDataOut();
    std::string refreshed = encode(refresh);
    EXPECT_EQ(hex(refreshed), hex(encode(decode<TQueryUserProfileParamOut>(refreshed))));
}

TEST(PlayerFixtures, EnterGameReplyCarriesWhatTheBuildersSet) {
    TEnterGameParamOut reply = decode<TEnterGameParamOut>(encode(
        fixtures::EnterGameBuilder()
            .profile(
                fixtures::ProfileDbBuilder().level(12, 30).strength(10, 100, 1699999000).beautyFavor(1001, 250).build(),
                480)
            .loginData(fixtures::LoginDataBuilder()
                           .general(fixtures::generalInfo(10001, 12, 1))
                           .beauty(fixtures::beautyInfo(1001, 3))
                           .teamBeauty(1, 1001)
                           .yuanBao(100, 20)
                           .build())
            .serverTime(1700000000)
            .randomNames({"a", "b"})
            .build()));
    const TProfileDb& p = reply.profile.profileDb;
    EXPECT_EQ(12, p.avatarLvl);
    EXPECT_EQ(10, p.strength);
    EXPECT_EQ(100, p.strengthMax);
    EXPECT_EQ(1699999000, p.strengthResumeTime);
    EXPECT_EQ(250, p.beautyFavors.at(1001));
    EXPECT_EQ(480, reply.profile.expNeeded);
    const TLoginDataOut& d = reply.loginData;
    ASSERT_EQ(1u, d.team.size());
    EXPECT_EQ(10001, d.team[0].generalId);
    EXPECT_EQ(3, d.beauties.at(1001).beauty.state);
    EXPECT_EQ(1001, d.teamBeauties.at(1).beautyId);
    EXPECT_EQ(120, d.yuanBao + d.yuanBaoExtra);
    EXPECT_EQ(1700000000, reply.serverTime);
    EXPECT_EQ(2u, reply.randomNames.size());
}
