// The pop-ups the scene base makes when the feature above it installed no maker
// (RechargePanelMaker.h, CharmPanelMaker.h, FaqPanelMaker.h): recharge, charm
// level-up and help. The built game installs all three makers (the VIP, beauty
// and help features), so it never shows these; tests without those features do.
// Each is a small box with the class name (LeastPopPanel) that keeps what it was
// asked to show, so the scene base's calls can be checked. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CharmPanelMaker.h"
#include "CommonPopPanel.h"
#include "EscortUpdatePanel.h"
#include "FaqPanelMaker.h"
#include "LeastPopPanel.h"
#include "RechargePanelMaker.h"

namespace tessel {

class CProject;
class SceneBase;

// The recharge pop-up while the VIP feature has installed no maker.
class LeastChargePanel : public LeastPopPanel, public IRechargePanel {
public:
    LeastChargePanel(CProject* project, SceneBase* owner);
    using LeastPopPanel::show;
    void show(ChargePanelTitleShowType type, const std::string& text) override;
    void hide() override;

    CProject* m_pProject;
    int32_t m_nShowCount = 0;
    ChargePanelTitleShowType m_eLastType = CHARGE_TITLE_0;
    std::string m_sLastText;
};

// The charm level-up pop-up while the beauty feature has installed no maker.
class LeastCharmUpdatePanel : public LeastPopPanel, public ICharmUpdatePanel {
public:
    explicit LeastCharmUpdatePanel(SceneBase* owner);
    void show() override;
    void hide() override;

    int32_t m_nShowCount = 0;
};

// The help pop-up while the help library has installed no maker.
class LeastFaqPanel : public LeastPopPanel, public IFaqPanel {
public:
    explicit LeastFaqPanel(SceneBase* owner);
    void bindUrl(const FaqUrlTag& tag) override;
    void show() override;
    void hide() override;
    FaqUrlTag getBoundTag() const override { return m_eTag; }

    FaqUrlTag m_eTag = FaqUrlTag();
    int32_t m_nShowCount = 0;
};

} // namespace tessel
