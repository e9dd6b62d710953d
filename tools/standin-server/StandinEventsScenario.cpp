#include "StandinEventsScenario.h"

#include "ConfBuilder.h"
#include "EventMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

const char* const kPlayAnnouncement =
    "各位少侠：江湖盛会火热进行中！活动期间登录即可参与各项限时活动，丰厚奖励等你来拿。";

void addPlayEventsConf(ORVL::TConfData& conf) {
    ORVL::TScrollMsgCF row;
    row.startTime = kDefaultServerTime - kPlayAnnounceBefore;
    row.endTime = kDefaultServerTime + kPlayAnnounceAfter;
    row.title = "活动公告";
    row.content = kPlayAnnouncement;
    row.showMode = 3;
    // First in the shared list and in every zone's, which replaces it for its zone: the page shows the first.
    conf.scrollMsgs.insert(conf.scrollMsgs.begin(), row);
    for (auto& zone : conf.scrollMsgsByZone)
        zone.second.insert(zone.second.begin(), row);
}

std::vector<ScenarioEntry> playEventsReplies() {
    ORVL::TChainActiveAwardParamOut award;
    award.awards = {tessel::confAward(2, 0, kPlayChainAwardSilver)};
    return {recordReply(kEventsCommands[0], award)};
}

} // namespace standin
