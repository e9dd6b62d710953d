#include "ArenaGuideTable.h"

#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"

namespace tessel {

namespace {
// The scenes whose lines they are: the arena tutorial's hub and board.
const int32_t kArenaGuideHubScene = 20064;
const int32_t kArenaGuideBoardScene = 20056;
} // namespace

void ArenaGuideTable::addArenaGuideTable(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    auto line = [&](int32_t step, int32_t scene) {
        // In both dialogue tables, so the lines play whatever master the player chose.
        const ORVL::TDialogCF row = confDialog(kLineBase + step, kSpeaker, 1, {"arena step " + std::to_string(step)});
        b.dialog(row)
            .dialog(row, true)
            .storyGroup(kGroupBase + step, scene, {{2, kLineBase + step}})
            .guideStory(ORVL::GUIDE_TYPE_ARENA, step, kGroupBase + step);
    };
    for (int32_t step : kHubLines)
        line(step, kArenaGuideHubScene);
    for (int32_t step : kBoardLines)
        line(step, kArenaGuideBoardScene);
    b.skill(kDodgeSkill, kDodgeSkillName);
    conf = b.build();
    // The action steps have no group: the guide hands them to the scene.
    for (int32_t step : kHubSteps)
        conf.guideStoryGroups[ORVL::GUIDE_TYPE_ARENA].erase(step);
    for (int32_t step : kBoardSteps)
        conf.guideStoryGroups[ORVL::GUIDE_TYPE_ARENA].erase(step);
}

} // namespace tessel
