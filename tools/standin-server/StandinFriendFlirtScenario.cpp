/*
 * Builds the two answers of a flirt and the story lines shown around it. Both answers take their
 * flirt state from the same helper, so the end continues from the start: the play state goes from
 * 1 to 2 and the demeanor from 40 to 45, while the points stay at 3 of 10. The stories go into the
 * configuration separately and are found by their trigger keys.
 */
#include "StandinFriendFlirtScenario.h"

#include <string>
#include <utility>

#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "StandinChatScenario.h"

namespace standin {

namespace friendflirtscenario {

// The flirt state of "play" with beauty kPlayFlirtBeauty of every friend in state.
ORVL::TDissoluteDb flirtState(int32_t state, int32_t demeanor) {
    ORVL::TDissoluteDb d;
    d.playCount = kPlayFlirtPoints;
    d.playMax = kPlayFlirtPointsMax;
    // A defeat long past: the player is not injured.
    d.lossTime = 0;
    d.demeanor = demeanor;
    for (const ORVL::THotDataInfo& f : playFriends())
        d.beautyPlays[f.uid][kPlayFlirtBeauty].playState = state;
    return d;
}

// A guard of general 8 the player's card beats in one blow; a fight pending.
ORVL::TPKReport guardReport() {
    // The blow of -100 matches the 100 given to the opposing card, so a single round is enough to
    // end the fight.
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).fightType(3).selfCard(1, 3000, 40).oppCard(8, 100, 40);
    report.round(1, 1).hit(true, -100, false);
    ORVL::TPKReport out = report.build();
    out.aux7 = 1;
    return out;
}

ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

} // namespace friendflirtscenario

void addPlayFriendFlirtConf(ORVL::TConfData& conf) {
    const int32_t flirtScene = 20045;
    const int32_t speaker = 8005;
    const std::pair<int32_t, const char*> lines[] = {
        {15, "护院：何方狂徒，竟敢对我家小姐无礼！"},
        {16, "护院：少侠好身手，在下不是对手。"},
        {17, "护院：哼，再敢来便打断你的腿！"},
        {18, "香香公主：少侠，来陪人家玩玩嘛。"},
        {19, "香香公主：少侠真坏……"},
    };
    // The configuration is moved into the builder and comes back only with the assignment after
    // the loop, so nothing in between may read it.
    tessel::ConfBuilder b(std::move(conf));
    for (const auto& [key, text] : lines) {
        // One number names the line, its story group and the group that the trigger starts; key 15
        // gives 9615. Changing the base moves all three together.
        const int32_t id = kPlayFlirtStoryBase + key;
        ORVL::TDialogCF line;
        line.id = id;
        line.speakerPic = speaker;
        line.frameLayout = 1;
        line.texts = {text};
        // Both masters' tables: the player's master picks the set of lines.
        b.dialog(line)
            .dialog(line, true)
            .storyGroup(id, flirtScene, {{2, id}}, key, 1)
            .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, key, 1, id);
    }
    conf = b.build();
}

std::vector<ScenarioEntry> playFriendFlirtReplies() {
    namespace f = friendflirtscenario;
    std::vector<ScenarioEntry> out;
    ORVL::TDissoluteParamOut start;
    start.auxFlag0 = true;
    start.report = f::guardReport();
    start.dissolute = f::flirtState(1, kPlayFlirtDemeanor);
    out.push_back(recordReply(73, start));
    ORVL::TDissoluteParamEndOut end;
    end.awards = {f::award(7, 1, 100), f::award(25, 0, 10)};
    end.charmGain = kPlayFlirtCharmGain;
    // Sends the new total, 40 + 5 = 45, not the rise alone.
    end.dissolute = f::flirtState(2, kPlayFlirtDemeanor + kPlayFlirtDemeanorRise);
    out.push_back(recordReply(74, end));
    return out;
}

} // namespace standin
