/*
 * Builds a read-only row from a copy of one league's battle record: the constructor loads the
 * studio scene, then fills four labels at the scene's places and puts them on the recycle list.
 */
#include "LFChallengeItem.h"

#include <string>

#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

LFChallengeItem::LFChallengeItem(SceneBase* scene, const ORVL::TCityBattleInfo& info)
    : m_pScene(scene), m_stInfo(info) {
    // The project is set before loadMapScene runs; without a scene the row keeps the project it
    // already had.
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pNameLabel =
        panelValueLabel(*this, kStudioScene, kNameTag, plainText(m_stInfo.leagueName), kNameColour, kFactory);
    m_pLevelLabel = panelValueLabel(*this, kStudioScene, kLevelTag, std::to_string(m_stInfo.level), 0, kFactory);
    m_pValueLabel = panelValueLabel(*this, kStudioScene, kValueTag, std::to_string(m_stInfo.rankValue), 0, kFactory);
    m_pValueLabel->setAlign(1);
    m_pCountLabel = panelValueLabel(*this, kStudioScene, kCountTag, std::to_string(m_stInfo.aux6), 0, kFactory);
    m_pCountLabel->setAlign(1);
    for (StringItem* label : {m_pNameLabel, m_pLevelLabel, m_pValueLabel, m_pCountLabel})
        addToRecycleList(label);
}

} // namespace tessel
