// The paged grid (view 400 x 300 at (50, 40), items 80 x 60, 2 per row, 4 per
// page): the layout, taps handed to the items one per frame, page turns by
// drag, the settling glide and its callback, removals, the still grid, and an
// item added before the layout; the glide at any speed it is given.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "Page.h"
#include "widget_fixture.h"

using namespace tessel;

namespace {

struct Touch {
    char type; // 'd' down, 'u' up
    int x, y;
    bool operator==(const Touch& o) const { return type == o.type && x == o.x && y == o.y; }
};

// An item that records the touches it is handed.
struct Cell : Component {
    bool touchEventDown(int x, int y) override {
        touches.push_back({'d', x, y});
        return true;
    }
    bool touchEventUp(int x, int y) override {
        touches.push_back({'u', x, y});
        return true;
    }
    std::vector<Touch> touches;
};

struct PageListener : Component {
    void onPage(Page* page) { settled.push_back(page->getCurPageIndex()); }
    std::vector<int> settled;
};

class PageTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        page = makePage(SLIDER_HORIZONTAL, 10);
    }
    std::unique_ptr<Page> makePage(SliderDir dir, int count) {
        std::unique_ptr<Page> p(new Page(dir, orect(50, 40, 450, 340)));
        p->setStartPointAndItemSize(opoint(10, 20), osize(80, 60));
        p->setLineNumAndPageMaxSHowNum(2, 4);
        for (int i = 0; i < count; ++i) {
            cells.emplace_back(new Cell());
            p->addComponent(cells.back().get(), -1);
        }
        return p;
    }
    // The origin of the items, as the first item of the current page sees it.
    int originX() { return cells[0]->getX(); }
    void frame() { tick(*page); }

    std::vector<std::unique_ptr<Cell>> cells; // outlive the pages
    std::unique_ptr<Page> page;
    PageListener listener;
};

TEST_F(PageTest, LaysTheCurrentPageOutFromTheStartPoint) {
    EXPECT_EQ(page->getPageCount(), 3);
    EXPECT_EQ(page->getCurPageIndex(), 0);
    EXPECT_EQ(page->getX(), 50);
    EXPECT_EQ(page->getWidth(), 400);
    const int at[4][2] = {{10, 20}, {93, 20}, {10, 83}, {93, 83}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->getX(), at[i][0]) << i;
        EXPECT_EQ(cells[i]->getY(), at[i][1]) << i;
        EXPECT_EQ(cells[i]->getWidth(), 80);
    }
    EXPECT_EQ(cells[4]->getX(), 420) << "the next page lies a view and a margin to the right";
    EXPECT_EQ(page->getComponentsCount(), 10) << "three pages of items attached";

    page->setCurPageIndex(1);
    EXPECT_EQ(cells[4]->getX(), 10);
    EXPECT_EQ(cells[7]->getY(), 83);
    page->setCurPageIndex(2);
    EXPECT_EQ(page->getComponentsCount(), 6) << "pages 1 and 2 attached, page 0 not";
    EXPECT_EQ(page->getComponentIndexOf(cells[3].get()), -1);
    EXPECT_EQ(cells[8]->getX(), 10);

    auto vertical = makePage(SLIDER_VERTICAL, 6);
    EXPECT_EQ(cells[14]->getX(), 10);
    EXPECT_EQ(cells[14]->getY(), 20 + 300 + 10) << "the next page lies a view and a margin below";
}

TEST_F(PageTest, ATapReachesTheItemAsADownAndAnUpOnTheNextTwoFrames) {
    EXPECT_TRUE(down(*page, 15, 25));
    move(*page, 18, 28); // within the dead zone
    EXPECT_TRUE(up(*page, 30, 40));
    EXPECT_TRUE(cells[0]->touches.empty()) << "the items hear nothing yet";
    frame();
    EXPECT_EQ(cells[0]->touches, (std::vector<Touch>{{'d', 5, 5}}));
    frame();
    EXPECT_EQ(cells[0]->touches, (std::vector<Touch>{{'d', 5, 5}, {'u', 20, 20}}));
    frame();
    EXPECT_EQ(cells[0]->touches.size(), 2u);
    EXPECT_EQ(page->getCurPageIndex(), 0);
}

TEST_F(PageTest, ADragPastAFifthOfTheViewTurnsOnePageAndGlidesThere) {
    page->setCallBackTargetComponent(&listener, static_cast<Page::PageCallback>(&PageListener::onPage));
    down(*page, 200, 150);
    move(*page, 150, 150);
    EXPECT_EQ(page->getCurPageIndex(), 0);
    EXPECT_EQ(originX(), -40) << "the items follow the finger";
    move(*page, 120, 150); // 80: not more than a fifth of 400
    EXPECT_EQ(page->getCurPageIndex(), 0);
    move(*page, 150, 150);
    move(*page, 119, 150); // 81 from where the finger went down
    EXPECT_EQ(page->getCurPageIndex(), 1);
    EXPECT_TRUE(cells[0]->touches.empty()) << "a drag is no tap";
    up(*page, 119, 150);
    EXPECT_TRUE(cells[0]->touches.empty());
    int last = originX();
    int frames = 0;
    while (listener.settled.empty() && frames < 100) {
        frame();
        ++frames;
        EXPECT_LE(last - originX(), 30);
        last = originX();
    }
    EXPECT_EQ(frames, 11) << "329 pixels at 30 a frame";
    EXPECT_EQ(listener.settled, (std::vector<int>{1}));
    EXPECT_EQ(cells[4]->getX(), 10);
    frame();
    frame();
    EXPECT_EQ(listener.settled.size(), 1u) << "once per settle";
}

TEST_F(PageTest, ADragAcrossTheWholeViewStillTurnsOnePage) {
    down(*page, 390, 150);
    for (int x : {300, 200, 100, 0}) {
        move(*page, x, 150);
    }
    up(*page, 0, 150);
    EXPECT_EQ(page->getCurPageIndex(), 1);
    // And back: a drag to the right turns to the previous page.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    down(*page, 100, 150);
    move(*page, 190, 150);
    EXPECT_EQ(page->getCurPageIndex(), 0);
}

TEST_F(PageTest, PageNextIsRefusedOnTheLastPageAndDuringAGlide) {
    page->setCurPageIndex(2);
    page->pageNext();
    EXPECT_EQ(page->getCurPageIndex(), 2);
    EXPECT_EQ(page->m_nState, 0);
    page->setCurPageIndex(0);
    page->pageNext();
    EXPECT_EQ(page->getCurPageIndex(), 1);
    EXPECT_EQ(page->m_nState, 2);
    page->pageNext();
    page->pagePre();
    EXPECT_EQ(page->getCurPageIndex(), 1) << "refused while the glide runs";

    // A touch-down during the glide goes to the base handling, straight to the item.
    frame();
    const int x = cells[4]->getX() + 5;
    EXPECT_FALSE(page->m_bPressed);
    down(*page, x, 25);
    EXPECT_FALSE(page->m_bPressed);
    EXPECT_EQ(cells[4]->touches, (std::vector<Touch>{{'d', 5, 5}}));
}

TEST_F(PageTest, RemovingTheOnlyItemOfTheLastPageMakesThePageBeforeCurrent) {
    page.reset();
    cells.clear();
    page = makePage(SLIDER_HORIZONTAL, 9);
    page->setCurPageIndex(2);
    ASSERT_EQ(page->getCurPageIndex(), 2);
    page->removePageItemtByIndex(8);
    EXPECT_EQ(page->getPageCount(), 2);
    EXPECT_EQ(page->getCurPageIndex(), 1);
    EXPECT_EQ(page->getItemCount(), 8);
    EXPECT_EQ(page->getComponentIndexOf(cells[8].get()), -1);
    EXPECT_EQ(cells[4]->getX(), 10);
    page->removePageItemtByIndex(8); // outside: ignored
    EXPECT_EQ(page->getItemCount(), 8);
    page->removePageItem(cells[0].get());
    EXPECT_EQ(page->getItemByIndex(0), cells[1].get());
}

TEST_F(PageTest, AnEmptiedGridAnswersMinusOne) {
    page->setCurPageIndex(2);
    page->removeAllPageItem();
    EXPECT_EQ(page->getPageCount(), -1);
    EXPECT_EQ(page->getCurPageIndex(), -1);
    EXPECT_EQ(page->getComponentsCount(), 0);
    EXPECT_EQ(page->getItemByIndex(0), nullptr);
}

TEST_F(PageTest, TheDeleteVariantsHandTheItemsToTheDeferredDeletion) {
    std::unique_ptr<Page> grid(new Page(SLIDER_HORIZONTAL, orect(0, 0, 400, 300)));
    grid->setLineNumAndPageMaxSHowNum(2, 4);
    for (int i = 0; i < 3; ++i) {
        grid->addComponent(new Cell(), -1);
    }
    Component* first = grid->getItemByIndex(0);
    grid->deletePageItemtByIndex(0);
    grid->deleteAllPageItem();
    EXPECT_EQ(root->m_listDeleteGC.size(), 3u);
    EXPECT_EQ(root->m_listDeleteGC.front(), first);
    SystemManager::gc();
}

TEST_F(PageTest, AStillGridTurnsWithoutReattachingAndQueuesItsTouches) {
    page.reset();
    cells.clear();
    page = makePage(SLIDER_NONE, 20);
    Component foreign;
    page->append(&foreign);
    page->pageNext();
    EXPECT_EQ(page->getCurPageIndex(), 1);
    frame();
    EXPECT_NE(page->getComponentIndexOf(&foreign), -1) << "not re-attached";
    EXPECT_EQ(cells[4]->getX(), 10) << "every page lies at the same place";
    page->setCurPageIndex(1);
    EXPECT_EQ(page->getComponentIndexOf(&foreign), -1) << "re-attached by setCurPageIndex";

    // Its touches reach the items through the queue, one per frame.
    page.reset();
    cells.clear();
    page = makePage(SLIDER_NONE, 4);
    EXPECT_TRUE(down(*page, 15, 25));
    up(*page, 15, 25);
    EXPECT_TRUE(cells[0]->touches.empty());
    frame();
    EXPECT_EQ(cells[0]->touches, (std::vector<Touch>{{'d', 5, 5}}));
    frame();
    EXPECT_EQ(cells[0]->touches, (std::vector<Touch>{{'d', 5, 5}, {'u', 5, 5}}));
}

TEST_F(PageTest, AnItemAddedBeforeTheLayoutCountsOneAPageWithALogLine) {
    Page early(SLIDER_HORIZONTAL, orect(0, 0, 400, 300));
    Cell a, b;
    testing::internal::CaptureStderr();
    early.addComponent(&a, -1);
    early.addComponent(&b, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("before the layout"), std::string::npos) << log;
    EXPECT_EQ(log.find("before the layout"), log.rfind("before the layout")) << "one line";
    EXPECT_EQ(early.getPageCount(), 2);
    EXPECT_EQ(early.getItemByIndex(0), &b);
    early.setCurPageIndex(1);
    EXPECT_EQ(early.getCurPageIndex(), 1);

    testing::internal::CaptureStderr();
    early.setLineNumAndPageMaxSHowNum(0, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("below 1"), std::string::npos);
    early.addComponent(&a, -1);
    EXPECT_EQ(early.getPageCount(), 3);
}

// The settling glide among the value bars' hostile values: a speed below 1 counts
// as 1, so the glide arrives; the largest one arrives in one frame.
class PageValueBarTest : public PageTest {};

TEST_F(PageValueBarTest, AGlideArrivesWhateverSpeedItIsGiven) {
    page->setCallBackTargetComponent(&listener, static_cast<Page::PageCallback>(&PageListener::onPage));
    const struct {
        int speed, frames;
    } cases[] = {{30, 14}, {1, 410}, {0, 410}, {-30, 410}, {INT32_MIN, 410}, {INT32_MAX, 1}};
    for (const auto& c : cases) {
        page->setCurPageIndex(0);
        listener.settled.clear();
        page->setItemMoveSpeed(c.speed);
        page->pageNext();
        int frames = 0;
        while (listener.settled.empty() && frames < 1000) {
            frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.speed;
        EXPECT_EQ(listener.settled, (std::vector<int>{1})) << c.speed;
        EXPECT_EQ(cells[4]->getX(), 10) << c.speed;
    }
}

} // namespace
