/*
 * Task row and info pop-up that pass each request to record as text, such as "show(5)", and keep
 * the task id given.
 */
#include "StageTaskPanels.h"

#include <string>

namespace tessel {

TaskItem::TaskItem(CProject*, SceneBase*) : LeastWidget("TaskItem") {}

void TaskItem::show(int taskId) {
    record("show(" + std::to_string(taskId) + ")");
    setIntValue(0, taskId);
}

CTaskInfoPanel::CTaskInfoPanel(SceneBase* owner, CProject*) : LeastPopPanel(owner, "CTaskInfoPanel") {}

void CTaskInfoPanel::setTaskId(int taskId) {
    m_nTaskId = taskId;
    record("setTaskId(" + std::to_string(taskId) + ")");
}

} // namespace tessel
