/*
 * Shows the player's own figures as text labels over bases of a loaded scene. The constructors
 * create the labels empty through newLabel, and nothing is written until refresh copies the
 * current values from the model. There is no link back from the model, so refresh must be called
 * again after a value changes.
 */
#include "ActiveStatePanels.h"

#include <string>

#include "CommData.h"
#include "CommonUtils.h"
#include "SceneManager.h"
#include "SectRankMsg.h"
#include "StringItem.h"

namespace tessel {

namespace active_state_panels {

CommData* model() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

} // namespace active_state_panels

// m_vLabels holds each label made by newLabel, so derived panels keep plain pointers and must not
// delete them.
CMyActiveStatePanel::~CMyActiveStatePanel() {
    for (StringItem* label : m_vLabels) {
        remove(label);
        delete label;
    }
}

// The scene must be loaded first, because the base is looked up in its layout.
StringItem* CMyActiveStatePanel::newLabel(int base) {
    StringItem* label = newNormalValueString(getBaseInLayout(0, base), "");
    append(label);
    m_vLabels.push_back(label);
    return label;
}

CMyRankStatePanel::CMyRankStatePanel(CProject* project, StudioWindow*) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pScoreLabel = newLabel(kScoreBase);
    m_pYuanBaoLabel = newLabel(kYuanBaoBase);
    m_pRankLabel = newLabel(kRankBase);
}

// Without a model the labels keep their former text.
void CMyRankStatePanel::refresh() {
    CommData* data = active_state_panels::model();
    if (data == nullptr)
        return;
    m_pScoreLabel->setString(std::to_string(data->m_nRankItemCount).c_str());
    m_pYuanBaoLabel->setString(std::to_string(data->getYuanBao(1)).c_str());
    m_pRankLabel->setString(std::to_string(data->m_stActiveRankExtra.position).c_str());
}

CMyScoreStatePanel::CMyScoreStatePanel(CProject* project, StudioWindow*) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pScoreLabel = newLabel(kScoreBase);
    m_pYuanBaoLabel = newLabel(kYuanBaoBase);
}

void CMyScoreStatePanel::refresh() {
    CommData* data = active_state_panels::model();
    if (data == nullptr)
        return;
    m_pScoreLabel->setString(std::to_string(data->m_nRankItemCount).c_str());
    m_pYuanBaoLabel->setString(std::to_string(data->getYuanBao(1)).c_str());
}

} // namespace tessel
