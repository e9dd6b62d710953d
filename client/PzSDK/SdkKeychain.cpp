#include "SdkKeychain.h"

#include "app_file.h"

namespace SdkKeychain_cpp {

// One credential name per service and account; a zero byte cannot occur in
// either, so two pairs never share a name.
std::string itemName(const std::string& service, const std::string& account) {
    return "keychain:" + service + std::string(1, '\0') + account;
}

} // namespace SdkKeychain_cpp

bool SdkKeychain::read(const std::string& service, const std::string& account, std::string& out) {
    return appLoadCredential(SdkKeychain_cpp::itemName(service, account), out);
}

bool SdkKeychain::write(const std::string& service, const std::string& account, const std::string& value) {
    return appStoreCredential(SdkKeychain_cpp::itemName(service, account), value);
}

bool SdkKeychain::remove(const std::string& service, const std::string& account) {
    return appRemoveCredential(SdkKeychain_cpp::itemName(service, account));
}
