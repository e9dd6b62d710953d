// CMysteryShopScene (20091): the mystery shop, drawn from studio scene 435. It
// lists the server's slot-numbered offers of the profile (one CMysteryShopItem
// each, by slot), the ingots, mystic gems and refresh cards held, the costs of
// the normal and super refresh, and a count-down to the next free renewal, which
// it asks for itself (201 with autoRefresh, at most once per 30 server seconds)
// once the configured interval has passed. The refresh buttons send 201 and 218
// after their card or ingot pre-check, a cell's buy button 202 after its balance
// pre-check; every outcome is the server's, and the screen redraws from the
// model when the reply arrives. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfDefs.h"
#include "SceneBase.h"

namespace ORVL {
struct TMysticShopItemDB;
}

namespace tessel {

class CAction;
class CFightTip;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CMysteryShopItem;
class CSprite;
class EquipInfoPanel;
class IBeautyPopPanel;
class List;
class StringItem;

class CMysteryShopScene : public SceneBase {
public:
    static constexpr int kStudioScene = 435;
    // Layout 0.
    static constexpr int kIngotsBase = 2;
    static constexpr int kCardsBase = 3;
    static constexpr int kGemsCaptionBase = 4;
    static constexpr int kGemsBase = 5;
    static constexpr int kListBase = 6;
    static constexpr int kCostCaptionBase = 7;
    static constexpr int kCostIconBase = 8;
    static constexpr int kCostBase = 9;
    static constexpr int kCountDownBase = 10;
    static constexpr int kSuperCardsBase = 13;
    static constexpr int kSuperCostCaptionBase = 14;
    static constexpr int kSuperCostIconBase = 15;
    static constexpr int kSuperCostBase = 16;
    static constexpr int kSuperHintBase = 17;
    static constexpr int kSuperClosedBase = 18;
    // Sprites of the scene.
    static constexpr int kBackSprite = 2;
    static constexpr int kExchangeSprite = 3;
    static constexpr int kRefreshSprite = 4;
    static constexpr int kSuperRefreshSprite = 5;
    static constexpr int kHelpSprite = 9;
    static constexpr int kSuperOpenFrame = 0;
    static constexpr int kSuperClosedFrame = 2;
    // Project objects: the ingot icon, the two cards' icons, the tip's bubble.
    static constexpr int kIngotObject = 537;
    static constexpr int kCardObject = 1466;
    static constexpr int kSuperCardObject = 1467;
    static constexpr int kTipObject = 1490;
    // Items of the two refresh cards.
    static constexpr int32_t kRefreshCard = ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD;
    static constexpr int32_t kSuperRefreshCard = ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD;
    // The VIP privilege of the super refresh.
    static constexpr int32_t kSuperRefreshPrivilege = 27;
    // At most one automatic renewal request per this many server seconds.
    static constexpr int32_t kAutoQueryGap = 30;
    static constexpr int kHelpTopic = 5;
    // The tip's fade in, stay and fade out, in seconds.
    static constexpr float kTipFadeIn = 0.2f;
    static constexpr float kTipStay = 3.0f;
    static constexpr float kTipFadeOut = 0.5f;
    static constexpr const char* kMarkerKey = "mysteryshop";

    explicit CMysteryShopScene(CProject* project);
    ~CMysteryShopScene() override;

    void initScene();
    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;

    void refreshTime();
    void checkNeedRefreshMysteryShop();
    void refreshHasNums();
    void refreshList(bool toTop);
    void clearList(bool toTop);
    void queryMysteryShop(bool autoRefresh, bool super);
    // True when the super refresh is open; else reason names the agency and VIP levels.
    static bool checkSuperRefreshOpen(std::string& reason);
    void processSelItem(CMysteryShopItem* cell);
    void buyShopItem(CMysteryShopItem* cell);
    void requestBuy(int slot, const ORVL::TMysticShopItemDB& offer);

    void refreshItemAction();
    void superRefreshItemAction();
    void getRubyItemAction();
    void returnItemAction();
    void symposiumHelpItemAction();

    List* m_pGoodsList = nullptr; // owned; its cells owned through it
    int32_t m_nShownServerTime = 0;
    int32_t m_nLastAutoQueryTime = 0;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    IBeautyPopPanel* m_pBeautyPanel = nullptr; // made by the beauty feature's maker
    CFightTip* m_pTip = nullptr;
    CSprite* m_pSuperRefreshButton = nullptr; // the scene's
    StringItem* m_pIngotsText = nullptr;
    StringItem* m_pCardsText = nullptr;
    StringItem* m_pGemsText = nullptr;
    StringItem* m_pCostText = nullptr;
    StringItem* m_pCountDownText = nullptr;
    StringItem* m_pSuperCardsText = nullptr;
    StringItem* m_pSuperCostCaption = nullptr;
    StringItem* m_pSuperCostText = nullptr;
    StringItem* m_pSuperHintText = nullptr;
    StringItem* m_pSuperClosedText = nullptr;
    CAction* m_pCostIngotIcon = nullptr;
    CAction* m_pCostCardIcon = nullptr;
    CAction* m_pSuperCostIngotIcon = nullptr;
    CAction* m_pSuperCostCardIcon = nullptr;

private:
    // Every label and icon this scene made, for the destructor.
    StringItem* label(int base, const std::string& text, bool key);
    CAction* icon(int object, int base);
    // The cost of a refresh from its key, card and card price: the card or the ingot
    // icon and need, or need times the unit price, on the figure.
    void showCost(const char* key, int32_t card, StringItem* figure, CAction* ingotIcon, CAction* cardIcon);
    // The shared pre-check of both refreshes: false after opening the recharge dialog.
    bool canPayRefresh(const char* key, int32_t card);
    void buildSuperRefreshArea();
    void buildTip();
    void startTip();
    void storeSeenRefresh();
    void onReply(int cmd, int code);
};

} // namespace tessel
