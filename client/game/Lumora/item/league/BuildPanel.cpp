/*
 * Shows one league building's level, effects, upgrade conditions and costs, or the running
 * upgrade's countdown, and sends taps to the owner scene. init copies the building and its level
 * rows out of CommData; refresh then redraws from those copies through setHallInfo or
 * setBuildInfo, both of which end in setUpgradeState. A scheduled updateTimer advances the bar and
 * asks for new league data when the time is up. A tap goes through canUpgrade or canUpspeed to the
 * LeagueUpgradeHost's doUpgrade. After new league data arrives, init has to run again, since
 * refresh alone redraws the old copy.
 */
#include "BuildPanel.h"

#include <algorithm>
#include <climits>
#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "EnergyBar.h"
#include "LeagueCommon.h"
#include "LeagueUpgradeHost.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace BuildPanelLocal {

const int kRichFont = 18;
const int64_t kKeyColour = 0xFFFFED9BLL;
const int64_t kValueColour = 0xFFFFFFFFLL;
const int64_t kNextColour = 0xFF00FF00LL;
const uint32_t kHintColour = 0xFFFF9933u;
const int kTimerFont = 16;
const int kMarkGap = 5;
const int kBarLift = 5;

// Accepts null because buttons and decorations missing from the scene are stored as null pointers.
void showIt(Component* c, bool on) {
    if (c != nullptr)
        c->setVisible(on);
}
// Narrows 64-bit sums such as level + 1, so INT32_MAX + 1 stays at INT32_MAX instead of turning
// negative.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}
// A label run and a value run of the label markup.
std::string effect(const std::string& label, const std::string& value, int64_t valueColour) {
    return metaTag(kRichFont, kKeyColour) + label + metaTag(kRichFont, valueColour) + value;
}
const char* const kHallOthers = "石场/石库/木场/木材库/练功房";

} // namespace BuildPanelLocal

// The project is set before the scene is loaded and initItem looks its sprites up in that scene,
// so this order matters. Without an owner there is neither project nor data, and the methods below
// treat missing data as nothing owned.
BuildPanel::BuildPanel(SceneBase* owner) : m_pOwner(owner) {
    if (owner != nullptr) {
        setProject(owner->getProject());
        m_pCommData = owner->m_pCommData;
    }
    loadMapScene(kStudioScene, true);
    initItem();
    m_pScheduler->scheduleSelector(schedule_selector(BuildPanel::updateTimer), this, 1.0f, false);
}

// The scheduler holds this panel as a target, so the timer is cancelled here; otherwise it would
// call into a destroyed object.
BuildPanel::~BuildPanel() {
    m_pScheduler->unscheduleAllForTarget(this);
}

// Creates every label, the bar and the marks once; later redraws change only their text, position
// and visibility. Several share a place: the speed hint lies on the first cost line, and the bar
// and timer on the third. setUpgradeState therefore shows either the costs or the countdown.
void BuildPanel::initItem() {
    using namespace BuildPanelLocal;
    const auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    const auto add = [this](StringItem* text) {
        text->setFocusable(false);
        append(text);
        addToRecycleList(text);
        return text;
    };
    const auto button = [this](int tag) {
        auto* b = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
        if (b != nullptr)
            b->registerItemActionCallback(this, itemaction_selector(BuildPanel::doUpgrade));
        return b;
    };
    m_pUpgradeBtn = button(kUpgradeTag);
    m_pSpeedUpBtn = button(kSpeedUpTag);
    for (int tag = kUpgradingDecoTag; tag <= kSpeedDecoTag; ++tag) {
        auto* deco = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
        if (deco != nullptr) {
            deco->m_bPressEffect = false;
            deco->m_bClickable = false;
        }
        // Decorations are stored by their distance from kUpgradingDecoTag, the same sum showDeco
        // uses. A missing one stays null.
        m_pDecos[tag - kUpgradingDecoTag] = deco;
    }

    m_pLevelText = add(newNormalKeyString(base(kLevelBase), "1级"));
    m_pNextLevelText = add(newNormalValueString(base(kNextLevelBase), "2级"));
    m_pConditionText = add(newNormalKeyString(base(kConditionBase), ""));
    for (int i = 0; i < 3; ++i)
        m_pCostTexts[i] = add(newNormalKeyString(base(kFirstCostBase + i), ""));
    for (int i = 0; i < 6; ++i) {
        // Slots 0 to 2 hold the present level's effects and 3 to 5 the next level's: i = 4 gives
        // kFirstNextEffectBase + 1, the middle line of the second group.
        const int id = i < 3 ? kFirstEffectBase + i : kFirstNextEffectBase + i - 3;
        m_pEffectTexts[i] = add(newNormalKeyString(base(id), ""));
        m_pEffectTexts[i]->setSupportRichTxt(true);
    }
    m_pSpeedHint = add(newNormalKeyString(base(kFirstCostBase), "使用加速直接完成升级"));
    m_pSpeedHint->setFrontColor(kHintColour);
    m_pSpeedHint->setAlign(2);

    CABase* barPlace = base(kFirstCostBase + 2);
    // Without the layout place the bar has no size and sits at the origin.
    const int barX = barPlace != nullptr ? barPlace->getX() : 0;
    const int barY = barPlace != nullptr ? barPlace->getY() - kBarLift : 0;
    const int barW = barPlace != nullptr ? barPlace->getWidth() : 0;
    const int barH = barPlace != nullptr ? barPlace->getHeight() : 0;
    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pBar->setImages(images);
    m_pBar->setBarSize(barW, barH, 0, 0, 0);
    m_pBar->setPosition(barX, barY);
    m_pBar->setValTextVisible(false);
    m_pBar->setFocusable(false);
    append(m_pBar);
    addToRecycleList(m_pBar);

    m_pTimerText = add(newNormalKeyString(barPlace, "0天0:0:0"));
    // Placed again after creation, so that the text gets the same lift as the bar it lies on.
    m_pTimerText->setPosition(barX, barY);
    m_pTimerText->setAlign(1);
    m_pTimerText->setFontHeight(kTimerFont);

    // Mark 0 belongs to the condition line and marks 1 to 3 to the cost lines. An empty sprite
    // replaces a missing picture, so placeMark needs no null test.
    for (CSprite*& mark : m_pMarks) {
        mark = copyProjectSprite(getProject(), kMarkObject);
        if (mark == nullptr)
            mark = new CSprite(nullptr);
        mark->setFocusable(false);
        mark->m_bClickable = false;
        mark->m_bPressEffect = false;
        mark->setVisible(false);
        append(mark);
        addToRecycleList(mark);
    }
}

// Server time in seconds: the stored offset plus the device clock, which is divided down from
// milliseconds. With an offset of 30 and a clock of 5999 ms the result is 30 + 5 = 35. Without
// data it is 0.
int64_t BuildPanel::serverNow() const {
    if (m_pCommData == nullptr)
        return 0;
    return m_pCommData->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
}

// The row for the building's present level, or null when the configuration has none. The pointer
// leads into m_mapLevels, so do not keep it across init, which clears that map.
const ORVL::TLeagueBuildingCF* BuildPanel::currentRow() const {
    auto it = m_mapLevels.find(m_stBuilding.level);
    return it != m_mapLevels.end() ? &it->second : nullptr;
}

// kDefaultSeconds is used when the present level has no row, so the countdown still has a length.
int64_t BuildPanel::duration() const {
    const ORVL::TLeagueBuildingCF* row = currentRow();
    return row != nullptr ? row->upgradeSeconds : kDefaultSeconds;
}

void BuildPanel::showDeco(int tag, bool on) {
    BuildPanelLocal::showIt(m_pDecos[tag - kUpgradingDecoTag], on);
}

// Starts from a level 1 building with no rows, so a building the league does not hold yet still
// shows something sensible and nothing of the previous building remains. The league row is looked
// up by this building's level, which is meaningful for the hall, the one building whose effects
// read it.
void BuildPanel::init(int buildingId) {
    m_nBuildingId = buildingId;
    m_stBuilding = ORVL::TLeagueBuildingDb();
    m_stBuilding.buildingId = buildingId;
    m_stBuilding.level = 1;
    m_mapLevels.clear();
    m_stLeagueRow = ORVL::TLeagueCF();
    if (m_pCommData != nullptr) {
        const auto& buildings = m_pCommData->m_stLeagueData.buildings;
        auto own = buildings.find(buildingId);
        if (own != buildings.end())
            m_stBuilding = own->second;
        const auto& rows = m_pCommData->m_stConfData.leagueBuildings;
        auto levels = rows.find(buildingId);
        if (levels != rows.end())
            m_mapLevels = levels->second;
        const auto& leagues = m_pCommData->m_stConfData.leagues;
        auto row = leagues.find(m_stBuilding.level);
        if (row != leagues.end())
            m_stLeagueRow = row->second;
    }
    // The number of rows serves as the highest level, which relies on rows running from 1 without
    // gaps: ten rows mean a maximum of 10.
    m_nMaxLevel = static_cast<int32_t>(m_mapLevels.size());
    refresh();
}

// Hides the condition, cost lines and marks first, because the branches below show again just
// those they fill; a building with one cost would otherwise keep the old second and third lines.
void BuildPanel::refresh() {
    using BuildPanelLocal::showIt;
    const int32_t level = m_stBuilding.level;
    // One line each: a level too wide in decimal is shortened, not wrapped over the lines below.
    setFittedNumbers(m_pLevelText, "", {level}, "级");
    if (level < m_nMaxLevel) {
        setFittedNumbers(m_pNextLevelText, "", {level + 1}, "级");
    } else {
        setFittedText(m_pNextLevelText, {"无"});
    }
    showIt(m_pConditionText, false);
    for (StringItem* line : m_pCostTexts)
        showIt(line, false);
    for (CSprite* mark : m_pMarks)
        showIt(mark, false);
    if (m_nBuildingId == ORVL::LEAGUE_MAINCITY_BUILDING)
        setHallInfo();
    else
        setBuildInfo();
    // Chosen last, because setUpgradeState may run updateTimer, which can clear the start time.
    showIt(m_pUpgradeBtn, !upgrading());
    showIt(m_pSpeedUpBtn, upgrading());
}

void BuildPanel::setHallInfo() {
    setHallEffect();
    setUpgradeState();
}

void BuildPanel::setBuildInfo() {
    setBuildEffect();
    setUpgradeState();
}

// Picks one of three displays: the countdown while upgrading below the highest level, the
// condition and costs when idle below it, or a notice at the highest level. Each branch sets the
// bar, hint, timer and decorations explicitly, since any of the other two may have been on screen
// before.
void BuildPanel::setUpgradeState() {
    using BuildPanelLocal::showIt;
    const int32_t level = m_stBuilding.level;
    if (level < m_nMaxLevel && upgrading()) {
        showIt(m_pConditionText, false);
        for (StringItem* line : m_pCostTexts)
            showIt(line, false);
        for (CSprite* mark : m_pMarks)
            showIt(mark, false);
        showDeco(kIdleDecoTag, false);
        showDeco(kSpeedDecoTag, true);
        showIt(m_pBar, true);
        showIt(m_pSpeedHint, true);
        showIt(m_pTimerText, true);
        showDeco(kUpgradingDecoTag, true);
        // Fills the bar and the time at once instead of leaving old values until the next tick.
        updateTimer(0.0f);
    } else if (level < m_nMaxLevel) {
        setUpgradeConditionStr(level, m_pConditionText, -1);
        // Stops at three costs, the number of cost lines, or earlier when the row lists fewer.
        // Without a row the lines stay as refresh left them, hidden.
        if (const ORVL::TLeagueBuildingCF* row = currentRow())
            for (size_t entry = 0; entry < 3 && entry < row->upgradeCosts.size(); ++entry)
                setUpgradeConditionStr(level, m_pCostTexts[entry], static_cast<int>(entry));
        showDeco(kIdleDecoTag, true);
        showDeco(kSpeedDecoTag, false);
        showIt(m_pBar, false);
        showIt(m_pSpeedHint, false);
        showIt(m_pTimerText, false);
        showDeco(kUpgradingDecoTag, false);
    } else {
        showIt(m_pConditionText, false);
        // The first cost line carries the notice, as no costs apply here.
        m_pCostTexts[0]->setString("不可再升级");
        showIt(m_pCostTexts[0], true);
        showIt(m_pCostTexts[1], false);
        showIt(m_pCostTexts[2], false);
        for (CSprite* mark : m_pMarks)
            showIt(mark, false);
        showIt(m_pUpgradeBtn, true);
        showIt(m_pSpeedUpBtn, false);
        showIt(m_pBar, false);
        showIt(m_pSpeedHint, false);
        showIt(m_pTimerText, false);
        showDeco(kIdleDecoTag, true);
        showDeco(kSpeedDecoTag, false);
        showDeco(kUpgradingDecoTag, false);
    }
}

// The hall has three effects, so all six lines are in use. Present values come from the league row
// copied by init, while the next level's are read from CommData at each redraw.
void BuildPanel::setHallEffect() {
    using namespace BuildPanelLocal;
    showDeco(kHallDecoTag, true);
    const ORVL::TLeagueCF& now = m_stLeagueRow;
    const char* labels[3] = {"帮派人数上限", "其他建筑等级上限", "满汉全席体力回复"};
    const int32_t values[3] = {now.memberLimit, now.otherBuildingsMaxLevel, now.feastStamina};
    for (int i = 0; i < 3; ++i) {
        m_pEffectTexts[i]->setString(effect(labels[i], std::to_string(values[i]), kValueColour).c_str());
        showIt(m_pEffectTexts[i], true);
    }
    const int32_t level = m_stBuilding.level;
    if (level < m_nMaxLevel) {
        ORVL::TLeagueCF next;
        const bool hasNext = m_pCommData != nullptr && m_pCommData->getLeagueCF(level + 1, next) == 1;
        const int32_t nextValues[3] = {next.memberLimit, next.otherBuildingsMaxLevel, next.feastStamina};
        for (int i = 0; i < 3; ++i) {
            if (hasNext)
                m_pEffectTexts[3 + i]->setString(effect(labels[i], std::to_string(nextValues[i]), kNextColour).c_str());
            // Without the next level's row there is nothing to promise.
            showIt(m_pEffectTexts[3 + i], hasNext);
        }
    } else {
        // The notice takes the middle of the three next-level lines, and the lines around it are
        // hidden.
        m_pEffectTexts[4]->setString("已达最大等级");
        showIt(m_pEffectTexts[3], false);
        showIt(m_pEffectTexts[4], true);
        showIt(m_pEffectTexts[5], false);
    }
}

// Other buildings have a single effect, shown in the middle line of each group: slot 1 for now and
// slot 4 for the next level. The outer lines are hidden, as the hall may have filled them.
void BuildPanel::setBuildEffect() {
    using namespace BuildPanelLocal;
    showDeco(kHallDecoTag, false);
    for (int i : {0, 2, 3, 5})
        showIt(m_pEffectTexts[i], false);
    const int32_t level = m_stBuilding.level;
    // Turns a row into effect text according to the building id. Building 6 uses the level itself
    // as its value, so at level 4 it shows 4 now and 5 next; an id outside 2 to 6 gives an empty
    // line.
    const auto line = [this](const ORVL::TLeagueBuildingCF& row, int32_t atLevel, int64_t colour) {
        switch (m_nBuildingId) {
        case 2:
            return effect("每10分钟产出玄武石", std::to_string(row.outputPer10Min) + "个", colour);
        case 3:
            return effect("玄武石存储上限", std::to_string(row.storageLimit) + "个", colour);
        case 4:
            return effect("每10分钟产出沉香木", std::to_string(row.outputPer10Min) + "个", colour);
        case 5:
            return effect("沉香木存储上限", std::to_string(row.storageLimit) + "个", colour);
        case 6:
            return effect("帮派心法等级上限", std::to_string(atLevel) + "级", colour);
        default:
            return std::string();
        }
    };
    const ORVL::TLeagueBuildingCF* row = currentRow();
    if (row != nullptr)
        m_pEffectTexts[1]->setString(line(*row, level, kValueColour).c_str());
    showIt(m_pEffectTexts[1], row != nullptr);
    if (level < m_nMaxLevel) {
        auto next = m_mapLevels.find(level + 1);
        if (next != m_mapLevels.end())
            m_pEffectTexts[4]->setString(line(next->second, level + 1, kNextColour).c_str());
        showIt(m_pEffectTexts[4], next != m_mapLevels.end());
    } else {
        m_pEffectTexts[4]->setString("已达最大等级");
        showIt(m_pEffectTexts[4], true);
    }
}

// Puts a mark just after the line's text, so set the text first: its width is measured here. A
// line at x 100 with 80 units of text and dx 5 gets its mark at 185. Sub-index 0 means met and 1
// means not met.
void BuildPanel::placeMark(CSprite* mark, StringItem* line, int dx, bool met) {
    const char* shown = line->getString() != nullptr ? line->getString() : "";
    const int width = line->getGBKStringWidth(shown, static_cast<unsigned>(line->getFontHeight()));
    mark->setPosition(line->getX() + width + dx, line->getY());
    mark->SetSubIndex(met ? 0 : 1);
    mark->setVisible(true);
}

// Fills one requirement line and its mark. A negative entry stands for the building-level
// condition, and 0 to 2 select a cost of the present row; an entry the row lacks leaves its line
// untouched.
void BuildPanel::setUpgradeConditionStr(int level, StringItem* line, int entry) {
    if (line == nullptr)
        return;
    // Widened so that adding or subtracting 1 cannot overflow at the ends of the 32-bit range.
    const int64_t lv = level;
    if (entry < 0) {
        bool met = false;
        int dx = 0;
        if (m_nBuildingId == ORVL::LEAGUE_MAINCITY_BUILDING) {
            // The hall asks the other buildings to be at most one level behind: at hall level 5
            // they need level 4. The text never names a level below 1.
            line->setString(
                (std::string(BuildPanelLocal::kHallOthers) + std::to_string(std::max<int64_t>(lv - 1, 1)) + "级")
                    .c_str());
            met = getBuildCondition(BuildPanelLocal::clamp32(lv - 1));
        } else {
            // Any other building needs the hall one level ahead: going from 3 to 4 takes a hall of
            // level 4.
            line->setString(("议事厅" + std::to_string(lv + 1) + "级").c_str());
            met = getBuildCondition(BuildPanelLocal::clamp32(lv + 1));
            dx = BuildPanelLocal::kMarkGap;
        }
        line->setVisible(true);
        placeMark(m_pMarks[0], line, dx, met);
        return;
    }
    const ORVL::TLeagueBuildingCF* row = currentRow();
    if (row == nullptr || entry > 2 || static_cast<size_t>(entry) >= row->upgradeCosts.size())
        return;
    const ORVL::TLeagueItemInfoDb& cost = row->upgradeCosts[static_cast<size_t>(entry)];
    line->setString(
        (std::string("消耗") + leagueResourceName(cost.resourceType) + std::to_string(cost.amount)).c_str());
    line->setVisible(true);
    // Without league data a cost counts as not met.
    const bool met =
        m_pCommData != nullptr && leagueResourceStock(m_pCommData->m_stLeagueData, cost.resourceType) >= cost.amount;
    placeMark(m_pMarks[1 + entry], line, BuildPanelLocal::kMarkGap, met);
}

// For the hall, true when no other building the league holds is below the level; buildings absent
// from the map are not counted, so an empty map passes. For any other building the hall must be
// present and at or above the level.
bool BuildPanel::getBuildCondition(int level) {
    if (m_pCommData == nullptr)
        return false;
    const auto& buildings = m_pCommData->m_stLeagueData.buildings;
    if (m_nBuildingId == ORVL::LEAGUE_MAINCITY_BUILDING) {
        for (const auto& entry : buildings)
            if (entry.first != ORVL::LEAGUE_MAINCITY_BUILDING && entry.second.level < level)
                return false;
        return true;
    }
    auto hall = buildings.find(ORVL::LEAGUE_MAINCITY_BUILDING);
    return hall != buildings.end() && hall->second.level >= level;
}

// Tests the same levels and costs that setUpgradeConditionStr marks, so change both together or
// the marks and the tap will disagree. However many requirements fail, a single toast is shown.
bool BuildPanel::canUpgrade() {
    const int64_t level = m_stBuilding.level;
    if (level >= m_nMaxLevel) {
        Toast::showText("当前已达最大等级");
        return false;
    }
    bool ok = m_nBuildingId == ORVL::LEAGUE_MAINCITY_BUILDING ? getBuildCondition(BuildPanelLocal::clamp32(level - 1))
                                                              : getBuildCondition(BuildPanelLocal::clamp32(level + 1));
    if (const ORVL::TLeagueBuildingCF* row = currentRow())
        for (const ORVL::TLeagueItemInfoDb& cost : row->upgradeCosts)
            if (m_pCommData == nullptr ||
                leagueResourceStock(m_pCommData->m_stLeagueData, cost.resourceType) < cost.amount)
                ok = false;
    if (!ok)
        Toast::showText("没达到升级条件");
    return ok;
}

// A missing row or an empty price list means nothing to pay, so the answer is true. Otherwise the
// first price the stock cannot cover shows the toast and ends the check.
bool BuildPanel::canUpspeed() {
    const ORVL::TLeagueBuildingCF* row = currentRow();
    if (row == nullptr || row->speedUpCosts.empty())
        return true;
    for (const ORVL::TLeagueItemInfoDb& price : row->speedUpCosts) {
        if (m_pCommData == nullptr ||
            leagueResourceStock(m_pCommData->m_stLeagueData, price.resourceType) < price.amount) {
            Toast::showText("没达到加速条件");
            return false;
        }
    }
    return true;
}

// Serves both buttons and decides by the building's state, not by the sender. The host is called
// even when the check failed, with the result as its first argument, so the host must look at that
// flag before sending anything.
bool BuildPanel::doUpgrade(XAPPNode*, XAPPNode*) {
    auto* host = dynamic_cast<LeagueUpgradeHost*>(m_pOwner);
    if (m_pOwner != nullptr)
        m_pOwner->playClickSound();
    if (host == nullptr)
        return true;
    if (!upgrading()) {
        const bool can = canUpgrade();
        host->doUpgrade(can, false, 0, 1);
        return true;
    }
    const ORVL::TLeagueBuildingCF* row = currentRow();
    // The cost is worked out from the start time, the length, the server's present time and the
    // row's prices; without a row the price list is empty.
    const int32_t cost = leagueSpeedUpCost(m_stBuilding.upgradeStartTime, duration(), serverNow(),
                                           row != nullptr ? row->speedUpCosts : std::vector<ORVL::TLeagueItemInfoDb>());
    const bool can = canUpspeed();
    m_stEndQuery.restart();
    host->doUpgrade(can, true, cost, 1);
    return true;
}

// Runs on every scheduler tick and also directly from setUpgradeState with dt 0. It does nothing
// while no upgrade is running.
void BuildPanel::updateTimer(float dt) {
    if (!upgrading())
        return;
    const int64_t length = duration();
    // Summed in 64 bits. A start at 1000 with a length of 600 and a present time of 1200 leaves
    // 400 seconds, so the bar shows 200 of 600.
    const int64_t remaining = static_cast<int64_t>(m_stBuilding.upgradeStartTime) + length - serverNow();
    if (remaining > 0) {
        m_pBar->setMaxAndCurVal(BuildPanelLocal::clamp32(length), BuildPanelLocal::clamp32(length - remaining));
        m_pTimerText->setString(leagueCountDownText(remaining).c_str());
        return;
    }
    // A redraw (dt 0) is no tick, so the queries stay apart however often replies redraw.
    if (m_stEndQuery.due(dt > 0.0f)) {
        if (auto* host = dynamic_cast<LeagueUpgradeHost*>(m_pOwner))
            host->onRequestQureyMyLeague();
        m_pTimerText->setVisible(false);
        // Clears the start in this panel's copy only; the league data in CommData is unchanged,
        // and init reads it again.
        m_stBuilding.upgradeStartTime = 0;
    }
}

bool BuildPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
