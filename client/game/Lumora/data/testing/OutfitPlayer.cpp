/*
 * Extends the equipment player with books and beauties. The table kBooks drives both halves:
 * conf() makes rows, levels and a skill for each entry, and fill() gives the player the same books
 * at the listed level and owner. The beauties have consecutive ids from kBeautyLocked to
 * kBeautyFree, and their names, qualities and states are found by the offset from the first id, so
 * a new beauty needs an entry in each of those arrays.
 */
#include "OutfitPlayer.h"

#include <string>

#include "ConfBuilder.h"

namespace tessel {

namespace {

// The level is the one the player holds, not the number of configured levels. Owner 0 marks an
// idle book; otherwise it is the id of the general wearing it.
struct Book {
    int32_t sect;
    int32_t id;
    int32_t level;
    int16_t owner;
};

// In the order the player model holds them within each sect.
const Book kBooks[] = {
    {OutfitPlayer::kBookSectZero, OutfitPlayer::kZeroSectBook, 9, 0},
    {OutfitPlayer::kSectId, OutfitPlayer::kBookL5, 5, 0},
    {OutfitPlayer::kSectId, OutfitPlayer::kWornBook, OutfitPlayer::kWornBookLevel,
     static_cast<int16_t>(OutfitPlayer::kHeroId)},
    {OutfitPlayer::kSectId, OutfitPlayer::kBookL3a, 3, 0},
    {OutfitPlayer::kSectId, OutfitPlayer::kBookL3b, 3, 0},
    {OutfitPlayer::kSectId2, OutfitPlayer::kBookL5b, 5, 0},
    {OutfitPlayer::kSectId2, OutfitPlayer::kBookL7, 7, 0},
};

// Named as the demo art captions these beauties' portraits, so a card reads its own name.
const char* const kBeautyNames[5] = {"木婉清", "香香", "阿朱", "阿紫", "王语嫣"};

} // namespace

// Written out by hand, so it must change together with kBooks. Levels fall 7, 5, 5, 3, 3, 1, and
// equal levels keep the table's order, which puts kBookL5 of the first sect before kBookL5b. The
// worn book and the book of sect 0 are left out.
std::vector<int32_t> OutfitPlayer::idleOrder() {
    return {kBookL7, kBookL5, kBookL5b, kBookL3a, kBookL3b, kBookId};
}

ORVL::TConfData OutfitPlayer::conf() {
    ConfBuilder b(EquipPlayer::conf());
    // Quality is the offset plus 1, so ids 1000 to 1004 get 1 to 5.
    for (int16_t id = kBeautyLocked; id <= kBeautyFree; ++id)
        b.beauty(id, kBeautyNames[id - kBeautyLocked], static_cast<int16_t>(id - kBeautyLocked + 1));
    b.errorMessage(kRefusedCode, kRefusedText);
    b.edit([](ORVL::TConfData& c) {
        for (const Book& book : kBooks) {
            std::vector<ORVL::TEscotericaCF>& rows = c.escotericasBySect[book.sect];
            if (book.id != kBookId) {
                ORVL::TEscotericaCF row;
                row.sectId = book.sect;
                row.id = book.id;
                row.name = "秘籍" + std::to_string(book.id);
                rows.push_back(row);
            }
            std::vector<ORVL::TEscotericaLvlCF> levels;
            // Nine levels cover the highest one held, kZeroSectBook at 9.
            for (int32_t level = 1; level <= 9; ++level) {
                ORVL::TEscotericaLvlCF l;
                l.level = level;
                l.skillId = bookSkill(book.id);
                l.desc = std::to_string(book.id) + "第" + std::to_string(level) + "重";
                levels.push_back(l);
            }
            c.escotericaLvlsByBook[book.id] = levels;
            ORVL::TSkillCF skill;
            // Book 711, for example, teaches skill 1711 of quality 711 % 5 + 1 = 2.
            skill.id = static_cast<int16_t>(bookSkill(book.id));
            skill.name = "心法" + std::to_string(book.id);
            skill.quality = static_cast<int16_t>(book.id % 5 + 1);
            c.skills[skill.id] = skill;
        }
        for (int16_t id = kBeautyLocked; id <= kBeautyFree; ++id) {
            ORVL::TBeautyCF& row = c.beauties[id];
            row.skillId = static_cast<int16_t>(beautySkill(id));
            row.secondSkillId = static_cast<int16_t>(beautySecondSkill(id));
            // Clears inherited lists, so among these beauties only the two named below have
            // destined generals.
            row.fateGenerals.clear();
            if (id == kBeautyFated || id == kBeautyPlaced)
                row.fateGenerals = {kGeneralA, kGeneralB};
            // The two ranges overlap: first skills are 5000 to 5004 and second skills 5003 to
            // 5007. Skills 5003 and 5004 are therefore written twice, with equal content, since
            // the texts depend only on the skill id.
            for (int32_t skillId : {beautySkill(id), beautySecondSkill(id)}) {
                ORVL::TSkillCF skill;
                skill.id = static_cast<int16_t>(skillId);
                skill.name = "绝技" + std::to_string(skillId);
                skill.desc = "效果" + std::to_string(skillId);
                c.skills[skill.id] = skill;
            }
        }
    });
    return b.build();
}

void OutfitPlayer::fill(CommData& data) {
    EquipPlayer::fill(data);
    // Built on the first call only; later calls copy it, so a test may change its model's
    // configuration without affecting the next fill.
    static const ORVL::TConfData builtConf = conf();
    data.m_stConfData = builtConf;

    ORVL::TLoginDataOut& login = data.m_stLoginData;
    // Drops the books left by the base fill, which would otherwise stand beside the ones added
    // below.
    for (auto& [sect, prestige] : login.prestiges)
        prestige.books.clear();
    // kBookId is not in kBooks, so it is added separately, ahead of the other books of its sect.
    ORVL::TEscotericaLvl first;
    first.bookId = kBookId;
    first.level = 1;
    login.prestiges[kSectId].books.push_back(first);
    for (const Book& book : kBooks) {
        ORVL::TEscotericaLvl held;
        held.bookId = book.id;
        held.level = book.level;
        held.ownerId = book.owner;
        login.prestiges[book.sect].books.push_back(held);
    }
    ORVL::TGeneralInfo& hero = login.generals[kHeroId];
    hero.general.level = kHeroLevel;
    // The worn book is recorded twice, here and as the owner in kBooks, and both must agree.
    hero.general.books = {kWornBook};

    // Indexed by offset: 1000 is in state 1, 1002 in state 2, the others in state 3. Abilities are
    // filled in whatever the state.
    const int16_t states[5] = {1, 3, 2, 3, 3};
    for (int16_t id = kBeautyLocked; id <= kBeautyFree; ++id) {
        ORVL::TBeautyInfo& beauty = login.beauties[id];
        beauty.beauty.beautyId = id;
        beauty.beauty.state = states[id - kBeautyLocked];
        beauty.ability.hp = kAbility;
        beauty.ability.extAttack = id == kBeautyFree ? 0 : kAbility;
        beauty.ability.intAttack = kAbility;
        beauty.ability.extDefence = kAbility;
        beauty.ability.intDefence = kAbility;
    }
    // Emptied first, so that kBeautyPlaced is the only beauty on the team.
    login.teamBeauties.clear();
    login.teamBeauties[1].beautyId = kBeautyPlaced;
}

} // namespace tessel
