/*
 * Copies play's entries and swaps the plain offline-award answer for one whose notice raises the
 * level. Entries with a key or session stay as they are.
 */
#include "StandinPlayLevelUpScenario.h"

#include <string>

#include "BeautyMsg.h"
#include "NoticeMsg.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace standinplaylevelup {

// The profile's notice kind and its agency level code.
const int32_t kNoticeProfile = 1;
const int32_t kNoticeLevel = 3;

} // namespace standinplaylevelup

std::vector<ScenarioEntry> playLevelUpScenario() {
    ORVL::TGetOffLineAwardParamOut offline;
    // The changes are nested by kind, then code, with values as text: changes[1][3] becomes "41".
    offline.notify.changes[standinplaylevelup::kNoticeProfile][standinplaylevelup::kNoticeLevel] =
        std::to_string(kLevelUpLevel);
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : playScenario()) {
        if (e.cmd == kLevelUpCommand && e.key.empty() && e.token.empty())
            out.push_back(recordReply(kLevelUpCommand, offline));
        else
            out.push_back(e);
    }
    return out;
}

} // namespace standin
