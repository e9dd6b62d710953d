// Runs in its own process: ids are taken from one process-wide counter.
#include <gtest/gtest.h>

#include "CCArray.h"
#include "XAPPobject.h"

TEST(ObjectId, FirstObjectOfTheProcessGetsOneThenEveryObjectTheNext) {
    tessel::XAPPobject first;
    EXPECT_EQ(first.m_nId, 1);
    tessel::CCArray array; // any class takes the next id
    EXPECT_EQ(array.m_nId, 2);
    auto* third = new tessel::XAPPobject();
    EXPECT_EQ(third->m_nId, 3);
    delete third;
    tessel::XAPPobject fourth; // ids are never reused
    EXPECT_EQ(fourth.m_nId, 4);
}
