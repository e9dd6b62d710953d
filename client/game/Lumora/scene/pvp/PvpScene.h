// PvpScene (20063): the escort arena's season hub, drawn from studio scene 206.
// It shows the player's season standing (record, rank in leaderboard tab 1,
// honour), the daily wage to collect, a hint when last season's award can be
// taken, notice dots on the robbery and rank-contest entries, a flag and the new
// personal messages, and opens the robbery board, the rank contest, the
// leaderboards, the tournament, the shop and the messages. Seasons are counted
// on the server clock from two configuration keys (ArenaSeason); a new season
// shows a one-time notice, the season last seen being kept in the local
// configuration ("switchSeason", id 1). The hub owns the season award panel and
// the friend-assist pay panel, whose taps it answers. Drifting sprites and three
// clouds move on the shared scheduler, placed and sped by the seeded randomNum.
// The arena tutorial's hub derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CAction;
class CCommAwardPanel;
class CSprite;
class GetFriendMoney;
class PvpAward;
class StringItem;
class SwitchSeasonPanel;
struct TTransNotify;

class PvpScene : public SceneBase {
public:
    static constexpr int kStudioScene = 206;
    // Layout 0: the labels' bases.
    static constexpr int kWageBase = 4;
    static constexpr int kRecordKeyBase = 7;
    static constexpr int kRecordBase = 8;
    static constexpr int kRecordRankKeyBase = 9;
    static constexpr int kRecordRankBase = 10;
    static constexpr int kHonourKeyBase = 11;
    static constexpr int kHonourBase = 12;
    static constexpr int kRankKeyBase = 13;
    static constexpr int kRankBase = 14;
    static constexpr int kMsgIconBase = 15;
    static constexpr int kMsgCountBase = 16;
    static constexpr int kSeasonAwardBase = 18;
    // Layout 1: the robbery and rank-contest entries (their dots sit on them) and the award mark.
    static constexpr int kRobberyEntryBase = 9;
    static constexpr int kRankContestEntryBase = 11;
    static constexpr int kSeasonAwardMarkBase = 14;
    // Scene sprites: two decorations, the silver icon, the scaled decoration.
    static constexpr int kDecorSprite = 2;
    static constexpr int kDecorSprite2 = 3;
    static constexpr int kSilverSprite = 8;
    static constexpr int kBannerSprite = 13;
    // Sprite tags (a scene sprite's tag is its id).
    static constexpr int kTagHome = 0;
    static constexpr int kTagAwards = 5;
    static constexpr int kTagShop = 6;
    static constexpr int kTagMessages = 7;
    static constexpr int kTagWage = 8;
    static constexpr int kTagRobbery = 9;
    static constexpr int kTagRanks = 10;
    static constexpr int kTagRankContest = 11;
    static constexpr int kTagTournament = 12;
    static constexpr int kTagSeasonAward = 14;
    // Project objects.
    static constexpr int kMsgIconObject = 959;
    static constexpr int kFlagObject = 1200;
    static constexpr int kDotObject = 1757;
    static constexpr int kPointerObject = 1128;
    static constexpr int kDriftObject = 1056;
    static constexpr int kCloudObjects[3] = {708, 709, 710};
    // Drifting sprites: at most this many; they fade from x 164 and go at x 129.
    static constexpr size_t kMaxDrifting = 6;
    static constexpr int kDriftFadeX = 164;
    static constexpr int kDriftGoneX = 129;
    static constexpr float kDriftInterval = 0.05f;
    static constexpr float kCloudInterval = 0.04f;
    // The shop's tab the shop button opens; the leaderboards' tab.
    static constexpr int kShopTab = 4;
    static constexpr int kRanksTab = 1;
    // Result code after which the friend-assist pay is cleared before its error shows.
    static constexpr int kCodeNoAssistPay = 822;
    // The local configuration's key of the season last seen, under id 1.
    static constexpr const char* kSeasonKey = "switchSeason";
    static constexpr int32_t kSeasonKeyId = 1;

    explicit PvpScene(CProject* project);
    ~PvpScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // No parameters hide the pointer of the feature-open notice, arg 1 shows it.
    void showMap(const TScenePara* para) override;

    // Redraws the wage, the award hint, the record, the rank, the honour and the dots.
    void refresh();
    // Claims the pending wage (67).
    void onRequestPvpMoney();
    // Claims last season's award (66).
    void onRequestPvpSeaonAward();
    // Collects the friend-assist pay (120).
    void onRequestGetFriendHelpMoney();
    // The award hint: shown, and true, when last season's award can be taken and a
    // band of that season holds the last record.
    bool showRoundAwardGet();
    void updataTips();
    void setFlagAction();
    void setMsgFlag();
    // Stores the current season in m_nCurSeason; true when the season last seen is
    // known (not 0) and earlier.
    bool checkIsShowSwitchSeasonPanel();
    void showSwitchSeasonPanel();
    void saveSwitchSeasonConfig();
    void showAwardPanel(const std::vector<ORVL::TAwardCF>& awards);
    // The scheduled drift of the sprites and of the clouds.
    void updataAnmaition(float dt);
    void moveCloud(float dt);

    // The home's arena dot: a free refresh of the robbery board is left.
    static bool checkJieBiao();
    // Past map 8 stage 1 with a rank-contest challenge left.
    static bool checkPvpRank();

    PvpAward* m_pAwardPanel = nullptr;
    GetFriendMoney* m_pFriendMoneyPanel = nullptr;
    CCommAwardPanel* m_pCommAwardPanel = nullptr;      // owned
    SwitchSeasonPanel* m_pSwitchSeasonPanel = nullptr; // owned
    StringItem* m_pWageLabel = nullptr;
    StringItem* m_pSeasonAwardLabel = nullptr;
    StringItem* m_pRecordLabel = nullptr;
    StringItem* m_pRecordRankLabel = nullptr;
    StringItem* m_pHonourLabel = nullptr;
    StringItem* m_pRankLabel = nullptr;
    StringItem* m_pMsgCountLabel = nullptr;
    CSprite* m_pSilverIcon = nullptr;
    CSprite* m_pSeasonAwardMark = nullptr;
    CSprite* m_pMsgIcon = nullptr;
    CAction* m_pFlagAnim = nullptr;
    CAction* m_pRobberyDot = nullptr;
    CAction* m_pRankContestDot = nullptr;
    CSprite* m_pOpenPointer = nullptr;
    CSprite* m_pCloud[3] = {};
    int32_t m_nCloudSpeed[3] = {};
    std::vector<CSprite*> m_vRollSprites; // owned, in the order made
    int32_t m_nCurSeason = 0;

private:
    // The steps of the constructor: the labels; the icons, dots and marks; the
    // banner's copy, the clouds and the decorations.
    void initLabels();
    void initMarks();
    void initDecor();
    // The name of a PvE map, "-", the stage and the tail, joined.
    std::string lockedText(int32_t mapId, int32_t stage, const std::string& tail);
    bool arenaOpen();
    // The shown pop-ups' taps: the pay panel's.
    bool friendMoneyAction(CSprite* sprite);
    void showSeasonAwards(const TTransNotify& notify);
    // Removes and deletes a drifting sprite.
    void dropRollSprite(size_t index);
};

} // namespace tessel
