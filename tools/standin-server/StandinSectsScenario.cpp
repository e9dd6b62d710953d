/*
 * Configures eleven sects with their gifts, prestige rows, books, skills and events, gives the
 * player a matching state, and builds the answers to the requests on them. The replies are
 * computed from the configuration and the login passed in: the option rows must already be there,
 * and the player's prestige, books, items and team should be final, since later changes don't
 * reach replies already built. Ids come from small formulas that the configuration and reply parts
 * share, so both sides name the same gift items and books.
 */
#include "StandinSectsScenario.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GeneralMsg.h"

namespace standin {

namespace {

const uint32_t kCmdGift = 20;
const uint32_t kCmdStudy = 21;
const uint32_t kCmdCultivate = 22;
const uint32_t kCmdSkillUp = 87;
const uint32_t kCmdSectEvent = 136;

const char* const kSectNames[] = {"少林", "武当", "峨眉", "昆仑", "华山", "崆峒", "青城", "丐帮", "明教", "唐门", "天山"};
const char* const kRankNames[] = {"友善", "尊敬", "崇敬", "崇拜"};
const char* const kBookSectNames[] = {"金刚经", "太玄经", "易筋经", "洗髓经"};
const char* const kLevelNames[] = {"第一层", "第二层", "第三层"};
// Bonuses of the four ranks, in hundredths of a percent.
const int32_t kRankRates[] = {100, 150, 200, 250};
const int32_t kSilverReward = 500;
const int32_t kSkillInsightStep = 100;
const int32_t kFailedInsight = 10;

// The id must lie within 101 to 111, which map to entries 0 to 10 of the name table.
std::string sectName(int32_t sectId) {
    return kSectNames[sectId - kPlayFirstSect];
}

int32_t giftItem(int32_t sectId) {
    return kPlayGiftItemBase + sectId - 100;
}

ORVL::TAwardCF sectAward(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

// The award goes to a player below the sect's last prestige threshold, and full replaces it from
// that threshold on; playSectsReplies makes the choice.
ORVL::TTriggerEventItem option(int32_t eventId, int32_t type, const char* text, const ORVL::TAwardCF& award,
                               const ORVL::TAwardCF& full, int32_t costKind, int32_t costAmount) {
    ORVL::TTriggerEventItem o;
    o.eventId = eventId;
    o.eventType = type;
    o.text = text;
    o.award = award;
    o.fullPrestigeAward = full;
    o.costKind = costKind;
    o.costAmount = costAmount;
    return o;
}

// The options of both events of a sect, in table order.
std::vector<ORVL::TTriggerEventItem> sectOptions(int32_t sectId) {
    // The options that decline or wait pay the same silver whatever the prestige, so it fills both
    // award slots, and they carry cost kind -1 with amount 0. Option types restart at 0 for each
    // event, so an option is known only by event and type together.
    const ORVL::TAwardCF silver = sectAward(ORVL::AWARD_MONEY, 0, kSilverReward);
    return {
        option(kPlayFirstEvent, 0, "婉言谢绝", silver, silver, -1, 0),
        option(kPlayFirstEvent, 1, "倾力相助", sectAward(ORVL::AWARD_REPUTATION, sectId, 30),
               sectAward(ORVL::AWARD_ITEM, kPlayPillItem, 1), 1, 20),
        option(kPlaySecondEvent, 0, "静观其变", silver, silver, -1, 0),
        option(kPlaySecondEvent, 1, "出手相救", sectAward(ORVL::AWARD_REPUTATION, sectId, 50),
               sectAward(ORVL::AWARD_ITEM, kPlayPillItem, 2), 1, 30),
        option(kPlaySecondEvent, 2, "重金相赠", sectAward(ORVL::AWARD_REPUTATION, sectId, 80),
               sectAward(ORVL::AWARD_ITEM, kPlayPillItem, 3), 2, 50),
    };
}

int32_t heldPrestige(const ORVL::TLoginDataOut& login, int32_t sectId) {
    auto it = login.prestiges.find(sectId);
    return it == login.prestiges.end() ? 0 : it->second.prestige;
}

// Looks through the books of every sect's record, since a book id is all it is given, and returns
// 0 for a book that isn't held.
int32_t heldLevel(const ORVL::TLoginDataOut& login, int32_t bookId) {
    for (const auto& [sect, record] : login.prestiges)
        for (const ORVL::TEscotericaLvl& book : record.books)
            if (book.bookId == bookId)
                return book.level;
    return 0;
}

int32_t heldItem(const ORVL::TLoginDataOut& login, int32_t itemId) {
    auto it = login.items.find(itemId);
    return it == login.items.end() ? 0 : it->second;
}

// changeCount keeps the full amount while newCount stops at 0: with 5 gift items held, a gift of
// ten reports -10 and 0.
ORVL::TItemChangeLog itemChange(const ORVL::TLoginDataOut& login, int32_t itemId, int32_t change) {
    ORVL::TItemChangeLog c;
    c.itemId = itemId;
    c.changeCount = change;
    c.newCount = std::max(0, heldItem(login, itemId) + change);
    return c;
}

} // namespace

// Rising order matters, because playSectsReplies takes the last value as the mark for full
// prestige. Four values are needed, one for each prestige row.
std::vector<int32_t> playSectThresholds(int32_t sectId) {
    if (sectId == kPlayBookSect)
        return {100, 300, 600, 1000};
    return {50, 200, 500, 900};
}

// Sect 104 gives 1041 to 1044. These four-digit ids can't meet the book ids of sect 101, which are
// 201, 202, 1 and 203.
std::vector<int32_t> playSectBooks(int32_t sectId) {
    if (sectId == kPlayBookSect)
        return std::vector<int32_t>(std::begin(kPlayBookSectBooks), std::end(kPlayBookSectBooks));
    std::vector<int32_t> books;
    for (int32_t k = 1; k <= 4; ++k)
        books.push_back(sectId * 10 + k);
    return books;
}

// The sect adds hundreds, the book tens and the level units: sect 101, first book, level 1 gives
// 3000 + 100 + 10 + 1 = 3111. The highest in use, sect 111, fourth book, level 3, is 4143, well
// within int16_t. A level above 10 would run into the next book's ids.
int16_t playBookSkill(int32_t sectId, int32_t bookIndex, int32_t level) {
    return static_cast<int16_t>(3000 + (sectId - 100) * 100 + (bookIndex + 1) * 10 + level);
}

// Replaces the sects, prestige rows and events outright, but for books, levels, skills and
// cultivation rows only adds what is missing. A second call therefore adds no duplicates, and rows
// loaded earlier keep their values.
void addPlaySectsConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones) {
    conf.sects.clear();
    for (int32_t s = kPlayFirstSect; s <= kPlayLastSect; ++s) {
        ORVL::TSectsCF sect;
        sect.id = s;
        sect.name = sectName(s);
        sect.param2 = giftItem(s);
        sect.param3 = kPlayGiftPrestige;
        sect.detailText = sectName(s) + "派广纳贤才，以礼相交者可得其秘籍真传。";
        sect.contestFlag = s == kPlayClosedSect ? 0 : 1;
        conf.sects.push_back(sect);

        ORVL::TItemInfoCF gift = tessel::confItem(giftItem(s), sectName(s) + "香火");
        gift.yuanBaoPrice = kPlayGiftPrice;
        gift.param18 = kPlayGiftValue;
        conf.itemInfos[gift.itemId] = gift;

        const std::vector<int32_t> books = playSectBooks(s);
        const std::vector<int32_t> needs = playSectThresholds(s);
        std::vector<ORVL::TPrestigeLvlCF>& rows = conf.prestigeLvlsBySect[s];
        rows.clear();
        // A row ties a threshold to the book in the same position, so sect 101 unlocks book 1 at
        // 600. Both lists must hold at least four entries.
        for (size_t k = 0; k < 4; ++k) {
            ORVL::TPrestigeLvlCF row;
            row.level = static_cast<int32_t>(k) + 1;
            row.name = kRankNames[k];
            row.prestigeNeed = needs[k];
            row.bookId = books[k];
            row.hpRate = row.attackRate = row.extDefRate = row.intDefRate = kRankRates[k];
            rows.push_back(row);
        }

        // The books: rows the configuration already holds stay as they are.
        std::vector<ORVL::TEscotericaCF>& bookRows = conf.escotericasBySect[s];
        for (size_t k = 0; k < books.size(); ++k) {
            const int32_t id = books[k];
            const bool listed = std::any_of(bookRows.begin(), bookRows.end(),
                                            [&](const ORVL::TEscotericaCF& r) { return r.id == id; });
            if (!listed) {
                ORVL::TEscotericaCF row;
                row.sectId = s;
                row.id = id;
                row.name = s == kPlayBookSect ? kBookSectNames[k] : sectName(s) + kBookSectNames[k];
                bookRows.push_back(row);
            }
            std::vector<ORVL::TEscotericaLvlCF>& levels = conf.escotericaLvlsByBook[id];
            for (int32_t level = 1; level <= kPlayBookLevels; ++level) {
                const bool has = std::any_of(levels.begin(), levels.end(),
                                             [&](const ORVL::TEscotericaLvlCF& r) { return r.level == level; });
                if (!has) {
                    ORVL::TEscotericaLvlCF row;
                    row.param0 = id;
                    row.level = level;
                    row.skillId = playBookSkill(s, static_cast<int32_t>(k), level);
                    row.cost = level;
                    row.desc = std::string(kLevelNames[level - 1]) + "：全属性提升" + std::to_string(level * 2) + "%";
                    levels.push_back(row);
                }
            }
            // New levels go in at the end, so a book that held only level 2 would read 2, 1, 3
            // without this.
            std::sort(levels.begin(), levels.end(),
                      [](const ORVL::TEscotericaLvlCF& a, const ORVL::TEscotericaLvlCF& b) { return a.level < b.level; });
            // Each level's skill and its cultivation row, where the configuration has none.
            for (const ORVL::TEscotericaLvlCF& row : levels) {
                // The id comes from the row, not from playBookSkill, so rows that were configured
                // before get their skill as well, under the number they already use.
                if (conf.skills.count(row.skillId) == 0) {
                    ORVL::TSkillCF skill;
                    skill.id = static_cast<int16_t>(row.skillId);
                    skill.layer = static_cast<int16_t>(row.level);
                    skill.name = (s == kPlayBookSect ? std::string(kBookSectNames[k]) : sectName(s) + kBookSectNames[k]);
                    skill.desc = row.desc;
                    skill.quality = static_cast<int16_t>(2 + k);
                    conf.skills[row.skillId] = skill;
                }
                if (conf.skillLvls.count(row.skillId) == 0) {
                    ORVL::TSkillLvlCF cultivation;
                    cultivation.param0 = row.skillId;
                    cultivation.pillCost = row.cost;
                    cultivation.insightMax = kSkillInsightStep * row.level;
                    cultivation.text1 = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]本层：" + row.desc;
                    cultivation.text2 = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]下层：全属性再提升2%";
                    conf.skillLvls[row.skillId] = cultivation;
                }
            }
        }

        std::vector<ORVL::TTriggerEventCF>& events = conf.triggerEvents[s];
        events.clear();
        for (int32_t id : {kPlayFirstEvent, kPlaySecondEvent}) {
            ORVL::TTriggerEventCF event;
            event.eventId = id;
            event.text = id == kPlayFirstEvent ? sectName(s) + "派弟子下山历练，遭遇山贼围困，前来求援。"
                                               : sectName(s) + "派藏经阁失窃，掌门请少侠相助追查。";
            event.picture = id - kPlayFirstEvent;
            events.push_back(event);
        }
        // playSectsReplies reads these rows back with at(), which throws for a sect without them,
        // so this has to run first.
        conf.triggerEventItems[s] = sectOptions(s);
    }

    ORVL::TItemInfoCF pill = tessel::confItem(kPlayPillItem, "感悟丹");
    pill.yuanBaoPrice = kPlayPillPrice;
    pill.desc = "修炼秘籍与天赋武功所用";
    conf.itemInfos[kPlayPillItem] = pill;
    ORVL::TSaleItemCF sale;
    sale.saleId = kPlayPillSale;
    sale.itemId = kPlayPillItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.name = pill.name;
    sale.price = kPlayPillPrice;
    // The largest int32_t, so the sale has no end in practice.
    sale.endTime = std::numeric_limits<int32_t>::max();
    conf.saleItems[kPlayPillSale] = sale;
    // Each listed zone gets its own copy besides the shared table; indexing creates the zone's
    // table when there is none yet.
    for (int32_t zone : zones)
        conf.saleItemsByZone[zone][kPlayPillSale] = sale;
}

void addPlaySectsPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    profile.triggerEvent.pendingEvents = {kPlayFirstEvent, kPlaySecondEvent};
    // Only the prestige is set here, so books already in the record stay, whereas the record of
    // sect 109 is replaced as a whole.
    login.prestiges[kPlayBookSect].prestige = kPlaySectPrestige;
    ORVL::TPrestigeInfo gained;
    gained.prestige = kPlayNewSectPrestige;
    gained.auxValue = 1;
    login.prestiges[kPlayNewSect] = gained;
    login.items[kPlayPillItem] = kPlayPillCount;
    login.items[giftItem(kPlayBookSect)] = kPlayGiftCount;
}

std::vector<ScenarioEntry> playSectsReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    for (int32_t s = kPlayFirstSect; s <= kPlayLastSect; ++s) {
        // A gift of one or ten: the prestige held plus the gifts', the gift items spent.
        for (int32_t count : {1, 10}) {
            ORVL::TUpgradePrestigeExpParamOut gift;
            // Sect 101 at 800 answers 810 for one gift and 900 for ten; a sect without a record
            // starts from 0, giving 10 and 100.
            gift.result = heldPrestige(login, s) + count * kPlayGiftPrestige;
            gift.itemChanges = {itemChange(login, giftItem(s), -count)};
            out.push_back(keyedBy(1, std::to_string(s), keyedBy(3, std::to_string(count), recordReply(kCmdGift, gift))));
        }
        // A cultivation: the next level, one pill a level spent.
        for (int32_t bookId : playSectBooks(s)) {
            // A book not held yet counts as level 1, so it answers level 2 for one pill. A book at
            // level 3 stays there, as the highest, and still reports 3 pills.
            const int32_t level = std::max(1, heldLevel(login, bookId));
            ORVL::TUpgradeEscotericaLvlParamOut up;
            up.newLevel = std::min(level + 1, kPlayBookLevels);
            up.insight = 0;
            up.levelFlag = 1;
            up.itemChanges = {itemChange(login, kPlayPillItem, -level)};
            out.push_back(keyedBy(2, std::to_string(bookId), recordReply(kCmdCultivate, up)));
        }
        // A sect event's option: its award (the full-prestige one past the last row), the events left.
        const std::vector<int32_t> needs = playSectThresholds(s);
        // Sect 101 at 800 is short of its last threshold of 1000, so its options pay the ordinary
        // award.
        const bool full = heldPrestige(login, s) >= needs.back();
        for (const ORVL::TTriggerEventItem& o : conf.triggerEventItems.at(s)) {
            ORVL::TTriggerEventParamOut answer;
            if (o.eventId == kPlayFirstEvent)
                answer.pendingEvents = {kPlaySecondEvent};
            answer.awards = {full ? o.fullPrestigeAward : o.award};
            // Event ids and option types are the same in every sect, so it takes all three keys to
            // single out one option.
            out.push_back(keyedBy(1, std::to_string(o.eventId),
                                  keyedBy(2, std::to_string(o.eventType),
                                          keyedBy(3, std::to_string(s), recordReply(kCmdSectEvent, answer)))));
        }
    }
    // A default-constructed answer without a key, so it doesn't depend on the book asked for.
    ORVL::TStudyEscotericaParamOut study;
    out.push_back(recordReply(kCmdStudy, study));
    // An innate skill of a team general one level up; an unknown skill fails with more insight.
    for (const ORVL::TTeamGeneralDb& slot : login.team) {
        // A slot whose general isn't among those the player holds gets no skill replies.
        auto held = login.generals.find(slot.generalId);
        if (held == login.generals.end())
            continue;
        const ORVL::TGeneralInfo& general = held->second;
        for (size_t i = 0; i < general.general.skills.size(); ++i) {
            const int32_t skill = general.general.skills[i];
            ORVL::TUpgradeSkillParamOut up;
            up.success = 1;
            up.general = general;
            // Adding 100 raises the skill, and the bound keeps the cast within int16_t: 32667
            // becomes 32767, while 32668 stays as it is. The change is made in the reply's copy of
            // the general, so the other replies still start from the skills in the login.
            if (skill + 100 <= std::numeric_limits<int16_t>::max())
                up.general.general.skills[i] = static_cast<int16_t>(skill + 100);
            up.itemChanges = {itemChange(login, kPlayPillItem, -1)};
            out.push_back(keyedBy(1, std::to_string(slot.generalId),
                                  keyedBy(2, std::to_string(skill), recordReply(kCmdSkillUp, up))));
        }
        // After the general's own skills, which the first matching key answers.
        ORVL::TUpgradeSkillParamOut failed;
        failed.insight = kFailedInsight;
        failed.success = 0;
        failed.general = general;
        out.push_back(keyedBy(1, std::to_string(slot.generalId), recordReply(kCmdSkillUp, failed)));
    }
    return out;
}

} // namespace standin
