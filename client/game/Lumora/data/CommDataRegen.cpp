// Stamina and energy regeneration between replies: the client grants the steps
// that have come due since the stamps the server sent, and every reply that
// carries the profile overwrites what was advanced here. Steps, rates and caps
// are configuration texts read on every call. A step length of 0 or less means
// no regeneration. Counts are computed in 64 bits and clamped to int32: a stamp
// far in the past with a short step makes products past the 32-bit range. Main
// thread (screen and panel frame handlers).
#include "CommData.h"

#include <algorithm>
#include <climits>

#include "ORVLDef.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

// Award type of energy paid by a map's stage award.
const int32_t kAwardEnergy = 29;

int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// One regeneration of `value` toward `cap`: the steps of `step` seconds due from
// `stamp` to `now`, each worth `perStep`. value and stamp advance; the result is
// the full steps x perStep, clamped, even where the cap cut the increase.
int32_t grantSteps(int32_t& value, int32_t& stamp, int32_t cap, int64_t now, int32_t step, int32_t perStep) {
    const int64_t n = (now - stamp) / step;
    const int64_t granted = n * perStep;
    value = clamp32(std::min<int64_t>(static_cast<int64_t>(value) + granted, cap));
    stamp = clamp32(static_cast<int64_t>(stamp) + n * step);
    return clamp32(granted);
}

// Writes the seconds until the step after `stamp` into secondsLeft (0 once it is
// due) and answers whether it is due at `now`.
bool stepDue(int32_t stamp, int32_t step, int64_t now, int& secondsLeft) {
    const int64_t left = static_cast<int64_t>(stamp) + step - now;
    secondsLeft = left > 0 ? clamp32(left) : 0;
    return left <= 0;
}

} // namespace

int32_t CommData::commConfInt(const char* key) {
    return TextUtil::strToInt(m_stConfData.commConf[key]);
}

int CommData::updateStrenth(int minInterval, int& secondsLeft) {
    secondsLeft = 0;
    const int64_t nowLocal = static_cast<int64_t>(appGetCurTime() / 1000);
    if (nowLocal - m_nLastStrengthTick < minInterval)
        return 0;
    ORVL::TProfileDb& p = m_stProfile;
    if (p.strengthResumeTime < 1)
        return 0;
    m_nLastStrengthTick = static_cast<int32_t>(nowLocal);
    const int64_t now = getServerNow();
    const int32_t step = commConfInt(ORVLDef::RESUMEVIT_TIME);
    const int32_t perStep = commConfInt(ORVLDef::RESUMEVIT_VALUE);
    if (step <= 0)
        return 0;
    if (!stepDue(p.strengthResumeTime, step, now, secondsLeft) || p.strength >= p.strengthMax)
        return 0;
    return grantSteps(p.strength, p.strengthResumeTime, p.strengthMax, now, step, perStep);
}

int CommData::updateEnergy(int, int& secondsLeft) {
    secondsLeft = 0;
    const int32_t step = commConfInt(ORVLDef::ENERGY_RESUME_TIMER);
    const int32_t now = getServerNow();
    if (step <= 0)
        return 0;
    if (!stepDue(m_stProfile.energyResumeTime, step, now, secondsLeft))
        return 0;
    return clientResumeEnergy(commConfInt(ORVLDef::ENERGY_RESUME_EVERY_TIMER), now, step);
}

int CommData::clientResumeEnergy(int perStep, int serverNow, int stepSeconds) {
    if (stepSeconds <= 0)
        return 0;
    const int32_t limit = commConfInt(ORVLDef::ENERGY_RESUME_LIMIT);
    ORVL::TProfileDb& p = m_stProfile;
    if (p.energy >= limit)
        return 0;
    return grantSteps(p.energy, p.energyResumeTime, limit, serverNow, stepSeconds, perStep);
}

void CommData::updateEnergyAward() {
    // The lookup adds an empty row for an absent map, whose level list is empty.
    const std::vector<ORVL::TPveLvlCF>& levels = m_stConfData.pveMaps[m_nCurrentMapId].levels;
    if (levels.size() < 3)
        return;
    for (const ORVL::TAwardCF& award : levels[levels.size() - 2].firstAwards) {
        if (award.type == kAwardEnergy) {
            m_nEnergyAwardTime = award.count;
            return;
        }
    }
}

} // namespace tessel
