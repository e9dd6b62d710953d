/*
 * Adds the second-team opening levels to every settings map and puts two recommended groups, one a
 * category, into conf, replacing what those categories held.
 */
#include "StandinTeamGroupScenario.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

void addPlayTeamGroupConf(ORVL::TConfData& conf) {
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    // Keys count slots from 1 and the level array from 0: petteamoff_open5 gets index 4, level 40,
    // the last slot open to a level-40 player.
    for (auto* settings : sets)
        for (int slot = 1; slot <= 6; ++slot)
            (*settings)["petteamoff_open" + std::to_string(slot)] = std::to_string(kPlayOffOpenLevels[slot - 1]);

    ORVL::TPetGroupRecommendCF first;
    first.id = kPlayFirstGroup;
    first.name = "江湖";
    first.star = 3;
    first.memberIds = {1002, 1003, 1004, 1005};
    first.secondTeamIds = {1006, 1007};
    ORVL::TPetGroupRecommendCF second;
    second.id = kPlaySecondGroup;
    second.name = "侠客";
    second.star = 4;
    second.memberIds = {1005};
    second.secondTeamIds = {1002};
    conf.petGroupRecommends[kPlayGroupCategories[0]] = {first};
    conf.petGroupRecommends[kPlayGroupCategories[1]] = {second};
}

} // namespace standin
