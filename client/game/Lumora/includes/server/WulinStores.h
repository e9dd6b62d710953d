// In-memory stores of the tournament screen, one pair per tournament held
// (current and previous): every stage's match lists and every stage's battle
// reports. Never encoded whole; a stage travels to its cache file as a
// TSymposiumPlayers or TSymposiumPkReport.
#pragma once

#include "TournamentMsg.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace ORVL {

// Stages 0 (preliminaries) to 10 (the champion's bracket).
const int WULIN_STAGE_COUNT = 11;
// Report stores: one per stage 0 to 8, the tenth shared by stages 9 and 10.
const int WULIN_REPORT_STORE_COUNT = 10;

// The match lists of one tournament: per stage, groups of matches (by zone for
// the brackets 32 and 16, one group otherwise).
struct TWulinPlayersAll {
    std::array<std::vector<std::vector<TMatchPlayerDb>>, WULIN_STAGE_COUNT> players;
};

// The battle reports of one tournament: per report store, report key -> report.
struct TWulinPkReportsAll {
    std::array<std::map<std::string, TPKReport>, WULIN_REPORT_STORE_COUNT> reports;
};

} // namespace ORVL
