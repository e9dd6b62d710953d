// The stand-in's answers to the drinking game and the quiz: the throw (36), the
// question (38) and the answer (39), each with code 0 or a refusal (code 171,
// out of energy, or another), as one-shot answers for tests; the energy refill
// (89) and lost transfers are the interaction screen's
// (StandinBeautyInteractScenario.h). Also what "play" holds for the games: the
// drinking beauty with a daily cup limit and the quiz beauty's questions; and
// play's code-0 answers: 36 for the drinking beauty in turn through the three
// outcomes, her favour and the cups rising with each; 38 for the quiz beauty
// with the first question; 39 keyed by question and answer, judged by the
// question's right answer, with the next question in a round. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kCmdDrink = 36;
const uint32_t kCmdGetQuestion = 38;
const uint32_t kCmdAnswer = 39;

// play's drinking beauty (the interaction screen's drinking type, pursued below
// her maximum): a limit of kPlayCupLimit cups a day, kPlayCupsDrunk drunk by each
// side. Each throw of the turn raises her favour by kPlayDrinkGain and costs one
// energy; the turn's outcomes are kPlayDrinkOutcomes.
const int16_t kPlayDrinker = 1005;
const int32_t kPlayCupLimit = 5;
const int32_t kPlayCupsDrunk = 1;
const int32_t kPlayDrinkGain = 5;
const int16_t kPlayDrinkOutcomes[] = {0, 1, 2};
// play's quiz beauty (the quiz type, pursued); her questions, in the round 38
// starts and each answer moves on: three answers (right 2), two (right 1), four
// (right 4). A right answer raises her favour to kPlayQuizGain times the
// question's place in the round, a wrong one to that less kPlayQuizGain / 2.
const int16_t kPlayQuizzer = 1009;
const int32_t kPlayQuizGain = 10;
std::vector<ORVL::TAnswerPoolCF> playQuestions();

void addPlayBeautyGamesConf(ORVL::TConfData& conf);
void addPlayBeautyGamesPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// 36 keyed by the drinking beauty, in turn; 38 keyed by the quiz beauty; 39 keyed
// by the quiz beauty, question and answer for every answer of every question.
std::vector<ScenarioEntry> playBeautyGamesReplies(const ORVL::TProfileDb& profile);

// One-shot answers for tests. 36 with the outcome, the beauty's new favour and
// the profile after (which replaces the player's).
ScenarioEntry drinkReply(int16_t outcome, int32_t favor, const ORVL::TProfileDb& profileAfter);
// 38 with the question.
ScenarioEntry questionReply(const ORVL::TAnswerPoolCF& question);
// 39 judged right or wrong, with the beauty's new favour and the next question.
ScenarioEntry answerReply(bool right, int32_t favor, const ORVL::TAnswerPoolCF& next);
// A refusal of 36, 38 or 39 with code and the record's empty form.
ScenarioEntry beautyGamesRefusal(uint32_t cmd, int code);

} // namespace standin
