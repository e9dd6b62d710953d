// LeagueMemScene (20086): the roster of the player's own league. One row per
// member whose hot data is cached, sorted by fight power, history donation,
// position or last online time in either direction; the member and office counts
// against the level's limits; viewing a member's team, the appointment panel and
// a kick after its confirmation with the funds it costs. It asks for the members'
// hot data when the league data is stale; the member list comes from the other
// league scenes and the replies of the kick and the appointment. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class BaseList;
class LeagueApointmentPanel;
class LeagueMemItem;
class OperationConfirmPanel;
class StringItem;

class LeagueMemScene : public SceneBase {
public:
    static constexpr int kStudioScene = 409;
    // Layout 0: the member count's label and value, then each office's, and the list.
    static constexpr int kMemCountBase = 3;
    static constexpr int kListBase = 12;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr int kPowerHeaderTag = 3;
    static constexpr int kDonateHeaderTag = 4;
    static constexpr int kPositionHeaderTag = 5;
    static constexpr int kOnlineHeaderTag = 6;
    static constexpr int kHallTabTag = 8;
    static constexpr int kMembersTabTag = 9;
    static constexpr int kBuildTabTag = 10;
    // Sort states: the column of header tag t sorts high first in 2 * (t - 3), low first in the next.
    static constexpr int kSortOnEntry = 2;
    // A member offline longer than this costs the league nothing when kicked.
    static constexpr int64_t kKickLossSeconds = 2592000;

    explicit LeagueMemScene(CProject* project);
    ~LeagueMemScene() override;

    void initData();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void clear();
    int getMyType();
    void sortList(std::vector<LeagueMemItem*>& rows);
    void onRequestHotdata();
    void onRequestDissMem(std::string memberUid);
    // What kicking the member costs the league: 6/10 of the member's unspent
    // contribution (64 bits), nothing after 30 days offline or without an entry.
    int64_t kickLoss(const LeagueMemItem& row);

    static bool sortMemByScoreUp(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByScoreDown(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByHisDonateUp(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByHisDonateDown(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByPosUp(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByPosDown(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByOnLineTimeUp(LeagueMemItem* a, LeagueMemItem* b);
    static bool sortMemByOnLineTimeDown(LeagueMemItem* a, LeagueMemItem* b);

    StringItem* m_pMemCountText = nullptr;
    StringItem* m_pViceLeaderCountText = nullptr;
    StringItem* m_pProtectorCountText = nullptr;
    StringItem* m_pElderCountText = nullptr;
    StringItem* m_pEliteCountText = nullptr;
    BaseList* m_pMemList = nullptr;
    LeagueApointmentPanel* m_pApointmentPanel = nullptr;
    OperationConfirmPanel* m_pConfirmPanel = nullptr;
    std::string m_sKickUid;
    int32_t m_nSortType;

private:
    void headerTap(int tag);
    void rowTap(LeagueMemItem& row, int tag);
};

} // namespace tessel
