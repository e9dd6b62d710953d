// Not yet built: the package contents pop-up of the shop. This least form keeps
// the package row and the mode it was shown with, records each call, and stands
// centred on its owner's pop-ups with no mask under it (it holds nothing back:
// a tap anywhere closes it). Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "LeastPopPanel.h"

namespace tessel {

class BagDetail : public LeastPopPanel {
public:
    explicit BagDetail(SceneBase* owner) : LeastPopPanel(owner, "BagDetail") {}

    // Copies the row and the mode, records "show(package id, mode)" and stands once
    // on the owner's pop-ups.
    using LeastPopPanel::show;
    void show(const ORVL::TPacketInfoCF& package, int mode);

    ORVL::TPacketInfoCF m_stPackage;
    int32_t m_nMode = 0;
};

} // namespace tessel
