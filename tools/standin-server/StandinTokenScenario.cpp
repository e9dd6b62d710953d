/*
 * Adds one quality-1 species, copied from the idle general's row when there is one so its other
 * fields are filled, and gives the player five of its tokens.
 */
#include "StandinTokenScenario.h"

#include "StandinCultivationScenario.h"

namespace standin {

void addPlayTokenConf(ORVL::TConfData& conf) {
    ORVL::TSpeciesInfoCF row =
        conf.speciesInfos.count(kPlayIdleGeneral) ? conf.speciesInfos.at(kPlayIdleGeneral) : ORVL::TSpeciesInfoCF();
    row.id = kPlayMakingToken;
    row.name = "燕小六";
    row.petName = "燕小六";
    row.quality = 1;
    row.recruitSouls = 10;
    conf.speciesInfos[kPlayMakingToken] = row;
}

void addPlayTokenPlayer(ORVL::TLoginDataOut& login) {
    login.petSouls[kPlayMakingToken] = kPlayMakingTokens;
}

} // namespace standin
