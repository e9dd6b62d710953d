// Headless screenshots through the harness, in the placeholder art of the
// generated project: the screenshotAward panel with five entries over a test screen, the
// general info panel of an owned general with its change and take-down buttons,
// and a screen with the profile bar and the open player info panel. Each PNG is
// kept under screenshots/panels and its pixels are read back from the file.
#include "game_panels.h"

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CPersonInfoPanel.h"
#include "CScene.h"
#include "List.h"
#include "UserProfileBar.h"

namespace panels {
namespace {

using screentest::ScreenHarness;
using tessel::PanelPlayer;

const uint32_t kPanelColour = 0x3A2F25;  // panel backgrounds
const uint32_t kSpriteColour = 0xB07A3F; // buttons and frames
// The test screen is 0x1E2A44; under the pop-up mask 0xA0000000 each channel is kept at 95 / 255.
const uint32_t kMaskedScreen = 0x0B1019;
const uint32_t kMaskedPanel = 0x16120E;
// The bar images of the generated project.
const uint32_t kBarFillColour = 0x4CAF50;
const uint32_t kBarBackColour = 0x5A2323;

class Screenshot : public PanelScreen {
protected:
    void SetUp() override {
        screen.setPixels(true);
        PanelScreen::SetUp();
    }
    // Keeps the frame under screenshots/panels and reads it back.
    void capture(const std::string& name) {
        shot = screen.shoot(name, "panels");
        ASSERT_TRUE(shot.ok()) << shot.problem;
    }
    ::testing::AssertionResult is(int x, int y, uint32_t want) {
        const uint32_t got = shot.rgbAt(x, y);
        if (ScreenHarness::nearRgb(got, want))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
    }
    ScreenHarness::Shot shot;
};

ORVL::TAwardCF screenshotAward(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

TEST_F(Screenshot, TheAwardPanelWithFiveEntries) {
    tessel::CCommAwardPanel panel(owner, 1, true);
    panel.setTitleAndCmd("恭喜获得", "以下奖励", -1, std::nullopt, true);
    panel.appendAwards({screenshotAward(2, 0, 500), screenshotAward(1, 57, 3), screenshotAward(8, 5, 1),
                        screenshotAward(9, PanelPlayer::kSwordId, 1), screenshotAward(1, 50012, 1)});
    panel.show();
    screen.tick(12);
    capture("award_panel");
    const int px = panel.getX(), py = panel.getY();
    EXPECT_TRUE(is(px + 5, py + 200, kPanelColour));
    EXPECT_TRUE(is(40, 240, kMaskedScreen)) << "the screen under the mask";
    tessel::CABase* plain = panel.getScene()->GetSprite(0);
    EXPECT_TRUE(is(px + plain->getX() + 10, py + plain->getY() + 10, kSpriteColour));
    // The first icon's frame shows 4 pixels around the icon.
    auto* row = dynamic_cast<tessel::CAwardLineItem*>(panel.m_pList->getList().at(0));
    tessel::CAwardItem* first = row->m_vItems[0];
    const int fx = px + panel.m_pList->getX() + row->getX() + first->getX() + first->m_pFrame->getX();
    const int fy = py + panel.m_pList->getY() + row->getY() + first->getY() + first->m_pFrame->getY();
    EXPECT_TRUE(is(fx + 1, fy + 30, kSpriteColour));
    panel.hide();
}

TEST_F(Screenshot, TheGeneralPanelOfAnOwnedGeneralWithItsButtons) {
    tessel::CGeneralInfoPanel panel(project(), owner);
    ORVL::TGeneralInfo general;
    ASSERT_TRUE(data->getGeneralInfo(PanelPlayer::kCardGeneral, general));
    std::map<std::string, std::string> extra{{"sIndex", "3"}};
    panel.bindData(0, general, tessel::CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL, extra,
                   tessel::CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN, false);
    panel.show();
    screen.tick(2);
    // The fate list scrolls: the row at its foot shows cut by the list's edge.
    for (const char* lastRow : {"同门", "小镖头", "令狐冲", "同上阵，外攻+12.5%"})
        screen.allowCut(lastRow);
    capture("general_panel");
    const int px = panel.getX(), py = panel.getY();
    EXPECT_TRUE(is(px + 5, py + 420, kPanelColour));
    for (tessel::CSprite* button : {panel.m_pChangeBtn, panel.m_pDownBtn})
        EXPECT_TRUE(is(px + button->getX() + 10, py + button->getY() + 10, kSpriteColour));
    EXPECT_TRUE(is(px + panel.m_pGenerateBtn->getX() + panel.m_pGenerateBtn->getWidth() / 2, py + 420, kPanelColour))
        << "no cultivate button";
    panel.hide();
}

TEST_F(Screenshot, TheProfileBarAndTheOpenPlayerInfoPanel) {
    tessel::UserProfileBar bar(owner, project());
    owner->append(&bar);
    bar.showNotify();
    tessel::CPersonInfoPanel panel(owner, project(), PanelPlayer::kHeroId);
    panel.show();
    screen.tick(2);
    capture("profile_and_info");
    const int px = panel.getX(), py = panel.getY();
    EXPECT_TRUE(is(px + 590, py + 430, kPanelColour));
    EXPECT_TRUE(is(790, 70, kMaskedPanel)) << "the bar under the mask";
    // The experience bar: 40 of 100, filled from its left end.
    tessel::CABase* expPlace = panel.getBaseInLayout(0, 8);
    EXPECT_TRUE(is(px + expPlace->getX() + 20, py + expPlace->getY() + 7, kBarFillColour));
    EXPECT_TRUE(is(px + expPlace->getX() + 180, py + expPlace->getY() + 7, kBarBackColour));
    panel.hide();
    owner->remove(&bar);
}

} // namespace
} // namespace panels
