// HallScene (20085): the league's hall. The leader's name, the announcement, the
// members against the level's limit, the funds, stone and wood, the player's
// position and contribution, and the dissolution's count-down while one is
// pending; buttons by position to edit the announcement and the declaration,
// set the quick-apply conditions, open the applications, donate, leave, dissolve
// and undo the dissolution, and to move to the other league scenes. Leaving and
// dissolving are confirmed in the league's confirm panel. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SceneBase.h"

namespace tessel {

class CSprite;
class LeagueQASetPanel;
class ModifyAdPanel;
class OperationConfirmPanel;
class ResourceDonatePanel;
class StringItem;

class HallScene : public SceneBase {
public:
    static constexpr int kStudioScene = 408;
    // Layout 0: the value texts (their captions on the bases before them).
    static constexpr int kLeaderBase = 1;
    static constexpr int kNoticeBase = 2;
    static constexpr int kMembersBase = 3;
    static constexpr int kFundsBase = 5;
    static constexpr int kStoneBase = 7;
    static constexpr int kWoodBase = 9;
    static constexpr int kPositionBase = 11;
    static constexpr int kContributionBase = 13;
    static constexpr int kDissolveBase = 14;
    // Layout 1.
    static constexpr int kMainTag = 0;
    static constexpr int kBuildTag = 2;
    static constexpr int kLeaveTag = 3;
    static constexpr int kListTag = 4;
    static constexpr int kUndoTag = 5;
    static constexpr int kDissolveTag = 6;
    static constexpr int kDeclarationTag = 7;
    static constexpr int kMembersTag = 8;
    static constexpr int kHallTag = 9;
    static constexpr int kDonateTag = 10;
    static constexpr int kNoticeTag = 11;
    static constexpr int kQuickApplyTag = 21;
    static constexpr int kApplicationsTag = 22;
    // The confirm panel's integer value 0: what its confirm carries out.
    static constexpr int kModeDissolve = 1;
    static constexpr int kModeLeave = 2;
    static constexpr int kApplyMarkObject = 1757;

    explicit HallScene(CProject* project);
    ~HallScene() override;

    void initData();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void refresh();
    void refreshBtn();
    void setNewApplyFlag();
    // The own member record's position; 0 without one.
    int getMyType();
    void dissCntDownCallBack(float dt);
    void onRequestDissLeague();
    void onRequestUndoDissLeague();
    void onRequestExitLeague();

    StringItem* m_pLeaderText = nullptr;
    StringItem* m_pNoticeText = nullptr;
    StringItem* m_pMembersText = nullptr;
    StringItem* m_pFundsText = nullptr;
    StringItem* m_pStoneText = nullptr;
    StringItem* m_pWoodText = nullptr;
    StringItem* m_pPositionText = nullptr;
    StringItem* m_pContributionText = nullptr;
    CSprite* m_pNoticeBtn = nullptr;
    CSprite* m_pDeclarationBtn = nullptr;
    CSprite* m_pDissolveBtn = nullptr;
    CSprite* m_pUndoBtn = nullptr;
    CSprite* m_pListBtn = nullptr;
    CSprite* m_pLeaveBtn = nullptr;
    CSprite* m_pQuickApplyBtn = nullptr;
    CSprite* m_pApplicationsBtn = nullptr;
    int32_t m_nMyPosition = -1;
    int32_t m_nDissolveLeft = 0;
    StringItem* m_pDissolveText = nullptr;
    OperationConfirmPanel* m_pConfirmPanel = nullptr;
    ModifyAdPanel* m_pModifyAdPanel = nullptr;
    ResourceDonatePanel* m_pDonatePanel = nullptr;
    LeagueQASetPanel* m_pQASetPanel = nullptr;
    CSprite* m_pApplyMark = nullptr;

    // The confirmation texts, as the panel shows them.
    std::string dissolveText();
    std::string leaveText();

private:
    void sceneTap(int tag);
    void confirmTap(int tag);
    void stopCountDown();
    void errorDialog(int code);
};

} // namespace tessel
