// FirstDayAwardScene: the first day of the seven-day programme (20067, studio
// scene 275), its three tasks as CDayTaskItem rows. A claimable row's button
// claims the task (104); the reply redraws the rows and shows the awards. A tap
// elsewhere on a row previews the beauty that row stands for. Shown with story
// keys it plays the seven-day story. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CCommAwardPanel;
class CDayTaskItem;
class CSprite;
class DayTaskTrigStoryPlay;
class PonyRollPopPanel;
class ScrollList;

class FirstDayAwardScene : public SceneBase {
public:
    static constexpr int kStudioScene = 275;
    static constexpr int kListBase = 1;
    static constexpr int kDecorTag = 2;
    static constexpr int kReturnTag = 1;
    static constexpr int kRows = 3;
    static constexpr int kAwardPanelTitle = 1;
    static constexpr int32_t kRowBeauties[kRows] = {1003, 1017, 1011};

    explicit FirstDayAwardScene(CProject* project);
    ~FirstDayAwardScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    void clearResource();
    void createItems();
    bool getAwardAction(XAPPNode* clicked, XAPPNode* target);
    bool gotoReturnItemAction(XAPPNode* clicked, XAPPNode* target);
    void sendGetTaskAwardRequest(int32_t taskId);
    void showAwardContentPanel(int32_t beautyId);
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);

    CDayTaskItem* rowAt(size_t index) const;

    ScrollList* m_pTaskList = nullptr;
    CSprite* m_pReturnButton = nullptr;           // the window's
    CCommAwardPanel* m_pAwardPanel = nullptr;     // owned through the recycle list
    PonyRollPopPanel* m_pBeautyPanel = nullptr;   // owned
    DayTaskTrigStoryPlay* m_pStoryPlay = nullptr; // owned
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;
};

} // namespace tessel
