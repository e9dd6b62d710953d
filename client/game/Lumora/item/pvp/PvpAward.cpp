/*
 * Shows a season's remaining time above a list of award rows. The constructor finds the award
 * bands of the profile's season in the configuration and makes one PvpAwardItem for each. show()
 * starts a scheduled tick that rewrites the count-down label, and hide() stops it, with
 * m_bCounting recording whether it runs. The rows and the list are deleted by the panel itself,
 * the labels through the recycle list.
 */
#include "PvpAward.h"

#include "ArenaSeason.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PvpAwardItem.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kAwardCountdownKey = "季度结算倒数";
const char* const kAwardNote = "按战绩发放奖励";
const char* const kAwardCountdownStart = "00:00";
const char* const kAwardDays = "天";
const uint32_t kAwardCountdownColour = 0xFF00FF00u;
const uint32_t kAwardNoteColour = 0xFFFF0000u;
} // namespace

PvpAward::PvpAward(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    StringItem* key = panelKeyLabel(*this, kStudioScene, kCountdownKeyBase, kAwardCountdownKey, kAwardCountdownColour,
                                    kKeyFontHeight);
    key->setAlign(2);
    m_pCountdownLabel = panelValueLabel(*this, kStudioScene, kCountdownBase, kAwardCountdownStart, 0, kFactory);
    m_pCountdownLabel->setAlign(1);
    StringItem* note = panelKeyLabel(*this, kStudioScene, kNoteBase, kAwardNote, kAwardNoteColour, kKeyFontHeight);
    for (StringItem* label : {key, m_pCountdownLabel, note}) {
        label->setFocusable(false);
        addToRecycleList(label);
    }

    // Unlike the labels, the list isn't put on the recycle list: the destructor deletes it, and
    // doing both would delete it twice.
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);

    if (owner == nullptr)
        return;
    const ORVL::TConfData& conf = owner->m_pCommData->m_stConfData;
    // A season without configured bands leaves the list empty, while the labels still work.
    auto bands = conf.rankBattleAwardsBySeason.find(owner->m_pCommData->m_stProfile.pvpSeason);
    if (bands == conf.rankBattleAwardsBySeason.end())
        return;
    for (size_t i = 0; i < bands->second.size(); ++i) {
        // The row takes its project from this panel, so setProject must have run before the rows
        // are made.
        auto* row = new PvpAwardItem(this, bands->second[i]);
        m_vItems.push_back(row);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    m_pList->updateView();
}

PvpAward::~PvpAward() {
    // The tick writes to the count-down label, so it's stopped before anything is torn down. The
    // rows go next, because clearData needs the list still alive; the list itself goes last, once
    // removeAll has taken it off the panel.
    unschedule(schedule_selector(PvpAward::seasonEndCallBack));
    clearData();
    // The recycle list deletes the labels after the children list is gone.
    removeAll();
    delete m_pList;
    m_pList = nullptr;
}

void PvpAward::clearData() {
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList, m_vItems);
}

void PvpAward::show() {
    if (m_pScene == nullptr)
        return;
    // A second show() without a hide() between them must not schedule the tick again.
    if (!m_bCounting) {
        schedule(schedule_selector(PvpAward::seasonEndCallBack), kCountdownInterval);
        m_bCounting = true;
    }
    // Called once by hand, so the label is right at once instead of after the first interval.
    seasonEndCallBack(0.0f);
    showCentredOn(*this, *m_pScene);
}

void PvpAward::hide() {
    if (m_pScene == nullptr)
        return;
    unschedule(schedule_selector(PvpAward::seasonEndCallBack));
    m_bCounting = false;
    if (m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

// With a day of 86400 seconds, 93784 gives 1 day, 7384 % 86400 / 3600 = 2 hours and 184 / 60 = 3
// minutes: "01天02:03". Two digits are a minimum, so 120 days are written in full.
std::string PvpAward::countdownText(int64_t left) {
    if (left < 0)
        left = 0;
    auto twoDigits = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return twoDigits(left / ArenaSeason::kDaySeconds) + kAwardDays + twoDigits(left % ArenaSeason::kDaySeconds / 3600) +
           ":" + twoDigits(left % 3600 / 60);
}

void PvpAward::seasonEndCallBack(float) {
    if (m_pScene == nullptr)
        return;
    // The time left is worked out afresh on each tick and not counted down by one, so a late tick
    // leaves no lasting error.
    const ArenaSeason season = ArenaSeason::current(*m_pScene->m_pCommData, *m_pScene->m_pConfigManager);
    m_pCountdownLabel->setString(countdownText(season.secondsLeft()).c_str());
}

void PvpAward::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PvpAward::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool PvpAward::execute(int, void*) {
    return false;
}

} // namespace tessel
