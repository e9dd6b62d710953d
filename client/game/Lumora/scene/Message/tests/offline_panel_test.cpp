// The home's offline compensation panel on the real client after the login road
// on "play": its texts for the time away, the overflow and the level, the
// double choice's VIP level, its three buttons and its close sprite.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CSprite.h"
#include "ConfBuilder.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "BeautyMsg.h"
#include "home_screen.h"

namespace offline_panel_test {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// The ends of the 32-bit range, fed in as time away and overflow to check the arithmetic at its
// limits.
const int32_t kMin = std::numeric_limits<int32_t>::min();
const int32_t kMax = std::numeric_limits<int32_t>::max();

class OfflinePanel : public HomeScreenTest {
protected:
    // The panel as the home made it, shown afresh with the profile's values.
    OffLineExpPanel* showWith(CNewHomeScene* h, int32_t seconds, int32_t overflow, int16_t level) {
        ORVL::TProfileDb& profile = data()->m_stProfile;
        profile.offlineSeconds = seconds;
        profile.offlineStrength = overflow;
        profile.avatarLvl = level;
        // Hiding first makes the following show start from a closed panel, so its texts are made
        // from the values just written to the profile.
        h->m_pOffLineExpPanel->hide();
        h->m_pOffLineExpPanel->show();
        screen.tick();
        return h->m_pOffLineExpPanel;
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    // Builds the expected markup of an amount line, with one colour for the label and another for
    // the amount. The labels passed in end with a line break, so the amount stands on its own
    // line.
    static std::string worth(const char* label, const std::string& amount) {
        return std::string("[meta fontSize=\"18\" fontColor=\"4294962587\" /]") + label +
               "[meta fontSize=\"18\" fontColor=\"4294967295\" /]" + amount;
    }
    // The VIP table granting the double choice from level opens on (none when below 0).
    void vipRows(int opens) {
        // The builder starts from the current configuration, so the other tables are carried over
        // and calls can follow one another.
        data()->m_stConfData = ConfBuilder(data()->m_stConfData).offlineDoubleVipRows(opens).build();
    }
};

TEST_F(OfflinePanel, TheTextsFollowTheTimeAwayTheOverflowAndTheLevel) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    struct TimeRow {
        int32_t seconds;
        const char* text;
    };
    // Hours and two-digit minutes, with the seconds dropped: 3725 is 1 hour, 2 minutes and 5
    // seconds, so "1:02". Hours do not roll into days (90000 gives "25:00"), and a negative time
    // reads as zero.
    for (const TimeRow& row : std::vector<TimeRow>{{0, "0:00"},
                                                   {59, "0:00"},
                                                   {600, "0:10"},
                                                   {3725, "1:02"},
                                                   {90000, "25:00"},
                                                   {kMin, "0:00"},
                                                   {kMax, "596523:14"}}) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(text(showWith(h, row.seconds, 3, 40)->m_pTimeText), row.text);
    }
    struct OverflowRow {
        int32_t overflow;
        int16_t level;
        const char* half;
        const char* prestige; // also the silver
        const char* petExp;
    };
    // The half cost rounds up: 3 gives 2, and 2147483647 gives 1073741824. The amounts grow by
    // 1200 and 1140 a point at level 40, so 3 points give 3600 and 3420, while the extreme
    // overflows stop at the ends of the 32-bit range.
    for (const OverflowRow& row : std::vector<OverflowRow>{
             {1, 40, "1", "1200", "1140"},
             {3, 40, "2", "3600", "3420"},
             {0, 40, "0", "0", "0"},
             // Multiplied in 64 bits, shown within the 32-bit range.
             {kMax, 40, "1073741824", "2147483647", "2147483647"},
             {kMin, 40, "-1073741824", "-2147483648", "-2147483648"},
         }) {
        SCOPED_TRACE(row.overflow);
        OffLineExpPanel* panel = showWith(h, 3725, row.overflow, row.level);
        EXPECT_EQ(text(panel->m_pOverflowText), "体力溢出" + std::to_string(row.overflow) + "点");
        EXPECT_EQ(text(panel->m_pPrestigeText), worth("镖局威望\n", row.prestige));
        EXPECT_EQ(text(panel->m_pSilverText), worth("银两\n", row.prestige));
        EXPECT_EQ(text(panel->m_pPetExpText), worth("镖师经验\n", row.petExp));
        EXPECT_EQ(text(panel->m_pOneAndHalfCostText), row.half);
        // The double choice costs the whole overflow, twice the other one before rounding.
        EXPECT_EQ(text(panel->m_pDoubleCostText), std::to_string(row.overflow));
    }
    {
        SCOPED_TRACE("no row opens the double choice, then VIP 5 does");
        // With no level granting the choice the label still shows, with 0 as its level.
        vipRows(-1);
        EXPECT_EQ(text(showWith(h, 3725, 3, 40)->m_pDoubleLabel), "2倍补偿(需VIP0)");
        vipRows(5);
        EXPECT_EQ(text(showWith(h, 3725, 3, 40)->m_pDoubleLabel), "2倍补偿(需VIP5)");
    }
}

TEST_F(OfflinePanel, ItComesAfterTheNoticesItsButtonsReachTheHomeAndItsSpriteClosesIt) {
    // Unlike the test above, this one enters with the opening pop-ups still up, because the order
    // in which they follow each other is what it checks first.
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    ASSERT_TRUE(h->m_pScrollMsgPanel != nullptr && h->getPopComponentsCount() > 0);
    EXPECT_EQ(h->getPopComponent(), h->m_pScrollMsgPanel);
    // The back key closes the notices, and the ticks give the home time to bring up the next
    // panel.
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    OffLineExpPanel* panel = h->m_pOffLineExpPanel;
    ASSERT_EQ(h->getPopComponent(), panel) << "the notices' closing brings it up";
    EXPECT_EQ(text(panel->m_pTimeText), "1:02") << "play's 3725 seconds away";
    EXPECT_EQ(text(panel->m_pOverflowText), "体力溢出3点");
    {
        // Pixels are switched on just for the screenshot and off again, so the rest of the test
        // runs without drawing them.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("offline", "home");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }

    struct ButtonRow {
        CSprite* button;
        int choice;
    };
    for (const ButtonRow& row :
         std::vector<ButtonRow>{{panel->m_pDoubleBtn, 3}, {panel->m_pOneAndHalfBtn, 4}, {panel->m_pSingleBtn, 5}}) {
        SCOPED_TRACE(row.choice);
        ASSERT_NE(row.button, nullptr);
        // Each button carries its choice in int slot 0, and the index check below makes sure that
        // it really is a child of the panel.
        EXPECT_EQ(row.button->getIntValue(0), row.choice);
        EXPECT_GE(panel->getComponentIndexOf(row.button), 0);
    }
    {
        SCOPED_TRACE("the free choice is the home's: it sends 108 with choice 0");
        ASSERT_TRUE(screen.tapComponent(panel->m_pSingleBtn, panel->getX(), panel->getY()));
        ASSERT_TRUE(pumpUntilAnswered(CMD_OFFLINE_EXP));
        // The last request is read, so an earlier one of the same command could not be mistaken
        // for it. The button's own value is 5, but the mode sent is 0.
        auto in = recordOf<ORVL::TGetOffLineAwardParamIn>(requestsOf(CMD_OFFLINE_EXP).back());
        EXPECT_EQ(in.claimMode, 0);
        screen.tick(2);
        EXPECT_LT(h->getPopComponentIndexOf(panel), 0) << "a claim closes it";
    }
    {
        SCOPED_TRACE("the tag 4 sprite closes it");
        // The claim above closed the panel, so it is shown again before its close sprite can be
        // tapped.
        panel->show();
        screen.tick();
        ASSERT_GE(h->getPopComponentIndexOf(panel), 0);
        ASSERT_TRUE(screen.tapSprite(panel, OffLineExpPanel::kCloseTag, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_LT(h->getPopComponentIndexOf(panel), 0);
    }
}

} // namespace offline_panel_test
