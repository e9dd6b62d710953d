/*
 * Edits a built configuration in place: addStoryBeauties inserts or replaces two rows, and
 * addCharmLevels rewrites the charm level of the beauties present at that moment.
 */
#include "MeetScenePlayer.h"

namespace tessel {

void MeetScenePlayer::addStoryBeauties(ORVL::TConfData& conf) {
    const struct {
        int16_t id;
        const char* name;
        int32_t rank;
    } rows[] = {{kStoryFirst, "水笙", 1}, {kStorySecond, "戚芳", 1}};
    for (const auto& r : rows) {
        Beauty b{r.id, r.name, 3, 1, r.rank, 100, 1, 1, 0, 0, 0};
        conf.beauties[r.id] = beautyRow(b);
    }
}

void MeetScenePlayer::addCharmLevels(ORVL::TConfData& conf) {
    // The reset to 1 comes first, since it would otherwise wipe the levels set from the table
    // below.
    for (auto& [id, row] : conf.beauties)
        row.charmLvlNeeded = 1;
    const struct {
        int16_t id;
        int32_t level;
    } rows[] = {{1002, kRiseLevel},     {1006, kRiseLevel},     {1010, kRiseLevel},     {1004, kRiseLevel - 1},
                {1005, kRiseLevel - 1}, {1009, kRiseLevel + 1}, {kNoStage, kRiseLevel + 1}};
    for (const auto& r : rows) {
        // An id without a row is skipped, so no blank beauty appears.
        auto it = conf.beauties.find(r.id);
        if (it != conf.beauties.end())
            it->second.charmLvlNeeded = static_cast<int16_t>(r.level);
    }
}

} // namespace tessel
