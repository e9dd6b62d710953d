// The usage statistics against the publisher stand-in: the queries' keys and
// values, the session stamps, the device information and its reply, the action
// and tracking reports, the carrier names and the language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "HovSDKTalkingData.h"
#include "HovTalkingInfo.h"
#include "PublisherStandin.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkHttpTransport.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace sdk_stats_test {

using pzsdk_testing::pumpUntil;
using pzsdk_testing::StandinRequest;

// Compared as a whole with a request's names, so a swapped, extra or repeated key fails. The end
// query is this list followed by onlinetime.
const std::vector<std::string> kSessionKeys = {
    "consumerkey", "sdk_version", "cid",  "gid",        "gpak",      "pid",          "client_time",
    "udid",        "imei",        "imsi", "net_type",   "lang",      "device_brand", "device_model",
    "resolution",  "cpu_freq",    "os",   "os_version", "operators", "int11",
};
// Twenty names like the session list, but action_id stands between cpu_freq and os, and there is
// no int11 at the end.
const std::vector<std::string> kReportKeys = {
    "consumerkey", "sdk_version", "cid",       "gid",      "gpak",       "pid",          "client_time",
    "udid",        "imei",        "imsi",      "net_type", "lang",       "device_brand", "device_model",
    "resolution",  "cpu_freq",    "action_id", "os",       "os_version", "operators",
};
// User defaults keys, paired by index with the values in storeDeviceInformation, so the two lists
// must keep the same order.
const char* const kDeviceKeys[] = {"device_brand", "device_model", "resolution", "os", "os_version", "operators"};

class SdkStats : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SdkUserDefaults::reload();
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        // The record lives as long as the program. Assigning a fresh one keeps one test's gid or
        // device values out of the next.
        HovTalkingInfo::shareInstance() = HovTalkingInfo();
    }
    HovSDKTalkingData& data() { return HovSDKTalkingData::sharedInstance(); }
    std::vector<StandinRequest> to(const std::string& path) {
        std::vector<StandinRequest> out;
        for (const StandinRequest& r : standin().requests())
            if (r.path == path)
                out.push_back(r);
        return out;
    }
    // The count is a minimum. A test that needs an exact number compares the size itself after the
    // wait.
    bool arrived(const std::string& path, size_t count = 1) {
        return pumpUntil([&] { return to(path).size() >= count; });
    }
    // The stored device information, as a start that asked for it once.
    static void storeDeviceInformation(const std::string& model) {
        // The stored resolution is there to be ignored: a start that reads these values back still
        // reports the screen's own.
        const std::string values[] = {"Apple", model, "640*960", "IOS", "7.1", "China Mobile"};
        for (int i = 0; i < 6; ++i)
            SdkUserDefaults::setString(kDeviceKeys[i], values[i]);
    }
};

TEST_F(SdkStats, SessionAndReportQueriesCarryTheirKeysInOrder) {
    // The blank, ampersand and equals sign would break the query into more pairs if the value went
    // out unencoded. The channel below does the same for cid.
    storeDeviceInformation("Model & Co=1 x");
    PzSDKValues::current().channel = "app store&x=1";
    data().initTalkingInfo(standin().appKey());
    data().sessionStart();
    ASSERT_TRUE(arrived("/stat/session_start"));
    // The clock counts milliseconds. Starting at second 1700000000, this puts the report at
    // 1700000030, and the 2000 below put the end at 1700000032.
    clock.advance(30000);
    PzDataSimple::sharedData().transmitOn(1008);
    ASSERT_TRUE(arrived("/stat/report"));
    clock.advance(2000);
    data().sessionEnd();
    ASSERT_TRUE(arrived("/stat/session_end"));
    EXPECT_TRUE(to("/s/ua_e").empty()) << "the stored device information is used";

    const StandinRequest start = to("/stat/session_start")[0];
    const StandinRequest report = to("/stat/report")[0];
    const StandinRequest end = to("/stat/session_end")[0];
    // Copied because the end query needs one more name, while the start is still compared with the
    // shared list.
    std::vector<std::string> endKeys = kSessionKeys;
    endKeys.push_back("onlinetime");
    EXPECT_EQ(start.names(), kSessionKeys);
    EXPECT_EQ(report.names(), kReportKeys);
    EXPECT_EQ(end.names(), endKeys);
    for (const StandinRequest* r : {&start, &report, &end}) {
        SCOPED_TRACE(r->path);
        EXPECT_EQ(r->method, "GET");
        EXPECT_FALSE(r->hasAuthorization);
        EXPECT_EQ(r->param("device_model"), "Model & Co=1 x");
        EXPECT_EQ(r->param("cid"), "app store&x=1");
        EXPECT_EQ(r->param("consumerkey"), standin().appKey());
        EXPECT_EQ(r->param("sdk_version"), "1.1.0");
        EXPECT_EQ(r->param("gid"), "") << "empty before the login";
        EXPECT_EQ(r->param("udid"), PzUUID::uuid());
        EXPECT_EQ(r->param("resolution"), PzUUID::getResolutionStr()) << "the screen's, after the stored copy";
    }
    // At the start both stamps agree. Afterwards int11 stays with the session while client_time
    // moves on with each new stamp, so the end's onlinetime is 32 - 30 = 2 and not 32.
    EXPECT_EQ(start.param("int11"), "1700000000");
    EXPECT_EQ(start.param("client_time"), "1700000000");
    EXPECT_EQ(report.param("action_id"), "1008");
    EXPECT_EQ(report.param("client_time"), "1700000030");
    EXPECT_EQ(end.param("int11"), "1700000000") << "the session's stamp";
    EXPECT_EQ(end.param("client_time"), "1700000032");
    EXPECT_EQ(end.param("onlinetime"), "2") << "since the last stamp, the report's";
}

// The SDK starts as the game's root is made, before the window has its size:
// what it reports then goes out once the size is there, and carries it.
TEST_F(SdkStats, WhatIsReportedBeforeTheViewHasItsSizeCarriesTheScreensOnceItHasIt) {
    DrawRecorder::reset(); // no screen yet
    ASSERT_EQ(PzUUID::getResolutionStr(), "0*0");
    data().initTalkingInfo(standin().appKey());
    PzDataSimple::sharedData().transmitOn(1002);
    data().sessionStart();
    // Three frames are few enough that the bounded wait for a size has not run out, so an
    // unanswered count of zero means that nothing has left yet.
    for (int i = 0; i < 3; ++i)
        appRender();
    EXPECT_EQ(sdkHttpUnanswered(), 0u) << "nothing is sent without the screen's size";

    // The size comes after all three requests were asked for, so each of them has to pick up the
    // resolution when it is sent and not when it was asked for.
    appOnSizeChanged(1136, 640);
    ASSERT_TRUE(arrived("/s/ua_e"));
    ASSERT_TRUE(arrived("/stat/report"));
    ASSERT_TRUE(arrived("/stat/session_start"));
    const std::string resolution = PzUUID::getResolutionStr();
    ASSERT_NE(resolution, "0*0");
    // The parts of p are joined by commas, so searching with a comma on both sides matches one
    // whole part and not a piece of a longer one.
    EXPECT_EQ(to("/s/ua_e")[0].param("p").find(",0*0,"), std::string::npos) << to("/s/ua_e")[0].param("p");
    EXPECT_NE(to("/s/ua_e")[0].param("p").find("," + resolution + ","), std::string::npos);
    EXPECT_EQ(to("/stat/report")[0].param("resolution"), resolution);
    EXPECT_EQ(to("/stat/report")[0].param("action_id"), "1002");
    EXPECT_EQ(to("/stat/session_start")[0].param("resolution"), resolution);
    EXPECT_EQ(HovTalkingInfo::shareInstance().resolution, resolution);
}

TEST_F(SdkStats, TheStampIsWholeSecondsBeyond32Bits) {
    // 5000000000123 milliseconds is 5000000000 whole seconds with the 123 dropped, which is above
    // 4294967295, the largest unsigned 32-bit value.
    clock.set(5000000000123ull);
    EXPECT_EQ(data().getTimeStamp(), "5000000000");
    EXPECT_EQ(HovTalkingInfo::shareInstance().client_time, "5000000000");
}

TEST_F(SdkStats, ADeviceInformationReplyOfSixPartsIsStoredAndReused) {
    // Has to come before initTalkingInfo, which is what sends the device question.
    ASSERT_TRUE(standin().deviceInfoReply("six"));
    data().initTalkingInfo(standin().appKey());
    ASSERT_TRUE(arrived("/s/ua_e"));
    const StandinRequest asked = to("/s/ua_e")[0];
    EXPECT_EQ(asked.method, "POST");
    EXPECT_EQ(asked.names(), std::vector<std::string>{"p"});
    EXPECT_EQ(asked.param("p"), "Apple," + PzUUID::deviceModel() + "," + PzUUID::getResolutionStr() + ",IOS," +
                                    PzUUID::systemVersion() + ",Unknown");
    std::string brand;
    ASSERT_TRUE(pumpUntil([&] { return SdkUserDefaults::stringForKey("device_brand", brand); }));
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    EXPECT_EQ(info.device_brand, "Apple");
    EXPECT_EQ(info.device_model, "Standin Model");
    EXPECT_EQ(info.resolution, "640*960") << "the reply replaces the screen's";
    EXPECT_EQ(info.operators, "China Mobile");

    // A new start reads them back and asks nothing.
    SdkUserDefaults::reload();
    HovTalkingInfo::shareInstance() = HovTalkingInfo();
    data().initTalkingInfo(standin().appKey());
    data().sessionStart();
    ASSERT_TRUE(arrived("/stat/session_start"));
    // The one request is the first start's. A second one would mean that the stored copy was not
    // used.
    EXPECT_EQ(to("/s/ua_e").size(), 1u);
    EXPECT_EQ(to("/stat/session_start")[0].param("device_model"), "Standin Model");
    EXPECT_EQ(to("/stat/session_start")[0].param("os_version"), "7.1");
}

TEST_F(SdkStats, OtherRepliesChangeNothing) {
    // The bodies fail in different ways: a result without six parts, an err_msg that is filled,
    // absent or a number, five parts, an array in place of text, text that is not JSON, and a root
    // that is not an object.
    const char* const bodies[] = {
        "{\"err_msg\":\"\",\"result\":\"success!\"}",
        "{\"err_msg\":\"busy\",\"result\":\"a%2Cb%2Cc%2Cd%2Ce%2Cf\"}",
        "{\"result\":\"a%2Cb%2Cc%2Cd%2Ce%2Cf\"}",
        "{\"err_msg\":\"\",\"result\":\"a%2Cb%2Cc%2Cd%2Ce\"}",
        "{\"err_msg\":\"\",\"result\":[\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"]}",
        "{\"err_msg\":0,\"result\":\"a%2Cb%2Cc%2Cd%2Ce%2Cf\"}",
        "not json",
        "[]",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(data().handleReply(body));
        // Both places a reply is stored in are checked: the user defaults here and the record
        // below.
        std::string brand;
        EXPECT_FALSE(SdkUserDefaults::stringForKey("device_brand", brand));
        EXPECT_EQ(HovTalkingInfo::shareInstance().device_brand, "");
    }
    // With seven parts the first six are taken in order, so operators gets f and g is dropped.
    EXPECT_TRUE(data().handleReply("{\"err_msg\":\"\",\"result\":\"a%2Cb%2Cc%2Cd%2Ce%2Cf%2Cg\"}"));
    EXPECT_EQ(HovTalkingInfo::shareInstance().operators, "f") << "six parts and more";
}

TEST_F(SdkStats, OnlyALoginSuccessSendsATrackingReport) {
    data().initTalkingInfo(standin().appKey());
    // Set by hand in place of a login. It has to be there before the 1102 report, whose data
    // carries it as the eighth field.
    HovTalkingInfo::shareInstance().gid = "3001";
    // Both actions send a statistics report, hence the wait for two below, while 1101 must add
    // nothing to the tracking path.
    PzDataSimple::sharedData().transmitOn(1101);
    PzDataSimple::sharedData().transmitOn(1102);
    ASSERT_TRUE(arrived("/stat/report", 2));
    ASSERT_TRUE(arrived("/track/active"));
    EXPECT_EQ(to("/track/active").size(), 1u);
    EXPECT_EQ(HovTalkingInfo::shareInstance().action_id, "1102");

    const StandinRequest track = to("/track/active")[0];
    EXPECT_EQ(track.names(), (std::vector<std::string>{"data", "encrypt_str"}));
    EXPECT_EQ(track.digest, "ok");
    EXPECT_EQ(track.status, 200);
    std::vector<std::string> fields;
    const std::string text = track.param("data");
    size_t start = 0;
    // Empty fields are kept: "a||b" gives "a", "" and "b". The tracking data relies on that, since
    // the ninth field is empty here.
    for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        fields.push_back(text.substr(start, bar - start));
    // No bar follows the last field, so the loop ends before taking it.
    fields.push_back(text.substr(start));
    ASSERT_EQ(fields.size(), 20u) << text;
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    const std::string mac = PzUUID::macaddress();
    // The order is the contract. The device identifier stands in the sixteenth, nineteenth and
    // twentieth places, and without a hardware address both the address and its MD5 are empty, not
    // the MD5 of an empty text.
    const std::vector<std::string> expected = {
        "SdkAction",
        "ios",
        "1102",
        standin().appKey(),
        info.gpak,
        "1.1.0",
        "appstore",
        "3001",
        "",
        "1700000000",
        "Unknown",
        info.lang,
        PzUUID::systemVersion(),
        PzUUID::deviceModel(),
        info.resolution,
        PzUUID::uuid(),
        mac,
        mac.empty() ? "" : PzUUID::md5(mac),
        PzUUID::uuid(),
        PzUUID::uuid(),
    };
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(data().generateCrypt_str({{"data", text}}), track.param("encrypt_str"));
}

TEST_F(SdkStats, CarrierNamesAndTheLanguage) {
    struct Row {
        bool provider;
        const char* code;
        const char* name;
    };
    // A provider with an unlisted code such as 11 gives an empty name, whereas an empty code or no
    // provider gives Unknown.
    const Row rows[] = {
        {true, "00", "China Mobile"},  {true, "02", "China Mobile"},  {true, "07", "China Mobile"},
        {true, "01", "China Unicom"},  {true, "06", "China Unicom"},  {true, "03", "China Telecom"},
        {true, "05", "China Telecom"}, {true, "20", "China Tietong"}, {true, "11", ""},
        {true, "", "Unknown"},         {false, "", "Unknown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(HovSDKTalkingData::carrierNameForCode(row.provider, row.code), row.name);
    }
    EXPECT_EQ(data().getCarrierName(), "Unknown");

    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // The texts are copied because setenv and unsetenv may invalidate the pointers getenv
    // returned. Later on, saved just tells whether a variable was set.
    const std::string kept[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    // LC_ALL and LC_MESSAGES outrank LANG in the usual locale lookup, so they have to go for the
    // rows below to decide the language.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    const struct {
        const char* lang;
        const char* language;
    } langs[] = {{"zh_CN.UTF-8", "zh_CN"}, {"zh_TW", "zh_TW"}, {"fr_FR.UTF-8", "en_US"}, {"C", "en_US"}};
    for (const auto& row : langs) {
        SCOPED_TRACE(row.lang);
        setenv("LANG", row.lang, 1);
        EXPECT_EQ(PzUUID::language(), row.language);
    }
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // A variable that was unset is removed again and not left as an empty string. The checks above
    // do not stop the test when they fail, so this step is still reached.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], kept[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

} // namespace sdk_stats_test
