// Least forms of the social panels the home opens: the settings and the
// redeem-code exchange. Not yet built: stand-in boxes that draw their class
// name and record every call (LeastPopPanel). Main thread only.
#pragma once

#include "LeastForms.h"

namespace tessel {

// Not yet built: the settings.
class SettingPanel : public LeastPopPanel {
public:
    explicit SettingPanel(StudioWindow* owner);
};

// Not yet built: the redeem-code exchange.
class ExchangePanel : public LeastPopPanel {
public:
    explicit ExchangePanel(SceneBase* owner) : LeastPopPanel(owner, "ExchangePanel") {}
};

} // namespace tessel
