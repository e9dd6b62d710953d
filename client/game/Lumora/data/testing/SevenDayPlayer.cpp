/*
 * Builds a seven-day task calendar with sub-tasks, awards, beauties and tutorial stories, together
 * with a player's progress through it. addConf files the calendar under a zone and assigns the
 * built configuration back at the end. tasks produces progress records for the first-day tasks and
 * days two to four, which addPlayer stores in the profile. claimReply turns such a record into the
 * answer to a claim, so a test can pass it what the player currently holds.
 */
#include "SevenDayPlayer.h"

#include <string>
#include <utility>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "SocialGameCommDef.h"

namespace tessel {

constexpr int32_t SevenDayPlayer::kFirstDay[3];
constexpr int32_t SevenDayPlayer::kDayTask[6];
constexpr int32_t SevenDayPlayer::kBeauties[3];

namespace sevendayplayer {

// openDay and closeDay are the first and last day of the task: the first-day tasks run from 1 to
// 7, the others open and close on the same day. order is set for the first-day tasks and 0 for the
// rest.
ORVL::TTaskInfo task(int32_t id, const std::string& name, std::vector<int32_t> subs, int32_t day, int32_t end,
                     int32_t order) {
    ORVL::TTaskInfo t;
    t.id = id;
    t.text1 = name;
    t.subTaskIds = std::move(subs);
    t.openDay = day;
    t.closeDay = end;
    t.param5 = 0;
    t.dayOrder = order;
    return t;
}

ORVL::TSubTaskInfo sub(int32_t kind, const std::string& text) {
    ORVL::TSubTaskInfo s;
    s.text1 = text;
    s.conditionType = kind;
    return s;
}

ORVL::TTaskAward award(int32_t type, int32_t id, int32_t count) {
    ORVL::TTaskAward a;
    a.type = type;
    a.id = id;
    a.count = count;
    a.param4 = 10000;
    return a;
}

// Each pair is a sub-task key and its done value; a repeated key would keep the last value. The
// keys passed by tasks are 1, 2 and kFightKind, the condition types of the sub-task rows, not the
// kSub ids.
ORVL::TTaskDb entry(int32_t id, int32_t status, std::vector<std::pair<int32_t, int32_t>> subs = {}) {
    ORVL::TTaskDb t;
    t.taskId = id;
    t.status = status;
    for (const auto& s : subs) {
        ORVL::TUserSubTaskDb state;
        state.done = s.second;
        t.subTasks[s.first] = state;
    }
    return t;
}

} // namespace sevendayplayer

void SevenDayPlayer::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    namespace k = sevendayplayer;
    using P = SevenDayPlayer;
    ConfBuilder b(conf);
    // Later days need one, two or three sub-tasks, and day 7 has two tasks, so neither one task a
    // day nor a fixed number of conditions may be assumed.
    std::vector<ORVL::TTaskInfo> rows = {
        k::task(kFirstDay[0], "首日登录", {kSubLogin}, 1, 7, 1),
        k::task(kFirstDay[1], "首日升级", {kSubLevel}, 1, 7, 2),
        k::task(kFirstDay[2], "首日通关", {kSubFight}, 1, 7, 3),
        k::task(kDayTask[0], "次日登录", {kSubLogin}, 2, 2, 0),
        k::task(kDayTask[1], "三日升级", {kSubLogin, kSubLevel}, 3, 3, 0),
        k::task(kDayTask[2], "四日通关", {kSubLogin, kSubLevel, kSubFight}, 4, 4, 0),
        k::task(kDayTask[3], "五日登录", {kSubLogin}, 5, 5, 0),
        k::task(kDayTask[4], "六日登录", {kSubLogin}, 6, 6, 0),
        k::task(kDayTask[5], "七日登录", {kSubLogin}, 7, 7, 0),
        k::task(kSecondDay7, "七日通关", {kSubLogin, kSubFight}, 7, 7, 0),
    };
    b.put(&ORVL::TConfData::dayTasks, zoneId, rows);
    b.put(&ORVL::TConfData::subTaskInfos, kSubLogin, k::sub(1, "登录游戏"));
    b.put(&ORVL::TConfData::subTaskInfos, kSubLevel, k::sub(2, "等级提升"));
    b.put(&ORVL::TConfData::subTaskInfos, kSubFight, k::sub(kFightKind, "通关关卡"));
    b.item(kItemTwo, "金").item(kItemFour, "银两").item(kItemSix, "玫瑰花").item(kItemEight, "九花玉露");
    b.item(kItemTen, "天山雪莲花");
    // Icons of the common icon sprite that show a picture.
    b.edit([](ORVL::TConfData& c) {
        // The two arrays are parallel: the icon at an index belongs to the item at that index. The
        // item rows are added before this edit fills in their icons.
        const int32_t ids[5] = {kItemTwo, kItemFour, kItemSix, kItemEight, kItemTen};
        const char* const icons[5] = {"6", "13", "30", "62", "72"};
        for (int i = 0; i < 5; ++i)
            c.itemInfos[ids[i]].iconId = icons[i];
    });
    const int32_t item = ORVL::AWARD_ITEM;
    auto awards = [&](int32_t id, std::vector<ORVL::TTaskAward> list) {
        b.put(&ORVL::TConfData::dayTaskAwards, id, std::move(list));
    };
    // The lists differ in length on purpose of layout, from one award to ten, and kBigCount tries
    // a large number. kDayTask[4] gets no list here.
    awards(kFirstDay[0], {k::award(item, kItemFour, 5)});
    awards(kFirstDay[1], {k::award(item, kItemSix, 2)});
    awards(kFirstDay[2], {k::award(item, kItemEight, 1)});
    awards(kDayTask[0], {k::award(item, kItemFour, 5), k::award(item, kItemSix, 3), k::award(item, kItemTen, 1)});
    awards(kDayTask[1], {k::award(item, kItemFour, 5), k::award(item, kItemSix, 2), k::award(item, kItemEight, 1),
                         k::award(item, kItemTen, kBigCount)});
    awards(kDayTask[2], {k::award(item, kItemTwo, 1), k::award(item, kItemFour, 2), k::award(item, kItemSix, 3),
                         k::award(item, kItemEight, 4), k::award(item, kItemTen, 5)});
    // Ten awards of one item with counts 1 to 10, so each entry can be recognised by its count.
    std::vector<ORVL::TTaskAward> ten;
    for (int32_t i = 0; i < 10; ++i)
        ten.push_back(k::award(item, kItemFour, i + 1));
    awards(kDayTask[3], ten);
    awards(kDayTask[5], {k::award(item, kItemFour, 1), k::award(item, kItemSix, 1), k::award(item, kItemEight, 1)});
    awards(kSecondDay7, {k::award(item, kItemFour, 7), k::award(item, kItemSix, 7), k::award(item, kItemEight, 7)});
    b.beauty(static_cast<int16_t>(kBeauties[0]), "柳如烟", 3)
        .beauty(static_cast<int16_t>(kBeauties[1]), "苏小小", 3)
        .beauty(static_cast<int16_t>(kBeauties[2]), "林婉儿", 4);

    // group doubles as the dialogue id. The two first-day stories share scene and key1, so key2 is
    // what tells them apart.
    struct Story {
        int32_t group, scene, key1, key2;
        const char* line;
    } stories[] = {
        {P::kOverviewStory, 20066, 10, 1, "七日之内，每天都有好礼。"},
        {P::kFirstDayStory, 20067, 11, 1, "第一天的任务在这里领取。"},
        {P::kFirstDayStory2, 20067, 11, 2, "完成任务还可结识红颜。"},
    };
    for (const Story& s : stories) {
        ORVL::TDialogCF line = confDialog(s.group, 1, 1, {s.line});
        b.dialog(line).dialog(line, true);
        b.storyGroup(s.group, s.scene, {{2, s.group}}, s.key1, s.key2)
            .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, s.key1, s.key2, s.group);
    }
    conf = b.build();
}

// Covers the three states: status 1 with all sub-tasks done, 0 with at least one undone, and 2,
// the value claimReply sets for a claimed task. kDayTask[2] is partly done, with the fight met and
// the other two open. Tasks from day 5 on have no entry, so readers must cope with a missing
// record.
ORVL::TUserTaskDb SevenDayPlayer::tasks(int32_t start) {
    namespace k = sevendayplayer;
    ORVL::TUserTaskDb out;
    out.startTime = start;
    out.tasks = {
        k::entry(kFirstDay[0], 1, {{1, 1}}),          k::entry(kFirstDay[1], 0, {{2, 0}}),
        k::entry(kFirstDay[2], 2, {{kFightKind, 1}}), k::entry(kDayTask[0], 2, {{1, 1}}),
        k::entry(kDayTask[1], 1, {{1, 1}, {2, 1}}),   k::entry(kDayTask[2], 0, {{1, 0}, {2, 0}, {kFightKind, 1}}),
    };
    return out;
}

// Replaces the whole task record, so earlier progress in the model is lost.
void SevenDayPlayer::addPlayer(CommData& data, int32_t start) {
    data.m_stProfile.userTask = tasks(start);
}

// Works on a copy, so held stays as it was and can be compared with the reply. The current status
// is not checked, and an unknown taskId leaves the entries unchanged. The awards are passed
// through as given, not looked up in the configuration.
ORVL::TGetTaskAwardParamOut SevenDayPlayer::claimReply(const ORVL::TUserTaskDb& held, int32_t taskId,
                                                       const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::TGetTaskAwardParamOut out;
    out.userTask = held;
    for (ORVL::TTaskDb& t : out.userTask.tasks)
        if (t.taskId == taskId)
            t.status = 2;
    out.awards = awards;
    return out;
}

} // namespace tessel
