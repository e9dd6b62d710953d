/*
 * Gives the seven-day screens their common reads and widgets. The reads leave CommData unchanged:
 * a status comes from the entry lookup, and a missing zone or task falls back to an empty list,
 * null or SEVEN_DAY_TASK_NO_RECORD. The widget helpers set up a list or a return sprite from the
 * studio scene and tolerate a missing element. The claim helper turns a reply into a decoded
 * record or a reported failure.
 */
#include "SevenDayTaskComm.h"

#include <exception>
#include <stdexcept>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "TaskMsg.h"
#include "app_os.h"

namespace tessel {

int64_t sevenDayLeft(const CommData& data, int32_t days) {
    // getLeftTime works in long, which is 64 bits here; the day count is clamped by its type.
    return static_cast<int64_t>(getLeftTime(days, static_cast<long>(data.m_stProfile.userTask.startTime),
                                            static_cast<long>(data.getServerNow())));
}

const std::vector<ORVL::TTaskInfo>& sevenDayTaskRows(const CommData& data) {
    // Static so that the returned reference outlives the call when the zone has no rows. With rows
    // it refers into dayTasks and holds only while that zone's entry stays.
    static const std::vector<ORVL::TTaskInfo> none;
    auto rows = data.m_stConfData.dayTasks.find(data.m_nZoneId);
    return rows == data.m_stConfData.dayTasks.end() ? none : rows->second;
}

const ORVL::TTaskDb* sevenDayTaskEntry(const CommData& data, int32_t taskId) {
    for (const ORVL::TTaskDb& task : data.m_stProfile.userTask.tasks)
        if (task.taskId == taskId)
            return &task;
    return nullptr;
}

int32_t sevenDayTaskStatus(const CommData& data, int32_t taskId) {
    const ORVL::TTaskDb* entry = sevenDayTaskEntry(data, taskId);
    return entry != nullptr ? entry->status : SEVEN_DAY_TASK_NO_RECORD;
}

std::string sevenDayCountDown(const std::string& prefix, int64_t s, LastMinute rule, const std::string& ended) {
    // What is left after whole days: 90061 s is 1 day with r = 3661, so 1 hour and 1 minute. Odd
    // seconds are dropped, not rounded up.
    const int64_t r = s % 86400;
    const std::string minutes = std::to_string((r % 3600) / 60) + "分";
    if (s >= 86400)
        return prefix + std::to_string(s / 86400) + "天" + std::to_string(r / 3600) + "小时" + minutes;
    if (r >= 3600)
        return prefix + std::to_string(r / 3600) + "小时" + minutes;
    // Reached only below an hour, so the rule leaves 3600 s with its 0 minutes.
    if (r < 60) {
        if (rule == LastMinute::Ended)
            return ended;
        if (rule == LastMinute::One)
            return prefix + "1分";
    }
    return prefix + minutes;
}

bool sevenDayClaimReply(SceneBase& scene, const TTransNotify& notify, ORVL::TGetTaskAwardParamOut& out,
                        const char* who) {
    if (notify.code != 0) {
        scene.showErrorDialog(notify.code);
        return false;
    }
    try {
        // Thrown inside the try so that a missing frame is logged like a failed decode.
        if (notify.reply == nullptr)
            throw std::runtime_error("no reply frame");
        decodeReply(notify.reply->stPacks.stCallRpcFunSC.data, out);
    } catch (const std::exception& e) {
        appLog("%s: the claim reply does not decode: %s\n", who, e.what());
        return false;
    }
    return true;
}

ScrollList* sevenDayList(SceneBase& scene, int studioScene, int listBase) {
    auto* list = new ScrollList();
    // Without the element the list keeps its default place and size but is still appended and
    // returned.
    if (CABase* area = panelLayoutBase(scene, studioScene, 0, listBase)) {
        list->setPosition(area->getX(), area->getY());
        list->setSize(area->getWidth(), area->getHeight());
    }
    scene.append(list);
    return list;
}

void clearSevenDayList(ScrollList& list) {
    deleteAllListItem(list);
}

CSprite* sevenDayReturnButton(SceneBase& scene, int studioScene, int tag, SEL_ItemActionCallback onTap) {
    CSprite* button = takeSceneSprite(scene, studioScene, tag);
    if (button != nullptr) {
        button->m_bClickable = true;
        // The qualified name reaches Component's field even where CSprite has one of the same
        // name.
        button->Component::m_bClickable = true;
        button->registerItemActionCallback(&scene, onTap);
    }
    return button;
}

} // namespace tessel
