// A one-line input field on the engine's edit box: a tap opens the edit box's
// input prompt, the confirmed text becomes the field's. A left view (a caption)
// and a clear button have places the subclasses may answer differently.
// Text is UTF-8 here and crosses to the edit box through SdkText.
#pragma once

#include <functional>
#include <string>

#include "SdkView.h"

namespace tessel {
class CCEditBox;
}
class SdkButton;
class SdkTextFieldBoxDelegate;

enum SdkFieldViewMode {
    kSdkViewModeNever = 0,
    kSdkViewModeWhileEditing = 1,
    kSdkViewModeUnlessEditing = 2,
    kSdkViewModeAlways = 3
};

class SdkTextField : public SdkView {
public:
    // The box's height over its font size.
    static constexpr float kLineHeight = 1.3f;

    SdkTextField();
    explicit SdkTextField(const SdkRect& frame);
    ~SdkTextField() override;
    const char* sdkClassName() const override { return "SdkTextField"; }

    void setText(const std::string& utf8);
    std::string text() const;
    void setPlaceholder(const std::string& utf8);
    void setSecureTextEntry(bool secure);
    bool isSecureTextEntry() const { return m_bSecure; }
    void setFontSize(float points);
    float fontSize() const { return m_fFontSize; }
    void setMaxLength(int characters);

    // Owned; shown at leftViewRectForBounds.
    void setLeftView(SdkView* view);
    SdkView* leftView() const { return m_pLeftView; }
    void setLeftViewMode(SdkFieldViewMode mode);
    void setClearButtonMode(SdkFieldViewMode mode);
    SdkButton* clearButton() const { return m_pClear; }

    // Called when the player confirms the prompt (the return key); a page
    // moves the focus to its next field here.
    void setOnReturn(std::function<void(SdkTextField*)> onReturn) { m_fnReturn = std::move(onReturn); }
    void setOnChange(std::function<void(SdkTextField*)> onChange) { m_fnChange = std::move(onChange); }
    // Told when the field's prompt opens and when it closes (confirmed,
    // cancelled or resigned); a page lifts its form while a low field is edited.
    void setOnBeginEditing(std::function<void(SdkTextField*)> f) { m_fnBegin = std::move(f); }
    void setOnEndEditing(std::function<void(SdkTextField*)> f) { m_fnEnd = std::move(f); }
    // Opens the input prompt, as a tap does; false when none could open.
    bool becomeFirstResponder();
    // Closes an open prompt without taking its text.
    void resignFirstResponder();
    bool isEditing() const;
    // What a confirmed prompt does: the return action.
    void pressReturn();

    // The places, in points within the bounds b.
    virtual SdkRect leftViewRectForBounds(const SdkRect& b) const;
    virtual SdkRect textRectForBounds(const SdkRect& b) const;
    virtual SdkRect editingRectForBounds(const SdkRect& b) const;
    // The layer's own place: a 16-point square 8 points from the right edge, centred.
    virtual SdkRect clearButtonRectForBounds(const SdkRect& b) const;
    // The places in use now.
    SdkRect textRect() const;
    SdkRect clearButtonRect() const;

    tessel::CCEditBox* editBox() const { return m_pBox; }
    void layoutSubviews() override;
    bool touchesBegan(float x, float y) override;
    void touchesEnded(float x, float y, bool inside) override;

private:
    friend class SdkTextFieldBoxDelegate;
    void boxChanged();
    void boxReturned();
    void refreshClear();

    tessel::CCEditBox* m_pBox = nullptr; // owned, a child component
    SdkTextFieldBoxDelegate* m_pBoxDelegate = nullptr;
    SdkView* m_pLeftView = nullptr; // a subview
    SdkButton* m_pClear = nullptr;  // a subview
    SdkFieldViewMode m_eLeftMode = kSdkViewModeNever;
    SdkFieldViewMode m_eClearMode = kSdkViewModeNever;
    bool m_bSecure = false;
    float m_fFontSize = 14.0f;
    std::function<void(SdkTextField*)> m_fnReturn, m_fnChange, m_fnBegin, m_fnEnd;
};
