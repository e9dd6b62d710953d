/*
 * Gives the SDK its identifiers, digests and device texts, mostly as strings that are empty on
 * failure. The three installation identifiers share one path: read the kept file, check its form,
 * and make and store a new one if that fails. Random identifiers, MAC addresses and MD5 digests
 * all go through the same upper-case hex writer. Apart from the identifier file, nothing is kept
 * between calls, so the other values are worked out anew each time.
 */
#include "PzUUID.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "SdkFiles.h"
#include "app_os.h"
#include "app_render.h"

namespace PzUUID_cpp {

const char kIdFile[] = "installation_id";

std::string upperHex(const unsigned char* bytes, size_t length) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0F];
    }
    return out;
}

// Strict on purpose of a stable form: lower-case digits or a trailing newline (37 characters) make
// the kept identifier count as damaged.
bool wellFormedId(const std::string& id) {
    if (id.size() != 36)
        return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string newId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        appLog("sdk: the random generator failed; no identifier");
        return std::string();
    }
    // Only the marked bits are overwritten and the rest stay random: 0xAB here becomes 0x4B, and
    // 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4, random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // the standard variant
    const std::string hex = upperHex(bytes, sizeof bytes);
    // The 16 bytes give 32 digits, cut at 8, 12, 16 and 20; the last piece takes the remaining 12.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// Read from the SDK's folder, made and kept on first use.
std::string installationId() {
    const std::string folder = sdkDataFolder();
    if (folder.empty())
        return std::string();
    const std::string path = folder + "/" + kIdFile;
    std::string kept;
    if (sdkReadSmallFile(path, kept, 64) && wellFormedId(kept))
        return kept;
    if (!kept.empty())
        appLog("sdk: the installation identifier file is damaged; a new one is made");
    const std::string id = newId();
    // An identifier that could not be stored is not given out, because the next call would make a
    // different one.
    if (id.empty() || !sdkWriteFileAtomically(path, id))
        return std::string();
    return id;
}

} // namespace PzUUID_cpp

std::string PzUUID::uuid() {
    return PzUUID_cpp::installationId();
}

std::string PzUUID::idfaStr() {
    return PzUUID_cpp::installationId();
}

std::string PzUUID::idfvStr() {
    return PzUUID_cpp::installationId();
}

std::string PzUUID::macaddress() {
    return macaddressOf("en0");
}

std::string PzUUID::macaddressOf(const std::string& interfaceName) {
    if (if_nametoindex(interfaceName.c_str()) == 0) {
        appLog("sdk: no interface %s; no MAC address", interfaceName.c_str());
        return std::string();
    }
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        appLog("sdk: the interface list cannot be read; no MAC address");
        return std::string();
    }
    std::string text;
    for (const struct ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        // An interface is listed once for each of its addresses, and ifa_addr may be null. Only
        // the AF_PACKET entry holds the link-layer address.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_PACKET || interfaceName != a->ifa_name)
            continue;
        const struct sockaddr_ll* link = reinterpret_cast<const struct sockaddr_ll*>(a->ifa_addr);
        text = macText(link->sll_addr, link->sll_halen);
        break;
    }
    // The link pointer reaches into this list, so the text is made before the list is freed.
    freeifaddrs(list);
    if (text.empty())
        appLog("sdk: interface %s has no link-layer address; no MAC address", interfaceName.c_str());
    return text;
}

std::string PzUUID::macText(const unsigned char* bytes, size_t length) {
    if (bytes == nullptr || length < 6)
        return std::string();
    return PzUUID_cpp::upperHex(bytes, 6);
}

std::string PzUUID::md5(const std::string& text) {
    // The unique_ptr frees the context on every way out, including the failures below.
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (ctx == nullptr || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &length) != 1 || length != 16) {
        appLog("sdk: the MD5 digest failed");
        return std::string();
    }
    return PzUUID_cpp::upperHex(out, length);
}

std::string PzUUID::getResolutionStr() {
    char text[32];
    std::snprintf(text, sizeof text, "%d*%d", getScreenWidth(), getScreenHeight());
    return text;
}

std::string PzUUID::deviceModel() {
    return appGetDeviceName();
}

std::string PzUUID::deviceName() {
    // The last byte stays zero, so a host name cut short by gethostname still ends.
    char name[256] = {0};
    if (gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return name;
}

std::string PzUUID::systemVersion() {
    return appGetSDKVersion();
}

std::string PzUUID::carrierName() {
    return "Unknown";
}

std::string PzUUID::localeIdentifier() {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset, and the next one is tried. A value such as
        // "zh_CN.UTF-8" is cut to "zh_CN", and "de_DE@euro" to "de_DE".
        if (value == nullptr || *value == '\0')
            continue;
        std::string locale = value;
        const size_t cut = locale.find_first_of(".@");
        if (cut != std::string::npos)
            locale.erase(cut);
        return locale;
    }
    return std::string();
}

std::string PzUUID::language() {
    const std::string locale = localeIdentifier();
    if (locale == "en_US" || locale == "zh_CN" || locale == "zh_TW")
        return locale;
    return "en_US";
}

std::string PzUUID::newUUID() {
    return PzUUID_cpp::newId();
}

std::string PzUUID::pointSizeStr() {
    const int width = getScreenWidth();
    const int height = getScreenHeight();
    const double pointsHigh = 320.0;
    // A 1920 by 1080 screen gives 320 * 1920 / 1080 = 568.9, printed as "569x320". A height of
    // zero gives "0x320" instead of a division by zero.
    const double pointsWide = height > 0 ? pointsHigh * width / height : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.fx%.f", pointsWide, pointsHigh);
    return text;
}
