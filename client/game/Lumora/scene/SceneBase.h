// SceneBase: the base of every full screen of the game. It takes the player
// model, the request queue and the configuration store from the game's root
// once at construction, and gives each screen the same ground: request replies
// and dialog buttons arrive as events through execute(), the base dialogs (ok,
// ok/cancel, up-VIP, waiting) with their values, the back key in three modes, an
// input lock that swallows touches and keys, sounds and music that obey the
// player's settings, one newly reached achievement announced per event, and the
// pop-ups of the features above it (their makers installed at start-up) opened
// on first use. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CActionLayer.h"
#include "RollText.h"
#include "SceneIndex.h"
#include "ShellPanels.h"
#include "StudioWindow.h"
#include "TransferScreens.h"

namespace ORVL {
struct TStoryGroupCF;
}

namespace tessel {

class CommData;
class ConfigManager;
class ProtocolTransfer;
class StudioDialog;

// Events that reach a scene through execute(event, payload).
enum ESceneEvent : int32_t {
    EVENT_NET_REPLY = TransferScreens::kReplyEvent, // payload: TTransNotify*
    EVENT_DIALOG_BUTTON = 12002,  // payload: TDialogNotify*
    EVENT_ENERGY_BAR = 12004,     // payload: TEnergyBarNotify*
    EVENT_DIALOG_CONFIRM = 12009, // no payload
};

// Dialog values the base acts on; screens add values of their own.
enum EDialogValue : int32_t {
    DLG_NOTICE = TransferScreens::kNoticeDialog,
    DLG_RELOGIN = TransferScreens::kReloginDialog,
    DLG_EXIT_APP = 11005,
    DLG_EQUIP_FULL = 11028,
    DLG_LAYOUT_RESET = 11043,
    DLG_LAYOUT_RESET_CANCEL = 11044,
    DLG_LAYOUT_SAVE = 11045,
    DLG_LAYOUT_SAVE_CANCEL = 11046,
};

// What the back key does.
enum EBackMode : int32_t {
    BACK_MODE_HOME = 0,
    BACK_MODE_PREVIOUS = 1,
    BACK_MODE_QUIT = 2,
};

enum ROLLTEXTBARPOS : int32_t {
    ROLL_BAR_POS_SHORT = 0, // any value but 1
    ROLL_BAR_POS_BOTTOM = 1,
};

// Payload of EVENT_DIALOG_BUTTON: value is the dialog value; the rest go out as
// -1, -1, -1, 0, 0, 0 and are read by no one.
struct TDialogNotify {
    int32_t value = 0;
    int32_t reserved[6] = {-1, -1, -1, 0, 0, 0};
};

class SceneBase : public StudioWindow, public ActionStateChangeListener {
public:
    static const int kKeyBack = 4;
    static const int kDialogFontSize = 18;
    static const int kWaitingScene = 22;

    // The project is not used: subclasses load their own scene. Stops the
    // program when the root lacks the player model or the configuration store.
    explicit SceneBase(CProject* project);
    // Disposes the open ok, waiting and ok/cancel dialogs and deletes the panels.
    ~SceneBase() override;

    // Keeps para's return scene as the back target when it is a scene index.
    virtual void showMap(const TScenePara* para);
    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    // The story player's call for a guide step without a story.
    virtual void guideNotify(int step);
    // Whether a story may start on this screen now.
    virtual bool isStoryTrig(int a, int b);
    virtual void storyEndNotify(const ORVL::TStoryGroupCF& group);

    void handle(float dt) override;
    bool keyPressed(int key) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    // Dialogs; texts are GBK.
    void showOkDialog(const char* text, int value, int confirmCode);
    // A refused request: the server's text for code (else the code itself) as a
    // DLG_NOTICE ok dialog whose confirm button sends EVENT_DIALOG_CONFIRM.
    void showErrorDialog(int code);
    void showEquipFullOkDialog(const char* text, int value, int callerScene);
    void showOkCancelDialog(const char* text, int okValue, int cancelValue);
    void showUpVipDialog(const char* text, int value);
    // The request queue shows it with an empty text while a request is out.
    void showWaitingDialog(const char* text);
    void hideWaitingDialog();
    // The owner's recharge pop-up, made once by the installed maker (else the least form).
    void showRechargeDialog(IRechargePanel::ChargePanelTitleShowType type, const char* text, SceneBase* owner);

    void showEscortUpdatePanel(SceneBase* owner);
    void showCharmUpdatePanel(SceneBase* owner);
    void showFaqPanel(SceneBase* owner, FaqUrlTag tag);

    // Key 4 with no pop-up open.
    bool isBackKeyPressed(int key);
    // The stored back target, pushed, or back along the history without one.
    void defaultBackAction();

    // The roll message bar all screens share: made once (vertical, show priority 9,
    // 530 x 20 at the bottom, not focusable) and deleted at the root's shutdown,
    // which first takes it off every live screen (detachRollMsgBar): a screen's
    // destructor may still take children out of itself, and that walks the others.
    static void initRollMsgBar();
    static void detachRollMsgBar(Component& screen);
    static void destroyRollMsgBar();
    // Stores the settings and gives the shared bar its source at once; the bar must
    // exist (screens call it from their constructors).
    void setHasRollMsgBar(bool has, ROLLTEXTBARPOS pos, RollTYPE type);
    // Appends the shared bar at this screen's position when it has one (showNotify).
    void appendMsgBar();

    // Resource root + the root's sound path + name: music looped at 0.5 in the
    // background group, effects once at 1.0.
    void makeSound(std::string name, bool isMusic);
    // Stops every sound, then plays the music when the player has music on.
    void playMusic(std::string name);
    void playSound(std::string name);
    void playClickSound();

    // Pops one newly reached achievement and announces it as a tip.
    void processGetAchievement();
    void showInputSys() {}

    StudioDialog* m_pOkDialog = nullptr;
    StudioDialog* m_pWaitingDialog = nullptr;
    StudioDialog* m_pOkCancelDialog = nullptr;
    StudioDialog* m_pUpVipDialog = nullptr;
    IRechargePanel* m_pChargePanel = nullptr; // the installed maker's, else the least form
    EscortUpdatePanel* m_pEscortUpdatePanel = nullptr;
    ICharmUpdatePanel* m_pCharmUpdatePanel = nullptr; // the installed maker's, else the least form
    IFaqPanel* m_pFaqPanel = nullptr;                 // the installed maker's, else the least form
    int32_t m_nOkDialogValue = 0;
    int32_t m_nDialogValue = 0;
    int32_t m_nCancelDialogValue = 0;
    int32_t m_nBackMode = BACK_MODE_PREVIOUS;
    int32_t m_nBackTargetScene = 0;
    CommData* m_pCommData = nullptr;
    ProtocolTransfer* m_pProtocolTransfer = nullptr; // null until the request queue exists
    ConfigManager* m_pConfigManager = nullptr;
    int32_t m_nInputLockCount = 0;
    bool m_bHasRollMsgBar = false;
    int32_t m_nRollMsgBarPos = ROLL_BAR_POS_BOTTOM;
    int32_t m_nRollMsgBarType = ROLL_TYPE_WORLD;
    static RollText* sm_pRollMsgBar;

    // Called from every scene's destructor so that holders of scene pointers
    // (the request queue) drop them; one hook per owner.
    using DeletedHook = TransferScreens::DeletedHook;
    static void addDeletedHook(DeletedHook hook, void* owner);
    static void removeDeletedHook(void* owner);

private:
    // Takes the ok dialog's click; false when source is not one of its buttons.
    bool okDialogAction(Component* source);
    bool okCancelDialogAction(Component* source);
    bool upVipDialogAction(Component* source);
    // Disposes and forgets one dialog slot.
    static void disposeDialog(StudioDialog*& dialog);
    void sendDialogValue(int value);
};

} // namespace tessel
