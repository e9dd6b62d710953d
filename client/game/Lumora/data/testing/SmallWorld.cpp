/*
 * Assembles one consistent small game state from separate records: configuration, profile, login
 * data, login parameters and league. The records are joined only by the ids in the header, so an
 * id changed in one must still have its row or counterpart in the others. fill copies them into a
 * model and then has the model derive its equipment and fate views and current map. The records
 * can also be taken singly, since each builder function returns a fresh value.
 */
#include "SmallWorld.h"

#include "ConfBuilder.h"
#include "LeagueFixtures.h"
#include "PlayerFixtures.h"

namespace tessel {

ORVL::TConfData SmallWorld::conf() {
    ORVL::TFateCF fate;
    fate.id = kFateId;
    fate.name = "同门";
    // The hero and general A only. General B is no member, and loginData gives it no fate either.
    fate.memberIds = {kHeroId, kGeneralA};
    ORVL::TEscotericaCF book;
    book.sectId = kSectId;
    book.id = kBookId;
    book.name = "太极剑谱";
    ORVL::TEscotericaCF book2;
    book2.sectId = kSectId2;
    book2.id = kBook2Id;
    book2.name = "峨眉刺法";
    // The second argument becomes chainId. It is a parameter because kHonorId is listed twice,
    // under type 1 with group 11 and under type 2 with group 21, so its group cannot be told from
    // the id alone.
    auto honor = [](int32_t id, int32_t group) {
        ORVL::THonorCF row;
        row.id = id;
        row.chainId = group;
        return row;
    };
    return ConfBuilder()
        .item(kItemId, "感悟丹")
        .item(10001, "元宝")
        .equipment(kSwordId, "青锋剑", kSwordQuality, 1)
        .equipment(kArmourId, "软猬甲", kArmourQuality, 2)
        .equipment(kSaberId, "金背刀", kSaberQuality, 1)
        .sect(kSectId, "武当")
        .sect(kSectId2, "峨眉")
        .put(&ORVL::TConfData::escotericasBySect, kSectId, std::vector<ORVL::TEscotericaCF>{book})
        .put(&ORVL::TConfData::escotericasBySect, kSectId2, std::vector<ORVL::TEscotericaCF>{book2})
        .put(&ORVL::TConfData::fates, kFateId, fate)
        .pveMap(kMapId, "龙门", 5)
        .titleTemplate(kTemplateId, 1, 1, "${1}赢了")
        .titleTemplate(kPersonalTemplateId, 1, 2, "来信")
        .put(&ORVL::TConfData::honorsByType, 1,
             std::vector<ORVL::THonorCF>{honor(kHonorId, kHonorGroupEarlier), honor(kHonorId2, kHonorGroup2)})
        .put(&ORVL::TConfData::honorsByType, 2, std::vector<ORVL::THonorCF>{honor(kHonorId, kHonorGroup)})
        .build();
}

// Progress is written for kMapId alone, and the league part names the same league and art as
// league() does, so change those ids in both.
ORVL::TProfileDb SmallWorld::profile() {
    ORVL::TProfileDb p = ORVL::fixtures::ProfileDbBuilder().roleName("小镖头").level(kPlayerLevel, 50).build();
    p.pveStat.maps[kMapId].passedCount = 3;
    p.leagueSelf = ORVL::fixtures::LeagueSelfBuilder().league(kLeagueId).counts(1, 2, 3).practice(kArtId, 1).build();
    return p;
}

ORVL::TLoginDataOut SmallWorld::loginData() {
    ORVL::TGeneralInfo hero = ORVL::fixtures::generalInfo(kHeroId, kPlayerLevel, 1, kHeroPower);
    ORVL::TGeneralInfo a = ORVL::fixtures::generalInfo(kGeneralA, 8, 2, kGeneralAPower);
    ORVL::TGeneralInfo b = ORVL::fixtures::generalInfo(kGeneralB, 5, 0, kGeneralBPower);
    // aux7 carries the fate id. It has to be the id of the row in conf(), whose members are these
    // two generals.
    hero.aux7 = kFateId;
    a.aux7 = kFateId;
    ORVL::TLoginDataOut data = ORVL::fixtures::LoginDataBuilder()
                                   .general(hero)
                                   .general(a)
                                   .general(b)
                                   .item(kItemId, kItemCount)
                                   .item(10001, kYuanBao)
                                   .yuanBao(kYuanBao)
                                   .prestige(kSectId, kPrestige)
                                   .storedEquipment(1, kSwordId, 0)
                                   .storedEquipment(2, kArmourId, 2)
                                   .beauty(ORVL::fixtures::beautyInfo(kBeautyWon, 3))
                                   .beauty(ORVL::fixtures::beautyInfo(kBeautyMet, 2))
                                   .teamBeauty(1, kBeautyWon)
                                   .build();
    // General B is among the owned generals above as well; this entry only places it on the
    // off-team.
    ORVL::TTeamGeneralDb offTeam;
    offTeam.generalId = kGeneralB;
    data.offTeam[kOffTeamSlot] = offTeam;
    ORVL::TEscotericaLvl book;
    book.bookId = kBookId;
    book.level = 1;
    // The book joins the sect entry that the builder's prestige call filled, so the sect has both
    // its prestige and a studied book.
    data.prestiges[kSectId].books.push_back(book);

    ORVL::TEquipmentDb sword;
    sword.equipId = kSwordId;
    sword.level = 3;
    ORVL::TEquipmentDb armour;
    armour.equipId = kArmourId;
    armour.level = 1;
    // The place in the outer list is the slot, and the inner key is the part: the first slot holds
    // the sword on part 1, the second the armour on part 2. These are separate from the stored
    // pieces above, whose levels are 0 and 2 instead of 3 and 1.
    data.equipGrid = {{{1, sword}}, {{2, armour}}};
    data.equipParts[kSwordId] = kSwordParts;
    ORVL::TEquipPoolInfo pool;
    pool.poolType = 1;
    pool.level = 1;
    data.equipPool[1] = pool;
    return data;
}

ORVL::TLoginParamOut SmallWorld::loginParam() {
    ORVL::TLoginParamOut p;
    p.uid = kUid;
    p.sessionInfo["token"] = "small-world";
    ORVL::TServerCF server;
    server.zoneId = kZoneId;
    server.zoneName = "一区";
    p.servers.push_back(server);
    return p;
}

// Member uids are strings here, while kUid is a number, so the player's own record is keyed by its
// decimal text, "20001". A changed kUid carries over to loginParam() and to this record by itself.
ORVL::TLeagueDataDb SmallWorld::league() {
    return ORVL::fixtures::LeagueBuilder()
        .id(kLeagueId, "镖局")
        .level(3)
        .resources(kFunds, kBasalt, kAgarwood)
        .member(ORVL::fixtures::leagueMember(kOtherMemberUid, 1, 10, 10))
        .member(ORVL::fixtures::leagueMember(std::to_string(kUid), 6, kOwnTotalContribution, kOwnContribution))
        .building(2, 2)
        .practice(kArtId, 1)
        .feast(kFeastId, 1, 10)
        .build();
}

void SmallWorld::fill(CommData& data) {
    // Built once and copied: the reply fuzz replay fills a fresh model for every
    // input, and building the configuration cost more than the reply it checks.
    static const ORVL::TConfData builtConf = conf();
    // The static records are const and are copied into the model, so a test may change its model
    // freely without affecting the next fill. A change in the three functions behind them is seen
    // once per run, so they must not depend on state that varies between calls.
    static const ORVL::TProfileDb builtProfile = profile();
    static const ORVL::TLoginDataOut builtLoginData = loginData();
    data.m_stConfData = builtConf;
    data.m_stProfile = builtProfile;
    data.m_stLoginData = builtLoginData;
    data.m_stLoginParam = loginParam();
    data.m_nZoneId = kZoneId;
    // The same text as the session token in loginParam(), written out in both places, so keep the
    // two equal.
    data.m_sLoginToken = "small-world";
    // The balance is held three times: here, in the login data and as the count of item 10001. All
    // use kYuanBao, so they start out equal at 100.
    data.m_stYuanBaoStatus.yuanBao = kYuanBao;
    // The update calls take their input from the login data stored above, so they have to follow
    // those copies. Run earlier, they would build the views from whatever the model held before.
    data.updateEquipGrid(data.m_stLoginData.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(data.m_stLoginData.equipStore);
    data.updateEquipPool(data.m_stLoginData.equipPool);
    data.updateFate(data.m_stLoginData.team, data.m_mapFatesByGeneral);
    data.updateCurrMapId();
    data.m_stLeagueData = league();
    data.m_vCities = {ORVL::fixtures::cityInfo(kCityId), ORVL::fixtures::cityInfo(kCityId2)};
}

} // namespace tessel
