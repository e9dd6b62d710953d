// The action manager: stepping, done actions, removal by object, tag and
// target (also from inside a step), pausing, and deleted components.
#include "action_probe.h"

using namespace actions_test;

namespace {

// A panel that stops an action of another node from its callback.
class Stopper : public Component {
public:
    Stopper(Component* node, int tag) : m_node(node), m_tag(tag) {}
    void stopIt() { m_node->stopActionByTag(m_tag); }
    void stopAll() { CCActionManager::sharedManager()->removeAllActionsFromTarget(m_node); }
    void deleteNode() { delete m_node; }

private:
    Component* m_node;
    int m_tag;
};

class ManagerTest : public ActionTest {};

} // namespace

TEST_F(ManagerTest, EveryNodeSharesTheOneManager) {
    Component a;
    XAPPNode b;
    EXPECT_EQ(a.getActionManager(), manager());
    EXPECT_EQ(b.getActionManager(), manager());
}

TEST_F(ManagerTest, AnIntervalSteppedAtHalfASecondIsDoneAfterTheThirdUpdateAndStoppedOnce) {
    ProbeLog log;
    Component target;
    target.runAction(new ProbeInterval(1.0f, &log));
    EXPECT_EQ(log.starts, 1); // started when added
    frames(2, 0.5f);
    EXPECT_EQ(log.stops, 0);
    frames(1, 0.5f);
    EXPECT_EQ(log.updates, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(log.stops, 1);
    EXPECT_TRUE(log.destroyed);
}

TEST_F(ManagerTest, AnInstantActionIsSteppedOnceOnTheNextUpdateThenReleased) {
    ProbeLog log;
    Component target;
    target.runAction(new ProbeInstant(&log));
    EXPECT_TRUE(log.updates.empty());
    frames(1, 0.1f);
    EXPECT_EQ(log.updates, std::vector<float>{1.0f});
    EXPECT_EQ(log.stops, 1);
    EXPECT_TRUE(log.destroyed);
}

TEST_F(ManagerTest, ActionsOfOneTargetRunInTheOrderAdded) {
    std::vector<Call> calls;
    Listener listener(&calls);
    Component first, second;
    second.runAction(CCCallFuncInt::create(&listener, callfuncInt_selector(Listener::onInt), 3));
    first.runAction(CCCallFuncInt::create(&listener, callfuncInt_selector(Listener::onInt), 4));
    second.runAction(CCCallFuncInt::create(&listener, callfuncInt_selector(Listener::onInt), 5));
    frames(1, 0.1f);
    ASSERT_EQ(calls.size(), 3u);
    // Targets in the order they first got an action; actions in the order added.
    EXPECT_EQ(calls[0].value, 3);
    EXPECT_EQ(calls[1].value, 5);
    EXPECT_EQ(calls[2].value, 4);
}

TEST_F(ManagerTest, AnActionAddedTwiceAdvancesTwicePerFrame) {
    ProbeLog log;
    Component target;
    auto* probe = new ProbeInterval(10.0f, &log);
    manager()->addAction(probe, &target, false);
    manager()->addAction(probe, &target, false);
    frames(2, 0.5f);
    EXPECT_EQ(log.updates.size(), 4u);
}

TEST_F(ManagerTest, AnActionThatRemovesItselfMidStepSurvivesThatStepWithoutStop) {
    ProbeLog log;
    Component target;
    Stopper stopper(&target, 7);
    CCSequence* sequence = CCSequence::create(CCCallFunc::create(&stopper, callfunc_selector(Stopper::stopIt)),
                                              new ProbeInterval(1.0f, &log), nullptr);
    sequence->setTag(7);
    target.runAction(sequence);
    frames(1, 0.25f);
    // The sequence carried on after its callback removed it (ASan reports any use
    // after free), then was released without being stopped.
    EXPECT_EQ(log.updates, std::vector<float>{0.0f});
    EXPECT_EQ(log.stops, 0);
    EXPECT_TRUE(log.destroyed);
    frames(2, 0.25f);
    EXPECT_EQ(log.updates.size(), 1u);
}

TEST_F(ManagerTest, RemovingAllActionsOfTheTargetFromInsideAStepIsClean) {
    // Every log outlives the target, whose destructor releases the actions
    // that write into them.
    ProbeLog before, after, again;
    Component target;
    Stopper stopper(&target, 0);
    target.runAction(new ProbeInterval(1.0f, &before));
    target.runAction(CCCallFunc::create(&stopper, callfunc_selector(Stopper::stopAll)));
    target.runAction(new ProbeInterval(1.0f, &after));
    frames(1, 0.25f);
    EXPECT_EQ(before.updates.size(), 1u);
    EXPECT_TRUE(after.updates.empty()); // removed before its turn
    EXPECT_TRUE(before.destroyed);
    EXPECT_TRUE(after.destroyed);
    // The target's entry is gone: a new action makes a fresh one.
    target.runAction(new ProbeInterval(1.0f, &again));
    frames(1, 0.25f);
    EXPECT_EQ(again.updates.size(), 1u);
}

TEST_F(ManagerTest, ACallbackDeletingTheComponentItRunsOnIsClean) {
    ProbeLog log;
    auto* doomed = new Component();
    Stopper stopper(doomed, 0);
    doomed->runAction(CCCallFunc::create(&stopper, callfunc_selector(Stopper::deleteNode)));
    doomed->runAction(new ProbeInterval(1.0f, &log));
    frames(3, 0.25f);
    EXPECT_TRUE(log.updates.empty());
    EXPECT_TRUE(log.destroyed);
}

TEST_F(ManagerTest, RemoveActionByTagRemovesTheFirstMatchOnly) {
    ProbeLog first, second, other;
    Component target;
    target.runAction(new ProbeInterval(5.0f, &other))->setTag(8);
    target.runAction(new ProbeInterval(5.0f, &first))->setTag(7);
    target.runAction(new ProbeInterval(5.0f, &second))->setTag(7);
    target.stopActionByTag(7);
    EXPECT_TRUE(first.destroyed);
    EXPECT_EQ(first.stops, 0); // removal does not stop
    frames(2, 0.5f);
    EXPECT_EQ(second.updates.size(), 2u);
    EXPECT_EQ(other.updates.size(), 2u);
    target.stopActionByTag(7);
    EXPECT_TRUE(second.destroyed);
    target.stopActionByTag(7); // no action has it any more: nothing happens
    EXPECT_FALSE(other.destroyed);
}

TEST_F(ManagerTest, RemoveActionTakesOutOneRunningActionAndIgnoresOthers) {
    ProbeLog log;
    Component target;
    auto* probe = new ProbeInterval(5.0f, &log);
    Held hold(probe);
    target.runAction(probe);
    manager()->removeAction(probe);
    EXPECT_FALSE(log.destroyed); // the hold above keeps it
    frames(1, 0.5f);
    EXPECT_TRUE(log.updates.empty());
    manager()->removeAction(probe); // not running any more
    manager()->removeAction(nullptr);
}

TEST_F(ManagerTest, APausedTargetNeverAdvances) {
    ProbeLog log, later;
    Component target;
    target.m_bRunning = false;
    target.runAction(new ProbeInterval(1.0f, &log));
    frames(10, 0.5f);
    EXPECT_TRUE(log.updates.empty());
    // The paused flag is taken once, when the target gets its first action.
    target.m_bRunning = true;
    target.runAction(new ProbeInterval(1.0f, &later));
    frames(10, 0.5f);
    EXPECT_TRUE(log.updates.empty());
    EXPECT_TRUE(later.updates.empty());
}

TEST_F(ManagerTest, NullOrNonComponentTargetsAreIgnored) {
    ProbeLog log;
    auto* probe = new ProbeInterval(1.0f, &log);
    Held hold(probe);
    XAPPNode plainNode;
    manager()->addAction(probe, &plainNode, false);
    manager()->addAction(probe, nullptr, false);
    EXPECT_EQ(log.starts, 0);
    EXPECT_EQ(probe->m_nRefCount, 1);
}

TEST_F(ManagerTest, DeletingComponentsWithRunningActionsIsClean) {
    std::vector<Call> calls;
    Listener listener(&calls);
    ProbeLog viaRun, direct;
    auto* ran = new Component();
    auto* added = new Component();
    Component survivor;
    ran->runAction(CCSequence::create(CCMoveBy::create(1.0f, opoint(50, 0)),
                                      CCCallFuncN::create(&listener, callfuncN_selector(Listener::onNode)), nullptr));
    ran->runAction(new ProbeInterval(1.0f, &viaRun));
    // Added to the manager directly: the node never ran an action itself.
    manager()->addAction(new ProbeInterval(1.0f, &direct), added, false);
    survivor.runAction(CCMoveBy::create(1.0f, opoint(40, 0)));
    frames(2, 0.25f);
    delete ran;
    delete added;
    EXPECT_TRUE(viaRun.destroyed);
    EXPECT_TRUE(direct.destroyed);
    frames(10, 0.25f); // ASan reports any step touching the deleted components
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(survivor.getX(), 40);
}

TEST_F(ManagerTest, RemvoveAllActionsWaitsForTheNodeToHaveRunOne) {
    ProbeLog direct, ran;
    Component target;
    manager()->addAction(new ProbeInterval(5.0f, &direct), &target, false);
    target.remvoveAllActions();
    EXPECT_FALSE(direct.destroyed);
    target.runAction(new ProbeInterval(5.0f, &ran));
    target.remvoveAllActions();
    EXPECT_TRUE(direct.destroyed);
    EXPECT_TRUE(ran.destroyed);
}

TEST_F(ManagerTest, RemovingAllActionsDoesNotStopThem) {
    Component target;
    target.runAction(CCBlink::create(1.0f, 2));
    frames(2, 0.125f); // t = 0.125: in the hidden half of the first slice
    ASSERT_FALSE(target.isVisible());
    manager()->removeAllActionsFromTarget(&target);
    EXPECT_FALSE(target.isVisible()); // a blink restores visibility only in stop
}

TEST_F(ManagerTest, AnActionAddedDuringUpdateForANewTargetRunsInTheSamePass) {
    ProbeLog log;
    Component target, other;
    class Adder : public Component {
    public:
        Adder(Component* node, ProbeLog* log) : m_node(node), m_log(log) {}
        void add() { m_node->runAction(new ProbeInterval(1.0f, m_log)); }

    private:
        Component* m_node;
        ProbeLog* m_log;
    } adder(&other, &log);
    target.runAction(CCCallFunc::create(&adder, callfunc_selector(Adder::add)));
    frames(1, 0.25f);
    EXPECT_EQ(log.updates, std::vector<float>{0.0f});
}

TEST_F(ManagerTest, CopyFromTakesTheManagerAndTheRunFlag) {
    CCActionManager other;
    Component source, copy;
    source.setActionManager(&other);
    source.m_bHasRunActions = true;
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.getActionManager(), &other);
    EXPECT_TRUE(copy.m_bHasRunActions);
    copy.setActionManager(manager());
    source.setActionManager(manager());
}
