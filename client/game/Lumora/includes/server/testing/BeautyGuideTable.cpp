/*
 * Turns a fixed list of line steps into guide configuration, giving each step a dialogue, a story
 * group and a guide entry under one shared id. The action steps are only listed, since no group is
 * added for them.
 */
#include "BeautyGuideTable.h"

#include <algorithm>
#include <string>

#include "ConfDefs.h"

namespace tessel {
namespace beautyguide {

const std::vector<int32_t>& actionSteps() {
    static const std::vector<int32_t> steps = {2, 4, 6, 8, 10, 12, 15, 104, 106, 112, 116};
    return steps;
}

const std::vector<int32_t>& lineSteps() {
    static const std::vector<int32_t> steps = {1,   3,   5,   7,   9,   11,  13,  14,  103, 105,
                                               107, 108, 109, 110, 111, 113, 114, 115, 117};
    return steps;
}

int32_t lineScene(int32_t step) {
    // Membership is tested first because the switch falls back to kInteract: step 13 rightly lands
    // there, but step 2 would too.
    const std::vector<int32_t>& lines = lineSteps();
    if (std::find(lines.begin(), lines.end(), step) == lines.end())
        return 0;
    switch (step) {
    case 1:
    case 103:
        return kHall;
    case 5:
    case 7:
    case 9:
    case 11:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
        return kDrink;
    default:
        return kInteract;
    }
}

ConfBuilder& addBeautyGuideTable(ConfBuilder& builder) {
    for (int32_t step : lineSteps()) {
        const int32_t id = lineId(step);
        const ORVL::TDialogCF line = confDialog(id, kSpeaker, kFrame, {"美人" + std::to_string(step)});
        builder.dialog(line)
            .dialog(line, true)
            .storyGroup(id, lineScene(step), {{2, id}})
            .guideStory(ORVL::GUIDE_TYPE_BEAUTY, step, id);
    }
    return builder;
}

void addBeautyGuideTable(ORVL::TConfData& conf) {
    // conf may be left moved-from until build() is assigned back, so nothing may read it in
    // between.
    ConfBuilder builder(std::move(conf));
    addBeautyGuideTable(builder);
    conf = builder.build();
}

} // namespace beautyguide
} // namespace tessel
