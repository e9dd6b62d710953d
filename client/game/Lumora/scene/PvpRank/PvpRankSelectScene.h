// PvpRankSelectScene (20078): the entrance of the sect rank contest, on studio
// scene 323. It shows one tile per contest sect (table order, with the list's
// move-in), opens on entry the pop-up the player's sect state asks for (the
// first choice, the processed quit, the pushed-out notice, and the pending quit
// on top), and sends one request per action: joining (125, directly or by beating
// a member of a full sect, 126), quitting (127) and its undo (133), a sect's last
// 20 members (128, after result code 844 on any request) and its top members
// (129, one for the information, 150 for the top list). The replies' data is in
// CommData before the scene hears them (event 12001). Between a join fight's
// reply and its first result the scene observes the fight result notifications;
// its destructor removes every observer it registered, so a scene deleted during
// the fight is never called. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FightDefs.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class ExitGroupIng;
class ExitGroupPanel;
class ExitGroupWarning;
class GroupFullPanel;
class GroupInfoPanel;
class PreSelectGroup;
class PreSelectGroup2;
class PvpGroupItem;
class ScrollListMoveIn;
class TopNPanel;

class PvpRankSelectScene : public SceneBase {
public:
    static constexpr int kStudioScene = 323;
    static constexpr int kListBase = 1;
    // Layer 1: the back control and the frame drawn over the list.
    static constexpr int kBackSprite = 0;
    static constexpr int kFrameSprite = 1;
    static constexpr int kTagFaq = 3;
    static constexpr int kFaqPanel = 9;
    static constexpr int kCodeSectFull = 844;
    static constexpr int kLastUserCount = 20;
    static constexpr int kInfoTopCount = 1;
    static constexpr int kTopListCount = 150;
    static constexpr int kBackToHub = -1;
    static constexpr const char* kFightWin = "FIGHT_RESULT_WIN";
    static constexpr const char* kFightLoss = "FIGHT_RESULT_LOSS";

    explicit PvpRankSelectScene(CProject* project);
    ~PvpRankSelectScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    // Removes and deletes every tile.
    void clearList();
    void onRequestTopUser(int32_t sectId, int32_t count);
    void onRequestJoinByPk(int32_t sectId, int32_t rank);
    void onRequestJoinGroup(int32_t sectId);
    void onRequestExitGroup(int32_t sectId);
    void onRequestUndoExitGroup(int32_t sectId);
    void onRequestLastUser(int32_t sectId, int32_t count);
    // The quit confirmation, or the pending quit's warning while one is pending.
    void showExitGroupPanel();
    void returnFromFightWin(void* payload);
    void returnFromFightLoss(void* payload);

    // Quit time minus server now, in 64 bits: a quit is pending while it is 1 or more.
    int64_t quitRemaining() const;
    bool quitPending() const { return quitRemaining() >= 1; }

    ScrollListMoveIn* m_pGroupList = nullptr;
    std::vector<PvpGroupItem*> m_vTiles; // owned, in table order
    GroupInfoPanel* m_pGroupInfoPanel = nullptr;
    GroupFullPanel* m_pGroupFullPanel = nullptr;
    ExitGroupPanel* m_pExitGroupPanel = nullptr;
    PreSelectGroup* m_pPreSelectGroup = nullptr;
    PreSelectGroup2* m_pPreSelectGroup2 = nullptr;
    ExitGroupIng* m_pExitGroupIng = nullptr;
    ExitGroupWarning* m_pExitGroupWarning = nullptr;
    TopNPanel* m_pTopNPanel = nullptr;
    CSprite* m_pBackButton = nullptr;
    CSprite* m_pFrame = nullptr;
    // The back control's mode (arg2 of the last showMap), not the base's back-key mode.
    int32_t m_nBackMode = 0;
    int32_t m_nTopUserCount = 0;
    tag_FightPara m_stFightPara;

private:
    void buildTiles();
    void showSectState();
    // The pop-ups' buttons; true when the click was one of theirs.
    bool popupAction(int type, Component* panel);
    void tileClicked(int32_t sectId);
    void enterGroup(int32_t sectId);
    void showContest(int32_t sectId);
    void startJoinFight();
    void stopObservingFight();
    // White text with the sect's name in green, 2 s.
    void joinedToast(int32_t sectId);
    std::string sectName(int32_t sectId) const;
    void requestSect(int cmd, int32_t sectId);
};

} // namespace tessel
