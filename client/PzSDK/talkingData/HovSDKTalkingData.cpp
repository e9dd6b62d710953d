/*
 * Collects app and device values in the shared HovTalkingInfo record, turns them into form-encoded
 * requests for the statistics service and reads device information back from the replies.
 * initTalkingInfo fills the record and belongs before the session and report calls, because a
 * query copies what the record holds when it is built. Requests wait in whenSized until the view
 * has a size, so a query may be built some ticks after the call that asked for it. handleReply
 * stores six device fields in the record and the user defaults, where the next start finds them. A
 * separate tracking report carries a salted digest, and its reply is only checked for failure.
 */
#include "HovSDKTalkingData.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "HovTalkingInfo.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkUrlCoding.h"
#include "SdkHttpTransport.h"
#include "SdkJson.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"

namespace HovSDKTalkingData_cpp {

// A vector of pairs keeps the fields in the order they were added, which is the order they are
// sent in; a map would sort them by name.
typedef std::vector<std::pair<std::string, std::string>> Pairs;

// The device information in the record's order and under the defaults' keys.
std::string HovTalkingInfo::*const kDeviceFields[] = {
    &HovTalkingInfo::device_brand, &HovTalkingInfo::device_model, &HovTalkingInfo::resolution,
    &HovTalkingInfo::os,           &HovTalkingInfo::os_version,   &HovTalkingInfo::operators,
};
// Entry i has to name the same field as entry i of kDeviceFields, since sessionEncode and
// handleReply walk both with one counter. It is also the order of the parts in a reply, so moving
// one entry would put values in the wrong fields.
const char* const kDeviceKeys[] = {"device_brand", "device_model", "resolution", "os", "os_version", "operators"};

// Names and values are both encoded, so an & inside a value cannot pass for a separator: a=1 and
// b=x&y give a=1&b=x%26y. An empty value keeps its name and =, which also means text is never
// empty after the first pair and the & test holds.
std::string formOf(const Pairs& pairs) {
    std::string text;
    for (const auto& kv : pairs) {
        if (!text.empty())
            text += '&';
        text += URLEncodedString(kv.first) + "=" + URLEncodedString(kv.second);
    }
    return text;
}

// The fields shared by the session queries and the action report, up to
// resolution.
void addCommon(const HovTalkingInfo& info, const std::string& stamp, Pairs& out) {
    // The assignment replaces whatever out held, so callers add their own fields after this call.
    out = {
        {"consumerkey", info.consumerkey},
        {"sdk_version", info.sdk_version},
        {"cid", info.cid},
        {"gid", info.gid},
        {"gpak", info.gpak},
        {"pid", info.pid},
        {"client_time", stamp},
        {"udid", info.udid},
        {"imei", info.imei},
        {"imsi", info.imsi},
        {"net_type", info.net_type},
        {"lang", info.lang},
        {"device_brand", info.device_brand},
        {"device_model", info.device_model},
        {"resolution", info.resolution},
        {"cpu_freq", info.cpu_freq},
    };
}

// Empty pieces are kept: a%2C%2Cb gives a, an empty part and b, and an empty text gives one empty
// part. The separator must not be empty, because start would then never move on.
std::vector<std::string> splitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Ticks a request asked for before the game's view has its size waits for it
// at most; it then goes out with what the screen gives.
constexpr int kMaxSizeWaitTicks = 120;

// Sends on a later tick, once the view has its size (the SDK starts as the
// game's root is made, before its window).
class SendWhenSized : public app_task {
public:
    SendWhenSized(std::function<void()> send, int ticksLeft) : m_send(std::move(send)), m_nTicksLeft(ticksLeft) {}
    // Each wait posts a new task with one tick fewer and moves m_send into it, so send runs once,
    // at the end of the chain. At 0 ticks left it runs whatever the width is.
    void run() override {
        if (getScreenWidth() > 0 || m_nTicksLeft <= 0)
            m_send();
        else
            appPostMainTask(new SendWhenSized(std::move(m_send), m_nTicksLeft - 1));
    }

private:
    std::function<void()> m_send;
    int m_nTicksLeft;
};

// Runs send now when the view has its size, else on the tick it has it.
void whenSized(std::function<void()> send) {
    // send may run before this returns or ticks later, so it has to own copies of what it uses,
    // and an object it holds by this has to live that long.
    if (getScreenWidth() > 0)
        send();
    else
        appPostMainTask(new SendWhenSized(std::move(send), kMaxSizeWaitTicks));
}

} // namespace HovSDKTalkingData_cpp

HovSDKTalkingData& HovSDKTalkingData::sharedInstance() {
    // Built on the first call and kept until the program exits, so waiting tasks and reply
    // handlers can still reach it.
    static HovSDKTalkingData data;
    return data;
}

void HovSDKTalkingData::initTalkingInfo(const std::string& appKey) {
    // This comes first because it may restore saved device fields. The saved resolution is then
    // replaced below by the screen's own, while the saved brand, model, system and operator stay.
    sessionEncode();
    HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    info.consumerkey = appKey;
    info.sdk_version = "1.1.0";
    info.cid = PzSDKValues::current().channel;
    info.gpak = SdkSettings::current().bundleIdentifier;
    info.udid = PzUUID::uuid();
    info.imei = "1";
    info.imsi = "1";
    info.net_type = "wifi";
    info.lang = PzUUID::language();
    m_bResolutionFromReply = false;
    info.resolution = PzUUID::getResolutionStr(); // taken again as each report is built
    info.cpu_freq = "1";
    info.mac = PzUUID::macaddress();
    // Without an address the digest stays empty too; the MD5 of an empty text would look like a
    // real value.
    info.macmd5 = info.mac.empty() ? std::string() : PzUUID::md5(info.mac);
    info.idfa = PzUUID::idfaStr();
    info.idfv = PzUUID::idfvStr();
}

void HovSDKTalkingData::HovSDKTalkingReport(const std::string& actionId) {
    HovTalkingInfo::shareInstance().action_id = actionId;
    // The report of this action, also when it waits for the view's size.
    HovSDKTalkingData_cpp::whenSized([this, actionId] {
        // reportQuery reads the id from the shared record, which another call may have changed
        // during the wait. With actions 1 and 2 both waiting, the record holds 2 when the first is
        // sent, so each sets its own id again.
        HovTalkingInfo::shareInstance().action_id = actionId;
        sendStatistics("stat/report", reportQuery());
    });
    // Action 1102 goes to the tracking endpoint as well as into the statistics report above.
    if (actionId == "1102")
        postNewReport(actionId);
}

// Measures the screen again on each call until a reply has supplied a resolution; initTalkingInfo
// clears that flag. The result refers into the shared record, so it changes along with it.
const std::string& HovSDKTalkingData::resolutionNow() {
    HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    if (!m_bResolutionFromReply)
        info.resolution = PzUUID::getResolutionStr();
    return info.resolution;
}

// Besides returning the stamp this overwrites client_time, which sessionEnd reads as the previous
// stamp, so an extra call is not without effect.
std::string HovSDKTalkingData::getTimeStamp() {
    const std::string stamp = std::to_string(appGetCurTime() / 1000);
    HovTalkingInfo::shareInstance().client_time = stamp;
    return stamp;
}

// "Unknown" stands for no provider or no code, while a code outside the lists, such as 99, gives
// an empty string. Codes are compared as text, so the leading zero counts.
std::string HovSDKTalkingData::carrierNameForCode(bool hasProvider, const std::string& networkCode) {
    if (!hasProvider || networkCode.empty())
        return "Unknown";
    if (networkCode == "00" || networkCode == "02" || networkCode == "07")
        return "China Mobile";
    if (networkCode == "01" || networkCode == "06")
        return "China Unicom";
    if (networkCode == "03" || networkCode == "05")
        return "China Telecom";
    if (networkCode == "20")
        return "China Tietong";
    return std::string();
}

std::string HovSDKTalkingData::getCarrierName() const {
    return carrierNameForCode(false, std::string()); // no cellular provider on this platform
}

void HovSDKTalkingData::sessionEncode() {
    using namespace HovSDKTalkingData_cpp;
    appLog("sessionEncode");
    HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    std::string brand;
    // handleReply saves all six keys together, so a saved brand stands for the whole set and no
    // request is made. value is new on each turn, so a missing key cannot take over the text of
    // the field before it.
    if (SdkUserDefaults::stringForKey("device_brand", brand)) {
        for (size_t i = 0; i < 6; ++i) {
            std::string value;
            SdkUserDefaults::stringForKey(kDeviceKeys[i], value);
            info.*kDeviceFields[i] = value;
        }
        return;
    }
    const std::string& endpoint = SdkSettings::current().statisticsUrl;
    if (endpoint.empty()) {
        appLog("sdk: no statistics endpoint is set; the device information is not asked");
        return;
    }
    // Captured by value, endpoint becomes a string of its own and the request keeps its address
    // even if the settings change during the wait.
    whenSized([this, endpoint] {
        // Six values in the order of kDeviceKeys, for example Apple, a model, 640*960, IOS, 7.1
        // and Unknown. The resolution is the reason this is built inside the wait.
        const std::string p = "Apple," + PzUUID::deviceModel() + "," + PzUUID::getResolutionStr() + ",IOS," +
                              PzUUID::systemVersion() + "," + getCarrierName();
        SdkHttpRequest request;
        request.method = "POST";
        request.url = endpoint + "s/ua_e?";
        request.body = formOf({{"p", p}});
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        // A failed request saves nothing, so the next sessionEncode finds no brand and asks again.
        sdkHttpSend(request, [](const SdkHttpReply& reply) {
            if (reply.ok())
                HovSDKTalkingData::sharedInstance().handleReply(reply.body);
        });
    });
}

bool HovSDKTalkingData::parseDeviceInformation(const std::string& body, std::vector<std::string>& parts) {
    parts.clear();
    nlohmann::json reply;
    if (!sdkParseJson(body, reply, "statistics"))
        return false;
    // err_msg has to be present, a string and empty; a reply without it is refused just like one
    // that carries an error text.
    const nlohmann::json* errorText = sdkJsonMember(reply, "err_msg");
    if (errorText == nullptr || !errorText->is_string() || !errorText->get<std::string>().empty())
        return false;
    const std::string result = sdkJsonText(reply, "result");
    // This answer carries no device values. Leaving before the split keeps it from being logged as
    // a reply of one part.
    if (result == "success!")
        return false;
    // result is split as it stands, at the three characters %2C, so a plain comma stays inside its
    // part.
    std::vector<std::string> split = HovSDKTalkingData_cpp::splitAt(result, "%2C");
    if (split.size() < 6) {
        appLog("sdk: a device information reply of %zu parts is ignored", split.size());
        return false;
    }
    // Parts after the sixth are dropped. parts is filled only on this path; after a false return
    // it is empty.
    split.resize(6);
    parts.swap(split);
    return true;
}

bool HovSDKTalkingData::handleReply(const std::string& body) {
    using namespace HovSDKTalkingData_cpp;
    std::vector<std::string> parts;
    if (!parseDeviceInformation(body, parts))
        return false;
    // Reports pass their replies here too, so the record and the saved values may be renewed at
    // any of them, not just after sessionEncode.
    HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    for (size_t i = 0; i < 6; ++i) {
        info.*kDeviceFields[i] = parts[i];
        SdkUserDefaults::setString(kDeviceKeys[i], parts[i]);
    }
    SdkUserDefaults::synchronize();
    // From here on resolutionNow gives the reply's resolution instead of measuring the screen.
    m_bResolutionFromReply = true;
    return true;
}

std::vector<std::pair<std::string, std::string>> HovSDKTalkingData::sessionQuery(bool withEnd, long long onlineTime) {
    // resolutionNow and getTimeStamp both write into the record, so the resolution has to be
    // renewed before addCommon copies the fields.
    resolutionNow();
    const std::string stamp = getTimeStamp();
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    HovSDKTalkingData_cpp::Pairs pairs;
    HovSDKTalkingData_cpp::addCommon(info, stamp, pairs);
    pairs.insert(
        pairs.end(),
        {{"os", info.os}, {"os_version", info.os_version}, {"operators", info.operators}, {"int11", info.sessionID}});
    if (withEnd)
        pairs.emplace_back("onlinetime", std::to_string(onlineTime));
    return pairs;
}

std::vector<std::pair<std::string, std::string>> HovSDKTalkingData::reportQuery() {
    // The action id is whatever the record holds at this moment, so a caller that wants a certain
    // one sets it just before.
    resolutionNow();
    const std::string stamp = getTimeStamp();
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    HovSDKTalkingData_cpp::Pairs pairs;
    HovSDKTalkingData_cpp::addCommon(info, stamp, pairs);
    pairs.insert(pairs.end(), {{"action_id", info.action_id},
                               {"os", info.os},
                               {"os_version", info.os_version},
                               {"operators", info.operators}});
    return pairs;
}

void HovSDKTalkingData::sendStatistics(const std::string& path,
                                       const std::vector<std::pair<std::string, std::string>>& query) {
    const std::string& endpoint = SdkSettings::current().statisticsUrl;
    // With no endpoint set the report is logged and dropped, not kept for later.
    if (endpoint.empty()) {
        appLog("sdk: no statistics endpoint is set; %s is not sent", path.c_str());
        return;
    }
    SdkHttpRequest request;
    // path is added directly, so the configured endpoint has to end with a slash.
    request.url = endpoint + path + "?" + HovSDKTalkingData_cpp::formOf(query);
    sdkHttpSend(request, [](const SdkHttpReply& reply) {
        if (reply.ok())
            HovSDKTalkingData::sharedInstance().handleReply(reply.body);
    });
}

void HovSDKTalkingData::sessionStart() {
    appLog("sessionStart");
    // The start stamp serves as the session's id. It is taken now and not in the waiting task, so
    // a wait for the view does not shift it, and sessionEnd sends the same id.
    HovTalkingInfo::shareInstance().sessionID = getTimeStamp();
    HovSDKTalkingData_cpp::whenSized([this] { sendStatistics("stat/session_start", sessionQuery(false, 0)); });
}

void HovSDKTalkingData::sessionEnd() {
    appLog("sessionEnd");
    // The previous stamp has to be read before getTimeStamp overwrites it. With 1000 stored and
    // 1090 now, online is 90; an empty client_time reads as 0 and gives 0 instead of the whole
    // clock value.
    const long long last = std::atoll(HovTalkingInfo::shareInstance().client_time.c_str());
    const long long now = std::atoll(getTimeStamp().c_str());
    const long long online = last > 0 ? now - last : 0;
    HovSDKTalkingData_cpp::whenSized(
        [this, online] { sendStatistics("stat/session_end", sessionQuery(true, online)); });
}

void HovSDKTalkingData::sessionReport(int) {
    // Building the query inside the task gives it the resolution and time of sending.
    HovSDKTalkingData_cpp::whenSized([this] { sendStatistics("stat/report", reportQuery()); });
}

std::string HovSDKTalkingData::trackingData(const std::string& actionId) {
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    const std::string stamp = getTimeStamp();
    // The receiver can tell the values apart only by position, so an empty one still takes its
    // place: without a mac two bars follow each other. Inserting a field would shift all those
    // after it.
    const std::string fields[] = {
        "ios",
        actionId,
        info.consumerkey,
        info.gpak,
        info.sdk_version,
        info.cid,
        info.gid,
        info.pid,
        stamp,
        getCarrierName(),
        info.lang,
        PzUUID::systemVersion(),
        PzUUID::deviceModel(),
        resolutionNow(),
        info.udid,
        info.mac,
        info.macmd5,
        info.idfa,
        info.idfv,
    };
    std::string data = "SdkAction";
    for (const std::string& field : fields)
        data += "|" + field;
    return data;
}

std::string HovSDKTalkingData::generateCrypt_str(const std::map<std::string, std::string>& fields) const {
    // The salt comes first, then each name directly followed by its value. The map is sorted by
    // name, so equal fields give equal digests whatever order they were added in; for data=X the
    // hashed text is the salt, then dataX.
    std::string text = SdkSettings::current().trackingSalt;
    for (const auto& kv : fields)
        text += kv.first + kv.second;
    std::string hex = PzUUID::md5(text);
    // Letters go to lower case and digits stay as they are, so the digest has one form whichever
    // case md5 writes.
    for (char& c : hex)
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    return hex;
}

void HovSDKTalkingData::postNewReport(const std::string& actionId) {
    const SdkSettings& settings = SdkSettings::current();
    // Both settings are needed: without the salt the digest could not be formed as agreed, so
    // nothing is sent.
    if (settings.trackingUrl.empty() || settings.trackingSalt.empty()) {
        appLog("sdk: no tracking endpoint or salt is set; the tracking report is not sent");
        return;
    }
    const std::string url = settings.trackingUrl;
    HovSDKTalkingData_cpp::whenSized([this, url, actionId] {
        const std::string data = trackingData(actionId);
        // The digest covers data as it is before URL encoding; both are encoded only when the
        // address is put together.
        const std::string digest = generateCrypt_str({{"data", data}});
        SdkHttpRequest request;
        request.url = url + "track/active?data=" + URLEncodedString(data) + "&encrypt_str=" + URLEncodedString(digest);
        sdkHttpSend(request, [](const SdkHttpReply& reply) {
            if (!reply.ok())
                appLog("sdk: the tracking report failed: %s", reply.description.c_str());
        });
    });
}
