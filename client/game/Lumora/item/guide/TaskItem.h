// TaskItem: the story task hint row of the stage road: the task's title and
// description, its award icon with a general mark for a general award, and a
// mark on top. Its integer value 0 is the task shown, which the road reads when
// the row is tapped. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class SceneBase;
class StringItem;

class TaskItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 310;

    TaskItem(CProject* project, SceneBase* scene);
    ~TaskItem() override;
    // Rewrites the row for the task; an unconfigured task shows "任务名称" and
    // "任务描述" with its id.
    void show(int taskId);

    SceneBase* m_pOwnerScene;
    int32_t m_nTaskId = 0;
    StringItem* m_pDescLabel = nullptr;
    StringItem* m_pTitleLabel = nullptr;
    CAction* m_pAwardIcon = nullptr;
    CAction* m_pMark = nullptr;
    CAction* m_pGeneralMark = nullptr;
};

} // namespace tessel
