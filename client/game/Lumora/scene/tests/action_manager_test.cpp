// The registry that frees the file resources of the studio objects a
// component loaded: one free per recorded object, the later project wins,
// unknown owners and repeated releases change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionManager.h"
#include "CABase.h"
#include "CProject.h"

using namespace tessel;

namespace {

std::vector<std::string> g_events;

// A studio object that logs when its resources are taken or dropped.
class ResObject : public CABase {
public:
    explicit ResObject(std::string name) : m_name(std::move(name)) {}
    void HandleRes(bool release) override { g_events.push_back((release ? "free " : "init ") + m_name); }
    std::string m_name;
};

class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    void TearDown() override { ActionManager::deleteInstance(); }

    // Empty projects: a missing file leaves a registered project with no objects.
    CProject projectA{"/nonexistent/a.dtx", 0};
    CProject projectB{"/nonexistent/b.dtx", 0};
    Component owner1, owner2;
};

} // namespace

TEST_F(ActionManagerTest, ReleaseFreesEveryRecordedObjectOnceAndForgetsTheOwner) {
    ActionManager* m = ActionManager::getInstance();
    EXPECT_EQ(ActionManager::getInstance(), m);
    ResObject x("x"), y("y"), z("z");
    m->initFileRes(&owner1, &projectA, &x);
    m->initFileRes(&owner1, &projectB, &y);
    m->initFileRes(&owner2, &projectA, &z);
    EXPECT_EQ(g_events, (std::vector<std::string>{"init x", "init y", "init z"}));
    ASSERT_EQ(m->m_mapOwners[&owner1].size(), 2u);

    g_events.clear();
    m->releaseFileRes(&owner1);
    ASSERT_EQ(g_events.size(), 2u); // object order is address order
    EXPECT_EQ((std::vector<std::string>{g_events[0], g_events[1]}),
              (&x < &y ? std::vector<std::string>{"free x", "free y"} : std::vector<std::string>{"free y", "free x"}));
    EXPECT_EQ(m->m_mapOwners.count(&owner1), 0u);

    g_events.clear();
    m->releaseFileRes(&owner1); // second release: nothing
    Component stranger;
    m->releaseFileRes(&stranger); // never recorded: nothing
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(m->m_mapOwners.size(), 1u);
}

TEST_F(ActionManagerTest, SecondInitOfTheSamePairKeepsOneEntryWithTheLaterProject) {
    ActionManager* m = ActionManager::getInstance();
    ResObject x("x");
    m->initFileRes(&owner1, &projectA, &x);
    m->initFileRes(&owner1, &projectB, &x);
    ASSERT_EQ(m->m_mapOwners[&owner1].size(), 1u);
    EXPECT_EQ(m->m_mapOwners[&owner1][&x], &projectB);
    g_events.clear();
    m->releaseFileRes(&owner1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"free x"}));
}

TEST_F(ActionManagerTest, DeleteInstanceFreesNoResource) {
    ResObject x("x");
    ActionManager::getInstance()->initFileRes(&owner1, &projectA, &x);
    g_events.clear();
    ActionManager::deleteInstance();
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(ActionManager::getInstance()->m_mapOwners.empty());
}
