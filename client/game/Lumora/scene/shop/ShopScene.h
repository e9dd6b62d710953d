// ShopScene: the item shop (scene 20032) on studio scene 189. Four tabs list
// the zone's sale rows as ShopItem cells (ingot goods, ingot packages, the
// honour shop and the sect honour shop); the fifth hosts the recruit draw
// (RandomGeneralNew) and takes its awards as its DrawHost. A buy tap checks
// the row's daily limit and opens the purchase confirmation, which sends 81;
// entry asks for the purchase counts (82) when they are stale, drawing the
// list first from the counts held. Every reply redraws from the player model;
// a refused one shows the server's text and goes no further. Entered from the
// home or the soul scene the shop plays its triggered story, whose steps grant
// an item (91) and start ten-draws (210, 211). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DrawHost.h"
#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
struct TSaleItemCF;
struct TStoryGroupCF;
} // namespace ORVL

namespace tessel {

class BagDetail;
class CCommAwardPanel;
class CSprite;
class IntegralPromptPanel;
class OpenBoxRetPanel;
class RandomGeneralNew;
class RandomGeneralStoryPlay;
class ScrollList;
class ShopConfirmPanel;
class ShopItem;
class ShopOpenBoxRetPanel;
class StringItem;
struct TTransNotify;

enum EShopTab : int32_t {
    SHOP_TAB_NONE = -1,
    SHOP_TAB_ITEMS = 1,
    SHOP_TAB_PACKAGES = 2,
    SHOP_TAB_HONOUR = 3,
    SHOP_TAB_SECT_HONOUR = 4,
    SHOP_TAB_RECRUIT = 5,
};

class ShopScene : public SceneBase, public DrawHost {
public:
    static constexpr int kStudioScene = 189;
    // Layer 0 elements.
    static constexpr int kListPlace = 1;
    static constexpr int kBalancePlace = 2;
    static constexpr int kBalance2Place = 4;
    static constexpr int kRecruitPlace = 5;
    // Sprites.
    static constexpr int kHonourHelpSprite = 2;
    static constexpr int kBackSprite = 4;
    static constexpr int kRecruitTabSprite = 5;
    static constexpr int kPackagesTabSprite = 6;
    static constexpr int kItemsTabSprite = 7;
    static constexpr int kVipSprite = 9;
    static constexpr int kDecorationSprite1 = 11;
    static constexpr int kHonourDecorationSprite = 12;
    static constexpr int kDecorationSprite2 = 13;
    static constexpr int kBalance2Width = 200;
    // Story keys.
    static constexpr int kStoryFromHome = 3;
    static constexpr int kStoryFromSoul = 1;
    static constexpr int kStoryAfterGrant = 11;
    static constexpr int kStoryAfterBox = 2;
    // The grant the story's first step asks of the server.
    static constexpr int32_t kStoryItemId = 57;
    static constexpr int32_t kStoryItemCount = 80;

    explicit ShopScene(CProject* project);
    ~ShopScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    bool isStoryTrig(int, int) override { return true; }
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    void refreshInfo(int tab, bool force);
    void setTopInfo(int tab);
    void buildList();
    void clearList();
    void onRequestBuyStatus();
    void showOpenBox(const std::vector<ORVL::TAwardCF>& awards) override;
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) override;
    void showShopOpenBoxRetPanel();
    void sendGetMsg();

    // Whether the tab takes the row, at server now, with the player's counts.
    bool listed(int tab, const ORVL::TSaleItemCF& row, int64_t now) const;

    ScrollList* m_pSaleList = nullptr;
    std::vector<ShopItem*> m_vCells;
    ShopConfirmPanel* m_pConfirmPanel = nullptr;
    int32_t m_nEntryTab = SHOP_TAB_RECRUIT;
    int32_t m_nShownTab = SHOP_TAB_NONE;
    int32_t m_nFocusSaleId = 0;
    StringItem* m_pBalanceText = nullptr;
    StringItem* m_pBalanceText2 = nullptr;
    CSprite* m_pVipButton = nullptr;
    CSprite* m_pBackButton = nullptr;
    BagDetail* m_pBagDetail = nullptr;
    ShopOpenBoxRetPanel* m_pBoxMsgPanel = nullptr;
    IntegralPromptPanel* m_pHonourPrompt = nullptr;
    RandomGeneralNew* m_pRecruitPanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    OpenBoxRetPanel* m_pOpenBoxPanel = nullptr;
    RandomGeneralStoryPlay* m_pStoryPlay = nullptr;

private:
    CSprite* sprite(int number);
    void showBalances();
    void showTabButtons(int tab);
    // The message lines of the world messages whose template kind is kind.
    std::vector<std::string> worldMsgLines(int32_t kind) const;
    bool cellAction(ShopItem& cell, CSprite* touched);
    bool replyAction(TTransNotify& notify);
    void storyRequest(int cmd);
    bool m_bDestroying = false;
};

} // namespace tessel
