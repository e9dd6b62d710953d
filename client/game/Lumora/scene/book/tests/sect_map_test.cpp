// The sect map on the real client after the login road on "play": the two
// static rules and the home's sect-book dot that follows them; then, in one
// client, the cells (which records make one, their slots, marks, labels and
// frames), the drag and fling by real touches with the tracker's velocity, the
// clamp and the kept offset, the fight entry, the taps and keys, the painted
// ground and the tutorial's story on the real story player.
#include "sects_screen.h"

#include <algorithm>

#include "CAction.h"
#include "CSprite.h"
#include "ConfDefs.h"
#include "ShellPanels.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "app_render.h"
#include "HelpPageCheck.h"

namespace sectstest {
namespace {

class SectsMapTest : public SectsScreenTest {
protected:
    // Builds a record holding the given books, each at level 1; by default it holds none.
    ORVL::TPrestigeInfo record(int32_t prestige, std::vector<int32_t> books = {}) {
        ORVL::TPrestigeInfo r;
        r.prestige = prestige;
        for (int32_t id : books) {
            ORVL::TEscotericaLvl b;
            b.bookId = id;
            b.level = 1;
            r.books.push_back(b);
        }
        return r;
    }
    static ORVL::TPrestigeLvlCF row(int32_t need, int32_t book) {
        ORVL::TPrestigeLvlCF r;
        r.prestigeNeed = need;
        r.bookId = book;
        return r;
    }
};

TEST_F(SectsMapTest, StaticRules) {
    ASSERT_TRUE(enterPlay());
    CNewHomeScene* h = home();
    ASSERT_NE(h, nullptr);
    // A reference to the client's live data, so what the rows write here is what the static rules
    // read.
    CommData& d = *data();
    const int32_t sect = 105;
    {
        SCOPED_TRACE("isNewSects: only a value above 0");
        const struct {
            bool present;
            int32_t value;
            bool isNew;
        } rows[] = {{false, 0, false}, {true, 1, true}, {true, 2, true}, {true, 0, false}, {true, -1, false}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(r.present) + "/" + std::to_string(r.value));
            // Cleared for each row, so that the first one tests a sect with no entry and not one
            // left over from the row before.
            d.m_mapNewSects.clear();
            if (r.present)
                d.m_mapNewSects[sect] = r.value;
            EXPECT_EQ(BookScene::isNewSects(sect), r.isNew);
        }
        d.m_mapNewSects.clear();
    }
    {
        SCOPED_TRACE("hasBookCanLearn over rows needing 0, 100 and 300 for books 1, 2 and 3");
        // A row offers a book when its need is reached and the book is not held. With books 1 and
        // 2 at 299 the rows for 0 and 100 are used up and 300 is out of reach, so there is nothing
        // to learn; one more point opens book 3.
        d.m_stConfData.prestigeLvlsBySect[sect] = {row(0, 1), row(100, 2), row(300, 3)};
        const struct {
            const char* name;
            bool held;
            int32_t prestige;
            std::vector<int32_t> books;
            bool learn;
        } rows[] = {{"no record (prestige 0)", false, 0, {}, true},
                    {"book 1 at 50", true, 50, {1}, false},
                    {"book 1 at 100", true, 100, {1}, true},
                    {"books 1 and 2 at 299", true, 299, {1, 2}, false},
                    {"books 1 and 2 at 300", true, 300, {1, 2}, true},
                    {"a record without books, below every row", true, -1, {}, false}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            // Erased first, so that the row without a record really has none; the rule then counts
            // prestige 0, which still reaches the row needing 0.
            d.m_stLoginData.prestiges.erase(sect);
            if (r.held)
                d.m_stLoginData.prestiges[sect] = record(r.prestige, r.books);
            EXPECT_EQ(BookScene::hasBookCanLearn(sect), r.learn);
        }
        // A held record stays in place, so the two results below come from the rows alone.
        d.m_stLoginData.prestiges[sect] = record(0);
        d.m_stConfData.prestigeLvlsBySect[sect].clear();
        EXPECT_FALSE(BookScene::hasBookCanLearn(sect)) << "an empty row list";
        d.m_stConfData.prestigeLvlsBySect.erase(sect);
        EXPECT_FALSE(BookScene::hasBookCanLearn(sect)) << "a sect without rows";
    }
    {
        SCOPED_TRACE("the home's sect-book dot follows them (map 7 stage 4 passed, no pending event)");
        // The map 7 count and the empty event list hold the other conditions still, so that the
        // dot moves with the two rules alone.
        d.m_stProfile.pveStat.maps[7].passedCount = 5;
        d.m_stProfile.triggerEvent.pendingEvents.clear();
        ORVL::TSectsCF row105;
        row105.id = sect;
        // A single configured sect keeps any other from raising the dot.
        d.m_stConfData.sects = {row105};
        d.m_stConfData.prestigeLvlsBySect[sect] = {row(100, 1)};
        d.m_stLoginData.prestiges = {{sect, record(50)}};
        EXPECT_EQ(h->checkGroupSectNeedTip(), 0) << "neither rule";
        d.m_mapNewSects[sect] = 1;
        EXPECT_EQ(h->checkGroupSectNeedTip(), 1) << "new";
        // Set to 0 instead of erased: the entry is still there but no longer counts as new, so the
        // next result rests on the book.
        d.m_mapNewSects[sect] = 0;
        d.m_stLoginData.prestiges[sect].prestige = 100;
        EXPECT_EQ(h->checkGroupSectNeedTip(), 1) << "a book to learn";
    }
}

// The blocks share one client and run in order: s, map, the profile and the configuration carry
// over from one to the next, so a block moved or removed can change what a later one sees.
TEST_F(SectsMapTest, SectMap) {
    ASSERT_TRUE(enterPlay());
    // The scenes around the sect map become placeholders that keep the parameter they were shown
    // with, which the rows below read back.
    placeholdersAround();
    CommData& d = *data();
    ORVL::TConfData& conf = d.m_stConfData;
    auto& prestiges = d.m_stLoginData.prestiges;
    // These are references into the live data; assigning a new list replaces the contents in place
    // and leaves them valid.
    auto& pending = d.m_stProfile.triggerEvent.pendingEvents;
    BookScene* s = showSects();
    ASSERT_NE(s, nullptr);
    // Fetched once and used to the end, although the scene is left and shown again many times, so
    // the test counts on the client keeping the same map.
    SectMap* map = sectMap();
    ASSERT_NE(map, nullptr);

    {
        SCOPED_TRACE("cells: in key order, none for keys 0 and 100 or an unconfigured sect; the slots");
        prestiges = {{0, record(10)},      {100, record(10)},      {101, record(10)}, {102, record(10)},
                     {105, record(10)},    {109, record(10)},      {120, record(10)}};
        s->refresh();
        // Seven records leave four cells: 0 and 100 are skipped as keys, 120 for want of a
        // configured sect.
        EXPECT_EQ(cellSects(), (std::vector<int32_t>{101, 102, 105, 109}));
        EXPECT_EQ(map->getListSize(), 4);
        auto slot = [&](int id) { return map->m_pMapWindow->getBaseInLayout(0, id); };
        const struct {
            int32_t sect;
            // Sects 105 and 101 are both expected in slot 0, so two cells may lie on the same
            // spot.
            int slot;
        } slots[] = {{105, 0}, {102, 1}, {109, 7}, {101, 0}};
        for (const auto& c : slots) {
            SCOPED_TRACE(c.sect);
            BookAreaItem* cell = cellOf(c.sect);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(slot(c.slot), nullptr);
            // The slot's x is compared with the value stored in the cell, because the cell's own x
            // also carries the scroll offset. The map scrolls sideways only, so y can be compared
            // directly.
            EXPECT_EQ(cell->getIntValue(BookAreaItem::kValueX), slot(c.slot)->getX());
            EXPECT_EQ(cell->getY(), slot(c.slot)->getY());
            EXPECT_EQ(cell->getWidth(), slot(c.slot)->getWidth());
            EXPECT_EQ(cell->getHeight(), slot(c.slot)->getHeight());
        }
        // The index counts from 0 among the cells made: 101, 102, then 105.
        EXPECT_EQ(cellOf(105)->getIntValue(BookAreaItem::kValueIndex), 2);
        EXPECT_EQ(SectMap::slotOf(120), 0) << "an unknown sect takes slot 0";
    }
    {
        SCOPED_TRACE("the books label, the prestige picture by row, the emblem by sect");
        prestiges = {{105, record(120, {1051, 1052})}, {109, record(0)}};
        s->refresh();
        BookAreaItem* cell = cellOf(105);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->m_pBooksText), "已学秘籍 2/4");
        ASSERT_NE(cell->m_pAreaSprite, nullptr);
        // The frame is the number of the reached row plus one, which leaves frame 0 for a sect
        // below the first row. Prestige 120 passes the need of 50 in row 0 and gives frame 1.
        EXPECT_EQ(cell->m_pAreaSprite->GetSubIndex(), 1) << "row 0 reached (50): frame 0 + 1";
        EXPECT_EQ(cell->getScene()->GetSprite(BookAreaItem::kEmblemSprite)->GetSubIndex(), 5);
        EXPECT_EQ(cellOf(109)->m_pAreaSprite->GetSubIndex(), 0) << "below the first row: frame 0";
        EXPECT_EQ(text(cellOf(109)->m_pBooksText), "已学秘籍 0/4");
    }
    {
        SCOPED_TRACE("marks: with a pending event every cell shows only the event mark; else learnable beats new");
        // 105 learnable and new, 109 new only, 102 neither.
        prestiges = {{102, record(0)}, {105, record(120)}, {109, record(0)}};
        d.m_mapNewSects = {{105, 1}, {109, 1}};
        // Joins the names of all visible marks, so two marks showing together would read
        // "learnnew" and fail; the rows thus also check that the marks exclude one another.
        auto shown = [](BookAreaItem* c) {
            return std::string(c->m_pEventMark->isVisible() ? "event" : "") + (c->m_pLearnMark->isVisible() ? "learn" : "") +
                   (c->m_pNewMark->isVisible() ? "new" : "");
        };
        pending = {301, 302, 303};
        s->refresh();
        // Sect 102 is included although it has no mark of its own, since the event mark does not
        // depend on the sect.
        for (int32_t id : {102, 105, 109})
            EXPECT_EQ(shown(cellOf(id)), "event") << id;
        EXPECT_EQ(text(s->m_pEventCountText), "3");
        // With the events gone the marks fall back to the sect's own state, which was set before
        // and has not been touched.
        pending.clear();
        s->refresh();
        EXPECT_EQ(shown(cellOf(105)), "learn");
        EXPECT_EQ(shown(cellOf(109)), "new");
        EXPECT_EQ(shown(cellOf(102)), "");
        EXPECT_EQ(text(s->m_pEventCountText), "0");
        d.m_mapNewSects.clear();
    }

    // The drag and fling rows run on a map of two cells, scrolled to the middle.
    prestiges = {{105, record(10)}, {106, record(10)}};
    s->refresh();
    // The numbers below rest on these two widths: 1600 less 800 leaves a scroll range of 800
    // points.
    ASSERT_EQ(map->m_nBgWidth, 1600);
    ASSERT_EQ(map->getWidth(), 800);
    const int range = map->m_nBgWidth - map->getWidth();
    // A point of the map clear of the cells and the fight entry.
    const int x0 = 400, y0 = map->getY() + map->getHeight() - 10;
    {
        SCOPED_TRACE("taps: 19 points within 349 ms reach the cell; 20 points or 350 ms do not");
        // Either limit alone spoils a tap: 20 points fail even at 349 ms, and 350 ms fail even
        // with no movement at all.
        const struct {
            int dx;
            uint64_t ms;
            bool tap;
        } rows[] = {{19, 349, true}, {-19, 349, true}, {20, 349, false}, {19, 350, false}, {0, 350, false}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(r.dx) + " points in " + std::to_string(r.ms) + " ms");
            // updateItems takes a distance and not a position, so passing the negated offset
            // brings the map back to 0 wherever the last row left it.
            map->updateItems(-map->m_nOffset);
            // A row that taps through leaves the sect map, so the scene is shown again and the
            // cell looked up anew before its position is used.
            s = showSects();
            BookAreaItem* cell = cellOf(105);
            const int x = cellX(cell, cell->getWidth() / 2), y = cellY(cell, cell->getHeight() / 2);
            pressAndRelease(x, y, x + r.dx, r.ms);
            screen.tick();
            EXPECT_EQ(isPlaceholder(SCENE_GROUP_DETAIL), r.tap);
            if (r.tap) {
                EXPECT_EQ(placeholder()->getShownPara().arg, 105);
                EXPECT_EQ(history().back(), SCENE_GROUP_DETAIL) << "pushed";
            } else {
                EXPECT_EQ(sects(), s);
                EXPECT_EQ(map->m_nOffset, 0) << "no fling below 41";
            }
        }
        s = showSects();
    }
    {
        SCOPED_TRACE("flings by the tracker's velocity per 100 ms");
        // A fling travels three times its velocity: 41 gives six steps of 20 and one of 3, 123 in
        // all; 100 gives 40, 35, 30 and 25, then eight steps of 20 and a last one of 10, 300 in
        // all. At 40 and below nothing moves.
        const struct {
            int dx;
            std::vector<int> steps;
        } rows[] = {
            {40, {}},
            {-40, {}},
            {41, {20, 20, 20, 20, 20, 20, 3}},
            {-41, {-20, -20, -20, -20, -20, -20, -3}},
            {100, {40, 35, 30, 25, 20, 20, 20, 20, 20, 20, 20, 20, 10}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.dx);
            // Puts the offset at -400, the middle of the range. The longest fling here covers 300
            // points, so the clamp cannot cut it short in either direction.
            map->updateItems(-range / 2 - map->m_nOffset);
            const int start = map->m_nOffset;
            // The velocity is counted per 100 ms, so a press of exactly 100 ms makes it equal to
            // the distance moved.
            pressAndRelease(r.dx > 0 ? x0 - 100 : x0 + 100, y0, (r.dx > 0 ? x0 - 100 : x0 + 100) + r.dx, 100);
            EXPECT_EQ(map->m_nVelocity, r.dx);
            const std::vector<int> steps = flingSteps(start);
            EXPECT_EQ(steps, r.steps);
            int total = 0;
            for (int step : steps)
                total += step;
            // The end position must equal the start plus the steps seen, so a jump on release or
            // after the last step would show.
            EXPECT_EQ(map->m_nOffset, start + total);
            EXPECT_EQ(map->m_nState, SectMap::STATE_IDLE);
        }
        EXPECT_EQ(sects(), s) << "no fling is a tap";
    }
    {
        SCOPED_TRACE("a drag of 50 points in one frame of 16 ms moves the map 12");
        // Frames of 16 ms: the root at 60 frames a second for this row.
        const int fps = root()->getFPS();
        root()->setFPS(60);
        screen.tick(2);
        // The drag limit below depends on the length of a frame, so the row stops here if the
        // frame rate did not take effect.
        ASSERT_EQ(appGetDeltaTime(), 16);
        map->updateItems(-range / 2 - map->m_nOffset);
        const int start = map->m_nOffset;
        screen.touchDown(x0, y0);
        screen.tick();
        screen.touchMove(x0 - 50, y0);
        screen.tick(2);
        // The finger moved 50 points but the map follows by 12, the most it may move in a frame of
        // this length.
        EXPECT_EQ(map->m_nOffset, start - 12);
        screen.touchMove(x0 - 55, y0);
        screen.tick(2);
        // The 38 points held back by the limit are dropped, not owed: the finger goes from -50 to
        // -55 and the map moves by just those 5.
        EXPECT_EQ(map->m_nOffset, start - 12 - 5) << "from where the last step left the anchor";
        screen.touchMove(x0 - 45, y0);
        screen.tick(2);
        // Ten points back are within the limit of 12, so the map follows in full.
        EXPECT_EQ(map->m_nOffset, start - 12 - 5 + 10) << "back right";
        // Resting 400 ms before the release lets the movement die down, so that no fling starts,
        // and is also past the 350 ms limit of a tap.
        screen.advance(400);
        screen.touchUp(x0 - 45, y0);
        screen.tick();
        EXPECT_EQ(map->m_nState, SectMap::STATE_IDLE);
        // The frame rate belongs to the whole client, so it is put back for the rows that follow.
        root()->setFPS(fps);
    }
    {
        SCOPED_TRACE("the clamp: between -(1600 - 800) and 0; a narrow background never scrolls; a refresh keeps it");
        // Aims at +50, past the left edge, and has to stop at 0.
        map->updateItems(50 - map->m_nOffset);
        EXPECT_EQ(map->m_nOffset, 0);
        map->updateItems(-5000);
        EXPECT_EQ(map->m_nOffset, -range);
        EXPECT_EQ(map->m_pBackground->getX(), -range);
        BookAreaItem* cell = cellOf(106);
        // The cells scroll with the ground: a cell's x is its stored slot x plus the offset, here
        // -800.
        EXPECT_EQ(cell->getX(), cell->getIntValue(BookAreaItem::kValueX) - range);
        // From -800 a move of 550 leads to -250, a place inside the range that the clamp could not
        // produce by itself.
        map->updateItems(range - 250);
        ASSERT_EQ(map->m_nOffset, -250);
        s->refresh();
        EXPECT_EQ(map->m_nOffset, -250);
        // The refresh rebuilds the cells, so this one is looked up again; its x shows that the
        // kept offset was applied to the new cells as well.
        EXPECT_EQ(cellOf(106)->getX(), cellOf(106)->getIntValue(BookAreaItem::kValueX) - 250);
        const int wide = map->m_nBgWidth;
        // At 799 points the ground is narrower than the map and the lower limit would turn
        // positive, so the offset is forced to 0: -250 moved by -100 ends at 0 and not at -350.
        map->m_nBgWidth = map->getWidth() - 1;
        map->updateItems(-100);
        EXPECT_EQ(map->m_nOffset, 0);
        // The width is put back because the same map serves the rest of the test.
        map->m_nBgWidth = wide;
    }
    {
        SCOPED_TRACE("the fight entry: locked before map 8 stage 1, then the contest or the sect choice, pushed");
        CSprite* fight = s->m_pLeaderFightSprite;
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getX(), 25);
        EXPECT_EQ(fight->getY(), 60);
        EXPECT_FLOAT_EQ(fight->getScaleX(), 0.7f);
        auto& stage8 = d.m_stProfile.pveStat.maps[8];
        // The count that comes with the play data unlocks the entry, so it is kept here and
        // restored after the locked case.
        const int32_t passed = stage8.passedCount;
        auto tapFight = [&] {
            screen.tap(fight->getX() + 10, fight->getY() + 10);
            screen.tick();
        };
        stage8.passedCount = 1;
        // The scene is shown again after each change to the profile, so that the entry's state is
        // worked out anew.
        s = showSects();
        EXPECT_EQ(fight->GetSubIndex(), 2);
        EXPECT_FALSE(fight->m_bPressEffect);
        // Takes down any earlier toast, so the text read next can come only from this tap.
        Toast::hide();
        // The locked entry gives no press effect but still answers the tap, with a toast in place
        // of a scene.
        tapFight();
        EXPECT_EQ(toastText(), conf.pveMaps.at(8).name + "-1开启，可争夺各门派掌门之位");
        EXPECT_EQ(sects(), s);
        stage8.passedCount = passed;
        // With a sect in the rank data the entry leads straight to that sect's contest; with 0,
        // further down, the player has to choose one first.
        d.m_stProfile.rank.sectId = 105;
        s = showSects();
        EXPECT_EQ(fight->GetSubIndex(), 0);
        EXPECT_TRUE(fight->m_bPressEffect);
        tapFight();
        ASSERT_TRUE(isPlaceholder(SCENE_RANK_CONTEST));
        EXPECT_EQ(placeholder()->getShownPara().arg2, 105);
        EXPECT_EQ(history().back(), SCENE_RANK_CONTEST);
        d.m_stProfile.rank.sectId = 0;
        s = showSects();
        tapFight();
        ASSERT_TRUE(isPlaceholder(SCENE_PVP_RANK_SELECT));
        // Checks that no parameter was passed at all, which is different from one filled with
        // zeros.
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_PVP_RANK_SELECT);
        s = showSects();
    }
    {
        SCOPED_TRACE(
            "sprite 3 opens help topic 9; the back sprite, above the map, goes back; the back key shows the home");
        ASSERT_TRUE(screen.tapSprite(s, BookScene::kHelpSprite));
        screen.tick();
        EXPECT_TRUE(screentest::helpPageShown(s->m_pFaqPanel, s, 9));
        // Closes the help page, so it does not lie over the sprite that is tapped next.
        s->removeAllPopComponent();
        ASSERT_NE(s->m_pBackSprite, nullptr);
        // A higher index places the sprite over the map, which would otherwise cover it.
        EXPECT_GT(s->getComponentIndexOf(s->m_pBackSprite), s->getComponentIndexOf(map));
        EXPECT_EQ(s->getScene()->GetSprite(BookScene::kBackSprite), nullptr) << "out of the scene's layout";
        // From the home to the sect map, back again along the history.
        showAfresh(SCENE_HOME, nullptr, true);
        s = showSects();
        // Going home by the sprite and by the key looks the same on screen; the history tells them
        // apart. The sprite takes one entry off, while the key adds the home as a new last entry.
        const std::vector<ESceneIndex> before = history();
        tapComponent(s->m_pBackSprite);
        screen.tick();
        EXPECT_NE(home(), nullptr);
        EXPECT_EQ(history().size(), before.size() - 1);
        s = showSects();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_NE(home(), nullptr);
        EXPECT_EQ(history().back(), SCENE_HOME) << "pushed";
        s = showSects();
    }
    {
        SCOPED_TRACE("paint fills the scene with 0xFF779977 first");
        // Pixels are turned on for this row alone and off again after the shot.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("sect-map-ground", "sects");
        ASSERT_TRUE(shot.ok()) << shot.problem;
        EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(20, 450), 0x779977, 4)) << std::hex << shot.rgbAt(20, 450);
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("mode 11 with arg2 k: story (k, 20009); its end with tag 3 = 1 shows the tutorial's sect, unpushed");
        // One id serves both the story group and its dialog, so the check on the dialog further
        // down can compare with the same number.
        const int32_t key = 1, id = 9901;
        ORVL::TStoryGroupCF& group = conf.storyGroups[id];
        group.id = id;
        group.sceneId = SCENE_BOOK;
        group.triggerType = 1;
        group.triggerCode = 1;
        group.stories.resize(1);
        group.stories[0].stepType = 2;
        group.stories[0].dialogId = id;
        conf.dialogs[id].id = id;
        // The player finds a group by guide type, then story key, then scene, so all three must
        // match for the story to start.
        conf.triggerStoryGroups[ORVL::GUIDE_TYPE_ESCOTERICA][key][SCENE_BOOK] = id;
        d.m_stProfile.masterId = 0;

        // The key matches the group here too; the mode alone keeps the story from being looked up.
        s = showSects(key, 0);
        EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, ORVL::GUIDE_TYPE_UPGRADE);
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "no story outside mode 11";
        s = showSects(key, BookScene::kGuideMode);
        EXPECT_EQ(s->m_nStoryKey, key);
        // The second story key is the scene's own index, the innermost key of the table filled
        // above.
        EXPECT_EQ(s->m_nStoryValue, SCENE_BOOK);
        EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, ORVL::GUIDE_TYPE_ESCOTERICA);
        EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, key);
        EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, SCENE_BOOK);
        StoryDialogPanel* dialog = s->m_pStoryPlay->m_pDialogPanel;
        ASSERT_TRUE(s->hasPopComponent(dialog));
        // The dialog keeps the id of the line it shows in value 0, which proves that the
        // configured row was the one found.
        EXPECT_EQ(dialog->getIntValue(0), id);
        // Taken before the tap that ends the story: the detail scene replaces the sect map without
        // being pushed, so the last entry has to stay the same.
        const std::vector<ESceneIndex> before = history();
        tapComponent(dialog);
        screen.tick(2);
        ASSERT_TRUE(isPlaceholder(SCENE_GROUP_DETAIL));
        const TScenePara& shown = placeholder()->getShownPara();
        EXPECT_EQ(shown.arg, 105);
        // The story key travels on in arg2 together with mode 11, so the next scene can carry on
        // the tutorial.
        EXPECT_EQ(shown.arg2, 1);
        EXPECT_EQ(shown.mode, 11);
        EXPECT_EQ(history().back(), before.back()) << "not pushed";
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "the ended story is not looked up again";

        // Another tag ends the group where it is; a story step other than 1 and 2 never starts.
        group.triggerType = 2;
        // The group is a reference into the live configuration, so the changed field takes effect
        // with this showing.
        s = showSects(key, BookScene::kGuideMode);
        ASSERT_TRUE(s->hasPopComponent(s->m_pStoryPlay->m_pDialogPanel));
        tapComponent(s->m_pStoryPlay->m_pDialogPanel);
        screen.tick(2);
        // With the changed trigger type the end of the dialog closes the pop-up and leaves the
        // player on the sect map.
        EXPECT_EQ(sects(), s);
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "it does not start over";
        group.triggerCode = 3;
        s = showSects(key, BookScene::kGuideMode);
        // The group is still found by its keys, yet with this trigger code no dialog opens.
        EXPECT_EQ(s->getPopComponentsCount(), 0);
    }
}

} // namespace
} // namespace sectstest
