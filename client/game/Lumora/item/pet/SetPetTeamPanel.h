// SetPetTeamPanel: the fight order pop-up. It shows the generals of the battle
// team (or of the tournament team) in their stored order, at most five; a tap
// picks a row up, a tap on another row swaps the two. Confirm sends the new order
// as positions (for each new position, the position its general held when the
// pop-up opened) with command 17 or 172 and sets the integer value 0 to 1; close
// sends nothing. Built once by each owner scene, which gets the reply. Main
// thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "CommonPopPanel.h"
#include "PlayerState.h"

namespace tessel {

class CABase;
class SceneBase;
class SetTeamItem;
class StringItem;

enum eTeamItem : int32_t {
    TEAM_ITEM_MAIN = 0,  // the battle team, command 17
    TEAM_ITEM_WULIN = 1, // the tournament team, command 172
};

class SetPetTeamPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 110;
    static constexpr int kMaxRows = 5;
    static constexpr int kCloseTag = 1;
    static constexpr int kConfirmTag = 2;

    explicit SetPetTeamPanel(SceneBase* owner);
    ~SetPetTeamPanel() override;

    void show(eTeamItem kind);
    void loadPanelInfo();
    // order[i] = the position the general now at i held when the pop-up opened;
    // true when some order[i] differs from i.
    bool checkTeamPos(std::vector<int16_t>& order);
    bool itemAction(Component* source, Component* item) override;
    void hide() override;

    SceneBase* m_pOwnerScene; // not owned
    std::vector<SetTeamItem*> m_vItems;
    std::vector<CABase*> m_vSlotBases;
    std::map<int16_t, int16_t> m_mapOldPos;
    int32_t m_nSelected = -1;
    StringItem* m_pTipLabel = nullptr;
    eTeamItem m_nTeamKind = TEAM_ITEM_MAIN;
    std::vector<ORVL::TTeamGeneralDb> m_vTeam;
    int32_t m_nCmd = 17;

private:
    void tapRow(SetTeamItem* row);
    void confirm();
};

} // namespace tessel
