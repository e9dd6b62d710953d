/*
 * Lays a three-map campaign over the mid-game player's records in a builder that a test may still
 * alter, then puts the finished records into a model.
 */
#include "CampaignPlayer.h"

#include "ConfBuilder.h"

namespace tessel {

constexpr int32_t CampaignPlayer::kBoxStars[3];

CampaignBuilder CampaignPlayer::builder() {
    CampaignBuilder b(MidGamePlayer::conf(), MidGamePlayer::profile(), MidGamePlayer::loginData());
    std::vector<CampaignStage> stages = CampaignBuilder::standardStages();
    b.clearCampaign().map(1, "龙门", 1, kRoadScene, stages);
    // Index 4 is stage 5. The stage list is shared by the three calls, so it carries the beauty
    // only while map 2 is added and is reset before map 3.
    stages[4].beautyId = static_cast<int16_t>(kBeautyId);
    b.map(2, "洛阳", 1, kRoadScene, stages);
    stages[4].beautyId = 0;
    b.map(3, "华山", 2, kRoadScene, stages);
    for (int32_t map = 1; map <= 3; ++map) {
        std::array<CampaignStarBox, 3> boxes;
        // Map 2's last box gets packet 5000 + 20 + 2 + 1 = 5023, so no two boxes share an id.
        for (int32_t box = 0; box < 3; ++box)
            boxes[box] = {kBoxPacket + 10 * map + box + 1, kBoxStars[box], {{kItemId, box + 1}, {305, 1}}};
        b.starBoxes(map, boxes).guideAwards(map, {confAward(1, kItemId, 2), confAward(2, 0, 1000)});
    }
    b.chapterStars(2, 20)
        .mapRecord(1, 10, {1})
        .mapRecord(2, kMap2Passed)
        .item(CampaignBuilder::chipOf(1), kChips)
        .item(CampaignBuilder::kShovel, kShovels)
        .localMarker("mapchips", 1, 1);
    return b;
}

void CampaignPlayer::fill(CommData& data, const CampaignBuilder& campaign) {
    MidGamePlayer::fill(data);
    // These assignments replace whole records, so configuration or profile changes made to the
    // model before fill are lost. The current map is updated last because it follows from the new
    // records.
    data.m_stConfData = campaign.conf();
    data.m_stProfile = campaign.profile();
    data.m_stLoginData = campaign.loginData();
    data.m_mapLocalConfig = campaign.localConfig();
    data.updateCurrMapId();
}

} // namespace tessel
