/*
 * Gathers the start parameters of the room protocol from the root's values, fixed constants and
 * platform queries. The root's values wait in a file-level copy until a constructor reads them, so
 * setRootParams has to run before the first getInstance().
 */
#include "CJceCommonData.h"

#include "app_os.h"
#include "app_render.h"

#include <memory>

namespace {

CJceCommonData::RootParams g_rootParams;

// Fixed client identifier of the room protocol.
const char* const kClientId = "1000002201";

}  // namespace

// Reaches only objects built afterwards; an existing instance keeps the values it copied.
void CJceCommonData::setRootParams(const RootParams& params) { g_rootParams = params; }

CJceCommonData* CJceCommonData::getInstance() {
    static std::unique_ptr<CJceCommonData> instance(new CJceCommonData());
    return instance.get();
}

CJceCommonData::CJceCommonData()
    : m_nRootParamA(g_rootParams.paramA), m_nClientVersion(g_rootParams.clientVersion),
      m_nRootParamB(g_rootParams.paramB), m_nRootParamC(g_rootParams.paramC), m_nWifiState(0), m_nParamHundred(100),
      m_nParamE(0), m_nParamF(0), m_nRootParamD(g_rootParams.paramD), m_nFixedShortA(0), m_nFixedShortB(21172),
      m_nFixedByteA(136), m_nFixedByteB(12), m_nParamFive(5), m_sClientId(kClientId), m_sZeroA("0"),
      m_sDeviceName(appGetDeviceName()), m_sSystemVersion(appGetSDKVersion()), m_nApnType(0), m_sZeroB("0"),
      m_bParseLoginParams(false), m_nUserId(0) {
    initStartParam();
}

CJceCommonData::~CJceCommonData() {}

void CJceCommonData::initStartParam() {
    // A screen of 800 by 480 gives "800_480".
    m_sScreenSize = std::to_string(getScreenWidth()) + "_" + std::to_string(getScreenHeight());
    // Must come before the two name calls, which both read m_nApnType.
    m_nApnType = appGetApnType();
    m_sApnName = getApnName();
    m_sNetWorkName = getNetWorkName();
}

std::string CJceCommonData::getApnName() const {
    // The known types are single bits, compared as whole values: a combination such as 2 | 8 gives
    // "unknown".
    switch (m_nApnType) {
    case 2:
        return "cmnet";
    case 4:
        return "cmwap";
    case 8:
        return "wifi";
    case 16:
        return "uninet";
    case 32:
        return "uniwap";
    case 64:
        return "net";
    case 128:
        return "wap";
    default:
        return "unknown";
    }
}

// Everything but type 8 counts as mobile, including types that getApnName() calls "unknown".
std::string CJceCommonData::getNetWorkName() const { return m_nApnType == 8 ? "WIFI" : "MOBILE"; }
