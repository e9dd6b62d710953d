// Start parameters of the room socket protocol: the client's version and the
// application root's fixed values, the device, screen and network facts, and
// the user id that a login reply delivers. One instance, made on first use.
#pragma once

#include <cstdint>
#include <string>

class CJceCommonData {
public:
    // Values the instance copies from the application root, which sets them
    // before the first getInstance(); all 0 until it does.
    struct RootParams {
        int32_t paramA = 0;
        int32_t clientVersion = 0;
        int32_t paramB = 0;
        int32_t paramC = 0;
        int32_t paramD = 0;
    };
    static void setRootParams(const RootParams& params);

    static CJceCommonData* getInstance();

    // Builds a fresh set of parameters; the game uses getInstance().
    CJceCommonData();
    virtual ~CJceCommonData();

    // Re-reads what can change while running: screen size and network type.
    void initStartParam();
    std::string getApnName() const;
    std::string getNetWorkName() const;

    int32_t m_nRootParamA;
    int32_t m_nClientVersion;
    int32_t m_nRootParamB;
    int32_t m_nRootParamC;
    int32_t m_nWifiState;
    int32_t m_nParamHundred;
    int32_t m_nParamE;
    int32_t m_nParamF;
    int32_t m_nRootParamD;
    int16_t m_nFixedShortA;
    int16_t m_nFixedShortB;
    uint8_t m_nFixedByteA;
    uint8_t m_nFixedByteB;
    int32_t m_nParamFive;
    std::string m_sClientId;
    std::string m_sZeroA;
    std::string m_sDeviceName;
    std::string m_sSystemVersion;
    std::string m_sScreenSize;  // width "_" height in pixels
    int32_t m_nApnType;
    std::string m_sApnName;
    std::string m_sNetWorkName;
    std::string m_sZeroB;
    bool m_bParseLoginParams;  // take the user id from the login reply's parameters
    int32_t m_nUserId;
};
