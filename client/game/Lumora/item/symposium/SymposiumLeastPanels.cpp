/*
 * Each constructor hands the scene and the panel's own name to the recording base and keeps the
 * scene pointer; only the award panel also records events.
 */
#include "SymposiumLeastPanels.h"

#include <string>

#include "CSymposiumScene.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"

namespace tessel {

GuessDetailPanel::GuessDetailPanel(CSymposiumScene* scene)
    : LeastPopPanel(scene, "GuessDetailPanel"), m_pScene(scene) {}

CSymposiumAwardPanel::CSymposiumAwardPanel(CSymposiumScene* scene)
    : LeastPopPanel(scene, "CSymposiumAwardPanel"), m_pScene(scene) {}

bool CSymposiumAwardPanel::execute(int event, void* payload) {
    // The payload is read as a notify only for EVENT_NET_REPLY; for another event its type is
    // unknown here.
    const auto* notify = event == EVENT_NET_REPLY ? static_cast<const TTransNotify*>(payload) : nullptr;
    record("execute(" + std::to_string(event) + ", " + std::to_string(notify != nullptr ? notify->cmd : 0) + ")");
    return false;
}

} // namespace tessel
