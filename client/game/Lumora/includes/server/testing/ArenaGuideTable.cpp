#include "ArenaGuideTable.h"

#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"

namespace tessel {

namespace {
// The scenes whose lines they are: the arena tutorial's hub and board.
const int32_t kArenaGuideHubScene = 20064;
const int32_t kArenaGuideBoardScene = 20056;
// The line before each action step: the wage, the board, three fights, the gift, the end.
const char* arenaGuideLine(int32_t step) {
    switch (step) {
    case 1: return "少镖头，这里是镖局，先把今天的工钱领了吧。";
    case 3: return "工钱到手！接下来去劫镖，试试身手。";
    case 5: return "这是劫镖的镖图，挑一辆镖车下手吧。";
    case 7: return "干得漂亮！再劫一辆，趁热打铁。";
    case 9: return "这位对手身法了得，小心应战！";
    case 11: return "三战全胜！镖局备了一份见面礼，快去领取。";
    case 13: return "礼物收好了。镖局战绩越高，工钱越多，常来劫镖吧。";
    default: return "点击亮起的地方继续。";
    }
}
} // namespace

void ArenaGuideTable::addArenaGuideTable(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    auto line = [&](int32_t step, int32_t scene) {
        // In both dialogue tables, so the lines play whatever master the player chose.
        const ORVL::TDialogCF row = confDialog(kLineBase + step, kSpeaker, 1, {arenaGuideLine(step)});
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
