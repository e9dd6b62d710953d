// Start data of the room protocol and the hello timing.
#include "CJceCommonData.h"
#include "Common.h"

#include "app_os.h"

#include <gtest/gtest.h>

namespace {

// A constant clock lets the hello test compare the start time to the millisecond.
uint64_t fixedNow() { return 1700000000123ull; }
void noSleep(int) {}

}  // namespace

// The type is matched as a whole value, not bit by bit: 3 contains the bit of 2 ("cmnet") and
// still answers "unknown". Of these cases only 8 gives "WIFI"; an unknown type counts as "MOBILE".
TEST(CJceCommonData, AccessPointAndNetworkNames) {
    struct Case {
        int apn;
        const char* name;
        const char* network;
    } cases[] = {
        {2, "cmnet", "MOBILE"}, {4, "cmwap", "MOBILE"}, {8, "wifi", "WIFI"},   {16, "uninet", "MOBILE"},
        {32, "uniwap", "MOBILE"}, {64, "net", "MOBILE"}, {128, "wap", "MOBILE"}, {0, "unknown", "MOBILE"},
        {3, "unknown", "MOBILE"},
    };
    // One object serves all cases, because both names are worked out from m_nApnType at the time
    // of the call.
    CJceCommonData data;
    for (const Case& c : cases) {
        data.m_nApnType = c.apn;
        EXPECT_EQ(c.name, data.getApnName());
        EXPECT_EQ(c.network, data.getNetWorkName());
    }
}

TEST(CJceCommonData, StartValues) {
    CJceCommonData data; // no root values given: nothing is made up
    EXPECT_EQ(0, data.m_nRootParamA);
    EXPECT_EQ(0, data.m_nClientVersion);
    EXPECT_EQ(0, data.m_nRootParamB);
    EXPECT_EQ(0, data.m_nRootParamC);
    EXPECT_EQ(0, data.m_nRootParamD);
    EXPECT_EQ(100, data.m_nParamHundred);
    EXPECT_EQ(21172, data.m_nFixedShortB);
    EXPECT_EQ(136, data.m_nFixedByteA);
    EXPECT_EQ(12, data.m_nFixedByteB);
    EXPECT_EQ(5, data.m_nParamFive);
    EXPECT_EQ(10u, data.m_sClientId.size());
    EXPECT_EQ("0", data.m_sZeroA);
    // The device values are compared with the platform calls, not with literals, so the test holds
    // on any machine.
    EXPECT_EQ(appGetDeviceName(), data.m_sDeviceName);
    EXPECT_EQ(appGetApnType(), data.m_nApnType);
    EXPECT_EQ(data.getApnName(), data.m_sApnName);
    EXPECT_FALSE(data.m_bParseLoginParams);
    EXPECT_EQ(0, data.m_nUserId);

    CJceCommonData::RootParams root;
    root.paramA = 1;
    root.clientVersion = 2301;
    root.paramB = 20000;
    root.paramC = 3;
    root.paramD = 4;
    // Root values must be set before an object is constructed to show up in it, hence the second
    // object.
    CJceCommonData::setRootParams(root);
    CJceCommonData changed;
    EXPECT_EQ(1, changed.m_nRootParamA);
    EXPECT_EQ(2301, changed.m_nClientVersion);
    EXPECT_EQ(20000, changed.m_nRootParamB);
    EXPECT_EQ(3, changed.m_nRootParamC);
    EXPECT_EQ(4, changed.m_nRootParamD);
    // The root values outlive this test, so they go back to defaults for later ones.
    CJceCommonData::setRootParams(CJceCommonData::RootParams());
}

TEST(Common, HelloPeriodStartsNowOrAtTheCurrentHelloTime) {
    appSetTimeSource(fixedNow, noSleep);
    Common::hasSendHello = true;
    EXPECT_EQ(0, Common::initHelloData(false));
    EXPECT_EQ(1700000000123ll, Common::startHelloTime);
    EXPECT_FALSE(Common::hasSendHello);
    // The stored time, still 0, now replaces the 1700000000123 set by the call before.
    EXPECT_EQ(0, Common::initHelloData(true));
    EXPECT_EQ(0, Common::startHelloTime);  // nothing writes currHelloTime
    appSetTimeSource(nullptr, nullptr);
}
