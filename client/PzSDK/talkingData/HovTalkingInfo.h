// The one record every usage report is built from: device, game and session
// values, all text. The SDK's start fills it, the device information reply and
// the login complete it, and every time stamp taken refreshes client_time.
// Main thread.
#pragma once

#include <string>

class HovTalkingInfo {
public:
    std::string consumerkey, sdk_version, cid, gid, gpak, pid, client_time, udid, imei, imsi, net_type, lang,
        device_brand, device_model, resolution, cpu_freq, os, os_version, action_id, operators, sessionID, mac, macmd5,
        idfa, idfv;

    static HovTalkingInfo& shareInstance();
};
