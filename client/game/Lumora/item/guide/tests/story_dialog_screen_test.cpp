// The story dialogue panel on the real client, headless through the screen
// harness: how each close mode closes a line under real taps (anywhere, the
// target, the award button, the timer), the continue mark's timing, and a
// panel that its owner binds and shows again from inside its own removal, as
// the story player does.
#include <gtest/gtest.h>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "LMGameSystem.h"
#include "SceneBase.h"
#include "ScreenHarness.h"
#include "StoryDialogPanel.h"
#include "StringItem.h"
#include "app_os.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace {

// A screen that owns one panel and, when the panel leaves its pop-ups, shows
// the queued next line on the same panel at once.
class DialogOwner : public SceneBase {
public:
    explicit DialogOwner(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        panel = new StoryDialogPanel(this);
        addToRecycleList(panel);
    }
    void notifyPopComponentRemoved(Component* c) override {
        SceneBase::notifyPopComponentRemoved(c);
        if (c != panel)
            return;
        ++closed;
        if (!next.empty()) {
            ORVL::TDialogCF row = next.front();
            next.erase(next.begin());
            panel->bindConf(row);
            panel->show();
        }
    }
    StoryDialogPanel* panel;
    int closed = 0;
    std::vector<ORVL::TDialogCF> next;
};

class StoryDialogScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.start()) << screen.error();
        owner = new DialogOwner(screen.mainProject());
        screen.show(owner);
        screen.tick();
    }
    StoryDialogPanel* panel() { return owner->panel; }
    bool open() { return owner->hasPopComponent(panel()); }
    // A line of the old layout at kind 1 (the window at x 0).
    static ORVL::TDialogCF line(int32_t id, int32_t closeMode, bool award = false, bool target = false) {
        ORVL::TDialogCF row = confDialog(id, 8005, 1, {"line " + std::to_string(id)}, closeMode);
        if (award)
            row.awards = {confAward(2, 0, 10)};
        if (target) {
            row.picObjectId = 208;
            row.picX = 100;
            row.picY = 100;
        }
        return row;
    }
    void showLine(const ORVL::TDialogCF& row) {
        panel()->bindConf(row);
        panel()->show();
        screen.tick();
    }
    void tapAward() {
        CSprite* b = panel()->m_pAwardButton;
        screen.tapRect(panel()->m_pDialogWindow->getX() + b->getX(), panel()->m_pDialogWindow->getY() + b->getY(),
                       b->getWidth(), b->getHeight());
    }
    void tapTarget() {
        CAction* t = panel()->m_pTargetAction;
        screen.tapRect(t->getX(), t->getY(), t->getWidth(), t->getHeight());
    }
    void tapEmpty() { screen.tap(780, 20); }

    ScreenHarness screen;
    DialogOwner* owner = nullptr;
};

TEST_F(StoryDialogScreenTest, EachCloseModeClosesItsWayAndTheOwnerMayShowTheNextLineAtOnce) {
    struct Row {
        const char* name;
        ORVL::TDialogCF line;
        std::function<void()> act;
        bool closes;
    };
    const Row rows[] = {
        {"mode 0: a tap that no child takes", line(1, 0), [&] { tapEmpty(); }, true},
        {"mode 0: the award button", line(2, 0, true), [&] { tapAward(); }, true},
        {"mode 1: a tap elsewhere does nothing", line(3, 1, true, true), [&] { tapEmpty(); }, false},
        {"mode 1: the target", line(4, 1, false, true), [&] { tapTarget(); }, true},
        {"mode 1: the award button", line(5, 1, true, true), [&] { tapAward(); }, true},
        {"mode 2: a tap before the time does nothing", line(6, 2), [&] { tapEmpty(); }, false},
        {"mode 2: the award button", line(7, 2, true), [&] { tapAward(); }, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        owner->removeAllPopComponent();
        showLine(r.line);
        ASSERT_TRUE(open());
        const int before = owner->closed;
        r.act();
        screen.tick();
        EXPECT_EQ(open(), !r.closes);
        EXPECT_EQ(owner->closed, before + (r.closes ? 1 : 0));
    }

    // Mode 2 closes by itself 1500 ms after show, on the frame after the one that sees the time.
    owner->removeAllPopComponent();
    showLine(line(8, 2));
    const int64_t due = panel()->m_llAutoCloseTime;
    EXPECT_GT(due, 0);
    // Each frame reads the clock before the frame's time passes.
    screen.advance(static_cast<uint64_t>(due - 1 - static_cast<int64_t>(screen.now())));
    screen.tick();
    EXPECT_EQ(panel()->m_llCloseRequest, 0) << "1 ms before the time";
    screen.tick();
    EXPECT_TRUE(open()) << "the frame that sees the time only asks";
    EXPECT_EQ(panel()->m_llCloseRequest, 1);
    screen.tick();
    EXPECT_FALSE(open());

    // A closing panel ignores further touches: the click sound plays once.
    owner->removeAllPopComponent();
    showLine(line(9, 0));
    EXPECT_TRUE(panel()->touchEventUp(780, 20));
    EXPECT_EQ(panel()->m_stDialogInfo.m_nCloseMode, StoryDialogPanel::kClosing);
    EXPECT_FALSE(panel()->touchEventUp(780, 20));
    screen.tick();
    EXPECT_FALSE(open());

    // The continue mark: hidden by the show, visible on the first frame 2 ms on;
    // a second show while open changes nothing.
    owner->removeAllPopComponent();
    ORVL::TDialogCF marked = line(10, 2);
    marked.showContinueMark = true;
    panel()->bindConf(marked);
    panel()->show();
    EXPECT_FALSE(panel()->m_pContinueMark->isVisible());
    EXPECT_EQ(panel()->m_llContinueMarkTime, static_cast<int64_t>(screen.now()) + 2);
    const int64_t autoClose = panel()->m_llAutoCloseTime;
    screen.advance(1);
    screen.tick();
    EXPECT_FALSE(panel()->m_pContinueMark->isVisible()) << "1 ms after the show";
    screen.tick();
    EXPECT_TRUE(panel()->m_pContinueMark->isVisible());
    panel()->showNotify();
    EXPECT_FALSE(panel()->m_pContinueMark->isVisible());
    screen.tick();
    EXPECT_TRUE(panel()->m_pContinueMark->isVisible());
    panel()->show();
    EXPECT_EQ(panel()->m_llAutoCloseTime, autoClose);
    EXPECT_EQ(owner->getPopComponentsCount(), 1);

    // Closed by a tap, the panel is bound and shown again from its own removal.
    owner->removeAllPopComponent();
    owner->next = {line(12, 0, true), line(13, 1, false, true)};
    showLine(line(11, 0));
    tapEmpty();
    screen.tick();
    ASSERT_TRUE(open());
    EXPECT_EQ(panel()->getIntValue(0), 12);
    EXPECT_EQ(std::string(panel()->m_pText->getString()), "line 12");
    EXPECT_EQ(owner->m_nPopMaskColor, 0x77000000u) << "the story's lighter mask";
    tapAward();
    screen.tick();
    ASSERT_TRUE(open());
    EXPECT_EQ(panel()->getIntValue(0), 13);
    EXPECT_TRUE(panel()->m_pTargetAction->isVisible());
    EXPECT_FALSE(panel()->m_pAwardButton->isVisible());
    tapTarget();
    screen.tick();
    EXPECT_FALSE(open());
    EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u) << "the default mask again";
    EXPECT_FALSE(panel()->m_pTargetAction->isVisible());

    // The visited player's name in a line as that player typed it: in the run of the line's tag before it.
    CommData* model = screen.root()->m_pCommData;
    const ORVL::TDialogCF visit =
        confDialog(14, 8005, 1, {"[meta fontColor=\"-1\" /]${9999}[meta fontColor=\"-65536\" /]来了"}, 0);
    model->m_sVisitedNick = "小友";
    owner->removeAllPopComponent();
    showLine(visit);
    const std::vector<ScreenHarness::TextRun> plain = ScreenHarness::textRuns(panel()->m_pText);
    ASSERT_EQ(plain.size(), 2u);
    const int size = plain[1].size;
    EXPECT_EQ(plain,
              (std::vector<ScreenHarness::TextRun>{{"小友", size, 0xFFFFFFFFu, 1}, {"来了", size, 0xFFFF0000u, 1}}));
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        model->m_sVisitedNick = t.typed;
        owner->removeAllPopComponent();
        showLine(visit);
        EXPECT_EQ(ScreenHarness::textRuns(panel()->m_pText),
                  ScreenHarness::wrappedAsDrawn(panel()->m_pText,
                                                {{t.shown, size, 0xFFFFFFFFu, 1}, {"来了", size, 0xFFFF0000u, 1}}));
    }
    owner->removeAllPopComponent();
}

} // namespace
