// LFMapScene (20104): the map of the weekly league city battle. The full city
// map, the banner with the battle's status, the back, chat, sign-in or
// strategy, shop and help buttons, and one notice a show by the battle's phase.
// The city panel, the challenge list, the report panel, the shop and its
// purchase panel are made once and kept; their requests are answered here.
// It sends nothing when shown: the city-info reply has filled the player model.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "fight/FightDefs.h"
#include "SceneBase.h"

namespace ORVL {
struct TCityProduceCF;
}

namespace tessel {

class CAction;
class ChatRoomPanel;
class CSprite;
class LFCityPanel;
class LFCityShop;
class LFCityShopConfirmPanel;
class LFFullMap;
class LFReportPanel;
class LFToFightListPanel;
struct TTransNotify;
class StringItem;

class LFMapScene : public SceneBase {
public:
    static constexpr int kStudioScene = 569;
    static constexpr int kBannerObject = 1868;
    static constexpr int kSignGlowObject = 1925;
    static constexpr int kHelpObject = 1310;
    static constexpr int kHelpX = 185;
    static constexpr int kHelpY = 3;
    static constexpr int kHelpTab = 19;
    static constexpr int kRoyalCity = 13;
    static constexpr int kBannerFont = 18;
    // Sprite tags of layout 1; the help sprite carries its object id.
    static constexpr int kBackTag = 0;
    static constexpr int kChatTag = 1;
    static constexpr int kSignTag = 2;
    static constexpr int kStrategyTag = 3;
    static constexpr int kShopTag = 4;
    static constexpr int kHelpTag = 1310;
    // The declaration refused for want of league funds, and its dialog's values.
    static constexpr int kNoLeagueFundsCode = 1445;
    static constexpr int DLG_LEAGUE_FUNDS_OK = 11002;
    static constexpr int DLG_LEAGUE_FUNDS_CANCEL = 11003;

    explicit LFMapScene(CProject* project);
    ~LFMapScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    // What the map's markers, the city panel and the shop cells call.
    void showCityInfoPanel(int cityId);
    void showFightReportPanel(int page);
    void showChallengePanel();
    void showCityShopConfirmPanel(const ORVL::TCityProduceCF& product);
    void doCityDestroyRequest();
    void doCityRepairRequest();
    void doSignCityBattleRequest();
    void refreshBtnStatus();
    void showChatPopPanel();

    // The notice of the present phase, and whether it is rich text; empty for none.
    std::string noticeText(bool& rich);

    ChatRoomPanel* m_pChatPanel = nullptr;
    LFCityPanel* m_pCityPanel = nullptr;
    LFReportPanel* m_pReportPanel = nullptr;
    LFCityShop* m_pCityShop = nullptr;
    LFToFightListPanel* m_pChallengePanel = nullptr;
    LFCityShopConfirmPanel* m_pShopConfirmPanel = nullptr;
    LFFullMap* m_pFullMap = nullptr;
    CSprite* m_pBackBtn = nullptr;
    CSprite* m_pChatBtn = nullptr;
    CSprite* m_pStrategyBtn = nullptr;
    CSprite* m_pSignBtn = nullptr;
    CAction* m_pSignGlow = nullptr;
    CSprite* m_pShopBtn = nullptr;
    CSprite* m_pHelpBtn = nullptr;
    CAction* m_pTopBanner = nullptr;
    StringItem* m_pTopStatusText = nullptr;
    ORVL::TCityInfo m_stCity;
    // The replay's fight parameters: the fight scene reads them while it is shown.
    tag_FightPara m_stFightPara;

private:
    // execute's replies, one a command (or a run of commands answered alike).
    void onCityWorkReply(const TTransNotify& notify);
    void onJoinCityBattleReply(int code);
    void onSignCityBattleReply(int code);
    void onReportListReply(const TTransNotify& notify);
    void onPkReportReply(const TTransNotify& notify);
    void onProductBuyReply(int code);
    void cityRefresh();
    void declarationRefresh();
    void errorDialog(int code);
    // The configuration number under the key, 0 for an empty or absent one, clamped to int32.
    int32_t confNumber(const char* key);
    std::string cityNames(const std::vector<int32_t>& cityIds);
};

} // namespace tessel
