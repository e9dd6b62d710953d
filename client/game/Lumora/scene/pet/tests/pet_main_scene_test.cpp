// The formation's entry, its positions and the display of one general, on the
// real client after the login road on "play" with the formation fixture.
#include "pet_screen.h"

#include "CSprite.h"
#include "ConfigManager.h"
#include "PetInfoRows.h"
#include "OffLineTeamPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"

namespace pettest {

using namespace petfix;

// Runs one table of entries into the formation against a single player model. The rows are not
// independent: levels, points, the team order and the team last shown carry over from row to row,
// so adding, moving or dropping a row can change what later rows start from.
TEST_F(PetScreenTest, EachModeOfShowMapPicksItsTeamAndPosition) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    CommData& d = *data();
    // act prepares the model and opens the scene; check reads the result. The ASSERTs inside a
    // check leave only that lambda, so the loop goes on to the next row after a failure.
    struct Row {
        const char* name;
        std::function<void()> act;
        std::function<void(PetMainScene*)> check;
    };
    // Passed by address as the scene's extra further down, so it is declared outside the rows and
    // lives until the whole table has run.
    TTeamAllInfo other = otherTeam(kStrangerUid);
    const Row rows[] = {
        {"mode 100: the own team at position 0", [&] { showFormation(100); },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nSelIndex, 0);
             EXPECT_EQ(s->m_nViewMode, 0);
             EXPECT_TRUE(d.m_bShowingOwnTeam);
             EXPECT_EQ(s->m_nCurPetId, kHero);
             EXPECT_EQ(d.m_stTeamAllInfo.m_vTeamGenerals.size(), 3u);
         }},
        {"mode 101 at level 10: the strengthening path's position and slot",
         [&] {
             d.m_stProfile.avatarLvl = 10;
             // The parameters 1 and 2 differ from the expected position 0 and slot 5, so the check
             // cannot pass by the scene merely copying what it was given.
             showFormation(101, 1, 2);
         },
         [&](PetMainScene* s) {
             // Position 0 wears kinds 1 to 3 and kind 5 is in store: that is the path.
             EXPECT_EQ(s->m_nSelIndex, 0);
             EXPECT_EQ(s->m_nStrongWayTeamIndex, 0);
             EXPECT_EQ(s->m_nStrongWayEquipSlot, 5);
             ASSERT_TRUE(shown(s->m_pStrongWayMark));
             // Equipment kind k stands at base 12 + k, so kind 5 is base 17 and the mark has to
             // lie exactly on that slot.
             EXPECT_EQ(s->m_pStrongWayMark->getX(), base(17)->getX());
             EXPECT_EQ(s->m_pStrongWayMark->getY(), base(17)->getY());
             EXPECT_EQ(s->m_pStrongWayMark->getWidth(), sizeOf(PetMainScene::kStrongWayMark, 0).first);
         }},
        {"mode 101 above level 10: no hint",
         [&] {
             d.m_stProfile.avatarLvl = kFourOpenLevel;
             showFormation(101, 1, 2);
         },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nStrongWayTeamIndex, 0);
             // The row before ended with slot 5, so 0 here also shows that the earlier hint does
             // not survive a new entry.
             EXPECT_EQ(s->m_nStrongWayEquipSlot, 0);
             EXPECT_FALSE(shown(s->m_pStrongWayMark));
         }},
        {"mode 102: the saved return goes to the road, the last hired general, a story",
         [&] {
             d.m_stGuideJump.returnScene = SCENE_TARGET;
             // A non-null extra is planted so that the check can see mode 102 clear it along with
             // replacing the return scene.
             d.m_stGuideJump.setOwnedExtra(new int(5));
             showFormation(102, 31, 4);
         },
         [&](PetMainScene* s) {
             EXPECT_EQ(d.m_stGuideJump.returnScene, SCENE_POINTS);
             EXPECT_EQ(d.m_stGuideJump.extra, nullptr);
             EXPECT_EQ(s->m_nSelIndex, d.getLastNormalPetIndex());
             EXPECT_EQ(s->m_nSelIndex, 2);
             EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, 31);
             EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, 4);
             // The step after the one asked for: parameter 4 is the story's second key and 4 + 1 =
             // 5 is already noted.
             EXPECT_EQ(s->m_nStoryStep, 5) << "the next step is asked for when the dialog goes";
         }},
        {"mode 106: position 2 without the add mark, a story", [&] { showFormation(106, 32, 7); },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nSelIndex, 2);
             EXPECT_FALSE(s->m_bShowAddMark);
             EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, 32);
             EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, 7);
             EXPECT_EQ(s->m_nStoryGroup, 32);
         }},
        {"mode 107 with a class to take: the own hero's position",
         [&] {
             // Moves the hero from position 0 to 1, so that finding him differs from falling back
             // to the first position. The swap stays in force for the next row, whose check undoes
             // it.
             std::swap(d.m_stLoginData.team[0], d.m_stLoginData.team[1]);
             d.m_stProfile.advancePoints = 10;
             showFormation(107);
         },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nSelIndex, 1);
             EXPECT_EQ(s->m_nCurPetId, kHero);
             EXPECT_TRUE(s->m_bShowAddMark);
         }},
        {"mode 107 without one: the position stays",
         [&] {
             // Position 2 is neither the hero's place (1 after the swap) nor the default 0, so a 2
             // afterwards can only mean that the position was left alone.
             select(2);
             d.m_stProfile.advancePoints = 0;
             showFormation(107);
         },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nSelIndex, 2);
             // Puts the hero back at position 0, which the last row needs for its kHero. The check
             // above is an EXPECT, so this line runs even when that one fails.
             std::swap(d.m_stLoginData.team[0], d.m_stLoginData.team[1]);
         }},
        {"a return from the roster remembers the general shown and offers to dismiss it",
         [&] {
             select(1);
             showFormation(0, 1, 0, SCENE_PET_LIST);
         },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nSwapPetId, kStar4);
             ASSERT_NE(s->m_pOkCancelDialog, nullptr);
             EXPECT_EQ(s->m_nDialogValue, PetMainScene::kDlgDismissOk);
             EXPECT_EQ(s->m_nCancelDialogValue, PetMainScene::kDlgDismissCancel);
             // Clears the remembered general so that the rows below do not start in the middle of
             // an exchange.
             s->m_nSwapPetId = 0;
         }},
        {"another player's team in extra: shown read only", [&] { showFormation(0, 0, 2, 0, &other); },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nViewMode, 2);
             EXPECT_FALSE(d.m_bShowingOwnTeam);
             EXPECT_EQ(s->m_nCurPetId, kStar4);
             EXPECT_EQ(d.m_stTeamAllInfo.m_sUin, kStrangerUid);
             for (int id : {28, 29, 30})
                 EXPECT_FALSE(shown(sprite(id))) << id;
         }},
        {"no parameters after another team: the own team at position 0", [&] { showFormationBare(); },
         [&](PetMainScene* s) {
             EXPECT_EQ(s->m_nViewMode, 0);
             EXPECT_EQ(s->m_nSelIndex, 0);
             EXPECT_TRUE(d.m_bShowingOwnTeam);
             EXPECT_EQ(s->m_nCurPetId, kHero);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        // Fetched again after each act, since an entry may put a new scene object in place; the
        // pointer from enterFormation is not relied on here.
        PetMainScene* s = formation();
        ASSERT_NE(s, nullptr);
        row.check(s);
    }
}

// Walks the positions without a general. The fixture fills 0 to 2, and with a maximum of 4
// position 3 is open and free, 4 is the first closed one and 5 holds the substitutes.
TEST_F(PetScreenTest, EmptyPositionsShowTheFigureTheOpeningLevelOrTheSubstitutes) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    // The position numbers below rest on this value; with another maximum the blocks would test
    // different cases, so the test stops here.
    ASSERT_EQ(root()->m_pConfigManager->getCurrTeamConfMax(), 4);
    {
        SCOPED_TRACE("position 3: open and free");
        select(3);
        EXPECT_EQ(f->m_nCurPetId, 0);
        ASSERT_NE(f->m_pPetFigure, nullptr);
        EXPECT_EQ(f->m_pPetFigure->getIntValue(0), 1);
        EXPECT_TRUE(shown(f->m_pHintLabel));
        EXPECT_EQ(labelText(f->m_pHintLabel), "点击人物选择上阵镖师");
        EXPECT_TRUE(shown(f->m_pAddMark));
        EXPECT_FALSE(onScene(f->m_pOffLineTeamPanel));
        EXPECT_TRUE(f->m_pInfoList->getList().empty());
        for (int id : {28, 29, 30, 17, 11})
            EXPECT_FALSE(shown(sprite(id))) << id;
    }
    {
        SCOPED_TRACE("position 4: the first closed one names its opening level");
        select(4);
        ASSERT_NE(f->m_pPetFigure, nullptr);
        EXPECT_EQ(labelText(f->m_pHintLabel), "镖局等级" + std::to_string(kOpenLevels[3]) + "级剧情开启");
        EXPECT_FALSE(shown(f->m_pAddMark));
        EXPECT_FALSE(onScene(f->m_pOffLineTeamPanel));
        tapComponent(f->m_pPetFigure);
        screen.tick();
        EXPECT_EQ(toastText(), "未达到开启条件");
        // The same scene pointer is still current, so the tap gave its notice without leaving the
        // formation.
        EXPECT_EQ(formation(), f) << "the list of generals does not open";
    }
    {
        SCOPED_TRACE("position 5: the substitute team");
        select(5);
        EXPECT_EQ(f->m_pPetFigure, nullptr);
        EXPECT_TRUE(onScene(f->m_pOffLineTeamPanel));
        EXPECT_FALSE(shown(f->m_pHintLabel));
    }
    {
        SCOPED_TRACE("another player's empty position: the substitute team, no hint");
        TTeamAllInfo other = otherTeam(kStrangerUid);
        // f is replaced by the scene now shown. In the other team kStar4 stands at 0 and the hero
        // at 1, which makes position 2 an empty one.
        f = showFormation(0, 2, 2, 0, &other);
        EXPECT_EQ(f->m_pPetFigure, nullptr);
        EXPECT_TRUE(onScene(f->m_pOffLineTeamPanel));
        EXPECT_FALSE(shown(f->m_pHintLabel));
        EXPECT_FALSE(shown(f->m_pAddMark));
    }
}

TEST_F(PetScreenTest, AGeneralShowsItsNameEquipmentAndBeauty) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    ConfigManager& config = *root()->m_pConfigManager;
    {
        SCOPED_TRACE("the own hero: equipment kinds 1 to 3 with the own set, the placed beauty");
        EXPECT_EQ(labelText(f->m_pNameLabel), config.getSpecName(kHero));
        EXPECT_EQ(f->m_pNameLabel->getFrontColor(), static_cast<uint32_t>(config.getPetNameColor(kHero, 5)));
        EXPECT_EQ(labelText(f->m_pPowerLabel), std::to_string(kHeroPower));
        EXPECT_EQ(labelText(f->m_pLevelLabel), "Lv.30");
        EXPECT_EQ(f->m_pTypeIcon->GetSubIndex(), 0);
        EXPECT_EQ(f->m_pGradeSprite->GetSubIndex(), 0);
        for (int kind = 1; kind <= 5; ++kind) {
            SCOPED_TRACE(kind);
            CABase* slot = base(12 + kind);
            StringItem* label = f->m_vEquipLevelLabels[static_cast<size_t>(kind - 1)];
            std::vector<CAction*> here;
            // The pictures carry no equipment kind, so those of a slot are found by having exactly
            // the slot's coordinates.
            for (CAction* p : f->m_vPictures)
                if (p->getX() == slot->getX() && p->getY() == slot->getY())
                    here.push_back(p);
            if (kind <= 3) {
                ASSERT_FALSE(here.empty());
                EXPECT_TRUE(onScene(label));
                // The level comes from the last digit of the piece's id plus 3. Three consecutive
                // ids give three different levels, so a label filled from the wrong piece fails.
                EXPECT_EQ(labelText(label), "Lv." + std::to_string((kWornEquip + kind) % 10 + 3));
                EXPECT_EQ(copiesOf(here, PetMainScene::kOwnEquipMark, 0).size(), kind == 2 ? 1u : 0u);
            } else {
                EXPECT_TRUE(here.empty());
                EXPECT_FALSE(onScene(label)) << "no level without a piece";
            }
        }
        CABase* beautySlot = base(18);
        // The beauty's picture is chosen by action, its id less 1000: an id of 1003 would use
        // action 3.
        const auto beauty = copiesOf(f->m_vPictures, PetMainScene::kBeautyPicture, kPlacedBeauty - 1000);
        ASSERT_EQ(beauty.size(), 1u);
        EXPECT_EQ(beauty[0]->getX(), beautySlot->getX() - 1);
        EXPECT_EQ(beauty[0]->getY(), beautySlot->getY() + 3);
        const auto own = copiesOf(f->m_vPictures, PetMainScene::kOwnBeautyMark, 0);
        ASSERT_EQ(own.size(), 1u) << "the hero's own beauty";
        EXPECT_EQ(own[0]->getX(), beautySlot->getX() - 1);
        // Same column as the picture but 25 higher: the picture is 3 below the slot's top and the
        // mark 22 above it.
        EXPECT_EQ(own[0]->getY(), beautySlot->getY() - 22);
    }
    {
        SCOPED_TRACE("a hired general of star 4: kinds 1 and 4, its own colour and type");
        select(1);
        EXPECT_EQ(labelText(f->m_pNameLabel), config.getSpecName(kStar4));
        EXPECT_EQ(f->m_pNameLabel->getFrontColor(), static_cast<uint32_t>(config.getPetNameColor(kStar4, 4)));
        EXPECT_EQ(f->m_pTypeIcon->GetSubIndex(), 1);
        EXPECT_EQ(f->m_pGradeSprite->GetSubIndex(), 1);
        EXPECT_EQ(labelText(f->m_pLevelLabel), "Lv.20");
        EXPECT_TRUE(onScene(f->m_vEquipLevelLabels[0]));
        // Labels are indexed by kind less 1, so kinds 1 and 4 are entries 0 and 3, and entry 1
        // must have lost the label that the hero's kind 2 had put on the scene.
        EXPECT_FALSE(onScene(f->m_vEquipLevelLabels[1]));
        EXPECT_TRUE(onScene(f->m_vEquipLevelLabels[3]));
        EXPECT_TRUE(copiesOf(f->m_vPictures, PetMainScene::kOwnEquipMark, 0).empty());
        EXPECT_TRUE(copiesOf(f->m_vPictures, PetMainScene::kBeautyPicture, kPlacedBeauty - 1000).empty())
            << "the beauty is position 0's";
    }
    {
        SCOPED_TRACE("another player's own hero goes by the stored nick in its appearance's colour");
        // Stored before the scene opens and under the same uid as the team, since the name is
        // looked up by that uid when the general is shown.
        data()->saveHotData(hotData(kStrangerUid, kStrangerNick, "0"));
        TTeamAllInfo other = otherTeam(kStrangerUid);
        f = showFormation(0, 1, 2, 0, &other);
        EXPECT_EQ(f->m_nCurPetId, kHero);
        EXPECT_EQ(labelText(f->m_pNameLabel), kStrangerNick);
        EXPECT_EQ(f->m_pNameLabel->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(3)));
        EXPECT_EQ(labelText(f->m_pPowerLabel), "3100");
    }
}

// Covers the three lock sprites, 14 to 16, and the pictures laid over the skill rectangles, which
// differ between the hero (books only) and a hired general (skills, covers, then books).
TEST_F(PetScreenTest, SkillSlotsShowLocksSkillsAndBooks) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    struct Lock {
        int16_t state;
        int frames[3];
    } locks[] = {{1, {0, 0, 0}}, {2, {1, 1, 1}}, {3, {0, 1, 1}}, {4, {0, 0, 1}}, {0, {1, 1, 1}}};
    for (const Lock& l : locks) {
        SCOPED_TRACE(l.state);
        data()->m_stLoginData.generals[kHero].general.bookSlots = l.state;
        // Selecting the position again makes the scene read the changed state; writing to the
        // model alone is not expected to redraw anything.
        select(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sprite(14 + i)->GetSubIndex(), l.frames[i]) << 14 + i;
    }
    {
        SCOPED_TRACE("the hero's books: the worn one's skill, empty entries action 0");
        const auto rect = f->m_vSkillRects[0];
        // The loop above ended on state 0, with frame 1 on all three sprites, yet three pictures
        // are there: their number follows the worn list and not the lock state.
        ASSERT_EQ(f->m_vSkillPictures.size(), 3u) << "one per entry of the worn list";
        EXPECT_EQ(f->m_vSkillPictures[0]->getX(), rect.left + 5);
        EXPECT_EQ(f->m_vSkillPictures[0]->getY(), rect.top + 5);
        EXPECT_EQ(copiesOf(f->m_vSkillPictures, PetMainScene::kSkillPicture, 52).size(), 1u);
        EXPECT_EQ(copiesOf(f->m_vSkillPictures, PetMainScene::kSkillPicture, 0).size(), 2u);
    }
    {
        SCOPED_TRACE("a hired general: four species skills, the unlearned ones covered, two books");
        // Must be written before select(1), which builds the pictures. Three entries are given but
        // only two book pictures are expected.
        data()->m_stLoginData.generals[kStar4].general.books = {kIdleBook, 0, kWornBook};
        select(1);
        const auto covers = copiesOf(f->m_vSkillPictures, PetMainScene::kLockedSkillOverlay, 0);
        EXPECT_EQ(covers.size(), 3u) << "skill 303 agrees with the learned 403";
        for (CAction* c : covers)
            EXPECT_NE(c->getX(), f->m_vSkillRects[2].left);
        EXPECT_EQ(f->m_vSkillPictures.size(), 4u + 3u + 2u) << "four skills, three covers, two books";
        const auto rect4 = f->m_vSkillRects[4];
        const auto rect5 = f->m_vSkillRects[5];
        const auto last = f->m_vSkillPictures.size();
        // Books are added after skills and covers, so of the 9 pictures the last two, 7 and 8, are
        // the books in rectangles 4 and 5.
        EXPECT_EQ(f->m_vSkillPictures[last - 2]->getX(), rect4.left + 5);
        EXPECT_EQ(f->m_vSkillPictures[last - 1]->getX(), rect5.left + 5);
        EXPECT_EQ(sprite(14)->GetSubIndex(), 0);
        EXPECT_EQ(sprite(16)->GetSubIndex(), 1) << "book slot state 0";
        EXPECT_EQ(f->m_vLearnedSkills, std::vector<int16_t>{kLearnedSkill});
    }
}

TEST_F(PetScreenTest, TheButtonsStandByTheGeneralShown) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    CABase* list = base(21);
    const int w29 = sprite(29)->getWidth();
    EXPECT_FALSE(shown(sprite(28)));
    EXPECT_TRUE(shown(sprite(29)));
    // A single button is centred over the list: with a list 300 wide and a button of 100 it starts
    // 100 in.
    EXPECT_EQ(sprite(29)->getX(), list->getX() + (list->getWidth() - w29) / 2);
    EXPECT_EQ(sprite(31)->GetSubIndex(), 0);
    EXPECT_FALSE(shown(f->m_pNormalPetSprite));
    select(1);
    // Two buttons leave three equal gaps. With a list of 300 and buttons of 90 the gap is 40, so
    // they start at 40 and at 90 + 80 = 170. The width of sprite 29 is used for both.
    const int e = (list->getWidth() - 2 * w29) / 3;
    EXPECT_TRUE(shown(sprite(28)));
    EXPECT_EQ(sprite(28)->getX(), list->getX() + e);
    EXPECT_EQ(sprite(29)->getX(), list->getX() + w29 + 2 * e);
    EXPECT_EQ(sprite(31)->GetSubIndex(), 1);
    EXPECT_TRUE(shown(f->m_pNormalPetSprite));
}

TEST_F(PetScreenTest, TheInformationListHoldsItsRowsInOrderAndKeepsItsOffset) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    // Gives a collapsed header's sprite object, or 0 for a row that is not a CAction, such as an
    // expanded section.
    auto headerOf = [&](Component* c) { return dynamic_cast<CAction*>(c) != nullptr ? c->getIntValue(0) : 0; };
    {
        SCOPED_TRACE("the own hero: no class-up section, its own aptitude header");
        const auto& rows = f->m_pInfoList->getList();
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_NE(dynamic_cast<PetGroupInfo*>(rows[0]), nullptr);
        EXPECT_EQ(dynamic_cast<CAction*>(rows[1]), nullptr) << "the stat block";
        EXPECT_EQ(headerOf(rows[2]), PetMainScene::kLvExpHeader);
        EXPECT_EQ(headerOf(rows[3]), PetMainScene::kHeroGeniusHeader);
        EXPECT_EQ(headerOf(rows[4]), PetMainScene::kChnlHeader);
    }
    {
        SCOPED_TRACE("a tap on the level header expands it and scrolls it to the top as far as the list allows");
        List* list = f->m_pInfoList;
        // A copy, not a reference, because the tap below rebuilds the list.
        const auto rows = list->getList();
        int y = 0;
        for (size_t i = 0; i < 2; ++i)
            y += rows[i]->getHeight();
        // The tap is a real one at screen coordinates, so a header below the visible part could
        // not be hit.
        ASSERT_LT(y + 10, list->getHeight()) << "the header stands in the list's view";
        tapAt(list->getX() + 10, list->getY() + y - list->m_nViewPortY, rows[2]->getWidth() - 20, rows[2]->getHeight());
        screen.tick();
        EXPECT_TRUE(f->m_bLvExpOpen);
        const auto& expanded = f->m_pInfoList->getList();
        // Still five: the expanded section takes its header's place at index 2 and does not add a
        // row.
        ASSERT_EQ(expanded.size(), 5u);
        EXPECT_NE(dynamic_cast<PetLvExpInfo*>(expanded[2]), nullptr);
        int sum = 0;
        for (Component* r : expanded)
            sum += r->getHeight();
        // The offset is the header's top, limited to what can scroll. With rows of 700 in a list
        // of 400 the limit is 300: a header at 250 gives 250, one at 350 gives 300.
        EXPECT_EQ(list->m_nViewPortY, std::min(std::max(0, sum - list->getHeight()), y));
        // The open flag outlives a change of general, so it is cleared and the list rebuilt before
        // the next block counts collapsed headers.
        f->m_bLvExpOpen = false;
        select(0);
    }
    {
        SCOPED_TRACE("a star-3 general: the class-up header's locked look");
        select(2);
        const auto& rows = f->m_pInfoList->getList();
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(headerOf(rows[3]), PetMainScene::kGeniusHeader);
        EXPECT_EQ(headerOf(rows[5]), PetMainScene::kClassUpHeader);
        EXPECT_EQ(rows[5]->getHeight(), sizeOf(PetMainScene::kClassUpHeader, 2).second);
        // The locked header still takes taps; only its look, action 2, differs.
        EXPECT_TRUE(rows[5]->Component::m_bClickable);
    }
    {
        SCOPED_TRACE("star 4 expanded: the class-up row, scrolled to it as far as the list allows");
        f->m_bClassUpOpen = true;
        f->m_bLvExpOpen = true;
        ORVL::TGeneralInfo g;
        select(1);
        ASSERT_TRUE(f->currentGeneral(g));
        // The second argument names the row to scroll to, counted from 1: 6 is rows[5], the
        // class-up section. With 0 the list is rebuilt without scrolling to a row.
        f->refreshPetInfoList(g, 6);
        const auto& rows = f->m_pInfoList->getList();
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_NE(dynamic_cast<PetClassUp*>(rows[5]), nullptr);
        EXPECT_NE(dynamic_cast<PetLvExpInfo*>(rows[2]), nullptr);
        int sum = 0, before = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            sum += rows[i]->getHeight();
            if (i < 5)
                before += rows[i]->getHeight();
        }
        const int max = std::max(0, sum - f->m_pInfoList->getHeight());
        // Without overflow every offset would be limited to 0 and the checks below would pass
        // without showing anything.
        ASSERT_GT(max, 0) << "the fixture's rows overflow the list";
        EXPECT_EQ(f->m_pInfoList->m_nViewPortY, std::min(max, before));
        const int offset = f->m_pInfoList->m_nViewPortY;
        f->refreshPetInfoList(g, 0);
        EXPECT_EQ(f->m_pInfoList->m_nViewPortY, offset) << "a plain refresh keeps the offset";
        f->m_bLvExpOpen = false;
        f->m_bClassUpOpen = false;
        f->refreshPetInfoList(g, 0);
        int shorter = 0;
        for (Component* r : f->m_pInfoList->getList())
            shorter += r->getHeight();
        // Collapsing two sections lowers the limit. An offset of 300 over rows that now total 500
        // in a list of 400 must drop to 100, or the view would run past the last row.
        EXPECT_EQ(f->m_pInfoList->m_nViewPortY, std::min(offset, std::max(0, shorter - f->m_pInfoList->getHeight())))
            << "a shorter list pulls the offset back";
    }
    {
        SCOPED_TRACE("the rows taken out wait for the next rebuild");
        EXPECT_EQ(f->m_vRemovedRows.size(), 6u);
        select(1);
        // Six again and not twelve: each rebuild lets go of the rows kept from the one before and
        // keeps only those it has just taken out.
        EXPECT_EQ(f->m_vRemovedRows.size(), 6u) << "the previous rebuild's rows";
    }
}

} // namespace pettest
