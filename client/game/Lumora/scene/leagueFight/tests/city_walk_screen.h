// What the city battle's walks share: a home screen test on "play-league" (the
// player leads the league world's league) or a scenario built on it, the
// battle-day moments they set the server clock to, settling the request queue,
// screenshots under screenshots/city-battle/ and the player's user id in decimal.
#pragma once

#include "../../comm/tests/home_screen.h"

#include <cstdint>
#include <string>
#include <vector>

#include "StandinPlayLeagueScenario.h"
#include "StandinPlayScenario.h"
#include "StandinScenarioWriter.h"

namespace citywalk {

// Friday 13 March 2026 18:00 at UTC+8, in the sign-in of the time line 5, 17, 0,
// 10800, 3600, 300; 20:30 (layout).
constexpr int64_t kSignIn = 1773396000;
constexpr int64_t kLayout = kSignIn + 2 * 3600 + 1800;

class CityWalkTest : public hometest::HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // "play-league" (or a scenario built on it) in place of "play".
        server().scenario().clear();
        standin::addEntries(server().scenario(), entries());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
    virtual std::vector<standin::ScenarioEntry> entries() { return standin::playLeagueScenario(); }
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    void shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot = screen.shoot(name, "city-battle");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }
};

} // namespace citywalk
