#include "TitleReusableView.h"

#include "SdkLabel.h"

TitleReusableView::TitleReusableView(const SdkRect& frame) : SdkCollectionReusableView(frame) {
    m_pTitle = new SdkLabel(SdkRect(10, 0, frame.w - 20, frame.h));
    m_pTitle->setFontSize(14);
    m_pTitle->setBackgroundColor(0);
    m_pTitle->setOutlet("title");
    addSubview(m_pTitle);
}

void TitleReusableView::layoutSubviews() {
    m_pTitle->setFrame(SdkRect(10, 0, frame().w - 20, frame().h));
}
