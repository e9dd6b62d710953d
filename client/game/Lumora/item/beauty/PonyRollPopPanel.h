// PonyRollPopPanel: the beauty pop-up of an owner screen. This is its least form
// until the beauty feature is built: a small box with its class name
// (LeastPopPanel) that keeps the beauty row show was given. Main thread only.
#pragma once

#include "BeautyPopMaker.h"
#include "LeastPopPanel.h"
#include "SocialGameCommDef.h"

namespace tessel {

class PonyRollPopPanel : public LeastPopPanel, public IBeautyPopPanel {
public:
    explicit PonyRollPopPanel(SceneBase* owner);

    using LeastPopPanel::show;
    void show(const ORVL::TBeautyCF& beauty) override;
    void hide() override;

    // The row the last show was given, and how often it was called.
    ORVL::TBeautyCF m_stBeauty;
    int m_nShowCount = 0;
};

} // namespace tessel
