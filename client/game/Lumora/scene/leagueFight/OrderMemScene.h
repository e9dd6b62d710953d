// OrderMemScene (20109): where a league's leader or vice-leader lays out the
// members over the five battles of one city. The left list holds the selected
// battle's slots in rows of three, the right one the members who may be
// placed; in edit mode a candidate goes to the end of the slots and a filled
// slot is freed, and saving sends the battle's whole slot list (262). Which
// battles may be chosen depends on the week's phase and on whether the league
// holds the city. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "SceneBase.h"

namespace tessel {

class BaseList;
class CSprite;
class Component;
class StringItem;

class OrderMemScene : public SceneBase {
public:
    static constexpr int kStudioScene = 584;
    // Layout 0.
    static constexpr int kSlotListBase = 2;
    static constexpr int kCandidateListBase = 3;
    static constexpr int kBattleNameBase = 4;
    static constexpr int kCapacityBase = 5;
    // Layout 1, the click tags.
    static constexpr int kBackTag = 0;
    static constexpr int kFirstFieldTag = 2;
    static constexpr int kSaveTag = 7;
    static constexpr int kResetTag = 8;
    static constexpr int kAdjustTag = 9;
    static constexpr int kHintX = 280;
    static constexpr int kHintY = 410;

    explicit OrderMemScene(CProject* project);
    ~OrderMemScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void refresh();
    void setSelect(CSprite* selected);
    void reSetPlayers();
    void refreshSetList();
    void refreshOptList();
    void clearSetList();
    void clearOptList();
    void reSetSettingList();
    static bool sortLeagersByScore(Component* a, Component* b);
    void onRequestLayOut();
    // Leader or vice-leader of the own league.
    bool mayEdit();
    // The selected battle's number of slots.
    int32_t capacity();
    // A city and one of its five battles are chosen: the only layout the server takes.
    bool hasBattle() const;

    std::vector<CSprite*> m_vFieldSprites;
    BaseList* m_pSlotList = nullptr;
    BaseList* m_pCandidateList = nullptr;
    StringItem* m_pBattleNameLabel = nullptr;
    StringItem* m_pCapacityLabel = nullptr;
    StringItem* m_pHintLabel = nullptr;
    bool m_bHoldsCity = false;
    // Shown first without parameters: no city and no battle, so no slot.
    int32_t m_nCityId = 0;
    int32_t m_nFightType = 0;
    std::vector<std::string> m_vLayoutUids;
    std::map<std::string, ORVL::TCityBattleLeaguerInfo> m_mapCandidates;
    bool m_bEditing = false;
    Component* m_pResetButton = nullptr;
    Component* m_pSaveButton = nullptr;
    Component* m_pAdjustButton = nullptr;

private:
    void selectBattle(CSprite* sprite, int32_t battle);
    void place(Component* cell);
    void freeSlot(Component* cell);
};

} // namespace tessel
