// LFCityInfo: one city's details as the city panel and the city information
// screen show them (studio scene 563 of the owner's project): the holding
// league and its strength, the defence and what a successful defence costs it,
// the weekly rewards by league post, the income of holding neighbouring cities
// and the privileges the city grants. Reads the player model and the
// configuration of the scene host; sends nothing. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TCityInfo;
}

namespace tessel {

class CAction;
class CABase;
class CProject;
class StringItem;

class LFCityInfo : public StudioWindow {
public:
    static constexpr int kStudioScene = 563;
    // Item icons by icon number; 10000 and 10001 have fixed actions of their own.
    static constexpr int kIconObject = 532;
    static constexpr int kMemberPacketLeftOut = 46;

    explicit LFCityInfo(CProject* project);
    ~LFCityInfo() override;

    // Rewrites every text and icon for the city; any number of times.
    void setCityInfo(const ORVL::TCityInfo& city);
    // Takes the reward icons off the view and deletes them.
    void clearResource();

    StringItem* m_pOwnerText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pDefenceText = nullptr;
    StringItem* m_pDefenceLossText = nullptr;
    StringItem* m_pLeaderLabel = nullptr;
    StringItem* m_pViceLeaderLabel = nullptr;
    StringItem* m_pOthersLabel = nullptr;
    CAction* m_pLeaderIcon = nullptr;
    CAction* m_pViceLeaderIcon = nullptr;
    CAction* m_pOthersIcon = nullptr;
    CABase* m_pLeaderIconPos = nullptr;
    CABase* m_pViceLeaderIconPos = nullptr;
    CABase* m_pOthersIconPos = nullptr;
    StringItem* m_pLeaderCount = nullptr;
    StringItem* m_pViceLeaderCount = nullptr;
    StringItem* m_pOthersCount = nullptr;
    StringItem* m_pRewardTimeLabel = nullptr;
    StringItem* m_pNeighbourText = nullptr;
    StringItem* m_pPrivilegeText = nullptr;
    StringItem* m_pRewardText = nullptr;
    // Every reward icon appended since the last clear: a later row of a post puts
    // its icon over the earlier one, and both must go with the next city.
    std::vector<CAction*> m_vRewardIcons;

private:
    void setPostRewards(int cityId, bool listed);
    void setWeeklyRewards(const ORVL::TCityInfo& city, const std::string& ownLeague);
    void setNeighbourIncome(int cityId, const std::string& ownLeague);
};

} // namespace tessel
