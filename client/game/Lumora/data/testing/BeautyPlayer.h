// The beauties of one player, added on top of a player (the panel player by fill):
// ten configured beauties with names, grades, types, ranks, favour maxima, meeting
// cost and charm level needed; three stunts; milestone awards of pursued beauties
// with their packets; the charm level rows; and the player's side: seven beauties
// owned in states 1 to 3 in a server order that is not the id order, favours,
// plates opened and unopened, the charm level and value, one claimed milestone and
// the active stunt. The beauty screens read it; a feature grows its own rows with
// the row makers below in places of its own. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PanelPlayer.h"

namespace tessel {

struct BeautyPlayer : PanelPlayer {
    // One configured beauty and what the player holds of her. state 0 = not owned;
    // plate 0 = no plate row, else the row's state (1 can be opened, 2 opened).
    struct Beauty {
        int16_t id;
        const char* name;
        int16_t grade;       // tag 2, 1 to 5
        int16_t type;        // tag 7
        int32_t rank;        // tag 20, higher listed first
        int32_t favourMax;   // tag 16; 0 = no maximum
        int32_t meetCount;   // tag 15, of kMeetItem
        int16_t charmNeeded; // tag 13
        int16_t state;       // TBeautyDb tag 1
        int32_t favour;      // profile tag 47
        int16_t plate;       // plate row state
    };
    // 1001 to 1010. Owned: 1001 (3, at team slot 1), 1002 (2, favour full: ready),
    // 1003 (3), 1004 (2, half favour), 1005 (3), 1006 (1), 1007 (2, favour maximum 0);
    // 1008, 1009 and 1010 not owned (1009 needs a charm level above the player's).
    // Plates: 1001 and 1004 opened (1001's with kPlateAward), 1002, 1003 and 1005
    // openable, 1006 and 1007 without a row.
    static const std::vector<Beauty>& beauties();
    static constexpr int16_t kIntimate = 1001;
    static constexpr int16_t kReady = 1002;
    static constexpr int16_t kHalfFavour = 1004;
    static constexpr int16_t kKnown = 1006;
    static constexpr int16_t kNoFavourMax = 1007;
    static constexpr int16_t kUnowned = 1008;
    static constexpr int16_t kCharmLocked = 1009;
    static constexpr int32_t kConfiguredBeauties = 10;
    static constexpr int32_t kOwnedBeauties = 7;
    static constexpr int32_t kPursued = 6;   // states 2 and 3
    static constexpr int32_t kIntimates = 3; // state 3
    // Tag 16 of the login data: the owned ones in the server's order.
    static const std::vector<int16_t>& order();

    // Meeting costs item kMeetItem, of which the player holds kMeetItemHeld.
    static constexpr int32_t kMeetItem = 1501;
    static constexpr int32_t kMeetItemHeld = 4;
    // The award of 1001's opened plate: kPlateAwardCount of item kMeetItem.
    static constexpr int32_t kPlateAwardCount = 2;

    // Charm: level kCharmLevel with value kCharmValue; rows (level, charmLevelMax(level))
    // for levels 1 to kTopCharmLevel.
    static constexpr int32_t kCharmLevel = 3;
    static constexpr int32_t kCharmValue = 120;
    static constexpr int32_t kTopCharmLevel = 5;
    static constexpr int32_t charmLevelMax(int32_t level) { return level == 3 ? 200 : 100 * level; }
    // The boxing tab of the beauty bar opens at agency level kBoxingOpenLevel.
    static constexpr int32_t kBoxingOpenLevel = 20;

    // Stunts, in table order: kStuntWhole (needs 1, whole numbers, icon 0), kStuntActive
    // (needs 3, whole numbers, icon 1, the active one) and kStuntLocked (needs 5, in
    // hundredths: base 500, growth 150, no cap, icon 2). With kIntimates the first two
    // are unlocked.
    static constexpr int32_t kStuntWhole = 1;
    static constexpr int32_t kStuntActive = 2;
    static constexpr int32_t kStuntLocked = 3;
    static ORVL::TBeautyBattlefield stuntRow(int32_t id, const std::string& name, int32_t needed, int32_t base,
                                             int32_t growth, int32_t cap, int32_t icon);

    // Milestones (table 145): milestone kMilestone[i] needs kMilestoneNeed[i] pursued
    // beauties and gives packet kMilestonePacket[i] (two entries, the last one
    // milestonePacketCount(i) of kMeetItem after one silver entry). The first is
    // claimed; the second is reached and unclaimed; the third not reached.
    static constexpr int32_t kMilestone[3] = {1, 2, 3};
    static constexpr int32_t kMilestoneNeed[3] = {3, 6, 9};
    static constexpr int32_t kMilestonePacket[3] = {1601, 1602, 1603};
    static constexpr int32_t milestonePacketCount(int32_t i) { return i + 1; }
    static constexpr int32_t kMilestoneSilver = 1000;

    // Campaign: stage 8 of map 3 (gifts, open all) and stage 6 of map 2 (stunts) passed.
    static constexpr int32_t kGiftMap = 3;
    static constexpr int32_t kGiftStage = 8;
    static constexpr int32_t kStuntMap = 2;
    static constexpr int32_t kStuntStage = 6;

    // ---- Favour and intimacy (BeautyPlayerIntimacy.cpp), added on top of fill:
    // red flowers (item ORVL::ITEMID_REDFLOWER, priced kRedFlowerPrice yuanbao in tag 10),
    // kRedFlowersHeld of them held, kFavourPerFlower favour each; kOverFull (1011), pursued
    // with favour kOverFullFavour above her maximum kOverFullMax, last in the order; stunt
    // kStuntNext, which one more intimate beauty unlocks; the figure sets of kinds 1 to 3
    // (566, 568, 570). With 1002 (favour equal to her maximum) and 1004 (below it) the
    // pursued beauties cover all three favour cases.
    static constexpr int32_t kRedFlowerPrice = 5;
    static constexpr int32_t kRedFlowersHeld = 3;
    static constexpr int32_t kFavourPerFlower = 10;
    static constexpr int16_t kOverFull = 1011;
    static constexpr int32_t kOverFullMax = 200;
    static constexpr int32_t kOverFullFavour = 260;
    static constexpr int32_t kStuntNext = 4;
    static void addIntimacyConf(ORVL::TConfData& conf);
    static void addIntimacyPlayer(CommData& data);
    // fill, then both.
    static void fillIntimacy(CommData& data);

    // Row makers for features that add their own beauties and plates.
    static ORVL::TBeautyCF beautyRow(const Beauty& b);
    static ORVL::TBeautyPlate plateRow(int16_t beautyId, int16_t state, int32_t awardId = 0, int32_t awardCount = 0);

    // Adds the configured rows above; the configured beauties become exactly the ten
    // (a row already there keeps its other members).
    static void addConf(ORVL::TConfData& conf);
    // The player's side on records: the beauty map (replaced), order and stunt; the
    // profile's favours, plates, charm, claimed milestones and campaign progress.
    static void addLoginData(ORVL::TLoginDataOut& login);
    static void addProfile(ORVL::TProfileDb& profile);
    // Both on a model whose configuration holds addConf's rows, and the intimate count.
    static void addPlayer(CommData& data);
    static ORVL::TConfData conf();
    static void fill(CommData& data);
};

} // namespace tessel
