/*
 * Shows a league's declared and held cities in a list and the battle fields of the chosen city as
 * clickable markers. m_nCurCityId is the state that ties both halves together: it outlives each
 * rebuild, and the list selection and the markers are derived from it. refresh() rebuilds both
 * halves from the shared league data, on show and after each successful league reply. handle()
 * watches the phase and asks for fresh data when it changes; a marker click is turned into a
 * layout scene, a report or a toast depending on phase, field and ownership.
 */
#include "StrategySetScene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityInfoStatus.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "FightPoint.h"
#include "LFCommGame.h"
#include "LFReportPanel.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace strategy_set_scene {

const char* const kNoCityNotice = "您的帮派当前未 宣战 或 占领 任何城池\n无法进行策略部署";
const char* const kNeedStarTail = "星以上占领该城";

// Builds a value label on a layout place and leaves its release to the recycle list. An align of 0
// keeps the label's default alignment.
StringItem* valueText(StrategySetScene& scene, int base, const char* text, int align) {
    CABase* area = panelLayoutBase(scene, StrategySetScene::kStudioScene, 0, base);
    StringItem* t = newNormalValueString(area, text);
    // A project without the place: the label takes no room.
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    if (align != 0)
        t->setAlign(align);
    t->setFocusable(false);
    scene.append(t);
    scene.addToRecycleList(t);
    return t;
}

// "%02d" hours, minutes and seconds of a span, joined by ":".
std::string clockText(int64_t left) {
    char out[64];
    // A span of 3725 seconds reads "01:02:05"; the hours are not folded into days.
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                  static_cast<long long>((left % 3600) / 60), static_cast<long long>(left % 60));
    return out;
}

// Limits a wide sum to the 32-bit range, so a value past INT32_MAX shows as INT32_MAX instead of
// wrapping to a negative number.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

// Tells whether a city is in a list at all, so that callers look up its entry in the right list
// and otherwise keep an empty one.
bool listed(const std::vector<ORVL::TCityBattleSceneInfo>& list, int32_t cityId) {
    for (const ORVL::TCityBattleSceneInfo& e : list)
        if (e.cityId == cityId)
            return true;
    return false;
}

} // namespace strategy_set_scene

// A heading row for the city list, with picture 1 above the held cities and picture 0 above the
// declared ones. It carries no city, and cityCells() skips it.
StrategyOpt::StrategyOpt(CProject* project, bool held) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleTag))) {
        title->SetSubIndex(held ? 1 : 0);
        title->m_bPressEffect = false;
    }
}

StrategyOpt::~StrategyOpt() = default;

StrategySetScene::StrategySetScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    initData();
}

// List rows and markers are not on the recycle list, so they are released here, while the list
// itself still exists.
StrategySetScene::~StrategySetScene() {
    clearCityList();
    clearScene();
}

void StrategySetScene::initData() {
    using strategy_set_scene::valueText;
    m_pCityList = new BaseList();
    m_pCityList->initBound(panelLayoutBase(*this, kStudioScene, 0, kListBase));
    append(m_pCityList);
    addToRecycleList(m_pCityList);
    m_pStarCountText = valueText(*this, kStarCountBase, "x0", 0);
    m_pNeedStarText = valueText(*this, kNeedStarBase, "", 0);
    m_pNoCityText = valueText(*this, kNoCityBase, strategy_set_scene::kNoCityNotice, 1);
    m_pNoCityText->setVisible(false);
    m_pTimeText = valueText(*this, kTimeBase, "", 1);
    m_pReportPanel = new LFReportPanel(this);
    addToRecycleList(m_pReportPanel);
    // The name label borrows the notice's layout place for its creation and is then moved and
    // sized by its own constants.
    m_pCityNameText = valueText(*this, kNoCityBase, "-", 1);
    m_pCityNameText->setPosition(kCityNameX, kCityNameY);
    m_pCityNameText->setSize(kCityNameW, kCityNameH);
    m_pCityNameText->setFrontColor(static_cast<int>(kCityNameColour));
    // Starting from the current phase keeps the first handle() from taking the opening of the
    // scene for a phase change and sending a query.
    m_nLastPhase = getCurrLFStatus();
}

void StrategySetScene::showMap(const TScenePara*) {}

void StrategySetScene::showNotify() {
    SceneBase::showNotify();
    // A city is picked only while none is chosen, so coming back to the scene keeps the player's
    // choice. Declared cities go before held ones.
    if (m_nCurCityId == 0 && m_pCommData != nullptr) {
        const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
        if (!league.warCities.empty())
            m_nCurCityId = league.warCities.front().cityId;
        else if (!league.ownedCities.empty())
            m_nCurCityId = league.ownedCities.front().cityId;
    }
    refresh();
}

void StrategySetScene::hideNotify() {
    SceneBase::hideNotify();
}

void StrategySetScene::refresh() {
    clearCityList();
    clearScene();
    refreshCityList();
    refreshScene();
}

// Collects the city rows and leaves out the headings that share the list. The pointers are good
// only until the list is next cleared.
std::vector<CityInfoStatus*> StrategySetScene::cityCells() {
    std::vector<CityInfoStatus*> cells;
    for (Component* row : m_pCityList->getList())
        if (auto* cell = dynamic_cast<CityInfoStatus*>(row))
            cells.push_back(cell);
    return cells;
}

void StrategySetScene::clearCityList() {
    if (m_pCityList == nullptr)
        return;
    deleteAllListItem(*m_pCityList);
}

// Rebuilds the rows as heading, declared cities, heading, held cities, with a placeholder cell
// wherever a group is empty. It then marks the cell of m_nCurCityId, or the first real city if no
// cell matches.
void StrategySetScene::refreshCityList() {
    clearCityList();
    // This points at a row of the former list, so it is dropped before new rows are made.
    m_pDefaultTab = nullptr;
    if (m_pCommData == nullptr)
        return;
    const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
    auto add = [this](Component* row) {
        // Inserting at the current size appends, so the order of the add() calls is the order on
        // screen.
        m_pCityList->insertListItem(row, static_cast<int>(m_pCityList->getList().size()));
    };
    auto cell = [this](const ORVL::TCityBattleSceneInfo& entry, int kind, int32_t cityId) {
        auto* c = new CityInfoStatus(getProject(), this);
        c->bindData(entry, kind, cityId);
        c->m_bClickable = true;
        // Taps on a cell come back to itemAction() of this scene.
        c->setActionListener(this);
        return c;
    };
    add(new StrategyOpt(getProject(), false));
    if (league.warCities.empty()) {
        // City id 0 marks a placeholder: it can neither become the default tab nor be chosen by a
        // tap.
        add(cell(ORVL::TCityBattleSceneInfo(), CityInfoStatus::kNoDeclared, 0));
    } else {
        for (const ORVL::TCityBattleSceneInfo& e : league.warCities) {
            CityInfoStatus* c = cell(e, CityInfoStatus::kDeclared, e.cityId);
            if (m_pDefaultTab == nullptr)
                m_pDefaultTab = c;
            add(c);
        }
    }
    add(new StrategyOpt(getProject(), true));
    if (league.ownedCities.empty()) {
        add(cell(ORVL::TCityBattleSceneInfo(), CityInfoStatus::kNoHeld, 0));
    } else {
        for (const ORVL::TCityBattleSceneInfo& e : league.ownedCities) {
            CityInfoStatus* c = cell(e, CityInfoStatus::kHeld, e.cityId);
            if (m_pDefaultTab == nullptr)
                m_pDefaultTab = c;
            add(c);
        }
    }
    // Overrides the first-city default. With declared cities 12 and 15 and 15 chosen, the default
    // starts at 12 and moves to 15 here. If a city is in both groups, the later match wins, which
    // is its held cell; refreshScene() prefers the held entry too.
    for (CityInfoStatus* c : cityCells())
        if (c->m_nCityId != 0 && c->m_nCityId == m_nCurCityId)
            m_pDefaultTab = c;
    m_pCityList->updateView();
    if (m_pDefaultTab != nullptr)
        setCurTab(m_pDefaultTab);
}

// Changes the highlight alone: exactly the given cell is selected and the others are cleared. The
// caller sets m_nCurCityId and redraws the fields.
void StrategySetScene::setCurTab(Component* cell) {
    for (CityInfoStatus* c : cityCells())
        c->setSelect(c == cell);
}

// The scene owns the markers through m_vFightPoints. Each is detached before it is deleted, so the
// scene keeps no child that is gone, and the vector is emptied so that a second call does nothing.
void StrategySetScene::clearScene() {
    for (FightPoint* point : m_vFightPoints) {
        remove(point);
        delete point;
    }
    m_vFightPoints.clear();
}

// Redraws stars, name and markers for m_nCurCityId without touching the city list, which lets a
// city cell call it from its own tap and survive.
void StrategySetScene::refreshScene() {
    clearScene();
    if (m_pCommData == nullptr)
        return;
    const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
    // Stays without areas when the city is in neither list, and the star sum is then 0.
    ORVL::TCityBattleSceneInfo entry;
    const bool held = strategy_set_scene::listed(league.ownedCities, m_nCurCityId);
    if (held)
        getCitySceneInfo(m_nCurCityId, league.ownedCities, entry);
    else if (strategy_set_scene::listed(league.warCities, m_nCurCityId))
        getCitySceneInfo(m_nCurCityId, league.warCities, entry);
    // The stars come from the configuration: summed wide and shown clamped.
    int64_t stars = 0;
    for (const auto& field : entry.areas) {
        if (field.second.state != 1)
            continue;
        ORVL::TCityBattleSceneCF row;
        // Preset so that a lookup which fills nothing in adds nothing. Two areas in state 1 worth
        // 3 and 2 stars, beside one in another state worth 4, show "x5".
        row.stars = 0;
        getCityBattleSceneCF(field.second.areaId, row);
        stars += row.stars;
    }
    m_pStarCountText->setString(("x" + std::to_string(strategy_set_scene::clamp32(stars))).c_str());
    ORVL::TCityCF city;
    // Same precaution for the city: without a configuration row the label falls back to 0 stars
    // and an empty name.
    city.captureStars = 0;
    city.name.clear();
    getCityCf(m_nCurCityId, city);
    m_pNeedStarText->setString((std::to_string(city.captureStars) + strategy_set_scene::kNeedStarTail).c_str());
    m_pCityNameText->setString(city.name.c_str());

    // With no city at all there are no fields to place; the old markers are already gone, and the
    // notice takes their room.
    if (league.warCities.empty() && league.ownedCities.empty()) {
        m_pStarCountText->setString("x0");
        m_pNoCityText->setVisible(true);
        return;
    }
    const std::vector<eFightType>& fields = getFightPoints().m_vFightTypes;
    for (size_t i = 0; i < fields.size(); ++i) {
        auto* point = new FightPoint(getProject(), fields[i], this);
        point->m_bClickable = true;
        point->setActionListener(this);
        // Field i sits on the layout place kFirstPointBase + i, so the order of the configured
        // fight types decides which marker goes where.
        point->initBound(panelLayoutBase(*this, kStudioScene, 0, kFirstPointBase + static_cast<int>(i)));
        append(point);
        // The marker is given a number counted from 1, so the first field gets 1.
        point->refresh(static_cast<int>(i) + 1, held, m_nCurCityId);
        m_vFightPoints.push_back(point);
    }
    // Takes back the notice that an earlier redraw without cities may have left showing.
    m_pNoCityText->setVisible(false);
}

// Returns 1 when the chosen city is a declared one and its outer field has state 1, otherwise 0. A
// held city that is not also declared gives 0, so callers test for holding separately.
int StrategySetScene::checkWinWWZ() {
    if (m_pCommData == nullptr)
        return 0;
    ORVL::TCityBattleSceneInfo entry;
    if (strategy_set_scene::listed(m_pCommData->m_stCityBattleLeague.warCities, m_nCurCityId))
        getCitySceneInfo(m_nCurCityId, m_pCommData->m_stCityBattleLeague.warCities, entry);
    auto it = entry.areas.find(FIGHT_TYPE_OUTER);
    return it != entry.areas.end() && it->second.state == 1 ? 1 : 0;
}

void StrategySetScene::onResquestCityBattleLeagueInfo() {
    if (m_pCommData == nullptr)
        return;
    // One query a server second and phase: in a bout's last second each answer's
    // redraw makes the counting markers anew, and each would ask again at once while
    // the server answers, until the bout ends.
    const int64_t now = m_pCommData->getServerNow();
    const int32_t phase = getCurrLFStatus();
    // Both values must match for a query to be dropped; a phase change within the same second
    // still gets its own query.
    if (now == m_llLastAskSecond && phase == m_nLastAskPhase)
        return;
    // Noted before sending, so a repeated call in this second is already caught while the answer
    // is pending.
    m_llLastAskSecond = now;
    m_nLastAskPhase = phase;
    ORVL::TCityBattleLeagueInfoIn in;
    in.leagueId = std::to_string(m_pCommData->m_stProfile.leagueSelf.leagueId);
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_BATTLE_LEAGUE_INFO, in, true);
}

// Recomputes the time line on each call and asks for new league data once per phase change.
void StrategySetScene::handle(float dt) {
    SceneBase::handle(dt);
    if (m_pCommData == nullptr)
        return;
    // Server time is used, so the count-down does not depend on the device's clock.
    const tm now = timeToStr(m_pCommData->getServerNow());
    const int64_t second = lfSecondOfDay(now);
    const int phase = getCurrLFStatus();
    const LeagueFightTime& t = *getLeagueFightTime();
    // With a begin of 72000 and a sign duration of 3600 the sign phase ends at 75600; at second
    // 75000 the line starts with "00:10:00". The layout phase counts to that end plus its own
    // duration.
    const int64_t signEnd = static_cast<int64_t>(t.m_nBeginSecond) + t.m_nSignDuration;
    std::string line;
    if (phase == LF_TIME_SIGN)
        line = strategy_set_scene::clockText(signEnd - second) + "后进行 外围战 ，请在开战前布阵好出战队伍";
    else if (phase == LF_TIME_LAYOUT)
        line = strategy_set_scene::clockText(signEnd + t.m_nLayoutDuration - second) +
               "后进行 城内战 ，请在开战前布阵好各区域出战队伍";
    else if (phase >= LF_TIME_ALLEY && phase <= LF_TIME_HALL)
        line = "城内战进行中...";
    else
        line = "帮战结束";
    m_pTimeText->setString(line.c_str());
    // Storing the phase after the query keeps the following frames quiet until it changes again.
    // Without league data the method returns earlier, so a change is noticed once the data is
    // there.
    if (phase != m_nLastPhase) {
        onResquestCityBattleLeagueInfo();
        m_nLastPhase = phase;
    }
}

bool StrategySetScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    // From here on every network reply counts as handled, whichever command it answers.
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    if (notify.cmd == CMD_BATTLE_LEAGUE_INFO) {
        if (notify.code != 0) {
            showErrorDialog(notify.code);
        } else {
            // Replaces all cells and markers, so no pointer to one may be kept across a reply; the
            // chosen city is found again by its id.
            refresh();
        }
    }
    // The report panel's queries are cached by the reply handler; the panel reads
    // them when next opened or clicked.
    return true;
}

// Chooses between the layout scene, the report panel and a toast. The text is set ahead of the
// choice and matters only if the result stays a toast. m_pCommData must not be null, which
// itemAction() checks.
void StrategySetScene::onFightPointClicked(FightPoint& point) {
    // Shared before the decision, so the chosen city is recorded even when the click ends in a
    // toast.
    m_pCommData->m_nCityBattleCityId = m_nCurCityId;
    const int field = point.m_nFightType;
    const int32_t city = point.m_nCityId;
    const int phase = getCurrLFStatus();
    enum { kLayout, kReport, kToast } what = kToast;
    const char* text = "不能布阵";
    switch (phase) {
    case LF_TIME_IDLE:
        text = "帮派签到时间无法布阵";
        break;
    case LF_TIME_SIGN:
        // While signing is on, a league that holds the city may lay out every field but the outer
        // one, and a league that does not may lay out the outer one alone.
        if (point.m_bHeld) {
            what = field == FIGHT_TYPE_OUTER ? kToast : kLayout;
            text = "少侠你已经占领了该城池，无法布阵外围战";
        } else {
            what = field == FIGHT_TYPE_OUTER ? kLayout : kToast;
            text = "城内战不能布阵";
        }
        break;
    case LF_TIME_LAYOUT:
        // By now the outer battle is past and has a report. The other fields open to the holder,
        // or to a league that won the outer field of its declared city.
        if (field == FIGHT_TYPE_OUTER)
            what = kReport;
        else if (point.m_bHeld || checkWinWWZ() == 1)
            what = kLayout;
        else
            text = "您的帮派未获得该城的夺城权";
        break;
    case LF_TIME_ALLEY:
    case LF_TIME_TOWER:
    case LF_TIME_STREET:
    case LF_TIME_HALL:
        // Field k is fought in phase k + 1: earlier fields have reports, later ones wait.
        if (field + 1 < phase)
            what = kReport;
        else if (field + 1 == phase)
            text = "请少侠耐心等待，交战中...";
        else
            text = "对峙中...";
        break;
    default:
        break;
    }
    if (what == kLayout) {
        TScenePara para;
        // The layout scene receives the city and the field in these two arguments.
        para.arg = city;
        para.arg2 = field;
        SceneManager::getInstance()->showScene(SCENE_ORDER_MEM, &para, true);
    } else if (what == kReport) {
        m_pReportPanel->show(city, field);
    } else {
        Toast::showText(text);
    }
}

bool StrategySetScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // An item equal to the scene means one of its own sprites; the back button is the one acted
    // on.
    if (item == this) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite != nullptr && sprite->m_nType == kBackTag) {
            SceneManager::getInstance()->backScene(nullptr);
            return true;
        }
        return false;
    }
    // The marker itself, or one of its pictures on the marker.
    auto* point = dynamic_cast<FightPoint*>(item);
    if (point == nullptr && item == nullptr)
        point = dynamic_cast<FightPoint*>(source);
    // A marker click is consumed even without league data, in which case nothing opens.
    if (point != nullptr) {
        if (m_pCommData != nullptr)
            onFightPointClicked(*point);
        return true;
    }
    if (item != nullptr)
        return false;
    auto* cell = dynamic_cast<CityInfoStatus*>(source);
    // A tap on a cell's picture counts for its cell.
    if (cell == nullptr) {
        if (auto* picture = dynamic_cast<CityInfoPicture*>(source))
            cell = picture->m_pCell;
    }
    // Placeholder cells have id 0 and are ignored, so m_nCurCityId cannot be reset to no city by a
    // tap.
    if (cell == nullptr || cell->m_nCityId == 0)
        return false;
    // The id has to be set before refreshScene(), which reads it for stars, name and markers.
    m_nCurCityId = cell->m_nCityId;
    setCurTab(cell);
    refreshScene();
    return true;
}

} // namespace tessel
