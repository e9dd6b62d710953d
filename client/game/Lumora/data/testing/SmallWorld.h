// A small world for tests of the player model and of the reply handlers: a short
// battle team of the own hero and one general, one general on the off-team, a
// few items, one sect with a studied book and a second sect not yet held, three
// equipment rows, a two-slot grid, a store, two beauties (one at a team slot),
// two message templates, achievement rows, a league with the player's member
// record and two cities of the city battle. A test fills a fresh model with it
// and trims what it is about; the records are also there to build replies from.
// Tests only.
#pragma once

#include <cstdint>

#include "CommData.h"

namespace tessel {

struct SmallWorld {
    static constexpr uint32_t kUid = 20001;
    static constexpr int32_t kZoneId = 1;
    static constexpr int16_t kPlayerLevel = 11;

    // Generals: the hero in team slot 1, general A in slot 2, general B off the battle
    // team, at off-team slot kOffTeamSlot. The hero and general A carry fate kFateId,
    // which has a row.
    static constexpr int32_t kHeroId = 10001;
    static constexpr int32_t kHeroPower = 900;
    static constexpr int32_t kGeneralA = 3;
    static constexpr int32_t kGeneralAPower = 700;
    static constexpr int32_t kGeneralB = 9;
    static constexpr int32_t kGeneralBPower = 500;
    static constexpr int32_t kFateId = 7;
    static constexpr int32_t kOffTeamSlot = 1;

    // Items: kItemCount of kItemId, and kYuanBao yuanbao (item 10001 and the balance).
    static constexpr int32_t kItemId = 13;
    static constexpr int32_t kItemCount = 5;
    static constexpr int32_t kYuanBao = 100;

    // Sect kSectId with book kBookId studied at level 1, set on nobody. Sect kSectId2
    // has a row and lists book kBook2Id, but the player holds neither.
    static constexpr int32_t kSectId = 101;
    static constexpr int32_t kBookId = 501;
    static constexpr int32_t kPrestige = 50;
    static constexpr int32_t kSectId2 = 102;
    static constexpr int32_t kBook2Id = 601;

    // Equipment rows: the sword (quality 3, type 1), the armour (quality 2, type 2) and
    // the saber (quality 4, type 1), which the player does not own.
    // Grid: slot 1 wears the sword at level 3 on part 1, slot 2 the armour at level 1 on
    // part 2. Store: one sword at level 0 (type 1), one armour at level 2 (type 2).
    // Parts: kSwordParts pieces of the sword's part.
    static constexpr int32_t kSwordId = 12;
    static constexpr int32_t kSwordQuality = 3;
    static constexpr int32_t kArmourId = 31;
    static constexpr int32_t kArmourQuality = 2;
    static constexpr int32_t kSwordParts = 2;
    static constexpr int32_t kSaberId = 14;
    static constexpr int32_t kSaberQuality = 4;

    // Beauties: kBeautyWon (state 3) at team slot 1, kBeautyMet (state 2) on no slot;
    // the beauty order lists both.
    static constexpr int16_t kBeautyWon = 1001;
    static constexpr int16_t kBeautyMet = 1002;

    // Campaign: progress on map kMapId only, three stages passed.
    static constexpr int32_t kMapId = 1;

    // Message template kTemplateId: "${1}赢了" (notify parameters are named by number), of
    // category 1, a friend message; kPersonalTemplateId, of category 2, a personal one.
    static constexpr int32_t kTemplateId = 9001;
    static constexpr int32_t kPersonalTemplateId = 9002;

    // Achievements: kHonorId is listed in the achievement rows of type 1 in group
    // kHonorGroupEarlier and of type 2 in group kHonorGroup; kHonorId2 in type 1 only,
    // in group kHonorGroup2.
    static constexpr int32_t kHonorId = 301;
    static constexpr int32_t kHonorGroupEarlier = 11;
    static constexpr int32_t kHonorGroup = 21;
    static constexpr int32_t kHonorId2 = 302;
    static constexpr int32_t kHonorGroup2 = 12;

    // League kLeagueId of level 3 with the stocks below: member kOtherMemberUid first,
    // then the player's own member record (uid kUid) with kOwnTotalContribution and
    // kOwnContribution; buildings 1 (level 3) and 2 (level 2), art kArtId at level 1 (the
    // player's too), stamina gift kFeastId. The player's league part counts 1 mining of
    // kind 2, 2 of kind 3 and 3 stamina gifts used.
    static constexpr int32_t kLeagueId = 77;
    static constexpr int32_t kFunds = 1000;
    static constexpr int32_t kBasalt = 200;
    static constexpr int32_t kAgarwood = 300;
    static constexpr const char* kOtherMemberUid = "20009";
    static constexpr int32_t kOwnTotalContribution = 100;
    static constexpr int32_t kOwnContribution = 40;
    static constexpr int32_t kArtId = 5;
    static constexpr int32_t kFeastId = 4;

    // Cities kCityId and kCityId2 are listed on the city battle map.
    static constexpr int32_t kCityId = 3;
    static constexpr int32_t kCityId2 = 12;

    static ORVL::TConfData conf();
    static ORVL::TProfileDb profile();
    static ORVL::TLoginDataOut loginData();
    static ORVL::TLoginParamOut loginParam();
    static ORVL::TLeagueDataDb league();

    // Stores the records above in the model, with the views the enter-game reply builds
    // from them: the equipment grid, store, part store and pool, the fate map and the
    // current map; then the league and the cities.
    static void fill(CommData& data);
};

} // namespace tessel
