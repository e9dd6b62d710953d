// Not yet built: the award pop-up some adventure sub-scenes open on the hub.
// Its buttons are sprites with tags 2 and 6; hide() closes it. Main thread only.
#pragma once

#include "LeastForms.h"

namespace tessel {

class OpenBoxRetPanel : public LeastPopPanel {
public:
    explicit OpenBoxRetPanel(SceneBase* owner) : LeastPopPanel(owner, "OpenBoxRetPanel") {}
};

} // namespace tessel
