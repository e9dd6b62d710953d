// CNewHomeScene: the home hub (scene 20006), the screen the player returns to
// between features. Built from studio scene 9: the profile bar, the team bar
// and slider, one button per feature with its notice dot, the collection
// window, the tournament icon, the more button with its fold-out panel, two
// speakers over the chat entry, and a background that follows the local time
// of the server clock. Every show sends the home's guarded requests, sets the
// dots and lock looks, and runs the story and first-visit checks; replies that
// reach the root arrive through execute. The tutorial's main guide derives from
// it. The sources are split by concern: construction and show (this file's
// .cpp), buttons, dots, stories, requests and replies. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"
#include "SettingPanelHost.h"

namespace ORVL {
struct TAwardCF;
struct TStoryGroupCF;
} // namespace ORVL

namespace tessel {

class CAction;
class CCollectionBase;
class CCollectionCard;
class CCollectionLoginAward;
class CCollectionSevenTask;
class CCollectionWin;
class CCollectionWonderActive;
class CCommAwardPanel;
class CCommonGoToTipPanel;
class CHomeMorePanel;
class CHomePetListBar;
class CPersonInfoPanel;
class CPetSliderComponent;
class CSprite;
class CSymposiumHomeIcon;
class CWeekMonthPanel;
class ChatRoomPanel;
class ExchangePanel;
class HomeTrigStoryPlay;
class OffLineExpPanel;
class ScrollMsgPanel;
struct TTransNotify;
class SettingPanel;
class UserProfileBar;

enum HomeBgType : int32_t { HOME_BG_DEFAULT = 0, HOME_BG_GUIDE = 1 };

class CNewHomeScene : public SceneBase, public SettingPanelHost {
public:
    static const int kStudioScene = 9;

    explicit CNewHomeScene(CProject* project);
    ~CNewHomeScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    void draw() override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // The background for the current time; the argument is not read.
    virtual void setHomeBg(HomeBgType type = HOME_BG_DEFAULT);

    // ---- construction and panels (CNewHomeScene.cpp)
    void createPetSlider();
    void reAppendBtn();
    void createCollection();
    void initGeneralTeam();
    void createSpeakerAction();
    void hideSpeakerAction();
    void showMorePanel();
    void hideMorePanel();
    bool isMorePanelOpen();
    void showSettingPanel();
    void showExchangePanel() override;
    void showChatPopPanel();
    void showWeekMonthPanel();
    void showMsgPanel() override;
    void showPersonInfoPanel();

    // ---- buttons (CNewHomeButtons.cpp)
    bool gotoShopItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoPvpItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoLeagueItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoChuangDangItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoBagItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoBeautyLoverItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoGroupBookItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoJiangHuItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoGeneralItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoDayTaskItemAction(XAPPNode* source, XAPPNode* item);
    bool openMysteryShopItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoFirstInChargeItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoCostItemGetAwardItemAction(XAPPNode* source, XAPPNode* item);
    bool openCollectionItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoMorePanel(XAPPNode* source, XAPPNode* item);
    bool gotoSymposiumItemAction(XAPPNode* source, XAPPNode* item);
    bool openChatSpeaker(XAPPNode* source, XAPPNode* item);
    bool gotoSevenDayTaskItemAction(XAPPNode* source, XAPPNode* item);
    bool getMoneyOrBuyCardItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoWonderfulActiveItemAction(XAPPNode* source, XAPPNode* item);
    bool openLoginAwardItemAction(XAPPNode* source, XAPPNode* item);
    void petSliderSelAction(Component* figure);
    void homePetItemAction(XAPPNode* item);
    void updateSelPet(int index);
    void updateLockStatus();
    void checkHeroPveStatus();
    void gotoHeroPve();

    // ---- dots and first-visit panels (CNewHomeTips.cpp)
    void updateIconTipStateWhenShow();
    void updateShowOrHideIcon();
    int32_t checkMysteryShopNeedTip();
    static int32_t checkWonderfulActiveNeedTip();
    int32_t checkDayTaskNeedTip();
    int32_t checkChuangDangNeedTip();
    static int32_t checkLoverNeedTip();
    int32_t checkBagNeedTip();
    int32_t checkGroupSectNeedTip();
    static int32_t checkCollectionNeedTip();
    int32_t updateIconTipPvpState();
    void updateJiangHuLook();
    void updateChuangDangLook();
    void showPrivateMsgTip();
    void initSymposiumState();
    void showSymposiumTipPanel(ESceneIndex index);
    void checkSymposiumTip();

    // ---- stories (CNewHomeStory.cpp)
    void setStoryStatus();
    int32_t finishPassMapGuide();
    void continueMapGuide();

    // ---- requests and replies (CNewHomeRequests.cpp)
    void requestHasJoinWuLin();
    void genrequestNewAchi();
    void refreshLimitGift();
    void sendSeventTaskRequest();
    void sendNormalTaskRequest();
    void checkNeedRefreshMysteryShop();
    void queryMysteryShop();
    void sendGetOfflieGift(int choice);
    void sendGetMyLeague();
    void sendAddMoney();
    void sendSetGuideID();
    void sendGetVipCardMoney();
    void doAddErrorError();
    void doSetGuideIDError();
    void showVipGetMoney(const std::vector<ORVL::TAwardCF>& awards);

    // Members in the order the screen's description gives them.
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nShowMode = -1;
    int32_t m_nStoryArg = 0;
    int32_t m_nStoryStep = 0;
    ScrollMsgPanel* m_pScrollMsgPanel = nullptr;
    OffLineExpPanel* m_pOffLineExpPanel = nullptr;
    int32_t m_nRetryCount = 0;
    CAction* m_pMysteryShopTip = nullptr;
    CAction* m_pCollectionTip = nullptr;
    CAction* m_pDayTaskTip = nullptr;
    CAction* m_pChuangDangTip = nullptr;
    CAction* m_pBeautyTip = nullptr;
    CAction* m_pBagTip = nullptr;
    CAction* m_pGroupBookTip = nullptr;
    CAction* m_pMoreTip = nullptr;
    CAction* m_pFirstChargeTip = nullptr;
    CAction* m_pGeneralTip = nullptr;
    CAction* m_pShopTip = nullptr;
    CAction* m_pPvpTip = nullptr;
    CSprite* m_pJiangHuLock = nullptr;
    UserProfileBar* m_pUserProfileBar = nullptr;
    CHomePetListBar* m_pPetListBar = nullptr;
    int32_t m_nSelectedTeamIndex = 0;
    CPetSliderComponent* m_pPetSlider = nullptr;
    SettingPanel* m_pSettingPanel = nullptr;
    CPersonInfoPanel* m_pPersonInfoPanel = nullptr;
    ChatRoomPanel* m_pChatRoomPanel = nullptr;
    CWeekMonthPanel* m_pWeekMonthPanel = nullptr;
    ExchangePanel* m_pExchangePanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CHomeMorePanel* m_pMorePanel = nullptr;
    Component* m_pMaskLayer = nullptr;
    CSprite* m_pBgEffect = nullptr;
    CSprite* m_pMoreButtonBack = nullptr;
    CSprite* m_pMoreButton = nullptr;
    CSprite* m_pMoreButtonIcon = nullptr;
    CSprite* m_pSpeakerLeft = nullptr;
    CSprite* m_pSpeakerRight = nullptr;
    CAction* m_pPrivateMsgTip = nullptr;
    CSymposiumHomeIcon* m_pSymposiumIcon = nullptr;
    CCommonGoToTipPanel* m_pGoToTipPanel = nullptr;
    CCollectionWin* m_pCollectionWin = nullptr;
    CCollectionSevenTask* m_pSevenTaskIcon = nullptr;
    CCollectionCard* m_pCardIcon = nullptr;
    CCollectionWonderActive* m_pWonderActiveIcon = nullptr;
    CCollectionLoginAward* m_pLoginAwardIcon = nullptr;
    int32_t m_nLastMysteryShopQuery = 0;
    static bool m_bHasRequestWuLinState;

    // Not in the description: the chat entry, the game-centre sprite (when the
    // platform has one) and the flags of the once-per-login tournament tip.
    CSprite* m_pChatEntry = nullptr;
    CABase* m_pGameCenter = nullptr;
    // The hero-PvE jump was scheduled by the latest show (for the next action update).
    bool m_bHeroPvePending = false;
    // Set while the scene is being destroyed: a closing pop-up then starts nothing
    // (the player model may already be gone at shutdown).
    bool m_bDestroying = false;

    // The scene's sprite of that index (layer 1), or null.
    CABase* sceneSprite(int index);
    // Layout base n of layer 0, or null.
    CABase* layoutBase(int n);

private:
    // ---- storyEndNotify's steps: a story played again from its first line, and the ends of
    // the upgrade and beauty guides' stories (CNewHomeStory.cpp)
    void playStoryAgain(int arg);
    void storyEndOfUpgrade(const ORVL::TStoryGroupCF& group);
    void storyEndOfBeautyGuide(int t);

    // ---- the replies execute hands on, one a command (CNewHomeRequests.cpp)
    void onReply(TTransNotify& notify);
    bool chatRoomOpen() const;
    void showMoreTipWhen(int needTip);
    void onChatReply(TTransNotify* notify);
    void onJuZhenReply(int code);
    void onSetGuideIdReply(int code);
    void onAddItemReply(int code);
    void onAllAchiReply();
    void onOfflineExpReply(int code);
    void onVipCardMoneyReply(int code);
    void onActiveCodeReply(int code);
    void onMyLeagueReply(int code);
    void onTransferFailed(TTransNotify& notify);

    CAction* makeTip(int x, int y, int priority = 0);
    // reAppendBtn's steps: the cornucopia's sprite taken out of the layout, and the more
    // button with its back and icon.
    void takeCornucopiaSprite();
    void appendMoreButton();
    void placeDots();
    void destroyPanel(Component*& panel);
};

} // namespace tessel
