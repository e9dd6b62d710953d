// Not yet built: the shop's "how to earn honour" pop-up. This least form
// records each call and stands centred on its owner's pop-ups. Main thread
// only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

class IntegralPromptPanel : public LeastPopPanel {
public:
    explicit IntegralPromptPanel(SceneBase* owner) : LeastPopPanel(owner, "IntegralPromptPanel") {}
};

} // namespace tessel
