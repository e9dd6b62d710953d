// MyBagScene (20075): the player's bag, on studio scene 152 with the tab bar of
// the equipment family. It lists the items held that the item table shows in
// the bag, heaviest sort weight first, beside a summary of the selected one.
// A row's use button sends command 122; the reply brings a stamina or energy
// gain, awards (the award pop-up, or the box result pop-up after a box-pair
// item with the box messages fetched again by command 96), or a box refusal
// (1101 to 1106: the no-box pop-up, whose shop button opens the sale entry of
// the missing item). A package row opens its contents; the refill (88, 89) and
// fragment compose (29) replies rebuild the list too. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfItems.h"
#include "SceneBase.h"

namespace tessel {

class BagDetail;
class CAction;
class CCommAwardPanel;
class EquipCommInfo2;
class EquipItem2;
class EquipPartComposePanel;
class List;
class NoBoxPanel;
class OpenBoxRetPanel;

class MyBagScene : public SceneBase {
public:
    static constexpr int kStudioScene = 152;
    static constexpr int kListElement = 2;    // layout element (0, 2)
    static constexpr int kSummaryElement = 3; // layout element (0, 3)
    static constexpr int kBackSprite = 0;
    static constexpr int kBoxTemplateKind = 397;
    static constexpr int kAwardTitle = 5;

    explicit MyBagScene(CProject* project);
    ~MyBagScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // returnScene: the back target; arg: the selected row (every caller passes 0).
    void showMap(const TScenePara* para) override;

    void clearList();
    void sendUseItem(int32_t saleId, int32_t itemId);
    void sendGetMsg();
    void buildList();
    // The box-result lines: world messages of template kind 397 filled in.
    void reSetMsg();
    void setGetNewEquip();
    bool isCanShowItem(int32_t itemId);

    // The box pair of a box item (42, 43, 44, 1658, 1659, 1660): {first, second}; {0, 0} else.
    static std::pair<int32_t, int32_t> boxPairOf(int32_t itemId);
    static bool isBoxItem(int32_t itemId);
    // The item a box refusal (1101 to 1106) names; 0 for any other code.
    static int32_t missingBoxItem(int32_t code);

    List* m_pItemList = nullptr;
    std::vector<int32_t> m_vItemIds;
    int32_t m_nSelectedIndex = 0;
    ORVL::TItemInfoCF m_stSelectedItem;
    EquipCommInfo2* m_pItemInfo = nullptr;
    EquipPartComposePanel* m_pPartComposePanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    BagDetail* m_pBagDetail = nullptr;
    OpenBoxRetPanel* m_pOpenBoxPanel = nullptr;
    NoBoxPanel* m_pNoBoxPanel = nullptr;
    CAction* m_pNewEquipMark = nullptr;
    CAction* m_pNewChipMark = nullptr;
    int32_t m_nOpenedBoxId = 0;
    int32_t m_nNoBoxCode = 0;

private:
    bool rowAction(EquipItem2& row, Component* source);
    bool openBoxAction(int spriteId);
    bool noBoxAction(int spriteId);
    void useItemReplied(int code);
    void updateMarkers(const std::vector<ORVL::TAwardCF>& awards);
    void showError(int code);

    // Rows taken off the list, deleted at the next rebuild or with the scene: one
    // of them may be dispatching the touch that led here.
    std::vector<Component*> m_vRemovedRows;
};

// The bag's order: true when item a's sort weight (tag 12) is above item b's.
bool sortBag(const ORVL::TItemInfoCF& a, const ORVL::TItemInfoCF& b);

} // namespace tessel
