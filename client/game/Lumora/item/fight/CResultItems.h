// The rows of the award pages, each on a private copy of its studio scene:
// a general's experience gain (scene 227), the PvP score and charm (228), the
// intimacy gained with a beauty (229) and the rank change with charm (340).
// A row shows its final numbers and its bars' starting state until the host
// calls start() after the slide-in; then numbers count and bars fill on the
// frame tick, finishing within two seconds. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class RollEnergyBar;
class RollNum;
class StringItem;

// The rows' bar images: project sprites 406 (back) and 404 (fill).
struct TEnergyBarUIParams;
void resultRowBarImages(CProject* project, TEnergyBarUIParams& images);

class CResultPetInfoItem : public StudioWindow {
public:
    static const int kStudioScene = 227;
    static const int kFrameSprite = 827;
    static const int kUpgradeEffectSprite = 1103;

    explicit CResultPetInfoItem(CProject* project);
    ~CResultPetInfoItem() override;

    void setPetID(int petId, int appearance);
    int getPetID() const { return m_nPetId; }
    void setCurrLevel(int level) { m_nCurrLevel = level; }
    void addExpToPet(unsigned long long exp, bool upgrade);
    void start() override;
    // The level-up effect has played: the mark shows.
    void showUpgradeMark();

    int32_t m_nPetId = 0;
    int32_t m_nCurrLevel = 0;
    bool m_bUpgrade = false;
    unsigned long long m_llAddExp = 0;
    CABase* m_pUpgradeSprite = nullptr; // scene sprite 0
    CAction* m_pPetAction = nullptr;
    CSprite* m_pFrameSprite = nullptr;
    StringItem* m_pLevelText = nullptr;
    RollNum* m_pExpNum = nullptr;
    RollEnergyBar* m_pExpBar = nullptr;

private:
    StringItem* m_pExpLabel = nullptr;
};

class CResultPvpItem : public StudioWindow {
public:
    static const int kStudioScene = 228;

    explicit CResultPvpItem(CProject* project);
    ~CResultPvpItem() override;

    // honour is not shown.
    void setItemInfo(int honour, int score, int charm, bool levelUp);
    void start() override;

    RollNum* m_pScoreNum = nullptr;
    RollNum* m_pCharmNum = nullptr;
    RollEnergyBar* m_pCharmBar = nullptr;
    StringItem* m_pLevelText = nullptr;
    CABase* m_pUpgradeSprite = nullptr; // scene sprite 0

private:
    StringItem* m_pScoreLabel = nullptr;
    StringItem* m_pCharmLabel = nullptr;
};

class CResultLoveItem : public StudioWindow {
public:
    static const int kStudioScene = 229;

    explicit CResultLoveItem(CProject* project);
    ~CResultLoveItem() override;

    void setLoveID(short beautyId, int intimacy);
    void start() override;

    StringItem* m_pNameText = nullptr;
    RollNum* m_pLoveNum = nullptr;
    RollEnergyBar* m_pLoveBar = nullptr; // null for a beauty missing from the configuration
};

class CResultEquipPvpItem : public StudioWindow {
public:
    static const int kStudioScene = 340;

    explicit CResultEquipPvpItem(CProject* project);
    ~CResultEquipPvpItem() override;

    void setItemInfo(int oldRank, int newRank, bool improved, int charm, bool levelUp);
    void start() override;

    CABase* m_pRankArrow = nullptr; // scene sprite 1
    StringItem* m_pOldRankText = nullptr;
    StringItem* m_pNewRankText = nullptr;
    RollNum* m_pCharmNum = nullptr;
    RollEnergyBar* m_pCharmBar = nullptr;
    StringItem* m_pLevelText = nullptr;
    CABase* m_pUpgradeSprite = nullptr; // scene sprite 3

private:
    StringItem* m_pOldRankLabel = nullptr;
    StringItem* m_pNewRankLabel = nullptr;
    StringItem* m_pCharmLabel = nullptr;
};

} // namespace tessel
