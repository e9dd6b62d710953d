/*
 * Turns the record of one tournament's bets into the plain values from which the result rows are
 * built. One function picks the record; the others each copy one bet and work out from the phase
 * whether it is still open, and a bet counts as missed only when it is closed with nothing staked.
 * No state is kept, so a new phase shows only when they are called again.
 */
#include "GuessResultData.h"

namespace tessel {

ORVL::TOneQuizDb quizOfTournament(const std::vector<ORVL::TOneQuizDb>& quizzes, int32_t number) {
    for (const ORVL::TOneQuizDb& quiz : quizzes)
        if (quiz.symposiumIndex == number)
            return quiz;
    return ORVL::TOneQuizDb();
}

TGroupGuessRet groupGuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase) {
    TGroupGuessRet out;
    out.m_bIsCurrent = isCurrent;
    out.m_nSectId = quiz.sectsId;
    // The sect bet is open in the preliminaries only.
    const bool open = isCurrent && phase == CURR_SYMPOSIUM_STATE_PRELIMINARY;
    out.m_bMissed = !open && quiz.sectsStake == 0;
    // Taken from the award, not the stake, so a bet still waiting for its result reads as not won.
    out.m_bWon = quiz.sectsAward != 0;
    out.m_nAward = quiz.sectsAward;
    out.m_bClaimed = quiz.sectsAwardTaken != 0;
    return out;
}

TRetTop4Guess top4GuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase) {
    TRetTop4Guess out;
    out.m_bIsCurrent = isCurrent;
    out.m_vPlayers = quiz.top4Players;
    out.m_vHits = quiz.top4Hits;
    out.m_bHasBet = quiz.top4Stake != 0;
    const bool open =
        isCurrent && (phase == CURR_SYMPOSIUM_STATE_WAIT_START || phase == CURR_SYMPOSIUM_STATE_PRELIMINARY);
    out.m_bMissed = !open && quiz.top4Stake == 0;
    out.m_nAward = quiz.top4Award;
    out.m_bClaimed = quiz.top4AwardTaken != 0;
    return out;
}

TRetTopGuess topGuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase) {
    TRetTopGuess out;
    out.m_stPlayer = quiz.winnerPlayer;
    out.m_bWon = quiz.winnerAward != 0;
    // Open one phase longer than the top-4 bet: with no stake during the current tournament's zone
    // fights, the top-4 bet is missed and this one is not.
    const bool open = isCurrent && (phase == CURR_SYMPOSIUM_STATE_WAIT_START ||
                                    phase == CURR_SYMPOSIUM_STATE_PRELIMINARY || phase == CURR_SYMPOSIUM_STATE_ZONES);
    out.m_bMissed = !open && quiz.winnerStake == 0;
    out.m_nSectId = quiz.winnerPlayer.sectsId;
    out.m_nAward = quiz.winnerAward;
    out.m_bClaimed = quiz.winnerAwardTaken != 0;
    return out;
}

} // namespace tessel
