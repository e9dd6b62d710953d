// VIPScene: the VIP screen (scene 20072) on studio scene 284, with two tabs:
// the privileges pages (VIPWin) and the charge offers (ChargeWin, with its
// banner). An offer tapped orders yuanBao through the SDK bridge
// (sdkDoChargeJNI); the server, never the SDK, says what was credited, so once
// the payment view closes ("SDK_CHARGE_NOTIFY") the scene asks for the VIP
// status (117) and the charge state (237) at once and then 11 more times, 3 s
// apart, while it is shown. Every successful reply redraws the balances, the
// VIP bar and text, the pages and the offers. The free VIP package of a page is
// bought with 81 and its contents shown in the award panel. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ChargeWin.h"
#include "SceneBase.h"

namespace tessel {

class BagDetail;
class CABase;
class CCommAwardPanel;
class CRandomChargePanel;
class CSprite;
class ChargeItem;
class ChargeWin;
class EnergyBar;
class Page;
class StringItem;
class VIPWin;
class XAPPNode;
struct TSdkNotify;

// Dialog values of the scene's own questions.
enum EVipDialogValue : int32_t {
    DLG_CHARGE_OTHER_AMOUNT = 11037,
    DLG_CHARGE_KEEP_AMOUNT = 11038,
};

extern const char kSdkChargeStart[];    // "SDK_CHARGE_START"
extern const char kSdkChargeCallback[]; // "SDK_CHARGE_CALLBACK"

class VIPScene : public SceneBase, public VipChargeOwner {
public:
    static constexpr int kStudioScene = 284;
    // Layout 0 elements.
    static constexpr int kVipWinPlace = 1;
    static constexpr int kVipBarPlace = 2;
    static constexpr int kNextLevelPlace = 3;
    static constexpr int kYuanBaoPlace = 6;
    static constexpr int kYuanBaoExtraPlace = 7;
    // Layout 1 elements.
    static constexpr int kVipLevelIcon = 0;
    static constexpr int kVipTabLayer = 2;
    static constexpr int kChargeTabLayer = 4;
    // Scene sprites and the tags of the two tab buttons.
    static constexpr int kTabSprite = 3;
    static constexpr int kChargeTabTag = 2;
    static constexpr int kVipTabTag = 4;
    // The tab header's frames.
    static constexpr int kVipTabFrame = 0;
    static constexpr int kChargeTabFrame = 1;
    // Project objects.
    static constexpr int kBackgroundObject = 251;
    static constexpr int kBackObject = 369;
    static constexpr int kBarBackObject = 407;
    static constexpr int kBarObject = 411;
    static constexpr int kBackX = 732;
    static constexpr int kBackY = 6;
    static constexpr int kChargeWinX = 0;
    static constexpr int kChargeWinY = 45;
    // The charge road's timers, in seconds, and the poll's repeat count (runs = repeats + 1).
    static constexpr float kChargeWaitSeconds = 3.0f;
    static constexpr float kPollSeconds = 3.0f;
    static constexpr unsigned int kPollRepeats = 10;
    // The SDK's outcome codes in "SDK_CHARGE_NOTIFY".
    static constexpr int32_t kChargeClosed = 2001;
    static constexpr int32_t kChargeDone = 2003;
    static constexpr int32_t kChargeRelogin = 2004;
    static constexpr int32_t kChargeSilent = 2005;
    // The platform whose second extra carries the SDK session.
    static constexpr int32_t kSessionPlatform = 1002;

    explicit VIPScene(CProject* project);
    ~VIPScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    // Redraws everything from the player model.
    void refresh();
    // The position of the page level's row in the VIP table, minus one (the
    // level-0 row has no page); 0 when no row has the level.
    int32_t getPageIndex() const;
    // The privileges tab, as a tap on its button selects it.
    void showVipScene() override;
    void showChargeTab();

    void gotoCharge(ChargeItem* item);
    void gotoCharge(int32_t amount);
    void sdkOrder(std::string orderId, std::string orderInfo, std::string extra, std::string extra2, int32_t amount);
    // "zoneid=<zone>&uin=<uid>".
    std::string getSDKPayCallback() const;
    // The second extra of a server order, by platform.
    std::string getSecondExtra() const;
    void showRandomChargePanel();

    // Callbacks of the privileges pages.
    void pageMoveEnd(Page* page);
    bool requestGetFreeAward(XAPPNode* node, XAPPNode* target);
    bool showAwardPanel(XAPPNode* node, XAPPNode* target);
    void showVipGiftPanel();

    // Timer and notification handlers.
    void showChargeWaiting(void* unused = nullptr);
    void chargeTimeOut(float dt);
    void refreshVipMoney(float dt);
    void sdkChargeSuccess(void* result);
    void sdkChargeCallBack(void* result);

    VIPWin* m_pVipWin = nullptr;
    ChargeWin* m_pChargeWin = nullptr;
    EnergyBar* m_pVipBar = nullptr;
    StringItem* m_pNextLevelText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pYuanBaoExtraText = nullptr;
    CABase* m_pVipLevelIcon = nullptr;
    CSprite* m_pTabSprite = nullptr;
    CABase* m_pVipTabLayer = nullptr;
    CABase* m_pChargeTabLayer = nullptr;
    CSprite* m_pBackButton = nullptr;
    BagDetail* m_pBagDetail = nullptr;
    CCommAwardPanel* m_pGiftAwardPanel = nullptr;
    CRandomChargePanel* m_pRandomChargePanel = nullptr;
    int32_t m_nPageIndex = 0;
    int32_t m_nVipPageLevel = 1;
    int32_t m_nChargeAmount = 0;

private:
    void buildScreen(CProject* project);
    void buildTexts();
    void selectTab(bool charge);
    void requestStatus(bool waiting);
    void showError(int32_t code);
    bool replyAction(int32_t cmd);
    void unscheduleAll();
    void requestFreeGift(int32_t level, bool free);
};

} // namespace tessel
