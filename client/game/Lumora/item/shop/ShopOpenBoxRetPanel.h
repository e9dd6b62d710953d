// Not yet built: the shop's world message pop-up. This least form keeps the
// lines it was given, records each call and stands centred on its owner's
// pop-ups. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "LeastPopPanel.h"

namespace tessel {

class ShopOpenBoxRetPanel : public LeastPopPanel {
public:
    explicit ShopOpenBoxRetPanel(SceneBase* owner) : LeastPopPanel(owner, "ShopOpenBoxRetPanel") {}

    // Keeps the lines and records "setMsg(count)".
    void setMsg(const std::vector<std::string>& lines);

    std::vector<std::string> m_vLines;
};

} // namespace tessel
