// Dialogs on a studio project written at test time by the studio writer: a
// 300 x 200 scene with an 80 x 40 button sprite (type 0) and a text area sprite
// (type 1). The dialog sits on a plain screen that is the root's current
// screen, so ticks run the real path: root handle, screen, pop-up, then the
// deferred deletions. Clock and drawing are the test's (widget_fixture.h);
// text is measured by the recorder (half the font size plus one per one-byte character).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "CProject.h"
#include "CSprite.h"
#include "StudioDialog.h"
#include "StudioWriter.h"
#include "TextItem.h"
#include "TextUtil.h"
#include "widget_fixture.h"

using namespace tessel;
using widgettest::FakeClock;
using widgettest::WidgetTest;

namespace {

const int kDialogX = 250, kDialogY = 140;
const int kButtonX = 110, kButtonY = 150; // in the dialog
const orect kTextArea(20, 20, 280, 120);

StudioProject dialogProject() {
    StudioProject p;
    const int sizes[3][2] = {{300, 200}, {80, 40}, {kTextArea.getw(), kTextArea.geth()}};
    for (int i = 0; i < 3; ++i) {
        StudioImage img;
        img.picture.width = sizes[i][0];
        img.picture.height = sizes[i][1];
        img.picture.fileName = "dlg" + std::to_string(i) + ".png";
        p.images.push_back(img);
        StudioClip c;
        c.image = i;
        c.srcW = sizes[i][0];
        c.srcH = sizes[i][1];
        p.clips.push_back(c);
        p.frames.push_back(StudioFrame{{}, {{i, 0, 0}}});
        StudioAction a;
        a.layers.push_back(StudioLayer{false, {{1, i, false}}});
        p.actions.push_back(a);
    }
    StudioSprite button;
    button.actions = {1};
    StudioSprite area;
    area.actions = {2};
    p.sprites = {button, area};

    StudioMapLayer background;
    background.elements = {0};
    background.tileWidth = 300;
    background.tileHeight = 200;
    background.rows = 1;
    background.cols = 1;
    background.tiles = {0};
    StudioMapLayer layout;
    layout.layout = true;
    layout.elements = {0, 1};
    layout.placements = {{0, kButtonX, kButtonY}, {1, kTextArea.left, kTextArea.top}};
    StudioScene scene;
    scene.layers = {background, layout};
    p.scenes.push_back(scene);
    return p;
}

// Knows when it is deleted, so the deferred deletion can be seen.
struct TrackedDialog : StudioDialog {
    TrackedDialog(CProject* project, bool* deleted) : StudioDialog(project, 0), m_pDeleted(deleted) {}
    ~TrackedDialog() override { *m_pDeleted = true; }
    bool* m_pDeleted;
};

struct TrackedItem : Component {
    explicit TrackedItem(int* deletions) : m_pDeletions(deletions) {}
    ~TrackedItem() override { ++*m_pDeletions; }
    int* m_pDeletions;
};

// The scene the dialog reports to.
struct Listener : Component {
    Component* source = nullptr;
    Component* item = nullptr;
    int clicks = 0;
    bool itemAction(Component* s, Component* i) override {
        source = s;
        item = i;
        ++clicks;
        return true;
    }
};

class DialogTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        preLoadCount = 0;
        dir = std::filesystem::temp_directory_path() / ("studio_dialog_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "dialog.dtx").string();
        StudioWriter(dialogProject()).writeFile(path);
        project = new CProject(path, 0);
        project->addUsedCount(); // the fixture's own use outlives every dialog
        screen.initBound(0, 0, 800, 480);
        SystemManager::show(&screen);
    }
    void TearDown() override {
        WidgetTest::TearDown(); // the root's last collection deletes dialogs still queued
        project->decUsedCount();
        if (project->getUsedCount() <= 0) {
            delete project;
        }
        std::filesystem::remove_all(dir);
    }

    TrackedDialog* shownDialog() {
        auto* d = new TrackedDialog(project, &deleted);
        d->setPosition(kDialogX, kDialogY);
        d->show(&screen);
        return d;
    }
    // One frame of the application: clock, scheduler, tree, deferred deletions.
    void frame(int ms) {
        FakeClock::advance(static_cast<uint64_t>(ms));
        root->handle(0.016f);
    }
    bool isShown(StudioDialog* d) { return screen.getPopComponent() == d; }
    CSprite* button(StudioDialog* d) { return dynamic_cast<CSprite*>(d->getBaseInLayout(1, 0)); }

    std::filesystem::path dir;
    CProject* project = nullptr;
    Component screen;
    bool deleted = false;
};

TEST_F(DialogTest, TheSceneGivesContentAndSizeWithTheDefaults) {
    TrackedDialog* d = shownDialog();
    EXPECT_EQ(d->getWidth(), 300);
    EXPECT_EQ(d->getHeight(), 200);
    ASSERT_NE(button(d), nullptr);
    EXPECT_EQ(button(d)->getX(), kButtonX);
    EXPECT_EQ(d->m_llDelayTime, -1);
    EXPECT_TRUE(d->getModuleDialog());
    EXPECT_TRUE(d->getCloseOnBackKey());
    EXPECT_FALSE(d->getCloseOnMenuKey());
    EXPECT_FALSE(d->getCloseAuto());
    EXPECT_EQ(d->getFontSize(), 24);
    for (int i = 0; i < 50; ++i) {
        frame(1000); // no delay set: never closes
    }
    EXPECT_TRUE(isShown(d));
    EXPECT_FALSE(deleted);
}

TEST_F(DialogTest, ShowPutsTheDialogOnTopOnceAndMovesItBetweenParents) {
    TrackedDialog* d = shownDialog();
    Component other;
    screen.addPopComponent(&other, true);
    EXPECT_EQ(screen.getPopComponent(), &other);
    d->show(&screen); // to the top again, still once
    EXPECT_EQ(screen.getPopComponentsCount(), 2);
    EXPECT_EQ(screen.getPopComponent(), d);
    EXPECT_EQ(screen.getPopComponent(0), &other);

    Component panel;
    panel.initBound(0, 0, 400, 400);
    d->show(&panel);
    EXPECT_EQ(screen.getPopComponentIndexOf(d), -1);
    EXPECT_EQ(panel.getPopComponent(), d);
    EXPECT_EQ(d->m_pParent, &panel);
    d->show(nullptr); // off every parent, not closed
    EXPECT_EQ(panel.getPopComponentsCount(), 0);
    screen.removePopComponent(&other);
    frame(16);
    EXPECT_FALSE(deleted);
    d->dispose();
    frame(16);
    EXPECT_TRUE(deleted);
}

TEST_F(DialogTest, DelayClosesByClockOrByFrames) {
    struct Case {
        long long delay;
        bool byFrame;
        int fps;           // root frame rate, for frame counting
        int stepMs;        // clock advance per frame
        int framesToClose; // -1: never within 40 frames
    };
    const Case cases[] = {
        {0, true, 10, 0, 1},     // by frame: the first tick, whatever the clock
        {0, false, 10, 0, -1},   // by clock: not while the clock stands
        {0, false, 10, 1, 1},    // the first tick at least 1 ms later
        {100, false, 10, 50, 3}, // 50, 100 are not past 100; 150 is
        {200, true, 10, 0, 3},   // 100 ms per frame: 100, 0 (not yet negative), -100
        {250, true, 30, 0, 8},   // 33 ms per frame: negative on the eighth
        {-1, false, 10, 500, -1}, {-5, true, 10, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " byFrame " << c.byFrame << " fps " << c.fps);
        deleted = false;
        root->setFPS(c.fps);
        TrackedDialog* d = shownDialog();
        d->setDelayTime(c.delay, c.byFrame);
        int closedAt = -1;
        for (int i = 1; i <= 40 && closedAt < 0; ++i) {
            frame(c.stepMs);
            if (deleted) {
                closedAt = i;
            }
        }
        EXPECT_EQ(closedAt, c.framesToClose);
        if (!deleted) {
            d->dispose();
            frame(0);
        }
        EXPECT_EQ(screen.getPopComponentsCount(), 0);
    }
}

TEST_F(DialogTest, OneArgumentDelayCountsByTheClock) {
    TrackedDialog* d = shownDialog();
    FakeClock::advance(7);
    d->setDelayTime(0);
    EXPECT_FALSE(d->m_bDelayByFrame);
    EXPECT_EQ(d->m_llStartTime, static_cast<long long>(FakeClock::now()));
    frame(0);
    EXPECT_TRUE(isShown(d));
    frame(1);
    // Taken off the screen and deleted at the end of the same tick.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(screen.getPopComponentsCount(), 0);
}

TEST_F(DialogTest, BackAndMenuKeys) {
    struct Case {
        const char* name;
        bool closeAuto, closeOnBack, closeOnMenu, listener, backSprite;
        int key;
        bool handled, closes;
        int reported; // clicks the listener receives
    };
    const Case cases[] = {
        {"back closes by default", false, true, false, false, false, 4, true, true, 0},
        {"auto close takes the back key", true, false, false, false, false, 4, true, true, 0},
        {"back reported as the back sprite", false, false, false, true, true, 4, true, false, 1},
        {"back without a back sprite passes on", false, false, false, true, false, 4, false, false, 0},
        {"back sprite without a listener passes on", false, false, false, false, true, 4, false, false, 0},
        {"menu ignored by default", false, true, false, true, true, 82, false, false, 0},
        {"menu closes when asked", false, false, true, false, false, 82, true, true, 0},
        {"auto close does not take the menu key", true, true, false, false, false, 82, false, false, 0},
        {"other keys pass on", true, true, true, true, true, 23, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deleted = false;
        Listener scene;
        TrackedDialog* d = shownDialog();
        d->setCloseAuto(c.closeAuto);
        d->setCloseOnBackKey(c.closeOnBack);
        d->setCloseOnMenuKey(c.closeOnMenu);
        if (c.listener) {
            d->setActionListener(&scene);
        }
        if (c.backSprite) {
            d->setBackActionSprite(button(d));
        }
        EXPECT_EQ(d->keyPressed(c.key), c.handled);
        EXPECT_EQ(isShown(d), !c.closes);
        EXPECT_EQ(scene.clicks, c.reported);
        if (c.reported) {
            EXPECT_EQ(scene.source, button(d));
            EXPECT_EQ(scene.item, d);
        }
        if (!c.closes) {
            d->dispose();
        }
        frame(16);
        EXPECT_TRUE(deleted);
    }
}

TEST_F(DialogTest, KeysReachTheDialogThroughTheScreen) {
    TrackedDialog* d = shownDialog();
    EXPECT_TRUE(root->keyPressed(4));
    EXPECT_FALSE(isShown(d));
    EXPECT_FALSE(deleted); // still intact until the end of the tick
    frame(16);
    EXPECT_TRUE(deleted);
}

TEST_F(DialogTest, OutsideTouchClosesOnlyANonModalDialog) {
    struct Case {
        bool modal;
        int x, y; // on the screen
        bool handled, closes;
    };
    const Case cases[] = {
        {true, 100, 100, false, false},                                         // modal: not consumed by the dialog
        {false, 100, 100, true, true},                                          // non-modal: closes
        {false, kDialogX - 1, kDialogY + 10, true, true},                       // the column left of the dialog
        {false, kDialogX, kDialogY + 10, false, false},                         // its first column is inside
        {false, kDialogX + 299, kDialogY + 199, false, false},                  // its last pixel is inside
        {false, kDialogX + 300, kDialogY + 199, true, true},                    // one right of it is not
        {false, kDialogX + kButtonX + 5, kDialogY + kButtonY + 5, true, false}, // the button takes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modal " << c.modal << " at " << c.x << "," << c.y);
        deleted = false;
        TrackedDialog* d = shownDialog();
        d->setModuleDialog(c.modal);
        // The screen had a pressed child from before; a closing touch releases it.
        Component pressed;
        pressed.initBound(0, 0, 10, 10);
        screen.append(&pressed);
        screen.m_pTouchSelectedComponent = &pressed;
        pressed.setHavaTouchFocus(true);

        EXPECT_EQ(d->touchEventDown(c.x - kDialogX, c.y - kDialogY), c.handled);
        EXPECT_EQ(isShown(d), !c.closes);
        EXPECT_EQ(screen.getTouchSelectedComponent() == nullptr, c.closes);
        EXPECT_EQ(pressed.haveTouchFocus(), !c.closes);
        d->touchEventUp(c.x - kDialogX, c.y - kDialogY);
        screen.remove(&pressed);
        screen.m_pTouchSelectedComponent = nullptr;
        if (!c.closes) {
            d->dispose();
        }
        frame(16);
        EXPECT_TRUE(deleted);
    }
}

TEST_F(DialogTest, OutsideTouchWithoutAParentDoesNothing) {
    StudioDialog* d = new StudioDialog(project, 0);
    d->setModuleDialog(false);
    EXPECT_FALSE(d->touchEventDown(-50, -50));
    EXPECT_FALSE(d->touchEventDownOutDlgToDispose());
    delete d;
}

TEST_F(DialogTest, ButtonsReachTheSceneOrCloseAnAutoClosingDialog) {
    Listener scene;
    TrackedDialog* d = shownDialog();
    d->setCloseAuto(true);
    d->setActionListener(&scene);
    // A tap on the screen over the button: the sprite is reported with the dialog as the item.
    const int bx = kDialogX + kButtonX + 10, by = kDialogY + kButtonY + 10;
    EXPECT_TRUE(root->touchEventDown(bx, by));
    root->touchEventUp(bx, by);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_EQ(scene.source, button(d));
    EXPECT_EQ(scene.item, d);
    EXPECT_TRUE(isShown(d)); // the listener handled it
    // Without a listener an auto-closing dialog closes on any button.
    d->setActionListener(nullptr);
    root->touchEventDown(bx, by);
    EXPECT_TRUE(root->touchEventUp(bx, by));
    EXPECT_FALSE(isShown(d));
    frame(16);
    EXPECT_TRUE(deleted);

    deleted = false;
    d = shownDialog();
    EXPECT_FALSE(d->itemAction(button(d), d)); // neither a listener nor auto close
    EXPECT_TRUE(isShown(d));
    d->dispose();
    frame(16);
}

TEST_F(DialogTest, ZoomRunsFromTheStartPointAndSettlesAtOne) {
    TrackedDialog* d = shownDialog();
    frame(16); // the dialog's own first marks are merged and drawn
    screen.clearFreshRect();
    d->clearFreshRect();
    d->SetStartPoint(opoint(400, 240));
    const float expected[] = {0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.0f, 1.0f};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
        SCOPED_TRACE(i);
        d->handle(0.016f);
        EXPECT_NEAR(d->getScaleX(), expected[i], 1e-5);
        EXPECT_NEAR(d->getScaleY(), expected[i], 1e-5);
        if (i == 0) {
            // Old (0.1) and new (0.3) scaled rectangles about (400, 240), one pixel wider on each side.
            EXPECT_EQ(screen.getFreshSX(), 354);
            EXPECT_EQ(screen.getFreshSY(), 209);
            EXPECT_EQ(screen.getFreshEX(), 445);
            EXPECT_EQ(screen.getFreshEY(), 270);
        }
        screen.clearFreshRect();
    }
    // Scaled about the start point: the dialog draws its scale centre in its own coordinates.
    EXPECT_EQ(d->m_nScaleCenterX, 400 - kDialogX);
    EXPECT_EQ(d->m_nScaleCenterY, 240 - kDialogY);
    // At rest the whole dialog is still marked every tick.
    d->handle(0.016f);
    EXPECT_EQ(screen.getFreshSX(), kDialogX - 1);
    EXPECT_EQ(screen.getFreshEX(), kDialogX + 300);
    // A later start point moves the centre but does not restart the zoom.
    d->SetStartPoint(opoint(0, 0));
    d->handle(0.016f);
    EXPECT_FLOAT_EQ(d->getScaleX(), 1.0f);
    EXPECT_EQ(d->m_nScaleCenterX, -kDialogX);
}

TEST_F(DialogTest, ZoomSpeedSetsTheStep) {
    TrackedDialog* d = shownDialog();
    d->SetZoomInSpeed(0.5f);
    d->SetStartPoint(opoint(0, 0));
    const float expected[] = {0.6f, 1.1f, 1.0f};
    for (float e : expected) {
        frame(16);
        EXPECT_NEAR(d->getScaleX(), e, 1e-5);
    }
}

TEST_F(DialogTest, ContentSlotsOwnTheirComponents) {
    int deletions = 0;
    TrackedDialog* d = shownDialog();
    auto* first = new TrackedItem(&deletions);
    auto* extra = new TrackedItem(&deletions);
    d->setDialog(first, false);
    d->setDialog(extra, true);
    EXPECT_EQ(d->m_pDialogItem, first);
    EXPECT_EQ(d->m_pDialogItemExtra, extra);
    EXPECT_GE(d->getComponentIndexOf(first), 0);
    d->setDialog(first, false); // the same content again stays
    EXPECT_EQ(deletions, 0);
    EXPECT_GE(d->getComponentIndexOf(first), 0);

    auto* second = new TrackedItem(&deletions);
    d->setDialog(second, false);
    EXPECT_EQ(deletions, 1); // the old content goes
    EXPECT_EQ(d->getComponentIndexOf(first), -1);
    d->setDialog(nullptr, false);
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(d->m_pDialogItem, nullptr);
    EXPECT_EQ(d->getComponentIndexOf(second), -1);

    d->dispose();
    frame(16);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(deletions, 3); // the extra slot goes with the dialog
}

TEST_F(DialogTest, ShortTextIsCentredInItsArea) {
    TrackedDialog* d = shownDialog();
    CABase* area = d->getBaseInLayout(1, 1);
    ASSERT_NE(area, nullptr);
    const orect rect(area->getX(), area->getY(), area->getX() + area->getWidth(), area->getY() + area->getHeight());
    ASSERT_TRUE(rect.equals(kTextArea));
    d->setTextDialog("abc", rect, false);
    auto* box = dynamic_cast<TextItem*>(d->m_pDialogItem);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(d->getComponentIndexOf(box), d->getComponentsCount() - 1);

    const int textWidth = TextUtil::getStringWidth("abc", 24);
    const int textHeight = box->m_pLabel->getHeight();
    EXPECT_EQ(box->m_pLabel->getLineCount(), 1);
    EXPECT_EQ(textWidth, 3 * 13); // each character measures (int)(24 / 2 + 1)
    EXPECT_EQ(box->getX(), 20 + (260 - textWidth) / 2);
    EXPECT_EQ(box->getY(), 20 + (100 - textHeight) / 2);
    EXPECT_EQ(box->getWidth(), 260);
    EXPECT_EQ(box->getHeight(), textHeight);
    EXPECT_EQ(box->m_pLabel->getFontHeight(), 24);
    EXPECT_EQ(box->m_pLabel->getFrontColor(), 0xFFE9E0C0u);
    EXPECT_FALSE(box->m_pLabel->isFocusable());
    EXPECT_FALSE(box->m_bEditable);
    EXPECT_FALSE(box->m_bVertical);
    EXPECT_FALSE(box->m_bHorizontal);
}

TEST_F(DialogTest, WrappedTextKeepsTheBoxWidthAndTallTextTheWholeArea) {
    TrackedDialog* d = shownDialog();
    d->setFontSize(20);
    // 30 one-byte characters of 11 pixels do not fit 260: two lines, centred vertically only.
    d->setTextDialog("abcdefghijklmnopqrstuvwxyzabcd", kTextArea, true);
    auto* box = dynamic_cast<TextItem*>(d->m_pDialogItemExtra);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->m_pLabel->getLineCount(), 2);
    const int textHeight = box->m_pLabel->getHeight();
    EXPECT_EQ(box->m_pLabel->getFontHeight(), 20);
    EXPECT_EQ(box->getX(), 20);
    EXPECT_EQ(box->getY(), 20 + (100 - textHeight) / 2);
    EXPECT_EQ(box->getHeight(), textHeight);

    // Taller than the area: the box stays on the area and does not scroll.
    std::string tall(300, 'x');
    d->setTextDialog(tall.c_str(), kTextArea, true);
    box = dynamic_cast<TextItem*>(d->m_pDialogItemExtra);
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->m_pLabel->getHeight(), 100);
    EXPECT_EQ(box->getX(), 20);
    EXPECT_EQ(box->getY(), 20);
    EXPECT_EQ(box->getHeight(), 100);
    EXPECT_FALSE(box->scrollAction(20));
}

} // namespace
