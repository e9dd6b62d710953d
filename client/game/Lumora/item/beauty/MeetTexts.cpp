/*
 * Both public functions choose in the same order: a campaign map that brings the beauty wins, then
 * the fixed seven-day ids, then the event text.
 */
#include "MeetTexts.h"

#include <sstream>

#include "CommData.h"
#include "PanelLayout.h"

namespace tessel {

namespace {

const int kMeetTextFont = 18;

bool isSevenDayBeauty(int beautyId) {
    return beautyId == 1003 || beautyId == 1011 || beautyId == 1017;
}

// The map that brings her, when there is one.
bool broughtBy(int beautyId, std::string& mapName) {
    // mapName is written only on success; a missing model counts as no map.
    CommData* data = panelCommData();
    std::stringstream name;
    if (data == nullptr || !data->getLvlNameByBeauty(beautyId, name))
        return false;
    mapName = name.str();
    return true;
}

} // namespace

std::string beautyObtainRichText(int beautyId, const std::string& suffix) {
    std::string map;
    // Each run opens with its own tag, so white must be set again after the red map name or the
    // suffix would stay red.
    if (broughtBy(beautyId, map))
        return metaTag(kMeetTextFont, kMeetTextWhite) + "通关" + metaTag(kMeetTextFont, kMeetTextRed) + map +
               metaTag(kMeetTextFont, kMeetTextWhite) + suffix;
    return metaTag(kMeetTextFont, kMeetTextRed) + (isSevenDayBeauty(beautyId) ? "七天任务获得" : "活动中获得");
}

std::string beautyConditionText(int beautyId) {
    std::string map;
    if (broughtBy(beautyId, map))
        return "通关" + map + "可追求";
    return isSevenDayBeauty(beautyId) ? "七天任务获得" : "活动中获得";
}

} // namespace tessel
