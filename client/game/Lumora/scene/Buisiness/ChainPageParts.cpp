/*
 * Holds the stateless helpers of the chain pages: finding a step and the player's record,
 * resolving step times, setting the claim button's look and formatting the time left. Lookups read
 * CommData and never insert into it.
 */
#include "ChainPageParts.h"

#include <climits>
#include <cstdio>

#include "CSprite.h"
#include "CommData.h"

namespace tessel {

namespace chainpage {

const int32_t kRelativeTime = 2;
const int kEnabledFrame = 0;
const int kClaimedFrame = 2;
const int kUnavailableFrame = 3;

// Only time mode 2 counts from the profile's createTime; with createTime 1000, a t of 50 gives
// 1050, and in other modes 50. The sum is made in 64 bits so that it cannot wrap.
int64_t resolvedTime(const CommData& data, const ORVL::TChainActiveCF& step, int32_t t) {
    const int64_t base = step.timeMode == kRelativeTime ? data.m_stProfile.createTime : 0;
    return base + t;
}

// Clamps to the 32-bit limits, so a far end stays far instead of turning negative.
int32_t resolvedTime32(const CommData& data, const ORVL::TChainActiveCF& step, int32_t t) {
    const int64_t v = resolvedTime(data, step, t);
    return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// On false, out is untouched, so a caller may keep its earlier step.
bool zoneStep(const CommData& data, int32_t id, ORVL::TChainActiveCF& out) {
    const auto& zones = data.m_stConfData.chainActives;
    auto zone = zones.find(data.m_nZoneId);
    if (zone == zones.end())
        return false;
    auto it = zone->second.find(id);
    if (it == zone->second.end())
        return false;
    out = it->second;
    return true;
}

// The pointer refers into the profile's map and is valid only while that entry exists.
const ORVL::TChainActiveDb* findRecord(const CommData& data, int32_t id) {
    const auto& records = data.m_stProfile.chainActives;
    auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

// Frame, press effect and focus change together, so a button that looks disabled does not take
// focus.
void setClaimLook(CSprite* button, ClaimLook look) {
    if (button == nullptr)
        return;
    const bool enabled = look == ClaimLook::Enabled;
    button->m_bPressEffect = enabled;
    button->SetSubIndex(enabled ? kEnabledFrame : look == ClaimLook::Claimed ? kClaimedFrame : kUnavailableFrame);
    button->setFocusable(enabled);
}

// 90061 seconds give "01天01时01分01秒"; negative input counts as 0.
std::string dayClockText(int64_t remaining) {
    if (remaining < 0)
        remaining = 0;
    const long long days = remaining / 86400;
    const long long rest = remaining % 86400;
    char text[96];
    std::snprintf(text, sizeof text, "%02lld天%02lld时%02lld分%02lld秒", days, rest / 3600, rest % 3600 / 60,
                  rest % 60);
    return text;
}

std::string dayColonText(int64_t remaining) {
    if (remaining <= 0)
        return "0天00:00:00";
    long long days = 0;
    long long rest = remaining;
    // A day is split off only above 86400: exactly 86400 gives "0天24:00:00", and 86401 gives
    // "1天0:00:01". Hours are not padded here, but minutes and seconds are.
    if (remaining >= 86401) {
        days = remaining / 86400;
        rest -= days * 86400;
    }
    const long long hours = rest / 3600;
    const long long inHour = rest % 3600;
    char text[96];
    std::snprintf(text, sizeof text, "%lld天%lld:%s%lld:%s%lld", days, hours, inHour < 600 ? "0" : "", inHour / 60,
                  inHour % 60 <= 9 ? "0" : "", inHour % 60);
    return text;
}

} // namespace chainpage

} // namespace tessel
