// Lookups and derived values over the level, general species, skill, class,
// fate, channel, recommended line-up and standard score rows. Reads only;
// every absent key gives the stated result and inserts nothing.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {
namespace conf {

// Level rows are positional: level L is the row at L - 1. 0 and the row
// copied, or -1 (out untouched) for a level below 1 or beyond the table.
int getLevelCF(const ORVL::TConfData& conf, int32_t level, ORVL::TLevelCF& out);

// Level reached by spending `exp` from `level`: while the rest covers the
// current level's generalExp it is spent and the level rises, stopping at 150.
// 0 when a level on the way has no row.
int32_t levelAfterExp(const ORVL::TConfData& conf, int32_t level, int64_t exp);

// Exp items refunded when a general of `level` with `exp` is dismissed:
// (totalGeneralExp of row min(level - 2, last) + exp) / 10000; below level 2,
// or with no level rows, only the general's own exp counts.
int64_t dismissExpItems(const ORVL::TConfData& conf, int32_t level, int64_t exp);

// Zones and announcements. A zone shows as its id, "区 " and its name; an id
// missing from the list gives "". An announcement is listed while
// startTime < now < endTime and showMode is 1 or 3. An introduction text is the
// content of the text row, "" when the id has no row.
std::string formatZoneName(const std::vector<ORVL::TServerCF>& zones, int32_t zoneId);
bool announcementListed(const ORVL::TScrollMsgCF& row, int64_t now);
std::string introText(const ORVL::TConfData& conf, int32_t textId);

// Species and skills: 1 and the row copied, or 0.
int getSpeciesInfoCF(const ORVL::TConfData& conf, int32_t id, ORVL::TSpeciesInfoCF& out);
int getSkillCF(const ORVL::TConfData& conf, int32_t id, ORVL::TSkillCF& out);
int getSkillLvlCF(const ORVL::TConfData& conf, int32_t id, ORVL::TSkillLvlCF& out);

// Sect name of a general's species: the first sect row with its sectId, else "神秘门派".
std::string getSectsName(const ORVL::TConfData& conf, int32_t generalId);
// True when any effect of the skill is a double attack (effect 81).
bool getSkillEffect(const ORVL::TConfData& conf, int32_t skillId);
// Insight pills refunded for a skill of this layer (0 outside 1..10).
int32_t skillLayerPillRefund(int32_t layer);

// Main general class rows (species id narrowed to 16 bits): 0 and the first row
// with that class level copied, or -1.
int getMainSpeciesInfoCF(const ORVL::TConfData& conf, int32_t speciesId, int32_t classLevel,
                         ORVL::TMainSpeciesInfoCF& out);
int getSpeciesClassLvlCF(const ORVL::TConfData& conf, int32_t classLevel, ORVL::TSpeciesClassLvlCF& out);
// The first class row with this star and class level, or with `next` the row
// after it: 1 and copied, or 0 (no list, no match, or the match is last).
int getSpeciesClassCF(const ORVL::TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel, bool next,
                      ORVL::TSpeciesClassCF& out);
// Largest class level among the rows of a star; 0 when none.
int32_t getSpeciesClassMaxClassLv(const ORVL::TConfData& conf, int32_t speciesId, int32_t star);

// Costs summed over the class rows up to a general's class: rows of a lower
// star, and rows of his star up to his class level.
struct ClassCosts {
    int64_t pills = 0;
    int64_t souls = 0;
};
ClassCosts classCostsUpTo(const ORVL::TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel);
// What an inheritance pays back: pills and tokens summed in list order up to and
// including the first row of this star and 16-bit class level (the whole list
// when none matches; nothing without rows).
ClassCosts inheritClassCosts(const ORVL::TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel);
// The pills of inheritClassCosts.
int64_t inheritPillCost(const ORVL::TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel);

// Fates: 0 and the row copied, or -1.
int getFateCF(const ORVL::TConfData& conf, int32_t id, ORVL::TFateCF& out);
std::string getEffectAttr(int32_t attrType);             // fate attribute text, "" otherwise
std::string getEffectValue(int32_t kind, int32_t value); // 1 whole, 2 hundredths with "%", else ""
// The fate bonus the client shows: the value of the smallest key, 0 when none.
int32_t fateBonus(const ORVL::TFateCF& fate);
// Recommended-group bonus group of a fate attribute: 1 attack, 2 external
// defence, 3 internal defence, 4 health, 0 none.
int32_t fateAttrGroup(int32_t attrType);

// Channels.
int getPetChnlPointInfoCF(const ORVL::TConfData& conf, int32_t pointId, ORVL::TGeneralChannelInfoCF& out); // 0 / -1
int getChanneInfoCf(const ORVL::TConfData& conf, int32_t pointId, ORVL::TGeneralChannelInfoCF& out);       // 1 / 0
std::string getPetChnlTypeName(const ORVL::TConfData& conf, int32_t typeId); // "未知" when absent
// Names of the point's producible types, each once, ascending type id, joined by ",".
std::string getCanGenTypeName(const ORVL::TConfData& conf, int32_t pointId);
// Grade 1..5 of a value (first range holding it, bounds included), 0 otherwise.
int32_t getPetChnlPointLv(const ORVL::TConfData& conf, int32_t typeId, int32_t value);
// Lowest and highest value of a type: 0, or -1 with both set to 0.
int getPetChnlPointZone(const ORVL::TConfData& conf, int32_t typeId, int32_t& low, int32_t& high);
// Opening level of line 1..8 for a star grade; 0 for another line or no row.
int32_t getChnlLineOpenLv(const ORVL::TConfData& conf, int32_t star, int32_t line);
std::string getChnlLineName(int32_t line);     // "" outside 1..8
std::string channelAttrText(int32_t attrType); // "-" outside 1..10

// Recommended line-up with this id, sections in key order: 1 and copied, or 0.
int getPetGroupRecommendCF(const ORVL::TConfData& conf, int32_t id, ORVL::TPetGroupRecommendCF& out);
// Standard of defeat-analysis field 0..6 at a player level: 1 and the value,
// or 0 with out = -1 for a missing row or another field.
int getFightAbilityByUserLevel(const ORVL::TConfData& conf, int32_t level, int32_t field, int32_t& out);

} // namespace conf
} // namespace tessel
