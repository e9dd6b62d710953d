// The other-day screen's conditions, awards and captions, its count-down, its
// claim and the details of its awards, each table in one started client.
#include "seven_day_screen.h"

#include <climits>

#include "CAction.h"
#include "CProject.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "EquipInfoPanel.h"
#include "OtherDayAwardScene.h"
#include "PonyRollPopPanel.h"
#include "SevenDayTaskScene.h"

namespace sevendaytest {
namespace {

constexpr int64_t kOtherDayNoon = 1780286400;
// Day d of the programme (begun two days ago at noon) begins at this second.
constexpr int64_t dayBegins(int d) {
    // Days run from local midnight, not from the hour of the start: two days back from noon is the
    // start itself, and 12 hours less is the midnight before it. For day 3 the two-day terms
    // cancel and today's midnight is left; day 4 falls 12 hours after the test's noon.
    return kOtherDayNoon - 2 * 86400 - 12 * 3600 + static_cast<int64_t>(d - 1) * 86400;
}

class DayAwardOtherDayTest : public SevenDayScreen {
protected:
    OtherDayAwardScene* openDay(int arg) {
        TScenePara para;
        para.arg = arg;
        return openAnew<OtherDayAwardScene>(SCENE_OTHER_DAY_AWARD, &para);
    }
    // -26317 is 0xFFFF9933 read as a signed 32-bit number, while white() spells 0xFFFFFFFF
    // unsigned. Captions are compared as text, so the spelling matters and not only the colour.
    static std::string head() { return "[meta fontSize=\"14\" fontColor=\"-26317\" /]"; }
    static std::string white() { return "[meta fontSize=\"14\" fontColor=\"4294967295\" /]"; }
    // The awards' components as (icon, frame, caption) from the screen's list.
    struct Shown {
        std::vector<CAction*> icons;
        std::vector<CAction*> frames;
        std::vector<StringItem*> captions;
    };
    // Splits the flat list by type, and its CAction entries by m_bClickable. The order is kept, so
    // index i is award i as long as no earlier entry was left out. The pointers belong to the
    // scene passed in, so they must be collected again after each openDay, which makes the scene
    // anew.
    static Shown shownOf(OtherDayAwardScene* s) {
        Shown out;
        for (Component* c : s->m_vAwardComponents) {
            if (auto* label = dynamic_cast<StringItem*>(c))
                out.captions.push_back(label);
            else if (auto* action = dynamic_cast<CAction*>(c))
                (action->m_bClickable ? out.icons : out.frames).push_back(action);
        }
        return out;
    }
    // Looks the id up in the scene's own project, so that expectations name an object and an
    // action instead of a raw id. -1 stands for a missing object or action.
    static int actionId(OtherDayAwardScene* s, int object, int action) {
        CABase* sprite = s->getProject()->GetObject(object, 5);
        CABase* a = sprite != nullptr ? sprite->GetAction(action) : nullptr;
        return a != nullptr ? a->m_nId : -1;
    }
    // A failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. The tick lets the tap be handled; the answer to a claim needs
    // settle() as well.
    void tapClaim(OtherDayAwardScene* s) {
        ASSERT_TRUE(screen.tapSprite(s, OtherDayAwardScene::kClaimTag));
        screen.tick();
    }
};

TEST_F(DayAwardOtherDayTest, ConditionsAwardsAndCaptions) {
    ASSERT_NO_FATAL_FAILURE(start());
    // arg 9 shows day 7 and its last row.
    OtherDayAwardScene* s = openDay(9);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nDayIndex, 6);
    EXPECT_EQ(s->m_nTaskId, P::kSecondDay7);
    EXPECT_EQ(s->m_pTitleSprite->GetSubIndex(), 5);

    struct Row {
        int arg;
        int32_t task;
        // A base of layout 0: icon i takes the base i further on, and its caption the one 9 after
        // that. For arg 2 the four icons are at 13 to 16 and their captions at 22 to 25.
        int firstIcon;
        size_t awards;
        // One base of layout 0 per condition, in order. The size is also the number of pictures
        // expected; the remaining slots of the three must be null.
        std::vector<int> conditionBases;
    } rows[] = {
        {1, P::kDayTask[0], 10, 3, {}},
        {2, P::kDayTask[1], 13, 4, {3, 4}},
        {3, P::kDayTask[2], 8, 5, {5, 6, 7}},
        {5, P::kDayTask[4], 8, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arg);
        s = openDay(r.arg);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nTaskId, r.task);
        EXPECT_EQ(s->getBaseInLayout(1, OtherDayAwardScene::kDayTag)->GetSubIndex(), r.arg);
        const Shown shown = shownOf(s);
        ASSERT_EQ(shown.icons.size(), r.awards);
        ASSERT_EQ(shown.frames.size(), r.awards);
        ASSERT_EQ(shown.captions.size(), r.awards);
        for (size_t i = 0; i < r.awards; ++i) {
            CABase* iconPlace = s->getBaseInLayout(0, r.firstIcon + static_cast<int>(i));
            CABase* captionPlace = s->getBaseInLayout(0, r.firstIcon + static_cast<int>(i) + 9);
            ASSERT_NE(iconPlace, nullptr);
            ASSERT_NE(captionPlace, nullptr);
            EXPECT_EQ(shown.icons[i]->getX(), iconPlace->getX());
            EXPECT_EQ(shown.icons[i]->getIntValue(0), static_cast<int>(i));
            EXPECT_EQ(shown.frames[i]->getX(), captionPlace->getX() - 4);
            EXPECT_EQ(shown.frames[i]->getY(), captionPlace->getY() - 1);
            EXPECT_EQ(shown.captions[i]->getX(), captionPlace->getX());
        }
        for (size_t i = 0; i < 3; ++i) {
            CAction* picture = s->m_pConditionPictures[i];
            if (i >= r.conditionBases.size()) {
                EXPECT_EQ(picture, nullptr);
                continue;
            }
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getX(), s->getBaseInLayout(0, r.conditionBases[i])->getX());
        }
    }

    // Captions by the name's byte length; the colour of items written signed.
    s = openDay(2);
    Shown shown = shownOf(s);
    ASSERT_EQ(shown.captions.size(), 4u);
    // Padding goes by UTF-8 bytes: 银两 has 6 and gets four spaces and its count on a second line,
    // 玫瑰花 has 9 and gets two, 九花玉露 has 12 and gets none, and 天山雪莲花 with 15 loses even the gap
    // before the count.
    EXPECT_EQ(text(shown.captions[0]), head() + "    银两" + white() + "\n    x5");
    EXPECT_EQ(text(shown.captions[1]), head() + "  玫瑰花" + white() + "      x2");
    EXPECT_EQ(text(shown.captions[2]), head() + "九花玉露" + white() + "      x1");
    EXPECT_EQ(text(shown.captions[3]), head() + "天山雪莲花" + white() + "x12万");
    s = openDay(3);
    shown = shownOf(s);
    ASSERT_EQ(shown.captions.size(), 5u);
    EXPECT_EQ(text(shown.captions[0]), head() + "    金" + white() + "\n    x1");
    EXPECT_EQ(text(shown.captions[4]), head() + "天山雪莲花" + white() + "x5");

    // Conditions of kind 4: day index 3 met shows action 5 of object 982; day index 6
    // unmet action 8, met 9. Each picture is the copy of its action, in its placeholder's size.
    ASSERT_NE(s->m_pConditionPictures[2], nullptr);
    EXPECT_EQ(s->m_pConditionPictures[2]->m_nId, actionId(s, 982, 5));
    EXPECT_EQ(s->m_pConditionPictures[2]->getWidth(), s->getBaseInLayout(0, 7)->getWidth());
    EXPECT_EQ(s->m_pConditionPictures[0]->m_nId, actionId(s, 979, 0)) << "kind 1 unmet";
    EXPECT_EQ(s->m_pConditionPictures[1]->m_nId, actionId(s, 980, 0)) << "kind 2 unmet";
    s = openDay(6);
    ASSERT_NE(s->m_pConditionPictures[1], nullptr);
    EXPECT_EQ(s->m_pConditionPictures[1]->m_nId, actionId(s, 982, 8));
    ORVL::TTaskDb met;
    met.taskId = P::kSecondDay7;
    met.status = 0;
    // The task keeps status 0 and only its count for kFightKind changes. Opening the day again
    // draws from the changed profile, so slot 1 moves from action 8 to action 9.
    met.subTasks[P::kFightKind].done = 1;
    data->m_stProfile.userTask.tasks.push_back(met);
    s = openDay(6);
    ASSERT_NE(s->m_pConditionPictures[1], nullptr);
    EXPECT_EQ(s->m_pConditionPictures[1]->m_nId, actionId(s, 982, 9));

    // Ten awards: the tenth caption's place (0, 26) is missing; its frame and caption are left out.
    s = openDay(4);
    ASSERT_NE(s, nullptr);
    shown = shownOf(s);
    EXPECT_EQ(shown.icons.size(), 10u);
    EXPECT_EQ(shown.frames.size(), 9u);
    ASSERT_EQ(shown.captions.size(), 9u);
    EXPECT_EQ(text(shown.captions[8]), head() + "    银两" + white() + "\n    x9");

    // Counts at the 32-bit ends.
    data->m_stConfData.dayTaskAwards[P::kDayTask[0]] = {};
    for (int32_t count : {INT32_MIN, INT32_MAX}) {
        ORVL::TTaskAward a;
        a.type = 1;
        a.id = P::kItemFour;
        a.count = count;
        data->m_stConfData.dayTaskAwards[P::kDayTask[0]].push_back(a);
    }
    s = openDay(1);
    shown = shownOf(s);
    ASSERT_EQ(shown.captions.size(), 2u);
    // Large counts are cut to units of 万 (10000) towards zero: -2147483648 / 10000 gives -214748,
    // not -214749. INT32_MIN has no positive counterpart in 32 bits, so formatting must not negate
    // it as an int32_t.
    EXPECT_EQ(text(shown.captions[0]), head() + "    银两" + white() + "\n    x-214748万");
    EXPECT_EQ(text(shown.captions[1]), head() + "    银两" + white() + "\n    x214748万");
}

TEST_F(DayAwardOtherDayTest, TheCountDownAndTheClaim) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Day 4 (index 3) begins tonight and ends at the next midnight.
    OtherDayAwardScene* s = openDay(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->m_pTimerLabel), "距活动开启还有：12小时0分");
    // Less than a minute left still reads 1分, as the rows with 30 seconds show. Otherwise the
    // seconds are dropped: 86390 left gives 23小时59分. 90061 is 86400 + 3600 + 60 + 1, one of each
    // unit. The last row also moves the clock back from after the end, and the label has to count
    // again.
    struct Left {
        int64_t now;
        const char* want;
    } lefts[] = {
        {dayBegins(4) - 30, "距活动开启还有：1分"},
        {dayBegins(4) + 10, "距活动结束还有：23小时59分"},
        {dayBegins(5) - 30, "距活动结束还有：1分"},
        {dayBegins(5), "活动已结束"},
        {dayBegins(4) - 90061, "距活动开启还有：1天1小时1分"},
    };
    for (const Left& l : lefts) {
        SCOPED_TRACE(l.want);
        // redrawAt gives up after 200 frames and is content with a label that merely starts with
        // the text, so the exact comparison after it is needed.
        redrawAt(s->m_pTimerLabel, l.now, l.want);
        EXPECT_EQ(text(s->m_pTimerLabel), l.want);
    }
    // The last row left the clock late on day 2; the claims below are expected as of noon on day
    // 3.
    setServerNow(kNoon);

    // A full equipment store turns the claim away first.
    data->m_vEquipStore.resize(50);
    s = openDay(2);
    ASSERT_NO_FATAL_FAILURE(tapClaim(s));
    EXPECT_NE(okDialogText(s).find("装备库满，请清理装备！"), std::string::npos) << okDialogText(s);
    EXPECT_EQ(s->m_nOkDialogValue, DLG_EQUIP_FULL);
    EXPECT_EQ(s->m_pOkDialog->getIntValue(1), 20049);
    settle();
    EXPECT_EQ(sent(CMD_GET_TASK_AWARD), 0u);
    data->m_vEquipStore.resize(49);

    // The button answers every status; only a claimable one sends 104.
    struct Status {
        int arg;
        const char* toast;
    } statuses[] = {{3, "尚未达到领取奖励条件"}, {1, "奖励已经领取"}, {4, "活动尚未开启"}};
    // At noon neither index 3 nor index 4 has begun, yet 3 is told that its condition is unmet and
    // only 4 that the day is not open.
    for (const Status& st : statuses) {
        SCOPED_TRACE(st.arg);
        s = openDay(st.arg);
        // Clears the text of the row before, so that the one read below comes from this tap.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapClaim(s));
        EXPECT_EQ(toast(), st.toast);
    }
    settle();
    EXPECT_EQ(sent(CMD_GET_TASK_AWARD), 0u);

    s = openDay(2);
    EXPECT_EQ(s->m_pClaimButton->GetSubIndex(), OtherDayAwardScene::kClaimActive);
    answerClaim(P::kDayTask[1], {award(1, P::kItemFour, 5), award(1, P::kItemTen, 1)});
    ASSERT_NO_FATAL_FAILURE(tapClaim(s));
    settle();
    ASSERT_EQ(sent(CMD_GET_TASK_AWARD), 1u);
    auto claim = lastRecord<ORVL::TGetTaskAwardParamIn>(CMD_GET_TASK_AWARD);
    EXPECT_EQ(claim.uid, std::to_string(kUid));
    EXPECT_EQ(claim.taskId, P::kDayTask[1]);
    EXPECT_EQ(s->m_pClaimButton->GetSubIndex(), OtherDayAwardScene::kClaimTaken);
    ASSERT_NE(s->m_pAwardPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pAwardPanel));
    EXPECT_EQ(panelAwards(s->m_pAwardPanel),
              (std::vector<std::vector<int32_t>>{{1, P::kItemFour, 5}, {1, P::kItemTen, 1}}));
    EXPECT_EQ(s->m_pWaitingDialog, nullptr);
    EXPECT_EQ(shownOf(s).icons.size(), 4u) << "redrawn, not doubled";

    // A refusal shows the server's text and keeps the button.
    for (ORVL::TTaskDb& t : data->m_stProfile.userTask.tasks)
        if (t.taskId == P::kDayTask[1])
            t.status = 1;
    // The dialog's text is found in the configuration by the code, so the reply below has to carry
    // the same 7003.
    setErrorText(7003, "任务尚未完成");
    answerClaim(P::kDayTask[1], {}, 7003);
    s = openDay(2);
    ASSERT_NO_FATAL_FAILURE(tapClaim(s));
    settle();
    EXPECT_NE(okDialogText(s).find("任务尚未完成"), std::string::npos) << okDialogText(s);
    EXPECT_EQ(s->m_pClaimButton->GetSubIndex(), OtherDayAwardScene::kClaimActive);

    // The return sprite shows the overview without parameters, not pushed.
    SceneRegistry::registerScene(SCENE_SEVEN_DAY_TASK, {});
    s = openDay(2);
    // Taken after openDay, right before the tap, so that only the return itself could change it.
    const size_t depth = history().size();
    ASSERT_TRUE(screen.tapSprite(s, OtherDayAwardScene::kReturnTag));
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SEVEN_DAY_TASK);
    EXPECT_FALSE(placeholder()->hasShownPara());
    EXPECT_EQ(history().size(), depth);
}

TEST_F(DayAwardOtherDayTest, AwardDetailsByWhatTheyResolveTo) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Adds the rows that two of the awards need: 20005 resolves to species 5 and 5003 to equipment
    // 3. There is no equipment 99 for 5099. All five awards have type 1, so the id alone decides
    // which panel opens.
    data->m_stConfData = ConfBuilder(data->m_stConfData).species(5, "张无忌", 3).equipment(3, "青锋剑", 2, 1).build();
    auto row = [](int32_t type, int32_t id) {
        ORVL::TTaskAward a;
        a.type = type;
        a.id = id;
        a.count = 1;
        return a;
    };
    // A beauty, a general, an equipment, an equipment the configuration lacks, an item.
    data->m_stConfData.dayTaskAwards[P::kDayTask[2]] = {row(1, 41003), row(1, 20005), row(1, 5003), row(1, 5099),
                                                        row(1, P::kItemSix)};
    OtherDayAwardScene* s = openDay(3);
    ASSERT_NE(s, nullptr);
    const Shown shown = shownOf(s);
    ASSERT_EQ(shown.icons.size(), 5u);
    auto tapIcon = [&](size_t i) {
        ASSERT_TRUE(screen.tapComponent(shown.icons[i]));
        screen.tick();
    };
    ASSERT_NO_FATAL_FAILURE(tapIcon(0));
    auto* beauty = dynamic_cast<tessel::PonyRollPopPanel*>(s->m_pBeautyPanel);
    ASSERT_NE(beauty, nullptr);
    EXPECT_TRUE(s->hasPopComponent(beauty));
    EXPECT_EQ(text(beauty->m_pNameText), "柳如烟");
    // Each panel is hidden and a frame run before the next tap, so that no open pop-up stands over
    // the icons.
    beauty->hide();
    screen.tick();
    ASSERT_NO_FATAL_FAILURE(tapIcon(1));
    ASSERT_NE(s->m_pGeneralInfoPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pGeneralInfoPanel));
    s->m_pGeneralInfoPanel->hide();
    screen.tick();
    // Icon 3 has to be tapped before icon 2: the panel pointer is still null here, which proves
    // that nothing opened. After icon 2 has made the panel, the check could not hold.
    ASSERT_NO_FATAL_FAILURE(tapIcon(3));
    EXPECT_EQ(s->m_pEquipInfoPanel, nullptr) << "no equipment row: nothing opens";
    ASSERT_NO_FATAL_FAILURE(tapIcon(2));
    ASSERT_NE(s->m_pEquipInfoPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pEquipInfoPanel));
    s->m_pEquipInfoPanel->hide();
    screen.tick();
    ASSERT_NO_FATAL_FAILURE(tapIcon(4));
    ASSERT_NE(s->m_pItemDetailPanel, nullptr);
    EXPECT_TRUE(s->hasPopComponent(s->m_pItemDetailPanel));
}

} // namespace
} // namespace sevendaytest
