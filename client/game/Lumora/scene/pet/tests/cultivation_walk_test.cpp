// The cultivation and own generals' walk on "play", after the login road, in
// one client: map 17 entered as the world map enters it shows the new beauty
// row; the road's team button opens the formation, where the second position's
// general is chosen: its level row opens the experience tab where a book is fed
// (19), its aptitude row the rebuild tab where a rebuild is sent (18); the
// formation's own generals button opens their screen, where the star-3 general
// outside the teams is dismissed (15) and its row goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../pve/tests/road_screen.h"
#include "CAction.h"
#include "CSprite.h"
#include "FightTeamPanel.h"
#include "GeneralMsg.h"
#include "List.h"
#include "OwnPetItem.h"
#include "OwnPetScene.h"
#include "PetDismissPanel.h"
#include "PetInfoRows.h"
#include "PetMainScene.h"
#include "PetOptAddExp.h"
#include "PetOptRenew.h"
#include "PetOptScene.h"
#include "PetRenewConfirmPanel.h"
#include "ScrollList.h"
#include "StandinCultivationScenario.h"

namespace cultivationwalk {

using namespace tessel;
using screentest::ScreenHarness;

// The helpers turn a component's position into screen coordinates and tap there, so a step passes
// only if the touch reaches the control. Positions are relative to the parent: a sprite's place is
// the sum of its own offset and those of its row, list and panel. A list is scrolled before the
// sum is taken, since scrolling moves its children.
class CultivationWalkTest : public roadtest::RoadScreenTest {
protected:
    PetMainScene* formation() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    PetOptScene* cultivation() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    OwnPetScene* ownGenerals() { return screen.currentScene<OwnPetScene>(SCENE_OWN_PET); }

    // Returns the first list entry that is a T, or null when there is none, which the test reads
    // as a closed section. Look the row up again after opening a section instead of keeping an
    // earlier result.
    template <class T> T* rowOf(PetMainScene* s) {
        for (Component* c : s->m_pInfoList->getList())
            if (auto* row = dynamic_cast<T*>(c))
                return row;
        return nullptr;
    }
    // Brings a component of the formation's information list into view.
    void bringIntoView(PetMainScene* s, Component* c) {
        List* list = s->m_pInfoList;
        // getY() counts from the visible top, so adding the scroll offset gives the place within
        // the whole content. A row at 300 with the list scrolled by 120 stands at 420; if the list
        // can scroll only to 350, it is set to 350 and the row ends up at 70. The outer max keeps
        // the offset from going below zero.
        const int top = c->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
    }
    // Opens the section of the information list whose header is that project object, by a tap on the header.
    void openSection(PetMainScene* s, int object) {
        CAction* header = nullptr;
        for (Component* c : s->m_pInfoList->getList())
            if (auto* a = dynamic_cast<CAction*>(c); a != nullptr && a->getIntValue(0) == object)
                header = a;
        // A failed assertion here leaves only this helper, and the test body carries on. The row
        // then stays absent, tapRowSprite stops on its null check, and the test ends where it
        // asserts the next scene.
        ASSERT_NE(header, nullptr) << "header " << object;
        bringIntoView(s, header);
        List* list = s->m_pInfoList;
        // An 8 by 8 box centred on the header: with a width of 200 it runs from 96 to 104. The
        // header's position is read after bringIntoView, as the scroll has changed it.
        tapAt(list->getX() + header->getX() + header->getWidth() / 2 - 4,
              list->getY() + header->getY() + header->getHeight() / 2 - 4, 8, 8);
        screen.tick();
    }
    // Taps sprite `number` of an information row where it stands in the formation's list.
    void tapRowSprite(PetMainScene* s, StudioWindow* row, int number) {
        ASSERT_NE(row, nullptr);
        bringIntoView(s, row);
        List* list = s->m_pInfoList;
        CSprite* sprite = ScreenHarness::spriteOf(row, number);
        ASSERT_NE(sprite, nullptr) << "row sprite " << number;
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick(2);
    }
    // Row `index` of the team list, tapped where it stands on the screen.
    void tapTeamRow(PetMainScene* s, int index) {
        FightTeamPanel* panel = s->m_pFightTeamPanel;
        List* list = panel->m_pList;
        // The cast also catches a negative index, which becomes a huge unsigned value and fails
        // the comparison.
        ASSERT_LT(static_cast<size_t>(index), list->getList().size());
        Component* row = list->getList()[static_cast<size_t>(index)];
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        // The height is cut to the part of the row inside the list. At the end of the scroll range
        // a row may stand low: at 150 in a list 200 high, a row of 80 gives a tap area of 50, so
        // the touch stays off whatever lies below.
        tapAt(panel->getX() + list->getX() + row->getX(), panel->getY() + list->getY() + row->getY(), row->getWidth(),
              std::min(row->getHeight(), list->getHeight() - row->getY()));
        screen.tick();
    }
    // Back to the formation by the back key.
    PetMainScene* backToFormation() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // Callers replace their scene pointer with this result and check it, so nothing relies on
        // the formation pointer from before the visit.
        return formation();
    }
};

// The blocks run in order on one client and depend on each other: the general chosen in the
// formation is the one fed and rebuilt, and the experience gained by the book is checked again
// after the rebuild.
TEST_F(CultivationWalkTest, BooksRebuildAndDismissalOnPlay) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));

    PointsScene* r = nullptr;
    {
        SCOPED_TRACE("map 17, entered as the world map's entry enters it, shows its beauty");
        data()->m_pProtocolData->genEnterPveMapRequst(17);
        ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_PVE_MAP));
        EXPECT_EQ(data()->m_nCurrentMapId, 17);
        r = showRoad(17, SCENE_HOME);
        ASSERT_NE(r, nullptr);
        NewBeautyItem* row = r->m_pNewBeautyItem;
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->m_nBeautyId, standin::kPlayMetBeauty);
        ASSERT_NE(row->m_pHead, nullptr);
        ASSERT_NE(row->m_pStateLabel, nullptr);
        EXPECT_EQ(std::string(row->m_pStateLabel->getString()), "通关结识") << "play holds no record of her";
        // A visible flag alone would also hold for a row never added to the scene, so its place
        // among the scene's components is checked too.
        EXPECT_GE(r->getComponentIndexOf(row), 0);
    }

    PetMainScene* s = nullptr;
    {
        SCOPED_TRACE("the road's team button opens the formation");
        tapComponent(r->m_pTeamBtn);
        screen.tick(2);
        s = formation();
        ASSERT_NE(s, nullptr) << "toast: " << toastText();
        // The second position: a general of the team (the own hero has no rebuild tab).
        tapTeamRow(s, 1);
        EXPECT_EQ(s->m_nCurPetId, data()->m_stLoginData.team.at(1).generalId);
    }
    const int16_t general = static_cast<int16_t>(s->m_nCurPetId);
    ASSERT_NE(general, 0);
    // Taken before the book is fed, so both later checks are relative: a general starting at 500
    // must show 10500 after the book and still after the rebuild.
    const int32_t expBefore = data()->m_stLoginData.generals.at(general).general.exp;
    {
        SCOPED_TRACE("the level row opens the experience tab, and a book is fed");
        // The header is tapped only when the row is missing, so a section that is already open is
        // left as it is.
        if (rowOf<PetLvExpInfo>(s) == nullptr)
            openSection(s, 1485);
        tapRowSprite(s, rowOf<PetLvExpInfo>(s), 1);
        PetOptScene* opt = cultivation();
        ASSERT_NE(opt, nullptr) << "toast: " << toastText();
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_ADD_EXP);
        EXPECT_EQ(opt->m_nPetId, general);
        PetOptAddExp* tab = opt->m_pAddExpPanel;
        ASSERT_TRUE(tab->isVisible());
        tapSprite(tab, PetOptAddExp::kUseButton, tab->getX(), tab->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_ADD_EXP));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TAddGeneralExpParamIn>(requestsOf(CMD_PET_ADD_EXP).back());
        EXPECT_EQ(sent.petId, general);
        EXPECT_EQ(sent.saleId, 0) << "play holds books: none is bought";
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(data()->m_stLoginData.generals.at(general).general.exp, expBefore + 10000);
        EXPECT_EQ(opt->m_pOkDialog, nullptr) << "no refusal";
        s = backToFormation();
        ASSERT_NE(s, nullptr);
    }
    {
        SCOPED_TRACE("the aptitude row opens the rebuild tab, and a rebuild is sent");
        if (rowOf<PetGeniusInfo>(s) == nullptr)
            openSection(s, 1486);
        tapRowSprite(s, rowOf<PetGeniusInfo>(s), 2);
        PetOptScene* opt = cultivation();
        ASSERT_NE(opt, nullptr) << "toast: " << toastText();
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_RENEW);
        PetOptRenew* tab = opt->m_pRenewPanel;
        ASSERT_TRUE(tab->isVisible());
        tapSprite(tab, PetOptRenew::kNormalButton, tab->getX(), tab->getY());
        // The confirmation can only be looked for once the tap has been processed. Without it the
        // request goes out directly, and both paths meet at the wait for the answer.
        screen.tick();
        if (opt->hasPopComponent(opt->m_pRenewConfirmPanel)) {
            // The rebuild asks first when the aptitudes are at their best: confirmed.
            ASSERT_TRUE(screen.tapSprite(opt->m_pRenewConfirmPanel, PetRenewConfirmPanel::kTagConfirm,
                                         opt->m_pRenewConfirmPanel->getX(), opt->m_pRenewConfirmPanel->getY()));
            screen.tick();
        }
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_REBUILD));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TRebuildGeneralParamIn>(requestsOf(CMD_PET_REBUILD).back());
        EXPECT_EQ(sent.generalId, general);
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(data()->m_stLoginData.generals.at(general).general.ability.extAttack,
                  standin::kPlayRebuiltAptitudes[0]);
        EXPECT_EQ(data()->m_stLoginData.generals.at(general).general.exp, expBefore + 10000)
            << "the rebuild keeps the book fed before it";
        EXPECT_EQ(opt->m_pOkDialog, nullptr) << "no refusal";
        // The rebuild effect locks input while it plays.
        ASSERT_TRUE(screen.tickUntil([&] { return opt->m_nInputLockCount == 0; }, 200));
        s = backToFormation();
        ASSERT_NE(s, nullptr);
    }
    {
        SCOPED_TRACE("button 4 opens the own generals, and the star-3 general outside the teams is dismissed");
        tapSprite(s, 4);
        screen.tick(2);
        OwnPetScene* own = ownGenerals();
        ASSERT_NE(own, nullptr) << "toast: " << toastText();
        OwnPetItem* row = nullptr;
        for (OwnPetItem* item : own->m_vItems)
            if (item->m_nPetId == standin::kPlayIdleGeneral)
                row = item;
        ASSERT_NE(row, nullptr);
        ScrollList* list = own->m_pGeneralList;
        // This list scrolls sideways, and the offset assumes rows of equal width without gaps. Row
        // 5 at a width of 180 starts at 900; with a maximum offset of 760 it stands 140 from the
        // left edge, which the tap below picks up through row->getX().
        list->setViewPortX(std::min(list->getListItemIndex(row) * row->getWidth(), list->getMaxViewPortX()));
        list->updateView();
        screen.tick();
        CSprite* dismiss = ScreenHarness::spriteOf(row, OwnPetItem::kDismissTag);
        ASSERT_NE(dismiss, nullptr);
        // The tap goes to bare coordinates, so the button must be shown to be visible first.
        ASSERT_TRUE(dismiss->isVisible());
        tapAt(list->getX() + row->getX() + dismiss->getX(), list->getY() + row->getY() + dismiss->getY(),
              dismiss->getWidth(), dismiss->getHeight());
        screen.tick();
        PetDismissPanel* panel = own->m_pDismissPanel;
        ASSERT_TRUE(own->hasPopComponent(panel));
        tapSprite(panel, 2, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_DISMISS));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TDismissPetParamIn>(requestsOf(CMD_PET_DISMISS).back()).petId,
                  standin::kPlayIdleGeneral);
        // count() is used because at() would throw for an id that has been removed.
        EXPECT_EQ(data()->m_stLoginData.generals.count(standin::kPlayIdleGeneral), 0u);
        // The items are read afresh from the current scene; the row pointer found before the
        // dismissal is not used again.
        for (OwnPetItem* item : ownGenerals()->m_vItems)
            EXPECT_NE(item->m_nPetId, standin::kPlayIdleGeneral);
        EXPECT_EQ(toastText(), "遣散成功");
    }
    // Requests still under way would be listed as unanswered, so the queue is drained before the
    // final check.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace cultivationwalk
