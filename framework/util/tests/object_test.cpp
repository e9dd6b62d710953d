#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

#include "XAPPobject.h"
#include "alloc_meter.h"

using tessel::XAPPobject;

namespace {

// Records its id in a shared log when destroyed.
class Tracked : public XAPPobject {
public:
    Tracked(std::vector<int>* log, bool managed) : m_log(log) { m_bManaged = managed; }
    ~Tracked() override { m_log->push_back(m_nId); }

private:
    std::vector<int>* m_log;
};

} // namespace

TEST(ObjectRefCount, UnmanagedObjectsIgnoreRetainAndRelease) {
    std::vector<int> deleted;
    auto* plain = new Tracked(&deleted, false);
    EXPECT_EQ(plain->retain(), plain);
    plain->release();
    plain->release();
    EXPECT_EQ(plain->m_nRefCount, 0);
    EXPECT_TRUE(deleted.empty());
    delete plain;
    EXPECT_EQ(deleted.size(), 1u);
}

TEST(ObjectRefCount, ManagedObjectDiesWhenReleasedFromOne) {
    std::vector<int> deleted;
    auto* managed = new Tracked(&deleted, true);
    const int id = managed->m_nId;
    managed->retain();
    managed->retain();
    EXPECT_EQ(managed->m_nRefCount, 2);
    managed->release();
    EXPECT_TRUE(deleted.empty());
    managed->release();
    EXPECT_EQ(deleted, std::vector<int>{id});
}

TEST(ObjectRefCount, ManagedObjectNeverRetainedIsNotDeletedByRelease) {
    std::vector<int> deleted;
    Tracked managed(&deleted, true);
    managed.release(); // 0 -> -1: never passes through 1
    managed.release();
    EXPECT_EQ(managed.m_nRefCount, -2);
    EXPECT_TRUE(deleted.empty());
}

TEST(ObjectRefCount, CopyFromResetsTheCountAndTakesTheManagedFlag) {
    std::vector<int> deleted;
    Tracked source(&deleted, true);
    XAPPobject target;
    target.m_nRefCount = 5;
    target.CopyFrom(&source);
    EXPECT_EQ(target.m_nRefCount, 0);
    EXPECT_TRUE(target.m_bManaged);
    EXPECT_NE(target.m_nId, source.m_nId);
}

TEST(ObjectRecycleList, DeletesEachOnceLastAddedFirst) {
    std::vector<int> deleted;
    auto* owner = new XAPPobject();
    auto* a = new Tracked(&deleted, false);
    auto* b = new Tracked(&deleted, false);
    auto* c = new Tracked(&deleted, false);
    const std::vector<int> expected = {c->m_nId, b->m_nId, a->m_nId};
    owner->addToRecycleList(a);
    owner->addToRecycleList(b);
    owner->addToRecycleList(a); // already there: not added twice (ASan would catch a double delete)
    owner->addToRecycleList(c);
    EXPECT_EQ(owner->m_pRecycleList.size(), 3u);
    delete owner;
    EXPECT_EQ(deleted, expected);
}

TEST(ObjectBase, EqualityIsIdentityAndTheBaseCannotBeCopied) {
    XAPPobject a;
    XAPPobject b;
    EXPECT_TRUE(a.isEqual(&a));
    EXPECT_FALSE(a.isEqual(&b));
    EXPECT_EQ(a.copy(), nullptr);
    EXPECT_GT(b.m_nId, a.m_nId);
}

// ---- liveness: the object that took an id, at its address, until it dies ----

TEST(ObjectLiveness, AnObjectIsLiveUnderItsIdAndAddressUntilDeleted) {
    auto* object = new XAPPobject();
    const int id = object->m_nId;
    XAPPobject other;
    EXPECT_TRUE(XAPPobject::isLiveObject(object, id));
    EXPECT_FALSE(XAPPobject::isLiveObject(nullptr, id));
    EXPECT_FALSE(XAPPobject::isLiveObject(object, other.m_nId)); // another live object's id
    EXPECT_FALSE(XAPPobject::isLiveObject(&other, id));          // another live object's address
    EXPECT_FALSE(XAPPobject::isLiveObject(object, 0));
    // A later change of the public id neither revives nor keeps the registration.
    object->m_nId = other.m_nId + 1000;
    EXPECT_TRUE(XAPPobject::isLiveObject(object, id));
    EXPECT_FALSE(XAPPobject::isLiveObject(object, object->m_nId));
    delete object;
    EXPECT_FALSE(XAPPobject::isLiveObject(object, id));
    EXPECT_TRUE(XAPPobject::isLiveObject(&other, other.m_nId));
}

TEST(ObjectLiveness, ANewObjectAtADeletedOnesAddressDoesNotPassAsIt) {
    alignas(XAPPobject) unsigned char storage[sizeof(XAPPobject)];
    auto* first = new (storage) XAPPobject();
    const int firstId = first->m_nId;
    first->~XAPPobject();
    auto* second = new (storage) XAPPobject();
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    EXPECT_FALSE(XAPPobject::isLiveObject(first, firstId));
    EXPECT_TRUE(XAPPobject::isLiveObject(second, second->m_nId));
    second->~XAPPobject();
    EXPECT_FALSE(XAPPobject::isLiveObject(second, second->m_nId));
}

// Thousands of objects, deleted out of the order they were made in, among
// objects made and deleted one at a time: each answers live exactly while it lives.
TEST(ObjectLiveness, ManyObjectsDeletedInAnyOrderAnswerExactlyWhileTheyLive) {
    const int kObjects = 5000;
    std::vector<XAPPobject*> objects;
    std::vector<int> ids;
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(new XAPPobject());
        ids.push_back(objects.back()->m_nId);
        if (i % 7 == 0) {
            auto* brief = new XAPPobject();
            const int briefId = brief->m_nId;
            delete brief;
            ASSERT_FALSE(XAPPobject::isLiveObject(brief, briefId));
        }
    }
    std::vector<bool> alive(kObjects, true);
    // Every object but each 97th, in a scattered order, then more objects made.
    for (int k = 0; k < kObjects; ++k) {
        const int i = static_cast<int>((static_cast<int64_t>(k) * 2731) % kObjects);
        if (i % 97 != 0) {
            delete objects[i];
            alive[i] = false;
        }
    }
    std::vector<XAPPobject*> later;
    for (int i = 0; i < 2000; ++i) {
        later.push_back(new XAPPobject());
    }
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(XAPPobject::isLiveObject(objects[i], ids[i]), static_cast<bool>(alive[i])) << "object " << i;
    }
    for (XAPPobject* o : later) {
        EXPECT_TRUE(XAPPobject::isLiveObject(o, o->m_nId));
        delete o;
    }
    for (int i = 0; i < kObjects; ++i) {
        if (alive[i]) {
            delete objects[i];
            EXPECT_FALSE(XAPPobject::isLiveObject(objects[i], ids[i]));
        }
    }
}

// Objects made and deleted one after another, as actions are each frame, leave
// no registry memory behind however many ids they use up.
TEST(ObjectLiveness, ObjectsMadeAndDeletedInTurnLeaveTheRegistryNoLarger) {
    LUMORA_REQUIRE_ALLOC_METER();
    delete new XAPPobject(); // the registry itself exists before the meter starts
    lumora_test::AllocMeter meter;
    for (int i = 0; i < 100000; ++i) {
        delete new XAPPobject();
    }
    EXPECT_LT(meter.liveBytes(), 64u * 1024);
}
