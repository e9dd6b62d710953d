/*
 * Shows a picture with a title over it, both chosen by the button's current state. Setters store a
 * value per state or change a flag and then call refresh(), which works out the state and pushes
 * its title, colour, picture and caps into the two subviews. Touches drive the highlight flag, and
 * a touch that ends inside while the flag is set runs the actions.
 */
#include "SdkButton.h"

#include "SdkImageView.h"
#include "SdkLabel.h"

SdkButton::SdkButton() : SdkButton(SdkRect()) {}

// The picture is added before the title so that the title lies above it. Both must exist before
// refresh(), which uses them unchecked.
SdkButton::SdkButton(const SdkRect& frame) : SdkView(frame) {
    m_pImage = new SdkImageView(bounds());
    addSubview(m_pImage);
    m_pTitle = new SdkLabel(bounds());
    m_pTitle->setAlignment(kSdkAlignCenter);
    m_pTitle->setFontSize(15);
    m_pTitle->setTextColor(0xFFFFFFFFu);
    addSubview(m_pTitle);
    m_mColors[kSdkStateNormal] = 0xFFFFFFFFu;
    refresh();
}

SdkButton::~SdkButton() = default;

void SdkButton::setTitle(const std::string& utf8, SdkControlState state) {
    m_mTitles[state] = utf8;
    refresh();
}

// Looks for the state, then for the normal state, then gives an empty string.
std::string SdkButton::titleForState(SdkControlState state) const {
    auto it = m_mTitles.find(state);
    if (it == m_mTitles.end()) {
        it = m_mTitles.find(kSdkStateNormal);
    }
    return it == m_mTitles.end() ? std::string() : it->second;
}

void SdkButton::setTitleColor(uint32_t argb, SdkControlState state) {
    m_mColors[state] = argb;
    refresh();
}

uint32_t SdkButton::titleColorForState(SdkControlState state) const {
    auto it = m_mColors.find(state);
    if (it == m_mColors.end()) {
        it = m_mColors.find(kSdkStateNormal);
    }
    return it == m_mColors.end() ? 0xFFFFFFFFu : it->second;
}

void SdkButton::setImageNamed(const std::string& name, SdkControlState state) {
    m_mImages[state] = name;
    refresh();
}

void SdkButton::setImageNamed(const std::string& name, SdkControlState state, const SdkEdgeInsets& capInsets) {
    // Stored first, because the call below refreshes the picture with the caps found at that
    // moment.
    m_mCaps[state] = capInsets;
    setImageNamed(name, state);
}

void SdkButton::setTitleFontSize(float points) {
    m_pTitle->setFontSize(points);
}

void SdkButton::addAction(Action action) {
    if (action) {
        m_vActions.push_back(std::move(action));
    }
}

void SdkButton::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    if (!enabled) {
        // Disabling during a touch drops the highlight, so the end of that touch finds nothing
        // pressed.
        m_bHighlighted = false;
    }
    refresh();
}

void SdkButton::setSelected(bool selected) {
    m_bSelected = selected;
    refresh();
}

// Disabled wins over highlighted, and highlighted over selected: a selected button shows its
// highlighted look while pressed.
SdkControlState SdkButton::currentState() const {
    if (!m_bEnabled) {
        return kSdkStateDisabled;
    }
    if (m_bHighlighted) {
        return kSdkStateHighlighted;
    }
    return m_bSelected ? kSdkStateSelected : kSdkStateNormal;
}

void SdkButton::refresh() {
    const SdkControlState state = currentState();
    m_pTitle->setText(titleForState(state));
    m_pTitle->setTextColor(titleColorForState(state));
    auto it = m_mImages.find(state);
    if (it == m_mImages.end()) {
        it = m_mImages.find(kSdkStateNormal);
    }
    // The caps follow the picture actually shown. If the highlighted state has caps but no
    // picture, the normal picture is drawn with the normal state's caps.
    const int shown = it == m_mImages.end() ? kSdkStateNormal : it->first;
    auto caps = m_mCaps.find(shown);
    m_pImage->setCapInsets(caps == m_mCaps.end() ? SdkEdgeInsets() : caps->second);
    m_pImage->setImageNamed(it == m_mImages.end() ? std::string() : it->second);
}

void SdkButton::layoutSubviews() {
    m_pImage->setFrame(bounds());
    m_pTitle->setFrame(bounds());
}

void SdkButton::sendActions() {
    if (!m_bEnabled) {
        return;
    }
    // An action may take the button away: run copies, and stop once it is gone.
    const std::vector<Action> actions = m_vActions;
    for (const Action& a : actions) {
        if (!SdkView::isLive(this)) {
            return;
        }
        a(this);
    }
}

bool SdkButton::touchesBegan(float, float) {
    if (!m_bEnabled) {
        return true; // a disabled button still covers what lies under it
    }
    m_bHighlighted = true;
    refresh();
    return true;
}

// Sliding off the button puts the highlight out and sliding back lights it again, so the touch can
// still end as a press.
void SdkButton::touchesMoved(float, float, bool inside) {
    if (m_bEnabled && m_bHighlighted != inside) {
        m_bHighlighted = inside;
        refresh();
    }
}

void SdkButton::touchesEnded(float, float, bool inside) {
    // Remembered before the flag is cleared. The refresh comes before the actions because one of
    // them may destroy the button, and nothing here touches it after they return.
    const bool wasDown = m_bHighlighted;
    m_bHighlighted = false;
    refresh();
    if (wasDown && inside) {
        sendActions();
    }
}

void SdkButton::touchesCancelled() {
    m_bHighlighted = false;
    refresh();
}
