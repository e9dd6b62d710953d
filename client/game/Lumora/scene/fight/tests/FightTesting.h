// Test support for the battle, shared by the battle's tests, the attack and
// result tests to come and the benchmark: the configuration fixture, fixture
// reports, a seeded generator of valid and invalid reports, and a headless
// fight runner on the screen harness that plays a report in the real client
// to its end. With a display (Options::display "sdl2", as lumora-fight
// chooses) the same runner shows the fight in a window, where the person's
// clicks work the control bar, skip, speed and story lines. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "FightDefs.h"
#include "ScreenHarness.h"
#include "SocialGameCommDef.h"

namespace tessel {
class CXFightScene;
struct StudioProject;
} // namespace tessel

namespace fighttest {

// General ids with species types: 1 and 4 type 1, 2 and 5 type 2, 3 and 6 type 3;
// 9 has no species row. Beauties 1001, 1002 and 1005.
const int32_t kNoSpeciesGeneral = 9;
// A kind-2 skill with effect rows of every type (1 to 9 and 25), values 1500 each.
const int32_t kAllTypesSkill = 501;
// A kind-2 skill with rows of types 2 and 8 only.
const int32_t kTypes2And8Skill = 502;
// A debuff skill: rows of types 3 (kind 2, -1550, 2 rounds) and 1 (kind 1, 300, 3 rounds).
const int32_t kDebuffSkill = 601;
// A debuff skill without effect rows.
const int32_t kBareDebuffSkill = 602;
// A debuff skill with rows of 3 rounds (type 3, -500) and 1 round (type 1, 200).
const int32_t kThreeAndOneRoundSkill = 603;
// A skill played as a double strike (an effect row 81).
const int32_t kDoubleSkill = 701;
// Skills 181 to 183 have one row each (type 3, kind 2, -1000, 2 rounds).
// Effect tables: general skills 170 + k play general buff kind k (0 to 7); beauty
// skills 5100 + k beauty buff kind k; 5110 to 5112 have beauty column 8 of 1 to
// 3. Each beauty skill has rows of types 3 and 5 (two icons).
const int32_t kGeneralKindSkill = 170;
const int32_t kBeautyKindSkill = 5100;
const int32_t kBeautyPlaceSkill = 5110;
// General skill 130 has neither shot nor hit and column 8 of 3; 131 has column 8
// of 1, no mirror, circles 3 and 1, a delay of 50 and sound 7.
const int32_t kBareSkill = 130;
const int32_t kCircleSkill = 131;
// The level "acceleration_pk_lvl" names.
const int32_t kSpeedLevel = 30;

// The battle's configuration: species, skills (168 to 179 included), beauties,
// monsters, battlefields 1 to 7 with names, VIP levels whose column 3 reaches 2
// (level 1) and 4 (level 2), and "acceleration_pk_lvl".
ORVL::TConfData fightConf();

// Three fighters a side, the first of each side with a beauty; round 1 (both
// sides at 1, three turns), round 2 bringing in opponent position 3 (two turns).
ORVL::TPKReport wonFixtureReport();

// A long fight for watching and for driving a window: five fighters a side and
// nine rounds of three turns; a story line holds the first round until a tap,
// and each later round brings in the next fighter of the side that lost one.
ORVL::TPKReport longFixtureReport();

// The client-built reports of stages 1 and 2 of map 1, the own hero being hero.
ORVL::TPKReport tutorialReport1(int32_t hero, const std::string& heroName);
ORVL::TPKReport tutorialReport2(int32_t hero, const std::string& heroName);
// Two fighters a side (the first with a beauty), battlefield lists of 5 and 2
// beauties and stunt 2, a round of attacks of the type by both sides over the
// skills and edge values its builders know, and a round in which the own
// second fighter falls.
ORVL::TPKReport attackTypeReport(int32_t type);

// The checked-in effect manifest, parsed (the build writes it as "XFightEffect.dtx",
// which the runner's harness copies).
tessel::StudioProject effectProject();

// Whether the attack completes at once, with one log line, because a card its
// builder animates is missing (attacker, defender: the current fighters are
// there; beauty: the attacker has one).
bool completesForWantOfACard(const ORVL::TAttackData& a, bool attacker, bool defender, bool beauty);

// Seeded random reports.
class ReportGenerator {
public:
    explicit ReportGenerator(uint32_t seed) : m_rng(seed) {}
    ORVL::TPKReport valid();
    // A report with one or more mended cases; mended receives how many log lines
    // the playback writes for them.
    ORVL::TPKReport invalid(int* mended);
    // Ticks within which a report must end, from its rounds, attacks and passive icons.
    static int tickLimit(const ORVL::TPKReport& report);

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool coin() { return pick(0, 1) == 1; }
    ORVL::TPkUserProfile profile(int32_t generalId, bool beauty);
    ORVL::TAttackData attack(bool attackerIsSelf, bool attackerHasBeauty);
    std::mt19937 m_rng;
};

// Plays reports in the real client on the screen harness.
class FightRunner {
public:
    struct Options {
        bool emptyEffects = false;   // an effect project without objects
        bool noSceneSprites = false; // scene 75 without sprites
        bool noEffectFile = false;   // no effect project at all
        std::string display = "egl"; // the harness's display driver: "egl", or "sdl2" for a window
    };

    // Starts the client with the battle's configuration. Its ticks draw no pixels
    // (harness().setPixels(true) for a case that reads them).
    bool start();
    bool start(const Options& options);
    const std::string& error() const { return m_sError.empty() ? m_harness.error() : m_sError; }
    screentest::ScreenHarness& harness() { return m_harness; }

    // Installs the report as the fight reply would.
    void setReport(const ORVL::TPKReport& report);
    // Shows the caller (the placeholder scene, put back for its index) and then the battle scene with para
    // (null for none); false when the battle scene did not come up.
    bool showFight(tessel::ESceneIndex caller, const tessel::tag_FightPara* para);
    // The battle scene while it is the screen, else null.
    tessel::CXFightScene* scene();
    // Ticks until the fight has ended (fightOver ran or the screen changed),
    // tapping while the fight dialog shows; the ticks spent, or -1 past the limit.
    // In a window the person taps, and a closed window also gives -1.
    int runToEnd(int tickLimit);
    // Called after every tick of runToEnd with the ticks spent so far (null for none).
    void setTickObserver(std::function<void(int)> observer) { m_tickObserver = std::move(observer); }
    // Ticks until done() holds; false past the limit.
    bool tickUntil(const std::function<bool()>& done, int limit);

private:
    bool fail(const std::string& why);

    screentest::ScreenHarness m_harness;
    std::string m_sError;
    std::function<void(int)> m_tickObserver;
};

} // namespace fighttest
