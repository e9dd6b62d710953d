#include "ChargeTextfieldCell.h"

#include "CCEditBox.h"
#include "CustomTextField.h"

ChargeTextfieldCell::ChargeTextfieldCell(const SdkRect& frame) : SdkCollectionViewCell(frame) {
    m_pTextField = new CustomTextField(bounds());
    m_pTextField->setBackgroundImageNamed("input_bg.png");
    m_pTextField->setKeyboardType(tessel::EDIT_BOX_INPUT_MODE_NUMBERS);
    m_pTextField->setReturnKeyType(tessel::KEYBOARD_RETURN_DONE);
    m_pTextField->setTitle(u8"其他金额:");
    m_pTextField->setPlaceholder(u8"必须是10的倍数金额");
    m_pTextField->setOutlet("textField");
    contentView()->addSubview(m_pTextField);
}
