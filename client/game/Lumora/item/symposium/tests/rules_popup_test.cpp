// The rules pop-up on the real client, on a test host scene: the configured
// text under the title picture its type picks, one copy on the pop-ups however
// often it is shown, and its close sprite and the back key taking it down.
#include <gtest/gtest.h>

#include <string>

#include "CABase.h"
#include "CSymposiumRegPanel.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "SceneBase.h"
#include "ScreenHarness.h"
#include "TextItem.h"

using namespace tessel;

namespace {

struct HostScene : SceneBase {
    explicit HostScene(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        // The centring check in the second test computes with 800 by 480, so both must change
        // together.
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
};

class RulesPopup : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed start ends SetUp here with host still null; gtest then skips the test body, so
        // no test uses it.
        ASSERT_TRUE(screen.start()) << screen.error();
        ORVL::TConfData& conf = screen.root()->m_pCommData->m_stConfData;
        // Id 3 is left out so that the case table has a text id without a row.
        for (int id : {1, 2, 4, 5}) {
            ORVL::TScrollMsgCF row;
            row.title = "标题" + std::to_string(id);
            row.content = "规则第" + std::to_string(id) + "条";
            conf.scrollMsgsById[id] = row;
        }
        host = new HostScene(screen.mainProject());
        screen.show(host);
    }
    // Compares by pointer, so other pop-ups on the host are not counted and the same panel stacked
    // twice would give 2.
    int copies(Component* panel) {
        int n = 0;
        for (int i = 0; i < host->getPopComponentsCount(); ++i)
            n += host->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    // Maps a null string to an empty one, so the case without a row passes whichever of the two
    // the text item holds.
    static std::string text(CSymposiumRegPanel& panel) {
        const char* s = panel.m_pTextItem->getString();
        return s != nullptr ? s : "";
    }

    screentest::ScreenHarness screen;
    HostScene* host = nullptr;
};

TEST_F(RulesPopup, ShowsTheConfiguredTextUnderTheTitleItsTypePicks) {
    struct Case {
        RegTitleType title;
        int textId;
        const char* text;
        int frame;
    } cases[] = {
        {REG_TITLE_SYMPOSIUM, 1, "规则第1条", 0},
        {REG_TITLE_ACTIVE, 2, "规则第2条", 1},
        {REG_TITLE_ACTIVE, 5, "规则第5条", 1},
        {static_cast<RegTitleType>(7), 4, "规则第4条", 1}, // any other type shows the second title
        {REG_TITLE_SYMPOSIUM, 3, "", 0},                   // no row 3: an empty text area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        // Each case builds its own panel on the stack and never shows it, so these checks cover
        // only what the constructor sets up.
        CSymposiumRegPanel panel(screen.mainProject(), host, c.title, c.textId);
        EXPECT_EQ(text(panel), c.text);
        ASSERT_NE(panel.m_pTitleSprite, nullptr);
        EXPECT_EQ(panel.m_pTitleSprite->GetSubIndex(), c.frame);
        EXPECT_FALSE(panel.m_pTitleSprite->isFocusable());
        CABase* area = panel.getBaseInLayout(0, CSymposiumRegPanel::kTextBase);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(panel.m_pTextItem->getX(), area->getX());
        EXPECT_EQ(panel.m_pTextItem->getY(), area->getY());
        EXPECT_EQ(panel.m_pTextItem->getWidth(), area->getWidth());
        EXPECT_EQ(panel.m_pTextItem->getHeight(), area->getHeight());
    }
}

TEST_F(RulesPopup, StandsOnceCentredAndItsCloseSpriteAndTheBackKeyTakeItDown) {
    auto* panel = new CSymposiumRegPanel(screen.mainProject(), host, REG_TITLE_SYMPOSIUM, 1);
    host->addToRecycleList(panel);
    panel->show();
    panel->show();
    EXPECT_EQ(copies(panel), 1) << "a second show does not stack a second copy";
    EXPECT_TRUE(host->m_bPopMaskEnabled);
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    // With the host 800 wide, a panel 500 wide would have to stand at x = 150; the integer
    // division drops an odd remainder.
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);

    screen.tick();
    ASSERT_TRUE(screen.tapSprite(panel, CSymposiumRegPanel::kCloseSprite, panel->getX(), panel->getY()));
    EXPECT_EQ(copies(panel), 0) << "sprite 1 closes it";
    // Showing the same object again checks that closing only took it down, and it puts a copy up
    // for the next steps.
    panel->show();
    screen.tick();
    ASSERT_TRUE(screen.tapSprite(panel, CSymposiumRegPanel::kTitleSprite, panel->getX(), panel->getY()));
    // This must hold before the back key is pressed: had the title tap closed the panel, the final
    // count of 0 would prove nothing about the key.
    EXPECT_EQ(copies(panel), 1) << "the title takes no tap";
    screen.pressKey(4);
    screen.tick(2);
    EXPECT_EQ(copies(panel), 0) << "so does the back key";
}

} // namespace
