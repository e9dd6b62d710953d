// LeagueListScene (20083): the screen of a player without a league. Two league
// lists ranked by the server on two tabs (each fetched at most once per 600 s),
// a search by league id, the leagues applied to, and on each row apply,
// withdraw or enter directly; the found button opens the create panel. One
// request per action, with the waiting indicator, answered to the scene on
// screen; the rows are drawn again from the player model on the reply. Main
// thread only.
#pragma once

#include <string>
#include <vector>

#include "CCEditBox.h"
#include "NoticeMsg.h"
#include "SceneBase.h"

namespace tessel {

class BaseList;
class CreateLeaguePanel;
class CSprite;
class LeagueListItem;
class StringItem;

class LeagueListScene : public SceneBase, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 402;
    // Layout 0: the league name, the search caption, the box, the list.
    static constexpr int kLeagueNameBase = 5;
    static constexpr int kSearchCaptionBase = 6;
    static constexpr int kSearchBoxBase = 7;
    static constexpr int kListBase = 8;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr int kTabATag = 4;
    static constexpr int kTabBTag = 6;
    static constexpr int kListSubTabTag = 9;
    static constexpr int kApplySubTabTag = 10;
    static constexpr int kSearchTag = 11;
    static constexpr int kFoundTag = 12;
    static constexpr int kBackToListTag = 14;
    // The list kinds of the two tabs, and the modes of the other two views.
    static constexpr int kKindA = 103;
    static constexpr int kKindB = 102;
    static constexpr int kModeSearch = -1;
    static constexpr int kModeApplied = -2;
    static constexpr int kListCount = 100;
    static constexpr int kSearchMaxLength = 18;

    explicit LeagueListScene(CProject* project);
    ~LeagueListScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void reSet();
    void refresh();
    void refreshBtn();
    void sortList();
    void clear();
    void onRequestRankList(bool force);
    void onRequestSearch();
    void onRequestMyApply();
    void onRequestCreateLeague(const char* name);
    void onRequestApply(int leagueId);
    void onRequestApplyCancel(int leagueId);
    static bool bSortLvlUp(const Component* a, const Component* b);
    static bool bSortTimeDown(const Component* a, const Component* b);

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    BaseList* m_pList = nullptr;
    int m_nListTab = 1;
    std::vector<LeagueListItem*> m_vItems;
    CCEditBox* m_pSearchBox = nullptr;
    StringItem* m_pLeagueNameText = nullptr;
    CreateLeaguePanel* m_pCreatePanel = nullptr;
    bool m_bShowAll = true;
    std::vector<ORVL::THotDataInfo> m_vApplyInfos;
    // The back-to-the-list sprite, taken out of the layout (owned by the scene).
    CSprite* m_pBackToList = nullptr;

private:
    void sceneTap(int tag);
    void rowTap(LeagueListItem& row, int tag);
    void panelTap(int tag);
    void showTabFrames(bool listSelected);
};

} // namespace tessel
