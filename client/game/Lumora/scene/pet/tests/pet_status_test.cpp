// The formation's status lines and buttons, the recruiting event banner and the
// hint marks, on the real client after the login road on "play".
#include "pet_screen.h"

#include <algorithm>

#include "ConfigManager.h"
#include "EventsFixtures.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace pettest {

using namespace petfix;

namespace {
// The colours are decimal ARGB: 4294962587 is 0xFFFFED9B, the yellow that the run check further
// down names in hex, and 4294967295 is opaque white. The tags are compared as text, so a change of
// size or colour in the scene's markup fails the label checks as surely as a change of wording.
const std::string kKey18 = "[meta fontSize=\"18\" fontColor=\"4294962587\" /]";
const std::string kWhite18 = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
} // namespace

// Starts on the player's own team, whose status line carries the team's power, then shows other
// teams and checks that the two lines and the eight buttons change with the team, and finally how
// a typed nick is drawn.
TEST_F(PetScreenTest, StatusLinesAndButtonsFollowTheTeamShown) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    ConfigManager& config = *root()->m_pConfigManager;
    EXPECT_EQ(labelText(f->m_pStatusLabel), kKey18 + "镖队战力" + kWhite18 + std::to_string(data()->getTotalScore()));
    // Ties the number in the line above to the fixture: the total is the sum of the three
    // generals' powers, so a general added to the fixture team must be added here too.
    EXPECT_EQ(data()->getTotalScore(), kHeroPower + kStar4Power + kStar3Power);
    EXPECT_EQ(labelText(f->m_pSourceLabel), "");

    // The member mode is handed to showFormation as arg2, not as its mode argument, which stays 0
    // for the whole table. The own team comes last, so its buttons have to reappear after three
    // teams that hid them.
    struct Row {
        int mode;
        const char* uid;
        std::string line1, line2;
        // Shown: cultivate 29, owned 4, souls 3, change 28, remove 5, add 7, beauties 6, one-key 30.
        bool buttons[8];
    } rows[] = {
        {1,
         kFriendUid,
         kKey18 + kFriendNick + kWhite18 + "(" + kFriendUid + ")",
         kKey18 + "闯荡关卡" + kWhite18 + config.getPveMapPosName(1, 1),
         {false, false, false, false, false, false, false, false}},
        {2,
         kStrangerUid,
         kKey18 + kStrangerNick + kWhite18 + "(" + kStrangerUid + ")",
         kKey18 + "闯荡关卡" + kWhite18 + config.getPveMapPosName(0, 0),
         {false, false, false, false, false, true, true, false}},
        {3,
         kStrangerUid,
         kKey18 + kStrangerNick + kWhite18 + "(" + kStrangerUid + ")",
         kKey18 + "闯荡关卡" + kWhite18 + config.getPveMapPosName(0, 0),
         {false, false, false, false, false, true, true, false}},
        {0, "", "", "", {true, true, true, true, false, false, false, true}},
    };
    // Same order as the columns of buttons: column 0 is sprite 29, column 3 is sprite 28.
    // Reordering one without the other checks the wrong button.
    const int ids[8] = {29, 4, 3, 28, 5, 7, 6, 30};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        // The scene gets this team by address through the extra parameter, so it is a named local
        // that outlives the call. The own-team row builds one as well but does not pass it.
        TTeamAllInfo other = otherTeam(r.uid);
        // A hired general is shown, so that the change button may stand.
        f = r.mode == 0 ? showFormation(0, 1, 0) : showFormation(0, 0, r.mode, 0, &other);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(shown(sprite(ids[i])), r.buttons[i]) << ids[i];
        // The own-team row is checked for its buttons alone; its status line was compared before
        // the table.
        if (r.mode != 0) {
            EXPECT_EQ(labelText(f->m_pStatusLabel), r.line1);
            EXPECT_EQ(labelText(f->m_pSourceLabel), r.line2);
        }
    }
    {
        SCOPED_TRACE("a stranger's campaign position from hot data value 8");
        data()->saveHotData(hotData(kStrangerUid, kStrangerNick, "1703"));
        TTeamAllInfo other = otherTeam(kStrangerUid);
        f = showFormation(0, 0, 2, 0, &other);
        // The stored value splits into map and position by hundreds: "1703" gives map 17, position
        // 3. The label is then compared with the same function's result, which shows that the
        // scene reads the value from the stranger's hot data.
        EXPECT_EQ(f->getMapAndPos("1703"), kKey18 + "闯荡关卡" + kWhite18 + config.getPveMapPosName(17, 3));
        EXPECT_EQ(labelText(f->m_pSourceLabel), f->getMapAndPos("1703"));
    }
    {
        SCOPED_TRACE("another player's nick as typed: the status line's own run and the hero's name");
        const int nameSize = f->m_pNameLabel->getFontHeight();
        const uint32_t appearance3 = static_cast<uint32_t>(ConfigManager::getColorByLevel(3));
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            data()->saveHotData(hotData(kStrangerUid, t.typed, "0"));
            TTeamAllInfo other = otherTeam(kStrangerUid);
            f = showFormation(0, 1, 2, 0, &other);
            // The name is drawn in the colour of appearance level 3, which is expected for the
            // hero, so the test stops here if position 1 of the other team holds someone else.
            ASSERT_EQ(f->m_nCurPetId, kHero);
            // Compares drawn runs rather than raw text: the nick must come out as one run in the
            // key colour, followed by the uid in white, whatever was typed. Markup taken from the
            // nick would split or recolour these runs.
            EXPECT_EQ(ScreenHarness::textRuns(f->m_pStatusLabel),
                      ScreenHarness::wrappedAsDrawn(f->m_pStatusLabel,
                                                    {{t.shown, 18, 0xFFFFED9Bu, 1},
                                                     {std::string("(") + kStrangerUid + ")", 18, 0xFFFFFFFFu, 1}}));
            EXPECT_EQ(ScreenHarness::textRuns(f->m_pNameLabel),
                      ScreenHarness::typedRuns(f->m_pNameLabel, t, nameSize, appearance3));
        }
    }
}

// The steps build on one another: map progress first, then the claimed flag, then the tap, which
// changes what later showings of the formation offer. Moving a block changes the expected banner.
TEST_F(PetScreenTest, TheEventBannerAdvertisesTheFirstOpenUnfinishedEventOnce) {
    const std::string green16 = "[meta fontSize=\"16\" fontColor=\"4278255360\" /]";
    const std::string white16 = "[meta fontSize=\"16\" fontColor=\"4294967295\" /]";
    // The events hub keeps its placeholder in this case: the button's parameters are read.
    SceneRegistry::registerScene(SCENE_BUISINESS, {});
    petfix::FormationOptions options;
    // Leaves the opening maps unpassed so that the test itself can move the progress across the
    // threshold.
    options.passedOpeningMaps = false;
    PetMainScene* f = enterFormation(options);
    ASSERT_NE(f, nullptr);
    CommData& d = *data();
    EventsFixtures::addOpenChainActive(d, 7, kChainEvent7);
    EventsFixtures::addOpenChainActive(d, 6, kChainEvent6);
    {
        SCOPED_TRACE("map 3 position 4 not passed: hidden while events run");
        // Positions count from 0, so a passedCount of 4 covers positions 0 to 3 and leaves
        // position 4 open; 5 is the first value that includes it.
        d.m_stProfile.pveStat.maps[3].passedCount = 4;
        // Selecting the position again refreshes the formation; the edited data does not reach the
        // banner checks without it.
        select(0);
        EXPECT_EQ(labelText(f->m_pEventLabel), "");
        EXPECT_FALSE(shown(f->m_pEventButton));
    }
    d.m_stProfile.pveStat.maps[3].passedCount = 5;
    {
        SCOPED_TRACE("7 and 6 open, 7 finished: hidden, 6 is not tried");
        // A claimed event 7 still takes the banner's turn: the choice stops there with nothing to
        // show instead of moving on to 6.
        d.m_stProfile.chainActives[kChainEvent7].claimed = true;
        select(0);
        EXPECT_EQ(labelText(f->m_pEventLabel), "");
        EXPECT_FALSE(shown(f->m_pEventButton));
    }
    {
        SCOPED_TRACE("7 open and unfinished");
        // Must be undone before the tap below, which needs a visible button.
        d.m_stProfile.chainActives[kChainEvent7].claimed = false;
        select(0);
        EXPECT_EQ(labelText(f->m_pEventLabel), green16 + "一统天下" + white16 + "活动进行中");
        EXPECT_TRUE(shown(f->m_pEventButton));
    }
    {
        SCOPED_TRACE("its button opens the event scene with arg2 15, and 7's banner is gone for the run");
        ASSERT_TRUE(screen.tapSprite(f, 32));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_BUISINESS);
        ASSERT_TRUE(placeholder()->hasShownPara());
        EXPECT_EQ(placeholder()->getShownPara().arg2, 15);
        EXPECT_EQ(history().back(), SCENE_BUISINESS) << "pushed";
        // Unlike a claimed event, a tapped one is passed over: 7 is still open and unfinished, yet
        // the banner now names 6.
        f = showFormation(100);
        EXPECT_EQ(labelText(f->m_pEventLabel), green16 + "广集贤士" + white16 + "活动进行中")
            << "the next open event takes its place";
    }
    {
        SCOPED_TRACE("another player's team shows no banner");
        TTeamAllInfo other = otherTeam(kStrangerUid);
        // Event 6 is still open, unfinished and untapped here, so the banner can be hidden only
        // because the team is another player's.
        f = showFormation(0, 0, 2, 0, &other);
        EXPECT_EQ(labelText(f->m_pEventLabel), "");
        EXPECT_FALSE(shown(f->m_pEventButton));
    }
}

TEST_F(PetScreenTest, HintMarksPointAtWhatCanBeImproved) {
    PetMainScene* f = enterFormation();
    ASSERT_NE(f, nullptr);
    CommData& d = *data();
    // Marks are told apart by the action they were copied from: 0 for an empty slot with something
    // to place, 1 for a book slot, 2 for a better piece in store.
    auto marks = [&](int action) { return copiesOf(f->m_vGuideActions, PetMainScene::kGuideMark, action); };
    auto at = [&](const std::vector<CAction*>& all, int x, int y) {
        return std::count_if(all.begin(), all.end(), [&](CAction* m) { return m->getX() == x && m->getY() == y; });
    };
    // Top left corner of a mark centred on a slot and then lifted. With a slot 60 high, a mark 20
    // high and a raise of 10, y is the slot's y + 20 - 10.
    auto centredRaised = [&](CABase* slot, CAction* m, int raise) {
        return std::make_pair(slot->getX() + (slot->getWidth() - m->getWidth()) / 2,
                              slot->getY() + (slot->getHeight() - m->getHeight()) / 2 - raise);
    };
    {
        SCOPED_TRACE("the own hero at position 0");
        EXPECT_FALSE(shown(f->m_pGuideArrow)) << "no class to take";
        // Kind 1 has a better piece stored: the better mark at the slot's top right.
        const auto better = marks(2);
        ASSERT_EQ(better.size(), 1u);
        CABase* slot1 = base(13);
        // The mark's middle sits on the slot's right edge, so half of it sticks out.
        EXPECT_EQ(better[0]->getX(), slot1->getX() + slot1->getWidth() - better[0]->getWidth() / 2);
        EXPECT_EQ(better[0]->getY(), slot1->getY() - 10);
        // Kind 5 is empty with a piece stored: the place mark, raised by 10; kind 3's
        // stored piece is worse, kind 4 has nothing stored; the beauty is placed.
        const auto place = marks(0);
        ASSERT_EQ(place.size(), 1u);
        const auto p = centredRaised(base(17), place[0], 10);
        EXPECT_EQ(place[0]->getX(), p.first);
        EXPECT_EQ(place[0]->getY(), p.second);
        // Book slot state 2 opens three slots, two empty; book 602 brings a new skill kind.
        const auto books = marks(1);
        ASSERT_EQ(books.size(), 2u);
        // Slot 0 is taken, so the two marks belong to slots 1 and 2, centred in their rectangles
        // and lifted by 2.
        for (int j : {1, 2}) {
            const orect& r = f->m_vSkillRects[static_cast<size_t>(j)];
            EXPECT_EQ(at(books, r.left + (r.getw() - books[0]->getWidth()) / 2,
                         r.top + (r.geth() - books[0]->getHeight()) / 2 - 2),
                      1)
                << j;
        }
    }
    {
        SCOPED_TRACE("an idle book of another attack kind than the hero's marks nothing; of its own kind, both slots");
        // A reference into the configuration, so setting the kind changes what the next select
        // reads. It ends at 0, with which the book still counts for the general checked further
        // down.
        ORVL::TEscotericaLvlCF& idleBook = d.m_stConfData.escotericaLvlsByBook.at(kIdleBook).at(0);
        ASSERT_EQ(d.m_stConfData.speciesInfos.at(kHero).attackType, 1);
        for (const auto& [kind, marked] : {std::make_pair(2, size_t(0)), std::make_pair(1, size_t(2))}) {
            idleBook.attackKind = kind;
            select(0);
            EXPECT_EQ(marks(1).size(), marked) << "attack kind " << kind;
        }
        idleBook.attackKind = 0;
        select(0);
    }
    {
        SCOPED_TRACE("the own hero that can take its next class: the arrow on cultivate");
        // With these points the arrow absent in the first block appears; nothing else was changed
        // for it.
        d.m_stProfile.advancePoints = 10;
        select(0);
        ASSERT_TRUE(shown(f->m_pGuideArrow));
        EXPECT_EQ(f->m_pGuideArrow->getX(), sprite(29)->getX());
        // The arrow shares the button's left edge and overlaps its top by half the arrow's height.
        EXPECT_EQ(f->m_pGuideArrow->getY(), sprite(29)->getY() - f->m_pGuideArrow->getHeight() / 2);
    }
    {
        SCOPED_TRACE("a general below the bench's best star: the arrow on change; no beauty, one free");
        select(1);
        ASSERT_TRUE(shown(f->m_pGuideArrow));
        EXPECT_EQ(f->m_pGuideArrow->getX(), sprite(28)->getX());
        const auto place = marks(0);
        // The beauty slot, and kinds 3 and 5 empty with pieces stored.
        ASSERT_EQ(place.size(), 3u);
        const auto b = centredRaised(base(18), place[0], 10);
        EXPECT_EQ(at(place, b.first, b.second), 1);
        EXPECT_EQ(marks(2).size(), 1u) << "kind 1 has a better piece in store";
        EXPECT_EQ(marks(1).size(), 1u) << "its one open book slot is empty";
        // Three place marks, one better mark and one book mark make the five, so no slot carries a
        // second mark or one of another kind.
        EXPECT_EQ(f->m_vGuideActions.size(), 5u) << "never two marks on a slot";
    }
    {
        SCOPED_TRACE("a top-star general gets no arrow; nothing of the previous general stays");
        data()->m_stLoginData.generals[kStar4].star = 5;
        // Fills the first book slot, the one open to this general; the 0 leaves the second empty,
        // and it must get no mark.
        data()->m_stLoginData.generals[kStar4].general.books = {kWornBook, 0};
        select(1);
        EXPECT_FALSE(shown(f->m_pGuideArrow));
        for (CAction* m : f->m_vGuideActions)
            EXPECT_TRUE(onScene(m));
        EXPECT_TRUE(marks(1).empty()) << "a hired general's only open slot is taken";
    }
    {
        SCOPED_TRACE("an idle book whose skill kind the species has marks nothing");
        // Removes the second stored book, so the list needs at least two entries. The hero's two
        // slots are still empty, but the book left behind adds no new skill kind.
        d.m_stLoginData.prestiges[kBookSect].books.erase(d.m_stLoginData.prestiges[kBookSect].books.begin() + 1);
        select(0);
        EXPECT_TRUE(marks(1).empty());
    }
    {
        SCOPED_TRACE("another player's team gets no mark");
        TTeamAllInfo other = otherTeam(kStrangerUid);
        f = showFormation(0, 0, 2, 0, &other);
        EXPECT_TRUE(f->m_vGuideActions.empty());
        EXPECT_FALSE(shown(f->m_pGuideArrow));
    }
}

} // namespace pettest
