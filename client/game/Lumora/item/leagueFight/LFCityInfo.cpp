/*
 * Turns one city record into the texts and reward icons of a details view. The constructor makes
 * the labels once; setCityInfo then rewrites them for any city, looking up the owner league, the
 * city's configuration and the reward tables. Three private helpers fill the post rewards, the
 * weekly rewards and the neighbour income. The labels stay for the life of the view, while the
 * icons are deleted and made again on each call.
 */
#include "LFCityInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CABase.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfShopLeague.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"

namespace tessel {

namespace lfcityinfo {

constexpr int kOwnerTag = 0;
constexpr int kLevelTag = 1;
constexpr int kPowerTag = 2;
constexpr int kDefenceTag = 3;
constexpr int kDefenceLossTag = 4;
constexpr int kRewardTimeTag = 5;
constexpr int kNeighbourTag = 6;
constexpr int kRewardTag = 7;
constexpr int kLeaderTag = 8;
constexpr int kViceLeaderTag = 9;
constexpr int kOthersTag = 10;
constexpr int kLeaderIconTag = 11;
constexpr int kViceLeaderIconTag = 12;
constexpr int kOthersIconTag = 13;
constexpr int kPrivilegeTag = 14;
constexpr int kCountDy = 88;
constexpr int kFont = 16;

constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kOrange = 0xFFFF9933u;
// The neighbour runs write their colours signed, the other runs unsigned.
constexpr int64_t kOwnNeighbourColour = -26317;
// As unsigned 32-bit values, -26317 is 0xFFFF9933, the same colour as kOrange, and -1 is
// 0xFFFFFFFF, white.
constexpr int64_t kOtherNeighbourColour = -1;

// These three are keys of a city's reward table: 6 holds the rows by league post, 8 the weekly
// rows when the player's league holds the city, 5 when it does not.
constexpr int kPostRewardKind = 6;
constexpr int kHeldRewardKind = 8;
constexpr int kOtherRewardKind = 5;
// These two are compared with a row's own rewardKind, not with the table keys above.
constexpr int kFundsRow = 0;
constexpr int kPacketRow = 1;

// Opens a run of rich text in white; text that follows keeps the colour until the next tag, so
// callers switch colours by joining these tags between pieces.
std::string white() {
    return metaTag(kFont, unsignedColour(static_cast<int32_t>(0xFFFFFFFFu)));
}
std::string green() {
    return metaTag(kFont, unsignedColour(static_cast<int32_t>(kGreen)));
}

// Labels go on the recycle list here, unlike the reward icons, which clearResource has to delete
// itself.
StringItem* valueText(LFCityInfo& view, int tag, const std::string& text, uint32_t colour, int fontHeight) {
    StringItem* label = panelValueLabel(view, LFCityInfo::kStudioScene, tag, text, colour, fontHeight);
    label->setFocusable(false);
    view.addToRecycleList(label);
    return label;
}

StringItem* richText(LFCityInfo& view, int tag) {
    StringItem* label = valueText(view, tag, "", 0, kFactory);
    label->setSupportRichTxt(true);
    label->setMultiLine(true);
    return label;
}

void setText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}

// The icon action of an icon number: 10000 and 10001 have fixed places in the object.
int iconAction(int32_t icon) {
    return icon == 10000 ? 15 : icon == 10001 ? 14 : icon;
}

} // namespace lfcityinfo

using namespace lfcityinfo;

LFCityInfo::LFCityInfo(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pOwnerText = valueText(*this, kOwnerTag, "", kGreen, kFactory);
    m_pLevelText = valueText(*this, kLevelTag, "", 0, kFont);
    m_pPowerText = valueText(*this, kPowerTag, "", 0, kFont);
    m_pDefenceText = richText(*this, kDefenceTag);
    m_pDefenceLossText = valueText(*this, kDefenceLossTag, "", kOrange, kFont);
    m_pLeaderLabel = valueText(*this, kLeaderTag, "帮主", 0, kFont);
    m_pViceLeaderLabel = valueText(*this, kViceLeaderTag, "副帮主", 0, kFont);
    m_pOthersLabel = valueText(*this, kOthersTag, "其他成员", 0, kFont);
    m_pLeaderIconPos = panelLayoutBase(*this, kStudioScene, 0, kLeaderIconTag);
    m_pViceLeaderIconPos = panelLayoutBase(*this, kStudioScene, 0, kViceLeaderIconTag);
    m_pOthersIconPos = panelLayoutBase(*this, kStudioScene, 0, kOthersIconTag);
    // Pointers to the three fields let one loop create the counts; the order must match countTags,
    // or a count lands under the wrong post.
    StringItem** counts[] = {&m_pLeaderCount, &m_pViceLeaderCount, &m_pOthersCount};
    const int countTags[] = {kLeaderTag, kViceLeaderTag, kOthersTag};
    for (int i = 0; i < 3; ++i) {
        StringItem* count = valueText(*this, countTags[i], "", 0, kFont);
        // The count shares its tag with the post's label, so it is moved to 88 below the element's
        // top to keep the two from overlapping.
        CABase* place = panelLayoutBase(*this, kStudioScene, 0, countTags[i]);
        if (place != nullptr)
            count->setPosition(count->getX(), place->getY() + kCountDy);
        *counts[i] = count;
    }
    for (StringItem* label :
         {m_pLeaderLabel, m_pViceLeaderLabel, m_pOthersLabel, m_pLeaderCount, m_pViceLeaderCount, m_pOthersCount})
        label->setAlign(1);
    m_pRewardTimeLabel = valueText(*this, kRewardTimeTag, "每周帮战结束2小时内发放奖励", kOrange, kFont);
    m_pRewardTimeLabel->setAlign(1);
    m_pNeighbourText = richText(*this, kNeighbourTag);
    m_pPrivilegeText = richText(*this, kPrivilegeTag);
    m_pRewardText = richText(*this, kRewardTag);
}

LFCityInfo::~LFCityInfo() {
    clearResource();
}

// The vector is the owner; the three icon fields only point at some of its entries, so they are
// set to null and not deleted again.
void LFCityInfo::clearResource() {
    for (CAction* icon : m_vRewardIcons) {
        remove(icon);
        delete icon;
    }
    m_vRewardIcons.clear();
    m_pLeaderIcon = nullptr;
    m_pViceLeaderIcon = nullptr;
    m_pOthersIcon = nullptr;
}

void LFCityInfo::setCityInfo(const ORVL::TCityInfo& city) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    // League ids are compared as text, so the player's numeric id is converted once and handed to
    // the helpers.
    const std::string ownLeague = data != nullptr ? std::to_string(data->m_stProfile.leagueSelf.leagueId) : "";

    ORVL::TCityBattleInfo owner;
    // Any result other than 1 counts as no owner; the record is reset so that nothing a failed
    // lookup may have written reaches the labels.
    if (data == nullptr || data->getCityBattleInfo(city.ownerLeagueId, owner) != 1) {
        owner = ORVL::TCityBattleInfo();
        owner.leagueName = "无";
    }
    setText(m_pOwnerText, plainText(owner.leagueName));
    setText(m_pLevelText, "等级 " + std::to_string(owner.level));
    setText(m_pPowerText, "总战力 " + std::to_string(owner.rankValue));

    ORVL::TCityCF cf;
    if (config != nullptr)
        config->getCityCF(city.cityId, cf);
    const int64_t percent = conf::cityDefencePercent(cf, city.defence);
    setText(m_pDefenceText, white() + std::to_string(city.defence) + " 守城" + green() + std::to_string(percent) + "%" +
                                white() + "战斗力");
    // Single precision, as the server computes the loss; a full defence below 0
    // loses nothing.
    const float factor = static_cast<float>(std::clamp<int32_t>(city.defenceLossLevel, 1, 4));
    // Level 2 with a full defence of 10000 gives 2 * 10000 * 0.05 = 1000. The clamp makes level 0
    // count as 1 and level 7 as 4.
    const int64_t loss = std::max<int64_t>(0, static_cast<int64_t>(factor * static_cast<float>(cf.maxDefence) * 0.05f));
    setText(m_pDefenceLossText, "守城成功，城防值-" + std::to_string(loss));

    // The last city's icons must go before setPostRewards appends new ones, or both sets would be
    // on the view.
    clearResource();
    // Both reward helpers read the table with at(), which throws for a missing city, and
    // setWeeklyRewards uses the model without a null check; this flag is what guards them.
    const bool listed = data != nullptr && data->m_stConfData.cityBattleRewards.count(city.cityId) != 0;
    setPostRewards(city.cityId, listed);
    if (listed)
        setWeeklyRewards(city, ownLeague);
    else
        setText(m_pRewardText, "");
    setNeighbourIncome(city.cityId, ownLeague);

    std::string privileges;
    if (cf.freeInspires >= 1)
        privileges +=
            white() + "每轮劫镖" + green() + "免费" + white() + "鼓舞" + std::to_string(cf.freeInspires) + "次 \n";
    if (cf.freeEliteChallenges >= 1)
        privileges += white() + "每日秘境夺宝额外" + green() + "免费" + white() + "挑战" +
                      std::to_string(cf.freeEliteChallenges) + "次";
    // The two lines above are independent, so a city may show either or both; the word for none
    // appears when both numbers are 0.
    if (cf.freeInspires == 0 && cf.freeEliteChallenges == 0)
        privileges = white() + "无";
    setText(m_pPrivilegeText, privileges);
}

void LFCityInfo::setPostRewards(int cityId, bool listed) {
    // A city without post rewards shows no counts rather than the last city's.
    for (StringItem* count : {m_pLeaderCount, m_pViceLeaderCount, m_pOthersCount})
        setText(count, "");
    CommData* data = panelCommData();
    if (!listed || data == nullptr)
        return;
    const auto& kinds = data->m_stConfData.cityBattleRewards.at(cityId);
    auto rows = kinds.find(kPostRewardKind);
    if (rows == kinds.end())
        return;
    // Post 6 goes to the leader's place, 5 to the vice leader's and every other post to the third.
    // When several rows share a place, the last one decides the count and the icon pointer.
    for (const ORVL::TCityBattleRewardCF& row : rows->second) {
        CAction** icon = row.post == 6 ? &m_pLeaderIcon : row.post == 5 ? &m_pViceLeaderIcon : &m_pOthersIcon;
        CABase* place = row.post == 6 ? m_pLeaderIconPos : row.post == 5 ? m_pViceLeaderIconPos : m_pOthersIconPos;
        StringItem* count = row.post == 6 ? m_pLeaderCount : row.post == 5 ? m_pViceLeaderCount : m_pOthersCount;
        CAction* action = copyProjectAction(getProject(), kIconObject, iconAction(row.rewardId));
        // A failed copy leaves the icon pointer null, but the count is still written.
        if (action != nullptr) {
            action->setFocusable(false);
            if (place != nullptr)
                action->setPosition(place->getX(), place->getY());
            append(action);
            m_vRewardIcons.push_back(action);
        }
        *icon = action;
        setText(count, "x" + getNumberText(row.amount));
    }
}

// Call it only for a city known to be in the reward table; setCityInfo checks that first.
void LFCityInfo::setWeeklyRewards(const ORVL::TCityInfo& city, const std::string& ownLeague) {
    CommData* data = panelCommData();
    const bool held = city.ownerLeagueId == ownLeague;
    const auto& kinds = data->m_stConfData.cityBattleRewards.at(city.cityId);
    // The table for the player's side is checked before the rows are gathered: kind 8 if the
    // league holds the city, otherwise kind 5.
    if (kinds.count(held ? kHeldRewardKind : kOtherRewardKind) == 0) {
        setText(m_pRewardText, "无");
        return;
    }
    const auto& packets = data->m_stConfData.packetInfos;
    std::string text;
    // Rows whose rewardKind is neither 0 nor 1 add nothing to the text.
    for (const ORVL::TCityBattleRewardCF& row : conf::cityPanelRewards(data->m_stConfData, city.cityId, held)) {
        if (row.rewardKind == kFundsRow) {
            text += white() + "帮派:帮派资金" + std::to_string(row.amount) + "\n";
        } else if (row.rewardKind == kPacketRow) {
            text += white() + "成员:";
            auto packet = packets.find(row.rewardId);
            if (packet == packets.end()) {
                text += "无";
            } else {
                const auto& items = packet->second.items;
                // The comma goes before each item but the first, so two items read as the first, a
                // comma, then the second, with none left at the end.
                for (size_t i = 0; i < items.size(); ++i)
                    text += (i > 0 ? "," : "") + items[i].item.name + "x" + getNumberText(items[i].count);
            }
            text += "\n";
        }
    }
    setText(m_pRewardText, text);
}

// Sorts the city's relationship rows by how many cities they name: two make an adjacent bonus,
// three or more a group bonus. Rows with fewer are ignored, and a later row of the same sort
// replaces the earlier one.
void LFCityInfo::setNeighbourIncome(int cityId, const std::string& ownLeague) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    std::vector<ORVL::TCityRelationshipRewardCF> rows;
    if (config != nullptr)
        config->getCityRelationshipRewardCF(cityId, rows);
    bool adjacent = false;
    bool group = false;
    int32_t adjacentBonus = 0;
    int32_t groupBonus = 0;
    std::vector<int32_t> groupCities;
    for (const ORVL::TCityRelationshipRewardCF& row : rows) {
        if (row.cityIds.size() == 2) {
            adjacent = true;
            adjacentBonus = row.incomeBonus;
        } else if (row.cityIds.size() >= 3) {
            group = true;
            groupBonus = row.incomeBonus;
            groupCities = row.cityIds;
        }
    }
    std::string text;
    if (adjacent)
        text += white() + "占领任意一座相邻城池额外收益" + green() + "+" + conf::incomeBonusText(adjacentBonus) + " \n";
    if (group) {
        text += white() + "占领";
        for (int32_t id : groupCities) {
            // A fresh record for each id keeps a failed lookup from repeating the previous city's
            // label and owner.
            ORVL::TCityInfo member;
            if (data != nullptr)
                data->getCityInfo(id, member);
            // Cities held by the player's own league stand out in orange, the others are white.
            text += metaTag(kFont, member.ownerLeagueId == ownLeague ? kOwnNeighbourColour : kOtherNeighbourColour) +
                    member.mapLabel + ",";
        }
        text += white() + "占领收益分别" + green() + "+" + conf::incomeBonusText(groupBonus);
    }
    if (!adjacent && !group)
        text = white() + "无";
    setText(m_pNeighbourText, text);
}

} // namespace tessel
