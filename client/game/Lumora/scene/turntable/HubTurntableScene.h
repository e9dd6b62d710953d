// HubTurntableScene: what the events hub's two lottery wheels share, the consume
// turntable (TurntableScene2, hub page 3) and the charge turntable
// (ChargeTurntableScene, page 4); a layout table gives every difference. The
// page shows the current activity's draw period, price, draws and progress,
// lays up to eight prize cells on the ring, asks for the charge record (237)
// when shown and the draw (240 or 255) on its buttons, both bound to the hub
// with its waiting indicator. A single draw runs a marker round the ring under
// the hub's input lock until it stops on the prize the server chose, plays a
// landing effect and shows the result panel; ten draws list their awards. The
// winners' messages (96) are reloaded every 20 s. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
struct TConsumeActiveGiftCF;
} // namespace ORVL

namespace tessel {

class CABase;
class CAction;
class CCommAwardPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CSprite;
class EnergyBar;
class EquipInfoPanel;
class IBeautyPopPanel;
class ImageText;
class List;
class StringItem;

// Where each turntable's elements stand and what it reads and sends.
struct HubTurntableLayout {
    bool charge;     // the charge turntable's tables, record fields and draw command
    int studioScene; // the page's studio scene
    int dateElement; // layout 0 elements
    int limitElement;
    int costElement;
    int drawCountElement;
    int barElement;
    int msgListElement;
    int firstSlotElement; // slots 0 to 7 follow in order
    int stateSprite;
    int noticeElement;    // layer 1
    bool tenDrawFollows;  // sprite 3's look follows whether a draw is possible
    bool awardPanelOnHub; // the ten-draw award panel's owner: the hub, else the page
    int drawCommand;
    const char* seenKey; // the local marker of a zone that saw the page
};

// The current activity row of either turntable, copied out of its table.
struct HubTurntableRow {
    int32_t activeId = 0;
    int32_t drawStart = 0;
    int32_t drawEnd = 0;
    int32_t openTime = 0;
    int32_t closeTime = 0;
    int32_t unitAmount = 0;
    int32_t unitDraws = 0;
};

class HubTurntableScene : public SceneBase {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kOpenSprite = 0;
    static constexpr int kPeriodSprite = 1;
    static constexpr int kOneDrawSprite = 2;
    static constexpr int kTenDrawSprite = 3;
    static constexpr int kMsgWidthElement = 3;
    static constexpr int kMarkerObject = 1091;
    static constexpr int kEffectObject = 737;
    static constexpr int kDigitsObject = 1054;
    static constexpr int kBarObject = 1661;
    static constexpr int kEffectDx = 15;
    static constexpr int kEffectDy = 10;
    static constexpr int kFastSteps = 25;
    static constexpr int kAwardPanelTitle = 7;
    static constexpr int kMsgFont = 18;
    static constexpr int kBarValueFont = 16;
    static constexpr float kMsgSeconds = 20.0f;
    // The winners' messages this page lists: title templates of kind 481 on channel 14.
    static constexpr int32_t kMsgKind = 481;
    static constexpr int16_t kMsgChannel = 14;

    ~HubTurntableScene() override;

    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    // Swallowed while the hub's input lock is held.
    bool keyPressed(int key) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    // The landing effect's end: the result panel and a message load.
    void NotifyActionEnd(Component* c) override;

    // The wheel and its labels from the configuration and the charge record.
    void loadInfo();
    void onRequestLottery(int32_t times);
    void onRequestRefreshChargeInfo();
    // Starts the marker towards m_nTargetSlot, or toasts "DesPos error" when that is off the ring.
    void runTable();
    void moveFlagCallback(float dt);
    void moveFlagEnd();
    // A prize cell's tap: its detail pop-up on the hub; nothing for another node.
    bool processSelItem(XAPPNode* source, XAPPNode* target);
    void clear();
    void loadMsgCallBack(float dt);
    void reSetMsg();
    void updataMsg();
    void clearMsgList();

    // The first row of the page's table whose display window holds now.
    bool currentRow(HubTurntableRow& row) const;
    // Price and draws in 64 bits; a divisor of 0 gives 0 with one log line.
    int32_t costPerDraw(const HubTurntableRow& row) const;
    int32_t drawsEarned(const HubTurntableRow& row, int32_t total) const;
    const ORVL::TConsumeActiveGiftCF& wonGift() const { return *m_pWonGift; }

    const HubTurntableLayout m_stLayout;
    SceneBase* m_pHubScene;
    std::vector<CABase*> m_vSlotAnchors;
    CSprite* m_pMarker = nullptr;
    int32_t m_nCurSlot = 0;
    int32_t m_nTargetSlot = -1;
    float m_fElapsed = 0.0f;
    float m_fStepInterval = 0.0f;
    int32_t m_nFastSteps = 0;
    CAction* m_pEffect = nullptr;
    Component* m_pResultPanel = nullptr;
    std::vector<Component*> m_vPrizeCells;
    std::vector<ORVL::TConsumeActiveGiftCF> m_vGifts;
    std::vector<std::string> m_vMsgTexts;
    List* m_pMsgList = nullptr;
    bool m_bCanDraw = true;
    StringItem* m_pDateText = nullptr;
    StringItem* m_pLimitText = nullptr;
    StringItem* m_pCostText = nullptr;
    ImageText* m_pDrawCountText = nullptr;
    EnergyBar* m_pProgressBar = nullptr;
    CSprite* m_pStateSprite = nullptr;
    CSprite* m_pPeriodSprite = nullptr;
    int32_t m_nNeedForNextDraw = 0;
    int32_t m_nDrawTimes = 1;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    IBeautyPopPanel* m_pBeautyPanel = nullptr; // made by the beauty feature's maker

protected:
    HubTurntableScene(SceneBase* hub, CProject* project, const HubTurntableLayout& layout);
    // Run by the derived constructor, once its cell and panel classes can be made.
    void build();

    // The cell and result panel classes are each turntable's own.
    virtual Component* newPrizeCell(const ORVL::TConsumeActiveGiftCF& gift) = 0;
    // The cell's real award, or null when the node is not a prize cell of this page.
    virtual const ORVL::TAwardCF* prizeCellAward(XAPPNode* node) const = 0;
    virtual Component* newResultPanel(SceneBase* hub) = 0;
    virtual void showResultPanel(const ORVL::TConsumeActiveGiftCF& gift, int32_t need) = 0;
    virtual void hideResultPanel() = 0;

private:
    void buildLabels();
    void buildSpin();
    void showClosedPeriod();
    void showOpenPeriod(const HubTurntableRow& row, int32_t cost);
    void styleDrawButtons();
    void onDrawReply();
    void afterResult();
    void onReply(int cmd, int code);
    void showDetail(const ORVL::TAwardCF& award);
    CSprite* sceneSprite(int type);
    CABase* layoutElement(int layer, int element);

    std::unique_ptr<ORVL::TConsumeActiveGiftCF> m_pWonGift;
};

} // namespace tessel
