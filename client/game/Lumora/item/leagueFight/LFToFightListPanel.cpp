/*
 * Fills a pop-up with rows for the leagues whose ids it is given, under a sentence about the
 * battle's start. show stores the ids, loadPanelInfo looks up their records, sorts them and makes
 * the rows, and the panel then goes on its owner. The rows are rebuilt from nothing on each load,
 * so none stays from the city shown before. The start sentence is composed in the constructor,
 * from the clock record as it stands then.
 */
#include "LFToFightListPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "LFChallengeItem.h"
#include "LFCommGame.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace lftofightlistpanel {
constexpr int kLfChallengeTimeFont = 16;
constexpr int64_t kLfChallengeHourSeconds = 3600;
// A remainder of up to 599 seconds is at most 9 full minutes, so the minute needs a zero before
// it.
constexpr int64_t kLfChallengeOneDigitMinuteEnd = 599;
} // namespace lftofightlistpanel

using namespace lftofightlistpanel;

LFToFightListPanel::LFToFightListPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    m_pEmptyText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kEmptyBase), "空空如也");
    m_pEmptyText->setAlign(1);
    append(m_pEmptyText);
    addToRecycleList(m_pEmptyText);

    m_pTimeText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTimeBase), startSentence());
    m_pTimeText->setFontHeight(kLfChallengeTimeFont);
    m_pTimeText->setAlign(1);
    append(m_pTimeText);
    addToRecycleList(m_pTimeText);

    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

LFToFightListPanel::~LFToFightListPanel() {
    // The rows were made with new and never put on the recycle list, unlike the list itself, so
    // the panel deletes them.
    clearList();
}

std::string LFToFightListPanel::startSentence() {
    const LeagueFightTime& line = *getLeagueFightTime();
    // The cast comes before the addition, so the sum is made in 64 bits. A begin of 61200 and a
    // sign-in of 10800 give 72000, which is hour 20 with a rest of 0 and reads "20:00".
    const int64_t start = static_cast<int64_t>(line.m_nBeginSecond) + line.m_nSignDuration;
    const int64_t hour = start / kLfChallengeHourSeconds;
    const int64_t rest = start % kLfChallengeHourSeconds;
    const int64_t minute = rest / 60;
    return getChineseWeekName(line.m_nWeekDay) + std::to_string(hour) + ":" +
           (rest <= kLfChallengeOneDigitMinuteEnd ? "0" : "") + std::to_string(minute) +
           "开始外围战，随机匹配对手，最终胜利帮派获得夺城权";
}

void LFToFightListPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LFToFightListPanel::execute(int, void*) {
    return false;
}

bool LFToFightListPanel::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseTag) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    // The action counts as handled whatever its source was, not just for the close sprite.
    return true;
}

void LFToFightListPanel::show(const std::vector<std::string>& leagueIds) {
    if (m_pOwner == nullptr)
        return;
    // The ids must be stored before loadPanelInfo, which takes no argument and reads them from
    // here.
    m_vChallengerIds = leagueIds;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void LFToFightListPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// Two equal records give false both ways round, as std::sort requires. Level 5 with value 10 comes
// before level 4 with value 900.
bool LFToFightListPanel::sortChallengeList(const ORVL::TCityBattleInfo& a, const ORVL::TCityBattleInfo& b) {
    if (a.level != b.level)
        return a.level > b.level;
    return a.rankValue > b.rankValue;
}

void LFToFightListPanel::loadPanelInfo() {
    // The old rows go first, so the early returns below leave an empty list and not the previous
    // city's rows.
    clearList();
    if (m_vChallengerIds.empty()) {
        m_pEmptyText->setVisible(true);
        return;
    }
    m_pEmptyText->setVisible(false);
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    std::vector<ORVL::TCityBattleInfo> found;
    for (const std::string& id : m_vChallengerIds) {
        // A new record for each id keeps fields of the previous league out of this one.
        ORVL::TCityBattleInfo info;
        if (data->getCityBattleInfo(id, info) != 0)
            found.push_back(info);
    }
    std::sort(found.begin(), found.end(), sortChallengeList);
    for (const ORVL::TCityBattleInfo& info : found) {
        auto* row = new LFChallengeItem(m_pOwner, info);
        // Inserting at the current size appends the row, which keeps the sorted order.
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
    }
    m_pList->updateView();
}

void LFToFightListPanel::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
}

} // namespace tessel
