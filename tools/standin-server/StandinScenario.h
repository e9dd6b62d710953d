// The stand-in server's scenario: what it answers to each command id. Tests set
// it from C++; `make run` loads it from a JSON file. Thread-safe: the server
// thread reads it while a test changes it.
//
// For a request the answer is, in order: the frame's session's own answers, then
// the plain ones; within each, a one-shot answer, then the first keyed answer
// whose key the request record matches, then the standing answer. A standing or
// keyed answer may be a cycle: its answers are given in turn, the first again
// after the last. A session holds marks (name -> value): an answer may set them
// when given, and a keyed answer may ask for them, so that a later answer follows
// what was answered before (a rebuild after the books, equipment after a reorder).
// An answer may echo: its record is then a field of the request it answers. An
// answer may carry the scenario clock's now in fields of its record.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "StandinBuyBook.h"
#include "StandinChargeLedger.h"

namespace standin {

// Ways to answer wrongly on purpose, to drive the client's failure paths.
enum class Fault {
    None,
    StaleRequestId, // the reply carries the request's id minus 1
    EmptyData,      // the call body holds no data
    TruncatedFrame, // the frame's last byte is cut before Base64
    InvalidBase64,  // the body is not Base64
    Http500,        // HTTP 500 with a short text body
    NoAnswer,       // the request is read and recorded, nothing is sent
    OtherCommand,   // the reply is sent under `otherCmd`
    Chunked,        // the reply is right, its body sent in chunks without a Content-Length
};

// A session's marks, or the marks an answer asks for or sets: name -> value. A
// mark not set reads as the empty value, and setting the empty value clears it.
using ReplyMarks = std::map<std::string, std::string>;

struct Reply {
    int status = 0;   // goes out as its low 16 bits: -3001 is F4 47
    std::string data; // the reply record's JCE bytes; Base64 is added on the wire
    Fault fault = Fault::None;
    uint32_t otherCmd = 0; // for Fault::OtherCommand
    ReplyMarks sets = {};  // set on the frame's session when this answer is given
    // At 0 or above: the answer's record is the value the request record holds at
    // that tag (a text as it stands, a number as decimal text), written at tag 0, so
    // a typed text comes back as it was sent. A request whose record did not decode
    // or lacks the tag gets `data`.
    int echoTag = -1;
    // Tags of the record that carry the server's now: while the scenario's clock
    // runs (serverNow() not 0), the top-level integer at each tag is given as the
    // clock's now plus the tag's seconds, kept within int32 (added in its place
    // when absent), so a reply the client sets its clock by follows the clock.
    // Data that does not read as a record, or a tag of another kind, stays.
    std::map<int, int32_t> nowTags = {};
};

// A keyed answer's key: tag number -> the value that tag of the request record
// must hold, as text (an integer in decimal, a string as it stands). Every tag
// named must match; a request whose record was not decoded matches no key.
using ReplyKey = std::map<int, std::string>;

// The value at a top-level tag of a request record's JCE bytes, as a key compares
// it: integers as decimal text, strings as they stand, a list of integers or of
// strings as its values joined by commas ("2,1,0", "30002,30001"; empty for an
// empty list). False when the tag is absent, of another kind, or the bytes do not read.
bool requestTagText(const std::string& params, int tag, std::string& out);

// "none", "stale_request_id", ...: the names the JSON file uses.
const char* faultName(Fault f);
bool faultFromName(const std::string& name, Fault& out);

class Scenario {
public:
    // The standing answer of a command, used whenever no one-shot answer waits.
    void setReply(uint32_t cmd, const Reply& reply);
    // One-shot answers, used before the standing one, oldest first.
    void queueReply(uint32_t cmd, const Reply& reply);
    // Appends an answer to the cycle of the standing answer (of the keyed answer with
    // exactly that key, of the session's standing answer with a token), which then
    // answers in turn. The answer set before, if any, stays the cycle's first: setReply
    // and setSessionReply make a cycle of one; a key not set before starts a cycle.
    void addCycleReply(uint32_t cmd, const Reply& reply, const ReplyKey& key = ReplyKey(),
                       const std::string& token = "", const ReplyMarks& when = ReplyMarks());
    // Answers for the frames that carry that session token only (standing and
    // one-shot, as above); frames of any other session get the plain answers.
    void setSessionReply(const std::string& token, uint32_t cmd, const Reply& reply);
    void queueSessionReply(const std::string& token, uint32_t cmd, const Reply& reply);
    // A standing answer only for the requests whose record matches the key, kept
    // after the keyed answers set before it (the first match wins); with a token,
    // only for that session's frames; with marks in when, only while the frame's
    // session holds them. An empty key without marks is refused (false): that is
    // the plain standing answer; an empty key with marks matches any record, even
    // one not decoded.
    bool setKeyedReply(uint32_t cmd, const ReplyKey& key, const Reply& reply, const std::string& token = "",
                       const ReplyMarks& when = ReplyMarks());
    void clear();
    // The answer for the next request of cmd; false when the scenario has none.
    bool take(uint32_t cmd, Reply& out);
    // The same for a frame carrying the token: the token's own answers first
    // (one-shot, then standing), else the plain ones.
    bool take(uint32_t cmd, const std::string& token, Reply& out);
    // The same for a request whose record is decoded: its JCE bytes choose among
    // the keyed answers. Null (a record not decoded) matches no key.
    bool take(uint32_t cmd, const std::string& token, const std::string* params, Reply& out);
    // The marks the session of that token holds now (the empty token: frames without one).
    ReplyMarks marks(const std::string& token);
    // Sets the session's marks as an answer would (an empty value clears its mark):
    // for tests that start a session in a state.
    void setMarks(const std::string& token, const ReplyMarks& marks);

    // The session check takes any zone the login reply lists as a frame's server
    // id, since a player may pick any; off (the start), only the zone the client
    // picks by itself.
    void setAnyListedZone(bool on);
    bool anyListedZone();
    // The player's charge ledger, which payment notices credit; setting it
    // changes no answer and starts the server clock at the ledger's server
    // time. False from chargeLedger while none is set.
    void setChargeLedger(const ChargeLedger& ledger);
    bool chargeLedger(ChargeLedger& out);
    // The scenario's server clock (server seconds): the ledger's server time
    // advanced by the platform clock's whole seconds since the ledger was set,
    // so that it runs with the client's clock; 0 without a ledger.
    int64_t serverNow();
    // A payment notice: credits the ledger at the server clock's now, then sets
    // the standing answers of 117 and 237 from it. AlreadyCredited, and nothing
    // changed, for an order credited before; Refused with why, and nothing
    // changed, without a ledger, for another player's uin, or for an amount not
    // above 0.
    CreditResult creditPayment(const PaymentNotice& notice, std::string& error);
    // A first-charge take (238) is the ledger's to answer, after the session's and
    // the one-shot answers: while the day of the packet asked (tag 1) is open,
    // it is taken and answered, and 237's standing answer follows the ledger.

    // The buy status the purchase count query (82) starts from: the JCE bytes of
    // its reply record (balances and counts). While one is set, after the
    // session's and the one-shot answers, 82 answers it with the purchases of the
    // request's player (the uid at tag 0) over its counts: each purchase (81)
    // answered with code 0 to that player puts in the status its record gives the
    // sale it names. For the charge ledger's player (or no uid) the balances
    // are the ledger's. Setting it forgets the purchases entered before.
    void setBuyStatus(const std::string& reply);
    bool buyStatus(std::string& out);

    // The player's friend book: the JCE bytes of a friend list reply (58). While
    // one is set, after the session's and the one-shot answers, 58 answers it and
    // 59 applies its request to it (applyFriendRequest) and answers the book as it
    // then stands; a 59 whose record did not decode gets the answers below it.
    void setFriendBook(const std::string& book);
    bool friendBook(std::string& out);

    // Adds the entries of a JSON scenario:
    //   {"any_listed_zone": false, "charge_ledger": {...} (chargeLedgerJson),
    //    "friend_book": "<Base64 of JCE bytes>", "buy_status": "<Base64 of JCE bytes>",
    //    "replies": [{"cmd": 2, "status": 0, "data": "<Base64 of JCE bytes>",
    //                 "fault": "none", "other_cmd": 0, "once": false, "token": "...",
    //                 "key": {"1": "17"}, "cycle": false,
    //                 "when": {"team": "2,1,0"}, "sets": {"team": ""}, "echo_tag": 3,
    //                 "now_tags": {"0": 0, "1": -1200}}, ...]}
    // Only "replies" and each reply's "cmd" are required; a reply with a
    // non-empty "token" is that session's, one with a non-empty "key" or "when" a
    // keyed answer (never "once"), one with "cycle" true joins its cycle (never
    // "once"); "sets" are the marks the answer sets.
    // False with a reason, and nothing changed, on bad input.
    bool loadJson(const std::string& text, std::string& error);
    bool loadFile(const std::string& path, std::string& error);

private:
    // A standing or keyed answer: its answers in turn, from the first.
    struct Cycle {
        std::vector<Reply> replies;
        size_t next = 0;
        const Reply& take();
    };
    struct Keyed {
        ReplyKey key;
        ReplyMarks when;
        Cycle cycle;
    };
    static bool matches(const ReplyKey& key, const std::string* params);
    // The first keyed answer of the list that the record and the session's marks match.
    bool takeKeyed(const std::string& listToken, const std::string& token, uint32_t cmd, const std::string* params,
                   Reply& out);
    bool holds(const std::string& token, const ReplyMarks& when) const;
    // The ledger's answer to a take; false when the ledger cannot give one. Under the lock.
    bool takeLedgerGift(const std::string* params, Reply& out);
    int64_t serverNowLocked() const;
    // The book's answer to 58 or 59; false when no book is set or 59's record did not decode. Under the lock.
    bool takeFriendBook(uint32_t cmd, const std::string* params, Reply& out);
    // The answer of cmd by the order above, before the purchases are entered. Under the lock.
    bool takeLocked(uint32_t cmd, const std::string& token, const std::string* params, Reply& out);
    // 82's answer from the buy status; false when none is set. Under the lock.
    bool takeBuyStatus(const std::string* params, Reply& out);
    // A purchase answer given, entered into the buy status when one is set. Under the lock.
    void enterPurchase(const std::string* params, const Reply& given);
    // The answer's marks set on the frame's session; the answer handed out, its
    // record the request's field when it echoes.
    bool give(const std::string& token, const Reply& reply, const std::string* params, Reply& out);
    void mark(const std::string& token, const ReplyMarks& marks);

    std::mutex m_mutex;
    std::map<uint32_t, Cycle> m_standing;
    std::map<uint32_t, std::deque<Reply>> m_once;
    std::map<std::pair<std::string, uint32_t>, Cycle> m_sessionStanding;
    std::map<std::pair<std::string, uint32_t>, std::deque<Reply>> m_sessionOnce;
    // Keyed answers by (token, cmd); the empty token holds the plain ones.
    std::map<std::pair<std::string, uint32_t>, std::vector<Keyed>> m_keyed;
    std::map<std::string, ReplyMarks> m_marks; // by session token
    bool m_bAnyListedZone = false;
    bool m_bHasLedger = false;
    ChargeLedger m_ledger;
    uint64_t m_ledgerSetMs = 0; // the platform clock when the ledger was set
    bool m_bHasFriendBook = false;
    std::string m_friendBook;
    bool m_bHasBuyStatus = false;
    BuyBook m_buyBook;
};

} // namespace standin
