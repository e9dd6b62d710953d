// The talk bubble: its background copy and where its text goes.
#include <gtest/gtest.h>

#include <memory>

#include "CFightTip.h"
#include "CProject.h"
#include "CSprite.h"
#include "StringItem.h"
#include "demo_project_fixture.h"

using namespace tessel;

namespace {

const int kBubbleSprite = 1084; // the loading screen's bubble in the demo project

// The text takes the bubble's width less an eighth, a little right of centre;
// its height is then its own lines'.
TEST(FightTip, TheTextBoxFollowsTheBubbleSize) {
    // The other rows by the same sum: 160 cuts 20, leaving 140, with 20 * 11 / 20 = 11 on the
    // left; 16 cuts 2, leaving 14, with 1.1 on the left. Fractions are dropped, as 13.75 to 13 and
    // 1.1 to 1 show.
    struct Case {
        int width, height;
        int textX, textWidth;
    } cases[] = {
        {160, 95, 11, 140},
        {200, 95, 13, 175}, // 2 * 200 / 16 = 25 cut, 25 * 11 / 20 = 13.75 on the left
        {16, 20, 1, 14},
    };
    for (const Case& c : cases) {
        CFightTip tip(nullptr);
        tip.setSize(c.width, c.height);
        tip.setString("少侠", 18, -1);
        StringItem* text = tip.getTextItem();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getX(), c.textX) << c.width;
        // The top offset is the same for bubbles 95 and 20 high, so it does not depend on the
        // size.
        EXPECT_EQ(text->getY(), 2) << c.width;
        EXPECT_EQ(text->getWidth(), c.textWidth) << c.width;
    }
}

TEST(FightTip, EachSetStringReplacesTheTextItemWithTheGivenLook) {
    CFightTip tip(nullptr);
    tip.setSize(160, 95);
    EXPECT_EQ(tip.getComponentsCount(), 0) << "no background, no text yet";
    tip.setString("加载确实好烦呢", 18, -1);
    StringItem* first = tip.getTextItem();
    EXPECT_STREQ(first->getString(), "加载确实好烦呢");
    EXPECT_EQ(first->getFontHeight(), 18);
    // The colour is passed as a signed int, and -1 has all bits set, which reads back as opaque
    // white.
    EXPECT_EQ(first->getFrontColor(), 0xFFFFFFFFu);
    EXPECT_EQ(first->m_nFocusTextColor, 0xFFFFFFFFu);
    EXPECT_TRUE(first->isSupportRichTxt());
    EXPECT_FALSE(first->isFocusable());
    // The spacing used when the call gives none; the second call below passes 6.
    EXPECT_EQ(first->m_nLineSpacing, 4);

    // An explicit rectangle wins over the box derived from the bubble's size, which would be 140
    // wide here.
    tip.setString("第二句", 20, static_cast<int>(0xFFFF0000u), orect(opoint(5, 7), osize(90, 40)), 6);
    StringItem* second = tip.getTextItem();
    // From here on only second is used, because the item behind first has been replaced.
    EXPECT_EQ(tip.getComponentsCount(), 1) << "the old item is gone";
    EXPECT_EQ(tip.getComponent(0), second);
    EXPECT_EQ(second->getX(), 5);
    EXPECT_EQ(second->getY(), 7);
    EXPECT_EQ(second->getWidth(), 90);
    EXPECT_EQ(second->m_nLineSpacing, 6);
    EXPECT_EQ(second->getFontHeight(), 20);
    EXPECT_EQ(second->getFrontColor(), 0xFFFF0000u);
}

TEST(FightTip, TheBackgroundIsTheBubblesOwnCopyUnderTheText) {
    DemoProjectFolder demo;
    std::unique_ptr<CProject> project(new CProject(demo.path(), 0));
    auto* art = dynamic_cast<CSprite*>(project->GetObject(kBubbleSprite, TYPE_SPRITE));
    ASSERT_NE(art, nullptr);
    {
        // The inner scope destroys the bubble before the last check, which would otherwise prove
        // nothing about its destructor.
        CFightTip tip(art);
        tip.setSize(200, 95);
        CSprite* background = tip.getBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_NE(background, art);
        EXPECT_EQ(background->getX(), 0);
        EXPECT_EQ(background->getY(), 0);
        // The bubble was set to 200 wide, yet the background keeps the width of the art.
        EXPECT_EQ(background->getWidth(), art->getWidth());
        tip.setString("一", 18, -1);
        ASSERT_EQ(tip.getComponentsCount(), 2);
        // Child order matters: the background comes first, so the text lies over it.
        EXPECT_EQ(tip.getComponent(0), background);
        EXPECT_EQ(tip.getComponent(1), tip.getTextItem());
    }
    // The project's own sprite outlives the bubble.
    EXPECT_EQ(project->GetObject(kBubbleSprite, TYPE_SPRITE), art);
}

} // namespace
