/*
 * Builds the pay button once, in the constructor, and refits it to the cell's bounds at each
 * layout, so it still fills the cell after a change of size.
 */
#include "ChargeButtonCell.h"

#include "SdkButton.h"

ChargeButtonCell::ChargeButtonCell(const SdkRect& frame) : SdkCollectionViewCell(frame) {
    const SdkEdgeInsets caps(17, 120, 17, 120);
    m_pButton = new SdkButton(bounds());
    m_pButton->setTitleColor(0xFFFFFFFFu, kSdkStateNormal);
    m_pButton->setImageNamed("button.png", kSdkStateNormal, caps);
    m_pButton->setImageNamed("button_selected.png", kSdkStateHighlighted, caps);
    m_pButton->setOutlet("button");
    contentView()->addSubview(m_pButton);
}

void ChargeButtonCell::layoutSubviews() {
    SdkCollectionViewCell::layoutSubviews();
    m_pButton->setFrame(bounds());
}
