// Not yet built: the result pop-up of the sects and books feature, which other
// screens also use as a two-button message. Its least form is a small box with
// its class name that records every call, and it carries the two controls its
// callers rely on: copies of the sprites tagged 0 and 2 of studio scene 141,
// whose taps reach the owner as itemAction(sprite, panel) and leave the box
// open. Main thread only.
#pragma once

#include <vector>

#include "LeastPopPanel.h"

namespace tessel {

class CSprite;

class UpgradeResultPanel : public LeastPopPanel {
public:
    static const int kStudioScene = 141;
    explicit UpgradeResultPanel(SceneBase* owner);
    ~UpgradeResultPanel() override;

    using LeastPopPanel::show;
    // Records "show(title, text)" and keeps both.
    void show(const char* title, const char* text);
    // A tap on one of the two controls goes to the owner with this panel as item.
    bool itemAction(Component* source, Component* item) override;

    std::string m_sTitle;
    std::string m_sText;
    // The controls, tag 0 then tag 2; a tag the project lacks is left out.
    std::vector<CSprite*> m_vButtons;
};

} // namespace tessel
