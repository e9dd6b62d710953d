// Stamina and energy regeneration under the test clock (the model's server
// offset is 0, so server and local seconds agree): the minute gate, the steps
// granted and the stamps advanced, the caps, the count-down, steps of 0 or less,
// 64-bit counts, and the energy award of the current map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mid_game_fixture.h"

namespace tessel {
namespace {

// Fixture for the stamina and energy tests. It puts a 300-second step of 1 point into the
// configuration for both, so a case can be worked out by hand from a value, a stamp and a clock.
class Regen : public MidGameTest {
protected:
    // The configuration holds text, so the numbers go in as strings. Energy takes its limit of 50
    // from here, while the stamina cap comes from the profile and is set through stamina().
    Regen() {
        data.m_stConfData.commConf["resumevit_time"] = "300";
        data.m_stConfData.commConf["resumevit_value"] = "1";
        data.m_stConfData.commConf["energy_resume_timer"] = "300";
        data.m_stConfData.commConf["energy_resume_every_timer"] = "1";
        data.m_stConfData.commConf["energy_resume_limit"] = "50";
        stamina(10, 20, 1000);
    }
    void stamina(int32_t value, int32_t cap, int32_t stamp) {
        data.m_stProfile.strength = value;
        data.m_stProfile.strengthMax = cap;
        data.m_stProfile.strengthResumeTime = stamp;
    }
    void energy(int32_t value, int32_t stamp) {
        data.m_stProfile.energy = value;
        data.m_stProfile.energyResumeTime = stamp;
    }
    // A reference into the model, so checks through it see what the update calls wrote, not a copy
    // taken before them.
    ORVL::TProfileDb& p = data.m_stProfile;
    // Starts at -1, a value no case expects, so a pass that fails to write the remaining seconds
    // shows up.
    int left = -1;
};

TEST_F(Regen, StaminaStepsDueAreGrantedUpToTheCap) {
    const struct {
        int32_t value, cap, now;
        int32_t result, secondsLeft, valueAfter, stampAfter;
    } cases[] = {
        {10, 20, 1950, 3, 0, 13, 1900},            // three steps due
        {19, 20, 1950, 3, 0, 20, 1900},            // the cap cuts the rise, not the result
        {20, 20, 1000 + 300 * 50, 0, 0, 20, 1000}, // at the cap: nothing moves
        {10, 20, 1100, 0, 200, 10, 1000},          // the exact seconds to the next step
        {10, 20, 1300, 1, 0, 11, 1300},            // a step falls due on its second
    };
    // First row: 950 seconds have passed since the stamp at 1000, which is 3 whole steps with 50
    // seconds over. The stamp moves by 3 x 300 to 1900 and not to now, so the 50 seconds still
    // count towards the next step.
    for (const auto& c : cases) {
        stamina(c.value, c.cap, 1000);
        setNow(c.now);
        // The rows share one model and their clock values go up and down, so the tick of the
        // previous row must not hold back the next one.
        data.m_nLastStrengthTick = 0;
        EXPECT_EQ(data.updateStrenth(0, left), c.result) << c.now << " " << c.value;
        EXPECT_EQ(left, c.secondsLeft) << c.now << " " << c.value;
        EXPECT_EQ(p.strength, c.valueAfter) << c.now << " " << c.value;
        EXPECT_EQ(p.strengthResumeTime, c.stampAfter) << c.now << " " << c.value;
        EXPECT_EQ(data.m_nLastStrengthTick, c.now);
    }
}

TEST_F(Regen, ASecondPassWithinTheMinuteDoesNothing) {
    setNow(1950);
    EXPECT_EQ(data.updateStrenth(60, left), 3);
    stamina(10, 20, 1000); // steps would be due again
    // 59 seconds after the pass at 1950, one short of the 60 passed as the minimum gap. The
    // refused call still writes 0 to left but keeps the old tick, so refused calls don't push the
    // next pass further away.
    setNow(2009);
    EXPECT_EQ(data.updateStrenth(60, left), 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(p.strength, 10);
    EXPECT_EQ(data.m_nLastStrengthTick, 1950);
    setNow(2010);
    EXPECT_EQ(data.updateStrenth(60, left), 3) << "a minute later the pass runs";
}

TEST_F(Regen, WithoutAStampFromTheServerTheTickIsNotNoted) {
    // A stamp of 0 or less means there is no start to count from. The tick of 7 has to survive,
    // which shows that this exit comes before the tick is written.
    for (int32_t stamp : {0, -5}) {
        stamina(10, 20, stamp);
        data.m_nLastStrengthTick = 7;
        setNow(1950);
        EXPECT_EQ(data.updateStrenth(0, left), 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(data.m_nLastStrengthTick, 7);
        EXPECT_EQ(p.strength, 10);
    }
}

TEST_F(Regen, AStepOfZeroOrLessRegeneratesNothing) {
    // Null: the keys absent.
    for (const char* step : {static_cast<const char*>(nullptr), "", "0", "-5"}) {
        for (const char* key : {"resumevit_time", "energy_resume_timer"}) {
            // An absent key and an empty text are separate cases, so the null entry erases the
            // keys instead of storing something. Both have to end up as a step of 0 before
            // anything is divided by it.
            if (step == nullptr)
                data.m_stConfData.commConf.erase(key);
            else
                data.m_stConfData.commConf[key] = step;
        }
        stamina(10, 20, 1000);
        energy(10, 1000);
        data.m_nLastStrengthTick = 0;
        setNow(1950);
        left = -1;
        EXPECT_EQ(data.updateStrenth(0, left), 0) << (step == nullptr ? "absent" : step);
        EXPECT_EQ(left, 0) << (step == nullptr ? "absent" : step);
        EXPECT_EQ(data.m_nLastStrengthTick, 1950) << "the tick is noted before the step is read";
        EXPECT_EQ(p.strength, 10);
        EXPECT_EQ(p.strengthResumeTime, 1000);
        left = -1;
        EXPECT_EQ(data.updateEnergy(0, left), 0) << (step == nullptr ? "absent" : step);
        EXPECT_EQ(left, 0) << (step == nullptr ? "absent" : step);
        // This call takes the step as an argument instead of reading the configuration, so the
        // text is converted here, with 0 standing for the absent key.
        EXPECT_EQ(data.clientResumeEnergy(1, 1950, step == nullptr ? 0 : std::atoi(step)), 0)
            << (step == nullptr ? "absent" : step);
        EXPECT_EQ(p.energy, 10);
        EXPECT_EQ(p.energyResumeTime, 1000);
    }
}

// Unlike stamina, energy accepts a stamp of 0 and counts from there. 1700000000 / 300 gives
// 5666666 whole steps, far more than the 40 points missing, and the stamp lands on 1699999800, the
// last full step.
TEST_F(Regen, EnergyFromAStampOfZeroReachesTheCapInOnePass) {
    energy(10, 0);
    setNow(1700000000);
    EXPECT_GT(data.updateEnergy(0, left), 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(p.energy, 50);
    EXPECT_EQ(p.energyResumeTime, 1700000000 / 300 * 300);

    // 100 of the 300 seconds have passed, so nothing is granted and 200 remain.
    energy(10, 1000);
    setNow(1100);
    EXPECT_EQ(data.updateEnergy(0, left), 0);
    EXPECT_EQ(left, 200);
    energy(50, 1000);
    setNow(1950);
    EXPECT_EQ(data.updateEnergy(0, left), 0) << "at the limit";
    EXPECT_EQ(p.energyResumeTime, 1000);
}

TEST_F(Regen, CountsPastThirtyTwoBitsAreClamped) {
    // 1.7e9 steps of 5: the product needs 64 bits.
    data.m_stConfData.commConf["energy_resume_timer"] = "1";
    data.m_stConfData.commConf["energy_resume_every_timer"] = "5";
    energy(0, 0);
    setNow(1700000000);
    // The steps times 5 make 8500000000, so the returned count stops at the int32 maximum. The
    // value stops at 50, and the stamp still advances by the full number of steps.
    EXPECT_EQ(data.updateEnergy(0, left), 2147483647);
    EXPECT_EQ(p.energy, 50);
    EXPECT_EQ(p.energyResumeTime, 1700000000);

    data.m_stConfData.commConf["resumevit_time"] = "1";
    data.m_stConfData.commConf["resumevit_value"] = "5";
    // The stamp is 1 because stamina refuses 0. That leaves 1699999999 steps of 5, which again
    // exceed 32 bits.
    stamina(0, 20, 1);
    EXPECT_EQ(data.updateStrenth(0, left), 2147483647);
    EXPECT_EQ(p.strength, 20);
    EXPECT_EQ(p.strengthResumeTime, 1700000000);
}

// Fixture for the energy award, which is looked up in the levels of the current map and kept in
// m_nEnergyAwardTime.
class EnergyAward : public MidGameTest {
protected:
    // A map of n levels; level k pays the awards given for it.
    void map(int32_t id, size_t n, size_t level, std::vector<ORVL::TAwardCF> awards) {
        // The subscript creates the row when the id is new. The levels must be sized before one is
        // addressed, so level has to be below n.
        ORVL::TPveMapCF& row = data.m_stConfData.pveMaps[id];
        row.levels.assign(n, ORVL::TPveLvlCF());
        row.levels[level].firstAwards = std::move(awards);
        data.m_nCurrentMapId = id;
    }
    static ORVL::TAwardCF award(int32_t type, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.count = count;
        return a;
    }
};

TEST_F(EnergyAward, TheSecondToLastLevelOfAMapOfThreeOrMorePays) {
    data.m_nEnergyAwardTime = 77;
    // Level 0 is the second to last of two and does hold a type-29 award, so only the minimum of
    // three levels can keep the 77.
    map(40, 2, 0, {award(29, 5)});
    data.updateEnergyAward();
    EXPECT_EQ(data.m_nEnergyAwardTime, 77) << "two levels";

    map(41, 5, 3, {award(3, 1), award(29, 6), award(29, 9)});
    // The last level gets an energy award of its own. A result of 8 would mean the wrong level was
    // read, and 9 that a later award won over the first.
    data.m_stConfData.pveMaps[41].levels[4].firstAwards = {award(29, 8)};
    data.updateEnergyAward();
    EXPECT_EQ(data.m_nEnergyAwardTime, 6) << "the first type-29 award of the fourth level";

    map(42, 3, 1, {award(3, 1)});
    data.updateEnergyAward();
    EXPECT_EQ(data.m_nEnergyAwardTime, 6) << "no energy award keeps the value";

    // No map 99 is configured. The empty row added by the lookup has no levels, so the code must
    // check the size before it steps back from the end.
    data.m_nCurrentMapId = 99;
    data.updateEnergyAward();
    EXPECT_EQ(data.m_stConfData.pveMaps.count(99), 1u) << "the lookup adds an empty row";
    EXPECT_EQ(data.m_nEnergyAwardTime, 6);
}

} // namespace
} // namespace tessel
