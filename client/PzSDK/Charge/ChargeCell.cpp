#include "ChargeCell.h"

#include "SdkImageView.h"
#include "SdkLabel.h"

ChargeCell::ChargeCell(const SdkRect& frame) : SdkCollectionViewCell(frame) {
    setBackgroundView(new SdkImageView(bounds(), "c_pay_btn.png"));
    setSelectedBackgroundView(new SdkImageView(bounds(), "c_pay_btn_s.png"));
    m_pTitleLabel = new SdkLabel(bounds());
    m_pTitleLabel->setAlignment(kSdkAlignCenter);
    m_pTitleLabel->setBackgroundColor(0);
    m_pTitleLabel->setTextColor(0xFF000000u);
    m_pTitleLabel->setHighlightedTextColor(0xFFFFFFFFu);
    m_pTitleLabel->setBold(true);
    m_pTitleLabel->setFontSize(15);
    m_pTitleLabel->setOutlet("titleLabel");
    contentView()->addSubview(m_pTitleLabel);
}

// A touch alone leaves the look as it is; only selection changes it.
void ChargeCell::setHighlighted(bool) {}

void ChargeCell::layoutSubviews() {
    SdkCollectionViewCell::layoutSubviews();
    if (m_pTitleLabel != nullptr) { // the backgrounds are set before the label is made
        m_pTitleLabel->setFrame(bounds());
    }
}
