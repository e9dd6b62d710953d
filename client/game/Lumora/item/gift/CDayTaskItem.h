// CDayTaskItem: one task of the first day on its own copy of studio scene 279:
// the task's title picture (object 974), the icon of its first condition (object
// 978 + kind), the claim button (object 973: claimable, taken, not yet), a
// count-down to the task's end redrawn every second, and the gift the task adds
// with its picture. The claim button calls the first-day screen's claim. Main
// thread only.
#pragma once

#include <cstdint>

#include "ConfTasks.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

class CDayTaskItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 279;
    static constexpr int kButtonBase = 0;
    static constexpr int kTimerBase = 1;
    static constexpr int kConditionBase = 2;
    static constexpr int kGiftBase = 3;
    static constexpr int kTitleObject = 974;
    static constexpr int kConditionObject = 978;
    static constexpr int kButtonObject = 973;
    static constexpr int kGiftObject = 533;
    static constexpr int kFontHeight = 16;
    static constexpr uint32_t kTimerColour = 0xFF00FF00;
    static constexpr uint32_t kGiftColour = 0xFFFFED9B;
    // Claim button frames.
    static constexpr int kClaimActive = 0;
    static constexpr int kClaimNotYet = 2;
    static constexpr int kClaimTaken = 3;

    CDayTaskItem(CProject* project, SceneBase* scene, int32_t index);
    ~CDayTaskItem() override;

    int32_t getTaskStatus() const;
    void updateTaskTimer(float dt);

    int32_t m_nIndex = 0;
    SceneBase* m_pOwnerScene = nullptr;
    int32_t m_nTaskId = 0;
    ORVL::TTaskInfo m_stTaskInfo;
    CAction* m_pTitlePicture = nullptr;  // owned
    CAction* m_pSubTaskIcon = nullptr;   // owned; null without a condition
    CAction* m_pGiftPicture = nullptr;   // owned
    CSprite* m_pClaimButton = nullptr;   // owned
    StringItem* m_pTimerLabel = nullptr; // owned
    StringItem* m_pGiftLabel = nullptr;  // owned

private:
    // The constructor's steps: the day's task from the configuration, then the parts built in
    // the order they are appended.
    void findTaskOfDay(int32_t index);
    void addSubTaskIcon(CProject* project);
    void addClaimButton(CProject* project, SceneBase* scene);
    void addTimerAndGift(CProject* project, int32_t index);
};

} // namespace tessel
