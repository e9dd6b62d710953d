/*
 * Builds the scripted answers for the drinking game and the quiz, along with the conf and profile
 * rows they rest on. playBeautyGamesReplies starts from the profile it is given, so
 * addPlayBeautyGamesPlayer has to set the cups first. The drinking answers carry a running copy of
 * that profile from throw to throw, while the quiz answers come from playQuestions alone, which
 * also feeds the conf. The reply builders make one-shot entries, and play's list clears that flag
 * on those it takes.
 */
#include "StandinBeautyGamesScenario.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"

namespace standin {

namespace {

// Outcomes: the player wins and she drinks, she wins and he drinks, a draw.
const int16_t kGamesPlayerWins = 0;
const int16_t kGamesBeautyWins = 1;

// The answer count is given apart from the choices and has to match their number, since the
// replies are keyed up to it. Choices past the fourth are dropped, and slots without one keep
// their default.
ORVL::TAnswerPoolCF gamesQuestion(int16_t id, const char* text, int16_t answers, int16_t right,
                                  std::vector<const char*> choices) {
    ORVL::TAnswerPoolCF q;
    q.id = id;
    q.question = text;
    q.choiceCount = answers;
    std::string* slots[] = {&q.choice1, &q.choice2, &q.choice3, &q.choice4};
    for (size_t i = 0; i < choices.size() && i < 4; ++i)
        *slots[i] = choices[i];
    q.rightChoice = right;
    return q;
}

// A beauty with no favour entry reads as 0, and the lookup adds none.
int32_t gamesFavour(const ORVL::TProfileDb& profile, int16_t id) {
    auto it = profile.beautyFavors.find(id);
    return it == profile.beautyFavors.end() ? 0 : it->second;
}

} // namespace

std::vector<ORVL::TAnswerPoolCF> playQuestions() {
    return {
        gamesQuestion(1, "江湖中人称“北乔峰”的是谁？", 3, 2, {"段誉", "乔峰", "虚竹"}),
        gamesQuestion(2, "桃花岛的岛主是东邪吗？", 2, 1, {"是", "不是"}),
        gamesQuestion(3, "华山论剑，谁被称为“中神通”？", 4, 4, {"欧阳锋", "洪七公", "段智兴", "王重阳"}),
    };
}

void addPlayBeautyGamesConf(ORVL::TConfData& conf) {
    for (const ORVL::TAnswerPoolCF& q : playQuestions())
        conf.answerPools[q.id] = q;
}

void addPlayBeautyGamesPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut&) {
    ORVL::TWine& wine = profile.wines[kPlayDrinker];
    wine.maxCups = kPlayCupLimit;
    wine.selfCups = kPlayCupsDrunk;
    wine.beautyCups = kPlayCupsDrunk;
}

std::vector<ScenarioEntry> playBeautyGamesReplies(const ORVL::TProfileDb& profile) {
    std::vector<ScenarioEntry> out;
    const std::string drinker = std::to_string(kPlayDrinker);
    // Each drink answer sends a whole profile that replaces the player's, so the changes must
    // build up here. From 1 cup each, the beauty's and the player's cups go to 2 and 1, then 2 and
    // 2, then 3 and 3, and the favour rises by 5 each time.
    ORVL::TProfileDb after = profile;
    for (size_t i = 0; i < std::size(kPlayDrinkOutcomes); ++i) {
        const int16_t outcome = kPlayDrinkOutcomes[i];
        ORVL::TWine& wine = after.wines[kPlayDrinker];
        if (outcome != kGamesBeautyWins)
            ++wine.beautyCups;
        if (outcome != kGamesPlayerWins)
            ++wine.selfCups;
        after.energy = std::max(0, after.energy - 1);
        const int32_t favour = gamesFavour(after, kPlayDrinker) + kPlayDrinkGain;
        after.beautyFavors[kPlayDrinker] = favour;
        ScenarioEntry e = keyedBy(1, drinker, drinkReply(outcome, favour, after));
        e.once = false;
        // The first outcome goes in plain and the later ones continue its cycle, so the order of
        // the pushes is the order of the throws.
        out.push_back(i == 0 ? e : inCycle(e));
    }

    const std::vector<ORVL::TAnswerPoolCF> round = playQuestions();
    const std::string quizzer = std::to_string(kPlayQuizzer);
    ScenarioEntry first = keyedBy(1, quizzer, questionReply(round.front()));
    first.once = false;
    out.push_back(first);
    for (size_t i = 0; i < round.size(); ++i) {
        const ORVL::TAnswerPoolCF& q = round[i];
        // The modulo closes the round: the third question leads back to the first.
        const ORVL::TAnswerPoolCF& next = round[(i + 1) % round.size()];
        // The favour depends on the question's place, not on what the profile holds: 10, 20 and 30
        // for right answers, 5, 15 and 25 for wrong ones.
        const int32_t rightFavour = kPlayQuizGain * static_cast<int32_t>(i + 1);
        for (int16_t a = 1; a <= q.choiceCount; ++a) {
            const bool right = a == q.rightChoice;
            ScenarioEntry e = answerReply(right, right ? rightFavour : rightFavour - kPlayQuizGain / 2, next);
            e.once = false;
            out.push_back(keyedBy(1, quizzer, keyedBy(2, std::to_string(q.id), keyedBy(3, std::to_string(a), e))));
        }
    }
    return out;
}

ScenarioEntry drinkReply(int16_t outcome, int32_t favor, const ORVL::TProfileDb& profileAfter) {
    ORVL::TWineWithBeautyParamOut out;
    out.outcome = outcome;
    out.favor = favor;
    out.profile = profileAfter;
    return recordReply(kCmdDrink, out, 0, true);
}

ScenarioEntry questionReply(const ORVL::TAnswerPoolCF& question) {
    return bareReply(kCmdGetQuestion, question, 0, true);
}

ScenarioEntry answerReply(bool right, int32_t favor, const ORVL::TAnswerPoolCF& next) {
    ORVL::TAnswerBeautyQuestionParamOut out;
    out.result = right;
    out.favor = favor;
    out.question = next;
    return recordReply(kCmdAnswer, out, 0, true);
}

// Each refusal is wrapped the same way as its code-0 answer, bare for the question and as a record
// for the others. Any command besides 36 and 38 gets the quiz answer's record.
ScenarioEntry beautyGamesRefusal(uint32_t cmd, int code) {
    switch (cmd) {
    case kCmdDrink:
        return recordReply(cmd, ORVL::TWineWithBeautyParamOut(), code, true);
    case kCmdGetQuestion:
        return bareReply(cmd, ORVL::TAnswerPoolCF(), code, true);
    default:
        return recordReply(cmd, ORVL::TAnswerBeautyQuestionParamOut(), code, true);
    }
}

} // namespace standin
