// The spinning wait mark: a ring of ticks turning while animating, hidden when
// stopped.
#pragma once

#include "SdkView.h"

class SdkActivityIndicator : public SdkView {
public:
    SdkActivityIndicator();
    explicit SdkActivityIndicator(const SdkRect& frame);
    const char* sdkClassName() const override { return "SdkActivityIndicator"; }

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_bAnimating; }

    void handle(float dt) override;
    void paint() override;

private:
    bool m_bAnimating = false;
    float m_fAngle = 0;
};
