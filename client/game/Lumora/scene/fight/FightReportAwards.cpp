/*
 * Runs once over the report's awards and sends each by its type to one output. Only the drops
 * accumulate; the silver, the reputation and the sect are plain overwrites, and the experience map
 * is overwritten key by key.
 */
#include "FightReportAwards.h"

#include "BattleReport.h"
#include "CFightAwardPanels.h"
#include "CommData.h"
#include "ConfItems.h"
#include "ConfSects.h"

namespace tessel {

void sortReportAwards(const ORVL::TPKReport& report, const CommData* data, bool booksDrop, int& silver, int& sectId,
                      std::string& sectName, int& reputation, std::map<int, int>& exps,
                      std::vector<ORVL::TAwardCF>& drops) {
    for (const ORVL::TAwardCF& award : report.awards) {
        switch (award.type) {
        case FIGHT_AWARD_BOOK:
            if (booksDrop)
                drops.push_back(award);
            break;
        case FIGHT_AWARD_ITEM:
        case FIGHT_AWARD_GENERAL:
        case FIGHT_AWARD_EQUIP:
        case FIGHT_AWARD_EQUIP_PIECE:
            drops.push_back(award);
            break;
        // The count is set, not added: money awards of 100 and then 50 leave silver at 50.
        case FIGHT_AWARD_MONEY:
            silver = award.count;
            break;
        case FIGHT_AWARD_PRESTIGE:
            exps[0] = award.count;
            break;
        case FIGHT_AWARD_GENERAL_EXP:
            exps[award.param2] = award.count;
            break;
        case FIGHT_AWARD_REPUTATION:
            // The fallback goes in before the search, so a second reputation award for an unlisted
            // sect does not keep the first one's name.
            sectName = kFightUnknownSect;
            if (data != nullptr) {
                for (const ORVL::TSectsCF& sect : data->m_stConfData.sects) {
                    if (sect.id == award.id) {
                        sectName = sect.name;
                        break;
                    }
                }
            }
            sectId = award.id;
            reputation = award.count;
            break;
        default:
            break;
        }
    }
}

} // namespace tessel
