// The SDK's account records: the remembered account with one login info per
// game (app key), and the shared profile of the logged-in player as the account
// service sends it. Main thread.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class LoginInfo {
public:
    std::string appkey;
    std::string tokenKey;
    std::string tokenSecret;
    double loginTime = 0; // seconds since 1970

    LoginInfo(); // loginTime = now
    void updateToken(const std::string& token, const std::string& secret);
    void updateLoginTime();
};

class Account {
public:
    std::string name;
    std::string pwd;
    std::vector<LoginInfo> loginInfos;

    // The first entry with the info's app key takes its token, secret and login
    // time; without one the info is appended.
    void addLoginInfo(const LoginInfo& info);
    bool isExistLoginInfo(const LoginInfo& info) const;
    // The first entry with that app key; null when none.
    LoginInfo* infoWithAppkey(const std::string& appkey);
    const LoginInfo* infoWithAppkey(const std::string& appkey) const;
};

// The profile of the last login of the process; numbers the service sends for
// the "text form" fields become their decimal text.
class UserInfo {
public:
    std::string active, acatar_url, birthday, coins, created, current_device_udid, email, gender, has_password, uid,
        is_new_comer, last_game, level, message, nick_name, nickname, phone, points, total_achivements, total_followers,
        total_friends, total_games;

    static UserInfo& shareInstance();
    // Refills the shared record from the player dictionary, replacing every field;
    // a missing key, or a value neither text nor number, leaves its field empty
    // (the latter with one log line naming the key).
    static UserInfo& userInfoWithContent(const nlohmann::json& content);
};
