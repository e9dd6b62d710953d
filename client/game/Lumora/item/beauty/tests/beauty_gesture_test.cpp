// The intimacy gesture on the real client, touched through the screen harness
// and timed on the test clock: the layers by mode, the pass-through corner, the
// energy check, the stroke rule and the drain table, the recovery and cross-fade,
// the drain's notification, the warning, the speaking of a beauty not yet ready,
// the trail effects and a panel touched before it has layers.
#include "interaction_screen.h"

#include <string>

#include "CCActionManager.h"
#include "CSprite.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "NotificationCenter.h"
#include "SlipPanel.h"
#include "sound_recorder.h"

using namespace tessel;
using lumora_test::SoundRecorder;

namespace interactiontest {
namespace {

// Hears "GLOBAL_BEAUTY_READY_TO_XO".
struct ReadyCounter : XAPPobject {
    // The unused pointer is there because the notification center calls its selectors with one
    // argument.
    void onReady(void*) { ++posts; }
    int posts = 0;
};

// Fixture for the gesture panel. Strokes run in frames of 1 ms, so that the recovery timer does
// not step between them, and timerTick() makes it step on purpose; mixing the two freely would
// make the exact progress values below unpredictable.
class BeautyInteractionGesture : public InteractionScreen {
protected:
    static constexpr int kAreaX = 200;
    static constexpr int kAreaY = 60;
    static constexpr int kY = 200; // panel coordinates of every stroke

    void SetUp() override {
        InteractionScreen::SetUp();
        if (HasFatalFailure())
            return;
        // Position and size have to be set before the panel is built, as the panel takes its own
        // from this area.
        area.setPosition(kAreaX, kAreaY);
        area.setSize(400, 360);
        panel = new SlipPanel(host, project, &area, 0);
        host->append(panel);
        host->addToRecycleList(panel);
        // The center is shared and outlives the test while the observer is a member of the
        // fixture, so TearDown has to remove it again.
        NotificationCenter::sharedNotificationCenter()->addObserver(
            &ready, notification_selector(ReadyCounter::onReady), "GLOBAL_BEAUTY_READY_TO_XO", nullptr);
        // No case reads pixels here.
        screen.setPixels(false);
        data->m_stSetting.soundOn = true;
        // The least energy with which a ready beauty accepts strokes; the energy case goes one
        // below it.
        data->m_stProfile.energy = 3;
        // Each name carries beauty and kind, so played() can tell which was heard: kind 3 is what
        // a beauty not yet ready says, kind 4 goes with a stroke.
        for (int id : {int(B::kReady), int(B::kHalfFavour), int(B::kIntimate), 1041})
            for (int kind : {3, 4})
                data->m_stConfData.beautySounds[id][kind] = {"b" + std::to_string(id) + "_" + std::to_string(kind)};
        fast();
    }
    void TearDown() override { NotificationCenter::sharedNotificationCenter()->removeAllObservers(&ready); }

    // Frames of 1 ms: a stroke sequence runs far inside one 0.1 s step of the timer.
    void fast() { screen.root()->setFPS(1000); }
    // One frame of 0.1 s: exactly one step of a running timer.
    void timerTick(int n = 1) {
        // At 10 frames a second one frame lasts 0.1 s. The short frames are restored straight away
        // so that the strokes that follow are not slowed.
        screen.root()->setFPS(10);
        screen.tick(n);
        fast();
    }
    // Strokes are given in panel coordinates and shifted by the area's position for the harness.
    void down(int x, int y = kY) {
        screen.touchDown(kAreaX + x, kAreaY + y);
        screen.tick();
    }
    void move(int x, int afterMs, int y = kY) {
        // The clock moves before the touch, so the panel sees the stroke take afterMs plus the 1
        // ms frame: move(160, 20) takes 21 ms.
        screen.advance(static_cast<uint64_t>(afterMs));
        screen.touchMove(kAreaX + x, kAreaY + y);
        screen.tick();
    }
    void up(int x, int y = kY) {
        screen.touchUp(kAreaX + x, kAreaY + y);
        screen.tick();
    }
    // Off the finger, the timer runs until the picture is whole and pauses there.
    void settle() {
        // At 2 a step even an empty picture is whole after about 50 steps; the limit of 120 ends
        // the loop if the timer does not run.
        for (int i = 0; i < 120 && panel->m_fProgress < 100.0f; ++i)
            timerTick();
        // The layers are faded before the last part of a step is added, so one more step is needed
        // to bring them to their final alpha and pause the timer.
        timerTick();
    }
    float progress() const { return panel->m_fProgress; }
    int played(const std::string& name) {
        int n = 0;
        // The slash and the extension make the whole file name match, not a part of a longer one.
        for (const SoundRecorder::Call& c : SoundRecorder::recorded())
            n += c.kind == SoundRecorder::Call::Play && c.path.find("/" + name + ".ogg") != std::string::npos;
        return n;
    }
    // Whatever is on the panel besides its five fixed children counts as a trail, so a new fixed
    // child would have to be excluded here too.
    std::vector<Component*> trails() {
        std::vector<Component*> out;
        for (Component* c : children(panel))
            if (c != panel->m_pPictureBase && c != panel->m_pPictureBlush && c != panel->m_pPictureTop &&
                c != panel->m_pHandHint && c != panel->m_pWarnAction)
                out.push_back(c);
        return out;
    }
    CABase* figure(int kind, int beautyId) {
        // The sprite is chosen by kind and the action by beauty, counted from 1000: beauty 1002 is
        // action 2.
        return projectAction(screen.root()->m_pConfigManager->getPetFemaleSpriteId(kind, true), beautyId - 1000);
    }

    // Handed to the panel by address, hence a member that lives through the whole test and not a
    // local of SetUp.
    CSprite area{nullptr};
    SlipPanel* panel = nullptr;
    ReadyCounter ready;
    SoundRecorder sounds;
};

// The cases share one panel and build on each other: each should end with the progress at 100 and
// the timer paused, which is what settle() is for.
TEST_F(BeautyInteractionGesture, Gesture) {
    {
        SCOPED_TRACE("a touch before any layer exists runs the timer without a crash");
        ASSERT_EQ(panel->m_pPictureBase, nullptr);
        EXPECT_EQ(panel->getX(), kAreaX);
        EXPECT_EQ(panel->getWidth(), 400);
        // The finger is down but has not moved, so the panel is not rubbing and recovers at the
        // faster rate: 90 + 3 * 2 = 96.
        panel->m_fProgress = 90.0f;
        down(100);
        timerTick(3);
        EXPECT_EQ(progress(), 96.0f) << "the timer ran: 2 a step off the finger";
        up(100);
        settle();
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_EQ(interact->chats, 0) << "a press without a move says nothing";
    }

    panel->refresh(B::kReady, SlipPanel::MODE_READY);
    {
        SCOPED_TRACE("layers of a ready beauty: B, A, C, then the hint and the warning on top");
        ASSERT_EQ(children(panel), (std::vector<Component*>{panel->m_pPictureBlush, panel->m_pPictureBase,
                                                            panel->m_pPictureTop, panel->m_pHandHint,
                                                            panel->m_pWarnAction}));
        EXPECT_TRUE(copies(panel->m_pPictureBlush, figure(3, B::kReady)));
        EXPECT_TRUE(copies(panel->m_pPictureBase, figure(1, B::kReady)));
        EXPECT_TRUE(copies(panel->m_pPictureTop, figure(1, B::kReady)));
        // Guards the checks above: if the two kinds had the same picture, they could not tell the
        // layers apart.
        EXPECT_FALSE(copies(figure(1, B::kReady), figure(3, B::kReady)));
        for (CAction* layer : {panel->m_pPictureBlush, panel->m_pPictureBase, panel->m_pPictureTop}) {
            EXPECT_EQ(layer->getX(), 25);
            EXPECT_EQ(layer->getY(), 35);
            EXPECT_FALSE(layer->isFocusable());
        }
        // At a progress of 100 just the base layer shows; the other two lie there transparent
        // until the gesture fades them in.
        EXPECT_EQ(panel->m_pPictureBlush->getAlpha(), 0.0f);
        EXPECT_EQ(panel->m_pPictureTop->getAlpha(), 0.0f);
        EXPECT_TRUE(copies(panel->m_pHandHint, projectAction(865, 0)));
        EXPECT_TRUE(panel->m_pHandHint->isVisible());
        EXPECT_EQ(panel->m_pHandHint->getX(), 100);
        EXPECT_EQ(panel->m_pHandHint->getY(), 120);
        EXPECT_TRUE(copies(panel->m_pWarnAction, projectAction(998, 0)));
        EXPECT_FALSE(panel->m_pWarnAction->isVisible());
        EXPECT_EQ(panel->getAlphaValue(), 0) << "at rest";
        CAction* kept = panel->m_pPictureBase;
        panel->refresh(B::kReady, SlipPanel::MODE_READY);
        EXPECT_EQ(panel->m_pPictureBase, kept) << "the same beauty and mode keep the layers";
    }
    {
        SCOPED_TRACE("getAlphaValue and widthinRange");
        panel->m_fProgress = 40.0f;
        EXPECT_EQ(panel->getAlphaValue(), 60);
        // 100 - 62.5 = 37.5 is cut to 37, not rounded.
        panel->m_fProgress = 62.5f;
        EXPECT_EQ(panel->getAlphaValue(), 37);
        // The next case starts from a whole picture.
        panel->m_fProgress = 100.0f;
        const struct {
            // The 360 pixels of height fall into three bands of 120, so y 119 is band 0 and 120 is
            // band 1. The far edges still belong to the panel: x 400 is inside and 401 outside,
            // and y 360 stays in band 2 although 360 / 120 is 3.
            int x, y, range;
        } ranges[] = {{-1, 10, -1}, {401, 10, -1}, {10, -1, -1}, {10, 361, -1}, {0, 0, 0},
                      {400, 119, 0}, {10, 120, 1}, {10, 239, 1}, {10, 240, 2}, {10, 360, 2}};
        for (const auto& r : ranges)
            EXPECT_EQ(panel->widthinRange(r.x, r.y), r.range) << r.x << "," << r.y;
    }
    {
        SCOPED_TRACE("a touch that begins in the top-right 50 x 40 corner is ignored whole");
        // The panel is 400 wide, so the corner is x above 350 with y below 40. The decision falls
        // on the press and holds until the lift: the later moves at y 150 are far outside the
        // corner and still ignored.
        down(351, 39);
        move(300, 400, 39);
        move(200, 50, 150);
        move(250, 50, 150);
        up(250, 150);
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FALSE(panel->m_bRubbing);
        EXPECT_EQ(played("b1002_4"), 0);
        // A started timer would have left a trail or changed something within three steps.
        timerTick(3);
        EXPECT_TRUE(trails().empty()) << "the timer was not started";
        // Just left of or below the corner the panel takes the touch.
        down(350, 39);
        move(300, 400, 39);
        // One slow stroke: 50 pixels in about 400 ms takes 8 from 100.
        EXPECT_EQ(progress(), 92.0f);
        up(300, 39);
        settle();
        // x is still inside the corner's range, but y 40 is the first row below it.
        down(351, 40);
        move(300, 400, 40);
        EXPECT_EQ(progress(), 92.0f);
        up(300, 40);
        settle();
    }
    {
        SCOPED_TRACE("the energy check of a ready beauty");
        // One below the need of 3.
        data->m_stProfile.energy = 2;
        down(100);
        move(130, 400);
        move(100, 50);
        move(130, 50);
        EXPECT_EQ(interact->energyPanels, 3) << "every move asks";
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FALSE(panel->m_bRubbing);
        up(130);
        data->m_stProfile.energy = 3;
        down(100);
        move(130, 400);
        // The count is the running total, so an unchanged 3 means this touch did not ask.
        EXPECT_EQ(interact->energyPanels, 3);
        EXPECT_EQ(progress(), 92.0f) << "with 3 the gesture works";
        up(130);
        settle();
        // Energy 0 would stop beauty 1002; the exception goes by the beauty's id, not by mode,
        // which is the same here.
        data->m_stProfile.energy = 0;
        panel->refresh(1041, SlipPanel::MODE_READY);
        down(100);
        move(130, 400);
        move(100, 50);
        EXPECT_EQ(interact->energyPanels, 3) << "beauty 1041 never asks";
        // Two strokes of 8 each.
        EXPECT_EQ(progress(), 84.0f);
        up(100);
        settle();
        // The cases after this one rub beauty 1002 again and need the energy.
        data->m_stProfile.energy = 3;
        panel->refresh(B::kReady, SlipPanel::MODE_READY);
    }
    {
        SCOPED_TRACE("a back-and-forth within 19 pixels in the first 350 ms lowers nothing");
        // Five moves of 51 ms come to about 255 ms. The distance is taken from the point of the
        // press: 119 and 81 are each 19 away from 100 although 38 apart.
        down(100);
        move(115, 50);
        move(100, 50);
        move(119, 50);
        move(81, 50);
        move(100, 50);
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_TRUE(panel->m_bRubbing) << "it still rubs";
        // About 255 + 151 = 406 ms after the press, so a distance of 10 is enough.
        move(110, 150); // past 350 ms the same small move counts
        EXPECT_EQ(progress(), 92.0f);
        up(110);
        settle();
        down(100);
        move(120, 50); // beyond 19 pixels within the 350 ms counts too
        EXPECT_LT(progress(), 100.0f);
        up(120);
        settle();
    }
    {
        SCOPED_TRACE("a long move in one direction lowers once");
        // Earlier cases already made this beauty speak, so the recording has to start afresh for
        // the count to mean this touch.
        SoundRecorder::clear();
        down(100);
        // The first move waits 400 ms to get past the opening 350 ms; the others go on in the same
        // direction and add no stroke.
        for (int x : {130, 160, 190, 220, 250})
            move(x, x == 130 ? 400 : 50);
        EXPECT_EQ(progress(), 92.0f);
        EXPECT_EQ(played("b1002_4"), 1) << "the first stroke of the touch speaks";
        move(200, 50);
        move(250, 50);
        // 92 - 8 - 8: a turn of direction is what counts as a new stroke.
        EXPECT_EQ(progress(), 76.0f) << "two reversals";
        EXPECT_EQ(played("b1002_4"), 1) << "once a touch";
        up(250);
        settle();
    }

    // The drain table: one stroke each, from a set progress.
    const struct {
        // The amount depends on mode, speed and whether the progress is above 40, with 40 itself
        // in the lower group. Guide mode takes 10, then 8; a fast stroke 2.5, then 1.5; a slow one
        // 8, then 3. So a fast stroke drains less than a slow one: 41 goes to 38.5 against 33.
        const char* name;
        bool guide;
        bool fastStroke;
        float from;
        float to;
    } strokes[] = {
        {"guide mode above 40", true, true, 100.0f, 90.0f}, {"guide mode at 40", true, false, 40.0f, 32.0f},
        {"fast above 40", false, true, 41.0f, 38.5f},      {"fast at 40", false, true, 40.0f, 38.5f},
        {"slow above 40", false, false, 41.0f, 33.0f},     {"slow at 40", false, false, 40.0f, 37.0f},
    };
    for (const auto& s : strokes) {
        SCOPED_TRACE(s.name);
        panel->m_bGuideMode = s.guide;
        panel->m_fProgress = s.from;
        // Both kinds of stroke fall within the first 350 ms but go further than 19 pixels, so they
        // count.
        down(100);
        if (s.fastStroke)
            move(160, 20); // 60 pixels in 21 ms
        else
            move(130, 100); // 30 pixels in 101 ms
        // Checks the speed class apart from the amount, so a wrong progress can be traced to the
        // right cause.
        EXPECT_EQ(panel->m_nVelocity >= SlipPanel::kFastSpeed, s.fastStroke) << panel->m_nVelocity;
        EXPECT_FLOAT_EQ(progress(), s.to);
        up(s.fastStroke ? 160 : 130);
        // Recovers fully and pauses the timer, so the next row's progress stays as set until its
        // stroke.
        settle();
    }
    // The slow strokes below expect 8 and 3, not guide mode's amounts.
    panel->m_bGuideMode = false;

    {
        SCOPED_TRACE("slow strokes from 100: 36 after 8, then 3 a stroke, each tick 1 back, drained once");
        down(100);
        int x = 100;
        auto stroke = [&](int afterMs) {
            // Swinging between 100 and 130 makes each move a reversal and so a stroke of its own.
            x = x == 100 ? 130 : 100;
            move(x, afterMs);
        };
        stroke(400);
        for (int i = 1; i < 8; ++i)
            stroke(50);
        // 100 - 8 * 8. The eighth stroke starts at 44, still above 40, so it takes the full 8;
        // from 36 on a stroke takes 3.
        EXPECT_EQ(progress(), 36.0f);
        EXPECT_FALSE(panel->m_pWarnAction->isVisible());
        stroke(50);
        EXPECT_EQ(progress(), 33.0f);
        stroke(50);
        EXPECT_EQ(progress(), 30.0f);

        // One step of the timer while rubbing: 1 back, C in A's place, one trail.
        gameSeedRand(11);
        // Draws the two numbers the next timer step will use. Seeding again with the same value
        // makes the panel draw this same pair for the trail's place, in this order.
        const int32_t r1 = gameRand(), r2 = gameRand();
        gameSeedRand(11);
        timerTick();
        // While rubbing, a step gives back 1 instead of the 2 off the finger.
        EXPECT_EQ(progress(), 31.0f);
        EXPECT_EQ(panel->m_pPictureBase->getAlpha(), 0.0f);
        // The front layer's alpha is progress / 100 and the blush layer takes the rest: 0.31 and
        // 0.69.
        EXPECT_FLOAT_EQ(panel->m_pPictureTop->getAlpha(), 0.31f);
        EXPECT_FLOAT_EQ(panel->m_pPictureBlush->getAlpha(), 0.69f);
        EXPECT_FALSE(panel->m_pHandHint->isVisible()) << "hidden while the gesture runs";
        EXPECT_FALSE(panel->m_pWarnAction->isVisible()) << "31 is above 30";
        ASSERT_EQ(trails().size(), 1u);
        auto* trail = dynamic_cast<CAction*>(trails().front());
        ASSERT_NE(trail, nullptr);
        EXPECT_TRUE(copies(trail, projectAction(739, 0)));
        // The trail is scattered around the finger in steps of 5 pixels: a draw with remainder 0
        // gives -80 and one with remainder 14 gives -10.
        EXPECT_EQ(trail->getX(), x + 5 * (r1 % 15) - 80);
        EXPECT_EQ(trail->getY(), kY + 5 * (r2 % 15) - 80);
        // In frames of 1 ms: the trail goes after half the 0.2 s of its action; the timer's
        // next step, at 0.1 s, has brought the next one.
        int frames = 0;
        while (frames < 200 && trails().front() == static_cast<Component*>(trail)) {
            screen.tick();
            ++frames;
        }
        // Half of 0.2 s is 100 frames of 1 ms, with two frames allowed for the edges.
        EXPECT_GE(frames, 100);
        EXPECT_LE(frames, 102);
        ASSERT_EQ(trails().size(), 1u);
        EXPECT_EQ(progress(), 32.0f);

        stroke(50);
        stroke(50);
        // 32 - 3 - 3.
        EXPECT_EQ(progress(), 26.0f);
        timerTick();
        // The timer's step also switches the warning, so it appears now, at 27, and not on the
        // stroke that went below 30.
        EXPECT_EQ(progress(), 27.0f);
        EXPECT_TRUE(panel->m_pWarnAction->isVisible()) << "at 30 or below";
        EXPECT_EQ(ready.posts, 0);

        // Down to -1: the next step of the timer drains.
        while (progress() > -1.0f)
            stroke(50);
        // Strokes alone do not announce the drain; it takes the timer's next step to notice the
        // empty picture.
        EXPECT_EQ(ready.posts, 0);
        timerTick();
        EXPECT_EQ(ready.posts, 1);
        // The finger is still down, yet the picture is whole again at once instead of recovering
        // step by step.
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FALSE(panel->m_bRubbing);
        EXPECT_LT(panel->getComponentIndexOf(panel->m_pHandHint), 0) << "the hint is off the panel";
        EXPECT_FALSE(panel->m_pWarnAction->isVisible());
        // A running timer would move this away from 50, in either direction of the gesture.
        panel->m_fProgress = 50.0f;
        timerTick(3);
        EXPECT_EQ(progress(), 50.0f) << "the timer is paused";
        EXPECT_EQ(ready.posts, 1);
        up(x);
        EXPECT_TRUE(trails().empty()) << "the lift takes the trails";
        // A press alone is enough to start the paused timer; it then recovers the 50 set above.
        down(100);
        up(100);
        settle();
        EXPECT_EQ(progress(), 100.0f) << "the next touch runs the timer again";
    }
    {
        SCOPED_TRACE("off the finger: 2 a step back, A in front, whole again and paused");
        down(100);
        move(130, 400);
        move(100, 50);
        up(100);
        EXPECT_EQ(progress(), 84.0f);
        timerTick();
        EXPECT_EQ(progress(), 86.0f);
        // A step off the finger adds 1, fades the layers and adds 1 more: 84 becomes 85, which is
        // the alpha 0.85, and ends at 86.
        EXPECT_FLOAT_EQ(panel->m_pPictureBase->getAlpha(), 0.85f) << "faded by the step before the extra one";
        EXPECT_FLOAT_EQ(panel->m_pPictureBlush->getAlpha(), 0.15f);
        EXPECT_EQ(panel->m_pPictureTop->getAlpha(), 0.0f);
        settle();
        EXPECT_EQ(panel->m_pPictureBase->getAlpha(), 1.0f);
        EXPECT_EQ(panel->m_pPictureBlush->getAlpha(), 0.0f);
        // A value a running timer would raise, used to show that it is paused.
        panel->m_fProgress = 70.0f;
        timerTick(3);
        EXPECT_EQ(progress(), 70.0f) << "paused once whole";
        // Put back by hand, because the paused timer will not do it.
        panel->m_fProgress = 100.0f;
    }

    panel->refresh(B::kIntimate, SlipPanel::MODE_INTIMATE);
    {
        SCOPED_TRACE("after intimacy: kind 2 in front; a drain posts nothing and the timer runs on");
        EXPECT_TRUE(copies(panel->m_pPictureBase, figure(2, B::kIntimate)));
        EXPECT_TRUE(copies(panel->m_pPictureTop, figure(2, B::kIntimate)));
        EXPECT_TRUE(copies(panel->m_pPictureBlush, figure(3, B::kIntimate)));
        // The drain above took the hint off the panel; refresh() with another beauty or mode puts
        // it back, here hidden because this mode does not show it.
        EXPECT_GE(panel->getComponentIndexOf(panel->m_pHandHint), 0) << "back on the panel";
        EXPECT_FALSE(panel->m_pHandHint->isVisible());
        down(100);
        int x = 100;
        // Gets past the first 350 ms before the quick strokes.
        move(130, 400);
        while (progress() > -1.0f) {
            x = x == 100 ? 130 : 100;
            move(x, 50);
        }
        timerTick();
        // -1 plus the 1 a step gives back while rubbing; in the ready mode the same step would
        // have jumped to 100 and paused.
        EXPECT_EQ(progress(), 0.0f);
        EXPECT_EQ(ready.posts, 1) << "nothing more posted";
        timerTick(2);
        EXPECT_EQ(progress(), 2.0f) << "still running";
        up(x);
        timerTick();
        // The finger is up now, so the step gives 2: 2 + 2 = 4.
        EXPECT_EQ(progress(), 4.0f) << "off the finger, 2 a step";
        settle();
        EXPECT_EQ(progress(), 100.0f);
    }

    panel->refresh(B::kHalfFavour, SlipPanel::MODE_NOT_READY);
    {
        SCOPED_TRACE("not ready: the beauty speaks once a touch, however long it lasts");
        // The counts below are totals from here on, over both touches of this case.
        SoundRecorder::clear();
        EXPECT_FALSE(panel->m_pHandHint->isVisible());
        down(100);
        move(130, 400);
        for (int i = 0; i < 10; ++i)
            move(i % 2 ? 130 : 100, 50);
        // Eleven moves with many reversals, one remark: it is tied to the touch, not to the
        // strokes.
        EXPECT_EQ(interact->chats, 1);
        EXPECT_EQ(played("b1004_3"), 1);
        // In this mode strokes neither drain the picture nor count as rubbing.
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FALSE(panel->m_bRubbing);
        up(130);
        // The lift before this ends the touch, which is what allows the beauty to speak again.
        down(100);
        move(130, 400);
        move(100, 50);
        EXPECT_EQ(interact->chats, 2) << "the next touch speaks again";
        EXPECT_EQ(played("b1004_3"), 2);
        // The sound of a stroke belongs to the modes in which rubbing works.
        EXPECT_EQ(played("b1004_4"), 0);
        up(100);
        settle();
    }
}

} // namespace
} // namespace interactiontest
