// The tournament's registration window on the real client, as the scene shows
// it before a start: the days and the time left in their colours, centred on
// their bases, across the day's boundary and at the int32 ends; the rules text
// of the configuration, or none; no refresh while hidden and one within a
// server second of being shown; and a real tap on the award button reaching the
// scene's award panel.
#include "tournament_screen.h"

namespace tournamenttest {
namespace {

class TournamentRegWindowTest : public TournamentScreen {
protected:
    // Server now becomes that second at its start, so ticks stay inside it.
    void serverAtStartOf(int64_t second) {
        const uint64_t intoSecond = screen.now() % 1000;
        if (intoSecond != 0)
            screen.advance(1000 - intoSecond);
        setServerNow(second);
    }
    static std::string textOf(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
};

TEST_F(TournamentRegWindowTest, CountsDownInDaysAndHoursWithTheRulesAndOpensTheAwards) {
    ASSERT_NO_FATAL_FAILURE(start());
    ORVL::TScrollMsgCF rules;
    rules.content = "每周两届，报名后自动参赛";
    data->m_stConfData.scrollMsgsById[CSymposiumRegWin::kRulesTextId] = rules;
    // Well before tournament 1's start: the scene shows the window and leaves its target alone.
    const int64_t base = startOf(1) - 100000;
    serverAtStartOf(base);
    CSymposiumScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    CSymposiumRegWin* win = s->m_pRegWin;
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->isVisible());
    EXPECT_EQ(win->m_pScene, s);

    {
        SCOPED_TRACE("the texts: centred on their bases, the days big in orange, the time in green");
        struct Label {
            StringItem* label;
            int base, fontHeight;
            uint32_t colour;
        } labels[] = {{win->m_pDayText, CSymposiumRegWin::kDayBase, 24, 0xFFFF9933u},
                      {win->m_pTimeText, CSymposiumRegWin::kTimeBase, 18, 0xFF00FF00u}};
        for (const Label& l : labels) {
            ASSERT_NE(l.label, nullptr);
            CABase* area = win->getBaseInLayout(0, l.base);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(l.label->getX(), area->getX());
            EXPECT_EQ(l.label->getY(), area->getY());
            EXPECT_EQ(l.label->getWidth(), area->getWidth());
            EXPECT_EQ(l.label->m_nAlign, 1);
            EXPECT_EQ(l.label->getFontHeight(), l.fontHeight);
            EXPECT_EQ(l.label->getFrontColor(), l.colour);
        }
        CABase* area = win->getBaseInLayout(0, CSymposiumRegWin::kRulesBase);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(win->m_pRuleText, nullptr);
        EXPECT_EQ(win->m_pRuleText->getX(), area->getX());
        EXPECT_EQ(win->m_pRuleText->getY(), area->getY());
        EXPECT_EQ(win->m_pRuleText->getWidth(), area->getWidth());
        EXPECT_STREQ(win->m_pRuleText->getString(), "每周两届，报名后自动参赛");
    }

    const struct Row {
        const char* what;
        int64_t left;     // from the row's second to the target
        int32_t absolute; // the target itself, when left is 0 and this is set
        const char* days;
        const char* time;
    } rows[] = {
        {"a start in the past", -100, 0, "0天", "00:00:00"},
        {"the start now", 0, 0, "0天", "00:00:00"},
        {"one second", 1, 0, "0天", "0:00:01"},
        {"exactly a day", 86400, 0, "0天", "24:00:00"},
        {"a day and a second", 86401, 0, "1天", "0:00:01"},
        {"a day, an hour, a minute, a second", 90061, 0, "1天", "1:01:01"},
        {"three days and 59 s", 3 * 86400 + 59, 0, "3天", "0:00:59"},
        // This row's second is base + 80, 1780186780: INT32_MAX lies 367296867 s on,
        // 4251 days and 10467 s.
        {"target INT32_MAX", 0, INT32_MAX, "4251天", "2:54:27"},
        {"target INT32_MIN", 0, INT32_MIN, "0天", "00:00:00"},
    };
    int64_t second = base;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        second += 10;
        serverAtStartOf(second);
        win->setNextBeinTime(row.absolute != 0 ? row.absolute : static_cast<int32_t>(second + row.left));
        screen.tick();
        EXPECT_EQ(textOf(win->m_pDayText), row.days);
        EXPECT_EQ(textOf(win->m_pTimeText), row.time);
    }

    {
        SCOPED_TRACE("hidden, the texts stay; shown again, they refresh within a server second");
        second += 10;
        serverAtStartOf(second);
        win->setNextBeinTime(static_cast<int32_t>(second + 100));
        screen.tick();
        ASSERT_EQ(textOf(win->m_pTimeText), "0:01:40");
        win->setVisible(false);
        screen.advance(5000);
        screen.tick(3);
        EXPECT_EQ(textOf(win->m_pTimeText), "0:01:40");
        EXPECT_EQ(textOf(win->m_pDayText), "0天");
        win->setVisible(true);
        screen.tick();
        EXPECT_EQ(textOf(win->m_pTimeText), "0:01:35");
    }

    {
        SCOPED_TRACE("the award button, tapped, opens the scene's award panel");
        EXPECT_EQ(s->m_pAwardPanel, nullptr);
        screen.tick();
        ASSERT_NO_FATAL_FAILURE(tapSprite(win, CSymposiumRegWin::kAwardSprite));
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_EQ(s->m_pAwardPanel->m_pScene, s);
        EXPECT_GE(s->m_pAwardPanel->m_nMyRank, 0) << "shown, so loaded";
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
    }

    {
        SCOPED_TRACE("without the rules row the text is empty and the count-down runs");
        data->m_stConfData.scrollMsgsById.erase(CSymposiumRegWin::kRulesTextId);
        second += 10;
        serverAtStartOf(second);
        s = openAnew();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->m_pRegWin, nullptr);
        win = s->m_pRegWin;
        const char* text = win->m_pRuleText->getString();
        EXPECT_TRUE(text == nullptr || *text == '\0');
        const std::string first = textOf(win->m_pTimeText);
        EXPECT_FALSE(first.empty());
        screen.advance(1000);
        screen.tick();
        EXPECT_NE(textOf(win->m_pTimeText), first);
    }
}

} // namespace
} // namespace tournamenttest
