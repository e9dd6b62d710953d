// FriendInteractScene (20045): the flirt with a beauty another player owns, on
// studio scene 181. The left strip lists the visited player's conquered, then
// met beauties; the middle shows the chosen one with her name, the visited
// player's nickname, the player's flirt points and the flirt button, and over her
// the rub panel (MolestPanel). The flirt button greets and sends 73; rubbing the
// progress to 0 sends 74, whose reply shows the awards and the charm toast. A
// guarded beauty breaks in with a guard fight at the panel's threshold (story 15,
// then the fight scene); a win (16) lets the rubbing go on, a loss (17) ends the
// flirt and goes back to the adventure hub. In guided mode (the hub's tutorial)
// stories 18 and 19 frame the flirt. Every outcome is the server's: replies
// update CommData first and refresh redraws from it. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "FightDefs.h"
#include "SceneBase.h"

namespace ORVL {
struct THotDataInfo;
struct TStoryGroupCF;
} // namespace ORVL

namespace tessel {

class BeautyListZone;
class CAction;
class CCommAwardPanel;
class CSprite;
class List;
class MolestPanel;
class PonyRollTrigStoryPlay;
class StringItem;

class FriendInteractScene : public SceneBase {
public:
    static constexpr int kStudioScene = 181;
    // Layer 0 elements.
    static constexpr int kPointsLabelBase = 1;
    static constexpr int kPointsBase = 2;
    static constexpr int kFlirtButtonBase = 3;
    static constexpr int kNickBase = 4;
    static constexpr int kListBase = 5;
    static constexpr int kPanelBase = 6;
    static constexpr int kBubbleBase = 7;
    static constexpr int kHeatBarBase = 8;
    static constexpr int kZoneBase = 9;
    // Layer 1 elements; 0, 2, 4 and 5 are sprites of these ids.
    static constexpr int kBackSprite = 0;
    static constexpr int kFrameBase = 1;
    static constexpr int kAddFriendSprite = 2;
    static constexpr int kHeatFrameBase = 3;
    static constexpr int kNextSprite = 4;
    static constexpr int kPrevSprite = 5;
    static constexpr int kNameBase = 7;
    // Project objects.
    static constexpr int kFlirtObject = 45;
    static constexpr int kFlirtButtonId = 45;
    static constexpr int kBubbleObject = 706;
    static constexpr int kHeatBarObject = 844;
    static constexpr int kOpenObject = 999;
    static constexpr int kOpenAction = 0;
    static constexpr int kHintAction = 1;
    // The icon's int value 1: the head picture object.
    static constexpr int kIconHeadObject = 493;
    // The flirt button's int value 0 once the beauty was flirted with today.
    static constexpr int kFlirtDoneToday = 2;
    // Stories of this scene (first trigger key among the beauty guide's groups).
    static constexpr int kStoryFightTalk = 15;
    static constexpr int kStoryFightWon = 16;
    static constexpr int kStoryFightLost = 17;
    static constexpr int kStoryGuidedStart = 18;
    static constexpr int kStoryGuidedEnd = 19;
    // Seconds after a lost guard fight during which the player counts as injured.
    static constexpr int64_t kInjurySeconds = 180;

    explicit FriendInteractScene(CProject* project);
    ~FriendInteractScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    // The opening animation ended.
    void NotifyActionEnd(Component* c) override;
    // True exactly when b is not 0.
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // The list, the chosen beauty's details and the friend arrows anew.
    void refresh();
    void initList();
    // The chosen beauty's name, nickname, points, flirt state and details; flag is
    // the tapped icon's flag, -1 from refresh.
    void setBeautyInfo(int flag);
    // The flirt button, the hint and the rub panel's state by the beauty's status.
    void setMolestState(int status);
    // The friend-play tab of the hub, not pushed; this scene is deleted.
    void backAction();

    // Called by the rub panel: the guard's talk before the fight (kind 0), after
    // a win (1) or a loss (other), and the end of the flirt.
    void FightTalk(int kind);
    void MolestEnd();
    // The guard fight: the fight scene with the flirt's report.
    void Fight();

    // 73, 74 (with or without the waiting indicator) and 75 for the friend at m_nFriendIndex.
    void sendDissoluteRequest();
    void sendDissoluteEndRequest(bool showWaiting);
    void sendFriendBeautyRequest();
    // The greeting bubble, one of four by a draw seeded with the clock.
    void openToast();
    void BeautyChat(const char* text);
    void showOpenAc();
    void startStory(int id);

    // The first of the guard fight's results; each stops both observations first.
    void onFightWin(void*);
    void onFightLoss(void*);

    List* m_pBeautyList = nullptr;
    StringItem* m_pBeautyName = nullptr;
    StringItem* m_pNickText = nullptr;
    StringItem* m_pPointsText = nullptr;
    StringItem* m_pPointsLabel = nullptr;
    CSprite* m_pHeatBar = nullptr;
    Component* m_pHeatBarFrame = nullptr;
    int32_t m_nBeautyId = 0;
    int32_t m_nFriendIndex = 0;
    MolestPanel* m_pMolestPanel = nullptr;
    CSprite* m_pBubbleBg = nullptr;
    CAction* m_pOpenAction = nullptr;
    CAction* m_pHintAction = nullptr;
    CSprite* m_pFlirtButton = nullptr;
    ORVL::THotDataInfo* m_pVisited = nullptr; // owned copy
    int32_t m_nRelation = 0;
    Component* m_pAddFriendButton = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    int32_t m_nListScrollY = 0;
    BeautyListZone* m_pBeautyZone = nullptr;
    bool m_bGuided = false;
    PonyRollTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryId = 0;
    bool m_bStoryStarting = false;
    // The trigger key of the story whose end ran last, cleared as a story starts:
    // a start sees whether its own story has ended at once.
    int32_t m_nStoryEnded = 0;
    // Read by the fight scene while it is shown.
    tag_FightPara m_stFightPara;
    // The friend requests' confirmation, read by that scene as it is shown.
    std::string m_sAddedText;

private:
    void initScene();
    // initScene's steps: the labels, the heat bar and pictures, and the back and flirt buttons.
    void buildLabels();
    void buildPictures(CProject* project);
    void buildButtons(CProject* project);
    void clearList();
    // The visited player's status of the beauty, 0 when she is not among them.
    int visitedStatus(int beautyId) const;
    // The flirt state with the visited player's beauty, -1 without an entry.
    int flirtState(int beautyId) const;
    bool injured() const;
    void stopFightObservers();
    void onFlirtButton();
    void onFlirtEnded();
    void showReplyError(int code);
    bool replyAction(int cmd, int code);
};

} // namespace tessel
