// The scenario writer against the scenario loader, and the default and play
// scenarios that the build writes beside the server; play's campaign as the
// model's lookups read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "CampaignMsg.h"
#include "CommData.h"
#include "EventMsg.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "SocialMsg.h"
#include "ShopMsg.h"
#include "SoulMsg.h"
#include "Jce.h"
#include "ZipCompress.h"
#include "StandinDefaultScenario.h"
#include "StandinCultivationScenario.h"
#include "StandinEquipStoreScenario.h"
#include "StandinExchangeScenario.h"
#include "StandinForgeBoxingScenario.h"
#include "StandinFusionScenario.h"
#include "StandinFormationScenario.h"
#include "StandinFriendsScenario.h"
#include "StandinMailScenario.h"
#include "StandinVipScenario.h"
#include "StandinGiftScenario.h"
#include "StandinGreetScenario.h"
#include "StandinExchangeActiveScenario.h"
#include "StandinHubTurntableScenario.h"
#include "StandinInheritScenario.h"
#include "StandinItemShopScenario.h"
#include "StandinEventsSaleScenario.h"
#include "StandinMysteryShopScenario.h"
#include "StandinCostActiveScenario.h"
#include "StandinPlayChargeLedger.h"
#include "StandinPlayCityBattleScenario.h"
#include "StandinPlayExtremesScenario.h"
#include "StandinPlayGuidesScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StandinPlayLevelUpScenario.h"
#include "StandinTurntableScenario.h"
#include "StandinLeagueBuildScenario.h"
#include "StandinLeagueScenario.h"
#include "StandinCityBattleScenario.h"
#include "StandinCostActiveScenario.h"
#include "ConfActivities.h"
#include "StandinChainScenario.h"
#include "CityBattleMsg.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "HotDataKeys.h"
#include "NoticeMsg.h"
#include "StandinTournamentScenario.h"
#include "StandinTaskScenario.h"
#include "SymposiumClock.h"
#include "ArenaGuideTable.h"
#include "BeautyGuideTable.h"
#include "ConfDefs.h"
#include "TeamGuideTables.h"
#include "StandinPlayScenario.h"
#include "StandinSectRankContestScenario.h"
#include "StandinRosterScenario.h"
#include "StandinBeautyHallScenario.h"
#include "StandinMeetBeautyScenario.h"
#include "StandinAchievementScenario.h"
#include "StandinArenaScenario.h"
#include "StandinArenaHubScenario.h"
#include "StandinBeautyInteractScenario.h"
#include "StandinBeautyGamesScenario.h"
#include "StandinCourtyardScenario.h"
#include "StandinChatScenario.h"
#include "StandinFirstChargeScenario.h"
#include "StandinRobberyPanelsScenario.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "PlayerFixtures.h"
#include "StandinRecruitScenario.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "ConfEquips.h"
#include "ConfItems.h"
#include "GiftMsg.h"
#include "StandinChnlPointScenario.h"
#include "StandinScenario.h"
#include "StandinScenarioWriter.h"
#include "TournamentMsg.h"
#include "SectRankMsg.h"
#include "StandinTeamGroupScenario.h"
#include "TextUtil.h"
#include "StandinSectChoiceScenario.h"
#include "StandinSectsScenario.h"
#include "StandinSoulComposeScenario.h"
#include "StandinChainPagesScenario.h"
#include "StandinTokenScenario.h"
#include "StandinServer.h"
#include "StandinSermonsScenario.h"
#include "fake_clock.h"
#include "raw_client.h"

using standin::Fault;
using standin::Reply;
using standin::Scenario;
using standin::ScenarioEntry;

namespace {

ScenarioEntry entry(uint32_t cmd, int status, const std::string& data, Fault fault = Fault::None, uint32_t otherCmd = 0,
                    bool once = false) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = status;
    e.reply.data = data;
    e.reply.fault = fault;
    e.reply.otherCmd = otherCmd;
    e.once = once;
    return e;
}

// The record of command 7 for a map, as the client sends it.
std::string enterMapRequest(int32_t mapId) {
    ORVL::TEnterPveMapParamIn in;
    in.uid = "10001";
    in.mapId = mapId;
    return taf::jceBytes(in);
}

// Awards as bytes, for comparing lists.
std::string awardBytes(const std::vector<ORVL::TAwardCF>& awards) {
    std::string out;
    for (const ORVL::TAwardCF& a : awards)
        out += taf::jceBytes(a) + "|";
    return out;
}

// The record of a cultivation (18, 19) or dismissal (15, 213) request holding a key's tags.
std::string generalRequest(uint32_t cmd, const standin::ReplyKey& key) {
    auto tag = [&](int t) { return key.count(t) ? std::stoi(key.at(t)) : 0; };
    if (cmd == 19) {
        ORVL::TAddGeneralExpParamIn in;
        in.petId = static_cast<int16_t>(tag(3));
        in.count = tag(2);
        in.useCount = in.count;
        return taf::jceBytes(in);
    }
    if (cmd == 18) {
        ORVL::TRebuildGeneralParamIn in;
        in.generalId = static_cast<int16_t>(tag(3));
        in.count = 1;
        return taf::jceBytes(in);
    }
    if (cmd == 15) {
        ORVL::TDismissPetParamIn in;
        in.petId = tag(1);
        return taf::jceBytes(in);
    }
    ORVL::TDismissPetFullParamIn in;
    in.petId = tag(1);
    return taf::jceBytes(in);
}

// The records of the roster's and the cultivation's commands as the client sends
// them: the general at tag 1, the slot at tag 3 of the slot changes.
std::string rosterRequest(uint32_t cmd, const standin::ReplyKey& key) {
    const int16_t general = static_cast<int16_t>(std::stoi(key.at(1)));
    const int16_t slot = static_cast<int16_t>(key.count(3) ? std::stoi(key.at(3)) : 0);
    auto slotChange = [&](auto in) {
        in.generalId = general;
        in.opType = 1;
        in.teamSlot = slot;
        return taf::jceBytes(in);
    };
    auto byGeneral = [&](auto in) {
        in.generalId = general;
        return taf::jceBytes(in);
    };
    switch (cmd) {
    case 12:
        return byGeneral(ORVL::TComposePetParamIn());
    case 16:
        return slotChange(ORVL::TModifyGeneralTeamParamIn());
    case 208:
        return slotChange(ORVL::TModifyOffTeamParamIn());
    case 86:
        return byGeneral(ORVL::TUpgradeGeneralClassParamIn());
    default:
        return byGeneral(ORVL::TUpgradeNormalGeneralClassParamIn());
    }
}

// The records of commands 10, 11 and 45 as the client sends them.
std::string chestRequest(int32_t mapId, int32_t chestIndex) {
    ORVL::TPveMapAwardParamIn in;
    in.uid = "10001";
    in.mapId = mapId;
    in.chestIndex = chestIndex;
    return taf::jceBytes(in);
}

std::string treasureRequest(int32_t chapter) {
    ORVL::TWorldMapAwardParamIn in;
    in.uid = "10001";
    in.mapId = chapter;
    return taf::jceBytes(in);
}

std::string eliteFightRequest(int32_t stage) {
    ORVL::TPKHeroLvlBossParamIn in;
    in.uid = "10001";
    in.stage = stage;
    return taf::jceBytes(in);
}

// The records of commands 254 and 207 as the client sends them.
std::string fightRequest(int32_t mapId, int32_t stageId, int32_t grade) {
    ORVL::TPkNewPveLvlBossHighGradeParamIn in;
    in.uid = "10001";
    in.mapId = mapId;
    in.stageId = stageId;
    in.grade = grade;
    return taf::jceBytes(in);
}

std::string boxRequest(int32_t mapId, int32_t box) {
    ORVL::TGetPveLvoBoxParamIn in;
    in.uid = "10001";
    in.mapId = mapId;
    in.boxNo = box;
    return taf::jceBytes(in);
}

// The record of commands 17 and 172 for an order list written "2,0,1".
std::string orderRequest(const std::string& order) {
    ORVL::TSyncGeneralTeamParamIn in;
    in.uid = "10001";
    size_t start = 0;
    while (start < order.size()) {
        const size_t comma = std::min(order.find(',', start), order.size());
        in.generalIds.push_back(static_cast<int16_t>(std::stoi(order.substr(start, comma - start))));
        start = comma + 1;
    }
    return taf::jceBytes(in);
}

// The records of commands 27 and 29 as the client sends them.
std::string saleRequest(int32_t equipId, int32_t level) {
    ORVL::TSaleEquipmentParamIn in;
    in.uid = "10001";
    in.equipId = equipId;
    in.level = level;
    return taf::jceBytes(in);
}

std::string meltRequest(int32_t equipId, int32_t level) {
    ORVL::TFusionEquipParamIn in;
    in.uid = "10001";
    in.equipId = equipId;
    in.level = level;
    return taf::jceBytes(in);
}

std::string refineRequest(int32_t poolType) {
    ORVL::TReclaimEquipmentParamIn in;
    in.uid = "10001";
    in.poolType = poolType;
    return taf::jceBytes(in);
}

std::string composeRequest(int32_t equipId, bool fill) {
    ORVL::TComposeEquipmentParamIn in;
    in.uid = "10001";
    in.equipId = equipId;
    in.fillMissing = fill;
    return taf::jceBytes(in);
}

// The record of a command keyed by its request's fields alone (the tournament's
// brackets, the league's rooms, the city battle's declaration and shop, the
// mystery shop, the charge turntable, the equipment offers), from the key's
// tags; empty for another command.
std::string fieldRequest(uint32_t cmd, const standin::ReplyKey& key) {
    auto tag = [&](int t) { return key.count(t) ? std::stoi(key.at(t)) : 0; };
    auto text = [&](int t) { return key.count(t) ? key.at(t) : std::string(); };
    switch (cmd) {
    case 149:
    case 150:
    case 151:
    case 152:
    case 153: {
        ORVL::TGetMatchPlayer550ParamIn in;
        in.symposiumIndex = tag(1);
        return taf::jceBytes(in);
    }
    case 166: {
        ORVL::TGetAllMatchPlayerParamIn in;
        in.symposiumIndex = tag(1);
        return taf::jceBytes(in);
    }
    case 167: {
        ORVL::TGetAllFinalPlayerParamIn in;
        in.symposiumIndex = tag(1);
        return taf::jceBytes(in);
    }
    case 180: {
        ORVL::TLeagueNominateParamIn in;
        in.memberUid = text(1);
        in.position = tag(2);
        return taf::jceBytes(in);
    }
    case 181: {
        ORVL::TLeagueExcavateParamIn in;
        in.buildingId = tag(2);
        return taf::jceBytes(in);
    }
    case 182: {
        ORVL::TLeagueContributeParamIn in;
        in.itemId = tag(2);
        in.count = tag(3);
        return taf::jceBytes(in);
    }
    case 183: {
        ORVL::TLeagueBuildingUpParamIn in;
        in.buildingId = tag(2);
        in.speedUp = tag(3) != 0;
        return taf::jceBytes(in);
    }
    case 190: {
        ORVL::TLeagueStudyCheatsParamIn in;
        in.practiceId = tag(2);
        return taf::jceBytes(in);
    }
    case 202: {
        ORVL::TBuyMysticShopItemParamIn in;
        in.slot = tag(1);
        return taf::jceBytes(in);
    }
    case 255: {
        ORVL::TDrawChargeActiveGiftParamIn in;
        in.times = tag(1);
        return taf::jceBytes(in);
    }
    case 260: {
        ORVL::TEnterCityBattleIn in;
        in.cityId = tag(2);
        return taf::jceBytes(in);
    }
    case 279: {
        ORVL::TBuyCityProduceParamIn in;
        in.cityId = tag(2);
        in.productId = tag(3);
        in.count = tag(4);
        return taf::jceBytes(in);
    }
    case 283: {
        ORVL::TBindShopBuyParamIn in;
        in.activeId = standin::kPlayChainSteps[2];
        in.offerId = tag(3);
        return taf::jceBytes(in);
    }
    default:
        return std::string();
    }
}

// A reply record as the client reads it.
template <typename T> T decoded(const std::string& data) {
    T out;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(data);
    out.readFrom(is);
    return out;
}

// A reply that is one value at tag 0, as the client reads it.
template <typename T> T decodedValue(const std::string& data) {
    T out = T();
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(data);
    is.read(out, 0, true);
    return out;
}

} // namespace

TEST(StandinScenarioWriter, WhatItWritesLoadsBackAsTheSameAnswers) {
    ORVL::TQueryUserProfileParamIn record;
    record.uid = "10001";
    const std::vector<ScenarioEntry> entries = {
        standin::recordReply(111, record),
        entry(7, -3001, std::string("\x00\x01\xff", 3)),
        entry(65, 65535, "", Fault::OtherCommand, 66),
        entry(9, 0, "x", Fault::TruncatedFrame),
        // Two one-shot answers before the standing one, used oldest first.
        entry(4, 2, "first", Fault::StaleRequestId, 0, true),
        entry(4, 0, "standing", Fault::None),
        entry(4, 3, "second", Fault::NoAnswer, 0, true),
    };
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadJson(standin::scenarioJson(entries), error)) << error;

    struct Expect {
        uint32_t cmd;
        int status;
        std::string data;
        Fault fault;
        uint32_t otherCmd;
    } expected[] = {
        {111, 0, taf::jceBytes(record), Fault::None, 0},
        {7, -3001, std::string("\x00\x01\xff", 3), Fault::None, 0},
        {65, 65535, "", Fault::OtherCommand, 66},
        {9, 0, "x", Fault::TruncatedFrame, 0},
        {4, 2, "first", Fault::StaleRequestId, 0},
        {4, 3, "second", Fault::NoAnswer, 0},
        {4, 0, "standing", Fault::None, 0},
        {4, 0, "standing", Fault::None, 0},
    };
    for (const Expect& e : expected) {
        Reply r;
        ASSERT_TRUE(s.take(e.cmd, r)) << e.cmd;
        EXPECT_EQ(e.status, r.status) << e.cmd;
        EXPECT_EQ(e.data, r.data) << e.cmd;
        EXPECT_EQ(standin::faultName(e.fault), standin::faultName(r.fault)) << e.cmd;
        EXPECT_EQ(e.otherCmd, r.otherCmd) << e.cmd;
    }
    Reply none;
    EXPECT_FALSE(s.take(8, none));
}

// Answers of a session: the token's frames get them (one-shot first), every
// other frame the plain answers; the JSON carries them alike, and addEntries
// puts C++ entries in the same way.
TEST(StandinScenarioWriter, SessionAnswersGoOnlyToTheirTokensFrames) {
    const std::vector<ScenarioEntry> entries = {
        entry(4, 0, "plain"),
        standin::forSession("new", entry(4, 2, "new standing")),
        standin::forSession("new", entry(4, 3, "new once", Fault::None, 0, true)),
        standin::forSession("new", entry(5, 0, "new only")),
    };
    EXPECT_EQ(std::string::npos, standin::scenarioJson({entry(4, 0, "plain")}).find("token"));
    Scenario fromJson, fromEntries;
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries), error)) << error;
    standin::addEntries(fromEntries, entries);
    for (Scenario* s : {&fromJson, &fromEntries}) {
        Reply r;
        ASSERT_TRUE(s->take(4, "new", r));
        EXPECT_EQ("new once", r.data);
        ASSERT_TRUE(s->take(4, "new", r));
        EXPECT_EQ("new standing", r.data);
        EXPECT_EQ(2, r.status);
        ASSERT_TRUE(s->take(4, "other", r));
        EXPECT_EQ("plain", r.data);
        ASSERT_TRUE(s->take(4, r));
        EXPECT_EQ("plain", r.data);
        ASSERT_TRUE(s->take(5, "new", r));
        EXPECT_EQ("new only", r.data);
        EXPECT_FALSE(s->take(5, "other", r)) << "no plain answer to 5";
    }
    Scenario bad;
    EXPECT_FALSE(bad.loadJson("{\"replies\": [{\"cmd\": 4, \"token\": 7}]}", error));
    EXPECT_NE(std::string::npos, error.find("token")) << error;
}

// A cycle answers in turn and starts over, after the answer set before it; a
// keyed cycle turns only for its key; one-shots still go first. The JSON carries
// it alike, and neither form takes a cycling one-shot.
TEST(StandinScenarioWriter, ACycleAnswersInTurnAfterTheAnswerSetBeforeIt) {
    ORVL::TComposeBeautyParamIn a, b;
    a.beautyId = 1002;
    b.beautyId = 1005;
    const std::string forA = taf::jceBytes(a), forB = taf::jceBytes(b);
    const std::vector<ScenarioEntry> entries = {
        entry(43, 0, "hall"),
        standin::inCycle(entry(43, 0, "second")),
        standin::inCycle(entry(43, 7, "third")),
        standin::keyedBy(1, "1002", entry(42, 0, "a hall")),
        standin::inCycle(standin::keyedBy(1, "1002", entry(42, 0, "a second"))),
        standin::inCycle(standin::keyedBy(1, "1005", entry(42, 0, "b only"))),
        entry(42, 0, "plain"),
        standin::inCycle(standin::forSession("s", entry(44, 0, "s first"))),
        standin::inCycle(standin::forSession("s", entry(44, 0, "s second"))),
    };
    EXPECT_EQ(std::string::npos, standin::scenarioJson({entry(43, 0, "hall")}).find("cycle"));
    Scenario fromJson, fromEntries;
    std::string error;
    ASSERT_TRUE(fromJson.loadJson(standin::scenarioJson(entries), error)) << error;
    standin::addEntries(fromEntries, entries);
    for (Scenario* s : {&fromJson, &fromEntries}) {
        Reply r;
        for (const char* want : {"hall", "second", "third", "hall", "second"}) {
            ASSERT_TRUE(s->take(43, r));
            EXPECT_EQ(want, r.data);
        }
        s->queueReply(43, Reply{0, "once"});
        ASSERT_TRUE(s->take(43, r));
        EXPECT_EQ("once", r.data);
        ASSERT_TRUE(s->take(43, r));
        EXPECT_EQ("third", r.data) << "a one-shot does not turn the cycle";
        EXPECT_EQ(7, r.status);
        for (const char* want : {"a hall", "a second", "a hall"}) {
            ASSERT_TRUE(s->take(42, "", &forA, r));
            EXPECT_EQ(want, r.data);
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(s->take(42, "", &forB, r));
            EXPECT_EQ("b only", r.data);
            ASSERT_TRUE(s->take(42, r));
            EXPECT_EQ("plain", r.data);
        }
        for (const char* want : {"s first", "s second", "s first"}) {
            ASSERT_TRUE(s->take(44, "s", r));
            EXPECT_EQ(want, r.data);
        }
        EXPECT_FALSE(s->take(44, "other", r)) << "no plain answer to 44";
    }
    EXPECT_THROW(standin::scenarioJson({standin::inCycle(entry(43, 0, "", Fault::None, 0, true))}),
                 std::invalid_argument);
    Scenario bad;
    EXPECT_FALSE(bad.loadJson("{\"replies\": [{\"cmd\": 4, \"cycle\": true, \"once\": true}]}", error));
    EXPECT_NE(std::string::npos, error.find("cycle")) << error;
    EXPECT_FALSE(bad.loadJson("{\"replies\": [{\"cmd\": 4, \"cycle\": 1}]}", error));
}

TEST(StandinScenarioWriter, RefusesAStatusTheLoaderWouldRefuse) {
    EXPECT_THROW(standin::scenarioJson({entry(2, 0, ""), entry(2, 65536, "")}), std::invalid_argument);
    EXPECT_THROW(standin::scenarioJson({entry(2, -32769, "")}), std::invalid_argument);
    Scenario s;
    std::string error;
    EXPECT_TRUE(s.loadJson(standin::scenarioJson({entry(2, -32768, ""), entry(3, 65535, "")}), error)) << error;
    EXPECT_TRUE(s.loadJson(standin::scenarioJson({}), error)) << error;
}

TEST(StandinScenarioWriter, TheListedZoneRuleIsWrittenOnlyWhenSet) {
    standin::ScenarioRules rules;
    EXPECT_EQ(std::string::npos, standin::scenarioJson({entry(2, 0, "")}).find("any_listed_zone"));
    Scenario plain;
    std::string error;
    ASSERT_TRUE(plain.loadJson(standin::scenarioJson({entry(2, 0, "")}, rules), error)) << error;
    EXPECT_FALSE(plain.anyListedZone());
    rules.anyListedZone = true;
    Scenario listed;
    ASSERT_TRUE(listed.loadJson(standin::scenarioJson({entry(2, 0, "")}, rules), error)) << error;
    EXPECT_TRUE(listed.anyListedZone());
    Scenario bad;
    EXPECT_FALSE(bad.loadJson("{\"any_listed_zone\": 1, \"replies\": []}", error));
    EXPECT_NE(std::string::npos, error.find("any_listed_zone")) << error;
}

// The file the build put beside standin-server: every answer of the default
// scenario, as the fixtures make it, under its command.
TEST(StandinDefaultScenario, TheGeneratedFileHoldsEveryDefaultAnswer) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_DEFAULT_SCENARIO, error)) << error;
    std::vector<uint32_t> cmds;
    for (const ScenarioEntry& e : standin::defaultScenario()) {
        cmds.push_back(e.cmd);
        Reply r;
        ASSERT_TRUE(s.take(e.cmd, r)) << e.cmd;
        EXPECT_EQ(0, r.status) << e.cmd;
        EXPECT_EQ(Fault::None, r.fault) << e.cmd;
        EXPECT_EQ(e.reply.data, r.data) << e.cmd;
    }
    EXPECT_EQ((std::vector<uint32_t>{6, 2, 4, 105, 103, 230, 244, 174, 201, 111}), cmds);
}

TEST(StandinDefaultScenario, TheAnswersOpenASessionAndCarryAConfigurationAndThePlayer) {
    const ORVL::TLoginParamOut login = standin::defaultLoginReply();
    EXPECT_EQ("standin-session", login.sessionInfo.at("token"));
    ASSERT_EQ(1u, login.userProfile.recentZoneIds.size());
    ASSERT_EQ(1u, login.servers.size());
    EXPECT_EQ(login.userProfile.recentZoneIds[0], login.servers[0].zoneId);
    EXPECT_LE(login.latestVersion, 2201);
    EXPECT_LE(login.minVersion, 2201);

    // The configuration travels as a gzip stream (or zlib) of the configuration
    // record, with module versions and the home screen's closed features.
    const ORVL::TConfData conf = standin::defaultConfData();
    EXPECT_FALSE(conf.moduleVersions.empty());
    for (const auto* settings : {&conf.commConf, &conf.commConfByZone.at(1)}) {
        EXPECT_EQ("999", settings->at("task_open_lvl"));
        EXPECT_EQ("999", settings->at("secret_shop_open_lv"));
        EXPECT_EQ("0", settings->at("curr_wulin_show_max_time"));
    }
    const ORVL::TGetVersionByModuleInfoParamOut gzip = standin::defaultModuleConfigReply();
    EXPECT_EQ("\x1f\x8b", gzip.configData.substr(0, 2));
    EXPECT_EQ(tessel::confGzip(conf), gzip.configData);
    EXPECT_EQ(tessel::confZlib(conf), standin::defaultModuleConfigReply(true).configData);
    EXPECT_NE(0, gzip.serverTime);

    const ORVL::TEnterGameParamOut game = standin::defaultEnterGameReply();
    EXPECT_EQ(tessel::confGzip(conf), game.configData);
    EXPECT_EQ(12, game.profile.profileDb.guideId);
    EXPECT_EQ(1, game.profile.profileDb.taskLimitGift.finishFlag);
    EXPECT_EQ(2u, game.loginData.team.size());
    EXPECT_EQ(gzip.serverTime, game.serverTime);
    EXPECT_EQ(game.profile.profileDb.roleName, standin::defaultProfileReply().profile.profileDb.roleName);
}

// "play" answers as the default does, with the login road's own replies, its
// own configuration and player, and an answer to every command of the home.
TEST(StandinPlayScenario, TheGeneratedFileHoldsTheDefaultsAndTheLoginRoadsAnswers) {
    // The file's clock stands still, so the answers it dates carry its start.
    lumora_test::FakeClock clock{1700000000000ull};
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    EXPECT_TRUE(s.anyListedZone()) << "the player may pick any listed zone";
    std::vector<uint32_t> cmds, newPlayerCmds;
    std::vector<int32_t> keyedMaps;
    std::vector<std::pair<int32_t, int32_t>> keyedFights, keyedBoxes, keyedCards, keyedSales, keyedComposes;
    std::vector<int32_t> keyedChapters, keyedElite;
    std::vector<std::string> keyedOrders, keyedTournamentOrders;
    std::vector<std::pair<uint32_t, std::string>> keyedGenerals;
    std::vector<std::pair<int32_t, int32_t>> keyedMelts;
    std::vector<int32_t> keyedRefines;
    std::set<std::pair<uint32_t, int32_t>> keyedRoster;
    std::set<std::pair<int32_t, int32_t>> keyedSlots, keyedSecondSlots;
    std::vector<int32_t> keyedChnlPoints;
    std::set<std::pair<uint32_t, int32_t>> keyedInteract;
    std::set<int32_t> keyedForges;
    std::set<std::pair<int32_t, int32_t>> keyedGifts;
    std::set<int32_t> keyedBooks;
    std::set<std::pair<int32_t, int32_t>> keyedSkills;
    std::set<std::vector<int32_t>> keyedEvents;
    std::vector<int32_t> keyedMsgCategories;
    std::vector<int32_t> keyedDraws;
    std::set<int32_t> keyedPawns;
    std::set<int32_t> keyedClaims;
    std::set<std::pair<int32_t, int32_t>> keyedLayoutFields;
    std::vector<int32_t> keyedRankTypes;
    std::set<uint32_t> keyedFields;
    std::set<int32_t> keyedCardSales, keyedVipGifts;
    size_t probes = 0;
    for (const ScenarioEntry& e : standin::playScenario()) {
        // A cycle's later answers come after the answer its command gives first (the courtyard's test).
        if (e.cycle)
            continue;
        Reply r;
        // Each plain answer asked for by a session of its own, in the state the answer asks for,
        // so the marks one answer sets choose nothing for another.
        const std::string session = e.token.empty() ? "probe " + std::to_string(++probes) : e.token;
        s.setMarks(session, e.when);
        if (!e.key.empty()) {
            // Keyed: entering a map by its id, the graded fight by map and stage,
            // the star box by map and box, the award chest by map and card, the
            // chapter treasure by chapter, the elite fight by stage.
            std::string request;
            const int32_t mapId = e.cmd == 17 || e.cmd == 172 || !e.key.count(1) ? 0 : std::stoi(e.key.at(1));
            if (e.cmd == 18 || e.cmd == 19 || e.cmd == 15 || e.cmd == 213) {
                // The cultivation and the dismissals by the general asked for.
                keyedGenerals.push_back({e.cmd, generalRequest(e.cmd, e.key)});
                request = keyedGenerals.back().second;
            } else if (e.cmd == 17 || e.cmd == 172) {
                // The fight order by the order asked: tag 1 as "2,0,1".
                ASSERT_EQ(1u, e.key.size());
                (e.cmd == 17 ? keyedOrders : keyedTournamentOrders).push_back(e.key.at(1));
                request = orderRequest(e.key.at(1));
            } else if (e.cmd == 7) {
                ASSERT_EQ(1u, e.key.size());
                keyedMaps.push_back(mapId);
                request = enterMapRequest(mapId);
            } else if (e.cmd == 11 || e.cmd == 45) {
                ASSERT_EQ(1u, e.key.size());
                (e.cmd == 11 ? keyedChapters : keyedElite).push_back(mapId);
                request = e.cmd == 11 ? treasureRequest(mapId) : eliteFightRequest(mapId);
            } else if (e.cmd == 10) {
                ASSERT_EQ(2u, e.key.size());
                keyedCards.push_back({mapId, std::stoi(e.key.at(2))});
                request = chestRequest(mapId, keyedCards.back().second);
            } else if (e.cmd == 27 || e.cmd == 29) {
                // A sale by piece and level (tags 1 and 3), a composition by fragment and fill-up flag (1 and 2).
                ASSERT_EQ(2u, e.key.size());
                const int32_t second = std::stoi(e.key.at(e.cmd == 27 ? 3 : 2));
                (e.cmd == 27 ? keyedSales : keyedComposes).push_back({mapId, second});
                request = e.cmd == 27 ? saleRequest(mapId, second) : composeRequest(mapId, second != 0);
            } else if (e.cmd == 217 || e.cmd == 28) {
                // A melt by piece and level (tags 1 and 2), a refine by pool type (tag 2).
                if (e.cmd == 217) {
                    ASSERT_EQ(2u, e.key.size());
                    keyedMelts.push_back({mapId, std::stoi(e.key.at(2))});
                    request = meltRequest(mapId, keyedMelts.back().second);
                } else {
                    ASSERT_EQ(1u, e.key.size());
                    keyedRefines.push_back(std::stoi(e.key.at(2)));
                    request = refineRequest(keyedRefines.back());
                }
                ASSERT_TRUE(s.take(e.cmd, e.token, &request, r)) << e.cmd;
                EXPECT_EQ(e.reply.data, r.data) << e.cmd;
                continue;
            } else if (e.cmd == 12 || e.cmd == 16 || e.cmd == 208 || e.cmd == 86 || e.cmd == 219) {
                // The roster's and the cultivation's by general, and the slot changes by slot too.
                keyedRoster.insert({e.cmd, mapId});
                if (e.cmd == 16 || e.cmd == 208)
                    (e.cmd == 16 ? keyedSlots : keyedSecondSlots).insert({mapId, std::stoi(e.key.at(3))});
                request = rosterRequest(e.cmd, e.key);
            } else if (e.cmd == 165) {
                // The meridian point request by the general: that general with one point more.
                ASSERT_EQ(1u, e.key.size());
                keyedChnlPoints.push_back(mapId);
                ORVL::TGeneralChannelsOptParamIn in;
                in.petId = static_cast<int16_t>(mapId);
                request = taf::jceBytes(in);
                const auto out = decoded<ORVL::TGeneralChannelsOptParamOut>(e.reply.data);
                ASSERT_EQ(1u, out.general.general.channels.size());
                EXPECT_EQ(static_cast<size_t>(standin::kPlayChnlPoints + 1),
                          out.general.general.channels[0].points.size());
            } else if (e.cmd == 34 || e.cmd == 42 || e.cmd == 251 || e.cmd == 252) {
                // The meet screen's and the beauty hall's, by beauty, milestone and stunt (tag 1 of each request).
                ASSERT_EQ(1u, e.key.size());
                ORVL::TComposeBeautyParamIn open;
                open.beautyId = static_cast<int16_t>(mapId);
                ORVL::TBeautyMeetGiftIn claim;
                claim.awardId = mapId;
                ORVL::TSetBeautyBattlefieldParamIn enable;
                enable.battlefieldId = mapId;
                request = e.cmd == 34 || e.cmd == 42 ? taf::jceBytes(open)
                          : e.cmd == 251             ? taf::jceBytes(claim)
                                                     : taf::jceBytes(enable);
            } else if (e.cmd == 33 || e.cmd == 35 || e.cmd == 85) {
                // The interaction screen's, by beauty (tag 1), the flowers also by count (tag 2).
                ASSERT_EQ(e.cmd == 33 ? 2u : 1u, e.key.size());
                keyedInteract.insert({e.cmd, mapId});
                if (e.cmd == 33) {
                    ORVL::TUpgradeFavorParamIn give;
                    give.beautyId = static_cast<int16_t>(mapId);
                    give.flowerCount = std::stoi(e.key.at(2));
                    request = taf::jceBytes(give);
                } else if (e.cmd == 35) {
                    ORVL::TComposeBeautyParamIn love;
                    love.beautyId = static_cast<int16_t>(mapId);
                    request = taf::jceBytes(love);
                } else {
                    ORVL::TPkBeautyParamIn fight;
                    fight.beautyId = static_cast<int16_t>(mapId);
                    request = taf::jceBytes(fight);
                }
            } else if (e.cmd == 36 || e.cmd == 38 || e.cmd == 39) {
                // The games', by beauty (tag 1), the answers also by question and answer (tags 2 and 3).
                ASSERT_EQ(e.cmd == 39 ? 3u : 1u, e.key.size());
                if (e.cmd == 39) {
                    ORVL::TAnswerBeautyQuestionParamIn answer;
                    answer.beautyId = static_cast<int16_t>(mapId);
                    answer.questionId = static_cast<int16_t>(std::stoi(e.key.at(2)));
                    answer.answer = static_cast<int16_t>(std::stoi(e.key.at(3)));
                    request = taf::jceBytes(answer);
                } else {
                    ORVL::TComposeBeautyParamIn ask;
                    ask.beautyId = static_cast<int16_t>(mapId);
                    request = taf::jceBytes(ask);
                }
            } else if (e.cmd == standin::kForgeCommand) {
                // The forge by piece (tag 1).
                ASSERT_EQ(1u, e.key.size());
                keyedForges.insert(mapId);
                ORVL::TForgeEquipParamIn forge;
                forge.equipId = mapId;
                request = taf::jceBytes(forge);
            } else if (e.cmd == 14) {
                // The open recipe's compose, by its target (tag 1).
                ASSERT_EQ(1u, e.key.size());
                ORVL::TComposeTargetSoulParamIn compose;
                compose.generalId = mapId;
                request = taf::jceBytes(compose);
            } else if (e.cmd == 20) {
                // The sects' gifts, by sect and count (tags 1 and 3).
                ASSERT_EQ(2u, e.key.size());
                ORVL::TUpgradePrestigeExpParamIn gift;
                gift.sectId = mapId;
                gift.count = std::stoi(e.key.at(3));
                keyedGifts.insert({gift.sectId, gift.count});
                request = taf::jceBytes(gift);
            } else if (e.cmd == 22) {
                // The books' cultivation, by book (tag 2).
                ASSERT_EQ(1u, e.key.size());
                ORVL::TUpgradeEscotericaLvlParamIn up;
                up.bookId = std::stoi(e.key.at(2));
                keyedBooks.insert(up.bookId);
                request = taf::jceBytes(up);
            } else if (e.cmd == 87) {
                // The innate skills, by general and skill (tags 1 and 2), or by general alone.
                ORVL::TUpgradeSkillParamIn up;
                up.generalId = static_cast<int16_t>(mapId);
                up.skillId = e.key.count(2) ? std::stoi(e.key.at(2)) : 0;
                keyedSkills.insert({mapId, up.skillId});
                request = taf::jceBytes(up);
            } else if (e.cmd == 136) {
                // The sect events, by event, option type and sect (tags 1 to 3).
                ASSERT_EQ(3u, e.key.size());
                ORVL::TTriggerEventParamIn answer;
                answer.eventId = mapId;
                answer.eventType = std::stoi(e.key.at(2));
                answer.sectId = std::stoi(e.key.at(3));
                keyedEvents.insert({answer.eventId, answer.eventType, answer.sectId});
                request = taf::jceBytes(answer);
            } else if (e.cmd == 94) {
                // The contest messages and the mailbox, by category (tag 1).
                ASSERT_EQ(1u, e.key.size());
                ORVL::TReadMsgParamIn read;
                keyedMsgCategories.push_back(mapId);
                read.category = static_cast<int16_t>(mapId);
                request = taf::jceBytes(read);
            } else if (e.cmd == 81) {
                // The cards' purchases and the VIP levels' free packages, by sale (tag 1), each counting its own
                // sale; a free package's take brings its contents and reaches its limit.
                ASSERT_EQ(1u, e.key.size());
                const auto bought = decoded<ORVL::TBuySaleItemParamOut>(e.reply.data).buyResult;
                EXPECT_EQ(mapId, bought.saleItemId);
                if (mapId == standin::kPlayShopWeekCardSale || mapId == standin::kPlayShopMonthCardSale) {
                    keyedCardSales.insert(mapId);
                } else {
                    const int32_t level = mapId - standin::playVipFreeSale(0);
                    ASSERT_EQ(mapId, standin::playVipFreeSale(level)) << "no VIP level's free sale";
                    keyedVipGifts.insert(level);
                    const ORVL::TConfData& conf = standin::playConfData();
                    EXPECT_EQ(bought.buyStatus.boughtCount, conf.saleItems.at(mapId).buyLimit) << mapId;
                    const auto& contents = conf.packetInfos.at(standin::playVipFreePacket(level)).items;
                    ASSERT_EQ(bought.itemChanges.size(), contents.size()) << mapId;
                    for (size_t i = 0; i < contents.size(); ++i) {
                        EXPECT_EQ(bought.itemChanges[i].itemId, contents[i].item.itemId) << mapId;
                        EXPECT_EQ(bought.itemChanges[i].changeCount, contents[i].count) << mapId;
                        EXPECT_EQ(bought.itemChanges[i].itemType, 1) << "an item award";
                    }
                }
                ORVL::TBuySaleItemParamIn buy;
                buy.saleId = mapId;
                buy.count = 1;
                buy.isSuperCard = 1;
                request = taf::jceBytes(buy);
            } else if (e.cmd == standin::kExchangeCommand) {
                // The token exchange's pawns, by token (tag 1).
                ASSERT_EQ(1u, e.key.size());
                keyedPawns.insert(mapId);
                ORVL::TBuyMysticShopGemParamIn pawn;
                pawn.petId = mapId;
                request = taf::jceBytes(pawn);
            } else if (e.cmd == 240) {
                // The consume turntable's ten draws, by the count (tag 1).
                ASSERT_EQ(1u, e.key.size());
                keyedDraws.push_back(mapId);
                ORVL::TDrawConsumeActiveGiftParamIn draw;
                draw.times = mapId;
                request = taf::jceBytes(draw);
            } else if (e.cmd == 71) {
                // The event ranking, by the rank type (tag 1); the sermons' preachers also by the count (tag 2).
                ASSERT_TRUE(e.key.size() == 1u || e.key.size() == 2u);
                keyedRankTypes.push_back(mapId);
                ORVL::TGetRankListParamIn rank;
                rank.rankType = mapId;
                rank.count = e.key.size() == 2u ? std::stoi(e.key.at(2)) : 50;
                rank.listFlag = 1;
                request = taf::jceBytes(rank);
            } else if (e.cmd == 280) {
                // The chain pages' claims, by step (tag 1), each marking its own step claimed.
                ASSERT_EQ(1u, e.key.size());
                keyedClaims.insert(mapId);
                const auto out = decoded<ORVL::TChainActiveAwardParamOut>(e.reply.data);
                ASSERT_EQ(1u, out.notify.changes.count(26)) << mapId;
                ASSERT_EQ(1u, out.notify.changes.at(26).count(mapId)) << mapId;
                EXPECT_TRUE(decoded<ORVL::TChainActiveDb>(out.notify.changes.at(26).at(mapId)).claimed) << mapId;
                ORVL::TChainActiveAwardParamIn claim;
                claim.activeId = mapId;
                request = taf::jceBytes(claim);
            } else if (e.cmd == 262) {
                // The layout by city, field and the user ids sent (tags 2 to 4).
                ASSERT_EQ(3u, e.key.size());
                ORVL::TLayoutCityBattleIn layout;
                layout.cityId = std::stoi(e.key.at(2));
                layout.areaId = std::stoi(e.key.at(3));
                std::stringstream uids(e.key.at(4));
                for (std::string uid; std::getline(uids, uid, ',');)
                    layout.memberUids.push_back(uid);
                keyedLayoutFields.insert({layout.cityId, layout.areaId});
                request = taf::jceBytes(layout);
            } else if (!fieldRequest(e.cmd, e.key).empty()) {
                keyedFields.insert(e.cmd);
                request = fieldRequest(e.cmd, e.key);
            } else {
                ASSERT_TRUE(e.cmd == 254 || e.cmd == 207) << e.cmd;
                ASSERT_EQ(2u, e.key.size());
                const int32_t second = std::stoi(e.key.at(2));
                (e.cmd == 254 ? keyedFights : keyedBoxes).push_back({mapId, second});
                request = e.cmd == 254 ? fightRequest(mapId, second, 1) : boxRequest(mapId, second);
            }
            ASSERT_TRUE(s.take(e.cmd, session, &request, r)) << e.cmd << " " << e.key.at(1);
        } else {
            if (e.when.empty())
                (e.token.empty() ? cmds : newPlayerCmds).push_back(e.cmd);
            ASSERT_TRUE(s.take(e.cmd, session, r)) << e.cmd;
        }
        if (e.cmd == 82 && e.token.empty()) {
            // The file's buy status answers: play's counts, with the package the purchase probe before bought.
            auto counted = decoded<ORVL::TQueryUserBuyStatusParamOut>(e.reply.data);
            counted.buyStatus[standin::kPlayShopPackageSale].boughtCount = 1;
            EXPECT_EQ(taf::jceBytes(counted), r.data);
        } else {
            EXPECT_EQ(e.reply.data, r.data) << e.cmd;
        }
        EXPECT_EQ(e.reply.status, r.status) << e.cmd;
        EXPECT_FALSE(e.once) << e.cmd;
        if (e.token.empty()) {
            // 192 refuses; 262 and the other commands keyed by their fields refuse
            // what they hold no keyed answer for.
            const std::map<uint32_t, int> refusals = {
                {262, standin::kPlayLayoutRefusedCode},  {180, standin::kPlayLeagueRefusedCode},
                {181, standin::kPlayLeagueRefusedCode},  {182, standin::kPlayLeagueRefusedCode},
                {190, standin::kPlayLeagueRefusedCode},  {183, standin::kPlayBuildRefusedCode},
                {260, standin::kPlayDeclareRefusedCode}, {279, standin::kPlayShopRefusedCode},
                {202, standin::kPlayMysteryRefusedCode}, {283, standin::kPlayChainRefusedCode}};
            const auto refusal = refusals.find(e.cmd);
            const int status = e.cmd == 192                                                   ? 1001
                               : refusal != refusals.end() && e.key.empty() && e.when.empty() ? refusal->second
                               : e.cmd == 238 ? standin::kPlayFirstChargeRefusedCode
                                              : 0;
            EXPECT_EQ(r.status, status) << e.cmd;
        } else {
            EXPECT_EQ(e.token, standin::kNewPlayerToken) << e.cmd;
        }
    }
    {
        std::set<int32_t> pageSteps;
        for (int32_t type : standin::kPlayChainPageTypes)
            pageSteps.insert(standin::kPlayChainPageStepBase + type);
        pageSteps.insert(standin::kPlayChainSteps[0]);
        pageSteps.insert(standin::kPlayCostStepBase);
        EXPECT_EQ(pageSteps, keyedClaims) << "a claim for each of the chain pages' steps, the kind-4 and the use step";
    }
    EXPECT_EQ((std::set<uint32_t>{149, 150, 151, 152, 153, 166, 167, 180, 181, 182, 183, 190, 202, 255, 260, 279, 283}),
              keyedFields);
    EXPECT_EQ((std::vector<uint32_t>{6,   2,   3,   301, 4,   105, 103, 230, 244, 174, 201, 111, 58, 71, 60, 78, 91,  94, 102,
                                     108, 192, 198, 246, 7,   72,  11,  9,   10,  17,  40, 59, 64, 88,  90, 92,
                                     116, 46,  172, 215, 25,  31,  32,  41,  208, 27,  29,  24, 26, 89, 122, 96, 30, 217, 28, 247,
                                     42,  43,  44,  209, 210, 211, 212, 214, 234, 235,
                                     13,  175, 21,
                                     118, 120, 220, 221, 61,  62,  63,  65,  66,  67,  110,
                                     142, 143, 144, 145, 146, 147, 148, 154, 155,
                                     156, 157, 158, 159, 160, 161, 162, 163, 168, 169, 170, 171, 173,
                                     149, 150, 151, 152, 153, 166, 167,
                                     125, 127, 128, 129, 133,
                                     130, 126, 131, 134, 135, 138,
                                     69,  176, 177, 182, 193, 194, 282, 181, 199, 256,
                                     184, 185, 186, 195, 281,
                                     178, 179, 180,
                                     191, 196,
                                     190, 57,
                                     183, 189, 57,
                                     257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274,
                                     275, 276, 277, 278, 279,
                                     231, 233, 106, 104, 204, 205,
                                     114, 203, 280,
                                     240, 255,
                                     202, 218, 81, 82, 115,
                                     283, 101, 245, 237, 239, 242,
                                     137, 139, 140,
                                     248, 249, 250,
                                     107, 117,
                                     98,
                                     80, 70,
                                     121,
                                     238,
                                     75, 236,
                                     73, 74}),
              cmds);
    EXPECT_EQ((std::vector<int32_t>{standin::kPlayEventRankType, standin::kPlaySermonRankType}), keyedRankTypes)
        << "the event ranking and the sermons' preachers";
    EXPECT_EQ(std::vector<int32_t>{standin::kPlayTenDraws}, keyedDraws) << "the consume turntable's ten draws";
    EXPECT_EQ((std::set<int32_t>{standin::kPlayShopWeekCardSale, standin::kPlayShopMonthCardSale}), keyedCardSales);
    std::set<int32_t> vipLevels;
    for (int32_t level = 1; level <= standin::kPlayVipTopLevel; ++level)
        vipLevels.insert(level);
    EXPECT_EQ(vipLevels, keyedVipGifts) << "every level's free package";
    EXPECT_EQ((std::vector<int32_t>{3, standin::kPlayMailCategory}), keyedMsgCategories)
        << "the contest messages' read and the mailbox";
    {
        // A pawn of every token held at its threshold of three to five stars; of the
        // exchange's own three tokens only the three-star one is there.
        const ORVL::TConfData conf = standin::playConfData();
        const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
        EXPECT_EQ(standin::kPlayExchangeGems, game.profile.profileDb.tokenCount);
        EXPECT_EQ(standin::kPlayComposeOpenLevel, conf.commConf.at("compose_openlvl"));
        std::set<int32_t> pawnable;
        for (const auto& [id, count] : game.loginData.petSouls) {
            auto row = conf.speciesInfos.find(id);
            if (row == conf.speciesInfos.end() || row->second.quality < 3 || row->second.quality > 5)
                continue;
            EXPECT_EQ(row->second.quality * 10 - 20, row->second.param21) << id;
            if (count != 0 && count >= row->second.param21)
                pawnable.insert(id);
        }
        EXPECT_EQ(pawnable, keyedPawns);
        for (int i = 0; i < 3; ++i) {
            const int16_t token = standin::kPlayExchangeTokens[i];
            EXPECT_EQ(i + 3, conf.speciesInfos.at(token).quality) << token;
            EXPECT_EQ(i == 0, keyedPawns.count(token) == 1) << token;
        }
    }
    std::set<std::pair<int32_t, int32_t>> layoutFields;
    for (int32_t city : standin::kPlayDeclaredCities)
        for (int32_t field = 1; field <= 5; ++field)
            layoutFields.insert({city, field});
    for (int32_t city : standin::kPlayHeldCities)
        for (int32_t field = 2; field <= 5; ++field)
            layoutFields.insert({city, field});
    EXPECT_EQ(layoutFields, keyedLayoutFields) << "every field of a declared city, the inner ones of a held city";
    std::set<std::pair<int32_t, int32_t>> gifts;
    std::set<int32_t> books;
    std::set<std::vector<int32_t>> events;
    const ORVL::TConfData sectsConf = standin::playConfData();
    for (int32_t sect = standin::kPlayFirstSect; sect <= standin::kPlayLastSect; ++sect) {
        gifts.insert({sect, 1});
        gifts.insert({sect, 10});
        for (int32_t book : standin::playSectBooks(sect))
            books.insert(book);
        for (const ORVL::TTriggerEventItem& option : sectsConf.triggerEventItems.at(sect))
            events.insert({option.eventId, option.eventType, sect});
    }
    EXPECT_EQ(gifts, keyedGifts) << "gifts of one and ten to every sect";
    EXPECT_EQ(books, keyedBooks) << "a cultivation of every book of the sects";
    EXPECT_EQ(events, keyedEvents) << "every option of both events in every sect";
    std::set<std::pair<int32_t, int32_t>> skills;
    const ORVL::TLoginDataOut sectsPlayer = standin::playEnterGameReply().loginData;
    for (const ORVL::TTeamGeneralDb& slot : sectsPlayer.team) {
        skills.insert({slot.generalId, 0});
        for (int16_t skill : sectsPlayer.generals.at(slot.generalId).general.skills)
            skills.insert({slot.generalId, skill});
    }
    EXPECT_EQ(skills, keyedSkills) << "every innate skill of the team's generals, and each general's other skills";
    std::set<int32_t> forgeable;
    for (const auto& pieces : standin::kPlayForgePieces)
        forgeable.insert(std::begin(pieces), std::end(pieces));
    EXPECT_EQ(forgeable, keyedForges) << "a forge of every piece the forging generals own";
    std::vector<std::pair<int32_t, int32_t>> stored, chips;
    for (const auto& [part, pieces] : standin::playEnterGameReply().loginData.equipStore)
        for (const ORVL::TEquipmentDb& piece : pieces)
            stored.push_back({piece.equipId, piece.level});
    for (int32_t chip : {standin::kPlayFillableChip, standin::kPlayComposableChip, standin::kPlayShortChip})
        for (int32_t fill : {0, 1})
            chips.push_back({chip, fill});
    EXPECT_EQ(stored, keyedSales) << "a sale of every stored piece";
    EXPECT_EQ(chips, keyedComposes) << "both compositions of every fragment kind";
    std::vector<std::pair<int32_t, int32_t>> meltable;
    const ORVL::TConfData playConf = standin::playConfData();
    for (const auto& [id, level] : stored)
        if (playConf.equipments.at(id).quality >= 4)
            meltable.push_back({id, level});
    EXPECT_FALSE(meltable.empty());
    EXPECT_EQ(meltable, keyedMelts) << "a melt of every stored piece of four or five stars";
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5}), keyedRefines) << "a refine into every pool";
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{
                  {1, 1}, {1, 3}, {1, 4}, {1, 5}, {2, 0}, {2, 2}, {2, 3}, {2, 5}, {2, 7}}),
              keyedCards)
        << "every untaken card of the two chests";
    EXPECT_EQ(std::vector<int32_t>{1}, keyedChapters);
    std::vector<int32_t> eliteFights;
    for (int32_t stage = 1; stage <= standin::kPlayEliteStages; ++stage)
        if (stage % 5 != 0)
            eliteFights.push_back(stage);
    EXPECT_EQ(eliteFights, keyedElite) << "every elite fight stage; the chests are no fights";
    const std::vector<std::string> orders = {"0,1,2", "0,2,1", "1,0,2", "1,2,0", "2,0,1", "2,1,0"};
    EXPECT_EQ(orders, keyedOrders) << "every order of the team of three";
    EXPECT_EQ(orders, keyedTournamentOrders);
    std::vector<int32_t> recorded;
    for (int32_t map = 1; map <= 18; ++map)
        recorded.push_back(map);
    EXPECT_EQ(recorded, keyedMaps) << "one keyed answer for each map the player holds a record of";
    std::vector<std::pair<int32_t, int32_t>> fights, boxes;
    for (int32_t map : {17, 18})
        for (int32_t stage : {1, 2, 3, 4, 5, 6, 7, 9, 10})
            fights.push_back({map, stage});
    for (int32_t map = 1; map <= standin::kPlayMapCount; ++map)
        for (int32_t box = 1; box <= 3; ++box)
            boxes.push_back({map, box});
    EXPECT_EQ(fights, keyedFights) << "every fight stage of maps 17 and 18; the chest is no fight";
    EXPECT_EQ(boxes, keyedBoxes) << "every box of every map";
    EXPECT_EQ((std::vector<uint32_t>{4, 5, 77, 68, 79, 7}), newPlayerCmds);
    const std::set<std::pair<uint32_t, int32_t>> roster = {
        {12, standin::kPlayTokenReady},     {16, standin::kPlayIdleGeneral},   {16, standin::kPlayStarGeneral},
        {86, standin::kPlayHero},           {208, standin::kPlayIdleGeneral},  {208, standin::kPlayStarGeneral},
        {219, standin::kPlayStarGeneral},   {16, standin::kPlayInheritGiver},  {16, standin::kPlayInheritReceiver},
        {16, standin::kPlayInheritTooHigh}, {208, standin::kPlayInheritGiver}, {208, standin::kPlayInheritReceiver},
        {208, standin::kPlayInheritTooHigh}};
    std::set<std::pair<uint32_t, int32_t>> rosterWithForgers = roster;
    for (int16_t general : standin::kPlayForgeGenerals) {
        rosterWithForgers.insert({16, general});
        rosterWithForgers.insert({208, general});
    }
    EXPECT_EQ(rosterWithForgers, keyedRoster)
        << "the recruit, the generals outside the teams, the hero and the star-4 general";
    EXPECT_EQ(std::vector<int32_t>{standin::kPlayStarGeneral}, keyedChnlPoints)
        << "the star-4 general's meridian point";
    const std::set<std::pair<uint32_t, int32_t>> interact = {{33, 1005},
                                                             {33, 1006},
                                                             {33, standin::kPlayHallKnown},
                                                             {33, 1009},
                                                             {35, standin::kPlayHallMetFull},
                                                             {85, standin::kPlayHallMetFull},
                                                             {85, 1005},
                                                             {85, 1006},
                                                             {85, standin::kPlayHallKnown},
                                                             {85, 1009}};
    EXPECT_EQ(interact, keyedInteract)
        << "flowers below the maximum, intimacy at it, a fight with every known or pursued one";
    std::set<std::pair<int32_t, int32_t>> slots, secondSlots;
    std::vector<int32_t> outside = {standin::kPlayIdleGeneral, standin::kPlayStarGeneral, standin::kPlayInheritGiver,
                                    standin::kPlayInheritReceiver, standin::kPlayInheritTooHigh};
    outside.insert(outside.end(), std::begin(standin::kPlayForgeGenerals), std::end(standin::kPlayForgeGenerals));
    for (int32_t general : outside) {
        for (int32_t slot = 1; slot <= 4; ++slot)
            slots.insert({general, slot});
        for (int32_t slot = 1; slot <= 5; ++slot)
            secondSlots.insert({general, slot});
    }
    EXPECT_EQ(slots, keyedSlots) << "every position of the team of three and the one after it";
    EXPECT_EQ(secondSlots, keyedSecondSlots) << "every slot of the second team";
    for (const ScenarioEntry& e : standin::defaultScenario()) {
        if (e.cmd == 2 || e.cmd == 4 || e.cmd == 6 || e.cmd == 103 || e.cmd == 105 || e.cmd == 111 ||
            e.cmd == 201 || e.cmd == 230 || e.cmd == 244)
            continue;
        Reply r;
        ASSERT_TRUE(s.take(e.cmd, r)) << e.cmd;
        EXPECT_EQ(e.reply.data, r.data) << "the default's answer to " << e.cmd;
    }
    Reply config, enter;
    ASSERT_TRUE(s.take(6, config));
    ASSERT_TRUE(s.take(4, enter));
    EXPECT_EQ(taf::jceBytes(standin::playModuleConfigReply()), config.data);
    EXPECT_EQ(taf::jceBytes(standin::playEnterGameReply()), enter.data);
    // The mystery shop's goods in place of the default's empty record, renewed
    // within the renewal interval before the reply, so not due again at once.
    Reply goods;
    ASSERT_TRUE(s.take(201, goods));
    const auto list = decoded<ORVL::TGetMysticShopItemListParamOut>(goods.data);
    EXPECT_EQ(list.refreshTime, list.serverTime - standin::kPlayMysteryAge);
    EXPECT_GT(standin::kPlayMysteryAge, 0);
    EXPECT_LT(standin::kPlayMysteryAge,
              std::stoi(standin::playConfData().commConf.at("mystic_shop_refresh_interval")));
    EXPECT_EQ(list.serverTime, standin::playEnterGameReply().serverTime);
    EXPECT_FALSE(list.notify.changes.at(21).empty());
    // The seven-day query answers with the tasks the player entered with.
    Reply tasks;
    ASSERT_TRUE(s.take(103, tasks));
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(standin::playEnterGameReply().profile.profileDb.userTask, 0);
    EXPECT_EQ(std::string(os.getBuffer(), os.getLength()), tasks.data);
    // The task centre's lists in place of the default's empty ones.
    Reply taskLists;
    ASSERT_TRUE(s.take(230, taskLists));
    EXPECT_EQ(taf::jceBytes(standin::playTaskInfoReply()), taskLists.data);
    // A registration opens the new player's session; the login keeps the road's.
    Reply login, registration, sdkLogin;
    ASSERT_TRUE(s.take(2, login));
    ASSERT_TRUE(s.take(3, registration));
    ASSERT_TRUE(s.take(301, sdkLogin));
    EXPECT_EQ(taf::jceBytes(standin::playLoginReply()), login.data);
    EXPECT_EQ(taf::jceBytes(standin::playRegisterReply()), registration.data);
    EXPECT_EQ(login.data, sdkLogin.data) << "the SDK road's login answers as the own-account login";
}

// The new player's answers in "play": entering without a role (code 2, names
// and the opening's configuration), the created role at main step 3, and the
// opening's story table.
// play's books, rebuild and one-key equip follow what the session was answered
// before: a rebuild keeps the books fed, later books keep the rebuild, and one-key
// equip after a fight order gives each general's pieces at its new position.
TEST(StandinPlayScenario, BooksRebuildAndOneKeyEquipFollowTheSessionsEarlierAnswers) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TLoginDataOut login = standin::playEnterGameReply().loginData;
    const int16_t id = standin::kPlayIdleGeneral;
    const ORVL::TGeneralInfo& before = login.generals.at(id);
    auto general = [&](uint32_t cmd, int32_t count, const std::string& token) {
        standin::ReplyKey key = {{3, std::to_string(id)}};
        if (cmd == 19)
            key[2] = std::to_string(count);
        const std::string request = generalRequest(cmd, key);
        Reply r;
        EXPECT_TRUE(s.take(cmd, token, &request, r)) << cmd << " " << count;
        return decoded<ORVL::TRebuildGeneralParamOut>(r.data).general.general;
    };
    const int32_t perBook = general(19, 1, "once").exp - before.general.exp;
    ASSERT_GT(perBook, 0);
    struct Step {
        uint32_t cmd;
        int32_t count;
        int32_t books; // fed in all after the step
        bool rebuilt;
    } steps[] = {{19, 2, 2, false}, {18, 0, 2, true}, {19, 1, 3, true}, {18, 0, 3, true}, {19, 2, 5, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.cmd) + " after which " + std::to_string(step.books) + " books");
        const ORVL::TGeneralDb g = general(step.cmd, step.count, "tok");
        EXPECT_EQ(g.exp, before.general.exp + step.books * perBook);
        EXPECT_EQ(g.ability.extAttack,
                  step.rebuilt ? standin::kPlayRebuiltAptitudes[0] : before.general.ability.extAttack);
    }
    const std::string sixth = generalRequest(19, {{3, std::to_string(id)}, {2, "1"}});
    Reply r;
    EXPECT_FALSE(s.take(19, "tok", &sixth, r)) << "the player holds five books";
    EXPECT_EQ(general(18, 0, "other").exp, before.general.exp) << "another session's general is as it was";

    // The fight order 2,1,0, then one-key equip: the hero's weapon stays with him at position 3.
    const std::string order = orderRequest("2,1,0");
    ASSERT_TRUE(s.take(17, "tok", &order, r));
    ASSERT_TRUE(s.take(215, "tok", r));
    // Each position's pieces as slot -> piece id.
    auto pieces = [](const std::vector<std::map<int32_t, ORVL::TEquipmentDb>>& grid) {
        std::vector<std::map<int32_t, int32_t>> out;
        for (const auto& position : grid) {
            out.emplace_back();
            for (const auto& [slot, piece] : position)
                out.back()[slot] = piece.equipId;
        }
        return out;
    };
    const auto held = pieces(login.equipGrid);
    ASSERT_EQ(3u, held.size());
    EXPECT_EQ(standin::kPlayWornWeapon, held[0].at(ORVL::EQUIPPOSTYPE_WEAPON));
    const auto grid = pieces(decoded<ORVL::TOneKeyEquipmentParamOut>(r.data).equipGrid);
    EXPECT_EQ((std::vector<std::map<int32_t, int32_t>>{held[2], held[1], held[0]}), grid);
    ASSERT_TRUE(s.take(215, "other", r));
    EXPECT_EQ(held, pieces(decoded<ORVL::TOneKeyEquipmentParamOut>(r.data).equipGrid)) << "no order asked there";
}

TEST(StandinPlayScenario, TheNewPlayersAnswersLeadThroughTheOpening) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TLoginParamOut registration = standin::playRegisterReply();
    EXPECT_EQ(standin::kNewPlayerToken, registration.sessionInfo.at("token"));
    EXPECT_NE(registration.uid, standin::playLoginReply().uid);
    Reply enter, create;
    ASSERT_TRUE(s.take(4, standin::kNewPlayerToken, enter));
    EXPECT_EQ(2, enter.status);
    EXPECT_EQ(taf::jceBytes(standin::newPlayerEnterGameReply()), enter.data);
    ASSERT_TRUE(s.take(5, standin::kNewPlayerToken, create));
    EXPECT_EQ(0, create.status);
    const ORVL::TEnterGameParamOut role = standin::newPlayerCreateRoleReply();
    EXPECT_EQ(taf::jceBytes(role), create.data);
    EXPECT_EQ(3, role.profile.profileDb.guideId);
    EXPECT_GT(role.profile.profileDb.visualId, 10000);
    EXPECT_EQ(standin::kNewPlayerRoleName, role.profile.profileDb.roleName);
    EXPECT_EQ(u8"新侠客", standin::newPlayerEnterGameReply().randomNames.at(0));
    EXPECT_EQ(std::string("新侠客"), standin::kNewPlayerRoleName);
    for (uint32_t cmd : {77u, 68u, 79u}) {
        Reply r;
        ASSERT_TRUE(s.take(cmd, standin::kNewPlayerToken, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
    }
    const ORVL::TConfData conf = standin::newPlayerConfData();
    EXPECT_EQ(tessel::confGzip(conf), standin::newPlayerEnterGameReply().configData);
    const auto& steps = conf.guideStoryGroups.at(0);
    for (int32_t step = 1; step <= 12; ++step) {
        const bool hasGroup = step == 1 || step == 5 || step == 7 || step == 10 || step == 12;
        EXPECT_EQ(hasGroup, steps.count(step) == 1) << step;
        if (hasGroup) {
            EXPECT_EQ(1u, conf.storyGroups.count(steps.at(step))) << step;
        }
    }
    EXPECT_EQ("3", conf.commConf.at("pet_female_max_status"));
}

TEST(StandinPlayScenario, TheLoginReplyListsSevenNamedZonesAndAsksForNoUpdate) {
    const ORVL::TLoginParamOut login = standin::playLoginReply();
    EXPECT_EQ(10001u, login.uid);
    EXPECT_EQ("standin-session", login.sessionInfo.at("token"));
    ASSERT_EQ(7u, login.servers.size());
    for (size_t i = 0; i < login.servers.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(i) + 1, login.servers[i].zoneId);
        EXPECT_FALSE(login.servers[i].zoneName.empty());
        EXPECT_EQ(static_cast<int32_t>(i % 3) + 1, login.servers[i].state);
    }
    EXPECT_EQ((std::vector<int32_t>{1, 3}), login.userProfile.recentZoneIds);
    EXPECT_EQ(2201, login.latestVersion);
    EXPECT_EQ(2201, login.minVersion);
}

// The gifts of play: three kept days over both tables, one claimable login entry
// inside the record's place, one claimable level below the player's, 204 and 205
// answered with awards.
TEST(StandinPlayScenario, TheGiftsHoldOneClaimableLoginDayAndOneClaimableLevel) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TProfileDb& p = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    EXPECT_EQ("3", conf.commConf.at("total_login_reward_keep_days"));
    ASSERT_EQ(2u, conf.loginRewards.size());
    EXPECT_EQ(7u, conf.loginRewards.at(1).size());
    EXPECT_EQ(7u, conf.loginRewards.at(2).size());
    EXPECT_EQ(10, p.totalLoginRecord.totalDays);
    int waiting = 0;
    for (const ORVL::TTotalLoginRewardDb& e : p.totalLoginRewards) {
        waiting += e.state == 2;
        EXPECT_TRUE(conf.loginRewards.at(e.cycle != 0 ? 2 : 1).count(e.day)) << e.day;
        EXPECT_LE(e.day, p.totalLoginRecord.cycleDay);
    }
    EXPECT_EQ(1, waiting);
    EXPECT_EQ(5, conf.levelRewards.begin()->first);
    EXPECT_EQ(50, conf.levelRewards.rbegin()->first);
    int claimable = 0;
    for (const ORVL::TLevelRewardDb& r : p.levelRewards) {
        EXPECT_TRUE(conf.levelRewards.count(r.level)) << r.level;
        if (r.state == 2) {
            ++claimable;
            EXPECT_LT(r.level, p.avatarLvl);
        }
    }
    EXPECT_EQ(1, claimable);
    const std::vector<standin::ScenarioEntry> replies = standin::playGiftReplies();
    ASSERT_EQ(2u, replies.size());
    EXPECT_EQ(0, replies[0].reply.status);
    EXPECT_EQ(1u, decoded<ORVL::TReceiveTotalLoginRewardParamOut>(replies[0].reply.data).awards.size());
    EXPECT_EQ(0, replies[1].reply.status);
    EXPECT_EQ(1u, decoded<ORVL::TReceiveLevelRewardParamOut>(replies[1].reply.data).awards.size());
}

// The chain pages on "play": a step of kinds 4, 5 and 8 open in every listed
// zone, the kind-4 one reached and unclaimed, the kind-8 one selling three
// offers, and the purchase answered with offer A noted bought.
TEST(StandinChainScenario, PlayHoldsTheThreeStepsAndAnswersThePurchase) {
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const int64_t now = game.serverTime;
    const int32_t kinds[3] = {4, 5, 8};
    for (int32_t zone = 1; zone <= 7; ++zone) {
        SCOPED_TRACE(zone);
        for (int i = 0; i < 3; ++i) {
            const ORVL::TChainActiveCF& step = conf.chainActives.at(zone).at(standin::kPlayChainSteps[i]);
            EXPECT_EQ(kinds[i], step.chainType);
            EXPECT_LT(step.startTime, now);
            EXPECT_GT(step.closeTime, now);
            EXPECT_GT(step.countdownTime, now);
            EXPECT_EQ(4u, conf.packetInfos.at(step.packetId).items.size());
            EXPECT_EQ(i == 2 ? 3u : 0u, step.bindShops.size());
        }
    }
    const auto& records = game.profile.profileDb.chainActives;
    EXPECT_EQ(2, records.at(standin::kPlayChainSteps[0]).state);
    EXPECT_FALSE(records.at(standin::kPlayChainSteps[0]).claimed);
    EXPECT_EQ(1, records.at(standin::kPlayChainSteps[1]).state);
    EXPECT_TRUE(records.at(standin::kPlayChainSteps[2]).auxMap5.empty());

    // The claims of the reached kind-4 step and of the reached cost-item step: the
    // step's packet as awards and items held, the record claimed; the offers bought
    // in list order within a session, each noted with those before it and its price
    // off the yuanbao; an offer out of turn, or past the last, is refused.
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    for (const int32_t stepId : {standin::kPlayChainSteps[0], standin::kPlayCostStepBase}) {
        SCOPED_TRACE(stepId);
        ORVL::TChainActiveAwardParamIn in;
        in.activeId = stepId;
        const std::string sent = taf::jceBytes(in);
        Reply r;
        ASSERT_TRUE(s.take(280, "tok", &sent, r));
        ASSERT_EQ(0, r.status);
        const auto claim = decoded<ORVL::TChainActiveAwardParamOut>(r.data);
        const ORVL::TPacketInfoCF& packet = conf.packetInfos.at(conf.chainActives.at(1).at(stepId).packetId);
        ASSERT_EQ(packet.items.size(), claim.awards.size());
        for (size_t i = 0; i < packet.items.size(); ++i) {
            EXPECT_EQ(packet.items[i].item.itemId, claim.awards[i].id);
            EXPECT_EQ(packet.items[i].count, claim.awards[i].count);
            const auto held = game.loginData.items.find(packet.items[i].item.itemId);
            EXPECT_EQ(std::to_string((held == game.loginData.items.end() ? 0 : held->second) + packet.items[i].count),
                      claim.notify.changes.at(2).at(packet.items[i].item.itemId));
        }
        const auto record = decoded<ORVL::TChainActiveDb>(claim.notify.changes.at(26).at(stepId));
        EXPECT_TRUE(record.claimed);
        EXPECT_EQ(records.at(stepId).progress, record.progress);
    }
    const std::vector<ORVL::TBindShopCF>& offers = conf.chainActives.at(1).at(standin::kPlayChainSteps[2]).bindShops;
    auto buy = [&](const std::string& token, int32_t offer, Reply& r) {
        ORVL::TBindShopBuyParamIn in;
        in.activeId = standin::kPlayChainSteps[2];
        in.offerId = offer;
        const std::string sent = taf::jceBytes(in);
        return s.take(283, token, &sent, r);
    };
    int64_t spent = 0;
    for (size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        Reply r;
        ASSERT_TRUE(buy("tok", offers[i].goodsId, r));
        ASSERT_EQ(0, r.status);
        const auto out = decoded<ORVL::TBindShopBuyParamOut>(r.data);
        const auto bought = decoded<ORVL::TChainActiveDb>(out.notify.changes.at(26).at(standin::kPlayChainSteps[2]));
        ASSERT_EQ(i + 1, bought.auxMap5.size());
        for (size_t j = 0; j <= i; ++j)
            EXPECT_EQ(1u, bought.auxMap5.count(offers[j].goodsId));
        spent += offers[i].value3;
        EXPECT_EQ(std::to_string(game.loginData.yuanBao - spent), out.notify.changes.at(2).at(10001));
    }
    Reply r;
    ASSERT_TRUE(buy("tok", offers.back().goodsId, r));
    EXPECT_EQ(standin::kPlayChainRefusedCode, r.status) << "all three bought";
    ASSERT_TRUE(buy("other", offers[1].goodsId, r));
    EXPECT_EQ(standin::kPlayChainRefusedCode, r.status) << "B before A";
    EXPECT_EQ(standin::kPlayChainRefusedText, conf.errorMessages.at(standin::kPlayChainRefusedCode));
}

// "play"'s limited sale is open around its server time with rows of every zone
// marked for it, and its limited packages stand with stock, one met and untaken:
// 244 answers the stock and 242 takes one.
TEST(StandinPlayScenario, TheLimitedSaleIsOpenAndOnePackageCanBeTaken) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TConfData conf = standin::playConfData();
    const int64_t now = game.serverTime;
    for (const auto* settings : {&conf.commConf, &conf.commConfByZone.begin()->second}) {
        EXPECT_LE(std::stoll(settings->at("limit_buy_begin")), now);
        EXPECT_GT(std::stoll(settings->at("limit_buy_end")), now);
    }
    for (int32_t sale : standin::kPlaySaleRows) {
        SCOPED_TRACE(sale);
        for (const auto& zone : conf.saleItemsByZone) {
            const ORVL::TSaleItemCF& row = zone.second.at(sale);
            EXPECT_EQ(2, row.listing);
            EXPECT_EQ(1, row.currencyType);
            EXPECT_TRUE(row.startTime <= now && now <= row.endTime && row.discountStart <= now &&
                        now <= row.discountEnd);
            if (row.category == 2 || row.category == 3)
                EXPECT_TRUE(conf.packetInfos.count(row.itemId)) << "the package's contents";
        }
    }
    const ORVL::TTaskLimitGiftDb& gifts = game.profile.profileDb.taskLimitGift;
    EXPECT_EQ(0, gifts.finishFlag) << "the entry open";
    ASSERT_EQ(3u, conf.limitGifts.size());
    for (const ORVL::TLimitGiftCF& g : conf.limitGifts)
        EXPECT_TRUE(conf.packetInfos.count(g.packetId)) << g.giftId;
    int takeable = 0;
    for (const auto& entry : gifts.giftTasks)
        takeable += entry.second.status == 1 && entry.second.takenCount <= 0;
    EXPECT_EQ(1, takeable);
    const auto stock = standin::playLimitGiftStockReply().limitGifts;
    EXPECT_EQ(standin::kPlayGiftStock[0], stock.at(standin::kPlayTakeableGift).remaining);
    const std::vector<standin::ScenarioEntry> replies = standin::playEventsSaleReplies();
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(242u, replies[0].cmd);
    EXPECT_EQ(0, replies[0].reply.status);
    const auto take = decoded<ORVL::TGetLimitGiftParamOut>(replies[0].reply.data);
    EXPECT_EQ(1u, take.awards.size());
    EXPECT_EQ(standin::kPlayGiftStock[0] - 1, take.limitGifts.at(standin::kPlayTakeableGift).remaining);
    EXPECT_EQ(std::to_string(standin::kPlayTakeableGift) + "|0|2|1|1",
              take.notify.changes.at(23).at(standin::kPlayTakeableGift))
        << "the notice marks the taken package under its id, the key of its record";
    EXPECT_EQ(standin::kPlayTakeableGift, gifts.giftTasks.at(standin::kPlayTakeableGift).giftId);
}

// The player and configuration of "play", as the home's buttons and first show need them.
TEST(StandinPlayScenario, ThePlayerAndConfigurationOpenEveryButtonOfTheHome) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TProfileDb& p = game.profile.profileDb;
    EXPECT_EQ(12, p.guideId);
    EXPECT_EQ(40, p.avatarLvl);
    // Maps 1 to 16 stay passed, which is what the home reads.
    for (int32_t map = 1; map <= 16; ++map)
        EXPECT_EQ(10, p.pveStat.maps.at(map).passedCount) << map;
    EXPECT_EQ(14, p.arenaGuideStep);
    EXPECT_EQ(3, p.offlineStrength);
    EXPECT_EQ(5, p.heroLvl.currentStage);
    EXPECT_EQ(game.serverTime - 86400, p.userTask.startTime);
    int claimable = 0;
    for (const ORVL::TTaskDb& task : p.userTask.tasks)
        claimable += task.status == 1;
    EXPECT_EQ(1, claimable);

    const ORVL::TLoginDataOut& d = game.loginData;
    EXPECT_EQ(0, d.firstChargeTime);
    EXPECT_EQ(3, d.beauties.at(1001).beauty.state);
    EXPECT_EQ(0u, d.beauties.count(1041));
    EXPECT_EQ(0u, d.beauties.count(1008));
    ASSERT_EQ(3u, d.team.size());
    EXPECT_GE(d.team[0].generalId, 10000) << "the own hero leads";
    for (const ORVL::TTeamGeneralDb& slot : d.team)
        EXPECT_EQ(1u, d.generals.count(slot.generalId)) << slot.generalId;
    EXPECT_EQ(1001, d.teamBeauties.at(1).beautyId);

    // The enter-game reply and the download carry the same configuration.
    const ORVL::TConfData conf = standin::playConfData();
    EXPECT_EQ(tessel::confGzip(conf), game.configData);
    EXPECT_EQ(tessel::confGzip(conf), standin::playModuleConfigReply().configData);
    EXPECT_EQ("落霞镇", conf.pveMaps.at(5).name);
    EXPECT_EQ("青城山", conf.pveMaps.at(7).name);
    // The blood battle's rank awards: five ranges under key 102, each paying a
    // packet of its own, the first of three entries; the sect contest's rows stay.
    const std::vector<ORVL::TPvpWeekAward>& bloodRanks = conf.pvpWeekAwards.at(standin::kPlayBloodRankKey);
    ASSERT_EQ(5u, bloodRanks.size());
    for (size_t i = 0; i < bloodRanks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(bloodRanks[i].rankFrom, bloodRanks[i].rankEnd);
        if (i > 0)
            EXPECT_EQ(bloodRanks[i - 1].rankEnd, bloodRanks[i].rankFrom);
        EXPECT_EQ(standin::kPlayBloodRankPacket + static_cast<int32_t>(i), bloodRanks[i].packetId);
        ASSERT_EQ(1u, conf.packetInfos.count(bloodRanks[i].packetId));
        EXPECT_FALSE(conf.packetInfos.at(bloodRanks[i].packetId).items.empty());
    }
    EXPECT_EQ(3u, conf.packetInfos.at(standin::kPlayBloodRankPacket).items.size());
    EXPECT_EQ(3u, conf.pvpWeekAwards.at(standin::kPlaySectRankSect).size());
    // The task centre: a definition for every listed task, one daily threshold above the
    // daily score, three challenge thresholds with the score past the first only, a
    // limited list of states 1, 2 and 3 with one timed task open at the server time.
    const ORVL::TTaskSystemDb tasks = standin::playTaskSystem();
    for (const auto& [kind, list] : tasks.taskLists)
        for (const ORVL::TTaskDetail& t : list.details)
            EXPECT_EQ(1u, conf.taskBasicInfos.count(t.taskId)) << kind << " " << t.taskId;
    ASSERT_EQ(1u, conf.taskCenterAwards.at(1).size());
    EXPECT_LT(tasks.taskLists.at(1).score, conf.taskCenterAwards.at(1).begin()->first);
    ASSERT_EQ(3u, conf.taskCenterAwards.at(2).size());
    const int32_t challengeScore = tasks.taskLists.at(2).score;
    auto threshold = conf.taskCenterAwards.at(2).begin();
    EXPECT_GE(challengeScore, threshold->first);
    EXPECT_LT(challengeScore, (++threshold)->first);
    EXPECT_EQ(game.serverTime - 100, tasks.taskLists.at(2).refreshTime);
    std::vector<int32_t> states;
    int timed = 0;
    for (const ORVL::TTaskDetail& t : tasks.taskLists.at(3).details) {
        states.push_back(t.state);
        const ORVL::TTaskBasicInfoCF& def = conf.taskBasicInfos.at(t.taskId);
        if (def.category == 3) {
            ++timed;
            EXPECT_LT(def.startTime, game.serverTime);
            EXPECT_GT(def.endTime, game.serverTime);
        }
    }
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), states);
    EXPECT_EQ(1, timed);
    // The achievements: two honour types; the guide's group has nothing reached (no guide
    // from the home), another group of type 1 its first level reached and unclaimed.
    EXPECT_EQ(2u, conf.honorsByType.size());
    const std::map<std::string, ORVL::STHonorInfo> honours = standin::playHonourStates();
    EXPECT_TRUE(honours.at(std::to_string(standin::kPlayGuideHonourGroup)).levels.empty());
    const ORVL::STHonorInfo& claimableHonour = honours.at(std::to_string(standin::kPlayClaimableGroup));
    ASSERT_EQ(1u, claimableHonour.levels.size());
    EXPECT_EQ(standin::kPlayClaimableHonour, claimableHonour.levels[0].honorId);
    EXPECT_FALSE(claimableHonour.levels[0].awardTaken);
    EXPECT_EQ(1u, conf.itemInfos.count(19)) << "the honour points' item";
    std::vector<const std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (const auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (const auto* settings : sets) {
        for (const char* key : {"league_join_lv", "task_open_lvl", "secret_shop_open_lv", "login_bag_open_lv",
                                "hero_pve_openlvl", "open_lottery_equip_lvl", "open_beauty_quixiang_lvl"})
            EXPECT_LE(std::stoi(settings->at(key)), 40) << key;
        EXPECT_GT(std::stoi(settings->at("mystic_shop_refresh_interval")), 0);
        EXPECT_EQ("86400", settings->at("curr_wulin_show_max_time"));
        EXPECT_EQ("600", settings->at("challenge_task_refresh_interval"));
        EXPECT_EQ("20", settings->at("challenge_task_refresh_consume_num"));
        EXPECT_EQ("5", settings->at("refresh_challenge_task_award_score"));
        // The clock these keys give at the server time of the replies: the current
        // tournament started kPlayTournamentSince before it, in phase 1 for three hours.
        tessel::SymposiumClockConf clock;
        clock.beginTime = std::stoi(settings->at("wulin_begin_time"));
        clock.period = std::stoi(settings->at("wulin_period"));
        clock.oddPeriod = std::stoi(settings->at("wulin_odd_period"));
        clock.forServer = std::stoi(settings->at("curr_wulin_for_server"));
        clock.delayTime1 = std::stoi(settings->at("curr_wulin_delay_time1"));
        clock.delayTime2 = std::stoi(settings->at("curr_wulin_delay_time2"));
        clock.showMaxTime = std::stoi(settings->at("curr_wulin_show_max_time"));
        const int64_t now = standin::kDefaultServerTime;
        const int32_t number = tessel::symposiumNumberAt(now, clock);
        EXPECT_EQ(number, standin::kPlayTournamentNumber);
        EXPECT_GE(number, 5);
        EXPECT_EQ(tessel::symposiumBeginTimeOf(number, clock), now - 600);
        EXPECT_EQ(tessel::symposiumClockStep(now, number, clock).phase, tessel::CURR_SYMPOSIUM_STATE_PRELIMINARY);
        EXPECT_EQ(tessel::symposiumClockStep(now - 600 + 10799, number, clock).phase,
                  tessel::CURR_SYMPOSIUM_STATE_PRELIMINARY);
        EXPECT_EQ(tessel::symposiumClockStep(now - 600 + 10800, number, clock).phase,
                  tessel::CURR_SYMPOSIUM_STATE_ZONES);
        EXPECT_EQ(clock.period, 604800);
        EXPECT_EQ(clock.oddPeriod, 259200);
        EXPECT_EQ(clock.delayTime1, 10800);
        EXPECT_EQ(clock.delayTime2, 21600);
    }
    EXPECT_FALSE(conf.scrollMsgsById.at(1).content.empty()) << "the tournament's rules";
}

// "play"'s campaign as the model reads it: five chapters of five maps on road
// scenes 1 to 5, ten stages each (stage 8 the chest, stage 3 without plate),
// star boxes that a cleared map's stars reach for boxes 1 and 2 only, the met
// beauty on map 17, and the player on map 17 with maps 1 to 16 cleared.
TEST(StandinPlayScenario, TheCampaignHoldsFiveChaptersOfFiveAndThePlayerStandsOnMap17) {
    lumora_test::FakeClock clock{1700000000000ull};
    tessel::CommData data;
    tessel::ConfigManager config(&data, nullptr);
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    data.m_stConfData = standin::playConfData();
    data.m_stProfile = game.profile.profileDb;
    data.m_stLoginData = game.loginData;

    for (int32_t chapter = 1; chapter <= 5; ++chapter) {
        SCOPED_TRACE(chapter);
        const std::vector<int32_t> maps = data.m_stConfData.pveMapIdsBySection.at(chapter);
        ASSERT_EQ(5u, maps.size());
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t id = (chapter - 1) * 5 + i + 1;
            EXPECT_EQ(id, maps[i]);
            ORVL::TPveMapCF map;
            ASSERT_EQ(id, config.getPveMapCF(id, map));
            EXPECT_EQ(chapter, map.sectionId);
            EXPECT_EQ(chapter, map.roadSceneId);
            EXPECT_FALSE(map.name.empty());
            ASSERT_EQ(10u, map.levels.size());
            EXPECT_EQ(2, map.levels[7].lvlType);
            EXPECT_EQ(1, map.levels[2].lvlType);
            EXPECT_EQ(id == 17 ? 19 : 17, config.getPveMapStarCount(id)) << "the chest point earns no stars";
            // Thresholds: box 1 and 2 within a cleared map's 12 stars, box 3 beyond.
            EXPECT_EQ(6, map.awardBox.stars1);
            EXPECT_EQ(12, map.awardBox.stars2);
            EXPECT_EQ(17, map.awardBox.stars3);
            for (int32_t packet : {map.awardBox.packetId1, map.awardBox.packetId2, map.awardBox.packetId3}) {
                EXPECT_FALSE(data.m_stConfData.packetInfos.at(packet).items.empty()) << packet;
                for (const ORVL::TPacketItemCF& item : data.m_stConfData.packetInfos.at(packet).items)
                    EXPECT_EQ(1u, data.m_stConfData.itemInfos.count(item.item.itemId)) << "named: " << packet;
            }
            EXPECT_FALSE(data.m_stConfData.pveMapGuideAwards.at(id).empty());
            EXPECT_EQ(i == 4 ? standin::kPlayChapterStars : 0, map.param6) << id;
            for (const ORVL::TPveLvlCF& stage : map.levels) {
                for (int32_t monster : stage.monsterIds) {
                    ORVL::TMonsterInfoCF row;
                    EXPECT_EQ(0, config.getMonsterInfoCF(monster, row)) << monster;
                    EXPECT_FALSE(row.bossPicId.empty()) << monster;
                }
                // Map 17's, and those of the meet list's maps past the one reached.
                int16_t brought = id == 17 && stage.id == 6 ? standin::kPlayMetBeauty : 0;
                for (size_t k = 0; k < 3; ++k)
                    if (id == standin::kPlayMeetMaps[k] && stage.id == standin::kPlayMeetStage)
                        brought = standin::kPlayMeetUpcoming[k];
                EXPECT_EQ(brought, stage.beautyId) << id;
            }
        }
    }
    EXPECT_EQ("落霞镇", data.m_stConfData.pveMaps.at(5).name);
    EXPECT_EQ("青城山", data.m_stConfData.pveMaps.at(7).name);
    EXPECT_EQ(1u, data.m_stConfData.beauties.count(standin::kPlayMetBeauty));

    ORVL::TPveMapDb current;
    EXPECT_EQ(17, config.getCurMapId(current));
    EXPECT_EQ(4, current.passedCount);
    int32_t total = 0;
    for (int32_t map = 1; map <= 25; ++map) {
        SCOPED_TRACE(map);
        const auto& maps = data.m_stProfile.pveStat.maps;
        if (map > 18) {
            EXPECT_EQ(0u, maps.count(map));
            continue;
        }
        const ORVL::TPveMapDb& r = maps.at(map);
        total += r.stars;
        if (map <= 16) {
            EXPECT_EQ(10, r.passedCount);
            EXPECT_EQ(12, data.getPveMapStarCount(map));
            EXPECT_EQ(0, data.getPveLvlStarCount(map, 8)) << "no stars on the chest";
            EXPECT_EQ(2, data.getPveLvlStarCount(map, 9));
            EXPECT_EQ(1u, r.boxesTaken.count(1));
            EXPECT_EQ(0u, r.boxesTaken.count(2));
            EXPECT_TRUE(data.getStarAwardState(map, 2)) << "box 2 reached, not taken";
            EXPECT_FALSE(data.getStarAwardState(map, 3));
        }
    }
    // Stage 4 of map 17, the next to fight, offers three grades and holds one star.
    EXPECT_EQ(3, config.getPveLvlStarCount(17, 4));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 2, 1}),
              (std::vector<int32_t>{data.getPveLvlStarCount(17, 1), data.getPveLvlStarCount(17, 2),
                                    data.getPveLvlStarCount(17, 3), data.getPveLvlStarCount(17, 4)}));
    EXPECT_EQ(0, data.m_stProfile.pveStat.maps.at(18).passedCount);
    EXPECT_EQ(16 * 12 + 5, total);
    EXPECT_EQ(total, data.m_stProfile.sectionPoints);
    EXPECT_GT(standin::kPlayChapterStars, total) << "the next chapter's tip shows its stars missing";
    EXPECT_EQ(standin::kPlayShovels, data.m_stLoginData.items.at(16));
    EXPECT_EQ(2, data.m_stLoginData.items.at(317));
    EXPECT_EQ(game.serverTime, data.m_stProfile.dayStamp);
    // The world map on chapter 4: chips of maps 16 and 17 of its five, the
    // treasure-hunt button open (stage 8 of map 4 passed), chapter 5 closed.
    int32_t chips = 0;
    for (int32_t map : data.m_stConfData.pveMapIdsBySection.at(4))
        chips += data.getItemCount(tessel::CampaignBuilder::chipOf(map)) > 0;
    EXPECT_EQ(2, chips);
    EXPECT_TRUE(data.isPassedMap(4, 8));
    EXPECT_TRUE(data.checkWorldOpen(4));
    EXPECT_FALSE(data.checkWorldOpen(5));
    // The beauty query answers the player's own beauties, 1001 won among them.
    EXPECT_EQ(3, data.m_stLoginData.beauties.at(1001).beauty.state);
}

// "play"'s treasure and elite stages as the model reads them: the award chests
// of maps 1 and 2, chapter 1's treasure, thirty elite rows of every kind with
// boss monsters, the frontier on a gold chest, the challenge counts and the
// attempts of VIP privilege 11.
TEST(StandinPlayScenario, TheTreasureAndTheEliteRoadStandBesideTheHomesFrontier) {
    lumora_test::FakeClock clock{1700000000000ull};
    tessel::CommData data;
    tessel::ConfigManager config(&data, nullptr);
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    data.m_stConfData = standin::playConfData();
    data.m_stProfile = game.profile.profileDb;
    data.m_stLoginData = game.loginData;
    data.setConfData4Zone(data.m_stConfData);

    for (const standin::PlayChest& chest : standin::kPlayChests) {
        SCOPED_TRACE(chest.mapId);
        EXPECT_EQ(1, data.m_stConfData.pveMaps.at(chest.mapId).sectionId);
        const auto& cards = data.m_stProfile.pveStat.maps.at(chest.mapId).chests;
        ASSERT_EQ(chest.cards, cards.size());
        size_t taken = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            taken += cards[i].taken;
            EXPECT_EQ(i == chest.chipIndex, cards[i].award.id == standin::kPlayChestChip) << i;
        }
        EXPECT_EQ(chest.taken.size(), taken);
        EXPECT_EQ(10, data.m_stProfile.pveStat.maps.at(chest.mapId).passedCount) << "cleared: the chest opens";
    }
    EXPECT_EQ(0, data.getItemCount(standin::kPlayChestChip)) << "the chests' chip is not yet in the bag";
    EXPECT_EQ(1u, data.m_stConfData.itemInfos.count(standin::kPlayChestChip));
    // Chips of chapter 1 in the bag; the local configuration has recorded none.
    EXPECT_EQ(1, data.getItemCount(301));
    EXPECT_EQ(1, data.getItemCount(302));
    EXPECT_EQ(0u, data.m_mapLocalConfig.count("mapchips"));
    EXPECT_EQ(standin::playTreasureAwards().size(), data.m_stConfData.mapTreasureAwards.at(1).size());
    EXPECT_EQ(0u, data.m_stConfData.mapTreasureAwards.count(2));
    EXPECT_EQ(0u, data.m_stLoginData.mapTreasures.count(1)) << "chapter 1's treasure not taken";

    const auto& rows = data.m_stConfData.heroLvls;
    ASSERT_EQ(static_cast<size_t>(standin::kPlayEliteStages), rows.size());
    std::set<int32_t> kinds;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        kinds.insert(rows[i].lvlType);
        EXPECT_FALSE(rows[i].awards.empty());
        if (rows[i].lvlType != 1) {
            EXPECT_TRUE(rows[i].monsterIds.empty());
            continue;
        }
        ASSERT_FALSE(rows[i].monsterIds.empty());
        for (int32_t monster : rows[i].monsterIds) {
            ORVL::TMonsterInfoCF row;
            ASSERT_EQ(0, config.getMonsterInfoCF(monster, row)) << monster;
            EXPECT_FALSE(row.bossPicId.empty());
            EXPECT_FALSE(row.name.empty());
        }
    }
    EXPECT_EQ((std::set<int32_t>{1, 2, 3, 4}), kinds);
    const ORVL::THeroLvlDb& elite = data.m_stProfile.heroLvl;
    EXPECT_EQ(standin::kPlayEliteFrontier, elite.currentStage);
    EXPECT_EQ(2, rows.at(static_cast<size_t>(elite.currentStage - 1)).lvlType) << "the frontier is a gold chest";
    EXPECT_EQ(standin::kPlayEliteUsed, elite.challengeUsed);
    ASSERT_EQ(standin::kPlayBossStats.size(), elite.bossStats.size());
    for (const ORVL::THeroBossStat& stat : elite.bossStats)
        EXPECT_EQ(standin::kPlayBossStats.at(stat.stage), stat.challengeCount) << stat.stage;
    EXPECT_EQ(std::to_string(standin::kPlayBossChallengeTimes), config.getCommConf("boss_challenge_times"));
    EXPECT_EQ(standin::kPlayVipLevel, data.m_stProfile.vip.vipLvl);
    int32_t needLevel = 0, extra = 0;
    std::string msg;
    data.checkVipPrivilege(11, needLevel, msg, extra);
    EXPECT_EQ(standin::kPlayVipEliteTimes, extra);
    EXPECT_EQ(standin::kPlayEliteExtra, data.m_stProfile.eliteExtraTimes);
}

// The treasure's and the elite stages' answers, picked by the request's fields:
// a card of an award chest deals the chest's chip to it and takes a shovel; the
// treasure of chapter 1 grants its awards, another chapter nothing; an elite
// fight moves the frontier past a stage not behind it and counts the challenge;
// the chest at the frontier moves it on by one.
TEST(StandinPlayScenario, TheTreasureAndEliteAnswersFollowTheRequestsFields) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const int32_t shovels = standin::kPlayShovels - 1;

    struct Card {
        int32_t map, index;
    } cards[] = {{1, 1}, {1, 3}, {2, 7}};
    for (const Card& card : cards) {
        SCOPED_TRACE(std::to_string(card.map) + ":" + std::to_string(card.index));
        const std::string request = chestRequest(card.map, card.index);
        Reply r;
        ASSERT_TRUE(s.take(10, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TPveMapAwardParamOut>(r.data);
        const auto& before = game.profile.profileDb.pveStat.maps.at(card.map).chests;
        ASSERT_EQ(before.size(), out.chests.size());
        const size_t index = static_cast<size_t>(card.index);
        EXPECT_TRUE(out.chests[index].taken);
        EXPECT_EQ(standin::kPlayChestChip, out.chests[index].award.id) << "the chip dealt to the card asked for";
        ASSERT_EQ(1u, out.awards.size());
        EXPECT_EQ(standin::kPlayChestChip, out.awards[0].id);
        size_t taken = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            taken += out.chests[i].taken;
            if (i != index && before[i].award.id != standin::kPlayChestChip)
                EXPECT_EQ(taf::jceBytes(before[i]), taf::jceBytes(out.chests[i])) << i;
        }
        EXPECT_EQ(1u, taken - static_cast<size_t>(std::count_if(before.begin(), before.end(),
                                                                [](const ORVL::TPveMapAward& c) { return c.taken; })));
        const auto& items = out.notify.changes.at(2);
        EXPECT_EQ(std::to_string(shovels), items.at(16));
        EXPECT_EQ("1", items.at(standin::kPlayChestChip));
    }

    Reply r;
    std::string request = treasureRequest(1);
    ASSERT_TRUE(s.take(11, "", &request, r));
    auto treasure = decoded<ORVL::TPveMapAwardParamOut>(r.data);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(awardBytes(standin::playTreasureAwards()), awardBytes(treasure.awards));
    EXPECT_EQ(std::to_string(standin::kPlayShovels + 2), treasure.notify.changes.at(2).at(16));
    request = treasureRequest(2);
    ASSERT_TRUE(s.take(11, "", &request, r));
    EXPECT_TRUE(decoded<ORVL::TPveMapAwardParamOut>(r.data).awards.empty()) << "chapter 2 has no treasure";

    struct Fight {
        int32_t stage, frontier, stageCount;
    } fights[] = {{6, 7, 1}, {1, 5, 3}, {4, 5, 4}, {29, 30, 1}};
    for (const Fight& fight : fights) {
        SCOPED_TRACE(fight.stage);
        request = eliteFightRequest(fight.stage);
        ASSERT_TRUE(s.take(45, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TPKHeroLvlBossParamOut>(r.data);
        EXPECT_EQ(fight.frontier, out.result.currentStage);
        EXPECT_EQ(standin::kPlayEliteUsed + 1, out.result.challengeUsed);
        int32_t count = 0;
        for (const ORVL::THeroBossStat& stat : out.result.bossStats)
            if (stat.stage == fight.stage)
                count = stat.challengeCount;
        EXPECT_EQ(fight.stageCount, count);
        const ORVL::THeroLvlCF& row = conf.heroLvls.at(static_cast<size_t>(fight.stage - 1));
        EXPECT_EQ(awardBytes(row.awards), awardBytes(out.result.awards));
        EXPECT_EQ(1, out.pkReport.result) << "won";
        ASSERT_EQ(3u, out.pkReport.oppProfiles.size());
        for (const auto& card : out.pkReport.oppProfiles)
            EXPECT_NE(row.monsterIds.end(), std::find(row.monsterIds.begin(), row.monsterIds.end(), card.cardUrl));
    }
    request = eliteFightRequest(5);
    EXPECT_FALSE(s.take(45, "", &request, r)) << "the chest is no fight";

    ASSERT_TRUE(s.take(46, r));
    EXPECT_EQ(0, r.status);
    const auto chest = decoded<ORVL::TGetHeroLvlAwardParamOut>(r.data);
    EXPECT_EQ(standin::kPlayEliteFrontier + 1, chest.result.currentStage);
    EXPECT_EQ(standin::kPlayEliteUsed, chest.result.challengeUsed);
    EXPECT_EQ(awardBytes(conf.heroLvls.at(standin::kPlayEliteFrontier - 1).awards), awardBytes(chest.result.awards));
    EXPECT_EQ("1", chest.notify.changes.at(2).at(tessel::CampaignBuilder::kEliteItem)) << "the chest's item gained";
}

// Entering a map of "play" through the server: the request's map id picks the
// player's own record of that map; a map without a record gets an empty one.
TEST(StandinPlayScenario, EnteringAMapAnswersThePlayersRecordOfThatMap) {
    standin::StandinServer server;
    std::string error;
    ASSERT_TRUE(server.scenario().loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    ASSERT_TRUE(server.start(0, error)) << error;
    const auto& records = standin::playEnterGameReply().profile.profileDb.pveStat.maps;
    standin_test::RawClient client(server.port());
    uint32_t id = 0;
    for (int32_t map : {17, 3, 18, 19}) {
        SCOPED_TRACE(map);
        ASSERT_TRUE(client.post(standin_test::requestBody(7, ++id, enterMapRequest(map), "standin-session", 1)));
        const standin_test::RawClient::Response r = client.read();
        ASSERT_EQ(200, r.status);
        std::string bytes, data;
        ASSERT_TRUE(taf::TC_Base64::decode(r.body, bytes));
        tessel::OrvlProtocol::packs frame;
        unsigned int len = static_cast<unsigned int>(bytes.size());
        frame.Decode(bytes.data(), len);
        EXPECT_EQ(0, frame.signedStatus());
        ASSERT_TRUE(taf::TC_Base64::decode(frame.stCallRpcFunSC.data, data));
        ORVL::TEnterPveMapParamOut out;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(data);
        out.readFrom(is);
        const ORVL::TPveMapDb expected = records.count(map) ? records.at(map) : ORVL::TPveMapDb();
        EXPECT_EQ(taf::jceBytes(expected), taf::jceBytes(out.map));
    }
    EXPECT_EQ(4, records.at(17).passedCount);
    // The server records a request after answering it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.requestCount() < id && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(id, server.requestCount()) << "every request recorded";
}

// The world map's queries on "play": the daily profile query answers the
// player's own profile and data, so it changes nothing; the chapter award
// answers code 0 with no awards and no chests.
TEST(StandinPlayScenario, TheWorldMapsQueriesChangeNothingThePlayerHolds) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    Reply profile;
    ASSERT_TRUE(s.take(111, profile));
    EXPECT_EQ(0, profile.status);
    const auto out = decoded<ORVL::TQueryUserProfileParamOut>(profile.data);
    EXPECT_EQ(taf::jceBytes(game.profile), taf::jceBytes(out.profile));
    EXPECT_EQ(taf::jceBytes(game.loginData), taf::jceBytes(out.loginData));
    EXPECT_EQ(18, out.profile.profileDb.pveStat.maps.rbegin()->first) << "the records of maps 1 to 18";
    EXPECT_EQ(40, out.profile.profileDb.avatarLvl);

    Reply award;
    ASSERT_TRUE(s.take(11, award));
    EXPECT_EQ(0, award.status);
    const auto chest = decoded<ORVL::TPveMapAwardParamOut>(award.data);
    EXPECT_TRUE(chest.awards.empty());
    EXPECT_TRUE(chest.chests.empty());
}

// The stage road's answers on "play", picked by the request's fields and read
// as the client decodes them: a won fight of three a side on a fight stage of
// maps 17 and 18 whatever the grade, passing the stage (past the chest), with
// every star it offers and the map's stars after it; box 2 of a cleared map with
// its packet's items; nothing for the chest, an unopened map or another box.
TEST(StandinPlayScenario, TheRoadsFightsAndStarBoxesAnswerByTheirRequestsFields) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    struct Row {
        int32_t map, stage, grade, passed, stars, mapStars;
        bool cleared;
    } rows[] = {
        // Map 17 at progress 4 holds 1, 1, 2 and 1 stars on stages 1 to 4.
        {17, 1, 1, 4, 1, 5, false},  {17, 4, 1, 5, 3, 7, false},  {17, 4, 3, 5, 3, 7, false},
        {17, 7, 1, 9, 1, 6, false},  {17, 10, 1, 10, 1, 6, true}, {18, 1, 1, 2, 1, 1, false},
        {18, 9, 2, 10, 3, 3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.map) + "-" + std::to_string(row.stage));
        const std::string request = fightRequest(row.map, row.stage, row.grade);
        Reply r;
        ASSERT_TRUE(s.take(254, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TPkNewPveLvlBossHighGradeParamOut>(r.data);
        EXPECT_EQ(row.map, out.result.mapId);
        EXPECT_EQ(row.stage, out.result.stageId);
        EXPECT_EQ(row.passed, out.result.passedCount);
        EXPECT_EQ(row.stage, out.result.stage.stageId);
        EXPECT_EQ(1, out.result.stage.winCount);
        EXPECT_EQ(row.stars, out.result.stage.stars);
        EXPECT_EQ(row.mapStars, out.result.mapStars);
        EXPECT_EQ(row.cleared, out.result.mapCleared);
        EXPECT_EQ(0, out.result.openedMapId);
        EXPECT_FALSE(out.hasGeneral) << "no general to store";

        const ORVL::TPKReport& report = out.pkReport;
        EXPECT_EQ(1, report.result) << "won";
        ASSERT_EQ(3u, report.selfProfiles.size());
        ASSERT_EQ(3u, report.oppProfiles.size());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(game.loginData.team[i].generalId, report.selfProfiles[i].generalId);
            // A monster card names a monster row of the stage.
            const int32_t monster = report.oppProfiles[i].cardUrl;
            ASSERT_EQ(1u, conf.monsterInfos.count(monster)) << monster;
            EXPECT_EQ(row.map * 1000 + row.stage * 10, monster / 10 * 10);
        }
        EXPECT_EQ(game.profile.profileDb.roleName, report.selfProfiles[0].generalName) << "the own hero's name";
        int32_t fallen = 0;
        for (const auto& round : report.rounds)
            for (const auto& turn : round.turns)
                for (const auto& attack : turn.attacks)
                    fallen += attack.attackerIsSelf && !attack.targetAlive;
        EXPECT_EQ(3, fallen) << "every opposing fighter falls";
    }
    for (const std::string& request : {fightRequest(17, 8, 1), fightRequest(19, 1, 1), fightRequest(16, 1, 1)}) {
        Reply r;
        EXPECT_FALSE(s.take(254, "", &request, r));
    }

    Reply r;
    // A cleared map's box and the current map's first, which a won fight's stars reach.
    for (const auto& [mapId, boxNo] : {std::pair<int32_t, int32_t>{5, 2}, {17, 1}}) {
        SCOPED_TRACE("map " + std::to_string(mapId) + " box " + std::to_string(boxNo));
        const std::string box = boxRequest(mapId, boxNo);
        ASSERT_TRUE(s.take(207, "", &box, r));
        EXPECT_EQ(0, r.status);
        const auto opened = decoded<ORVL::TGetPveLvoBoxParamOut>(r.data);
        EXPECT_EQ(mapId, opened.box.mapId);
        EXPECT_EQ(boxNo, opened.box.boxNo);
        const ORVL::TPveLvlAwardBoxCF& boxes = conf.pveMaps.at(mapId).awardBox;
        const ORVL::TPacketInfoCF& packet = conf.packetInfos.at(boxNo == 1 ? boxes.packetId1 : boxes.packetId2);
        ASSERT_EQ(packet.items.size(), opened.awards.size());
        for (size_t i = 0; i < packet.items.size(); ++i) {
            EXPECT_EQ(1, opened.awards[i].type);
            EXPECT_EQ(packet.items[i].item.itemId, opened.awards[i].id);
            EXPECT_EQ(packet.items[i].count, opened.awards[i].count);
        }
    }
    for (const std::string& request : {boxRequest(5, 4), boxRequest(26, 1)})
        EXPECT_FALSE(s.take(207, "", &request, r)) << "no such box";

    // The road's other requests: code 0, and a record the client decodes.
    for (uint32_t cmd : {9u, 10u, 17u, 40u, 59u, 64u, 88u, 90u, 92u, 116u}) {
        ASSERT_TRUE(s.take(cmd, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
    }
    ASSERT_TRUE(s.take(9, r));
    EXPECT_EQ(0, decoded<ORVL::TPveLvlAwardParamOut>(r.data).result.openedMapId);
}

// The formation's answers on "play", read as the client decodes them: the fight
// order (and the tournament order) answers the team in the order asked, each
// general with its new position, and any other list the team as it stands; the
// one-key equip answer without a gain changes no power, with one it raises the
// model's pending gain by exactly that; every command fails with its code and a
// configured text.
TEST(StandinFormationScenario, TheOrdersAnswerAsAskedAndEveryCommandFailsWithItsCode) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const auto& team = game.loginData.team;
    ASSERT_EQ(3u, team.size());
    struct Row {
        uint32_t cmd;
        std::string order;
        std::vector<size_t> members; // old positions in the answer's order
    } rows[] = {
        {17, "2,1,0", {2, 1, 0}}, {17, "1,0,2", {1, 0, 2}}, {17, "0,1,2", {0, 1, 2}},
        {17, "1,0", {0, 1, 2}},   {17, "", {0, 1, 2}},      {172, "2,0,1", {2, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.cmd) + " [" + row.order + "]");
        const std::string request = orderRequest(row.order);
        Reply r;
        ASSERT_TRUE(s.take(row.cmd, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TModifyGeneralTeamParamOut>(r.data);
        ASSERT_EQ(row.members.size(), out.generals.size());
        for (size_t i = 0; i < row.members.size(); ++i) {
            EXPECT_EQ(team[row.members[i]].generalId, out.generals[i].general.petId) << i;
            EXPECT_EQ(static_cast<int32_t>(i) + 1, out.generals[i].teamPos) << i;
            EXPECT_EQ(game.loginData.generals.at(team[row.members[i]].generalId).fightPower,
                      out.generals[i].fightPower);
        }
    }

    for (int32_t gain : {0, 120}) {
        SCOPED_TRACE(gain);
        Reply r;
        if (gain == 0) {
            ASSERT_TRUE(s.take(215, r)) << "play's own answer has no gain";
        } else {
            r = standin::oneKeyEquipReply(game.loginData, gain).reply;
        }
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TOneKeyEquipmentParamOut>(r.data);
        EXPECT_EQ(game.loginData.equipGrid.size(), out.equipGrid.size());
        tessel::CommData data;
        data.m_stConfData = standin::playConfData();
        data.m_stLoginData = game.loginData;
        data.m_stDataNotify = out.notify;
        data.updateLocalDataBuffer();
        EXPECT_EQ(gain, data.m_nPendingPowerGain);
        EXPECT_EQ(game.loginData.generals.at(team[0].generalId).fightPower + gain,
                  data.m_stLoginData.generals.at(team[0].generalId).fightPower);
    }

    // The substitute team answer carries the team and the substitutes as they stand.
    Reply off;
    ASSERT_TRUE(s.take(208, off));
    const auto substitutes = decoded<ORVL::TModifyOffTeamParamOut>(off.data);
    ASSERT_EQ(3u, substitutes.generals.size());
    EXPECT_EQ(standin::kPlaySubstitute, substitutes.offTeam.at(1).generalId);
    for (uint32_t cmd : {25u, 31u, 32u, 41u, 59u}) {
        Reply r;
        ASSERT_TRUE(s.take(cmd, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
    }

    Scenario failing;
    standin::addEntries(failing, standin::formationErrorReplies(true));
    std::vector<uint32_t> failed;
    for (uint32_t cmd : standin::kFormationCommands) {
        Reply r;
        ASSERT_TRUE(failing.take(cmd, r)) << cmd;
        EXPECT_EQ(standin::kFormationErrorCode, r.status) << cmd;
        EXPECT_FALSE(failing.take(cmd, r)) << "one-shot: " << cmd;
        failed.push_back(cmd);
    }
    EXPECT_EQ((std::vector<uint32_t>{17, 172, 215, 25, 31, 32, 41, 208, 59}), failed);
    EXPECT_EQ(standin::kFormationErrorText, standin::playConfData().errorMessages.at(standin::kFormationErrorCode));
}

// "play"'s player as the formation reads it: equipment worn on two positions,
// each piece with a row of its kind; a stored weapon of a higher quality than
// the worn one; an idle book beside the one general 1002 wears; a substitute
// general off the team; the tournament team a copy of the battle team; a species
// row for each general.
TEST(StandinFormationScenario, PlayHoldsEquipmentBooksAndASubstituteTeam) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    tessel::CommData data;
    data.m_stConfData = standin::playConfData();
    data.m_stLoginData = game.loginData;
    const ORVL::TLoginDataOut& d = data.m_stLoginData;
    const ORVL::TConfData& conf = data.m_stConfData;
    ASSERT_EQ(3u, d.equipGrid.size());
    int worn = 0;
    for (const auto& position : d.equipGrid) {
        for (const auto& [kind, piece] : position) {
            ASSERT_EQ(1u, conf.equipments.count(piece.equipId)) << piece.equipId;
            EXPECT_EQ(kind, conf.equipments.at(piece.equipId).posType) << piece.equipId;
            ++worn;
        }
    }
    EXPECT_EQ(3, worn);
    EXPECT_EQ(standin::kPlayWornWeapon, d.equipGrid[0].at(1).equipId);
    EXPECT_TRUE(d.equipGrid[2].empty()) << "the third position wears nothing";
    ASSERT_EQ(1u, d.equipStore.at(1).size());
    EXPECT_GT(conf.equipments.at(d.equipStore.at(1)[0].equipId).quality,
              conf.equipments.at(standin::kPlayWornWeapon).quality);
    for (const auto& [kind, pieces] : d.equipStore)
        for (const auto& piece : pieces)
            EXPECT_EQ(kind, conf.equipments.at(piece.equipId).posType) << piece.equipId;

    EXPECT_TRUE(data.hasIdleBookSkill());
    std::vector<ORVL::TEscotericaLvl> idle;
    data.getIdleBookSkill(idle);
    ASSERT_EQ(1u, idle.size());
    EXPECT_EQ(standin::kPlayIdleBook, idle[0].bookId);
    EXPECT_EQ(std::vector<int32_t>{standin::kPlayWornBook}, d.generals.at(1002).general.books);
    ORVL::TEscotericaLvlCF level;
    EXPECT_EQ(1, data.getEscotericaLvlCF(standin::kPlayIdleBook, 2, level));

    EXPECT_EQ(standin::kPlaySubstitute, d.offTeam.at(1).generalId);
    EXPECT_EQ(0, d.generals.at(standin::kPlaySubstitute).teamPos);
    for (const auto& slot : d.team)
        EXPECT_NE(standin::kPlaySubstitute, slot.generalId);
    ASSERT_EQ(d.team.size(), d.wuLinTeam.size());
    for (size_t i = 0; i < d.team.size(); ++i)
        EXPECT_EQ(d.team[i].generalId, d.wuLinTeam[i].generalId);
    for (int32_t id : {int32_t(d.team[0].generalId), int32_t(d.team[1].generalId), int32_t(d.team[2].generalId),
                       int32_t(standin::kPlaySubstitute)})
        EXPECT_EQ(1u, conf.speciesInfos.count(id)) << id;
}

// The greeting's random players (with and without their values), the answers
// of 59 and 64 and their one-shot refusals, whose text "play" holds.
TEST(StandinGreetScenario, RandomPlayersAndTheAnswersOfTheGreeting) {
    const std::vector<ORVL::THotDataInfo> players = standin::greetPlayers(7);
    ASSERT_EQ(7u, players.size());
    std::set<std::string> uins;
    for (const ORVL::THotDataInfo& p : players) {
        uins.insert(p.uid);
        EXPECT_EQ(3u, p.values.size()) << p.uid;
    }
    EXPECT_EQ(7u, uins.size()) << "every player a uin of his own";
    EXPECT_TRUE(standin::greetPlayer("1", "", "", "").values.empty());
    EXPECT_EQ((std::map<int32_t, std::string>{{1, "9"}}), standin::greetPlayer("1", "", "9", "").values);

    Scenario s;
    standin::addEntries(s, standin::greetReplies(players, true));
    Reply r;
    ASSERT_TRUE(s.take(64, r));
    EXPECT_EQ(0, r.status);
    std::vector<ORVL::THotDataInfo> answered;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(answered, 0, true);
    ASSERT_EQ(players.size(), answered.size());
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i].uid, answered[i].uid);
        EXPECT_EQ(players[i].values, answered[i].values);
    }
    ASSERT_TRUE(s.take(59, r));
    EXPECT_EQ(0, r.status);
    standin::addEntries(s, standin::greetErrorReplies(true));
    for (uint32_t cmd : standin::kGreetCommands) {
        ASSERT_TRUE(s.take(cmd, r)) << cmd;
        EXPECT_EQ(standin::kGreetErrorCode, r.status) << cmd;
        EXPECT_FALSE(s.take(cmd, r)) << "one-shot: " << cmd;
    }
    EXPECT_EQ(standin::kGreetErrorText, standin::playConfData().errorMessages.at(standin::kGreetErrorCode));
}

// "play"'s cultivation: the items with their sale rows in every zone, two
// generals outside every team with species rows, and the answers keyed by
// general: more experience for the books, the new aptitudes for a rebuild,
// and the dismissals only for the generals outside the teams.
TEST(StandinCultivationScenario, PlayHoldsTheItemsAndTheIdleGeneralsAndAnswersByGeneral) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = login;
    for (int32_t zone = 1; zone <= 7; ++zone) {
        data.m_nZoneId = zone;
        for (int32_t item :
             {standin::kPlayExpBook, standin::kPlayRenewItem, standin::kPlayAdvRenewItem, standin::kPlayDismissItem}) {
            EXPECT_EQ(1u, conf.itemInfos.count(item)) << item;
            EXPECT_NE(0, data.getSaleId(item, 1)) << item << " in zone " << zone;
        }
    }
    ASSERT_EQ(static_cast<size_t>(standin::kPlayTopLevel), conf.levels.size());
    EXPECT_EQ(standin::kPlayLevelStep * 100, conf.levels[99].generalExp);
    EXPECT_EQ(int64_t(conf.levels[98].totalGeneralExp) + conf.levels[98].generalExp, conf.levels[99].totalGeneralExp);
    EXPECT_EQ(standin::kPlayExpBooks, login.items.at(standin::kPlayExpBook));
    EXPECT_EQ(0u, login.items.count(standin::kPlayAdvRenewItem));
    for (int16_t id : {standin::kPlayIdleGeneral, standin::kPlayStarGeneral}) {
        ASSERT_EQ(1u, login.generals.count(id)) << id;
        EXPECT_EQ(1u, conf.speciesInfos.count(id)) << id;
        EXPECT_EQ(0, login.generals.at(id).teamPos);
        for (const auto& slot : login.team)
            EXPECT_NE(id, slot.generalId);
        for (const auto& slot : login.offTeam)
            EXPECT_NE(id, slot.second.generalId);
    }
    EXPECT_EQ(3, login.generals.at(standin::kPlayIdleGeneral).star);
    EXPECT_EQ(4, login.generals.at(standin::kPlayStarGeneral).star);

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const int16_t hero = login.team.at(0).generalId;
    Reply r;
    std::string request = generalRequest(19, {{3, std::to_string(hero)}, {2, "2"}});
    ASSERT_TRUE(s.take(19, "", &request, r));
    EXPECT_EQ(0, r.status);
    auto fed = decoded<ORVL::TRebuildGeneralParamOut>(r.data);
    EXPECT_EQ(hero, fed.general.general.petId);
    EXPECT_GT(fed.general.general.exp, login.generals.at(hero).general.exp);
    request = generalRequest(18, {{3, std::to_string(hero)}});
    ASSERT_TRUE(s.take(18, "", &request, r));
    const auto rebuilt = decoded<ORVL::TRebuildGeneralParamOut>(r.data);
    EXPECT_EQ(standin::kPlayRebuiltAptitudes[0], rebuilt.general.general.ability.extAttack);
    for (uint32_t cmd : {15u, 213u}) {
        request = generalRequest(cmd, {{1, std::to_string(standin::kPlayStarGeneral)}});
        ASSERT_TRUE(s.take(cmd, "", &request, r)) << cmd;
        EXPECT_EQ(standin::kPlayStarGeneral, decoded<ORVL::TDismissPetParamOut>(r.data).dismiss.petId) << cmd;
        request = generalRequest(cmd, {{1, std::to_string(hero)}});
        EXPECT_FALSE(s.take(cmd, "", &request, r)) << "the hero is on the team: " << cmd;
    }
}

// "play"'s equipment as the store and fragment screens read it: a dozen stored
// pieces over every part and quality, fragments of three kinds (enough, short with
// a fill-up rule, short without one), silver, the VIP privileges 3, 4 and 13 open
// at the player's level, and a general whose second book slot is locked.
TEST(StandinEquipStoreScenario, PlayHoldsAStoreOfEveryPartAndQualityAndThreeFragmentKinds) {
    lumora_test::FakeClock clock{1700000000000ull};
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    tessel::CommData data;
    tessel::ConfigManager config(&data, nullptr);
    data.m_stConfData = standin::playConfData();
    data.m_stProfile = game.profile.profileDb;
    data.m_stLoginData = game.loginData;
    data.updateEquipStore(data.m_stLoginData.equipStore);
    data.sortEquipPartStore();

    std::set<int32_t> parts, qualities;
    for (const auto& piece : data.m_vEquipStore) {
        parts.insert(data.m_stConfData.equipments.at(piece.id).posType);
        qualities.insert(piece.quality);
    }
    EXPECT_EQ(12u, data.m_vEquipStore.size());
    EXPECT_FALSE(data.isEquipFull());
    EXPECT_EQ((std::set<int32_t>{1, 2, 3, 4, 5}), parts);
    EXPECT_EQ((std::set<int32_t>{1, 2, 3, 4, 5}), qualities);

    const struct {
        int32_t chip, held;
        bool fillRule; // a rule for the missing count
    } kinds[] = {{standin::kPlayComposableChip, standin::kPlayChipNeed, false},
                 {standin::kPlayFillableChip, standin::kPlayFillableHeld, true},
                 {standin::kPlayShortChip, standin::kPlayShortHeld, false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.chip);
        EXPECT_EQ(k.held, data.m_stLoginData.equipParts.at(k.chip));
        ORVL::TEquipComposeCF base, fill;
        ASSERT_EQ(0, config.getEquipComposeCF(k.chip, base));
        EXPECT_EQ(standin::kPlayChipNeed, base.needCount);
        if (k.held < base.needCount)
            EXPECT_EQ(k.fillRule ? 0 : -1, config.getEquipComposeCFByNeedCnt(k.chip, base.needCount - k.held, fill));
    }
    EXPECT_EQ(standin::kPlaySilver, data.getItemCount(10000));

    for (int32_t type : {3, 4, 13}) {
        int32_t need = 0, value = 0;
        std::string msg;
        EXPECT_TRUE(data.checkVipPrivilege(type, need, msg, value)) << type << " " << msg;
    }
    EXPECT_EQ(0, data.m_stLoginData.generals.at(standin::kPlayLockedBookGeneral).general.bookSlots);
    bool onTeam = false;
    for (const auto& slot : data.m_stLoginData.team)
        onTeam = onTeam || slot.generalId == standin::kPlayLockedBookGeneral;
    EXPECT_TRUE(onTeam);
}

// The sale and compose answers as the model applies them: a sale takes one piece
// of that id and level out of the store; a composition puts the piece in and takes
// the fragments the rule needs (all held when filling up); another request gets
// code 0 and changes nothing; the failing answers carry their code once.
TEST(StandinEquipStoreScenario, SalesAndCompositionsChangeTheStoreAndFailuresCarryTheirCode) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    auto model = [&] {
        auto data = std::make_unique<tessel::CommData>();
        data->m_stConfData = standin::playConfData();
        data->m_stLoginData = game.loginData;
        data->updateEquipStore(data->m_stLoginData.equipStore);
        data->sortEquipPartStore();
        return data;
    };
    auto count = [](const tessel::CommData& d, int32_t id, int32_t level) {
        return std::count_if(d.m_vEquipStore.begin(), d.m_vEquipStore.end(),
                             [&](const tessel::TEquipmentSort& p) { return p.id == id && p.level == level; });
    };
    const struct {
        const char* what;
        uint32_t cmd;
        std::string request;
        int32_t piece, level; // the piece whose count changes
        int delta;
        int32_t chip, chipsLeft; // fragments after the answer (chip 0: none checked)
    } rows[] = {
        {"sale", 27, saleRequest(standin::kPlayComposableChip, 3), standin::kPlayComposableChip, 3, -1, 0, 0},
        {"sale of a piece at another level", 27, saleRequest(standin::kPlayComposableChip, 9),
         standin::kPlayComposableChip, 3, 0, 0, 0},
        {"compose", 29, composeRequest(standin::kPlayComposableChip, false), standin::kPlayComposableChip, 0, 1,
         standin::kPlayComposableChip, 0},
        {"fill up", 29, composeRequest(standin::kPlayFillableChip, true), standin::kPlayFillableChip, 0, 1,
         standin::kPlayFillableChip, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Reply r;
        ASSERT_TRUE(s.take(row.cmd, "", &row.request, r));
        EXPECT_EQ(0, r.status);
        std::unique_ptr<tessel::CommData> d = model();
        const auto before = count(*d, row.piece, row.level);
        d->m_stDataNotify = row.cmd == 27 ? decoded<ORVL::TUpgradeEquipmentParamOut>(r.data).notify
                                          : decoded<ORVL::TComposeEquipmentParamOut>(r.data).notify;
        d->updateLocalDataBuffer();
        EXPECT_EQ(before + row.delta, count(*d, row.piece, row.level));
        if (row.chip != 0)
            EXPECT_EQ(row.chipsLeft,
                      d->m_stLoginData.equipParts.count(row.chip) ? d->m_stLoginData.equipParts.at(row.chip) : 0);
    }

    Scenario failing;
    standin::addEntries(failing, standin::equipStoreErrorReplies(true));
    for (uint32_t cmd : standin::kEquipStoreCommands) {
        Reply r;
        ASSERT_TRUE(failing.take(cmd, r)) << cmd;
        EXPECT_EQ(standin::kEquipStoreErrorCode, r.status) << cmd;
        EXPECT_FALSE(failing.take(cmd, r)) << "one-shot: " << cmd;
    }
    EXPECT_EQ(standin::kEquipStoreErrorText, standin::playConfData().errorMessages.at(standin::kEquipStoreErrorCode));
}

// "play"'s fusion and pool answers as the model applies them: melting a four-star
// piece takes it out of the store and adds its stones and the silver; refining
// into a pool answers that pool one level higher; five pools, three open at the
// player's level; the failing answers carry their code once.
TEST(StandinFusionScenario, MeltsAndRefinesChangeTheModelAndFailuresCarryTheirCode) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TConfData conf = standin::playConfData();
    ASSERT_EQ(5u, game.loginData.equipPool.size());
    int open = 0;
    for (int32_t level : standin::kPlayPoolOpenLevels)
        open += game.profile.profileDb.avatarLvl >= level ? 1 : 0;
    EXPECT_EQ(3, open);
    EXPECT_EQ("1", conf.commConf.at("forge_gold_switch"));
    for (const auto& [zone, settings] : conf.commConfByZone) {
        EXPECT_EQ("1", settings.at("forge_gold_switch")) << zone;
        EXPECT_EQ(std::to_string(standin::kPlayPoolOpenLevels[4]), settings.at("equippool_openlvl_mdf")) << zone;
    }

    auto data = std::make_unique<tessel::CommData>();
    data->m_stConfData = conf;
    data->m_stLoginData = game.loginData;
    data->updateEquipStore(data->m_stLoginData.equipStore);
    auto held = [&](int32_t id, int32_t level) {
        return std::count_if(data->m_vEquipStore.begin(), data->m_vEquipStore.end(),
                             [&](const tessel::TEquipmentSort& p) { return p.id == id && p.level == level; });
    };
    const int32_t piece = standin::kPlayFillableChip; // four stars, stored at level 1
    ASSERT_EQ(1, held(piece, 1));
    const int32_t silver = data->getItemCount(10000);
    const int32_t stones = data->getItemCount(51);
    ORVL::TFusionEquipParamIn melt;
    melt.uid = "10001";
    melt.equipId = piece;
    melt.level = 1;
    const std::string meltRequest = taf::jceBytes(melt);
    Reply r;
    ASSERT_TRUE(s.take(217, "", &meltRequest, r));
    EXPECT_EQ(0, r.status);
    data->m_stDataNotify = decoded<ORVL::TFusionEquipParamOut>(r.data).notify;
    data->updateLocalDataBuffer();
    EXPECT_EQ(0, held(piece, 1));
    EXPECT_EQ(silver + standin::kFusionSilver, data->getItemCount(10000));
    EXPECT_EQ(stones + conf.equipments.at(piece).meltStoneCount, data->getItemCount(51));
    EXPECT_GT(conf.equipments.at(piece).meltStoneCount, 0);

    ORVL::TReclaimEquipmentParamIn refine;
    refine.uid = "10001";
    refine.poolType = 3;
    const std::string refineRequest = taf::jceBytes(refine);
    ASSERT_TRUE(s.take(28, "", &refineRequest, r));
    EXPECT_EQ(0, r.status);
    const auto pool = decoded<ORVL::TReclaimEquipmentParamOut>(r.data).pool;
    EXPECT_EQ(3, pool.poolType);
    EXPECT_EQ(game.loginData.equipPool.at(3).level + 1, pool.level);

    Scenario failing;
    standin::addEntries(failing, standin::fusionErrorReplies(true));
    for (uint32_t cmd : standin::kFusionCommands) {
        ASSERT_TRUE(failing.take(cmd, r)) << cmd;
        EXPECT_EQ(standin::kFusionErrorCode, r.status) << cmd;
        EXPECT_FALSE(failing.take(cmd, r)) << "one-shot: " << cmd;
    }
    EXPECT_EQ(standin::kFusionErrorText, conf.errorMessages.at(standin::kFusionErrorCode));
}

// Play's second team: one general, five slots open at the player's level and
// the sixth above it, in every settings set; two categories of groups of
// generals the configuration knows.
TEST(StandinPlayScenario, PlayOpensFiveSecondTeamSlotsAndRecommendsTwoCategories) {
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const int32_t level = game.profile.profileDb.avatarLvl;
    std::vector<const std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (const auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (const auto* settings : sets) {
        for (int slot = 1; slot <= 6; ++slot) {
            const int32_t open = std::stoi(settings->at("petteamoff_open" + std::to_string(slot)));
            EXPECT_EQ(open <= level, slot <= 5) << slot;
        }
    }
    EXPECT_EQ(game.loginData.offTeam.size(), 1u);
    ASSERT_EQ(conf.petGroupRecommends.size(), 2u);
    for (const auto& [category, groups] : conf.petGroupRecommends) {
        EXPECT_GE(category, 5) << "a header action of the category object";
        ASSERT_FALSE(groups.empty()) << category;
        for (const auto& group : groups)
            for (const auto* ids : {&group.memberIds, &group.secondTeamIds})
                for (int32_t id : *ids)
                    EXPECT_EQ(conf.speciesInfos.count(id), 1u) << id;
    }
}

// "play"'s inheritance: the giver passes the own generals' gate, exactly two
// generals reach the candidates' grade (one above the giver's level), and 247
// answers four generals, the two after and the two as they were, with both counts.
TEST(StandinInheritScenario, PlayHoldsAGiverTwoCandidatesAndAnswersFourGenerals) {
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TLoginDataOut login = standin::playEnterGameReply().loginData;
    const ORVL::TGeneralInfo& giver = login.generals.at(standin::kPlayInheritGiver);
    EXPECT_GE(giver.star, std::stoi(conf.commConf.at("inherit_main_soullevel")));
    EXPECT_GE(giver.general.level, std::stoi(conf.commConf.at("inherit_main_level")));
    for (const ORVL::TTeamGeneralDb& slot : login.team)
        EXPECT_NE(slot.generalId, standin::kPlayInheritGiver) << "the giver stands in no team";
    std::vector<int32_t> candidates;
    const int32_t threshold = std::stoi(conf.commConf.at("inherit_passive_soullevel"));
    for (const auto& [id, g] : login.generals)
        if (id < 10001 && id != standin::kPlayInheritGiver && g.general.appearance >= threshold)
            candidates.push_back(id);
    EXPECT_EQ((std::vector<int32_t>{standin::kPlayInheritReceiver, standin::kPlayInheritTooHigh}), candidates);
    EXPECT_LE(login.generals.at(standin::kPlayInheritReceiver).general.level, giver.general.level);
    EXPECT_GT(login.generals.at(standin::kPlayInheritTooHigh).general.level, giver.general.level);
    for (const auto& zone : conf.commConfByZone)
        EXPECT_EQ(zone.second.at("inherit_channel_offset"), std::to_string(standin::kPlayInheritChannelOffset));
    EXPECT_EQ(conf.scrollMsgsById.at(3).content, standin::kPlayInheritRules);

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ASSERT_TRUE(s.take(standin::kInheritCommand, r));
    EXPECT_EQ(0, r.status);
    const auto out = decoded<ORVL::TInheritOut>(r.data);
    ASSERT_EQ(4u, out.generals.size());
    EXPECT_EQ(standin::kPlayInheritGiver, out.generals[0].general.petId);
    EXPECT_EQ(1, out.generals[0].general.level);
    EXPECT_EQ(standin::kPlayInheritReceiver, out.generals[1].general.petId);
    EXPECT_EQ(giver.general.level, out.generals[1].general.level);
    EXPECT_EQ(giver.general.level, out.generals[2].general.level);
    EXPECT_EQ(login.generals.at(standin::kPlayInheritReceiver).general.level, out.generals[3].general.level);
    EXPECT_EQ(standin::kPlayInheritReturnedSouls, out.returnedSouls);
    EXPECT_EQ(standin::kPlayInheritReturnedPills, out.returnedItems);
}

// "play"'s beauty hall as the hall reads it, and its answers to the hall's
// commands keyed by the requests' fields.
TEST(StandinBeautyHallScenario, PlayHoldsTheHallAndAnswersItsCommandsByTheirFields) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = login;
    data.m_stProfile = profile;

    const std::vector<int16_t>& order = login.beautyOrder;
    ASSERT_EQ(standin::kPlayHallTiles, order.size());
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << "the server's order, not the ids'";
    EXPECT_EQ(order.size(), std::set<int16_t>(order.begin(), order.end()).size());
    size_t configured = 0, owned = 0, pursued = 0;
    std::set<int16_t> states;
    for (int16_t id : order) {
        configured += conf.beauties.count(id);
        if (conf.beauties.count(id)) {
            EXPECT_FALSE(conf.beauties.at(id).name.empty()) << id;
            EXPECT_GT(conf.beauties.at(id).quality, 0) << id;
            EXPECT_GT(conf.beauties.at(id).favourNeeded, 0) << id;
        }
        if (login.beauties.count(id)) {
            ++owned;
            states.insert(login.beauties.at(id).beauty.state);
        }
    }
    EXPECT_EQ(configured, order.size()) << "every tile shows a configured beauty";
    EXPECT_EQ(6u, owned);
    EXPECT_EQ((std::set<int16_t>{1, 2, 3}), states);
    for (const auto& [id, info] : login.beauties)
        pursued += info.beauty.state >= 2 ? 1 : 0;
    EXPECT_EQ(static_cast<size_t>(standin::kPlayHallPursuedCount), pursued);
    EXPECT_EQ(0u, login.beauties.count(1008));
    EXPECT_EQ(0u, login.beauties.count(1041));
    EXPECT_TRUE(data.checkMeetBeauty()) << "the home's beauty button opens the hall";
    const auto firstMet = std::find_if(order.begin(), order.end(), [&](int16_t id) {
        return login.beauties.count(id) && login.beauties.at(id).beauty.state == 2;
    });
    ASSERT_NE(order.end(), firstMet);

    data.updateBeautyOXCount();
    EXPECT_EQ(standin::kPlayHallIntimateCount, data.m_nBeautyStuntCount);
    ASSERT_EQ(3u, conf.beautyBattlefields.size());
    int unlocked = 0;
    for (const auto& stunt : conf.beautyBattlefields)
        unlocked += stunt.beautiesNeeded <= data.m_nBeautyStuntCount ? 1 : 0;
    EXPECT_EQ(2, unlocked);
    ORVL::TBeautyBattlefield active;
    data.beautyStunt(login.beautyStunt, active);
    EXPECT_LE(active.beautiesNeeded, data.m_nBeautyStuntCount) << "the active stunt is unlocked";
    std::vector<int32_t> needs;
    for (const auto& [milestone, inner] : conf.beautyCountAwards) {
        ASSERT_EQ(1u, inner.size());
        needs.push_back(inner.begin()->first);
        EXPECT_EQ(1u, conf.packetInfos.count(inner.begin()->second)) << milestone;
    }
    EXPECT_EQ((std::vector<int32_t>{3, 6, 9}), needs);
    EXPECT_EQ(std::vector<int32_t>{1}, profile.beautyCntAwardsTaken);
    const auto charm = std::find_if(conf.meiliLvls.begin(), conf.meiliLvls.end(),
                                    [&](const ORVL::TMeiLiLvlCF& r) { return r.level == profile.charmLvl; });
    ASSERT_NE(conf.meiliLvls.end(), charm);
    EXPECT_GT(charm->charmNeeded, profile.charmExp);
    std::set<int16_t> plateStates;
    for (const auto& plate : profile.plate.plates)
        plateStates.insert(plate.state);
    EXPECT_EQ((std::set<int16_t>{1, 2}), plateStates);

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ORVL::TComposeBeautyParamIn open;
    open.beautyId = standin::kPlayHallUnopened[1];
    std::string request = taf::jceBytes(open);
    ASSERT_TRUE(s.take(42, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto opened = decoded<ORVL::TOpenBeautyPlateParamOut>(r.data);
    ASSERT_EQ(1u, opened.awards.size());
    EXPECT_EQ(1, opened.awards[0].type);
    EXPECT_EQ(1u, opened.notify.changes.at(2).count(opened.awards[0].id)) << "the item count it leaves";

    ASSERT_TRUE(s.take(44, r));
    const auto all = decoded<ORVL::TOpenAllPlateParamOut>(r.data);
    std::set<int16_t> gifted;
    for (const auto& [id, awards] : all.awardsByBeauty) {
        gifted.insert(id);
        EXPECT_EQ(1u, awards.size()) << id;
    }
    EXPECT_EQ(std::set<int16_t>(std::begin(standin::kPlayHallUnopened), std::end(standin::kPlayHallUnopened)), gifted);

    ASSERT_TRUE(s.take(43, r));
    EXPECT_EQ(profile.plate.plates.size(), decoded<ORVL::TGetBeautyPlateParamOut>(r.data).plates.size());

    ORVL::TBeautyMeetGiftIn claim;
    claim.awardId = standin::kPlayHallReadyMilestone;
    request = taf::jceBytes(claim);
    ASSERT_TRUE(s.take(251, "", &request, r));
    const auto gift = decoded<ORVL::TBeautyMeetGiftOut>(r.data);
    const int32_t packet = conf.beautyCountAwards.at(standin::kPlayHallReadyMilestone).begin()->second;
    ASSERT_EQ(conf.packetInfos.at(packet).items.size(), gift.awards.size());
    EXPECT_EQ(conf.packetInfos.at(packet).items[0].item.itemId, gift.awards[0].id);

    ORVL::TSetBeautyBattlefieldParamIn enable;
    enable.battlefieldId = 1;
    request = taf::jceBytes(enable);
    ASSERT_TRUE(s.take(252, "", &request, r));
    // A bare reply: the notify at tag 0, whose login extra 74 the client takes as the active stunt.
    tessel::CommData after;
    after.m_stLoginData = login;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(after.m_stDataNotify, 0, true);
    after.updateLocalDataBuffer();
    EXPECT_EQ(1, after.m_stLoginData.beautyStunt);
}

TEST(StandinCourtyardScenario, PlayHoldsTheCourtyardAndCyclesItsAnswersAfterTheHalls) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = login;
    data.m_stProfile = profile;
    data.updateEquipStore(login.equipStore);

    ASSERT_EQ(static_cast<size_t>(standin::kPlayPassionLevels), conf.beautyArrays.size());
    for (size_t i = 0; i < conf.beautyArrays.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(i), conf.beautyArrays[i].level);
    ASSERT_EQ(static_cast<size_t>(standin::kPlayPassionLevels), conf.arrayLvlAwards.size());
    for (const auto& [level, rows] : conf.arrayLvlAwards) {
        std::set<std::pair<int32_t, int32_t>> kinds;
        for (const auto& row : rows)
            kinds.insert({row.type, row.id});
        EXPECT_LT(kinds.size(), rows.size()) << "level " << level << " has rows to merge";
    }
    EXPECT_EQ(standin::kPlayWarmthLevel, profile.arrayLvl);
    EXPECT_EQ(standin::kPlayWarmthValue, profile.passionPoints);
    EXPECT_GT(conf.beautyArrays.at(standin::kPlayWarmthLevel).expNeeded, profile.passionPoints);
    // Cards of every kind: opened and closed plates of pursued beauties, a pursued one
    // without a row (closed) and configured ones not pursued (locked).
    std::set<int16_t> plateStates;
    for (const auto& plate : profile.plate.plates)
        if (login.beauties.count(plate.beautyId) && login.beauties.at(plate.beautyId).beauty.state >= 2)
            plateStates.insert(plate.state);
    EXPECT_EQ((std::set<int16_t>{1, 2}), plateStates);
    bool rowless = false, locked = false;
    for (const auto& entry : conf.beauties) {
        const int16_t id = entry.first;
        if (entry.second.listRank <= 0)
            continue;
        const bool pursued = login.beauties.count(id) && login.beauties.at(id).beauty.state >= 2;
        const bool hasRow = std::any_of(profile.plate.plates.begin(), profile.plate.plates.end(),
                                        [&](const ORVL::TBeautyPlate& p) { return p.beautyId == id; });
        rowless = rowless || (pursued && !hasRow);
        locked = locked || !pursued;
    }
    EXPECT_TRUE(rowless);
    EXPECT_TRUE(locked);
    EXPECT_FALSE(data.isEquipFull()) << data.m_vEquipStore.size() << " pieces stored";
    int32_t need = 0, value = 0;
    std::string message;
    EXPECT_EQ(standin::kPlayVipLevel, profile.vip.vipLvl) << "play's own VIP level";
    EXPECT_TRUE(data.checkVipPrivilege(2, need, message, value)) << message;
    data.m_stProfile.vip.vipLvl = standin::kPlayOpenAllVip - 1;
    EXPECT_FALSE(data.checkVipPrivilege(2, need, message, value));
    EXPECT_EQ(standin::kPlayOpenAllVip, need);

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    const std::vector<int32_t> cycle = {1, 2, 7, 9, 1};
    ORVL::TComposeBeautyParamIn open;
    open.beautyId = standin::kPlayHallUnopened[1];
    const std::string request = taf::jceBytes(open);
    for (const char* how : {"keyed", "standing"}) {
        SCOPED_TRACE(how);
        for (size_t i = 0; i < cycle.size(); ++i) {
            ASSERT_TRUE(std::string(how) == "keyed" ? s.take(42, "", &request, r) : s.take(42, r));
            EXPECT_EQ(0, r.status);
            const auto opened = decoded<ORVL::TOpenBeautyPlateParamOut>(r.data);
            ASSERT_EQ(1u, opened.awards.size()) << i;
            EXPECT_EQ(cycle[i], opened.awards[0].type) << i;
            EXPECT_EQ(cycle[i] == 9, !opened.lvlAwards.empty()) << i;
        }
    }
    for (size_t i = 0; i < cycle.size(); ++i) {
        ASSERT_TRUE(s.take(43, r));
        const auto plates = decoded<ORVL::TGetBeautyPlateParamOut>(r.data).plates;
        ASSERT_EQ(profile.plate.plates.size(), plates.size());
        for (size_t k = 0; k < plates.size(); ++k) {
            EXPECT_EQ(profile.plate.plates[k].state, plates[k].state) << "no plate opens or closes";
            if (plates[k].state == 2 && i > 0 && i < 4)
                EXPECT_EQ(cycle[i], plates[k].awardType) << i;
        }
        if (i == 0)
            EXPECT_EQ(taf::jceBytes(profile.plate.plates[0]), taf::jceBytes(plates[0])) << "the hall's plates first";
    }
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.take(44, r));
        const auto hall = decoded<ORVL::TOpenAllPlateParamOut>(r.data);
        EXPECT_FALSE(hall.refreshPlates);
        EXPECT_TRUE(hall.lvlAwardsByLvl.empty()) << "the hall's answer first";
        for (const auto& [id, awards] : hall.awardsByBeauty)
            EXPECT_EQ(1, awards.at(0).type) << id;
        ASSERT_TRUE(s.take(44, r));
        const auto typed = decoded<ORVL::TOpenAllPlateParamOut>(r.data);
        EXPECT_FALSE(typed.refreshPlates);
        EXPECT_EQ(hall.awardsByBeauty.size(), typed.awardsByBeauty.size());
        std::set<int32_t> types;
        for (const auto& [id, awards] : typed.awardsByBeauty)
            types.insert(awards.at(0).type);
        EXPECT_EQ((std::set<int32_t>{2, 7, 9}), types);
        EXPECT_EQ(2u, typed.lvlAwardsByLvl.size());
    }
}

TEST(StandinMeetBeautyScenario, PlayHoldsTheMeetListAndAnswersThePursueOfTheAffordableBeauty) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = login;
    data.m_stProfile = profile;

    // Known beauties in every state; the one affordable in state 1.
    std::set<int16_t> states;
    for (const auto& [id, info] : login.beauties)
        states.insert(info.beauty.state);
    EXPECT_EQ((std::set<int16_t>{1, 2, 3}), states);
    ASSERT_EQ(1u, login.beauties.count(standin::kPlayMeetAffordable));
    EXPECT_EQ(1, login.beauties.at(standin::kPlayMeetAffordable).beauty.state);
    ORVL::TBeautyCF affordable;
    ASSERT_EQ(1, data.getBeautyCF(standin::kPlayMeetAffordable, affordable));
    EXPECT_GE(profile.charmLvl, affordable.charmLvlNeeded);
    EXPECT_GE(data.getItemCount(affordable.meetItemId), affordable.meetItemCount);
    // What the hall and the home rely on stays.
    EXPECT_TRUE(data.checkMeetBeauty());
    EXPECT_EQ(0u, login.beauties.count(1008));
    EXPECT_EQ(0u, login.beauties.count(1041));

    // Past the map reached, three maps bring three configured beauties the player does not know.
    ASSERT_FALSE(profile.pveStat.maps.empty());
    const int32_t reached = profile.pveStat.maps.rbegin()->first;
    size_t listed = 0;
    for (const auto& section : conf.pveMapIdsBySection)
        listed += section.second.size();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(standin::kPlayMeetMaps[i]);
        EXPECT_GT(standin::kPlayMeetMaps[i], reached);
        EXPECT_LT(static_cast<size_t>(standin::kPlayMeetMaps[i]), listed);
        const int16_t id = standin::kPlayMeetUpcoming[i];
        EXPECT_EQ(1u, conf.beauties.count(id));
        EXPECT_EQ(0u, login.beauties.count(id));
        const auto& stages = conf.pveMaps.at(standin::kPlayMeetMaps[i]).levels;
        int16_t brought = 0;
        for (const ORVL::TPveLvlCF& stage : stages)
            brought = brought == 0 ? stage.beautyId : brought;
        EXPECT_EQ(id, brought);
        std::stringstream name;
        EXPECT_TRUE(data.getLvlNameByBeauty(id, name));
        EXPECT_EQ(conf.pveMaps.at(standin::kPlayMeetMaps[i]).name, name.str());
    }

    // The charm level pop-up's heads after a rise to play's level.
    std::vector<int16_t> atLevel;
    for (const auto& [id, row] : conf.beauties)
        if (row.charmLvlNeeded == profile.charmLvl)
            atLevel.push_back(id);
    EXPECT_EQ(std::vector<int16_t>(std::begin(standin::kPlayMeetRiseHeads), std::end(standin::kPlayMeetRiseHeads)),
              atLevel);

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ORVL::TComposeBeautyParamIn pursue;
    pursue.beautyId = standin::kPlayMeetAffordable;
    std::string request = taf::jceBytes(pursue);
    ASSERT_TRUE(s.take(34, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto met = decoded<ORVL::TComposeBeautyParamOut>(r.data);
    EXPECT_EQ(standin::kPlayMeetAffordable, met.beauty.beauty.beautyId);
    EXPECT_EQ(2, met.beauty.beauty.state);
    EXPECT_EQ(std::to_string(standin::kPlayMeetItemHeld - standin::kPlayMeetCost),
              met.notify.changes.at(2).at(standin::kPlayMeetItem))
        << "the cost item spent";
    ASSERT_TRUE(s.take(72, r));
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    std::map<int32_t, ORVL::TBeautyInfo> beauties;
    is.read(beauties, 0, true);
    EXPECT_EQ(login.beauties.size(), beauties.size()) << "the player's own beauties";

    // The tests' one-shot answers.
    const auto one = decoded<ORVL::TComposeBeautyParamOut>(standin::composeBeautyReply(1041).reply.data);
    EXPECT_EQ(1041, one.beauty.beauty.beautyId);
    EXPECT_EQ(2, one.beauty.beauty.state);
    const ScenarioEntry refused = standin::composeBeautyRefusal(1402);
    EXPECT_EQ(1402, refused.reply.status);
    EXPECT_TRUE(refused.once);
}

// "play"'s interaction screen as the screen reads it, its answers to 33, 35
// and 85 keyed by the requests' fields, and the one-shot answers of the tests.
TEST(StandinBeautyInteractScenario, PlayHoldsTheScreenAndAnswersItsCommandsByTheirFields) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    auto favour = [&](int16_t id) { return profile.beautyFavors.count(id) ? profile.beautyFavors.at(id) : 0; };
    auto state = [&](int16_t id) { return login.beauties.count(id) ? login.beauties.at(id).beauty.state : 0; };

    const int16_t ready = standin::kPlayHallMetFull;
    EXPECT_EQ(2, state(ready));
    EXPECT_GE(favour(ready), conf.beauties.at(ready).favourNeeded) << "the gesture drains to 35";
    const int16_t below = standin::kPlayFlowerBeauty;
    EXPECT_EQ(2, state(below));
    EXPECT_LT(favour(below), conf.beauties.at(below).favourNeeded);
    EXPECT_EQ(standin::kPlayFlowers, login.items.at(standin::kPlayFlowerItem));
    EXPECT_EQ(standin::kPlayFlowerPrice, conf.itemInfos.at(standin::kPlayFlowerItem).yuanBaoPrice);
    EXPECT_EQ(std::to_string(standin::kPlayFlowerGain), conf.commConf.at("beauty_giveflower_getlover"));
    for (const auto& [zone, settings] : conf.commConfByZone)
        EXPECT_EQ(std::to_string(standin::kPlayFlowerGain), settings.at("beauty_giveflower_getlover")) << zone;
    EXPECT_GT(profile.energy, 2) << "the gesture asks for no energy";
    for (int16_t type = 1; type <= 3; ++type) {
        const int16_t id = standin::kPlayCourting[type - 1];
        EXPECT_EQ(type, conf.beauties.at(id).personality) << id;
        EXPECT_EQ(2, state(id)) << id;
        EXPECT_LT(favour(id), conf.beauties.at(id).favourNeeded) << id;
    }

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ORVL::TUpgradeFavorParamIn give;
    give.beautyId = below;
    give.flowerCount = 2;
    std::string request = taf::jceBytes(give);
    ASSERT_TRUE(s.take(33, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto gift = decoded<ORVL::TUpgradeFavorParamOut>(r.data);
    EXPECT_EQ(favour(below) + 2 * standin::kPlayFlowerGain, gift.favor);
    ASSERT_EQ(1u, gift.itemChanges.size());
    EXPECT_EQ(standin::kPlayFlowerItem, gift.itemChanges[0].itemId);
    EXPECT_EQ(standin::kPlayFlowers - 2, gift.itemChanges[0].newCount);

    ORVL::TComposeBeautyParamIn love;
    love.beautyId = ready;
    request = taf::jceBytes(love);
    ASSERT_TRUE(s.take(35, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto won = decoded<ORVL::TMakeLoveWithBeautyParamOut>(r.data);
    EXPECT_EQ(ready, won.beauty.beauty.beautyId);
    EXPECT_EQ(3, won.beauty.beauty.state);
    EXPECT_EQ(10001, won.general.general.petId) << "the own hero";
    EXPECT_EQ(std::to_string(profile.energy - 3), won.notify.changes.at(1).at(35)) << "three energy spent";

    ORVL::TPkBeautyParamIn fight;
    fight.beautyId = standin::kPlayCourting[1];
    request = taf::jceBytes(fight);
    ASSERT_TRUE(s.take(85, "", &request, r));
    EXPECT_EQ(0, r.status);
    const ORVL::TPKReport report = decoded<ORVL::TPkBeautyParamOut>(r.data).pkReport;
    EXPECT_EQ(4, report.fightType) << "the opponent is a beauty";
    EXPECT_EQ(1, report.result);
    ASSERT_EQ(1u, report.oppProfiles.size());
    EXPECT_EQ(standin::kPlayCourting[1], report.oppProfiles[0].generalId);
    ASSERT_EQ(1u, report.selfProfiles.size());
    EXPECT_EQ(10001, report.selfProfiles[0].generalId);
    EXPECT_FALSE(report.rounds.empty());

    // The tests' one-shot answers: each goes once, with its code or fault.
    const ScenarioEntry answers[] = {
        standin::flowerReply(30, {{4, 1}}),
        standin::makeLoveReply(ORVL::fixtures::beautyInfo(1002, 3), ORVL::fixtures::generalInfo(10001, 5, 1)),
        standin::beautyFightReply(report),
        standin::resumeEnergyReply(5),
        standin::beautyInteractRefusal(35, standin::kOutOfEnergyCode),
        standin::beautyInteractRefusal(85, 1234),
        standin::lostTransfer(33, Fault::Http500),
        standin::lostTransfer(85, Fault::NoAnswer),
    };
    const uint32_t cmds[] = {33, 35, 85, 89, 35, 85, 33, 85};
    const int codes[] = {0, 0, 0, 0, standin::kOutOfEnergyCode, 1234, 0, 0};
    for (size_t i = 0; i < std::size(answers); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(answers[i].once);
        EXPECT_EQ(cmds[i], answers[i].cmd);
        EXPECT_EQ(codes[i], answers[i].reply.status);
        EXPECT_EQ(i < 6 ? Fault::None : i == 6 ? Fault::Http500 : Fault::NoAnswer, answers[i].reply.fault);
    }
    EXPECT_EQ(30, decoded<ORVL::TUpgradeFavorParamOut>(answers[0].reply.data).favor);
    EXPECT_EQ(5, decoded<ORVL::TUseResumeEnergyItemParamOut>(answers[3].reply.data).restored);
    // A refusal still decodes: the handlers apply its change notice.
    EXPECT_NO_THROW(decoded<ORVL::TMakeLoveWithBeautyParamOut>(answers[4].reply.data));
}

// "play"'s recruit draw as the draw screen reads it: a free recruit ready by
// the model's own rule, the paid tiers cooling, the keys in every zone, the
// items and the boxing item's sale row; and its answers to the four draws and
// the init query.
TEST(StandinRecruitScenario, PlayHoldsAReadyFreeRecruitAndAnswersTheDrawsWithGenerals) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = game.loginData;
    data.m_stProfile = profile;
    data.m_llServerTimeOffset = game.serverTime - static_cast<int64_t>(appGetCurTime() / 1000);

    const auto& acts = profile.lotteryActs;
    ASSERT_EQ(1u, acts.count(60005));
    EXPECT_LT(acts.at(60005).freeUsed, standin::kPlayRecruitFreeTimes);
    EXPECT_LE(acts.at(60005).lastDrawTime + standin::kPlayRecruitFreeInterval, game.serverTime);
    EXPECT_EQ(standin::kPlayTenKDraws, acts.at(60007).guaranteeCount);
    for (int32_t paid : {60006, 60007})
        EXPECT_GT(acts.at(paid).lastDrawTime + 7200, game.serverTime) << paid << " cools";
    EXPECT_TRUE(data.checkRandomSoul()) << "the home's shop dot reads the free recruit as ready";
    EXPECT_EQ(0, profile.lotterySoulInited) << "showing the draw asks for the init query";
    for (const auto& zone : conf.commConfByZone)
        EXPECT_EQ(std::to_string(standin::kPlayRecruitFreeTimes), zone.second.at("lottery_soul_cd_free_times"));
    EXPECT_EQ(standin::kPlayLetters, data.getItemCount(47));
    EXPECT_EQ(standin::kPlaySecondCurrency, data.getItemCount(57));
    EXPECT_EQ(standin::kPlayBoxingItems, data.getItemCount(55));
    EXPECT_EQ(standin::kPlayBoxingSaleId, data.getSaleId(55, 1));
    for (int16_t species : standin::kPlayDrawSpecies)
        EXPECT_EQ(1u, conf.speciesInfos.count(species)) << species;

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    const struct {
        uint32_t cmd;
        size_t generals;
    } draws[] = {{209, 1}, {210, 1}, {211, 1}, {212, 3}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.cmd);
        ASSERT_TRUE(s.take(d.cmd, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TTenLotterySoulParamOut>(r.data);
        ASSERT_EQ(d.generals, out.itemChanges.size());
        for (size_t i = 0; i < d.generals; ++i) {
            EXPECT_EQ(1, out.itemChanges[i].aux0);
            EXPECT_EQ(20000 + standin::kPlayDrawSpecies[d.generals == 1 ? 0 : i], out.itemChanges[i].itemId);
        }
    }
    ASSERT_TRUE(s.take(214, r));
    EXPECT_EQ(0, r.status);
    std::map<int32_t, ORVL::TLotteryActDb> map;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(map, 0, true);
    ASSERT_EQ(acts.size(), map.size());
    for (const auto& [key, entry] : acts)
        EXPECT_EQ(taf::jceBytes(entry), taf::jceBytes(map.at(key))) << key;
}

TEST(StandinForgeBoxingScenario, PlayHoldsTheMaterialsAndForgersAndAnswersTheForgeAndBothBoxings) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TConfData conf = standin::playConfData();
    for (int32_t item : {50, 51, 52})
        EXPECT_EQ(standin::kPlayForgeMaterials, login.items.at(item)) << item;
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = login;
    data.m_stProfile = game.profile.profileDb;
    std::set<int32_t> qualities;
    for (int16_t id : standin::kPlayForgeGenerals) {
        SCOPED_TRACE(id);
        ASSERT_EQ(1u, login.generals.count(id));
        EXPECT_EQ(0, login.generals.at(id).teamPos) << "outside the teams";
        const std::vector<int32_t> pieces = data.getMyEquipId(id);
        ASSERT_EQ(3u, pieces.size()) << "a weapon, an armour and boots";
        for (size_t i = 0; i < pieces.size(); ++i) {
            const ORVL::TEquipmentCF& row = conf.equipments.at(pieces[i]);
            EXPECT_EQ(static_cast<int32_t>(i) + 1, row.posType);
            EXPECT_GT(row.quality, 3);
            qualities.insert(row.quality);
            EXPECT_EQ(50, row.forgeItemId1);
            EXPECT_EQ(row.quality == 4 ? 51 : 52, row.forgeItemId2);
        }
    }
    EXPECT_EQ((std::set<int32_t>{4, 5}), qualities);
    tessel::ConfigManager config(&data, nullptr);
    EXPECT_EQ(standin::kPlayRuhuaCost, tessel::TextUtil::strToInt(config.getCommConf("ruhua_box_cost")));
    EXPECT_EQ(standin::kPlayQiuxiangCost, tessel::TextUtil::strToInt(config.getCommConf("qiuxiang_box_cost")));
    EXPECT_EQ(std::to_string(standin::kPlayRuhuaCharm), config.getCommConf("ruhua_box_getlover"));
    EXPECT_EQ(std::to_string(standin::kPlayQiuxiangCharm), config.getCommConf("qiuxiang_box_getlover"));
    EXPECT_TRUE(data.checkEquipOpen()) << "the forging tab is offered";

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ORVL::TForgeEquipParamIn forge;
    forge.equipId = standin::kPlayForgePieces[0][2];
    std::string request = taf::jceBytes(forge);
    ASSERT_TRUE(s.take(standin::kForgeCommand, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto forged = decoded<ORVL::TForgeEquipParamOut>(r.data);
    const auto& counts = forged.notify.changes.at(2);
    EXPECT_EQ(std::to_string(standin::kPlayForgeMaterials - standin::kPlayForgeCommonCost), counts.at(50));
    EXPECT_EQ(std::to_string(standin::kPlayForgeMaterials - standin::kPlayForgeSpecialCost), counts.at(51));
    EXPECT_EQ(0u, counts.count(52)) << "a quality-4 piece takes no 52";

    for (uint32_t cmd : {standin::kBoxingCommand, standin::kBoxingByItemCommand}) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, r));
        EXPECT_EQ(0, r.status);
        const auto boxed = decoded<ORVL::TUpgradeMLByRuhuaParamOut>(r.data);
        EXPECT_EQ(standin::kPlayBoxingGain, boxed.aux4);
        EXPECT_EQ(0, boxed.aux5);
        EXPECT_EQ(game.profile.profileDb.charmExp + standin::kPlayBoxingGain, boxed.profile.profileDb.charmExp);
        EXPECT_EQ(game.profile.profileDb.charmLvl, boxed.profile.profileDb.charmLvl);
        EXPECT_EQ(cmd == standin::kBoxingByItemCommand ? 1 : 0, boxed.lotteryAct.freeLeft)
            << "Ruhua's answer takes the day's free boxing";
    }
}

// "play"'s making material: five tokens of one unowned quality-1 species beside the
// roster's, which stay as they were.
TEST(StandinTokenScenario, PlayHoldsFiveTokensOfOneQualityForAMaking) {
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TLoginDataOut login = standin::playEnterGameReply().loginData;
    ASSERT_EQ(1u, conf.speciesInfos.count(standin::kPlayMakingToken));
    EXPECT_EQ(1, conf.speciesInfos.at(standin::kPlayMakingToken).quality);
    EXPECT_EQ(standin::kPlayMakingTokens, login.petSouls.at(standin::kPlayMakingToken));
    EXPECT_EQ(0u, login.generals.count(standin::kPlayMakingToken));
    EXPECT_EQ(standin::kPlayTokenNeed, login.petSouls.at(standin::kPlayTokenReady));
    EXPECT_EQ(standin::kPlayTokenNeed + 10 - 1, login.petSouls.at(standin::kPlayTokenShort));
}

// "play"'s composing: token levels the silver covers, one recipe open by a passed
// map with its materials held and one behind a map not reached, and the code-0
// answers of the making (13), the open recipe's compose (14) and the one-key
// compose (175); the tutorial's grant (91) keeps its code-0 answer.
TEST(StandinSoulComposeScenario, PlayHoldsTwoRecipesAndAnswersTheComposes) {
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const auto& maps = game.profile.profileDb.pveStat.maps;
    const int32_t silver = login.items.count(10000) ? login.items.at(10000) : 0;
    ASSERT_EQ(5u, conf.soulLevels.size());
    for (size_t q = 0; q < 5; ++q)
        EXPECT_LE(conf.soulLevels[q].silverCost, silver) << "quality " << q + 1;

    ASSERT_EQ(2u, conf.soulComposes.size());
    const ORVL::TSoulComposeCF& open = conf.soulComposes.at(standin::kPlayOpenRecipe);
    EXPECT_EQ(4, conf.speciesInfos.at(standin::kPlayOpenRecipe).quality);
    EXPECT_EQ(1u, maps.count(open.mapId + 1)) << "open: the next map is recorded";
    EXPECT_LE(open.silverCost, silver);
    for (const auto& [id, count] : {std::make_pair(open.material1Id, open.material1Count),
                                    std::make_pair(open.material2Id, open.material2Count)}) {
        ASSERT_EQ(1u, login.petSouls.count(id)) << id;
        EXPECT_GE(login.petSouls.at(id), count) << id;
    }
    const ORVL::TSoulComposeCF& closed = conf.soulComposes.at(standin::kPlayClosedRecipe);
    EXPECT_EQ(5, conf.speciesInfos.at(standin::kPlayClosedRecipe).quality);
    EXPECT_EQ(0u, maps.count(closed.mapId + 1));
    EXPECT_LT(maps.size(), conf.pveMaps.size()) << "not every map recorded";
    EXPECT_EQ(1u, conf.pveMaps.count(closed.mapId)) << "a named map";

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ASSERT_TRUE(s.take(13, r));
    EXPECT_EQ(0, r.status);
    const auto made = decoded<ORVL::TComposeRandSoulParamOut>(r.data);
    EXPECT_EQ(standin::kPlayMadeToken, made.result.generalId);
    EXPECT_EQ(1, made.result.resultKind);

    ORVL::TComposeTargetSoulParamIn target;
    target.generalId = standin::kPlayOpenRecipe;
    std::string request = taf::jceBytes(target);
    ASSERT_TRUE(s.take(14, "", &request, r));
    EXPECT_EQ(0, r.status);
    const auto composed = decoded<ORVL::TComposeTargetSoulParamOut>(r.data);
    EXPECT_EQ(standin::kPlayOpenRecipe, composed.result.generalId);
    EXPECT_GE(composed.result.resultKind, 1);

    ASSERT_TRUE(s.take(175, r));
    EXPECT_EQ(0, r.status);
    const auto batch = decoded<ORVL::TComposeRandSoulBatchParamOut>(r.data);
    ASSERT_EQ(standin::playOneKeyResults().size(), batch.results.size());
    std::set<int32_t> kinds;
    for (const ORVL::TSoulComposeOut& result : batch.results)
        kinds.insert(result.resultKind);
    EXPECT_EQ((std::set<int32_t>{0, 1, 2}), kinds) << "successes, a failure and a kind-2 success";

    ASSERT_TRUE(s.take(91, r));
    EXPECT_EQ(0, r.status);
}

// "play"'s sects and books: sects 101 to 111 named, each with a priced gift item
// of an item value, four ascending prestige rows naming its four books, every
// book with three levels, skills and cultivation rows, the two pending events
// described with two and three options; the pill and its sale row; the player's
// two sect records (one newly gained, below its first row; the other past three
// rows with the third row's book still to learn), pills and gift items; and the
// code-0 answers of the gift (20), the study (21), the cultivation (22), the
// innate skill (87) and the sect events (136) by their requests' fields.
TEST(StandinSectsScenario, PlayHoldsTheSectsBooksAndEventsAndAnswersTheirCommands) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    tessel::CommData data;
    data.m_stConfData = standin::playConfData();
    data.m_stLoginData = game.loginData;
    data.m_nZoneId = 1;
    const ORVL::TConfData& conf = data.m_stConfData;
    const ORVL::TLoginDataOut& login = data.m_stLoginData;

    ASSERT_EQ(11u, conf.sects.size());
    for (const ORVL::TSectsCF& sect : conf.sects) {
        SCOPED_TRACE(sect.id);
        EXPECT_FALSE(sect.name.empty());
        EXPECT_GT(sect.param3, 0) << "prestige a gift";
        ORVL::TItemInfoCF gift;
        ASSERT_EQ(1, data.getItemInbfoCF(sect.param2, gift));
        EXPECT_GT(gift.yuanBaoPrice, 0);
        EXPECT_GT(gift.param18, 0);
        EXPECT_EQ(sect.id == standin::kPlayClosedSect ? 0 : 1, sect.contestFlag) << "open to the contest and the bets";
        const auto& rows = conf.prestigeLvlsBySect.at(sect.id);
        ASSERT_EQ(4u, rows.size());
        const std::vector<int32_t> books = standin::playSectBooks(sect.id);
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k > 0)
                EXPECT_GT(rows[k].prestigeNeed, rows[k - 1].prestigeNeed);
            EXPECT_EQ(books[k], rows[k].bookId);
            ORVL::TEscotericaCF row;
            ASSERT_EQ(1, data.getEscotericaCF(books[k], row)) << books[k];
            for (int32_t level = 1; level <= standin::kPlayBookLevels; ++level) {
                ORVL::TEscotericaLvlCF lvl;
                ASSERT_EQ(1, data.getEscotericaLvlCF(books[k], level, lvl)) << books[k] << "/" << level;
                EXPECT_EQ(1u, conf.skills.count(lvl.skillId)) << lvl.skillId;
                EXPECT_EQ(1u, conf.skillLvls.count(lvl.skillId)) << lvl.skillId;
            }
        }
        for (int32_t event : game.profile.profileDb.triggerEvent.pendingEvents) {
            const auto& events = conf.triggerEvents.at(sect.id);
            EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const ORVL::TTriggerEventCF& e) {
                return e.eventId == event;
            })) << event;
        }
        std::map<int32_t, int> options;
        for (const ORVL::TTriggerEventItem& o : conf.triggerEventItems.at(sect.id))
            ++options[o.eventId];
        EXPECT_EQ((std::map<int32_t, int>{{standin::kPlayFirstEvent, 2}, {standin::kPlaySecondEvent, 3}}), options);
    }
    EXPECT_EQ(standin::kPlayPillSale, data.getSaleId(standin::kPlayPillItem, 1));
    EXPECT_EQ(standin::kPlayPillPrice, data.getSalePrice(standin::kPlayPillSale, 1));

    EXPECT_EQ((std::vector<int32_t>{standin::kPlayFirstEvent, standin::kPlaySecondEvent}),
              game.profile.profileDb.triggerEvent.pendingEvents);
    // The sect selection's two known sects beside the sects' own two.
    ASSERT_EQ(4u, login.prestiges.size());
    ASSERT_EQ(1u, login.prestiges.count(standin::kPlayBookSect));
    ASSERT_EQ(1u, login.prestiges.count(standin::kPlayNewSect));
    const ORVL::TPrestigeInfo& gained = login.prestiges.at(standin::kPlayNewSect);
    EXPECT_EQ(1, gained.auxValue);
    EXPECT_TRUE(gained.books.empty());
    ORVL::TPrestigeLvlCF row;
    EXPECT_EQ(-1, data.getPrestigeLvl(standin::kPlayNewSect, gained.prestige, row)) << "below its first row";
    const ORVL::TPrestigeInfo& held = login.prestiges.at(standin::kPlayBookSect);
    EXPECT_EQ(2, data.getPrestigeLvl(standin::kPlayBookSect, held.prestige, row));
    EXPECT_EQ(standin::kPlayLearnableBook, row.bookId);
    for (const ORVL::TEscotericaLvl& book : held.books)
        EXPECT_NE(standin::kPlayLearnableBook, book.bookId) << "still to learn";
    EXPECT_EQ(standin::kPlayPillCount, login.items.at(standin::kPlayPillItem));
    EXPECT_EQ(standin::kPlayGiftCount, login.items.at(conf.sects[0].param2));

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    {
        SCOPED_TRACE("a gift of one to sect 101: its prestige plus one gift's, the gift item spent");
        ORVL::TUpgradePrestigeExpParamIn in;
        in.sectId = standin::kPlayBookSect;
        in.count = 1;
        const std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(20, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TUpgradePrestigeExpParamOut>(r.data);
        EXPECT_EQ(standin::kPlaySectPrestige + standin::kPlayGiftPrestige, out.result);
        ASSERT_EQ(1u, out.itemChanges.size());
        EXPECT_EQ(standin::kPlayGiftCount - 1, out.itemChanges[0].newCount);
    }
    ASSERT_TRUE(s.take(21, r));
    EXPECT_EQ(0, r.status);
    {
        SCOPED_TRACE("a cultivation of the idle book: the next level, a success");
        ORVL::TUpgradeEscotericaLvlParamIn in;
        in.bookId = standin::kPlayIdleBook;
        const std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(22, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TUpgradeEscotericaLvlParamOut>(r.data);
        EXPECT_EQ(3, out.newLevel);
        EXPECT_NE(0, out.levelFlag);
    }
    {
        SCOPED_TRACE("an innate skill: its own one level up; another skill fails with more insight");
        const ORVL::TGeneralInfo& general = login.generals.at(login.team[1].generalId);
        ASSERT_FALSE(general.general.skills.empty());
        ORVL::TUpgradeSkillParamIn in;
        in.generalId = general.general.petId;
        in.skillId = general.general.skills[0];
        std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(87, "", &request, r));
        auto out = decoded<ORVL::TUpgradeSkillParamOut>(r.data);
        EXPECT_EQ(1, out.success);
        EXPECT_EQ(general.general.petId, out.general.general.petId);
        EXPECT_EQ(general.general.skills[0] + 100, out.general.general.skills[0]);
        in.skillId = 9999;
        request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(87, "", &request, r));
        out = decoded<ORVL::TUpgradeSkillParamOut>(r.data);
        EXPECT_EQ(0, out.success);
        EXPECT_GT(out.insight, 0);
        EXPECT_EQ(general.general.skills, out.general.general.skills);
    }
    {
        SCOPED_TRACE("the events: the first's help leaves the second, whose last option leaves none");
        ORVL::TTriggerEventParamIn in;
        in.eventId = standin::kPlayFirstEvent;
        in.eventType = 1;
        in.sectId = standin::kPlayBookSect;
        std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(136, "", &request, r));
        EXPECT_EQ(0, r.status);
        auto out = decoded<ORVL::TTriggerEventParamOut>(r.data);
        EXPECT_EQ(std::vector<int32_t>{standin::kPlaySecondEvent}, out.pendingEvents);
        ASSERT_EQ(1u, out.awards.size());
        EXPECT_EQ(20, out.awards[0].type);
        EXPECT_EQ(standin::kPlayBookSect, out.awards[0].id);
        in.eventId = standin::kPlaySecondEvent;
        in.eventType = 2;
        request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(136, "", &request, r));
        out = decoded<ORVL::TTriggerEventParamOut>(r.data);
        EXPECT_TRUE(out.pendingEvents.empty());
    }
}

// play's games: the drinking beauty with a cup limit and the quiz beauty, both
// pursued below their maxima; the throws go round the three outcomes with her
// favour, the cups of whoever drinks and the energy changing each time; the
// question is one of three answers, and every answer of every question is
// judged by its right answer with the next question of the round; the tests'
// one-shot answers carry their codes.
TEST(StandinBeautyGamesScenario, PlayHoldsTheGamesAndAnswersTheirCommandsInTurn) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TLoginDataOut& login = game.loginData;
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const ORVL::TConfData conf = standin::playConfData();
    auto favour = [](const ORVL::TProfileDb& p, int16_t id) {
        return p.beautyFavors.count(id) ? p.beautyFavors.at(id) : 0;
    };
    const int16_t drinker = standin::kPlayDrinker, quizzer = standin::kPlayQuizzer;
    EXPECT_EQ(1, conf.beauties.at(drinker).personality);
    EXPECT_EQ(3, conf.beauties.at(quizzer).personality);
    for (int16_t id : {drinker, quizzer}) {
        EXPECT_EQ(2, login.beauties.at(id).beauty.state) << id;
        EXPECT_LT(favour(profile, id) + 3 * standin::kPlayQuizGain, conf.beauties.at(id).favourNeeded) << id;
    }
    const ORVL::TWine& wine = profile.wines.at(drinker);
    EXPECT_EQ(standin::kPlayCupLimit, wine.maxCups);
    EXPECT_EQ(standin::kPlayCupsDrunk, wine.selfCups);
    EXPECT_EQ(standin::kPlayCupsDrunk, wine.beautyCups);
    EXPECT_EQ(0u, profile.wines.count(quizzer));

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ORVL::TComposeBeautyParamIn ask;
    ask.beautyId = drinker;
    std::string request = taf::jceBytes(ask);
    struct Throw {
        int16_t outcome;
        int32_t self, beauty;
    } const throws[] = {{0, 1, 2}, {1, 2, 2}, {2, 3, 3}, {0, 1, 2}};
    for (size_t i = 0; i < std::size(throws); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(s.take(36, "", &request, r));
        EXPECT_EQ(0, r.status);
        const auto out = decoded<ORVL::TWineWithBeautyParamOut>(r.data);
        const int32_t turn = static_cast<int32_t>(i % 3) + 1;
        EXPECT_EQ(throws[i].outcome, out.outcome);
        EXPECT_EQ(favour(profile, drinker) + turn * standin::kPlayDrinkGain, out.favor);
        EXPECT_EQ(out.favor, favour(out.profile, drinker)) << "the profile carries the new favour";
        EXPECT_EQ(throws[i].self, out.profile.wines.at(drinker).selfCups);
        EXPECT_EQ(throws[i].beauty, out.profile.wines.at(drinker).beautyCups);
        EXPECT_LT(out.profile.wines.at(drinker).selfCups, standin::kPlayCupLimit) << "nobody gets drunk";
        EXPECT_EQ(profile.energy - turn, out.profile.energy);
        EXPECT_EQ(profile.roleName, out.profile.roleName) << "the rest of the profile is the player's";
    }
    ask.beautyId = 1006;
    request = taf::jceBytes(ask);
    EXPECT_FALSE(s.take(36, "", &request, r)) << "no throw with another beauty";

    ask.beautyId = quizzer;
    request = taf::jceBytes(ask);
    ASSERT_TRUE(s.take(38, "", &request, r));
    EXPECT_EQ(0, r.status);
    const std::vector<ORVL::TAnswerPoolCF> round = standin::playQuestions();
    ASSERT_EQ(3u, round.size());
    EXPECT_EQ(3, round[0].choiceCount);
    // The question travels alone at tag 0.
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    ORVL::TAnswerPoolCF first;
    is.read(first, 0, true);
    EXPECT_EQ(taf::jceBytes(round[0]), taf::jceBytes(first));
    for (size_t i = 0; i < round.size(); ++i) {
        for (int16_t a = 1; a <= round[i].choiceCount; ++a) {
            SCOPED_TRACE(std::to_string(i) + " answer " + std::to_string(a));
            ORVL::TAnswerBeautyQuestionParamIn answer;
            answer.beautyId = quizzer;
            answer.questionId = round[i].id;
            answer.answer = a;
            request = taf::jceBytes(answer);
            ASSERT_TRUE(s.take(39, "", &request, r));
            EXPECT_EQ(0, r.status);
            const auto out = decoded<ORVL::TAnswerBeautyQuestionParamOut>(r.data);
            const bool right = a == round[i].rightChoice;
            EXPECT_EQ(right, out.result);
            const int32_t top = standin::kPlayQuizGain * static_cast<int32_t>(i + 1);
            EXPECT_EQ(right ? top : top - standin::kPlayQuizGain / 2, out.favor);
            EXPECT_EQ(round[(i + 1) % round.size()].id, out.question.id);
            EXPECT_EQ(round[(i + 1) % round.size()].question, out.question.question);
        }
    }

    const ScenarioEntry answers[] = {
        standin::drinkReply(2, 40, profile),       standin::questionReply(round[1]),
        standin::answerReply(false, 20, round[2]), standin::beautyGamesRefusal(36, standin::kOutOfEnergyCode),
        standin::beautyGamesRefusal(38, 1234),     standin::beautyGamesRefusal(39, standin::kOutOfEnergyCode),
    };
    const uint32_t cmds[] = {36, 38, 39, 36, 38, 39};
    const int codes[] = {0, 0, 0, standin::kOutOfEnergyCode, 1234, standin::kOutOfEnergyCode};
    for (size_t i = 0; i < std::size(answers); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(answers[i].once);
        EXPECT_EQ(cmds[i], answers[i].cmd);
        EXPECT_EQ(codes[i], answers[i].reply.status);
    }
    const auto drink = decoded<ORVL::TWineWithBeautyParamOut>(answers[0].reply.data);
    EXPECT_EQ(2, drink.outcome);
    EXPECT_EQ(40, drink.favor);
    const auto judged = decoded<ORVL::TAnswerBeautyQuestionParamOut>(answers[2].reply.data);
    EXPECT_FALSE(judged.result);
    EXPECT_EQ(round[2].id, judged.question.id);
    // A refusal still decodes: the handlers of 36 and 39 apply its change notice.
    EXPECT_NO_THROW(decoded<ORVL::TWineWithBeautyParamOut>(answers[3].reply.data));
    EXPECT_NO_THROW(decoded<ORVL::TAnswerBeautyQuestionParamOut>(answers[5].reply.data));
}

// "play"'s robbery pop-ups as the panels read them: the price keys in every
// zone, the token's price and sale row, tokens and free drums, the two VIP
// privileges at play's level with every other privilege as it was; and the
// code-0 answers to 118, 120, 220 and 221.
TEST(StandinRobberyPanelsScenario, PlayPricesThePanelsAndAnswersTheirCommands) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TConfData conf = standin::playConfData();
    tessel::CommData data;
    data.m_stConfData = conf;
    data.m_stLoginData = game.loginData;
    data.m_stProfile = game.profile.profileDb;
    ASSERT_FALSE(conf.saleItemsByZone.empty());
    data.m_nZoneId = conf.saleItemsByZone.begin()->first;

    for (const auto& zone : conf.commConfByZone) {
        SCOPED_TRACE(zone.first);
        EXPECT_EQ(std::to_string(standin::kPlayRobberyTriesLimit), zone.second.at("add_jiebiaotimes_limit"));
        EXPECT_EQ(std::to_string(standin::kPlayRobberyTryPrices[2]), zone.second.at("add_jiebiao_three_money"));
        EXPECT_EQ(std::to_string(standin::kPlayRobberyDrumBonus), zone.second.at("add_fightability_one_addattr"));
    }
    EXPECT_EQ(std::to_string(standin::kPlayRobberyDrumCost), conf.commConf.at("add_fightability_one_cost"));
    ORVL::TItemInfoCF token;
    ASSERT_EQ(1, data.getItemInbfoCF(standin::kPlayRobberyTokenItem, token));
    EXPECT_EQ(standin::kPlayRobberyTokenPrice, token.yuanBaoPrice);
    std::map<int32_t, ORVL::TSaleItemCF> sales;
    data.getSaleCf(sales);
    int32_t tokenSale = 0;
    for (const auto& [id, row] : sales)
        if (tokenSale == 0 && row.itemId == standin::kPlayRobberyTokenItem)
            tokenSale = row.saleId;
    EXPECT_EQ(standin::kPlayRobberyTokenSaleId, tokenSale) << "the first row selling the token";
    EXPECT_EQ(standin::kPlayRobberyTokens, data.getItemCount(standin::kPlayRobberyTokenItem));
    EXPECT_EQ(standin::kPlayRobberyFreeDrums, data.m_stProfile.freeBoostCount);

    int32_t need = 0, value = 0;
    std::string message;
    EXPECT_TRUE(data.checkVipPrivilege(9, need, message, value));
    EXPECT_EQ(standin::kPlayRobberyFreeRefreshes[1], value) << "play's VIP level is past the first rows";
    EXPECT_TRUE(data.checkVipPrivilege(28, need, message, value));
    EXPECT_EQ(standin::kPlayRobberyBuyTriesVip, need);
    EXPECT_EQ("成为VIP" + std::to_string(standin::kPlayRobberyBuyTriesVip) + "可额外购买挑战次数", message);
    // Every other privilege reads as before the two columns were set.
    ORVL::TConfData before = conf;
    for (ORVL::TVipPrivilegeCF& row : before.vipPrivileges)
        row.robberyFreeRefreshes = row.canBuyRobberyTimes = 0;
    tessel::CommData earlier;
    earlier.m_stConfData = before;
    earlier.m_stProfile = data.m_stProfile;
    for (int32_t type = 0; type < 32; ++type) {
        if (type == 9 || type == 28)
            continue;
        SCOPED_TRACE(type);
        int32_t need2 = 0, value2 = 0;
        std::string message2;
        EXPECT_EQ(earlier.checkVipPrivilege(type, need2, message2, value2),
                  data.checkVipPrivilege(type, need, message, value));
        EXPECT_EQ(need2, need);
        EXPECT_EQ(message2, message);
        EXPECT_EQ(value2, value);
    }

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    for (uint32_t cmd : standin::kRobberyPanelCommands) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, r));
        EXPECT_EQ(0, r.status);
    }
    ASSERT_TRUE(s.take(120, r));
    EXPECT_EQ(standin::kPlayRobberyAssistPay, decoded<ORVL::TGetAssistFriendMoneyParamOut>(r.data).assistMoney);
    ASSERT_TRUE(s.take(220, r));
    const auto tries = decoded<ORVL::TAddRankPkTimesByMoneyParamOut>(r.data);
    EXPECT_EQ(standin::kPlayRobberyBoughtTries, tries.attemptsBought);
    EXPECT_EQ(standin::kPlayRobberyTriesAfterBuying, tries.attemptsLeft);
    ASSERT_TRUE(s.take(221, r));
    EXPECT_EQ(standin::kPlayRobberyBoughtDrums, decoded<ORVL::TaddRankPkFightingByMoneyParamOut>(r.data).inspireCount);
    // The friend list holds the friends; a fight with the first one's help is won and changes nothing.
    ASSERT_TRUE(s.take(58, r));
    const auto friends = decoded<ORVL::TFriendGetListParamOut>(r.data);
    ASSERT_EQ(friends.friends.size(), static_cast<size_t>(standin::kPlayFriendCount)) << "all of play's friends";
    ASSERT_EQ(friends.requests.size(), 2u) << "two ask to befriend the player";
    EXPECT_EQ(friends.requests[1].uid, standin::kPlayFriendRequesterUids[1]);
    EXPECT_EQ(friends.friends[0].uid, standin::kPlayRobberyFriendUids[0]);
    EXPECT_EQ(friends.friends[0].values.at(4), std::to_string(standin::kPlayRobberyFriendPower[0]));
    ASSERT_TRUE(s.take(118, r));
    const auto helped = decoded<ORVL::TPkGridPlayerWithFriendParamOut>(r.data);
    EXPECT_EQ(helped.assistUids, std::vector<std::string>{standin::kPlayRobberyFriendUids[0]});
    EXPECT_EQ(1, helped.pkReport.result);
    EXPECT_FALSE(helped.pkReport.rounds.empty());
    EXPECT_TRUE(helped.gridResult.gridChanges.empty());
}

TEST(StandinArenaScenario, PlayHoldsTheArenaBoardAndItsFightSendsOneRowOff) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    tessel::CommData data;
    data.m_stConfData = standin::playConfData();
    data.m_stProfile = game.profile.profileDb;
    data.m_stLoginData = game.loginData;
    EXPECT_EQ(standin::kPlayArenaTries, data.m_stProfile.rankBattle.attemptsLeft);
    EXPECT_EQ(standin::kPlayArenaRecord, data.m_stProfile.rankBattle.score);
    // Free refreshes of play's VIP level, and the extra tries open to it.
    int32_t level = 0, value = 0;
    std::string text;
    data.checkVipPrivilege(9, level, text, value);
    EXPECT_EQ(3, value);
    EXPECT_TRUE(data.checkVipPrivilege(28, level, text, value)) << text;
    EXPECT_EQ("250", data.m_stConfData.commConf.at("add_fightability_one_addattr"));

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    // The board and its refreshes: five rows, each from a head to a chest, the three
    // cart kinds, road blocks, and every cart's owner in the hot data.
    for (uint32_t cmd : {61u, 62u}) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, r));
        EXPECT_EQ(0, r.status);
        const auto board = decoded<ORVL::TQueryPlayerMatrixParamOut>(r.data);
        ASSERT_EQ(5u, board.rankBattle.grid.size());
        std::set<int32_t> kinds;
        for (const auto& row : board.rankBattle.grid) {
            ASSERT_GE(row.size(), 3u);
            EXPECT_EQ(7, row.front().cellType);
            EXPECT_TRUE(row.back().cellType == 5 || row.back().cellType == 6 || row.back().cellType == 8);
            for (const ORVL::TMatrixGridInfo& c : row) {
                kinds.insert(c.cellType);
                if (c.cellType >= 2 && c.cellType <= 4)
                    EXPECT_EQ(1u, board.hotData.count(c.uid)) << c.uid;
            }
        }
        EXPECT_EQ((std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}), kinds);
        EXPECT_EQ(standin::kPlayArenaTries, board.rankBattle.attemptsLeft);
        EXPECT_EQ(1, board.rankBattle.freeRefreshesLeft);
    }
    ASSERT_TRUE(s.take(63, r));
    EXPECT_EQ(5u, decoded<ORVL::TUseRefreshMatrixItemParamOut>(r.data).rankBattle.grid.size());

    // The fight: a won report of one round, and one change taking the cart of a row
    // that then holds its head and chest only.
    ASSERT_TRUE(s.take(65, r));
    EXPECT_EQ(0, r.status);
    const auto fight = decoded<ORVL::TPkGridPlayerParamOut>(r.data);
    EXPECT_EQ(1, fight.pkReport.result);
    EXPECT_EQ(1u, fight.pkReport.rounds.size());
    ASSERT_EQ(1u, fight.pkReport.selfProfiles.size());
    EXPECT_EQ(game.loginData.team.front().generalId, fight.pkReport.selfProfiles[0].generalId);
    ASSERT_EQ(1u, fight.gridResult.gridChanges.size());
    const ORVL::TGridChangeInfo& change = fight.gridResult.gridChanges[0];
    EXPECT_EQ(0, change.changeType);
    const auto board = standin::playArenaBoard().grid;
    ASSERT_LT(static_cast<size_t>(change.row), board.size());
    const auto& row = board[static_cast<size_t>(change.row)];
    ASSERT_LT(static_cast<size_t>(change.column), row.size());
    EXPECT_EQ(2, row[static_cast<size_t>(change.column)].cellType) << "a convoy";
    EXPECT_EQ(3u, row.size()) << "its head and its chest are left";
    EXPECT_EQ(standin::kPlayArenaSilver, change.amount);

    // The tests' one-shot answers.
    const ScenarioEntry refused = standin::arenaRefusal(65, 318);
    EXPECT_EQ(318, refused.reply.status);
    EXPECT_TRUE(refused.once);
    const auto helped = decoded<ORVL::TPkGridPlayerWithFriendParamOut>(
        standin::juZhenFightReply(118, fight.pkReport, fight.gridResult.gridChanges).reply.data);
    EXPECT_EQ(1u, helped.gridResult.gridChanges.size());
}

// The arena hub's part of play: a season running at the server time, the award of
// the season before offered (ended more than two hours ago, the last record inside
// its first band), the wage, the arena open at play's level; and code-0 answers to
// the season award (its first band), the wage and the profile extension with the
// friend-assist pay that 120 then collects.
TEST(StandinArenaHubScenario, PlayOffersLastSeasonsAwardAndAnswersTheHubsCommands) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    for (const auto* settings : {&conf.commConf, &conf.commConfByZone.begin()->second}) {
        const int64_t begin = std::stoll(settings->at("rankseason_begin"));
        const int64_t period = std::stoll(settings->at("rankseason_period")) * 86400;
        EXPECT_EQ(standin::kPlayHubSeason, (game.serverTime - begin) / period);
        EXPECT_GT(game.serverTime - begin - profile.rankBattle.season * period, 7200);
        EXPECT_LE(std::stoi(settings->at("pvp_openlvl")), profile.avatarLvl);
    }
    EXPECT_EQ(standin::kPlayHubWage, profile.pvpWage);
    EXPECT_FALSE(profile.rankBattle.seasonAwardTaken);
    const auto& bands = conf.rankBattleAwardsBySeason.at(profile.rankBattle.season);
    ASSERT_FALSE(bands.empty());
    EXPECT_LE(bands.front().scoreMin, profile.rankBattle.scoreRank);
    EXPECT_GE(bands.front().scoreMax, profile.rankBattle.scoreRank);
    EXPECT_EQ(1u, conf.rankBattleAwardsBySeason.count(profile.pvpSeason)) << "the award panel's rows";

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    for (uint32_t cmd : standin::kArenaHubCommands) {
        ASSERT_TRUE(s.take(cmd, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
    }
    ASSERT_TRUE(s.take(66, r));
    const auto award = decoded<ORVL::TGetMatrixSeasonAwardParamOut>(r.data);
    EXPECT_EQ(bands.front().scoreMin, award.seasonAward.scoreMin);
    ASSERT_EQ(1u, award.seasonAward.awards.size());
    EXPECT_EQ(standin::kPlayHubAwardItem, award.seasonAward.awards[0].id);
    ASSERT_TRUE(s.take(110, r));
    ORVL::TProfileExtDb ext;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(ext, 0, true);
    EXPECT_EQ(standin::kPlayRobberyAssistPay, ext.assistMoney);
}

// "play"'s player has no sect, a best rank once in 104 and knows 104 and 105; the
// selection's commands are answered: the join into 104, the quit and its undo,
// the full sect's last twenty and 104's top 150.
TEST(StandinSectChoiceScenario, PlayHoldsAPlayerWithoutASectAndAnswersTheSelection) {
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TRankDb& rank = game.profile.profileDb.rank;
    EXPECT_EQ(0, rank.sectId);
    EXPECT_EQ(0, rank.quitTime);
    EXPECT_EQ((std::map<int32_t, int32_t>{{standin::kPlayChoiceSect, standin::kPlayChoiceBestRank}}), rank.bestRanks);
    for (int32_t sect : {standin::kPlayChoiceSect, standin::kPlayChoiceOtherSect})
        EXPECT_EQ(1u, game.loginData.prestiges.count(sect)) << sect;

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    for (uint32_t cmd : standin::kSectChoiceCommands) {
        ASSERT_TRUE(s.take(cmd, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
    }
    ASSERT_TRUE(s.take(125, r));
    const auto join = decoded<ORVL::TJoinSectsParamOut>(r.data);
    EXPECT_EQ(standin::kPlayChoiceSect, join.rankData.sectId);
    EXPECT_EQ(20u, join.ownRank);
    ASSERT_EQ(20u, join.users.size());
    EXPECT_EQ(std::to_string(standin::defaultLoginReply().uid), join.users.back().uid) << "the player last";
    EXPECT_EQ(20, join.users.back().rank);
    ASSERT_TRUE(s.take(127, r));
    EXPECT_EQ(game.serverTime + 3600, decoded<ORVL::TQuitSectsParamOut>(r.data).rankData.quitTime);
    ASSERT_TRUE(s.take(128, r));
    const auto last = decoded<ORVL::TQueryRankLastNUserParamOut>(r.data);
    ASSERT_EQ(20u, last.users.size());
    for (const ORVL::TArenaUserData& u : last.users)
        EXPECT_EQ(standin::kPlayChoiceFullSect, u.sectId);
    EXPECT_EQ(150, last.users.back().rank);
    ASSERT_TRUE(s.take(129, r));
    const auto top = decoded<ORVL::TQueryRankLastNUserParamOut>(r.data);
    EXPECT_EQ(150u, top.users.size());
    EXPECT_EQ(150, top.total);
    EXPECT_EQ(1, top.users.front().rank);
    ASSERT_TRUE(s.take(133, r));
    const auto undo = decoded<ORVL::TCancelQuitSectsParamOut>(r.data);
    EXPECT_EQ(standin::kPlayChoiceSect, undo.rankData.sectId);
    EXPECT_EQ(0, undo.rankData.quitTime);
}

// "play"'s tournament answers as the client decodes them: the previous
// tournament's brackets whole and decided, each round's players the winners of
// the round before; one short report for every report command; the current
// tournament's candidates, undecided; the player's record over both, whose
// matches are the brackets' own.
TEST(StandinTournamentScenario, PlayHoldsThePreviousTournamentsBracketsReportsAndThePlayersRecord) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const int32_t previous = standin::kPlayTournamentNumber - 1;
    const std::string self = standin::playTournamentSelf().uid;
    // Play's own generals, so that the rows find their names and portraits.
    const ORVL::TConfData conf = standin::playConfData();
    const auto players = [&](const ORVL::TMatchPlayerDb& m) {
        for (const ORVL::TWulinPlayer* p : {&m.player1, &m.player2}) {
            EXPECT_FALSE(p->uid.empty());
            EXPECT_FALSE(p->nickName.empty()) << p->uid;
            EXPECT_EQ(1u, conf.speciesInfos.count(p->petId)) << p->uid << " has general " << p->petId;
            EXPECT_GE(p->sectsId, standin::kPlayFirstSect) << p->uid;
            EXPECT_LE(p->sectsId, standin::kPlayLastSect) << p->uid;
        }
        EXPECT_NE(m.player1.uid, m.player2.uid);
    };
    const auto decidedMatch = [&](const ORVL::TMatchPlayerDb& m) {
        players(m);
        EXPECT_TRUE(m.winnerUid == m.player1.uid || m.winnerUid == m.player2.uid)
            << m.player1.uid << " against " << m.player2.uid << " won by '" << m.winnerUid << "'";
    };
    const auto pairOf = [](const ORVL::TMatchPlayerDb& m) { return std::make_pair(m.player1.uid, m.player2.uid); };
    // The winner of a best-of-three match: two bouts of its three.
    const auto majority = [](const std::vector<ORVL::TMatchPlayerDb>& bouts, size_t first) {
        std::map<std::string, int> wins;
        for (size_t i = first; i < first + 3; ++i)
            ++wins[bouts.at(i).winnerUid];
        for (const auto& [uid, count] : wins)
            if (count >= 2)
                return uid;
        return std::string();
    };
    const auto same = [](const ORVL::TMatchPlayerDb& a, const ORVL::TMatchPlayerDb& b) {
        return taf::jceBytes(a) == taf::jceBytes(b);
    };
    Reply r;
    const std::string askPrevious = fieldRequest(149, {{1, std::to_string(previous)}});
    std::vector<ORVL::TGetMatchPlayer550ParamOut> stages;
    for (uint32_t cmd = 149; cmd <= 153; ++cmd) {
        SCOPED_TRACE("stage list " + std::to_string(cmd));
        ASSERT_TRUE(s.take(cmd, "tok", &askPrevious, r));
        EXPECT_EQ(0, r.status);
        stages.push_back(decoded<ORVL::TGetMatchPlayer550ParamOut>(r.data));
        const auto& out = stages.back();
        EXPECT_EQ(previous, out.symposiumIndex);
        ASSERT_EQ(static_cast<size_t>(standin::kPlayStageMatches), out.matches.size());
        for (const auto& m : out.matches)
            decidedMatch(m);
        EXPECT_EQ(self, out.matches[0].player1.uid);
        EXPECT_EQ(self, out.matches[0].winnerUid) << "the player wins through to the round of 32";
    }
    ASSERT_TRUE(s.take(166, "tok", &askPrevious, r));
    const auto zones = decoded<ORVL::TGetAllMatchPlayerParamOut>(r.data);
    EXPECT_EQ(previous, zones.symposiumIndex);
    ASSERT_EQ(4u, zones.groups32.size());
    ASSERT_EQ(4u, zones.groups16.size());
    ASSERT_EQ(4u, zones.matches8.size());
    for (size_t zone = 0; zone < 4; ++zone) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        const auto& first = zones.groups32[zone];
        const auto& second = zones.groups16[zone];
        ASSERT_EQ(4u, first.size());
        ASSERT_EQ(2u, second.size());
        for (const auto& m : first)
            decidedMatch(m);
        for (size_t k = 0; k < 2; ++k) {
            decidedMatch(second[k]);
            EXPECT_EQ(std::make_pair(first[2 * k].winnerUid, first[2 * k + 1].winnerUid), pairOf(second[k]));
        }
        decidedMatch(zones.matches8[zone]);
        EXPECT_EQ(std::make_pair(second[0].winnerUid, second[1].winnerUid), pairOf(zones.matches8[zone]));
        for (const auto& m : second)
            EXPECT_TRUE(m.player1.uid != self && m.player2.uid != self) << "the player goes out in the round of 32";
    }
    const ORVL::TMatchPlayerDb& lost = zones.groups32[standin::kPlayTournamentLastZone][0];
    EXPECT_EQ(self, lost.player1.uid);
    EXPECT_EQ(lost.player2.uid, lost.winnerUid);

    ASSERT_TRUE(s.take(167, "tok", &askPrevious, r));
    const auto finals = decoded<ORVL::TGetAllFinalPlayerParamOut>(r.data);
    EXPECT_EQ(previous, finals.symposiumIndex);
    ASSERT_EQ(6u, finals.matches4.size());
    ASSERT_EQ(3u, finals.finalMatches.size());
    std::vector<std::string> halves;
    for (size_t half = 0; half < 2; ++half) {
        SCOPED_TRACE("half " + std::to_string(half));
        for (size_t i = 3 * half; i < 3 * half + 3; ++i) {
            decidedMatch(finals.matches4[i]);
            EXPECT_EQ(std::make_pair(zones.matches8[2 * half].winnerUid, zones.matches8[2 * half + 1].winnerUid),
                      pairOf(finals.matches4[i]));
        }
        halves.push_back(majority(finals.matches4, 3 * half));
        EXPECT_FALSE(halves.back().empty());
    }
    for (const auto& m : finals.finalMatches) {
        decidedMatch(m);
        EXPECT_EQ(std::make_pair(halves[0], halves[1]), pairOf(m));
    }
    EXPECT_FALSE(majority(finals.finalMatches, 0).empty()) << "a champion by two bouts of three";

    for (uint32_t cmd = 154; cmd <= 163; ++cmd) {
        SCOPED_TRACE("report " + std::to_string(cmd));
        ASSERT_TRUE(s.take(cmd, r));
        EXPECT_EQ(0, r.status);
        const auto report = decoded<ORVL::TGetWulinPkReport550ParamOut>(r.data);
        EXPECT_EQ(previous, report.symposiumIndex);
        ASSERT_EQ(1u, report.reports.size());
        EXPECT_EQ(1u, report.reports[0].rounds.size()) << "a short fight";
        EXPECT_FALSE(report.reports[0].selfProfiles.empty());
        EXPECT_FALSE(report.reports[0].oppProfiles.empty());
    }

    ASSERT_TRUE(s.take(170, r));
    const auto guess32 = decoded<ORVL::TGetPreMatchPlayerParamOut>(r.data);
    EXPECT_EQ(standin::kPlayTournamentNumber, guess32.symposiumIndex);
    ASSERT_EQ(4u, guess32.groups32.size());
    for (const auto& group : guess32.groups32) {
        EXPECT_EQ(4u, group.size());
        for (const auto& m : group) {
            players(m);
            EXPECT_EQ("", m.winnerUid);
        }
    }
    ASSERT_TRUE(s.take(171, r));
    const auto guess4 = decoded<ORVL::TGetPreFinalPlayerParamOut>(r.data);
    EXPECT_EQ(standin::kPlayTournamentNumber, guess4.symposiumIndex);
    ASSERT_EQ(2u, guess4.matches.size());
    for (const auto& m : guess4.matches) {
        players(m);
        EXPECT_EQ("", m.winnerUid);
    }

    ASSERT_TRUE(s.take(168, r));
    ORVL::TWulinPkRecordDb record;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(record, 0, true);
    EXPECT_EQ(standin::kPlayTournamentNumber, record.currSymposiumIndex);
    EXPECT_EQ(previous, record.lastSymposiumIndex);
    EXPECT_EQ(512, record.currBestBracket);
    EXPECT_EQ(32, record.lastBestBracket);
    ASSERT_EQ(1u, record.currRecords.size());
    ASSERT_EQ(1u, record.currRecords.count(550)) << "the current tournament's preliminary";
    EXPECT_EQ(self, record.currRecords.at(550).match.winnerUid);
    EXPECT_EQ(6u, record.lastRecords.size());
    const int32_t brackets[] = {550, 512, 256, 128, 64};
    for (size_t stage = 0; stage < stages.size(); ++stage) {
        SCOPED_TRACE("own match at " + std::to_string(brackets[stage]));
        ASSERT_EQ(1u, record.lastRecords.count(brackets[stage]));
        EXPECT_TRUE(same(stages[stage].matches[0], record.lastRecords.at(brackets[stage]).match));
    }
    ASSERT_EQ(1u, record.lastRecords.count(32));
    EXPECT_EQ(standin::kPlayTournamentLastZone, record.lastRecords.at(32).section);
    EXPECT_TRUE(same(lost, record.lastRecords.at(32).match)) << "the lost match of zone 2";

    // The bets (142 to 144) leave the current tournament's bets placed so far and
    // the previous one's; the claims (145 to 147) the previous one's with that award taken.
    for (uint32_t cmd = 142; cmd <= 147; ++cmd) {
        SCOPED_TRACE("bet list " + std::to_string(cmd));
        ASSERT_TRUE(s.take(cmd, r));
        EXPECT_EQ(0, r.status);
        ORVL::TQuizDb quiz;
        if (cmd == 142)
            quiz = decoded<ORVL::TRaiseSectsIdParamOut>(r.data).quiz;
        else if (cmd == 143)
            quiz = decoded<ORVL::TRaiseFourPlayerParamOut>(r.data).quiz;
        else if (cmd == 144)
            quiz = decoded<ORVL::TRaiseWinerParamOut>(r.data).quiz;
        else
            quiz = decoded<ORVL::TGetRaiseSectsIdAwardParamOut>(r.data).quiz;
        EXPECT_EQ(taf::jceBytes(standin::playTournamentBets(cmd)), taf::jceBytes(quiz));
        const bool bet = cmd <= 144;
        ASSERT_EQ(bet ? 2u : 1u, quiz.quizzes.size());
        const ORVL::TOneQuizDb& last = quiz.quizzes.back();
        EXPECT_EQ(previous, last.symposiumIndex);
        EXPECT_GT(last.sectsAward, 0) << "the sect bet won";
        ASSERT_EQ(4u, last.top4Players.size());
        EXPECT_EQ((std::vector<int32_t>{1, 1, 0, 0}), last.top4Hits);
        EXPECT_EQ(0, last.winnerAward) << "the champion missed";
        EXPECT_EQ(cmd == 145 ? 1 : 0, last.sectsAwardTaken);
        EXPECT_EQ(cmd == 146 ? 1 : 0, last.top4AwardTaken);
        EXPECT_EQ(cmd == 147 ? 1 : 0, last.winnerAwardTaken);
        if (!bet)
            continue;
        const ORVL::TOneQuizDb& now = quiz.quizzes.front();
        EXPECT_EQ(standin::kPlayTournamentNumber, now.symposiumIndex);
        EXPECT_EQ(standin::kPlayBetSect, now.sectsId);
        EXPECT_EQ(standin::kPlayBetStake, now.sectsStake);
        EXPECT_EQ(cmd >= 143 ? 4u : 0u, now.top4Players.size());
        EXPECT_EQ(cmd >= 143 ? standin::kPlayBetStake : 0, now.top4Stake);
        EXPECT_EQ(cmd >= 144 ? guess4.matches[0].player1.uid : "", now.winnerPlayer.uid);
        EXPECT_EQ(cmd >= 144 ? standin::kPlayBetStake : 0, now.winnerStake);
    }
}

// "play"'s bets on the previous tournament (173) as the client decodes them,
// against that tournament's brackets: the sect bet won and claimed; the top-4
// bet hitting exactly its picks among the zone winners, two of four, unclaimed;
// the champion bet on the final's loser, which paid nothing. The top-4 claim
// (146) answers the same bets with that award claimed.
TEST(StandinTournamentScenario, PlayHoldsThePlayersBetsOnThePreviousTournament) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    const std::string askPrevious = fieldRequest(166, {{1, std::to_string(standin::kPlayTournamentNumber - 1)}});
    ASSERT_TRUE(s.take(166, "tok", &askPrevious, r));
    std::set<std::string> lastFour;
    for (const ORVL::TMatchPlayerDb& m : decoded<ORVL::TGetAllMatchPlayerParamOut>(r.data).matches8)
        lastFour.insert(m.winnerUid);
    ASSERT_EQ(4u, lastFour.size());
    ASSERT_TRUE(s.take(167, "tok", &askPrevious, r));
    const std::vector<ORVL::TMatchPlayerDb> final = decoded<ORVL::TGetAllFinalPlayerParamOut>(r.data).finalMatches;
    ASSERT_EQ(3u, final.size());
    std::map<std::string, int> finalWins;
    for (const ORVL::TMatchPlayerDb& m : final)
        ++finalWins[m.winnerUid];

    ASSERT_TRUE(s.take(173, r));
    EXPECT_EQ(0, r.status);
    ORVL::TQuizDb bets;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(bets, 0, true);
    ASSERT_EQ(1u, bets.quizzes.size());
    const ORVL::TOneQuizDb& q = bets.quizzes[0];
    EXPECT_EQ(standin::kPlayTournamentNumber - 1, q.symposiumIndex);
    EXPECT_GE(q.sectsId, standin::kPlayFirstSect);
    EXPECT_LE(q.sectsId, standin::kPlayLastSect);
    EXPECT_NE(0, q.sectsStake);
    EXPECT_NE(0, q.sectsAward);
    EXPECT_NE(0, q.sectsAwardTaken);
    ASSERT_EQ(4u, q.top4Players.size());
    ASSERT_EQ(4u, q.top4Hits.size());
    int hits = 0;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lastFour.count(q.top4Players[i].uid) == 1, q.top4Hits[i] != 0);
        hits += q.top4Hits[i] != 0 ? 1 : 0;
    }
    EXPECT_EQ(2, hits);
    EXPECT_NE(0, q.top4Stake);
    EXPECT_NE(0, q.top4Award);
    EXPECT_EQ(0, q.top4AwardTaken);
    EXPECT_NE(0, q.winnerStake);
    EXPECT_TRUE(q.winnerPlayer.uid == final[0].player1.uid || q.winnerPlayer.uid == final[0].player2.uid);
    EXPECT_LT(finalWins[q.winnerPlayer.uid], 2) << "a finalist who lost the final";
    EXPECT_EQ(0, q.winnerAward);

    ASSERT_TRUE(s.take(146, r));
    EXPECT_EQ(0, r.status);
    const auto claimed = decoded<ORVL::TGetRaiseSectsIdAwardParamOut>(r.data).quiz;
    ASSERT_EQ(1u, claimed.quizzes.size());
    EXPECT_EQ(1, claimed.quizzes[0].top4AwardTaken);
    EXPECT_EQ(q.top4Award, claimed.quizzes[0].top4Award);
}

// The brackets answer the tournament asked for: the previous one's whole, the
// current one's preliminary with the player's match of its record (not the
// previous one's) and no match yet of the stages after it.
TEST(StandinTournamentScenario, TheBracketsAnswerTheTournamentNumberAsked) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const int32_t current = standin::kPlayTournamentNumber, previous = current - 1;
    const ORVL::TWulinPkRecordDb record = standin::playTournamentRecord();
    struct Case {
        uint32_t cmd;
        int32_t number;
        size_t matches;
    } cases[] = {{149, previous, standin::kPlayStageMatches},
                 {149, current, standin::kPlayStageMatches},
                 {150, previous, standin::kPlayStageMatches},
                 {150, current, 0},
                 {153, current, 0},
                 {166, current, 0},
                 {167, current, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cmd) + " of " + std::to_string(c.number));
        const std::string asked = fieldRequest(c.cmd, {{1, std::to_string(c.number)}});
        Reply r;
        ASSERT_TRUE(s.take(c.cmd, "tok", &asked, r));
        ASSERT_EQ(0, r.status);
        if (c.cmd == 166) {
            const auto zones = decoded<ORVL::TGetAllMatchPlayerParamOut>(r.data);
            EXPECT_EQ(c.number, zones.symposiumIndex);
            EXPECT_TRUE(zones.groups32.empty() && zones.matches8.empty());
            continue;
        }
        if (c.cmd == 167) {
            const auto finals = decoded<ORVL::TGetAllFinalPlayerParamOut>(r.data);
            EXPECT_EQ(c.number, finals.symposiumIndex);
            EXPECT_TRUE(finals.matches4.empty() && finals.finalMatches.empty());
            continue;
        }
        const auto stage = decoded<ORVL::TGetMatchPlayer550ParamOut>(r.data);
        EXPECT_EQ(c.number, stage.symposiumIndex);
        ASSERT_EQ(c.matches, stage.matches.size());
        if (c.cmd == 149 && c.number == current) {
            EXPECT_EQ(taf::jceBytes(record.currRecords.at(550).match), taf::jceBytes(stage.matches[0]))
                << "the player's preliminary of the current tournament";
            EXPECT_EQ(standin::playTournamentSelf().uid, stage.matches[0].winnerUid);
        }
    }
}

// "play"'s placing awards: a row for every placing from the champion to the
// last 512, each paying a packet whose entries are named; the claim (148) of
// the previous tournament's placing pays that row's honour and two awards and
// leaves the player's record with that award claimed.
TEST(StandinTournamentScenario, PlayPaysEveryPlacingAndAnswersTheClaimOfThePreviousOne) {
    const ORVL::TConfData conf = standin::playConfData();
    std::vector<int32_t> placings;
    for (const ORVL::TWulinAward& row : conf.wulinAwards) {
        SCOPED_TRACE(row.standing);
        placings.push_back(row.standing);
        EXPECT_GT(row.honor, 0);
        EXPECT_GE(row.packetTimes, 1);
        ASSERT_EQ(1u, conf.packetInfos.count(row.packetId));
        const auto& entries = conf.packetInfos.at(row.packetId).items;
        ASSERT_FALSE(entries.empty());
        for (const ORVL::TPacketItemCF& e : entries)
            EXPECT_EQ(1u, conf.itemInfos.count(e.item.itemId)) << "named: " << e.item.itemId;
    }
    EXPECT_EQ(placings, (std::vector<int32_t>{1, 2, 4, 8, 16, 32, 64, 128, 256, 512}));

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    Reply r;
    ASSERT_TRUE(s.take(148, r));
    EXPECT_EQ(0, r.status);
    const auto out = decoded<ORVL::TGetWulinRankAwardParamOut>(r.data);
    EXPECT_EQ(2u, out.awards.size());
    const ORVL::TWulinAward& paid = conf.wulinAwards.at(5);
    ASSERT_EQ(standin::kPlayTournamentLastBracket, paid.standing);
    EXPECT_EQ(paid.honor, out.honour);
    ORVL::TWulinPkRecordDb expected = standin::playTournamentRecord();
    EXPECT_EQ(0, expected.lastAwardTaken) << "168 leaves it to claim";
    expected.lastAwardTaken = 1;
    EXPECT_EQ(taf::jceBytes(expected), taf::jceBytes(out.pkRecord));
}

// "play-guides": "play"'s answers with the tutorials' player and guide tables, and
// code 0 for every command the tutorial scenes send; "play" keeps its own player.
// "play-levelup" is "play" but for its answer to the offline award, whose notice
// raises the agency level onto the turntable's pools at 40 and 41.
TEST(StandinPlayLevelUpScenario, ItDiffersFromPlayInTheOfflineAwardsLevelNoticeOnly) {
    const std::vector<ScenarioEntry> play = standin::playScenario();
    const std::vector<ScenarioEntry> levelUp = standin::playLevelUpScenario();
    ASSERT_EQ(play.size(), levelUp.size());
    size_t changed = 0;
    for (size_t i = 0; i < play.size(); ++i) {
        SCOPED_TRACE(play[i].cmd);
        EXPECT_EQ(play[i].cmd, levelUp[i].cmd);
        EXPECT_EQ(play[i].key, levelUp[i].key);
        EXPECT_EQ(play[i].token, levelUp[i].token);
        EXPECT_EQ(play[i].reply.status, levelUp[i].reply.status);
        if (play[i].reply.data == levelUp[i].reply.data)
            continue;
        ++changed;
        EXPECT_EQ(standin::kLevelUpCommand, play[i].cmd);
        const auto offline = decoded<ORVL::TGetOffLineAwardParamOut>(levelUp[i].reply.data);
        EXPECT_EQ((std::map<int32_t, std::map<int32_t, std::string>>{{1, {{3, "41"}}}}), offline.notify.changes);
        const auto before = decoded<ORVL::TGetOffLineAwardParamOut>(play[i].reply.data);
        EXPECT_TRUE(before.notify.changes.empty());
        EXPECT_EQ(before.awards.size(), offline.awards.size());
        EXPECT_EQ(before.itemChanges.size(), offline.itemChanges.size());
    }
    EXPECT_EQ(1u, changed);

    // The written file answers the offline award with the raise, and the draw with the pools' shared prize.
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEVELUP_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    Reply r;
    ASSERT_TRUE(s.take(standin::kLevelUpCommand, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("41", decoded<ORVL::TGetOffLineAwardParamOut>(r.data).notify.changes.at(1).at(3));
    ASSERT_TRUE(s.take(114, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    const auto draw = decoded<ORVL::TUpLvlLotteryParamOut>(r.data);
    ASSERT_EQ(1u, draw.itemChanges.size());
    EXPECT_EQ(standin::kPlayTurntablePrize, draw.itemChanges[0].itemId);
    EXPECT_EQ(standin::kPlayTurntablePrizeCount, draw.itemChanges[0].changeCount);

    // Both pools the raise opens hold that prize once; the draw of 20 is made and 40 is "play"'s own level.
    const ORVL::TConfData conf = standin::playConfData();
    EXPECT_EQ(3u, conf.upLvlLotteryPools.size());
    for (int32_t level : {40, 41}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(1u, conf.upLvlLotteryPools.count(level));
        const ORVL::TPacketInfoCF& packet = conf.packetInfos.at(conf.upLvlLotteryPools.at(level).packetId);
        size_t holding = 0;
        for (const ORVL::TPacketItemCF& prize : packet.items)
            if (prize.item.itemId == standin::kPlayTurntablePrize && prize.count == standin::kPlayTurntablePrizeCount)
                ++holding;
        EXPECT_EQ(1u, holding);
    }
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    EXPECT_EQ(40, game.profile.profileDb.avatarLvl);
    EXPECT_EQ((std::map<int32_t, int32_t>{{20, standin::kPlayTurntableDrawnItem}}),
              game.profile.profileDb.upLvlLotteryGift.drawsByLevel);
}

TEST(StandinPlayGuidesScenario, ThePlayerStandsAtTheTutorialsStartAndTheirCommandsAnswerCodeZero) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_GUIDES_SCENARIO, error)) << error;
    EXPECT_TRUE(s.anyListedZone());
    const std::string token = standin::playLoginReply().sessionInfo.at("token");

    Reply r;
    ASSERT_TRUE(s.take(4, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto game = decoded<ORVL::TEnterGameParamOut>(r.data);
    const ORVL::TProfileDb& p = game.profile.profileDb;
    EXPECT_EQ(12, p.guideId) << "past the main guide, as on play";
    EXPECT_EQ(0, p.arenaGuideStep);
    EXPECT_FALSE(p.sendGift.arenaGuideDone);
    for (int32_t step :
         {p.equipGuideStep, p.soulGuideStep, p.upgradeGuideStep, p.beautyChangeGuideStep, p.bookSkillGuideStep})
        EXPECT_EQ(0, step);
    const ORVL::TLoginDataOut& d = game.loginData;
    EXPECT_EQ(standin::kGuidesTokenHeld, d.petSouls.at(standin::kGuidesToken));
    EXPECT_EQ(0u, d.generals.count(standin::kGuidesToken));
    size_t stored = 0;
    for (const auto& [kind, pieces] : d.equipStore)
        stored += pieces.size();
    EXPECT_GT(stored, 0u);
    bool idleBook = false;
    for (const auto& [sect, prestige] : d.prestiges)
        for (const ORVL::TEscotericaLvl& book : prestige.books)
            idleBook = idleBook || book.ownerId == 0;
    EXPECT_TRUE(idleBook) << "a secret book to choose, with its prestige record";

    // The configuration, entering and downloaded alike, holds every step of the five families.
    const ORVL::TConfData conf = standin::playGuidesConfData();
    EXPECT_EQ(tessel::confGzip(conf), game.configData);
    ASSERT_TRUE(s.take(6, token, nullptr, r));
    EXPECT_EQ(tessel::confGzip(conf), decoded<ORVL::TGetVersionByModuleInfoParamOut>(r.data).configData);
    for (const tessel::teamguide::GuideFamily& f : tessel::teamguide::families()) {
        SCOPED_TRACE(f.family);
        for (const tessel::teamguide::GuideStep& step : f.steps) {
            const auto& table = conf.guideStoryGroups.count(f.family) ? conf.guideStoryGroups.at(f.family)
                                                                      : std::map<int32_t, int32_t>();
            EXPECT_EQ(step.scene != 0, table.count(step.step) == 1) << step.step;
        }
    }
    // Every tutorial line a player reads is the game's words, not a step label.
    std::vector<int32_t> lines;
    for (const tessel::teamguide::GuideFamily& f : tessel::teamguide::families())
        for (const tessel::teamguide::GuideStep& step : f.steps)
            if (step.scene != 0)
                lines.push_back(tessel::teamguide::lineId(f.family, step.step));
    for (int32_t step : tessel::ArenaGuideTable::kHubLines)
        lines.push_back(tessel::ArenaGuideTable::kLineBase + step);
    for (int32_t step : tessel::ArenaGuideTable::kBoardLines)
        lines.push_back(tessel::ArenaGuideTable::kLineBase + step);
    for (int32_t id : lines) {
        SCOPED_TRACE(id);
        ASSERT_EQ(1u, conf.dialogs.count(id));
        ASSERT_EQ(1u, conf.dialogs.at(id).texts.size());
        const std::string& said = conf.dialogs.at(id).texts[0];
        // GBK: a lead byte from 0x81 takes the next byte with it.
        bool latin = false;
        for (size_t i = 0; i < said.size(); i += static_cast<unsigned char>(said[i]) >= 0x81 ? 2 : 1)
            latin = latin || std::isalnum(static_cast<unsigned char>(said[i])) != 0;
        EXPECT_FALSE(latin) << "a step label, not a line";
        EXPECT_EQ(std::string::npos, said.find("引导"));
    }
    // The arena family's lines, its action steps without a group.
    const auto& arena = conf.guideStoryGroups.at(ORVL::GUIDE_TYPE_ARENA);
    for (int32_t step : tessel::ArenaGuideTable::kHubLines)
        EXPECT_EQ(1u, arena.count(step)) << step;
    for (int32_t step : tessel::ArenaGuideTable::kBoardSteps)
        EXPECT_EQ(0u, arena.count(step)) << step;
    // The beauty family's.
    const auto& beauty = conf.guideStoryGroups.at(ORVL::GUIDE_TYPE_BEAUTY);
    for (int32_t step : tessel::beautyguide::lineSteps())
        EXPECT_EQ(1u, beauty.count(step)) << step;
    for (int32_t step : tessel::beautyguide::actionSteps())
        EXPECT_EQ(0u, beauty.count(step)) << step;
    EXPECT_EQ(standin::kGuidesTokenNeed, conf.speciesInfos.at(standin::kGuidesToken).recruitSouls);

    for (uint32_t cmd : standin::kGuidesCommands) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, token, nullptr, r));
        EXPECT_EQ(0, r.status);
        EXPECT_EQ(Fault::None, r.fault);
    }
    // "play" is not changed.
    EXPECT_EQ(14, standin::playEnterGameReply().profile.profileDb.arenaGuideStep);
}

// "play-league": "play"'s answers, its player leading the league world's league
// with an upgrade running, which 192 answers with code 0; "play" founds the same
// league without the upgrade and keeps answering 192 with 1001.
TEST(StandinPlayLeagueScenario, ThePlayerLeadsTheLeagueWorldsLeagueAndTheLeagueQueryAnswersIt) {
    // The file's clock stands still, so the answers it dates carry its start.
    lumora_test::FakeClock clock{1700000000000ull};
    // Its command list is play's, entry for entry; only entering and the league query differ.
    const std::vector<ScenarioEntry> play = standin::playScenario();
    const std::vector<ScenarioEntry> league = standin::playLeagueScenario();
    ASSERT_EQ(play.size(), league.size());
    std::set<uint32_t> changed;
    for (size_t i = 0; i < play.size(); ++i) {
        SCOPED_TRACE(play[i].cmd);
        ASSERT_EQ(play[i].cmd, league[i].cmd);
        EXPECT_EQ(play[i].token, league[i].token);
        EXPECT_EQ(play[i].key, league[i].key);
        EXPECT_EQ(play[i].once, league[i].once);
        EXPECT_EQ(play[i].cycle, league[i].cycle);
        if (play[i].reply.data != league[i].reply.data || play[i].reply.status != league[i].reply.status)
            changed.insert(play[i].cmd);
    }
    EXPECT_EQ(changed, (std::set<uint32_t>{4, 192}));

    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEAGUE_SCENARIO, error)) << error;
    EXPECT_TRUE(s.anyListedZone());
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    Reply r;
    ASSERT_TRUE(s.take(4, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto game = decoded<ORVL::TEnterGameParamOut>(r.data);
    EXPECT_EQ(standin::kPlayFoundedLeague, game.profile.profileDb.leagueSelf.leagueId);
    const ORVL::TConfData conf = standin::playConfData();
    EXPECT_EQ(tessel::confGzip(conf), game.configData);

    ASSERT_TRUE(s.take(192, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto mine = decoded<ORVL::TLeagueMineParamOut>(r.data);
    const ORVL::TLeagueDataDb& l = mine.league;
    EXPECT_EQ(standin::kPlayFoundedLeague, l.leagueId);
    EXPECT_EQ(standin::kPlayFoundedName, l.name);
    EXPECT_EQ(l.leagueId, mine.self.leagueId);
    int32_t ownPosition = 0;
    for (const ORVL::TLeaguePlayersDb& m : l.players)
        if (m.uid == uid && ownPosition == 0)
            ownPosition = m.position;
    EXPECT_EQ(6, ownPosition) << "the player leads it";
    // One upgrade runs at the server time, with the time its row gives still ahead.
    const int64_t now = game.serverTime;
    std::vector<int32_t> upgrading;
    for (const auto& [id, b] : l.buildings) {
        if (b.upgradeStartTime == 0)
            continue;
        upgrading.push_back(id);
        ASSERT_EQ(1u, conf.leagueBuildings.count(id));
        ASSERT_EQ(1u, conf.leagueBuildings.at(id).count(b.level));
        const int64_t length = conf.leagueBuildings.at(id).at(b.level).upgradeSeconds;
        EXPECT_GT(now - b.upgradeStartTime, 0);
        EXPECT_GT(length - (now - b.upgradeStartTime), 3600) << "a session of an hour sees it running";
    }
    EXPECT_EQ(upgrading, (std::vector<int32_t>{ORVL::fixtures::kLeagueWorldUpgrading}));

    // The world holds together: offices within the level's limits, the applicants outside
    // the league, every member and applicant in play's 69 answer with the keys the screens
    // read, buildings within the hall's level, stocks within storage, a feast the player may eat.
    ASSERT_EQ(1u, conf.leagues.count(l.level));
    const ORVL::TLeagueCF& row = conf.leagues.at(l.level);
    std::map<int32_t, int32_t> held;
    std::set<std::string> members;
    for (const ORVL::TLeaguePlayersDb& m : l.players) {
        ++held[m.position];
        EXPECT_TRUE(members.insert(m.uid).second) << "one record per member: " << m.uid;
    }
    for (int32_t p = 1; p <= 6; ++p)
        EXPECT_GE(held[p], 1) << "a member of position " << p;
    EXPECT_EQ(1, held[6]);
    EXPECT_LE(held[5], row.viceLeaderLimit);
    EXPECT_LE(held[4], row.guardianLimit);
    EXPECT_LE(held[3], row.elderLimit);
    EXPECT_LE(held[2], row.eliteLimit);
    EXPECT_LT(static_cast<int32_t>(l.players.size()), row.memberLimit) << "room for the applicants";
    ASSERT_EQ(2u, l.applies.size());
    ASSERT_TRUE(s.take(69, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    std::map<std::string, ORVL::THotDataInfo> hot;
    for (const ORVL::THotDataInfo& h : decoded<ORVL::TBatchGetHotDataParamOut>(r.data).players)
        hot[h.uid] = h;
    for (const int32_t id : standin::kPlayLeagueIds)
        EXPECT_EQ(1u, hot.count("L" + std::to_string(id))) << "the league list's entries stay";
    std::vector<std::string> players(members.begin(), members.end());
    for (const ORVL::TLeagueApplyDb& a : l.applies) {
        EXPECT_EQ(0u, members.count(a.uid)) << "an applicant is no member: " << a.uid;
        players.push_back(a.uid);
    }
    for (const std::string& p : players) {
        SCOPED_TRACE(p);
        ASSERT_EQ(1u, hot.count(p));
        for (int32_t key : {1, 2, 3, 4, 5, 6, 7, 14})
            EXPECT_FALSE(hot.at(p).values.count(key) == 0 || hot.at(p).values.at(key).empty()) << key;
    }
    EXPECT_EQ(game.profile.profileDb.roleName, hot.at(uid).values.at(2)) << "the player's own name";
    ASSERT_EQ(1u, l.buildings.count(1));
    EXPECT_EQ(l.level, l.buildings.at(1).level);
    for (int32_t id = 1; id <= 6; ++id) {
        ASSERT_EQ(1u, l.buildings.count(id)) << id;
        if (id != 1)
            EXPECT_LE(l.buildings.at(id).level, row.otherBuildingsMaxLevel) << id;
    }
    EXPECT_LE(l.basalt, conf.leagueBuildings.at(3).at(l.buildings.at(3).level).storageLimit);
    EXPECT_LE(l.agarwood, conf.leagueBuildings.at(5).at(l.buildings.at(5).level).storageLimit);
    ASSERT_EQ(3u, l.addVits.size()) << "the world's two and a third: two rows of the feast scene";
    bool open = false;
    for (const ORVL::TLeagueAddVitDb& f : l.addVits)
        open = open || (f.eatenCount < f.portions &&
                        std::find(f.eaterUids.begin(), f.eaterUids.end(), uid) == f.eaterUids.end());
    EXPECT_TRUE(open) << "the feast entry shows";
    EXPECT_LT(mine.self.feastCount, std::stoi(conf.commConf.at("league_eat_times")));
    EXPECT_FALSE(conf.commConf.at("league_dismiss_time").empty());
    EXPECT_FALSE(l.announcement.empty());
    EXPECT_FALSE(l.declaration.empty());
    EXPECT_EQ(0, l.dissolveTime);
    const auto events = ORVL::fixtures::leagueWorldEvents(static_cast<int32_t>(now));
    for (int32_t kind : {1, 2})
        EXPECT_FALSE(events.count(kind) == 0 || events.at(kind).empty()) << kind;

    // "play" founds and enters that league without the upgrade and keeps its 192 answer.
    Scenario p;
    ASSERT_TRUE(p.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    ASSERT_TRUE(p.take(192, token, nullptr, r));
    EXPECT_EQ(standin::kPlayLeagueCode, r.status);
    for (uint32_t cmd : {176u, 282u}) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(p.take(cmd, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        const ORVL::TLeagueDataDb founded = cmd == 176 ? decoded<ORVL::TLeagueCreateParamOut>(r.data).league
                                                       : decoded<ORVL::TLeagueQuickEnterParamOut>(r.data).league;
        EXPECT_EQ(l.players.size(), founded.players.size());
        EXPECT_EQ(l.leagueId, founded.leagueId);
        for (const auto& [id, b] : founded.buildings)
            EXPECT_EQ(0, b.upgradeStartTime) << id;
    }

    // The decisions of the members scene and the applications fit that league.
    ASSERT_TRUE(p.take(178, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto agreed = decoded<ORVL::TLeagueAddPlayerParamOut>(r.data);
    ASSERT_EQ(l.applies.size(), agreed.applies.size() + 1);
    ASSERT_EQ(l.players.size() + 1, agreed.players.size());
    EXPECT_EQ(l.applies.front().uid, agreed.players.back().uid) << "the first applicant admitted";
    EXPECT_EQ(1, agreed.players.back().position);
    EXPECT_EQ(l.applies.back().uid, agreed.applies.back().uid);
    ASSERT_TRUE(p.take(179, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto kept = decodedValue<std::vector<ORVL::TLeaguePlayersDb>>(r.data);
    ASSERT_EQ(l.players.size() - 1, kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(l.players[i].uid, kept[i].uid) << i;
    EXPECT_EQ(uid, kept.front().uid) << "the leader stays";
    std::string plain;
    for (const ORVL::TLeaguePlayersDb& m : l.players)
        if (plain.empty() && m.position == 1)
            plain = m.uid;
    const std::string appoint = fieldRequest(180, {{1, plain}, {2, "2"}});
    ASSERT_TRUE(p.take(180, token, &appoint, r));
    ASSERT_EQ(0, r.status);
    const auto appointed = decodedValue<ORVL::TLeaguePlayersDb>(r.data);
    EXPECT_EQ(plain, appointed.uid);
    EXPECT_EQ(2, appointed.position);
    int32_t elites = 0;
    for (const ORVL::TLeaguePlayersDb& m : l.players)
        elites += m.position == 2 ? 1 : 0;
    EXPECT_LT(elites, conf.leagues.at(l.level).eliteLimit) << "an elite's office is free";
}

// play's league rooms answer what was asked, over the founded league: the post
// chosen for the member chosen; the yard gathered at, with the player's whole
// row; a donation by item and count; the building and whether to speed up; a
// study of the art asked one level on each time, at its price, up to the
// ceiling; the typed text; anything else refused with its text.
TEST(StandinPlayScenario, TheLeagueRoomsAnswerTheFieldsAsked) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TConfData conf = standin::playConfData();
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    const ORVL::TLeagueDataDb league = standin::playFoundedLeague(uid);
    ORVL::TLeaguePlayersDb own;
    for (const ORVL::TLeaguePlayersDb& m : league.players)
        if (m.uid == uid)
            own = m;
    ASSERT_EQ(6, own.position) << "the player leads the founded league";
    EXPECT_EQ(standin::kPlayLeagueRefusedText, conf.errorMessages.at(standin::kPlayLeagueRefusedCode));
    EXPECT_EQ(standin::kPlayBuildRefusedText, conf.errorMessages.at(standin::kPlayBuildRefusedCode));
    auto take = [&](uint32_t cmd, const standin::ReplyKey& key, const std::string& token = "tok") {
        const std::string asked = fieldRequest(cmd, key);
        Reply r;
        EXPECT_TRUE(s.take(cmd, token, &asked, r)) << cmd;
        return r;
    };
    {
        SCOPED_TRACE("appointments: each member to each post but its own");
        for (const ORVL::TLeaguePlayersDb& m : league.players) {
            for (int32_t post = 0; post <= 6; ++post) {
                const Reply r = take(180, {{1, m.uid}, {2, std::to_string(post)}});
                const bool granted = m.uid != uid && post >= 1 && post <= 5 && post != m.position;
                ASSERT_EQ(granted ? 0 : standin::kPlayLeagueRefusedCode, r.status) << m.uid << " to " << post;
                if (!granted)
                    continue;
                ORVL::TLeaguePlayersDb expected = m;
                expected.position = post;
                EXPECT_EQ(taf::jceBytes(expected), taf::jceBytes(decodedValue<ORVL::TLeaguePlayersDb>(r.data)));
            }
        }
    }
    {
        SCOPED_TRACE("gathers: the stone yard's basalt, the lumber yard's agarwood");
        for (const auto& [yard, kind, stock] :
             {std::tuple<int32_t, int32_t, int32_t>{2, 2, league.basalt}, {4, 3, league.agarwood}}) {
            const auto dug = decoded<ORVL::TLeagueExcavateParamOut>(take(181, {{2, std::to_string(yard)}}).data);
            EXPECT_EQ(kind, dug.resource.result.resourceKind) << yard;
            EXPECT_EQ(stock + standin::kPlayGatherAmount, dug.resource.result.leagueTotal) << yard;
            ORVL::TLeaguePlayersDb raised = own;
            raised.contribution += standin::kPlayGatherContribution;
            raised.totalContribution += standin::kPlayGatherContribution;
            EXPECT_EQ(taf::jceBytes(raised), taf::jceBytes(dug.member)) << "the player's whole row, raised";
        }
        EXPECT_EQ(standin::kPlayLeagueRefusedCode, take(181, {{2, "3"}}).status);
    }
    {
        SCOPED_TRACE("donations by item and count");
        const ORVL::TLoginDataOut login = standin::playEnterGameReply().loginData;
        struct Case {
            int32_t item, count, kind, total, gained;
        } cases[] = {
            {40, 1, 2, league.basalt + 10, 1},
            {40, standin::kPlayStonePacks, 2, league.basalt + 10 * standin::kPlayStonePacks, standin::kPlayStonePacks},
            {39, 3, 1, league.funds + 60, 60}};
        for (const Case& c : cases) {
            const Reply r = take(182, {{2, std::to_string(c.item)}, {3, std::to_string(c.count)}});
            ASSERT_EQ(0, r.status) << c.item << " x" << c.count;
            const auto donated = decoded<ORVL::TLeagueContributeParamOut>(r.data);
            EXPECT_EQ(c.kind, donated.donate.resourceKind);
            EXPECT_EQ(c.total, donated.donate.leagueTotal);
            EXPECT_EQ(c.gained, donated.donate.contributionGained);
            EXPECT_EQ(own.contribution + c.gained, donated.member.contribution);
            EXPECT_EQ(own.position, donated.member.position);
            if (c.item == 39)
                EXPECT_EQ(std::to_string(login.yuanBao - 3 * conf.saleItems.at(3901).discountPrice),
                          donated.notify.changes.at(2).at(10001))
                    << "the vouchers bought at their price";
        }
        EXPECT_EQ(standin::kPlayLeagueRefusedCode, take(182, {{2, "41"}, {3, "21"}}).status)
            << "more packs than the row's slider reaches";
        EXPECT_EQ(standin::kPlayLeagueRefusedCode, take(182, {{2, "38"}, {3, "1"}}).status) << "no item to donate";
    }
    {
        SCOPED_TRACE("buildings: a start by its level and cost, a speed-up to the next level");
        const auto& rows = conf.leagueBuildings;
        for (int32_t building = 1; building <= 6; ++building) {
            const ORVL::TLeagueBuildingDb held = league.buildings.at(building);
            const ORVL::TLeagueBuildingCF& row = rows.at(building).at(held.level);
            const Reply start = take(183, {{2, std::to_string(building)}, {3, "0"}});
            // The hall at 3 lets the buildings below it rise; the hall waits for every other at 2.
            const bool may = building == 1 || held.level + 1 <= league.level;
            ASSERT_EQ(may ? 0 : standin::kPlayBuildRefusedCode, start.status) << building;
            if (may) {
                const auto begun = decodedValue<ORVL::TUpdateBuildOut>(start.data);
                EXPECT_EQ(building, begun.buildingId);
                EXPECT_EQ(held.level, begun.level);
                EXPECT_EQ(standin::kDefaultServerTime, begun.upgradeStartTime);
                EXPECT_EQ(row.upgradeCosts.at(0).amount, begun.fundsCost);
                EXPECT_EQ(row.upgradeCosts.at(1).amount, begun.basaltCost);
            }
            const auto done =
                decodedValue<ORVL::TUpdateBuildOut>(take(183, {{2, std::to_string(building)}, {3, "1"}}).data);
            EXPECT_EQ(building, done.buildingId);
            EXPECT_EQ(held.level + 1, done.level) << "finished";
            EXPECT_EQ(0, done.upgradeStartTime);
            EXPECT_EQ((row.upgradeSeconds + 59) / 60 * row.speedUpCosts.at(0).amount, done.fundsCost);
        }
        EXPECT_EQ(standin::kPlayBuildRefusedCode, take(183, {{2, "7"}, {3, "0"}}).status);
    }
    {
        SCOPED_TRACE("studies: one level on each time, at its price, up to the art's ceiling");
        const int32_t ceiling = conf.cheats.at(1).at(league.practices.at(1).level).practiceLimit;
        ASSERT_GT(ceiling, 1);
        for (const std::string& token : {"tok", "other"}) {
            for (int32_t level = 1; level <= ceiling; ++level) {
                const auto studied = decoded<ORVL::TLeaguePlayerPracticeParamOut>(take(190, {{2, "1"}}, token).data);
                EXPECT_EQ(1, studied.study.practiceId);
                EXPECT_EQ(level, studied.study.level) << token;
                EXPECT_EQ(conf.cheatsPractices.at(1).at(level).contributionCost, studied.study.contributionCost);
                if (token == std::string("other"))
                    break;
            }
        }
        EXPECT_EQ(standin::kPlayLeagueRefusedCode, take(190, {{2, "1"}}).status) << "past the ceiling";
        const auto other = decoded<ORVL::TLeaguePlayerPracticeParamOut>(take(190, {{2, "2"}}).data);
        EXPECT_EQ(2, other.study.practiceId);
        EXPECT_EQ(1, other.study.level) << "each art its own level";
    }
    {
        SCOPED_TRACE("the announcement answers the text typed");
        ORVL::TLeagueAnnoucementParamIn in;
        in.textKind = 0;
        in.text = "\xC3\xF7\xC8\xD5";
        const std::string asked = taf::jceBytes(in);
        Reply r;
        ASSERT_TRUE(s.take(186, "tok", &asked, r));
        EXPECT_EQ(in.text, decodedValue<std::string>(r.data));
    }
}

TEST(StandinPlayExtremesScenario, FieldsAreJudgedByTheirNames) {
    using standin::NumberKind;
    const std::pair<const char*, NumberKind> names[] = {
        {"level", NumberKind::Level},
        {"vipLvl", NumberKind::Level},
        {"itemCount", NumberKind::Count},
        {"petSouls", NumberKind::Count},
        {"boss_challenge_times", NumberKind::Count},
        {"open_lottery_equip_lvl", NumberKind::Level},
        {"yuanBao", NumberKind::Amount},
        {"silverCost", NumberKind::Amount},
        {"yuanBaoPrice", NumberKind::Amount},
        {"discountPrice", NumberKind::Price},
        {"progress", NumberKind::Progress},
        {"equipGuideStep", NumberKind::Progress},
        {"stars", NumberKind::Star},
        {"grade", NumberKind::Grade},
        {"quality", NumberKind::Grade},
        {"serverTime", NumberKind::Time},
        {"mystic_shop_refresh_interval", NumberKind::Time},
        {"teamPos", NumberKind::Position},
        {"boxNo", NumberKind::Position},
        {"iconId", NumberKind::IdDerived},
        {"picture", NumberKind::IdDerived},
        {"figureVariant", NumberKind::IdDerived},
        // Keys, codes, switches and the unnamed fields stay.
        {"generalId", NumberKind::Kept},
        {"mapId", NumberKind::Kept},
        {"uid", NumberKind::Kept},
        {"recentZoneIds", NumberKind::Kept},
        {"pveMapIdsBySection", NumberKind::Kept},
        {"gotoSceneIndex", NumberKind::Kept},
        {"result", NumberKind::Kept},
        {"status", NumberKind::Kept},
        {"itemType", NumberKind::Kept},
        {"closeMode", NumberKind::Kept},
        {"latestVersion", NumberKind::Kept},
        {"canSweep", NumberKind::Kept},
        {"aux7", NumberKind::Kept},
        {"param3", NumberKind::Kept},
        {"guideId", NumberKind::Kept},
        {"skills", NumberKind::Kept},
    };
    for (const auto& [name, kind] : names)
        EXPECT_EQ(standin::numberKindName(kind), std::string(standin::numberKindName(standin::numberKindOf(name))))
            << name;
}

TEST(StandinPlayExtremesScenario, EveryNamedNumberMeetsEveryExtremeAndTheKeysStay) {
    standin::ExtremesReport report;
    const std::vector<ScenarioEntry> extremes = standin::playExtremesScenario(&report);
    const std::vector<ScenarioEntry> play = standin::playScenario();
    // The same answers to the same requests, codes kept.
    ASSERT_EQ(play.size(), extremes.size());
    for (size_t i = 0; i < play.size(); ++i) {
        EXPECT_EQ(play[i].cmd, extremes[i].cmd);
        EXPECT_EQ(play[i].reply.status, extremes[i].reply.status);
        EXPECT_EQ(play[i].key, extremes[i].key);
        EXPECT_EQ(play[i].token, extremes[i].token);
    }
    for (uint32_t cmd : {2u, 4u, 6u, 7u, 111u, 254u})
        EXPECT_EQ(std::count(report.notWalked.begin(), report.notWalked.end(), cmd), 0) << cmd;
    EXPECT_GT(report.setByKind[standin::NumberKind::Time], 0u);
    EXPECT_GT(report.setByKind[standin::NumberKind::IdDerived], 0u);

    auto plain = [](const std::vector<ScenarioEntry>& entries, uint32_t cmd) {
        for (const ScenarioEntry& e : entries)
            if (e.cmd == cmd && e.key.empty() && e.token.empty() && !e.once)
                return e.reply.data;
        return std::string();
    };
    const auto before = decoded<ORVL::TEnterGameParamOut>(plain(play, 4));
    const auto after = decoded<ORVL::TEnterGameParamOut>(plain(extremes, 4));
    const std::set<int64_t> ends16 = {INT16_MIN, -1, 0, INT16_MAX};
    const std::set<int64_t> ends32(std::begin(standin::kPlayExtremes), std::end(standin::kPlayExtremes));
    // The generals keep their keys and ids; their levels (int16) take all four ends of their type.
    ASSERT_GE(after.loginData.generals.size(), 4u);
    std::set<int64_t> levels;
    for (const auto& [id, general] : after.loginData.generals) {
        EXPECT_EQ(1u, before.loginData.generals.count(id));
        EXPECT_EQ(id, general.general.petId);
        EXPECT_EQ(before.loginData.generals.at(id).general.skills, general.general.skills);
        levels.insert(general.general.level);
    }
    EXPECT_EQ(ends16, levels);
    EXPECT_EQ(before.profile.profileDb.guideId, after.profile.profileDb.guideId);
    EXPECT_EQ(1u, ends32.count(after.serverTime));

    // The configuration inside: rows keyed as before, a price column at all four ends,
    // and a numeric setting set by its key.
    std::string raw;
    ASSERT_EQ(0, tessel::ZipCompress::deflateUncompress(after.configData.data(),
                                                        static_cast<unsigned int>(after.configData.size()), raw));
    const auto conf = decoded<ORVL::TConfData>(raw);
    const ORVL::TConfData playConf = standin::playConfData();
    ASSERT_EQ(playConf.itemInfos.size(), conf.itemInfos.size());
    std::set<int64_t> prices;
    for (const auto& [id, item] : conf.itemInfos) {
        EXPECT_EQ(id, item.itemId);
        EXPECT_EQ(1u, playConf.itemInfos.count(id));
        prices.insert(item.yuanBaoPrice);
    }
    EXPECT_EQ(ends32, prices);
    EXPECT_EQ("10", playConf.commConf.at("boss_challenge_times"));
    EXPECT_EQ(1u, ends32.count(std::stoll(conf.commConf.at("boss_challenge_times"))));

    // The build wrote the same scenario.
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_EXTREMES_SCENARIO, error)) << error;
    std::ifstream file(STANDIN_PLAY_EXTREMES_SCENARIO, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(standin::scenarioJson(extremes, standin::playScenarioRules()), text);
}

TEST(StandinPlayLeagueScenario, TheHallsCommandsAnswerCodeZeroWithRepliesThatFit) {
    // The file's clock stands still, so the answers it dates carry its start.
    lumora_test::FakeClock clock{1700000000000ull};
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEAGUE_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    Reply r;
    ASSERT_TRUE(s.take(4, token, nullptr, r));
    const int64_t now = decoded<ORVL::TEnterGameParamOut>(r.data).serverTime;
    ASSERT_TRUE(s.take(184, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(0, decoded<ORVL::TLeagueCancelParamOut>(r.data).self.leagueId) << "left: in no league";
    const auto bareInt = [&](uint32_t cmd) {
        EXPECT_TRUE(s.take(cmd, token, nullptr, r)) << cmd;
        EXPECT_EQ(0, r.status) << cmd;
        int32_t value = -1;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(r.data);
        is.read(value, 0, true);
        return value;
    };
    EXPECT_EQ(now + 86400, bareInt(185)) << "dissolving a day after the server time";
    EXPECT_EQ(0, bareInt(195)) << "undone: no dissolution";
    ASSERT_TRUE(s.take(186, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    std::string text;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(r.data);
    is.read(text, 0, true);
    EXPECT_EQ(standin::kPlayLeagueText, text);
    ASSERT_TRUE(s.take(281, token, nullptr, r));
    EXPECT_EQ(0, r.status);
}

TEST(StandinPlayLeagueScenario, TheFeastsCommandsAnswerCodeZeroWithRepliesThatFitTheLeague) {
    // The file's clock stands still, so the answers it dates carry its start.
    lumora_test::FakeClock clock{1700000000000ull};
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEAGUE_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    Reply r;
    ASSERT_TRUE(s.take(4, token, nullptr, r));
    const auto game = decoded<ORVL::TEnterGameParamOut>(r.data);
    const ORVL::TConfData conf = standin::playConfData();
    for (const char* key : {"league_food_price", "league_buy_vit_contribution", "league_eat_times"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(1u, conf.commConf.count(key));
        EXPECT_GT(std::stoi(conf.commConf.at(key)), 0);
    }
    ASSERT_TRUE(s.take(192, token, nullptr, r));
    const ORVL::TLeagueDataDb league = decoded<ORVL::TLeagueMineParamOut>(r.data).league;
    EXPECT_LT(game.profile.profileDb.leagueSelf.feastCount, std::stoi(conf.commConf.at("league_eat_times")))
        << "the player may still eat today";
    EXPECT_GE(static_cast<int64_t>(game.loginData.yuanBao) + game.loginData.yuanBaoExtra,
              std::stoi(conf.commConf.at("league_food_price")))
        << "the player can buy a feast";

    // Eating: a feast open to the player, one portion more, the player then among its eaters.
    ASSERT_TRUE(s.take(191, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    const auto ate = decoded<ORVL::TLeagueUseVitParamOut>(r.data);
    ASSERT_EQ(1u, conf.leagues.count(league.level));
    EXPECT_EQ(conf.leagues.at(league.level).feastStamina, ate.vitGained);
    const auto before = std::find_if(league.addVits.begin(), league.addVits.end(),
                                     [&](const ORVL::TLeagueAddVitDb& f) { return f.feastId == ate.addVit.feastId; });
    ASSERT_NE(before, league.addVits.end());
    EXPECT_LT(before->eatenCount, before->portions);
    EXPECT_EQ(0, std::count(before->eaterUids.begin(), before->eaterUids.end(), uid));
    EXPECT_EQ(before->eatenCount + 1, ate.addVit.eatenCount);
    EXPECT_EQ(1, std::count(ate.addVit.eaterUids.begin(), ate.addVit.eaterUids.end(), uid));

    // Buying: the league's feasts as they were, then one the player bought, none of it eaten.
    ASSERT_TRUE(s.take(196, token, nullptr, r));
    EXPECT_EQ(0, r.status);
    const auto bought = decoded<ORVL::TLeagueBuyVitParamOut>(r.data);
    ASSERT_EQ(league.addVits.size() + 1, bought.addVits.size());
    for (size_t i = 0; i < league.addVits.size(); ++i)
        EXPECT_EQ(league.addVits[i].feastId, bought.addVits[i].feastId) << i;
    const ORVL::TLeagueAddVitDb& added = bought.addVits.back();
    EXPECT_EQ(game.profile.profileDb.roleName, added.hostText);
    EXPECT_EQ(0, added.eatenCount);
    EXPECT_GT(added.portions, 0);
}

TEST(StandinCityBattleScenario, PlaysMapHoldsThirteenCitiesItsLeaguesAndARosterOfTheLeaguesMembers) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEAGUE_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    Reply r;
    ASSERT_TRUE(s.take(192, token, nullptr, r));
    const ORVL::TLeagueDataDb league = decoded<ORVL::TLeagueMineParamOut>(r.data).league;
    std::set<std::string> members;
    for (const ORVL::TLeaguePlayersDb& m : league.players)
        members.insert(m.uid);
    ASSERT_EQ(1u, members.count(uid));
    const std::string own = std::to_string(league.leagueId);
    EXPECT_EQ(standin::kPlayCityOwnLeague, own);

    // The configuration: a row for each city and position, the keys in every settings set.
    const ORVL::TConfData conf = standin::playConfData();
    std::map<int32_t, std::string> cityNames;
    for (const ORVL::TCityCF& c : conf.cities)
        EXPECT_TRUE(cityNames.emplace(c.cityId, c.name).second) << "one row per city: " << c.cityId;
    ASSERT_EQ(13u, cityNames.size());
    std::set<int32_t> scenes;
    for (const ORVL::TCityBattleSceneCF& f : conf.cityBattleScenes) {
        scenes.insert(f.sceneId);
        EXPECT_GT(f.stars, 0) << f.sceneId;
    }
    EXPECT_EQ(scenes, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(conf.cityRelationshipRewards.empty());
    // Every city's panel lists weekly rewards: the holder's packet is known with its items.
    for (const auto& [id, name] : cityNames) {
        SCOPED_TRACE(id);
        ASSERT_EQ(1u, conf.cityBattleRewards.count(id));
        const auto& kinds = conf.cityBattleRewards.at(id);
        ASSERT_TRUE(kinds.count(8) && kinds.count(5));
        // Post rewards on every city's panel: the leader's, a vice leader's and the other members'.
        ASSERT_EQ(1u, kinds.count(6));
        std::set<int32_t> posts;
        for (const ORVL::TCityBattleRewardCF& row : kinds.at(6))
            posts.insert(row.post == 6 || row.post == 5 ? row.post : 1);
        EXPECT_EQ((std::set<int32_t>{1, 5, 6}), posts);
        for (const ORVL::TCityBattleRewardCF& row : kinds.at(8)) {
            if (row.rewardKind != 1)
                continue;
            ASSERT_EQ(1u, conf.packetInfos.count(row.rewardId));
            for (const ORVL::TPacketItemCF& item : conf.packetInfos.at(row.rewardId).items)
                EXPECT_EQ(1u, conf.itemInfos.count(item.item.itemId)) << item.item.itemId;
        }
    }
    const std::pair<const char*, const char*> keys[] = {
        {"city_battle_xz_max", "3"},
        {"city_battle_sign_tribute", "30"},
        {"city_battle_repair_yuanbao", "20"},
        {"city_battle_destroy_yuanbao", "30"},
        {"city_battle_trans_percent", "5000"},
        {"city_battle_free_repair_num", "3"},
        {"city_battle_free_destroy_num", "1"},
        {"city_battle_yuanbao", "800"},
        {"city_battle_begin_time_weekday", "5"},
        {"city_battle_begin_time_hour", "17"},
        {"city_battle_begin_time_minute", "0"},
        {"city_battle_sign_duration", "10800"},
        {"city_battle_final_layout_duration", "3600"},
        {"city_battle_result_duration", "300"},
    };
    std::vector<std::pair<std::string, const std::map<std::string, std::string>*>> sets = {{"shared", &conf.commConf}};
    for (const auto& zone : conf.commConfByZone)
        sets.push_back({"zone " + std::to_string(zone.first), &zone.second});
    for (const auto& [name, settings] : sets) {
        SCOPED_TRACE(name);
        for (const auto& [key, value] : keys)
            EXPECT_TRUE(settings->count(key) && settings->at(key) == value) << key;
    }

    // 256: thirteen cities, each leagues' battle record by its id, the own league's record.
    ASSERT_TRUE(s.take(256, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto map = decoded<ORVL::TCitysInfoOut>(r.data);
    for (const auto& [id, battle] : map.leaguesById)
        EXPECT_EQ(id, battle.leagueId);
    ASSERT_EQ(1u, map.leaguesById.count(own));
    EXPECT_EQ(league.name, map.leaguesById.at(own).leagueName);
    std::set<int32_t> ids, held, declared;
    for (const ORVL::TCityInfo& c : map.cities) {
        SCOPED_TRACE(c.cityId);
        ids.insert(c.cityId);
        ASSERT_EQ(1u, cityNames.count(c.cityId));
        EXPECT_EQ(cityNames.at(c.cityId), c.mapLabel);
        if (!c.ownerLeagueId.empty())
            EXPECT_EQ(1u, map.leaguesById.count(c.ownerLeagueId)) << "the holder's record";
        for (const std::string& l : c.challengerLeagueIds)
            EXPECT_EQ(1u, map.leaguesById.count(l)) << "a challenger's record";
        if (c.ownerLeagueId == own)
            held.insert(c.cityId);
        if (std::count(c.challengerLeagueIds.begin(), c.challengerLeagueIds.end(), own))
            declared.insert(c.cityId);
        EXPECT_FALSE(c.ownerLeagueId == own && !declared.empty() && declared.count(c.cityId)) << "no war on one's own";
    }
    EXPECT_EQ(13u, ids.size());
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 13);
    EXPECT_EQ(held, (std::set<int32_t>(std::begin(standin::kPlayHeldCities), std::end(standin::kPlayHeldCities))));
    EXPECT_EQ(declared,
              (std::set<int32_t>(std::begin(standin::kPlayDeclaredCities), std::end(standin::kPlayDeclaredCities))));
    EXPECT_LT(declared.size(), 3u) << "one declaration left under city_battle_xz_max";
    const auto royal = std::find_if(map.cities.begin(), map.cities.end(),
                                    [](const ORVL::TCityInfo& c) { return c.cityId == standin::kPlayRoyalCity; });
    ASSERT_NE(royal, map.cities.end());
    EXPECT_FALSE(royal->ownerLeagueId.empty());
    EXPECT_NE(own, royal->ownerLeagueId) << "the royal city held by another league";

    // The members' hot data (69): the roster's names, powers and portraits are theirs.
    ASSERT_TRUE(s.take(69, token, nullptr, r));
    std::map<std::string, ORVL::THotDataInfo> hot;
    for (const ORVL::THotDataInfo& h : decoded<ORVL::TBatchGetHotDataParamOut>(r.data).players)
        hot[h.uid] = h;
    // The own league's record: the league, a roster of exactly its members with their
    // names, powers and portraits, the player not yet signed in; its cities those of
    // the map, with fields of results 0, 1 and 2 and laid-out members.
    const auto checkRecord = [&](const ORVL::TCityBattleLeagueInfo& record, int32_t ownStatus) {
        EXPECT_EQ(own, record.league.leagueId);
        std::set<std::string> roster;
        std::set<int32_t> statuses;
        for (const auto& [id, leaguer] : record.leaguers) {
            SCOPED_TRACE(id);
            EXPECT_EQ(id, leaguer.uid);
            EXPECT_FALSE(leaguer.roleName.empty());
            ASSERT_EQ(1u, hot.count(id));
            std::map<int32_t, std::string> values = hot.at(id).values;
            EXPECT_EQ(values[2], leaguer.roleName);
            EXPECT_EQ(values[4], std::to_string(leaguer.power));
            EXPECT_EQ(values[3], leaguer.figureGeneralId);
            EXPECT_FALSE(leaguer.figureGeneralId.empty()) << "a portrait";
            EXPECT_EQ(values[14], std::to_string(leaguer.figureVariant));
            EXPECT_EQ(leaguer.joinStatus == 0 ? 0 : standin::kPlayCitySignMoment, leaguer.aux12) << "the sign-in";
            roster.insert(id);
            statuses.insert(leaguer.joinStatus);
            if (leaguer.joinStatus == 2)
                EXPECT_TRUE(held.count(leaguer.cityId) || declared.count(leaguer.cityId)) << leaguer.cityId;
        }
        EXPECT_EQ(members, roster);
        EXPECT_EQ(statuses, (std::set<int32_t>{0, 1, 2}));
        ASSERT_EQ(1u, record.leaguers.count(uid));
        EXPECT_EQ(ownStatus, record.leaguers.at(uid).joinStatus);
        std::set<int32_t> war, owned, results;
        size_t laid = 0;
        for (const auto* cities : {&record.warCities, &record.ownedCities}) {
            for (const ORVL::TCityBattleSceneInfo& c : *cities) {
                (cities == &record.warCities ? war : owned).insert(c.cityId);
                for (const auto& [areaId, area] : c.areas) {
                    EXPECT_EQ(areaId, area.areaId);
                    EXPECT_TRUE(areaId >= 1 && areaId <= 5) << areaId;
                    results.insert(area.state);
                    for (const std::string& m : area.memberUids) {
                        EXPECT_EQ(1u, members.count(m)) << "a laid-out member: " << m;
                        ++laid;
                    }
                }
            }
        }
        EXPECT_EQ(war, declared);
        EXPECT_EQ(owned, held);
        ASSERT_FALSE(record.warCities.empty());
        EXPECT_EQ(standin::kPlayDeclaredCities[0], record.warCities.front().cityId) << "the strategy scene's first";
        EXPECT_FALSE(record.warCities.front().areas.empty());
        EXPECT_EQ(results, (std::set<int32_t>{0, 1, 2}));
        EXPECT_GT(laid, 0u);
    };
    {
        SCOPED_TRACE("256");
        checkRecord(map.leagueBattleInfo, 0);
    }
    for (uint32_t cmd : {257u, 261u}) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        checkRecord(decodedValue<ORVL::TCityBattleLeagueInfo>(r.data), 1);
    }
    // 262: the record holding the layout as sent, the members' entries following it;
    // a layout further from the record's is refused with the configured text.
    ASSERT_TRUE(s.take(257, token, nullptr, r));
    const ORVL::TCityBattleLeagueInfo before = decodedValue<ORVL::TCityBattleLeagueInfo>(r.data);
    const auto fieldOf = [](const ORVL::TCityBattleLeagueInfo& record, int32_t cityId, int32_t field) {
        for (const auto* cities : {&record.warCities, &record.ownedCities})
            for (const ORVL::TCityBattleSceneInfo& c : *cities)
                if (c.cityId == cityId && c.areas.count(field))
                    return c.areas.at(field).memberUids;
        return std::vector<std::string>();
    };
    const int32_t city = standin::kPlaySavedLayoutCity;
    const int32_t inner = standin::kPlaySavedLayoutField;
    const std::vector<std::string> outerUids = fieldOf(before, city, 1);
    const std::vector<std::string> innerUids = fieldOf(before, city, inner);
    ASSERT_EQ(1u, outerUids.size());
    ASSERT_EQ(1u, innerUids.size());
    const std::string fought = outerUids[0], placed = innerUids[0];
    std::string elsewhere;
    for (const auto& [id, leaguer] : before.leaguers)
        if (leaguer.joinStatus == 2 && leaguer.cityId != city)
            elsewhere = id;
    ASSERT_FALSE(elsewhere.empty());
    const int32_t elsewhereCity = before.leaguers.at(elsewhere).cityId;
    const int32_t elsewhereField = before.leaguers.at(elsewhere).areaId;
    struct Move {
        std::string uid;
        int32_t state, cityId, field;
    };
    struct Case {
        const char* what;
        int32_t cityId, field;
        std::vector<std::string> sent;
        std::vector<Move> after;
    } cases[] = {
        {"the outer battle's member added after the one there",
         city,
         inner,
         {placed, fought},
         {{fought, 2, city, inner}, {placed, 2, city, inner}}},
        {"the player added", city, inner, {placed, uid}, {{uid, 2, city, inner}}},
        {"the one there freed waits again", city, inner, {}, {{placed, 1, 0, 0}}},
        {"a member of another city moved here", city, inner, {placed, elsewhere}, {{elsewhere, 2, city, inner}}},
        {"the outer battle laid out anew", city, 1, {fought, uid}, {{uid, 2, city, 1}, {fought, 2, city, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ORVL::TLayoutCityBattleIn in;
        in.uid = uid;
        in.leagueId = own;
        in.cityId = c.cityId;
        in.areaId = c.field;
        in.memberUids = c.sent;
        const std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(262, token, &request, r));
        ASSERT_EQ(0, r.status);
        const auto saved = decodedValue<ORVL::TCityBattleLeagueInfo>(r.data);
        checkRecord(saved, saved.leaguers.at(uid).joinStatus);
        EXPECT_EQ(c.sent, fieldOf(saved, c.cityId, c.field));
        for (const Move& m : c.after) {
            SCOPED_TRACE(m.uid);
            const ORVL::TCityBattleLeaguerInfo& e = saved.leaguers.at(m.uid);
            EXPECT_EQ(m.state, e.joinStatus);
            EXPECT_EQ(m.cityId, e.cityId);
            EXPECT_EQ(m.field, e.areaId);
        }
        if (c.field != 1)
            EXPECT_EQ(outerUids, fieldOf(saved, city, 1)) << "the outer battle stays on record";
        const bool moved = std::count(c.sent.begin(), c.sent.end(), elsewhere) != 0;
        EXPECT_EQ(moved ? std::vector<std::string>() : fieldOf(before, elsewhereCity, elsewhereField),
                  fieldOf(saved, elsewhereCity, elsewhereField))
            << "a member stands on one field";
    }
    {
        SCOPED_TRACE("a layout two steps from the record's is refused");
        ORVL::TLayoutCityBattleIn in;
        in.uid = uid;
        in.leagueId = own;
        in.cityId = city;
        in.areaId = inner;
        in.memberUids = {uid, fought, placed};
        const std::string request = taf::jceBytes(in);
        ASSERT_TRUE(s.take(262, token, &request, r));
        EXPECT_EQ(standin::kPlayLayoutRefusedCode, r.status);
        EXPECT_EQ(standin::kPlayLayoutRefusedText, conf.errorMessages.at(standin::kPlayLayoutRefusedCode));
    }
}

TEST(StandinCityBattleScenario, TheCityActionsPairingsDuelsReportAndPurchaseFitTheMap) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_LEAGUE_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    const std::string own = standin::kPlayCityOwnLeague;
    Reply r;
    ASSERT_TRUE(s.take(256, token, nullptr, r));
    const auto map = decoded<ORVL::TCitysInfoOut>(r.data);
    std::map<int32_t, ORVL::TCityInfo> cities;
    for (const ORVL::TCityInfo& c : map.cities)
        cities[c.cityId] = c;
    const auto& roster = map.leagueBattleInfo.leaguers;

    // Destroy and repair: the city of the map, its defence moved, 10 contribution, a first action.
    const auto action = [&](uint32_t cmd, auto out, int32_t cityId, int32_t shift) {
        SCOPED_TRACE(cmd);
        ASSERT_TRUE(s.take(cmd, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        out = decoded<decltype(out)>(r.data);
        ASSERT_EQ(cityId, out.city.cityId);
        EXPECT_EQ(cities.at(cityId).ownerLeagueId, out.city.ownerLeagueId);
        EXPECT_EQ(cities.at(cityId).defence + shift, out.city.defence);
        EXPECT_EQ(standin::kPlayCityContribution, out.contributionGained);
        EXPECT_EQ(1, out.actionCount);
    };
    action(258u, ORVL::TDestroyCityOut(), standin::kPlayDestroyedCity, -100);
    action(259u, ORVL::TRepairCityOut(), standin::kPlayRepairedCity, 100);
    EXPECT_NE(own, cities.at(standin::kPlayDestroyedCity).ownerLeagueId) << "another league's city destroyed";
    EXPECT_EQ(own, cities.at(standin::kPlayRepairedCity).ownerLeagueId) << "an own city repaired";

    // A declaration on every city the league neither holds nor has declared on,
    // paid from the league's funds; the others refused.
    const int64_t funds = standin::playFoundedLeague(uid).funds;
    const ORVL::TConfData playConf = standin::playConfData();
    EXPECT_EQ(standin::kPlayDeclareRefusedText, playConf.errorMessages.at(standin::kPlayDeclareRefusedCode));
    for (const auto& [id, c] : cities) {
        SCOPED_TRACE("declaring on " + std::to_string(id));
        const bool declared = std::count(c.challengerLeagueIds.begin(), c.challengerLeagueIds.end(), own) != 0;
        const std::string asked = fieldRequest(260, {{2, std::to_string(id)}});
        ASSERT_TRUE(s.take(260, token, &asked, r));
        ASSERT_EQ(c.ownerLeagueId == own || declared ? standin::kPlayDeclareRefusedCode : 0, r.status);
        if (r.status != 0)
            continue;
        const auto out = decoded<ORVL::TEnterCityBattleOut>(r.data);
        EXPECT_EQ(id, out.city.cityId);
        EXPECT_EQ(id, out.leagueBattleInfo.warCities.back().cityId);
        EXPECT_EQ(funds - std::stoi(playConf.commConf.at("city_battle_yuanbao")), out.leagueFunds);
    }
    const std::string declareNext = fieldRequest(260, {{2, std::to_string(standin::kPlayDeclaredNext)}});
    ASSERT_TRUE(s.take(260, token, &declareNext, r));
    ASSERT_EQ(0, r.status);
    const auto joined = decoded<ORVL::TEnterCityBattleOut>(r.data);
    EXPECT_EQ(standin::kPlayDeclaredNext, joined.city.cityId);
    EXPECT_NE(own, cities.at(standin::kPlayDeclaredNext).ownerLeagueId);
    EXPECT_EQ(1, std::count(joined.city.challengerLeagueIds.begin(), joined.city.challengerLeagueIds.end(), own));
    ASSERT_EQ(map.leagueBattleInfo.warCities.size() + 1, joined.leagueBattleInfo.warCities.size());
    EXPECT_EQ(standin::kPlayDeclaredNext, joined.leagueBattleInfo.warCities.back().cityId);
    EXPECT_EQ(3u, joined.leagueBattleInfo.warCities.size()) << "city_battle_xz_max";
    ASSERT_EQ(1u, joined.leagueBattleInfo.leaguers.count(uid));
    EXPECT_EQ(1, joined.leagueBattleInfo.leaguers.at(uid).joinStatus) << "declaring keeps the sign-in";

    // The pairings of the five fields: the own league against leagues of the map; the
    // duels of play's player (three wins in a row) and another member; a report of one round.
    const auto checkPairs = [&](const std::vector<ORVL::TLeaugeMatchPair>& pairs) {
        ASSERT_FALSE(pairs.empty());
        bool ownPaired = false;
        for (const ORVL::TLeaugeMatchPair& p : pairs) {
            for (const ORVL::TLeaguePairDb* side : {&p.sideA, &p.sideB}) {
                ASSERT_EQ(1u, map.leaguesById.count(side->leagueId)) << side->leagueId;
                EXPECT_EQ(map.leaguesById.at(side->leagueId).leagueName, side->leagueName);
                ownPaired = ownPaired || side->leagueId == own;
            }
            EXPECT_TRUE(p.result >= 0 && p.result <= 2) << p.result;
        }
        EXPECT_TRUE(ownPaired);
    };
    const ORVL::TEnterGameParamOut game = standin::playLeagueEnterGameReply();
    const ORVL::TConfData conf = standin::playConfData();
    for (int32_t field = 1; field <= 5; ++field) {
        SCOPED_TRACE(field);
        const uint32_t first = 263 + 3 * static_cast<uint32_t>(field - 1);
        ASSERT_TRUE(s.take(first, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        checkPairs(decodedValue<std::vector<ORVL::TLeaugeMatchPair>>(r.data));
        ASSERT_TRUE(s.take(first + 1, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        const auto duels = decodedValue<std::vector<ORVL::TLeaugeUserMatchPair>>(r.data);
        ASSERT_EQ(4u, duels.size());
        for (size_t i = 0; i < duels.size(); ++i) {
            EXPECT_EQ(i < 3 ? uid : duels[3].userA.uid, duels[i].userA.uid) << i;
            ASSERT_EQ(1u, roster.count(duels[i].userA.uid)) << i;
            EXPECT_EQ(roster.at(duels[i].userA.uid).roleName, duels[i].userA.roleName) << i;
            EXPECT_EQ(0u, roster.count(duels[i].userB.uid)) << "an opponent of another league";
            EXPECT_FALSE(duels[i].userB.roleName.empty());
            EXPECT_GT(duels[i].userA.level, 0) << "the name's colour and the portrait";
            EXPECT_GT(duels[i].userB.level, 0);
            EXPECT_EQ(1u, conf.speciesInfos.count(duels[i].userB.aux4)) << "a known portrait";
            EXPECT_EQ(1u, conf.speciesInfos.count(duels[i].userA.aux4)) << "a known portrait";
        }
        EXPECT_NE(uid, duels[3].userA.uid);
        ASSERT_TRUE(s.take(first + 2, token, nullptr, r));
        ASSERT_EQ(0, r.status);
        const auto report = decodedValue<ORVL::TPKReport>(r.data);
        EXPECT_EQ(1u, report.rounds.size());
        ASSERT_FALSE(report.selfProfiles.empty());
        EXPECT_FALSE(report.oppProfiles.empty());
        EXPECT_EQ(game.loginData.team.front().generalId, report.selfProfiles.front().generalId);
    }
    ASSERT_TRUE(s.take(278, token, nullptr, r));
    ASSERT_EQ(0, r.status);
    const auto joint = decodedValue<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>>(r.data);
    std::set<int32_t> fields;
    for (const auto& [field, pairs] : joint) {
        SCOPED_TRACE(field);
        fields.insert(field);
        checkPairs(pairs);
    }
    EXPECT_EQ(fields, (std::set<int32_t>{2, 3, 4, 5}));

    // The purchase: a product of an own city's shop, once, its price off the yuanbao.
    std::map<int32_t, size_t> lines;
    const ORVL::TCityProduceCF* bought = nullptr;
    for (const ORVL::TCityProduceCF& p : conf.cityProduces) {
        ++lines[p.cityId];
        EXPECT_EQ(1u, conf.itemInfos.count(p.itemId)) << p.itemId;
        if (bought == nullptr && p.itemId == standin::kPlayCityProductItem)
            bought = &p;
    }
    EXPECT_EQ(7u, conf.cityProduces.size()) << "lines of three, three and one";
    EXPECT_EQ(3u, lines[standin::kPlayRepairedCity]) << "a full line in one shop";
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(own, cities.at(bought->cityId).ownerLeagueId);
    EXPECT_EQ(standin::kPlayShopRefusedText, playConf.errorMessages.at(standin::kPlayShopRefusedCode));
    // Each product of an own city's shop by the count asked, up to its daily limit; another city's refused.
    for (const ORVL::TCityProduceCF& p : conf.cityProduces) {
        for (int32_t count : {1, p.dailyLimit, p.dailyLimit + 1}) {
            SCOPED_TRACE(std::to_string(p.cityId) + ": " + std::to_string(p.itemId) + " x" + std::to_string(count));
            const std::string asked = fieldRequest(
                279, {{2, std::to_string(p.cityId)}, {3, std::to_string(p.itemId)}, {4, std::to_string(count)}});
            ASSERT_TRUE(s.take(279, token, &asked, r));
            const bool sold = cities.at(p.cityId).ownerLeagueId == own && count <= p.dailyLimit;
            ASSERT_EQ(sold ? 0 : standin::kPlayShopRefusedCode, r.status);
            if (!sold)
                continue;
            ASSERT_GE(game.loginData.yuanBao, int64_t{p.price} * count) << "the player can afford it";
            const auto purchase = decoded<ORVL::TBuyCityProduceParamOut>(r.data);
            EXPECT_EQ(p.itemId, purchase.purchase.saleItemId);
            EXPECT_EQ(count, purchase.purchase.buyStatus.boughtCount);
            const auto held = game.loginData.items.find(p.itemId);
            EXPECT_EQ(std::to_string((held == game.loginData.items.end() ? 0 : held->second) + count),
                      purchase.notify.changes.at(2).at(p.itemId));
            EXPECT_EQ(std::to_string(static_cast<int64_t>(game.loginData.yuanBao) - int64_t{p.price} * count),
                      purchase.notify.changes.at(2).at(10001));
        }
    }
}

TEST(StandinChainPagesScenario, PlayHoldsAReachedStepOfEachChainPageInItsWindowInEveryZone) {
    const ORVL::TConfData& conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const int64_t now = game.serverTime;
    for (int32_t type : standin::kPlayChainPageTypes) {
        SCOPED_TRACE(type);
        const int32_t id = standin::kPlayChainPageStepBase + type;
        for (int32_t zone = 1; zone <= 7; ++zone) {
            SCOPED_TRACE(zone);
            ASSERT_TRUE(conf.chainActives.count(zone) && conf.chainActives.at(zone).count(id));
            const ORVL::TChainActiveCF& step = conf.chainActives.at(zone).at(id);
            EXPECT_EQ(step.chainType, type);
            EXPECT_EQ(step.timeMode, 1);
            EXPECT_LT(step.openTime, now);
            EXPECT_LT(step.startTime, now);
            EXPECT_GT(step.countdownTime, now);
            EXPECT_GT(step.closeTime, now);
            ASSERT_TRUE(conf.packetInfos.count(step.packetId));
            EXPECT_FALSE(conf.packetInfos.at(step.packetId).items.empty());
            for (const ORVL::TPacketItemCF& content : conf.packetInfos.at(step.packetId).items)
                EXPECT_TRUE(conf.itemInfos.count(content.item.itemId)) << "a named content " << content.item.itemId;
            ASSERT_TRUE(conf.itemInfos.count(step.packetId)) << "the packet's name";
        }
        ASSERT_TRUE(game.profile.profileDb.chainActives.count(id));
        const ORVL::TChainActiveDb& record = game.profile.profileDb.chainActives.at(id);
        EXPECT_EQ(record.state, 2) << "reached";
        EXPECT_FALSE(record.claimed);
    }
    // The type-7 step's fate is owned whole, so its page's claim is live.
    const ORVL::TChainActiveCF& fateStep = conf.chainActives.at(1).at(standin::kPlayChainPageStepBase + 7);
    ASSERT_TRUE(fateStep.param4.count(0));
    ASSERT_TRUE(conf.fates.count(fateStep.param4.at(0)));
    for (int32_t general : conf.fates.at(fateStep.param4.at(0)).memberIds)
        EXPECT_TRUE(game.loginData.generals.count(general)) << general;
}

// play's charge offers read as a shop's: gold in tens, so each price in yuan is
// whole and none is 0, one offer doubled on its first charge, and the others'
// bonuses below the gold; the ledger credits them as the offers say. Every
// package the VIP screens and the charge pop panel list names its contents by
// play's item rows, never by a placeholder.
TEST(StandinVipScenario, PlaysChargeOffersAreAShopsLadderAndItsVipPackagesNameTheirContents) {
    const ORVL::TConfData& conf = standin::playConfData();
    const struct {
        int32_t gold, yuan;
        bool doubled;
    } ladder[] = {{60, 6, false}, {300, 30, false}, {600, 60, true}, {3280, 328, false}, {6480, 648, false}};
    ASSERT_EQ(conf.charges.size(), std::size(ladder));
    for (size_t i = 0; i < std::size(ladder); ++i) {
        const ORVL::TChargeCF& offer = conf.charges[i];
        SCOPED_TRACE(offer.goldAmount);
        EXPECT_EQ(offer.goldAmount, ladder[i].gold);
        EXPECT_EQ(offer.goldAmount % 10, 0) << "the price drops no fraction of a yuan";
        EXPECT_EQ(offer.goldAmount / 10, ladder[i].yuan);
        EXPECT_EQ(offer.doubleMark > 0, ladder[i].doubled);
        EXPECT_GT(offer.bonus, 0);
        EXPECT_GT(offer.firstBonus, offer.bonus);
        if (ladder[i].doubled)
            EXPECT_EQ(offer.firstBonus, offer.goldAmount);
        else
            EXPECT_LT(offer.firstBonus, offer.goldAmount) << "only the marked offer doubles";
    }

    {
        SCOPED_TRACE("the ledger: the doubled offer's first charge adds its gold again, the next its bonus");
        standin::ChargeLedger ledger = standin::playChargeLedger();
        const int32_t extra = ledger.yuanBaoExtra;
        std::string error;
        const int64_t now = ledger.serverTime;
        using standin::CreditResult;
        ASSERT_EQ(standin::creditCharge(ledger, "PZ1", standin::kPlayDoubledCharge, now, error), CreditResult::Credited)
            << error;
        EXPECT_EQ(ledger.yuanBaoExtra, extra + 600);
        ASSERT_EQ(standin::creditCharge(ledger, "PZ2", standin::kPlayDoubledCharge, now + 1, error),
                  CreditResult::Credited)
            << error;
        EXPECT_EQ(ledger.yuanBaoExtra, extra + 600 + 60);
        ASSERT_EQ(standin::creditCharge(ledger, "PZ3", 60, now + 2, error), CreditResult::Credited) << error;
        EXPECT_EQ(ledger.yuanBaoExtra, extra + 600 + 60 + 12);
        EXPECT_EQ(ledger.vipLevel, standin::kPlayVipLevel) << "1,320 more charged stays short of VIP 5";
    }

    std::vector<int32_t> packets;
    for (int32_t level = 1; level <= standin::kPlayVipTopLevel; ++level)
        packets.insert(packets.end(), {standin::playVipFreePacket(level), standin::playVipPaidPacket(level)});
    for (const auto& list : conf.vipItemLists)
        packets.insert(packets.end(), list.second.begin(), list.second.end());
    for (int32_t id : packets) {
        SCOPED_TRACE(id);
        const auto packet = conf.packetInfos.find(id);
        ASSERT_NE(packet, conf.packetInfos.end());
        EXPECT_EQ(packet->second.item.name.rfind("packet ", 0), std::string::npos) << packet->second.item.name;
        ASSERT_FALSE(packet->second.items.empty());
        std::set<int32_t> held;
        for (const ORVL::TPacketItemCF& row : packet->second.items) {
            const auto item = conf.itemInfos.find(row.item.itemId);
            ASSERT_NE(item, conf.itemInfos.end()) << row.item.itemId;
            EXPECT_FALSE(row.item.name.empty());
            EXPECT_EQ(row.item.name, item->second.name);
            EXPECT_EQ(row.item.name.rfind("item ", 0), std::string::npos) << row.item.name;
            EXPECT_TRUE(held.insert(row.item.itemId).second) << "an item twice in one package";
        }
    }
}

// In the file `make run` serves, play's clock runs from its ledger: a day on,
// every reply the client sets its clock by (the configuration download,
// entering, the mystery shop's list, renewal and purchases, the exchange's
// pawn) carries the clock's now, the goods renewed kPlayMysteryAge before it;
// and the purchase counts (82) keep the VIP free gift this run took, with the
// ledger's balances; its variants (guides, league, level-up, city battle) date
// the same replies.
TEST(StandinPlayScenario, ThePlayFileDatesTheClocksRepliesByItsClockAndCountsThisRunsPurchases) {
    lumora_test::FakeClock clock{1700000000000ull};
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const std::string uid = std::to_string(standin::playLoginReply().uid);
    const ORVL::TEnterGameParamOut& game = standin::playEnterGameReply();
    lumora_test::FakeClock::advance(86400 * 1000 + 1500);
    const int64_t now = int64_t{game.serverTime} + 86400 + 1;
    ASSERT_EQ(now, s.serverNow());
    auto take = [&](uint32_t cmd, const standin::ReplyKey& key = standin::ReplyKey()) {
        const std::string asked = key.empty() ? std::string() : fieldRequest(cmd, key);
        Reply r;
        EXPECT_TRUE(s.take(cmd, token, key.empty() ? nullptr : &asked, r)) << cmd;
        return r.data;
    };
    EXPECT_EQ(now, decoded<ORVL::TGetVersionByModuleInfoParamOut>(take(6)).serverTime);
    EXPECT_EQ(now, decoded<ORVL::TEnterGameParamOut>(take(4)).serverTime);
    for (uint32_t cmd : {201u, 218u}) {
        SCOPED_TRACE(cmd);
        const auto goods = decoded<ORVL::TGetMysticShopItemListParamOut>(take(cmd));
        EXPECT_EQ(now, goods.serverTime);
        EXPECT_EQ(now - standin::kPlayMysteryAge, goods.refreshTime);
    }
    int32_t buyable = 0;
    for (const auto& [slot, good] : standin::playMysteryShopGoods(standin::playConfData()))
        if (good.sold == 0 && good.aux6 <= game.profile.profileDb.vip.vipLvl &&
            (good.priceType != 1 ? game.profile.profileDb.tokenCount : game.loginData.yuanBao) >= good.price)
            buyable = slot;
    ASSERT_NE(buyable, 0);
    EXPECT_EQ(now, decoded<ORVL::TBuyMysticShopItemParamOut>(take(202, {{1, std::to_string(buyable)}})).serverTime);
    EXPECT_EQ(now, decoded<ORVL::TBuyMysticShopItemParamOut>(take(202, {{1, "99"}})).serverTime) << "refused";
    ORVL::TBuyMysticShopGemParamIn pawn;
    pawn.petId = standin::kPlayExchangeTokens[0];
    const std::string pawned = taf::jceBytes(pawn);
    Reply r;
    ASSERT_TRUE(s.take(standin::kExchangeCommand, token, &pawned, r));
    EXPECT_EQ(now, decoded<ORVL::TBuyMysticShopGemParamOut>(r.data).serverTime);

    std::string start;
    ASSERT_TRUE(s.buyStatus(start)) << "the file carries play's buy status";
    EXPECT_EQ(taf::jceBytes(standin::playBuyStatusReply(game.profile.profileDb, game.loginData)), start);
    ORVL::TBuySaleItemParamIn gift;
    gift.uid = uid;
    gift.saleId = standin::playVipFreeSale(3);
    gift.count = 1;
    const std::string taken = taf::jceBytes(gift);
    ASSERT_TRUE(s.take(81, token, &taken, r));
    ASSERT_EQ(0, r.status);
    ORVL::TQueryUserBuyStatusParamIn ask;
    ask.uid = uid;
    const std::string asked = taf::jceBytes(ask);
    ASSERT_TRUE(s.take(82, token, &asked, r));
    const auto counts = decoded<ORVL::TQueryUserBuyStatusParamOut>(r.data);
    ASSERT_EQ(1u, counts.buyStatus.size());
    EXPECT_EQ(standin::playConfData().saleItems.at(gift.saleId).buyLimit, counts.buyStatus.at(gift.saleId).boughtCount)
        << "taken";
    standin::ChargeLedger ledger;
    ASSERT_TRUE(s.chargeLedger(ledger));
    EXPECT_EQ(ledger.yuanBao, counts.yuanBao);
    EXPECT_EQ(ledger.yuanBaoExtra, counts.yuanBaoExtra);
    EXPECT_EQ(game.profile.profileDb.rankBattle.honourBalance, counts.honour);

    // Its variants date the same replies, the entering and download they replace included.
    for (const char* file : {STANDIN_PLAY_GUIDES_SCENARIO, STANDIN_PLAY_LEAGUE_SCENARIO, STANDIN_PLAY_LEVELUP_SCENARIO,
                             STANDIN_PLAY_CITYBATTLE_SCENARIO}) {
        SCOPED_TRACE(file);
        Scenario variant;
        ASSERT_TRUE(variant.loadFile(file, error)) << error;
        ASSERT_TRUE(variant.chargeLedger(ledger));
        lumora_test::FakeClock::advance(86400 * 1000);
        const int64_t later = int64_t{ledger.serverTime} + 86400;
        ASSERT_EQ(later, variant.serverNow());
        ASSERT_TRUE(variant.take(6, r));
        EXPECT_EQ(later, decoded<ORVL::TGetVersionByModuleInfoParamOut>(r.data).serverTime);
        ASSERT_TRUE(variant.take(4, r));
        EXPECT_EQ(later, decoded<ORVL::TEnterGameParamOut>(r.data).serverTime);
        ASSERT_TRUE(variant.take(201, r));
        EXPECT_EQ(later, decoded<ORVL::TGetMysticShopItemListParamOut>(r.data).serverTime);
    }
}

// The file `make run` serves carries play's charge ledger: the player entered
// never charged, and a payment notice's credit sets 117 and 237 from it, 237
// keeping the events' fields of play's charge state. A ledger the loader cannot
// read refuses the whole file.
TEST(StandinPlayScenario, ThePlayFileCarriesItsPlayersChargeLedger) {
    lumora_test::FakeClock clock(5000000);
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    standin::ChargeLedger ledger;
    ASSERT_TRUE(s.chargeLedger(ledger));
    EXPECT_EQ(standin::chargeLedgerJson(ledger), standin::chargeLedgerJson(standin::playChargeLedger()));
    EXPECT_EQ(ledger.uin, std::to_string(standin::playLoginReply().uid));
    EXPECT_EQ(ledger.serverTime, standin::playEnterGameReply().serverTime) << "play's server clock";
    EXPECT_EQ(ledger.firstChargeTime, 0);
    const std::map<int32_t, int32_t> entered = standin::playEnterGameReply().loginData.chargeCounts;
    EXPECT_EQ(ledger.chargeCounts, entered);
    EXPECT_EQ(ledger.vipNeeds.size(), standin::playConfData().vipPrivileges.size());

    standin::PaymentNotice notice;
    ASSERT_TRUE(standin::parsePaymentNotice("order=PZ1&extra=zoneid%3D1%26uin%3D" + ledger.uin + "&amount=60&price=6",
                                            notice, error))
        << error;
    // A day and an hour of play's clock later: the credit is dated by it, not by the machine's.
    lumora_test::FakeClock::advance((86400 + 3600) * 1000);
    ASSERT_EQ(s.creditPayment(notice, error), standin::CreditResult::Credited) << error;
    standin::Reply charge;
    ASSERT_TRUE(s.take(237, charge));
    ORVL::TRefreshChargeInfoParamOut state;
    taf::JceInputStream<taf::BufferReader> in;
    in.setBuffer(charge.data);
    state.readFrom(in);
    std::map<int32_t, int32_t> credited = entered;
    ++credited[60];
    EXPECT_EQ(state.chargeCounts, credited);
    EXPECT_EQ(state.charge.exchangeActiveId, standin::kPlayExchangeEvent);
    EXPECT_EQ(state.notify.changes[17][55], std::to_string(ledger.serverTime + 86400 + 3600));

    // The ledger's first-charge days are play's three rows; a take (238) names a day by its packet.
    EXPECT_EQ(ledger.giftPackets, std::vector<int32_t>(std::begin(standin::kPlayFirstChargePackets),
                                                       std::end(standin::kPlayFirstChargePackets)));
    auto take = [&](int32_t packet) {
        ORVL::TGetChargeGiftParamIn ask;
        ask.giftIndex = packet;
        const std::string params = taf::jceBytes(ask);
        standin::Reply r;
        EXPECT_TRUE(s.take(238, "", &params, r));
        return r;
    };
    {
        SCOPED_TRACE("day 2 taken: the packet back in tag 0, day 2 marked, 237 following the ledger");
        const standin::Reply r = take(standin::kPlayFirstChargePackets[1]);
        EXPECT_EQ(r.status, 0);
        const auto out = decoded<ORVL::TGetChargeGiftParamOut>(r.data);
        EXPECT_EQ(out.giftIndex, standin::kPlayFirstChargePackets[1]);
        EXPECT_EQ(out.firstChargeGifts.at(1).claimed, 0);
        EXPECT_EQ(out.firstChargeGifts.at(2).claimed, 1);
        EXPECT_EQ(out.firstChargeGifts.at(3).claimed, 0);
        standin::Reply after;
        ASSERT_TRUE(s.take(237, after));
        const auto now = decoded<ORVL::TRefreshChargeInfoParamOut>(after.data);
        EXPECT_EQ(now.firstChargeGifts.at(2).claimed, 1);
        EXPECT_EQ(now.chargeCounts, credited);
    }
    {
        SCOPED_TRACE("a day taken again, and a packet of no day, get play's refusal");
        EXPECT_EQ(take(standin::kPlayFirstChargePackets[1]).status, standin::kPlayFirstChargeRefusedCode);
        EXPECT_EQ(take(standin::playVipListPacket(0)).status, standin::kPlayFirstChargeRefusedCode);
    }
    {
        SCOPED_TRACE("a one-shot answer a test queues comes before the ledger's");
        standin::Reply queued;
        queued.status = 7;
        s.queueReply(238, queued);
        EXPECT_EQ(take(standin::kPlayFirstChargePackets[0]).status, 7);
        EXPECT_EQ(take(standin::kPlayFirstChargePackets[0]).status, 0);
    }
    {
        SCOPED_TRACE("the packets go through the file's ledger; a list that is not of packet ids is refused");
        standin::ChargeLedger back;
        ASSERT_TRUE(standin::chargeLedgerFromJson(standin::chargeLedgerJson(ledger), back, error)) << error;
        EXPECT_EQ(back.giftPackets, ledger.giftPackets);
        EXPECT_FALSE(standin::chargeLedgerFromJson(
            "{\"uin\": \"1\", \"server_time\": 1700000000, \"charge_total\": 0, \"vip_level\": 0, \"yuanbao\": 0, "
            "\"yuanbao_extra\": 0, "
            "\"first_charge_time\": 0, \"gift_packets\": [1, \"2\"]}",
            back, error));
        EXPECT_NE(std::string::npos, error.find("gift_packets")) << error;
    }

    Scenario bad;
    EXPECT_FALSE(bad.loadJson("{\"charge_ledger\": {\"uin\": 5}, \"replies\": []}", error));
    EXPECT_NE(std::string::npos, error.find("uin")) << error;
}

// Every reply of play that carries the charge record (the profile, 237 before
// and after a credit, 239, 248, 249) carries all of play's events on it, with
// only the claim that reply answers taken: the client replaces the whole record
// on each, so a claim on one event keeps the others' dots.
TEST(StandinPlayScenario, EveryChargeRecordOfPlayCarriesEveryEventWithOnlyItsOwnClaimTaken) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    auto answer = [&](uint32_t cmd) {
        Reply r;
        EXPECT_TRUE(s.take(cmd, r)) << cmd;
        return r.data;
    };
    const ORVL::TChargeDb before = decoded<ORVL::TRefreshChargeInfoParamOut>(answer(237)).charge;
    standin::PaymentNotice notice;
    ASSERT_TRUE(standin::parsePaymentNotice(
        "order=PZ1&extra=uin%3D" + std::to_string(standin::playLoginReply().uid) + "&amount=60&price=6", notice, error))
        << error;
    ASSERT_EQ(s.creditPayment(notice, error), standin::CreditResult::Credited) << error;
    const struct {
        const char* reply;
        ORVL::TChargeDb charge;
        bool tierTaken, rankGiftTaken;
    } rows[] = {
        {"entering", standin::playEnterGameReply().profile.profileDb.charge, false, false},
        {"237", before, false, false},
        {"237 after a credit", decoded<ORVL::TRefreshChargeInfoParamOut>(answer(237)).charge, false, false},
        {"239", decoded<ORVL::TGetChargeAndConsumeGiftParamOut>(answer(239)).charge, true, false},
        {"248", decoded<ORVL::TRankItemActiveGiftParamOut>(answer(248)).charge, false, true},
        {"249", decoded<ORVL::TExchangeItemActiveGiftParamOut>(answer(249)).charge, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        const ORVL::TChargeDb& c = row.charge;
        EXPECT_EQ(c.activeId, standin::kPlayCostEvent);
        EXPECT_EQ(c.activeAmount, standin::kPlayCostSum);
        ASSERT_EQ(c.activeGifts.count(standin::kPlayCostNeeds[0]), 1u);
        EXPECT_EQ(c.activeGifts.at(standin::kPlayCostNeeds[0]).taken, row.tierTaken ? 1 : 0);
        EXPECT_EQ(c.exchangeActiveId, standin::kPlayExchangeEvent);
        EXPECT_EQ(c.rankActiveId, standin::kPlayScoreRankEvent);
        EXPECT_EQ(c.rankGift.taken, row.rankGiftTaken ? 1 : 0);
        EXPECT_EQ(c.consumeTurntableId, standin::kPlayConsumeTurntable);
        EXPECT_EQ(c.consumeDraws, standin::kPlayConsumeDraws);
        EXPECT_EQ(c.aux16, standin::kPlayChargeTurntable);
        EXPECT_EQ(c.chargeDraws, standin::kPlayChargeDraws);
    }
}

TEST(StandinPlayScenario, TheFriendScreensFindTwoRequestersFiveOfferedPlayersTheSearchedOneAndFriendLimits) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    std::string book;
    ASSERT_TRUE(s.friendBook(book)) << "the file carries play's friend book";
    EXPECT_EQ(standin::playFriendBook(), book);
    Reply r;
    ASSERT_TRUE(s.take(58, r));
    EXPECT_EQ(book, r.data);
    const auto lists = decoded<ORVL::TFriendGetListParamOut>(r.data);
    EXPECT_EQ(lists.friends.size(), static_cast<size_t>(standin::kPlayFriendCount)) << "the friends stay";
    // An operation changes the book; without one (a record that does not decode) 59 answers the lists as they stand.
    ORVL::TFriendProcRequestParamIn accept;
    accept.mode = false;
    accept.targets[standin::kPlayFriendRequesterUids[0]] = true;
    const std::string accepted = taf::jceBytes(accept), unread = "\x01";
    ASSERT_TRUE(s.take(59, "tok", &accepted, r));
    const auto after = decoded<ORVL::TFriendGetListParamOut>(r.data);
    EXPECT_EQ(lists.friends.size() + 1, after.friends.size());
    EXPECT_EQ(standin::kPlayFriendRequesterUids[0], after.friends.back().uid);
    ASSERT_EQ(1u, after.requests.size());
    ASSERT_TRUE(s.take(59, "tok", &unread, r));
    EXPECT_EQ(taf::jceBytes(lists), r.data) << "play's plain answer keeps the lists";
    ASSERT_EQ(lists.requests.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lists.requests[i].uid, standin::kPlayFriendRequesterUids[i]);
        EXPECT_FALSE(lists.requests[i].values.at(ORVL::HOT_DATA_NICK).empty());
    }
    ASSERT_TRUE(s.take(64, r));
    EXPECT_EQ(0, r.status);
    const auto offered = decodedValue<std::vector<ORVL::THotDataInfo>>(r.data);
    ASSERT_EQ(offered.size(), 5u);
    for (size_t i = 0; i < offered.size(); ++i)
        EXPECT_EQ(offered[i].uid, standin::kPlayRandomFriendUids[i]);
    ASSERT_TRUE(s.take(69, r));
    const auto hot = decoded<ORVL::TBatchGetHotDataParamOut>(r.data);
    ASSERT_FALSE(hot.players.empty());
    EXPECT_EQ(hot.players.back().uid, standin::kPlaySearchableUid);
    EXPECT_EQ(hot.players.back().values.at(ORVL::HOT_DATA_NICK), standin::kPlaySearchableNick);
    EXPECT_EQ(hot.players.front().uid, standin::playLeagueHotData().front().uid) << "the league's players stay";
    // The friend limit from the player's VIP level up, rising by level.
    const ORVL::TConfData& conf = standin::playConfData();
    int rows = 0;
    for (const ORVL::TVipPrivilegeCF& row : conf.vipPrivileges) {
        if (row.vipLevel < standin::kPlayVipLevel)
            continue;
        SCOPED_TRACE(row.vipLevel);
        EXPECT_EQ(row.friendLimit, standin::playFriendLimit(row.vipLevel));
        ++rows;
    }
    EXPECT_EQ(rows, standin::kPlayVipTopLevel - standin::kPlayVipLevel + 1);
}

// play's shops and turntables answer what was asked: the player enters with the
// mystery shop's goods, of which those within reach are bought by slot (the slot
// sold, its price off its currency) and the others refused; the card's daily
// money marks today's money taken; ten charge draws grant ten prizes; the draw
// limit's text stands in every zone's settings.
TEST(StandinPlayScenario, TheShopsCardAndTurntablesAnswerWhatWasAsked) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_SCENARIO, error)) << error;
    const ORVL::TConfData conf = standin::playConfData();
    const ORVL::TEnterGameParamOut game = standin::playEnterGameReply();
    const ORVL::TProfileDb& profile = game.profile.profileDb;
    const auto goods = standin::playMysteryShopGoods(conf);
    ASSERT_EQ(goods.size(), profile.mysticShopItems.size()) << "entered with the shop's goods";
    for (const auto& [slot, good] : goods)
        EXPECT_EQ(taf::jceBytes(good), taf::jceBytes(profile.mysticShopItems.at(slot))) << slot;
    EXPECT_EQ(standin::kPlayMysteryRefusedText, conf.errorMessages.at(standin::kPlayMysteryRefusedCode));
    size_t buyable = 0;
    for (const auto& [slot, good] : goods) {
        SCOPED_TRACE(slot);
        const bool gems = good.priceType != 1;
        const int64_t held = gems ? profile.tokenCount : game.loginData.yuanBao;
        const bool within = good.sold == 0 && good.aux6 <= profile.vip.vipLvl && held >= good.price;
        buyable += within ? 1 : 0;
        const std::string asked = fieldRequest(202, {{1, std::to_string(slot)}});
        Reply r;
        ASSERT_TRUE(s.take(202, "tok", &asked, r));
        ASSERT_EQ(within ? 0 : standin::kPlayMysteryRefusedCode, r.status);
        if (!within)
            continue;
        const auto bought = decoded<ORVL::TBuyMysticShopItemParamOut>(r.data);
        const std::string sold = bought.notify.changes.at(21).at(slot);
        EXPECT_EQ(std::to_string(good.awardType) + "|" + std::to_string(good.awardId) + "|" +
                      std::to_string(good.count) + "|" + std::to_string(good.price) + "|" +
                      std::to_string(good.priceType) + "|1",
                  sold);
        EXPECT_EQ(std::to_string(held - good.price),
                  gems ? bought.notify.changes.at(1).at(62) : bought.notify.changes.at(2).at(10001));
    }
    EXPECT_EQ(4u, buyable) << "two for gems, two for yuanbao";

    Reply r;
    ASSERT_TRUE(s.take(115, r));
    ASSERT_EQ(0, r.status);
    const auto money = decoded<ORVL::TGetVipCardMoneyParamOut>(r.data);
    EXPECT_EQ(game.loginData.vipCard.endTime, money.vipCard.endTime);
    EXPECT_EQ(game.serverTime, money.vipCard.lastDrawTime);
    EXPECT_NE((game.serverTime + 28800) / 86400, (game.loginData.vipCard.lastDrawTime + 28800) / 86400)
        << "the money entered with was taken on another day";
    EXPECT_EQ(std::to_string(game.serverTime), money.notify.changes.at(19).at(53));
    ASSERT_EQ(1u, money.awards.size());
    EXPECT_EQ(standin::kPlayCardDailyYuanBao, money.awards[0].count);

    for (int32_t times : {1, standin::kPlayTenDraws}) {
        const std::string asked = fieldRequest(255, {{1, std::to_string(times)}});
        ASSERT_TRUE(s.take(255, "tok", &asked, r));
        const auto drawn = decoded<ORVL::TDrawChargeActiveGiftParamOut>(r.data);
        EXPECT_EQ(static_cast<size_t>(times), drawn.awards.size()) << times;
        for (const ORVL::TAwardCF& a : drawn.awards) {
            EXPECT_GE(a.id, standin::kPlayChargePrize);
            EXPECT_LT(a.id, standin::kPlayChargePrize + standin::kPlayTurntablePrizes) << "a prize of the wheel";
        }
    }
    std::vector<const std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (const auto& [zone, settings] : conf.commConfByZone)
        sets.push_back(&settings);
    EXPECT_GT(sets.size(), 1u);
    for (const auto* settings : sets)
        EXPECT_EQ(standin::kPlayTurntableLimitText, settings->at("charge_draw_times_limit"));
}

// "play-citybattle" is "play-league" with the clock on the battle day: the
// configuration and entering carry a login time in the sign-in of play's weekly
// time line (Friday at UTC+8, from 17:00 for three hours), the daily reset and
// the mystery shop's times move with it, and every other answer is play-league's.
TEST(StandinPlayCityBattleScenario, TheLoginFallsInTheSignInAndTheRestIsPlayLeague) {
    // The file's clock stands still, so the answers it dates carry its start.
    lumora_test::FakeClock clock{1700000000000ull};
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_PLAY_CITYBATTLE_SCENARIO, error)) << error;
    const std::string token = standin::playLoginReply().sessionInfo.at("token");
    const ORVL::TConfData& conf = standin::playConfData();
    auto key = [&](const char* name) { return std::stoll(conf.commConf.at(name)); };
    const int64_t local = standin::kPlayCityBattleLogin + 8 * 3600;
    // 1 January 1970 was a Thursday (4).
    EXPECT_EQ(key("city_battle_begin_time_weekday"), (local / 86400 + 4) % 7);
    const int64_t begin = key("city_battle_begin_time_hour") * 3600 + key("city_battle_begin_time_minute") * 60;
    EXPECT_GE(local % 86400, begin);
    EXPECT_LT(local % 86400, begin + key("city_battle_sign_duration")) << "in the sign-in";
    EXPECT_GT(standin::kPlayCityBattleLogin, standin::kPlayCitySignMoment) << "after the roster signed in";

    Reply r;
    ASSERT_TRUE(s.take(6, token, nullptr, r));
    EXPECT_EQ(standin::kPlayCityBattleLogin, decoded<ORVL::TGetVersionByModuleInfoParamOut>(r.data).serverTime);
    ASSERT_TRUE(s.take(4, token, nullptr, r));
    const auto game = decoded<ORVL::TEnterGameParamOut>(r.data);
    const ORVL::TEnterGameParamOut league = standin::playLeagueEnterGameReply();
    EXPECT_EQ(standin::kPlayCityBattleLogin, game.serverTime);
    EXPECT_EQ(league.profile.profileDb.dayStamp + standin::kPlayCityBattleShift, game.profile.profileDb.dayStamp);
    EXPECT_EQ(league.profile.profileDb.mysteryShopRefreshTime + standin::kPlayCityBattleShift,
              game.profile.profileDb.mysteryShopRefreshTime);
    EXPECT_EQ(league.profile.profileDb.leagueSelf.leagueId, game.profile.profileDb.leagueSelf.leagueId);
    ASSERT_TRUE(s.take(201, token, nullptr, r));
    const auto goods = decoded<ORVL::TGetMysticShopItemListParamOut>(r.data);
    EXPECT_EQ(standin::kPlayCityBattleLogin, goods.serverTime);
    EXPECT_EQ(standin::kPlayCityBattleLogin - standin::kPlayMysteryAge, goods.refreshTime);

    const std::vector<ScenarioEntry> day = standin::playCityBattleScenario(),
                                     leagueEntries = standin::playLeagueScenario();
    ASSERT_EQ(leagueEntries.size(), day.size());
    ASSERT_TRUE(s.take(192, token, nullptr, r));
    const auto mine = decoded<ORVL::TLeagueMineParamOut>(r.data);
    const ORVL::TLeagueMineParamOut leagueMine = standin::playLeagueMineReply();
    ASSERT_EQ(leagueMine.league.buildings.size(), mine.league.buildings.size());
    for (const auto& [id, building] : leagueMine.league.buildings)
        EXPECT_EQ(building.upgradeStartTime == 0 ? 0 : building.upgradeStartTime + standin::kPlayCityBattleShift,
                  mine.league.buildings.at(id).upgradeStartTime)
            << "building " << id << " upgrading as long before the login";
    EXPECT_EQ(leagueMine.league.players.front().joinTime + standin::kPlayCityBattleShift,
              mine.league.players.front().joinTime);
    const std::set<uint32_t> moved = {4, 6, 176, 192, 201, 202, 203, 218, 282};
    for (size_t i = 0; i < day.size(); ++i) {
        ASSERT_EQ(leagueEntries[i].cmd, day[i].cmd) << i;
        if (moved.count(day[i].cmd) == 0)
            EXPECT_EQ(leagueEntries[i].reply.data, day[i].reply.data) << day[i].cmd;
    }
}
