// The vitality sermons on "play": the button and states by hour and taken list
// (with the tip check and the hub's tab dot), the road of a sermon and of a
// make-up with its pop-up and the VIP dialog, the once-a-day preacher queries
// with the slots they fill, and the clouds.
#include "sermons_screen.h"

#include <climits>
#include <set>

#include "BeautyMsg.h"
#include "CAction.h"
#include "CSprite.h"
#include "HotDataKeys.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "SectRankMsg.h"
#include "StringItem.h"

namespace sermonstest {
namespace {

// The leading blanks place the words and are part of the comparison, so they differ between the
// states on purpose.
const char kNotYet[] = "            未至";
const char kCan[] = "           可膜拜";
const char kDone[] = "           已膜拜";
// Two runs, with the offer in its own colour. The text names VIP2 whatever the player's own level
// is: the VIP 1 row below expects it too.
const char kMissed[] = "[meta fontSize=\"16\" fontColor=\"4294967295\" /]    已过[meta fontSize=\"16\" "
                       "fontColor=\"4294901760\" /]VIP2可补";

using Sermons = SermonsScreen;

// The expected state follows three inputs: the local hour, the list of taken sermons and the VIP
// level. One scene object is kept throughout and redrawn for each case, so nothing from an earlier
// row may linger.
TEST_F(Sermons, TheButtonAndStatesFollowTheHourAndTheSermonsTaken) {
    ASSERT_TRUE(enterAt(at(11, 0, 0)));
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    // The keys are the two start hours, the window's length in seconds and two prices. The length
    // counts in whole hours: 5400 / 3600 is 1, so noon ends at 13. For the lowest start,
    // 2147483647 / 3600 gives 596523 hours and -2147483648 + 596523 = -2146887125, so the sum has
    // to be made in more than 32 bits.
    const ORVL::fixtures::SermonKeys oneHour{"12", "18", "5400", "20", "20"}, empty{},
        lowest{"-2147483648", "2147483647", "2147483647", "20", "20"},
        highest{"2147483647", "2147483647", "7200", "20", "20"};
    // An open sermon not yet taken gives frame 0. Otherwise a missed one gives frame 1 if the
    // player is at least VIP 2, and everything else gives frame 2, which cannot be tapped. At
    // 18:30 with noon missed the open afternoon wins. The price shows only with frame 1, and the
    // tip only with frame 0.
    const struct {
        const char* name;
        // A window includes its first minute and excludes its end: 12:00 is open and 14:00 is
        // already missed. With empty keys both windows run from 0 to 0, so they are never open and
        // count as missed at 0:30.
        int hour, minute;
        std::vector<int32_t> taken;
        int32_t vip;
        const ORVL::fixtures::SermonKeys* keys; // null: noon 12, evening 18, two hours
        int frame;
        const char* noon;
        const char* afternoon;
        bool valueShown;
        bool tip;
        const char* noonRange;      // null: "12点-14点"
        const char* afternoonRange; // null: "18点-20点"
    } rows[] = {
        {"11:59 before noon", 11, 59, {}, 2, nullptr, 2, kNotYet, kNotYet, false, false, nullptr, nullptr},
        {"12:00 noon opens", 12, 0, {}, 0, nullptr, 0, kCan, kNotYet, false, true, nullptr, nullptr},
        {"13:59 noon taken", 13, 59, {12}, 2, nullptr, 2, kDone, kNotYet, false, false, nullptr, nullptr},
        {"14:00 noon missed, VIP 2", 14, 0, {}, 2, nullptr, 1, kMissed, kNotYet, true, false, nullptr, nullptr},
        {"14:00 noon missed, VIP 1", 14, 0, {}, 1, nullptr, 2, kMissed, kNotYet, false, false, nullptr, nullptr},
        {"18:30 afternoon open, noon missed", 18, 30, {}, 2, nullptr, 0, kMissed, kCan, false, true, nullptr, nullptr},
        {"18:30 afternoon taken, noon missed",
         18,
         30,
         {18},
         2,
         nullptr,
         1,
         kMissed,
         kDone,
         true,
         false,
         nullptr,
         nullptr},
        {"19:59 both taken", 19, 59, {18, 12}, 2, nullptr, 2, kDone, kDone, false, false, nullptr, nullptr},
        {"20:00 none taken", 20, 0, {}, 2, nullptr, 1, kMissed, kMissed, true, false, nullptr, nullptr},
        {"20:00 noon taken", 20, 0, {12}, 2, nullptr, 1, kDone, kMissed, true, false, nullptr, nullptr},
        {"20:00 noon taken, VIP 0", 20, 0, {12}, 0, nullptr, 2, kDone, kMissed, false, false, nullptr, nullptr},
        {"5400 s make one-hour windows",
         13,
         0,
         {},
         2,
         &oneHour,
         1,
         kMissed,
         kNotYet,
         true,
         false,
         "12点-13点",
         "18点-19点"},
        {"empty keys read as 0", 0, 30, {}, 2, &empty, 1, kMissed, kMissed, true, false, "0点-0点", "0点-0点"},
        {"INT32_MIN start, INT32_MAX period",
         12,
         0,
         {},
         2,
         &lowest,
         1,
         kMissed,
         kNotYet,
         true,
         false,
         "-2147483648点--2146887125点",
         "2147483647点-2148080170点"},
        {"INT32_MAX start",
         23,
         0,
         {},
         2,
         &highest,
         2,
         kNotYet,
         kNotYet,
         false,
         false,
         "2147483647点-2147483649点",
         "2147483647点-2147483649点"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.keys == nullptr)
            noonAndEvening();
        else
            ORVL::fixtures::setSermonKeys(data()->m_stConfData, *row.keys);
        data()->m_stProfile.vip.vipLvl = row.vip;
        data()->m_stProfile.dailyVitClaims = row.taken;
        // Settings, profile and clock all have to stand before the redraw, because the screen
        // works out its state when it is shown.
        setServerNow(at(row.hour, row.minute, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        // The tab switch must bring back the same object; otherwise s would point to a scene no
        // longer on the hub.
        ASSERT_EQ(sermons(), s) << "the same scene";
        ASSERT_NE(s->m_pWorshipButton, nullptr);
        EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), row.frame);
        EXPECT_EQ(s->m_pWorshipButton->isFocusable(), row.frame != 2);
        EXPECT_EQ(text(s->m_pNoonStateText), row.noon);
        EXPECT_EQ(text(s->m_pAfternoonStateText), row.afternoon);
        EXPECT_EQ(s->m_pVitValueText->isVisible(), row.valueShown);
        // An empty value key is drawn as "0" and not as an empty label.
        if (row.valueShown)
            EXPECT_EQ(text(s->m_pVitValueText), row.keys != nullptr && row.keys->value.empty() ? "0" : "20");
        EXPECT_EQ(text(s->m_pNoonRangeText), row.noonRange != nullptr ? row.noonRange : "12点-14点");
        EXPECT_EQ(text(s->m_pAfternoonRangeText), row.afternoonRange != nullptr ? row.afternoonRange : "18点-20点");
        // The check is static and works from the data alone, so it has to agree with the drawn
        // button. The hub's dot is compared with the same expectation.
        EXPECT_EQ(AddVitScene::checkAddVitNeedTip(), row.tip) << "the tip check";
        EXPECT_EQ(hub()->tabAt(SUB_SCENE_ADD_VIT)->m_pRedDot->isVisible(), row.tip) << "the hub's tab dot";
    }

    noonAndEvening();
    data()->m_stProfile.vip.vipLvl = 2;
    data()->m_stProfile.dailyVitClaims = {12, 18};
    // With both sermons taken, no hour of the day may open the button or raise the tip, even
    // though the player could make one up.
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE("both taken at " + std::to_string(hour));
        setServerNow(at(hour, 30, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), 2);
        EXPECT_FALSE(s->m_pWorshipButton->isFocusable());
        EXPECT_FALSE(AddVitScene::checkAddVitNeedTip());
    }

    {
        SCOPED_TRACE("a new day empties the list: both not taken, on the same scene");
        data()->m_stProfile.dailyVitClaims.clear();
        // Hours past 24 run into the next day: 24 + 12 is the following noon. The list is emptied
        // by hand in place of the server's daily reset.
        setServerNow(at(24 + 12, 30, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(sermons(), s);
        EXPECT_EQ(text(s->m_pNoonStateText), kCan);
        EXPECT_EQ(text(s->m_pAfternoonStateText), kNotYet);
    }
    {
        SCOPED_TRACE("in UTC the windows open at 12:00 and 18:00 UTC of the same server time");
        // The guard changes the zone for this block only and puts the former one back at its end.
        lumora_test::FixedTimeZone utc("UTC0");
        const int64_t noonUtc = at(24 + 20, 0, 0); // 12:00 UTC
        // One minute before noon UTC nothing is open, at noon the first window opens, and six
        // hours later it is 18:00 UTC. By then noon is missed, yet the frame is 0 because the open
        // afternoon goes first.
        for (const auto& [now, frame, noon, afternoon] :
             {std::tuple<int64_t, int, const char*, const char*>{noonUtc - 60, 2, kNotYet, kNotYet},
              {noonUtc, 0, kCan, kNotYet},
              {noonUtc + 6 * 3600, 0, kMissed, kCan}}) {
            SCOPED_TRACE(now);
            setServerNow(now);
            ASSERT_NO_FATAL_FAILURE(redraw());
            EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), frame);
            EXPECT_EQ(text(s->m_pNoonStateText), noon);
            EXPECT_EQ(text(s->m_pAfternoonStateText), afternoon);
        }
    }
}

// Four situations in a row on one scene. The count of command 70 runs on through them and ends at
// 3, so a step that sent one too many would also break the steps after it.
TEST_F(Sermons, AWorshipTakesTheOpenSermonAndAMissedOneIsMadeUpThroughThePopUp) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    noonAndEvening();
    data()->m_stProfile.vip.vipLvl = 2;
    data()->m_stProfile.dailyVitClaims.clear();
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("12:00: a tap sends 70 {uid, 12, false}; the reply shows the role speech");
        // The reply's list becomes the profile's list of taken sermons, and that is what turns
        // noon to "taken" below; the tap alone does not mark it.
        queueSermon(26, {12});
        tapWorship(s);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, 1));
        const ORVL::TGetDailyVitParamIn in = sermonAsked(0);
        EXPECT_EQ(in.uid, "10001");
        EXPECT_EQ(in.feastHour, 12);
        EXPECT_EQ(in.makeUp, 0);
        ASSERT_TRUE(speechShown());
        screen.tap(5, 5); // anywhere
        screen.tick();
        EXPECT_FALSE(speechShown());
        EXPECT_EQ(toastText(), "体力+20; 额外体力+6");
        EXPECT_EQ(text(s->m_pNoonStateText), kDone) << "redrawn from the reply's list";
        EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), 2);
    }
    {
        SCOPED_TRACE("18:30 with noon missed: the afternoon first, then noon through the pop-up");
        data()->m_stProfile.dailyVitClaims.clear();
        setServerNow(at(18, 30, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        queueSermon(20, {18});
        tapWorship(s);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, 2));
        // The index is counted from 0 while answered() takes a total, so the second request is
        // number 1.
        EXPECT_EQ(sermonAsked(1).feastHour, 18);
        EXPECT_EQ(sermonAsked(1).makeUp, 0);
        ASSERT_TRUE(speechShown());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(speechShown());
        EXPECT_EQ(toastText(), "体力+20; 额外体力+0");
        EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), 1) << "noon can be made up";

        // Now only the missed noon is left, so the same button opens the pop-up instead of sending
        // a request. The pop-up keeps the hour it was opened for and sends that one when
        // confirmed.
        AddVitPopPanel* pop = s->m_pMakeUpPanel;
        tapWorship(s);
        ASSERT_TRUE(s->hasPopComponent(pop)) << "the make-up pop-up";
        EXPECT_EQ(pop->m_nSermonHour, 12);
        EXPECT_EQ(text(pop->m_pKeyText), "补听传道需消耗");
        EXPECT_EQ(text(pop->m_pPriceText), "20");
        ASSERT_NE(pop->m_pCurrencyIcon, nullptr);
        // The back key has to be used up by the pop-up. If it went on to the hub, the player would
        // leave the screen, which the check of sermons() would show.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(s->hasPopComponent(pop)) << "the back key closes it";
        ASSERT_EQ(sermons(), s) << "and stays on the hub";
        tapWorship(s);
        ASSERT_TRUE(s->hasPopComponent(pop));
        // The pop-up lies inside the sermons' scene, so its sprites are found from the sum of both
        // origins.
        tapSprite(pop, AddVitPopPanel::kCancelSprite, s->getX() + pop->getX(), s->getY() + pop->getY());
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(pop));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_GET_DAILY_VIT).size(), 2u) << "cancel sends nothing";

        // Queued only after the cancel has been checked, so that the answer is left for the
        // confirmed make-up.
        queueSermon(26, {18, 12});
        tapWorship(s);
        ASSERT_TRUE(s->hasPopComponent(pop));
        tapSprite(pop, AddVitPopPanel::kConfirmSprite, s->getX() + pop->getX(), s->getY() + pop->getY());
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(pop));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, 3));
        EXPECT_EQ(sermonAsked(2).feastHour, 12);
        // The flag is what sets a make-up apart from a sermon taken in time; the hour alone would
        // look the same.
        EXPECT_EQ(sermonAsked(2).makeUp, 1) << "made up";
        ASSERT_TRUE(speechShown());
        screen.tap(400, 240);
        screen.tick();
        EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), 2) << "both taken";
        EXPECT_EQ(text(s->m_pAfternoonStateText), kDone);
    }
    {
        SCOPED_TRACE("a pop-up confirmed after midnight makes nothing up");
        // At 21:00 with noon taken, the afternoon is the one to make up, so the pop-up holds 18.
        data()->m_stProfile.dailyVitClaims = {12};
        setServerNow(at(21, 0, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        AddVitPopPanel* pop = s->m_pMakeUpPanel;
        tapWorship(s);
        ASSERT_TRUE(s->hasPopComponent(pop));
        EXPECT_EQ(pop->m_nSermonHour, 18);
        // It is now 0:30 of the next day, where 18 o'clock has not come yet. Confirming checks the
        // hour again against the clock, so the sermon is no longer missed, the pop-up closes and
        // the total stays at 3.
        setServerNow(at(24, 30, 0));
        tapSprite(pop, AddVitPopPanel::kConfirmSprite, s->getX() + pop->getX(), s->getY() + pop->getY());
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(pop));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_GET_DAILY_VIT).size(), 3u);
    }
    {
        SCOPED_TRACE("a missed sermon without the privilege: the VIP dialog, no request");
        data()->m_stProfile.vip.vipLvl = 1;
        data()->m_stProfile.dailyVitClaims.clear();
        // Drawn while noon is open, tapped once it has passed: the screen keeps no clock.
        setServerNow(at(13, 59, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        ASSERT_EQ(s->m_pWorshipButton->GetSubIndex(), 0);
        setServerNow(at(14, 0, 0));
        tapWorship(s);
        ASSERT_NE(s->m_pUpVipDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pUpVipDialog).find("VIP2能够在错过时间后补听"), std::string::npos)
            << screen.joinedTexts(s->m_pUpVipDialog);
        EXPECT_FALSE(s->hasPopComponent(s->m_pMakeUpPanel));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_GET_DAILY_VIT).size(), 3u);
    }
}

TEST_F(Sermons, AFailedSermonShowsTheServersTextAndChangesNothing) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    noonAndEvening();
    data()->m_stProfile.dailyVitClaims.clear();
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    data()->m_stConfData.errorMessages[1234] = "传道已结束";
    // The body claims success, with 26 vitality and noon taken, while the status says otherwise.
    // Since the code is not zero, none of the body may reach the profile, and the button stays
    // open.
    queueSermon(26, {12}, 1234);
    tapWorship(s);
    ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_DAILY_VIT, 1));
    ASSERT_NE(s->m_pOkDialog, nullptr);
    EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("传道已结束"), std::string::npos);
    EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
    EXPECT_FALSE(speechShown());
    EXPECT_EQ(s->m_pWorshipButton->GetSubIndex(), 0) << "still open";
    EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
}

// The preachers are asked for again when the day has changed or when the list is empty. Each
// successful ranking is followed by one query for their beauties, so the two counts are checked
// side by side.
TEST_F(Sermons, ThePreachersAreAskedOnceADayAndFillTheirSlots) {
    // The general screen the figures open stays a placeholder, so its parameters are read.
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the first show asks for ranking 9 (3 entries), then the preachers' beauties");
        ASSERT_EQ(preacherQueries(), 1u);
        ASSERT_EQ(requestsOf(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT).size(), 1u);
        const auto beauties =
            recordOf<ORVL::TQueryBeautyInfoAllBatParamIn>(requestsOf(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT).at(0));
        // The ids go out in ranking order.
        EXPECT_EQ(beauties.uids, (std::vector<std::string>{"30001", "30002", "30003"}));
        // The stamp carries the server's time and is what keeps later shows on the same day from
        // asking again.
        EXPECT_EQ(*refreshStamp(*data(), REFRESH_DAILY_VIT), data()->getServerNow()) << "stamped on the reply";
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
    }
    // Layout ids run in groups of three, one per slot: figures from 1, beauties from 4, name
    // plates from 7 and rank badges from 10. For the second preacher, i = 1, the plate is
    // therefore id 8.
    auto layoutX = [&](int id) { return s->getBaseInLayout(0, id)->getX(); };
    {
        SCOPED_TRACE("three preachers: preacher 2 has no beauty and stands 60 further right");
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(s->m_pPreacherFigures[i], nullptr);
            // Only the preacher without a beauty moves, and with him his plate, name and badge.
            // The place of the beauty is not shifted even when its figure is empty.
            const int shift = i == 1 ? AddVitScene::kNoBeautyShift : 0;
            EXPECT_EQ(s->m_pPreacherFigures[i]->getX(), layoutX(i + 1) + shift);
            EXPECT_EQ(s->m_pNamePlates[i]->getX(), layoutX(i + 7) + shift);
            EXPECT_EQ(s->m_pNameTexts[i]->getX(), layoutX(i + 7) + shift);
            EXPECT_EQ(s->m_pNameTexts[i]->getY(), s->getBaseInLayout(0, i + 7)->getY() + 10);
            EXPECT_EQ(s->m_pRankBadges[i]->getX(), layoutX(i + 10) + shift);
            EXPECT_EQ(s->m_pBeautyFigures[i]->getX(), layoutX(i + 4)) << "the beauty stays";
            EXPECT_EQ(text(s->m_pNameTexts[i]), "传道" + std::to_string(i + 1));
            EXPECT_EQ(s->m_pBeautyFigures[i]->m_nTintColor, AddVitScene::kBeautyTint);
            // A component with a higher index is drawn later and so lies on top; the other way
            // round, the plate would cover the name.
            EXPECT_GT(s->getComponentIndexOf(s->m_pNameTexts[i]), s->getComponentIndexOf(s->m_pNamePlates[i]))
                << "the name over its plate";
        }
        // A figure fits its layout's width; the empty one of no beauty keeps scale 1.
        EXPECT_FLOAT_EQ(s->m_pBeautyFigures[1]->getScaleX(), 1.0f);
        EXPECT_GT(s->m_pBeautyFigures[0]->getWidth(), 0);
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("sermons", "sermons");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("shown again the same day: drawn at once; with the list emptied, asked again");
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(preacherQueries(), 1u);
        // The stamp is still today's, so it is the empty list alone that causes the second query.
        data()->m_vRankTab4List.clear();
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(preacherQueries(), 2u);
        EXPECT_EQ(data()->m_vRankTab4List.size(), 3u);
    }
    {
        SCOPED_TRACE("the preachers' names as typed on their plates, each in the plate's one run");
        // A copy, because the loop writes over the names of every preacher; it is put back
        // afterwards for the steps that follow.
        const std::vector<ORVL::THotDataInfo> kept = data()->m_vRankTab4List;
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            for (ORVL::THotDataInfo& preacher : data()->m_vRankTab4List)
                preacher.values[ORVL::HOT_DATA_NICK] = t.typed;
            ASSERT_NO_FATAL_FAILURE(redraw());
            // Each plate has to show the typed name as one run in its own size and colour,
            // whatever characters it holds.
            for (StringItem* name : s->m_pNameTexts)
                EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, t, 18, 0xFFFFED9Bu));
        }
        data()->m_vRankTab4List = kept;
        ASSERT_NO_FATAL_FAILURE(redraw());
        // Neither the changed names nor the many redraws asked again, since the list was never
        // empty and the day stayed the same.
        EXPECT_EQ(preacherQueries(), 2u);
    }
    {
        SCOPED_TRACE("a general tapped: 60 while its team is stale, then the general screen in mode 3");
        // The first tap has to fetch the team before the general screen can open. After coming
        // back, the second tap finds the team fresh and opens at once, so the total stays at one
        // request.
        tapIn(s, s->m_pPreacherFigures[2]);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_QUERY_ALL_INFO_TEAM, 1));
        EXPECT_EQ(recordOf<ORVL::TQueryAllInfoTeamParamIn>(requestsOf(CMD_QUERY_ALL_INFO_TEAM).at(0)).targetUid,
                  "30003");
        EXPECT_EQ(data()->m_sViewedUin, "30003");
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        // The parameters can be read here because the scene was registered without a creator and
        // stays a placeholder.
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(sermons(), s);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        tapIn(s, s->m_pPreacherFigures[2]);
        screen.tick(2);
        ASSERT_NE(placeholder(), nullptr) << "its team is fresh: opened at once";
        EXPECT_EQ(requestsOf(CMD_QUERY_ALL_INFO_TEAM).size(), 1u);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(sermons(), s);
    }
    {
        // Fewer entries than slots: the figures of the last slot must be cleared, not left from
        // the day before.
        SCOPED_TRACE("the next day with two preachers and no beauty: slot 2 stays empty");
        ORVL::TGetRankListParamOut two;
        two.entries = ORVL::fixtures::preachers(2);
        queueAnswer(CMD_GET_RANK_LIST, two);
        queueBare(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, ORVL::fixtures::preacherBeauties(two.entries, {0, 0}));
        setServerNow(at(24 + 12, 0, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        EXPECT_EQ(preacherQueries(), 3u) << "a new day";
        EXPECT_EQ(
            recordOf<ORVL::TQueryBeautyInfoAllBatParamIn>(requestsOf(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT).at(2)).uids,
            (std::vector<std::string>{"30001", "30002"}));
        // Four parts for each preacher, so two give 8. The name labels are not among them: they
        // stay for all three slots and the unused one is only emptied, whereas its figure becomes
        // null.
        EXPECT_EQ(s->m_vPreacherParts.size(), 8u) << "figure, beauty, plate and badge of two";
        EXPECT_EQ(s->m_pPreacherFigures[2], nullptr);
        EXPECT_EQ(text(s->m_pNameTexts[2]), "");
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(s->m_pPreacherFigures[i]->getX(), layoutX(i + 1) + AddVitScene::kNoBeautyShift) << i;
    }
    {
        SCOPED_TRACE("a failed ranking shows the server's text and asks no beauties");
        data()->m_stConfData.errorMessages[1234] = "排行暂不可用";
        queueAnswer(CMD_GET_RANK_LIST, ORVL::TGetRankListParamOut(), 1234);
        // A further day on, so the ranking is due again although two preachers are still in the
        // list.
        setServerNow(at(48 + 12, 0, 0));
        ASSERT_NO_FATAL_FAILURE(redraw());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("排行暂不可用"), std::string::npos);
        // The beauties are asked for only from a ranking that succeeded, so the total remains at
        // 3.
        EXPECT_EQ(requestsOf(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT).size(), 3u);
        EXPECT_EQ(hub()->m_pWaitingDialog, nullptr);
    }
}

TEST_F(Sermons, TheCloudsDriftOneToThreePixelsAStepAndWrapPastTheWidth) {
    ASSERT_TRUE(enterAt(at(12, 0, 0)));
    // Seeded before the scene is shown, unlike in the speech test, so that what is drawn at random
    // while it opens is repeatable too.
    gameSeedRand(97);
    AddVitScene* s = showSermons();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < AddVitScene::kCloudCount; ++i) {
        ASSERT_NE(s->m_pClouds[i], nullptr) << i;
        EXPECT_GE(s->m_nCloudSpeeds[i], 1);
        EXPECT_LE(s->m_nCloudSpeeds[i], 3);
        EXPECT_FLOAT_EQ(s->m_pClouds[i]->getAlpha(), 0.2f);
    }
    // Each step moves a cloud by its speed; over a second of frames every cloud moves.
    int start[AddVitScene::kCloudCount];
    for (int i = 0; i < AddVitScene::kCloudCount; ++i)
        start[i] = s->m_pClouds[i]->getX();
    for (int t = 0; t < 30; ++t) {
        int before[AddVitScene::kCloudCount];
        for (int i = 0; i < AddVitScene::kCloudCount; ++i)
            before[i] = s->m_pClouds[i]->getX();
        screen.tick();
        for (int i = 0; i < AddVitScene::kCloudCount; ++i) {
            const int moved = s->m_pClouds[i]->getX() - before[i];
            // A frame does not always bring a step, so a cloud may stand still for a tick; when it
            // moves, it is by its whole speed.
            EXPECT_TRUE(moved == 0 || moved == s->m_nCloudSpeeds[i]) << "cloud " << i << " moved " << moved;
        }
    }
    // Thirty ticks move a cloud by 90 pixels at the most. The comparison holds as long as no cloud
    // wraps in that time, as one that did would end up left of its start.
    for (int i = 0; i < AddVitScene::kCloudCount; ++i)
        EXPECT_GT(s->m_pClouds[i]->getX(), start[i]) << i;
    // Past the scene's width a cloud starts again at 0.
    CSprite* cloud = s->m_pClouds[0];
    // Put exactly at the width, the cloud has to wrap on its next step. Up to 10 ticks are allowed
    // because that step need not fall on the very next frame.
    cloud->setPosition(s->getWidth(), cloud->getY());
    ASSERT_TRUE(screen.tickUntil([&] { return cloud->getX() != s->getWidth(); }, 10));
    // It restarts at 0 itself, without carrying over the distance by which it passed the edge.
    EXPECT_EQ(cloud->getX(), 0);
}

} // namespace
} // namespace sermonstest
