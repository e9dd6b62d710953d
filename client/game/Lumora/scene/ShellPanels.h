// The pop-ups the scene base opens on behalf of features not built yet:
// recharge, charm level-up and help. They are least forms: a small box with
// the class name (LeastPopPanel) that keeps what it was asked to show, so the
// scene base's calls can be checked; every feature replaces its class with the
// real panel. The charm level-up one stands in while no maker is installed
// (CharmPanelMaker.h). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CharmPanelMaker.h"
#include "CommonPopPanel.h"
#include "EscortUpdatePanel.h"
#include "LeastPopPanel.h"

namespace tessel {

class CProject;
class SceneBase;

// The help topic of the help panel.
enum FaqUrlTag : int32_t {};

// Not yet built: the recharge pop-up (VIP information and offers).
class CChargePanel : public LeastPopPanel {
public:
    // 0 and 1 pick a title image; any other type shows the text instead.
    enum ChargePanelTitleShowType : int32_t { CHARGE_TITLE_0 = 0, CHARGE_TITLE_1 = 1, CHARGE_TITLE_TEXT = 2 };

    CChargePanel(CProject* project, SceneBase* owner);
    using LeastPopPanel::show;
    virtual void show(ChargePanelTitleShowType type, const std::string& text);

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

// Not yet built: the help pop-up.
class FaqPanel : public LeastPopPanel {
public:
    explicit FaqPanel(SceneBase* owner);
    virtual void bindUrl(const FaqUrlTag& tag);
    void show() override;

    FaqUrlTag m_eTag = FaqUrlTag();
    int32_t m_nShowCount = 0;
};

} // namespace tessel
