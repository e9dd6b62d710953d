// The rub panel on the flirt scene, touched through the screen harness and timed
// on the test clock: the states that never rub, the 20-pixel and 350 ms rule,
// the first stroke's voice, the cost table, the recovery and the fade of the
// pictures, the heat effect, the dead corner, another beauty and the threshold's
// seed; and the end of a flirt: 74 at progress 0, its reply's awards, toast and
// state, and its refusals.
#include "flirt_screen.h"

#include "CCommAwardPanel.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "SystemManager.h"
#include "VelocityTracker.h"
#include "sound_recorder.h"

namespace friendtest {
namespace {

using lumora_test::SoundRecorder;

class RubPanel : public FlirtScreen {
protected:
    // Far enough down to stay clear of the corner in the top 40 pixels, where the panel takes no
    // touches.
    static constexpr int kY = 200; // panel coordinates of every stroke

    // The flirt scene with the conquered beauty in the rubbing state.
    FriendInteractScene* rubbing() {
        // Play state 1 together with no fight pending puts the panel into the rubbing state; 0
        // would give ready and 2 done. The stroke helpers use the panel pointer, so this or a
        // direct assignment has to come before them.
        FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, 1);
        data->m_bMolestNeedFight = false;
        FriendInteractScene* s = showFlirt(FF::kConquered);
        panel = s->m_pMolestPanel;
        fastFrames();
        return s;
    }
    void down(int x, int y = kY) {
        screen.touchDown(panel->getX() + x, panel->getY() + y);
        screen.tick();
    }
    // The clock moves on before the touch is sent, so afterMs is the time since the event before.
    // Both the speed of a stroke and the 350 ms rule depend on this order.
    void move(int x, int afterMs, int y = kY) {
        screen.advance(static_cast<uint64_t>(afterMs));
        screen.touchMove(panel->getX() + x, panel->getY() + y);
        screen.tick();
    }
    void up(int x, int y = kY) {
        screen.touchUp(panel->getX() + x, panel->getY() + y);
        screen.tick();
    }
    // Off the finger, the tick runs until the progress is whole and pauses there.
    void settlePanel() {
        // Off the finger a tick gives back 2, so even an empty panel is whole after about 50
        // ticks. The limit of 120 only keeps a panel that never recovers from hanging the test.
        // The extra tick at the end lets the panel reach its pause.
        for (int i = 0; i < 120 && panel->m_fProgress < 100.0f; ++i)
            panelTick();
        panelTick();
    }
    float progress() const { return panel->m_fProgress; }
    int played(const std::string& name) {
        int n = 0;
        // The slash and the extension pin the whole file name, so v1001_9 does not match a longer
        // name that merely contains it. Each match adds 1.
        for (const SoundRecorder::Call& c : SoundRecorder::recorded())
            n += c.kind == SoundRecorder::Call::Play && c.path.find("/" + name + ".ogg") != std::string::npos;
        return n;
    }

    // Belongs to the scene and is null until a scene has been shown, so it must be set again after
    // every showFlirt().
    MolestPanel* panel = nullptr;
    SoundRecorder sounds;
};

TEST_F(RubPanel, StrokesCostByTheTableRecoverAndFadeThePictures) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    // With a single name in the list, the voice that the first stroke plays is certain.
    data->m_stConfData.beautySounds[FF::kConquered][9] = {"v1001_9"};
    {
        SCOPED_TRACE("locked, ready and done today: rubbing leaves the progress at 100");
        for (const auto& [play, state] :
             {std::pair<int, int>{2, MolestPanel::STATE_DONE}, {0, MolestPanel::STATE_READY}}) {
            FF::setPlay(*data, FF::kFriendUins[0], FF::kConquered, play);
            FriendInteractScene* s = showFlirt(FF::kConquered);
            panel = s->m_pMolestPanel;
            ASSERT_EQ(panel->m_nState, state);
            fastFrames();
            down(100);
            // Each of these moves is 40 pixels long and comes 400 ms after the last, with a change
            // of direction every time. They would all cost progress in the rubbing state, so the
            // 100 that remains is due to the state alone.
            for (int x : {140, 100, 140, 100})
                move(x, 400);
            EXPECT_EQ(progress(), 100.0f);
            up(100);
        }
        FriendInteractScene* s = showFlirt(FF::kMet);
        panel = s->m_pMolestPanel;
        ASSERT_EQ(panel->m_nState, MolestPanel::STATE_LOCKED);
        down(100);
        move(160, 400);
        move(100, 50);
        EXPECT_EQ(progress(), 100.0f);
        up(100);
    }
    rubbing();
    ASSERT_EQ(panel->m_nState, MolestPanel::STATE_RUBBING);
    {
        SCOPED_TRACE("short moves in the first 350 ms count nothing; after 350 ms every move counts, once a direction");
        SoundRecorder::clear();
        down(100);
        // At 200 ms the finger is 19 pixels from its start, one short of the distance and well
        // within the time, so neither condition is met.
        move(110, 100);
        move(119, 100);
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_EQ(played("v1001_9"), 0);
        // 100 + 100 + 160 = 360 ms have passed since the touch, so the stroke counts and costs 8:
        // 100 - 8 = 92. Going on to the right is free; turning back to 120 costs another 8 and
        // leaves 84.
        move(125, 160);
        EXPECT_EQ(progress(), 92.0f) << "a slow first stroke above 40";
        EXPECT_EQ(played("v1001_9"), 1) << "the first stroke's voice";
        move(130, 50);
        move(135, 50);
        EXPECT_EQ(progress(), 92.0f) << "the same direction";
        move(120, 50);
        EXPECT_EQ(progress(), 84.0f) << "a reversal";
        EXPECT_EQ(played("v1001_9"), 1) << "once a touch";
        up(120);
        settlePanel();
        EXPECT_EQ(progress(), 100.0f);
    }
    // The costs are 10 and 8 when guided, 2.5 and 1.5 for a fast stroke, 8 and 3 for a slow one,
    // the first of each pair above 40. Exactly 40 belongs to the lower band. The first row is fast
    // as well as guided and still costs 10, so guided is decided before the speed.
    const struct {
        const char* name;
        bool guided;
        bool fastStroke;
        float from;
        float to;
    } strokes[] = {
        {"guided above 40", true, true, 41.0f, 31.0f}, {"guided at 40", true, false, 40.0f, 32.0f},
        {"fast above 40", false, true, 41.0f, 38.5f},  {"fast at 40", false, true, 40.0f, 38.5f},
        {"slow above 40", false, false, 41.0f, 33.0f}, {"slow at 40", false, false, 40.0f, 37.0f},
    };
    for (const auto& row : strokes) {
        SCOPED_TRACE(row.name);
        panel->m_bGuided = row.guided;
        panel->m_fProgress = row.from;
        down(100);
        // 60 pixels in 20 ms against 30 pixels in 100 ms, a tenfold difference in speed. Both pass
        // 20 pixels, so they count although the 350 ms are not over.
        if (row.fastStroke)
            move(160, 20);
        else
            move(130, 100);
        EXPECT_EQ(panel->m_nVelocityX >= MolestPanel::kFastSpeed, row.fastStroke) << panel->m_nVelocityX;
        EXPECT_FLOAT_EQ(progress(), row.to);
        up(row.fastStroke ? 160 : 130);
        settlePanel();
    }
    panel->m_bGuided = false;
    {
        SCOPED_TRACE("recovery 1 a tick while touched, 2 after the lift; the fade by u; the heat at 70 or less");
        down(100);
        // Set after the touch, because the touch is what ends the pause. One tick gives 51, so u
        // is 0.51: the touched picture has that alpha and the undressed one the remaining 0.49.
        panel->m_fProgress = 50.0f;
        panelTick();
        EXPECT_FLOAT_EQ(progress(), 51.0f);
        EXPECT_FLOAT_EQ(panel->m_pDressed->getAlpha(), 0.0f);
        EXPECT_FLOAT_EQ(panel->m_pTouched->getAlpha(), 0.51f);
        EXPECT_FLOAT_EQ(panel->m_pUndressed->getAlpha(), 0.49f);
        EXPECT_TRUE(panel->m_pHeatEffect->isVisible());
        EXPECT_FALSE(panel->m_pRubHint->isVisible());
        up(100);
        panelTick();
        EXPECT_FLOAT_EQ(progress(), 53.0f) << "1 and 1 more";
        // The tick after the lift adds 1 twice, and the fade is worked out between the two steps:
        // the alpha belongs to 52 while the progress already stands at 53.
        EXPECT_FLOAT_EQ(panel->m_pDressed->getAlpha(), 0.52f);
        EXPECT_FLOAT_EQ(panel->m_pTouched->getAlpha(), 0.0f);
        // 53 is still below 70, so it is the lifted finger that hides the heat effect: it needs
        // both the low progress and the touch.
        EXPECT_FALSE(panel->m_pHeatEffect->isVisible());
        EXPECT_TRUE(panel->m_pRubHint->isVisible()) << "the hint again in state 2";
        settlePanel();
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FLOAT_EQ(panel->m_pDressed->getAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(panel->m_pUndressed->getAlpha(), 0.0f);
        panel->m_fProgress = 90.0f;
        panelTick(3);
        EXPECT_EQ(progress(), 90.0f) << "paused back at 100 until the next touch";
        panel->m_fProgress = 100.0f;
    }
    {
        SCOPED_TRACE("the top-right 50 x 40 corner is not the panel's");
        // 10 pixels from the right edge and 10 from the top. The move goes 30 to the left and
        // stays inside the corner, so the touch never begins for the panel, although its length
        // and time would count elsewhere.
        const int corner = panel->getWidth() - 10;
        down(corner, 10);
        move(corner - 30, 400, 10);
        move(corner, 50, 10);
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_FALSE(panel->m_bTouching);
        up(corner, 10);
    }
    {
        SCOPED_TRACE("without a velocity tracker moves change nothing");
        // The root makes its tracker at its first touch and keeps it, so a move
        // without one reaches the panel only straight from the root's state.
        SystemManager* root = SystemManager::getSystemInstance();
        VelocityTracker* tracker = root->m_pVelocityTracker;
        down(100);
        // The tracker is removed only after the touch has gone down and is put back before the
        // lift, since the root uses it for its own touch handling. The panel must still accept the
        // moves but leave the progress as it is.
        root->m_pVelocityTracker = nullptr;
        screen.advance(400);
        EXPECT_TRUE(panel->touchEventMoved(160, kY));
        EXPECT_TRUE(panel->touchEventMoved(100, kY));
        root->m_pVelocityTracker = tracker;
        EXPECT_EQ(progress(), 100.0f);
        up(100);
        settlePanel();
    }
    {
        SCOPED_TRACE("another beauty: progress 100 and her pictures; the same one keeps them");
        panel->m_fProgress = 60.0f;
        CAction* dressed = panel->m_pDressed;
        panel->refresh(FF::kConquered, MolestPanel::STATE_RUBBING);
        EXPECT_EQ(progress(), 60.0f);
        EXPECT_EQ(panel->m_pDressed, dressed);
        panel->refresh(FF::kConqueredSecond, MolestPanel::STATE_LOCKED);
        EXPECT_EQ(progress(), 100.0f);
        EXPECT_EQ(panel->m_nBeautyId, FF::kConqueredSecond);
        ASSERT_NE(panel->m_pDressed, nullptr);
        ConfigManager* config = screen.root()->m_pConfigManager;
        // New pictures have to go back into the old layers: undressed, dressed and touched next to
        // one another, with the hint and the heat effect above them. Simply adding them at the end
        // would cover both.
        EXPECT_EQ(panel->getComponentIndexOf(panel->m_pUndressed) + 1, panel->getComponentIndexOf(panel->m_pDressed));
        EXPECT_EQ(panel->getComponentIndexOf(panel->m_pDressed) + 1, panel->getComponentIndexOf(panel->m_pTouched));
        EXPECT_GT(panel->getComponentIndexOf(panel->m_pRubHint), panel->getComponentIndexOf(panel->m_pTouched));
        EXPECT_GT(panel->getComponentIndexOf(panel->m_pHeatEffect), panel->getComponentIndexOf(panel->m_pTouched));
        EXPECT_EQ(panel->m_pTouched->getX(), MolestPanel::kPictureX);
        EXPECT_EQ(panel->m_pTouched->getY(), MolestPanel::kPictureY);
        EXPECT_NE(config->getPetFemaleSpriteId(2, true), config->getPetFemaleSpriteId(3, true));
    }
    {
        SCOPED_TRACE("the threshold is rand() mod 100 seeded with the server second, the same for the same second");
        for (int64_t now : {kNow, int64_t{INT32_MAX}, int64_t{INT32_MIN}}) {
            SCOPED_TRACE(now);
            setServerNow(now);
            panel->refresh(FF::kConqueredSecond, MolestPanel::STATE_LOCKED);
            const float first = panel->m_fFightThreshold;
            // Seeding again with the same second and taking the first number must give the panel's
            // threshold, so no other draw may come between its seeding and its use. The seed is
            // unsigned: INT32_MIN becomes 2147483648.
            gameSeedRand(static_cast<uint32_t>(data->getServerNow()));
            EXPECT_EQ(first, static_cast<float>(gameRand() % 100));
            panel->refresh(FF::kConqueredSecond, MolestPanel::STATE_LOCKED);
            EXPECT_EQ(panel->m_fFightThreshold, first);
        }
        setServerNow(kNow);
    }
}

class FlirtEnd : public RubPanel {
protected:
    ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
        ORVL::TAwardCF a;
        a.type = type;
        a.id = id;
        a.count = count;
        return a;
    }
    // Rubbed down to 0: the next tick ends the flirt.
    void drain() {
        // The tick is paused at 100, so a touch and a lift wake it before the progress is set by
        // hand. Starting at -1 leaves room for one step of recovery: -1 + 1 = 0 still ends the
        // flirt.
        down(100);
        up(100);
        panel->m_fProgress = -1.0f;
        panelTick();
    }
};

TEST_F(FlirtEnd, ProgressZeroSends74AndItsReplyShowsTheAwardsTheToastAndTheNewState) {
    ASSERT_NO_FATAL_FAILURE(startFlirt());
    const struct {
        const char* name;
        int32_t demeanorAfter;
        const char* toast;
    } rows[] = {
        {"a demeanor rise of 5", FF::kDemeanor + 5, "获得10魅力,5风流度"},
        {"no demeanor rise", FF::kDemeanor, "获得10魅力"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        refill();
        FriendInteractScene* s = rubbing();
        ORVL::TDissoluteParamEndOut out;
        // Four awards go in and three come out, as only the first of type 7 is kept. The type-25
        // award has id 0, so its 30 favour goes to the beauty of the pending request and not to
        // one named by the award.
        out.awards = {award(7, 1, 100), award(3, 2, 5), award(7, 3, 200), award(25, 0, 30)};
        out.charmGain = 10;
        // The reply starts from the player's present values, so only the demeanor and the play
        // state differ. The toast shows the difference in demeanor, 5 in the first row, and leaves
        // that part out when it is 0.
        out.dissolute = data->m_stProfile.dissolute;
        out.dissolute.demeanor = row.demeanorAfter;
        out.dissolute.beautyPlays[FF::kFriendUins[0]][FF::kConquered].playState = 2;
        queueRecord(CMD_DISSOLUTE_BEAUTY_END, out);
        const int32_t favour = data->m_stProfile.beautyFavors[FF::kConquered];
        const size_t before = sent(CMD_DISSOLUTE_BEAUTY_END);
        drain();
        EXPECT_TRUE(queuedWithWaiting(CMD_DISSOLUTE_BEAUTY_END));
        EXPECT_EQ(data->m_nPendingDissoluteBeautyId, FF::kConquered);
        ASSERT_TRUE(settle());
        const auto asked = lastRecord<ORVL::TDissoluteParamIn>(CMD_DISSOLUTE_BEAUTY_END);
        EXPECT_EQ(asked.uid, uid());
        EXPECT_EQ(asked.friendUid, FF::kFriendUins[0]);
        EXPECT_EQ(asked.beautyId, FF::kConquered);
        ASSERT_EQ(data->m_vFightAwards.size(), 3u) << "the second award of type 7 dropped";
        EXPECT_EQ(data->m_vFightAwards[0].id, 1);
        EXPECT_EQ(data->m_vFightAwards[1].type, 3);
        EXPECT_EQ(data->m_vFightAwards[2].type, 25);
        EXPECT_EQ(data->m_stProfile.beautyFavors[FF::kConquered], favour + 30) << "favour of the type-25 award";
        EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
        EXPECT_EQ(toast(), row.toast);
        EXPECT_EQ(data->m_nDissoluteEndValue, 0);
        EXPECT_EQ(s->m_pFlirtButton->getIntValue(0), FriendInteractScene::kFlirtDoneToday);
        EXPECT_EQ(panel->m_nState, MolestPanel::STATE_DONE);
        // settle() keeps running after the progress has reached 0, yet the end may be asked for
        // only once.
        EXPECT_EQ(sent(CMD_DISSOLUTE_BEAUTY_END), before + 1) << "one end";
        s->removeAllPopComponent();
        hideToast();
    }
    {
        SCOPED_TRACE("146 on 74: the equipment-full dialog; another code the OK dialog, the state kept");
        // Either refusal leaves the panel in the rubbing state with no toast; the code only
        // decides which value the dialog carries, and so what closing it leads to. The text is
        // searched for, not compared, since the dialog may say more than the error itself.
        for (int code : {146, 9}) {
            SCOPED_TRACE(code);
            refill();
            FriendInteractScene* s = rubbing();
            queueRecord(CMD_DISSOLUTE_BEAUTY_END, ORVL::TDissoluteParamEndOut(), code);
            drain();
            ASSERT_TRUE(settle());
            std::string want;
            getErrMsg(code, want);
            EXPECT_TRUE(okShown(s));
            EXPECT_NE(okText(s).find(want), std::string::npos);
            EXPECT_EQ(s->m_nOkDialogValue, code == 146 ? DLG_EQUIP_FULL : DLG_NOTICE);
            EXPECT_EQ(panel->m_nState, MolestPanel::STATE_RUBBING);
            EXPECT_EQ(toast(), "");
            ASSERT_NO_FATAL_FAILURE(closeOk(s));
        }
    }
}

} // namespace
} // namespace friendtest
