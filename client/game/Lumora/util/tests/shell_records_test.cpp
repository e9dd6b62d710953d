// The two records the root object only creates and deletes: their start
// values, and reset restoring every field.
#include <gtest/gtest.h>

#include "SysSetting.h"
#include "UinPwd.h"

using namespace tessel;

TEST(ShellRecords, SysSettingStartValues) {
    SysSetting* s = SysSetting::getInstance();
    EXPECT_EQ(SysSetting::getInstance(), s);
    EXPECT_TRUE(s->m_bSwitch1 && s->m_bSwitch2 && s->m_bSwitch3 && s->m_bSwitch4 && s->m_bSwitch8);
    EXPECT_FALSE(s->m_bSwitch5 || s->m_bSwitch6 || s->m_bSwitch7);
    EXPECT_FLOAT_EQ(s->m_fFactor1, 0.8f);
    EXPECT_FLOAT_EQ(s->m_fFactor2, 0.4f);
    EXPECT_FLOAT_EQ(s->m_fFactor3, 0.6f);
    EXPECT_EQ(s->m_nValue1, 0);
    // Must stay last, because s points at the deleted object from here on.
    SysSetting::deleteInstance();
}

TEST(ShellRecords, UinPwdResetRestoresEveryStartValue) {
    UinPwd u;
    // Each field gets a value other than its start value, such as 0 for flags that start at 1 and
    // 9 for the short that starts at -1, so a field that reset() skips fails below.
    u.m_nValue1 = 5;
    u.m_nValue2 = 6;
    u.m_sText1 = "a";
    u.m_cFlag1 = u.m_cFlag2 = 0;
    u.m_cFlag3 = 1;
    u.m_vBytes = {1, 2};
    u.m_nValue3 = 7;
    u.m_sText2 = "b";
    u.m_cFlag4 = u.m_cFlag5 = 0;
    u.m_nShort1 = 9;
    u.m_sText3 = "c";
    u.reset();
    // The first pass checks u after reset(); the null pointer in the second pass selects the newly
    // constructed object, so both go through the same list of expected values.
    for (const UinPwd* p : {static_cast<const UinPwd*>(&u), static_cast<const UinPwd*>(nullptr)}) {
        UinPwd fresh;
        const UinPwd& r = p ? *p : fresh; // reset and construction agree
        EXPECT_EQ(r.m_nValue1, 0);
        EXPECT_EQ(r.m_nValue2, 0);
        EXPECT_EQ(r.m_sText1, "");
        EXPECT_EQ(r.m_cFlag1, 1);
        EXPECT_EQ(r.m_cFlag2, 1);
        EXPECT_EQ(r.m_cFlag3, 0);
        EXPECT_TRUE(r.m_vBytes.empty());
        EXPECT_EQ(r.m_nValue3, 0);
        EXPECT_EQ(r.m_sText2, "");
        EXPECT_EQ(r.m_cFlag4, 1);
        EXPECT_EQ(r.m_nShort1, -1);
        EXPECT_EQ(r.m_cFlag5, 1);
        EXPECT_EQ(r.m_sText3, "");
    }
}
