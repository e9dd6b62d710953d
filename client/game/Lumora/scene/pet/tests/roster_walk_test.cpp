// The roster's and the cultivation's walk on "play", after the login road, in
// one client: the formation's free position opens the roster, where the token
// general is recruited (12) and a general outside the teams chosen (16); a filled
// position's change button opens it again and another general takes the place;
// the cultivation opens for the own hero and for the star-4 general, every tab
// switches, the hero levels up (86) and the general's class rises (219), each
// with its ceremony on the test clock, and the meridian tab's first line lands on
// its screen; the formation's info rows and skill list show; the back key
// returns along the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../pve/tests/road_screen.h"
#include "AllPetItem.h"
#include "AllSkillPanel.h"
#include "CSprite.h"
#include "GeneralMsg.h"
#include "List.h"
#include "PetChnlPointScene.h"
#include "PetClassUp.h"
#include "PetComposePopPanel.h"
#include "PetGeniusInfo.h"
#include "PetGroupInfo.h"
#include "PetListScene.h"
#include "PetLvExpInfo.h"
#include "PetMainScene.h"
#include "PetOptChnl.h"
#include "PetOptClassUp.h"
#include "PetOptScene.h"
#include "PetRoleLvUp.h"
#include "ScrollList.h"
#include "SoulMsg.h"
#include "StandinChnlPointScenario.h"
#include "StandinCultivationScenario.h"
#include "StandinRosterScenario.h"
#include "app_render.h"
#include "chnl_point_walk.h"

namespace rosterwalk {

using namespace tessel;
using screentest::ScreenHarness;

// The fixture's scene getters ask the harness again at each call, so a check after a scene change
// sees the scene that stands then. The test takes a null result to mean that another scene is up.
class RosterWalkTest : public pettest::ChnlPointWalk<roadtest::RoadScreenTest> {
protected:
    PetMainScene* formation() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    PetListScene* roster() { return screen.currentScene<PetListScene>(SCENE_PET_LIST); }
    PetOptScene* cultivation() { return screen.currentScene<PetOptScene>(SCENE_PET_OPT); }

    // Looks a row up by general id and gives null when the list holds none, which the test uses
    // both ways: a row must exist for one general and must be absent for another. It reads through
    // roster() unchecked, so the roster has to be the current scene.
    AllPetItem* rosterRow(int32_t id) {
        for (Component* c : roster()->m_pRowList->getList())
            if (auto* row = dynamic_cast<AllPetItem*>(c); row != nullptr && row->m_nPetId == id)
                return row;
        return nullptr;
    }
    // Taps the row's sprite of that tag where it stands, the row scrolled into view first.
    void tapRosterRow(int32_t id, int tag) {
        // A failed ASSERT here leaves this helper only; the test body carries on after the call.
        List* list = roster()->m_pRowList;
        AllPetItem* row = rosterRow(id);
        ASSERT_NE(row, nullptr) << "row of " << id;
        CSprite* sprite = ScreenHarness::spriteOf(row, tag);
        ASSERT_NE(sprite, nullptr) << "row sprite " << tag;
        // A row's getY is relative to the viewport, so adding the viewport's offset gives its
        // place in the whole list. With the viewport at 100 and the row at 250 the sum is 350; if
        // the list scrolls no further than 300, the clamp stops there and the row then stands at
        // 50.
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        // The rows have to be laid out again before the tap, because the tap's position is read
        // from row->getY() after the scroll.
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX() + sprite->getX(), list->getY() + row->getY() + sprite->getY(),
              sprite->getWidth(), sprite->getHeight());
        screen.tick();
    }
    // A sprite of a panel placed on the screen, tapped.
    void tapPanelSprite(StudioWindow* panel, int tag) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        // The panel's sprites are placed relative to the panel, so its own position is passed
        // along as the offset of the tap.
        tapSprite(panel, tag, panel->getX(), panel->getY());
        screen.tick();
    }
    // The level-up ceremony runs unlocked for its 4.5 s, then its effect under the
    // lock: both are played out on the test clock.
    bool throughCeremony(SceneBase* s) {
        // The time is turned into frames: at 50 ms a frame, 4600 / 50 gives 92, and the two added
        // ticks cover the fraction lost in the cast and the frame on which the ceremony ends.
        screen.tick(static_cast<int>(kCeremonyMs / appGetTimePerFrame()) + 2);
        return untilUnlocked(s);
    }
    // Slightly longer than the ceremony's 4.5 s, so that the ticks run past its end and the wait
    // for the unlock starts after it.
    static constexpr int64_t kCeremonyMs = 4600;
    // The formation showing position index, as its team list's focus does.
    PetMainScene* selectPosition(int index) {
        // The index is zero-based, while the slot the roster holds and sends is one-based: index 3
        // here is slot 4 there. Null comes back when the formation is not the current scene, so
        // callers check it before use.
        PetMainScene* s = formation();
        if (s == nullptr)
            return nullptr;
        s->refresh(index);
        screen.tick();
        return s;
    }
};

// The blocks build on each other and cannot be reordered: the first leaves the roster open for the
// second, the third puts the star-4 general at index 1, and the later blocks look for that general
// there.
TEST_F(RosterWalkTest, RosterAndCultivationOnPlay) {
    ASSERT_NE(enterHome(), nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.setPixels(false);
    CommData& d = *data();
    // Three filled positions make index 3 the first free one; the first two blocks rest on this,
    // and the team's size of 4 is checked after the choice.
    ASSERT_EQ(d.m_stLoginData.team.size(), 3u);
    TScenePara open;
    open.mode = 100;
    screen.showScene(SCENE_PET_MAIN, &open, true);
    screen.tick(2);
    ASSERT_NE(formation(), nullptr);

    {
        SCOPED_TRACE("the free position's figure opens the roster, where the token general is recruited");
        PetMainScene* s = selectPosition(3);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->m_pPetFigure, nullptr);
        tapComponent(s->m_pPetFigure);
        screen.tick();
        PetListScene* r = roster();
        ASSERT_NE(r, nullptr) << "toast: " << toastText();
        EXPECT_EQ(r->m_nTeamSlot, 4);
        EXPECT_FALSE(r->m_bHasCurPet);
        EXPECT_TRUE(r->m_pEmptySlotAni->isVisible());
        ASSERT_NE(rosterRow(standin::kPlayTokenReady), nullptr);
        EXPECT_EQ(rosterRow(standin::kPlayTokenShort), nullptr);
        tapRosterRow(standin::kPlayTokenReady, PetListScene::kRowTagRecruit);
        // The wait comes before the request is read, so that back() has a sent request to return.
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE));
        EXPECT_EQ(recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE).back()).generalId,
                  standin::kPlayTokenReady);
        screen.tick();
        // The reply starts a ceremony that holds the input lock once. The checks on the pop-up and
        // the new row come after the unlock, when it has played out.
        EXPECT_EQ(r->m_nInputLockCount, 1);
        ASSERT_TRUE(untilUnlocked(r));
        EXPECT_EQ(d.m_stLoginData.generals.count(standin::kPlayTokenReady), 1u);
        EXPECT_EQ(r->m_pComposePanel->m_stGeneral.general.petId, standin::kPlayTokenReady);
        EXPECT_TRUE(r->hasPopComponent(r->m_pComposePanel));
        // The row is looked up again instead of being kept from before the recruiting, so a
        // rebuilt list does no harm.
        ASSERT_NE(rosterRow(standin::kPlayTokenReady), nullptr);
        EXPECT_GE(rosterRow(standin::kPlayTokenReady)->m_stInfo.fightPower, 1) << "owned now";
        // The pop-up is closed here because the next block taps a row of this same roster.
        r->m_pComposePanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("a general outside the teams is chosen for the free position");
        tapRosterRow(standin::kPlayIdleGeneral, PetListScene::kRowTagChoose);
        ASSERT_TRUE(pumpUntilAnswered(CMD_MODIFY_TEAM));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TModifyGeneralTeamParamIn>(requestsOf(CMD_MODIFY_TEAM).back());
        EXPECT_EQ(sent.generalId, standin::kPlayIdleGeneral);
        EXPECT_EQ(sent.teamSlot, 4);
        ASSERT_EQ(d.m_stLoginData.team.size(), 4u);
        // Slot 4 in the request is element 3 of the team.
        EXPECT_EQ(d.m_stLoginData.team[3].generalId, standin::kPlayIdleGeneral);
        PetMainScene* s = formation();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nSelIndex, 3) << "the chosen general's index";
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
    }
    {
        SCOPED_TRACE("a filled position's change opens the roster for it; the star-4 general takes the place");
        PetMainScene* s = selectPosition(1);
        ASSERT_NE(s, nullptr);
        // Kept before the tap, as the roster must open with this same general shown as the current
        // one.
        const int32_t replaced = s->m_nCurPetId;
        ASSERT_NE(replaced, 0);
        tapSprite(s, 28);
        screen.tick();
        PetListScene* r = roster();
        ASSERT_NE(r, nullptr) << "toast: " << toastText();
        EXPECT_EQ(r->m_nTeamSlot, 2);
        EXPECT_EQ(r->m_nCurPetId, replaced);
        EXPECT_TRUE(r->m_pCurPetItem->isVisible());
        tapRosterRow(standin::kPlayStarGeneral, PetListScene::kRowTagChoose);
        // The count is 2 because the block above already had one team change answered; waiting for
        // the first would be satisfied at once, before this change is done.
        ASSERT_TRUE(pumpUntilAnswered(CMD_MODIFY_TEAM, 2));
        screen.tick(2);
        EXPECT_EQ(d.m_stLoginData.team.at(1).generalId, standin::kPlayStarGeneral);
        ASSERT_NE(formation(), nullptr);
        EXPECT_EQ(formation()->m_nSelIndex, 1);
    }

    // Position 0 was touched by neither team change above, so it still holds the own hero.
    const int32_t hero = d.m_stLoginData.team.at(0).generalId;
    {
        SCOPED_TRACE("the cultivation of the own hero: its tabs and a level-up with its ceremony");
        PetMainScene* s = selectPosition(0);
        ASSERT_NE(s, nullptr);
        tapSprite(s, 29);
        screen.tick(2);
        PetOptScene* opt = cultivation();
        ASSERT_NE(opt, nullptr) << "toast: " << toastText();
        EXPECT_EQ(opt->m_nPetId, hero);
        // The own hero's cultivation opens on the level-up panel, whereas the star-4 general's,
        // further down, opens on the class-up panel.
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_ROLE_LV_UP);
        tapSprite(opt, PetOptScene::kTagAddExp);
        screen.tick();
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_ADD_EXP);
        tapSprite(opt, PetOptScene::kTagChnl);
        screen.tick();
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_CHNL);
        tapSprite(opt, PetOptScene::kTagRoleLvUp);
        screen.tick();
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_ROLE_LV_UP);
        // Read before the tap, so the check is on the step of one and not on a fixed value. The
        // hero's level-up is seen in classPlus, the same field as a general's class-up.
        const int16_t classBefore = d.m_stLoginData.generals.at(hero).general.classPlus;
        tapPanelSprite(opt->m_pRoleLvUpPanel, PetRoleLvUp::kLevelUpTag);
        ASSERT_TRUE(pumpUntilAnswered(PetRoleLvUp::kCommand)) << "toast: " << toastText();
        ASSERT_TRUE(throughCeremony(opt));
        screen.tick(2);
        EXPECT_EQ(d.m_stLoginData.generals.at(hero).general.classPlus, classBefore + 1);
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_ROLE_LV_UP);
        EXPECT_EQ(opt->m_pOkDialog, nullptr) << "no refusal";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(formation(), nullptr);
    }
    {
        SCOPED_TRACE("the cultivation of the star-4 general: every tab, a class-up, the meridian's first line");
        PetMainScene* s = selectPosition(1);
        ASSERT_NE(s, nullptr);
        // Holds because the roster block placed this general at index 1; a failure here points
        // back to that block.
        ASSERT_EQ(s->m_nCurPetId, standin::kPlayStarGeneral);
        tapSprite(s, 29);
        screen.tick(2);
        PetOptScene* opt = cultivation();
        ASSERT_NE(opt, nullptr) << "toast: " << toastText();
        EXPECT_EQ(opt->m_nPetId, standin::kPlayStarGeneral);
        EXPECT_EQ(opt->m_nCurPanel, PET_OPT_CLASS_UP);
        // The panel opens on class-up, so the round starts with another tab and comes back to
        // class-up last. Each tap thus has a change to show, and the class-up panel stands ready
        // for the tap that follows.
        const int tabs[][2] = {{PetOptScene::kTagRenew, PET_OPT_RENEW},
                               {PetOptScene::kTagAddExp, PET_OPT_ADD_EXP},
                               {PetOptScene::kTagChnl, PET_OPT_CHNL},
                               {PetOptScene::kTagClassUp, PET_OPT_CLASS_UP}};
        for (const auto& tab : tabs) {
            tapSprite(opt, tab[0]);
            screen.tick();
            EXPECT_EQ(opt->m_nCurPanel, tab[1]) << "tab " << tab[0];
        }
        const int16_t classBefore = d.m_stLoginData.generals.at(standin::kPlayStarGeneral).general.classPlus;
        tapPanelSprite(opt->m_pClassUpPanel, PetOptClassUp::kClassUpTag);
        ASSERT_TRUE(pumpUntilAnswered(PetOptClassUp::kCommand)) << "toast: " << toastText();
        ASSERT_TRUE(throughCeremony(opt));
        screen.tick(2);
        EXPECT_EQ(d.m_stLoginData.generals.at(standin::kPlayStarGeneral).general.classPlus, classBefore + 1);
        EXPECT_EQ(opt->m_pOkDialog, nullptr) << "no refusal";

        tapSprite(opt, PetOptScene::kTagChnl);
        screen.tick();
        ASSERT_EQ(opt->m_nCurPanel, PET_OPT_CHNL);
        // Tag 0 is the first line's sprite, while the scene it opens counts lines from 1.
        tapPanelSprite(opt->m_pChnlPanel, 0);
        screen.tick();
        auto* point = screen.currentScene<PetChnlPointScene>(SCENE_PET_CHNL_POINT);
        ASSERT_NE(point, nullptr) << "toast: " << toastText();
        EXPECT_EQ(point->m_nLine, 1);
        EXPECT_EQ(point->m_nPetId, standin::kPlayStarGeneral);
        EXPECT_EQ(history().back(), 20082);
        // Points are indexed from 0, so with five opened points the selected one would be index 4.
        EXPECT_EQ(point->m_nSelPoint, standin::kPlayChnlPoints - 1) << "the last opened point";

        // The point to open, opened; then trained: each a 165 answered with one point more.
        ASSERT_NO_FATAL_FAILURE(openAndTrainNextPoint(point, standin::kPlayStarGeneral));
    }
    {
        SCOPED_TRACE("the back key returns along the history to the cultivation, then the formation");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(cultivation(), nullptr);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(formation(), nullptr);
    }
    {
        SCOPED_TRACE("the formation's info rows and skill list for the star-4 general");
        PetMainScene* s = selectPosition(1);
        ASSERT_NE(s, nullptr);
        // Rows of four classes count alike, and one is enough: the check is that the list is
        // filled, not which sections are open.
        int rows = 0;
        for (Component* c : s->m_pInfoList->getList())
            rows += dynamic_cast<PetGroupInfo*>(c) != nullptr || dynamic_cast<PetGeniusInfo*>(c) != nullptr ||
                            dynamic_cast<PetClassUp*>(c) != nullptr || dynamic_cast<PetLvExpInfo*>(c) != nullptr
                        ? 1
                        : 0;
        EXPECT_GE(rows, 1) << "the open sections' rows";
        tapSprite(s, 11);
        screen.tick();
        ASSERT_NE(s->m_pAllSkillPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAllSkillPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // The first back key is used up by the pop-up, so the formation must still be the very
        // same scene object afterwards.
        EXPECT_FALSE(s->hasPopComponent(s->m_pAllSkillPanel)) << "the back key closes the pop-up first";
        EXPECT_EQ(formation(), s);
    }
    // Stands last so that it covers the requests of all the blocks above.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace rosterwalk
