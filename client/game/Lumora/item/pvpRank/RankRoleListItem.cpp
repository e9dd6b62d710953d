/*
 * Shows one ranked member with the pay that rank earns, or, on the player's own row, a countdown
 * to the next half-hourly pay. The rank picks the studio scene in the constructor, which then
 * calls bindData() to fill in the texts, badge and selection frame. An own row also schedules
 * CDCallBack() each second, which rewrites the value text and, near the end of each half hour,
 * asks the host to refresh the ranking. Rank, sect and pay table come from the row's record and
 * the shared model.
 */
#include "RankRoleListItem.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CABase.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace rank_role_list_item {

const int kCentred = 1;
const int kPayFontSize = 16;
const int kBadgeFrames[2][3] = {{0, 1, 2}, {3, 4, 5}};
const int64_t kPayLead = 10;

// The pay row of the sect covering rank: the first one, or the last one.
const ORVL::TPvpCDAward* coveringPay(const CommData& data, int32_t sectId, int32_t rank, bool last) {
    auto rows = data.m_stConfData.pvpCDAwards.find(sectId);
    if (rows == data.m_stConfData.pvpCDAwards.end())
        return nullptr;
    const ORVL::TPvpCDAward* found = nullptr;
    for (const ORVL::TPvpCDAward& row : rows->second) {
        // The range is half open: a row with rankFrom 4 and rankEnd 11 covers ranks 4 to 10. The
        // choice of first or last row matters only where ranges overlap.
        if (row.rankFrom <= rank && rank < row.rankEnd) {
            found = &row;
            if (!last)
                break;
        }
    }
    return found;
}

} // namespace rank_role_list_item

// The strict comparison is what std::sort requires; with <=, equal ranks would break its ordering
// rules.
bool sortByRank(const ORVL::TArenaUserData& a, const ORVL::TArenaUserData& b) {
    return a.rank < b.rank;
}

RankRoleListItem::RankRoleListItem(SceneBase* owner, const ORVL::TArenaUserData& user)
    : m_pOwner(owner), m_stUser(user), m_nRank(user.rank) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    // Scene, bases and sprites are fixed by the rank at construction, so a member whose rank
    // changes needs a new row.
    m_nScene = m_nRank == 1 ? kFirstScene : m_nRank == 2 ? kSecondScene : kOtherScene;
    loadMapScene(m_nScene, true);
    for (int i = 0; i < 5; ++i)
        m_pBases[i] = panelLayoutBase(*this, m_nScene, 0, i);
    m_pBadge = dynamic_cast<CSprite*>(panelSceneSprite(*this, m_nScene, kBadgeSprite));
    m_pSelectFrame = dynamic_cast<CSprite*>(panelSceneSprite(*this, m_nScene, kSelectSprite));
    bindData();
}

RankRoleListItem::~RankRoleListItem() {
    // Without this the scheduler could call back into a deleted row.
    if (m_bCounting)
        unschedule(schedule_selector(RankRoleListItem::CDCallBack));
}

bool RankRoleListItem::isMyself() const {
    CommData* data = panelCommData();
    return data != nullptr && m_stUser.uid == std::to_string(data->m_stLoginParam.uid);
}

int32_t RankRoleListItem::getHonor() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    const auto* row = rank_role_list_item::coveringPay(*data, data->m_stProfile.rank.sectId, m_nRank, true);
    // A missing model, sect table or covering row gives 0, so the pay text can still be built.
    return row != nullptr ? row->honor : 0;
}

int32_t RankRoleListItem::getPrestige() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    const auto* row = rank_role_list_item::coveringPay(*data, data->m_stProfile.rank.sectId, m_nRank, true);
    return row != nullptr ? row->prestige : 0;
}

void RankRoleListItem::bindData() {
    using namespace rank_role_list_item;
    const bool own = isMyself();
    if (m_pValueLabel == nullptr) {
        m_pValueLabel = newNormalValueString(m_pBases[kValueBase], "-");
        m_pValueLabel->setAlign(kCentred);
        m_pValueLabel->setFocusable(false);
        append(m_pValueLabel);
        addToRecycleList(m_pValueLabel);
    }
    if (!own) {
        // The text carries its size and colour in meta tags, so rich text has to be on before it
        // is set.
        m_pValueLabel->setSupportRichTxt(true);
        const std::string text = metaTag(kPayFontSize, ConfigManager::getColorByLevel(m_stUser.appearance)) +
                                 "         " + plainText(m_stUser.name) + "\n" +
                                 metaTag(kPayFontSize, unsignedColour(static_cast<int32_t>(kPayColour))) +
                                 std::to_string(getHonor()) + "荣誉和" + std::to_string(getPrestige()) + "声望";
        m_sValueText = text;
        m_pValueLabel->setString(text.c_str());
    } else {
        m_pValueLabel->setFrontColor(kPayColour);
        m_pValueLabel->setFontHeight(kPayFontSize);
        m_sValueText = "-";
        m_pValueLabel->setString("-");
        // Binding again must not schedule a second timer. The direct call below replaces the dash
        // at once instead of a second later.
        if (!m_bCounting) {
            schedule(schedule_selector(RankRoleListItem::CDCallBack), 1.0f);
            m_bCounting = true;
        }
        CDCallBack(0);
    }
    if (!m_bBound) {
        m_bBound = true;
        const int slot = m_nRank == 1 ? 0 : m_nRank == 2 ? 1 : 2;
        if (m_pBadge != nullptr) {
            m_pBadge->m_bPressEffect = false;
            // The row of the table is own or not, the column first, second or other: the player's
            // own row at rank 2 takes frame 4.
            m_pBadge->SetSubIndex(kBadgeFrames[own ? 1 : 0][slot]);
        }
        if (slot == 2) {
            CommData* data = panelCommData();
            const int32_t mine = data != nullptr ? data->m_nArenaValue : 0;
            m_pRankLabel = newNormalKeyString(m_pBases[kRankBase], std::to_string(m_nRank));
            m_pRankLabel->setAlign(kCentred);
            m_pRankLabel->setFocusable(false);
            // A larger number is a lower place: for a player at 50, rank 51 gets kBelowColour and
            // rank 50 stays white. With no model the player counts as 0, so every positive rank
            // gets kBelowColour.
            m_pRankLabel->setFrontColor(m_nRank > mine ? kBelowColour : 0xFFFFFFFFu);
            append(m_pRankLabel);
            addToRecycleList(m_pRankLabel);
        }
    }
    setSelect(m_bSelected);
}

void RankRoleListItem::CDCallBack(float) {
    using namespace rank_role_list_item;
    CommData* data = panelCommData();
    if (data == nullptr || m_pValueLabel == nullptr)
        return;
    // The subtraction makes the clock run 10 seconds late: when the adjusted server time reads
    // 12:30:00, t is 12:29:50 and the label shows 00:09.
    const int64_t t = data->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000) - kPayLead;
    // The minute within the half hour and the second, of a non-negative time.
    const int64_t day = ((t % 86400) + 86400) % 86400;
    const int64_t m = ((day % 3600) / 60) % 30;
    const int64_t s = day % 60;
    // True while the clock shows 00:01 or 00:00, so a tick that misses one of these seconds can
    // still hit the other, and the request may be queued twice in a half hour.
    if (m == 29 && 59 - s <= 1) {
        ORVL::TRefreshRankDbParamIn in;
        in.sectId = m_stUser.sectId;
        queueHostRequest(CMD_REFRESH_RANK_DB, in, false);
    }
    std::string suffix;
    // The player's rank is read from the model on each tick, unlike m_nRank, so the promised pay
    // can change while the clock runs. With no covering row the clock stands alone.
    if (const auto* row = coveringPay(*data, m_stUser.sectId, data->m_nArenaValue, false))
        suffix = "后可得\n" + std::to_string(row->honor) + "荣誉和" + std::to_string(row->prestige) + "声望";
    char clock[16];
    // m is 0 to 29 and s is 0 to 59, so both fields take two digits and the text with its
    // terminator needs 6 of the 16 bytes.
    std::snprintf(clock, sizeof clock, "%02d:%02d", static_cast<int>(29 - m), static_cast<int>(59 - s));
    m_sValueText = clock + suffix;
    m_pValueLabel->setString(m_sValueText.c_str());
}

void RankRoleListItem::setSelect(bool selected) {
    // Kept even when the scene has no select frame, and applied again at the end of each
    // bindData().
    m_bSelected = selected;
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setFocusable(false);
        m_pSelectFrame->setVisible(selected);
    }
}

} // namespace tessel
