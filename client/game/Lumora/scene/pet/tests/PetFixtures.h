// The formation's player and configuration fixture: a team of three to five with
// the own hero, equipment on several positions and better pieces stored, worn
// and idle books, beauties in states 1 to 3 with one placed, species with five
// skills and class rows, a star-4 general with class-up 2, a substitute team,
// chain events 5 to 7, hot data of a friend and of a stranger and the team
// position opening levels. It writes over the player model of a logged-in
// client (or any CommData), so screen tests and panels share one picture.
#pragma once

#include <cstdint>
#include <string>

#include "CommData.h"

namespace petfix {

// Generals. The own hero's id is above 9999.
constexpr int16_t kHero = 10001;   // position 0, internal attacker, book slot state 2
constexpr int16_t kStar4 = 2;      // position 1, star 4, class-up 2
constexpr int16_t kStar3 = 3;      // position 2, star 3
constexpr int16_t kFourth = 4;     // position 3 in teams of four or five
constexpr int16_t kFifth = 5;      // position 4 in a team of five
constexpr int16_t kBench = 6;      // not placed, star 5: the best star of the bench
constexpr int16_t kSubstitute = 7; // substitute slot 1
constexpr int32_t kHeroPower = 3000;
constexpr int32_t kStar4Power = 2000;
constexpr int32_t kStar3Power = 1000;

// Species skills (five each); skill kinds (TSkillCF group) are 1 to 5, book skills 6 and 1.
constexpr int16_t kFirstSkill = 301;
constexpr int16_t kLearnedSkill = 403; // agrees with species skill 303 modulo 100
// Books: 601 worn by the hero in slot 1, 602 idle with a new skill kind, 603 idle
// with a kind every species has.
constexpr int32_t kWornBook = 601;
constexpr int32_t kIdleBook = 602;
constexpr int32_t kUselessBook = 603;
constexpr int32_t kBookSect = 7;

// Equipment ids by kind: worn 500 + kind, stored 510 + kind. Position 0 wears kinds
// 1 to 3 (kind 2 the general's own set), position 1 kinds 1 and 4; the store holds
// a better kind 1, a worse kind 3 and a kind 5.
constexpr int32_t kWornEquip = 500;
constexpr int32_t kStoredEquip = 510;

// Beauties: 1001 state 3 placed at position 0 (the hero's own), 1002 state 3 free,
// 1003 state 2, 1004 state 1.
constexpr int16_t kPlacedBeauty = 1001;

// Opening levels of team positions 2 to 5 and the levels that open four or five.
constexpr int32_t kOpenLevels[4] = {2, 3, 20, 40};
constexpr int16_t kFourOpenLevel = 25;
constexpr int16_t kFiveOpenLevel = 45;

// Chain events: type 7 id 705, type 6 id 605, type 5 id 505 (zone of the player).
constexpr int32_t kChainEvent7 = 705;
constexpr int32_t kChainEvent6 = 605;
constexpr int32_t kChainEvent5 = 505;

// Other players.
constexpr const char* kFriendUid = "7001";
constexpr const char* kFriendNick = "Friend";
constexpr const char* kStrangerUid = "7002";
constexpr const char* kStrangerNick = "Stranger";

struct FormationOptions {
    int teamSize = 3;                     // 3 to 5
    int16_t avatarLevel = kFourOpenLevel; // 25: four open positions, 45: five
    bool passedOpeningMaps = true;        // map 1 stage 5 and map 3 stage 4 passed
};

// The configuration rows the formation reads, added to conf.
void addFormationConf(ORVL::TConfData& conf);
// The player: generals, team, substitutes, equipment, books, beauties, profile.
// Also adds the configuration rows and hot data, and rebuilds the equipment views.
void dressFormation(tessel::CommData& data, const FormationOptions& options = {});

// A general record with the fields the formation reads.
ORVL::TGeneralInfo general(int16_t petId, int16_t level, int32_t star, int32_t power);
// Another player's team of two (a hired general at 0, that player's own hero at 1),
// equipment on position 0 and a beauty keyed by its beauty id as reply 60 gives it.
tessel::TTeamAllInfo otherTeam(const std::string& uid);
// Hot data with the nick (value 2) and, when not empty, the campaign position (value 8).
ORVL::THotDataInfo hotData(const std::string& uid, const std::string& nick, const std::string& position);

// Cultivation items, each with a sale row of shop kind 1 in the player's zone and an
// icon number on the item icon object: the normal rebuild item 3 (icon 3), the
// advanced rebuild item 36 (icon 34) and the full dismissal item 48 (icon 40).
constexpr int32_t kRenewItem = 3;
constexpr int32_t kAdvRenewItem = 36;
constexpr int32_t kDismissItem = 48;
constexpr int32_t kRenewItemIcon = 3;
constexpr int32_t kAdvRenewItemIcon = 34;
constexpr int32_t kDismissItemIcon = 40;
constexpr int32_t kRenewSale = 303;
constexpr int32_t kAdvRenewSale = 336;
constexpr int32_t kDismissSale = 348;
constexpr int32_t kRenewPrice = 20;
constexpr int32_t kAdvRenewPrice = 50;
constexpr int32_t kDismissPrice = 15;
void addCultivationItems(ORVL::TConfData& conf, int32_t zoneId);
// VIP rows of levels 0 to 4 (the advanced rebuild opens at 4).
void addVipLevels(ORVL::TConfData& conf);

} // namespace petfix
