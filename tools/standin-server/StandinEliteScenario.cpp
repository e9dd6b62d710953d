/*
 * Makes the elite answers in two layers: functions that fill a reply record, and functions that
 * wrap such a record as a one-shot entry for command 45 or 46. The fight and chest records share
 * eliteState for the player's progress, so both report it in the same fields. Nothing is
 * remembered between calls: the caller passes the frontier and the counts as they stand after each
 * step.
 */
#include "StandinEliteScenario.h"

#include "MessageFixtures.h"

namespace standin {

namespace {

const uint32_t kCmdElitePk = 45;
const uint32_t kCmdEliteMeasure = 46;
const int32_t kEliteReportType = 0;
const int32_t kEliteRestored = 5;

ORVL::TPkHeroLvlOut eliteState(int32_t frontier, int32_t used) {
    ORVL::TPkHeroLvlOut out;
    out.currentStage = frontier;
    out.challengeUsed = used;
    return out;
}

} // namespace

ORVL::TPKHeroLvlBossParamOut eliteFightReply(const ORVL::TConfData& conf, int32_t stage, bool won, int32_t frontier,
                                             int32_t used, int32_t stageFights) {
    ORVL::fixtures::PkReportBuilder report;
    report.result(won ? 1 : 0).fightType(kEliteReportType);
    ORVL::TPkUserProfile own;
    own.generalId = 10001;
    // The closing blow of 3000 covers this in full, so a lost fight can end on it.
    own.hp = 3000;
    own.level = 20;
    own.nature = 1;
    report.card(true, own);
    const auto& rows = conf.heroLvls;
    // Stages count from 1 and rows from 0: with three rows, stage 3 reads rows[2], while 0 or 4
    // leaves the report without monster cards.
    if (stage >= 1 && stage <= static_cast<int32_t>(rows.size())) {
        for (int32_t monsterId : rows[static_cast<size_t>(stage - 1)].monsterIds) {
            ORVL::TPkUserProfile card;
            card.generalId = monsterId;
            card.cardUrl = monsterId;
            card.hp = 1000;
            auto row = conf.monsterInfos.find(monsterId);
            // A monster with no row still gets its card, at level 1.
            card.level = row != conf.monsterInfos.end() ? row->second.level : 1;
            card.nature = 1;
            report.card(false, card);
        }
    }
    // One exchange, then the winner's blow ends the fight.
    report.round(1, 1, 0, 1).hit(true, -300).turn().hit(false, -100).turn().hit(won, -3000, false);
    ORVL::TPKHeroLvlBossParamOut out;
    out.pkReport = report.build();
    out.result = eliteState(frontier, used);
    ORVL::THeroBossStat stat;
    stat.stage = stage;
    stat.challengeCount = stageFights;
    out.result.bossStats.push_back(stat);
    return out;
}

ORVL::TGetHeroLvlAwardParamOut eliteChestReply(int32_t frontier, int32_t used,
                                               const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::TGetHeroLvlAwardParamOut out;
    out.result = eliteState(frontier, used);
    out.result.awards = awards;
    return out;
}

ORVL::TUseResumeVitItemParamOut eliteStaminaReply() {
    ORVL::TUseResumeVitItemParamOut out;
    out.restored = kEliteRestored;
    return out;
}

ScenarioEntry eliteFightEntry(const ORVL::TConfData& conf, int32_t stage, bool won, int32_t frontier, int32_t used,
                              int32_t stageFights) {
    return recordReply(kCmdElitePk, eliteFightReply(conf, stage, won, frontier, used, stageFights), 0, true);
}

ScenarioEntry eliteChestEntry(int32_t frontier, int32_t used, const std::vector<ORVL::TAwardCF>& awards) {
    return recordReply(kCmdEliteMeasure, eliteChestReply(frontier, used, awards), 0, true);
}

ScenarioEntry eliteRefusal(uint32_t cmd, int code) {
    // The empty record has the type of the command's own success answer; anything but 45 gets the
    // chest's.
    if (cmd == kCmdElitePk)
        return recordReply(cmd, ORVL::TPKHeroLvlBossParamOut(), code, true);
    return recordReply(cmd, ORVL::TGetHeroLvlAwardParamOut(), code, true);
}

} // namespace standin
