/*
 * Turns a filled beauty player into a courtyard player by editing configuration and profile in
 * place. fillCourtyard runs the base fill first, and the configuration step and the player step
 * then add to its result. The other two makers replace whole collections for tests that need a
 * given number of beauties or pieces, so they belong after the fill.
 */
#include "CourtyardPlayer.h"

#include <algorithm>
#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "PlayerFixtures.h"

namespace tessel {

namespace {

ORVL::TArrayLvlAwardCF courtyardLevelRow(int32_t type, int32_t id, int32_t count) {
    ORVL::TArrayLvlAwardCF row;
    row.type = type;
    row.id = id;
    row.count = count;
    return row;
}

} // namespace

void CourtyardPlayer::addCourtyardConf(ORVL::TConfData& c) {
    ConfBuilder b(std::move(c));
    b.equipment(kLevelEquip, "热情剑", 3, 1).equipment(kPlateEquip, "红颜甲", 4, 2);
    // The configuration was moved into the builder, so c has to be assigned back before the direct
    // edits below.
    c = b.build();
    c.beautyArrays.clear();
    for (int32_t level = 0; level < kPassionLevels; ++level) {
        ORVL::TBeautyArrayCF row;
        row.level = static_cast<int16_t>(level);
        row.expNeeded = passionNeeded(level);
        c.beautyArrays.push_back(row);
    }
    c.arrayLvlAwards.clear();
    // Awards are keyed by the level reached, so they start at 1 while the passion rows start at 0.
    // Level 3 gives 300 silver, one equipment piece, and kMeetItem as 1 and 3, which merge to 4.
    for (int32_t level = 1; level <= kPassionLevels; ++level) {
        c.arrayLvlAwards[level] = {courtyardLevelRow(ORVL::AWARD_MONEY, 0, levelSilver(level)),
                                   courtyardLevelRow(ORVL::AWARD_ITEM, kMeetItem, 1),
                                   courtyardLevelRow(ORVL::AWARD_EQUIP, kLevelEquip, 1),
                                   courtyardLevelRow(ORVL::AWARD_ITEM, kMeetItem, level)};
    }
    auto& vips = c.vipPrivileges;
    for (int32_t level = 0; level <= kOpenAllVip + 1; ++level) {
        auto row =
            std::find_if(vips.begin(), vips.end(), [&](const ORVL::TVipPrivilegeCF& r) { return r.vipLevel == level; });
        // Existing VIP rows keep their other settings; just the missing levels 0 to 3 are
        // appended, which is why the sort has to follow.
        if (row == vips.end()) {
            ORVL::TVipPrivilegeCF added;
            added.vipLevel = level;
            vips.push_back(added);
        }
    }
    std::stable_sort(vips.begin(), vips.end(), [](const ORVL::TVipPrivilegeCF& a, const ORVL::TVipPrivilegeCF& b) {
        return a.vipLevel < b.vipLevel;
    });
    for (ORVL::TVipPrivilegeCF& row : vips)
        row.canOneKeyGifts = row.vipLevel >= kOpenAllVip ? 1 : 0;
}

void CourtyardPlayer::addCourtyardPlayer(CommData& data) {
    ORVL::TProfileDb& p = data.m_stProfile;
    p.arrayLvl = kWarmthLevel;
    p.passionPoints = kWarmthValue;
    auto& plates = p.plate.plates;
    // Old plates of these two beauties go first, so a repeated call still leaves one plate for
    // each.
    plates.erase(std::remove_if(plates.begin(), plates.end(),
                                [](const ORVL::TBeautyPlate& row) {
                                    return row.beautyId == kKnown || row.beautyId == kHalfFavour;
                                }),
                 plates.end());
    plates.push_back(plateRow(kKnown, 2, kMeetItem, 1));
    ORVL::TBeautyPlate equip = plateRow(kHalfFavour, 2, kPlateEquip, kPlateEquipCount);
    // The plate's id names an equipment row, so the award type has to say so before the plate is
    // copied into the list.
    equip.awardType = static_cast<int16_t>(ORVL::AWARD_EQUIP);
    plates.push_back(equip);
}

void CourtyardPlayer::fillCourtyard(CommData& data) {
    fill(data);
    addCourtyardConf(data.m_stConfData);
    addCourtyardPlayer(data);
}

void CourtyardPlayer::setRankedBeauties(CommData& data, const std::vector<int32_t>& ranks) {
    auto& beauties = data.m_stConfData.beauties;
    auto& owned = data.m_stLoginData.beauties;
    auto& plates = data.m_stProfile.plate.plates;
    beauties.clear();
    owned.clear();
    plates.clear();
    for (size_t i = 0; i < ranks.size(); ++i) {
        // Ids are 16-bit and start at 1001, so ranks may hold at most 31767 entries. Equal ranks
        // are fine, since the id comes from the position.
        const int16_t id = static_cast<int16_t>(kFirstRanked + i);
        ORVL::TBeautyCF row;
        row.id = id;
        row.name = "红颜" + std::to_string(i + 1);
        row.quality = static_cast<int16_t>(1 + i % 5);
        row.listRank = ranks[i];
        beauties[id] = row;
        owned[id] = ORVL::fixtures::beautyInfo(id, 2);
        plates.push_back(plateRow(id, 1));
    }
}

void CourtyardPlayer::setStoredEquipment(CommData& data, int count) {
    // count must not be negative, as it becomes an unsigned size; zero leaves an empty list under
    // key 1.
    std::vector<ORVL::TEquipmentDb> store(static_cast<size_t>(count));
    for (ORVL::TEquipmentDb& piece : store)
        piece.equipId = kLevelEquip;
    data.m_stLoginData.equipStore.clear();
    data.m_stLoginData.equipStore[1] = store;
    data.updateEquipStore(data.m_stLoginData.equipStore);
}

} // namespace tessel
