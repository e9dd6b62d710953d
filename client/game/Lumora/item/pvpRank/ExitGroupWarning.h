// ExitGroupWarning: shown while a quit is pending, on studio scene 339, counting
// down to the quit time, with the undo that returns the quit token. The
// selection scene is its listener: sprite type 3 undoes, 1 and 6 close. Main
// thread only.
#pragma once

#include "QuitCountdownPanel.h"

namespace tessel {

class ExitGroupWarning : public QuitCountdownPanel {
public:
    static constexpr int kStudioScene = 339;
    static constexpr int kTagClose = 1;
    static constexpr int kTagUndo = 3;
    static constexpr int kTagCancel = 6;

    explicit ExitGroupWarning(SceneBase* owner);

protected:
    std::string countdownText(const std::string& time) const override;
};

} // namespace tessel
