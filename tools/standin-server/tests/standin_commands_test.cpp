// The server's table of request records: every command the client sends is
// found, its parameters are read as its record, and parameters that are not
// that record are reported on the request without stopping the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandinCommands.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "raw_client.h"

using standin::CommandRecord;
using standin::RecordedRequest;

namespace {

RecordedRequest decodeCall(uint32_t cmd, const std::string& params) {
    RecordedRequest rec;
    standin::decodeRequestBody(standin_test::requestBody(cmd, 1, params), rec);
    return rec;
}

}  // namespace

TEST(StandinCommands, TableIsOrderedAndHoldsOnlyTheCommandsTheClientSends) {
    size_t count = 0;
    const CommandRecord* table = standin::commandRecords(count);
    ASSERT_EQ(233u, count);  // every sent command of the catalogue, 116 included
    for (size_t i = 1; i < count; ++i) EXPECT_LT(table[i - 1].cmd, table[i].cmd) << table[i].type;

    struct Case {
        uint32_t cmd;
        const char* type;  // null: not in the table
    } cases[] = {
        {2, "TLoginParamIn"},
        {3, "TRegistryParamIn"},
        {62, "TQueryPlayerMatrixParamIn"},  // shares 61's record
        {116, "TSetMasterIdParamIn"},       // sent, though no reply handler exists
        {153, "TGetMatchPlayer550ParamIn"},
        {256, "TCityBattleLeagueInfoIn"},   // the league main scene's city-battle entry
        {301, "TPlatformLoginParamIn"},
        {0, nullptr},      // a task id, never on the wire
        {8, nullptr},      // its reply comes unasked
        {164, nullptr},
        {266, nullptr},
        {300, nullptr},    // no command at all
        {13000, nullptr},
    };
    for (const Case& c : cases) {
        const CommandRecord* r = standin::findCommandRecord(c.cmd);
        if (!c.type) {
            EXPECT_EQ(nullptr, r) << c.cmd;
        } else {
            ASSERT_NE(nullptr, r) << c.cmd;
            EXPECT_STREQ(c.type, r->type) << c.cmd;
        }
    }
}

TEST(StandinCommands, EveryCommandReadsItsOwnRecordFromARealRequestFrame) {
    struct Case {
        uint32_t cmd;
        const char* type;
        std::string params;
    };
#define STANDIN_CASE(id, T) {id, #T, taf::jceBytes(ORVL::T())},
    const std::vector<Case> cases = {STANDIN_REQUEST_RECORDS(STANDIN_CASE)};
#undef STANDIN_CASE
    for (const Case& c : cases) {
        const RecordedRequest rec = decodeCall(c.cmd, c.params);
        ASSERT_TRUE(rec.frameOk) << c.cmd << ": " << rec.error;
        EXPECT_EQ(c.cmd, rec.cmd());
        EXPECT_EQ(c.type, rec.recordType) << c.cmd;
        EXPECT_TRUE(rec.recordOk) << c.cmd << " " << c.type << ": " << rec.recordError;
        EXPECT_EQ(c.params, rec.params) << c.cmd;
    }
}

TEST(StandinCommands, ParametersThatAreNotTheRecordAreReportedNotFatal) {
    ORVL::TLoginParamIn login;
    login.account = "acc";
    login.passwordMd5 = "0123456789abcdef0123456789abcdef";
    const std::string loginBytes = taf::jceBytes(login);
    ORVL::TQueryUserProfileParamIn profile;
    profile.uid = "20003";
    ORVL::TEnterPveMapParamIn map;
    map.uid = "20003";
    map.mapId = 4;

    struct Case {
        const char* name;
        uint32_t cmd;
        std::string params;
    } cases[] = {
        {"truncated record", 2, loginBytes.substr(0, loginBytes.size() - 3)},
        {"required field missing", 2, taf::jceBytes(profile)},
        {"field of the wrong type", 2, taf::jceBytes(map)},  // tag 1 is a number, not the password text
        {"no bytes for required fields", 116, ""},
        {"not a record at all", 4, std::string("\xff\xff\xff\xff", 4)},
    };
    for (const Case& c : cases) {
        const RecordedRequest rec = decodeCall(c.cmd, c.params);
        ASSERT_TRUE(rec.frameOk) << c.name << ": " << rec.error;
        EXPECT_EQ(standin::findCommandRecord(c.cmd)->type, rec.recordType) << c.name;
        EXPECT_FALSE(rec.recordOk) << c.name;
        EXPECT_NE("", rec.recordError) << c.name;
        EXPECT_EQ(c.params, rec.params) << c.name;
    }
}
