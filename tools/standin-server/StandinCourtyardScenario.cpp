#include "StandinCourtyardScenario.h"

#include <algorithm>
#include <string>

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CampaignBuilder.h"
#include "ConfBuilder.h"
#include "StandinBeautyHallScenario.h"

namespace standin {

namespace {

const uint32_t kCourtCmdOpen = 42;
const uint32_t kCourtCmdPlates = 43;
const uint32_t kCourtCmdOpenAll = 44;
const int32_t kCourtNotifyProfile = 1;
const int32_t kCourtProfileWarmth = 33;
const int32_t kCourtProfileWarmthLevel = 34;
const int32_t kCourtItemAward = 1;
const int32_t kCourtSilverAward = 2;
const int32_t kCourtExpAward = 7;
const int32_t kCourtEquipAward = 9;
const int16_t kCourtPlateOpen = 1;
const int16_t kCourtPlateOpened = 2;
const int32_t kCourtSilver = 500;
const int32_t kCourtExp = 30;
const int32_t kCourtEquipCount = 3;

ORVL::TArrayLvlAwardCF courtLevelRow(int32_t type, int32_t id, int32_t count) {
    ORVL::TArrayLvlAwardCF row;
    row.type = type;
    row.id = id;
    row.count = count;
    return row;
}

// The first configured equipment, which the equipment awards give.
int32_t courtEquipment(const ORVL::TConfData& conf) {
    return conf.equipments.empty() ? 0 : conf.equipments.begin()->first;
}

// An award of the cycle's type: silver, experience or equipment.
ORVL::TAwardCF courtTypedAward(const ORVL::TConfData& conf, int32_t type, int32_t step) {
    switch (type) {
    case kCourtSilverAward:
        return tessel::confAward(kCourtSilverAward, 0, kCourtSilver + 100 * step);
    case kCourtExpAward:
        return tessel::confAward(kCourtExpAward, 0, kCourtExp + 10 * step);
    default:
        return tessel::confAward(kCourtEquipAward, courtEquipment(conf), kCourtEquipCount);
    }
}

// The awards of reaching the next level: an item and silver.
std::vector<ORVL::TAwardCF> courtLevelAwards(int32_t level) {
    return {tessel::confAward(kCourtItemAward, tessel::CampaignBuilder::kAwardItem, level),
            tessel::confAward(kCourtSilverAward, 0, 100 * level)};
}

ORVL::TDataNotify courtWarmth(int32_t value, int32_t level) {
    ORVL::TDataNotify notify;
    notify.changes[kCourtNotifyProfile][kCourtProfileWarmth] = std::to_string(value);
    notify.changes[kCourtNotifyProfile][kCourtProfileWarmthLevel] = std::to_string(level);
    return notify;
}

// The single-open cycle after the hall's item award: silver, experience, then
// equipment with the awards of the next level.
std::vector<ScenarioEntry> courtOpenCycle(const ORVL::TConfData& conf) {
    std::vector<ScenarioEntry> out;
    int32_t step = 0;
    for (int32_t type : kPlayCycleTypes) {
        ++step;
        ORVL::TOpenBeautyPlateParamOut open;
        open.awards = {courtTypedAward(conf, type, step)};
        if (type == kCourtEquipAward) {
            open.lvlAwards = courtLevelAwards(kPlayWarmthLevel + 1);
            open.notify = courtWarmth(step * 10, kPlayWarmthLevel + 1);
        } else {
            open.notify = courtWarmth(kPlayWarmthValue + step * 15, kPlayWarmthLevel);
        }
        out.push_back(recordReply(kCourtCmdOpen, open));
    }
    return out;
}

} // namespace

void addPlayCourtyardConf(ORVL::TConfData& conf) {
    conf.beautyArrays.clear();
    for (int32_t level = 0; level < kPlayPassionLevels; ++level) {
        ORVL::TBeautyArrayCF row;
        row.level = static_cast<int16_t>(level);
        row.expNeeded = 200 * (level + 1);
        conf.beautyArrays.push_back(row);
    }
    conf.arrayLvlAwards.clear();
    const int32_t equip = courtEquipment(conf);
    for (int32_t level = 1; level <= kPlayPassionLevels; ++level) {
        // Two rows of the award item, which the preview shows as one.
        conf.arrayLvlAwards[level] = {courtLevelRow(kCourtSilverAward, 0, 100 * level),
                                      courtLevelRow(kCourtItemAward, tessel::CampaignBuilder::kAwardItem, 1),
                                      courtLevelRow(kCourtEquipAward, equip, 1),
                                      courtLevelRow(kCourtItemAward, tessel::CampaignBuilder::kAwardItem, level)};
    }
    // Privilege 2 (open every plate) from kPlayOpenAllVip up; rows for the levels below play's own.
    auto& vips = conf.vipPrivileges;
    for (int32_t level = 0; level <= kPlayOpenAllVip; ++level) {
        if (std::none_of(vips.begin(), vips.end(),
                         [&](const ORVL::TVipPrivilegeCF& r) { return r.vipLevel == level; })) {
            ORVL::TVipPrivilegeCF row;
            row.vipLevel = level;
            vips.push_back(row);
        }
    }
    for (ORVL::TVipPrivilegeCF& row : vips)
        row.canOneKeyGifts = row.vipLevel >= kPlayOpenAllVip ? 1 : 0;
}

void addPlayCourtyardPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut&) {
    profile.arrayLvl = kPlayWarmthLevel;
    profile.passionPoints = kPlayWarmthValue;
    auto& plates = profile.plate.plates;
    plates.erase(std::remove_if(plates.begin(), plates.end(),
                                [](const ORVL::TBeautyPlate& p) { return p.beautyId == kPlayCourtyardOpened; }),
                 plates.end());
    ORVL::TBeautyPlate opened;
    opened.beautyId = kPlayCourtyardOpened;
    opened.state = kCourtPlateOpened;
    opened.awardType = static_cast<int16_t>(kCourtSilverAward);
    opened.awardId = 0;
    opened.awardCount = kPlayCourtyardSilver;
    plates.push_back(opened);
}

std::vector<ScenarioEntry> playCourtyardReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    const std::vector<ScenarioEntry> open = courtOpenCycle(conf);
    // 42: after the hall's answer for each beauty it keys, and after its standing one.
    for (const ScenarioEntry& hall : playBeautyHallReplies(conf, profile, login)) {
        if (hall.cmd != kCourtCmdOpen)
            continue;
        for (const ScenarioEntry& e : open) {
            ScenarioEntry next = inCycle(e);
            next.key = hall.key;
            out.push_back(next);
        }
    }
    // 43: play's plates, the opened ones' awards of the next type each time.
    int32_t step = 0;
    for (int32_t type : kPlayCycleTypes) {
        ++step;
        ORVL::TGetBeautyPlateParamOut plates;
        plates.plates = profile.plate.plates;
        for (ORVL::TBeautyPlate& plate : plates.plates) {
            if (plate.state != kCourtPlateOpened)
                continue;
            const ORVL::TAwardCF award = courtTypedAward(conf, type, step);
            plate.awardType = static_cast<int16_t>(award.type);
            plate.awardId = award.id;
            plate.awardCount = award.count;
        }
        out.push_back(inCycle(recordReply(kCourtCmdPlates, plates)));
    }
    // 44: the closed plates' awards of the types in turn, and two levels' awards.
    ORVL::TOpenAllPlateParamOut all;
    all.refreshPlates = false;
    size_t n = 0;
    for (const ORVL::TBeautyPlate& plate : profile.plate.plates) {
        if (plate.state != kCourtPlateOpen)
            continue;
        const int32_t type = kPlayCycleTypes[n % (sizeof(kPlayCycleTypes) / sizeof(kPlayCycleTypes[0]))];
        all.awardsByBeauty[plate.beautyId] = {courtTypedAward(conf, type, static_cast<int32_t>(++n))};
    }
    all.lvlAwardsByLvl[kPlayWarmthLevel + 1] = courtLevelAwards(kPlayWarmthLevel + 1);
    all.lvlAwardsByLvl[kPlayWarmthLevel + 2] = courtLevelAwards(kPlayWarmthLevel + 2);
    all.notify = courtWarmth(40, kPlayWarmthLevel + 2);
    out.push_back(inCycle(recordReply(kCourtCmdOpenAll, all)));
    return out;
}

ScenarioEntry courtyardOpenReply(const std::vector<ORVL::TAwardCF>& awards,
                                 const std::vector<ORVL::TAwardCF>& levelAwards) {
    ORVL::TOpenBeautyPlateParamOut out;
    out.awards = awards;
    out.lvlAwards = levelAwards;
    return recordReply(kCourtCmdOpen, out, 0, true);
}

ScenarioEntry courtyardOpenAllReply(const std::map<int16_t, std::vector<ORVL::TAwardCF>>& awards,
                                    const std::map<int32_t, std::vector<ORVL::TAwardCF>>& levelAwards,
                                    bool refreshPlates) {
    ORVL::TOpenAllPlateParamOut out;
    out.awardsByBeauty = awards;
    out.lvlAwardsByLvl = levelAwards;
    out.refreshPlates = refreshPlates;
    return recordReply(kCourtCmdOpenAll, out, 0, true);
}

} // namespace standin
