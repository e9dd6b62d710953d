/*
 * Wraps the engine's edit box as a view: the box holds the text and opens the prompt, while the
 * field adds the left view, the clear button and the page's callbacks. Text is converted on its
 * way into and out of the box, so the field keeps no copy of its own. The box reports through a
 * small delegate object, which passes a confirmed text on as the change action followed by the
 * return action. Whether the field is being edited is read from the box's open prompt, not from a
 * flag. Layout asks the virtual rect methods for the places, so a subclass can move the parts
 * without redoing the layout.
 */
#include "SdkTextField.h"

#include <algorithm>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "EditBoxPrompt.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkText.h"

// The edit box tells the field when its prompt was confirmed.
class SdkTextFieldBoxDelegate : public tessel::CCEditBoxDelegate {
public:
    explicit SdkTextFieldBoxDelegate(SdkTextField* field) : m_pField(field) {}
    void editBoxTextChanged(tessel::CCEditBox*, const std::string&) override {
        m_pField->boxChanged();
        // The prompt closes only by its confirm (the return key) or its cancel.
        if (SdkView::isLive(m_pField)) {
            m_pField->boxReturned();
        }
    }
    void editBoxEditingDidBegin(tessel::CCEditBox*) override {
        if (m_pField->m_fnBegin) {
            m_pField->m_fnBegin(m_pField);
        }
    }
    void editBoxEditingDidEnd(tessel::CCEditBox*) override {
        if (m_pField->m_fnEnd) {
            m_pField->m_fnEnd(m_pField);
        }
    }

private:
    // Not owned: the field creates this object and deletes it in its own destructor.
    SdkTextField* m_pField;
};

SdkTextField::SdkTextField() : SdkTextField(SdkRect(0, 0, 200, 30)) {}

SdkTextField::SdkTextField(const SdkRect& frame) : SdkView(frame) {
    // The box works in units while the field's interface is in points, so sizes are converted
    // wherever they cross over.
    m_pBox = tessel::CCEditBox::create(tessel::osize(getWidth(), getHeight()), sdkPointsToUnits(m_fFontSize));
    m_pBox->setFontColor(0xFF000000u);
    // The box's own labels take the box's height as their font until told.
    m_pBox->getImpl()->setFont("", sdkPointsToUnits(m_fFontSize));
    m_pBoxDelegate = new SdkTextFieldBoxDelegate(this);
    m_pBox->setDelegate(m_pBoxDelegate);
    append(m_pBox);
    m_pClear = new SdkButton(SdkRect(0, 0, 16, 16));
    m_pClear->setImageNamed("del.png");
    m_pClear->setOutlet("clearButton");
    m_pClear->addAction([this](SdkButton*) {
        setText(std::string());
        // The change action runs after setText, so its handler already reads the emptied field.
        if (m_fnChange) {
            m_fnChange(this);
        }
    });
    addSubview(m_pClear);
    // During construction this call uses this class's own rect methods, even for a subclass.
    // Overridden places take effect at the next layout.
    layoutSubviews();
}

SdkTextField::~SdkTextField() {
    // A prompt still open goes without telling the box, which goes now.
    if (tessel::EditBoxPrompt* prompt = m_pBox->getImpl()->getPrompt()) {
        prompt->dismiss();
    }
    // The box is cut off from its delegate and taken out of the children before it is deleted, and
    // the delegate goes last, so neither the box nor the parent is left pointing at a deleted
    // object.
    m_pBox->setDelegate(nullptr);
    remove(m_pBox);
    delete m_pBox;
    delete m_pBoxDelegate;
}

void SdkTextField::setText(const std::string& utf8) {
    m_pBox->setText(sdkTextToGame(utf8).c_str());
    refreshClear();
}

std::string SdkTextField::text() const {
    int length = 0;
    const char* gb = m_pBox->getText(length);
    // A null from the box is read as empty text, since a string can't be built from a null
    // pointer.
    return sdkTextFromGame(gb != nullptr ? gb : "");
}

void SdkTextField::setPlaceholder(const std::string& utf8) {
    m_pBox->setPlaceHolder(sdkTextToGame(utf8).c_str());
}

void SdkTextField::setSecureTextEntry(bool secure) {
    m_bSecure = secure;
    m_pBox->setInputFlag(secure ? tessel::EDIT_BOX_INPUT_FLAG_SECURE : tessel::EDIT_BOX_INPUT_FLAG_CAPS_ALL);
}

void SdkTextField::setFontSize(float points) {
    m_fFontSize = points;
    m_pBox->setFontSize(sdkPointsToUnits(points));
    m_pBox->getImpl()->setFont("", sdkPointsToUnits(points));
}

void SdkTextField::setMaxLength(int characters) {
    m_pBox->setMaxLength(characters);
}

void SdkTextField::setLeftView(SdkView* view) {
    // Setting the same view again keeps it in place; a different view or null removes the old one
    // first.
    if (m_pLeftView != nullptr && m_pLeftView != view) {
        m_pLeftView->removeFromSuperview();
    }
    m_pLeftView = view;
    if (view != nullptr) {
        // The caption takes no touches of its own, so that a tap on it can count as a tap on the
        // field.
        view->setUserInteractionEnabled(false);
        addSubview(view);
    }
    layoutSubviews();
}

void SdkTextField::setLeftViewMode(SdkFieldViewMode mode) {
    m_eLeftMode = mode;
    layoutSubviews();
}

void SdkTextField::setClearButtonMode(SdkFieldViewMode mode) {
    m_eClearMode = mode;
    refreshClear();
}

bool SdkTextField::becomeFirstResponder() {
    // Opens the prompt by handing the box a tap of its own; the result is whether a prompt is
    // there afterwards.
    m_pBox->touchEventUp(0, 0);
    return isEditing();
}

void SdkTextField::resignFirstResponder() {
    m_pBox->getImpl()->closeKeyboard();
}

bool SdkTextField::isEditing() const {
    return m_pBox->getImpl()->getPrompt() != nullptr;
}

void SdkTextField::pressReturn() {
    boxReturned();
}

void SdkTextField::boxChanged() {
    // The clear button is brought up to date before the handler runs, so the handler sees the
    // field in its new state.
    refreshClear();
    if (m_fnChange) {
        m_fnChange(this);
    }
}

void SdkTextField::boxReturned() {
    if (m_fnReturn) {
        m_fnReturn(this);
    }
}

SdkRect SdkTextField::leftViewRectForBounds(const SdkRect& b) const {
    // The width is the view's own and the height is that of the bounds, so layout keeps a
    // caption's width but stretches it to the field's height.
    const float w = m_pLeftView != nullptr ? m_pLeftView->frame().w : 0;
    return SdkRect(b.x, b.y, w, b.h);
}

SdkRect SdkTextField::textRectForBounds(const SdkRect& b) const {
    float x = b.x;
    // A mode other than never reserves the caption's width: in bounds 200 wide, a caption of 60
    // leaves the text x = 60 and a width of 140.
    if (m_pLeftView != nullptr && m_eLeftMode != kSdkViewModeNever) {
        const SdkRect left = leftViewRectForBounds(b);
        x = left.x + left.w;
    }
    return SdkRect(x, b.y, b.w - (x - b.x), b.h);
}

SdkRect SdkTextField::editingRectForBounds(const SdkRect& b) const {
    return textRectForBounds(b);
}

SdkRect SdkTextField::clearButtonRectForBounds(const SdkRect& b) const {
    // In bounds of 200 by 30 this gives x = 176 and y = 7.
    return SdkRect(b.x + b.w - 8 - 16, b.y + (b.h - 16) / 2, 16, 16);
}

SdkRect SdkTextField::textRect() const {
    return isEditing() ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
}

SdkRect SdkTextField::clearButtonRect() const {
    return clearButtonRectForBounds(bounds());
}

void SdkTextField::refreshClear() {
    bool shown = false;
    switch (m_eClearMode) {
    case kSdkViewModeAlways:
        shown = true;
        break;
    case kSdkViewModeWhileEditing:
        shown = isEditing();
        break;
    case kSdkViewModeUnlessEditing:
        // This mode also needs some text to clear, while the always mode shows the button on an
        // empty field too.
        shown = !isEditing() && !text().empty();
        break;
    case kSdkViewModeNever:
        break;
    }
    m_pClear->setHidden(!shown);
}

void SdkTextField::layoutSubviews() {
    const SdkRect b = bounds();
    const SdkRect t = textRect();
    // The box draws its text from just above its top: with its top a third of
    // the font above the middle, the text stands on the caption's line. Taps
    // anywhere on the field open it (touchesEnded).
    const float top = std::max(0.0f, t.h / 2 - m_fFontSize / 3);
    // For a height of 30 and a font of 14, top is 15 - 4.67 = 10.33 and the line is 14 * 1.3 =
    // 18.2, which fits in the 19.67 left. In a lower field the line is cut to what remains, and
    // not below zero.
    const float line = std::max(0.0f, std::min(t.h - top, m_fFontSize * kLineHeight));
    m_pBox->setPosition(sdkPointsToUnits(t.x), sdkPointsToUnits(t.y + top));
    m_pBox->setSize(tessel::osize(sdkPointsToUnits(t.w), sdkPointsToUnits(line)));
    if (m_pLeftView != nullptr) {
        const SdkRect l = leftViewRectForBounds(b);
        m_pLeftView->setFrame(l);
        m_pLeftView->setHidden(m_eLeftMode == kSdkViewModeNever);
    }
    m_pClear->setFrame(clearButtonRectForBounds(b));
    refreshClear();
}

bool SdkTextField::touchesBegan(float, float) {
    return true;
}

void SdkTextField::touchesEnded(float, float, bool inside) {
    // A touch released outside the field opens nothing.
    if (inside) {
        becomeFirstResponder();
    }
}
