// PetMainScene: the team formation screen (scene 20012), drawn from studio
// scene 76. It shows one position of a fighting team at a time: the general's
// figure, name, type, level, power and grade, five equipment slots, the beauty
// slot, six skill slots and a list of information rows; the team list beside it
// chooses the position. The team shown is CommData.m_stTeamAllInfo: the own team
// (copied from the login data on every refresh, editable) or another player's
// team handed over in the scene parameters (read only).
//
// Files: PetMainScene.cpp (construction, entry, refresh of a position),
// PetMainSceneStatus.cpp (status lines, event banner, hint marks) and
// PetMainSceneActions.cpp (clicks, dialog values and request replies).
// The tutorial scene derives from this one, so its operations stay virtual or
// protected-reachable. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CGeneralInfoPanel.h"
#include "CommData.h"
#include "SceneBase.h"
#include "ogeometry.h"

namespace ORVL {
struct TStoryGroupCF;
}

namespace tessel {

class AllSkillPanel;
class BeautyInfoPanel;
class BookSkillPanel;
class BookSkillUnlockPanel;
class CABase;
class CAction;
class CSprite;
class EquipInfoPanel;
class FightTeamPanel;
class List;
class NumEffect;
class OffLineTeamPanel;
class SetPetTeamPanel;
class StringItem;
class TrigStoryPlay;
struct TTransNotify;
class UpgradeResultPanel;
class XAPPNode;

class PetMainScene : public SceneBase {
public:
    static constexpr int kStudioScene = 76;
    // Project objects the scene copies its pictures and marks from.
    static constexpr int kLockedSkillOverlay = 356;
    static constexpr int kBeautyPicture = 493;
    static constexpr int kSkillPicture = 528;
    static constexpr int kEquipPicture = 531;
    static constexpr int kLevelBar = 587;
    static constexpr int kStrongWayMark = 741;
    static constexpr int kOwnBeautyMark = 1002;
    static constexpr int kOwnEquipMark = 1004;
    static constexpr int kAddMark = 1128;
    static constexpr int kLvExpHeader = 1485;
    static constexpr int kGeniusHeader = 1486;
    static constexpr int kChnlHeader = 1487;
    static constexpr int kClassUpHeader = 1488;
    static constexpr int kHeroGeniusHeader = 1489;
    static constexpr int kLevelBadge = 1528;
    static constexpr int kGradeSprite = 1529;
    static constexpr int kGuideArrow = 1757;
    static constexpr int kGuideMark = 1796;
    // Dialog values of this screen.
    static constexpr int kDlgDismissOk = 11000;
    static constexpr int kDlgPonyRoll = 11002;
    static constexpr int kDlgDismissCancel = 11003;
    static constexpr int kDlgSoul = 11007;
    static constexpr int kDlgRemoveFriendOk = 11015;
    static constexpr int kDlgRemoveFriendCancel = 11016;

    explicit PetMainScene(CProject* project);
    ~PetMainScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // Shows team position index (0-based); the team list calls it on a focus.
    void refresh(int index);
    // General widgets (true) or the empty-position hint (false).
    void setSceneComponentVisible(bool visible);
    // Rebuilds the information rows; scrollTo > 0 brings row scrollTo - 1 to the top.
    void refreshPetInfoList(const ORVL::TGeneralInfo& general, int scrollTo);
    // Places the change and cultivate buttons for the general shown.
    void processNaturePet(int petId);
    // Puts the six skill slot sprites back on their rectangles.
    void setSkillPosition(bool);
    // Empties the generals, beauties, equipment and substitutes of the shown team.
    void resetTeamAllInfo();
    // The fight order pop-up for the battle team.
    void showSetTeamPanel();
    void clearResource();
    void clearPetList();
    // Deletes the rows taken out by the previous clearPetList.
    void clearTmpList();

    // Clicks (PetMainSceneActions.cpp).
    void doEquipAction(int kind);
    void doBeautyAction();
    void doBookSkillAction(int index, bool isOwnHero);
    bool getEquipmentInfo(int kind, ORVL::TEquipmentInfo& out);
    void showNoGeneralDialog();
    void showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& general,
                              CGeneralInfoPanel::GeneralInfoPanelType type, std::map<std::string, std::string>& extras,
                              CGeneralInfoPanel::GeneralInfoPanelBtnType btnType, bool toSecondRow);
    // The innate skills pop-up of a general other than the own hero.
    void showAllSkillPanel();
    // Command 215 for the selected position.
    void sendOneKeyEquipRequest();

    // Status lines and event banner (PetMainSceneStatus.cpp).
    void showOwnStatus();
    std::string getMapAndPos(const std::string& code);
    void refreshActive();
    bool gotoAcitve(XAPPNode* source, XAPPNode* item);

    // Hint marks (PetMainSceneStatus.cpp).
    void processGuideAction();
    CAction* genOneGuideAction(bool canPlace, bool better);
    void clearGuideAction();

    // The shown position's general, when one is placed there.
    bool currentGeneral(ORVL::TGeneralInfo& out) const;
    // Layout base (layer 0) or sprite (layer 1) of scene 76, or null (logged)
    // when the project lacks it.
    CABase* layerObject(int layer, int id);
    // A skill picture (action of object 528) on skill rectangle rect, with the
    // not-learned overlay when asked.
    void addSkillPicture(int action, int rect, bool overlay);

    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    int32_t m_nCurPetId = 0;
    int32_t m_nSelIndex = 0;
    BookSkillPanel* m_pBookSkillPanel = nullptr;
    FightTeamPanel* m_pFightTeamPanel = nullptr;
    StringItem* m_pHintLabel = nullptr;
    StringItem* m_pPowerKeyLabel = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    CABase* m_pTypeIcon = nullptr;
    CAction* m_pPetFigure = nullptr;
    CABase* m_pHeroArea = nullptr;
    std::vector<CAction*> m_vPictures;
    std::vector<CABase*> m_vEquipSlots;
    std::vector<StringItem*> m_vEquipLevelLabels;
    std::vector<CAction*> m_vEquipLevelBars;
    std::vector<CAction*> m_vSkillPictures;
    std::vector<orect> m_vSkillRects;
    CAction* m_pLevelBadge = nullptr;
    CSprite* m_pGradeSprite = nullptr;
    // 0 own team; 1 a friend's team; 2 and 3 another player's team (3 sends its
    // friend request with the flag true).
    int32_t m_nViewMode = 0;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    AllSkillPanel* m_pAllSkillPanel = nullptr;
    SetPetTeamPanel* m_pSetPetTeamPanel = nullptr;
    BookSkillUnlockPanel* m_pBookSkillUnlockPanel = nullptr;
    BeautyInfoPanel* m_pBeautyInfoPanel = nullptr;
    OffLineTeamPanel* m_pOffLineTeamPanel = nullptr;
    bool m_bFriendRequestSent = false;
    StringItem* m_pStatusLabel = nullptr;
    StringItem* m_pSourceLabel = nullptr;
    CABase* m_pNormalPetSprite = nullptr;
    CABase* m_pFrameSprite = nullptr;
    std::vector<int16_t> m_vLearnedSkills;
    std::string m_sNick;
    List* m_pInfoList = nullptr;
    bool m_bLvExpOpen = false;
    bool m_bGeniusOpen = false;
    bool m_bChnlOpen = false;
    bool m_bClassUpOpen = false;
    std::vector<Component*> m_vRemovedRows;
    CAction* m_pGuideArrow = nullptr;
    int32_t m_nSwapPetId = 0;
    TrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryGroup = 0;
    int32_t m_nStoryStep = 0;
    UpgradeResultPanel* m_pNoGeneralPanel = nullptr;
    CAction* m_pStrongWayMark = nullptr;
    int32_t m_nStrongWayTeamIndex = 0;
    int32_t m_nStrongWayEquipSlot = 0; // equipment kind 1 to 5; 0 none
    CAction* m_pAddMark = nullptr;
    bool m_bShowAddMark = true;
    NumEffect* m_pNumEffect = nullptr;
    std::vector<CAction*> m_vGuideActions;
    StringItem* m_pEventLabel = nullptr;
    CABase* m_pEventButton = nullptr;

    // What extra points at when this screen opens another one: the target copies
    // what it keeps during the switch, so these only live as long as the scene.
    int32_t m_nPetListExtra = 0;               // 20013: 0 for a free position, else the star
    ORVL::TEquipmentInfo m_stEquipChangeExtra; // 20020: an empty piece
    ORVL::THotDataInfo m_stFriendHotData;      // 20046: the viewed player's hot data
    std::string m_sFriendRequestText;          // 20040: the confirmation text

private:
    // The steps of the constructor.
    void initFigureArea();
    void initEquipSlots();
    void initSkillRects();
    void initLabels();
    void initPanels();
    void initMarks();
    void initEventBanner();
    // The steps of refresh: the own team copied for position index, the figure placed
    // and clickable, an empty position or a general's.
    void readOwnTeam(int index);
    void placeFigure();
    void showEmptyPosition(int index);
    void showGeneral(int index);
    void showEquipment(int index, int32_t petId);
    void showBeauty(int index, int32_t petId);
    // species: null when the general's species is not configured.
    void showSkillsAndBooks(const ORVL::TGeneralInfo& general, const ORVL::TSpeciesInfoCF* species);
    // The steps of processGuideAction (PetMainSceneStatus.cpp).
    void showGuideArrow(const ORVL::TGeneralInfo& general, bool ownHero);
    void addBeautyGuideMark();
    void addEquipGuideMarks();
    void addBookGuideMarks(const ORVL::TGeneralInfo& general, bool ownHero);
    // The steps of itemAction and execute (PetMainSceneActions.cpp).
    const ORVL::TGeneralInfo* shownGeneral() const;
    bool figureAction(int value);
    void emptyPositionAction();
    void showFigureInfo(const ORVL::TGeneralInfo& general, bool toSecondRow);
    void backAction();
    bool spriteAction(int id);
    void changeAction(bool ownHero);
    bool rowAction(Component* row, int id);
    bool noGeneralAction(int id);
    void dialogAction(int value);
    bool replyAction(TTransNotify& notify);
    void friendReply();
};

} // namespace tessel
