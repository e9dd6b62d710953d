/*
 * Adds drinking and quiz beauties, their wine records and the quiz questions to the interaction
 * player. addGamesConf writes the rows and questions, addGamesPlayer the owned beauties, favours
 * and cups, both from the same constants. BeautyInteractPlayer::fill has to run first: its
 * configuration step gives skills and abilities to every beauty row it finds, and the rows added
 * here are meant to come after it.
 */
#include "BeautyGamesPlayer.h"

#include "CommData.h"
#include "PlayerFixtures.h"
#include "SmallWorld.h"

namespace tessel {

namespace {

const int16_t kGamesDrinkType = 1;
const int16_t kGamesQuizType = 3;
const int16_t kGamesPursued = 2;

ORVL::TWine gamesWine(int32_t limit, int32_t self, int32_t beauty) {
    ORVL::TWine w;
    w.maxCups = limit;
    w.selfCups = self;
    w.beautyCups = beauty;
    return w;
}

} // namespace

// All four texts are filled even when answers is 2, so a reader that ignores choiceCount shows
// answers that do not belong to the question.
ORVL::TAnswerPoolCF BeautyGamesPlayer::question(int16_t id, int16_t answers, int16_t right) {
    ORVL::TAnswerPoolCF q;
    q.id = id;
    q.question = "问题" + std::to_string(id);
    q.choiceCount = answers;
    const std::string stem = "答案" + std::to_string(id) + "-";
    q.choice1 = stem + "1";
    q.choice2 = stem + "2";
    q.choice3 = stem + "3";
    q.choice4 = stem + "4";
    q.rightChoice = right;
    return q;
}

std::vector<ORVL::TAnswerPoolCF> BeautyGamesPlayer::questions() {
    return {question(1, 2, 1), question(2, 3, 2), question(3, 4, 3), question(4, 4, 4), question(5, 3, 0)};
}

void BeautyGamesPlayer::addGamesConf(ORVL::TConfData& c) {
    // The last three columns, state, favour and plate, do not reach the configuration, because
    // beautyRow skips them. addGamesPlayer sets state and favour on its own.
    const Beauty rows[] = {
        {kDrinker, "酒仙", 3, kGamesDrinkType, 5, kDrinkerMax, 1, 1, kGamesPursued, kDrinkerFavour, 0},
        {kSelfDrunk, "酒娘", 2, kGamesDrinkType, 4, kDrinkerMax, 1, 1, kGamesPursued, kDrinkerFavour, 0},
        {kBeautyDrunk, "醉仙", 2, kGamesDrinkType, 4, kDrinkerMax, 1, 1, kGamesPursued, kDrinkerFavour, 0},
        {kQuizzer, "才女", 4, kGamesQuizType, 6, kQuizzerMax, 1, 1, kGamesPursued, kQuizzerFavour, 0},
    };
    for (const Beauty& b : rows)
        c.beauties[b.id] = beautyRow(b);
    for (const ORVL::TAnswerPoolCF& q : questions())
        c.answerPools[q.id] = q;
}

void BeautyGamesPlayer::addGamesPlayer(CommData& data) {
    for (int16_t id : {kDrinker, kSelfDrunk, kBeautyDrunk, kQuizzer}) {
        data.m_stLoginData.beauties[id] = ORVL::fixtures::beautyInfo(id, kGamesPursued);
        // Appends without looking for duplicates, so a second run on the same model would list
        // each of these beauties twice.
        data.m_stLoginData.beautyOrder.push_back(id);
    }
    ORVL::TProfileDb& p = data.m_stProfile;
    p.beautyFavors[kDrinker] = kDrinkerFavour;
    p.beautyFavors[kSelfDrunk] = kDrinkerFavour;
    p.beautyFavors[kBeautyDrunk] = kDrinkerFavour;
    p.beautyFavors[kQuizzer] = kQuizzerFavour;
    p.wines[kDrinker] = gamesWine(kCupLimit, kDrinkerSelfCups, kDrinkerBeautyCups);
    // Here and in the next record one side alone is at the limit: 3 cups against 2, then 2 against
    // 3.
    p.wines[kSelfDrunk] = gamesWine(kCupLimit, kCupLimit, kCupLimit - 1);
    p.wines[kBeautyDrunk] = gamesWine(kCupLimit, kCupLimit - 1, kCupLimit);
    // With limit 0 and 5 cups on each side, a plain test of cups against the limit would wrongly
    // count it as reached.
    p.wines[kHalfFavour] = gamesWine(0, kUnlimitedCups, kUnlimitedCups);
    p.visualId = SmallWorld::kHeroId;
}

void BeautyGamesPlayer::fill(CommData& data) {
    BeautyInteractPlayer::fill(data);
    addGamesConf(data.m_stConfData);
    addGamesPlayer(data);
}

} // namespace tessel
