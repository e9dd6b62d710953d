/*
 * Decides which of the cost line, declare button and state marker one city shows. refresh
 * recomputes everything from the common data, so it must be called again whenever the league
 * record, the funds or the phase changes. Its tests run from strongest to weakest: a phase other
 * than 0, then a declared city, then a held one, and last the player's rank. Sprites the studio
 * scene lacks are null, and the small helpers skip them.
 */
#include "JionStauts.h"

#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LFCommGame.h"
#include "LeagueDb.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace jion_stauts {

// Above 2147483647, the largest signed 32-bit value, hence the 64-bit type; the two cost colours
// are written as negative 32-bit numbers instead.
constexpr int64_t kKeyColour = 4294961248; // 0xFFFFE860

bool listed(const std::vector<ORVL::TCityBattleSceneInfo>& list, int32_t cityId) {
    for (const ORVL::TCityBattleSceneInfo& e : list)
        if (e.cityId == cityId)
            return true;
    return false;
}

// The make argument chooses the key or the value style, so both labels share the same placing,
// focus and recycling steps.
StringItem* label(JionStauts& block, int base, StringItem* (*make)(CABase*, std::string)) {
    CABase* area = panelLayoutBase(block, JionStauts::kStudioScene, 0, base);
    StringItem* t = make(area, "");
    // A project without the place: the label takes no room.
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    t->setFocusable(false);
    block.append(t);
    block.addToRecycleList(t);
    return t;
}

void show(CSprite* sprite, bool visible) {
    if (sprite != nullptr)
        sprite->setVisible(visible);
}

// Sets the frame as well as the visibility, since an earlier refresh may have left either one
// different.
void showMarker(CSprite* marker, int frame) {
    if (marker == nullptr)
        return;
    marker->SetSubIndex(frame);
    marker->setVisible(true);
}

} // namespace jion_stauts

JionStauts::JionStauts(CProject* project) {
    using jion_stauts::label;
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pCostLabel = label(*this, kCostBase, newNormalKeyString);
    m_pCostLabel->setFontHeight(kFontHeight);
    m_pCostLabel->setSize(kCostWidth, kFontHeight);
    m_pCostLabel->setSupportRichTxt(true);
    m_pInfoLabel = label(*this, kInfoBase, newNormalValueString);
    m_pInfoLabel->setFontHeight(kFontHeight);
    m_pDeclareButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kDeclareTag));
    m_pStateMarker = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMarkerTag));
    if (m_pStateMarker != nullptr)
        m_pStateMarker->m_bPressEffect = false;
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kHiddenTag))
        hidden->setVisible(false);
}

JionStauts::~JionStauts() = default;

void JionStauts::refresh(int cityId) {
    using jion_stauts::show;
    using jion_stauts::showMarker;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    // Without common data the block keeps what it showed before.
    if (data == nullptr)
        return;
    const std::string costText = config != nullptr ? config->getCommConf(ORVLDef::CITY_BATTLE_YUANBAO) : std::string();
    // Both numbers are outside input; compared wide.
    const int64_t cost = TextUtil::strToInt(costText);
    const int64_t funds = data->m_stLeagueData.funds;
    // Only a cost above the funds is too dear: 500 against funds of 500 is still affordable, 501
    // is not. The minus sign is added for display and takes no part in the comparison.
    m_pCostLabel->setString((metaTag(kFontHeight, jion_stauts::kKeyColour) + "帮派资金" +
                             metaTag(kFontHeight, cost > funds ? kTooDearColour : kAffordableColour) + "-" + costText)
                                .c_str());
    // Undoes the hiding done for a held city by an earlier refresh.
    m_pCostLabel->setVisible(true);

    const ORVL::TCityBattleLeagueInfo& league = data->m_stCityBattleLeague;
    const bool declared = jion_stauts::listed(league.warCities, cityId);
    const bool held = jion_stauts::listed(league.ownedCities, cityId);
    // Outside phase 0 nobody gets the button, whatever their rank, and only the declared list
    // chooses the marker.
    if (getCurrLFStatus() != 0) {
        show(m_pDeclareButton, false);
        showMarker(m_pStateMarker, declared ? kDeclaredFrame : kNotDeclaredFrame);
        return;
    }
    // Comes before the held test, so a city in both lists shows as declared and keeps its cost
    // line.
    if (declared) {
        show(m_pDeclareButton, false);
        showMarker(m_pStateMarker, kDeclaredFrame);
        return;
    }
    // Member records hold the uid as text, so the player's number is converted once for the
    // comparison.
    const std::string uid = std::to_string(data->m_stLoginParam.uid);
    // Stays false when the player is not among the members, which leads to the marker instead of
    // the button.
    bool leader = false;
    for (const ORVL::TLeaguePlayersDb& member : data->m_stLeagueData.players) {
        if (member.uid != uid)
            continue;
        leader = member.position == 5 || member.position == 6;
        break;
    }
    if (held) {
        m_pCostLabel->setVisible(false);
        show(m_pDeclareButton, false);
        show(m_pStateMarker, false);
    } else if (leader) {
        show(m_pDeclareButton, true);
        show(m_pStateMarker, false);
    } else {
        show(m_pDeclareButton, false);
        showMarker(m_pStateMarker, kNotDeclaredFrame);
    }
}

} // namespace tessel
