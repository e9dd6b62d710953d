#include <gtest/gtest.h>

#include <vector>

#include "XAPPobject.h"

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
