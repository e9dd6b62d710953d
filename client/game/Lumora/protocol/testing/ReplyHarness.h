// A bench for reply handlers: a fresh player model with its protocol client and
// its configuration store, a fixed test clock and a temporary data folder (the
// log and local files land there). Arm a command the way a screen does (its
// request is built, so the next reply of that command is current), feed the
// reply as a record, as data bytes, as the command's default reply (with a
// notify) or as the raw frame bytes off the wire, then read the parse result
// and what the handler wrote into the model, or compare snapshots of it. Main
// thread only; one at a time, as it takes over the process's clock, data
// folder and request queue while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CommData.h"
#include "CommDataSnapshot.h"
#include "ConfigManager.h"
#include "NoticeMsg.h"
#include "OrvlProtocol.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RecordingQueue.h"
#include "fake_clock.h"

namespace tessel {

class ReplyHarness {
public:
    explicit ReplyHarness(uint64_t nowMs = 1000000);
    ~ReplyHarness();
    ReplyHarness(const ReplyHarness&) = delete;
    ReplyHarness& operator=(const ReplyHarness&) = delete;

    // Replaces the model with a fresh one whose protocol client is a P (a
    // ProtocolData or a class derived from it); request ids start again at 1.
    template <class P = ProtocolData> void freshModel() {
        ProtocolData::installIntoCommData(); // the changed-general query of the notifies
        CommData::setProtocolDataFactory(&makeProtocol<P>, &freeProtocol);
        resetModel();
    }

    CommData& data() { return *m_pData; }
    // The configuration store bound to the model; it saves into the data folder.
    ConfigManager& config() { return *m_pConfig; }
    // Fills the model with the small world (SmallWorld.h).
    void fillSmallWorld();
    CommDataSnapshot snapshot() { return CommDataSnapshot::take(*m_pData); }
    // Installs a recording queue as the request queue (detached when the bench goes).
    RecordingQueue& recordRequests();
    ProtocolData& protocol() { return *m_pData->m_pProtocolData; }
    template <class P> P& protocolAs() { return static_cast<P&>(protocol()); }
    const std::string& dataDir() const { return m_sDataDir; }
    void setNow(uint64_t ms);

    // Builds a request of cmd, as a screen would; answers its request id.
    uint32_t arm(int cmd);
    template <class T> uint32_t arm(int cmd, const T& request) {
        protocol().genRequestString(cmd, request);
        return armedId(cmd);
    }
    // The id a reply of cmd must carry to be current (all ones: never armed).
    uint32_t armedId(int cmd) const;

    // A reply frame of cmd under requestId carrying `data` (JCE bytes; Base64 is
    // added here).
    static OrvlProtocol replyFrame(int cmd, uint32_t requestId, const std::string& data, int16_t status = 0);

    template <class R> TProtocolParseResult reply(int cmd, const R& record, int16_t status = 0) {
        std::string bytes;
        ProtocolData::stringEncode(record, bytes);
        return replyData(cmd, bytes, status);
    }
    TProtocolParseResult replyData(int cmd, const std::string& jceBytes, int16_t status = 0);
    // The command's default reply (ReplyBuilders.h) carrying notify where it has one.
    TProtocolParseResult replyDefault(int cmd, const ORVL::TDataNotify& notify = ORVL::TDataNotify(),
                                      int16_t status = 0);
    TProtocolParseResult replyFrame(OrvlProtocol& reply);
    // The reply frame's bytes as the queue has them after Base64; throws
    // OrvlProtocol_Invalid when they are not a whole frame.
    TProtocolParseResult replyBytes(const std::string& frameBytes);

    // Everything logged so far (the log is flushed by ending it; the next line
    // opens it again).
    std::string logText();

    TTransTaskParam m_stTask; // handed to the dispatcher; handlers never read it

private:
    template <class P> static ProtocolData* makeProtocol(CommData* data) { return new P(data); }
    static void freeProtocol(ProtocolData* p);
    void resetModel();

    lumora_test::FakeClock m_clock;
    std::string m_sDataDir;
    std::unique_ptr<ConfigManager> m_pConfig;
    std::unique_ptr<CommData> m_pData;
    std::unique_ptr<RecordingQueue> m_pQueue;
};

} // namespace tessel
