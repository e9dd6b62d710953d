// The game's small actions on real components, stepped by the shared action
// manager: the mask resize's window per direction, the append and remove steps
// and their reverses, and what a remove step does when its sequence is cut short.
#include "action_probe.h"

#include "CCAppendAction.h"
#include "CCMaskResizeAction.h"
#include "CCRemoveAction.h"

using namespace actions_test;

namespace {

class SmallActionsTest : public ActionTest {};

// A child that reports its own deletion.
struct Tracked : Component {
    explicit Tracked(bool* deleted) : m_deleted(deleted) {}
    // Runs on any deletion, whether by the action or by the test, so the flag tells whether the
    // child may still be used.
    ~Tracked() override { *m_deleted = true; }
    // Points at a local of the test, which must outlive the child.
    bool* m_deleted;
};

// One row of the table: the action's arguments, then the clip start and size the target must have
// once the action is over.
struct ResizeCase {
    MaskClipDir dir;
    float from, to;
    int length;
    // Expected at the end; the untouched values are the ones set before (3, 4, 50, 60).
    int clipX, clipY, width, height;
};

TEST_F(SmallActionsTest, AMaskResizeEndsWithTheWindowItsDirectionKeeps) {
    // 215 x 0.4 is 86, which leaves a start of 129; 80 x 0.25 is 20, which leaves 60. Directions
    // that set a start also reset the other axis to 0, hence 129, 0 and 0, 60. Direction 7 matches
    // no case and must change nothing.
    const ResizeCase cases[] = {
        {MASK_CLIP_KEEP_RIGHT, 1.0f, 0.4f, 215, 129, 0, 86, 60},
        {MASK_CLIP_KEEP_LEFT, 1.0f, 0.4f, 215, 3, 4, 86, 60},
        {MASK_CLIP_KEEP_TOP, 0.0f, 1.0f, 120, 3, 4, 50, 120},
        {MASK_CLIP_KEEP_BOTTOM, 1.0f, 0.25f, 80, 0, 60, 50, 20},
        {static_cast<MaskClipDir>(7), 0.0f, 1.0f, 100, 3, 4, 50, 60},
    };
    for (const ResizeCase& c : cases) {
        // The action runs on node but resizes target, which shows that the two need not be the
        // same component.
        Component node;
        Component target;
        target.setSize(50, 60);
        target.setClipRectStartXY(3, 4);
        node.runAction(CCMaskResizeAction::create(0.4f, &target, c.from, c.to, c.length, c.dir));
        EXPECT_TRUE(target.m_bClipRectSetting) << "clipping is on from creation, dir " << c.dir;
        // 30 steps of 0.05 s make 1.5 s, well past the 0.4 s duration, so the final values are in
        // place.
        frames(30, 0.05f);
        EXPECT_EQ(target.m_nClipRectStartX, c.clipX) << "dir " << c.dir;
        EXPECT_EQ(target.m_nClipRectStartY, c.clipY) << "dir " << c.dir;
        EXPECT_EQ(target.getWidth(), c.width) << "dir " << c.dir;
        EXPECT_EQ(target.getHeight(), c.height) << "dir " << c.dir;
    }
}

TEST_F(SmallActionsTest, AMaskResizeFollowsTheFractionAndSparesADeletedTarget) {
    Component node;
    // On the heap, so that it can be deleted while the action is still running.
    auto* target = new Component();
    target->setSize(80, 0);
    node.runAction(CCMaskResizeAction::create(1.0f, target, 0.0f, 1.0f, 200, MASK_CLIP_KEEP_TOP));
    frames(1, 0.25f); // the first step only starts the clock
    // Two counted steps make 0.5 s of 1 s, so the height is 200 x 0.5 = 100. The width of 80
    // belongs to the other axis and stays.
    frames(2, 0.25f);
    EXPECT_EQ(target->getHeight(), 100);
    EXPECT_EQ(target->getWidth(), 80);
    delete target;
    frames(3, 0.25f); // would write into freed memory under the sanitizers
}

TEST_F(SmallActionsTest, AnAppendPlacesItsChildAsAChildOrAsAPopUp) {
    Component parent;
    parent.setSize(400, 300);
    Component child;
    parent.runAction(CCAppendAction::create(&parent, &child, opoint(30, 40), false));
    // One frame is enough, since an instant action has no duration to wait for.
    frames(1, 0.1f);
    EXPECT_EQ(parent.getComponentIndexOf(&child), 0);
    EXPECT_EQ(parent.getPopComponentsCount(), 0);
    EXPECT_EQ(child.getX(), 30);
    EXPECT_EQ(child.getY(), 40);
    // Detached by hand because child is a local that the parent must not keep.
    parent.remove(&child);

    Component popUp;
    parent.runAction(CCAppendAction::create(&parent, &popUp, opoint(5, 6), true));
    frames(1, 0.1f);
    // A pop-up is counted apart from the plain children, so its index among them is -1.
    EXPECT_EQ(parent.getComponentIndexOf(&popUp), -1);
    ASSERT_EQ(parent.getPopComponentsCount(), 1);
    EXPECT_EQ(parent.getPopComponent(0), &popUp);
    EXPECT_EQ(popUp.getX(), 5);
    parent.removePopComponent(&popUp);
}

TEST_F(SmallActionsTest, AppendAndRemoveReverseIntoEachOther) {
    Component parent, child;
    CCAppendAction* append = CCAppendAction::create(&parent, &child, opoint(9, 9), true);
    // A new action has count 0 and these are not run by any node, so each goes into a Held for the
    // length of the test.
    Held holdAppend(append);
    CCFiniteTimeAction* back = append->reverse();
    Held holdBack(back);
    // reverse() returns the base type; the cast proves which action was really built.
    auto* remove = dynamic_cast<CCRemoveAction*>(back);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->m_pParent, &parent);
    EXPECT_EQ(remove->m_pChild, &child);
    EXPECT_FALSE(remove->m_bDeleteChild);
    EXPECT_TRUE(remove->m_bAsPopup);

    CCFiniteTimeAction* again = remove->reverse();
    Held holdAgain(again);
    auto* appendAgain = dynamic_cast<CCAppendAction*>(again);
    ASSERT_NE(appendAgain, nullptr);
    EXPECT_EQ(appendAgain->m_pParent, &parent);
    EXPECT_EQ(appendAgain->m_pChild, &child);
    // The (9, 9) of the first append is lost on the way, because a remove step stores no position.
    EXPECT_EQ(appendAgain->m_ptPosition.x, 0);
    EXPECT_EQ(appendAgain->m_ptPosition.y, 0);
    EXPECT_TRUE(appendAgain->m_bAsPopup);
}

TEST_F(SmallActionsTest, ARemoveDetachesFromChildrenOrPopUpsAndLeavesAReattachedChildAlone) {
    Component parent, child, popUp;
    parent.append(&child);
    parent.addPopComponent(&popUp, true);
    parent.runAction(CCRemoveAction::create(&parent, &child, false, false));
    parent.runAction(CCRemoveAction::create(&parent, &popUp, false, true));
    // Both steps run in this frame, each on its own list of the same parent.
    frames(1, 0.1f);
    EXPECT_EQ(parent.getComponentIndexOf(&child), -1);
    EXPECT_EQ(parent.getPopComponentsCount(), 0);
    // Done actions are released by the manager; a child put back since stays.
    parent.append(&child);
    frames(1, 0.1f);
    EXPECT_EQ(parent.getComponentIndexOf(&child), 0);
    parent.remove(&child);
}

TEST_F(SmallActionsTest, ARemoveCutShortDetachesItsChildAndDeletesItOnlyWhenAsked) {
    for (bool deleteChild : {false, true}) {
        Component parent;
        bool deleted = false;
        // On the heap, because with deleteChild set the action deletes it.
        auto* child = new Tracked(&deleted);
        parent.append(child);
        parent.runAction(CCSequence::create(CCDelayTime::create(1.0f),
                                            CCRemoveAction::create(&parent, child, deleteChild, false), nullptr));
        // Only 0.3 s of the 1 s delay has passed, so the remove step has not run.
        frames(3, 0.1f);
        EXPECT_EQ(parent.getComponentIndexOf(child), 0) << "not reached yet";
        parent.remvoveAllActions(); // the sequence is released with its remove step
        EXPECT_EQ(deleted, deleteChild);
        // The child may be touched only in this case; in the other one it has been deleted
        // already.
        if (!deleteChild) {
            EXPECT_EQ(parent.getComponentIndexOf(child), -1);
            delete child;
        }
    }
}

TEST_F(SmallActionsTest, ARemoveThatRanDeletesItsChildWhenDestroyedAndSparesOneDeletedBefore) {
    Component parent;
    bool deleted = false;
    auto* child = new Tracked(&deleted);
    parent.append(child);
    parent.runAction(CCRemoveAction::create(&parent, child, true, false));
    // The step detaches the child, and the manager's release of the finished action then deletes
    // it.
    frames(1, 0.1f);
    EXPECT_TRUE(deleted) << "released by the manager once done";
    EXPECT_EQ(parent.getComponentsCount(), 0);

    // Its owner deleted the child first: the action neither detaches nor deletes it again.
    auto* gone = new Component();
    parent.append(gone);
    CCRemoveAction* late = CCRemoveAction::create(&parent, gone, true, false);
    // The action is never run, so the test takes a count itself; the release below drops it and
    // destroys the action.
    late->retain();
    parent.remove(gone);
    delete gone;
    // The destructor takes its path for a step that never ran, finds no live child, and so has
    // nothing to detach or delete.
    late->release();
    EXPECT_EQ(parent.getComponentsCount(), 0);
}

} // namespace
