// Pop-up panels over a screen of the real client. Each kind deleted while shown
// takes itself off its owner's pop-ups as it goes, so the next ticks draw and
// handle no deleted panel (ASan stops the case otherwise); the award panel is
// deleted with the general preview it opened still shown. Every least form is a
// small box with its class name and no mask under it, closed by a tap on it, a
// tap outside it (which goes on to what lay under it) or the back key.
#include "game_panels.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "BagDetail.h"
#include "BookSkillPanel.h"
#include "CAwardItem.h"
#include "CChargePanel.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CScene.h"
#include "CWeekMonthPanel.h"
#include "ConfBuilder.h"
#include "ConfAwards.h"
#include "CPersonInfoPanel.h"
#include "CommonGoToTipPanel.h"
#include "EquipInfoPanel.h"
#include "ExchangePanel.h"
#include "FaqPanel.h"
#include "LeastPopPanel.h"
#include "SceneBase.h"
#include "List.h"
#include "PonyRollPopPanel.h"
#include "SettingPanel.h"
#include "ShellPanels.h"
#include "ChatRoomPanel.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"

namespace panels {
namespace {

using tessel::CommonPopPanel;
using tessel::LeastPopPanel;
using tessel::PanelPlayer;

// Runs pop-up panels against a live screen, using the `screen`, `owner` and `data` the base
// fixture supplies. The first test walks a table of lambdas that each build and show one panel; a
// common loop then counts the owner's pop-ups, deletes the panel and ticks on. The second swaps in
// its own owner and a touch-counting component to see where taps end up, then compares screen
// pixels with and without a box. The third opens one panel from another and closes them in reverse
// order, checking the owner's list after each step.
class PopPanelTest : public PanelScreen {};

// Counts the touches that reach it.
struct TouchProbe : tessel::Component {
    // Returning true claims the touch, so the probe counts a press as handled, as a real control
    // would.
    bool touchEventDown(int, int) override {
        ++downs;
        return true;
    }
    bool touchEventUp(int, int) override {
        ++ups;
        return true;
    }
    // The least-form test zeroes both before each panel, so the counts it expects belong to that
    // panel's taps alone.
    int downs = 0, ups = 0;
};

// An owner that records the clicks reported to it.
struct ClickOwner : OwnerScene {
    using OwnerScene::OwnerScene;
    // The base class gets the first look, and a click is recorded only when it declines. The
    // result is true either way, so the reporting component sees its click as handled.
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (tessel::SceneBase::itemAction(source, item))
            return true;
        clicks.push_back(source);
        return true;
    }
    // Plain pointers to the sources, not owned here.
    std::vector<tessel::Component*> clicks;
};

using tessel::conf::makeAward;

TEST_F(PopPanelTest, APanelDeletedWhileShownLeavesItsOwnersPopUps) {
    tessel::CProject* p = project();
    struct Case {
        const char* name;
        // Makes one panel for the owner and shows it (and what it opens).
        std::function<CommonPopPanel*()> show;
        // Pop-ups expected on the owner once shown, counting those the panel opened itself: 1 for
        // a lone panel, 2 for the award panel with its preview.
        int shownPopups;
    } cases[] = {
        {"general info",
         [&] {
             // Each lambda hands back a raw pointer that nothing else here frees; the loop at the
             // end of the test deletes it.
             auto* panel = new tessel::CGeneralInfoPanel(p, owner);
             ORVL::TGeneralInfo general;
             data->getGeneralInfo(PanelPlayer::kCardGeneral, general);
             std::map<std::string, std::string> none;
             panel->bindData(0, general, tessel::CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL, none,
                             tessel::CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
             panel->show();
             return panel;
         },
         1},
        {"go-to tip",
         [&] {
             auto* panel = new tessel::CCommonGoToTipPanel(p, owner);
             panel->show("去看看", tessel::SCENE_PET_MAIN, nullptr);
             return panel;
         },
         1},
        {"item detail",
         [&] {
             auto* panel = new tessel::CItemDetailPanel(p, owner);
             panel->bindData(makeAward(2, 0, 100));
             panel->show();
             return panel;
         },
         1},
        {"player info",
         [&] {
             auto* panel = new tessel::CPersonInfoPanel(owner, p, PanelPlayer::kHeroId);
             panel->show();
             return panel;
         },
         1},
        {"award panel with its general preview shown",
         [&] {
             auto* panel = new tessel::CCommAwardPanel(owner, 1, true);
             panel->appendAwards({makeAward(8, PanelPlayer::kCardGeneral, 1)});
             panel->show();
             // The positions summed for the tap are read after these ticks, so they are the ones
             // the list has once it has run for a few frames.
             screen.tick(12);
             auto* line = dynamic_cast<tessel::CAwardLineItem*>(panel->m_pList->getList().at(0));
             tessel::CAwardItem* icon = line->m_vItems[0];
             // Each position is relative to the parent, so the offsets of panel, list, row and
             // icon are added up, plus half the icon. With offsets 100, 20, 0 and 10 and a width
             // of 60, the tap lands at x = 160.
             screen.tap(panel->getX() + panel->m_pList->getX() + line->getX() + icon->getX() + icon->getWidth() / 2,
                        panel->getY() + panel->m_pList->getY() + line->getY() + icon->getY() + icon->getHeight() / 2);
             // EXPECT rather than ASSERT, because a fatal assertion needs a function returning
             // void and this lambda returns the panel.
             EXPECT_NE(panel->m_pGeneralInfoPanel, nullptr);
             return panel;
         },
         2},
        {"chat room",
         [&] {
             auto* panel = new tessel::ChatRoomPanel(p, owner);
             panel->show(tessel::CHAT_TYPE_WORLD);
             return panel;
         },
         1},
        {"notices board",
         [&] {
             ORVL::TScrollMsgCF row;
             // The largest 32-bit time, so the notice's end does not lie behind the clock whenever
             // the test runs.
             row.endTime = std::numeric_limits<int32_t>::max();
             row.showMode = 1;
             row.gotoSceneIndex = tessel::SCENE_VIP;
             // Replaces the whole list, so this row is the only notice. It is set before the panel
             // is built, and it stays in the shared data for the cases after this one.
             data->m_stConfData.scrollMsgs = {row};
             auto* panel = new tessel::ScrollMsgPanel(owner);
             panel->show();
             return panel;
         },
         1},
        {"offline compensation",
         [&] {
             auto* panel = new tessel::OffLineExpPanel(owner);
             panel->show();
             return panel;
         },
         1},
        {"least form",
         [&] {
             auto* panel = new tessel::LeastPopPanel(owner, "LeastPopPanel");
             panel->show();
             return panel;
         },
         1},
        {"beauty",
         [&] {
             auto* panel = new tessel::PonyRollPopPanel(owner);
             // A default-made row is enough here, since the case checks how the panel leaves its
             // owner and not what it displays.
             panel->show(ORVL::TBeautyCF());
             return panel;
         },
         1},
        {"secret book",
         [&] {
             auto* panel = new tessel::BookSkillPanel(owner);
             panel->show(ORVL::TEscotericaLvl(), 0, 0, 0);
             return panel;
         },
         1},
        {"equipment",
         [&] {
             auto* panel = new tessel::EquipInfoPanel(owner);
             panel->show(ORVL::TEquipmentInfo(), 0, 0);
             return panel;
         },
         1},
        {"week and month cards",
         [&] {
             auto* panel = new tessel::CWeekMonthPanel(p, owner);
             panel->show();
             return panel;
         },
         1},
        {"charge pop panel",
         [&] {
             auto* panel = new tessel::CChargePanel(p, owner);
             panel->show(tessel::IRechargePanel::CHARGE_TITLE_0, "元宝不足");
             return panel;
         },
         1},
        {"package contents",
         [&] {
             auto* panel = new tessel::BagDetail(owner);
             panel->show(tessel::confPacket(1001, {{61, 2}, {62, 1}, {63, 4}}), 2);
             return panel;
         },
         1},
        {"settings",
         [&] {
             auto* panel = new tessel::SettingPanel(owner);
             panel->show();
             return panel;
         },
         1},
        {"redeem code",
         [&] {
             auto* panel = new tessel::ExchangePanel(owner);
             panel->show();
             return panel;
         },
         1},
        {"help with its web view",
         [&] {
             auto* panel = new tessel::FaqPanel(owner);
             // The page is bound before the panel is shown, so the web view is part of what gets
             // deleted.
             panel->bindUrl(tessel::FAQ_TAB_SOUL);
             panel->show();
             return panel;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one owner, so each relies on the one before having left its pop-up list
        // empty.
        CommonPopPanel* panel = c.show();
        screen.tick();
        EXPECT_EQ(owner->getPopComponentsCount(), c.shownPopups);
        EXPECT_TRUE(owner->hasPopComponent(panel));
        // No hide or close comes first: the destructor alone has to take the panel off the list.
        // It is deleted through the base pointer, so the base destructor must stay virtual.
        delete panel;
        // For the award case this goes from 2 to 0 with a single delete, so the panel has to take
        // its open preview off the owner too.
        EXPECT_EQ(owner->getPopComponentsCount(), 0);
        // A pointer left behind in the owner would be used during these frames.
        screen.tick(2);
    }
}

TEST_F(PopPanelTest, ALeastFormIsASmallUnmaskedBoxThatATapAnywhereOrTheBackKeyCloses) {
    screen.setPixels(true);
    // Takes the place of the fixture's owner for this test; every panel below is built on it.
    auto* o = new ClickOwner(project());
    screen.show(o);
    screen.tick();
    auto* probe = new TouchProbe();
    // Fills the top left corner, clear of all the boxes: a box at most 400 by 240 centred on 800
    // by 480 starts no further left than 200 and no higher than 120.
    probe->initBound(0, 0, 120, 80);
    o->append(probe);
    o->addToRecycleList(probe);

    struct Case {
        // Owns the panel, while `show` keeps only a raw pointer to it, so a case's `show` may be
        // called only as long as the case exists.
        std::unique_ptr<LeastPopPanel> panel;
        std::function<void()> show;
    };
    // Destroyed when the test body ends. The first box is still open by then, so it too is deleted
    // while shown.
    std::vector<Case> cases;
    auto add = [&](LeastPopPanel* panel, std::function<void()> show) {
        cases.push_back({std::unique_ptr<LeastPopPanel>(panel), std::move(show)});
    };
    // For panels whose show() takes no arguments. The inner lambda copies the pointer, because the
    // parameter is gone by the time it runs.
    auto plain = [&](LeastPopPanel* panel) { add(panel, [panel] { panel->show(); }); };
    auto* charge = new tessel::LeastChargePanel(project(), o);
    add(charge, [charge] { charge->show(tessel::IRechargePanel::CHARGE_TITLE_0, "元宝不足"); });
    plain(new tessel::LeastCharmUpdatePanel(o));
    plain(new tessel::LeastFaqPanel(o));

    for (Case& c : cases) {
        LeastPopPanel* panel = c.panel.get();
        SCOPED_TRACE(panel->getClassName());
        probe->downs = probe->ups = 0;
        c.show();
        ASSERT_TRUE(panel->isOpen());
        // Fatal, since calling back() on an empty list is undefined.
        ASSERT_FALSE(panel->m_vCalls.empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: 0 if the record begins with "show(", npos otherwise.
        EXPECT_EQ(panel->m_vCalls.back().rfind("show(", 0), 0u) << "the call is recorded";
        EXPECT_LE(panel->getWidth(), 400);
        EXPECT_LE(panel->getHeight(), 240);
        // Centred with integer division: a width of 400 gives x = 200, and an odd remainder is
        // rounded down.
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
        EXPECT_FALSE(panel->m_bMaskedAsPop);
        screen.tick();

        screen.tap(panel->getX() + 4, panel->getY() + 4);
        EXPECT_FALSE(panel->isOpen()) << "a tap on the box";
        EXPECT_EQ(probe->downs, 0) << "went no further";

        // The same object is opened again for each way of closing, which also shows that a closed
        // panel can be reused.
        c.show();
        screen.tick();
        // The middle of the probe, and outside the box whatever its size within the limits above.
        screen.tap(60, 40);
        EXPECT_FALSE(panel->isOpen()) << "a tap outside";
        // Exactly one: the tap that closes the box is also delivered beneath it, and not twice.
        EXPECT_EQ(probe->downs, 1) << "reached what lay under the box";
        EXPECT_EQ(probe->ups, 1);

        c.show();
        screen.tick();
        screen.pressKey(tessel::SceneBase::kKeyBack);
        // The key gets a tick before the check, whereas the taps above are expected to have closed
        // the box by the time tap() returns.
        screen.tick();
        EXPECT_FALSE(panel->isOpen()) << "the back key";
    }

    // On screen: the box and its class name show, the screen around it is not darkened.
    const int outX = 200, outY = 100;
    screen.tick(2);
    // Taken with all the boxes closed, as the picture to compare the opened one with.
    std::vector<uint8_t> before = screen.readScreen();
    LeastPopPanel* box = cases.front().panel.get();
    cases.front().show();
    screen.tick(2);
    std::vector<uint8_t> shown = screen.readScreen();
    const int w = screentest::ScreenHarness::kWidth;
    // The point (200, 100) lies above any permitted box, whose top is at 120 or lower. Exact
    // equality is asked for, so even a faint mask would fail.
    EXPECT_EQ(screentest::ScreenHarness::rgbAt(shown, w, outX, outY),
              screentest::ScreenHarness::rgbAt(before, w, outX, outY));
    // Eight pixels in from the right edge, to sample the box's fill rather than its text; a
    // tolerance of 24 allows for small differences in drawing.
    EXPECT_TRUE(screentest::ScreenHarness::nearRgb(
        screentest::ScreenHarness::rgbAt(shown, w, box->getX() + box->getWidth() - 8, box->getY() + 50), 0x303848, 24));
    // Counts near-white pixels in a 184 by 64 area at the top left of the box, each match adding
    // 1. More than 100 of those 11776 must be light, which an empty box would not reach.
    int light = 0;
    for (int y = box->getY() + 16; y < box->getY() + 80; ++y) {
        for (int x = box->getX() + 16; x < box->getX() + 200; ++x)
            light += screentest::ScreenHarness::nearRgb(screentest::ScreenHarness::rgbAt(shown, w, x, y), 0xFFFFFF, 40);
    }
    EXPECT_GT(light, 100) << "its class name";
}

// The audit's frozen award panel: a beauty icon's pop-up opens over it, its own
// close sprite closes it, and the award panel's close button then closes that.
TEST_F(PopPanelTest, ABeautyIconsPopUpLeavesTheAwardPanelUsable) {
    auto* panel = new tessel::CCommAwardPanel(owner, 1, true);
    // Frees the panel on every way out, including an ASSERT that returns early.
    std::unique_ptr<tessel::CCommAwardPanel> keep(panel);
    panel->appendAwards({makeAward(21, PanelPlayer::kBeautyGreen, 1)});
    panel->show();
    screen.tick(12);
    auto* line = dynamic_cast<tessel::CAwardLineItem*>(panel->m_pList->getList().at(0));
    ASSERT_NE(line, nullptr);
    tessel::CAwardItem* icon = line->m_vItems[0];
    screen.tap(panel->getX() + panel->m_pList->getX() + line->getX() + icon->getX() + icon->getWidth() / 2,
               panel->getY() + panel->m_pList->getY() + line->getY() + icon->getY() + icon->getHeight() / 2);
    // Null both when no pop-up was opened and when it is of another type, so the check below
    // covers the two.
    auto* beauty = dynamic_cast<tessel::PonyRollPopPanel*>(panel->m_pBeautyPanel);
    ASSERT_NE(beauty, nullptr);
    ASSERT_TRUE(owner->hasPopComponent(beauty));
    EXPECT_TRUE(owner->hasPopComponent(panel));
    screen.tick();
    // Sprite positions are relative to the panel, so its own corner is passed as the origin.
    ASSERT_TRUE(screen.tapSprite(beauty, tessel::PonyRollPopPanel::kCloseSprite, beauty->getX(), beauty->getY()));
    EXPECT_FALSE(owner->hasPopComponent(beauty));
    EXPECT_TRUE(owner->hasPopComponent(panel));
    tessel::CABase* close = panel->getScene()->GetSprite(2);
    ASSERT_NE(close, nullptr);
    // Sent only after the beauty pop-up has gone: a pop-up that still held the input would swallow
    // this tap and leave the award panel open.
    screen.tapRect(panel->getX() + close->getX(), panel->getY() + close->getY(), close->getWidth(), close->getHeight());
    EXPECT_FALSE(owner->hasPopComponent(panel)) << "the award panel took the tap";
}

} // namespace
} // namespace panels
