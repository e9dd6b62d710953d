/*
 * Draws one team art's row and keeps it in one of three states: top level, upgrade running, or
 * waiting for an upgrade. The constructor creates the items for all three states once, and
 * bindData copies the league record into the fields and shows the set that fits. A start time of 0
 * means that no upgrade runs; bindData, doUpgrade and drawTimer all branch on it. Clicks are
 * judged by canUpgrade and passed to the host, while a one-second timer redraws the count-down
 * and, once it has run out, asks the host to fetch the league again.
 */
#include "LeagueSectsItem.h"

#include <algorithm>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "ConfLeague.h"
#include "EnergyBar.h"
#include "LeagueCommon.h"
#include "LeagueDb.h"
#include "LeagueUpgradeHost.h"
#include "PanelLayout.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace LeagueSectsItemLocal {
const int kRichFont = 18;
const int kSmallFont = 16;
const uint32_t kTitleColour = 0xFFFF9933u;
const int64_t kKeyColour = 4294962587;   // 0xFFFFED9B
const int64_t kWhiteColour = 4294967295; // 0xFFFFFFFF
const int kLineGap = 5;
// The widest texts the marks stand after, so every row's marks line up.
const char* const kConditionWidest = "练功房10级以上";
const char* const kCostWidest = "消耗帮派资金400000";

void place(Component* item, int x, int y) {
    if (item != nullptr)
        item->setPosition(x, y);
}

void setShown(Component* item, bool shown) {
    if (item != nullptr)
        item->setVisible(shown);
}

// A label over the element moved down by steps of its height + 5.
StringItem* movedLabel(StringItem* label, CABase* element, int steps) {
    // One step is the element's height plus the gap: over an element 20 high, one step moves the
    // label down by 25.
    if (label != nullptr && element != nullptr)
        label->setPosition(label->getX(), label->getY() + steps * (element->getHeight() + kLineGap));
    return label;
}
} // namespace LeagueSectsItemLocal

LeagueSectsItem::LeagueSectsItem(StudioWindow* owner) : m_pOwner(owner) {
    using namespace LeagueSectsItemLocal;
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    // Puts a new label on the recycle list and hands it back, so creation and registration fit in
    // one assignment.
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    m_pLevelText = keep(panelValueLabel(*this, kStudioScene, kLevelBase, "等级0/10", kFactory, kSmallFont));
    m_pLevelText->setAlign(1);
    m_pValueTitle =
        keep(panelValueLabel(*this, kStudioScene, kValueTitleBase, "心法修炼重数上限", kTitleColour, kFactory));
    m_pValueTitle->setAlign(1);
    m_pValueTitle->setSupportRichTxt(true);
    m_pValueText = keep(panelValueLabel(*this, kStudioScene, kValueBase, "0", kFactory, kFactory));
    m_pValueText->setAlign(1);
    m_pNextValueText = keep(panelValueLabel(*this, kStudioScene, kNextValueBase, "1", kFactory, kFactory));
    m_pNextValueText->setAlign(1);
    m_pConditionText = keep(panelValueLabel(*this, kStudioScene, kConditionBase, "练功房-级以上", kFactory, kFactory));
    m_pConditionText->setSupportRichTxt(true);
    // The second cost line, the upgrading text and the bar are all placed relative to this
    // element. It may be null, in which case the labels stay where they were made and the bar is
    // neither sized nor moved.
    CABase* costPlace = panelLayoutBase(*this, kStudioScene, 0, kCostBase);
    m_pCostText1 = keep(panelValueLabel(*this, kStudioScene, kCostBase, "消耗帮派资金-", kFactory, kFactory));
    m_pCostText1->setSupportRichTxt(true);
    m_pCostText2 = keep(
        movedLabel(panelValueLabel(*this, kStudioScene, kCostBase, "消耗帮派资金-", kFactory, kFactory), costPlace, 1));
    m_pCostText2->setSupportRichTxt(true);
    m_pSpeedUpHint = keep(panelKeyLabel(*this, kStudioScene, kConditionBase, "使用加速直接完成", kFactory, kFactory));
    m_pSpeedUpHint->setAlign(1);
    m_pSpeedUpHint->setVisible(false);
    m_pUpgradingText =
        keep(movedLabel(panelKeyLabel(*this, kStudioScene, kCostBase, "正在升级", kFactory, kFactory), costPlace, 1));
    m_pUpgradingText->setAlign(1);
    m_pUpgradingText->setVisible(false);

    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pBar->setImages(images);
    if (costPlace != nullptr) {
        m_pBar->setBarSize(costPlace->getWidth(), costPlace->getHeight(), 0, 0, 0);
        // Two steps down puts the bar on the third line, below the first cost line and the line
        // that the second cost and the upgrading text share.
        m_pBar->setPosition(costPlace->getX(), costPlace->getY() + 2 * (costPlace->getHeight() + kLineGap));
    }
    m_pBar->setValTextVisible(false);
    m_pBar->setFocusable(false);
    m_pBar->setVisible(false);
    append(m_pBar);
    addToRecycleList(m_pBar);
    // The count-down stands over the bar, in the bar's rectangle.
    m_pTimerText = keep(panelValueLabel(*this, kStudioScene, kCostBase, "", kFactory, kSmallFont));
    // This reads the bar's position, so it has to come after the bar has been placed.
    m_pTimerText->setPosition(m_pBar->getX(), m_pBar->getY());
    m_pTimerText->setAlign(1);
    m_pTimerText->setVisible(false);

    // Both buttons call the same handler, which tells an upgrade from a speed-up by the start time
    // and not by the button clicked.
    for (int tag : {kUpgradeTag, kSpeedUpTag}) {
        if (CABase* button = panelSceneSprite(*this, kStudioScene, tag))
            button->registerItemActionCallback(this, itemaction_selector(LeagueSectsItem::doUpgrade));
    }
    // An art without a league record is never bound further: no upgrade runs.
    showButtons(false);
    if (CABase* icon = panelSceneSprite(*this, kStudioScene, kIconTag))
        icon->setFocusable(false);
    // Each mark may be null when its project object can't be copied, so its users test it before
    // drawing.
    m_pMarkA = newMark();
    m_pMarkB = newMark();
    m_pMarkC = newMark();

    // The timer repeats every second for the life of the row, also while no upgrade runs;
    // drawTimer then returns at once.
    getScheduler()->scheduleSelector(schedule_selector(LeagueSectsItem::updateTimer), this, 1.0f, kCCRepeatForever,
                                     0.0f, false);
}

LeagueSectsItem::~LeagueSectsItem() {
    // Ends the timer that the constructor started.
    getScheduler()->unscheduleAllForTarget(this);
}

CSprite* LeagueSectsItem::newMark() {
    // Each call makes its own copy, because the three marks stand at different places and show
    // their frames independently.
    CSprite* mark = copyProjectSprite(getProject(), kMarkObject);
    if (mark == nullptr)
        return nullptr;
    mark->setFocusable(false);
    mark->m_bPressEffect = false;
    mark->setVisible(false);
    append(mark);
    addToRecycleList(mark);
    return mark;
}

LeagueUpgradeHost* LeagueSectsItem::host() {
    // The owner is held as a plain window, so the interface is found by a cast at run time.
    // Callers must test the result for null.
    auto* owner = dynamic_cast<LeagueUpgradeHost*>(m_pOwner);
    if (owner == nullptr)
        appLog("LeagueSectsItem: art %d: the owner takes no upgrades\n", m_nArtId);
    return owner;
}

bool LeagueSectsItem::hasArtConf() {
    CommData* data = panelCommData();
    return data != nullptr && data->m_stConfData.cheats.count(m_nArtId) > 0;
}

bool LeagueSectsItem::currentRow(ORVL::TCheatsCF& row) {
    // Clearing first means every false return leaves a zeroed row, which duration and bindData
    // rely on when they use the row without a match.
    row = ORVL::TCheatsCF();
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto art = data->m_stConfData.cheats.find(m_nArtId);
    if (art == data->m_stConfData.cheats.end())
        return false;
    const auto level = art->second.find(m_nLevel);
    if (level == art->second.end())
        return false;
    row = level->second;
    return true;
}

int64_t LeagueSectsItem::duration() {
    if (!hasArtConf())
        return kDefaultDuration;
    ORVL::TCheatsCF row;
    // The result can be ignored: a missing row leaves 0 seconds, so the count-down is over as soon
    // as the server's time reaches the start.
    currentRow(row);
    return row.upgradeSeconds;
}

void LeagueSectsItem::showButtons(bool upgrading) {
    using LeagueSectsItemLocal::setShown;
    // The two buttons are always switched together, so the row offers either the upgrade or the
    // speed-up.
    setShown(panelSceneSprite(*this, kStudioScene, kUpgradeTag), !upgrading);
    setShown(panelSceneSprite(*this, kStudioScene, kSpeedUpTag), upgrading);
}

void LeagueSectsItem::bindData(int artId) {
    using namespace LeagueSectsItemLocal;
    // Set before the early returns, so the row knows its art even when the league has no record of
    // it.
    m_nArtId = artId;
    if (auto* icon = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kIconTag)))
        icon->SetSubIndex(artId);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto record = data->m_stLeagueData.practices.find(artId);
    if (record == data->m_stLeagueData.practices.end())
        return;
    m_nLevel = record->second.level;
    m_nStartTime = record->second.upgradeStartTime;
    // From here on the id stored in the record is used for the configuration lookups and for the
    // host, in place of the argument.
    m_nArtId = record->second.practiceId;
    const auto art = data->m_stConfData.cheats.find(m_nArtId);
    // The maximum is the number of configured levels, so ten rows give 10. This holds as long as
    // the levels run from 1 without gaps. An art without configuration gets 0.
    m_nMaxLevel = art != data->m_stConfData.cheats.end() ? static_cast<int32_t>(art->second.size()) : 0;

    ORVL::TCheatsCF row;
    const bool hasRow = currentRow(row);
    // The total is the configured maximum if the current level has a row, and 10 otherwise: level
    // 3 of 12 reads "等级3/12", or "等级3/10" without the row.
    m_pLevelText->setString(
        ("等级" + std::to_string(m_nLevel) + "/" + std::to_string(hasRow ? m_nMaxLevel : 10)).c_str());
    // A level without its row shows 0, as every missing row of these tables reads.
    m_pValueText->setString(std::to_string(row.practiceLimit).c_str());

    // This comes before the test for a running upgrade, so a row at its maximum shows neither the
    // bar nor the speed-up button. A maximum of 0, from an art without configuration, ends here
    // too.
    if (m_nLevel >= m_nMaxLevel) {
        showTopLevel();
        return;
    }

    ORVL::TCheatsCF next;
    // The iterator may be the end of the table, so it is tested again before the next level is
    // read; without that level the next value shows 0.
    if (art != data->m_stConfData.cheats.end()) {
        const auto found = art->second.find(m_nLevel + 1);
        if (found != art->second.end())
            next = found->second;
    }
    m_pNextValueText->setString(std::to_string(next.practiceLimit).c_str());

    const bool upgrading = m_nStartTime != 0;
    for (Component* item : {static_cast<Component*>(m_pSpeedUpHint), static_cast<Component*>(m_pUpgradingText),
                            static_cast<Component*>(m_pBar), static_cast<Component*>(m_pTimerText)})
        setShown(item, upgrading);
    // The condition, costs and marks are hidden in both states. drawConditions shows again only
    // what it fills, so a second cost line left from an earlier bind doesn't stay on screen.
    for (Component* item : {static_cast<Component*>(m_pConditionText), static_cast<Component*>(m_pCostText1),
                            static_cast<Component*>(m_pCostText2), static_cast<Component*>(m_pMarkA),
                            static_cast<Component*>(m_pMarkB), static_cast<Component*>(m_pMarkC)})
        setShown(item, false);
    showButtons(upgrading);
    if (upgrading) {
        // Draws the bar and the remaining time at once instead of leaving old values up until the
        // next tick. The false tells the end query that this call is not the timer's.
        drawTimer(false);
        return;
    }

    drawConditions(row);
}

void LeagueSectsItem::showTopLevel() {
    using LeagueSectsItemLocal::setShown;
    // Overwrites the condition line with the top-level notice. A later bind below the maximum gets
    // its condition text back from drawConditions.
    m_pNextValueText->setString("无");
    m_pConditionText->setString("已达最大等级");
    m_pConditionText->setVisible(true);
    for (Component* item :
         {static_cast<Component*>(m_pCostText1), static_cast<Component*>(m_pCostText2),
          static_cast<Component*>(m_pMarkA), static_cast<Component*>(m_pMarkB), static_cast<Component*>(m_pMarkC),
          static_cast<Component*>(m_pSpeedUpHint), static_cast<Component*>(m_pBar),
          static_cast<Component*>(m_pUpgradingText), static_cast<Component*>(m_pTimerText)})
        setShown(item, false);
    showButtons(false);
}

void LeagueSectsItem::drawConditions(const ORVL::TCheatsCF& row) {
    using namespace LeagueSectsItemLocal;
    const std::string key = metaTag(kRichFont, kKeyColour);
    // The colour changes inside the string: the fixed words use the key colour and the number is
    // white. At level 3 the line asks for room level 4.
    m_pConditionText->setString(
        (key + "练功房" + metaTag(kRichFont, kWhiteColour) + std::to_string(m_nLevel + 1) + key + "级以上").c_str());
    m_pConditionText->setVisible(true);
    if (m_pMarkA != nullptr) {
        // Frame 0 is the met mark and frame 1 the unmet one; setConditionStr uses the same order.
        m_pMarkA->SetSubIndex(getBuildCondition(m_nLevel + 1) ? 0 : 1);
        // The offset is measured on the fixed widest text and not on the text shown, whose width
        // changes with the level and which also holds colour tags.
        place(m_pMarkA,
              m_pConditionText->getX() +
                  m_pConditionText->getGBKStringWidth(kConditionWidest, m_pConditionText->getFontHeight()),
              m_pConditionText->getY());
        m_pMarkA->setVisible(true);
    }
    // Every later entry draws on the second line, so the last one stays there.
    for (size_t i = 0; i < row.upgradeCosts.size(); ++i) {
        if (i == 0)
            setConditionStr(row.upgradeCosts[i], m_pCostText1, m_pMarkB);
        else
            setConditionStr(row.upgradeCosts[i], m_pCostText2, m_pMarkC);
    }
}

bool LeagueSectsItem::getBuildCondition(int level) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto room = data->m_stLeagueData.buildings.find(ORVL::LEAGUE_PRACTICE_BUILDING);
    // The room's own level must reach the level asked for: for an art going from 4 to 5, a room at
    // 5 passes and a room at 4 does not.
    return room != data->m_stLeagueData.buildings.end() && room->second.level >= level;
}

void LeagueSectsItem::setConditionStr(const ORVL::TLeagueItemInfoDb& entry, StringItem* line, CSprite* mark) {
    using namespace LeagueSectsItemLocal;
    if (line == nullptr)
        return;
    const std::string key = metaTag(kRichFont, kKeyColour);
    line->setString((key + "消耗" + leagueResourceName(entry.resourceType) + metaTag(kRichFont, kWhiteColour) +
                     std::to_string(entry.amount))
                        .c_str());
    line->setVisible(true);
    if (mark == nullptr)
        return;
    CommData* data = panelCommData();
    // Without the shared data the stock counts as 0, so any positive amount shows as not met.
    const int32_t stock = data != nullptr ? leagueResourceStock(data->m_stLeagueData, entry.resourceType) : 0;
    // A stock equal to the amount is enough: 500 against 500 gives frame 0, 499 gives frame 1.
    mark->SetSubIndex(stock < entry.amount ? 1 : 0);
    mark->setPosition(line->getX() + line->getGBKStringWidth(kCostWidest, line->getFontHeight()), line->getY());
    mark->setVisible(true);
}

bool LeagueSectsItem::canUpgrade() {
    // Tested first so that a finished art gets its own message instead of the general one about
    // unmet conditions.
    if (m_nLevel >= m_nMaxLevel) {
        Toast::showText("当前已达最大等级");
        return false;
    }
    bool ok = getBuildCondition(m_nLevel + 1) && hasArtConf();
    ORVL::TCheatsCF row;
    CommData* data = panelCommData();
    if (ok && currentRow(row) && data != nullptr) {
        // The costs are those of the current level's row, the same entries that drawConditions
        // lists. One resource that falls short fails the whole check.
        for (const ORVL::TLeagueItemInfoDb& entry : row.upgradeCosts) {
            if (leagueResourceStock(data->m_stLeagueData, entry.resourceType) < entry.amount)
                ok = false;
        }
    }
    if (!ok)
        Toast::showText("没达到升级条件");
    return ok;
}

bool LeagueSectsItem::doUpgrade(XAPPNode*, XAPPNode*) {
    LeagueUpgradeHost* owner = host();
    if (m_nStartTime == 0) {
        // Runs even without a host, because the check itself shows the player the reason for a
        // refusal. The host gets the result and is called in either case.
        const bool can = canUpgrade();
        if (owner != nullptr)
            owner->doUpgrade(can, false, 0, m_nArtId);
        return true;
    }
    ORVL::TCheatsCF row;
    currentRow(row);
    CommData* data = panelCommData();
    const int64_t now = data != nullptr ? data->getServerNow() : 0;
    // The cost is worked out at the moment of the click from the start, the length and the
    // server's time, so it isn't kept between clicks.
    const int32_t cost = leagueSpeedUpCost(m_nStartTime, duration(), now, row.speedUpCosts);
    const bool can = canUpgrade();
    // The player asked again: the bounded query after the end starts over.
    m_stEndQuery.restart();
    if (owner != nullptr)
        owner->doUpgrade(can, true, cost, m_nArtId);
    return true;
}

void LeagueSectsItem::updateTimer(float) {
    drawTimer(true);
}

void LeagueSectsItem::drawTimer(bool tick) {
    // Reached every second in an idle row, and also after the end query has cleared the start
    // time.
    if (m_nStartTime == 0)
        return;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const int64_t total = duration();
    // With a start at 1000, a length of 7200 and the server at 4600, 3600 seconds remain and 3600
    // have passed, so the bar stands at half.
    const int64_t remaining = static_cast<int64_t>(m_nStartTime) + total - data->getServerNow();
    if (remaining > 0) {
        // A start far in the future (server data) would give an elapsed part below int32.
        const int64_t elapsed = std::clamp<int64_t>(total - remaining, 0, total);
        // With a start at 10000, a length of 7200 and the server at 1000, 16200 seconds remain and
        // the elapsed part would be -9000; the clamp makes it 0, so the bar is empty while the
        // text still counts from 16200.
        if (m_pBar != nullptr)
            m_pBar->setMaxAndCurVal(static_cast<int>(total), static_cast<int>(elapsed));
        m_pTimerText->setString(leagueCountDownText(remaining).c_str());
        return;
    }
    // The server may still report the upgrade after its end (its clock trails ours).
    if (m_stEndQuery.due(tick)) {
        // With the start cleared, later ticks return at the top, so the query isn't sent again
        // until bindData brings in a record with a running upgrade. While the query isn't due, the
        // start stays and the next tick tries again.
        m_nStartTime = 0;
        m_pTimerText->setVisible(false);
        if (LeagueUpgradeHost* owner = host())
            owner->onRequestQureyMyLeague();
    }
}

} // namespace tessel
