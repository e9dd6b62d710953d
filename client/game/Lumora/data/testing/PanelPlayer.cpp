/*
 * Puts the rows and values that the game panels show on top of the mid-game player. conf() extends
 * the mid-game configuration, and fill() runs the mid-game fill, swaps in that configuration and
 * then overwrites single counts and profile fields. setStoredEquipment() is a separate step that
 * belongs after fill(), because the mid-game fill assigns the whole login data and would discard a
 * store set before it.
 */
#include "PanelPlayer.h"

#include "ConfBuilder.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

constexpr int32_t PanelPlayer::kSpeciesSkills[6];

namespace {

// The description is derived from the name, so skill 7 reads "基础拳法的心法".
ORVL::TSkillCF skillRow(int32_t id, const std::string& name, int16_t layer, int16_t quality) {
    ORVL::TSkillCF row;
    row.id = static_cast<int16_t>(id);
    row.name = name;
    row.layer = layer;
    row.desc = name + "的心法";
    row.quality = quality;
    return row;
}

} // namespace

ORVL::TConfData PanelPlayer::conf() {
    ConfBuilder b(MidGamePlayer::conf());
    b.species(kCardGeneral, "萧峰", 4, kSectId)
        .beauty(kBeautyGreen, "阿朱", 2)
        .beauty(kBeautyOrange, "王语嫣", 5)
        .item(57, "招募令")
        .item(10000, "银两");
    b.edit([](ORVL::TConfData& c) {
        ORVL::TSpeciesInfoCF& s = c.speciesInfos[kCardGeneral];
        s.intro = "丐帮帮主";
        s.speciesType = 2;
        s.emblem = 1;
        s.attackType = 0;
        s.beautyIds = {kBeautyGreen, kBeautyOrange};
        // The same fate id is added on each pass, which makes the list six long without needing
        // six different fate rows.
        for (int i = 0; i < 6; ++i) {
            ORVL::TSkillRateCF rate;
            rate.skillId = kSpeciesSkills[i];
            s.skillRates.push_back(rate);
            s.fateIds.push_back(kFateId);
        }
        s.abilAttr.hpMin = kHpUpper; // tag 6, the upper bound
        s.abilAttr.hpMax = kHpLower; // tag 7, the lower bound
        // The other pairs follow the order of the HP pair: the Min field takes the larger number,
        // such as 120 against 80 for outer attack. Inner attack is not set here.
        s.abilAttr.extAttackMin = 120;
        s.abilAttr.extAttackMax = 80;
        s.abilAttr.extDefenceMin = 70;
        s.abilAttr.extDefenceMax = 40;
        s.abilAttr.intDefenceMin = 75;
        s.abilAttr.intDefenceMax = 45;
        for (int32_t id : kSpeciesSkills)
            c.skills[id] = skillRow(id, "技能" + std::to_string(id), 1, 2);
        // Skill 7 and kOwnSkill are not among the species' skills. fill() gives them to the card
        // itself, so they need rows of their own.
        c.skills[7] = skillRow(7, "基础拳法", 1, 1);
        c.skills[kOwnSkill] = skillRow(kOwnSkill, "降龙掌", 3, 4);
        c.skills[kBookTwelveSkill] = skillRow(kBookTwelveSkill, "六脉神剑", 1, 5);

        ORVL::TEscotericaCF book;
        book.sectId = kSectId;
        book.id = kBookTwelve;
        book.name = "六脉神剑谱";
        // Appended, so the books the sect already has stay configured.
        c.escotericasBySect[kSectId].push_back(book);
        ORVL::TEscotericaLvlCF level;
        level.level = 1;
        level.skillId = kBookTwelveSkill;
        c.escotericaLvlsByBook[kBookTwelve] = {level};
        c.itemInfos[57].desc = "招募镖师所用";
        c.itemInfos[57].iconId = "57"; // its own picture in the demo art, not the stamina icon's number
        c.itemInfos[10000].desc = "通用货币";

        ORVL::TSpeciesClassLvlCF classLevel;
        classLevel.classLevel = kHeroClass;
        classLevel.name = "镖头";
        c.speciesClassLvls.push_back(classLevel);
        // The class row above, this hero row and the hero's classPlus in fill() share kHeroClass;
        // changing one alone would leave the hero's class without matching rows.
        ORVL::TMainSpeciesInfoCF hero;
        hero.speciesId = static_cast<int16_t>(kHeroId);
        hero.classLevel = kHeroClass;
        hero.quality = kHeroQuality;
        c.mainSpeciesInfos[static_cast<int16_t>(kHeroId)] = {hero};

        // Overrides the mid-game value of 20 and puts position 3 above the player's level 30,
        // while positions 4 and 5 keep 25 and 30.
        c.commConf[ORVLDef::PETTEAMOFF_OPEN3] = "40";
        // Equal to the player's level, so this sits exactly on the boundary.
        c.commConf[ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL] = "30";
        c.commConf[ORVLDef::RESUMEVIT_TIME] = std::to_string(kStepSeconds);
        c.commConf[ORVLDef::RESUMEVIT_VALUE] = "1";
        c.commConf[ORVLDef::ENERGY_RESUME_TIMER] = std::to_string(kStepSeconds);
        c.commConf[ORVLDef::ENERGY_RESUME_EVERY_TIMER] = "1";
        c.commConf[ORVLDef::ENERGY_RESUME_LIMIT] = std::to_string(kEnergyLimit);
    });
    return b.build();
}

void PanelPlayer::fill(CommData& data) {
    // Must come first, since it assigns the configuration, profile and login data as a whole. Its
    // update calls are not repeated below: the equipment grid, equipment store and team they were
    // given stay unchanged.
    MidGamePlayer::fill(data);
    data.m_stConfData = conf();
    ORVL::TGeneralInfo card = ORVL::fixtures::generalInfo(kCardGeneral, 20, 0, 800);
    card.general.auxList14 = {7, static_cast<int16_t>(kOwnSkill)};
    // Half of the 100 needed for the next level.
    card.general.exp = 50;
    card.nextLevelExp = 100;
    data.m_stLoginData.generals[kCardGeneral] = card;
    data.m_stLoginData.items[57] = kDrawItems;
    data.m_stLoginData.items[10000] = kSilver;
    data.m_stLoginData.yuanBao = kYuanBaoPaid;
    data.m_stLoginData.yuanBaoExtra = kYuanBaoGift;
    ORVL::TGeneralInfo& hero = data.m_stLoginData.generals[kHeroId];
    hero.general.classPlus = kHeroClass;
    hero.general.appearance = 2;

    ORVL::TProfileDb& p = data.m_stProfile;
    p.strength = kStamina;
    p.strengthMax = kStaminaMax;
    p.energy = kEnergy;
    p.exp = 40;
    p.charmExp = 15;
    p.charmLvl = 3;
    p.advancePoints = 66;
    p.vip.vipLvl = kVipLevel;
    p.rankBattle.honourBalance = 77;
    // The amounts needed sit in the brief while the current ones sit in the profile: 40 of 100
    // experience and 15 of 30 charm.
    data.m_stProfileBrief.nextLevelExp = 100;
    data.m_stProfileBrief.nextCharmLevelValue = 30;
}

// Replaces the whole store with a single group under key 1; a count of 0 leaves that group present
// but empty. The count must not be negative, as the cast to size_t would turn it into a huge size.
// The update call at the end passes the new store on to the model, which would otherwise keep what
// it derived from the old one.
void PanelPlayer::setStoredEquipment(CommData& data, int count) {
    std::vector<ORVL::TEquipmentDb> store(static_cast<size_t>(count));
    for (ORVL::TEquipmentDb& piece : store)
        piece.equipId = kSwordId;
    data.m_stLoginData.equipStore.clear();
    data.m_stLoginData.equipStore[1] = store;
    data.updateEquipStore(data.m_stLoginData.equipStore);
}

} // namespace tessel
