/*
 * Builds one row of the league's resources from two labels and a picture. The constructor creates
 * the labels once with "-" as a placeholder, and bindData then overwrites their texts and picks
 * the picture's frame, so one row can be bound again to another building. The numbers come from
 * the league's stored record and from the configuration row of the building's current level.
 */
#include "LeagueResourceItem.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kResourceRowFont = 16;
} // namespace

LeagueResourceItem::LeagueResourceItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pKeyText = panelKeyLabel(*this, kStudioScene, kKeyBase, "-", 0, kResourceRowFont);
    addToRecycleList(m_pKeyText);
    m_pValueText = panelKeyLabel(*this, kStudioScene, kValueBase, "-", 0, kResourceRowFont);
    m_pValueText->setAlign(1);
    addToRecycleList(m_pValueText);
    if (auto* picture = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPictureTag)))
        picture->m_bPressEffect = false;
}

void LeagueResourceItem::bindData(int buildingId) {
    m_nType = buildingId;
    // Both stone buildings share frame 0; any other id gets frame 1.
    if (auto* picture = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPictureTag)))
        picture->SetSubIndex(buildingId == kStoneYard || buildingId == kStoneStore ? 0 : 1);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TLeagueDataDb& league = data->m_stLeagueData;
    auto building = league.buildings.find(buildingId);
    // A building without a record is looked up at level 0.
    const int32_t level = building != league.buildings.end() ? building->second.level : 0;
    ORVL::TLeagueBuildingCF row;
    // Any result other than 1 resets the row, so a yard then reads 0 per ten minutes and a store
    // reads its stock over 0.
    if (data->getLeagueBuildCf(buildingId, level, row) != 1)
        row = ORVL::TLeagueBuildingCF();
    const std::string perTenMinutes = "个每10分钟";
    if (buildingId == kStoneYard) {
        m_pKeyText->setString("玄武石产量");
        m_pValueText->setString((std::to_string(row.outputPer10Min) + perTenMinutes).c_str());
    } else if (buildingId == kStoneStore) {
        m_pKeyText->setString("玄武石存量");
        // With 300 in stock and a limit of 1000 this reads "300/1000".
        m_pValueText->setString((std::to_string(league.basalt) + "/" + std::to_string(row.storageLimit)).c_str());
    } else if (buildingId == kWoodYard) {
        m_pKeyText->setString("沉香木产量");
        m_pValueText->setString((std::to_string(row.outputPer10Min) + perTenMinutes).c_str());
    } else if (buildingId == kWoodStore) {
        m_pKeyText->setString("沉香木存量");
        m_pValueText->setString((std::to_string(league.agarwood) + "/" + std::to_string(row.storageLimit)).c_str());
    }
}

} // namespace tessel
