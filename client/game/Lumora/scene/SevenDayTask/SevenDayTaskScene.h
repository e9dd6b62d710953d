// SevenDayTaskScene: the seven-day overview (20066, studio scene 274), one cell
// per day. Day 1 opens the first-day screen, days 2 to 7 the other-day screen.
// The task state is asked for again (103) when it is stale; the cells are drawn
// at once from the state held and again on the reply. Shown with story keys it
// plays the seven-day story and leaves the home's story step as the pending
// return jump. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace ORVL {
struct TStoryGroupCF;
}

namespace tessel {

class CSevenDayItem;
class CSprite;
class DayTaskTrigStoryPlay;
class ScrollList;

class SevenDayTaskScene : public SceneBase {
public:
    static constexpr int kStudioScene = 274;
    static constexpr int kListBase = 1;
    static constexpr int kTitleTag = 2;
    static constexpr int kTitleFrame = 7;
    static constexpr int kReturnTag = 1;
    static constexpr int kDays = 7;
    // The home's story step the return goes on with, and the mark of that return.
    static constexpr int32_t kHomeStoryArg = 8;
    static constexpr int32_t kHomeStoryMode = 9;
    static constexpr int32_t kStoryReturnMark = 20019;
    static constexpr int32_t kStoryEndKey = 10;
    static constexpr int32_t kFirstDayStoryArg = 11;

    explicit SevenDayTaskScene(CProject* project);
    ~SevenDayTaskScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    void refresh();
    void clearResource();
    void gotoSomeDay(int32_t index);
    void sendGetUserTaskInfoRequest();
    bool gotoSomeDayItemAction(XAPPNode* clicked, XAPPNode* target);
    bool gotoReturnItemAction(XAPPNode* clicked, XAPPNode* target);

    CSevenDayItem* cellAt(size_t index) const;

    ScrollList* m_pDayList = nullptr;
    CSprite* m_pReturnButton = nullptr;           // the window's
    DayTaskTrigStoryPlay* m_pStoryPlay = nullptr; // owned
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;
};

} // namespace tessel
