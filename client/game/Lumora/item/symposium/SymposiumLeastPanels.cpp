#include "SymposiumLeastPanels.h"

#include <string>

#include "CSymposiumScene.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"

namespace tessel {

GroupGuessPanel::GroupGuessPanel(CSymposiumScene* scene) : LeastPopPanel(scene, "GroupGuessPanel"), m_pScene(scene) {}

Top4GuessPanel::Top4GuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "Top4GuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

TopGuessPanel::TopGuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "TopGuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

CSymposiumAwardPanel::CSymposiumAwardPanel(CSymposiumScene* scene)
    : LeastPopPanel(scene, "CSymposiumAwardPanel"), m_pScene(scene) {}

bool CSymposiumAwardPanel::execute(int event, void* payload) {
    const auto* notify = event == EVENT_NET_REPLY ? static_cast<const TTransNotify*>(payload) : nullptr;
    record("execute(" + std::to_string(event) + ", " + std::to_string(notify != nullptr ? notify->cmd : 0) + ")");
    return false;
}

} // namespace tessel
