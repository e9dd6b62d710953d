/*
 * Extends the interaction player's model with three friends, an unconfigured beauty, fixed flirt
 * counters and empty fight reports. fill() comes first, as it resets the flirt record that
 * setPlay() then writes into; addStories() works on a configuration by itself, and guardReport()
 * reads the hero's id and level from a filled model.
 */
#include "FriendFlirtFixtures.h"

#include <utility>

#include "BeautyInteractPlayer.h"
#include "BattleReport.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfPve.h"
#include "ConfDefs.h"
#include "HotDataKeys.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"

namespace tessel {

namespace friendflirtfixtures {
// The flirt scene's index.
const int32_t kFlirtScene = 20045;
} // namespace friendflirtfixtures

// i indexes kFriendUins and must be 0 to 2. Friend 2 gets uid 30003, nickname 好友2 and head picture
// 10004.
ORVL::THotDataInfo FriendFlirtFixtures::friendInfo(int i) {
    ORVL::THotDataInfo hot;
    hot.uid = kFriendUins[i];
    hot.values[ORVL::HOT_DATA_LVL] = std::to_string(BeautyInteractPlayer::kFriendLevel + i);
    hot.values[ORVL::HOT_DATA_NICK] = i == 0 ? BeautyInteractPlayer::kFriendNick : "好友" + std::to_string(i);
    hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(10002 + i);
    return hot;
}

void FriendFlirtFixtures::fill(CommData& data) {
    // Has to run before the rest, which replaces parts of the model, such as the friend list.
    BeautyInteractPlayer::fill(data);
    data.m_vFriends = {friendInfo(0), friendInfo(1), friendInfo(2)};
    data.m_mapFriendBeauties[kUnconfigured] = ORVL::fixtures::beautyInfo(kUnconfigured, 3);
    // The beauty stays in the friend's records but loses its row, so a look-up of its
    // configuration finds nothing.
    data.m_stConfData.beauties.erase(kUnconfigured);
    ORVL::TDissoluteDb& d = data.m_stProfile.dissolute;
    // Assigning a fresh record also drops every play state, so a setPlay() made before fill() is
    // lost.
    d = ORVL::TDissoluteDb();
    d.playCount = kPoints;
    d.playMax = kPointsMax;
    d.lossTime = 0;
    d.demeanor = kDemeanor;
    data.m_bMolestNeedFight = true;
    data.m_stMolestReport = ORVL::TPKReport();
    data.m_stPkReport = ORVL::TPKReport();
}

void FriendFlirtFixtures::setPlay(CommData& data, const std::string& uin, int16_t beautyId, int32_t state) {
    // Indexing creates the friend's and the beauty's entries when absent; neither is checked
    // against the friend list.
    data.m_stProfile.dissolute.beautyPlays[uin][beautyId].playState = state;
}

void FriendFlirtFixtures::addStories(ORVL::TConfData& conf) {
    // conf is moved from here and must not be read until the built result is assigned back at the
    // end.
    ConfBuilder b(std::move(conf));
    for (int32_t key = 15; key <= 19; ++key) {
        // One id ties the dialog, the story group and the trigger together: key 17 gives 9117 for
        // all three.
        const int32_t id = kStoryGroupBase + key;
        b.dialog(confDialog(id, 0, 1, {"line " + std::to_string(key)}))
            .storyGroup(id, friendflirtfixtures::kFlirtScene, {{2, id}}, key, 1)
            .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, key, 1, id);
    }
    conf = b.build();
}

// The single hit equals the loser's figure: 300 against the opponent's 300 on a win, 100 against
// the hero's 100 on a loss.
ORVL::TPKReport FriendFlirtFixtures::guardReport(const CommData& data, bool won) {
    ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder()
                                 .result(won ? 1 : 2)
                                 .fightType(3)
                                 .selfCard(data.getNaturalPetId(), won ? 1000 : 100, data.getNaturalPetLv())
                                 .oppCard(10002, won ? 300 : 3000)
                                 .round(1, 1)
                                 .hit(won, won ? -300 : -100, false)
                                 .build();
    report.aux7 = 1;
    return report;
}

} // namespace tessel
