/*
 * Fills records the caller owns with team art data: the configuration, the league's art levels and
 * the player's studied levels. The three functions share no state and write to different records,
 * so they can run in any order. Entries are reached by art id: arts not named here stay as they
 * were, and the values set here replace earlier ones.
 */
#include "LeagueArtsFixtures.h"

#include "ConfLeague.h"
#include "LeagueDb.h"
#include "SocialGameCommDef.h"

namespace ORVL {
namespace fixtures {

namespace LeagueArtsFixturesLocal {
TLeagueItemInfoDb item(int32_t type, int32_t amount) {
    TLeagueItemInfoDb entry;
    entry.resourceType = type;
    entry.amount = amount;
    return entry;
}
} // namespace LeagueArtsFixturesLocal

void addLeagueArtsConf(TConfData& conf) {
    using LeagueArtsFixturesLocal::item;
    for (int32_t art = 1; art <= kArtsShortArt; ++art) {
        const int32_t levels = art == kArtsShortArt ? 2 : kArtsLevels;
        for (int32_t level = 1; level <= levels; ++level) {
            TCheatsCF& row = conf.cheats[art][level];
            row.artId = art;
            row.practiceLimit = 2 * level - 1;
            row.upgradeSeconds = kArtsUpgradeSeconds * level;
            // No branch takes level 5, so its cost list is left untouched. Level 4 asks 100000,
            // far above the 5200 funds leagueWorldLeague holds, so the world's stock cannot pay
            // for it.
            if (level == 1)
                row.upgradeCosts = {item(1, 1000)};
            else if (level == 2)
                row.upgradeCosts = {item(1, 1000), item(2, 500), item(3, 400)};
            else if (level == 3)
                row.upgradeCosts = {item(1, 3000), item(4, 10)};
            else if (level == 4)
                row.upgradeCosts = {item(1, 100000)};
            if (level != 3 && level < kArtsLevels)
                row.speedUpCosts = {item(1, 10)};
        }
    }
    for (int32_t art = 1; art <= kArtsOnlyStudied; ++art) {
        for (int32_t level = 1; level <= kArtsStudyLevels; ++level) {
            TCheatsPracticeCF& row = conf.cheatsPractices[art][level];
            row.artId = art;
            row.attributeBonus = 50 * level;
            row.contributionCost = 100 * level;
        }
    }
}

void addLeagueArtsPractices(TLeagueDataDb& league, int32_t now) {
    // Art 3's level 3 row gives 3 * 3600 = 10800 seconds, so with 600 gone 10200 remain.
    const struct {
        int32_t art, level, started;
    } arts[] = {{1, 2, 0}, {2, 1, 0}, {kArtsUpgrading, 3, now - kArtsUpgradeAge}, {kArtsShortArt, 3, 0}};
    for (const auto& a : arts) {
        TLeaguePracticeDb& p = league.practices[a.art];
        p.practiceId = a.art;
        p.level = a.level;
        p.upgradeStartTime = a.started;
    }
}

void addLeagueArtsStudied(TLeagueSelfDataDb& self) {
    // Against the ceiling 2 * level - 1 of the league's levels above, art 1 has room (2 of 3), art
    // 2 is full (1 of 1) and art 3 has room (4 of 5).
    const struct { int32_t art, level; } studied[] = {{1, 2}, {2, 1}, {3, 4}};
    for (const auto& s : studied) {
        TLeaguePlayerPracticeDb& p = self.practices[s.art];
        p.practiceId = s.art;
        p.level = s.level;
    }
}

} // namespace fixtures
} // namespace ORVL
