// FormationChangeScene: what the scenes the formation opens to change one
// thing a general holds (a worn piece, a secret book, a beauty) share. Their
// one change request's reply returns to the formation, or shows the server's
// refusal and keeps the scene; the back key returns to the formation unless
// input is locked. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class FormationChangeScene : public SceneBase {
public:
    bool keyPressed(int key) override;
    bool execute(int event, void* payload) override;

protected:
    // changeCmd: the command whose reply this scene answers.
    FormationChangeScene(CProject* project, int32_t changeCmd);

private:
    int32_t m_nChangeCmd;
};

} // namespace tessel
