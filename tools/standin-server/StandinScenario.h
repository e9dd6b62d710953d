// The stand-in server's scenario: what it answers to each command id. Tests set
// it from C++; `make run` loads it from a JSON file. Thread-safe: the server
// thread reads it while a test changes it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace standin {

// Ways to answer wrongly on purpose, to drive the client's failure paths.
enum class Fault {
    None,
    StaleRequestId,  // the reply carries the request's id minus 1
    EmptyData,       // the call body holds no data
    TruncatedFrame,  // the frame's last byte is cut before Base64
    InvalidBase64,   // the body is not Base64
    Http500,         // HTTP 500 with a short text body
    NoAnswer,        // the request is read and recorded, nothing is sent
    OtherCommand,    // the reply is sent under `otherCmd`
    Chunked,         // the reply is right, its body sent in chunks without a Content-Length
};

struct Reply {
    int status = 0;    // goes out as its low 16 bits: -3001 is F4 47
    std::string data;  // the reply record's JCE bytes; Base64 is added on the wire
    Fault fault = Fault::None;
    uint32_t otherCmd = 0;  // for Fault::OtherCommand
};

// "none", "stale_request_id", ...: the names the JSON file uses.
const char* faultName(Fault f);
bool faultFromName(const std::string& name, Fault& out);

class Scenario {
public:
    // The standing answer of a command, used whenever no one-shot answer waits.
    void setReply(uint32_t cmd, const Reply& reply);
    // One-shot answers, used before the standing one, oldest first.
    void queueReply(uint32_t cmd, const Reply& reply);
    // Answers for the frames that carry that session token only (standing and
    // one-shot, as above); frames of any other session get the plain answers.
    void setSessionReply(const std::string& token, uint32_t cmd, const Reply& reply);
    void queueSessionReply(const std::string& token, uint32_t cmd, const Reply& reply);
    void clear();
    // The answer for the next request of cmd; false when the scenario has none.
    bool take(uint32_t cmd, Reply& out);
    // The same for a frame carrying the token: the token's own answers first
    // (one-shot, then standing), else the plain ones.
    bool take(uint32_t cmd, const std::string& token, Reply& out);

    // The session check takes any zone the login reply lists as a frame's server
    // id, since a player may pick any; off (the start), only the zone the client
    // picks by itself.
    void setAnyListedZone(bool on);
    bool anyListedZone();

    // Adds the entries of a JSON scenario:
    //   {"any_listed_zone": false,
    //    "replies": [{"cmd": 2, "status": 0, "data": "<Base64 of JCE bytes>",
    //                 "fault": "none", "other_cmd": 0, "once": false, "token": "..."}, ...]}
    // Only "replies" and each reply's "cmd" are required; a reply with a
    // non-empty "token" is that session's. False with a reason,
    // and nothing changed, on bad input.
    bool loadJson(const std::string& text, std::string& error);
    bool loadFile(const std::string& path, std::string& error);

private:
    std::mutex m_mutex;
    std::map<uint32_t, Reply> m_standing;
    std::map<uint32_t, std::deque<Reply>> m_once;
    std::map<std::pair<std::string, uint32_t>, Reply> m_sessionStanding;
    std::map<std::pair<std::string, uint32_t>, std::deque<Reply>> m_sessionOnce;
    bool m_bAnyListedZone = false;
};

}  // namespace standin
