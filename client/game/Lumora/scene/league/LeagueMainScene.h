// LeagueMainScene (20084): a member's home in the league. The information strip,
// one level figure, upgrade bar and upgrade animation per building, the
// announcement, the dissolution count-down, the application, dig and cut marks,
// the feast entry and the city battle's status tip; buttons to the hall, the
// resource panel of four buildings, the dynamics panel, the chat and the city
// battle. It asks for the members' hot data when the league data is stale and for
// the own league once a building's upgrade has run out, one query at a time and
// as often as LeagueEndQuery allows (each showing restarts it); the replies of its
// panels' requests (gathering, donating, the dynamics, the chat) come here. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "LeagueEndQuery.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CCommAwardPanel;
class ChatRoomPanel;
class CLeagueDynamicInfoPanel;
class EnergyBar;
class ImageText;
class LeagueMainInfoItem;
class LeagueResourcePanel;
class LFTips;
class ResourceDonatePanel;
class StringItem;

class LeagueMainScene : public SceneBase {
public:
    static constexpr int kStudioScene = 405;
    // Layout 0: the count-down, the announcement, and per building i (from 0) its
    // level figure on i + 1, its bar on i + 11 and its animation on i + 21.
    static constexpr int kDissolveBase = 10;
    static constexpr int kNoticeBase = 20;
    static constexpr int kLevelBase = 1;
    static constexpr int kBarBase = 11;
    static constexpr int kMarkBase = 21;
    // Layout 1.
    static constexpr int kHomeTag = 0;
    static constexpr int kOptimisingTag = 1;
    static constexpr int kFeastEntryTag = 2;
    static constexpr int kStoneYardTag = 3;
    static constexpr int kWoodYardTag = 4;
    static constexpr int kStoneStoreTag = 5;
    static constexpr int kWoodStoreTag = 6;
    static constexpr int kStudyRoomTag = 7;
    static constexpr int kHallTag = 8;
    static constexpr int kClosedTagA = 9;
    static constexpr int kClosedTagB = 10;
    static constexpr int kDynamicsTag = 11;
    static constexpr int kFeastTag = 12;
    static constexpr int kDissolveTag = 13;
    static constexpr int kChatTag = 15;
    static constexpr int kCityBattleTag = 16;
    // Studio object 1269: the level digits; 1431: the gathering animations and marks.
    static constexpr int kDigitsObject = 1269;
    static constexpr int kMarksObject = 1431;
    static constexpr int kDigAction = 0;
    static constexpr int kCutAction = 1;
    static constexpr int kUpgradeAction = 2;
    static constexpr int kDigMarkAction = 3;
    static constexpr int kCutMarkAction = 4;
    static constexpr int kApplyMarkAction = 5;
    static constexpr int kBarBackObject = 406;
    static constexpr int kBarFillObject = 404;
    static constexpr int kStaleSeconds = 600;

    explicit LeagueMainScene(CProject* project);
    ~LeagueMainScene() override;

    void initData();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void refresh();
    void dissCntDownCallBack(float dt);
    void upDateBuildingCallBack(float dt);
    // tick: from the one-second timer rather than a redraw (LeagueEndQuery::due).
    void refreshBuildingLvl(bool tick = false);
    void checkEatChicken();
    void onRequestHotdata();
    // True when the query went into the request queue.
    bool onRequestLeagueInfo();
    void onRequestCityInfo();
    void showChatPopPanel();
    void showLeagueDynamicInfoPanel();
    void onExcacateActionEnd();
    void showExcacateRet();

    // For the panels: the input lock, the join-day refusal, the donation panel.
    void startOneBlocking();
    void stopOneBlocking();
    void showNoRightPanel();
    void showDonate(int type);

    int32_t m_nDissolveLeft = 0;
    StringItem* m_pDissolveText = nullptr;
    StringItem* m_pNoticeText = nullptr;
    LeagueResourcePanel* m_pResourcePanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    std::vector<ImageText*> m_vLevelTexts;
    std::vector<int> m_vLevelWidths; // of the levels' places
    std::vector<EnergyBar*> m_vUpgradeBars;
    std::vector<CAction*> m_vUpgradeMarks;
    ResourceDonatePanel* m_pDonatePanel = nullptr;
    ChatRoomPanel* m_pChatPanel = nullptr;
    CLeagueDynamicInfoPanel* m_pDynamicPanel = nullptr;
    LeagueMainInfoItem* m_pInfoItem = nullptr;
    // The query of the own league about upgrades past their end; the one in
    // flight is CommData::m_bLeagueInfoRequested.
    LeagueEndQuery m_stEndQuery;
    CAction* m_pApplyMark = nullptr;
    CAction* m_pDigMark = nullptr;
    CAction* m_pCutMark = nullptr;
    LFTips* m_pFightTips = nullptr;
    // The gathering animation while it plays (owned by its sequence).
    CAction* m_pGatherAction = nullptr;

private:
    // The per-building widgets of buildings without them, where their places exist.
    void addBuildingWidgets();
    void sceneTap(int tag);
    void errorDialog(int code);
    void playGatherAction(int kind);
};

} // namespace tessel
