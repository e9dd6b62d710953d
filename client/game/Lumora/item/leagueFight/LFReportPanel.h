// LFReportPanel: the pop-up with the battle reports of one city, on the outer
// battle's tab or the inner battle's, read from the report caches of CommData;
// the city map screen and the strategy screen each own one. A match row expands
// into its duels (LFReportUserItem); while the report of the field being fought
// is computed the list ends with a count-down row (LFCdItem). What the caches
// lack is queried; the owner shows the panel again on the reply. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "CommonPopPanel.h"
#include "Component.h"
#include "FightDefs.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class ImageText;
class LFReportItem;
class List;
class SceneBase;
class StringItem;

class LFReportPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 564;
    // Layout 0: the texts, the list's rectangle and the star totals' places.
    static constexpr int kTitleTag = 0;
    static constexpr int kRuleTag = 1;
    static constexpr int kNoteTag = 2;
    static constexpr int kListTag = 3;
    static constexpr int kStarATag = 4;
    static constexpr int kStarBTag = 5;
    // Layout 1: the close button and the two tabs.
    static constexpr int kCloseTag = 1;
    static constexpr int kInnerTabTag = 3;
    static constexpr int kOuterTabTag = 4;
    static constexpr int kDigitsObject = 1423;
    // The duel list stands below the expanded match row.
    static constexpr int kUserListInset = 65;

    // The owner shows the panel on its pop-up stack and gets its replies.
    explicit LFReportPanel(SceneBase* owner);
    ~LFReportPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* data) override;
    bool execute(int event, void* data) override;
    void hide() override;

    // Opens on the city: type 1 the outer battle's tab, any other the inner one's.
    void show(int cityId, int type);
    // Rebuilds from the caches; the owner's show after a reply ends here.
    void loadPanelInfo();
    void showReportList(int type, int& sumA, int& sumB);
    void addCdTimeItem(int cityId, int type);
    void showUserList(const std::vector<ORVL::TLeaugeUserMatchPair>& duels);
    void hideUserList();
    void clearReportList(bool destroy);
    void clearReportUserList();

    SceneBase* m_pScene = nullptr;
    CSprite* m_pOuterTab = nullptr;
    CSprite* m_pInnerTab = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pNoteText = nullptr;
    StringItem* m_pRuleText = nullptr;
    ImageText* m_pStarTextA = nullptr;
    ImageText* m_pStarTextB = nullptr;
    List* m_pReportList = nullptr;
    List* m_pUserList = nullptr;
    int32_t m_nType = 1;
    int32_t m_nCityId = 0;
    bool m_bExpanded = false;
    int32_t m_nSavedViewY = 0;
    std::vector<Component*> m_vSavedRows;
    LFReportItem* m_pExpandedRow = nullptr;
    int32_t m_nExpandedIndex = -1;
    bool m_bPending = false;
    int32_t m_nPendingType = 0;
    // The replay's parameters; the fight screen reads them while it is shown.
    tag_FightPara m_stFightPara;
};

// One duel of an expanded match: both players' names, portraits and results,
// the winner's streak badge and the play button. The panel is its listener.
class LFReportUserItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 568;
    // Layout 0.
    static constexpr int kLeftNameTag = 2;
    static constexpr int kLeftBadgeTag = 3;
    static constexpr int kLeftPortraitTag = 4;
    static constexpr int kRightPortraitTag = 6;
    static constexpr int kRightNameTag = 7;
    static constexpr int kRightBadgeTag = 8;
    static constexpr int kLeftResultTag = 9;
    static constexpr int kRightResultTag = 10;
    // Layout 1.
    static constexpr int kGroundTag = 0;
    static constexpr int kMineTag = 1;
    static constexpr int kPlayTag = 2;
    static constexpr int kBadgeObject = 1881;
    static constexpr int kBadgeAction = 2;
    static constexpr int kResultObject = 1230;

    LFReportUserItem(CProject* project, const ORVL::TLeaugeUserMatchPair& duel, int index, int type, int streak);
    ~LFReportUserItem() override;

    void refreshInfo();
    void clearResource();

    ORVL::TLeaugeUserMatchPair m_stDuel;
    int32_t m_nIndex;
    int32_t m_nType;
    int32_t m_nStreak;
    StringItem* m_pStreakText = nullptr;
    CAction* m_pStreakBadge = nullptr;
    CAction* m_pLeftPortrait = nullptr;
    CAction* m_pRightPortrait = nullptr;
    CAction* m_pLeftResult = nullptr;
    CAction* m_pRightResult = nullptr;
    StringItem* m_pLeftName = nullptr;
    StringItem* m_pRightName = nullptr;
    CSprite* m_pMineMark = nullptr;
};

// The last row of the report list while the report of the field being fought is
// computed: counts down each server second, then asks for the matches once.
class LFCdItem : public Component {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 40;

    LFCdItem(int cityId, int type);
    ~LFCdItem() override;

    void handle(float dt) override;

    int32_t m_nCityId;
    int32_t m_nType;
    StringItem* m_pText = nullptr;
    int32_t m_nLastSecond = -1;
    bool m_bQueried = false;
};

} // namespace tessel
