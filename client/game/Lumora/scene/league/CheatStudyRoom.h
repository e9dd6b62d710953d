// CheatStudyRoom (20089): a league member studies the league's team arts level by
// level with contribution, up to the ceiling the league's level of each art sets.
// Two tabs of rows (CheatRoomItem), the contribution left, the donation panel on
// its voucher tab. A study sends 190; after one, leaving the room asks the team
// again (57) once. The room sends nothing when shown. Main thread only.
#pragma once

#include <cstdint>

#include "LeagueDb.h"
#include "SceneBase.h"

namespace tessel {

class ResourceDonatePanel;
class ScrollList;
class StringItem;

class CheatStudyRoom : public SceneBase {
public:
    static constexpr int kStudioScene = 418;
    // Layout 0: the list's area and the contribution line.
    static constexpr int kListBase = 2;
    static constexpr int kBangGongBase = 3;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr int kDonateTag = 4;
    static constexpr int kTab2Tag = 5;
    static constexpr int kTab1Tag = 6;
    // Arts 1 to 5 are on tab 1, every other id on tab 2.
    static constexpr int kLastTab1Art = 5;

    explicit CheatStudyRoom(CProject* project);
    ~CheatStudyRoom() override;

    void initScene();
    void handle(float dt) override;
    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void refresh();
    void initList();
    void clearResource();
    void onRequestStudy(int artId);
    void onSynTeamsInfo();

    StringItem* m_pBangGongText = nullptr;
    ScrollList* m_pList = nullptr;
    int32_t m_nTab = 1;
    ORVL::TLeaguePlayersDb m_stMember;
    ResourceDonatePanel* m_pDonatePanel = nullptr;
    int32_t m_bTeamInfoDirty = 0;
};

} // namespace tessel
