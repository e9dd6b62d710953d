// PetComposePopPanel: not yet built. The pop-up that presents a general just
// recruited from tokens, as a least form (LeastPopPanel): a small box with its
// class name that records every call with its arguments and holds nothing back.
// The tokens feature replaces it whole. Main thread only.
#pragma once

#include "LeastPopPanel.h"
#include "PlayerState.h"

namespace tessel {

class PetComposePopPanel : public LeastPopPanel {
public:
    explicit PetComposePopPanel(SceneBase* owner) : LeastPopPanel(owner, "PetComposePopPanel") {}
    // Records "SetPanelInfo(general id)" and keeps a copy of the record.
    void SetPanelInfo(const ORVL::TGeneralInfo& info);

    ORVL::TGeneralInfo m_stInfo;
};

} // namespace tessel
