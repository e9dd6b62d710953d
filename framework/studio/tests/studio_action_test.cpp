/*
 * Checks how studio actions play, blend and notify, and how a TimeAction places and gives up its
 * child. The playback tests write a small project as bytes, load it through CProject, copy the
 * action and step it with handle, reading the frame index after each tick. The tween test sets the
 * elapsed time by hand and reads the drawn position from DrawRecorder. The last tests run effects
 * through the shared CCActionManager and delete components halfway, so the order of update and
 * delete is what they check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CAction.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionManager.h"
#include "CClip.h"
#include "CFrame.h"
#include "CProject.h"
#include "CResFile.h"
#include "TimeAction.h"
#include "Tween.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "fake_texture.h"
#include "studio_bytes.h"

using namespace tessel;

namespace {

// Version 7.0 and 4.0 projects of empty frames and one action; units of
// 1000 / fps ms. A tick adds appGetTimePerFrame() = 16 ms (the default rate).
struct ActionSetup {
    int major = 4, minor = 0;
    int fps = 62; // 1000 / 62 = 16 ms per unit: one tick
    Bytes actionRecord;
};

// Writes five sections: three empty ones, then the frames, then the one action. The frames hold no
// clips, which is enough for timing. The action record is appended as given, so its layout must
// suit setup.major.
std::unique_ptr<CProject> actionProject(const ActionSetup& setup, int frames) {
    Bytes b;
    b.head(setup.major, setup.minor, setup.fps, 5).i16(0).i16(0).i16(0);
    b.i16(frames);
    for (int i = 0; i < frames; ++i) {
        b.props().i16(0);
    }
    b.i16(1).props().raw(setup.actionRecord);
    return std::unique_ptr<CProject>(new CProject(writeFile("action.dtx", b.b), 0));
}

// A layer of frames 0..n-1, each d units, tween flags off (4.0 and up).
Bytes layer(int n, int d, bool v40 = true, int loopFlag = -1) {
    Bytes l;
    // The default of -1 writes no byte. Records of version 7.0 carry a loop byte before each
    // layer's frame count, so the flag must be 0 or 1 there.
    if (loopFlag >= 0) {
        l.u8(loopFlag);
    }
    l.i16(n);
    for (int i = 0; i < n; ++i) {
        // Duration and frame share 16 bits: the units sit above the low 10 bits, so d = 2 and i =
        // 1 give 2049. That leaves 6 bits for d, at most 63, and 63 with frame 1023 would read as
        // the 65535 marker of the long form.
        l.i16((d << 10) | i);
        if (v40) {
            l.u8(0);
        }
    }
    return l;
}

// Counts the notices and keeps the tick of the first of each kind, with -1 meaning none came. The
// test must set tick before each handle call, since the callbacks run inside it.
struct Listener : ActionStateChangeListener {
    int starts = 0, ends = 0, tick = 0, startTick = -1, endTick = -1;
    void NotifyActionStart(Component*) override {
        ++starts;
        if (startTick < 0) {
            startTick = tick;
        }
    }
    void NotifyActionEnd(Component*) override {
        ++ends;
        if (endTick < 0) {
            endTick = tick;
        }
    }
};

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }
    void TearDown() override { DrawRecorder::reset(); }
};

} // namespace

TEST_F(ActionTest, FrameTimesFollowTheProjectRate) {
    struct Case {
        int fps, units;
        int64_t ms;
    } cases[] = {{10, 3, 300}, {60, 3, 48}, {0, 3, 0}};
    // The unit is a whole number of milliseconds before it is multiplied: at 60 fps, 1000 / 60
    // gives 16 and 3 units give 48, not 50. A rate of 0 must load and give a time of 0 rather than
    // divide by it.
    for (const Case& c : cases) {
        ActionSetup setup;
        setup.fps = c.fps;
        setup.actionRecord = layer(1, c.units);
        auto p = actionProject(setup, 1);
        CAction* a = dynamic_cast<CAction*>(p->GetObject(0, TYPE_ACTION));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->m_pFrameTimes, nullptr);
        EXPECT_EQ(a->m_pFrameTimes[0], c.ms) << c.fps << " fps";
    }
    // The long entry form: 65535, then a byte duration and an int16 frame.
    ActionSetup setup;
    setup.fps = 10;
    // 70 units do not fit the 6 bits of the short form. At 10 fps a unit is 100 ms, so the frame
    // lasts 7000 ms.
    setup.actionRecord.i16(1).i16(0xFFFF).u8(70).i16(0).u8(0);
    auto p = actionProject(setup, 1);
    CAction* a = dynamic_cast<CAction*>(p->GetObject(0, TYPE_ACTION));
    EXPECT_EQ(a->m_pFrameTimes[0], 7000);
    EXPECT_FLOAT_EQ(a->GetActionTotalTimeOfSecond(), 7.0f);
}

TEST_F(ActionTest, LoopingLayerSendsStartAndEndOnce) {
    ActionSetup setup;
    setup.actionRecord = layer(3, 2); // 32 ms frames: two ticks each
    auto p = actionProject(setup, 3);
    CAction a(p.get());
    a.CopyFrom(p->GetObject(0, TYPE_ACTION));
    Listener l;
    a.setActionChangeListener(&l);
    a.StartAnim(true);
    std::vector<int> frames;
    // Twelve ticks reach the second pass through frames 1 and 2 (ticks 9 to 12), so notices sent
    // on every pass would raise both counts to 2.
    for (l.tick = 1; l.tick <= 12; ++l.tick) {
        a.handle(0.016f);
        frames.push_back(a.GetSubIndex());
    }
    EXPECT_EQ(l.startTick, 3); // frame 1's time used up
    EXPECT_EQ(l.endTick, 5);   // frame 2's time used up
    EXPECT_EQ(l.starts, 1);
    EXPECT_EQ(l.ends, 1);
    // Frame 2 runs its time once more, then play goes on from frame 0.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 2, 0, 0, 1, 1, 2, 2}));
}

TEST_F(ActionTest, CopiesShareTheProjectFramesAndPlayApart) {
    ActionSetup setup;
    setup.actionRecord = layer(3, 1); // 16 ms frames: one tick each
    auto p = actionProject(setup, 3);
    CAction* proto = dynamic_cast<CAction*>(p->GetObject(0, TYPE_ACTION));
    ASSERT_NE(proto, nullptr);
    auto first = std::make_unique<CAction>(p.get());
    auto second = std::make_unique<CAction>(p.get());
    first->CopyFrom(proto);
    second->CopyFrom(first.get()); // a copy of a copy as well
    for (int i = 0; i < 3; ++i) {
        // Same pointers, not equal contents: the copies borrow the project's frames, so the
        // project has to outlive them.
        EXPECT_EQ(first->GetAction(i), p->GetObject(i, TYPE_FRAME));
        EXPECT_EQ(second->GetAction(i), p->GetObject(i, TYPE_FRAME));
    }
    first->StartAnim(true);
    second->StartAnim(true);
    first->handle(0.016f);
    first->handle(0.016f);
    // Two ticks of 16 ms use up frames 0 and 1. The other copy and the prototype stay at 0 because
    // the play position belongs to each object.
    EXPECT_EQ(first->GetSubIndex(), 2);
    EXPECT_EQ(second->GetSubIndex(), 0);
    EXPECT_EQ(proto->GetSubIndex(), 0);
    // Deleting the copies leaves the project's frames whole (ASan would see a second delete).
    first.reset();
    second.reset();
    CFrame* frame = dynamic_cast<CFrame*>(p->GetObject(2, TYPE_FRAME));
    ASSERT_NE(frame, nullptr);
    // Zero is the count actionProject wrote for each frame; the read is there to touch the frame
    // after both copies are gone.
    EXPECT_EQ(frame->GetActionCount(), 0);
}

TEST_F(ActionTest, RepeatsWithAndWithoutListener) {
    ActionSetup setup;
    setup.actionRecord = layer(3, 2);
    auto p = actionProject(setup, 3);
    for (bool withListener : {true, false}) {
        CAction a(p.get());
        a.CopyFrom(p->GetObject(0, TYPE_ACTION));
        a.m_nPlayTimes = 3;
        Listener l;
        if (withListener) {
            a.setActionChangeListener(&l);
        }
        a.StartAnim(false);
        int wraps = 0;
        int last = 0;
        // Three plays of 3 frames at 2 ticks each need about 18 ticks, so 60 leave ample room for
        // a repeat too many to show up in wraps.
        for (int i = 0; i < 60; ++i) {
            a.handle(0.016f);
            if (last == 2 && a.GetSubIndex() == 0) {
                ++wraps;
            }
            last = a.GetSubIndex();
        }
        EXPECT_EQ(a.GetSubIndex(), 2);
        // The play count takes effect only with a listener: the action then wraps twice, sends one
        // end and stops. Without one it plays through once and holds frame 2 while m_bPlaying
        // stays true.
        if (withListener) {
            EXPECT_EQ(wraps, 2); // three plays
            EXPECT_EQ(l.ends, 1);
            EXPECT_FALSE(a.m_bPlaying);
        } else {
            EXPECT_EQ(wraps, 0);
            EXPECT_TRUE(a.m_bPlaying);
        }
    }
}

TEST_F(ActionTest, PauseIndexHoldsTheFrame) {
    ActionSetup setup;
    setup.actionRecord = layer(4, 1);
    auto p = actionProject(setup, 4);
    CAction a(p.get());
    a.CopyFrom(p->GetObject(0, TYPE_ACTION));
    a.SetPauseIndex(2);
    // Ten ticks would carry four frames of one tick each well past index 2, so ending there shows
    // the hold. StartAnim is not called; handle advances the copy without it.
    for (int i = 0; i < 10; ++i) {
        a.handle(0.016f);
    }
    EXPECT_EQ(a.GetSubIndex(), 2);
    EXPECT_TRUE(a.m_bPaused);
    a.SetPauseIndex(-1);
    // Clearing the index releases the hold, and a single tick is enough to reach frame 3.
    a.handle(0.016f);
    EXPECT_EQ(a.GetSubIndex(), 3);
}

TEST_F(ActionTest, MultiLayerWithLoopingShortLayerEndsOnce) {
    ActionSetup setup;
    setup.major = 7;
    // The first layer runs 3 frames of 32 ms without looping, the second one frame of 32 ms with
    // its loop byte set. The end notice must wait for the longer layer although the short one
    // finishes far earlier.
    setup.actionRecord.i16(2).raw(layer(3, 2, true, 0)).raw(layer(1, 2, true, 1));
    auto p = actionProject(setup, 3);
    CAction* proto = dynamic_cast<CAction*>(p->GetObject(0, TYPE_ACTION));
    ASSERT_EQ(proto->m_nLayerCount, 2);
    CAction a(p.get());
    a.CopyFrom(proto);
    ASSERT_EQ(a.m_nLayerCount, 2);
    EXPECT_TRUE(a.m_pLayers[1]->m_bLayerLoop);
    Listener l;
    a.setActionChangeListener(&l);
    a.StartAnim(false);
    int shortLayerRestarts = 0;
    for (l.tick = 1; l.tick <= 40; ++l.tick) {
        const bool wasDone = a.m_pLayers[1]->m_bFinishedOnce;
        a.handle(0.016f);
        if (!wasDone && a.m_pLayers[1]->m_bFinishedOnce) {
            ++shortLayerRestarts;
        }
    }
    EXPECT_EQ(l.starts, 1);
    EXPECT_EQ(l.ends, 1);
    EXPECT_EQ(l.endTick, 6); // when the long layer runs past its last frame
    EXPECT_GE(shortLayerRestarts, 1);
    // The total is that of the longest layer, 3 * 32 = 96 ms, and not the sum of both, 128.
    EXPECT_FLOAT_EQ(a.GetActionTotalTime(), 96.0f);
}

TEST_F(ActionTest, ZeroFramesNeitherAdvanceNorDraw) {
    ActionSetup setup;
    setup.actionRecord.i16(0);
    // With no frames there is no valid index, so handle, draw and getActionRect each have to cope
    // with an empty layer.
    auto p = actionProject(setup, 0);
    CAction a(p.get());
    a.CopyFrom(p->GetObject(0, TYPE_ACTION));
    a.handle(0.016f);
    a.draw();
    EXPECT_EQ(a.GetSubIndex(), 0);
    EXPECT_TRUE(DrawRecorder::calls().empty());
    EXPECT_EQ(a.getActionRect().getw(), 0);
}

TEST_F(ActionTest, TweenBlendsTheMatchingClip) {
    // Frame 0 (tween, 200 ms): clip 0 at (0, 0); frame 1: the same clip at (100, 0).
    Bytes b;
    b.head(4, 0, 10, 5).i16(0);
    b.i16(1).props().str16("a.png");
    b.i16(1).props().raw(clipAB(0, 0, 0, 20, 10));
    b.i16(2).props().i16(1).i32(frameEntry(0, 0, 0)).props().i16(1).i32(frameEntry(100, 0, 0));
    b.i16(1).props().i16(2).i16((2 << 10) | 0).u8(1).i16((2 << 10) | 1).u8(0);
    CProject p(writeFile("tween.dtx", b.b), 0);
    CResFile* res = dynamic_cast<CResFile*>(p.GetObject(0, TYPE_RES));
    // The fake texture already has a GL name, so the clip reaches drawBitmap without a GL context.
    res->m_pTexture = new FakeTexture(9, 32, 32);
    res->setSize(32, 32);
    CAction* a = dynamic_cast<CAction*>(p.GetObject(0, TYPE_ACTION));
    // One slot per frame entry. The second is null because its tween byte is 0, so code walking
    // the list has to check each slot.
    ASSERT_EQ(a->m_vTweens.size(), 2u);
    ASSERT_NE(a->m_vTweens[0], nullptr);
    EXPECT_EQ(a->m_vTweens[1], nullptr);

    // The blend is 100 * elapsed / 200: 100 ms gives x = 50, and 400 ms is held at the end value
    // instead of overshooting to 200. Going back to 0 last shows that a draw depends on the
    // elapsed time alone, not on the draw before it.
    struct Case {
        int64_t elapsed;
        int x;
    } cases[] = {{100, 50}, {200, 100}, {400, 100}, {0, 0}};
    for (const Case& c : cases) {
        DrawRecorder::clear();
        a->m_llElapsed = c.elapsed;
        a->draw();
        auto quads = DrawRecorder::callsOf("drawBitmap");
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].args[2], c.x) << c.elapsed << " ms";
        EXPECT_EQ(quads[0].args[3], 0);
    }
}

TEST(StudioTween, HalfTurnPairs) {
    CResFile res(nullptr, 0);
    struct Case {
        int from, to, angle;
    } cases[] = {{0, 3, 180}, {3, 0, 180}, {1, 2, 180}, {2, 1, 180}, {0, 1, 0}, {0, 0, 0}};
    // Of the pairs tried, 0 with 3 and 1 with 2 turn by 180 in either direction, while 0 to 1 and
    // equal codes do not turn.
    for (const Case& c : cases) {
        CClip ca(nullptr), cb(nullptr);
        ca.SetClipRect(&res, 255, c.from, 0, 0, 8, 8);
        cb.SetClipRect(&res, 255, c.to, 0, 0, 8, 8);
        CFrame fa(nullptr), fb(nullptr);
        fa.InitBaseActionSize(1);
        fa.SetAction(&ca, 0);
        fb.InitBaseActionSize(1);
        fb.SetAction(&cb, 0);
        // A null layer will do here because only the angle worked out by the constructor is read,
        // and no elapsed time is needed.
        SubTween s(&fa, &fb, 0, 0, 100, nullptr);
        EXPECT_EQ(s.m_nAngle, c.angle) << c.from << " to " << c.to;
    }
}

TEST(StudioTimeAction, CentresTheChildAndDetaches) {
    Component container, target;
    target.initBound(10, 10, 100, 50);
    // On the heap because the last argument of create, true, makes the action detach and delete
    // the child.
    Component* child = new Component();
    child->setSize(40, 20);
    TimeAction* action = TimeAction::create(1.0f, &container, child, nullptr, true);
    // Paired with the release below, so the action stays valid through stop and the child's
    // deletion happens at a known point.
    action->retain();
    action->startWithTarget(&target);
    // Centred on the target: x = 10 + (100 - 40) / 2 = 40 and y = 10 + (50 - 20) / 2 = 25.
    EXPECT_EQ(child->getX(), 40);
    EXPECT_EQ(child->getY(), 25);
    EXPECT_EQ(container.getComponentIndexOf(child), 0);
    action->stop();
    EXPECT_EQ(container.getComponentsCount(), 0);
    action->release(); // deletes the child (ASan would report a leak otherwise)

    // A child 5 pixels wider than the target: the half offset truncates toward zero.
    Component* wide = new Component();
    wide->setSize(105, 50);
    TimeAction* second = TimeAction::create(1.0f, &container, wide, nullptr, false);
    second->retain();
    second->startWithTarget(&target);
    // (100 - 105) / 2 is -2 in integer division, so x is 8; rounding down would give 7.
    EXPECT_EQ(wide->getX(), 10 - 2);
    second->stop();
    EXPECT_EQ(container.getComponentsCount(), 1);
    second->release();
    // Created with false, so stop leaves the child in the container and the test has to remove and
    // delete it.
    container.remove(wide);
    delete wide;

    // A given position wins.
    Component* placed = new Component();
    opoint at(100, 50);
    TimeAction* third = TimeAction::create(1.2f, &container, placed, &at, true);
    third->retain();
    third->startWithTarget(&target);
    EXPECT_EQ(placed->getX(), 100);
    EXPECT_EQ(placed->getY(), 50);
    EXPECT_EQ(third->reverse(), nullptr);
    // No stop this time: the release alone must take the child out of the container.
    third->release();
    EXPECT_EQ(container.getComponentsCount(), 0);
}

namespace {

// Counts the callback that follows a TimeAction in a sequence.
struct EffectEnd : XAPPobject {
    int calls = 0;
    void ended() { ++calls; }
};

// The callback follows only when the effect has ended, so end->calls tells whether the sequence
// ran to its finish. The closing nullptr ends the argument list.
CCSequence* effectThenCallback(float seconds, Component* container, Component* child, opoint* at, EffectEnd* end) {
    return CCSequence::create(TimeAction::create(seconds, container, child, at, true),
                              CCCallFunc::create(end, callfunc_selector(EffectEnd::ended)), nullptr);
}

// The id must be noted while the object lives, because c may dangle by the time of the call and
// cannot be read for it.
bool alive(Component* c, int32_t id) {
    return XAPPobject::isLiveObject(c, id);
}

} // namespace

// The usual form: the effect runs on its own container. Deleting the container
// stops it while the container is still whole (UBSan saw a member call on a
// half-destroyed object here), and the detaching action deletes its child.
TEST(StudioTimeAction, DeletingTheContainerItRunsOnEndsTheEffect) {
    CCActionManager* manager = CCActionManager::sharedManager();
    EffectEnd end;
    auto* container = new Component();
    auto* child = new Component();
    const int32_t childId = child->m_nId;
    opoint at(100, 50);
    container->runAction(effectThenCallback(1.2f, container, child, &at, &end));
    manager->update(0.1f);
    ASSERT_EQ(container->getComponentIndexOf(child), 0);
    EXPECT_EQ(child->getX(), 100);
    delete container;
    EXPECT_FALSE(alive(child, childId));
    // 0.1 + 2.0 seconds is past the effect's 1.2, so a sequence that had outlived its target would
    // have made the call by now.
    manager->update(2.0f);
    EXPECT_EQ(end.calls, 0) << "the sequence went with its target";
}

// The effect runs on another component: its container is deleted first, and
// at the end the action leaves the container alone (it segfaulted there), the
// callback runs and the child is still deleted once. A child its owner deleted
// first is not deleted again.
TEST(StudioTimeAction, AContainerOrChildDeletedBeforeTheEndIsLeftAlone) {
    CCActionManager* manager = CCActionManager::sharedManager();
    for (const bool childFirst : {false, true}) {
        SCOPED_TRACE(childFirst ? "child deleted first" : "container deleted first");
        EffectEnd end;
        Component target;
        target.initBound(10, 10, 100, 50);
        auto* container = new Component();
        auto* child = new Component();
        child->setSize(40, 20);
        const int32_t childId = child->m_nId;
        target.runAction(effectThenCallback(1.0f, container, child, nullptr, &end));
        manager->update(0.1f);
        ASSERT_EQ(container->getComponentIndexOf(child), 0);
        EXPECT_EQ(child->getX(), 40);
        if (childFirst) {
            // Taken out before the delete, so the container is not left holding a dangling
            // pointer.
            container->remove(child);
            delete child;
        } else {
            delete container;
            // Null marks the container as gone, which skips the checks and the second delete at
            // the end of the round.
            container = nullptr;
        }
        // 0.1 + 1.0 seconds passes the effect's 1.0, so this one step ends it and also runs the
        // callback.
        manager->update(1.0f);
        EXPECT_EQ(end.calls, 1);
        EXPECT_FALSE(alive(child, childId));
        if (container) {
            EXPECT_EQ(container->getComponentsCount(), 0);
            delete container;
        }
    }
}
