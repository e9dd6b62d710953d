// The texts the meet screens share on how a beauty is obtained: through the map
// of the campaign that brings her, the seven-day task (beauties 1003, 1011 and
// 1017) or an event. The rows and the pop-up's toast write them in the label
// markup, white and red runs of font 18; the detail zone in plain text. Main
// thread only: they read the scene host's model.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

constexpr int64_t kMeetTextWhite = 4294967295LL; // 0xFFFFFFFF
constexpr int64_t kMeetTextRed = 4294901760LL;   // 0xFFFF0000

// "通关" + the map's name + suffix in runs white, red, white when a map brings
// her, else the task or the event text in red.
std::string beautyObtainRichText(int beautyId, const std::string& suffix);
// The same in plain text, the suffix "可追求".
std::string beautyConditionText(int beautyId);

} // namespace tessel
