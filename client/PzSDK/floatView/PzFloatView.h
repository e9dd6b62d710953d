// The SDK's floating button: a 40-point square with the SDK's logo on the SDK
// window above the game, in the window's points. The player drags it; let go,
// it glides to the nearest edge and keeps that place across launches (the user
// default "point", the centre in the text form of a point: "{x, y}"); left
// alone it fades to half opacity; a tap runs its touch handler (the facade's:
// the account centre). The logo turns with the interface orientation. The
// facade makes one on showFloatView and takes it away on hideFloatView. Main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SdkView.h"

class SdkImageView;

class PzFloatView : public SdkView {
public:
    static constexpr float kSide = 40.0f;
    static constexpr float kHideDelay = 2.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kFadedAlpha = 0.5f;
    static constexpr float kHoldScale = 0.95f;
    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kSnapSeconds = 0.5f;
    static constexpr const char* kPointKey = "point";

    explicit PzFloatView(int interfaceOrientation);
    ~PzFloatView() override;
    const char* sdkClassName() const override { return "PzFloatView"; }

    // Turns the logo: portrait 0 degrees, upside down 180, landscape right 90,
    // landscape left 270, anything else 0.
    void setInterfaceOrientation(int orientation);
    static float rotationForOrientation(int orientation);
    // Opacity 1 at once; 0.5 over 0.2 s.
    void show();
    void hide();
    // Moves the centre there with the snap animation (edge is not used).
    void snapViewCenterToPoint(float x, float y, int edge);
    // Snaps to the resting point after a drag and stores it.
    void destinationPoint();
    // The resting point for a button of frame f and centre (cx, cy) in a
    // window of w x h points: the nearest edge when the button lies wholly
    // inside (left before right before top before bottom on a tie), else the
    // place that pulls it back inside, each axis alone.
    static void destinationPointFor(float w, float h, const SdkRect& f, float cx, float cy, float& outX, float& outY);

    // The stored point: "{x, y}"; false for none or a text that is not one.
    static bool storedPoint(float& x, float& y);
    static std::string pointText(float x, float y);
    static bool parsePointText(const std::string& text, float& x, float& y);

    bool touchesBegan(float x, float y) override;
    void touchesMoved(float x, float y, bool inside) override;
    void touchesEnded(float x, float y, bool inside) override;
    void touchesCancelled() override;
    void endUpTouch();

    bool moved = false;
    bool scaledDown = false;
    std::function<void()> floatViewTouchHandler;
    SdkImageView* imageView = nullptr; // a subview
    float startTouchPointX = 0, startTouchPointY = 0;

private:
    void holdAnimation();
    void releaseAnimation();
    // Runs fn after seconds unless the button went first.
    void later(float seconds, void (PzFloatView::*fn)());

    std::vector<int> m_vDelayed; // calls still to run
};
