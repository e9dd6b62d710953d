// The shared object through which every SDK screen records a usage action by
// number, and which remembers the web payment channel last chosen. Main thread.
#pragma once

class PzDataSimple {
public:
    // The web payment page last chosen: 1 the Alipay page, 2 the TenPay page.
    int num = 0;

    static PzDataSimple& sharedData();
    // Reports the action (HovSDKTalkingData::HovSDKTalkingReport with its
    // decimal text).
    void transmitOn(int actionId);
};
