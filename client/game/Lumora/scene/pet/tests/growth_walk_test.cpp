// The generals' growth walk on "play", after the login road, in one client: the
// home's more panel opens the recommended groups, whose tabs and groups switch;
// the formation's second-team row shows its filled, open and locked slots; the
// formation's own-generals sprite opens the own generals; a general's figure
// leads to its cultivation, whose meridian tab opens the point screen, where a
// point is opened and trained (165); the giver's row opens the inheritance,
// where a receiver is chosen and the inheritance sent (247); one general is
// dismissed at once (15) and a star-4 one after the confirmation (213); the back
// key returns along the history to the home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BaseList.h"
#include "CGeneralInfoPanel.h"
#include "CHomeMorePanel.h"
#include "CSprite.h"
#include "DismissConfirmPanel.h"
#include "FightTeamPanel.h"
#include "GVAttrAddItem.h"
#include "GVPetItem.h"
#include "GeneralMsg.h"
#include "InheritOptItem.h"
#include "InheritRetPanel.h"
#include "InheritScene.h"
#include "ImageText.h"
#include "List.h"
#include "OffLineTeamPanel.h"
#include "OffTeamItem.h"
#include "OwnPetItem.h"
#include "OwnPetScene.h"
#include "Page.h"
#include "PetChnlPointScene.h"
#include "PetDismissPanel.h"
#include "PetGroupViewScene.h"
#include "PetMainScene.h"
#include "PetOptChnl.h"
#include "PetOptScene.h"
#include "ScrollList.h"
#include "StandinChnlPointScenario.h"
#include "StandinCultivationScenario.h"
#include "StandinFormationScenario.h"
#include "StandinInheritScenario.h"
#include "StandinTeamGroupScenario.h"
#include "StringItem.h"
#include "chnl_point_walk.h"

namespace growthwalk {

using namespace tessel;
using screentest::ScreenHarness;

// The accessors below look the current scene up again on each call, so a helper does not work on a
// screen the walk has already left. The test treats a null result as "this screen is not the one
// showing".
class GrowthWalkTest : public pettest::ChnlPointWalk<hometest::HomeScreenTest> {
protected:
    PetMainScene* formation() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    OwnPetScene* own() { return screen.currentScene<OwnPetScene>(SCENE_OWN_PET); }
    PetGroupViewScene* groups() { return screen.currentScene<PetGroupViewScene>(SCENE_PET_GROUP_VIEW); }
    PetOptScene* cultivation() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }
    PetChnlPointScene* points() { return screen.currentScene<PetChnlPointScene>(SCENE_PET_CHNL_POINT); }
    InheritScene* inheritance() { return screen.currentScene<InheritScene>(SCENE_INHERIT); }
    // Runs two frames after the key, so the caller can check the next screen at once.
    void back() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    // The formation's team row at index, tapped where it stands.
    void tapTeamRow(int index) {
        FightTeamPanel* panel = formation()->m_pFightTeamPanel;
        List* list = panel->m_pList;
        ASSERT_LT(static_cast<size_t>(index), list->getList().size());
        Component* row = list->getList()[static_cast<size_t>(index)];
        // row->getY() is measured from the visible top of the list, so adding the scroll offset
        // gives its place in the whole content: a row seen at 120 with the list scrolled by 200
        // stands at 320.
        const int top = row->getY() + list->m_nViewPortY;
        // Rows near the end cannot be brought to the top, so the target is capped at the greatest
        // offset; the outer max covers a list too short to scroll.
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        // The row's position is read again after the scroll. The height is cut to what shows
        // inside the list: a row 100 high at 250 in a list of 300 is tapped within 50.
        tapAt(panel->getX() + list->getX() + row->getX(), panel->getY() + list->getY() + row->getY(), row->getWidth(),
              std::min(row->getHeight(), list->getHeight() - row->getY()));
        screen.tick();
    }
    // Gives null for a general without a row, which the dismissal blocks use to prove that the row
    // has gone.
    OwnPetItem* ownRow(int32_t id) {
        for (OwnPetItem* row : own()->m_vItems)
            if (row->m_nPetId == id)
                return row;
        return nullptr;
    }
    // The own-general row's sprite of that tag, its row scrolled into view.
    void tapOwnRow(int32_t id, int tag) {
        OwnPetItem* row = ownRow(id);
        // A failed ASSERT here returns from this helper only; the test body goes on unless the
        // call is wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(row, nullptr) << id;
        ScrollList* list = own()->m_pGeneralList;
        // This list scrolls sideways and the sum takes its rows as equally wide: index 5 at width
        // 150 asks for 750, and with a greatest offset of 600 it stops there, leaving the row at
        // 150.
        list->setViewPortX(std::min(list->getListItemIndex(row) * row->getWidth(), list->getMaxViewPortX()));
        list->updateView();
        screen.tick();
        CSprite* sprite = ScreenHarness::spriteOf(row, tag);
        ASSERT_NE(sprite, nullptr);
        // The sprite stands relative to its row and the row relative to the list, so all three
        // offsets are added, after the scroll has moved the row.
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    void tapPanel(StudioWindow* panel, int tag) {
        ASSERT_NE(panel, nullptr);
        // Sprite positions are relative to the panel, so the panel's own position is passed as the
        // origin.
        tapSprite(panel, tag, panel->getX(), panel->getY());
        screen.tick();
    }
};

// The blocks depend on their order: each starts on the screen the one before left open. The star-4
// general is cultivated first and dismissed last, because its row is gone afterwards.
TEST_F(GrowthWalkTest, GroupsSecondTeamAndDismissalsOnPlay) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.setPixels(false);
    // Stops as soon as no notice is left; the limit of four keeps a notice that ignores the back
    // key from looping for ever, and the assertion below then reports it.
    for (int i = 0; i < 4 && h->getPopComponentsCount() > 0; ++i)
        back();
    ASSERT_EQ(h->getPopComponentsCount(), 0) << "the first visit's notices";
    // A reference to the client's own data, so the checks after a reply read what the reply wrote
    // and not a copy from login.
    CommData& d = *data();

    {
        SCOPED_TRACE("the home's more panel opens the groups: two categories, both tabs, another group");
        tapComponent(h->m_pMoreButton);
        screen.tick(6);
        ASSERT_TRUE(h->isMorePanelOpen());
        tapPanel(h->m_pMorePanel, 6);
        PetGroupViewScene* g = groups();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_GROUP_VIEW);
        ASSERT_EQ(g->m_pGroupList->getList().size(), 4u) << "two headers, each with its group";
        EXPECT_EQ(g->m_stGroup.id, standin::kPlayFirstGroup);
        EXPECT_EQ(g->m_pDetailList->getList().size(), 2u) << "the second team's two";
        tapSprite(g, PetGroupViewScene::kAttrTabTag);
        screen.tick();
        EXPECT_EQ(g->m_pDetailList->getList().size(), 4u) << "the four members' bonuses";
        // Headers count as entries: 0 is a header, 1 its group, 2 the next header and 3 the second
        // category's group.
        Component* second = g->m_pGroupList->getList()[3];
        tapComponent(second, g->m_pGroupList->getX(), g->m_pGroupList->getY());
        screen.tick();
        EXPECT_EQ(g->m_stGroup.id, standin::kPlaySecondGroup);
        // Choosing another group must keep the attribute tab picked above, not fall back to the
        // team tab.
        EXPECT_FALSE(g->m_bShowOffTeam) << "the tab stays";
        back();
        ASSERT_EQ(home(), screen.current());
    }
    {
        SCOPED_TRACE("the formation's second-team row: the general, four open slots and a locked one");
        tapSprite(home(), 8);
        screen.tick(2);
        ASSERT_NE(formation(), nullptr) << "toast: " << toastText();
        const int rows = static_cast<int>(formation()->m_pFightTeamPanel->m_pList->getList().size());
        // The second team's row stands last, after the rows of the battle team, so its index is
        // taken from the list's size.
        tapTeamRow(rows - 1);
        OffLineTeamPanel* panel = formation()->m_pOffLineTeamPanel;
        ASSERT_GE(formation()->getComponentIndexOf(panel), 0);
        ASSERT_EQ(panel->m_vSlots.size(), 6u);
        EXPECT_EQ(panel->m_vSlots[0]->m_nPetId, standin::kPlaySubstitute);
        // n is the slot's number from 1, so slots 2 to 5 are indices 1 to 4. An open, empty slot
        // holds pet id 0 and hides its level label.
        for (int n = 2; n <= 5; ++n) {
            EXPECT_EQ(panel->m_vSlots[n - 1]->m_nPetId, 0) << n;
            EXPECT_FALSE(panel->m_vSlots[n - 1]->m_pLockLevel->isVisible()) << n;
        }
        EXPECT_TRUE(panel->m_vSlots[5]->m_pLockLevel->isVisible());
        // A locked slot shows the level that opens it; the sixth slot and its level share index 5.
        EXPECT_EQ(std::string(panel->m_vSlots[5]->m_pLockLevel->getString()),
                  std::to_string(standin::kPlayOffOpenLevels[5]));
        EXPECT_EQ(panel->m_pTeamPage->getItemCount(), static_cast<int>(d.m_stLoginData.team.size()));
        tapTeamRow(0);
    }
    {
        SCOPED_TRACE("the formation's own-generals sprite");
        tapSprite(formation(), 4);
        screen.tick(2);
        ASSERT_NE(own(), nullptr);
        EXPECT_EQ(history().back(), SCENE_OWN_PET);
        ASSERT_EQ(own()->m_vItems.size(), d.m_stLoginData.generals.size());
    }
    {
        SCOPED_TRACE(
            "the star-4 general's figure, its cultivation's meridian tab, the point screen: open and train (165)");
        OwnPetItem* row = ownRow(standin::kPlayStarGeneral);
        ASSERT_NE(row, nullptr);
        ScrollList* list = own()->m_pGeneralList;
        // The figure is a component and not a tagged sprite, so tapOwnRow does not fit and the
        // same scroll is done here by hand.
        list->setViewPortX(std::min(list->getListItemIndex(row) * row->getWidth(), list->getMaxViewPortX()));
        list->updateView();
        screen.tick();
        tapComponent(row->m_pFigure, list->getX() + row->getX(), list->getY() + row->getY());
        screen.tick();
        // The row holds the info panel, but the scene shows it as a popup, so both are checked.
        CGeneralInfoPanel* info = row->m_pInfoPanel;
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(own()->hasPopComponent(info));
        tapComponent(info->m_pGenerateBtn, info->getX(), info->getY());
        screen.tick(2);
        PetOptScene* opt = cultivation();
        ASSERT_NE(opt, nullptr) << "toast: " << toastText();
        EXPECT_EQ(opt->m_nPetId, standin::kPlayStarGeneral);
        tapSprite(opt, PetOptScene::kTagChnl);
        screen.tick();
        ASSERT_EQ(opt->m_nCurPanel, PET_OPT_CHNL);
        tapPanel(opt->m_pChnlPanel, 0);
        PetChnlPointScene* point = points();
        ASSERT_NE(point, nullptr) << "toast: " << toastText();
        EXPECT_EQ(point->m_nPetId, standin::kPlayStarGeneral);
        // The wrapper ends this test when the helper fails fatally; a bare call would let the walk
        // go on from an unknown screen.
        ASSERT_NO_FATAL_FAILURE(openAndTrainNextPoint(point, standin::kPlayStarGeneral));
        back();
        EXPECT_EQ(cultivation(), screen.current());
        back();
        ASSERT_EQ(own(), screen.current());
    }
    {
        SCOPED_TRACE("the giver's row opens the inheritance; the receiver chosen, 247 sent and answered");
        tapOwnRow(standin::kPlayInheritGiver, OwnPetItem::kInheritTag);
        InheritScene* s = inheritance();
        ASSERT_NE(s, nullptr) << "toast: " << toastText();
        EXPECT_EQ(s->m_nMainPetId, standin::kPlayInheritGiver);
        BaseList* candidates = s->m_pCandidateList;
        Component* receiver = nullptr;
        std::vector<int32_t> ids;
        for (Component* c : candidates->getList()) {
            auto* row = dynamic_cast<InheritOptItem*>(c);
            // An entry of another type is kept as -1, so it fails the comparison below and does
            // not crash the loop.
            ids.push_back(row != nullptr ? row->m_nPetId : -1);
            if (row != nullptr && row->m_nPetId == standin::kPlayInheritReceiver)
                receiver = row;
        }
        EXPECT_EQ((std::vector<int32_t>{standin::kPlayInheritReceiver, standin::kPlayInheritTooHigh}), ids)
            << "the one above the giver's level last";
        ASSERT_NE(receiver, nullptr);
        tapAt(candidates->getX() + receiver->getX(), candidates->getY() + receiver->getY(), receiver->getWidth(),
              std::min(receiver->getHeight(), 40));
        screen.tick();
        EXPECT_EQ(s->m_nPassivePetId, standin::kPlayInheritReceiver);
        EXPECT_EQ(std::string(s->m_pCostLabel->getString()), std::to_string(standin::kPlayInheritCost));
        tapSprite(s, InheritScene::kInheritSprite);
        screen.tick();
        // The result panel depends on the server's answer, so the walk waits for it and then runs
        // two frames before looking.
        ASSERT_TRUE(pumpUntilAnswered(CMD_INHERIT)) << "toast: " << toastText();
        screen.tick(2);
        ASSERT_NE(s->m_pRetPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pRetPanel));
        EXPECT_EQ(s->m_pRetPanel->m_nPetId, standin::kPlayInheritReceiver);
        // The model must hold the outcome as well as the panel: the receiver now has the giver's
        // level and the giver is back at 1.
        EXPECT_EQ(d.m_stLoginData.generals.at(standin::kPlayInheritReceiver).general.level,
                  standin::kPlayInheritGiverLevel);
        EXPECT_EQ(d.m_stLoginData.generals.at(standin::kPlayInheritGiver).general.level, 1);
        EXPECT_EQ(d.m_nInheritPetCount, standin::kPlayInheritReturnedSouls);
        back();
        EXPECT_FALSE(s->hasPopComponent(s->m_pRetPanel)) << "the back key closes the result first";
        back();
        ASSERT_EQ(own(), screen.current());
    }
    {
        SCOPED_TRACE("a star-3 general dismissed at once (15)");
        tapOwnRow(standin::kPlayIdleGeneral, OwnPetItem::kDismissTag);
        // On the dismiss panel sprite 2 is the plain dismissal and sprite 3, used in the next
        // block, the full one.
        tapPanel(own()->m_pDismissPanel, 2);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_DISMISS));
        screen.tick();
        EXPECT_EQ(recordOf<ORVL::TDismissPetParamIn>(requestsOf(CMD_PET_DISMISS).back()).petId,
                  standin::kPlayIdleGeneral);
        EXPECT_EQ(ownRow(standin::kPlayIdleGeneral), nullptr);
        EXPECT_EQ(toastText(), "遣散成功");
    }
    {
        SCOPED_TRACE("a star-4 general's full dismissal asks first; OK sends 213");
        tapOwnRow(standin::kPlayStarGeneral, OwnPetItem::kDismissTag);
        tapPanel(own()->m_pDismissPanel, 3);
        DismissConfirmPanel* confirm = own()->m_pConfirmPanel;
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(own()->hasPopComponent(confirm));
        // Nothing may be sent yet: the tap on sprite 3 only opens the question, and the request
        // follows from OK.
        EXPECT_TRUE(requestsOf(CMD_PET_DISMISS_FULL).empty());
        tapPanel(confirm, 2);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_DISMISS_FULL));
        screen.tick();
        const auto sent = recordOf<ORVL::TDismissPetFullParamIn>(requestsOf(CMD_PET_DISMISS_FULL).back());
        EXPECT_EQ(sent.petId, standin::kPlayStarGeneral);
        EXPECT_EQ(ownRow(standin::kPlayStarGeneral), nullptr);
        EXPECT_EQ(d.m_stLoginData.generals.count(standin::kPlayStarGeneral), 0u);
    }
    {
        SCOPED_TRACE("the back key returns along the history");
        // Own generals, formation, home: the scenes visited in between were left by their own back
        // keys and must not turn up again.
        back();
        EXPECT_NE(formation(), nullptr);
        back();
        EXPECT_EQ(home(), screen.current());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace growthwalk
