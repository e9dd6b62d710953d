// Achievement (20069, studio scene 280): the player's honours in one tab per
// achievement type and one row per group of levels, each row at the level that
// is to be claimed, to be reached next or, once all are done, the last; the
// total of honour points at the top. A row claims its level (106); the reply
// shows the awards, the points it added first, and rebinds that row without
// re-sorting. The honour states come with 105, asked when stale on each showing.
//
// The screen also runs the achievement guide through its story player: the
// stories under (1, 1), the guide's own claim of honour 1 of group 10001, the
// stories under (2, 1) once the award panel closes, then the guide's end (78,
// after which the step stays 1), and the stories under (3, 1). Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace ORVL {
struct THonorCF;
struct TStoryGroupCF;
} // namespace ORVL

namespace tessel {

class AchievementItem;
class AchievementTab;
class AchievementTrigStoryPlay;
class BaseList;
class CCommAwardPanel;
class CSprite;
class StringItem;
struct TTransNotify;

class Achievement : public SceneBase {
public:
    static const int kStudioScene = 280;
    static const int kTotalBase = 13;
    static const int kTabListBase = 14;
    static const int kRowListBase = 15;
    // Scene sprites by tag (their integer values are the same numbers).
    static const int kHomeSprite = 0;
    static const int kDecorSprite = 1;
    static const int kRanksSprite = 2;
    static const int kTotalFontHeight = 18;
    static const int kAwardPanelTitle = 1;
    // The honour the guide claims, and its story keys.
    static const int32_t kGuideGroup = 10001;
    static const int32_t kGuideHonour = 1;

    explicit Achievement(CProject* project);
    ~Achievement() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // 1 when the group's first reached level with that id is not claimed; 0 otherwise,
    // also without an entry for the group. Reads the shown model only.
    static int32_t isCanGetGift(int32_t group, int32_t honourId);
    // The sum of the points of every claimed reached level.
    static int32_t getTotalHonorScore();

    void refresh();
    void upDataCheck(Component* tab);
    void upDataContent();
    void creatContent();
    // The level of the group to show after a claim, its current count and top target.
    bool getItemData(int32_t group, ORVL::THonorCF& row, int32_t& cur, int32_t& top);
    // The guide's end: the step becomes 1 at once, then 78 goes out.
    void setAchievementGuideId();
    // Sends 106 for the group's level (the guide's claim).
    void requestHonorAward(int32_t group, int32_t honourId);
    void clear();

    // The group quantities of the shown type.
    int32_t getConfHonorCntAndMaxCnt(int32_t type, int32_t group, int32_t& top) const;
    int32_t getMyHonorCurCnt(int32_t group) const;
    int32_t getMyGetCnt(int32_t group) const;
    int32_t getNotGetMinCnt(int32_t group) const;

    AchievementTab* tabAt(size_t index) const;
    AchievementItem* rowAt(size_t index) const;
    size_t rowCount() const;

    int32_t m_nCurType = -1;
    AchievementTab* m_pCurTab = nullptr;
    int32_t m_nStoryArg = 0;
    int32_t m_nStoryArg2 = 0;
    BaseList* m_pTabList = nullptr;
    BaseList* m_pRowList = nullptr;
    StringItem* m_pTotalText = nullptr;
    CSprite* m_pHomeButton = nullptr;                 // the window's
    CSprite* m_pRanksButton = nullptr;                // the window's
    CCommAwardPanel* m_pAwardPanel = nullptr;         // owned through the recycle list
    AchievementTrigStoryPlay* m_pStoryPlay = nullptr; // owned

private:
    void initLists();
    // The 106 and 78 replies with code 0.
    void onAwardReply();
    void onGuideReply();
    void showReplyError(const TTransNotify& notify);
};

// Row order: incomplete before complete, then by descending progress.
bool sortAchiItem(AchievementItem* a, AchievementItem* b);

} // namespace tessel
