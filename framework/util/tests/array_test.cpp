/*
 * Tests the C array functions and the CCArray wrapper for growth, ownership, copying and caller
 * errors. Ownership is observed through a managed test object that raises a counter in the test
 * when constructed and lowers it when destroyed. The counter therefore shows whether a release
 * really deleted something, without touching a freed object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CCArray.h"
#include "ccCArray.h"

using namespace tessel;

namespace {

// A managed, copyable object; copies start with a count of 0 like every managed object.
class Counted : public XAPPobject {
public:
    explicit Counted(int value, int* alive) : m_value(value), m_alive(alive) {
        // Without this flag retain and release do nothing, and removal from an array would never
        // lower the counter.
        m_bManaged = true;
        ++*m_alive;
    }
    ~Counted() override { --*m_alive; }
    // The copy reports to the same counter, so originals and copies are counted together.
    XAPPobject* copyWithZone(CCZone*) override { return new Counted(m_value, m_alive); }

    int m_value;

private:
    int* m_alive;
};

} // namespace

TEST(CArray, GrowsByDoublingAndFindsEntries) {
    _ccArray* arr = ccArrayNew(0);
    EXPECT_EQ(arr->maxNum, 1u) << "capacity 0 is taken as 1";
    // These are unmanaged, so the array's release leaves them alone and they can live on the
    // stack.
    XAPPobject a, b, c;
    EXPECT_EQ(ccArrayGetIndexOfObject(arr, &a), 0xFFFFFFFFu) << "empty array";
    ccArrayAppendObjectWithResize(arr, &a);
    ccArrayAppendObjectWithResize(arr, &b);
    ccArrayAppendObjectWithResize(arr, &c);
    EXPECT_EQ(arr->num, 3u);
    // Starting from 1, the second append doubles the capacity to 2 and the third to 4.
    EXPECT_EQ(arr->maxNum, 4u);
    EXPECT_EQ(ccArrayGetIndexOfObject(arr, &c), 2u);
    EXPECT_TRUE(ccArrayContainsObject(arr, &b));

    ccArrayEnsureExtraCapacity(arr, 6); // 3 + 6 needs 16
    // Nine entries do not fit in 8, so the capacity goes from 4 to 8 to 16 in one call.
    EXPECT_EQ(arr->maxNum, 16u);
    ccArrayDoubleCapacity(arr);
    EXPECT_EQ(arr->maxNum, 32u);

    ccArrayRemoveObjectAtIndex(arr, 0, true);
    EXPECT_EQ(arr->num, 2u);
    EXPECT_EQ(arr->objects[0], &b);
    EXPECT_EQ(arr->objects[1], &c);
    EXPECT_FALSE(ccArrayContainsObject(arr, &a));
    ccArrayFree(arr);
    EXPECT_EQ(arr, nullptr);
    ccArrayFree(arr); // null does nothing
}

TEST(CArray, RetainsOnAppendAndReleasesOnRemoval) {
    int alive = 0;
    _ccArray* arr = ccArrayNew(2);
    auto* kept = new Counted(1, &alive);
    auto* dropped = new Counted(2, &alive);
    ccArrayAppendObjectWithResize(arr, kept);
    ccArrayAppendObjectWithResize(arr, dropped);
    EXPECT_EQ(kept->m_nRefCount, 1);

    kept->retain();                            // a second owner
    ccArrayRemoveObjectAtIndex(arr, 0, false); // no release: count stays
    EXPECT_EQ(kept->m_nRefCount, 2);
    ccArrayRemoveAllObjects(arr); // releases `dropped` to 0
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(arr->maxNum, 2u) << "capacity stays";
    ccArrayFree(arr);
    // Two counts are still held, the one from the append, which was removed without a release, and
    // the one from the explicit retain.
    kept->release();
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST(ObjectArray, DestructorReleasesEveryObject) {
    int alive = 0;
    {
        // The inner scope destroys the array before the counter is checked for 0.
        CCArray array;
        for (int i = 0; i < 5; ++i) {
            array.addObject(new Counted(i, &alive));
        }
        EXPECT_EQ(array.count(), 5u);
        EXPECT_EQ(static_cast<Counted*>(array.objectAtIndex(4))->m_value, 4);
        array.removeObjectAtIndex(1, true);
        EXPECT_EQ(alive, 4);
        // The object with value 1 is gone and the one with value 2 has moved down into its place.
        EXPECT_EQ(static_cast<Counted*>(array.objectAtIndex(1))->m_value, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(ObjectArray, CopyHoldsLiveCopiesInOrderAndStopsAtANullEntry) {
    int alive = 0;
    CCArray* source = CCArray::create();
    source->addObject(new Counted(10, &alive));
    source->addObject(new Counted(20, &alive));
    source->addObject(nullptr);
    source->addObject(new Counted(30, &alive));

    // copy() passes a null zone, the one value copyWithZone accepts.
    auto* copy = static_cast<CCArray*>(source->copy());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->count(), 2u);
    // Three source objects plus two copies; the object behind the null entry is not copied.
    EXPECT_EQ(alive, 5);
    for (unsigned i = 0; i < 2; ++i) {
        auto* item = static_cast<Counted*>(copy->objectAtIndex(i));
        EXPECT_EQ(item->m_value, 10 * static_cast<int>(i + 1));
        EXPECT_EQ(item->m_nRefCount, 1) << "the new array is the copy's one owner";
        EXPECT_NE(item, source->objectAtIndex(i));
    }
    // Arrays are unmanaged, so release() would do nothing here and delete is needed.
    delete source;
    EXPECT_EQ(alive, 2) << "copies are independent of the source";
    delete copy;
    EXPECT_EQ(alive, 0);
}

TEST(ObjectArrayDeathTest, CallerErrorsStopDebugBuilds) {
    // Declared before the array so that it is destroyed after it; the array's destructor still
    // calls release on this object.
    XAPPobject object;
    CCArray array;
    array.addObject(&object);
    // Index 1 equals the count, the first value out of range. With NDEBUG defined the macro merely
    // runs the statement, and the call returns null.
    EXPECT_DEBUG_DEATH(array.objectAtIndex(1), "index < data->num");
    // The cast just supplies a non-null pointer; the zone is never dereferenced.
    EXPECT_DEBUG_DEATH(array.copyWithZone(reinterpret_cast<CCZone*>(&object)), "pZone == NULL");
}
