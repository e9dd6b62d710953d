/*
 * Fills a configuration with a seven-day task set and scripts the answer to claiming one of its
 * awards. Everything goes through one ConfBuilder, whose result replaces the configuration passed
 * in. The ids tie the tables together: task rows name sub-tasks, and award lists are keyed by task
 * id. The claim reply is made from the held task state instead, not from that configuration.
 */
#include "StandinSevenDayScenario.h"

#include <string>
#include <utility>

#include "ConfBuilder.h"
#include "ConfTasks.h"

namespace standin {

namespace standinsevendayscenario {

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

ORVL::TTaskAward award(int32_t id, int32_t count) {
    ORVL::TTaskAward a;
    a.type = 1;
    a.id = id;
    a.count = count;
    a.param4 = 10000;
    return a;
}

// Ids of the sub-task rows, matched by index with kinds and texts below: 1103 gets condition type
// 4.
const int32_t kSubs[3] = {1101, 1102, 1103};

} // namespace standinsevendayscenario

void addPlaySevenDayConf(ORVL::TConfData& conf) {
    namespace k = standinsevendayscenario;
    tessel::ConfBuilder b(conf);
    const int32_t* items = kPlaySevenDayItems;
    b.item(items[0], "银两").item(items[1], "玫瑰花").item(items[2], "九花玉露").item(items[3], "天山雪莲花");
    // Icons of the common icon sprite that show a picture.
    b.edit([](ORVL::TConfData& c) {
        const char* const icons[4] = {"13", "30", "62", "72"};
        for (int i = 0; i < 4; ++i)
            c.itemInfos[kPlaySevenDayItems[i]].iconId = icons[i];
    });
    const int32_t kinds[3] = {1, 2, 4};
    const char* const texts[3] = {"登录游戏", "等级提升", "通关关卡"};
    for (int i = 0; i < 3; ++i) {
        ORVL::TSubTaskInfo s;
        s.text1 = texts[i];
        s.conditionType = kinds[i];
        b.put(&ORVL::TConfData::subTaskInfos, k::kSubs[i], s);
    }
    // The first day's three tasks stay open from day 1 to 7 and are ordered 1 to 3; each later
    // task opens and closes on its own day with order 0.
    std::vector<ORVL::TTaskInfo> rows = {
        k::task(kPlayFirstDayTasks[0], "首日登录", {k::kSubs[0]}, 1, 7, 1),
        k::task(kPlayFirstDayTasks[1], "首日升级", {k::kSubs[1]}, 1, 7, 2),
        k::task(kPlayFirstDayTasks[2], "首日通关", {k::kSubs[2]}, 1, 7, 3),
    };
    const char* const names[6] = {"次日登录", "三日升级", "四日通关", "五日登录", "六日登录", "七日登录"};
    // The index d - 2 runs from 0 to 5, so names and kPlayDayTasks need an entry for each of days
    // 2 to 7.
    for (int d = 2; d <= 7; ++d) {
        std::vector<int32_t> subs = {k::kSubs[0]};
        if (d == kPlayFourAwardDay)
            subs.push_back(k::kSubs[1]);
        rows.push_back(k::task(kPlayDayTasks[d - 2], names[d - 2], subs, d, d, 0));
    }
    for (int32_t zone = 1; zone <= kPlayZones; ++zone)
        b.put(&ORVL::TConfData::dayTasks, zone, rows);
    for (int i = 0; i < 3; ++i)
        b.put(&ORVL::TConfData::dayTaskAwards, kPlayFirstDayTasks[i],
              std::vector<ORVL::TTaskAward>{k::award(items[i], 5), k::award(items[3], 1)});
    for (int d = 2; d <= 7; ++d) {
        // Amounts grow with the day: day 3 gives 300 of items[0], 3 of items[1] and 1 of items[2].
        std::vector<ORVL::TTaskAward> list = {k::award(items[0], 100 * d), k::award(items[1], d),
                                              k::award(items[2], 1)};
        if (d == kPlayFourAwardDay)
            list.push_back(k::award(items[3], 2));
        b.put(&ORVL::TConfData::dayTaskAwards, kPlayDayTasks[d - 2], list);
    }
    conf = b.build();
}

// Only the first task with status 1 moves to 2, with fixed awards equal to those of the first
// first-day task. If none has status 1, the tasks come back unchanged and awards is left unset.
ORVL::TGetTaskAwardParamOut playSevenDayClaimReply(const ORVL::TUserTaskDb& held) {
    ORVL::TGetTaskAwardParamOut out;
    out.userTask = held;
    for (ORVL::TTaskDb& t : out.userTask.tasks)
        if (t.status == 1) {
            t.status = 2;
            out.awards = {tessel::confAward(1, kPlaySevenDayItems[0], 5),
                          tessel::confAward(1, kPlaySevenDayItems[3], 1)};
            break;
        }
    return out;
}

std::vector<ScenarioEntry> playSevenDayReplies(const ORVL::TUserTaskDb& held) {
    return {recordReply(kSevenDayCommands[0], playSevenDayClaimReply(held))};
}

} // namespace standin
