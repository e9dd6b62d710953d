// CommData: the one in-memory model of the logged-in player and of the server
// configuration. Reply handlers write its public members, screens read them; it
// also keeps the per-command request ids, the server clock offset, the module
// versions of the configuration exchange and the configuration merge. Owned by
// the game's root object, reset by replacing it; main thread only, no locking.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "CampaignMsg.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "ConfBeauties.h"
#include "ConfItems.h"
#include "ConfPve.h"
#include "ConfShop.h"
#include "DataTypes.h"
#include "EquipmentInfo.h"
#include "EquipmentMsg.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "LeagueDb.h"
#include "LeagueMsg.h"
#include "LocalRecords.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "PlayerState.h"
#include "ProfileDb.h"
#include "ProfileExt.h"
#include "SectRankMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "SoulMsg.h"
#include "TaskMsg.h"
#include "TournamentMsg.h"

namespace tessel {

class ConfigManager;
class ProtocolData;

// Tags 1 to 5 of the player's profile reply, beside the stored profile of tag 0.
struct TProfileBrief {
    int32_t nextLevelExp = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t nextCharmLevelValue = 0;
    int32_t value5 = 0;
};

// Currency values of the latest buy-status reply (its tags 1, 2 and 3).
struct TYuanBaoStatus {
    int32_t yuanBao = 0;
    int32_t value = 0;
    int32_t yuanBaoExtra = 0;
};

// Skill level-up in flight on the book upgrade screen.
struct TPendingSkillUp {
    int32_t perseveranceId = 0;
    int32_t result = 0;
    bool done = false;
};

// The advice after a lost fight: type 1 fills an empty equipment part from the
// store, type 2 strengthens a worn part; the team position is 0-based, the part 1 to 5.
struct TFailGuideParam {
    int32_t m_nType = 0;
    int32_t m_nTeamPos = 0;
    int32_t m_nPart = 0;
    std::string m_sTips;
};

// The story group the stage road last let start, by its trigger keys; the
// road refuses the same pair twice in a row.
struct TLastTrigStory {
    int32_t type = 0;
    int32_t code = 0;
};

// Quick-apply setting edited by the league settings panel.
struct TLeagueQuickSetting {
    bool enabled = false;
    int32_t value1 = 1;
    int32_t value2 = 0;
    int32_t value3 = 0;
};

class CommData {
public:
    CommData();
    virtual ~CommData();
    CommData(const CommData&) = delete;
    CommData& operator=(const CommData&) = delete;

    // Binds the request builder and resets the friend-beauty fight report.
    void initData();

    // Request ids count per command from 1; -1 for a command never counted.
    int32_t genRequestIdByCmd(int cmd);
    int32_t getLastRequestIdByCmd(int cmd) const;

    // Stores the server time (seconds) and the offset to the local clock.
    void updateLocalTime(int32_t serverSeconds);
    // Server now in seconds: low 32 bits of the offset plus local seconds.
    int32_t getServerNow() const;

    // The server's channel id of the publisher SDK's platform index kept by the
    // game object; for an index outside the SDK table, the game object's default
    // platform id; 0 (the own-account login) while the game object has given none.
    int32_t getPlatformID() const;
    // Where getPlatformID reads the game object's two values: the game root hands
    // its own (it sits above the model) and nulls detach them.
    static void setPlatformIdSource(const int32_t* sdkPlatformIndex, const int32_t* defaultPlatformId);
    static const int32_t* getSdkPlatformIndexSource();

    // Module versions to send with the module-config request of phase `type`.
    void getLogoModuleVersion(int type, std::map<int32_t, std::string>& out) const;
    // Stores the versions the reply of phase `type` carried; the phase becomes type + 1.
    void setLogoModuleVersion(int type, const std::map<int32_t, std::string>& in);

    // Merges a received configuration (sourceCmd 0 for the cache), then applies its
    // per-zone tables for the current zone.
    void setConfData(const ORVL::TConfData& received, int sourceCmd);
    // Replaces the shared tables by the current zone's entries of source's per-zone tables.
    void setConfData4Zone(const ORVL::TConfData& source);
    // 1 and out filled when the login reply's zone list holds zoneId, else 0.
    int32_t getServerInfoById(int32_t zoneId, ORVL::TServerCF& out) const;
    std::string getFormatZoneName(int32_t zoneId) const;

    // Rank lists and own rank info of rank tabs 0 to 3.
    std::vector<ORVL::THotDataInfo>& rankListByTab(int tab);
    ORVL::TMyRankInfo& rankExtraByTab(int tab);
    // The escort-robbery grid: tag 4 of m_stRankBattleInfo, not a copy.
    std::vector<std::vector<ORVL::TMatrixGridInfo>>& juZhenGrid() { return m_stRankBattleInfo.grid; }

    // Sets "mapchips"[m] of the local configuration to the count of item m + 300 for
    // every campaign map m the player holds such an item of; removes nothing and writes
    // no file. The local-configuration load and save call it.
    void saveMapChipCf();

    // The configuration store that saves the local configuration when this model is
    // destroyed; set by ConfigManager when it is pointed at this model.
    void setLocalConfigSaver(ConfigManager* saver) { m_pLocConfigSaver = saver; }
    ConfigManager* getLocalConfigSaver() const { return m_pLocConfigSaver; }

    // Protocol bookkeeping, login and local settings.
    // request builder and reply parser bound to this object; owned. Stays null until the
    // protocol client exists (see initData).
    ProtocolData* m_pProtocolData = nullptr; // made by initData once the protocol client installed its factory

    // The protocol client sits above the model, so it installs how a model makes
    // and frees its ProtocolData; without a factory the model has none.
    typedef ProtocolData* (*ProtocolDataMaker)(CommData*);
    typedef void (*ProtocolDataFreer)(ProtocolData*);
    static void setProtocolDataFactory(ProtocolDataMaker make, ProtocolDataFreer free);
    std::map<int32_t, int32_t> m_mapRequestIdsByCmd; // last request id per command id
    // module-config phase reached: type + 1 of the last setLogoModuleVersion
    int32_t m_nModuleConfigStage = 0;
    ORVL::TDataNotify m_stDataNotify; // notify part of the reply being applied
    int64_t m_llServerTimeOffset = 0; // server seconds minus local seconds
    int32_t m_nServerTime = 0;        // last server time received, in seconds
    ORVL::TSetting m_stSetting;       // sound and music switches; the only state kept across a reset
    // sects newly gained (sect id -> 1); mirrored to the local-config key "sects"
    std::map<int32_t, int32_t> m_mapNewSects;
    std::map<std::string, std::map<int32_t, int32_t>> m_mapLocalConfig; // per-account local markers by key
    int32_t m_nZoneId = 0; // current zone (game server) id; set by the login replies
    // frame login token: the value that the login reply gives under the key "token"
    std::string m_sLoginToken;
    CSDKUserInfo m_stSdkUser; // publisher SDK user of the login

    // Server configuration.
    ORVL::TConfData m_stConfData;     // the whole server configuration
    std::vector<std::string> m_vTips; // tip texts among which getWorldMsg draws through getTips; loadTips empties it
    int32_t m_nLastTipIndex = 0;      // index of the tip getTips handed out last
    // default roll line: the title of the configuration template (group 9999
    std::string m_sDefaultRollMsg;

    // Player records and profile events.
    int32_t m_nLastStrengthTick = 0; // local second (local milliseconds ÷ 1000) of the last stamina regeneration check
    ORVL::TProfileDb m_stProfile;    // the player's stored profile (tag 0 of the player's TProfile
    // tags 1 to 5 of the player's TProfile, whose tag 0 is m_stProfile
    TProfileBrief m_stProfileBrief;
    ORVL::TProfileExtDb m_stProfileExt;  // extended profile (command 110 reply)
    ORVL::TLoginParamOut m_stLoginParam; // login reply; its uid is tag 0 of every request
    ORVL::TLoginDataOut m_stLoginData; // enter-game data: items, generals, beauties, battle team, prestiges, currencies
    // currency values of the latest buy-status reply (its tags 1, 2 and 3)
    TYuanBaoStatus m_stYuanBaoStatus;
    // set by notify kind 1 code 3 to (new level > old level)
    bool m_bLevelUp = false;
    int16_t m_nOldAvatarLvl = 0; // player level (profile tag 62) before the latest notify kind 1 code 3
    // charm level (profile tag 42) before the latest notify kind 1 code 32
    int16_t m_nOldCharmLvl = 0;
    // set by notify kind 1 code 32 to (new charm level > old)
    bool m_bCharmLvlUp = false;
    // charm value that fills the current charm level, as the beauty bar last found it in the charm rows
    int32_t m_nCharmMax = 0;
    int32_t m_nEnergyAwardTime = 0; // energy award value computed by updateEnergyAward

    // PvE campaign and fights.
    int32_t m_nCurrentMapId = 1; // current PvE map id
    // map id of the level opened by the latest boss-fight or level-award reply; -1 until then
    int32_t m_nPveOpenLevel = -1;
    ORVL::TPveLvlCF m_stCurrentPveLevel;        // PvE level chosen for the next fight
    ORVL::TPKReport m_stPkReport;               // report of the latest fight; input of the battle playback
    std::vector<ORVL::TAwardCF> m_vFightAwards; // awards of the latest fight
    // general ids named by notify kind 4 (their details were re-requested)
    std::vector<int32_t> m_vChangedGeneralIds;
    std::vector<ORVL::TAwardCF> m_vEliteMeasureAwards; // elite measure awards
    std::vector<ORVL::TPveMapAward> m_vPveMapAwards;   // PvE map chest awards
    int32_t m_nStageScreenMapId = 1;                   // map shown by the stage screen
    // set by notify kind 1 code 43 (true when the value is 1, else false)
    bool m_bStageGuideFlag = false;
    int32_t m_nPveLvlGuideId = 0;                 // PvE level guide id (stage screen)
    int32_t m_nPveLvlGuideStep = 0;               // PvE level guide step (stage screen)
    std::vector<int32_t> m_vPveGeneralIds;        // general ids of the boss fight replies (stage screen)
    std::vector<ORVL::TAwardCF> m_vPveStarAwards; // PvE star awards

    // Generals and teams.
    // fate id -> ids of the battle-team generals that carry that fate
    std::map<int32_t, std::vector<int32_t>> m_mapFatesByGeneral;
    ORVL::TComposePetParamOut m_stComposePetResult;                 // latest general-compose reply
    ORVL::TComposeRandSoulParamOut m_stComposeSoulResult;           // latest random/targeted soul compose reply
    std::vector<ORVL::TSoulComposeOut> m_vOneKeyComposeSoulResults; // one-key soul compose results
    int32_t m_nPendingTeamPos = 0;       // team position (1-based) of the beauty or book-skill request in flight
    std::vector<int32_t> m_vPendingTeam; // battle-team composition sent with the battle-team change requests
    TTeamAllInfo m_stTeamAllInfo;        // own battle-team view (general screens; off-team reply)
    bool m_bShowingOwnTeam = false;      // the general screens show the own team, not a viewed player's
    // server second of the next free draw, computed by checkRandomSoul; read by the recruit screen
    int32_t m_nRandomSoulTime = 0;
    bool m_bPetRenewFirst = true; // read and written by the general renew screens (renew confirmation)
    // secret book ids of the general a battle-team change replaces, set by the general list
    // screen before command 16; the team-change replies free their owner and empty it
    std::vector<int32_t> m_vReplacedGeneralBookIds;
    // rise of the battle team's combat power not yet shown
    int32_t m_nPendingPowerGain = 0;
    std::vector<ORVL::TGeneralInfo> m_vInheritResults; // inherit results
    // tag 2 of the latest inherit reply (TInheritOut)
    int32_t m_nInheritPetCount = 0;
    // tag 3 of the latest inherit reply (TInheritOut)
    int32_t m_nInheritItemCount = 0;

    // Equipment.
    // team position (1-based) whose equipment the change
    int32_t m_nPendingEquipSlot = 0;
    // equipment (id, level) of the equip request in flight; its level is raised by the upgrade reply
    ORVL::TEquipmentDb m_stPendingEquip;
    int32_t m_nPendingEquipLevelStep = 0;                        // level step added by the equip upgrade reply
    std::vector<std::map<int32_t, TEquipmentSort>> m_vEquipGrid; // worn equipment per battle-team position, by part
    std::map<int32_t, std::vector<TEquipmentSort>> m_mapEquipStoreByType; // stored equipment by equipment type
    std::map<int32_t, ORVL::TEquipPoolInfo> m_mapEquipPool;               // equipment pool
    std::vector<TEquipmentSort> m_vEquipStore;                            // all stored equipment, sorted; full at 50
    std::vector<TEquipmentSort> m_vEquipPartStore; // equipment parts, sorted (sortEquipPartStore)
    // per new battle-team position, the previous 0-based position of the general now there
    std::vector<int16_t> m_vEquipGridOldPos;

    // Beauties and friend beauties.
    bool m_bBeautyStuntCountInit = false; // set once initCanOpenBeautyStuntCount has run
    // value of the latest beauty-play end reply
    int32_t m_nDissoluteEndValue = 0;
    // change of the beauty-play state value made by the latest beauty-play end reply (new minus old)
    int32_t m_nDissoluteDelta = 0;
    int32_t m_nPendingBeautyId = 0;                      // beauty id of the beauty request in flight
    int32_t m_nPendingDissoluteBeautyId = 0;             // beauty of the friend-beauty play that command 74 ends
    ORVL::TAnswerPoolCF m_stAnswerPool;                  // current question of the answer game
    bool m_bPlatesFlag = true;                           // first field (tag 0) of the latest beauty-plate reply
    std::vector<ORVL::TBeautyPlate> m_vBeautyPlates;     // beauty plates
    ORVL::TOpenBeautyPlateParamOut m_stOpenPlateResult;  // latest open-plate reply
    ORVL::TOpenAllPlateParamOut m_stOpenAllPlatesResult; // latest open-all-plates reply
    // id of the beauty plate whose open request is in flight
    int32_t m_nPendingPlateId = 0;
    // id of the beauty-count award whose claim is in flight (set by the award line)
    int32_t m_nBeautyCountAwardId = 0;
    std::vector<ORVL::TAwardCF> m_vBeautyCountAwards;         // beauty-count awards
    std::map<int32_t, ORVL::TBeautyInfo> m_mapFriendBeauties; // visited friend's beauties
    ORVL::TProfileDb m_stFriendProfile;                       // visited friend's profile
    ORVL::TPKReport m_stMolestReport;                         // friend-beauty fight report
    // a fight is due: tag 0 of the beauty-play reply; set again by initData; read by the interaction screen
    bool m_bMolestNeedFight = true;
    std::map<std::string, std::vector<ORVL::TBeautyInfo>> m_mapFriendBeautyTeams; // friends' beauty teams
    std::vector<ORVL::TPKProfileWrapper> m_vFriendMainBeauties;                   // friends' main beauties
    int32_t m_nBeautyStuntCount = 0;     // number of owned beauties in state 3, recounted by updateBeautyOXCount
    int32_t m_nBeautyStuntOpenCount = 0; // number of beauty stunts known to be open
    // number of calls of showBeautyStuntEnterBtnTitle, which is true for the first three
    int32_t m_nBeautyStuntTitle = 0;

    // Sects, secret books and book skills.
    int32_t m_nPendingPrestigeId = 0;    // sect id of the prestige/book request in flight
    int32_t m_nPendingEscotericaId = 0;  // book id of the book request in flight
    int32_t m_nPendingBookSkillSlot = 0; // book-skill slot (1-based) of the skill change request in flight
    int32_t m_nPendingBookSkillId = 0;   // skill id of the skill change/down request in flight
    // skill level-up in flight (book upgrade screen)
    TPendingSkillUp m_stPendingSkillUp;

    // Friends, other players and rank lists.
    std::vector<ORVL::THotDataInfo> m_vFriends;                  // friends
    std::vector<ORVL::THotDataInfo> m_vFriendRequests;           // friend requests
    std::vector<ORVL::THotDataInfo> m_vRandomFriends;            // random players
    std::string m_sViewedUin;                                    // uin of the viewed player
    std::map<std::string, TTeamAllInfo> m_mapTeamInfoByUin;      // team info of other players by uin, with fetch time
    std::map<std::string, ORVL::THotDataInfo> m_mapHotDataByUin; // hot data of other players
    std::vector<ORVL::TAwardCF> m_vDemeanorAwards;               // demeanor awards
    int32_t m_nPendingRankTab = 0;                               // rank tab in flight
    std::vector<ORVL::THotDataInfo> m_vHotDataBatch;             // batch hot data
    std::vector<std::string> m_vHotDataUins;                     // uins of the batch
    // rank lists and own ranks of tabs 0 to 3: private, reached through rankListByTab / rankExtraByTab
    int32_t m_nDailyVitValue = 0; // first field of the latest daily-vitality reply; shown by the add-vitality screen
    // energy gained by the latest daily-vitality reply
    int32_t m_nDailyVitGain = 0;
    // rank list of tab 4; each row is also saved in the hot-data cache
    std::vector<ORVL::THotDataInfo> m_vRankTab4List;

    // Escort robbery and arena.
    // escort-robbery battle state from the robbery-grid replies
    ORVL::TRankBattleInfo m_stRankBattleInfo;
    std::map<std::string, ORVL::THotDataInfo> m_mapJuZhenPlayers; // players on the grid
    // grid state after the latest robbery-grid fight or friend-help fight reply
    ORVL::TPkGridOut m_stPkGridResult;
    std::string m_sPkStatusText;                         // PvP status text read by the arena screen
    int32_t m_nPkStatus = 0;                             // PvP status value read by the arena screen
    std::vector<ORVL::TArenaUserData> m_vArenaOpponents; // arena players
    ORVL::TRankAwardsOut m_stWeekAwardResult; // result of the latest weekly sect-rank award reply, with its awards
    ORVL::TUserRankInfoOut m_stRankInfo;      // own arena rank info
    std::vector<ORVL::TArenaUserData> m_vArenaTopN; // top-N arena players
    int32_t m_nArenaListValue = 0;                  // first field (tag 0) of the latest top-N or last-N arena reply
    std::vector<ORVL::TAwardCF> m_vPrestigeAwards;  // prestige awards
    std::vector<ORVL::TAwardCF> m_vTopAwards;       // arena top awards
    // prestige granted by the latest prestige-award reply (TGetPrestigeAwardParamOut tag 1)
    int32_t m_nPrestigeAwardValue = 0;
    std::vector<ORVL::TAwardCF> m_vTriggerEventAwards; // trigger-event awards
    // first field (tag 0) of the latest arena view, weekly award
    int32_t m_nArenaValue = 0;
    // sect chosen on the rank-select screen for the join request
    int32_t m_nPendingRankSectId = 0;
    ORVL::TArenaUserData m_stPkTarget; // arena player chosen

    // Shop, items, purchases and charge.
    // purchase result of the latest buy, use-item, resume-vitality, resume-energy
    ORVL::TBuyItemOut m_stBuyItemResult;
    std::map<int32_t, ORVL::TBuyStatusDb> m_mapBuyStatus; // purchase counts per sale item
    ORVL::TSaleItemCF m_stPendingSaleItem;                // shop item being bought
    int32_t m_nPendingBuyCount = 0;                       // count of the shop purchase in flight
    std::vector<std::string> m_vRandomNames; // random role names from the enter-game and create-role replies
    // stamina gained by the latest resume-vitality reply (tag 1 of TUseResumeVitItemParamOut)
    int32_t m_nResumeVitResult = 0;
    // energy gained by the latest resume-energy reply (tag 1 of TUseResumeEnergyItemParamOut)
    int32_t m_nResumeEnergyResult = 0;
    int32_t m_nPendingUseItemId = 0; // item id of the use-item request
    // amount gained by the latest use-item reply (tag 1 of TUseItemParamOut)
    int32_t m_nUseItemResult = 0;
    std::string m_sChargeOrderId; // tag 0 of the SDK order reply (TGetChargeOrderIdParamOut): the charge order id
    // tag 1 of the SDK order reply; handed with the order id to the publisher SDK purchase call
    std::string m_sChargeOrderExtra;
    std::vector<ORVL::TAwardCF> m_vVipCardAwards;              // VIP card awards
    std::vector<ORVL::TItemChangeLog> m_vTurntableItemChanges; // turntable item changes
    std::vector<ORVL::TAwardCF> m_vSignInAwards;               // awards of the daily sign-in reply
    std::vector<ORVL::TAwardCF> m_vUseItemAwards;              // use-item awards
    std::vector<ORVL::TAwardCF> m_vActiveCodeAwards;           // awards of the redeem-code reply
    // first field (tag 0) of the latest charge gift reply; read by the first-charge screen
    int32_t m_nChargeGiftValue = 0;
    // set by the home screen when the configured interval has passed since the local "mysteryshop"
    bool m_bMysteryShopRefreshed = false;

    // Events, gifts, tasks and achievements.
    std::map<std::string, ORVL::STHonorInfo> m_mapHonorInfos; // achievement progress
    std::vector<int32_t> m_vNewAchievementIds;                // newly reached achievements
    std::vector<ORVL::TAwardCF> m_vAchievementAwards;         // achievement awards
    // tag 4 of the THonorCF row of the achievement whose award the latest achievement-award reply
    int32_t m_nAwardedHonorKey = 0;
    // total honor score when the achievement screen last showed or applied an award
    int32_t m_nShownHonorScore = 0;
    std::vector<ORVL::TAwardCF> m_vNewYearAwards; // new-year awards
    int32_t m_nNewYearValue = 0; // tag 0 of the latest new-year lottery reply (TNewYearLotteryParamOut)
    std::vector<ORVL::TItemChangeLog> m_vNewYearItemChanges; // new-year item changes
    // tag 1 of the latest new-year lottery reply
    int32_t m_nNewYearResultA = 0;
    int32_t m_nNewYearResultB = 0;              // tag 2 of the latest new-year lottery reply (see m_nNewYearResultA)
    std::vector<ORVL::TAwardCF> m_vLoginAwards; // login awards
    std::vector<ORVL::TAwardCF> m_vLevelAwards; // level awards
    std::map<int32_t, ORVL::TTaskList> m_mapTaskLists;              // task lists
    std::map<int32_t, std::vector<ORVL::TAwardCF>> m_mapTaskAwards; // task awards
    std::vector<ORVL::TAwardCF> m_vTaskScoreAwards;                 // task score awards
    std::vector<ORVL::TAwardCF> m_vTurntableGiftAwards;             // turntable gift awards
    std::vector<ORVL::TAwardCF> m_vChargeTurntableAwards;           // charge turntable awards
    std::vector<ORVL::TAwardCF> m_vLimitGiftAwards;                 // limited gift awards
    std::map<int32_t, ORVL::TLimitGiftDb> m_mapLimitGifts;          // limited gifts
    int32_t m_nRankItemCount = 0; // rank item count of the latest rank-item query or item exchange reply
    std::vector<ORVL::THotDataInfo> m_vActiveRankList; // event ranking: rank list of tab 5
    ORVL::TMyRankInfo m_stActiveRankExtra;             // the player's own rank in the event ranking (rank-list tab 5)
    std::vector<ORVL::TAwardCF> m_vActiveAwards;       // event awards
    ORVL::TBuyItemOut m_stActiveBuyResult; // purchase result of the buy-item-on-event reply, with its item changes

    // Chat and messages.
    TWorldMsgInfo m_stWorldMsgInfo;                // roll message queues
    std::vector<SocialGame::MsgCont> m_vWorldChat; // world chat list as last received
    // set when a world or league chat update brings a message newer than the last one seen
    bool m_bNewChatArrived = false;
    std::vector<ORVL::TWorldMsg> m_vWorldMsgs;      // world notices as last received
    std::vector<SocialGame::MsgCont> m_vLeagueChat; // league chat list as last received
    int32_t m_nLeagueMsgTime =
        0; // server second at which the league roll message last advanced; 0 until the first call
    int32_t m_nLeagueMsgIndex = 0;                   // index of the league message rolled last; -1 when none
    std::vector<ORVL::TPrivateMsg> m_vPrivateMsgs;   // all private messages, oldest first
    std::vector<ChatObjInfo> m_vPrivateChatPartners; // up to five recent private-chat partners, newest first
    // personal message records by box; boxes 0-1 personal, 2-3 friend screens
    std::vector<ORVL::TTitleRecordDb> m_vMsgRecordsByKind[4];
    // set when the latest private-message store found more messages than before
    bool m_bPrivateMsgNew = false;
    int32_t m_nPrivateMsgCount = 0; // number of private messages at the last store

    // Tournament.
    std::vector<ORVL::TAwardCF> m_vGuessAwards;                     // guess awards
    std::vector<std::vector<ORVL::TMatchPlayerDb>> m_vMatchPlayers; // match players
    int32_t m_nMatchRound = 0;                          // first field (tag 0) of the latest tournament player reply
    std::vector<ORVL::TPKReport> m_vSymposiumPkReports; // tournament reports
    int32_t m_nPkReportRound = 0;                       // first field (tag 0) of the latest tournament report reply
    std::vector<std::vector<ORVL::TMatchPlayerDb>> m_vAllMatchPlayers[3];   // tournament players of all groups
    std::vector<std::vector<ORVL::TMatchPlayerDb>> m_vFinalMatchPlayers[2]; // tournament final players
    // tournament record (pk records by id and the other record fields) from the pk-record and
    ORVL::TWulinPkRecordDb m_stWulinPkRecord;
    std::vector<std::vector<ORVL::TMatchPlayerDb>> m_vGuessPlayers32; // guess candidates, last 32
    std::vector<ORVL::TMatchPlayerDb> m_vGuessPlayersPre;             // guess preliminary
    std::vector<ORVL::TMatchPlayerDb> m_vGuessPlayers4;               // guess last 4
    std::vector<ORVL::TAwardCF> m_vWulinRankAwards;                   // tournament rank awards
    // honor gained by the latest tournament rank-award reply (TGetWulinRankAwardParamOut tag 2)
    int32_t m_nWulinHonorGain = 0;
    bool m_bSymposiumShown = false; // set when the home screen has set up its tournament state once
    // first field (tag 0) of the join-race query reply; its player record goes to m_stWulinSelf
    int32_t m_nWulinJoinState = 0;
    ORVL::TWulinPlayer m_stWulinSelf; // the tournament champion, as the join-race and champion replies fill it

    // League and city battle.
    ORVL::TLeagueDataDb m_stLeagueData; // own league
    // league list the league list screen asked for
    int32_t m_nLeagueListTab = 0;
    std::vector<ORVL::THotDataInfo> m_vLeagueLists[2];      // league lists of the league list reply
    std::vector<ORVL::THotDataInfo> m_vLeagueSearchResults; // league search
    // set by the league list screen when it sends a create, apply or cancel-apply request
    bool m_bLeagueListRequest = false;
    // value of the league notice change in flight (notice panel); read by the notice-change reply
    int32_t m_nPendingLeagueAd = 0;
    // set while the league main scene's query of the own league (192) awaits its answer;
    // every stored 192 reply clears it, on whichever screen it lands
    bool m_bLeagueInfoRequested = false;
    ORVL::TDonateOut m_stDonateResult; // donation result of the latest league donate reply (its tag 0)
    // mining result of the latest league excavate reply (tag 0 of its TLeagueResOut
    ORVL::TDonateOut m_stExcavateResult;
    std::vector<ORVL::TAwardCF> m_vExcavateAwards;                             // excavate awards
    std::map<int32_t, std::vector<ORVL::TTitleRecordDb>> m_mapLeagueEventMsgs; // league event messages
    // quick-apply setting edited by the league settings panel
    TLeagueQuickSetting m_stLeagueQuickSetting;
    std::vector<ORVL::TCityInfo> m_vCities; // the cities of the city battle, from the city-info reply
    int32_t m_nCityBattleCityId = 0;        // the one selected city of the city battle
    int32_t m_nCityBattleRound = 0; // stage (1 to 5) of the preliminaries named by the last league-pairing request
    std::string m_sLfQueryLeagueA;  // first league of the last player-pairing request
    std::string m_sLfQueryLeagueB;  // second league of the last player-pairing request
    std::string m_sLfReportLeagueA; // first user id of the last fight-report request
    std::string m_sLfReportLeagueB; // second user id of the last fight-report request
    std::map<std::string, ORVL::TCityBattleInfo> m_mapCityBattles; // battle state by league id
    ORVL::TCityBattleLeagueInfo m_stCityBattleLeague;              // the own league's city battle info
    // league contribution gained by the latest destroy or repair; shown in the city map's success toast
    int32_t m_nLastCityContribution = 0;
    // league pairings by stage-and-city key
    std::map<std::string, std::vector<ORVL::TLeaugeMatchPair>> m_mapLeagueMatchPairs;
    std::map<std::string, int32_t> m_mapLeagueMatchPairTimes; // server second at which each pairing key was stored
    // player pairings between two leagues, by key
    std::map<std::string, std::vector<ORVL::TLeaugeUserMatchPair>> m_mapLeagueUserMatchPairs;
    std::map<std::string, ORVL::TPKReport> m_mapLeagueFightReports; // fight reports by city-and-leagues key

    // Patches.
    // tag 0 of the client-patch reply: the update is compulsory
    bool m_bPatchForced = false;
    // tag 1 of the client-patch reply: total size of the patch files in bytes
    int32_t m_nPatchTotalBytes = 0;
    std::string m_sPatchVersion; // tag 2 of the client-patch reply: the patch version
    // tag 3 of the client-patch reply: patch files to download (logo screen)
    std::vector<ORVL::TPatchFile> m_vPatchFiles;

    // Story and guide state.
    // set when the home screen has shown the offline-experience panel
    bool m_bOfflineExpShown = false;
    // set when the home screen has shown its message panel, which it shows only while this is false
    bool m_bHomeMsgPanelShown = false;
    int32_t m_nStoryNpcId = 0;   // npc of the story dialogue for the friend scenes
    std::string m_sStoryNpcName; // npc name of the story dialogue
    std::string m_sStoryNpcText; // npc text of the story dialogue
    TScenePara m_stGuideJump;    // pending return jump left by the guide after a lost fight or a story step
    // the stage road's last started story; lives until the next login
    TLastTrigStory m_stLastTrigStory;
    // The friend being visited, from the friend's hot data (filled by the friend scenes):
    // read by the story lines of speaker 9999 and the placeholder of key 9999.
    std::string m_sVisitedUin;
    int32_t m_nVisitedHeadPic = 0; // the friend's head general (HOT_DATA_HEAD_PIC)
    std::string m_sVisitedNick;

    // Refresh stamps.
    int32_t m_nStampBeauty = 0;       // refresh stamp of REFRESH_BEAUTY: server second of the last fetch
    int32_t m_nStampPonyRoll = 0;     // refresh stamp of REFRESH_PONY_ROLL: server second of the last fetch
    int32_t m_nStampFriends = 0;      // refresh stamp of REFRESH_FRIENDS: server second of the last fetch
    int32_t m_nStampJuZhen = 0;       // refresh stamp of REFRESH_JU_ZHEN: server second of the last fetch
    int32_t m_nStampRankTab1 = 0;     // refresh stamp of REFRESH_RANK_TAB1: server second of the last fetch
    int32_t m_nStampRankTab2 = 0;     // refresh stamp of REFRESH_RANK_TAB2: server second of the last fetch
    int32_t m_nStampRankTab0 = 0;     // refresh stamp of REFRESH_RANK_TAB0: server second of the last fetch
    int32_t m_nStampRankTab3 = 0;     // refresh stamp of REFRESH_RANK_TAB3: server second of the last fetch
    int32_t m_nStampDailyVit = 0;     // refresh stamp of REFRESH_DAILY_VIT: server second of the last fetch
    int32_t m_nStampBuyStatus = 0;    // refresh stamp of REFRESH_BUY_STATUS: server second of the last fetch
    int32_t m_nStampChatPoll = 0;     // refresh stamp of REFRESH_CHAT_POLL: server second of the last fetch
    int32_t m_nStampPersonalMsg = 0;  // refresh stamp of REFRESH_PERSONAL_MSG: server second of the last fetch
    int32_t m_nStampAchievement = 0;  // refresh stamp of REFRESH_ACHIEVEMENT: server second of the last fetch
    int32_t m_nStampSevenDayTask = 0; // refresh stamp of REFRESH_SEVEN_DAY_TASK: server second of the last fetch
    int32_t m_nStampTasks = 0;        // refresh stamp of REFRESH_TASKS: server second of the last fetch
    int32_t m_nStampProfileExt = 0;   // refresh stamp of REFRESH_PROFILE_EXT: server second of the last fetch
    int32_t m_nStampLeague = 0;       // refresh stamp of REFRESH_LEAGUE: server second of the last fetch
    int32_t m_nStampLeagueRankA = 0;  // refresh stamp of REFRESH_LEAGUE_RANK_A: server second of the last fetch
    int32_t m_nStampLeagueRankB = 0;  // refresh stamp of REFRESH_LEAGUE_RANK_B: server second of the last fetch
    int32_t m_nStampLeagueApply = 0;  // refresh stamp of REFRESH_LEAGUE_APPLY: server second of the last fetch
    int32_t m_nStampLimitGift = 0;    // refresh stamp of REFRESH_LIMIT_GIFT: server second of the last fetch
    int32_t m_nStampRankActive = 0;   // refresh stamp of REFRESH_RANK_ACTIVE: server second of the last fetch

    // ---- Applying notifies; team, general and store utilities (CommDataNotify.cpp, CommDataSort.cpp).

    // trigger-event ids of the latest PvE fight replies
    std::vector<int32_t> m_vTriggeredEventIds;

    // Kind 6 of one notify adds at most this many pieces: the count is server text, and the
    // store is full at 50 anyway. An entry that would pass it is skipped whole.
    static constexpr int32_t kMaxEquipPiecesPerNotify = 10000;

    // Applies m_stDataNotify kind by kind, in the order 1, 25, 2, 3, 4, 10, 6, 7, 15, 8, 9,
    // 13, 14, 16 to 19, 21 to 24, 26 with keys ascending, erasing each kind before it is
    // applied; other kinds stay. A JCE value that does not decode throws the decoder's
    // exception out of here: its kind is gone, the kinds after it are left unapplied.
    void updateLocalDataBuffer();

    // The combat-power gain of one general: a rise from oldPower to newPower of a general
    // whose team mark (TGeneralInfo tag 4) is not 0 is added to m_nPendingPowerGain,
    // clamped to the int32 range; a fall or equal power adds nothing.
    void addPendingPowerGain(int32_t oldPower, int32_t newPower, int32_t teamMark);

    // Notify kind 4 asks the server again for the generals it names (command 56, no scene,
    // no waiting indicator). The protocol client sits above this library and installs the
    // sender (ProtocolData::installIntoCommData); with none installed one line is logged.
    typedef void (*GeneralQuerySender)(CommData& data, const std::vector<int32_t>& generalIds);
    static void setGeneralQuerySender(GeneralQuerySender send);

    // False, with out untouched, when the player has no general of that id.
    bool getGeneralInfo(int32_t generalId, ORVL::TGeneralInfo& out) const;
    // Rebuilds fates: fate id -> ids of the team's generals carrying a configured fate, in slot order.
    void updateFate(const std::vector<ORVL::TTeamGeneralDb>& team, std::map<int32_t, std::vector<int32_t>>& fates);
    // m_vEquipStore: the store lists in ascending type order, stable-sorted by sortEquipment.
    void sortEquipStore();
    // m_vEquipPartStore: {part id, count, quality (1 without a row)} by id, stable-sorted.
    void sortEquipPartStore();
    // Marks the first studied book with this id (sects ascending, list order) as set on the
    // general (TEscotericaLvl.ownerId, 16 bits); 0 frees it. No match changes nothing.
    void setEscotericaSkillOwn(int32_t skillId, int32_t generalId);
    // m_nCurrentMapId = the largest map id with progress, at least 1.
    void updateCurrMapId();
    // dst = one map per slot of src, holding the pieces that have an equipment row.
    void updateEquipGrid(const std::vector<std::map<int32_t, ORVL::TEquipmentDb>>& src,
                         std::vector<std::map<int32_t, TEquipmentSort>>& dst) const;
    // Rebuilds m_mapEquipStoreByType (every type keeps its list, pieces without a row left
    // out), then both sorted stores.
    void updateEquipStore(const std::map<int32_t, std::vector<ORVL::TEquipmentDb>>& store);
    void updateEquipPool(const std::map<int32_t, ORVL::TEquipPoolInfo>& pool);
    // Creates or replaces the cached hot data of info.uid.
    void saveHotData(const ORVL::THotDataInfo& info);

    // ---- Player lookups (CommDataLookups.cpp). Row copies leave out untouched when
    // nothing is found; apart from the rich-text builders nothing here changes the model.

    // General ids above 9999 are the player's own hero; above 10003 a female one.
    static bool isNaturalPet(int32_t generalId) { return generalId > 9999; }
    static bool isFemalePet(int32_t generalId) { return generalId > 10003; }
    // The first battle-team slot holding an id above 10000, else 0.
    int32_t getNaturalPetId() const;
    int32_t getNaturalPetLv() const;
    // 0-based slot of the last general 8 of the battle team, else of the last id of 9999
    // or less, else 0.
    int32_t getLastNormalPetIndex() const;
    int32_t getAvatarLvl() const { return m_stProfile.avatarLvl; }
    // The viewed lineup's general: its team list first, then its other generals. 1 / 0.
    int getTeamGeneralInfo(int32_t generalId, ORVL::TGeneralInfo& out) const;
    // Combat power of the battle team (clamped to the int32 range).
    int32_t getTotalScore() const;
    int32_t getItemCount(int32_t itemId) const;
    int getItemInbfoCF(int32_t itemId, ORVL::TItemInfoCF& out) const; // 1 / 0
    // 1 both balances, 2 the first, 3 the extra one; any other kind 0.
    int32_t getYuanBao(int32_t kind) const;
    int getSectsCF(int32_t sectId, ORVL::TSectsCF& out) const; // 1 / 0
    // A book by id: the first row walking the sects upward, or (CF) the last. 1 / 0.
    int getEscoterica(int32_t bookId, ORVL::TEscotericaCF& out) const;
    int getEscotericaCF(int32_t bookId, ORVL::TEscotericaCF& out) const;
    // The player's studied book of that id. 1 / 0.
    int getEscotericaLvl(int32_t bookId, ORVL::TEscotericaLvl& out) const;
    int getEscotericaLvlCF(int32_t bookId, int32_t level, ORVL::TEscotericaLvlCF& out) const; // 1 / 0
    int getChanneInfoCf(int32_t id, ORVL::TGeneralChannelInfoCF& out) const;                  // 1 / 0
    // True when the map has progress and more than stage stages are passed.
    bool isPassedMap(int32_t mapId, int32_t stage) const;
    // A studied book assigned to no general.
    bool hasIdleBookSkill() const;
    // The roster: all generals, or those neither in the battle team nor on a substitute
    // slot; with withComposable, the souls that can make a general of a quality above
    // minQuality as made-up entries. Sorted with sortPet; returns 1.
    int getGeneralInfoList(bool all, bool withComposable, int32_t minQuality,
                           std::vector<ORVL::TGeneralInfo>& out) const;
    // The prestige level of the general's sect (the empty level below the first row);
    // false when the player has no prestige record for the sect. A sect without rows
    // gets an empty row list.
    bool getPrestigeLvlCF(int32_t generalId, ORVL::TPrestigeLvlCF& out);
    // Index of the level a prestige value reaches: 0 for a sect without rows, -1 below
    // the first row (out then untouched).
    int32_t getPrestigeLvl(int32_t sectId, int32_t prestige, ORVL::TPrestigeLvlCF& out) const;
    // Studied books assigned to no general, highest level first; returns 1.
    int getIdleBookSkill(std::vector<ORVL::TEscotericaLvl>& out) const;
    // 0 enough items held; else 1 when the yuanbao buy the missing ones, 2 when not.
    int32_t getUseItemState(int32_t itemId, int32_t need) const;
    // The general's fate bonds as names and descriptions, in label markup when rich:
    // present members in colourComplete, missing ones in colourMissing. Returns 1.
    int getMyGroupList(int32_t generalId, bool rich, std::vector<std::string>& names, std::vector<std::string>& descs,
                       int32_t colourMissing, int32_t colourComplete, int32_t fontSize);
    // The general's signature equipment per position as label markup. Returns 1.
    int getMyEquip(int32_t generalId, std::stringstream& out, int32_t fontSize);
    // Signature equipment of the weapon, armour and head positions, in that order.
    std::vector<int32_t> getMyEquipId(int32_t generalId) const;

    // ---- VIP privileges and sale tables (CommDataVip.cpp).

    // Whether privilege type 0 to 31 is open at the player's VIP level; needLevel, msg
    // and value as the type's rule sets them (0, "" and 0 otherwise). Types above 31 and
    // 6, 12, 16, 17, 18 are refused (false).
    bool checkVipPrivilege(int32_t type, int32_t& needLevel, std::string& msg, int32_t& value) const;
    int getVIPCF(int32_t level, ORVL::TVipPrivilegeCF& out) const; // 1 / 0, the first row of the level
    // The level's VIP package: its free gift (tag 14 not above 0) or its package for sale.
    int getVipSaleItemCF(int32_t vipLevel, bool freeGift, ORVL::TSaleItemCF& out) const;
    // Bought at least the purchase limit (an unknown sale id counts as taken).
    bool hadGetVipGift(int32_t saleId) const;
    // The current zone's sale table, or empty.
    void getSaleCf(std::map<int32_t, ORVL::TSaleItemCF>& out) const;
    int32_t getSaleId(int32_t itemId, int32_t kind) const;
    // Unit price of a zone sale row of that shop kind now: tag 2 inside [tag 24, tag 25),
    // tag 14 outside; 0 for a sale id missing or of another kind.
    int32_t getSalePrice(int32_t saleId, int32_t shopKind) const;
    // The beauty's row (the id taken as 16 bits). 1 / 0.
    int getBeautyCF(int32_t beautyId, ORVL::TBeautyCF& out) const;

    // ---- Request senders (CommDataSenders.cpp). Each asks its staleness rule first,
    // builds its record and queues it through the installed request sender; none waits.

    // What the screens above the model show for it: the game's toast and a scene
    // switch. The scene manager installs them with its host; without them the model
    // logs what it would have shown.
    struct TScreenServices {
        void (*showToast)(const std::string& text) = nullptr;
        // para is read during the call only.
        void (*showScene)(int32_t sceneIndex, const TScenePara* para, bool push) = nullptr;
    };
    static void setScreenServices(const TScreenServices& services);
    static TScreenServices screenServices();
    // Toast::show(text, false, 2.0, 0.0) through the installed services.
    static void showToast(const std::string& text);

    // One request of the senders, record and all; framing needs the protocol client,
    // which sits above the model and installs the sender (ProtocolData::installIntoCommData).
    struct TModelRequest {
        int32_t cmd = 0;
        bool showWaiting = false;
        std::variant<ORVL::TLoadWorldMsgParamIn, ORVL::TFriendGetListParamIn, ORVL::TFriendProcRequestParamIn,
                     ORVL::TQueryAllInfoTeamParamIn, ORVL::TRecvSpeakerParamIn, ORVL::TRecvLeagueChatMsgParamIn,
                     ORVL::TGetAllHonorParamIn, ORVL::TReadMsgParamIn, ORVL::TGetRankListParamIn,
                     ORVL::TFriendGetRandomListParamIn, ORVL::TQueryUserProfileExtParamIn,
                     ORVL::THandleGiftMsgParamIn, ORVL::TGetTaskScoreAwardParamIn, ORVL::TGetPveLvoBoxParamIn,
                     // city battle, private chat and the feature screens' small requests
                     ORVL::TEnterCityBattleIn, ORVL::TQueryCityPreliminariesLeagueParamIn,
                     ORVL::TQueryCityPreliminariesUserParamIn, ORVL::TQueryCityPreliminariesPkReportParamIn,
                     ORVL::TPrivateChatRecvIn, ORVL::TQueryRaiseResultParamIn, ORVL::TChainActiveAwardParamIn>
            record;
    };
    // Frames and queues one request (never silent); false, with one log line, when it
    // could not be queued.
    typedef bool (*RequestSender)(CommData& data, const TModelRequest& request);
    static void setRequestSender(RequestSender send);

    // The award panel's claim: command 233 takes a TGetTaskScoreAwardParamIn, 207 a
    // TGetPveLvoBoxParamIn, 98 a THandleGiftMsgParamIn whose msgId the caller fills.
    using AwardClaim =
        std::variant<ORVL::TGetTaskScoreAwardParamIn, ORVL::TGetPveLvoBoxParamIn, ORVL::THandleGiftMsgParamIn>;

    void loadWorldMsg();
    void requestFriendList(bool showWaiting);
    // Refused with a toast when uin is the player's own.
    void sendProcFriendRequest(const std::string& uin, bool flag1, bool flag2);
    void requestSingleFriendInfo(const std::string& uin);
    // The chat poll (102), then the league poll (198) for a league member.
    void genrequestChatMsg(bool chatRoom);
    void genrequestNewAchi(bool showWaiting);
    void requestPersonalMsg(int kind, int count, bool flag, bool force);
    // 233 and 98 are refused with a toast while the equipment store is full; a claim
    // whose record is not its command's sends nothing and logs one line.
    void requestGetAawrd(int command, const AwardClaim& claim);
    // Tabs 0 to 3 when stale, tab 4 always; the tab is recorded in m_nPendingRankTab
    // only when a request goes out. 1 when tab 0 or 1 sent, else 0.
    int32_t onRequestRankList(int tab, bool showWaiting);
    void requestRandFriendList(bool showWaiting);
    void requestProfileEx();

    // ---- Messages and tips (CommDataMessages.cpp): the roll bar's texts, at most one
    // per server second apart from a pushed notice.

    // The notices of the world message reply, filtered, filled and shuffled (gameRand).
    void updateWorldMsg(const std::vector<ORVL::TWorldMsg>& msgs);
    // The chat roll texts of the first six messages, the sixth first.
    void updateWorldMsgFromNewChat(std::vector<SocialGame::MsgCont>& msgs);
    // Stores the list; m_bNewChatArrived when both lists have a first message and the
    // new one's stamp is later.
    void updateChatMsg(std::vector<SocialGame::MsgCont>& msgs);
    void updateLeagueMsg(std::vector<SocialGame::MsgCont>& msgs);
    // 1 with a text, 0 when none is due.
    int getWorldMsg(std::string& text, bool sysOnly);
    // 1 with a text (possibly empty), 0 when none is due.
    int getLeagueMsg(std::string& text);
    // The league roll text of one message: the sender's post, name and text.
    std::string getRollMsg(const SocialGame::MsgCont& msg) const;
    // Empties the tips and takes the default line from the templates of group 9999, kind 7.
    void loadTips();
    // 1 with a tip drawn by randomNum, 0 without tips.
    int getTips(std::string& text);

    // ---- Equipment, beauty and other-player operations (CommDataOperations.cpp).

    // 1 with info filled; 0 without the piece's row (info untouched) or without one of
    // its skills' rows (the fields before that skill filled).
    int buildEquipmentInfo(int teamPos, const ORVL::TEquipmentDb& db, ORVL::TEquipmentInfo& info);
    // Re-orders the worn equipment and the team beauties by m_vEquipGridOldPos, then empties it.
    void renewEquipGrid();
    // The store holds 50 pieces or more.
    bool isEquipFull() const;
    // false and "未知" when no campaign level meets the beauty; else the map of the last one.
    bool getLvlNameByBeauty(int beautyId, std::stringstream& out) const;
    // Won beauties (state 3) minus the team's beauty slots; may be negative.
    int32_t getCanEquipBeautyCnt() const;
    // Won beauties on no team slot, by ascending id.
    std::vector<int16_t> getCanEquipBeatyList() const;
    // Marks the beauties ready to win under the local key "beauty"; true while any mark is set.
    bool checkNewBeauty();
    // Drops the mark and saves the local configuration.
    void clearNewBeauty(int beautyId);
    bool isNeedRefreshTeamInfo(std::string& uin) const;
    // Above 10 cached teams, drops one: the oldest fetch, a fetch time of 0 giving way.
    void clearOldFriendTeamInfo();
    // 1 with out copied from the first list that knows uin, else 0; out.uid = uin either way.
    int getOtherUserHotData(std::string uin, bool friendsOnly, ORVL::THotDataInfo& out);
    static std::string getHotDataValue(const ORVL::THotDataInfo& info, int key, std::string def);
    bool isFriend(std::string& uin) const;
    void delRandomUin(const std::string& uin);
    // Marks the pending friend requests under "newFriend" and counts the marks.
    int32_t getNewFriendCnt();
    // A player's user id (decimal text of an unsigned 32-bit number) as the key of a
    // local marker: the id's 32 bits read as an int32, so ids above 2^31 stay as
    // distinct as any others in the int32 maps of the local configuration. False,
    // key untouched, for text that is no such id (a sign, blanks, 2^32 or more).
    static bool uidMarkKey(const std::string& uid, int32_t& key);
    // The general screen on the cached team of uin, or a toast without one.
    void enterFriendPetScene(std::string uin, int arg);

    // ---- Stamina and energy regeneration (CommDataRegen.cpp). A step length of 0 or
    // less regenerates nothing; step counts and products are taken in 64 bits and
    // clamped to the int32 range.

    // One stamina pass at most every minInterval local seconds: the stamina granted
    // (the full steps x per step, even where the cap cut it); secondsLeft the seconds
    // to the next step, 0 when a step was due, the pass was skipped or nothing regenerates.
    int updateStrenth(int minInterval, int& secondsLeft);
    // One energy pass; the first argument is not read. Results as updateStrenth.
    int updateEnergy(int unused, int& secondsLeft);
    // Grants the energy steps due at serverNow up to "energy_resume_limit"; the energy granted.
    int clientResumeEnergy(int perStep, int serverNow, int stepSeconds);
    // m_nEnergyAwardTime from the first type-29 award of the current map's second-to-last
    // level, for a map of 3 levels or more; an absent map gets an empty row.
    void updateEnergyAward();

    // ---- Notice checks and local markers (CommDataNotice.cpp). The saves answer
    // whether the local configuration was written (one log line when not).

    // The leader or deputy of a league that is not full has applications not yet seen:
    // the applicants (by uidMarkKey; text that is no user id is left out) are not the
    // ones last marked seen.
    bool checkAppliment();
    // Marks every current applicant as seen (by uidMarkKey) and saves.
    bool saveApplyToLocCf();
    // "newEquip" / "newEquipChip" holds a non-zero value for id 0.
    bool checkNewEquipment();
    bool checkNewEquipmentChip();
    bool saveNewEquipment();
    bool saveNewEquipmentChip();
    // A cumulative-login gift is waiting (state 2).
    bool checkNewLoginGift() const;
    // A level gift is waiting that the player's VIP level allows.
    bool checkNewLvlGift() const;
    // Kind 3: a daily task awaits its award; any other kind (0: all) an unclaimed score threshold is reached.
    bool checkTaskCenterHasGift(int kind) const;
    // A general draw is free now; m_nRandomSoulTime keeps the next free second computed last.
    bool checkRandomSoul();
    // The demeanor value reached "max_value_demeanor" and is above 0.
    bool checkFriendPlayAward();

    // ---- Campaign progress and general readiness (CommDataCampaign.cpp).

    bool checkWorldOpen(int section);
    bool checkPveNextSection(int mapId);
    // The map is the last of its section (or beyond it); false without a map row.
    bool checkCurrSectionLastMap(int mapId) const;
    bool checkOpenLvlIsNextSection();
    // Box 2 and 3 read their own star requirement, any other box the first; a requirement
    // of 0 never opens. A map without a row gets an empty one.
    bool getStarAwardState(int mapId, int box);
    // At player level 10 or below: the first team position with an empty part the store
    // can fill, or a worn part below 3 x the player's level; true with out filled.
    bool isExistStrongWay(TFailGuideParam& out) const;
    bool checkEquipOpen();
    // The general at pos (every team general when all is set) could be improved now.
    bool checkPetFlag(bool all, int pos);
    bool checkRoleCanUp() const;
    int32_t getPetMaxStar() const;
    // The highest star grade among generals not owned whose souls suffice to compose them.
    int32_t getPetSoulMaxStar() const;

    // ---- League city battle caches and requests (CommDataCityBattle.cpp). Keys join the
    // decimal numbers and the ids given with "_": round_city, round_city_A_B, city_A_B.

    int getCityInfo(int cityId, ORVL::TCityInfo& out) const;                         // 1 / 0
    int getCityBattleInfo(const std::string& key, ORVL::TCityBattleInfo& out) const; // 1 / 0
    // Replaces the listed city of that id; a city not listed is not added.
    void updateCityInfo(const ORVL::TCityInfo& city);
    void updateCityDestroyInfo(int cityId, int count);
    void updateCityRepairInfo(int cityId, int count);
    // 1 without copying while the phase hides the round's pairings (sign-in for round 1,
    // sign-in and layout for the others); else 1 with out copied, or 0 when none is cached.
    int getLeagueMatchPair(int round, int cityId, std::vector<ORVL::TLeaugeMatchPair>& out);
    // Stores the list and stamps its key with server now.
    void updateLeagueMatchPair(int round, int cityId, const std::vector<ORVL::TLeaugeMatchPair>& pairs);
    // 1 when the pairings should be requested again: stored over 600 s ago or none
    // cached, or a round boundary passed since the store on the battle day; never within 19 s.
    int checkNeedUpdateLeagueMatchPair(int round, int cityId);
    int getLeagueUserMatchPair(int round, int cityId, const std::string& leagueA, const std::string& leagueB,
                               std::vector<ORVL::TLeaugeUserMatchPair>& out) const; // 1 / 0
    // Filed under the city of the last league-pairing request and the leagues of the last
    // player-pairing request.
    void updateLeagueUserMatchPair(int round, const std::vector<ORVL::TLeaugeUserMatchPair>& pairs);
    int getLFPkReport(int cityId, const std::string& uidA, const std::string& uidB, ORVL::TPKReport& out) const;
    // Filed under the city of the last league-pairing request and the fighters of the
    // last report request.
    void updateLFPkReport(const ORVL::TPKReport& report);
    // The four requests, with the waiting indicator; the pairing and report commands by round.
    void doEnterCityBattleRequest(int cityId);
    void doQueryCityPreliminariesLeagueRequest(int round, int cityId);
    void doQueryCityPreliminariesUserRequest(int round, int cityId, const std::string& leagueA,
                                             const std::string& leagueB);
    void doQueryCityPreliminariesPkReportRequest(int round, int cityId, const std::string& uidA,
                                                 const std::string& uidB);

    // ---- Private chat store (CommDataPrivateChat.cpp).

    // Stores a private-message reply: every message by time, the five newest partners
    // of the sent list, and the new-message flag raised by a growing received list.
    void sortPrivateChatMsg(const ORVL::TUserPrivateMsgInfo& info);
    // The same from the reply's messages already in one list, the sent ones first,
    // sorted in place: a long reply is never held twice.
    void sortPrivateChatMsg(std::vector<ORVL::TPrivateMsg>&& msgs, size_t sentCount);
    // Command 246 without the waiting indicator.
    void loadPrivateChatMsg();

    // ---- Beauty voices, meeting checks and stunts (CommDataBeautyVoice.cpp).

    // Plays one of the beauty's voice lines of the situation, picked by randomNum, as an
    // effect after stopping the effects; nothing while sound effects are off. A name that
    // is not a single file name plays and stops nothing (one log line).
    void playBeautySound(int situation, int beautyId);
    bool checkIsMeet(int beautyId) const;
    bool checkMeetBeauty() const;
    void updateBeautyOXCount();
    void initCanOpenBeautyStuntCount();
    // True once each time a further stunt opened since the last call.
    bool showBeautyStuntEnterTip();
    // True for the first three calls.
    bool showBeautyStuntEnterBtnTitle();
    // The first stunt row of that id; out untouched without one.
    void beautyStunt(int stuntId, ORVL::TBeautyBattlefield& out) const;

    // ---- Feature lookups and small requests (CommDataFeatures.cpp).

    int getLeagueCF(int level, ORVL::TLeagueCF& out) const; // 1 / 0
    // The leader's nickname from the cached hot data, else "-".
    std::string getLeagueMainNick() const;
    int getLeagueBuildDb(int buildingId, ORVL::TLeagueBuildingDb& out) const;            // 1 / 0
    int getLeagueBuildCf(int buildingId, int level, ORVL::TLeagueBuildingCF& out) const; // 1 / 0
    // Stars earned (not offered) on a map and on a level (the last entry of that level).
    int32_t getPveMapStarCount(int mapId) const;
    int32_t getPveLvlStarCount(int mapId, int levelId) const;
    // Days left on the month card, counting the current one; 0 when it has ended.
    int32_t getSuperCardLastDays() const;
    // Per channel grade, the number of points; per attribute type, the sum of point values
    // (clamped to int32). Both clear out first and return 0.
    int getPetChnlTypeCnt(const std::vector<ORVL::TGeneralChannel>& channels, std::map<int32_t, int32_t>& out) const;
    int getPetChnlAddValue(const std::vector<ORVL::TGeneralChannel>& channels, std::map<int32_t, int32_t>& out) const;
    // Purchase limit of a VIP sale at a VIP level (first row of that level); 0 without one.
    int32_t getVipItemSaleCount(int saleId, int vipLevel) const;
    // The cost of the largest inheritance key not above value; 0 below every key.
    int32_t getCostByInHerit(int value) const;
    // The general's own skill of the same kind (id modulo 100) as its species skill at
    // index, written to skillId and returned; 0 when none (skillId keeps the species skill)
    // or the index is out of range (skillId untouched).
    int getGeneralOrgSkill(int generalId, int index, int& skillId) const;
    // The chain activity of the current zone; out untouched without one.
    void getChainActiveCf(int activeId, ORVL::TChainActiveCF& out) const;
    void requestQueryGuess(int guessIndex);      // 173, waiting indicator
    void onResquestRankActive();                 // 71, no waiting indicator; pending rank tab 5
    void onResquestGetActiveAward(int activeId); // 280, waiting indicator

private:
    // The player's user id in decimal, tag 0 of the senders' records.
    std::string uidText() const;
    // A commConf number as the configuration store reads it (an absent key added empty).
    int32_t commConfInt(const char* key);
    // Saves the local configuration through the bound store; false, with a log line
    // naming what, when there is none or the write fails.
    bool saveLocalConfig(const char* what);
    // Hands the request to the installed sender; false when it was not queued.
    bool queueRequest(TModelRequest request);

    static ProtocolDataMaker s_makeProtocolData;
    static ProtocolDataFreer s_freeProtocolData;
    static int rankSlotOfTab(int tab);

    ConfigManager* m_pLocConfigSaver = nullptr;
    // Element order: tab 1, tab 2, tab 0, tab 3.
    std::vector<ORVL::THotDataInfo> m_vRankListsByTab[4];
    ORVL::TMyRankInfo m_stRankExtrasByTab[4];
    // Answered for a tab outside 0 to 3, emptied on each such call.
    std::vector<ORVL::THotDataInfo> m_vRankListSpare;
    ORVL::TMyRankInfo m_stRankExtraSpare;
};

// ---- Notify kinds and the orders of the store and general lists.

// Kinds of TDataNotify.changes that updateLocalDataBuffer applies.
enum ENotifyKind {
    NOTIFY_PROFILE = 1,
    NOTIFY_ITEMS = 2,
    NOTIFY_PET_SOULS = 3,
    NOTIFY_GENERALS_CHANGED = 4,
    NOTIFY_EQUIP_ADDED = 6,
    NOTIFY_EQUIP_REMOVED = 7,
    NOTIFY_GENERAL_DETAIL = 8,
    NOTIFY_MESSAGE = 9,
    NOTIFY_GENERAL_EXP = 10,
    NOTIFY_LOTTERY_ACTS = 13,
    NOTIFY_LOGIN_LIST10 = 14,
    NOTIFY_EQUIP_PARTS = 15,
    NOTIFY_LOGIN_LIST16 = 16,
    NOTIFY_CURRENCY = 17,
    NOTIFY_ACHIEVEMENTS = 18,
    NOTIFY_VIP_CARD = 19,
    NOTIFY_MYSTIC_SHOP = 21,
    NOTIFY_CHARGE_GIFTS = 22,
    NOTIFY_TASK_LIMIT_GIFTS = 23,
    NOTIFY_PRESTIGE = 24,
    NOTIFY_LOGIN_EXTRA = 25,
    NOTIFY_CHAIN_ACTIVES = 26,
};

// Goes-before tests for stable sorts (equal elements keep their order).
// Higher quality, then higher id, then higher level.
bool sortEquipment(const TEquipmentSort& a, const TEquipmentSort& b);
// Team members first in slot order, then higher star, higher power, higher level.
bool sortPet(const ORVL::TGeneralInfo& a, const ORVL::TGeneralInfo& b);
// Higher book level first.
bool sortEscotericaLvl(const ORVL::TEscotericaLvl& a, const ORVL::TEscotericaLvl& b);
// The earlier private message first (by its time).
bool sortPrivateChatMsgAscending(const ORVL::TPrivateMsg& a, const ORVL::TPrivateMsg& b);

} // namespace tessel
