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
#include "LFCdItem.h"
#include "LFReportUserItem.h"

namespace tessel {

class CommData;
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

private:
    // The holder's title; the selected city it read.
    ORVL::TCityInfo loadTitle(const CommData& data);
    bool reportComputing(int phase) const;
    void expandPendingRow(CommData& data);
    void onPanelSprite(int tag);
    void onMatchSprite(LFReportItem& row, int tag);
    void onDuelSprite(LFReportUserItem& duel, int tag);
};

} // namespace tessel
