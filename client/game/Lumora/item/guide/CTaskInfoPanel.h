// CTaskInfoPanel: the pop-up the stage road opens from its task row: the story
// task's picture, name, description (the first variant), award and goal line.
// Built once by its owner; each setTaskId rewrites it from the configuration,
// an unconfigured task leaving it as it was. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CProject;
class StringItem;

class CTaskInfoPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 311;

    CTaskInfoPanel(StudioWindow* owner, CProject* project);
    ~CTaskInfoPanel() override;
    void setTaskId(int taskId);
    // Stacks the panel on top of the owner's pop-ups, centred.
    void show();
    void hide() override;
    // Sprites 0 and 2 close the panel; every click is consumed.
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pOwner;
    // The task asked for last.
    int32_t m_nTaskId = 0;
    StringItem* m_pGoalLine = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pAwardLine = nullptr;
    StringItem* m_pDescLabel = nullptr;
    CAction* m_pPicture = nullptr;
    CAction* m_pAwardIcon = nullptr;
    CAction* m_pMark = nullptr;
};

} // namespace tessel
