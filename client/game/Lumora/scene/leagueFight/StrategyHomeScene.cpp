/*
 * Drives a hub screen whose labels are built once in the constructor and then filled from two
 * sides. refresh() runs on each show and derives the sign-up count and the marker picture from the
 * shared league data, while handle() keeps the two status labels moving on a timer. Clicks arrive
 * in itemAction(), which either switches scene, toasts the sign-in window or opens the chat panel.
 * Network replies pass through execute(), which hands chat replies on to that panel while it is
 * open.
 */
#include "StrategyHomeScene.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "LFCommGame.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "ChatRoomPanel.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace strategy_home_scene {

constexpr int kFontHeight = 16;

// Builds a label on a layout place and registers it with the scene for drawing and for recycling,
// so callers keep a plain pointer and never delete it. An align of 0 leaves the label's own
// alignment untouched.
StringItem* label(StrategyHomeScene& scene, int base, bool key, int align) {
    CABase* area = panelLayoutBase(scene, StrategyHomeScene::kStudioScene, 0, base);
    StringItem* t = key ? newNormalKeyString(area, "-") : newNormalValueString(area, "-");
    // A project without the place: the label takes no room.
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    t->setFontHeight(kFontHeight);
    if (align != 0)
        t->setAlign(align);
    t->setFocusable(false);
    scene.append(t);
    scene.addToRecycleList(t);
    return t;
}

// "%02d" hours and minutes of a second of the day; the hours run past 24.
std::string clockText(int64_t second) {
    char out[48];
    // Nothing wraps at midnight: 70200 gives "19:30" and 90000 gives "25:00", so a window running
    // into the next day still ends later than it starts.
    std::snprintf(out, sizeof out, "%02lld:%02lld", static_cast<long long>(second / 3600),
                  static_cast<long long>(second % 3600 / 60));
    return out;
}

// The screen's own table: no name for a day outside 0 to 6 (the shared one says Sunday).
std::string weekName(int32_t day) {
    static const char* const kNames[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    return day >= 0 && day <= 6 ? kNames[day] : "";
}

} // namespace strategy_home_scene

StrategyHomeScene::StrategyHomeScene(CProject* project) : SceneBase(project) {
    using strategy_home_scene::label;
    setProject(project);
    loadMapScene(kStudioScene);
    if (CABase* decor = panelSceneSprite(*this, kStudioScene, kDecorTag))
        decor->setFocusable(false);
    m_pSignCountLabel = label(*this, kSignCountBase, false, 0);
    m_pStatusTitleLabel = label(*this, kStatusTitleBase, true, 1);
    m_pStatusValueLabel = label(*this, kStatusValueBase, false, 1);
    // The cast yields null when the project has no such sprite, so each use of the marker tests it
    // first.
    m_pLayoutMarker = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kLayoutMarkerTag));
    if (m_pLayoutMarker != nullptr) {
        m_pLayoutMarker->setFocusable(false);
        m_pLayoutMarker->m_bPressEffect = false;
        m_pLayoutMarker->SetSubIndex(1);
    }
    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
}

StrategyHomeScene::~StrategyHomeScene() {
    // The chat panel is not on the recycle list; the scene owns it and has to hide and delete it
    // here.
    if (m_pChatPanel != nullptr) {
        m_pChatPanel->hide();
        delete m_pChatPanel;
        m_pChatPanel = nullptr;
    }
}

void StrategyHomeScene::showMap(const TScenePara*) {}

void StrategyHomeScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void StrategyHomeScene::hideNotify() {
    SceneBase::hideNotify();
}

void StrategyHomeScene::refresh() {
    getCurrLFStatus();
    if (m_pCommData == nullptr)
        return;
    const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
    if (m_pLayoutMarker != nullptr) {
        m_pLayoutMarker->setVisible(true);
        // Picture 1 stands for a league without a declared city, picture 0 for one with at least
        // one.
        m_pLayoutMarker->SetSubIndex(league.warCities.empty() ? 1 : 0);
    }
    // Any joinStatus other than 0 counts as signed in, so 3 such entries among 40 show as "3/40".
    size_t signedIn = 0;
    for (const auto& entry : league.leaguers)
        if (entry.second.joinStatus != 0)
            ++signedIn;
    m_pSignCountLabel->setString((std::to_string(signedIn) + "/" + std::to_string(league.leaguers.size())).c_str());
}

// Joins day, start and end: weekday 6, begin 72000 and a duration of 5400 give "周六20:00-21:30".
std::string StrategyHomeScene::getSignTime() {
    const LeagueFightTime& t = *getLeagueFightTime();
    const int64_t begin = t.m_nBeginSecond;
    const int64_t end = begin + t.m_nSignDuration;
    return strategy_home_scene::weekName(t.m_nWeekDay) + strategy_home_scene::clockText(begin) + "-" +
           strategy_home_scene::clockText(end);
}

void StrategyHomeScene::showChatPopPanel() {
    // Created on first use and kept for later openings, which is why the other methods must allow
    // for a null panel.
    if (m_pChatPanel == nullptr)
        m_pChatPanel = new ChatRoomPanel(getProject(), this);
    m_pChatPanel->show(CHAT_TYPE_LEAGUE);
}

void StrategyHomeScene::handle(float dt) {
    SceneBase::handle(dt);
    m_fStatusTimer += dt;
    if (m_fStatusTimer > 1.0f) {
        getLeagueCurStatus(m_pStatusTitleLabel, m_pStatusValueLabel);
        // The timer restarts from zero instead of keeping the remainder, so the interval is
        // slightly over a second and the labels show "-" until the first one has passed.
        m_fStatusTimer = 0.0f;
    }
}

bool StrategyHomeScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto* notify = static_cast<TTransNotify*>(payload);
    // Failed replies and replies that come while the panel is closed are not forwarded.
    if (notify->code == 0 && ChatRoomPanel::isChatReply(notify->cmd) && m_pChatPanel != nullptr &&
        m_pChatPanel->isOpen())
        m_pChatPanel->execute(event, payload);
    // A forwarded chat reply is still reported as unhandled, so this scene does not claim the
    // event.
    return false;
}

bool StrategyHomeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only sprites reported by the scene itself are buttons here; their m_nType is the layout tag.
    if (item != this || sprite == nullptr)
        return false;
    SceneManager* scenes = SceneManager::getInstance();
    switch (sprite->m_nType) {
    case kBackTag:
        scenes->backScene(nullptr);
        break;
    case kJoinMemTag:
        if (getCurrLFStatus() != LF_TIME_IDLE)
            scenes->showScene(SCENE_JOIN_MEM, nullptr, true);
        else
            Toast::showText("签到时间" + getSignTime());
        break;
    // Unlike the two entries around it, this one opens in every phase, and it passes no city or
    // battle.
    case kOrderMemTag:
        scenes->showScene(SCENE_ORDER_MEM, nullptr, true);
        break;
    case kStrategyTag:
        if (getCurrLFStatus() != LF_TIME_IDLE)
            scenes->showScene(SCENE_STRATEGY_SET, nullptr, true);
        else
            Toast::showText(getSignTime() + "可以进行战斗部署");
        break;
    case kCityInfoTag:
        scenes->showScene(SCENE_CITY_INFO, nullptr, true);
        break;
    case kChatTag:
        showChatPopPanel();
        break;
    default:
        return false;
    }
    return true;
}

} // namespace tessel
