// What the settings panel asks of the screen that owns it: the redeem-code
// panel and the notices board, both the home's. Main thread only.
#pragma once

namespace tessel {

class SettingPanelHost {
public:
    virtual ~SettingPanelHost() = default;
    virtual void showExchangePanel() = 0;
    virtual void showMsgPanel() = 0;
};

} // namespace tessel
