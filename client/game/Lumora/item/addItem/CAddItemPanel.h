// CAddItemPanel: the pop-up that adds stamina or another consumable. Not yet
// built: its least form records each show and draws its class name in a small
// box; the static message hook records its calls and answers what a test set
// (0 by default). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "LeastPopPanel.h"

namespace tessel {

class CProject;

class CAddItemPanel : public LeastPopPanel {
public:
    CAddItemPanel(CProject* project, SceneBase* scene, int kind);
    static int executeMsg(int event, void* data, SceneBase* scene);

    struct TMsgCall {
        int event;
        void* data;
        SceneBase* scene;
    };
    static std::vector<TMsgCall> s_vMsgCalls;
    static int s_nMsgAnswer;
    int32_t m_nKind;
};

} // namespace tessel
