/*
 * Keeps the remembered accounts as one JSON text in a single keychain entry. Every change loads
 * the whole list, edits it in memory and writes the whole list back. The text is an array of
 * strings, each of which is the JSON of one account, so reading parses on two levels. The order of
 * the list carries meaning, because look-ups take the first match and fall back to the front
 * account.
 */
#include "AccountManager.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "SdkJson.h"
#include "SdkKeychain.h"

namespace AccountManager_cpp {

// Reading, writing and removing must use the same pair of names; changing either would leave
// accounts saved earlier unfound.
const char kService[] = "com.hov.pzsdk.service";
const char kAccount[] = "com.hov.pzsdk.account";

// Invalid UTF-8 in a name or password is replaced by the replacement character; the default
// handler would throw instead.
std::string dumpCompact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The type is checked before get, which would throw on a number or null.
std::string stringOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double timeOf(const nlohmann::json& object) {
    const auto it = object.find("loginTime");
    if (it == object.end() || !it->is_number())
        return 0;
    const double v = it->get<double>();
    return std::isfinite(v) ? v : 0;
}

} // namespace AccountManager_cpp

std::string AccountManager::stringWithAccount(const Account& account) {
    nlohmann::json infos = nlohmann::json::array();
    // JSON has no form for NaN or infinity, so such a login time is stored as 0.
    for (const LoginInfo& info : account.loginInfos)
        infos.push_back({{"appkey", info.appkey},
                         {"tokenKey", info.tokenKey},
                         {"tokenSecret", info.tokenSecret},
                         {"loginTime", std::isfinite(info.loginTime) ? info.loginTime : 0.0}});
    const nlohmann::json object = {{"name", account.name}, {"pwd", account.pwd}, {"loginInfos", infos}};
    return AccountManager_cpp::dumpCompact(object);
}

// Unreadable text gives an account with empty fields rather than an error. A missing login list
// still keeps the name and password read before it.
Account AccountManager::accountWithString(const std::string& text) {
    using namespace AccountManager_cpp;
    Account account;
    nlohmann::json object;
    if (!sdkParseJsonFile(text, object, "saved account") || !object.is_object())
        return account;
    account.name = stringOf(object, "name");
    account.pwd = stringOf(object, "pwd");
    const auto infos = object.find("loginInfos");
    if (infos == object.end() || !infos->is_array())
        return account;
    for (const nlohmann::json& element : *infos) {
        if (!element.is_object())
            continue;
        LoginInfo info;
        info.appkey = stringOf(element, "appkey");
        info.tokenKey = stringOf(element, "tokenKey");
        info.tokenSecret = stringOf(element, "tokenSecret");
        info.loginTime = timeOf(element);
        account.loginInfos.push_back(info);
    }
    return account;
}

std::vector<Account> AccountManager::accountsFromDocument(const std::string& document) {
    std::vector<Account> accounts;
    nlohmann::json array;
    if (!sdkParseJsonFile(document, array, "saved accounts") || !array.is_array())
        return accounts;
    for (const nlohmann::json& element : array)
        if (element.is_string()) // an element of another kind holds no account
            accounts.push_back(accountWithString(element.get<std::string>()));
    return accounts;
}

std::string AccountManager::documentFromAccounts(const std::vector<Account>& accounts) {
    nlohmann::json array = nlohmann::json::array();
    // Each account is already JSON text when it enters the array, so its quotes are escaped once
    // more: {"name":"a"} is stored as "{\"name\":\"a\"}".
    for (const Account& account : accounts)
        array.push_back(stringWithAccount(account));
    return AccountManager_cpp::dumpCompact(array);
}

std::vector<Account> AccountManager::allAccount() {
    std::string document;
    if (!SdkKeychain::read(AccountManager_cpp::kService, AccountManager_cpp::kAccount, document))
        return std::vector<Account>();
    return accountsFromDocument(document);
}

bool AccountManager::storeAllAccount(const std::vector<Account>& accounts) {
    return SdkKeychain::write(AccountManager_cpp::kService, AccountManager_cpp::kAccount,
                              documentFromAccounts(accounts));
}

bool AccountManager::storeAccount(const Account& account) {
    std::vector<Account> accounts = allAccount();
    // The list size stands for "not found", as no index reaches it.
    size_t found = accounts.size();
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].name == account.name) {
            found = i;
            break;
        }
    }
    if (found == accounts.size()) {
        // A new account goes to the front, where getLatestAccountForAppKey meets it first.
        accounts.insert(accounts.begin(), account);
    } else if (!account.loginInfos.empty()) {
        // Only the first login info of the given account is merged. The stored password stays as
        // it is; modifyPwd changes that.
        const LoginInfo& info = account.loginInfos.front();
        Account& stored = accounts[found];
        if (LoginInfo* existing = stored.infoWithAppkey(info.appkey)) {
            // This also sets the login time to now, so the time carried by info is not used here.
            existing->updateToken(info.tokenKey, info.tokenSecret);
            // The two accounts trade places and the rest stay put: A, B, C with C updated becomes
            // C, B, A.
            if (found != 0)
                std::swap(accounts[0], accounts[found]);
        } else {
            stored.addLoginInfo(info);
        }
    }
    return storeAllAccount(accounts);
}

void AccountManager::deleteAccountWithName(const std::string& name) {
    std::vector<Account> accounts = allAccount();
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        if (it->name == name) {
            // Erasing invalidates the iterator, so the loop has to end here; only the first
            // account of that name goes.
            accounts.erase(it);
            break;
        }
    }
    storeAllAccount(accounts);
}

void AccountManager::modifyPwd(const Account& account) {
    std::vector<Account> accounts = allAccount();
    for (Account& stored : accounts) {
        if (stored.name == account.name) {
            stored.pwd = account.pwd;
            // The saved tokens go with the old password, so look-ups by app key no longer match
            // this account until storeAccount adds a login again.
            stored.loginInfos.clear();
            break;
        }
    }
    storeAllAccount(accounts);
}

bool AccountManager::hasStoredAccountForAppKey(const std::string& appkey) {
    for (const Account& account : allAccount())
        if (account.infoWithAppkey(appkey) != nullptr)
            return true;
    return false;
}

// Without a match the front account is handed out, so true does not mean that the account has a
// login for this app key. With no accounts at all, out is left untouched.
bool AccountManager::getLatestAccountForAppKey(const std::string& appkey, Account& out) {
    const std::vector<Account> accounts = allAccount();
    for (const Account& account : accounts) {
        if (account.infoWithAppkey(appkey) != nullptr) {
            out = account;
            return true;
        }
    }
    if (accounts.empty())
        return false;
    out = accounts.front();
    return true;
}

// Removes the keychain entry itself instead of storing an empty array.
void AccountManager::deleteAllAccount() {
    SdkKeychain::remove(AccountManager_cpp::kService, AccountManager_cpp::kAccount);
}
