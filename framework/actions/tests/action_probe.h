// Test doubles shared by the action tests: probe actions that record what they
// are told, a selector target that records callbacks, and a fixture that clears
// the shared action manager after every test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "CCActions.h"
#include "Component.h"

namespace actions_test {

using namespace tessel;

// What a probe saw: the t of every update, its starts and stops, its death.
struct ProbeLog {
    std::vector<float> updates;
    int starts = 0;
    int stops = 0;
    bool destroyed = false;
};

class ProbeInterval : public CCActionInterval {
public:
    ProbeInterval(float duration, ProbeLog* log) : m_log(log) { initWithDuration(duration); }
    ~ProbeInterval() override { m_log->destroyed = true; }
    void startWithTarget(Component* target) override {
        CCActionInterval::startWithTarget(target);
        ++m_log->starts;
    }
    void stop() override {
        ++m_log->stops;
        CCActionInterval::stop();
    }
    void update(float t) override { m_log->updates.push_back(t); }

private:
    ProbeLog* m_log;
};

class ProbeInstant : public CCActionInstant {
public:
    explicit ProbeInstant(ProbeLog* log) : m_log(log) {}
    ~ProbeInstant() override { m_log->destroyed = true; }
    void startWithTarget(Component* target) override {
        CCActionInstant::startWithTarget(target);
        ++m_log->starts;
    }
    void stop() override {
        ++m_log->stops;
        CCActionInstant::stop();
    }
    void update(float t) override { m_log->updates.push_back(t); }

private:
    ProbeLog* m_log;
};

// One call received by a Listener.
struct Call {
    int kind; // 0 plain, 1 with node, 2 with node and data, 3 with object, 4 with int
    Component* node;
    void* data;
    XAPPobject* object;
    int value;
};

// A selector target (a panel, as in the game) recording its callbacks into a
// list that outlives it.
class Listener : public Component {
public:
    explicit Listener(std::vector<Call>* calls) : m_calls(calls) {}
    void onPlain() { m_calls->push_back({0, nullptr, nullptr, nullptr, 0}); }
    void onNode(Component* node) { m_calls->push_back({1, node, nullptr, nullptr, 0}); }
    void onNodeData(Component* node, void* data) { m_calls->push_back({2, node, data, nullptr, 0}); }
    void onObject(XAPPobject* object) { m_calls->push_back({3, nullptr, nullptr, object, 0}); }
    void onInt(int value) { m_calls->push_back({4, nullptr, nullptr, nullptr, value}); }

private:
    std::vector<Call>* m_calls;
};

// Keeps one reference to an action for the length of a scope.
class Held {
public:
    explicit Held(CCAction* action) : m_action(action) { m_action->retain(); }
    ~Held() { m_action->release(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    CCAction* m_action;
};

class ActionTest : public ::testing::Test {
protected:
    void TearDown() override { manager()->removeAllActions(); }
    static CCActionManager* manager() { return CCActionManager::sharedManager(); }
    static void frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            manager()->update(dt);
        }
    }
};

} // namespace actions_test
