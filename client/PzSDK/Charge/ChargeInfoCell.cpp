#include "ChargeInfoCell.h"

#include "SdkLabel.h"

namespace ChargeInfoCell_cpp {

SdkLabel* label(SdkView* parent, const SdkRect& frame, const char* utf8) {
    auto* l = new SdkLabel(frame);
    l->setBackgroundColor(0);
    if (utf8 != nullptr) {
        l->setText(utf8);
    }
    parent->addSubview(l);
    return l;
}

} // namespace ChargeInfoCell_cpp

ChargeInfoCell::ChargeInfoCell(const SdkRect& frame) : SdkCollectionViewCell(frame) {
    m_pPanel = new SdkView(bounds());
    m_pPanel->setBackgroundColor(kPanelColor);
    m_pPanel->setCornerRadius(3);
    m_pPanel->setOutlet("panel");
    contentView()->addSubview(m_pPanel);
    ChargeInfoCell_cpp::label(contentView(), SdkRect(10, 10, 100, 21), u8"商品名称:");
    ChargeInfoCell_cpp::label(contentView(), SdkRect(10, 35, 100, 21), u8"应付金额:");
    m_pProduct = ChargeInfoCell_cpp::label(contentView(), SdkRect(95, 10, 150, 21), nullptr);
    m_pProduct->setBold(true);
    m_pProduct->setFontSize(15);
    m_pProduct->setOutlet("product");
    m_pPrice = ChargeInfoCell_cpp::label(contentView(), SdkRect(95, 35, 150, 21), nullptr);
    m_pPrice->setTextColor(kOrange);
    m_pPrice->setBold(true);
    m_pPrice->setFontSize(15);
    m_pPrice->setOutlet("price");
}
