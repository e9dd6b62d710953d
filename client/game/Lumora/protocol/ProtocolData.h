// ProtocolData: the protocol client through which every screen talks to the game
// server. Request side: fills the request frame (type 1, server id, session token,
// a request id counted per command, the client-info record, the command and the
// Base64 of the request record's JCE bytes) and returns the whole frame as Base64,
// the body the request queue posts. Reply side: parseResponse takes a reply only
// when it answers the last request built for its command, logs it and routes it by
// command id (CommandTable). Holds no state of its own: counters, token and zone
// live in the CommData that owns this object. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "HotDataKeys.h"
#include "Jce.h"
#include "NoticeMsg.h"
#include "OrvlProtocol.h"
#include "TC_Base64.h"

namespace tessel {

class CommData;
// One queued request; defined by the request queue. The dispatcher never reads it.
struct TTransTaskParam;

// The request queue as the protocol client sees it: the builder that sends on
// its own (genEnterPveMapRequst) queues through it. The game root registers
// its queue with ProtocolData::setRequestQueue.
class RequestQueue {
public:
    virtual ~RequestQueue() {}
    virtual void addTask(std::string request, int cmd, bool showWaiting, bool silent) = 0;
};

// What one reply yields to the request queue.
struct TProtocolParseResult {
    int32_t code = 0;     // 0, or the reply's status when it is not 0
    bool accepted = true; // false: the reply answers an outdated request
    std::string message;  // never set by a handler
};

// The friend order, as the less-than of a sort: higher fight score first, then
// more beauties; a missing value counts as 0.
bool sortHotDataList(const ORVL::THotDataInfo& a, const ORVL::THotDataInfo& b);

class ProtocolData {
public:
    // Result code of a reply whose record would not decode.
    static constexpr int32_t kDecodeFailedCode = -2;
    // Result code of a reply routed to a handler the client does not have.
    static constexpr int32_t kNoHandlerCode = -3;

    explicit ProtocolData(CommData* commData);
    virtual ~ProtocolData();
    // Lets every CommData made from now on bind its own ProtocolData in initData,
    // the model's changed-general notifications queue their query (command 56) and
    // the model's request senders queue theirs (never silent).
    static void installIntoCommData();
    ProtocolData(const ProtocolData&) = delete;
    ProtocolData& operator=(const ProtocolData&) = delete;

    // Fills every request field but the parameters. The request id is the one the
    // command's next request takes; genRequestString commits it once the frame has
    // encoded, so a refused frame never makes an in-flight reply stale.
    void fillClientInfo(OrvlProtocol& frame, int cmd);
    // The frame's bytes (at most 10240) as Base64; throws OrvlProtocol_Invalid when
    // the frame does not fit or a one-byte-prefixed text is over 255 bytes.
    std::string encodeRequestStr(OrvlProtocol& frame);

    // The request body for cmd; the one entry point screens use. Throws what
    // encodeRequestStr throws, and then the command's counter has not moved.
    template <typename T> std::string genRequestString(int cmd, const T& record) {
        OrvlProtocol frame;
        fillClientInfo(frame, cmd);
        std::string bytes;
        stringEncode(record, bytes);
        frame.stPackc.stCallRpcFunCS.params = taf::TC_Base64::encode(bytes);
        std::string text = encodeRequestStr(frame);
        commitRequestId(cmd);
        return text;
    }

    // JCE bytes of a record, no Base64.
    template <typename T> static void stringEncode(const T& record, std::string& out) { out = taf::jceBytes(record); }
    // Decodes JCE bytes (already Base64-decoded) under the reply memory budget;
    // lets the JCE decode exceptions through, a decode over the budget included.
    template <typename T> static void stringDecode(const std::string& in, T& out) {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(in);
        is.setMemoryBudget(taf::replyMemoryBudget(in.size()));
        out.readFrom(is);
    }

    // The queue genEnterPveMapRequst sends through; null detaches it.
    static void setRequestQueue(RequestQueue* queue);
    static RequestQueue* getRequestQueue();

    // Builds the enter-map request (command 7), queues it with the waiting
    // window and remembers the map as the current one at once, before any reply.
    // Without a registered queue nothing is built and one line is logged.
    void genEnterPveMapRequst(int mapId);

    // Ready-made request bodies. Where the player's uid is filled here it is the
    // decimal text of the login reply's uid.
    std::string genRequestQueryPetInfoBat(int cmd, const std::string& uid, const std::vector<int32_t>& generalIds);
    std::string genRequestLoadWorldMsg(int cmd, const std::string& uid, int first, int second);
    std::string genRequestChatMsg(int cmd, const std::string& uid, const std::string& message);
    std::string genRequestRecvChatMsg();
    std::string genRequestRecvLeagueMsg();
    std::string genRequestPrivateChatMsg(int cmd, const std::string& partner, const std::string& text);

    // Takes the reply of the task in flight. A reply under a command outside the
    // table is dropped with one log line; one whose request id is not the last one
    // built for its command is dropped with one log line: accepted false, nothing
    // decoded.
    // Otherwise one log line, then the command's route; a record that throws while
    // decoding leaves what was stored and yields kDecodeFailedCode. A command
    // routed to no handler (116) answers the reply's status.
    TProtocolParseResult parseResponse(TTransTaskParam& task, OrvlProtocol& reply);

    CommData* m_pCommData; // not owned: the model that owns this object

    // A reply handler; the command id it serves is the reply's.
    typedef void (ProtocolData::*ReplyHandler)(TTransTaskParam& task, OrvlProtocol& reply,
                                               TProtocolParseResult& result);
    // The handler registry: every reply handler under the name the command table
    // gives it, each name once.
    struct TNamedReplyHandler {
        const char* name;
        ReplyHandler handler;
    };
    static const std::vector<TNamedReplyHandler>& replyHandlers();
    // The member serving the command table's handler text `name`; null when none is built.
    static ReplyHandler findReplyHandler(const char* name);

    // The last step of parseResponse once a reply is taken: the route's handler, or
    // for a route without one the reply's status as the code. A handler name the
    // registry lacks is an error (kNoHandlerCode, one log line), never a success.
    void applyRoute(const TCommandRoute& route, TTransTaskParam& task, OrvlProtocol& reply,
                    TProtocolParseResult& result);

    // Installs a configuration blob (gzip or zlib of a TConfData's JCE bytes)
    // that the reply of cmd carried: merged into the model, then the whole
    // configuration saved as the cache. An empty blob changes nothing. A blob
    // that does not inflate or decode changes nothing and throws
    // taf::JceDecodeException, naming cmd and the failure.
    void parseAndsaveConfig(const std::string& blob, int cmd);

protected:
    // Reply handlers, named as the command table names them (ReplySteps.h).
    // Login, entry and configuration (HandlersLogin.cpp).
    void parseResponseLogin(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSDKLogin(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEnterGame(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCreateRole(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetModuleConfig(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseProfileDbEx(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseProfileDb(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCheckClientPatch(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetURL(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // PvE campaign (HandlersCampaign.cpp).
    void parseResponseEnterPveMap(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePkPveLvlBoss(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePkPveLvlBossStar(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePveLvlAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePveMapAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePveMapAwardRefresh(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseElitePvePK(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseElitePveMeasure(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePveStarAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePkSingle(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Stamina, energy, items and vitality (HandlersConsumables.cpp).
    void parseResumeVit(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResumeEnery(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseAddItem(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseAddPrestige(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetDailyVit(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseOfflineExp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Escort arena and robbery (HandlersRobbery.cpp).
    void parseResponseJuZhen(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRefreshJuZhen(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseJuZhenPk(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseFriendHelp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePvpSeaonAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePvpMoney(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAddJieBiaoTimes(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAddJieBiaoFighting(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseGetFriendHelpMoney(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Generals and teams (HandlersGenerals.cpp).
    void parseResponsePetCompose(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePetDismiss(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseModifyTeam(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseModifyOffTeam(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSyncWuLinTeam(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePetBuild(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRoleLvUp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePetClassUp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseOptChannelPoint(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSkillLvUp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryPetInfoBat(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryAllInfoTeam(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Tokens and draws (HandlersDraws.cpp); the draws read the command id from the reply.
    void parseResponsePetComposeRand(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePetComposeTarge(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseOneKeyComposeSoul(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseFreeLotterySoul(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePayLotterySoul(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseNewLotterySoul(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseInitLotterySoul(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseUpgradeAngry(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseRandomBeauty(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseRandomBeautyBoxing(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Equipment (HandlersEquipment.cpp).
    void parseResponseEquipChange(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipDown(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipUpgrade(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipSale(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipReclaim(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipPartCompose(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEquipOneKey(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseForgeEquip(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseFusionEquip(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseInherit(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseRandomEquipMake(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseRandomEquipSelect(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseRandomEquipState(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Sects and secret books (HandlersBooks.cpp).
    void parseResponseUpgradePrestigeExp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseStudyEscoterica(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void paresResponseUpgradeEscotericaLvl(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEsotericaChange(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEsotericaDown(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseEsotericaUnlock(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseTriggerEvent(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Shop, items, VIP and charge (HandlersShop.cpp).
    void parseResponseUseItem(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBuyItem(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBuyStatus(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRefreshMysteryShop(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSuperRefreshMysteryShop(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBuyMysteryItem(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBuyGem(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSDKOrder(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetVIPCardMoney(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseRefreshVipStatus(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseDatingQueen(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRefreshChargeInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetChargeGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseChargeAndConsumeGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Own beauties (HandlersBeauties.cpp).
    void parseResponseFlower(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyCompose(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseMakeLoveWithBeauty(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseDrink(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetQuestion(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAnswer(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyChange(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyDown(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryMyBeauty(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSetVisualAndFate(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyPK(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseModifyBeautyGuideEnd(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyStunt(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Plates, friend beauties and beauty-count awards (HandlersFriendBeauties.cpp).
    void parseResponseOpenPlate(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponsePlate(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseOpenPlateAll(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseDissoluteBeauty(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseDissoluteBeautyEnd(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseQueryFriendBeautyList(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryFriendBeautyBat(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryFriendMainBeautyBat(TTransTaskParam& task, OrvlProtocol& reply,
                                               TProtocolParseResult& result);
    void paresResponseGetRewardDemeanor(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBeautyCntAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Turntables and the cornucopia (HandlersTurntables.cpp).
    void parseResponseTurntable(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseNewYearTurnTable(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCornucopiaAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAllCornucopiaAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseTurnTableGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseChargeTurntableAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Friends, rank lists, messages and chat (HandlersSocial.cpp).
    void parseResponseFriendGetList(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRandomGetList(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetHotData(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetRankList(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseReadMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLoadWorldMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseChatMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRecvChatMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLoadPrivateChatMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseUseActiveCode(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSetRookieEnd(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSetGuidID(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSetGuideIdWithType(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseHandleGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // The sect rank contest (HandlersSectRank.cpp).
    void parseResponseJoinGroup(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseJoinByPk(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseExitGroup(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLastNUser(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseTopNUser(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetPkUser(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetWeekAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseUndoExitGroup(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetShengWang(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetTopAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRefreshRankDb(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Limited and event gifts (HandlersEventGifts.cpp).
    void parseResponseGetLimiteGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryLimitGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetRankItemActiveGift(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetExchangeItemActiveGift(TTransTaskParam& task, OrvlProtocol& reply,
                                                TProtocolParseResult& result);
    void parseResponseQueryRankItemCount(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetActiveAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBuyItemOnActive(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // The tournament (HandlersTournament.cpp).
    void parseResponseRaiseGroup(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRaise4Player(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRaiseWinner(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGuessGroupAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGuessTop4Award(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGuessTopAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetWuLinRankAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseMatchPlayers(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSympsiumPkReport(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetAllMatchPlayers(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetFinalMatchPlayers(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetPkRecord(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetGuessPlayerPre(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetGuessPlayer32(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetGuessPlayer4(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryGuessRet(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryJoinWuLinRace(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // Tasks, achievements and gifts (HandlersTasks.cpp).
    void parseResponseGetUserTaskInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetTaskAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetAllAchi(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetAchiAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseReceiveLoginAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseReceiveLvlAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetTaskInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRefreshTaskInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetTaskScoreAward(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // The league (HandlersLeague.cpp).
    void parseResponseCreateLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueQuickEnter(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryMyLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCancelLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseApplyLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAppointmentHandle(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseKickPlayer(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseAppointment(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseDissLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCancelDissolution(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseModifyAd(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSearchLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGetLeagueList(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueBuildingUp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueCheatsUp(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueStudyCheats(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueBuyVit(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueUseVit(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseDonate(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseExcavate(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLeagueQuickApplySetting(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSendLeagueMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRecvLeagueMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRecvLeagueEventMsg(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseGeneralInfoTeams(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    // The city battle (HandlersCityBattle.cpp).
    void parseResponseGetCityInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseBattleLeagueInfo(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseLayOutCityBattle(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseSignCityBattle(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseDestroyCity(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseRepaieCity(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseJoinCityBattle(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseQueryCityPreliminaresLeague(TTransTaskParam& task, OrvlProtocol& reply,
                                                  TProtocolParseResult& result);
    void parseResponseQueryCityPreliminaresUser(TTransTaskParam& task, OrvlProtocol& reply,
                                                TProtocolParseResult& result);
    void parseResponseQueryCityPreliminaresPkReport(TTransTaskParam& task, OrvlProtocol& reply,
                                                    TProtocolParseResult& result);
    void parseResponseQueryCityLeague(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);
    void parseResponseCityProductBuy(TTransTaskParam& task, OrvlProtocol& reply, TProtocolParseResult& result);

private:
    // Queues command 56 for the generals, without a scene or the waiting indicator,
    // through the registered queue; without one nothing is built and one line is logged.
    static void queueGeneralQuery(CommData& data, const std::vector<int32_t>& generalIds);
    void commitRequestId(int cmd);
    std::string playerUidText() const;
    void addLogLine(const std::string& tail) const;
};

} // namespace tessel
