// The scenario writer against the scenario loader, and the default scenario
// that the build writes for `make run`.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Jce.h"
#include "StandinDefaultScenario.h"
#include "StandinScenario.h"
#include "StandinScenarioWriter.h"

using standin::Fault;
using standin::Reply;
using standin::Scenario;
using standin::ScenarioEntry;

namespace {

ScenarioEntry entry(uint32_t cmd, int status, const std::string& data, Fault fault = Fault::None,
                    uint32_t otherCmd = 0, bool once = false) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = status;
    e.reply.data = data;
    e.reply.fault = fault;
    e.reply.otherCmd = otherCmd;
    e.once = once;
    return e;
}

template <typename T> T decode(const std::string& bytes) {
    T rec;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    rec.readFrom(is);
    return rec;
}

}  // namespace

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

TEST(StandinScenarioWriter, RefusesAStatusTheLoaderWouldRefuse) {
    EXPECT_THROW(standin::scenarioJson({entry(2, 0, ""), entry(2, 65536, "")}), std::invalid_argument);
    EXPECT_THROW(standin::scenarioJson({entry(2, -32769, "")}), std::invalid_argument);
    Scenario s;
    std::string error;
    EXPECT_TRUE(s.loadJson(standin::scenarioJson({entry(2, -32768, ""), entry(3, 65535, "")}), error)) << error;
    EXPECT_TRUE(s.loadJson(standin::scenarioJson({}), error)) << error;
}

// The file the build put beside standin-server.
TEST(StandinDefaultScenario, TheGeneratedFileOpensASessionAndEntersTheGame) {
    Scenario s;
    std::string error;
    ASSERT_TRUE(s.loadFile(STANDIN_DEFAULT_SCENARIO, error)) << error;

    Reply login;
    ASSERT_TRUE(s.take(2, login));
    EXPECT_EQ(0, login.status);
    EXPECT_EQ(Fault::None, login.fault);
    EXPECT_EQ(taf::jceBytes(standin::defaultLoginReply()), login.data);
    const ORVL::TLoginParamOut out = decode<ORVL::TLoginParamOut>(login.data);
    EXPECT_NE("", out.sessionInfo.at("token"));
    ASSERT_EQ(1u, out.userProfile.recentZoneIds.size());
    ASSERT_EQ(1u, out.servers.size());
    EXPECT_EQ(out.userProfile.recentZoneIds[0], out.servers[0].zoneId);

    Reply enter;
    ASSERT_TRUE(s.take(4, enter));
    EXPECT_EQ(0, enter.status);
    EXPECT_EQ(taf::jceBytes(standin::defaultEnterGameReply()), enter.data);
    const ORVL::TEnterGameParamOut game = decode<ORVL::TEnterGameParamOut>(enter.data);
    // The configuration travels as a gzip stream.
    ASSERT_GE(game.configData.size(), 2u);
    EXPECT_EQ("\x1f\x8b", game.configData.substr(0, 2));

    Reply profile;
    ASSERT_TRUE(s.take(111, profile));
    EXPECT_EQ(taf::jceBytes(standin::defaultProfileReply()), profile.data);
    EXPECT_EQ(game.profile.profileDb.roleName,
              decode<ORVL::TQueryUserProfileParamOut>(profile.data).profile.profileDb.roleName);
}
