// The rules pop-up on the real client: the five rule lines exactly in the text
// list, one picture per action of the rule pictures' object in the second
// list, one copy however often it is shown, and only its close sprite closing it.
#include "robbery_popups_screen.h"

#include "BaseList.h"
#include "CAction.h"
#include "CProject.h"
#include "JieBiaoRuleTipsPanel.h"
#include "StudioFormat.h"

using namespace tessel;

namespace robberypopups {
namespace {

// The blocks share one panel and depend on their order: the lists are checked before the first
// show(), so the constructor must already have filled them, and the taps need the position that
// show() gives.
TEST_F(ArenaRobberyPopups, RulesPanel) {
    auto* rules = new JieBiaoRuleTipsPanel(host);
    // The host's recycle list takes the panel over, so an ASSERT that returns early needs no
    // clean-up here.
    host->addToRecycleList(rules);

    const std::string want = "    1.击败炸弹银镖车可100%炸毁路障镖车、50%炸毁铜车、10%炸毁金镖车；\n"
                             "    2.击败金镖车可触发金宝箱奖励；\n"
                             "    3.截取一行镖车后的宝箱则算一次成功劫镖；\n"
                             "    4.截取每行镖车后的宝箱则算完美劫镖;\n"
                             "    5.劫镖分赛季，赛季切换时会根据战绩发放奖励，重置战绩。\n";
    CABase* textBase = rules->getBaseInLayout(0, JieBiaoRuleTipsPanel::kTextBase);
    CABase* pictureBase = rules->getBaseInLayout(0, JieBiaoRuleTipsPanel::kPictureBase);
    ASSERT_NE(textBase, nullptr);
    ASSERT_NE(pictureBase, nullptr);
    {
        SCOPED_TRACE("the text list: one label with the rules, 18 high, in the key colour, as wide as its base");
        EXPECT_EQ(JieBiaoRuleTipsPanel::sm_sRulesText, want);
        EXPECT_EQ(rules->m_pTextList->getX(), textBase->getX());
        EXPECT_EQ(rules->m_pTextList->getY(), textBase->getY());
        EXPECT_EQ(rules->m_pTextList->getWidth(), textBase->getWidth());
        EXPECT_EQ(rules->m_pTextList->getHeight(), textBase->getHeight());
        const std::vector<Component*>& items = rules->m_pTextList->getList();
        // The size is asserted, not just expected, because items[0] is read next.
        ASSERT_EQ(items.size(), 1u);
        auto* label = dynamic_cast<StringItem*>(items[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(text(label), want);
        EXPECT_EQ(label->getFontHeight(), 18);
        EXPECT_EQ(label->getFrontColor(), 0xFFFFED9Bu);
        EXPECT_LE(label->getWidth(), textBase->getWidth());
        // Five is a floor, not an exact count: a rule wider than the base wraps onto further
        // lines.
        EXPECT_GE(label->getLineCount(), 5) << "a line each, wrapped within the base";
    }
    {
        SCOPED_TRACE("the picture list: each action of object 1591, in order");
        EXPECT_EQ(rules->m_pPictureList->getX(), pictureBase->getX());
        EXPECT_EQ(rules->m_pPictureList->getY(), pictureBase->getY());
        CABase* object = screen.mainProject()->GetObject(JieBiaoRuleTipsPanel::kPictureObject, TYPE_SPRITE);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(object->GetActionCount(), 3);
        const std::vector<Component*>& pictures = rules->m_pPictureList->getList();
        ASSERT_EQ(pictures.size(), 3u);
        // Each action is one pixel larger both ways than the one before, so pictures in the wrong
        // order fail: index 2 must be 122 x 82.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(dynamic_cast<CAction*>(pictures[i]), nullptr);
            // The actions are 120 x 80, 121 x 81 and 122 x 82.
            EXPECT_EQ(pictures[i]->getWidth(), 120 + i);
            EXPECT_EQ(pictures[i]->getHeight(), 80 + i);
        }
    }
    {
        SCOPED_TRACE("shown twice: one copy, centred under the mask");
        rules->show();
        // A second show() that stacked the panel again would make copies() return 2 and fail
        // expectStacked().
        rules->show();
        expectStacked(rules);
        screen.tick();
    }
    {
        SCOPED_TRACE("taps on the text and on the pictures keep it");
        // Base positions are relative to the panel, so the panel's own position, set when it was
        // centred, is added to reach screen coordinates.
        screen.tapRect(rules->getX() + textBase->getX(), rules->getY() + textBase->getY(), textBase->getWidth(),
                       textBase->getHeight());
        screen.tapRect(rules->getX() + pictureBase->getX(), rules->getY() + pictureBase->getY(), 100, 60);
        screen.tick();
        EXPECT_EQ(copies(rules), 1);
    }
    {
        SCOPED_TRACE("the close sprite closes it");
        // tap() also runs a tick, so the close has been handled before the copies are counted.
        ASSERT_TRUE(tap(rules, JieBiaoRuleTipsPanel::kCloseTag));
        EXPECT_EQ(copies(rules), 0);
        // Closing only takes the panel off the pop-ups; the object lives on and can be shown
        // again.
        rules->show();
        EXPECT_EQ(copies(rules), 1) << "and it shows again";
        // Key code 4 is Android's back key.
        screen.pressKey(4);
        screen.tick(2);
        EXPECT_EQ(copies(rules), 0) << "the back key closes it too";
    }
}

} // namespace
} // namespace robberypopups
