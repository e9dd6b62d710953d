// The formation's walk on "play", after the login road, in one client: the
// home's general figure opens the formation on the own hero (its screenshot
// kept under screenshots/formation/), the team list switches positions, each
// detail pop-up opens and closes, one-key equip asks the server for the
// position, the fight order pop-up swaps the first and third generals and
// sends command 17, whose reply brings the team and its equipment into the new
// order; then the stage road's team button opens the formation again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "../../pve/tests/road_screen.h"
#include "BeautyInfoPanel.h"
#include "BookSkillPanel.h"
#include "CGeneralInfoPanel.h"
#include "CPetHeroItem.h"
#include "CPetSliderComponent.h"
#include "EquipInfoPanel.h"
#include "EquipmentMsg.h"
#include "FightTeamItem.h"
#include "FightTeamPanel.h"
#include "GeneralMsg.h"
#include "List.h"
#include "OffLineTeamPanel.h"
#include "AllSkillPanel.h"
#include "PetMainScene.h"
#include "SetPetTeamPanel.h"
#include "SetTeamItem.h"
#include "StandinFormationScenario.h"

namespace formationtest {

using namespace tessel;
using screentest::ScreenHarness;

class FormationWalkTest : public roadtest::RoadScreenTest {
protected:
    PetMainScene* formation() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    // The home slider's front figure turned to the general, tapped.
    void tapHomeGeneral() {
        // The first visit's notices go by the back key.
        for (int i = 0; i < 4 && home()->getPopComponentsCount() > 0; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        ASSERT_EQ(home()->getPopComponentsCount(), 0);
        CPetSliderComponent* slider = home()->m_pPetSlider;
        slider->m_nAngle = 0;
        slider->updateView(0);
        CPetHeroItem* front = slider->getItems()[static_cast<size_t>(1 - slider->m_nBackIndex)];
        const int x = slider->getX() + std::min(front->getX() + front->getWidth() / 2, front->getWidth() - 1);
        const int y = slider->getY() + std::min(front->getY() + front->getHeight() / 2, front->getHeight() - 1);
        screen.tap(x, y);
        screen.tick(2);
    }
    // Row `index` of the team list, tapped where it stands on the screen.
    void tapTeamRow(PetMainScene* s, int index) {
        FightTeamPanel* panel = s->m_pFightTeamPanel;
        List* list = panel->m_pList;
        ASSERT_LT(static_cast<size_t>(index), list->getList().size());
        Component* row = list->getList()[static_cast<size_t>(index)];
        // Rows stand at their place in the view.
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(panel->getX() + list->getX() + row->getX(), panel->getY() + list->getY() + row->getY(), row->getWidth(),
              std::min(row->getHeight(), list->getHeight() - row->getY()));
        screen.tick();
    }
    void tapOn(PetMainScene* s, int sprite) {
        ASSERT_NE(ScreenHarness::spriteOf(s, sprite), nullptr) << sprite;
        tapSprite(s, sprite);
        screen.tick();
    }
    // A detail pop-up on top, which its close button takes off.
    template <class Panel> void expectClosesByItsButton(PetMainScene* s, Panel* panel) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isOpen());
        EXPECT_EQ(s->getPopComponent(), panel) << "on top";
        ASSERT_TRUE(screen.tapSprite(panel, Panel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(panel->isOpen());
    }
};

TEST_F(FormationWalkTest, TheFormationOfPlay) {
    screen.setPixels(true);
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    const std::vector<ORVL::TTeamGeneralDb> team = data()->m_stLoginData.team;
    ASSERT_EQ(team.size(), 3u);

    SCOPED_TRACE("the home's general figure");
    ASSERT_NO_FATAL_FAILURE(tapHomeGeneral());
    PetMainScene* s = formation();
    ASSERT_NE(s, nullptr) << "toast: " << toastText() << ", shown: " << shownIndex();
    EXPECT_EQ(s->m_nViewMode, 0);
    EXPECT_EQ(s->m_nSelIndex, 0);
    EXPECT_EQ(s->m_nCurPetId, team[0].generalId);
    {
        SCOPED_TRACE("the screenshot of the own hero");
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("play-formation", "formation");
        ASSERT_TRUE(shot.ok()) << shot.problem;
    }
    screen.setPixels(false);

    {
        SCOPED_TRACE("positions switch by the team list");
        for (int index : {1, 2, 0}) {
            tapTeamRow(s, index);
            EXPECT_EQ(s->m_nSelIndex, index);
            EXPECT_EQ(s->m_nCurPetId, team[static_cast<size_t>(index)].generalId);
        }
        // The last row stands for the second team: its tab shows its six slots
        // and goes with the next position.
        const int substitutes = static_cast<int>(s->m_pFightTeamPanel->m_pList->getList().size()) - 1;
        tapTeamRow(s, substitutes);
        EXPECT_EQ(s->m_nCurPetId, 0);
        EXPECT_GE(s->getComponentIndexOf(s->m_pOffLineTeamPanel), 0);
        EXPECT_EQ(s->m_pOffLineTeamPanel->m_vSlots.size(), 6u);
        tapTeamRow(s, 0);
        EXPECT_EQ(s->m_nCurPetId, team[0].generalId);
        EXPECT_LT(s->getComponentIndexOf(s->m_pOffLineTeamPanel), 0);
    }
    {
        SCOPED_TRACE("the detail pop-ups open and close");
        // The hero wears play's weapon and its beauty stands at position 1.
        tapOn(s, 17);
        EXPECT_EQ(s->m_pEquipInfoPanel->m_stInfo.equipId, standin::kPlayWornWeapon);
        ASSERT_TRUE(s->m_pEquipInfoPanel->isOpen());
        EXPECT_EQ(s->getPopComponent(), s->m_pEquipInfoPanel) << "on top";
        EquipInfoPanel* detail = s->m_pEquipInfoPanel;
        ASSERT_TRUE(screen.tapSprite(detail, EquipInfoPanel::kCloseSprite, detail->getX(), detail->getY()));
        screen.tick();
        EXPECT_FALSE(detail->isOpen()) << "its close button";
        tapOn(s, 10);
        expectClosesByItsButton(s, s->m_pBeautyInfoPanel);
        // General 1002 wears play's book in slot 1; its innate skills on sprite 11.
        tapTeamRow(s, 1);
        tapOn(s, 15);
        EXPECT_EQ(s->m_pBookSkillPanel->m_stBook.bookId, standin::kPlayWornBook);
        expectClosesByItsButton(s, s->m_pBookSkillPanel);
        tapOn(s, 11);
        AllSkillPanel* skills = s->m_pAllSkillPanel;
        EXPECT_EQ(s->getPopComponent(), skills) << "on top";
        ASSERT_TRUE(screen.tapSprite(skills, AllSkillPanel::kCloseTag, skills->getX(), skills->getY()));
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(skills)) << "its close button";
        // The figure's general information closes by the back key.
        tapComponent(s->m_pPetFigure);
        screen.tick();
        ASSERT_NE(s->m_pGeneralInfoPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pGeneralInfoPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(s->m_pGeneralInfoPanel));
        EXPECT_EQ(formation(), s);
    }
    {
        SCOPED_TRACE("one-key equip for the selected position");
        tapOn(s, 30);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_ONE_KEY));
        screen.tick();
        EXPECT_EQ(recordOf<ORVL::TOneKeyEquipmentParamIn>(requestsOf(CMD_EQUIP_ONE_KEY).back()).teamSlot, 2);
        EXPECT_EQ(toastText(), "一键装备成功！");
        Toast::hide();
    }
    {
        SCOPED_TRACE("the fight order pop-up swaps the first and third and sends 17");
        tapTeamRow(s, 0);
        FightTeamPanel* list = s->m_pFightTeamPanel;
        ASSERT_NE(list->m_pOrderButton, nullptr);
        tapComponent(list->m_pOrderButton, list->getX(), list->getY());
        screen.tick();
        SetPetTeamPanel* order = s->m_pSetPetTeamPanel;
        ASSERT_TRUE(s->hasPopComponent(order));
        for (int row : {0, 2}) {
            tapComponent(order->m_vItems[static_cast<size_t>(row)], order->getX(), order->getY());
            screen.tick();
        }
        tapSprite(order, SetPetTeamPanel::kConfirmTag, order->getX(), order->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_SYNC_TEAM));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TSyncGeneralTeamParamIn>(requestsOf(CMD_SYNC_TEAM).back()).generalIds,
                  (std::vector<int16_t>{2, 1, 0}));
        const auto& now = data()->m_stLoginData.team;
        ASSERT_EQ(now.size(), 3u);
        EXPECT_EQ(now[0].generalId, team[2].generalId);
        EXPECT_EQ(now[2].generalId, team[0].generalId);
        // The hero's weapon went with it to the third position.
        ASSERT_EQ(data()->m_vEquipGrid.size(), 3u);
        EXPECT_EQ(data()->m_vEquipGrid[2].at(1).id, standin::kPlayWornWeapon);
        EXPECT_EQ(s->m_pCommData->m_stTeamAllInfo.m_vTeamGenerals[0].general.petId, team[2].generalId);
        EXPECT_EQ(s->m_pOkDialog, nullptr) << "no error";
        EXPECT_FALSE(s->hasPopComponent(order));
    }
    {
        SCOPED_TRACE("one-key equip after the reorder keeps each general's pieces");
        const size_t sent = requestsOf(CMD_EQUIP_ONE_KEY).size();
        tapOn(s, 30);
        ASSERT_TRUE(pumpUntilAnswered(CMD_EQUIP_ONE_KEY, sent + 1));
        screen.tick();
        EXPECT_EQ(toastText(), "一键装备成功！");
        Toast::hide();
        ASSERT_EQ(data()->m_vEquipGrid.size(), 3u);
        ASSERT_EQ(data()->m_vEquipGrid[2].count(1), 1u) << "the hero's weapon stays his";
        EXPECT_EQ(data()->m_vEquipGrid[2].at(1).id, standin::kPlayWornWeapon);
        EXPECT_EQ(data()->m_vEquipGrid[0].count(1), 0u) << "the general now first holds no weapon";
    }
    {
        SCOPED_TRACE("back, then the stage road's team button");
        tapOn(s, 2);
        screen.tick(2);
        EXPECT_EQ(formation(), nullptr);
        PointsScene* r = showRoad(17, SCENE_HOME);
        ASSERT_NE(r, nullptr);
        tapComponent(r->m_pTeamBtn);
        screen.tick(2);
        PetMainScene* again = formation();
        ASSERT_NE(again, nullptr) << "toast: " << toastText();
        EXPECT_EQ(again->m_nViewMode, 0);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace formationtest
