// The fixed-price block of the payment centre: a cream panel with the
// captions "商品名称:" and "应付金额:" and, right of them, the product name and
// the orange price. Everything keeps the place it got when the cell was made.
#pragma once

#include <cstdint>

#include "SdkCollectionReusableView.h"

class SdkLabel;

class ChargeInfoCell : public SdkCollectionViewCell {
public:
    explicit ChargeInfoCell(const SdkRect& frame);
    const char* sdkClassName() const override { return "ChargeInfoCell"; }

    SdkLabel* product() const { return m_pProduct; }
    SdkLabel* price() const { return m_pPrice; }
    SdkView* panel() const { return m_pPanel; }

    static constexpr uint32_t kPanelColor = 0xFFFCF0DFu;  // 252, 240, 223
    static constexpr uint32_t kBorderColor = 0xFFF3E4CBu; // 243, 228, 203; no border width, so never drawn
    static constexpr uint32_t kOrange = 0xFFFF7F00u;

private:
    SdkView* m_pPanel = nullptr;
    SdkLabel* m_pProduct = nullptr;
    SdkLabel* m_pPrice = nullptr;
};
