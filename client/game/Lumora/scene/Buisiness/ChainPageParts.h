// What the chain activity pages share: a step's times resolved against the
// profile's base, the player's record of a step, the claim button's looks and
// the two count-down texts. Times are computed in 64 bits, so a relative time
// near the int32 ends does not wrap. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TChainActiveCF;
struct TChainActiveDb;
} // namespace ORVL

namespace tessel {

class CommData;
class CSprite;

namespace chainpage {

// t plus the profile's base when the step's times are relative (time mode 2).
int64_t resolvedTime(const CommData& data, const ORVL::TChainActiveCF& step, int32_t t);
// The same, clamped to the int32 range, for the pages that keep their window in 32 bits.
int32_t resolvedTime32(const CommData& data, const ORVL::TChainActiveCF& step, int32_t t);
// The step of that key in the current zone into out; false, out untouched, without one.
bool zoneStep(const CommData& data, int32_t id, ORVL::TChainActiveCF& out);
// The player's record of the step, or null; looks only (a missing record reads as none).
const ORVL::TChainActiveDb* findRecord(const CommData& data, int32_t id);

enum class ClaimLook { Enabled, Claimed, Unavailable };
// Press effect, frame and focusability together; nothing for a null sprite.
void setClaimLook(CSprite* button, ClaimLook look);

// "%02d天%02d时%02d分%02d秒" of the seconds left; a day count past 99 keeps all its digits.
std::string dayClockText(int64_t remaining);
// "0天0:00:59", "1天1:01:01": up to one full day reads 0 days; hours without a leading zero.
std::string dayColonText(int64_t remaining);

} // namespace chainpage

} // namespace tessel
