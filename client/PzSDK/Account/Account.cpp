/*
 * Turns the player JSON of the account service into one profile shared by the whole process, and
 * manages the login entries inside an account. Adding a login info searches for its app key first,
 * then either overwrites that entry or appends a new one. A profile refill clears the shared
 * object and then copies text through a table that pairs JSON keys with members.
 */
#include "Account.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app_os.h"

namespace Account_cpp {

// The clock value is divided as a double, so the fraction survives: 1500 becomes 1.5.
double now() {
    return static_cast<double>(appGetCurTime()) / 1000.0;
}

// Strings as they are; numbers as decimal text (whole numbers without a
// fraction); anything else is missing.
std::string textOf(const nlohmann::json& content, const char* key) {
    const auto it = content.find(key);
    if (it == content.end() || it->is_null())
        return std::string();
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return it->dump();
    if (it->is_number_float()) {
        const double v = it->get<double>();
        // Below 1e15 a double holds whole numbers exactly, and the digits fit the buffer easily.
        // So 1200.0 becomes "1200", while 12.5 goes on to dump().
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", v);
            return text;
        }
        return it->dump();
    }
    appLog("sdk: the player field \"%s\" is neither text nor a number; left empty", key);
    return std::string();
}

} // namespace Account_cpp

LoginInfo::LoginInfo() : loginTime(Account_cpp::now()) {}

void LoginInfo::updateToken(const std::string& token, const std::string& secret) {
    tokenKey = token;
    tokenSecret = secret;
    updateLoginTime();
}

void LoginInfo::updateLoginTime() {
    loginTime = Account_cpp::now();
}

void Account::addLoginInfo(const LoginInfo& info) {
    // The pointer leads into loginInfos, so it is used up before anything is appended.
    if (LoginInfo* existing = infoWithAppkey(info.appkey)) {
        existing->tokenKey = info.tokenKey;
        existing->tokenSecret = info.tokenSecret;
        existing->loginTime = info.loginTime;
        return;
    }
    loginInfos.push_back(info);
}

bool Account::isExistLoginInfo(const LoginInfo& info) const {
    return infoWithAppkey(info.appkey) != nullptr;
}

// The result points into the vector and is valid only until entries are added or removed.
LoginInfo* Account::infoWithAppkey(const std::string& appkey) {
    for (LoginInfo& info : loginInfos)
        if (info.appkey == appkey)
            return &info;
    return nullptr;
}

const LoginInfo* Account::infoWithAppkey(const std::string& appkey) const {
    for (const LoginInfo& info : loginInfos)
        if (info.appkey == appkey)
            return &info;
    return nullptr;
}

UserInfo& UserInfo::shareInstance() {
    // Every caller gets the same object, so a refill is visible through references taken earlier.
    static UserInfo shared;
    return shared;
}

UserInfo& UserInfo::userInfoWithContent(const nlohmann::json& content) {
    UserInfo& u = shareInstance();
    // Clearing comes before the check of the content, so a malformed record cannot leave the
    // previous player's data behind.
    u = UserInfo();
    if (!content.is_object()) {
        appLog("sdk: the player record is not a JSON object; the profile is empty");
        return u;
    }
    struct Field {
        const char* key;
        std::string UserInfo::*member;
    };
    // Key and member names may differ, as "id" fills uid. A member without a row here stays empty
    // after a refill.
    static const Field kFields[] = {
        {"active", &UserInfo::active},
        {"acatar_url", &UserInfo::acatar_url},
        {"birthday", &UserInfo::birthday},
        {"coins", &UserInfo::coins},
        {"created", &UserInfo::created},
        {"current_device_udid", &UserInfo::current_device_udid},
        {"email", &UserInfo::email},
        {"gender", &UserInfo::gender},
        {"has_password", &UserInfo::has_password},
        {"id", &UserInfo::uid},
        {"is_new_comer", &UserInfo::is_new_comer},
        {"last_game", &UserInfo::last_game},
        {"level", &UserInfo::level},
        {"message", &UserInfo::message},
        {"nick_name", &UserInfo::nick_name},
        {"nickname", &UserInfo::nickname},
        {"phone", &UserInfo::phone},
        {"points", &UserInfo::points},
        {"total_achivements", &UserInfo::total_achivements},
        {"total_followers", &UserInfo::total_followers},
        {"total_friends", &UserInfo::total_friends},
        {"total_games", &UserInfo::total_games},
    };
    for (const Field& f : kFields)
        u.*f.member = Account_cpp::textOf(content, f.key);
    return u;
}
