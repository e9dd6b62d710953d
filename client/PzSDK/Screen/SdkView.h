// The SDK's screen layer: its views are engine components laid out in points.
// The SDK window is 320 points high (a phone's landscape height) and as wide as
// the game's aspect; one scale maps points to the engine's logical units. A view
// owns its subviews; one taken off its parent is deleted at the layer's next
// tick, so an action may remove the view that runs it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Component.h"

struct SdkRect {
    float x = 0, y = 0, w = 0, h = 0;
    SdkRect() = default;
    SdkRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    bool operator==(const SdkRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    bool operator!=(const SdkRect& o) const { return !(*this == o); }
};

struct SdkSize {
    float w = 0, h = 0;
    SdkSize() = default;
    SdkSize(float w_, float h_) : w(w_), h(h_) {}
    bool operator==(const SdkSize& o) const { return w == o.w && h == o.h; }
};

struct SdkEdgeInsets {
    float top = 0, left = 0, bottom = 0, right = 0;
    SdkEdgeInsets() = default;
    SdkEdgeInsets(float t, float l, float b, float r) : top(t), left(l), bottom(b), right(r) {}
    bool operator==(const SdkEdgeInsets& o) const {
        return top == o.top && left == o.left && bottom == o.bottom && right == o.right;
    }
};

// Points of the SDK window's height.
constexpr float kSdkWindowHeightPoints = 320.0f;

// Logical units per point: the view's height over 320.
float sdkPointScale();
int sdkPointsToUnits(float points);
float sdkUnitsToPoints(int units);
// The window's size in points.
float sdkWindowWidthPoints();
float sdkWindowHeightPoints();

class SdkView : public tessel::Component {
public:
    SdkView();
    explicit SdkView(const SdkRect& frame);
    ~SdkView() override;
    SdkView(const SdkView&) = delete;
    SdkView& operator=(const SdkView&) = delete;

    // The class name the layer's tests find views by ("SdkView", "SdkLabel", ...).
    virtual const char* sdkClassName() const { return "SdkView"; }

    void setFrame(const SdkRect& frame);
    const SdkRect& frame() const { return m_frame; }
    // (0, 0, width, height).
    SdkRect bounds() const { return SdkRect(0, 0, m_frame.w, m_frame.h); }
    void setCenter(float x, float y);

    // Takes ownership; a view that has a parent is moved.
    void addSubview(SdkView* view);
    // Off the parent and deleted at the layer's next tick (a page's own view is
    // only taken off: its page deletes it).
    void removeFromSuperview();
    // Off the parent, ownership to the caller.
    SdkView* detachFromSuperview();
    SdkView* superview() const { return m_pSuperview; }
    const std::vector<SdkView*>& subviews() const { return m_vSubviews; }
    void bringSubviewToFront(SdkView* view);
    // Takes ownership and puts view just behind sibling in drawing order (on
    // top when sibling is not a subview); a view that has a parent is moved.
    void insertSubviewBelow(SdkView* view, SdkView* sibling);

    void setTag(int tag) { m_nTag = tag; }
    int tag() const { return m_nTag; }
    // The interface-file name of an outlet, for finding it in tests.
    void setOutlet(const std::string& name) { m_sOutlet = name; }
    const std::string& outlet() const { return m_sOutlet; }
    // This view or the first below it, depth first; null when none.
    SdkView* viewWithTag(int tag);
    SdkView* viewWithOutlet(const std::string& name);

    void setHidden(bool hidden);
    bool isHidden() const { return m_bHidden; }
    // 0 to 1; a view at alpha 0 takes no touch.
    void setAlphaValue(float alpha);
    float alphaValue() const { return m_fAlpha; }
    // 0xAARRGGBB; 0 is clear.
    void setBackgroundColor(uint32_t argb);
    uint32_t backgroundColor() const { return m_nBackground; }
    // Rounds the background's corners by that many points (0: square).
    void setCornerRadius(float points) { m_fCornerRadius = points; }
    float cornerRadius() const { return m_fCornerRadius; }
    void setUserInteractionEnabled(bool enabled) { m_bInteraction = enabled; }
    // A view that lets touches through to what lies under it, its subviews
    // still taking theirs (the window's full-size layers).
    void setPassesTouches(bool passes) { m_bPassesTouches = passes; }
    // Set by the page whose view this is; a parent going away leaves it to the page.
    void setOwnedByPage(bool owned) { m_bOwnedByPage = owned; }
    bool isOwnedByPage() const { return m_bOwnedByPage; }
    bool isUserInteractionEnabled() const { return m_bInteraction; }
    // Shown, opaque enough to see and all its parents too.
    bool isShownOnScreen() const;
    // The frame's origin in window points.
    void windowOrigin(float& x, float& y) const;
    // A point of the window in this view's own points.
    void convertFromWindow(float& x, float& y) const;

    // The point of the subviews' space at the top-left corner (a scroll view's
    // content offset; 0, 0 for other views). Inside sdkAnimate it moves.
    void setBoundsOrigin(float x, float y);
    float boundsOriginX() const { return m_fOriginX; }
    float boundsOriginY() const { return m_fOriginY; }

    // The layer's transform: a scale about the centre and a turn about it (in
    // degrees, clockwise on the screen). Neither changes the frame or touches.
    void setLayerScale(float scale);
    float layerScale() const { return m_fScale; }
    void setRotationDegrees(float degrees);
    float rotationDegrees() const { return m_fRotation; }
    // Whether a layer animation moves the shown place or scale now.
    bool hasLayerAnimation() const;

    // Placing the subviews after a frame change; the base does nothing.
    virtual void layoutSubviews() {}

    // Touches in this view's points. The window hands a touch to the deepest
    // shown view under it that takes touches, then up its parents until one
    // answers true; that view gets the moves and the end (inside: whether the
    // touch ends within its bounds).
    virtual bool touchesBegan(float x, float y);
    virtual void touchesMoved(float x, float y, bool inside);
    virtual void touchesEnded(float x, float y, bool inside);
    virtual void touchesCancelled() {}
    // The deepest shown view taking touches at (x, y) in this view's points, or null.
    SdkView* hitTest(float x, float y);
    // Whether a view still exists (a touch's view may go away mid-gesture).
    static bool isLive(const SdkView* view);

    // The engine's touch calls are the window's: the views take none of their own.
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    // What an animation step shows: the component's place and alpha only (the
    // view's frame and alpha are the animation's end from its start).
    void showFrame(const SdkRect& frame);
    void showAlpha(float alpha);
    void showBoundsOrigin(float x, float y);
    void showLayerScale(float scale);
    // The origin shown now (an animation's step); the frame's own otherwise.
    float shownX() const { return m_fShownX; }
    float shownY() const { return m_fShownY; }
    float shownScale() const { return m_fShownScale; }
    float shownOriginX() const { return m_fShownOriginX; }
    float shownOriginY() const { return m_fShownOriginY; }
    void paintBackground() override;
    void paintComponents() override;

protected:
    // Applies the frame to the component (position and size in units).
    void applyFrame();

private:
    void detachFromSuperviewOf(SdkView* view);

    SdkRect m_frame;
    SdkView* m_pSuperview = nullptr;
    std::vector<SdkView*> m_vSubviews; // owned
    int m_nTag = 0;
    std::string m_sOutlet;
    bool m_bHidden = false;
    float m_fAlpha = 1.0f;
    uint32_t m_nBackground = 0;
    float m_fCornerRadius = 0;
    bool m_bInteraction = true;
    bool m_bPassesTouches = false;
    bool m_bOwnedByPage = false;
    float m_fOriginX = 0, m_fOriginY = 0;           // the subviews' space at the corner
    float m_fShownOriginX = 0, m_fShownOriginY = 0; // what is drawn now
    float m_fShownX = 0, m_fShownY = 0;
    float m_fScale = 1, m_fShownScale = 1;
    float m_fRotation = 0;
};
