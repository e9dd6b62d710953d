/*
 * Builds the configuration, profile and login data by taking the small world's version of each and
 * adding or overwriting rows. fill() lets the small world fill the model first, replaces those
 * three records, and then calls the model's update functions so that what they derive follows the
 * new records. The ids used in the login data need their rows in conf(), so the two are changed
 * together.
 */
#include "MidGamePlayer.h"

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

namespace {

ORVL::TPrestigeLvlCF prestigeLevel(int32_t level, const std::string& name, int32_t need) {
    ORVL::TPrestigeLvlCF row;
    row.level = level;
    row.name = name;
    row.prestigeNeed = need;
    return row;
}

ORVL::TVipPrivilegeCF vipRow(int32_t level, int32_t fightSpeed) {
    ORVL::TVipPrivilegeCF row;
    row.vipLevel = level;
    row.maxFightSpeed = fightSpeed;
    return row;
}

// The packages differ only in id and price. Their VIP level 3 is one above the player's kVipLevel
// of 2.
ORVL::TSaleItemCF vipPackage(int32_t saleId, int32_t price) {
    ORVL::TSaleItemCF row;
    row.saleId = saleId;
    row.vipLevel = 3;
    row.limitType = 2;
    row.price = price;
    row.buyLimit = 1;
    return row;
}

// Builds one level per flag, with ids counted from typeId * 10: type 10001 with {true, false}
// gives level 100010 taken and level 100011 not taken. An empty list gives an honour without
// levels.
ORVL::STHonorInfo honour(int32_t typeId, std::vector<bool> taken) {
    ORVL::STHonorInfo h;
    h.typeId = typeId;
    for (size_t i = 0; i < taken.size(); ++i) {
        ORVL::STMyHonor level;
        level.honorId = typeId * 10 + static_cast<int32_t>(i);
        level.awardTaken = taken[i];
        h.levels.push_back(level);
    }
    return h;
}

} // namespace

ORVL::TConfData MidGamePlayer::conf() {
    // Starts from the small world's rows, which stay in place unless a call below writes to the
    // same id.
    ConfBuilder b(SmallWorld::conf());
    b.species(kGeneralA, "令狐冲", kGeneralAQuality, kSectId)
        .species(kGeneralB, "任盈盈", kGeneralBQuality)
        .species(kGeneralC, "田伯光", 2)
        .species(kSoulReady, "岳灵珊", 3)
        .species(kSoulShort, "东方不败", 4)
        .item(305, "药囊")
        .skill(kBookSkill, "太极剑", 4)
        .beauty(static_cast<int16_t>(kBeautyId), "小昭", 4)
        .pveMap(2, "洛阳", 5)
        .pveMap(3, "华山", 6, 2)
        .errorMessage(kErrorCode, "体力不足")
        .level(100, 100)
        .level(200, 300)
        .level(400, 700)
        .saleItem(kZoneId, kSaleId, kItemId, 1, kSalePrice)
        .monster(kMonsterId, "山贼");
    // Sets the fields that the builder calls above take no argument for, on the rows those calls
    // added as well as on the small world's own items and equipment.
    b.edit([](ORVL::TConfData& c) {
        auto& a = c.speciesInfos[kGeneralA];
        a.fateIds = {kFateId};
        a.myEquips[ORVL::EQUIPPOSTYPE_WEAPON] = {kSwordId};
        a.myEquips[ORVL::EQUIPPOSTYPE_ARMOR] = {kArmourId};
        c.speciesInfos[kSoulReady].recruitSouls = 20;
        c.speciesInfos[kSoulShort].recruitSouls = 40;

        auto& fate = c.fates[kFateId];
        fate.attrType = 1;
        fate.valueKind = 2;
        fate.values = {{1, kFateValue}};

        c.itemInfos[kItemId].yuanBaoPrice = kItemPrice;
        c.itemInfos[kItemId].iconId = std::to_string(kItemIcon);
        c.equipments[kSwordId].picId = std::to_string(kSwordPic);
        c.equipments[kArmourId].picId = std::to_string(kArmourPic);

        // The player's prestige of 50 lies between the first two thresholds, 0 and 100, so there
        // is a next level still to reach.
        c.prestigeLvlsBySect[kSectId] = {prestigeLevel(1, "入门", 0), prestigeLevel(2, "弟子", 100),
                                         prestigeLevel(3, "长老", 300)};
        ORVL::TEscotericaLvlCF bookLevel;
        bookLevel.level = 1;
        bookLevel.skillId = kBookSkill;
        // Assigning the list leaves the book with level 1 as its only level row.
        c.escotericaLvlsByBook[kBookId] = {bookLevel};
        c.beauties[static_cast<int16_t>(kBeautyId)].fateGenerals = {kGeneralA};

        // Open levels of the team positions and of the off-team positions.
        c.commConf[ORVLDef::PETTEAMPOS_OPEN2] = "20";
        // The team values lie on both sides of the player's level 30: 20 and 25 below it, 40 and
        // 50 above, which gives tests open and closed positions alike.
        c.commConf[ORVLDef::PETTEAMPOS_OPEN3] = "25";
        c.commConf[ORVLDef::PETTEAMPOS_OPEN4] = "40";
        c.commConf[ORVLDef::PETTEAMPOS_OPEN5] = "50";
        // Listed in position order, because the loop below uses pos - 1 as the index. Position 5
        // gets 5 + 5 * 5 = 30, exactly the player's level, and position 6 gets 35, just above it.
        const char* const offTeam[] = {ORVLDef::PETTEAMOFF_OPEN1, ORVLDef::PETTEAMOFF_OPEN2, ORVLDef::PETTEAMOFF_OPEN3,
                                       ORVLDef::PETTEAMOFF_OPEN4, ORVLDef::PETTEAMOFF_OPEN5, ORVLDef::PETTEAMOFF_OPEN6};
        for (int pos = 1; pos <= 6; ++pos) // 10, 15, ... 35
            c.commConf[offTeam[pos - 1]] = std::to_string(5 + 5 * pos);
        // One feature level below the player's 30 and one above.
        c.commConf[ORVLDef::PVP_OPENLVL] = "25";
        c.commConf[ORVLDef::TASK_OPEN_LVL] = "35";

        // Rows run in level order from 0. The player's VIP 2 has fight speed 2, and the next level
        // raises it to 4.
        c.vipPrivileges = {vipRow(0, 1), vipRow(1, 1), vipRow(2, 2), vipRow(3, 4)};
        // The builder's saleItem call already made this row with the full price of 20; only the
        // discount of 15 and its time window are added.
        auto& sale = c.saleItemsByZone[kZoneId][kSaleId];
        sale.discountPrice = kSaleDiscount;
        sale.discountStart = kDiscountStart;
        sale.discountEnd = kDiscountEnd;
        c.saleItems[kVipPackSale] = vipPackage(kVipPackSale, 5);
        c.saleItems[kVipGiftSale] = vipPackage(kVipGiftSale, 0);

        ORVL::THonorCF h;
        h.id = kHonourId;
        h.name = "初出茅庐";
        h.reachTip = "首次通关龙门";
        c.honorsByType[1] = {h};
        c.monsterInfos[kMonsterId].bossPicId = "17";

        ORVL::TGeneralChannelTypeCF channel;
        channel.id = 1;
        channel.name = "冲脉";
        channel.grade1Min = 1;
        channel.grade1Max = 10;
        channel.grade2Min = 10;
        channel.grade2Max = 20;
        channel.grade3Min = 21;
        channel.grade3Max = 30;
        channel.grade4Min = 31;
        channel.grade4Max = 40;
        channel.grade5Min = 41;
        channel.grade5Max = 50;
        c.generalChannelTypes[1] = channel;
    });
    return b.build();
}

ORVL::TProfileDb MidGamePlayer::profile() {
    ORVL::TProfileDb p = SmallWorld::profile();
    p.avatarLvl = kLevel;
    p.vip.vipLvl = kVipLevel;
    // Map 1 has all 5 of its levels passed and map 2 has 3 of 5, so the player stands in the
    // middle of map 2. No progress is written here for map 3.
    p.pveStat.maps[1].passedCount = 5;
    p.pveStat.maps[2].passedCount = kMap2Passed;
    return p;
}

ORVL::TLoginDataOut MidGamePlayer::loginData() {
    ORVL::TLoginDataOut data = SmallWorld::loginData();
    // General C goes into the roster as well as into the substitute slot, because the slot entry
    // is given only the general's id.
    data.generals[kGeneralC] = ORVL::fixtures::generalInfo(kGeneralC, 6, 0, 300);
    ORVL::TTeamGeneralDb substitute;
    substitute.generalId = static_cast<int16_t>(kGeneralC);
    data.offTeam[1] = substitute;
    // Replaces whatever souls the small world gave, so exactly these three kinds are held.
    data.petSouls = {{kGeneralB, 20}, {kSoulReady, 30}, {kSoulShort, 5}};
    data.items[305] = 1;
    return data;
}

void MidGamePlayer::fill(CommData& data) {
    // The base fill runs first because it would overwrite the records below. These functions are
    // static, so the base fill cannot reach this struct's conf(), profile() or loginData(), and
    // the results have to be assigned here.
    SmallWorld::fill(data);
    data.m_stConfData = conf();
    data.m_stProfile = profile();
    data.m_stLoginData = loginData();
    // These calls take the equipment and team from the login data, so they must follow its
    // assignment; run earlier, they would work on the small world's data.
    data.updateEquipGrid(data.m_stLoginData.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(data.m_stLoginData.equipStore);
    data.updateFate(data.m_stLoginData.team, data.m_mapFatesByGeneral);
    data.updateCurrMapId();
    // The map key is the type id written as text and has to match the number passed to honour().
    data.m_mapHonorInfos["10001"] = honour(10001, {true, false});
    data.m_mapHonorInfos["10002"] = honour(10002, {true, true});
    data.m_mapHonorInfos["20001"] = honour(20001, {false});
}

} // namespace tessel
