// A button: a title per state, a title colour per state, an optional picture
// per state, and the touch-up-inside actions, run when a touch that began on
// the button ends on it. A disabled button runs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SdkView.h"

class SdkLabel;
class SdkImageView;

enum SdkControlState { kSdkStateNormal = 0, kSdkStateHighlighted = 1, kSdkStateDisabled = 2, kSdkStateSelected = 3 };

class SdkButton : public SdkView {
public:
    using Action = std::function<void(SdkButton*)>;

    SdkButton();
    explicit SdkButton(const SdkRect& frame);
    ~SdkButton() override;
    const char* sdkClassName() const override { return "SdkButton"; }

    // A state without its own title, colour or picture shows the normal state's.
    void setTitle(const std::string& utf8, SdkControlState state = kSdkStateNormal);
    std::string titleForState(SdkControlState state) const;
    void setTitleColor(uint32_t argb, SdkControlState state = kSdkStateNormal);
    uint32_t titleColorForState(SdkControlState state) const;
    void setImageNamed(const std::string& name, SdkControlState state = kSdkStateNormal);
    // The state's picture drawn stretchable from these cap insets.
    void setImageNamed(const std::string& name, SdkControlState state, const SdkEdgeInsets& capInsets);
    SdkImageView* imageView() const { return m_pImage; }
    void setTitleFontSize(float points);

    // Touch-up-inside.
    void addAction(Action action);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    bool isHighlighted() const { return m_bHighlighted; }
    SdkControlState currentState() const;
    // The title shown now.
    std::string currentTitle() const { return titleForState(currentState()); }
    SdkLabel* titleLabel() const { return m_pTitle; }

    // Runs the actions as a touch-up-inside would (for the layer's own controls).
    void sendActions();

    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;
    void touchesCancelled() override;
    void layoutSubviews() override;

private:
    void refresh();

    std::map<int, std::string> m_mTitles;
    std::map<int, uint32_t> m_mColors;
    std::map<int, std::string> m_mImages;
    std::map<int, SdkEdgeInsets> m_mCaps;
    std::vector<Action> m_vActions;
    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    SdkLabel* m_pTitle = nullptr;     // a subview
    SdkImageView* m_pImage = nullptr; // a subview
};
