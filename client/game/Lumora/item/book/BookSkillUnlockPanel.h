// Not yet built: the pop-up that opens a further secret-book slot of a general
// (the sects and books feature sends its request). Its least form is a small
// box with its class name that records every call. Main thread only.
#pragma once

#include <string>

#include "LeastPopPanel.h"

namespace tessel {

class BookSkillUnlockPanel : public LeastPopPanel {
public:
    explicit BookSkillUnlockPanel(SceneBase* owner) : LeastPopPanel(owner, "BookSkillUnlockPanel") {}
    using LeastPopPanel::show;
    // Records "show(petId)".
    void show(int petId) {
        record("show(" + std::to_string(petId) + ")");
        open();
    }
};

} // namespace tessel
