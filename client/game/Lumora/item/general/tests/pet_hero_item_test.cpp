// The hero figure: a component that shows its own copy of a figure, never two.
#include <gtest/gtest.h>

#include "CAction.h"
#include "CPetHeroItem.h"

using namespace tessel;

namespace {

TEST(PetHeroItemTest, ShowsOneOwnCopyOfTheLastFigureAndNoneForNull) {
    CPetHeroItem item;
    EXPECT_EQ(item.getWidth(), 240);
    EXPECT_EQ(item.getHeight(), 320);
    EXPECT_EQ(item.getCharacterID(), -1);
    EXPECT_EQ(item.getIndexInTeam(), -1);

    item.setCharacter(nullptr);
    EXPECT_EQ(item.getComponentsCount(), 0);
    EXPECT_EQ(item.getCharacter(), nullptr);

    CAction source(nullptr);
    source.setPosition(30, 40);
    item.setCharacter(&source);
    item.setCharacter(&source); // the first copy is deleted (ASan would tell)
    ASSERT_EQ(item.getComponentsCount(), 1) << "the same source twice shows one figure";
    CAction* shown = item.getCharacter();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &source) << "the caller keeps its source";
    EXPECT_EQ(item.getComponent(0), shown);
    EXPECT_EQ(shown->getX(), 0) << "the copy fills the box from its top left";
    EXPECT_EQ(shown->getY(), 0);
    EXPECT_EQ(source.getX(), 30) << "the source is left as it was";

    item.setCharacter(nullptr);
    EXPECT_EQ(item.getComponentsCount(), 0);
    EXPECT_EQ(item.getCharacter(), nullptr);
}

} // namespace
