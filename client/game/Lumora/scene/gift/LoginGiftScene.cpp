/*
 * Builds the login gift list from the server's history and the two configured reward tables, and
 * claims a day's gift. refresh computes the first day number and the cell limit from the kept
 * days, adds the history entries, then continues in the first table or walks the repeating one,
 * all through one CellFill that numbers and counts the cells. A button tap or the guide story
 * stores the cell in m_pClaimingItem and queues the request; the reply arrives in execute, which
 * shows the awards and rebuilds the list. Since a rebuild deletes the cells, refresh clears that
 * pointer first.
 */
#include "LoginGiftScene.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "GiftMsg.h"
#include "LoginGiftItem.h"
#include "ORVLDef.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "SocialGameCommDef.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace logingiftscene {
const int32_t kFirstTable = 1;
const int32_t kCycleTable = 2;
const int32_t kClaimable = 2;
// A bound on the cells of a configured keep far past any login history, so the
// walk over the repeating table ends.
const int64_t kMaxCells = 1000;

int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
} // namespace logingiftscene

LoginGiftScene::LoginGiftScene(CProject* project) : GiftSceneBase(project, kStudioScene, kAwardTitle) {}

void LoginGiftScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para != nullptr && para->arg != 0)
        startStory(kStoryClaimKey);
}

void LoginGiftScene::showNotify() {
    SceneBase::showNotify();
    refresh(false);
}

namespace logingiftscene {
using Rows = std::vector<ORVL::TLoginRewardCF>;
using Table = std::map<int32_t, Rows>;

const Table* findTable(const std::map<int32_t, Table>& tables, int32_t id) {
    auto it = tables.find(id);
    return it != tables.end() ? &it->second : nullptr;
}

// Twice the kept days, held to the list's bound with a log line.
int64_t cellLimit(int64_t keep) {
    // Doubled in 64 bits, so 2147483647 becomes 4294967294 instead of overflowing, and is then cut
    // to 1000. A keep of zero or below gives a limit that full() meets at once, so no cell is
    // made.
    int64_t max = 2 * keep;
    if (max > kMaxCells) {
        appLog("LoginGiftScene: %lld kept days would make %lld cells; the list holds %lld\n",
               static_cast<long long>(keep), static_cast<long long>(max), static_cast<long long>(kMaxCells));
        max = kMaxCells;
    }
    return max;
}

// The cells appended in order, their days counting on from the first kept day, up to max.
struct CellFill {
    LoginGiftScene& scene;
    int64_t day;
    int64_t max;
    int64_t count = 0;
    int index = 0;

    bool full() const { return count >= max; }
    // Only a cell from the history gets setData; days to come pass null. The day number advances
    // per cell added, not per entry, so an entry skipped by refresh leaves no gap in the
    // numbering.
    void add(const Rows& rows, const ORVL::TTotalLoginRewardDb* entry) {
        auto* cell = new LoginGiftItem(&scene);
        cell->bindData(rows);
        if (entry != nullptr)
            cell->setData(*entry);
        cell->setDay(clamp32(day));
        cell->setActionListener(&scene);
        scene.m_pGiftList->insertListItem(cell, index++);
        ++count;
        ++day;
    }
};

// After a history that ends in the first table: the rest of it, then the repeating table over and over.
void addFirstTableRest(CellFill& fill, int32_t lastDay, const Table* first, const Table* cycle) {
    // The key is 64 bits wide so that stepping past INT32_MAX cannot overflow. The first missing
    // key ends the first table, even when higher keys follow.
    for (int64_t key = static_cast<int64_t>(lastDay) + 1; !fill.full() && first != nullptr; ++key) {
        auto found = key <= INT32_MAX ? first->find(static_cast<int32_t>(key)) : first->end();
        if (found == first->end())
            break;
        fill.add(found->second, nullptr);
    }
    // The check for an empty table matters: without it this loop would add no cell and never end.
    while (cycle != nullptr && !cycle->empty() && !fill.full())
        for (auto it = cycle->begin(); it != cycle->end() && !fill.full(); ++it)
            fill.add(it->second, nullptr);
}

// Inside the repeating table: its days on from where c logins past the first table's e days stand.
void addCycleWalk(CellFill& fill, const Table& cycle, int64_t c, int64_t e) {
    const int64_t f = static_cast<int64_t>(cycle.size());
    // f is the divisor, so the caller must pass a table that is not empty. With c = 10, e = 7 and
    // f = 7, h is 3 and the walk starts at key 4; after key 7, 7 % 7 is 0 and it wraps to key 1.
    // When c is below e, h is zero or negative: -3 goes through the keys -2, -1 and 0 up to 1.
    int64_t h = (c - e) % f;
    // A table without any of the keys 1 to f ends the walk after f tries.
    int64_t misses = 0;
    while (!fill.full() && misses < f) {
        const int64_t key = (h % f) + 1;
        auto found = cycle.find(static_cast<int32_t>(key));
        if (found != cycle.end()) {
            fill.add(found->second, nullptr);
            misses = 0;
        } else {
            ++misses;
        }
        h = key;
    }
}

// The view offset that shows the first claimable day, or the list's end when it is near.
int32_t claimableOffset(ScrollList& list, const std::vector<ORVL::TTotalLoginRewardDb>& history) {
    const std::vector<Component*>& cells = list.getList();
    int64_t g = 0;
    for (const ORVL::TTotalLoginRewardDb& entry : history) {
        if (entry.state == kClaimable)
            break;
        ++g;
    }
    const int64_t w = cells.empty() ? 0 : cells.back()->getWidth();
    int64_t sum = 0;
    for (Component* cell : cells)
        sum += cell->getWidth();
    const int64_t v = list.getWidth();
    int64_t offset = 0;
    // Widths are taken as equal to the last cell's. With six cells of 176 in a view of 720 and g =
    // 1, 176 + 1056 - 176 is 1056, so the offset is 176. With ten cells and g = 8, 176 + 1760 -
    // 1408 is 528, less than 720, so the list is shown at its end, 1760 - 720 = 1040.
    if (v < sum && w + sum - g * w < v)
        offset = sum - v;
    else if (sum < v)
        offset = 0;
    else
        offset = g * w;
    return clamp32(offset);
}
} // namespace logingiftscene

void LoginGiftScene::refresh(bool keepOffset) {
    namespace k = logingiftscene;
    // Read before clear, which resets the offset to 0.
    const int remembered = m_pGiftList->m_nViewPortX;
    m_pClaimingItem = nullptr;
    clear();
    showTabs(true);

    const auto& tables = m_pCommData->m_stConfData.loginRewards;
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    const int64_t c = profile.totalLoginRecord.totalDays;
    // Numbers of the configuration and the server, taken in 64 bits.
    const int64_t keep = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::TOTAL_LOGIN_REWARD_KEEP_DAYS));
    // 10 total days with 3 kept start at day 8; the lower bound 1 covers a keep longer than the
    // history.
    k::CellFill fill{*this, std::max<int64_t>(1, c - keep + 1), k::cellLimit(keep)};
    const k::Table* first = k::findTable(tables, k::kFirstTable);
    const k::Table* cycle = k::findTable(tables, k::kCycleTable);
    const int64_t e = first != nullptr ? static_cast<int64_t>(first->size()) : 0;

    for (const ORVL::TTotalLoginRewardDb& entry : profile.totalLoginRewards) {
        const k::Table* rows = k::findTable(tables, entry.cycle != 0 ? k::kCycleTable : k::kFirstTable);
        if (rows == nullptr || fill.full())
            continue;
        auto found = rows->find(entry.day);
        if (found != rows->end())
            fill.add(found->second, &entry);
    }
    // Without any history no days to come are added either, so the list stays empty.
    if (!profile.totalLoginRewards.empty()) {
        const ORVL::TTotalLoginRewardDb& last = profile.totalLoginRewards.back();
        // A last day equal to the first table's size has used that table up, so the list goes on
        // in the repeating one.
        if (last.cycle == 0 && last.day < e)
            k::addFirstTableRest(fill, last.day, first, cycle);
        else if (cycle != nullptr && !cycle->empty())
            k::addCycleWalk(fill, *cycle, c, e);
    }
    m_pGiftList->updateView();

    if (keepOffset)
        m_pGiftList->setViewPortX(remembered);
    else
        m_pGiftList->setViewPortX(k::claimableOffset(*m_pGiftList, profile.totalLoginRewards));
    setNewFlag();
}

void LoginGiftScene::onRequestGetAward(int32_t tableFlag, int32_t dayKey) {
    ORVL::TReceiveTotalLoginRewardParamIn in;
    in.cycle = tableFlag;
    in.day = dayKey;
    queueSceneRequest(*this, CMD_RECEIVE_LOGIN_AWARD, in, true, true);
}

bool LoginGiftScene::cellAction(const CSprite& tapped, Component* item) {
    auto* cell = dynamic_cast<LoginGiftItem*>(item);
    if (cell == nullptr)
        return false;
    if (tapped.m_nType == LoginGiftItem::kButtonTag) {
        m_pClaimingItem = cell;
        onRequestGetAward(cell->m_nTableFlag, cell->m_nDayKey);
    }
    return true;
}

bool LoginGiftScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    int code = 0;
    if (event != EVENT_NET_REPLY || !isGiftReply(payload, CMD_RECEIVE_LOGIN_AWARD, code))
        return false;
    if (code != 0) {
        showErrorDialog(code);
        return false;
    }
    // Must come before refresh, which deletes the cell and clears the pointer. The pointer is null
    // when a refresh ran between the claim and its reply.
    if (m_pClaimingItem != nullptr)
        m_pClaimingItem->setGetAward(true);
    showAwards(m_pCommData->m_vLoginAwards);
    refresh(true);
    setNewFlag();
    return false;
}

void LoginGiftScene::notifyPopComponentRemoved(Component* c) {
    GiftSceneBase::notifyPopComponentRemoved(c);
    // The story player exists only after startStory, so closing the panel on a screen opened
    // without the guide starts nothing.
    if (c != nullptr && c == m_pAwardPanel && m_pStoryPlay != nullptr)
        startStory(kStoryLevelKey);
}

void LoginGiftScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerType == kStoryClaimKey) {
        const std::vector<Component*>& cells = m_pGiftList->getList();
        if (cells.empty()) {
            appLog("LoginGiftScene: the story's claim finds no login day; nothing is sent\n");
            return;
        }
        m_pClaimingItem = static_cast<LoginGiftItem*>(cells.front());
        onRequestGetAward(0, 1);
    } else if (group.triggerType == kStoryLevelKey) {
        openOther(SCENE_LVL_GIFT, 1);
    }
}

} // namespace tessel
