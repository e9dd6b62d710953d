// Headless screenshots through the harness, in the placeholder art of the
// generated project: the award panel with five entries over a test screen, the
// title picture of each award panel kind with the gift panel kept, the general
// info panel of an owned general with its change and take-down buttons, and a
// screen with the profile bar and the open player info panel. Each PNG is kept
// under screenshots/panels and its pixels are read back from the file.
#include "game_panels.h"

#include <cstdlib>
#include <set>

#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CMap.h"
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
// The silver and recruit token icons of the generated project.
const uint32_t kSilverIconColour = 0x8C96A0;
const uint32_t kTokenIconColour = 0xA0603C;
// The take button without a command.
const uint32_t kTakeOffColour = 0x6A6A6A;

class Screenshot : public PanelScreen {
protected:
    void SetUp() override {
        screen.setPixels(true);
        PanelScreen::SetUp();
        // The owner is the demo project's first screen: its buttons belong to no
        // screen these panels open over, so the shots show its plain background.
        if (tessel::CMap* sprites = owner->getScene()->GetLayoutMap(1))
            for (tessel::CABase* placed : sprites->m_vPlaced)
                placed->setVisible(false);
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
    // The silver and token icons are pictures of their own over the frame.
    const struct {
        const char* what;
        uint32_t colour;
    } icons[] = {{"silver", kSilverIconColour}, {"recruit token", kTokenIconColour}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(icons[i].what);
        tessel::CAwardItem* item = row->m_vItems[i];
        ASSERT_NE(item->m_pIcon, nullptr);
        const int ix = px + panel.m_pList->getX() + row->getX() + item->getX() + item->m_pIcon->getX();
        const int iy = py + panel.m_pList->getY() + row->getY() + item->getY() + item->m_pIcon->getY();
        EXPECT_TRUE(is(ix + 5, iy + 5, icons[i].colour));
    }
    // The title picture carries its caption.
    tessel::CABase* title = panel.getScene()->GetSprite(5);
    EXPECT_GT(shot.lightIn(px + title->getX(), py + title->getY(), title->getWidth(), title->getHeight()), 20);
    // Outside the turntables' panels the second line's place is empty and shows nothing.
    tessel::CABase* secondLine = panel.getBaseInLayout(0, 3);
    EXPECT_TRUE(is(px + secondLine->getX() + 10, py + secondLine->getY() + 10, kPanelColour));
    EXPECT_TRUE(is(660, 350, kMaskedScreen)) << "no button of the screen under the mask";
    // Scrolled to the foot: the fifth award stands alone in its row.
    panel.m_pList->setViewPortY(panel.m_pList->getMaxViewPortY());
    screen.tick(2);
    capture("award_panel_last_row");
    // The row's empty second place shows the list's backdrop, as the gap between the places does.
    auto* last = dynamic_cast<tessel::CAwardLineItem*>(panel.m_pList->getList().back());
    ASSERT_NE(last, nullptr);
    tessel::CABase* one = last->getBaseInLayout(0, 0);
    tessel::CABase* two = last->getBaseInLayout(0, 1);
    const int rowX = px + panel.m_pList->getX() + last->getX();
    const int midY = py + panel.m_pList->getY() + last->getY() + two->getY() +
                     two->getHeight() / 2;
    const uint32_t backdrop = shot.rgbAt(rowX + (one->getX() + one->getWidth() + two->getX()) / 2, midY);
    EXPECT_TRUE(is(rowX + two->getX() + two->getWidth() / 2, midY, backdrop));
    EXPECT_FALSE(ScreenHarness::nearRgb(shot.rgbAt(rowX + one->getX() + 5, midY), backdrop)) << "the award's cell";
    panel.hide();
}

// Each title kind shows a picture of its own, a captioned one rather than a plain
// box; the gift panel of the personal messages, its take button disabled, is kept.
TEST_F(Screenshot, EachTitleKindShowsItsOwnCaptionedPicture) {
    std::set<std::string> pictures;
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE("title kind " + std::to_string(kind));
        tessel::CCommAwardPanel panel(owner, kind, true);
        const bool gift = kind == 2;
        panel.setTitleAndCmd(gift ? "礼包奖品如下" : "恭喜获得", gift ? "" : "以下奖励", -1, std::nullopt, !gift);
        panel.appendAwards({screenshotAward(2, 0, 500), screenshotAward(1, 57, 3)});
        panel.show();
        screen.tick(12);
        tessel::CABase* title = panel.getScene()->GetSprite(5);
        ASSERT_NE(title, nullptr);
        const int x = panel.getX() + title->getX(), y = panel.getY() + title->getY();
        const DrawnItem* drawn = nullptr;
        for (const DrawnItem& d : screen.drawnFrame())
            if (d.kind == DrawnItem::Picture && std::abs(d.x - x) <= 1 && std::abs(d.y - y) <= 1 &&
                d.w == title->getWidth())
                drawn = &d;
        ASSERT_NE(drawn, nullptr) << "no picture at the title's place";
        EXPECT_TRUE(drawn->known);
        EXPECT_FALSE(drawn->plain) << drawn->text << " is a plain box";
        EXPECT_TRUE(pictures.insert(drawn->text).second) << drawn->text << " is another kind's title";
        if (gift) {
            capture("award_panel_gift");
            tessel::CABase* take = panel.getScene()->GetSprite(1);
            EXPECT_TRUE(is(panel.getX() + take->getX() + 5, panel.getY() + take->getY() + 5, kTakeOffColour))
                << "the disabled take button looks disabled";
        }
        panel.hide();
    }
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
