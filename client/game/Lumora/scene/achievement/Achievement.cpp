/*
 * Builds the achievements screen and derives what its rows show by joining two sources: the
 * configured levels of a type and the player's reached levels, stored per group. Selecting a tab
 * goes through upDataCheck, which sets the current type and tab, and then upDataContent, which
 * rebuilds the rows. That order matters, because the group quantities read the current type. After
 * a claim getItemData picks the new level for one existing row, so the list need not be rebuilt.
 */
#include "Achievement.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "AchievementItem.h"
#include "AchievementTab.h"
#include "BaseList.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "ConfigManager.h"
#include "HonorMsg.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryPlay.h"
#include "StringItem.h"

namespace tessel {

namespace achievement {
const char* const kTotalCaption = "成就点 ";
const int64_t kCaptionColour = 0xFFFFED9B;
const int64_t kTotalColour = 0xFFFFFFFF;

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// The result points into the configuration map, so it must not be kept across a reload of that
// map. Null means the type has no entry.
const std::vector<ORVL::THonorCF>* rowsOfType(const CommData& data, int32_t type) {
    auto rows = data.m_stConfData.honorsByType.find(type);
    return rows == data.m_stConfData.honorsByType.end() ? nullptr : &rows->second;
}

// The map is keyed by the decimal text of the group, so group 10001 is found under "10001".
const ORVL::STHonorInfo* honourEntry(const CommData& data, int32_t group) {
    auto entry = data.m_mapHonorInfos.find(std::to_string(group));
    return entry == data.m_mapHonorInfos.end() ? nullptr : &entry->second;
}

// The target of a reached level, 0 when the configuration lacks it.
int32_t levelTarget(const ConfigManager& config, int32_t honourId) {
    ORVL::THonorCF row;
    return config.getHonorCF(honourId, row) == 1 ? row.target : 0;
}
} // namespace achievement

Achievement::Achievement(CProject* project) : SceneBase(project) {
    setProject(project);
    // The scene has to be loaded before initLists, which takes its areas and sprites from it.
    loadMapScene(kStudioScene, true);
    m_nBackMode = BACK_MODE_HOME;
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initLists();
    m_pAwardPanel = new CCommAwardPanel(this, kAwardPanelTitle, true);
    addToRecycleList(m_pAwardPanel);
    m_pStoryPlay = new AchievementTrigStoryPlay(this, SCENE_ACHIEVEMENT);
}

// A missing base leaves its list or label without bounds but still created and appended, so later
// code can use the pointers without a null check.
void Achievement::initLists() {
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pTotalText = new StringItem(false);
    if (CABase* area = base(kTotalBase))
        m_pTotalText->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pTotalText->setSupportRichTxt(true);
    m_pTotalText->setFocusable(false);
    append(m_pTotalText);

    m_pTabList = new BaseList();
    if (CABase* area = base(kTabListBase))
        m_pTabList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // Tab i shows type i, whatever the keys of the configuration are.
    const int32_t types =
        m_pCommData != nullptr ? static_cast<int32_t>(m_pCommData->m_stConfData.honorsByType.size()) : 0;
    // Type i goes to index i - 1; upDataCheck relies on this when it turns an index back into a
    // type. Without the model there are no tabs.
    for (int32_t i = 1; i <= types; ++i)
        m_pTabList->insertListItem(new AchievementTab(this, i), i - 1);
    append(m_pTabList);

    m_pRowList = new BaseList();
    if (CABase* area = base(kRowListBase))
        m_pRowList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pRowList);

    // The buttons and the decoration go in front of the lists.
    for (int tag : {kHomeSprite, kDecorSprite, kRanksSprite}) {
        CSprite* sprite = takeSceneSprite(*this, kStudioScene, tag);
        if (sprite == nullptr)
            continue;
        if (tag == kDecorSprite) {
            sprite->setFocusable(false);
            continue;
        }
        sprite->setIntValue(0, tag);
        sprite->m_bClickable = true;
        sprite->Component::m_bClickable = true;
        sprite->setActionListener(this);
        (tag == kHomeSprite ? m_pHomeButton : m_pRanksButton) = sprite;
    }
}

Achievement::~Achievement() {
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // The rows go first, while their list still exists; removeAll then detaches the children, so
    // the lists and the label are no longer attached when they are deleted.
    clear();
    removeAll();
    deleteAllListItem(*m_pTabList);
    delete m_pTabList;
    delete m_pRowList;
    delete m_pTotalText;
}

void Achievement::handle(float dt) {
    SceneBase::handle(dt);
}

void Achievement::hideNotify() {
    SceneBase::hideNotify();
}

// Null for an index past the end as well as for an entry of another class, so callers test the
// result.
AchievementTab* Achievement::tabAt(size_t index) const {
    const std::vector<Component*>& tabs = m_pTabList->getList();
    return index < tabs.size() ? dynamic_cast<AchievementTab*>(tabs[index]) : nullptr;
}

AchievementItem* Achievement::rowAt(size_t index) const {
    const std::vector<Component*>& rows = m_pRowList->getList();
    return index < rows.size() ? dynamic_cast<AchievementItem*>(rows[index]) : nullptr;
}

size_t Achievement::rowCount() const {
    return m_pRowList->getList().size();
}

// ---- the honour quantities ----------------------------------------------------------

int32_t Achievement::isCanGetGift(int32_t group, int32_t honourId) {
    CommData* data = panelCommData();
    const ORVL::STHonorInfo* entry = data != nullptr ? achievement::honourEntry(*data, group) : nullptr;
    if (entry == nullptr)
        return 0;
    for (const ORVL::STMyHonor& level : entry->levels)
        if (level.honorId == honourId)
            return level.awardTaken ? 0 : 1;
    return 0;
}

// Reached but unclaimed levels add nothing, nor do levels the configuration lacks. With levels
// worth 10 and 20 claimed and one worth 30 waiting, the total is 30. The sum is kept in 64 bits
// and clamped at the end.
int32_t Achievement::getTotalHonorScore() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return 0;
    int64_t total = 0;
    for (const auto& entry : data->m_mapHonorInfos) {
        for (const ORVL::STMyHonor& level : entry.second.levels) {
            ORVL::THonorCF row;
            if (level.awardTaken && config->getHonorCF(level.honorId, row) == 1)
                total += row.points;
        }
    }
    return achievement::clamp32(total);
}

// Returns the number of levels of the group and puts their highest target in top: targets 10, 50
// and 100 give 3 and 100. A group without rows gives 0 and 0. The first match sets top directly,
// so a negative target is not lost against the initial 0.
int32_t Achievement::getConfHonorCntAndMaxCnt(int32_t type, int32_t group, int32_t& top) const {
    top = 0;
    const std::vector<ORVL::THonorCF>* rows = achievement::rowsOfType(*m_pCommData, type);
    if (rows == nullptr)
        return 0;
    int32_t count = 0;
    bool any = false;
    for (const ORVL::THonorCF& row : *rows) {
        if (row.chainId != group)
            continue;
        ++count;
        top = any ? std::max(top, row.target) : row.target;
        any = true;
    }
    return count;
}

// Once as many levels are reached as are configured, the count is pinned to the top target; before
// that it is the sum of the progress parts. With two of three levels reached and parts of 30 and
// 25 it is 55. Without an entry the sum is 0.
int32_t Achievement::getMyHonorCurCnt(int32_t group) const {
    int32_t top = 0;
    const int32_t levels = getConfHonorCntAndMaxCnt(m_nCurType, group, top);
    const ORVL::STHonorInfo* entry = achievement::honourEntry(*m_pCommData, group);
    const size_t reached = entry != nullptr ? entry->levels.size() : 0;
    if (reached >= static_cast<size_t>(std::max(levels, 0)))
        return top;
    int64_t sum = 0;
    for (const ORVL::STSubIdInfo& part : entry != nullptr ? entry->progress : std::vector<ORVL::STSubIdInfo>())
        sum += part.count;
    return achievement::clamp32(sum);
}

// Walks back from the last reached level to the latest claimed one and returns its target, or 0
// when none is claimed. With 10 and 50 reached and only 10 claimed it returns 10. When the reached
// levels match the configured number it returns the top target without looking at claims.
int32_t Achievement::getMyGetCnt(int32_t group) const {
    int32_t top = 0;
    const int32_t levels = getConfHonorCntAndMaxCnt(m_nCurType, group, top);
    const ORVL::STHonorInfo* entry = achievement::honourEntry(*m_pCommData, group);
    const size_t reached = entry != nullptr ? entry->levels.size() : 0;
    if (reached >= static_cast<size_t>(std::max(levels, 0)))
        return top;
    int32_t claimed = 0;
    for (size_t i = reached; i-- > 0;) {
        if (entry->levels[i].awardTaken) {
            claimed = achievement::levelTarget(*m_pConfigManager, entry->levels[i].honorId);
            break;
        }
    }
    return claimed;
}

// The target of the first unclaimed reached level, in the order of the entry. When they are all
// claimed it is the target of the last one reached, and 0 when none is reached. creatContent tells
// the first two cases apart with isCanGetGift.
int32_t Achievement::getNotGetMinCnt(int32_t group) const {
    const ORVL::STHonorInfo* entry = achievement::honourEntry(*m_pCommData, group);
    if (entry == nullptr || entry->levels.empty())
        return 0;
    for (const ORVL::STMyHonor& level : entry->levels)
        if (!level.awardTaken)
            return achievement::levelTarget(*m_pConfigManager, level.honorId);
    return achievement::levelTarget(*m_pConfigManager, entry->levels.back().honorId);
}

// ---- showing --------------------------------------------------------------------------

void Achievement::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr || m_pStoryPlay == nullptr)
        return;
    m_nStoryArg = para->arg;
    m_nStoryArg2 = para->arg2;
    m_pStoryPlay->doStory(m_nStoryArg, m_nStoryArg2);
    // The next story request, made when a story dialog closes, then asks for the following code:
    // after (1, 1) it is (1, 2).
    ++m_nStoryArg2;
}

// Draws at once from the data already held, even if a request has just been made; the reply to 105
// draws again. Each showing goes back to the first tab.
void Achievement::showNotify() {
    SceneBase::showNotify();
    if (checkNeedRefresh(*m_pCommData, REFRESH_ACHIEVEMENT, 0))
        m_pCommData->genrequestNewAchi(true);
    refresh();
    if (AchievementTab* first = tabAt(0)) {
        upDataCheck(first);
        upDataContent();
    }
    // The baseline from which onAwardReply works out how many points a claim added.
    m_pCommData->m_nShownHonorScore = getTotalHonorScore();
}

void Achievement::refresh() {
    using namespace achievement;
    // The colours are markup inside the string, so the label depends on the rich text mode set in
    // initLists.
    const std::string text = metaTag(kTotalFontHeight, kCaptionColour) + kTotalCaption +
                             metaTag(kTotalFontHeight, kTotalColour) + std::to_string(getTotalHonorScore());
    m_pTotalText->setString(text.c_str());
}

// Also refreshes the new-honour count of each tab, not just the selected one. A tab that is not in
// the list, or null, deselects them all but leaves the current type and tab as they were.
void Achievement::upDataCheck(Component* tab) {
    const std::vector<Component*>& tabs = m_pTabList->getList();
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto* each = dynamic_cast<AchievementTab*>(tabs[i]);
        if (each == nullptr)
            continue;
        const int32_t position = static_cast<int32_t>(i) + 1;
        if (each == tab) {
            each->setSelect(true);
            m_nCurType = position;
            m_pCurTab = each;
        } else {
            each->setSelect(false);
        }
        each->setCount(m_pConfigManager->getNewHonrCnt(position));
    }
}

void Achievement::upDataContent() {
    if (m_pCurTab != nullptr)
        creatContent();
}

// Destroys the row items, so a pointer from rowAt must not be kept across this call. The view goes
// back to the top.
void Achievement::clear() {
    deleteAllListItem(*m_pRowList);
    m_pRowList->setViewPortY(0);
}

void Achievement::creatContent() {
    clear();
    const std::vector<ORVL::THonorCF>* rows = achievement::rowsOfType(*m_pCommData, m_nCurType);
    std::vector<AchievementItem*> items;
    if (rows != nullptr) {
        bool first = true;
        int32_t group = 0, notGot = 0, cur = 0, top = 0;
        bool shown = false;
        for (const ORVL::THonorCF& row : *rows) {
            // The quantities are worked out once per run of equal groups. This needs the rows of a
            // group to be adjacent; a group split in two would get two items.
            if (first || row.chainId != group) {
                first = false;
                group = row.chainId;
                notGot = getNotGetMinCnt(group);
                cur = getMyHonorCurCnt(group);
                getConfHonorCntAndMaxCnt(m_nCurType, group, top);
                shown = false;
            }
            if (shown)
                continue;
            // With targets 10, 50 and 100: nothing reached gives 0 and shows 10; 10 reached and
            // unclaimed also shows 10, through the equal case; 10 claimed shows 50; the last test
            // keeps 100 on show when everything is claimed. The first match wins, so targets have
            // to ascend within a group.
            if (notGot < row.target || (notGot == row.target && isCanGetGift(group, row.id) == 1) ||
                row.target == top) {
                auto* item = new AchievementItem(this);
                item->bindData(row, cur, top);
                items.push_back(item);
                shown = true;
            }
        }
    }
    std::sort(items.begin(), items.end(), sortAchiItem);
    for (AchievementItem* item : items)
        m_pRowList->insertListItem(item, static_cast<int>(m_pRowList->getList().size()));
    m_pRowList->updateView();
}

// Takes the first row above the claimed target, or the top row when none is left: with targets 10,
// 50 and 100 and only 10 reached and claimed it gives 50. On false, out and cur are untouched.
bool Achievement::getItemData(int32_t group, ORVL::THonorCF& out, int32_t& cur, int32_t& top) {
    const std::vector<ORVL::THonorCF>* rows = achievement::rowsOfType(*m_pCommData, m_nCurType);
    if (rows == nullptr)
        return false;
    getConfHonorCntAndMaxCnt(m_nCurType, group, top);
    const int32_t claimed = getMyGetCnt(group);
    for (const ORVL::THonorCF& row : *rows) {
        if (row.chainId != group || (row.target <= claimed && row.target != top))
            continue;
        out = row;
        cur = getMyHonorCurCnt(group);
        return true;
    }
    return false;
}

// A complete row never goes before another, even when both are complete; std::sort needs that
// strictness. Rows with equal progress have no guaranteed order.
bool sortAchiItem(AchievementItem* a, AchievementItem* b) {
    const bool aDone = a->isComplete() == 1;
    const bool bDone = b->isComplete() == 1;
    if (aDone)
        return false;
    if (bDone)
        return true;
    return a->progress() > b->progress();
}

// ---- taps -------------------------------------------------------------------------------

bool Achievement::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (source == nullptr)
        return false;
    if (auto* tab = dynamic_cast<AchievementTab*>(source)) {
        // A tap on the tab already selected also rebuilds its rows and scrolls back to the top.
        upDataCheck(tab);
        upDataContent();
        return true;
    }
    if (source == m_pRanksButton) {
        TScenePara para;
        SceneManager::getInstance()->showScene(SCENE_RANK, &para, true);
        return true;
    }
    if (source == m_pHomeButton) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    return false;
}

void Achievement::requestHonorAward(int32_t group, int32_t honourId) {
    ORVL::TGetHonorAwardParamIn in;
    // typeId carries the group, not the type of the tab.
    in.typeId = group;
    in.honorId = honourId;
    queueSceneRequest(*this, CMD_GET_ACHI_AWARD, in, true, true);
}

} // namespace tessel
