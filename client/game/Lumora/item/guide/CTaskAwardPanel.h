// CTaskAwardPanel: the pop-up of a finished story task: the task's picture,
// name, award and goal line, and what follows: the next task's name,
// description (the variant of the player's master) and award, or the story
// choice that comes next. Built once by its owner; its integer value 0 keeps the
// task asked for until hide clears it. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CProject;
class StringItem;

class CTaskAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 312;

    CTaskAwardPanel(StudioWindow* owner, CProject* project);
    ~CTaskAwardPanel() override;
    void setTaskAward(int taskId);
    void show();
    void hide() override;
    // Sprites 0 and 2 close the panel; every click is consumed.
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pOwner;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pAwardLine = nullptr;
    StringItem* m_pNextNameLabel = nullptr;
    StringItem* m_pNextAwardLine = nullptr;
    StringItem* m_pGoalLine = nullptr;
    StringItem* m_pNextDescLabel = nullptr;
    CAction* m_pPicture = nullptr;
    CAction* m_pAwardIcon = nullptr;
    CAction* m_pNextAwardIcon = nullptr;
    CAction* m_pMark = nullptr;
};

} // namespace tessel
