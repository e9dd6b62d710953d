// What the bet results panel shows of the player's three bets in one
// tournament: plain values made from the tournament's bet record, whether the
// viewed tournament is the current one and the phase at the time of building.
// The server decides every award and hit; these only say which look a row takes.
#pragma once

#include <cstdint>
#include <vector>

#include "PlayerState.h"
#include "SymposiumClock.h"

namespace tessel {

// Sect ids of the contest start here; a smaller one names no sect.
constexpr int32_t kFirstBetSect = 101;

struct TGroupGuessRet {
    bool m_bIsCurrent = false;
    int32_t m_nSectId = 0;
    // No bet once betting closed (always so for a past tournament).
    bool m_bMissed = false;
    bool m_bWon = false;
    int32_t m_nAward = 0;
    bool m_bClaimed = false;
};

struct TRetTop4Guess {
    bool m_bIsCurrent = false;
    std::vector<ORVL::TWulinPlayer> m_vPlayers;
    // One flag per pick, in the picks' order; a missing flag is a miss.
    std::vector<int32_t> m_vHits;
    bool m_bHasBet = false;
    bool m_bMissed = false;
    int32_t m_nAward = 0;
    bool m_bClaimed = false;
};

struct TRetTopGuess {
    ORVL::TWulinPlayer m_stPlayer;
    bool m_bWon = false;
    bool m_bMissed = false;
    int32_t m_nSectId = 0;
    int32_t m_nAward = 0;
    bool m_bClaimed = false;
};

// The first bet record of tournament number in quizzes, or an all-zero one.
ORVL::TOneQuizDb quizOfTournament(const std::vector<ORVL::TOneQuizDb>& quizzes, int32_t number);

TGroupGuessRet groupGuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase);
TRetTop4Guess top4GuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase);
TRetTopGuess topGuessRet(const ORVL::TOneQuizDb& quiz, bool isCurrent, CURRSYMPOSIUMSTATE phase);

} // namespace tessel
