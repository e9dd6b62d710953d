// CSDKUserInfo: the publisher SDK's user of the current login, held by value in
// the player model (CommData::m_stSdkUser). The SDK login fills it; until that
// login is built every field stays empty. Plain data, main thread.
#pragma once

#include <string>

namespace tessel {

class CSDKUserInfo {
public:
    // The SDK name the request frames report; empty until an SDK login fills it.
    std::string getSdkName() const;

    std::string m_sUserId;
    std::string m_sToken;       // the SDK's open id
    std::string m_sSecretToken; // the SDK's session id

private:
    // Not yet built: the SDK login that sets it.
    std::string m_sSdkName;
};

} // namespace tessel
