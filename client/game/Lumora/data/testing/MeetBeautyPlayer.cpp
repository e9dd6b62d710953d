/*
 * Extends the beauty player with the data for meeting beauties: ranks, skills, fate generals, maps
 * that bring a beauty, and two events. meetRows is the shared source: addMeetConf turns it into
 * configuration rows, addMeetPlayer into the beauties already known, and rankOf answers from it.
 * fillMeet runs the whole sequence, starting with BeautyPlayer::fill because some rows only adjust
 * what that left behind.
 */
#include "MeetBeautyPlayer.h"

#include <string>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

// std::begin binds a reference to kFateSpecies, and before C++17 that needs a definition outside
// the class.
constexpr int32_t MeetBeautyPlayer::kFateSpecies[7];
constexpr int16_t MeetBeautyPlayer::kMapBeauty[7];
constexpr int32_t MeetBeautyPlayer::kBringingStage[7];
const char* const MeetBeautyPlayer::kFateNames[7] = {"段誉", "虚竹", "萧远山", "慕容复", "游坦之", "鸠摩智", "丁春秋"};
const char* const MeetBeautyPlayer::kMapNames[7] = {"嵩山", "泰山", "衡山", "恒山", "峨眉", "武当", "昆仑"};

namespace {

// With a null name only id and rank are read; the zeros in the other fields are fillers, not
// values to apply.
struct MeetRow {
    int16_t id;
    const char* name; // null: the beauty player's row
    int16_t grade;
    int16_t type;
    int32_t meetCount;
    int16_t charmNeeded;
    int16_t state; // 0 = not known
    int32_t rank;
};

// 1001 to 1010 keep the beauty player's rows but for the rank; 1011 to 1014 are new.
const std::vector<MeetRow>& meetRows() {
    static const std::vector<MeetRow> rows = {
        {1001, nullptr, 0, 0, 0, 0, 0, 10},
        {1002, nullptr, 0, 0, 0, 0, 0, 9},
        {1003, nullptr, 0, 0, 0, 0, 0, 13},
        {1004, nullptr, 0, 0, 0, 0, 0, 5},
        {1005, nullptr, 0, 0, 0, 0, 0, 8},
        {1006, nullptr, 0, 0, 0, 0, 0, 3},
        {1007, nullptr, 0, 0, 0, 0, 0, 7},
        {1008, nullptr, 0, 0, 0, 0, 0, 11},
        {1009, nullptr, 0, 0, 0, 0, 0, 12},
        {1010, nullptr, 0, 0, 0, 0, 0, 4},
        {MeetBeautyPlayer::kNoStage, "穆念慈", 3, 2, 2, 2, 0, 6},
        {MeetBeautyPlayer::kFourthUpcoming, "程英", 2, 3, 1, 1, 0, 1},
        {MeetBeautyPlayer::kRankZero, "李莫愁", 4, 1, 1, 1, 1, 0},
        {MeetBeautyPlayer::kCharmShort, "霍青桐", 3, 2, 1, MeetBeautyPlayer::kCharmShortLevel, 1, 2},
    };
    return rows;
}

} // namespace

// An unknown id gives 0, which is also the real rank of kRankZero, so the result alone does not
// tell the two apart.
int32_t MeetBeautyPlayer::rankOf(int16_t beautyId) {
    for (const MeetRow& r : meetRows())
        if (r.id == beautyId)
            return r.rank;
    return 0;
}

// The seven skills repeat: 1001 and 1008 both get 5001. Ids must start at 1001, as 1000 would give
// 5000, which has no skill row here.
int16_t MeetBeautyPlayer::commonSkillOf(int16_t beautyId) {
    return static_cast<int16_t>(5001 + (beautyId - 1001) % 7);
}

// Runs one step ahead of commonSkillOf, so a beauty's two skills differ: 1001 gets 5002, and 1007
// wraps round to 5001.
int16_t MeetBeautyPlayer::fateSkillOf(int16_t beautyId) {
    return static_cast<int16_t>(5001 + (beautyId - 1000) % 7);
}

std::vector<int16_t> MeetBeautyPlayer::upcoming() {
    return {kUnowned, kCharmLocked, 1010};
}

void MeetBeautyPlayer::addMeetConf(ORVL::TConfData& c, int32_t zoneId) {
    for (const MeetRow& r : meetRows()) {
        // Indexing creates a row that is not there, so the beauty player's configuration has to be
        // in place for rows with a null name; otherwise they would keep default fields.
        ORVL::TBeautyCF& row = c.beauties[r.id];
        if (r.name != nullptr) {
            Beauty b{r.id, r.name, r.grade, r.type, r.rank, 100, r.meetCount, r.charmNeeded, r.state, 0, 0};
            row = beautyRow(b);
        }
        row.listRank = r.rank;
        row.skillId = commonSkillOf(r.id);
        row.secondSkillId = fateSkillOf(r.id);
        row.fateText = std::string(row.name) + "的简介";
        // A higher rank value stands higher on the chart: 13 becomes place 1 and 0 becomes place
        // 14.
        row.chartText = "绝色榜第" + std::to_string(14 - r.rank);
    }
    ORVL::TBeautyCF& intimate = c.beauties[kIntimate];
    intimate.fateGenerals = {kFateSpecies[0], kFateSpecies[1], kFateSpecies[2]};
    // Resetting the ability before setting hp clears values left from the earlier row, so hp is
    // the only bonus to expect.
    intimate.ability = ORVL::TAbility();
    intimate.ability.hp = kIntimateHp;
    intimate.pkAttr = ORVL::TPkAttr();
    intimate.pkAttr.hp = kIntimateBonusHp;
    ORVL::TBeautyCF& ready = c.beauties[kReady];
    ready.fateGenerals.assign(std::begin(kFateSpecies), std::end(kFateSpecies));
    ready.ability = ORVL::TAbility();
    ready.ability.intAttack = 80;
    ready.ability.extDefence = 40;
    ready.ability.hp = 200;
    ready.ability.intDefence = 60;
    ready.pkAttr = ORVL::TPkAttr();
    ready.pkAttr.intAttack = 25;
    ready.pkAttr.extDefence = 15;
    ready.pkAttr.intDefence = 12;

    // Moving c ends the use of the references into c.beauties taken above; new edits to beauties
    // belong before this line or after the build.
    ConfBuilder b(std::move(c));
    for (int i = 0; i < 7; ++i)
        b.species(kFateSpecies[i], kFateNames[i], fateQuality(i));
    for (int16_t s = 5001; s <= 5007; ++s) {
        // Qualities cycle from 1 to 5, so 5006 gets 1 and 5007 gets 2, except that
        // kQualityFiveSkill is set to 5 whatever its place.
        const int16_t quality = s == kQualityFiveSkill ? 5 : static_cast<int16_t>(1 + (s - 5001) % 5);
        b.skill(s, "红颜技" + std::to_string(s), quality);
    }
    // The name and stage arrays have seven entries starting at map 4, so kLastMap may not exceed
    // 10.
    for (int m = 4; m <= kLastMap; ++m)
        b.pveMap(m, kMapNames[m - 4], 3, m <= 7 ? 2 : 3);
    b.commConf(ORVLDef::PET_FEMALE_MAX_STATUS, "2").commConf(ORVLDef::PVP_OPENLVL, std::to_string(kRobberyOpenLevel));
    c = b.build();
    for (int16_t s = 5001; s <= 5007; ++s) {
        ORVL::TSkillCF& skill = c.skills[s];
        // The beauty screens read a skill's colour level from tag 1.
        skill.layer = skill.quality;
        skill.desc = "技能说明" + std::to_string(s);
    }
    for (int m = 4; m <= kLastMap; ++m) {
        // Stages count from 1 and levels from 0. A beauty id of 0 means the map brings none, and
        // its stage number is then not read; any other stage must exist among the map's levels.
        if (kMapBeauty[m - 4] != 0)
            c.pveMaps[m].levels[static_cast<size_t>(kBringingStage[m - 4] - 1)].beautyId = kMapBeauty[m - 4];
    }
    for (int32_t id : {kCharmEvent, kBoxingEvent}) {
        ORVL::TChainActiveCF event;
        event.activeId = id;
        event.chainType = id == kCharmEvent ? 2 : 1;
        c.chainActives[zoneId][id] = event;
    }
}

void MeetBeautyPlayer::addMeetPlayer(CommData& data) {
    // Of the new beauties only kRankZero and kCharmShort have a state, so only they are added;
    // 1001 to 1010 stay as the beauty player set them.
    for (const MeetRow& r : meetRows())
        if (r.name != nullptr && r.state != 0)
            data.m_stLoginData.beauties[r.id] = ORVL::fixtures::beautyInfo(r.id, r.state);
    // Fresh event records replace existing ones, which drops any progress already stored for both
    // ids.
    for (int32_t id : {kCharmEvent, kBoxingEvent})
        data.m_stProfile.chainActives[id] = ORVL::TChainActiveDb();
}

void MeetBeautyPlayer::fillMeet(CommData& data) {
    // This must come first: the configuration step builds on its beauty rows, and the zone id is
    // read only afterwards.
    BeautyPlayer::fill(data);
    addMeetConf(data.m_stConfData, data.m_nZoneId);
    addMeetPlayer(data);
}

} // namespace tessel
