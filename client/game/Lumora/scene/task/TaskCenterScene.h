// TaskCenterScene: the task centre (20097, studio scene 471). Up to three tabs,
// one per task kind with tasks (daily, challenge, limited), each listing its
// tasks as TaskLineItem rows. The daily and challenge tabs show the kind's
// activity score on a bar with award boxes at its thresholds; the challenge tab
// has a refresh that is free once per interval. Every rule lives on the server:
// the screen asks for the task state when it is shown (230), for a challenge
// refresh (231) and for score and limited-task awards (233), and shows what the
// replies leave in the player model. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "SceneBase.h"
#include "TaskMsg.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CAction;
class CCommAwardPanel;
class CSprite;
class EnergyBar;
class ImageText;
class List;
class StringItem;

enum ETaskKind : int32_t {
    TASK_KIND_DAILY = 1,
    TASK_KIND_CHALLENGE = 2,
    TASK_KIND_LIMITED = 3,
};

enum ETaskStatus : int32_t {
    TASK_STATUS_DOING = 1,
    TASK_STATUS_DONE = 2,
    TASK_STATUS_GOT = 3,
};

// Ascending by progress / target; a target of 0 counts as done (ratio 1).
bool sortTaskList(const ORVL::TTaskDetail& a, const ORVL::TTaskDetail& b);
// Status descending, with claimed (3) below every other status.
bool sortLimitTaskList(const ORVL::TTaskDetail& a, const ORVL::TTaskDetail& b);

class TaskCenterScene : public SceneBase {
public:
    static constexpr int kStudioScene = 471;
    // Layout 0.
    static constexpr int kYuanbaoBase = 2;
    static constexpr int kTaskListBase = 3;
    static constexpr int kScoreTextBase = 9;
    static constexpr int kBarBase = 10;
    static constexpr int kTabListBase = 11;
    static constexpr int kCostBase = 12;
    // Layout 1 (sprite tags).
    static constexpr int kBackTag = 0;
    static constexpr int kHelpTag = 4;
    static constexpr int kRefreshPanelTag = 5;
    static constexpr int kFreeRefreshTag = 6;
    static constexpr int kPaidRefreshTag = 7;
    static constexpr int kBannerTag = 8;
    static constexpr int kBox3Tag = 9;
    static constexpr int kBox2Tag = 10;
    static constexpr int kBox1Tag = 11;
    static constexpr int kLimitedDecoTag = 12;
    // Project objects (category 5).
    static constexpr int kFirstTabObject = 1607;
    static constexpr int kNoticeObject = 1757;
    static constexpr int kBoxDecoObject = 1614;
    static constexpr int kLabelDigitsObject = 1272;
    static constexpr int kCostDigitsObject = 1271;
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarFillObject = 402;
    static constexpr int kBoxes = 3;
    static constexpr int kHelpFaqTag = 4;
    static constexpr int kAwardPanelTitle = 1;

    explicit TaskCenterScene(CProject* project);
    ~TaskCenterScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The screen takes no parameters.
    void showMap(const TScenePara* para) override;

    void requestTaskInfo();
    void requestTaskRefresh(int kind, bool free);
    void buildTaskTab(int tab);
    void setFocusTab(int tab);
    void buildTaskList(int tab);
    void refreshOutInfo();
    void refreshTime();
    void showTaskAward();
    int32_t getMaxScore();
    // The n-th threshold (from 1, ascending) of the kind and its awards; false, with
    // threshold 0, when the kind has fewer than n.
    bool getTaskAwardCF(int kind, int n, int32_t& threshold, std::vector<ORVL::TAwardCF>& awards);
    void clearTaskTypeList();
    void clearTaskList();

    int32_t m_nCurTab = 0;
    int32_t m_nRefreshTime = 0;
    int32_t m_nScore = 0;
    std::map<int32_t, int32_t> m_mapGotAwards;
    std::vector<ORVL::TTaskDetail> m_vTaskDetails;
    int32_t m_nLastSecond = 0;
    bool m_bTimeDrawn = false; // m_nLastSecond holds a drawn second
    int32_t m_nAwardId = 0;

    List* m_pTabList = nullptr;
    List* m_pTaskList = nullptr;
    std::vector<CAction*> m_vTabNotices; // children of the tab sprites, owned here
    EnergyBar* m_pScoreBar = nullptr;
    StringItem* m_pYuanbaoText = nullptr;
    StringItem* m_pScoreText = nullptr;
    StringItem* m_pRefreshAwardText = nullptr; // above the free refresh button
    StringItem* m_pRefreshTimeText = nullptr;  // below it
    ImageText* m_pCostDigits = nullptr;
    ImageText* m_pBoxLabels[kBoxes] = {nullptr, nullptr, nullptr}; // boxes 1 to 3
    CSprite* m_pBoxDecos[kBoxes] = {nullptr, nullptr, nullptr};
    CCommAwardPanel* m_pAwardPanel = nullptr;
    int m_nBox3X = 0, m_nBox3Y = 0; // box 3's place in the layout, which the daily tab moves it from

private:
    void buildScoreArea();
    void buildRefreshArea();
    CABase* sprite(int tag);
    void showSprite(int tag, bool on);
    CABase* boxSprite(int n);
    void onBoxTap(int tag);
    void onRowTap(int tag, Component* row);
    void onClaimReply();
    void placeTabs(int tab);
    void showRefreshArea(bool on);
    int32_t refreshInterval();
};

} // namespace tessel
