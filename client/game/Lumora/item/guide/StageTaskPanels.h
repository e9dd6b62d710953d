// The least forms of the stage task panels. Not yet built: TaskItem (the task
// hint row) and CTaskInfoPanel (the task pop-up) record their calls and draw
// their class names in small boxes. Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"
#include "LeastPopPanel.h"

namespace tessel {

class CProject;
class SceneBase;
class StudioWindow;

// Not yet built: the task hint row; show(taskId) keeps the id as integer value 0.
class TaskItem : public LeastWidget {
public:
    TaskItem(CProject* project, SceneBase* scene);
    void show(int taskId);
};

// Not yet built: the task pop-up.
class CTaskInfoPanel : public LeastPopPanel {
public:
    CTaskInfoPanel(SceneBase* owner, CProject* project);
    void setTaskId(int taskId);
    int32_t m_nTaskId = 0;
};

} // namespace tessel
