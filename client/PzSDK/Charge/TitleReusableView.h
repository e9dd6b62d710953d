// The header of the payment centre's amount grid: one line of text, 10 points
// in from each side, over the view's height.
#pragma once

#include "SdkCollectionReusableView.h"

class SdkLabel;

class TitleReusableView : public SdkCollectionReusableView {
public:
    explicit TitleReusableView(const SdkRect& frame);
    const char* sdkClassName() const override { return "TitleReusableView"; }

    SdkLabel* title() const { return m_pTitle; }

    void layoutSubviews() override;

private:
    SdkLabel* m_pTitle = nullptr;
};
