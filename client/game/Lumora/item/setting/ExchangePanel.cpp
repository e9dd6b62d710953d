/*
 * Collects a typed gift code, checks nothing but its length in bytes, and queues it as a request
 * of the scene. A press on confirm runs through itemAction to onRequestCdKey, and both read the
 * box through typedText. The panel closes as soon as the request is queued, without waiting for
 * the reply; a refused length or a failed queueing leaves it open.
 */
#include "ExchangePanel.h"

#include <typeinfo>

#include "CABase.h"
#include "CSprite.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "GiftMsg.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

ExchangePanel::ExchangePanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (m_pScene != nullptr) {
        setProject(m_pScene->getProject());
    }
    loadMapScene(kStudioScene);

    StringItem* key = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kKeyArea), "请输入您的礼品兑换码");
    key->setAlign(1);
    append(key);
    // The recycle list takes care of deleting the label and the edit box, which is why the
    // destructor has nothing to do.
    addToRecycleList(key);

    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kEditArea);
    // Without the layout area the box is still created, with zero size at the origin, so
    // m_pEditBox can be used without a null check.
    const int x = area != nullptr ? area->getX() : 0;
    const int y = area != nullptr ? area->getY() : 0;
    const int w = area != nullptr ? area->getWidth() : 0;
    const int h = area != nullptr ? area->getHeight() : 0;
    m_pEditBox = CCEditBox::create(osize(w, h), kEditFont);
    m_pEditBox->setActionListener(this); // before the position, which the box offsets by its listener's
    m_pEditBox->setPosition(x, y + kEditDrop);
    m_pEditBox->setDelegate(this);
    m_pEditBox->setFontSize(kEditFont);
    m_pEditBox->setFontColor(0xFFFFFFFF);
    m_pEditBox->setPlaceHolder("  请输入");
    m_pEditBox->setPlaceholderFontColor(0xFFFFFFFF);
    // This limit counts characters, while the check on confirm counts bytes.
    m_pEditBox->setMaxLength(kMaxCharacters);
    m_pEditBox->setInputMode(EDIT_BOX_INPUT_MODE_EMAIL);
    m_pEditBox->setReturnType(KEYBOARD_RETURN_DONE);
    append(m_pEditBox);
    addToRecycleList(m_pEditBox);
}

ExchangePanel::~ExchangePanel() = default;

void ExchangePanel::show() {
    if (m_pScene == nullptr) {
        return;
    }
    // Clears what an earlier showing left behind, since hide does not touch the text.
    m_pEditBox->setText("");
    showCentredOn(*this, *m_pScene);
    // The box places its native field by its listener, the panel, which has moved.
    m_pEditBox->setPosition(m_pEditBox->getX(), m_pEditBox->getY());
}

void ExchangePanel::hide() {
    removeFromPopups(m_pScene);
}

// The character count that getText reports is dropped, because callers measure the string in
// bytes; a null text becomes an empty string.
std::string ExchangePanel::typedText() {
    int characters = 0;
    const char* typed = m_pEditBox->getText(characters);
    return typed != nullptr ? std::string(typed) : std::string();
}

bool ExchangePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item)) {
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is compared, so a press on a class derived from CSprite is taken here without
    // effect, whatever its m_nType.
    if (sprite == nullptr || typeid(*sprite) != typeid(CSprite)) {
        return true;
    }
    switch (sprite->m_nType) {
    case kTagConfirm: {
        // Bytes of the game's encoding: a Chinese character counts two.
        const size_t bytes = typedText().size();
        if (bytes == 0) {
            Toast::show("请输入兑换码", false, 2.0f, 0.0f);
            break;
        }
        // Both ends are allowed. One Chinese character is 2 bytes and refused, two are 4 and pass,
        // nine are 18 and pass, and ten are 20 and refused although the box accepts 12 characters.
        if (bytes < static_cast<size_t>(kMinBytes) || bytes > static_cast<size_t>(kMaxBytes)) {
            Toast::show("输入有误，请重新输入！", false, 2.0f, 0.0f);
            break;
        }
        // A code that could not go out leaves the panel open with its text.
        if (!onRequestCdKey())
            break;
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        break;
    }
    case kTagClose:
    case kTagCancel:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        break;
    default:
        break;
    }
    return true;
}

// True means the request was queued, not that the code was accepted. The length is not checked
// again here, so a caller must do that first.
bool ExchangePanel::onRequestCdKey() {
    if (m_pScene == nullptr) {
        return false;
    }
    ORVL::TUseActiveCodeParamIn in;
    in.cdKey = typedText();
    return queueSceneRequest(*m_pScene, CMD_USE_ACTIVE_CODE, in, true, true);
}

bool ExchangePanel::execute(int, void*) {
    return false;
}

void ExchangePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

// The text is read from the box on confirm, so the editing callbacks have nothing to track.
void ExchangePanel::editBoxEditingDidBegin(CCEditBox*) {}
void ExchangePanel::editBoxEditingDidEnd(CCEditBox*) {}
void ExchangePanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void ExchangePanel::editBoxReturn(CCEditBox*) {}

} // namespace tessel
