#include "PetRenewConfirmPanel.h"

#include "CommData.h"
#include "PetOptScene.h"
#include "StringItem.h"

namespace tessel {

namespace {
// Below the class name lines of the box.
const int kRenewAskLeft = 16;
const int kRenewAskQuestionY = 100;
const int kRenewAskCheckY = 136;
const int kRenewAskButtonY = 176;
const int kRenewAskRowHeight = 28;
const int kRenewAskButtonWidth = 90;
const int kRenewAskFont = 20;
const uint32_t kRenewAskTextColour = 0xFFFFED9Bu;
const uint32_t kRenewAskButtonBack = 0xFF4D7FB0u;
const int kRenewAskBoxHeight = 220;

StringItem* renewAskLabel(const char* text, int x, int y, int width, bool control, Component* listener) {
    auto* item = new StringItem(control);
    item->setFontHeight(kRenewAskFont);
    item->setFrontColor(kRenewAskTextColour);
    item->setPosition(x, y);
    item->setSize(width, kRenewAskRowHeight);
    item->setString(text);
    if (control) {
        item->setBackColor(kRenewAskButtonBack);
        item->m_bClickable = true;
        item->setActionListener(listener);
    }
    return item;
}
} // namespace

PetRenewConfirmPanel::PetRenewConfirmPanel(PetOptScene* owner)
    : LeastPopPanel(owner, "PetRenewConfirmPanel"), m_pHost(owner) {
    setSize(kBoxWidth, kRenewAskBoxHeight);
    m_pQuestion = renewAskLabel("少侠确认要洗髓吗？", kRenewAskLeft, kRenewAskQuestionY, kBoxWidth - 2 * kRenewAskLeft,
                                false, nullptr);
    m_pCheckBox = renewAskLabel("", kRenewAskLeft, kRenewAskCheckY, kBoxWidth - 2 * kRenewAskLeft, true, this);
    m_pOkButton = renewAskLabel("确定", kRenewAskLeft, kRenewAskButtonY, kRenewAskButtonWidth, true, this);
    m_pCancelButton = renewAskLabel("取消", kBoxWidth - kRenewAskLeft - kRenewAskButtonWidth, kRenewAskButtonY,
                                    kRenewAskButtonWidth, true, this);
    for (StringItem* item : {m_pQuestion, m_pCheckBox, m_pOkButton, m_pCancelButton})
        append(item);
    setChecked(false);
}

PetRenewConfirmPanel::~PetRenewConfirmPanel() {
    removeAll();
    for (StringItem* item : {m_pQuestion, m_pCheckBox, m_pOkButton, m_pCancelButton})
        delete item;
}

void PetRenewConfirmPanel::setChecked(bool checked) {
    m_bChecked = checked;
    m_pCheckBox->setString(checked ? "[√] 本次登录不再提示" : "[  ] 本次登录不再提示");
}

bool PetRenewConfirmPanel::itemAction(Component* source, Component* item) {
    if (source == m_pCheckBox) {
        setChecked(!m_bChecked);
        return true;
    }
    if (source == m_pCancelButton) {
        hide();
        return true;
    }
    if (source == m_pOkButton) {
        hide();
        if (m_pHost != nullptr) {
            if (m_pHost->m_pCommData != nullptr)
                m_pHost->m_pCommData->m_bPetRenewFirst = !m_bChecked;
            m_pHost->doPetRenewProcess();
        }
        return true;
    }
    return LeastPopPanel::itemAction(source, item);
}

} // namespace tessel
