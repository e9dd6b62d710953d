/*
 * Builds a modal alert as a dimming view over the whole window with one centred box inside it. The
 * constructor stacks title, message and button row downwards with a running y, then sizes the box
 * from the y it ends at. A tap reaches tapped() through the action set on that button; it closes
 * the alert through SdkScreen and then calls the delegate.
 */
#include "SdkAlertView.h"

#include <algorithm>

#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkScreen.h"

namespace SdkAlertView_cpp {

constexpr float kBoxWidth = 270, kButtonHeight = 44, kPad = 16;

// The box takes the touches its buttons do not.
class AlertBox : public SdkView {
public:
    bool touchesBegan(float, float) override { return true; }
};

} // namespace SdkAlertView_cpp

SdkAlertView::SdkAlertView(const SdkAlert& alert) : m_alert(alert) {
    using namespace SdkAlertView_cpp;
    setBackgroundColor(0x66000000u);
    setFrame(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    auto* box = new AlertBox;
    box->setBackgroundColor(0xFFF2F2F2u);
    box->setOutlet("alertBox");
    float y = kPad;
    m_pTitle = new SdkLabel(SdkRect(kPad, y, kBoxWidth - 2 * kPad, 24));
    m_pTitle->setFontSize(17);
    m_pTitle->setAlignment(kSdkAlignCenter);
    m_pTitle->setText(alert.title);
    m_pTitle->setOutlet("alertTitle");
    box->addSubview(m_pTitle);
    y += alert.title.empty() ? 0 : 28;
    m_pMessage = new SdkLabel(SdkRect(kPad, y, kBoxWidth - 2 * kPad, 22));
    m_pMessage->setFontSize(13);
    m_pMessage->setAlignment(kSdkAlignCenter);
    m_pMessage->setText(alert.message);
    m_pMessage->setOutlet("alertMessage");
    box->addSubview(m_pMessage);
    y += alert.message.empty() ? 0 : 26;
    y += kPad / 2;
    // At least 1, so that an alert without buttons does not divide by zero. Two buttons get 270 /
    // 2 = 135 points each.
    const size_t n = std::max<size_t>(1, alert.buttons.size());
    const float bw = kBoxWidth / static_cast<float>(n);
    for (size_t i = 0; i < alert.buttons.size(); ++i) {
        auto* b = new SdkButton(SdkRect(bw * static_cast<float>(i), y, bw, kButtonHeight));
        b->setBackgroundColor(0xFFE6E6E6u);
        b->setTitle(alert.buttons[i]);
        b->setTitleColor(0xFF007AFFu);
        b->setTag(static_cast<int>(i));
        const int index = static_cast<int>(i);
        b->addAction([this, index](SdkButton*) { tapped(index); });
        box->addSubview(b);
        m_vButtons.push_back(b);
    }
    y += alert.buttons.empty() ? 0 : kButtonHeight;
    // The height is known only here: with title, message and buttons, y runs 16, 44, 70, 78, 122,
    // so the box is 122 points high.
    box->setFrame(SdkRect((frame().w - kBoxWidth) / 2, (frame().h - y) / 2, kBoxWidth, y));
    addSubview(box);
}

bool SdkAlertView::touchesBegan(float, float) {
    return true; // an alert takes every touch while it is up
}

// The local copy lets the delegate call run without reading this view once closeAlert has been
// called.
void SdkAlertView::tapped(int index) {
    // Closed first: the delegate may show the next alert.
    const SdkAlert alert = m_alert;
    SdkScreen::shared().closeAlert(this);
    if (alert.delegate != nullptr) {
        alert.delegate->alertClickedButtonAtIndex(alert.tag, index);
    }
}
