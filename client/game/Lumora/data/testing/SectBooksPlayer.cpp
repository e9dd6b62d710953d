/*
 * Builds a configuration and a matching player in which two sects, their learnt books,
 * cultivation, an innate skill and sect events carry known numbers. addConf writes the rows
 * through a ConfBuilder and assigns the result back as its last step; addPlayer fills the login
 * and profile records that point at those rows. The two are tied together by the shared constants
 * alone, so an id has to mean the same thing on both sides. The reply functions build answers for
 * the same data, and skillReply starts from the general that addPlayer sets up.
 */
#include "SectBooksPlayer.h"

#include <string>

#include "CommData.h"
#include "ConfBuilder.h"
#include "EventMsg.h"
#include "GeneralMsg.h"

namespace tessel {

// Before C++17 a static constexpr array that is indexed with a runtime value needs a definition
// like these to link; from C++17 on they merely repeat the declaration.
constexpr int32_t SectBooksPlayer::kRowNeeds[4];
constexpr int32_t SectBooksPlayer::kCultSkills[3];
constexpr int32_t SectBooksPlayer::kCultGrades[3];
constexpr int32_t SectBooksPlayer::kCultCost[3];
constexpr int32_t SectBooksPlayer::kCultMax[3];

namespace {

const int32_t kSectBooksCultScene = 20048;
const int32_t kSectBooksMyBookScene = 20016;
const int32_t kSectBooksGuideType = 11;

// param0 carries the book id, and addConf files the row under that same id in
// escotericaLvlsByBook, so the two have to agree.
ORVL::TEscotericaLvlCF sectBooksLevel(int32_t bookId, int32_t level, int32_t skillId, int32_t cost,
                                      const std::string& desc) {
    ORVL::TEscotericaLvlCF row;
    row.param0 = bookId;
    row.level = level;
    row.skillId = skillId;
    row.cost = cost;
    row.desc = desc;
    return row;
}

// Both texts grow from the one given, so "天罡拳" yields an attack line and a defence line that
// differ in their ending. param0 repeats the skill id the row is filed under.
ORVL::TSkillLvlCF sectBooksCultRow(int32_t skillId, int32_t cost, int32_t max, const std::string& text) {
    ORVL::TSkillLvlCF row;
    row.param0 = skillId;
    row.pillCost = cost;
    row.insightMax = max;
    row.text1 = text + "：攻击提高";
    row.text2 = text + "：防御提高";
    return row;
}

// The full-prestige award is the same for each option, one kFullItem, whatever the ordinary award
// is. A costKind of -1 with amount 0 stands for an option without cost.
ORVL::TTriggerEventItem sectBooksOption(int32_t eventId, int32_t kind, ORVL::TAwardCF award, const std::string& text,
                                        int32_t costKind, int32_t costAmount) {
    ORVL::TTriggerEventItem row;
    row.eventId = eventId;
    row.eventType = kind;
    row.award = award;
    row.fullPrestigeAward = confAward(1, SectBooksPlayer::kFullItem, 1);
    row.text = text;
    row.costKind = costKind;
    row.costAmount = costAmount;
    return row;
}

ORVL::TTriggerEventCF sectBooksEvent(int32_t id, const std::string& text, int32_t picture) {
    ORVL::TTriggerEventCF row;
    row.eventId = id;
    row.text = text;
    row.picture = picture;
    return row;
}

} // namespace

// addConf stores these same strings in the level rows, so a test can compare a shown description
// with cultDesc(level). A level outside 1 to 3 gives an empty string, not null.
const char* SectBooksPlayer::cultDesc(int32_t level) {
    switch (level) {
    case 1:
        return "易筋经一重：内力小成";
    case 2:
        return "易筋经二重：内力大成";
    case 3:
        return "易筋经三重：内力圆满";
    default:
        return "";
    }
}

void SectBooksPlayer::addConf(ORVL::TConfData& c, int32_t zoneId) {
    ConfBuilder b(c);
    // Erasing invalidates the iterator, so each loop continues from the one erase returns and
    // steps forward itself just when the row is kept.
    b.edit([](ORVL::TConfData& conf) {
        // The sects' own rows replace what the model had for them.
        for (auto it = conf.sects.begin(); it != conf.sects.end();)
            it = it->id == kSectA || it->id == kSectB ? conf.sects.erase(it) : it + 1;
        // The pill is sold under the fixture's row only.
        for (auto it = conf.saleItems.begin(); it != conf.saleItems.end();)
            it = it->second.itemId == kPill ? conf.saleItems.erase(it) : std::next(it);
    });
    b.sect(kSectA, kSectAName).sect(kSectB, kSectBName);
    b.item(kPill, "感悟丹").item(kFullItem, kFullItemName);
    // Has to follow the purge above, which drops sale rows by item id and would take this one too.
    b.saleItem(zoneId, kPillSale, kPill, 1, kPillPrice);

    std::vector<ORVL::TPrestigeLvlCF> rows;
    const char* const rankNames[4] = {"友善", "尊敬", "崇敬", "崇拜"};
    for (int i = 0; i < 4; ++i) {
        ORVL::TPrestigeLvlCF row;
        row.level = i + 1;
        row.name = rankNames[i];
        row.prestigeNeed = kRowNeeds[i];
        // Gives books 5, 6, 102 and 103 for the four ranks. The first two are kSectA's books
        // below; 102 and 103 get no book row here. With kPrestigeA at 300 the needs 100 and 150
        // are met, while 600 is not.
        row.bookId = i == 0 ? kBookCult : (i == 1 ? kBookTop : 100 + i);
        row.hpRate = 100 * (i + 1);
        rows.push_back(row);
    }
    b.put(&ORVL::TConfData::prestigeLvlsBySect, kSectA, rows);
    // Removes the key itself, so kSectB has no prestige rows even when the given model came with
    // some.
    b.edit([](ORVL::TConfData& conf) { conf.prestigeLvlsBySect.erase(kSectB); });

    auto book = [](int32_t sect, int32_t id, const std::string& name) {
        ORVL::TEscotericaCF row;
        row.sectId = sect;
        row.id = id;
        row.name = name;
        return row;
    };
    b.put(&ORVL::TConfData::escotericasBySect, kSectA,
          std::vector<ORVL::TEscotericaCF>{book(kSectA, kBookCult, kBookCultName), book(kSectA, kBookTop, "金钟罩")});
    b.put(&ORVL::TConfData::escotericasBySect, kSectB,
          std::vector<ORVL::TEscotericaCF>{book(kSectB, kBookUsed, "太极拳"), book(kSectB, kBookBare, "无名剑谱")});

    std::vector<ORVL::TEscotericaLvlCF> cult;
    const char* const cultNames[3] = {"易筋经一重", "易筋经二重", "易筋经三重"};
    // Level L reads index L - 1 of the parallel arrays: level 2 gives skill 251, grade 2, cost 3
    // and insight bound 200. The same cost goes into the book's level row and the skill's
    // cultivation row. The layer is not among the arguments of b.skill, so a separate edit sets it
    // to the level.
    for (int32_t level = 1; level <= 3; ++level) {
        const int32_t skill = kCultSkills[level - 1];
        cult.push_back(sectBooksLevel(kBookCult, level, skill, kCultCost[level - 1], cultDesc(level)));
        b.skill(skill, cultNames[level - 1], static_cast<int16_t>(kCultGrades[level - 1]));
        b.edit([&](ORVL::TConfData& conf) { conf.skills[skill].layer = static_cast<int16_t>(level); });
        b.put(&ORVL::TConfData::skillLvls, skill,
              sectBooksCultRow(skill, kCultCost[level - 1], kCultMax[level - 1], cultNames[level - 1]));
    }
    b.put(&ORVL::TConfData::escotericaLvlsByBook, kBookCult, cult);
    b.put(&ORVL::TConfData::escotericaLvlsByBook, kBookUsed,
          std::vector<ORVL::TEscotericaLvlCF>{sectBooksLevel(kBookUsed, 1, kUsedSkill, 1, "太极拳一重：以柔克刚")});
    b.put(&ORVL::TConfData::escotericaLvlsByBook, kBookTop,
          std::vector<ORVL::TEscotericaLvlCF>{sectBooksLevel(kBookTop, 1, kTopSkill, 1, "金钟罩一重：刀枪不入")});
    // kBookBare keeps its book row and is learnt by the player, but a look-up of its levels finds
    // nothing. This is the case of a learnt book without level data.
    b.edit([](ORVL::TConfData& conf) { conf.escotericaLvlsByBook.erase(kBookBare); });
    b.skill(kUsedSkill, "太极拳一重", 2).skill(kTopSkill, "金钟罩一重", 5);

    // Both skills share one name, so what tells them apart is the id, the grade (3 and 4) and the
    // layer (2 and 3).
    b.skill(kOrgSkill, kOrgSkillName, 3).skill(kOrgSkillUp, kOrgSkillName, 4);
    b.edit([](ORVL::TConfData& conf) {
        conf.skills[kOrgSkill].layer = 2;
        conf.skills[kOrgSkillUp].layer = 3;
    });
    b.put(&ORVL::TConfData::skillLvls, kOrgSkill, sectBooksCultRow(kOrgSkill, kOrgCost, kOrgMax, kOrgSkillName));
    // The risen skill gets its own distinct numbers, cost 6 and bound 350 against 5 and 250, so a
    // display that still reads the old row shows.
    b.put(&ORVL::TConfData::skillLvls, kOrgSkillUp,
          sectBooksCultRow(kOrgSkillUp, kOrgCost + 1, kOrgMax + 100, kOrgSkillName));

    b.put(&ORVL::TConfData::triggerEvents, kSectA,
          std::vector<ORVL::TTriggerEventCF>{sectBooksEvent(kEventFirst, "山门遭袭，少林求援", kFirstPicture),
                                             sectBooksEvent(kEventSecond, "藏经阁失窃，少林求援", kSecondPicture),
                                             sectBooksEvent(kEventOther, "寺外施粥", 0)});
    // Table order matters: kEventOther's option stands between the two of kEventFirst, so a reader
    // has to select by event id and cannot take a consecutive run. kEventSecond's kinds come as 2,
    // 3, 0, which keeps table order distinct from order by kind.
    b.put(&ORVL::TConfData::triggerEventItems, kSectA,
          std::vector<ORVL::TTriggerEventItem>{
              sectBooksOption(kEventFirst, 0, confAward(1, kItemAward, 2), "袖手旁观", 1, 50),
              sectBooksOption(kEventOther, 1, confAward(1, kItemAward, 9), "施舍", 1, 9),
              sectBooksOption(kEventFirst, 1, confAward(20, kSectA, kPrestigeAward), "出手相助", 1, 20),
              sectBooksOption(kEventSecond, 2, confAward(1, kItemAward, 1), "追查窃贼", 2, 30),
              sectBooksOption(kEventSecond, 3, confAward(1, kItemAward, 3), "重金悬赏", 1, 100),
              sectBooksOption(kEventSecond, 0, confAward(1, kItemAward, 4), "报官了事", -1, 0),
          });

    ORVL::TDialogCF cultLine = confDialog(25001, 0, 1, {"来修炼秘籍吧。"});
    ORVL::TDialogCF resultLine = confDialog(25002, 0, 1, {"修炼成功了！"});
    ORVL::TDialogCF myBookLine = confDialog(25003, 0, 1, {"这里是你的秘籍。"});
    // Both dialogue tables: the player's master picks one.
    for (bool second : {false, true})
        b.dialog(cultLine, second).dialog(resultLine, second).dialog(myBookLine, second);
    // One id serves as dialogue, story group and trigger target, so the three numbers in a chain
    // must change together. The scene is given to both the group and the trigger.
    b.storyGroup(25001, kSectBooksCultScene, {{2, 25001}}, 1, 1)
        .triggerStory(kSectBooksGuideType, kCultStory, kSectBooksCultScene, 25001);
    b.storyGroup(25002, kSectBooksCultScene, {{2, 25002}}, 2, 2)
        .triggerStory(kSectBooksGuideType, kResultStory, kSectBooksCultScene, 25002);
    b.storyGroup(25003, kSectBooksMyBookScene, {{2, 25003}}, 2, 1)
        .triggerStory(kSectBooksGuideType, kMyBookStory, kSectBooksMyBookScene, 25003);
    c = b.build();
}

void SectBooksPlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    auto learnt = [](int32_t id, int32_t level, int16_t owner) {
        ORVL::TEscotericaLvl book;
        book.bookId = id;
        book.level = level;
        book.ownerId = owner;
        return book;
    };
    // The player's standing is the fixture's two sects only.
    login.prestiges.clear();
    // Indexing creates the record. kSectB gets books but no prestige value, so its prestige stays
    // at the default. An owner of 0 marks a book nobody uses; kBookUsed alone names kUser.
    login.prestiges[kSectB].books = {learnt(kBookUsed, 1, kUser), learnt(kBookBare, 1, 0)};
    login.prestiges[kSectA].prestige = kPrestigeA;
    login.prestiges[kSectA].books = {learnt(kBookCult, 1, 0), learnt(kBookTop, 1, 0)};
    // Three pills cover the cultivation costs of 2 and 3 but not the 4 of the last level, nor the
    // 5 of kOrgSkill.
    login.items[kPill] = kPills;

    // Insight stands at 10 of the level 1 bound of 100. kBookTop's record is erased next, which
    // gives a learnt book without any insight record.
    data.m_stProfile.perseverances[kBookCult].insight = kCultInsight;
    data.m_stProfile.perseverances.erase(kBookTop);
    data.m_stProfile.generalPerseverances[kUser][static_cast<int32_t>(kOrgSkill)].insight = kOrgInsight;
    data.m_stProfile.triggerEvent.pendingEvents = {kEventFirst, kEventSecond};

    // The second team slot holds kUser, who knows the innate skill.
    if (login.team.size() < static_cast<size_t>(kTeamSlot))
        login.team.resize(static_cast<size_t>(kTeamSlot));
    // Slots count from 1, so slot 2 is index 1. The resize above makes sure that index exists and
    // leaves a longer team as it is.
    login.team[static_cast<size_t>(kTeamSlot) - 1].generalId = kUser;
    // Creates the general if the model lacks it, hence the explicit petId. The skill list is
    // replaced, leaving kOrgSkill as its one entry.
    ORVL::TGeneralDb& general = login.generals[kUser].general;
    general.petId = kUser;
    general.skills = {static_cast<int16_t>(kOrgSkill)};
}

ORVL::TUpgradeEscotericaLvlParamOut SectBooksPlayer::cultivateReply(int32_t level, int32_t insight, bool success) {
    ORVL::TUpgradeEscotericaLvlParamOut out;
    out.newLevel = level;
    out.insight = insight;
    out.levelFlag = success ? 1 : 0;
    return out;
}

// Success puts skill 305 in the reply's general, failure leaves 205. The stored general is not
// upgraded, so applying the reply is up to the code under test. Call addPlayer first: indexing an
// absent kUser would insert a blank general into data.
ORVL::TUpgradeSkillParamOut SectBooksPlayer::skillReply(CommData& data, bool success, int32_t insight) {
    ORVL::TUpgradeSkillParamOut out;
    out.general = data.m_stLoginData.generals[kUser];
    out.general.general.petId = kUser;
    out.general.general.skills = {static_cast<int16_t>(success ? kOrgSkillUp : kOrgSkill)};
    out.success = success ? 1 : 0;
    out.insight = insight;
    return out;
}

// The award is fixed at two of kItemAward, whatever was pending or chosen; the caller decides
// which events remain, and an empty list means none.
ORVL::TTriggerEventParamOut SectBooksPlayer::eventReply(const std::vector<int32_t>& pending) {
    ORVL::TTriggerEventParamOut out;
    out.pendingEvents = pending;
    out.awards = {confAward(1, kItemAward, 2)};
    return out;
}

} // namespace tessel
