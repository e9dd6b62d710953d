// EquipInfoPanel: the equipment detail pop-up of an owner screen. This is its
// least form until the equipment feature is built: show records its arguments
// and stacks the panel once on the owner's pop-ups; nothing is drawn or filled
// yet, and hide takes it off again. Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "EquipmentInfo.h"

namespace tessel {

class SceneBase;

class EquipInfoPanel : public CommonPopPanel {
public:
    explicit EquipInfoPanel(SceneBase* owner);
    ~EquipInfoPanel() override;

    // The piece, the general it is shown for and whether it may be replaced.
    void show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace);
    void hide() override;

    SceneBase* m_pOwnerScene;
    // What the last show was given, and how often it was called.
    ORVL::TEquipmentInfo m_stShownInfo;
    int m_nShownGeneralIndex = 0;
    int m_nShownCanReplace = 0;
    int m_nShowCount = 0;
};

} // namespace tessel
