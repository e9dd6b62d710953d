/*
 * Spreads one table of beauties over the three places that describe them: configuration rows,
 * login records, and the profile's favours and plates. addConf uses the whole table, while
 * addLoginData and addProfile record ownership and favour only for rows whose state is not 0. fill
 * runs PanelPlayer::fill, then addConf, then addPlayer; conf gives the configuration without a
 * player. A beauty changed in the table therefore changes in all three places at once.
 */
#include "BeautyPlayer.h"

#include <algorithm>
#include <set>

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

constexpr int32_t BeautyPlayer::kMilestone[3];
constexpr int32_t BeautyPlayer::kMilestoneNeed[3];
constexpr int32_t BeautyPlayer::kMilestonePacket[3];

// The table is built on the first call and shared by reference. Its edge cases are deliberate
// inputs for readers: 1007 has favour 30 with a maximum of 0, 1006 is owned in state 1 with favour
// 0, and 1008 to 1010 have state 0 and so only a configuration row.
const std::vector<BeautyPlayer::Beauty>& BeautyPlayer::beauties() {
    // id, name, grade, type, rank, favour max, meet count, charm needed, state, favour, plate
    static const std::vector<Beauty> rows = {
        {1001, "小昭", 4, 1, 90, 300, 1, 1, 3, 300, 2},   {1002, "阿紫", 3, 2, 80, 200, 1, 1, 2, 200, 1},
        {1003, "赵敏", 5, 3, 100, 500, 2, 2, 3, 500, 1},  {1004, "香香", 2, 1, 40, 100, 1, 1, 2, 50, 2},
        {1005, "周芷若", 4, 2, 70, 300, 2, 2, 3, 300, 1}, {1006, "阿朱", 1, 3, 20, 100, 1, 1, 1, 0, 0},
        {1007, "王语嫣", 3, 1, 60, 0, 1, 1, 2, 30, 0},    {1008, "黄蓉", 5, 2, 95, 600, 3, 3, 0, 0, 0},
        {1009, "小龙女", 5, 3, 99, 800, 5, 5, 0, 0, 0},   {1010, "任盈盈", 2, 1, 30, 150, 1, 2, 0, 0, 0},
    };
    return rows;
}

// Holds exactly the seven beauties whose state is not 0, in an order that differs from their ids.
// Giving another beauty a state means adding her here as well.
const std::vector<int16_t>& BeautyPlayer::order() {
    static const std::vector<int16_t> ids = {1005, 1002, 1001, 1007, 1003, 1006, 1004};
    return ids;
}

// Copies the configuration columns only; state, favour and plate belong to the player and are left
// to addLoginData and addProfile.
ORVL::TBeautyCF BeautyPlayer::beautyRow(const Beauty& b) {
    ORVL::TBeautyCF row;
    row.id = b.id;
    row.name = b.name;
    row.quality = b.grade;
    row.personality = b.type;
    row.listRank = b.rank;
    row.favourNeeded = b.favourMax;
    row.meetItemId = kMeetItem;
    row.meetItemCount = b.meetCount;
    row.charmLvlNeeded = b.charmNeeded;
    return row;
}

// The award type follows from the id: id 0 gives type 0, a plate without award, and any other id
// is an item award.
ORVL::TBeautyPlate BeautyPlayer::plateRow(int16_t beautyId, int16_t state, int32_t awardId, int32_t awardCount) {
    ORVL::TBeautyPlate p;
    p.beautyId = beautyId;
    p.state = state;
    p.awardType = awardId != 0 ? static_cast<int16_t>(ORVL::AWARD_ITEM) : 0;
    p.awardId = awardId;
    p.awardCount = awardCount;
    return p;
}

// The placeholders stay in the texts as written; nothing here fills them in.
ORVL::TBeautyBattlefield BeautyPlayer::stuntRow(int32_t id, const std::string& name, int32_t needed, int32_t base,
                                                int32_t growth, int32_t cap, int32_t icon) {
    ORVL::TBeautyBattlefield s;
    s.id = id;
    s.name = name;
    s.beautiesNeeded = needed;
    s.effectText = name + "提升${base_value}，额外${x}，超出${y}人";
    s.upgradeText = "上限${max_value}，每人${external_value}";
    s.icon = std::to_string(icon);
    s.maxValue = cap;
    s.externalValue = growth;
    s.baseValue = base;
    return s;
}

void BeautyPlayer::addConf(ORVL::TConfData& c) {
    std::set<int16_t> ids;
    for (const Beauty& b : beauties()) {
        ids.insert(b.id);
        ORVL::TBeautyCF row = beautyRow(b);
        // A row that exists already is updated member by member, because assigning the new row
        // would wipe what beautyRow does not set.
        auto kept = c.beauties.find(b.id);
        if (kept != c.beauties.end()) {
            // Members other features set (skills, fates, abilities) stay.
            kept->second.name = row.name;
            kept->second.quality = row.quality;
            kept->second.personality = row.personality;
            kept->second.listRank = row.listRank;
            kept->second.favourNeeded = row.favourNeeded;
            kept->second.meetItemId = row.meetItemId;
            kept->second.meetItemCount = row.meetItemCount;
            kept->second.charmLvlNeeded = row.charmLvlNeeded;
        } else {
            c.beauties[b.id] = row;
        }
    }
    // Removes every beauty outside the table, so a player with beauties of its own, such as 1012,
    // has to add them after this function. erase returns the next iterator, which is why the loop
    // header does not advance.
    for (auto it = c.beauties.begin(); it != c.beauties.end();)
        it = ids.count(it->first) != 0 ? std::next(it) : c.beauties.erase(it);

    // c is moved into the builder and holds no usable content until build assigns it back, so
    // nothing between may read it.
    ConfBuilder b(std::move(c));
    b.item(kMeetItem, "胭脂").commConf(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, std::to_string(kBoxingOpenLevel));
    for (int i = 0; i < 3; ++i)
        b.packet(kMilestonePacket[i], {{10000, kMilestoneSilver}, {kMeetItem, milestonePacketCount(i)}});
    c = b.build();

    // Cleared first because the loop appends; a second run would otherwise list every level twice.
    c.meiliLvls.clear();
    for (int32_t level = 1; level <= kTopCharmLevel; ++level) {
        ORVL::TMeiLiLvlCF row;
        row.level = level;
        row.param1 = "魅力" + std::to_string(level);
        row.charmNeeded = charmLevelMax(level);
        c.meiliLvls.push_back(row);
    }
    c.beautyCountAwards.clear();
    // The shared index ties each milestone to its needed count and to the packet built above.
    for (int i = 0; i < 3; ++i)
        c.beautyCountAwards[kMilestone[i]] = {{kMilestoneNeed[i], kMilestonePacket[i]}};
    // The table has three beauties in state 3, so needs of 1, 3 and 5 lie below, at and above that
    // number.
    c.beautyBattlefields = {stuntRow(kStuntWhole, "倾城", 1, 5, 1, 0, 0),
                            stuntRow(kStuntActive, "倾国", 3, 10, 2, 20, 1),
                            stuntRow(kStuntLocked, "绝代", 5, 500, 150, 0, 2)};
}

void BeautyPlayer::addLoginData(ORVL::TLoginDataOut& login) {
    ORVL::fixtures::LoginDataBuilder owned;
    for (const Beauty& b : beauties())
        if (b.state != 0)
            owned.beauty(ORVL::fixtures::beautyInfo(b.id, b.state));
    owned.beautyStunt(kStuntActive);
    // Only the members named here are taken from the built data, so the rest of the panel player's
    // login stays.
    login.beauties = owned.build().beauties;
    login.beautyStunt = owned.build().beautyStunt;
    login.beautyOrder = order();
    login.items[kMeetItem] = kMeetItemHeld;
}

void BeautyPlayer::addProfile(ORVL::TProfileDb& p) {
    ORVL::fixtures::ProfileDbBuilder favours;
    favours.charm(kCharmLevel, kCharmValue);
    p.plate.plates.clear();
    for (const Beauty& b : beauties()) {
        // A favour of 0 is recorded too, so 1006 has an entry while the beauties with state 0 have
        // none.
        if (b.state != 0)
            favours.beautyFavor(b.id, b.favour);
        if (b.plate != 0)
            p.plate.plates.push_back(b.id == kIntimate ? plateRow(b.id, b.plate, kMeetItem, kPlateAwardCount)
                                                       : plateRow(b.id, b.plate));
    }
    p.beautyFavors = favours.build().beautyFavors;
    p.charmLvl = favours.build().charmLvl;
    p.charmExp = favours.build().charmExp;
    // Only the first milestone counts as taken; the other two are left open.
    p.beautyCntAwardsTaken = {kMilestone[0]};
    auto& maps = p.pveStat.maps;
    // max can only raise the count, so progress from an earlier player is kept. The 1 is added
    // because stages count from 0.
    maps[kGiftMap].passedCount = std::max(maps[kGiftMap].passedCount, kGiftStage + 1);
    maps[kStuntMap].passedCount = std::max(maps[kStuntMap].passedCount, kStuntStage + 1);
}

void BeautyPlayer::addPlayer(CommData& data) {
    addLoginData(data.m_stLoginData);
    addProfile(data.m_stProfile);
    // Leaves one beauty on the team, and the count update follows once login data and slots are
    // set.
    data.m_stLoginData.teamBeauties.clear();
    data.m_stLoginData.teamBeauties[1].beautyId = kIntimate;
    data.updateBeautyOXCount();
}

ORVL::TConfData BeautyPlayer::conf() {
    ORVL::TConfData c = PanelPlayer::conf();
    addConf(c);
    return c;
}

void BeautyPlayer::fill(CommData& data) {
    PanelPlayer::fill(data);
    // Works on the configuration already in the model, not on a fresh one from conf, so whatever
    // addConf does not touch survives.
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
