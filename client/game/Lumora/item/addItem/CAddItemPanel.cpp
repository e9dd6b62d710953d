#include "CAddItemPanel.h"

namespace tessel {

std::vector<CAddItemPanel::TMsgCall> CAddItemPanel::s_vMsgCalls;
int CAddItemPanel::s_nMsgAnswer = 0;

CAddItemPanel::CAddItemPanel(CProject*, SceneBase* scene, int kind)
    : LeastPopPanel(scene, "CAddItemPanel"), m_nKind(kind) {}

int CAddItemPanel::executeMsg(int event, void* data, SceneBase* scene) {
    s_vMsgCalls.push_back({event, data, scene});
    return s_nMsgAnswer;
}

} // namespace tessel
