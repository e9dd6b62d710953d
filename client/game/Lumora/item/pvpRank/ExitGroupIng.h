// ExitGroupIng: shown once the server accepted a quit, on studio scene 338,
// counting down to the quit time. It has no listener and closes itself on
// sprite types 0 and 2. Main thread only.
#pragma once

#include "QuitCountdownPanel.h"

namespace tessel {

class ExitGroupIng : public QuitCountdownPanel {
public:
    static constexpr int kStudioScene = 338;
    static constexpr int kTagClose = 0;
    static constexpr int kTagOk = 2;

    explicit ExitGroupIng(SceneBase* owner);

protected:
    std::string countdownText(const std::string& time) const override;
};

} // namespace tessel
