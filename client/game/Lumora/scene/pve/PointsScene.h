// PointsScene: the stage road (scene 20049), one campaign map shown as a road of
// stages. Built on studio scene 31, whose own picture stays hidden: the scene
// shows only what it makes or re-parents, namely the road view (PveMap) with
// its road points (PointPanel), the profile bar, the map name, the previous and
// next map buttons, the world map, beauty and team buttons with their notice
// dots, the star boxes, the new beauty row and the task row. Entering reads the
// player's map records the world map fetched; the map buttons send the enter-map
// request (command 7) themselves. A tap on an open stage opens the fight entry
// panel. Stories run on the scene's MapNormalLevelTrigStoryPlay. Main thread only.
//
// Replies arrive through execute (PointsSceneReplies.cpp): they refresh the road,
// open its panels and start the battle, whose end comes back as the fight
// notices. Stories ask isStoryTrig and end in storyEndNotify, which drive the
// tutorial and its tasks (PointsSceneStory.cpp).
//
// The tutorial's side (PointsSceneGuide.cpp): the guide step doPveLvlGuide and
// the reports of map 1's first two fights, built on the client.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "CampaignMsg.h"
#include "CommData.h"
#include "FightDefs.h"
#include "PveRoadPanels.h"
#include "SceneBase.h"

namespace tessel {

class AddFriendPanel;
class CAction;
class CAddItemPanel;
class CCommAwardPanel;
class CPersonInfoPanel;
class CPveNextSectionTip;
class CRankEventPanel;
class CSprite;
class CTaskInfoPanel;
class FightDetailNewPanel;
class GNOpenMsg;
class MapAwardItem;
class MapAwardPanel;
class MapNormalLevelTrigStoryPlay;
class MapStory;
class NewBeautyItem;
class PointPanel;
class PonyRollPopPanel;
class PreTurntabPanle;
class PveMap;
class PveStoryPanle;
class SetPetTeamPanel;
class StarAwardPanel;
class StringItem;
class TaskItem;
class UserProfileBar;
class XAPPobject;
struct TTransNotify;

class PointsScene : public SceneBase, public MapAwardOwner {
public:
    static constexpr int kStudioScene = 31;
    static constexpr int kRoadSceneBase = 31; // the road's studio scene is TPveMapCF tag 1 + this
    static constexpr int kPrevMapSprite = 423;
    static constexpr int kNextMapSprite = 424;
    static constexpr int kDotSprite = 1757;
    static constexpr int kTaskAnimSprite = 1126;
    static constexpr int kPreviewSprite = 1104;
    static constexpr int kStarPanelShift = 670;
    static constexpr const char* kSetPetTeam = "PVE_SET_PETTEAM";
    static constexpr const char* kFightWin = "FIGHT_RESULT_WIN";
    static constexpr const char* kFightLoss = "FIGHT_RESULT_LOSS";
    static constexpr const char* kMoveTop = "MOVEMAP2TOP";
    static constexpr const char* kMoveBottom = "MOVEMAP2BOTTOM";
    static constexpr int kGuideAnimSprite = 1924;

    explicit PointsScene(CProject* project);
    ~PointsScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    bool keyPressed(int key) override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    // Events 12009, 12002 and 12001; 1 where a reply or failure rule says so.
    bool execute(int event, void* payload) override;
    void notifyPopComponentRemoved(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    bool isStoryTrig(int type, int code) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    void returnFromFightWin(void*);
    void returnFromFightLoss(void*);
    void moveMapToTopDone(void*);
    void moveMapToBottomDone(void*);
    void sendGetPrestigeRequest();
    void startGetAwardStory();
    void showStoryAnim(int index);
    int getTaskId(int type, int code);
    // 0 no entry, 1 active, 2 finished.
    int getTaskStatus(int type, int code);
    void startNewTask(int taskId);
    void endFinishTask(int taskId);
    void sendSelMasterRequest(int masterId);
    void doSetBeauty();
    bool isFirstFight(int code);
    void setPveLvlGuideId();
    // The reports of map 1's stages 1 and 2, written into CommData.m_stPkReport.
    void buildPKData1();
    void buildPKData2();

    void refresh();
    void clearResource();
    void initMap();
    void setLvlInfo();
    void addBtns(const std::map<int32_t, ORVL::TPveMapDb>& records);

    void showFightPanel(int lvlId);
    void showSetTeamPanel(void* object);
    int32_t getFightBg(int mapId, int lvlId);
    void setFightCanBeSkiped(bool canSkip);
    // The map award panel's hook when its shuffled cards are back: nothing here.
    void reSetEnd(float) override {}

    void showGNOpenMsg(int featureId, int arg);
    bool gongnengOpenAct(XAPPNode* source, XAPPNode* item);
    bool gongnengOpenClose(XAPPNode* source, XAPPNode* item);
    void playPassMapSound();
    void showAddVitPanel();
    void onRequestBeauty();
    void showRankEventPanel();
    bool showPersonInfoPanel(XAPPNode* source, XAPPNode* item);
    void showNextSectionOpenTip();

    void showStartAwardPanel(int boxIndex, int state);
    void sendGetMapAwardRequest(int index);
    void showTaskItem(int taskId);
    void startMapAwardStory();
    bool passLvlGuide(bool show);
    void enterAwardGuide();
    // The tutorial's guide step of the shown map.
    void doPveLvlGuide();
    // Whether map mapId has a preview: action mapId - 1 of object 1104, at least 1 wide and high.
    bool hasMapPreview(int mapId);

    // The shown map's record, or null.
    const ORVL::TPveMapDb* mapRecord(int mapId);

    MapNormalLevelTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nMapId = -1;
    int32_t m_nProgress = 0;
    int32_t m_nFightLvlId = 0;
    bool m_bFirstFight = false;
    bool m_bMapCleared = false;
    bool m_bFightCanSkip = false;
    bool m_bNeedStarTip = false;
    int32_t m_nMapAwardIndex = 0;
    int32_t m_nStoryCode = -1;
    std::vector<PointPanel*> m_vPointPanels;
    std::vector<XAPPobject*> m_vRoadItems;
    PveMap* m_pPveMap = nullptr;
    FightDetailNewPanel* m_pFightDetailPanel = nullptr;
    UserProfileBar* m_pProfileBar = nullptr;
    MapAwardPanel* m_pMapAwardPanel = nullptr;
    MapStory* m_pMapStory = nullptr;
    SetPetTeamPanel* m_pSetPetTeamPanel = nullptr;
    AddFriendPanel* m_pAddFriendPanel = nullptr;
    TaskItem* m_pTaskItem = nullptr;
    CTaskInfoPanel* m_pTaskInfoPanel = nullptr;
    CAction* m_pTaskAnimIn = nullptr;
    CAction* m_pTaskAnimOut = nullptr;
    CAction* m_pGuideAnim = nullptr;
    StarAwardPanel* m_pStarAwardPanel = nullptr;
    CCommAwardPanel* m_pCommAwardPanel = nullptr;
    NewBeautyItem* m_pNewBeautyItem = nullptr;
    PonyRollPopPanel* m_pPonyRollPanel = nullptr;
    StringItem* m_pMapNameText = nullptr;
    CSprite* m_pPrevMapBtn = nullptr;
    CSprite* m_pNextMapBtn = nullptr;
    CSprite* m_pNextMapNewMark = nullptr;
    CAction* m_pTeamDot = nullptr;
    CAction* m_pBeautyDot = nullptr;
    GNOpenMsg* m_pGNOpenMsg = nullptr;
    CAddItemPanel* m_pAddVitPanel = nullptr;
    CRankEventPanel* m_pRankEventPanel = nullptr;
    CPersonInfoPanel* m_pPersonInfoPanel = nullptr;
    CPveNextSectionTip* m_pNextSectionTip = nullptr;
    PveStoryPanle* m_pStoryPanel = nullptr;
    PreTurntabPanle* m_pPreviewPanel = nullptr;

    // The layer-1 buttons the scene re-parents: world map (0), beauties (1),
    // the road's cover (4) and team (6).
    CSprite* m_pWorldMapBtn = nullptr;
    CSprite* m_pBeautyBtn = nullptr;
    CSprite* m_pRoadCover = nullptr;
    CSprite* m_pTeamBtn = nullptr;
    // Set while the road clears its pop-ups on hiding or going away.
    bool m_bClearingPopups = false;
    // The advice after a lost fight.
    TFailGuideParam m_stFailGuide;
    // What TScenePara.extra points at while the battle reads it: a member, so it
    // outlives the switch.
    tag_FightPara m_stFightPara;
    // The maps as they stood before a previous- or next-map request (7): the road
    // shows them until the reply, so a failed request puts them back.
    struct ShownMaps {
        int32_t mapId = 0;
        int32_t stageScreenMapId = 0;
        int32_t currentMapId = 0;
    };
    ShownMaps m_stMapsBeforeSwitch;
    bool m_bMapSwitchPending = false;

private:
    void initScene();
    CABase* layoutBase(int layer, int index);
    // A copy of the layer-1 element, placed where the element is; null when missing.
    CSprite* copyElement(int index);
    void onBeautyButton();
    // itemAction's steps: a tap on an item, the world map and previous map buttons, a stage
    // and a map award card.
    bool onItemTapped(Component* source, Component* item);
    void onWorldMapButton();
    void onPrevMap();
    void onStageTapped(PointPanel* point);
    void onMapAwardCard(MapAwardItem* card);
    // isStoryTrig's rules of maps 1 and 2 and of the Wudang book story.
    bool storyTrigOnMap1(int type, int code, const ORVL::TPveMapDb* record, bool boxOneTaken);
    bool storyTrigOnMap2(int type, int code, bool boxOneTaken);
    bool storyTrigWudangBook();
    // The meet pop-up of the beauty the road's new-beauty item names.
    void showNewBeautyPopup();
    void onNextMap();
    void startFight(PointPanel* point);
    ShownMaps shownMaps() const;
    // Asks for map m_nMapId; the road's maps go back to shown when the request fails.
    void enterMap(const ShownMaps& shown);
    void restoreShownMaps(const ShownMaps& shown);
    // The 12001 event of a reply with code 0, and of a failure.
    int onReply(TTransNotify& notify);
    int onReplyFailure(TTransNotify& notify);
    int startFightFromReply(TTransNotify& notify);
    // onReply's steps for the code-0 replies that do more than a line.
    void onStageAwardReply(TTransNotify& notify);
    void onMapAwardReply();
    void onSyncTeamReply();
    void onBeautyChangeReply();
    void onGuideStepReply();
    void onMapAwardRefreshReply();
    void onStarAwardReply(TTransNotify& notify);
    void showDialogValue(int value);
    void runFeatureChecks();
    // The tutorial animation of map 4 under the input lock, lowered at its end.
    void startGuideAnim();
    // The steps of storyEndNotify: a fight the story leads into, the map scrolled to
    // its bottom, the story panel hidden, and the ends of maps 1, 2 and 6.
    void storyFight(int stage);
    void storyMapToBottom();
    void hideStoryPanel();
    void storyEndOnMap1(const ORVL::TStoryGroupCF& group);
    void storyEndOnMap2(const ORVL::TStoryGroupCF& group);
    void storyEndOnMap6(const ORVL::TStoryGroupCF& group);
    void removeFightObservers();
    void showNextMapMark();
    // The record of the shown map, made empty when the player has none.
    ORVL::TPveMapDb& ownMapRecord();
};

} // namespace tessel
