// The three chain activity pages of the events hub, one per chain kind: 4 on
// studio scene 592 (beauties won), 5 on 593 (generals recruited) and 8 on 600
// (equipment held, with its offers sold one after another, command 283).
// registerChainActiveScenes enters them at hub indices 12, 13 and 16.
#pragma once

#include "ChainActivePage.h"

namespace tessel {

class BeautyActiveItem;
class CAction;

class FengLiuScene : public ChainActivePage {
public:
    static const ChainPageLook kLook;
    FengLiuScene(CProject* project, SceneBase* hub) : ChainActivePage(project, hub, kLook) {}
};

class GetGeneralScene : public ChainActivePage {
public:
    static const ChainPageLook kLook;
    GetGeneralScene(CProject* project, SceneBase* hub) : ChainActivePage(project, hub, kLook) {}
};

class EquipActiveScene : public ChainActivePage {
public:
    static const ChainPageLook kLook;
    static constexpr int kOfferCellBase = 7, kOfferNameBase = 8, kRegularKeyBase = 9, kRegularBase = 10;
    static constexpr int kCurrentKeyBase = 11, kCurrentBase = 12, kOfferCountBase = 13;
    static constexpr int kBuySprite = 4;
    static constexpr int kOfferObject = 1597;
    static constexpr int kOfferX = 445, kOfferY = 325;

    EquipActiveScene(CProject* project, SceneBase* hub);
    ~EquipActiveScene() override;

    void refresh() override;
    bool execute(int event, void* payload) override;
    bool goBuyItemAction(XAPPNode* clicked, XAPPNode* target);

    BeautyActiveItem* m_pOfferItem = nullptr;
    StringItem* m_pOfferNameLabel = nullptr;
    StringItem* m_pRegularPriceLabel = nullptr;
    StringItem* m_pCurrentPriceLabel = nullptr;
    StringItem* m_pOfferCountLabel = nullptr;
    CAction* m_pOfferAction = nullptr;
    ORVL::TBindShopCF m_stCurOffer;

private:
    void refreshOffer();
};

// Enters the three pages into the events hub's page table.
void registerChainActiveScenes();

} // namespace tessel
