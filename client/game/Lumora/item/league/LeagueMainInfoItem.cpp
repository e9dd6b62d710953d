/*
 * Fills four labels from the league data in CommData and slides the strip sideways by relative
 * moves, with m_bOpen recording which way it stands. A slide keeps one order: the arrow is locked,
 * the move starts, m_bOpen changes, and half a second later onMoveEnd unlocks the arrow and picks
 * its frame from m_bOpen. The texts stay "0" until refresh is called.
 */
#include "LeagueMainInfoItem.h"

#include <string>

#include "CCActions.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace {
StringItem* leagueInfoText(LeagueMainInfoItem& strip, int base) {
    StringItem* text = newNormalValueString(panelLayoutBase(strip, LeagueMainInfoItem::kStudioScene, 0, base), "0");
    strip.append(text);
    strip.addToRecycleList(text);
    return text;
}
CSprite* leagueInfoArrow(LeagueMainInfoItem& strip) {
    return dynamic_cast<CSprite*>(
        panelSceneSprite(strip, LeagueMainInfoItem::kStudioScene, LeagueMainInfoItem::kArrowTag));
}
} // namespace

LeagueMainInfoItem::LeagueMainInfoItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pIdText = leagueInfoText(*this, kIdBase);
    m_pNameText = leagueInfoText(*this, kNameBase);
    m_pMemberText = leagueInfoText(*this, kMemberBase);
    m_pLevelText = leagueInfoText(*this, kLevelBase);
    if (CSprite* arrow = leagueInfoArrow(*this)) {
        arrow->m_bPressEffect = false;
        arrow->SetSubIndex(m_bOpen ? 1 : 0);
    }
}

LeagueMainInfoItem::~LeagueMainInfoItem() {
    // The timer is taken off here so that it cannot call into a destroyed strip.
    unschedule(schedule_selector(LeagueMainInfoItem::dissCntDownCallBack));
}

// The limit comes from the configuration row of the league's level. Without a row it is 0, so 12
// members read "12/0"; without CommData the old texts stay.
void LeagueMainInfoItem::refresh() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TLeagueDataDb& league = data->m_stLeagueData;
    ORVL::TLeagueCF row;
    const int32_t limit = data->getLeagueCF(league.level, row) == 1 ? row.memberLimit : 0;
    m_pIdText->setString(std::to_string(league.leagueId).c_str());
    m_pNameText->setString(plainText(league.name).c_str());
    m_pMemberText->setString((std::to_string(league.players.size()) + "/" + std::to_string(limit)).c_str());
    m_pLevelText->setString(std::to_string(league.level).c_str());
}

void LeagueMainInfoItem::playMoveAction() {
    if (m_bOpen)
        hideThis();
    else
        ShowThis();
}

void LeagueMainInfoItem::setArrowTouchable(bool on) {
    if (CSprite* arrow = leagueInfoArrow(*this))
        arrow->setFocusable(on);
}

// The move is relative to where the strip stands, so the two slides must be exact opposites or the
// strip drifts: at a width of 300, out is 300 - 52 = 248 and back is 52 - 300 = -248.
void LeagueMainInfoItem::slideBy(int dx) {
    runAction(CCSequence::create(CCMoveBy::create(kMoveSeconds, opoint(dx, 0)),
                                 CCCallFunc::create(this, callfunc_selector(LeagueMainInfoItem::onMoveEnd)), nullptr));
}

void LeagueMainInfoItem::ShowThis() {
    setArrowTouchable(false);
    slideBy(getWidth() - kShownWidth);
    // Unscheduling first restarts the count. It runs from the start of the slide, so about 4.5 of
    // the 5 s are spent at rest; the schedule would repeat, and hideThis ends it after one call.
    unschedule(schedule_selector(LeagueMainInfoItem::dissCntDownCallBack));
    schedule(schedule_selector(LeagueMainInfoItem::dissCntDownCallBack), kAutoHideSeconds);
    m_bOpen = true;
}

void LeagueMainInfoItem::hideThis() {
    setArrowTouchable(false);
    slideBy(kShownWidth - getWidth());
    unschedule(schedule_selector(LeagueMainInfoItem::dissCntDownCallBack));
    m_bOpen = false;
}

void LeagueMainInfoItem::onMoveEnd() {
    if (CSprite* arrow = leagueInfoArrow(*this)) {
        arrow->setFocusable(true);
        arrow->SetSubIndex(m_bOpen ? 1 : 0);
    }
}

void LeagueMainInfoItem::dissCntDownCallBack(float) {
    hideThis();
}

} // namespace tessel
