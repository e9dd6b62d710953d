// PonyRollPopPanel: the beauty pop-up of an owner screen. This is its least form
// until the beauty feature is built: show copies the beauty row and stacks the
// panel once on the owner's pop-ups; nothing is drawn or filled yet, and hide
// takes it off again. Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "SocialGameCommDef.h"

namespace tessel {

class SceneBase;

class PonyRollPopPanel : public CommonPopPanel {
public:
    explicit PonyRollPopPanel(SceneBase* owner);
    ~PonyRollPopPanel() override;

    void show(const ORVL::TBeautyCF& beauty);
    void hide() override;

    SceneBase* m_pOwnerScene;
    // The row the last show was given, and how often it was called.
    ORVL::TBeautyCF m_stBeauty;
    int m_nShowCount = 0;
};

} // namespace tessel
