// FightDetailNewPanel: the pop-up a tap on an open stage of the stage road
// opens. It shows the stage's enemies with their fight power, the awards, the
// challenge limit, the cost, the stars earned and up to three difficulty grades
// (CPveFightLvl), and from it the player starts the fight of the chosen grade
// (command 254), asks for the fight order ("PVE_SET_PETTEAM") or closes it. The
// road builds one panel and shows it again for every stage; the panel reads the
// player's map record and the stage's row each time it opens, and judges nothing
// but the grade rule (the server judges the rest). Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "CampaignMsg.h"
#include "CommonPopPanel.h"
#include "ConfPve.h"

namespace tessel {

class CAction;
class CommData;
class CPveFightLvl;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class FightDetailNewPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 72;
    static constexpr int kSlots = 5;
    static constexpr int kGrades = 3;
    // Sprite tags of the studio scene.
    static constexpr int kCloseButton = 2;
    static constexpr int kGradeSprite = 6;
    static constexpr int kTeamButton = 7;
    static constexpr int kFightButton = 8;
    static constexpr int kHiddenSprite = 9;
    static constexpr const char* kSetPetTeam = "PVE_SET_PETTEAM";

    explicit FightDetailNewPanel(SceneBase* scene);
    ~FightDetailNewPanel() override;

    void init();
    void addBtn();
    // Opens the panel for one stage; replay: the stage was passed before. The last
    // flag has no effect.
    void show(const ORVL::TPveLvlCF& lvl, CommData& data, bool replay, int mapId, bool flag);
    void hide() override;
    // False when the player has no record of the road's map: then only the stage
    // row is kept and the texts of the previous opening stay.
    bool initRes(const ORVL::TPveLvlCF& lvl, CommData& data, bool replay);
    void refreshData(const ORVL::TPveLvlCF& lvl, const ORVL::TPveMapDb& mapDb, bool replay, int grade);
    // The sum of the fight power of the grade's enemies, clamped to int32; ids
    // missing from the monster table add nothing.
    int getTotalPower(const ORVL::TPveLvlCF& lvl, int grade);
    bool itemAction(Component* source, Component* item) override;
    bool lvlSelItemAction(XAPPNode* widget, XAPPNode* item);
    bool execute(int message, void* data) override;

    CommData* m_pCommData = nullptr;
    SceneBase* m_pOwnerScene;
    int32_t m_nLvlId = 0;
    int32_t m_nMapId = 0;
    StringItem* m_pLimitLabel = nullptr;
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pSilverLabel = nullptr;
    StringItem* m_pPrestigeLabel = nullptr;
    StringItem* m_pExpLabel = nullptr;
    StringItem* m_pTotalPowerLabel = nullptr;
    std::array<StringItem*, 3> m_pAwardLabels{};
    std::array<CPveFightLvl*, kGrades> m_pFightLvls{};
    CABase* m_pGradeSprite = nullptr;
    std::array<CSprite*, 3> m_pStars{};
    std::array<CAction*, kSlots> m_pEnemyHeads{};
    std::array<CAction*, kSlots> m_pEnemyTypes{};
    std::array<CAction*, kSlots> m_pPowerBacks{};
    std::array<StringItem*, kSlots> m_pPowerLabels{};
    bool m_bReplay = false;
    ORVL::TPveMapDb m_stMapDb;
    ORVL::TPveLvlCF m_stLvlCF;
    CPveFightLvl* m_pSelectedLvl = nullptr;

private:
    void initStarAward();
    void setHeadIcon(const ORVL::TPveMapDb& mapDb, const ORVL::TPveLvlCF& lvl, int grade);
    void setStar();
    void clearSlots();
    void fight();
    // The road's map: the owner's current map when the owner is the stage road.
    int ownerMapId() const;
    StringItem* textLine(int base, int fontHeight);
};

} // namespace tessel
