/*
 * Fills the team tutorials' player first, then adds one species row and its held tokens on top.
 */
#include "SubGuidePlayer.h"

#include "ConfBuilder.h"

namespace tessel {

void SubGuidePlayer::fill(CommData& data) {
    TeamGuidePlayer::fill(data);
    data.m_stConfData = ConfBuilder(data.m_stConfData).species(kSoulToken, "紫衣客", kSoulTokenQuality).build();
    data.m_stLoginData.petSouls[kSoulToken] = kSoulTokenHeld;
}

} // namespace tessel
