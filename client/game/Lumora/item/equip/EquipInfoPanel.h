// EquipInfoPanel: the equipment detail pop-up of an owner screen. This is its
// least form until the equipment feature is built: a small box with its class
// name (LeastPopPanel) that keeps what show was given. Main thread only.
#pragma once

#include "EquipmentInfo.h"
#include "LeastPopPanel.h"

namespace tessel {

class EquipInfoPanel : public LeastPopPanel {
public:
    explicit EquipInfoPanel(SceneBase* owner);

    // The piece, the general it is shown for and whether it may be replaced.
    using LeastPopPanel::show;
    void show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace);

    // What the last show was given, and how often it was called.
    ORVL::TEquipmentInfo m_stShownInfo;
    int m_nShownGeneralIndex = 0;
    int m_nShownCanReplace = 0;
    int m_nShowCount = 0;
};

} // namespace tessel
