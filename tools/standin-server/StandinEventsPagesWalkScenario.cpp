#include "StandinEventsPagesWalkScenario.h"

#include "SocialGameCommDef.h"
#include "StandinPlayScenario.h"

namespace standin {

void addPlayEventsPagesWalkConf(ORVL::TConfData& conf) {
    conf.errorMessages[kPlayLeagueCode] = kPlayNoLeagueText;
}

} // namespace standin
