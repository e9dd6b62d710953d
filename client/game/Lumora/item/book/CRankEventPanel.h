// CRankEventPanel: the sect ranking event pop-up. Not yet built: its least form
// records each show and draws its class name in a small box. Main thread only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

class CRankEventPanel : public LeastPopPanel {
public:
    explicit CRankEventPanel(SceneBase* owner) : LeastPopPanel(owner, "CRankEventPanel") {}
};

} // namespace tessel
