/*
 * Pulls a few string settings out of the package's property list and finds image files on disk.
 * sdkReadConfigList loads a bounded file and hands the bytes to sdkParseConfigList, which empties
 * the caller's map before filling it, so a failed read leaves no old values behind.
 * bundleImageNamed tries the resource root first and then the folder that myLibraryResourcesBundle
 * remembers between calls.
 */
#include "SdkAppPackage.h"

#include <sys/stat.h>

#include <cstdint>
#include <memory>

#include <plist/plist.h>

#include "SdkFiles.h"
#include "app_os.h"

namespace SdkAppPackage_cpp {

// Bounds both the file read and the bytes given to the parser, which also keeps the cast to
// uint32_t there lossless.
const size_t kMaxList = 256 * 1024;

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};

} // namespace SdkAppPackage_cpp

std::string sdkConfigListPath() {
    return appGetResRoot() + "/Config.plist";
}

bool sdkParseConfigList(const std::string& bytes, std::map<std::string, std::string>& out) {
    out.clear();
    plist_t root = nullptr;
    if (!bytes.empty() && bytes.size() <= SdkAppPackage_cpp::kMaxList)
        plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    // Frees the whole tree on every return below; a null root never reaches the deleter.
    std::unique_ptr<void, SdkAppPackage_cpp::PlistFree> owner(root);
    if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) {
        appLog("sdk: the Config list is not a property list dictionary");
        return false;
    }
    // The keys the SDK reads, each looked up: the library's key reader (what
    // iterating the dictionary copies keys with) asserts on a key holding a
    // zero byte.
    for (const char* key : {"kAppChannel", "kPzVersion", "kAppkey", "kAppSecret"}) {
        // The node still belongs to root, so it is not freed on its own.
        plist_t value = plist_dict_get_item(root, key);
        if (value == nullptr || plist_get_node_type(value) != PLIST_STRING)
            continue;
        // By length: a string holding a zero byte must not reach the
        // library's copying reader, which asserts on it.
        uint64_t length = 0;
        // Points into the tree, so the text is copied into the map before the owner frees it.
        const char* text = plist_get_string_ptr(value, &length);
        if (text != nullptr)
            out[key] = std::string(text, static_cast<size_t>(length));
    }
    // True even when none of the keys was found; the map is then empty.
    return true;
}

bool sdkReadConfigList(const std::string& path, std::map<std::string, std::string>& out) {
    out.clear();
    std::string bytes;
    if (!sdkReadSmallFile(path, bytes, SdkAppPackage_cpp::kMaxList))
        return false;
    return sdkParseConfigList(bytes, out);
}

const std::string& myLibraryResourcesBundle() {
    static std::string root;
    static std::string bundle;
    static bool looked = false;
    // A missing folder is remembered as well, so its log line comes once per root and not on every
    // image look-up. A changed root rewrites the string that earlier callers hold by reference.
    if (!looked || root != appGetResRoot()) {
        looked = true;
        root = appGetResRoot();
        const std::string path = root + "/PzSDKBundle.bundle";
        bundle = SdkAppPackage_cpp::isFolder(path) ? path : std::string();
        if (bundle.empty())
            appLog("sdk: the package has no PzSDKBundle.bundle");
    }
    return bundle;
}

std::string bundleImageNamed(const std::string& name) {
    if (name.empty())
        return std::string();
    const std::string own = appGetResRoot() + "/" + name;
    if (SdkAppPackage_cpp::isRegularFile(own))
        return own;
    const std::string& bundle = myLibraryResourcesBundle();
    if (!bundle.empty() && SdkAppPackage_cpp::isRegularFile(bundle + "/" + name))
        return bundle + "/" + name;
    return std::string();
}
