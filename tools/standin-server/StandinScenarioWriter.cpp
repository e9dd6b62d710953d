/*
 * Turns a list of scenario entries either into JSON text or into direct calls on a live Scenario.
 * Both paths refuse a one-shot entry that is keyed, marked or cycling, and name its index in the
 * exception. The text path checks each entry as it converts it, while the direct path checks the
 * whole list first, so a refused list leaves the scenario untouched.
 */
#include "StandinScenarioWriter.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "TC_Base64.h"

namespace standin {

std::string scenarioJson(const std::vector<ScenarioEntry>& entries, const ScenarioRules& rules) {
    using nlohmann::ordered_json;
    // An explicit array, so that no entries give [] and not null.
    ordered_json replies = ordered_json::array();
    for (size_t i = 0; i < entries.size(); ++i) {
        const ScenarioEntry& e = entries[i];
        // Both spellings of a 16-bit value pass: -3001 and 62535 each go out as F4 47.
        if (e.reply.status < -32768 || e.reply.status > 65535)
            throw std::invalid_argument("entry " + std::to_string(i) + ": status " + std::to_string(e.reply.status) +
                                        " does not fit 16 bits");
        if ((!e.key.empty() || !e.when.empty()) && e.once)
            throw std::invalid_argument("entry " + std::to_string(i) + ": a keyed answer cannot be one-shot");
        if (e.cycle && e.once)
            throw std::invalid_argument("entry " + std::to_string(i) + ": a cycle's answer cannot be one-shot");
        ordered_json r;
        r["cmd"] = e.cmd;
        r["status"] = e.reply.status;
        r["data"] = taf::TC_Base64::encode(e.reply.data);
        r["fault"] = faultName(e.reply.fault);
        r["other_cmd"] = e.reply.otherCmd;
        r["once"] = e.once;
        if (!e.token.empty())
            r["token"] = e.token;
        if (!e.key.empty()) {
            // Built by hand because nlohmann turns a map with int keys into an array of pairs; tag
            // 1 with "17" must become {"1": "17"}.
            ordered_json key = ordered_json::object();
            for (const auto& [tag, value] : e.key)
                key[std::to_string(tag)] = value;
            r["key"] = std::move(key);
        }
        if (e.cycle)
            r["cycle"] = true;
        if (!e.when.empty())
            r["when"] = ordered_json(e.when);
        if (!e.reply.sets.empty())
            r["sets"] = ordered_json(e.reply.sets);
        // Tag 0 is a real tag, so only negative values mean no echo.
        if (e.reply.echoTag >= 0)
            r["echo_tag"] = e.reply.echoTag;
        if (!e.reply.nowTags.empty()) {
            ordered_json now = ordered_json::object();
            for (const auto& [tag, seconds] : e.reply.nowTags)
                now[std::to_string(tag)] = seconds;
            r["now_tags"] = std::move(now);
        }
        replies.push_back(std::move(r));
    }
    ordered_json doc;
    if (rules.anyListedZone)
        doc["any_listed_zone"] = true;
    if (rules.hasChargeLedger)
        doc["charge_ledger"] = ordered_json::parse(chargeLedgerJson(rules.chargeLedger));
    if (rules.hasFriendBook)
        doc["friend_book"] = taf::TC_Base64::encode(rules.friendBook);
    if (rules.hasBuyStatus)
        doc["buy_status"] = taf::TC_Base64::encode(rules.buyStatus);
    doc["replies"] = std::move(replies);
    // Throws nlohmann's type_error if a token, key value or mark is not UTF-8; records avoid that
    // by being Base64.
    return doc.dump(2) + "\n";
}

void addEntries(Scenario& scenario, const std::vector<ScenarioEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if ((!entries[i].key.empty() || !entries[i].when.empty()) && entries[i].once)
            throw std::invalid_argument("entry " + std::to_string(i) + ": a keyed answer cannot be one-shot");
        if (entries[i].cycle && entries[i].once)
            throw std::invalid_argument("entry " + std::to_string(i) + ": a cycle's answer cannot be one-shot");
    }
    for (const ScenarioEntry& e : entries) {
        // The order of tests matters: a cycling entry may also have a key, marks or a token, and a
        // keyed one a token, so the plain session branches come after both.
        if (e.cycle)
            scenario.addCycleReply(e.cmd, e.reply, e.key, e.token, e.when);
        else if (!e.key.empty() || !e.when.empty())
            scenario.setKeyedReply(e.cmd, e.key, e.reply, e.token, e.when);
        else if (!e.token.empty() && e.once)
            scenario.queueSessionReply(e.token, e.cmd, e.reply);
        else if (!e.token.empty())
            scenario.setSessionReply(e.token, e.cmd, e.reply);
        else if (e.once)
            scenario.queueReply(e.cmd, e.reply);
        else
            scenario.setReply(e.cmd, e.reply);
    }
}

} // namespace standin
