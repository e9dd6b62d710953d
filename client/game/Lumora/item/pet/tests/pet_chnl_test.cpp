// The meridian tab on the real client, on a test host scene, over the panel
// player with count rows by grade and two point types: which lines open or
// lock by the star's count row, the complete last line and the own grade's
// levels, where the mark stands, the decorations of a grade with four lines,
// the quality counts and attribute sums, and what a tap on each line does
// (the point screen pushed, a toast naming what is missing, or only the click).
#include "pet_screen.h"

#include <functional>

#include "CSprite.h"
#include "ChnlHelpPanel.h"
#include "PetOptChnl.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "sound_recorder.h"

using namespace tessel;

namespace pettest {
namespace {

// Count rows: grade 3 has four lines (levels 10 to 40), grade 4 eight (10 to
// 80), grade 2 two (60 and 70); grade 1 has none.
ORVL::TGeneralChannelCntCF countRow(int32_t grade, int32_t lines, std::vector<int32_t> levels) {
    ORVL::TGeneralChannelCntCF r;
    r.param0 = grade;
    r.maxLines = lines;
    // Padding to eight keeps the indexed reads below in range. Grade 3 passes four levels, so its
    // line5Level to line8Level end up 0; a list longer than eight would be cut.
    levels.resize(8, 0);
    r.line1Level = levels[0];
    r.line2Level = levels[1];
    r.line3Level = levels[2];
    r.line4Level = levels[3];
    r.line5Level = levels[4];
    r.line6Level = levels[5];
    r.line7Level = levels[6];
    r.line8Level = levels[7];
    return r;
}

// A type of kind with the qualities' ranges 1-10, 11-20, 21-30, 31-40, 41-50.
ORVL::TGeneralChannelTypeCF pointType(int32_t id, int32_t kind) {
    ORVL::TGeneralChannelTypeCF t;
    t.id = id;
    t.attrType = kind;
    t.name = "type" + std::to_string(id);
    const int32_t ranges[10] = {1, 10, 11, 20, 21, 30, 31, 40, 41, 50};
    // The pointers pair with ranges by position, minimum before maximum for one quality after
    // another, so the two arrays must keep the same order. Value 5 then falls in quality 1, 15 in
    // quality 2 and 45 in quality 5.
    int32_t* fields[10] = {&t.grade1Min, &t.grade1Max, &t.grade2Min, &t.grade2Max, &t.grade3Min,
                           &t.grade3Max, &t.grade4Min, &t.grade4Max, &t.grade5Min, &t.grade5Max};
    for (int i = 0; i < 10; ++i)
        *fields[i] = ranges[i];
    return t;
}

// Builds one opened line from (point type id, value) pairs. The first number is a key of
// generalChannelTypes, not a CHNL_ATTR kind; the type's own attrType gives the kind.
ORVL::TGeneralChannel line(std::vector<std::pair<int32_t, int32_t>> points) {
    ORVL::TGeneralChannel l;
    for (const auto& [type, value] : points) {
        ORVL::TGeneralChannelInfo p;
        p.attrType = type;
        p.attrValue = value;
        l.points.push_back(p);
    }
    return l;
}

// Fixture for the tab. A case writes a general with general(), calls tab->show(id) so the tab
// reads it from the model, then checks the tab's sprites and texts or taps a line through the test
// screen.
class PetChnlTest : public PetScreen {
protected:
    static constexpr int32_t kHpType = 1;    // kind 1
    static constexpr int32_t kSmashType = 2; // kind 5
    // SetUp adds no type under this id, so a point carrying it has neither quality ranges nor a
    // kind to count under.
    static constexpr int32_t kMissingType = 99;

    void SetUp() override {
        // The base set-up goes first, because data and host are used below and are not set here.
        PetScreen::SetUp();
        // The tab's own tests: the point screen it opens keeps its placeholder here,
        // which shows the parameters it was opened with.
        SceneRegistry::registerScene(SCENE_PET_CHNL_POINT, {});
        ORVL::TConfData& c = data->m_stConfData;
        // Rows are keyed by grade. Stars without a row, such as 1 or the int32 ends, are what the
        // cases use for a general with no lines at all.
        c.generalChannelCnts[3] = countRow(3, 4, {10, 20, 30, 40});
        c.generalChannelCnts[4] = countRow(4, 8, {10, 20, 30, 40, 50, 60, 70, 80});
        c.generalChannelCnts[2] = countRow(2, 2, {60, 70});
        c.generalChannelTypes[kHpType] = pointType(kHpType, CHNL_ATTR_HP);
        c.generalChannelTypes[kSmashType] = pointType(kSmashType, CHNL_ATTR_SMASH);
        tab = new PetOptChnl(host);
        tab->setPosition(232, 70);
        host->append(tab); // the host deletes it with its children
        tab->hide();
    }
    // Writes into the live model and returns the entry for further changes. Lines are cleared, so
    // a case starts with none opened, but other fields, such as fightPower and appearance, keep
    // what an earlier case left.
    ORVL::TGeneralInfo& general(int32_t id, int32_t star, int16_t level) {
        ORVL::TGeneralInfo& g = data->m_stLoginData.generals[id];
        g.general.petId = static_cast<int16_t>(id);
        g.star = star;
        g.general.level = level;
        g.general.channels.clear();
        return g;
    }
    CABase* button(int line) { return tab->getBaseInLayout(1, line - 1); }
    // Frames of the eight buttons.
    std::vector<int> frames() {
        // In the expectations below, frame 0 is an open line and frame 2 a locked one. Hidden
        // buttons are read too, so the list has eight entries even for a grade with four lines.
        std::vector<int> out;
        for (int l = 1; l <= 8; ++l)
            out.push_back(button(l)->m_nSubIndex);
        return out;
    }
    // Buttons 5 to 8 and their decorations 16 to 19 shown.
    void expectLinesFiveToEightShown(bool shown) {
        for (int l = 5; l <= 8; ++l) {
            EXPECT_EQ(button(l)->isVisible(), shown) << "line " << l;
            EXPECT_EQ(tab->getBaseInLayout(1, 11 + l)->isVisible(), shown) << "decoration " << 11 + l;
        }
        for (int l = 1; l <= 4; ++l)
            EXPECT_TRUE(button(l)->isVisible()) << "line " << l;
    }
    void tapLine(int line) {
        // An old toast is taken down first, so that toastText() afterwards can only show what this
        // tap raised.
        Toast::hide();
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(tab, line - 1, tab->getX(), tab->getY()));
        screen.tick();
    }
    // Line n opened the point screen, pushed, with {arg n, arg2 general} only; then the host again.
    void expectPointScreen(int n, int32_t id) {
        screen.tick(2);
        // The cast succeeds only while the point screen's id is registered without a factory, as
        // SetUp does; a real scene there would give null and stop the helper.
        auto* point = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->getSceneIndex(), SCENE_PET_CHNL_POINT);
        ASSERT_TRUE(point->hasShownPara());
        EXPECT_EQ(point->getShownPara().arg, n);
        EXPECT_EQ(point->getShownPara().arg2, id);
        EXPECT_EQ(point->getShownPara().mode, 0);
        EXPECT_EQ(point->getShownPara().returnScene, 0);
        EXPECT_EQ(point->getShownPara().extra, nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_PET_CHNL_POINT) << "pushed";
        // Going back to the host lets the following tap or case find the tab on the current scene
        // again.
        screen.show(host);
        screen.tick();
    }
    // The mark is drawn 10 pixels left of and above its button, so a button at (50, 40) has its
    // mark at (40, 30).
    void expectMarkOn(int line) {
        EXPECT_EQ(tab->m_pLineMark->getX(), button(line)->getX() - 10);
        EXPECT_EQ(tab->m_pLineMark->getY(), button(line)->getY() - 10);
    }

    PetOptChnl* tab = nullptr;
};

// The cases run in table order on one tab and one model, so each sets up the general it needs.
// What the tab keeps between two shows is part of what the later cases test.
TEST_F(PetChnlTest, LinesOpenByTheStarsCountsAndTheOwnGradesLevelsAndTapsGoWhereTheyMay) {
    const int32_t hero = PanelPlayer::kHeroId;
    struct Case {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"no count row for the star: no line, all locked, lines 5 to 8 hidden, a tap only clicks",
         [&] {
             // Level 50 would reach five lines of grade 4, so the missing row for star 1, not the
             // level, is what keeps the lines shut here.
             general(kGeneralC, 1, 50);
             tab->show(kGeneralC);
             EXPECT_EQ(tab->m_nLineCnt, 0);
             EXPECT_EQ(tab->m_pStarSprite->m_nSubIndex, 0);
             EXPECT_EQ(frames(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2}));
             expectLinesFiveToEightShown(false);
             const size_t history = SceneManager::getInstance()->getHistory().size();
             lumora_test::SoundRecorder sounds;
             tapLine(1);
             // The list must be non-empty before the loop, which would pass without checking
             // anything if no sound had been recorded.
             ASSERT_FALSE(sounds.recorded().empty());
             for (const auto& call : sounds.recorded())
                 EXPECT_NE(call.path.find("click.ogg"), std::string::npos) << call.path;
             EXPECT_EQ(toastText(), "");
             EXPECT_EQ(screen.current(), host);
             EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history);
         }},
        {"no line and level 10 of a grade with four lines: line 1 open, 2 to 4 locked, 5 to 8 hidden",
         [&] {
             // Level 10 equals the first level of grade 3's row, so this also pins that reaching
             // the level exactly is enough.
             general(kGeneralA, 3, 10);
             tab->show(kGeneralA);
             EXPECT_EQ(tab->m_nLineCnt, 4);
             EXPECT_EQ(tab->m_nReachLineCnt, 1);
             // The star row's frame is the star minus one: star 3 gives 2, and star 4 further down
             // gives 3.
             EXPECT_EQ(tab->m_pStarSprite->m_nSubIndex, 2);
             EXPECT_EQ(frames(), (std::vector<int>{0, 2, 2, 2, 2, 2, 2, 2}));
             EXPECT_TRUE(dynamic_cast<CSprite*>(button(1))->m_bPressEffect);
             EXPECT_FALSE(dynamic_cast<CSprite*>(button(2))->m_bPressEffect);
             expectLinesFiveToEightShown(false);
             expectMarkOn(1);
             tapLine(2);
             EXPECT_EQ(toastText(), "需镖师等级达到20级，并打通任脉后可查看");
             EXPECT_EQ(screen.current(), host);
             tapLine(1);
             expectPointScreen(1, kGeneralA);
         }},
        {"line 1 refused by level: the short toast, the mark on line 1",
         [&] {
             general(kGeneralA, 3, 5);
             tab->show(kGeneralA);
             EXPECT_EQ(tab->m_nReachLineCnt, 0);
             EXPECT_EQ(frames(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2}));
             expectMarkOn(1);
             tapLine(1);
             EXPECT_EQ(toastText(), "需镖师等级达到10级后可查看");
             EXPECT_EQ(screen.current(), host);
         }},
        {"last line with 24 points: the next stays closed at any level; counts and sums skip a missing type",
         [&] {
             // Level 99 is above the highest level of grade 4's row, 80, so a line that stays
             // closed here cannot be closed by level.
             ORVL::TGeneralInfo& g = general(kGeneralB, 4, 99);
             g.fightPower = 4321;
             std::vector<std::pair<int32_t, int32_t>> first(20, {kHpType, 5}); // white, HP 100
             first.insert(first.end(), 4, {kSmashType, 45});                   // gold, smash 180
             // A value of 1000 would stand out in any sum or count that took the point in by
             // mistake.
             first.push_back({kMissingType, 1000});                            // neither
             // The second line holds 24 points of value 15, all of quality 2. They add 24 x 15 =
             // 360 to the HP of the first line.
             g.general.channels = {line(first), line(std::vector<std::pair<int32_t, int32_t>>(24, {kHpType, 15}))};
             tab->show(kGeneralB);
             EXPECT_EQ(tab->m_nLineCnt, 8);
             EXPECT_EQ(tab->m_nReachLineCnt, 2);
             EXPECT_EQ(tab->m_pStarSprite->m_nSubIndex, 3);
             EXPECT_EQ(frames(), (std::vector<int>{0, 0, 2, 2, 2, 2, 2, 2}));
             expectLinesFiveToEightShown(true);
             expectMarkOn(2);
             EXPECT_EQ(text(tab->m_pLevelText), "Lv.99");
             EXPECT_EQ(text(tab->m_pPowerText), "4321");
             const char* counts[5] = {"20个", "24个", "0个", "0个", "4个"};
             for (int q = 0; q < 5; ++q)
                 EXPECT_EQ(text(tab->m_pQualityCntText[q]), counts[q]) << "quality " << q + 1;
             for (int k = 1; k <= 10; ++k) {
                 const char* sum = k == CHNL_ATTR_HP ? "+460" : k == CHNL_ATTR_SMASH ? "+180" : "+0";
                 EXPECT_EQ(text(tab->m_pAttrText[k - 1]), sum) << "kind " << k;
             }
             tapLine(3);
             // The toast still quotes level 30 although level 99 meets it; the text does not
             // depend on which of the two conditions fails.
             EXPECT_EQ(toastText(), "需镖师等级达到30级，并打通督脉后可查看");
             tapLine(2);
             expectPointScreen(2, kGeneralB);
         }},
        {"the hero: lines by its star, the look by its appearance; entering goes by the counts",
         [&] {
             ORVL::TGeneralInfo& g = general(hero, 3, 20);
             g.general.appearance = 2; // grade 2: line 1 from level 60
             tab->show(hero);
             EXPECT_EQ(tab->m_nLineCnt, 4);
             EXPECT_EQ(tab->m_nReachLineCnt, 1);
             EXPECT_EQ(frames(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2})) << "level 20 under grade 2's 60";
             tapLine(1);
             expectPointScreen(1, hero);
         }},
        {"stars at the int32 ends: no count row, and the star row keeps its frame",
         [&] {
             // Showing star 3 first sets frame 2. Finding 2 again after the extreme stars proves
             // the row was left alone, since a fresh tab could have another frame.
             general(kGeneralA, 3, 10);
             tab->show(kGeneralA);
             ASSERT_EQ(tab->m_pStarSprite->m_nSubIndex, 2);
             // Star minus one has no int32 value at INT32_MIN, so the tab has to refuse such a
             // star before working out a frame.
             for (const int32_t star : {INT32_MIN, INT32_MAX}) {
                 SCOPED_TRACE(star);
                 general(kGeneralA, star, 10);
                 tab->show(kGeneralA);
                 EXPECT_EQ(tab->m_nLineCnt, 0);
                 EXPECT_EQ(tab->m_pStarSprite->m_nSubIndex, 2);
                 EXPECT_EQ(frames(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2}));
             }
         }},
        {"the help sprite shows the help pop-up",
         [&] {
             // General A still has star INT32_MAX from the case before; the help sprite has to
             // work without any line.
             tab->show(kGeneralA);
             screen.tick();
             ASSERT_TRUE(screen.tapSprite(tab, PetOptChnl::kHelpSprite, tab->getX(), tab->getY()));
             EXPECT_EQ(host->getPopComponent(), tab->m_pHelpPanel);
             tab->m_pHelpPanel->hide();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed ASSERT inside a case leaves only that case's lambda, so the tab is still hidden
        // and the remaining cases still run.
        c.run();
        tab->hide();
    }
}

} // namespace
} // namespace pettest
