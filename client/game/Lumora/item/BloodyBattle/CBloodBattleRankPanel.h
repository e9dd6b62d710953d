// CBloodBattleRankPanel: the blood battle's ranking pop-up (studio scene 536):
// today's and the last day's rankings and the rank awards, each tab's content
// made on its first visit and kept, and "我的排名：" "第0名" beside. The blood
// battle has no ranking data of its own, so both ranking lists hold twenty rows
// of empty records; the award tab reads the weekly award table under key 102.
// Main thread only.
#pragma once

#include <vector>

#include "CommonPopPanel.h"

namespace ORVL {
struct TArenaUserData;
} // namespace ORVL

namespace tessel {

class BaseList;
class CSprite;
class SceneBase;
class ScrollList;
class StringItem;

// A ranking tab: twenty rows bound to empty records (studio scene 537).
class BloodBattleRankContainer : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 537;
    static constexpr int kListBase = 0;
    static constexpr int kRows = 20;

    // The records are not read: there are none to show yet.
    BloodBattleRankContainer(SceneBase* scene, const std::vector<ORVL::TArenaUserData>& users);
    ~BloodBattleRankContainer() override;

    void hide() override;

    SceneBase* m_pScene; // not owned
    BaseList* m_pList = nullptr;
};

// The award tab: the table's rows last first, scrolled to the claimable one.
class BloodBattleRankAwardContainer : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 537;
    static constexpr int kListBase = 1;
    static constexpr int kAwardKey = 102;

    explicit BloodBattleRankAwardContainer(SceneBase* scene);
    ~BloodBattleRankAwardContainer() override;

    void hide() override;
    void loadPanelInfo();
    void clear();

    SceneBase* m_pScene; // not owned
    ScrollList* m_pList = nullptr;
};

class CBloodBattleRankPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 536;
    static constexpr int kContentBase = 1;
    static constexpr int kMyRankKeyBase = 2;
    static constexpr int kMyRankBase = 3;
    static constexpr int kCloseSprite = 3;
    static constexpr int kAwardTabSprite = 5;
    static constexpr int kLastDayTabSprite = 6;
    static constexpr int kTodayTabSprite = 7;

    CBloodBattleRankPanel(CProject* project, SceneBase* scene);
    ~CBloodBattleRankPanel() override;

    void init();
    bool gotoSeeTodayRank(XAPPNode* source, XAPPNode* item);
    bool gotoSeeLastDayRank(XAPPNode* source, XAPPNode* item);
    bool gotoSeeAwards(XAPPNode* source, XAPPNode* item);
    bool gotoCloseItemAction(XAPPNode* source, XAPPNode* item);
    bool itemAction(Component* source, Component* item) override;
    void switchTab();
    void show();
    void hide() override;

    SceneBase* m_pScene;            // not owned
    CSprite* m_pTodayTab = nullptr; // scene sprites
    CSprite* m_pLastDayTab = nullptr;
    CSprite* m_pAwardTab = nullptr;
    CSprite* m_pCurTab = nullptr;
    StringItem* m_pMyRankKey = nullptr; // "我的排名："
    StringItem* m_pMyRankText = nullptr;
    BloodBattleRankContainer* m_pTodayRankList = nullptr; // on the recycle list
    BloodBattleRankContainer* m_pLastDayRankList = nullptr;
    BloodBattleRankAwardContainer* m_pAwardList = nullptr;
};

} // namespace tessel
