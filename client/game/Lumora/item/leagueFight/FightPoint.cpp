/*
 * Picks the state picture of one battle field from its type, the side the league is on and the
 * current phase. refresh does the work: it reads the city's record from the held or the declared
 * list, then lets stateOf name either a frame or a negative code that needs more data. During the
 * field's own bout it also starts a one-second timer, which updateTime stops itself before asking
 * the strategy screen for new data.
 */
#include "FightPoint.h"

#include <string>

#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "PanelLayout.h"
#include "StrategySetScene.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace fight_point {

// The frame by field and side in a phase; -1 for L (laid out or not), -2 for R
// (the bout runs), -3 for X (the result), -4 to leave the picture as it was.
int stateOf(int field, bool held, int phase) {
    // Negative codes cannot clash with the picture frames, which start at 0, so one int carries
    // both.
    constexpr int L = -1, R = -2, X = -3;
    if (phase == 0)
        return FightPoint::kFrameIdle;
    if (phase < 0 || phase > 6)
        return -4;
    // In phase 1 the sides are mirrored: here the attacker sees its lay-out and the holder is
    // idle, while for an inner field it is the other way round.
    if (field == FIGHT_TYPE_OUTER) {
        if (phase == 1)
            return held ? FightPoint::kFrameIdle : L;
        return X;
    }
    if (field < FIGHT_TYPE_ALLEY || field > FIGHT_TYPE_HALL)
        return -4;
    // Field k of the inner battle is fought in phase k + 1.
    if (phase == 1)
        return held ? L : FightPoint::kFrameIdle;
    // Must come before the comparison below, which would otherwise report an inner field numbered
    // 2 or more as waiting or fighting in phase 2.
    if (phase == 2)
        return L;
    if (phase < field + 1)
        return FightPoint::kFrameWaiting;
    // An inner field numbered 3 is waiting in phase 3, fighting in phase 4 and shows its result
    // from phase 5 on.
    return phase == field + 1 ? R : X;
}

} // namespace fight_point

FightPoint::FightPoint(CProject* project, eFightType type, Component* owner) : m_pOwner(owner), m_nFightType(type) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTimeText = panelValueLabel(*this, kStudioScene, kTimeBase, "", 0, kTimeFont);
    m_pStateSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kStateTag));
    m_pStarText = panelValueLabel(*this, kStudioScene, kStarBase, "x0", kStarColour, kStarFont);
    m_pNameSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kNameTag));
    for (StringItem* text : {m_pTimeText, m_pStarText}) {
        text->setFocusable(false);
        addToRecycleList(text);
    }
}

// A timer still running would call into the destroyed marker.
FightPoint::~FightPoint() {
    unschedule(schedule_selector(FightPoint::updateTime));
}

void FightPoint::refresh(int, bool held, int cityId) {
    m_nCityId = cityId;
    m_bHeld = held;
    if (m_pStateSprite != nullptr)
        m_pStateSprite->m_bPressEffect = false;
    if (m_pNameSprite != nullptr) {
        m_pNameSprite->m_bPressEffect = false;
        // Field types count from 1 and frames from 0, so type 1 shows frame 0.
        m_pNameSprite->SetSubIndex(static_cast<int>(m_nFightType) - 1);
    }
    getFPWinGetStar(m_nFightType, m_pStarText);

    ORVL::TCityBattleSceneInfo entry;
    CommData* data = panelCommData();
    if (data != nullptr)
        getCitySceneInfo(cityId, held ? data->m_stCityBattleLeague.ownedCities : data->m_stCityBattleLeague.warCities,
                         entry);
    // A field the record lacks reads all zero and empty.
    ORVL::TCitySceneInfo field;
    auto it = entry.areas.find(static_cast<int32_t>(m_nFightType));
    if (it != entry.areas.end())
        field = it->second;
    if (m_pStateSprite == nullptr)
        return;
    m_pStateSprite->setVisible(true);
    const int state = fight_point::stateOf(m_nFightType, held, getCurrLFStatus());
    switch (state) {
    case -1:
        m_pStateSprite->SetSubIndex(field.memberUids.empty() ? kFrameEmpty : kFrameLaidOut);
        break;
    case -2:
        m_pStateSprite->SetSubIndex(kFrameFighting);
        // Scheduled before the direct call, because updateTime may unschedule at once when the
        // bout is nearly over; in the reverse order the timer would survive that. The direct call
        // shows the seconds without a second's delay.
        schedule(schedule_selector(FightPoint::updateTime), 1.0f);
        updateTime(0.0f);
        break;
    case -3:
        setRet(field.state);
        break;
    case -4:
        break;
    default:
        m_pStateSprite->SetSubIndex(state);
        break;
    }
}

// Results 0, 1 and 2 map to frames 6, 1 and 2; another value leaves the picture alone. A field
// missing from the record has state 0 and so gets frame 6.
void FightPoint::setRet(int result) {
    if (m_pStateSprite == nullptr)
        return;
    switch (result) {
    case 0:
        m_pStateSprite->SetSubIndex(kFrameResult0);
        break;
    case 1:
        m_pStateSprite->SetSubIndex(kFrameWon);
        break;
    case 2:
        m_pStateSprite->SetSubIndex(kFrameResult2);
        break;
    default:
        break;
    }
}

void FightPoint::updateTime(float) {
    int left = 0;
    getLeagueCurStatus3(m_pTimeText, left);
    m_pTimeText->setString((std::to_string(left) + "秒").c_str());
    // With 2 left the timer goes on; with 1 the text still changes, then the timer stops and the
    // request goes out. An owner of another class gets no request.
    if (left > 1)
        return;
    unschedule(schedule_selector(FightPoint::updateTime));
    // The reply redraws the screen, which replaces this marker.
    if (auto* owner = dynamic_cast<StrategySetScene*>(m_pOwner))
        owner->onResquestCityBattleLeagueInfo();
}

} // namespace tessel
