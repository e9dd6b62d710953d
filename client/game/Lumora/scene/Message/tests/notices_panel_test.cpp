// The home's notices board on the real client after the login road on "play":
// which configuration rows it lists at server now, the selection and the content
// pane, the go-to button, and the board that does not open without a notice.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CScrollMsgTitleItem.h"
#include "CSprite.h"
#include "CSrollMsgContentItem.h"
#include "ConfBuilder.h"
#include "List.h"
#include "OffLineExpPanel.h"
#include "ScrollMsgPanel.h"
#include "TextItem.h"
#include "home_screen.h"

namespace notices_panel_test {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// The ends of the 32-bit range, used as window times to show that extreme bounds are compared
// without wrapping.
const int32_t kMin = std::numeric_limits<int32_t>::min();
const int32_t kMax = std::numeric_limits<int32_t>::max();
// Held in 64 bits for setServerNow, yet below 2147483647, so the tests' casts to int32_t keep the
// value, also with 20 added.
const int64_t kNow = 1800000000;

class NoticesPanel : public HomeScreenTest {
protected:
    // The board shown afresh over the home with these rows at server now kNow.
    ScrollMsgPanel* showWith(CNewHomeScene* h, const ConfBuilder& rows) {
        // The clock and the rows are set before the board is shown, since the listing depends on
        // both. Just the notices are replaced; the rest of the configuration stays as the login
        // left it.
        setServerNow(kNow);
        data()->m_stConfData.scrollMsgs = rows.conf().scrollMsgs;
        h->showMsgPanel();
        screen.tick();
        return h->m_pScrollMsgPanel;
    }
    // Rows come in list order, so position i here is the row that tapRow(board, i) presses.
    static std::vector<CScrollMsgTitleItem*> rowsOf(ScrollMsgPanel* board) {
        std::vector<CScrollMsgTitleItem*> out;
        for (Component* c : board->m_pTitleList->getList())
            out.push_back(dynamic_cast<CScrollMsgTitleItem*>(c));
        return out;
    }
    // Joins the titles with a bar, so one comparison checks which rows are listed and in what
    // order. A board without rows gives an empty string.
    static std::string titles(ScrollMsgPanel* board) {
        std::string out;
        for (CScrollMsgTitleItem* row : rowsOf(board))
            out += (out.empty() ? "" : "|") + row->getMsgData().title;
        return out;
    }
    // One digit a row: 1 needs both the selected flag and the highlight at sub-index 1, so a row
    // whose flag and picture disagree reads 0. The second of three rows selected gives "010".
    static std::string selection(ScrollMsgPanel* board) {
        std::string out;
        for (CScrollMsgTitleItem* row : rowsOf(board))
            out += row->isSelected() && row->m_pHighlight->GetSubIndex() == 1 ? "1" : "0";
        return out;
    }
    static std::string content(ScrollMsgPanel* board) { return board->m_pContentItem->m_pText->getString(); }
    bool isUp(CNewHomeScene* h, Component* panel) { return h->getPopComponentIndexOf(panel) >= 0; }
    // Taps title row i of the shown board.
    void tapRow(ScrollMsgPanel* board, int i) {
        // Row and list positions are relative to their parents, so the three offsets add up to the
        // screen position. The index is not checked and must be below the number of rows.
        List* list = board->m_pTitleList;
        Component* row = list->getList()[i];
        screen.tapRect(board->getX() + list->getX() + row->getX(), board->getY() + list->getY() + row->getY(),
                       row->getWidth(), row->getHeight());
    }
};

TEST_F(NoticesPanel, OnlyRowsStrictlyInsideTheirWindowOfKindOneOrThreeAreListed) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    const int32_t now = static_cast<int32_t>(kNow);
    // A row whose show kind the server left out reads as kind 0.
    ORVL::TScrollMsgCF absent;
    absent.startTime = now - 10;
    absent.endTime = now + 10;
    absent.title = "absent";
    // The bounds are tested at their edges: a window starting or ending exactly at now is out,
    // while now - 1 to now + 1, the narrowest that holds now inside, is in. Only the last digit of
    // the kind differs among most other rows, so each drops out for one reason.
    ScrollMsgPanel* board = showWith(h, ConfBuilder()
                                            .notice("starts now", now, now + 10, 1)
                                            .notice("ends now", now - 10, now, 1)
                                            .notice("kind 0", now - 10, now + 10, 0)
                                            .notice("kind 2", now - 10, now + 10, 2)
                                            .add(&ORVL::TConfData::scrollMsgs, absent)
                                            .notice("kind 1", now - 1, now + 1, 1)
                                            .notice("kind 3", now - 10, now + 10, 3)
                                            .notice("widest", kMin, kMax, 1)
                                            .notice("from the far end", kMax, kMax, 1)
                                            .notice("kind 4", now - 10, now + 10, 4));
    EXPECT_EQ(titles(board), "kind 1|kind 3|widest");
    EXPECT_TRUE(isUp(h, board));
    // The item index counts listed rows, not configuration rows: "kind 1" is the sixth row given
    // but has index 0.
    for (size_t i = 0; i < rowsOf(board).size(); ++i)
        EXPECT_EQ(rowsOf(board)[i]->getItemIndex(), static_cast<int>(i));
}

// The blocks build on each other: the press in the second sets the index that the third finds kept
// and the fourth finds out of range.
TEST_F(NoticesPanel, TheSelectionBindsTheContentSurvivesShowsAndSwitchesTheGoToButton) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    const int32_t now = static_cast<int32_t>(kNow);
    const ConfBuilder three = ConfBuilder()
                                  .notice("charge", now - 10, now + 10, 1, SCENE_VIP)
                                  .notice("plain", now - 10, now + 10, 3)
                                  .notice("third", now - 10, now + 10, 1);
    ScrollMsgPanel* board = showWith(h, three);
    {
        SCOPED_TRACE("the first opening selects row 0, whose notice names a screen");
        EXPECT_EQ(selection(board), "100");
        EXPECT_EQ(content(board), "charge的内容");
        ASSERT_NE(board->m_pContentItem->m_pGotoBtn, nullptr);
        EXPECT_EQ(board->m_pContentItem->getGotoSceneIndex(), SCENE_VIP);
    }
    {
        SCOPED_TRACE("a press on row 1 selects it; its go-to 0 takes the button away");
        tapRow(board, 1);
        screen.tick();
        EXPECT_EQ(selection(board), "010");
        EXPECT_EQ(content(board), "plain的内容");
        EXPECT_EQ(board->m_pContentItem->m_pGotoBtn, nullptr);
    }
    {
        SCOPED_TRACE("closed by its sprite and opened again, row 1 stays selected");
        ASSERT_TRUE(screen.tapComponent(board->m_pCloseBtn, board->getX(), board->getY()));
        screen.tick();
        EXPECT_FALSE(isUp(h, board));
        // The same three rows are given again, so index 1 still names "plain" and any change in
        // the selection would come from the reopening itself.
        board = showWith(h, three);
        EXPECT_EQ(selection(board), "010");
        EXPECT_EQ(content(board), "plain的内容");
    }
    {
        SCOPED_TRACE("with the index past the rows now listed, none is selected and the text stays");
        board->hide();
        // The kept index is 1 and the single row has index 0, so nothing is selected. The new row
        // names a screen, yet no button appears, which shows that its content was not bound.
        board = showWith(h, ConfBuilder().notice("alone", now - 10, now + 10, 1, SCENE_VIP));
        EXPECT_EQ(selection(board), "0");
        EXPECT_EQ(content(board), "plain的内容");
        EXPECT_EQ(board->m_pContentItem->m_pGotoBtn, nullptr);
    }
}

TEST_F(NoticesPanel, TheGoToButtonHidesTheBoardAndShowsItsScenePushed) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    const int32_t now = static_cast<int32_t>(kNow);
    {
        SCOPED_TRACE("an index the scene table lacks: the board goes, the home stays");
        ScrollMsgPanel* board = showWith(h, ConfBuilder().notice("nowhere", now - 10, now + 10, 1, 29999));
        // The depth is read before the tap, so the comparison below shows that the failed jump
        // left no entry in the history.
        const size_t depth = history().size();
        CSrollMsgContentItem* pane = board->m_pContentItem;
        // The button lies in the content pane and the pane in the board, so both offsets are
        // passed on. The null button case ends the test here if the tap fails.
        ASSERT_TRUE(screen.tapComponent(pane->m_pGotoBtn, board->getX() + pane->getX(), board->getY() + pane->getY()));
        screen.tick();
        EXPECT_FALSE(isUp(h, board));
        EXPECT_EQ(screen.current(), h);
        EXPECT_EQ(history().size(), depth);
    }
    {
        SCOPED_TRACE("the VIP scene, pushed after the home");
        ScrollMsgPanel* board = showWith(h, ConfBuilder().notice("charge", now - 10, now + 10, 3, SCENE_VIP));
        CSrollMsgContentItem* pane = board->m_pContentItem;
        ASSERT_TRUE(screen.tapComponent(pane->m_pGotoBtn, board->getX() + pane->getX(), board->getY() + pane->getY()));
        screen.tick();
        EXPECT_FALSE(isUp(h, board));
        EXPECT_NE(screen.currentScene(SCENE_VIP), nullptr);
        // This has to stop the test on failure: with fewer than two entries, size() - 2 below
        // would wrap round to a huge index.
        ASSERT_GE(history().size(), 2u);
        EXPECT_EQ(history().back(), SCENE_VIP);
        // The home right below the VIP scene shows that the jump pushed a scene and did not
        // replace the home.
        EXPECT_EQ(history()[history().size() - 2], SCENE_HOME);
    }
}

TEST_F(NoticesPanel, OncePerLoginAndWithoutACurrentNoticeNeitherTheBoardNorTheOfflinePanelComesUp) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    {
        SCOPED_TRACE("once per login: the next show of the home opens no board");
        showAfresh(SCENE_HOME, nullptr, false);
        // The pointer is fetched again after each fresh show, so the checks look at the home that
        // is current now.
        h = home();
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(isUp(h, h->m_pScrollMsgPanel));
    }
    // A new login's flags, and only notices outside their windows.
    const int32_t now = static_cast<int32_t>(kNow);
    setServerNow(kNow);
    data()->m_stConfData.scrollMsgs =
        ConfBuilder().notice("over", now - 20, now - 10, 1).notice("later", now + 10, now + 20, 3).conf().scrollMsgs;
    // Both flags are cleared to stand for a new login. Without that the board would stay away for
    // the reason tested above, and the missing notices would prove nothing.
    data()->m_bHomeMsgPanelShown = false;
    data()->m_bOfflineExpShown = false;
    showAfresh(SCENE_HOME, nullptr, false);
    h = home();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(data()->m_bHomeMsgPanelShown) << "the home tried its once-per-login board";
    EXPECT_FALSE(isUp(h, h->m_pScrollMsgPanel));
    EXPECT_FALSE(isUp(h, h->m_pOffLineExpPanel));
    // The flag of the offline panel stays false, so its one showing is not used up when there was
    // no board to close before it.
    EXPECT_FALSE(data()->m_bOfflineExpShown);
}

} // namespace notices_panel_test
