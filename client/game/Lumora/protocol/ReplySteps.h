// The reply steps: the one path by which every reply handler decodes its reply
// record and applies the change notification it carries, in the standard form
// or one of its four variants, with places for a handler's own work before the
// decode, between the decode and the notification, after it (the payload, on
// success) and on the error path. Also the bare-reply reader (a reply whose data
// is one value at tag 0) and the store steps several handlers share: the
// purchase result, the item counts, the first reputation award, the profile,
// the beauty awards, the score gains and the own league member's contribution.
//
// A handler only names its record and variant and writes its payload:
//
//   ReplySteps<ORVL::TEnterPveMapParamOut>(*m_pCommData, reply, result)
//       .payload([&](ORVL::TEnterPveMapParamOut& out) { ... })
//       .standard();
//
// Decoding throws the JCE decoder's exceptions (or one of the same family for
// data that is not Base64); ProtocolData::parseResponse contains them. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "CommData.h"
#include "Jce.h"
#include "NoticeMsg.h"
#include "OrvlProtocol.h"
#include "ProtocolData.h"

namespace tessel {

// A reply whose data is a JCE stream holding one required value at tag 0: a
// notify, a list, a map, a record, an int32 or a string.
template <typename T> struct TBareReply {
    T value = T();

    void readFrom(taf::JceInputStream<taf::BufferReader>& is) { is.read(value, 0, true); }
    void writeTo(taf::JceOutputStream<taf::BufferWriter>& os) const { os.write(value, 0); }
};

// The change notification a reply record carries (its `notify`, or the whole
// value of a bare notify reply); null for a record that carries none.
template <typename R, typename = void> struct ReplyNotify {
    static ORVL::TDataNotify* of(R&) { return nullptr; }
    static constexpr bool kCarried = false;
};
template <typename R> struct ReplyNotify<R, std::void_t<decltype(std::declval<R&>().notify)>> {
    static ORVL::TDataNotify* of(R& r) { return &r.notify; }
    static constexpr bool kCarried = true;
};
template <> struct ReplyNotify<TBareReply<ORVL::TDataNotify>> {
    static ORVL::TDataNotify* of(TBareReply<ORVL::TDataNotify>& r) { return &r.value; }
    static constexpr bool kCarried = true;
};

// The reply data (Base64 text) as bytes; throws taf::JceDecodeException when it
// is not Base64.
std::string replyDataBytes(const std::string& base64);

// Decodes the record from the reply data; lets the decoder's exceptions through.
template <typename R> void decodeReply(const std::string& base64, R& record) {
    ProtocolData::stringDecode(replyDataBytes(base64), record);
}

template <typename R> class ReplySteps {
public:
    ReplySteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result)
        : m_data(data), m_reply(reply), m_result(result) {}

    // Every reply, before its status is looked at; receives the signed status.
    ReplySteps& beforeDecode(std::function<void(int16_t status)> f) {
        m_before = std::move(f);
        return *this;
    }
    // Status 0: after the record decoded, before its notification is applied.
    ReplySteps& beforeNotify(std::function<void(R&)> f) {
        m_beforeNotify = std::move(f);
        return *this;
    }
    // Status 0: the handler's stores, after the notification.
    ReplySteps& payload(std::function<void(R&)> f) {
        m_payload = std::move(f);
        return *this;
    }
    // A non-zero status, once the error path decoded the record (only where the
    // variant decodes there and the reply has data).
    ReplySteps& onError(std::function<void(R&, int16_t status)> f) {
        m_onError = std::move(f);
        return *this;
    }

    // Both paths decode (the error path only with data) and apply the notification.
    void standard() {
        static_assert(ReplyNotify<R>::kCarried, "the standard steps need a record that carries a notify");
        run(kCopyAndUpdate, kCopyAndUpdate, true);
    }
    // A non-zero status only sets the code; status 0 decodes and stores, without a notification.
    void decodingOnSuccessOnly() { run(kNone, kNone, false); }
    // Both paths decode; nothing is copied into the model's notification and nothing applied.
    void withoutNotification() { run(kNone, kNone, true); }
    // The error path decodes and drops the record; the success path is standard.
    void notificationOnSuccessOnly() {
        static_assert(ReplyNotify<R>::kCarried, "these steps need a record that carries a notify");
        run(kNone, kCopyAndUpdate, true);
    }
    // As standard, but the notification held by the model is applied, not the reply's.
    void updateWithoutCopy() { run(kUpdateOnly, kUpdateOnly, true); }
    // A non-zero status only sets the code; status 0 is standard.
    void standardOnSuccessOnly() {
        static_assert(ReplyNotify<R>::kCarried, "these steps need a record that carries a notify");
        run(kNone, kCopyAndUpdate, false);
    }

private:
    enum ENotifyStep { kNone, kCopyAndUpdate, kUpdateOnly };

    void applyNotify(ENotifyStep step, R& record) {
        if (step == kNone)
            return;
        if (step == kCopyAndUpdate) {
            if constexpr (ReplyNotify<R>::kCarried)
                m_data.m_stDataNotify = *ReplyNotify<R>::of(record);
        }
        m_data.updateLocalDataBuffer();
    }

    void run(ENotifyStep onError, ENotifyStep onSuccess, bool errorPathDecodes) {
        const int16_t status = m_reply.stPacks.signedStatus();
        const std::string& data = m_reply.stPacks.stCallRpcFunSC.data;
        if (m_before)
            m_before(status);
        if (status != 0) {
            m_result.code = status;
            if (!errorPathDecodes || data.empty())
                return;
            R record;
            decodeReply(data, record);
            applyNotify(onError, record);
            if (m_onError)
                m_onError(record, status);
            return;
        }
        R record;
        decodeReply(data, record);
        if (m_beforeNotify)
            m_beforeNotify(record);
        applyNotify(onSuccess, record);
        if (m_payload)
            m_payload(record);
    }

    CommData& m_data;
    OrvlProtocol& m_reply;
    TProtocolParseResult& m_result;
    std::function<void(int16_t)> m_before;
    std::function<void(R&)> m_beforeNotify;
    std::function<void(R&)> m_payload;
    std::function<void(R&, int16_t)> m_onError;
};

// ---- Store steps shared by several handlers.

// a + b, held to the int32 range: server counts are added without wrapping.
int32_t saturatingAdd(int32_t a, int32_t b);
// a - b, held to the int32 range: a cost is taken off in 64 bits, never negated
// first (INT32_MIN has no int32 negation).
int32_t saturatingSub(int32_t a, int32_t b);

// Copies a reply's notification into the model and applies it, as the standard
// steps do; for a handler that applies it on one particular path of its own.
void applyReplyNotify(CommData& data, const ORVL::TDataNotify& notify);

// The purchase result a reply carries: kept whole, its buy status filed under
// its sale item id, and, when its balance flag is not 0, its new balance taken
// as the second paid currency.
void applyPurchaseResult(CommData& data, const ORVL::TBuyItemOut& purchase);

// Item counts after the changes, inserting ids not held; ids 20001 to 20999 are
// general tokens and also set the token count of general id - 20000. In list
// order, so a later change of one id wins.
void applyItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes);

// Item counts after the changes, only for ids already held (nothing inserted, no
// general tokens); in list order, so a later change of one id wins.
void applyExistingItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes);

// Which sects the first reputation award may gain.
enum class EReputationCheck {
    kAnySect,       // any sect id
    kConfiguredSect // only a sect with a configuration row (getSectsCF)
};

// The first reputation award of a list only: a sect not held is gained at level
// 1 without books and marked new (with kConfiguredSect only when it has a row);
// a held one only gains the points.
void applyFirstReputationAward(CommData& data, const std::vector<ORVL::TAwardCF>& awards,
                               EReputationCheck check = EReputationCheck::kAnySect);

// A TProfile reply: tag 0 replaces the stored profile, tags 1 to 5 the five values beside it.
void storeProfile(CommData& data, const ORVL::TProfile& profile);

// Every beauty award of the list (AWARD_BEAUTY): its text holds a TBeautyInfo body
// (the record's fields, not Base64), stored under the award's id; the id joins the
// beauty order of TLoginDataOut once, so a beauty already listed (by the login, a
// kind-16 notify or an earlier award) is not listed twice. A body that does not
// decode throws the decoder's exception, the beauties before it staying stored.
void applyBeautyAwards(CommData& data, const std::vector<ORVL::TAwardCF>& awards);

// The rise of the battle team's total score since scoreBefore (getTotalScore now)
// joins the pending gain; an equal or lower total adds nothing.
void addTeamScoreRise(CommData& data, int32_t scoreBefore);

// The score change of one general whose on-team mark is not 0, a fall included,
// joins the pending gain (held to the int32 range). The rise-only form is
// CommData::addPendingPowerGain.
void addGeneralScoreChange(CommData& data, int32_t oldScore, int32_t newScore, int32_t teamMark);

// The player's own member record: the first member of the own league whose user
// id is the decimal text of the login uid; null when the league lists none.
ORVL::TLeaguePlayersDb* ownLeagueMember(CommData& data);

// A league contribution earned by the player: the own member record's two
// counters (tags 3 and 2) each rise by amount; nothing without an own record.
void addOwnLeagueContribution(CommData& data, int32_t amount);

// The integer a key of the server's common configuration holds, read as the
// configuration store reads it (an absent key is added empty and reads 0).
int32_t commConfNumber(CommData& data, const char* key);

} // namespace tessel
