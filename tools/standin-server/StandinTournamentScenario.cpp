#include "StandinTournamentScenario.h"

#include <map>
#include <string>

#include "MessageFixtures.h"
#include "SectRankMsg.h"

namespace standin {

namespace {

const uint32_t kCmdPkRecord = 168;
const uint32_t kCmdGuessPre = 169;
const uint32_t kCmdQueryGuess = 173;

template <typename Out> void addRange(std::vector<ScenarioEntry>& out, uint32_t first, uint32_t last) {
    for (uint32_t cmd = first; cmd <= last; ++cmd)
        out.push_back(recordReply(cmd, Out()));
}

ORVL::TMatchPlayerDb tournamentMatch(int i, bool last) {
    using ORVL::fixtures::matchPlayers;
    using ORVL::fixtures::wulinPlayer;
    const std::string first = std::to_string(20000 + 2 * i);
    const std::string second = std::to_string(20001 + 2 * i);
    return matchPlayers(wulinPlayer(first), wulinPlayer(second), last ? first : "");
}

} // namespace

std::vector<ScenarioEntry> tournamentReplies() {
    std::vector<ScenarioEntry> out;
    out.push_back(recordReply(142, ORVL::TRaiseSectsIdParamOut()));
    out.push_back(recordReply(143, ORVL::TRaiseFourPlayerParamOut()));
    out.push_back(recordReply(144, ORVL::TRaiseWinerParamOut()));
    addRange<ORVL::TGetRaiseSectsIdAwardParamOut>(out, 145, 147);
    out.push_back(recordReply(148, ORVL::TGetWulinRankAwardParamOut()));
    addRange<ORVL::TGetMatchPlayer550ParamOut>(out, 149, 153);
    addRange<ORVL::TGetWulinPkReport550ParamOut>(out, 154, 163);
    out.push_back(recordReply(166, ORVL::TGetAllMatchPlayerParamOut()));
    out.push_back(recordReply(167, ORVL::TGetAllFinalPlayerParamOut()));
    out.push_back(bareReply(kCmdPkRecord, ORVL::TWulinPkRecordDb()));
    out.push_back(recordReply(kCmdGuessPre, ORVL::TGetPreFinalPlayerParamOut()));
    out.push_back(recordReply(170, ORVL::TGetPreMatchPlayerParamOut()));
    out.push_back(recordReply(171, ORVL::TGetPreFinalPlayerParamOut()));
    out.push_back(bareReply(kCmdQueryGuess, ORVL::TQuizDb()));
    return out;
}

ORVL::TWulinPkRecordDb playTournamentRecord() {
    ORVL::fixtures::WulinPkRecordBuilder record;
    record.current(kPlayTournamentNumber, kPlayTournamentBracket)
        .last(kPlayTournamentNumber - 1, kPlayTournamentLastBracket)
        .currentMatch(550, tournamentMatch(0, true))
        .lastMatch(550, tournamentMatch(1, true))
        .lastMatch(128, tournamentMatch(2, true));
    return record.build();
}

ORVL::TGetPreFinalPlayerParamOut playGuessCandidates() {
    ORVL::TGetPreFinalPlayerParamOut out;
    out.symposiumIndex = kPlayTournamentNumber;
    for (int i = 0; i < kPlayGuessMatches; ++i)
        out.matches.push_back(tournamentMatch(i, false));
    return out;
}

std::vector<ScenarioEntry> playTournamentReplies() {
    std::vector<ScenarioEntry> out = tournamentReplies();
    for (ScenarioEntry& e : out) {
        if (e.cmd == kCmdPkRecord)
            e = bareReply(kCmdPkRecord, playTournamentRecord());
        else if (e.cmd == kCmdGuessPre)
            e = recordReply(kCmdGuessPre, playGuessCandidates());
    }
    return out;
}

const char kPlayTournamentRules[] = "比武大会每周两届，报名即参赛：先打海选，再分四区争夺四强，最后决出盟主。";

tessel::SymposiumClockKeys playTournamentClock() {
    tessel::SymposiumClockKeys keys;
    keys.period = 604800;
    keys.oddPeriod = 259200;
    keys.forServer = 10800;
    keys.delay1 = 10800;
    keys.delay2 = 21600;
    keys.showMax = 86400;
    // Tournament n's fights start at B + P * ((n - 1) / 2) + O * ((n - 1) % 2) + 300.
    const int64_t n = kPlayTournamentNumber;
    keys.begin = kPlayTournamentStart - 300 - keys.period * ((n - 1) / 2) - keys.oddPeriod * ((n - 1) % 2);
    return keys;
}

void addPlayTournamentConf(ORVL::TConfData& conf) {
    const std::map<std::string, std::string> keys = tessel::symposiumClockSettings(playTournamentClock());
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& key : keys)
            (*settings)[key.first] = key.second;
    ORVL::TScrollMsgCF rules;
    rules.param0 = 1;
    rules.title = "比武大会规则";
    rules.content = kPlayTournamentRules;
    conf.scrollMsgsById[1] = rules;
}

} // namespace standin
