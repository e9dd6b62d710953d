// The stage fight entry panel on the road of map 17 ("play"), headless: its
// grades, texts, enemies and buttons, by real taps. The stage under test is a
// row of the test's own (stage 50 of map 17) with monsters of its own, so each
// row of a table sets exactly what it checks.
#include "road_screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "CPveFightLvl.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "FightDetailNewPanel.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "gl_draw_tap.h"

namespace roadtest {

namespace {

// Stage id 50 marks the row that install() replaces. Rows of map 17 with this id are removed
// before the test's own is added, so the figures under test come from stage() alone.
const int kStage = 50;
const int kMap = 17;

// A caption as the panel writes it: the caption's run in 0xFFFFED9B, then the value's in white.
std::string caption(int size, const char* text) {
    // Colours stand in the markup as unsigned decimals: 0xFFFFED9B is 4294962587 and 0xFFFFFFFF is
    // 4294967295. The result ends with the white run already opened, so a test gets the whole
    // expected label by appending the value: caption(16, "银两 ") + "14".
    const std::string font = "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"";
    return font + "4294962587\" /]" + text + font + "4294967295\" /]";
}

} // namespace

// Tests go through open(), which plants the stage and the player's record in the client's live
// data before showing the panel, then read the panel's members directly. The blocks of one test
// share the scene and the data, so a block that leaves the panel open or changes a map record
// affects those after it.
class FightPanelTest : public RoadScreenTest {
protected:
    FightDetailNewPanel* panel() { return road()->m_pFightDetailPanel; }
    // Monster id: head picture head, type, fight power.
    void monster(int32_t id, const char* head, int32_t type, int32_t power) {
        ORVL::TMonsterInfoCF row;
        row.id = id;
        row.bossPicId = head;
        row.speciesType = type;
        row.fightPower = power;
        // Assignment by id replaces an earlier row, so a test can redefine a monster. An id never
        // passed here may still be in the loaded table; 9999 serves as the missing one.
        data()->m_stConfData.monsterInfos[id] = row;
    }
    // A stage of 1 to 3 grades: grade g fights monster 9000 + g (and grade 1 also 9004).
    ORVL::TPveLvlCF stage(int grades) {
        // Grades above the requested count keep an empty monster list, which is how the panel
        // learns that they are not offered. The reward figures are filled for all three grades
        // regardless, so a panel showing figures of a grade it does not offer would be caught by
        // the text checks.
        ORVL::TPveLvlCF s;
        s.id = kStage;
        s.fightLimit = 5;
        s.monsterIds = {9001, 9004};
        if (grades >= 2)
            s.monsterIds2 = {9002};
        if (grades >= 3)
            s.monsterIds3 = {9003};
        // The figures checked together differ from one another, so the text on screen tells which
        // field was read: silver 14 is grade 1's first fight, 15 its replay, 41 grade 2 and 43
        // grade 3.
        s.silverFirst = 14, s.prestigeFirst = 9, s.expFirst = 11;
        s.silverRepeat = 15, s.prestigeRepeat = 10, s.expRepeat = 12;
        s.silver2 = 41, s.prestige2 = 31, s.exp2 = 35;
        s.silver3 = 43, s.prestige3 = 33, s.exp3 = 38;
        return s;
    }
    // The stage stands on map 17's row (so the stars it offers are counted) and
    // the player has earned stars on it (no stage record for -1).
    void install(const ORVL::TPveLvlCF& s, int stars) {
        // Erasing before adding keeps exactly one row for the stage however often a test calls
        // open(). A leftover row would distort the count of offered stars and could be found in
        // place of the new one.
        auto& levels = data()->m_stConfData.pveMaps[kMap].levels;
        levels.erase(std::remove_if(levels.begin(), levels.end(), [](const auto& l) { return l.id == kStage; }),
                     levels.end());
        levels.push_back(s);
        // The index operator creates the map's record when there is none. With stars -1 the player
        // therefore still has a record for map 17, just none for stage 50; the case without a map
        // record has to bypass this helper.
        auto& stages = data()->m_stProfile.pveStat.maps[kMap].stages;
        stages.erase(std::remove_if(stages.begin(), stages.end(), [](const auto& l) { return l.stageId == kStage; }),
                     stages.end());
        if (stars >= 0) {
            ORVL::TPveLvlDb record;
            record.stageId = kStage;
            // Two wins are the count that the limit text shows: with a fight limit of 3 it reads
            // "2/3".
            record.winCount = 2;
            record.stars = stars;
            stages.push_back(record);
        }
    }
    FightDetailNewPanel* open(const ORVL::TPveLvlCF& s, int stars, bool replay = false) {
        install(s, stars);
        // The data must be installed first, because the panel works out grades, stars and texts
        // inside show(). Changes made afterwards need another show() to appear.
        panel()->show(s, *data(), replay, kMap, false);
        return panel();
    }
    static std::string text(StringItem* label) { return labelText(label); }
    int frameOf(int grade) { return panel()->m_pFightLvls[static_cast<size_t>(grade - 1)]->m_pSprite->GetSubIndex(); }
    // The panel's button of that tag (its own copy of the scene's sprite).
    CSprite* button(int tag) {
        // A tag alone is not enough, as other sprites under the panel may carry the same one. The
        // match must also be clickable and a direct child of the panel, which is what an index of
        // 0 or more means. Null when nothing matches; tapInPanel() turns that into a test failure.
        for (CSprite* s : screen.findAll<CSprite>(panel()))
            if (s->m_nType == tag && s->m_bClickable && panel()->getComponentIndexOf(s) >= 0)
                return s;
        return nullptr;
    }
    void tapInPanel(Component* c) {
        // This assertion returns from the helper alone, not from the calling test, so the checks
        // after a failed tap still run and may report further failures.
        ASSERT_NE(c, nullptr);
        // The component's position is relative to the panel, so the panel's own position is passed
        // as the offset to hit the right point on the canvas.
        tapComponent(c, panel()->getX(), panel()->getY());
        screen.tick();
    }
    void tapGrade(int grade) { tapInPanel(panel()->m_pFightLvls[static_cast<size_t>(grade - 1)]); }
    CABase* base(int id) { return panel()->getBaseInLayout(0, id); }
    // Whether the action is a copy of action index of the project's sprite.
    bool copies(CAction* a, int sprite, int index) {
        // A copied action shares its first inner object with the action it was copied from, so
        // comparing those pointers identifies the picture without looking at pixels. A missing
        // copy, sprite or index gives false instead of a crash.
        CABase* source = panelProjectSprite(screen.mainProject(), sprite);
        return a != nullptr && source != nullptr && source->GetAction(index) != nullptr &&
               a->GetAction(0) == source->GetAction(index)->GetAction(0);
    }
    int popCount(Component* owner, Component* p) {
        // Counts the entries instead of asking whether there is one, since a panel pushed twice
        // would also pass a plain hasPopComponent() check.
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == p ? 1 : 0;
        return n;
    }
};

TEST_F(FightPanelTest, GradesStarsAndTheirTaps) {
    ASSERT_NE(enterRoad(kMap), nullptr);
    // The frames follow from two facts about a grade, earned and selected: 0 earned, 1 earned and
    // selected, 2 open but not earned, 3 the same and selected, 4 locked. One star gives {1, 2,
    // 4}: grade 1 is earned and selected, grade 2 is open, grade 3 is locked. The grade selected
    // at first is the star count, but at least 1.
    const struct {
        int stars, selected;
        int frames[3];
    } rows[] = {{0, 1, {3, 4, 4}}, {1, 1, {1, 2, 4}}, {2, 2, {0, 1, 2}}, {3, 3, {0, 0, 1}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.stars << " stars");
        FightDetailNewPanel* p = open(stage(3), row.stars);
        ASSERT_NE(p->m_pSelectedLvl, nullptr);
        EXPECT_EQ(p->m_pSelectedLvl->getFightLvl(), row.selected);
        for (int g = 1; g <= 3; ++g) {
            EXPECT_TRUE(p->m_pFightLvls[static_cast<size_t>(g - 1)]->isVisible());
            EXPECT_EQ(frameOf(g), row.frames[g - 1]) << "grade " << g;
        }
        ASSERT_NE(p->m_pGradeSprite, nullptr);
        // The grade sprite counts its frames from 0, so grade 1 is frame 0.
        EXPECT_EQ(p->m_pGradeSprite->GetSubIndex(), row.selected - 1);
        for (int k = 1; k <= 3; ++k) {
            CSprite* star = p->m_pStars[static_cast<size_t>(k - 1)];
            ASSERT_NE(star, nullptr);
            EXPECT_TRUE(star->isVisible());
            // With three grades offered the stars stand on layout bases 22, 23 and 24. Frame 0 is
            // an earned star and frame 1 one still to be earned; at 2 stars the three frames are
            // 0, 0 and 1.
            EXPECT_EQ(star->getX(), base(21 + k)->getX()) << "star " << k;
            EXPECT_EQ(star->GetSubIndex(), row.stars < k ? 1 : 0) << "star " << k;
        }
        p->hide();
    }
    {
        SCOPED_TRACE("two grades offered: stars on 22 and 23");
        FightDetailNewPanel* p = open(stage(2), 0);
        EXPECT_FALSE(p->m_pFightLvls[2]->isVisible());
        EXPECT_TRUE(p->m_pFightLvls[1]->isVisible());
        EXPECT_EQ(p->m_pStars[0]->getX(), base(22)->getX());
        EXPECT_EQ(p->m_pStars[1]->getX(), base(23)->getX());
        EXPECT_FALSE(p->m_pStars[2]->isVisible());
        p->hide();
    }
    {
        SCOPED_TRACE("one grade: one star on 23");
        FightDetailNewPanel* p = open(stage(1), 0);
        EXPECT_FALSE(p->m_pFightLvls[1]->isVisible());
        EXPECT_TRUE(p->m_pStars[0]->isVisible());
        EXPECT_EQ(p->m_pStars[0]->getX(), base(23)->getX());
        EXPECT_FALSE(p->m_pStars[1]->isVisible());
        p->hide();
    }
    {
        SCOPED_TRACE("tag 26 empty, tag 27 filled: grade 1 alone, two stars offered");
        ORVL::TPveLvlCF s = stage(3);
        // Grades are shown as an unbroken run from grade 1, so an empty second list hides grade 3
        // as well, although grade 3 has monsters. The stars count the filled lists instead: lists
        // 1 and 3 make two stars, on bases 22 and 23.
        s.monsterIds2.clear();
        FightDetailNewPanel* p = open(s, 0);
        EXPECT_TRUE(p->m_pFightLvls[0]->isVisible());
        EXPECT_FALSE(p->m_pFightLvls[1]->isVisible());
        EXPECT_FALSE(p->m_pFightLvls[2]->isVisible());
        EXPECT_TRUE(p->m_pStars[0]->isVisible());
        EXPECT_EQ(p->m_pStars[0]->getX(), base(22)->getX());
        EXPECT_TRUE(p->m_pStars[1]->isVisible());
        EXPECT_EQ(p->m_pStars[1]->getX(), base(23)->getX());
        EXPECT_FALSE(p->m_pStars[2]->isVisible());
        p->hide();
    }
    {
        SCOPED_TRACE("more stars than grades shown: the highest grade shown, with its figures");
        ORVL::TPveLvlCF lone = stage(3);
        lone.monsterIds2.clear();
        // The selection is capped at the highest visible grade: three stars on a two-grade stage
        // select grade 2, and two stars on the lone grade select grade 1. All rows open as
        // replays, so grade 1 shows the repeat figure 15, while grade 2 has a single set of
        // figures and shows 41.
        const struct {
            const char* name;
            ORVL::TPveLvlCF stage;
            int stars, selected;
            const char* silver;
        } rows[] = {{"two grades, three stars", stage(2), 3, 2, "41"},
                    {"one grade, two stars", stage(1), 2, 1, "15"},
                    {"grade 1 alone under two offered stars, two stars", lone, 2, 1, "15"}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            FightDetailNewPanel* p = open(row.stage, row.stars, true);
            // Compared by pointer, so the selection has to be the panel's own grade object and not
            // just one that reports the same number.
            ASSERT_EQ(p->m_pSelectedLvl, p->m_pFightLvls[static_cast<size_t>(row.selected - 1)]);
            EXPECT_TRUE(p->m_pSelectedLvl->isVisible());
            EXPECT_TRUE(p->m_pSelectedLvl->m_bSelected);
            EXPECT_EQ(p->m_pGradeSprite->GetSubIndex(), row.selected - 1);
            EXPECT_EQ(text(p->m_pSilverLabel), caption(16, "银两 ") + row.silver);
            p->hide();
        }
    }
    {
        SCOPED_TRACE("taps on the grades");
        FightDetailNewPanel* p = open(stage(3), 1);
        const std::string silver1 = text(p->m_pSilverLabel);
        EXPECT_EQ(silver1, caption(16, "银两 ") + "14");
        // Tapping the selected grade must not toggle it off: selection and frame stay as they
        // were.
        tapGrade(1);
        EXPECT_EQ(p->m_pSelectedLvl->getFightLvl(), 1) << "the selected grade";
        EXPECT_EQ(frameOf(1), 1);
        // One star opens grade 2 but leaves grade 3 locked, so this tap may change neither the
        // selection nor the figures.
        tapGrade(3);
        EXPECT_EQ(p->m_pSelectedLvl->getFightLvl(), 1) << "a locked grade";
        EXPECT_EQ(frameOf(3), 4);
        EXPECT_EQ(text(p->m_pSilverLabel), silver1);
        // Grade 2 is open but not earned, so it goes from frame 2 to 3, while the earned grade 1
        // drops from 1 to 0. The figures switch to grade 2's at once.
        tapGrade(2);
        EXPECT_EQ(p->m_pSelectedLvl->getFightLvl(), 2);
        EXPECT_EQ(frameOf(1), 0) << "grade 1 unselected";
        EXPECT_EQ(frameOf(2), 3);
        EXPECT_EQ(p->m_pGradeSprite->GetSubIndex(), 1);
        EXPECT_EQ(text(p->m_pSilverLabel), caption(16, "银两 ") + "41");
        EXPECT_EQ(text(p->m_pPrestigeLabel), caption(16, "威望 ") + "31");
        EXPECT_EQ(text(p->m_pExpLabel), caption(16, "经验 ") + "35");
        p->hide();
        // Three stars open the panel on grade 3 already. Going to grade 1 and back shows that the
        // replay flag given to show() still holds after a change of grade: grade 1 reads the
        // repeat figures, not 14, 9 and 11.
        p = open(stage(3), 3, true);
        tapGrade(3);
        EXPECT_EQ(p->m_pSelectedLvl->getFightLvl(), 3);
        tapGrade(1);
        EXPECT_EQ(text(p->m_pSilverLabel), caption(16, "银两 ") + "15") << "a replay's grade 1";
        EXPECT_EQ(text(p->m_pPrestigeLabel), caption(16, "威望 ") + "10");
        EXPECT_EQ(text(p->m_pExpLabel), caption(16, "经验 ") + "12");
        tapGrade(3);
        EXPECT_EQ(text(p->m_pSilverLabel), caption(16, "银两 ") + "43");
        EXPECT_EQ(text(p->m_pPrestigeLabel), caption(16, "威望 ") + "33");
        EXPECT_EQ(text(p->m_pExpLabel), caption(16, "经验 ") + "38");
        p->hide();
        p = open(stage(3), 0);
        EXPECT_EQ(text(p->m_pPrestigeLabel), caption(16, "威望 ") + "9") << "a first fight's grade 1";
        EXPECT_EQ(text(p->m_pExpLabel), caption(16, "经验 ") + "11");
        p->hide();
    }
}

TEST_F(FightPanelTest, TextsAwardsAndEnemies) {
    ASSERT_NE(enterRoad(kMap), nullptr);
    monster(9001, "2", 3, 100);
    monster(9002, "3", 1, 250);
    monster(9004, "1", 2, 40);
    {
        SCOPED_TRACE("limit, cost and figures");
        // With -1 the stage has no record, which counts as zero wins: "0/5".
        FightDetailNewPanel* p = open(stage(1), -1);
        EXPECT_EQ(text(p->m_pLimitLabel), caption(18, "限制 ") + "0/5");
        EXPECT_EQ(text(p->m_pCostLabel), caption(18, "消耗 ") + "      x1");
        EXPECT_EQ(text(p->m_pSilverLabel), caption(16, "银两 ") + "14");
        p->hide();
        ORVL::TPveLvlCF s = stage(1);
        // A limit of 0 means no limit, so the wins are left out of the text altogether.
        s.fightLimit = 0;
        p = open(s, 1);
        EXPECT_EQ(text(p->m_pLimitLabel), caption(18, "限制 ") + "无限次");
        p->hide();
        s.fightLimit = 3;
        p = open(s, 1);
        EXPECT_EQ(text(p->m_pLimitLabel), caption(18, "限制 ") + "2/3") << "the stage's wins";
        p->hide();
    }
    ConfigManager* config = root()->m_pConfigManager;
    auto award = [](int32_t type, int32_t id, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.count = count;
        return a;
    };
    {
        SCOPED_TRACE("awards");
        ORVL::TPveLvlCF s = stage(1);
        // The panel looks at the first three entries and skips type 17 among them. Entries 60 and
        // 62 fill labels 0 and 1, and label 2 stays hidden: entries 63 and 64 do not move up into
        // the free place.
        s.firstAwards = {award(1, 60, 3), award(17, 61, 1), award(1, 62, 7), award(1, 63, 1), award(1, 64, 1)};
        // Neither a type 0 entry nor a type 17 one is shown, so this list that is not empty must
        // give the same "无" as an empty one would, in white instead of the award colour.
        s.repeatAwards = {award(0, 0, 0), award(17, 61, 1)};
        FightDetailNewPanel* p = open(s, 0);
        EXPECT_EQ(text(p->m_pAwardLabels[0]), config->getCommItemName(1, 60) + "  x3");
        EXPECT_EQ(p->m_pAwardLabels[0]->getFrontColor(), 0xFFFF9933u);
        EXPECT_TRUE(p->m_pAwardLabels[0]->isVisible());
        EXPECT_EQ(text(p->m_pAwardLabels[1]), config->getCommItemName(1, 62) + "  x7");
        EXPECT_TRUE(p->m_pAwardLabels[1]->isVisible());
        EXPECT_FALSE(p->m_pAwardLabels[2]->isVisible()) << "the fourth and fifth entries are not shown";
        CABase* marker = p->getBaseInLayout(1, 3);
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->isVisible()) << "the first-fight marker";
        p->hide();
        p = open(s, 0, true);
        EXPECT_EQ(text(p->m_pAwardLabels[0]), "无") << "the replay's list holds nothing shown";
        EXPECT_EQ(p->m_pAwardLabels[0]->getFrontColor(), 0xFFFFFFFFu);
        EXPECT_FALSE(p->m_pAwardLabels[1]->isVisible());
        EXPECT_FALSE(marker->isVisible());
        p->hide();
    }
    {
        SCOPED_TRACE("revealed enemies");
        // The value 60 lies past stage 50, which reveals the monsters. The last block sets it to 1
        // to hide them, then puts 60 back.
        data()->m_stProfile.pveStat.maps[kMap].aux3 = 60;
        ORVL::TPveLvlCF s = stage(1);
        // Six monsters, one more than the five slots checked here. Monster 9002 comes last and
        // gets no slot in these checks, yet its 250 is in the total: 300 + 80 + 250 = 630.
        s.monsterIds = {9001, 9004, 9001, 9004, 9001, 9002};
        FightDetailNewPanel* p = open(s, 0);
        CABase* head0 = base(0);
        ASSERT_NE(p->m_pEnemyHeads[0], nullptr);
        // The head picture id is a string holding the action's index, so "2" picks action 2. Types
        // count from 1 and actions from 0, so type 3 picks action 2 of the type sprite.
        EXPECT_TRUE(copies(p->m_pEnemyHeads[0], 489, 2)) << "the head picture of tag 3";
        EXPECT_EQ(p->m_pEnemyHeads[0]->getX(), head0->getX());
        EXPECT_EQ(p->m_pEnemyHeads[0]->getY(), head0->getY());
        CAction* type = p->m_pEnemyTypes[0];
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(copies(type, 496, 2)) << "type 3";
        // The type icon is placed by its centre, 5 pixels right and down from the head's corner,
        // so icons of different sizes sit on the same spot.
        EXPECT_EQ(type->getX() + type->getWidth() / 2, head0->getX() + 5);
        EXPECT_EQ(type->getY() + type->getHeight() / 2, head0->getY() + 5);
        EXPECT_TRUE(copies(p->m_pEnemyHeads[1], 489, 1));
        EXPECT_EQ(text(p->m_pPowerLabels[0]), "战力 100");
        EXPECT_EQ(text(p->m_pPowerLabels[1]), "战力 40");
        ASSERT_NE(p->m_pPowerBacks[4], nullptr);
        EXPECT_EQ(p->m_pPowerBacks[4]->getY(), base(20)->getY() - 2);
        EXPECT_EQ(text(p->m_pPowerLabels[4]), "战力 100");
        EXPECT_EQ(text(p->m_pTotalPowerLabel), std::to_string(100 * 3 + 40 * 2 + 250)) << "six enemies counted";
        p->hide();
    }
    {
        SCOPED_TRACE("five four-digit powers, each under its head");
        monster(9007, "3", 1, 1741);
        ORVL::TPveLvlCF s = stage(1);
        s.monsterIds = {9007, 9007, 9007, 9007, 9007};
        FightDetailNewPanel* p = open(s, 0);
        ASSERT_NE(p->m_pPowerLabels[4], nullptr);
        // Pixels must be on before the frames are drawn, as both the screenshot and the ink boxes
        // read below come from real drawing.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("fight-panel-powers", "road");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        // The five lines read as five: a space of a few pixels between each one's ink and the next.
        std::vector<std::pair<int, int>> lines; // ink left and right
        for (const DrawnItem& item : screen.drawnFrame())
            if (item.kind == DrawnItem::Text && item.text == "战力 1741")
                lines.emplace_back(item.ink[0], item.ink[0] + item.ink[2]);
        // Draw order need not run from left to right, so the lines are sorted by their left edge
        // before neighbours are compared. The gap is the next line's left edge minus this one's
        // right edge.
        std::sort(lines.begin(), lines.end());
        ASSERT_EQ(lines.size(), 5u);
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_GE(lines[i].first - lines[i - 1].second, 4) << i;
        p->hide();
    }
    {
        SCOPED_TRACE("a monster missing from the table");
        ORVL::TPveLvlCF s = stage(1);
        s.monsterIds = {9001, 9999};
        FightDetailNewPanel* p = open(s, 0);
        // An id without a row falls back to head action 0, no type icon and the text for unknown,
        // and adds nothing to the total, which stays at 9001's 100.
        EXPECT_TRUE(copies(p->m_pEnemyHeads[1], 489, 0));
        EXPECT_EQ(p->m_pEnemyTypes[1], nullptr);
        EXPECT_EQ(text(p->m_pPowerLabels[1]), "战力 未知");
        EXPECT_EQ(p->m_pPowerLabels[2], nullptr) << "two enemies, two slots";
        EXPECT_EQ(text(p->m_pTotalPowerLabel), "100");
        p->hide();
    }
    {
        SCOPED_TRACE("monster types and powers at the int32 ends");
        // A type below 1 or past the sprite's actions shows no type icon.
        monster(9005, "1", INT32_MIN, INT32_MAX);
        monster(9006, "1", INT32_MAX, INT32_MIN);
        ORVL::TPveLvlCF s = stage(1);
        s.monsterIds = {9005, 9006, 9005};
        FightDetailNewPanel* p = open(s, 0);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(copies(p->m_pEnemyHeads[i], 489, 1)) << i;
            EXPECT_EQ(p->m_pEnemyTypes[i], nullptr) << i;
        }
        EXPECT_EQ(text(p->m_pPowerLabels[0]), "战力 2147483647");
        EXPECT_EQ(text(p->m_pPowerLabels[1]), "战力 -2147483648");
        // The sum runs 2147483647 - 2147483648 = -1, then + 2147483647 = 2147483646.
        EXPECT_EQ(text(p->m_pTotalPowerLabel), "2147483646") << "summed in 64 bits, clamped";
        p->hide();
    }
    {
        SCOPED_TRACE("unrevealed enemies: record tag 3 below the progress and the stage");
        data()->m_stProfile.pveStat.maps[kMap].aux3 = 1;
        FightDetailNewPanel* p = open(stage(1), 0);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(copies(p->m_pEnemyHeads[i], 489, 0));
            EXPECT_EQ(p->m_pEnemyTypes[i], nullptr);
            EXPECT_EQ(text(p->m_pPowerLabels[i]), "战力 未知");
        }
        // Hiding affects the slots alone: 9001 and 9004 still add up to 100 + 40.
        EXPECT_EQ(text(p->m_pTotalPowerLabel), "140") << "the sum still shows";
        p->hide();
        data()->m_stProfile.pveStat.maps[kMap].aux3 = 60;
    }
}

TEST_F(FightPanelTest, ButtonsAndShowing) {
    PointsScene* r = enterRoad(kMap);
    ASSERT_NE(r, nullptr);
    {
        SCOPED_TRACE("shown twice: once on the pop-ups, centred on the canvas");
        FightDetailNewPanel* p = open(stage(3), 1);
        // Shown again without hide() in between. The panel is left open on purpose: the next block
        // taps its grade 2, which is open because of the one star.
        p->show(stage(3), *data(), false, kMap, true);
        EXPECT_EQ(popCount(r, p), 1);
        EXPECT_EQ(r->getPopComponent(), p) << "on top";
        // The canvas is 800 by 480, so its centre is at 400, 240.
        EXPECT_EQ(p->getX(), 400 - p->getWidth() / 2);
        EXPECT_EQ(p->getY(), 240 - p->getHeight() / 2);
    }
    {
        SCOPED_TRACE("fight with grade 2");
        tapGrade(2);
        // Requests pile up over the whole test, so each block notes the count before its tap and
        // waits for one more. Without this an answer from an earlier block would satisfy the wait.
        const size_t sent = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
        // Set to the opposite of the expected value, so the check shows that the tap wrote it.
        r->m_bFightCanSkip = false;
        tapInPanel(button(FightDetailNewPanel::kFightButton));
        EXPECT_FALSE(r->hasPopComponent(panel()));
        EXPECT_TRUE(r->m_bFightCanSkip) << "one star earned";
        // The request may be at any of three stages right after the tap: still queued, in
        // transfer, or already covered by the waiting dialog. One of them is enough.
        EXPECT_TRUE(r->m_pWaitingDialog != nullptr || root()->m_pProtocolTransfer->isBusy() ||
                    root()->m_pProtocolTransfer->queuedCount() > 0)
            << "the waiting indicator";
        ASSERT_TRUE(pumpUntilAnswered(CMD_PK_PVE_LVL_BOSS_STAR, sent + 1));
        const auto in = recordOf<ORVL::TPkNewPveLvlBossHighGradeParamIn>(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.mapId, kMap);
        EXPECT_EQ(in.stageId, kStage);
        EXPECT_EQ(in.grade, 2);
        screen.tick(3);
        // The fight may leave another road scene behind, so the pointer is taken anew; the blocks
        // below must use this one.
        r = settleAfterFight();
    }
    {
        SCOPED_TRACE("fight without stars: the fight cannot be skipped");
        r->m_bFightCanSkip = true;
        const size_t sent = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
        open(stage(1), 0);
        tapInPanel(button(FightDetailNewPanel::kFightButton));
        EXPECT_FALSE(r->m_bFightCanSkip);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PK_PVE_LVL_BOSS_STAR, sent + 1));
        EXPECT_EQ(recordOf<ORVL::TPkNewPveLvlBossHighGradeParamIn>(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).back()).grade,
                  1);
        screen.tick(3);
        r = settleAfterFight();
    }
    {
        SCOPED_TRACE("team order");
        // Starts from the other team kind, so that the switch to the main team can be seen.
        r->m_pSetPetTeamPanel->m_nTeamKind = TEAM_ITEM_WULIN;
        // Tapping the stage's point lets the road open the panel itself, where open() calls show()
        // directly. The road's reaction to the team button depends on this.
        tapPoint(point(4));
        ASSERT_TRUE(r->hasPopComponent(panel())) << "opened by the road, which observes the fight order";
        tapInPanel(button(FightDetailNewPanel::kTeamButton));
        EXPECT_FALSE(r->hasPopComponent(panel()));
        EXPECT_TRUE(r->hasPopComponent(r->m_pSetPetTeamPanel)) << "the road shows the fight order";
        EXPECT_EQ(r->m_pSetPetTeamPanel->m_nTeamKind, TEAM_ITEM_MAIN);
        r->m_pSetPetTeamPanel->hide();
    }
    {
        SCOPED_TRACE("close");
        r->m_pSetPetTeamPanel->m_nTeamKind = TEAM_ITEM_WULIN;
        const size_t sent = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
        open(stage(1), 0);
        tapInPanel(button(FightDetailNewPanel::kCloseButton));
        EXPECT_FALSE(r->hasPopComponent(panel()));
        // A few ticks give a wrongly queued request time to go out before the counts are compared.
        screen.tick(3);
        EXPECT_EQ(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size(), sent);
        EXPECT_FALSE(r->hasPopComponent(r->m_pSetPetTeamPanel));
        EXPECT_EQ(r->m_pSetPetTeamPanel->m_nTeamKind, TEAM_ITEM_WULIN) << "no fight order shown";
    }
    {
        SCOPED_TRACE("more stars than grades shown: the fight sends the highest grade shown");
        // This first showing leaves grade 3 selected. If the selection were carried over into the
        // next one, the fight would be sent with grade 3, which that stage does not show.
        open(stage(3), 3)->hide();
        ORVL::TPveLvlCF s = stage(3);
        s.monsterIds2.clear();
        FightDetailNewPanel* p = open(s, 2);
        ASSERT_EQ(p->m_pSelectedLvl, p->m_pFightLvls[0]);
        const size_t sent = requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).size();
        tapInPanel(button(FightDetailNewPanel::kFightButton));
        EXPECT_FALSE(r->hasPopComponent(p));
        ASSERT_TRUE(pumpUntilAnswered(CMD_PK_PVE_LVL_BOSS_STAR, sent + 1));
        const auto in = recordOf<ORVL::TPkNewPveLvlBossHighGradeParamIn>(requestsOf(CMD_PK_PVE_LVL_BOSS_STAR).back());
        EXPECT_EQ(in.stageId, kStage);
        EXPECT_EQ(in.grade, 1);
        screen.tick(3);
        r = settleAfterFight();
    }
    {
        SCOPED_TRACE("a map without a record keeps the previous texts");
        FightDetailNewPanel* p = open(stage(1), -1);
        const std::string limit = text(p->m_pLimitLabel);
        p->hide();
        // Held by value, because erasing the entry would leave a reference dangling. It is put
        // back at the end of the block.
        const ORVL::TPveMapDb record = data()->m_stProfile.pveStat.maps[kMap];
        data()->m_stProfile.pveStat.maps.erase(kMap);
        ORVL::TPveLvlCF s = stage(1);
        // A limit of 0 would turn the text into "无限次" if the panel wrote it, so an unchanged "0/5"
        // proves that the texts were left alone.
        s.fightLimit = 0;
        // Calls show() directly, since open() would create the map's record again through
        // install().
        p->show(s, *data(), false, kMap, false);
        EXPECT_TRUE(r->hasPopComponent(p));
        EXPECT_EQ(text(p->m_pLimitLabel), limit);
        p->hide();
        data()->m_stProfile.pveStat.maps[kMap] = record;
    }
}

} // namespace roadtest
