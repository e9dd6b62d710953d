#include "HelpReusableView.h"

#include "SdkButton.h"

HelpReusableView::HelpReusableView(const SdkRect& frame) : SdkCollectionReusableView(frame) {
    m_pButton = new SdkButton(SdkRect(frame.w - 80 - 10, 0, 80, frame.h));
    m_pButton->setTitleFontSize(14);
    m_pButton->setTitleColor(kOrange, kSdkStateNormal);
    m_pButton->setTitle(u8"充值说明", kSdkStateNormal);
    m_pButton->setOutlet("button");
    addSubview(m_pButton);
}

// In the view's own points, whatever its place in the grid.
void HelpReusableView::layoutSubviews() {
    m_pButton->setFrame(SdkRect(frame().w - 80 - 10, 0, 80, frame().h));
}
