// The pop-up of the generals' screens that the formation opens and that is not
// yet built: the substitute team. It is a least form (LeastPopPanel): a small
// box with its class name that records every call; the later feature replaces
// it whole. Main thread only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

// Not yet built: the substitute team pop-up.
class OffLineTeamPanel : public LeastPopPanel {
public:
    explicit OffLineTeamPanel(SceneBase* owner) : LeastPopPanel(owner, "OffLineTeamPanel") {}
};

} // namespace tessel
