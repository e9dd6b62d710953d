// CSDKUserInfo: the publisher SDK's user of the current login, held by value in
// the player model (CommData::m_stSdkUser). The SDK bridge fills one when its
// login succeeds and posts it with "SDK_LOGIN_SUCCESS"; the SDK login scene
// copies it into the model. Plain data, main thread.
#pragma once

#include <string>

namespace tessel {

class CSDKUserInfo {
public:
    void setsUserName(const std::string& name) { m_sUserName = name; }
    void setsNickName(const std::string& name) { m_sNickName = name; }
    void setsID(const std::string& id) { m_sUserId = id; }
    void setbSex(bool sex) { m_bSex = sex; }
    void setsToken(const std::string& token) { m_sToken = token; }
    void setsSecretToken(const std::string& token) { m_sSecretToken = token; }

    std::string getsUserName() const { return m_sUserName; }
    std::string getsNickName() const { return m_sNickName; }
    std::string getsID() const { return m_sUserId; }
    bool getbSex() const { return m_bSex; }
    std::string getsToken() const { return m_sToken; }
    std::string getSecretToken() const { return m_sSecretToken; }
    // The SDK name the request frames report; nothing sets it on this platform.
    std::string getSdkName() const;

    std::string m_sUserName;
    std::string m_sNickName;
    std::string m_sUserId; // the SDK's game id
    bool m_bSex = false;
    std::string m_sToken;       // the SDK's open id
    std::string m_sSecretToken; // the SDK's session id

private:
    std::string m_sSdkName;
};

} // namespace tessel
