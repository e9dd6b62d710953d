// The usage statistics and tracking reports: builds the unsigned requests from
// HovTalkingInfo as they are sent (a request asked for before the game's view
// has its size waits for it, a few ticks at most, so that it carries the
// screen's resolution) and sends them through the SDK's transport; their failures are
// ignored (the tracking report's logged), and every statistics reply goes to
// one handler that stores the device information. Every query is built from
// encoded names and values, so a value holding "&", "=" or "#" stays one value.
// Main thread.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class HovSDKTalkingData {
public:
    static HovSDKTalkingData& sharedInstance();

    // What the facade calls: fills the record at the SDK's start (the device
    // information step first), and reports an action (stored, the action report
    // sent, for "1102" the tracking report too).
    void initTalkingInfo(const std::string& appKey);
    void HovSDKTalkingReport(const std::string& actionId);

    void sessionEncode();
    void sessionStart();
    void sessionEnd();
    void sessionReport(int unused);
    void postNewReport(const std::string& actionId);
    // MD5 of the tracking salt followed by each key and value (keys in order),
    // in lower-case hexadecimal.
    std::string generateCrypt_str(const std::map<std::string, std::string>& fields) const;
    // Whole seconds since 1970 in decimal (64 bits); also kept as client_time.
    std::string getTimeStamp();
    std::string getCarrierName() const;
    // The carrier by mobile network code; hasProvider false when there is no
    // cellular provider.
    static std::string carrierNameForCode(bool hasProvider, const std::string& networkCode);

    // The "|"-joined data of the tracking report for an action (a new stamp).
    std::string trackingData(const std::string& actionId);
    // The query pairs of "stat/session_start", "stat/session_end" and
    // "stat/report", in the order the service reads them (a new stamp).
    std::vector<std::pair<std::string, std::string>> sessionQuery(bool withEnd, long long onlineTime);
    std::vector<std::pair<std::string, std::string>> reportQuery();
    // The handler of every statistics reply: a device information of six parts
    // joined by "%2C" fills the record and the user defaults; anything else
    // changes nothing. False when nothing was stored.
    bool handleReply(const std::string& body);
    // The reader under handleReply: the six parts of a device information
    // reply; false (parts empty) for any other reply.
    static bool parseDeviceInformation(const std::string& body, std::vector<std::string>& parts);

    // The record's resolution as a report carries it: the screen's as it is now,
    // unless a device information reply of this start replaced it.
    const std::string& resolutionNow();

private:
    HovSDKTalkingData() = default;
    void sendStatistics(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query);

    bool m_bResolutionFromReply = false;
};
