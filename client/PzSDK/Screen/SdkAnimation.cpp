/*
 * Keeps all running animations and delayed calls in one shared State and advances them from a
 * single Ticker on the scheduler. Inside sdkAnimate the State is collecting, so the sdkAnimate...
 * calls made for a view become tweens of that block's group; outside it they return false. Layer
 * tweens live in a list of their own, belong to no group and are shown after the ordinary ones.
 * Completions and due calls are gathered first and run after the lists have been walked, because
 * they may start or cancel animations themselves. Tweens hold plain view pointers, so a view must
 * be cancelled here before it is destroyed.
 */
#include "SdkAnimation.h"

#include <algorithm>
#include <map>
#include <vector>

#include "CCScheduler.h"
#include "SdkScreen.h"
#include "SdkView.h"
#include "XAPPobject.h"

namespace SdkAnimation_cpp {

// What the tweens of one sdkAnimate block share. pending counts those still running, and finished
// turns false as soon as one is replaced or cancelled.
struct Group {
    int pending = 0;
    bool finished = true;
    std::function<void(bool)> completion;
};

// A view has at most one tween of a kind, while different kinds run side by side. Alpha uses the
// alpha pair of the Tween, the other two use the rects.
enum class Kind { Alpha, Frame, Origin };

struct Tween {
    SdkView* view = nullptr;
    Kind kind = Kind::Alpha;
    SdkRect fromFrame, toFrame; // the origin's moves use x and y
    float fromAlpha = 0, toAlpha = 0;
    float seconds = 0, elapsed = 0;
    int group = 0;
};

// Position holds the view's centre in from and to; Scale uses index 0 alone.
enum class LayerKind { Scale, Position };

// Shown over the view's own value; when it ends the view shows its own again.
struct LayerTween {
    SdkView* view = nullptr;
    LayerKind kind = LayerKind::Scale;
    float from[2] = {0, 0}, to[2] = {0, 0};
    float seconds = 0, elapsed = 0;
};

struct Delayed {
    int id = 0;
    float remaining = 0;
    std::function<void()> fn;
    std::shared_ptr<void> keepAlive;
};

// The one update target on the game's scheduler that moves every animation and
// delayed call by the frame's dt.
class Ticker : public tessel::XAPPobject {
public:
    void update(float dt) override;
};

// nextId numbers both groups and delayed calls. It starts at 1, so 0 is free to mean that nothing
// is being collected.
struct State {
    std::vector<Tween> tweens;
    std::vector<LayerTween> layerTweens;
    std::map<int, Group> groups;
    std::vector<Delayed> delayed;
    int nextId = 1;
    int collecting = 0; // the group being collected, 0 when none
    float collectingSeconds = 0;
    Ticker* ticker = nullptr;
    tessel::CCScheduler* scheduler = nullptr;
};

// Never destroyed: a completion still held at exit may hold the last reference
// to a page, whose views cancel their animations here as they go.
State& state() {
    static State* s = new State();
    return *s;
}

// Registers again when the window has a different scheduler from last time; otherwise it returns
// early, so calling it before each new animation costs little.
void ensureTicker() {
    State& s = state();
    tessel::CCScheduler* scheduler = SdkScreen::shared().window()->getScheduler();
    if (s.ticker != nullptr && s.scheduler == scheduler) {
        return;
    }
    if (s.ticker == nullptr) {
        s.ticker = new Ticker; // lives for the process, as the scheduler does
    }
    s.scheduler = scheduler;
    if (scheduler != nullptr) {
        scheduler->scheduleUpdateForTarget(s.ticker, 0, false);
    }
}

// Does not clamp t, so callers keep it within 0 to 1. For example, lerp(10, 30, 0.25) gives 15.
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Call this after the tween has been taken out of the list. The completion is put into done
// instead of being run, since it could change the list the caller is still walking. With two
// tweens, one replaced and one run to its end, pending goes 2, 1, 0 and the completion gets false.
void endTweenOfGroup(int group, bool finished, std::vector<std::function<void()>>& done) {
    State& s = state();
    auto it = s.groups.find(group);
    if (it == s.groups.end()) {
        return;
    }
    Group& g = it->second;
    if (!finished) {
        g.finished = false;
    }
    if (--g.pending <= 0) {
        if (g.completion) {
            auto completion = g.completion;
            const bool all = g.finished;
            done.push_back([completion, all] { completion(all); });
        }
        s.groups.erase(it);
    }
}

void show(const Tween& t, float progress) {
    switch (t.kind) {
    case Kind::Frame:
        t.view->showFrame(
            SdkRect(lerp(t.fromFrame.x, t.toFrame.x, progress), lerp(t.fromFrame.y, t.toFrame.y, progress),
                    lerp(t.fromFrame.w, t.toFrame.w, progress), lerp(t.fromFrame.h, t.toFrame.h, progress)));
        break;
    case Kind::Origin:
        t.view->showBoundsOrigin(lerp(t.fromFrame.x, t.toFrame.x, progress),
                                 lerp(t.fromFrame.y, t.toFrame.y, progress));
        break;
    case Kind::Alpha:
        t.view->showAlpha(lerp(t.fromAlpha, t.toAlpha, progress));
        break;
    }
}

// A position is a centre, so half the view's current size is taken off: a centre x of 100 with a
// width of 40 shows the frame at x 80.
void showLayer(const LayerTween& t, float progress) {
    const float a = lerp(t.from[0], t.to[0], progress);
    if (t.kind == LayerKind::Scale) {
        t.view->showLayerScale(a);
        return;
    }
    const SdkRect& f = t.view->frame();
    t.view->showFrame(SdkRect(a - f.w / 2, lerp(t.from[1], t.to[1], progress) - f.h / 2, f.w, f.h));
}

// The view shows its own value again.
void endLayer(const LayerTween& t) {
    if (t.kind == LayerKind::Scale) {
        t.view->showLayerScale(t.view->layerScale());
    } else {
        t.view->showFrame(t.view->frame());
    }
}

// The replaced tween is dropped without endLayer, because the new one shows its start value
// straight away.
void addLayerTween(LayerTween t) {
    State& s = state();
    ensureTicker();
    auto& list = s.layerTweens;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&t](const LayerTween& o) { return o.view == t.view && o.kind == t.kind; }),
               list.end());
    showLayer(t, 0.0f);
    list.push_back(t);
}

// Returns false when no block is being collected, and the caller then has to apply the value
// itself.
bool addTween(Tween t) {
    State& s = state();
    if (s.collecting == 0) {
        return false;
    }
    std::vector<std::function<void()>> done;
    // A newer move of the same view and kind takes over from where the old one stands.
    for (auto it = s.tweens.begin(); it != s.tweens.end();) {
        if (it->view == t.view && it->kind == t.kind) {
            const int group = it->group;
            it = s.tweens.erase(it);
            endTweenOfGroup(group, false, done);
        } else {
            ++it;
        }
    }
    t.seconds = s.collectingSeconds;
    t.group = s.collecting;
    s.groups[s.collecting].pending += 1;
    // Shows the start value at once, so the view does not wait for the first tick to leave its end
    // value.
    show(t, 0.0f);
    s.tweens.push_back(t);
    // The replaced tweens' completions run last, when the new tween is already stored and the walk
    // over the list is over.
    for (auto& fn : done) {
        fn();
    }
    return true;
}

// The order matters: ordinary tweens, layer tweens, empty groups, then completions, then delayed
// calls. Callbacks come after the last use of the lists, so what they add starts moving at the
// next tick.
void Ticker::update(float dt) {
    SdkScreen::shared().collect();
    State& s = state();
    std::vector<std::function<void()>> done;
    for (size_t i = 0; i < s.tweens.size();) {
        Tween& t = s.tweens[i];
        t.elapsed += dt;
        // A duration of 0 counts as complete, which also avoids the division. After 0.5 of 2
        // seconds progress is 0.25, and a late frame is held at 1 so the move ends exactly on its
        // target.
        const float progress = t.seconds > 0 ? std::min(1.0f, t.elapsed / t.seconds) : 1.0f;
        show(t, progress);
        if (progress >= 1.0f) {
            // The group is read before the erase, which leaves t referring to another element or
            // to none. The index stays put because the next tween slides into this slot.
            const int group = t.group;
            s.tweens.erase(s.tweens.begin() + static_cast<long>(i));
            endTweenOfGroup(group, true, done);
        } else {
            ++i;
        }
    }
    // After the views' own moves, so that what a layer animation shows wins.
    for (size_t i = 0; i < s.layerTweens.size();) {
        LayerTween& t = s.layerTweens[i];
        t.elapsed += dt;
        const float progress = t.seconds > 0 ? std::min(1.0f, t.elapsed / t.seconds) : 1.0f;
        if (progress >= 1.0f) {
            // A copy, because the erase ends the use of t while endLayer still needs the view and
            // the kind.
            const LayerTween ended = t;
            s.layerTweens.erase(s.layerTweens.begin() + static_cast<long>(i));
            endLayer(ended);
        } else {
            showLayer(t, progress);
            ++i;
        }
    }
    // Groups without a move of their own end at their first tick.
    for (auto it = s.groups.begin(); it != s.groups.end();) {
        if (it->second.pending <= 0) {
            if (it->second.completion) {
                auto completion = it->second.completion;
                done.push_back([completion] { completion(true); });
            }
            it = s.groups.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Delayed> due;
    for (auto it = s.delayed.begin(); it != s.delayed.end();) {
        // A call set for 0.5 seconds with ticks of 0.2 goes to 0.3, 0.1, then below zero, and runs
        // at the third tick. A delay of 0 runs at the next tick, not inside sdkAfter.
        it->remaining -= dt;
        if (it->remaining <= 0) {
            // Moved out before running, so a callback can add or cancel delayed calls freely.
            // Cancelling by id no longer reaches a call already in this list.
            due.push_back(std::move(*it));
            it = s.delayed.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : done) {
        fn();
    }
    // Each runs with what it keeps alive still held; those are let go of after it.
    for (Delayed& d : due) {
        if (d.fn) {
            d.fn();
        }
    }
}

} // namespace SdkAnimation_cpp

// The changes run before this returns; what takes time is the tweens they leave behind. Both
// arguments may be empty functions.
void sdkAnimate(float seconds, const std::function<void()>& changes, std::function<void(bool)> completion) {
    using namespace SdkAnimation_cpp;
    State& s = state();
    if (seconds <= 0 || s.collecting != 0) {
        // Nested or instant: the changes apply at once.
        if (changes) {
            const int outer = s.collecting;
            // With collecting at 0 the views' changes are refused by addTween and apply directly.
            // The outer block's id is put back afterwards so that its remaining changes still
            // animate.
            s.collecting = 0;
            changes();
            s.collecting = outer;
        }
        if (completion) {
            completion(true);
        }
        return;
    }
    ensureTicker();
    const int id = s.nextId++;
    // The group exists before the changes run, so their tweens can count themselves into it. If
    // they record none, pending stays 0 and the next tick calls the completion with true.
    s.groups[id].completion = std::move(completion);
    s.collecting = id;
    s.collectingSeconds = seconds;
    if (changes) {
        changes();
    }
    s.collecting = 0;
}

void sdkKeepTicking() {
    SdkAnimation_cpp::ensureTicker();
}

bool sdkAnimationCollecting() {
    return SdkAnimation_cpp::state().collecting != 0;
}

bool sdkAnimateAlpha(SdkView* view, float from, float to) {
    SdkAnimation_cpp::Tween t;
    t.view = view;
    t.fromAlpha = from;
    t.toAlpha = to;
    return SdkAnimation_cpp::addTween(t);
}

bool sdkAnimateFrame(SdkView* view, const SdkRect& from, const SdkRect& to) {
    SdkAnimation_cpp::Tween t;
    t.view = view;
    t.kind = SdkAnimation_cpp::Kind::Frame;
    t.fromFrame = from;
    t.toFrame = to;
    return SdkAnimation_cpp::addTween(t);
}

// An origin has no size, so the rects carry it in x and y with zero width and height.
bool sdkAnimateBoundsOrigin(SdkView* view, float fromX, float fromY, float toX, float toY) {
    SdkAnimation_cpp::Tween t;
    t.view = view;
    t.kind = SdkAnimation_cpp::Kind::Origin;
    t.fromFrame = SdkRect(fromX, fromY, 0, 0);
    t.toFrame = SdkRect(toX, toY, 0, 0);
    return SdkAnimation_cpp::addTween(t);
}

void sdkAddLayerScaleAnimation(SdkView* view, float from, float to, float seconds) {
    if (view == nullptr) {
        return;
    }
    SdkAnimation_cpp::LayerTween t;
    t.view = view;
    t.kind = SdkAnimation_cpp::LayerKind::Scale;
    t.from[0] = from;
    t.to[0] = to;
    t.seconds = seconds;
    SdkAnimation_cpp::addLayerTween(t);
}

// Frame tweens of the view are removed first, since both kinds drive showFrame. Their groups are
// told they did not finish, and those completions run once the layer tween is in place.
void sdkAddLayerPositionAnimation(SdkView* view, float fromX, float fromY, float toX, float toY, float seconds) {
    using namespace SdkAnimation_cpp;
    if (view == nullptr) {
        return;
    }
    // The place is the layer's now: a move of the view still under way gives way.
    State& s = state();
    std::vector<std::function<void()>> done;
    for (auto it = s.tweens.begin(); it != s.tweens.end();) {
        if (it->view == view && it->kind == Kind::Frame) {
            const int group = it->group;
            it = s.tweens.erase(it);
            endTweenOfGroup(group, false, done);
        } else {
            ++it;
        }
    }
    LayerTween t;
    t.view = view;
    t.kind = LayerKind::Position;
    t.from[0] = fromX;
    t.from[1] = fromY;
    t.to[0] = toX;
    t.to[1] = toY;
    t.seconds = seconds;
    addLayerTween(t);
    for (auto& fn : done) {
        fn();
    }
}

bool sdkHasLayerAnimation(const SdkView* view) {
    for (const SdkAnimation_cpp::LayerTween& t : SdkAnimation_cpp::state().layerTweens) {
        if (t.view == view) {
            return true;
        }
    }
    return false;
}

// Leaves the view showing whatever it last showed. Blocks that lose a tween this way get false in
// their completion once nothing of theirs is pending. Delayed calls are not tied to a view and
// stay.
void sdkCancelAnimations(SdkView* view) {
    using namespace SdkAnimation_cpp;
    State& s = state();
    auto& layers = s.layerTweens;
    layers.erase(std::remove_if(layers.begin(), layers.end(), [view](const LayerTween& t) { return t.view == view; }),
                 layers.end());
    std::vector<std::function<void()>> done;
    for (auto it = s.tweens.begin(); it != s.tweens.end();) {
        if (it->view == view) {
            const int group = it->group;
            it = s.tweens.erase(it);
            endTweenOfGroup(group, false, done);
        } else {
            ++it;
        }
    }
    for (auto& fn : done) {
        fn();
    }
}

// The id is read back from the stored entry, as d has been moved from by then.
int sdkAfter(float seconds, std::function<void()> fn, std::shared_ptr<void> keepAlive) {
    using namespace SdkAnimation_cpp;
    ensureTicker();
    State& s = state();
    Delayed d;
    d.id = s.nextId++;
    d.remaining = seconds;
    d.fn = std::move(fn);
    d.keepAlive = std::move(keepAlive);
    s.delayed.push_back(std::move(d));
    return s.delayed.back().id;
}

// An id that has already run or was never given out matches nothing and is ignored. Cancelling
// also releases the function and what it kept alive.
void sdkCancelDelayed(int id) {
    auto& delayed = SdkAnimation_cpp::state().delayed;
    delayed.erase(
        std::remove_if(delayed.begin(), delayed.end(), [id](const SdkAnimation_cpp::Delayed& d) { return d.id == id; }),
        delayed.end());
}

int sdkPendingDelayedCount() {
    return static_cast<int>(SdkAnimation_cpp::state().delayed.size());
}

// Counts tweens, not blocks: one block that moves two views adds 2.
int sdkRunningAnimationCount() {
    const SdkAnimation_cpp::State& s = SdkAnimation_cpp::state();
    return static_cast<int>(s.tweens.size() + s.layerTweens.size());
}

// Completions are discarded along with their groups, not called.
void sdkDropAnimationsForTesting() {
    SdkAnimation_cpp::State& s = SdkAnimation_cpp::state();
    s.tweens.clear();
    s.layerTweens.clear();
    s.groups.clear();
    std::vector<SdkAnimation_cpp::Delayed> delayed;
    delayed.swap(s.delayed); // what they keep alive goes after the lists are empty
}
