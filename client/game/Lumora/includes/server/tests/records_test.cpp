// The client-info and configuration records: golden bytes and the
// optional-member rules the configuration cache relies on.
#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <string>

using recordtest::decodeInto;
using recordtest::encode;
using recordtest::hex;

TEST(TCommondInfo, GoldenBytes) {
    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    EXPECT_EQ("01 08 99", hex(encode(info)));
    info.patchVersion = 2201;
    EXPECT_EQ("01 08 99 41 08 99", hex(encode(info)));
    info.platformIdText = "5";
    info.sdkName = "";  // differs from "self", so it is written
    EXPECT_EQ("01 08 99 16 01 35 26 00 41 08 99", hex(encode(info)));

    ORVL::TCommondInfo back;
    decodeInto(encode(info), back);
    EXPECT_EQ("5", back.platformIdText);
    EXPECT_EQ("", back.sdkName);
    EXPECT_EQ(2201, back.patchVersion);
}

TEST(TConfData, DefaultRecordIsEmptyBothWays) {
    EXPECT_EQ("", encode(ORVL::TConfData()));
    ORVL::TConfData conf;
    decodeInto("", conf);
    EXPECT_EQ(0, conf.value0);
    EXPECT_TRUE(conf.moduleVersions.empty());
}

TEST(TConfData, MembersAreWrittenOnlyWhenNotEmpty) {
    ORVL::TConfData conf;
    conf.value0 = -1;
    EXPECT_EQ("00 FF", hex(encode(conf)));
    conf.value0 = 0;
    conf.intValues2[1] = 2;
    EXPECT_EQ("F8 92 00 01 00 01 10 02", hex(encode(conf)));  // tag 146 only
    conf.intValues2.clear();
    conf.pveMapIdsBySection[1];  // one entry holding an empty list is not an empty map
    EXPECT_EQ("F8 0F 00 01 00 01 19 0C", hex(encode(conf)));
}

TEST(TConfData, EveryBasicMemberRoundTrips) {
    ORVL::TConfData conf;
    conf.value0 = 70000;
    conf.moduleVersions[3] = "v3";
    conf.intLists[1] = {1, 2};
    conf.commConf["gold"] = "10";
    conf.pveMapIdsBySection[2] = {7};
    conf.intValues[4] = -4;
    conf.commConfByZone[9]["gold"] = "20";
    conf.errorMessages[-3] = "操作失败";
    conf.speciesIdsBySect[101] = {1001, 1002};
    conf.guideStoryGroups[0][5] = 12;
    conf.triggerStoryGroups[1][2][3] = 4;
    conf.vipItemLists[5] = {30001};
    conf.inheritCosts[100] = 50;
    conf.beautySounds[1001][2] = {"a.ogg", "b.ogg"};
    conf.beautyCountAwards[1][3] = 6001;
    conf.intValues2[146] = 1;

    std::string once = encode(conf);
    ORVL::TConfData back;
    decodeInto(once, back);
    EXPECT_EQ(once, encode(back));
    EXPECT_EQ(conf.triggerStoryGroups, back.triggerStoryGroups);
    EXPECT_EQ(conf.beautySounds, back.beautySounds);
    EXPECT_EQ(conf.errorMessages, back.errorMessages);
    EXPECT_EQ(conf.commConfByZone, back.commConfByZone);
}

TEST(TConfData, UnknownTagsBetweenMembersAreSkipped) {
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(taf::Int32(5), 0);
    std::map<taf::Int32, std::string> errors{{1, "e"}};
    os.write(errors, 26);
    std::vector<std::string> unknownRows{"row"};
    os.write(unknownRows, 200);  // a table a newer server may send
    ORVL::TConfData conf;
    decodeInto(std::string(os.getBuffer(), os.getLength()), conf);
    EXPECT_EQ(5, conf.value0);
    EXPECT_EQ("e", conf.errorMessages[1]);
    EXPECT_EQ(std::string(os.getBuffer(), os.getLength() - 9), encode(conf));
}
