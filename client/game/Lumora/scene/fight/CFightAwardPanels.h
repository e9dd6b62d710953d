// The award pages of a won fight, each the page of the fight result panel:
// the PvE page (scene 223: one row per own general sliding in, the drops as
// award cards), and the PvP, beauty and rank pages (scene 225: the hero or the
// beauty sliding in, then one result row). Each reads the awards of the played
// report, puts the common result block on top and wires sprite 0 (fight
// again) and sprite 1 (OK) to the result panel. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SocialGameCommDef.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CAwardItem;
class CFightResultCommPanel;
class CResultEquipPvpItem;
class CResultLoveItem;
class CResultPetInfoItem;
class CResultPvpItem;
class FighttingResultPanel;

// Award types the pages sort.
enum EFightAwardType : int32_t {
    FIGHT_AWARD_ITEM = 1,
    FIGHT_AWARD_MONEY = 2,
    FIGHT_AWARD_PRESTIGE = 5, // the agency's experience
    FIGHT_AWARD_GENERAL_EXP = 7,
    FIGHT_AWARD_GENERAL = 8,
    FIGHT_AWARD_EQUIP = 9,
    FIGHT_AWARD_SCORE = 11,
    FIGHT_AWARD_HONOUR = 12,
    FIGHT_AWARD_REPUTATION = 20,
    FIGHT_AWARD_CHARM = 22,
    FIGHT_AWARD_BOOK = 23,
    FIGHT_AWARD_EQUIP_PIECE = 24,
    FIGHT_AWARD_INTIMACY = 25,
};

class CFightPveAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 223;

    CFightPveAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightPveAwardPanel() override;

    // Builds the page: awards, general rows, drops, common block.
    void showPanel();
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, std::map<int, int>& exps,
                  int& levelUps, std::vector<ORVL::TAwardCF>& drops);
    void calPetAward(const std::map<int, int>& exps);
    void calDropAward(const std::vector<ORVL::TAwardCF>& drops);
    void calCommAward(int expGain, int levelUps, int silver, int sectId, std::string sectName, int reputation);
    // The owned general's level, 1 when the player does not own it.
    int getPetLevelByID(int generalId);
    // 1 when the general gained a level in the last fight.
    int isUpgrade(int generalId);
    // The rows have slid in: they start counting.
    void petsMoveEnd();

    FighttingResultPanel* m_pResultPanel;         // not owned
    std::vector<CResultPetInfoItem*> m_vPetItems; // the first fighter last
    std::vector<CAwardItem*> m_vAwardItems;
    CFightResultCommPanel* m_pCommPanel = nullptr;
};

class CFightPvpAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 225;

    CFightPvpAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightPvpAwardPanel() override;

    void showPanel() {}
    void initPanel();
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps,
                  int& score, int& honour, int& charm);
    void showResultItem();
    void actionMoveEnd();

    FighttingResultPanel* m_pResultPanel; // not owned
    CFightResultCommPanel* m_pCommPanel = nullptr;
    CAction* m_pPortrait = nullptr; // null without the own hero among the fighters
    CResultPvpItem* m_pResultItem = nullptr;
};

class CFightLoveAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 225;

    CFightLoveAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightLoveAwardPanel() override;

    void showPanel() {}
    void initPanel();
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps,
                  int& beautyId, int& intimacy);
    void showResultItem();
    void actionMoveEnd();

    FighttingResultPanel* m_pResultPanel; // not owned
    CFightResultCommPanel* m_pCommPanel = nullptr;
    CAction* m_pPortrait = nullptr;
    CResultLoveItem* m_pResultItem = nullptr;
};

class CFightEquipPvpAwardPanel : public StudioWindow {
public:
    static const int kStudioScene = 225;

    CFightEquipPvpAwardPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightEquipPvpAwardPanel() override;

    void showPanel() {}
    void initPanel();
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps,
                  int& charm);
    void showResultItem();
    void actionMoveEnd();

    FighttingResultPanel* m_pResultPanel; // not owned
    CFightResultCommPanel* m_pCommPanel = nullptr;
    CAction* m_pPortrait = nullptr;
    CResultEquipPvpItem* m_pResultItem = nullptr;
};

// Wires sprite 0 of the window's scene to fight again and sprite 1 to OK of the result panel.
void wireResultButtons(StudioWindow& page, int sceneId, FighttingResultPanel* resultPanel);

} // namespace tessel
