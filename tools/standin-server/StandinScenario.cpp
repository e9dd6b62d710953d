#include "StandinScenario.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Jce.h"
#include "StandinFriendBook.h"
#include "TC_Base64.h"
#include "app_os.h"

namespace standin {

namespace {

const std::pair<Fault, const char*> kFaultNames[] = {
    {Fault::None, "none"},
    {Fault::StaleRequestId, "stale_request_id"},
    {Fault::EmptyData, "empty_data"},
    {Fault::TruncatedFrame, "truncated_frame"},
    {Fault::InvalidBase64, "invalid_base64"},
    {Fault::Http500, "http_500"},
    {Fault::NoAnswer, "no_answer"},
    {Fault::OtherCommand, "other_command"},
    {Fault::Chunked, "chunked"},
};

// A key's tag number: decimal digits only, 0 to 255.
bool parseTag(const std::string& text, int& out) {
    if (text.empty() || text.size() > 3)
        return false;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n > 255)
        return false;
    out = n;
    return true;
}

// Sets the top-level integer at tag of a record's JCE bytes (adding it in tag
// order when absent); false, the bytes unchanged, when they do not read as a
// record's fields or the tag holds another kind.
bool setRecordTagInt(std::string& record, int tag, int64_t value) {
    if (tag < 0 || tag > 255)
        return false;
    taf::JceOutputStream<taf::BufferWriter> field;
    field.write(static_cast<taf::Int64>(value), static_cast<uint8_t>(tag));
    std::string out;
    bool placed = false;
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(record);
        while (!is.hasEnd()) {
            const size_t start = is.tellp();
            uint8_t type = 0, at = 0;
            is.readHead(type, at);
            if (type == taf::DataHead::eStructEnd)
                return false;
            is.skipField(type);
            if (!placed && at >= tag) {
                const bool integer = type == taf::DataHead::eChar || type == taf::DataHead::eShort ||
                                     type == taf::DataHead::eInt32 || type == taf::DataHead::eInt64 ||
                                     type == taf::DataHead::eZeroTag;
                if (at == tag && !integer)
                    return false;
                out.append(field.getBuffer(), field.getLength());
                placed = true;
                if (at == tag)
                    continue;
            }
            out.append(record, start, is.tellp() - start);
        }
    } catch (const std::exception&) {
        return false;
    }
    if (!placed)
        out.append(field.getBuffer(), field.getLength());
    record = std::move(out);
    return true;
}

} // namespace

const char* faultName(Fault f) {
    for (const auto& n : kFaultNames)
        if (n.first == f)
            return n.second;
    return "none";
}

bool faultFromName(const std::string& name, Fault& out) {
    for (const auto& n : kFaultNames) {
        if (name == n.second) {
            out = n.first;
            return true;
        }
    }
    return false;
}

const Reply& Scenario::Cycle::take() {
    const Reply& out = replies[next];
    next = (next + 1) % replies.size();
    return out;
}

void Scenario::setChargeLedger(const ChargeLedger& ledger) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ledger = ledger;
    m_bHasLedger = true;
    m_ledgerSetMs = appGetCurTime();
}

bool Scenario::chargeLedger(ChargeLedger& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bHasLedger)
        out = m_ledger;
    return m_bHasLedger;
}

void Scenario::setFriendBook(const std::string& book) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_friendBook = book;
    m_bHasFriendBook = true;
}

bool Scenario::friendBook(std::string& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bHasFriendBook)
        out = m_friendBook;
    return m_bHasFriendBook;
}

bool Scenario::takeFriendBook(uint32_t cmd, const std::string* params, Reply& out) {
    const uint32_t kFriendList = 58, kFriendOperation = 59;
    if (!m_bHasFriendBook || (cmd != kFriendList && cmd != kFriendOperation))
        return false;
    if (cmd == kFriendOperation) {
        std::string error;
        if (params == nullptr || !applyFriendRequest(m_friendBook, *params, error))
            return false;
    }
    out = Reply();
    out.data = m_friendBook;
    return true;
}

void Scenario::setBuyStatus(const std::string& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buyBook = BuyBook{reply, {}};
    m_bHasBuyStatus = true;
}

bool Scenario::buyStatus(std::string& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bHasBuyStatus)
        out = m_buyBook.start;
    return m_bHasBuyStatus;
}

bool Scenario::takeBuyStatus(const std::string* params, Reply& out) {
    if (!m_bHasBuyStatus)
        return false;
    std::string uid, data, error;
    if (params != nullptr)
        requestTagText(*params, 0, uid);
    if (!buyStatusReplyData(m_buyBook, uid, m_bHasLedger ? &m_ledger : nullptr, data, error)) {
        appLog("stand-in: the buy status is not answered: %s\n", error.c_str());
        return false;
    }
    out = Reply();
    out.data = data;
    return true;
}

void Scenario::enterPurchase(const std::string* params, const Reply& given) {
    if (!m_bHasBuyStatus || given.status != 0 || given.fault != Fault::None)
        return;
    std::string uid, error;
    if (params != nullptr)
        requestTagText(*params, 0, uid);
    if (!standin::enterPurchase(m_buyBook, uid, given.data, error))
        appLog("stand-in: a purchase answer is not entered in the buy status: %s\n", error.c_str());
}

int64_t Scenario::serverNow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return serverNowLocked();
}

int64_t Scenario::serverNowLocked() const {
    if (!m_bHasLedger)
        return 0;
    const uint64_t nowMs = appGetCurTime();
    const int64_t elapsed = nowMs > m_ledgerSetMs ? static_cast<int64_t>((nowMs - m_ledgerSetMs) / 1000) : 0;
    return int64_t{m_ledger.serverTime} + elapsed;
}

CreditResult Scenario::creditPayment(const PaymentNotice& notice, std::string& error) {
    const uint32_t kVipStatus = 117, kChargeState = 237;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bHasLedger) {
        error = "no charge ledger";
        return CreditResult::Refused;
    }
    if (notice.uin != m_ledger.uin) {
        error = "uin " + notice.uin + " is not the ledger's player";
        return CreditResult::Refused;
    }
    ChargeLedger credited = m_ledger;
    const CreditResult result = creditCharge(credited, notice.order, notice.amount, serverNowLocked(), error);
    if (result != CreditResult::Credited)
        return result;
    m_ledger = credited;
    Reply vip;
    vip.data = vipStatusReplyData(m_ledger);
    m_standing[kVipStatus] = Cycle{{vip}, 0};
    Reply charge;
    charge.data = chargeStateReplyData(m_ledger);
    m_standing[kChargeState] = Cycle{{charge}, 0};
    return CreditResult::Credited;
}

bool Scenario::takeLedgerGift(const std::string* params, Reply& out) {
    const uint32_t kChargeState = 237;
    std::string packet, data, error;
    int64_t packetId = 0;
    if (!m_bHasLedger || params == nullptr || !requestTagText(*params, 1, packet))
        return false;
    try {
        packetId = std::stoll(packet);
    } catch (const std::exception&) {
        return false;
    }
    ChargeLedger taken = m_ledger;
    if (!takeChargeGift(taken, packetId, data, error))
        return false;
    m_ledger = taken;
    Reply charge;
    charge.data = chargeStateReplyData(m_ledger);
    m_standing[kChargeState] = Cycle{{charge}, 0};
    out = Reply();
    out.data = data;
    return true;
}

void Scenario::setReply(uint32_t cmd, const Reply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing[cmd] = Cycle{{reply}, 0};
}

void Scenario::addCycleReply(uint32_t cmd, const Reply& reply, const ReplyKey& key, const std::string& token,
                             const ReplyMarks& when) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!key.empty() || !when.empty()) {
        std::vector<Keyed>& list = m_keyed[{token, cmd}];
        for (Keyed& k : list) {
            if (k.key == key && k.when == when) {
                k.cycle.replies.push_back(reply);
                return;
            }
        }
        list.push_back(Keyed{key, when, Cycle{{reply}, 0}});
    } else if (!token.empty()) {
        m_sessionStanding[{token, cmd}].replies.push_back(reply);
    } else {
        m_standing[cmd].replies.push_back(reply);
    }
}

void Scenario::queueReply(uint32_t cmd, const Reply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_once[cmd].push_back(reply);
}

void Scenario::setSessionReply(const std::string& token, uint32_t cmd, const Reply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionStanding[{token, cmd}] = Cycle{{reply}, 0};
}

void Scenario::queueSessionReply(const std::string& token, uint32_t cmd, const Reply& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sessionOnce[{token, cmd}].push_back(reply);
}

void Scenario::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing.clear();
    m_once.clear();
    m_sessionStanding.clear();
    m_sessionOnce.clear();
    m_keyed.clear();
    m_marks.clear();
}

void Scenario::setAnyListedZone(bool on) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAnyListedZone = on;
}

bool Scenario::anyListedZone() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bAnyListedZone;
}

bool requestTagText(const std::string& params, int tag, std::string& out) {
    if (tag < 0 || tag > 255)
        return false;
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(params);
        if (!is.skipToTag(static_cast<uint8_t>(tag)))
            return false;
        uint8_t type = 0;
        uint8_t found = 0;
        is.peekHead(type, found);
        switch (type) {
        case taf::DataHead::eChar:
        case taf::DataHead::eShort:
        case taf::DataHead::eInt32:
        case taf::DataHead::eInt64:
        case taf::DataHead::eZeroTag: {
            taf::Int64 n = 0;
            is.read(n, static_cast<uint8_t>(tag));
            out = std::to_string(n);
            return true;
        }
        case taf::DataHead::eString1:
        case taf::DataHead::eString4:
            is.read(out, static_cast<uint8_t>(tag));
            return true;
        case taf::DataHead::eList: {
            std::string joined;
            try {
                std::vector<taf::Int64> values;
                is.read(values, static_cast<uint8_t>(tag));
                for (size_t i = 0; i < values.size(); ++i)
                    joined += (i == 0 ? "" : ",") + std::to_string(values[i]);
            } catch (const std::exception&) {
                // Not integers: read again from the start as strings; a list of
                // records throws here too and reads as no value.
                taf::JceInputStream<taf::BufferReader> again;
                again.setBuffer(params);
                again.skipToTag(static_cast<uint8_t>(tag));
                std::vector<std::string> texts;
                again.read(texts, static_cast<uint8_t>(tag));
                joined.clear();
                for (size_t i = 0; i < texts.size(); ++i)
                    joined += (i == 0 ? "" : ",") + texts[i];
            }
            out = joined;
            return true;
        }
        default:
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

bool Scenario::setKeyedReply(uint32_t cmd, const ReplyKey& key, const Reply& reply, const std::string& token,
                             const ReplyMarks& when) {
    if (key.empty() && when.empty())
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyed[{token, cmd}].push_back(Keyed{key, when, Cycle{{reply}, 0}});
    return true;
}

bool Scenario::matches(const ReplyKey& key, const std::string* params) {
    if (key.empty())
        return true;
    if (params == nullptr)
        return false;
    for (const auto& [tag, want] : key) {
        std::string have;
        if (!requestTagText(*params, tag, have) || have != want)
            return false;
    }
    return true;
}

bool Scenario::holds(const std::string& token, const ReplyMarks& when) const {
    auto session = m_marks.find(token);
    for (const auto& [name, want] : when) {
        std::string have;
        if (session != m_marks.end()) {
            auto mark = session->second.find(name);
            if (mark != session->second.end())
                have = mark->second;
        }
        if (have != want)
            return false;
    }
    return true;
}

void Scenario::mark(const std::string& token, const ReplyMarks& marks) {
    for (const auto& [name, value] : marks) {
        if (value.empty())
            m_marks[token].erase(name);
        else
            m_marks[token][name] = value;
    }
}

bool Scenario::give(const std::string& token, const Reply& reply, const std::string* params, Reply& out) {
    mark(token, reply.sets);
    out = reply;
    std::string echoed;
    if (reply.echoTag >= 0 && params != nullptr && requestTagText(*params, reply.echoTag, echoed)) {
        taf::JceOutputStream<taf::BufferWriter> os;
        os.write(echoed, 0);
        out.data.assign(os.getBuffer(), os.getLength());
    }
    const int64_t now = reply.nowTags.empty() ? 0 : serverNowLocked();
    if (now != 0)
        for (const auto& [tag, seconds] : reply.nowTags)
            setRecordTagInt(out.data, tag, std::clamp<int64_t>(now + int64_t{seconds}, INT32_MIN, INT32_MAX));
    return true;
}

void Scenario::setMarks(const std::string& token, const ReplyMarks& marks) {
    std::lock_guard<std::mutex> lock(m_mutex);
    mark(token, marks);
}

bool Scenario::takeKeyed(const std::string& listToken, const std::string& token, uint32_t cmd,
                         const std::string* params, Reply& out) {
    auto list = m_keyed.find({listToken, cmd});
    if (list == m_keyed.end())
        return false;
    for (Keyed& k : list->second) {
        if (matches(k.key, params) && holds(token, k.when))
            return give(token, k.cycle.take(), params, out);
    }
    return false;
}

bool Scenario::take(uint32_t cmd, const std::string& token, Reply& out) {
    return take(cmd, token, nullptr, out);
}

bool Scenario::take(uint32_t cmd, Reply& out) {
    return take(cmd, std::string(), nullptr, out);
}

bool Scenario::take(uint32_t cmd, const std::string& token, const std::string* params, Reply& out) {
    const uint32_t kPurchase = 81;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!takeLocked(cmd, token, params, out))
        return false;
    if (cmd == kPurchase)
        enterPurchase(params, out);
    return true;
}

bool Scenario::takeLocked(uint32_t cmd, const std::string& token, const std::string* params, Reply& out) {
    if (!token.empty()) {
        const std::pair<std::string, uint32_t> key{token, cmd};
        auto once = m_sessionOnce.find(key);
        if (once != m_sessionOnce.end() && !once->second.empty()) {
            const Reply reply = once->second.front();
            once->second.pop_front();
            return give(token, reply, params, out);
        }
        if (takeKeyed(token, token, cmd, params, out))
            return true;
        auto standing = m_sessionStanding.find(key);
        if (standing != m_sessionStanding.end())
            return give(token, standing->second.take(), params, out);
    }
    auto once = m_once.find(cmd);
    if (once != m_once.end() && !once->second.empty()) {
        const Reply reply = once->second.front();
        once->second.pop_front();
        return give(token, reply, params, out);
    }
    const uint32_t kChargeGift = 238;
    if (cmd == kChargeGift && takeLedgerGift(params, out))
        return true;
    if (takeFriendBook(cmd, params, out))
        return true;
    const uint32_t kBuyStatus = 82;
    if (cmd == kBuyStatus && takeBuyStatus(params, out))
        return true;
    if (takeKeyed(std::string(), token, cmd, params, out))
        return true;
    auto standing = m_standing.find(cmd);
    if (standing == m_standing.end())
        return false;
    return give(token, standing->second.take(), params, out);
}

ReplyMarks Scenario::marks(const std::string& token) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto session = m_marks.find(token);
    return session != m_marks.end() ? session->second : ReplyMarks();
}

bool Scenario::loadJson(const std::string& text, std::string& error) {
    using nlohmann::json;
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object() || !doc.contains("replies") || !doc["replies"].is_array()) {
        error = "expected an object with a \"replies\" array";
        return false;
    }
    bool anyListed = false;
    if (doc.contains("any_listed_zone")) {
        if (!doc["any_listed_zone"].is_boolean()) {
            error = "\"any_listed_zone\" must be true or false";
            return false;
        }
        anyListed = doc["any_listed_zone"].get<bool>();
    }
    ChargeLedger ledger;
    const bool hasLedger = doc.contains("charge_ledger");
    if (hasLedger && !chargeLedgerFromJson(doc["charge_ledger"].dump(), ledger, error))
        return false;
    std::string book;
    const bool hasBook = doc.contains("friend_book");
    if (hasBook &&
        (!doc["friend_book"].is_string() || !taf::TC_Base64::decode(doc["friend_book"].get<std::string>(), book))) {
        error = "\"friend_book\" must be Base64 text";
        return false;
    }
    std::string buyStatus;
    const bool hasBuyStatus = doc.contains("buy_status");
    if (hasBuyStatus &&
        (!doc["buy_status"].is_string() || !taf::TC_Base64::decode(doc["buy_status"].get<std::string>(), buyStatus))) {
        error = "\"buy_status\" must be Base64 text";
        return false;
    }
    struct Entry {
        uint32_t cmd;
        Reply reply;
        bool once;
        std::string token;
        ReplyKey key;
        bool cycle;
        ReplyMarks when;
    };
    std::vector<Entry> entries;
    size_t index = 0;
    for (const json& e : doc["replies"]) {
        const std::string where = "replies[" + std::to_string(index++) + "]: ";
        if (!e.is_object()) {
            error = where + "not an object";
            return false;
        }
        Entry entry{0, Reply(), false, std::string(), ReplyKey(), false, ReplyMarks()};
        if (!e.contains("cmd") || !e["cmd"].is_number_unsigned() ||
            e["cmd"].get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
            error = where + "\"cmd\" must be a command id";
            return false;
        }
        entry.cmd = e["cmd"].get<uint32_t>();
        if (e.contains("status")) {
            if (!e["status"].is_number_integer() || e["status"].get<int64_t>() < -32768 ||
                e["status"].get<int64_t>() > 65535) {
                error = where + "\"status\" must be a 16-bit number";
                return false;
            }
            entry.reply.status = e["status"].get<int>();
        }
        if (e.contains("data")) {
            if (!e["data"].is_string() || !taf::TC_Base64::decode(e["data"].get<std::string>(), entry.reply.data)) {
                error = where + "\"data\" must be Base64 text";
                return false;
            }
        }
        if (e.contains("fault")) {
            if (!e["fault"].is_string() || !faultFromName(e["fault"].get<std::string>(), entry.reply.fault)) {
                error = where + "unknown \"fault\"";
                return false;
            }
        }
        if (e.contains("other_cmd")) {
            if (!e["other_cmd"].is_number_unsigned() ||
                e["other_cmd"].get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
                error = where + "\"other_cmd\" must be a command id";
                return false;
            }
            entry.reply.otherCmd = e["other_cmd"].get<uint32_t>();
        }
        if (e.contains("once")) {
            if (!e["once"].is_boolean()) {
                error = where + "\"once\" must be true or false";
                return false;
            }
            entry.once = e["once"].get<bool>();
        }
        if (e.contains("token")) {
            if (!e["token"].is_string()) {
                error = where + "\"token\" must be text";
                return false;
            }
            entry.token = e["token"].get<std::string>();
        }
        if (e.contains("key")) {
            if (!e["key"].is_object()) {
                error = where + "\"key\" must be an object of tag numbers to values";
                return false;
            }
            for (const auto& [tagText, value] : e["key"].items()) {
                int tag = -1;
                if (!parseTag(tagText, tag) || !value.is_string()) {
                    error = where + "\"key\" must map tag numbers 0 to 255 to text values";
                    return false;
                }
                entry.key[tag] = value.get<std::string>();
            }
        }
        for (const char* field : {"when", "sets"}) {
            if (!e.contains(field))
                continue;
            if (!e[field].is_object()) {
                error = where + "\"" + field + "\" must be an object of mark names to values";
                return false;
            }
            ReplyMarks& marks = std::string(field) == "when" ? entry.when : entry.reply.sets;
            for (const auto& [name, value] : e[field].items()) {
                if (!value.is_string()) {
                    error = where + "\"" + field + "\" must map mark names to text values";
                    return false;
                }
                marks[name] = value.get<std::string>();
            }
        }
        if (e.contains("echo_tag")) {
            if (!e["echo_tag"].is_number_unsigned() || e["echo_tag"].get<uint64_t>() > 255) {
                error = where + "\"echo_tag\" must be a tag number 0 to 255";
                return false;
            }
            entry.reply.echoTag = static_cast<int>(e["echo_tag"].get<uint64_t>());
        }
        if (e.contains("now_tags")) {
            if (!e["now_tags"].is_object()) {
                error = where + "\"now_tags\" must be an object of tag numbers to seconds";
                return false;
            }
            for (const auto& [tagText, seconds] : e["now_tags"].items()) {
                int tag = -1;
                if (!parseTag(tagText, tag) || !seconds.is_number_integer() || seconds.get<int64_t>() < INT32_MIN ||
                    seconds.get<int64_t>() > INT32_MAX) {
                    error = where + "\"now_tags\" must map tag numbers 0 to 255 to 32-bit seconds";
                    return false;
                }
                entry.reply.nowTags[tag] = static_cast<int32_t>(seconds.get<int64_t>());
            }
        }
        if ((!entry.key.empty() || !entry.when.empty()) && entry.once) {
            error = where + "a keyed reply cannot be \"once\"";
            return false;
        }
        if (e.contains("cycle")) {
            if (!e["cycle"].is_boolean()) {
                error = where + "\"cycle\" must be true or false";
                return false;
            }
            entry.cycle = e["cycle"].get<bool>();
            if (entry.cycle && entry.once) {
                error = where + "a cycle's reply cannot be \"once\"";
                return false;
            }
        }
        entries.push_back(std::move(entry));
    }
    if (anyListed)
        setAnyListedZone(true);
    if (hasLedger)
        setChargeLedger(ledger);
    if (hasBook)
        setFriendBook(book);
    if (hasBuyStatus)
        setBuyStatus(buyStatus);
    for (const Entry& e : entries) {
        if (e.cycle)
            addCycleReply(e.cmd, e.reply, e.key, e.token, e.when);
        else if (!e.key.empty() || !e.when.empty())
            setKeyedReply(e.cmd, e.key, e.reply, e.token, e.when);
        else if (!e.token.empty() && e.once)
            queueSessionReply(e.token, e.cmd, e.reply);
        else if (!e.token.empty())
            setSessionReply(e.token, e.cmd, e.reply);
        else if (e.once)
            queueReply(e.cmd, e.reply);
        else
            setReply(e.cmd, e.reply);
    }
    return true;
}

bool Scenario::loadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!loadJson(text.str(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace standin
