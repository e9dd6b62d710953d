#include "BeautyGuidePlayer.h"

#include <string>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "PlayerFixtures.h"

namespace tessel {

namespace {

const int16_t kGuidePursued = 2;
const int16_t kGuideDrinkType = 1;
const int32_t kGuideSpeaker = 8005;
const int32_t kGuideLineKind = 1;
// The scenes of the beauty guide's stories: the hall's tutorial, the interaction
// scene's and the drinking game's.
const int32_t kGuideHall = 20061;
const int32_t kGuideInteract = 20038;
const int32_t kGuideDrink = 20058;

} // namespace

const std::vector<int32_t>& BeautyGuidePlayer::actionSteps() {
    static const std::vector<int32_t> steps = {2, 4, 6, 8, 10, 12, 15, 104, 106, 112, 116};
    return steps;
}

const std::vector<int32_t>& BeautyGuidePlayer::dialogueSteps() {
    static const std::vector<int32_t> steps = {1,   3,   5,   7,   9,   11,  13,  14,  103, 105,
                                               107, 108, 109, 110, 111, 113, 114, 115, 117};
    return steps;
}

int32_t BeautyGuidePlayer::sceneOf(int32_t step) {
    switch (step) {
    case 1:
    case 103:
        return kGuideHall;
    case 5:
    case 7:
    case 9:
    case 11:
    case 107:
    case 108:
    case 109:
    case 110:
    case 111:
        return kGuideDrink;
    default:
        return kGuideInteract;
    }
}

void BeautyGuidePlayer::addGuideTable(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    for (int32_t step : dialogueSteps()) {
        const int32_t id = lineOf(step);
        b.dialog(confDialog(id, kGuideSpeaker, kGuideLineKind, {"美人" + std::to_string(step)}))
            .storyGroup(id, sceneOf(step), {{2, id}})
            .guideStory(ORVL::GUIDE_TYPE_BEAUTY, step, id);
    }
    conf = b.build();
}

void BeautyGuidePlayer::addGuideConf(ORVL::TConfData& conf) {
    addGuideTable(conf);
    const Beauty rows[] = {
        {kTutorial, kTutorialName, 3, kGuideDrinkType, 7, kTutorialMax, 1, 1, kGuidePursued, 0, 0},
        {kAnswered, "三娘", 2, kGuideDrinkType, 6, kAnsweredMax, 1, 1, kGuidePursued, kAnsweredMax, 0},
    };
    for (const Beauty& b : rows)
        conf.beauties[b.id] = beautyRow(b);
}

void BeautyGuidePlayer::addGuidePlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    ORVL::TProfileDb& p = data.m_stProfile;
    for (int16_t id : {kTutorial, kAnswered}) {
        login.beauties[id] = ORVL::fixtures::beautyInfo(id, kGuidePursued);
        login.beautyOrder.push_back(id);
    }
    // 1001 not yet won, her favour at her maximum: ready for the first intimacy.
    login.beauties[kScripted] = ORVL::fixtures::beautyInfo(kScripted, kGuidePursued);
    ORVL::TBeautyCF first;
    data.getBeautyCF(kScripted, first);
    p.beautyFavors[kScripted] = first.favourNeeded;
    p.beautyFavors[kTutorial] = 0;
    p.beautyFavors[kAnswered] = kAnsweredMax;
    ORVL::TWine wine;
    wine.maxCups = kTutorialCupLimit;
    p.wines[kTutorial] = wine;
    p.beautyHouseGuideStep = 0;
}

void BeautyGuidePlayer::fill(CommData& data) {
    BeautyGamesPlayer::fill(data);
    addGuideConf(data.m_stConfData);
    addGuidePlayer(data);
}

} // namespace tessel
