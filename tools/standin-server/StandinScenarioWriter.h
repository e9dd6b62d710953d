// Writes scenarios as the JSON that Scenario::loadJson reads: the build writes
// the default scenario of `make run` this way, and tests can write their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Jce.h"
#include "StandinScenario.h"

namespace standin {

// One answer of a scenario: the standing one of cmd, or a one-shot when `once`;
// with a token, only for the frames of that session; with a key, only for the
// requests whose record matches it (a keyed answer is never one-shot). With
// `cycle` it joins the cycle of the standing (or keyed) answer it would set,
// after the entries of that answer before it (Scenario::addCycleReply).
struct ScenarioEntry {
    uint32_t cmd = 0;
    Reply reply;
    bool once = false;
    std::string token;
    ReplyKey key;
    bool cycle = false;
    ReplyMarks when; // only while the frame's session holds these marks (a keyed answer)
};

// Puts the entries into the scenario as its JSON loader does (standing or
// one-shot, plain or the session's, keyed or not). Throws std::invalid_argument,
// naming the entry, for a keyed one-shot entry.
void addEntries(Scenario& scenario, const std::vector<ScenarioEntry>& entries);

// The entry, answering only the frames that carry the token.
inline ScenarioEntry forSession(const std::string& token, ScenarioEntry e) {
    e.token = token;
    return e;
}

// The entry as the next answer of its cycle.
inline ScenarioEntry inCycle(ScenarioEntry e) {
    e.cycle = true;
    return e;
}

// The entry, answering only the requests whose record holds value at tag
// (keyedBy(1, "17", e): the requests for map 17 of command 7).
inline ScenarioEntry keyedBy(int tag, const std::string& value, ScenarioEntry e) {
    e.key[tag] = value;
    return e;
}

// The entry, answering only while the frame's session holds value under the
// mark name ("" for a mark not set); whenMarked and marking together make an
// answer follow what the session was answered before.
inline ScenarioEntry whenMarked(const std::string& name, const std::string& value, ScenarioEntry e) {
    e.when[name] = value;
    return e;
}

// The entry, setting the mark on the frame's session when it is given ("" clears it).
inline ScenarioEntry marking(const std::string& name, const std::string& value, ScenarioEntry e) {
    e.reply.sets[name] = value;
    return e;
}

// The entry, answering the value the request holds at tag in place of its data (Reply::echoTag).
inline ScenarioEntry echoing(int tag, ScenarioEntry e) {
    e.reply.echoTag = tag;
    return e;
}

// The entry, giving the scenario clock's now plus seconds at tag of its record (Reply::nowTags).
inline ScenarioEntry atNow(int tag, int32_t seconds, ScenarioEntry e) {
    e.reply.nowTags[tag] = seconds;
    return e;
}

// The entry, dated at the tags `like` is dated at: a replacement keeps the
// clock's now where the answer it replaces had it.
inline ScenarioEntry datedAs(const ScenarioEntry& like, ScenarioEntry e) {
    e.reply.nowTags = like.reply.nowTags;
    return e;
}

// What a scenario file says beside its answers (Scenario's switches).
struct ScenarioRules {
    bool anyListedZone = false;   // written only when set
    bool hasChargeLedger = false; // the ledger is written only when set
    ChargeLedger chargeLedger;
    bool hasFriendBook = false; // the book is written only when set
    std::string friendBook;     // Scenario::setFriendBook
    bool hasBuyStatus = false;  // the buy status is written only when set
    std::string buyStatus;      // Scenario::setBuyStatus
};

// The JSON text of the entries, in order (one-shot answers of a command are
// used in that order). Throws std::invalid_argument, naming the entry, for what
// the loader would refuse: a status outside -32768 to 65535, a keyed (by record
// or by marks) or cycling one-shot.
std::string scenarioJson(const std::vector<ScenarioEntry>& entries, const ScenarioRules& rules = ScenarioRules());

// An answer of cmd that carries the record.
template <typename T> ScenarioEntry recordReply(uint32_t cmd, const T& record, int status = 0, bool once = false) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = status;
    e.reply.data = taf::jceBytes(record);
    e.once = once;
    return e;
}

// An answer of cmd whose data is one value at tag 0, the form of a reply that
// has no record of its own.
template <typename T> ScenarioEntry bareReply(uint32_t cmd, const T& value, int status = 0, bool once = false) {
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(value, 0);
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = status;
    e.reply.data.assign(os.getBuffer(), os.getLength());
    e.once = once;
    return e;
}

} // namespace standin
