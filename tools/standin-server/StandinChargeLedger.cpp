/*
 * Reads payment notices, credits them to a ledger and answers the charge, gift and VIP requests
 * from it. parsePaymentNotice checks the amount against the price; creditCharge then raises total,
 * level, balances and counts together and remembers the order, so a repeated notice changes
 * nothing. The first credit opens the gifts that takeChargeGift closes one at a time. Gift states
 * live in the ledger as JCE bytes, decoded for each use, while counts and notify come from the
 * ledger's own fields. Two JSON functions carry the ledger to text and back. Nothing here locks,
 * so calls that change one ledger must not overlap.
 */
#include "StandinChargeLedger.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "GiftMsg.h"
#include "Jce.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "TC_Base64.h"

namespace standin {

namespace standin_charge_ledger {

// Notify kinds and codes the client applies: the profile's VIP record, the currencies.
const int32_t kProfileKind = 1, kChargeTotalCode = 21, kVipLevelCode = 22;
const int32_t kCurrencyKind = 17, kYuanBaoKey = 41, kYuanBaoExtraKey = 54, kFirstChargeTimeKey = 55;
// The gift days 1 to 3: creditCharge opens these keys, and takeChargeGift finds them by a packet's
// position in giftPackets.
const int32_t kFirstChargeGifts = 3;
// Measured after form decoding, so an escape such as "%2D" counts as one byte.
const size_t kMaxOrderBytes = 64;

// Saturates where a plain cast would wrap: 2147483647 plus 60 stays 2147483647. Callers widen to
// 64 bits before they add, or the sum would overflow before it got here.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Returns -1 for a character that is no hex digit, which formDecode takes as a broken escape.
int fromHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a blank, "%XY" a byte; a broken escape stays as it is.
std::string formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && fromHex(text[i + 1]) >= 0 && fromHex(text[i + 2]) >= 0) {
            out += static_cast<char>(fromHex(text[i + 1]) * 16 + fromHex(text[i + 2]));
            // Steps over the two digits just used. The output is not decoded again, so "%2541"
            // gives "%41" and not "A".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits first and decodes afterwards, so an escaped separator stays inside its value:
// "extra=uin%3D7%26zoneid%3D1" gives one entry, extra, with the value "uin=7&zoneid=1". Empty
// pieces are skipped, a piece without "=" gets an empty value, and a repeated name keeps its last
// value.
std::map<std::string, std::string> pairs(const std::string& text, char separator, bool decode) {
    std::map<std::string, std::string> out;
    size_t start = 0;
    // start may equal the size when the text is empty or ends in a separator. That pass sees an
    // empty piece, and start then moves past the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        const size_t eq = piece.find('=');
        if (!piece.empty()) {
            // Without a "=", eq is npos and the name is the whole piece. Only the first "="
            // splits, so a value may hold more of them.
            const std::string name = piece.substr(0, eq);
            const std::string value = eq == std::string::npos ? "" : piece.substr(eq + 1);
            out[decode ? formDecode(name) : name] = decode ? formDecode(value) : value;
        }
        start = end + 1;
    }
    return out;
}

// A decimal integer filling the whole text; false otherwise.
bool wholeNumber(const std::string& text, int64_t& out) {
    // Twenty characters are enough for the longest 64-bit value, the minimum with its sign.
    if (text.empty() || text.size() > 20)
        return false;
    char* end = nullptr;
    // strtoll reports a value out of range through errno but does not clear it on success, so an
    // old error would otherwise refuse a good number.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    out = v;
    return true;
}

// A price in yuan as decimal text ("60", "6.5", "60.00": at most nine whole
// digits and two decimals), in hundredths; false for anything else.
bool priceInCents(const std::string& text, int64_t& out) {
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string part = point == std::string::npos ? "" : text.substr(point + 1);
    auto digits = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The digit and length checks come before stoll, which would throw on text without digits or
    // on a number too long. The largest price, 999999999.99, is 99999999999 hundredths and needs
    // the 64 bits. "60." and ".5" are refused.
    if (whole.empty() || whole.size() > 9 || !digits(whole) || part.size() > 2 || !digits(part) ||
        (point != std::string::npos && part.empty()))
        return false;
    int64_t cents = std::stoll(whole) * 100;
    // A single decimal counts tenths: "6.5" is 600 + 5 * 10 = 650, while "6.05" is 600 + 5 = 605.
    if (!part.empty())
        cents += std::stoll(part) * (part.size() == 1 ? 10 : 1);
    out = cents;
    return true;
}

// The values are the ledger's present totals as decimal text, not differences, so it must be
// called after the ledger has been changed.
ORVL::TDataNotify notifyOf(const ChargeLedger& ledger) {
    ORVL::TDataNotify notify;
    notify.changes[kProfileKind][kChargeTotalCode] = std::to_string(ledger.chargeTotal);
    notify.changes[kProfileKind][kVipLevelCode] = std::to_string(ledger.vipLevel);
    notify.changes[kCurrencyKind][kYuanBaoKey] = std::to_string(ledger.yuanBao);
    notify.changes[kCurrencyKind][kYuanBaoExtraKey] = std::to_string(ledger.yuanBaoExtra);
    notify.changes[kCurrencyKind][kFirstChargeTimeKey] = std::to_string(ledger.firstChargeTime);
    return notify;
}

// The state record a credit starts from; a state that does not read starts empty.
ORVL::TRefreshChargeInfoParamOut stateOf(const ChargeLedger& ledger) {
    ORVL::TRefreshChargeInfoParamOut out;
    if (ledger.chargeState.empty())
        return out;
    try {
        taf::JceInputStream<taf::BufferReader> in;
        in.setBuffer(ledger.chargeState);
        out.readFrom(in);
    } catch (const std::exception&) {
        // A read that fails midway may have filled some fields, so the record is started afresh.
        out = ORVL::TRefreshChargeInfoParamOut();
    }
    return out;
}

} // namespace standin_charge_ledger

// Works through two layers: the body is an escaped form, and its extra field is itself a list of
// pairs. out is written only after the last check, so a refused notice leaves it as it was.
bool parsePaymentNotice(const std::string& body, PaymentNotice& out, std::string& error) {
    namespace k = standin_charge_ledger;
    const std::map<std::string, std::string> form = k::pairs(body, '&', true);
    auto order = form.find("order");
    if (order == form.end() || order->second.empty() || order->second.size() > k::kMaxOrderBytes) {
        error = "no order id of 1 to 64 bytes";
        return false;
    }
    auto extra = form.find("extra");
    if (extra == form.end()) {
        error = "no extra";
        return false;
    }
    // The form pass has already decoded extra. Decoding it again would turn a "+" in a value into
    // a blank.
    const std::map<std::string, std::string> fields = k::pairs(extra->second, '&', false);
    auto uin = fields.find("uin");
    if (uin == fields.end() || uin->second.empty()) {
        error = "the extra names no uin";
        return false;
    }
    int64_t amount = 0, cents = 0;
    auto amountField = form.find("amount");
    if (amountField == form.end() || !k::wholeNumber(amountField->second, amount)) {
        error = "no amount";
        return false;
    }
    auto price = form.find("price");
    if (price == form.end() || !k::priceInCents(price->second, cents)) {
        error = "no price";
        return false;
    }
    // Ten yuanBao a yuan, as the charge offers price them: an order whose name
    // claims more than was paid for is not credited.
    if (cents % 10 != 0 || cents / 10 != amount) {
        // A price of "6.5" is 650 hundredths and pays for exactly 65. "6.55" leaves a remainder of
        // 5 and is refused whatever the amount.
        error = "the amount " + amountField->second + " is not what the price " + price->second + " pays for";
        return false;
    }
    // The zone is optional and stays empty when not named. A zero amount with a zero price gets
    // this far and is refused by creditCharge.
    auto zone = fields.find("zoneid");
    out.order = order->second;
    out.extra = extra->second;
    out.uin = uin->second;
    out.zone = zone == fields.end() ? "" : zone->second;
    out.amount = amount;
    out.priceCents = cents;
    return true;
}

// Each return before the credit leaves the ledger untouched. error is set for Refused only, not
// for AlreadyCredited.
CreditResult creditCharge(ChargeLedger& ledger, const std::string& order, int64_t amount, int64_t now,
                          std::string& error) {
    namespace k = standin_charge_ledger;
    if (order.empty()) {
        error = "no order id";
        return CreditResult::Refused;
    }
    // Tested before the amount, so an order sent again is reported as credited whatever amount it
    // carries this time.
    if (ledger.creditedOrders.count(order) != 0)
        return CreditResult::AlreadyCredited;
    if (amount <= 0) {
        error = "an amount not above 0";
        return CreditResult::Refused;
    }
    // Has to be read before the count is raised below, or no charge would ever be the first of its
    // amount.
    const bool firstOfAmount = ledger.chargeCounts.find(k::clamp32(amount)) == ledger.chargeCounts.end();
    int64_t bonus = 0;
    // An offer holds {bonus, first bonus}. With {5, 60} for the amount 60, the first charge of 60
    // brings 60 extra and later ones 5. An amount without an offer is credited with no bonus.
    auto offer = ledger.offers.find(k::clamp32(amount));
    if (offer != ledger.offers.end())
        bonus = firstOfAmount ? offer->second.second : offer->second.first;
    ledger.chargeTotal = k::clamp32(int64_t{ledger.chargeTotal} + amount);
    // Uses the total just raised. The whole list is scanned, so its order does not matter, one
    // charge can pass several levels, and the level never drops. With needs of 60 for level 1 and
    // 300 for level 2, a first charge of 300 gives level 2 at once.
    for (const auto& [level, need] : ledger.vipNeeds) {
        if (need <= ledger.chargeTotal && level > ledger.vipLevel)
            ledger.vipLevel = level;
    }
    // The amount paid for and the bonus go to separate balances; the bonus counts neither towards
    // chargeTotal nor towards the level.
    ledger.yuanBao = k::clamp32(int64_t{ledger.yuanBao} + amount);
    ledger.yuanBaoExtra = k::clamp32(int64_t{ledger.yuanBaoExtra} + bonus);
    int32_t& count = ledger.chargeCounts[k::clamp32(amount)];
    count = k::clamp32(int64_t{count} + 1);
    // Zero means nothing has been charged yet, so now must not be 0, or the next credit would open
    // the gifts again.
    if (ledger.firstChargeTime == 0) {
        ledger.firstChargeTime = k::clamp32(now);
        ORVL::TRefreshChargeInfoParamOut state = k::stateOf(ledger);
        // An entry with claimed 0 is an open gift, while a missing entry is none. The rest of the
        // decoded state is kept.
        for (int32_t gift = 1; gift <= k::kFirstChargeGifts; ++gift)
            state.firstChargeGifts[gift].claimed = 0;
        ledger.chargeState = taf::jceBytes(state);
    }
    // Only a credited order is remembered, so one that was refused can be sent again.
    ledger.creditedOrders.insert(order);
    return CreditResult::Credited;
}

// Closes one first-charge gift and builds the answer from the state after it. A refusal changes
// neither the ledger nor replyData.
bool takeChargeGift(ChargeLedger& ledger, int64_t packetId, std::string& replyData, std::string& error) {
    namespace k = standin_charge_ledger;
    if (ledger.firstChargeTime == 0) {
        error = "no first charge";
        return false;
    }
    const auto packet = std::find(ledger.giftPackets.begin(), ledger.giftPackets.end(), packetId);
    if (packet == ledger.giftPackets.end()) {
        error = "packet " + std::to_string(packetId) + " is no first-charge day's";
        return false;
    }
    // Days count from 1 in list order: with packets {501, 502, 503}, packet 502 is day 2.
    // Reordering giftPackets therefore changes which gift a packet closes.
    const int32_t day = static_cast<int32_t>(packet - ledger.giftPackets.begin()) + 1;
    ORVL::TRefreshChargeInfoParamOut state = k::stateOf(ledger);
    auto gift = state.firstChargeGifts.find(day);
    // Uses find because operator[] would add an entry for a day that was never opened.
    if (gift == state.firstChargeGifts.end() || gift->second.claimed != 0) {
        error = "day " + std::to_string(day) + " has no open gift";
        return false;
    }
    gift->second.claimed = 1;
    // Written back so that a second request for the same day finds the gift claimed and is
    // refused.
    ledger.chargeState = taf::jceBytes(state);
    ORVL::TGetChargeGiftParamOut out;
    out.giftIndex = static_cast<int32_t>(packetId);
    out.firstChargeGifts = state.firstChargeGifts;
    out.notify = k::notifyOf(ledger);
    replyData = taf::jceBytes(out);
    return true;
}

std::string vipStatusReplyData(const ChargeLedger& ledger) {
    // 117 answers with the notify alone, at tag 0.
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(standin_charge_ledger::notifyOf(ledger), 0);
    // The length is passed because JCE bytes can contain zeros, at which a plain C string would
    // end.
    return std::string(os.getBuffer(), os.getLength());
}

// The ledger's own counts replace those in the stored state. The notify is emptied so that an old
// one in the state does not come through; chargeStateReplyData puts in the current one.
ORVL::TRefreshChargeInfoParamOut chargeStateRecord(const ChargeLedger& ledger) {
    ORVL::TRefreshChargeInfoParamOut out = standin_charge_ledger::stateOf(ledger);
    out.chargeCounts = ledger.chargeCounts;
    out.notify = ORVL::TDataNotify();
    return out;
}

std::string chargeStateReplyData(const ChargeLedger& ledger) {
    ORVL::TRefreshChargeInfoParamOut out = chargeStateRecord(ledger);
    out.notify = standin_charge_ledger::notifyOf(ledger);
    return taf::jceBytes(out);
}

// The names written here are the ones chargeLedgerFromJson looks up, so the two have to change
// together.
std::string chargeLedgerJson(const ChargeLedger& ledger) {
    nlohmann::ordered_json doc;
    doc["uin"] = ledger.uin;
    doc["server_time"] = ledger.serverTime;
    doc["charge_total"] = ledger.chargeTotal;
    doc["vip_level"] = ledger.vipLevel;
    doc["yuanbao"] = ledger.yuanBao;
    doc["yuanbao_extra"] = ledger.yuanBaoExtra;
    doc["first_charge_time"] = ledger.firstChargeTime;
    // Made an object explicitly: an empty table would otherwise be written as null, which the
    // reader refuses. The list of needs and the offers are started the same way.
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& [amount, n] : ledger.chargeCounts)
        counts[std::to_string(amount)] = n;
    doc["charge_counts"] = std::move(counts);
    nlohmann::ordered_json needs = nlohmann::ordered_json::array();
    for (const auto& [level, need] : ledger.vipNeeds)
        needs.push_back({level, need});
    doc["vip_needs"] = std::move(needs);
    nlohmann::ordered_json offers = nlohmann::ordered_json::object();
    for (const auto& [amount, bonuses] : ledger.offers)
        offers[std::to_string(amount)] = {bonuses.first, bonuses.second};
    doc["offers"] = std::move(offers);
    // JCE bytes need not be valid UTF-8, which the JSON library demands of text when it dumps, so
    // they go in as Base64.
    doc["charge_state"] = taf::TC_Base64::encode(ledger.chargeState);
    doc["gift_packets"] = ledger.giftPackets;
    doc["credited_orders"] = ledger.creditedOrders;
    return doc.dump();
}

// Fills a ledger of its own and moves it to out at the end, so a failure leaves out as it was. The
// uin and the six numbers are required; the tables, state, packets and orders may be absent and
// then keep their defaults.
bool chargeLedgerFromJson(const std::string& text, ChargeLedger& out, std::string& error) {
    using nlohmann::json;
    // With exceptions turned off, text that does not parse gives a discarded value. That is no
    // object, so the check below reports it.
    const json doc = json::parse(text, nullptr, false);
    // Takes JSON integers only, so 60.0 is refused. The value is read as 64 bits first, so that
    // its range can be tested before it is narrowed.
    auto int32At = [](const json& v, int32_t& to) {
        if (!v.is_number_integer())
            return false;
        const int64_t n = v.get<int64_t>();
        if (n < INT32_MIN || n > INT32_MAX)
            return false;
        to = static_cast<int32_t>(n);
        return true;
    };
    // JSON object keys are text, so amounts used as keys are parsed back from decimal here.
    auto keyOf = [](const std::string& name, int32_t& to) {
        int64_t n = 0;
        if (!standin_charge_ledger::wholeNumber(name, n) || n < INT32_MIN || n > INT32_MAX)
            return false;
        to = static_cast<int32_t>(n);
        return true;
    };
    if (!doc.is_object()) {
        error = "\"charge_ledger\" must be an object";
        return false;
    }
    ChargeLedger ledger;
    if (!doc.contains("uin") || !doc["uin"].is_string()) {
        error = "\"charge_ledger\": \"uin\" must be text";
        return false;
    }
    ledger.uin = doc["uin"].get<std::string>();
    // Pairs each name with the field it fills, so one loop can check all six alike.
    const std::pair<const char*, int32_t*> numbers[] = {
        {"server_time", &ledger.serverTime},     {"charge_total", &ledger.chargeTotal},
        {"vip_level", &ledger.vipLevel},         {"yuanbao", &ledger.yuanBao},
        {"yuanbao_extra", &ledger.yuanBaoExtra}, {"first_charge_time", &ledger.firstChargeTime},
    };
    for (const auto& [name, field] : numbers) {
        if (!doc.contains(name) || !int32At(doc[name], *field)) {
            error = std::string("\"charge_ledger\": \"") + name + "\" must be a 32-bit integer";
            return false;
        }
    }
    if (doc.contains("charge_counts")) {
        if (!doc["charge_counts"].is_object()) {
            error = "\"charge_ledger\": \"charge_counts\" must be an object";
            return false;
        }
        for (const auto& [name, n] : doc["charge_counts"].items()) {
            int32_t amount = 0, count = 0;
            if (!keyOf(name, amount) || !int32At(n, count)) {
                error = "\"charge_ledger\": \"charge_counts\" maps amounts to counts";
                return false;
            }
            ledger.chargeCounts[amount] = count;
        }
    }
    if (doc.contains("vip_needs")) {
        if (!doc["vip_needs"].is_array()) {
            error = "\"charge_ledger\": \"vip_needs\" must be a list";
            return false;
        }
        for (const json& row : doc["vip_needs"]) {
            int32_t level = 0, need = 0;
            if (!row.is_array() || row.size() != 2 || !int32At(row[0], level) || !int32At(row[1], need)) {
                error = "\"charge_ledger\": \"vip_needs\" holds [level, need] pairs";
                return false;
            }
            ledger.vipNeeds.push_back({level, need});
        }
    }
    if (doc.contains("offers")) {
        if (!doc["offers"].is_object()) {
            error = "\"charge_ledger\": \"offers\" must be an object";
            return false;
        }
        for (const auto& [name, row] : doc["offers"].items()) {
            int32_t amount = 0, bonus = 0, first = 0;
            if (!keyOf(name, amount) || !row.is_array() || row.size() != 2 || !int32At(row[0], bonus) ||
                !int32At(row[1], first)) {
                error = "\"charge_ledger\": \"offers\" maps amounts to [bonus, first bonus]";
                return false;
            }
            // Keeps the order creditCharge relies on: the usual bonus first, then the one for the
            // first charge of the amount.
            ledger.offers[amount] = {bonus, first};
        }
    }
    if (doc.contains("charge_state")) {
        if (!doc["charge_state"].is_string()) {
            error = "\"charge_ledger\": \"charge_state\" must be Base64 text";
            return false;
        }
        // The bytes are not checked here; stateOf starts from an empty record if they do not read.
        ledger.chargeState = taf::TC_Base64::decode(doc["charge_state"].get<std::string>());
    }
    if (doc.contains("gift_packets")) {
        const json& packets = doc["gift_packets"];
        int32_t id = 0;
        // The loop does not run for a value that is no list, and stops at the first bad id. The
        // size comparison below then catches the bad id, as fewer ids were taken than listed.
        for (size_t i = 0; packets.is_array() && i < packets.size(); ++i) {
            if (!int32At(packets[i], id))
                break;
            ledger.giftPackets.push_back(id);
        }
        if (!packets.is_array() || ledger.giftPackets.size() != packets.size()) {
            error = "\"charge_ledger\": \"gift_packets\" must be a list of packet ids";
            return false;
        }
    }
    if (doc.contains("credited_orders")) {
        const json& orders = doc["credited_orders"];
        // The types are checked before the loop below, since get would throw on an entry that is
        // not text. The restored orders keep creditCharge from crediting them again.
        if (!orders.is_array() ||
            !std::all_of(orders.begin(), orders.end(), [](const json& o) { return o.is_string(); })) {
            error = "\"charge_ledger\": \"credited_orders\" must be a list of order ids";
            return false;
        }
        for (const json& order : orders)
            ledger.creditedOrders.insert(order.get<std::string>());
    }
    out = std::move(ledger);
    return true;
}

} // namespace standin
