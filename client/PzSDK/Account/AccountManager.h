// The saved-account store: the accounts that logged in on this device, newest
// first, in one keychain item (service "com.hov.pzsdk.service", account
// "com.hov.pzsdk.account"). Every operation reads the whole item, changes it and
// writes it back; nothing is cached between calls and nothing is logged (the
// item holds passwords and token secrets). Main thread.
#pragma once

#include <string>
#include <vector>

#include "Account.h"

class AccountManager {
public:
    // The stored accounts in order; empty without an item or for a value that is
    // not a JSON array.
    static std::vector<Account> allAccount();
    static bool storeAllAccount(const std::vector<Account>& accounts);
    // A new name goes first. A stored name takes the account's first login info:
    // refreshing its info for that app key moves it first (exchanging places with
    // the first), a new app key appends the info in place. A stored account keeps
    // its password.
    static bool storeAccount(const Account& account);
    static void deleteAccountWithName(const std::string& name);
    // The first account of that name takes the password and drops its login infos.
    static void modifyPwd(const Account& account);
    static bool hasStoredAccountForAppKey(const std::string& appkey);
    // The first account with a login info for the key, else the first account;
    // false when the store is empty.
    static bool getLatestAccountForAppKey(const std::string& appkey, Account& out);
    static std::string stringWithAccount(const Account& account);
    // Missing or mistyped keys read as empty texts, 0 and no login infos.
    static Account accountWithString(const std::string& text);
    static void deleteAllAccount();

    // The item's document: a compact JSON array of account JSON texts.
    static std::vector<Account> accountsFromDocument(const std::string& document);
    static std::string documentFromAccounts(const std::vector<Account>& accounts);
};
