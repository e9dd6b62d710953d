// An alert on the SDK window: a title, a message and a row of buttons (the
// cancel button first); a tap on one closes the alert and tells the delegate
// its index with the alert's tag.
#pragma once

#include <string>
#include <vector>

#include "SdkAlert.h"
#include "SdkView.h"

class SdkButton;
class SdkLabel;

class SdkAlertView : public SdkView {
public:
    explicit SdkAlertView(const SdkAlert& alert);
    const char* sdkClassName() const override { return "SdkAlertView"; }

    const SdkAlert& alert() const { return m_alert; }
    const std::string& title() const { return m_alert.title; }
    const std::string& message() const { return m_alert.message; }
    const std::vector<SdkButton*>& buttons() const { return m_vButtons; }
    bool touchesBegan(float x, float y) override;

private:
    void tapped(int index);

    SdkAlert m_alert;
    SdkLabel* m_pTitle = nullptr;
    SdkLabel* m_pMessage = nullptr;
    std::vector<SdkButton*> m_vButtons;
};
