// The rows under a general card in the general info panel: fate combinations
// (or the own hero's fixed row), destined beauties and signature equipment.
// Each row is a block built from its studio scene, shared with the project, with
// its labels on the layout elements of layer 0; the row owns its labels. The
// panel makes the rows on every bind and deletes them when it clears its list.
// Main thread only.
#pragma once


#include "SocialGameCommDef.h"
#include "StudioWindow.h"

namespace tessel {

class StringItem;

class CGeneralSoulCombiAttItem : public StudioWindow {
public:
    static const int kStudioScene = 450;
    explicit CGeneralSoulCombiAttItem(CProject* project);
    ~CGeneralSoulCombiAttItem() override;
    void init();
    // The species' fates, at most four rows; no fate hides all four (the header stays).
    void bindData(const ORVL::TSpeciesInfoCF& species, bool owned);

    StringItem* m_pHeader = nullptr;
    StringItem* m_pFateNames[4] = {};
    StringItem* m_pFateEffects[4] = {};
};

class CMainGeneralCombiItem : public StudioWindow {
public:
    static const int kStudioScene = 451;
    explicit CMainGeneralCombiItem(CProject* project);
    ~CMainGeneralCombiItem() override;
    void init();
    // The row always reads the same.
    void bindData(const ORVL::TSpeciesInfoCF&) {}

    StringItem* m_pHeader = nullptr;
    StringItem* m_pText = nullptr;
};

class CGeneralLoveInfoItem : public StudioWindow {
public:
    static const int kStudioScene = 452;
    explicit CGeneralLoveInfoItem(CProject* project);
    ~CGeneralLoveInfoItem() override;
    void init();
    // The destined beauties in their colours, centred in element 1. A beauty without a
    // configuration row is left out; a list left empty reads as none.
    void bindData(const ORVL::TSpeciesInfoCF& species, bool ownHero);

    StringItem* m_pHeader = nullptr;
    StringItem* m_pBeautyList = nullptr;
    StringItem* m_pHint = nullptr;
    StringItem* m_pBonus = nullptr;
};

class CGeneralClothesAttItem : public StudioWindow {
public:
    static const int kStudioScene = 453;
    explicit CGeneralClothesAttItem(CProject* project);
    ~CGeneralClothesAttItem() override;
    void init();
    void bindData(const ORVL::TSpeciesInfoCF& species);

    StringItem* m_pHeader = nullptr;
    StringItem* m_pEquipText = nullptr;
};

} // namespace tessel
