// Pop-up panels deleted while shown, over a screen of the real client: each kind
// takes itself off its owner's pop-ups as it goes, so the next ticks draw and
// handle no deleted panel (ASan stops the case otherwise). The award panel is
// deleted with the general preview it opened still shown.
#include "game_panels.h"

#include <functional>

#include "BookSkillPanel.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CPersonInfoPanel.h"
#include "CommonGoToTipPanel.h"
#include "EquipInfoPanel.h"
#include "LeastForms.h"
#include "List.h"
#include "PonyRollPopPanel.h"

namespace panels {
namespace {

using tessel::CommonPopPanel;
using tessel::PanelPlayer;

class PopPanelTest : public PanelScreen {};

ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

TEST_F(PopPanelTest, APanelDeletedWhileShownLeavesItsOwnersPopUps) {
    tessel::CProject* p = project();
    struct Case {
        const char* name;
        // Makes one panel for the owner and shows it (and what it opens).
        std::function<CommonPopPanel*()> show;
        int shownPopups;
    } cases[] = {
        {"general info",
         [&] {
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
             panel->bindData(award(2, 0, 100));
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
             panel->appendAwards({award(8, PanelPlayer::kCardGeneral, 1)});
             panel->show();
             screen.tick(12);
             auto* line = dynamic_cast<tessel::CAwardLineItem*>(panel->m_pList->getList().at(0));
             tessel::CAwardItem* icon = line->m_vItems[0];
             screen.tap(panel->getX() + panel->m_pList->getX() + line->getX() + icon->getX() + icon->getWidth() / 2,
                        panel->getY() + panel->m_pList->getY() + line->getY() + icon->getY() + icon->getHeight() / 2);
             EXPECT_NE(panel->m_pGeneralInfoPanel, nullptr);
             return panel;
         },
         2},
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonPopPanel* panel = c.show();
        screen.tick();
        EXPECT_EQ(owner->getPopComponentsCount(), c.shownPopups);
        EXPECT_TRUE(owner->hasPopComponent(panel));
        delete panel;
        EXPECT_EQ(owner->getPopComponentsCount(), 0);
        screen.tick(2);
    }
}

} // namespace
} // namespace panels
