/*
 * Builds the amount pop-up from its studio layout and turns what the player typed into a charge
 * order. The constructor puts the labels and the edit box on layout places; show empties the box
 * and centres the panel on the scene. A tap arrives in itemAction, which leads to confirm or hide
 * by the sprite's tag. confirm runs the text through checkMoneyInputLegal, and only an accepted
 * amount goes on to the scene and closes the panel.
 */
#include "CRandomChargePanel.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"
#include "VIPScene.h"
#include "ogeometry.h"

namespace tessel {

namespace random_charge_panel {

const char* const kCaption = "请输入购买元宝数：";
const char* const kBonusNote = "输入金额不等于固定金额时，只赠送6%";
const char* const kPlaceholder = "  请输入";
const char* const kEmpty = "请输入充值金额";
const char* const kNotDigits = "输入有误，只能输入数字！";
const char* const kOutOfRange = "输入有误，请重新输入！";
const int kRichFont = 18;
// The colours are 0xFFFFFFFF and 0xFF00FF00 written in decimal; both exceed INT32_MAX, hence the
// 64-bit type.
const int64_t kWhite = 4294967295LL;
const int64_t kGreen = 4278255360LL;
const uint32_t kTextColour = 0xFFFFFFFFu;
// Seven digits reach at most 9999999, so the sum built in checkMoneyInputLegal cannot overflow an
// int. Raising this limit past nine would need an overflow check there.
const size_t kMaxDigits = 7;
const float kToastSeconds = 2.0f;

// The label is made empty and gets its text only after rich text is switched on, so the colour
// tags are never set on a plain label.
StringItem* richKeyString(CRandomChargePanel& panel, int place, const std::string& text) {
    StringItem* label = newNormalKeyString(panelLayoutBase(panel, CRandomChargePanel::kStudioScene, 0, place), "");
    label->setSupportRichTxt(true);
    label->setString(text.c_str());
    panel.append(label);
    panel.addToRecycleList(label);
    return label;
}

} // namespace random_charge_panel

namespace rcp = random_charge_panel;

CRandomChargePanel::CRandomChargePanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);

    StringItem* caption = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kCaptionPlace), rcp::kCaption);
    append(caption);
    addToRecycleList(caption);
    rcp::richKeyString(*this, kRatePlace,
                       metaTag(rcp::kRichFont, rcp::kWhite) + "10" + metaTag(rcp::kRichFont, rcp::kGreen) + "RMB" +
                           metaTag(rcp::kRichFont, rcp::kWhite) + "=100");
    rcp::richKeyString(*this, kRangePlace,
                       metaTag(rcp::kRichFont, rcp::kGreen) + "输入范围" + metaTag(rcp::kRichFont, rcp::kWhite) +
                           "100-" + std::to_string(kMaxAmount));
    StringItem* note = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kBonusPlace), "");
    note->setSupportRichTxt(true);
    note->setString(rcp::kBonusNote);
    append(note);
    addToRecycleList(note);

    // A layout without this place gives a box of zero size at 0, 0 instead of a null access.
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kEditPlace);
    const int x = place != nullptr ? place->getX() : 0;
    const int y = place != nullptr ? place->getY() : 0;
    const osize size(place != nullptr ? place->getWidth() : 0, place != nullptr ? place->getHeight() : 0);
    m_pEditBox = CCEditBox::create(size, kFontSize);
    m_pEditBox->setActionListener(this); // before the position, which the box offsets by its listener's
    // The box sits kBoxDrop below its place: a place at y 40 puts it at 48.
    m_pEditBox->setPosition(x, y + kBoxDrop);
    m_pEditBox->setSize(size);
    m_pEditBox->setFontSize(kFontSize);
    m_pEditBox->setFontColor(rcp::kTextColour);
    m_pEditBox->setPlaceHolder(rcp::kPlaceholder);
    m_pEditBox->setPlaceholderFontColor(rcp::kTextColour);
    m_pEditBox->setMaxLength(kMaxLength);
    m_pEditBox->setInputMode(EDIT_BOX_INPUT_MODE_NUMBERS);
    m_pEditBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pEditBox->setDelegate(this);
    append(m_pEditBox);
    addToRecycleList(m_pEditBox);
}

CRandomChargePanel::~CRandomChargePanel() = default;

void CRandomChargePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool CRandomChargePanel::execute(int, void*) {
    return false;
}

void CRandomChargePanel::show() {
    if (m_pScene == nullptr)
        return;
    m_pEditBox->setText("");
    showCentredOn(*this, *m_pScene);
    // The box places its native field by its listener, the panel, which has moved.
    m_pEditBox->setPosition(m_pEditBox->getX(), m_pEditBox->getY());
}

void CRandomChargePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

// Every path returns true, so a tap that reaches the panel counts as handled even when it hits no
// button.
bool CRandomChargePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    if (sprite->m_nType == kConfirmTag) {
        confirm();
    } else if (sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

// A refused text leaves the panel open with the text still in the box. After an accepted one the
// order is started first and the panel removed second.
void CRandomChargePanel::confirm() {
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    int characters = 0;
    const char* typed = m_pEditBox->getText(characters);
    std::string error;
    int amount = 0;
    if (!checkMoneyInputLegal(typed != nullptr ? typed : "", error, amount)) {
        Toast::show(error, false, rcp::kToastSeconds, 0.0f);
        return;
    }
    if (auto* vip = dynamic_cast<VIPScene*>(m_pScene))
        vip->gotoCharge(static_cast<int32_t>(amount));
    hide();
}

// Length is tested before content, so eight letters are reported as out of range and three letters
// as not digits. Leading zeros count towards the length: "0000100" passes as 100, "00000100" is
// refused.
bool CRandomChargePanel::checkMoneyInputLegal(const char* text, std::string& error, int& amount) {
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length == 0) {
        error = rcp::kEmpty;
        return false;
    }
    if (length > rcp::kMaxDigits) {
        error = rcp::kOutOfRange;
        return false;
    }
    int value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            error = rcp::kNotDigits;
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    // amount is written before the range test, so a caller may read it as valid only when the
    // result is true: "50" returns false with amount 50.
    amount = value;
    if (value < kMinAmount || value > kMaxAmount) {
        error = rcp::kOutOfRange;
        return false;
    }
    return true;
}

void CRandomChargePanel::editBoxEditingDidBegin(CCEditBox*) {}
void CRandomChargePanel::editBoxEditingDidEnd(CCEditBox*) {}
void CRandomChargePanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void CRandomChargePanel::editBoxReturn(CCEditBox*) {}

} // namespace tessel
