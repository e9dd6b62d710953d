#include "ArenaGuidePlayer.h"

#include "CommData.h"

namespace tessel {

void ArenaGuidePlayer::addArenaGuidePlayer(CommData& data, bool silverWaiting) {
    ORVL::TProfileDb& profile = data.m_stProfile;
    // The robbery board opens past map 5 stage 2.
    if (profile.pveStat.maps[5].passedCount < 3)
        profile.pveStat.maps[5].passedCount = 3;
    profile.arenaGuideStep = 0;
    profile.sendGift.arenaGuideDone = false;
    profile.pvpWage = silverWaiting ? kWage : 0;
}

} // namespace tessel
