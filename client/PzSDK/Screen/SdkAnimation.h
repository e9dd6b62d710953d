// Animations and delayed calls on the game's scheduler, so the game's clock
// (the test clock in tests) drives them. An animation block changes alpha and
// frames; inside it, those changes run over the duration instead of at once.
// A delayed call holds what it is given to keep alive until it has run.
#pragma once

#include <functional>
#include <memory>

// Runs changes now; alpha and frame changes made inside it move over seconds.
// completion (may be null) runs when they end, with true unless a later change
// of the same view took over.
void sdkAnimate(float seconds, const std::function<void()>& changes,
                std::function<void(bool finished)> completion = nullptr);
// Whether sdkAnimate's changes are being collected now (for the views).
bool sdkAnimationCollecting();

class SdkView;
// Within sdkAnimate: records the move; outside it: false (apply at once).
bool sdkAnimateAlpha(SdkView* view, float from, float to);
bool sdkAnimateFrame(SdkView* view, const struct SdkRect& from, const struct SdkRect& to);
bool sdkAnimateBoundsOrigin(SdkView* view, float fromX, float fromY, float toX, float toY);

// Layer animations: what the view shows runs linearly from one value to the
// other over seconds, whatever its own value is; the caller sets the view's
// value to the end first so that it stays there. A newer one of the same kind
// on the same view replaces the older. The position is the view's centre in
// its superview's points.
void sdkAddLayerScaleAnimation(SdkView* view, float from, float to, float seconds);
void sdkAddLayerPositionAnimation(SdkView* view, float fromX, float fromY, float toX, float toY, float seconds);
// Whether a layer animation runs on the view now.
bool sdkHasLayerAnimation(const SdkView* view);
// Ends a view's animations where they stand (the view is going away).
void sdkCancelAnimations(SdkView* view);

// fn runs on the main thread after seconds of game time; keepAlive (may be
// null) is held until then. Returns an id for sdkCancelDelayed.
int sdkAfter(float seconds, std::function<void()> fn, std::shared_ptr<void> keepAlive = nullptr);
void sdkCancelDelayed(int id);
// Delayed calls and animations still to run.
int sdkPendingDelayedCount();
int sdkRunningAnimationCount();
// Makes sure the layer's update runs on the game's scheduler each frame.
void sdkKeepTicking();
// Drops every animation and delayed call without running them (between tests).
void sdkDropAnimationsForTesting();
