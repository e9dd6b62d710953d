// ApplyListItem: one application to the own league, on its own copy of studio
// scene 417: the applicant's name, escort agency level, team power, badge with its
// number and the figure of a general, with the view, refuse and agree buttons.
// Its taps go to its action listener, the applications scene. Main thread only.
#pragma once

#include <string>

#include "LeagueDb.h"
#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class ImageText;
class StringItem;

class ApplyListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 417;
    // Layout 1.
    static constexpr int kBadgeTag = 1;
    static constexpr int kViewTag = 4;
    static constexpr int kRefuseTag = 5;
    static constexpr int kAgreeTag = 6;
    static constexpr int kDigitsTag = 7;
    // The project's digit picture.
    static constexpr int kDigitsObject = 935;

    explicit ApplyListItem(StudioWindow* parent);
    ~ApplyListItem() override;

    void bindData(const ORVL::THotDataInfo& summary, const ORVL::TLeagueApplyDb& application);

    StringItem* m_pNameText = nullptr;
    StringItem* m_pViewText = nullptr;
    CAction* m_pFigure = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    ImageText* m_pBadgeDigits = nullptr;
    ORVL::THotDataInfo m_stHotData;
    std::string m_sApplicantUid;
};

} // namespace tessel
