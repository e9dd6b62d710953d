// One step of the application root's handle, the engine's share of every frame
// (budget 16 ms at 60 frames per second): the shared scheduler (action
// manager, then timers), the component tree and the deferred deletions. Two
// loads, each over 1,000 components in one screen: every component running a
// move, fade and scale sequence, and every component with a timer firing each
// frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "CCActions.h"
#include "Component.h"
#include "SystemManager.h"
#include "app_render.h"

using namespace tessel;

namespace {

const int kComponents = 1000;
const float kFrame = 1.0f / 60.0f;

// A component whose timer fires every frame.
class Ticking : public Component {
public:
    void tick(float) { ++m_nTicks; }
    int m_nTicks = 0;
};

// The root, a full-size screen and the components as its children; the root
// is not registered with the platform, as its handle needs no platform state.
template <typename T> struct Scene {
    Scene() {
        setViewWidth(800);
        setViewHeight(480);
        root = new SystemManager();
        screen.setSize(800, 480);
        root->append(&screen);
        for (int i = 0; i < kComponents; ++i) {
            auto* c = new T();
            c->initBound((i * 37) % 760, (i * 53) % 440, 40, 40);
            screen.append(c);
            items.push_back(c);
        }
    }
    ~Scene() {
        delete root;
        for (T* c : items) {
            delete c;
        }
    }
    SystemManager* root;
    Component screen;
    std::vector<T*> items;
};

// Move, fade out, fade in, grow, shrink, move back: 3 s, repeated so that the
// load stays the same however many steps the benchmark takes.
CCAction* moveFadeScale() {
    return CCRepeatForever::create(CCSequence::create(
        CCMoveBy::create(0.5f, opoint(40, 0)), CCFadeOut::create(0.5f), CCFadeIn::create(0.5f),
        CCScaleTo::create(0.5f, 1.5f), CCScaleTo::create(0.5f, 1.0f), CCMoveBy::create(0.5f, opoint(-40, 0)), nullptr));
}

void BM_RootHandle_1000ComponentsUnderActions(benchmark::State& state) {
    Scene<Component> scene;
    for (Component* c : scene.items) {
        c->runAction(moveFadeScale());
    }
    for (auto _ : state) {
        scene.root->handle(kFrame);
        scene.root->clearFreshRect();
    }
    benchmark::DoNotOptimize(scene.items.front()->getX());
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RootHandle_1000ComponentsUnderActions)->Unit(benchmark::kMicrosecond);

void BM_RootHandle_1000Timers(benchmark::State& state) {
    Scene<Ticking> scene;
    for (Ticking* c : scene.items) {
        c->schedule(schedule_selector(Ticking::tick));
    }
    for (auto _ : state) {
        scene.root->handle(kFrame);
        scene.root->clearFreshRect();
    }
    benchmark::DoNotOptimize(scene.items.front()->m_nTicks);
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RootHandle_1000Timers)->Unit(benchmark::kMicrosecond);

} // namespace
