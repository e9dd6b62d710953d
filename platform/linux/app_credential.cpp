// The credential store on Linux: one file per item in data root +
// "/credentials". Everything below the data root goes through the folder's own
// descriptor, opened without following a link, so a link planted as the folder
// or as an item never redirects a read or a write.
//
// Does: a 0700 folder made on first store; items named by the hexadecimal of
// their name; writes through an exclusive 0600 temporary file, fsync and rename;
// reads of regular files up to the item limit.
// Does not: encrypt (the folder's mode is the protection, as the keychain's
// login session is on the phone), lock against other processes, or log an item.
#include "app_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app_os.h"

namespace {

const char kFolder[] = "credentials";
const char kTempSuffix[] = ".tmp"; // never part of a hexadecimal name
const size_t kMaxName = 125;       // its hexadecimal and the suffix stay within 255 bytes
const size_t kMaxItem = 64 * 1024; // the SDK's saved-account document with many accounts

bool validName(const std::string& name) {
    if (name.empty() || name.size() > kMaxName) {
        appLog("credentials: a name must have 1 to %zu bytes, not %zu", kMaxName, name.size());
        return false;
    }
    return true;
}

std::string hexOf(const std::string& name) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(name.size() * 2);
    for (unsigned char c : name) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0F];
    }
    return out;
}

// The folder, opened without following a link; made 0700 first when create is
// set. -1 when it is missing and not to be made (missing set) or cannot be
// opened; only the latter is logged.
int openFolder(bool create, bool* missing = nullptr) {
    if (missing != nullptr)
        *missing = false;
    const std::string& root = appGetAppDataRoot();
    AppFd rootFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.fd < 0) {
        appLog("credentials: the data root cannot be opened: %s", std::strerror(errno));
        return -1;
    }
    int fd = ::openat(rootFd.fd, kFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        if (!create) {
            if (missing != nullptr)
                *missing = true;
            return -1;
        }
        if (::mkdirat(rootFd.fd, kFolder, 0700) != 0 && errno != EEXIST) {
            appLog("credentials: the folder cannot be made: %s", std::strerror(errno));
            return -1;
        }
        fd = ::openat(rootFd.fd, kFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0)
        appLog("credentials: the folder cannot be opened (a link or not a folder?): %s", std::strerror(errno));
    return fd;
}

} // namespace

bool appStoreCredential(const std::string& name, const std::string& item) {
    if (!validName(name))
        return false;
    if (item.size() > kMaxItem) {
        appLog("credentials: an item of %zu bytes is over the limit of %zu", item.size(), kMaxItem);
        return false;
    }
    AppFd folder(openFolder(true));
    if (folder.fd < 0)
        return false;
    const std::string target = hexOf(name);
    const std::string temp = target + kTempSuffix;
    // A temporary file left by an interrupted store goes first; unlinking a link
    // removes the link itself, and the exclusive create below refuses anything
    // that appears in its place.
    ::unlinkat(folder.fd, temp.c_str(), 0);
    AppFd out(::openat(folder.fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd < 0) {
        appLog("credentials: the temporary file cannot be made: %s", std::strerror(errno));
        return false;
    }
    bool ok = appWriteWhole(out.fd, item) && ::fsync(out.fd) == 0;
    ok = ::close(out.fd) == 0 && ok;
    out.fd = -1;
    if (ok && ::renameat(folder.fd, temp.c_str(), folder.fd, target.c_str()) == 0) {
        ::fsync(folder.fd); // the rename itself reaches the disk
        return true;
    }
    appLog("credentials: storing an item failed: %s", std::strerror(errno));
    ::unlinkat(folder.fd, temp.c_str(), 0);
    return false;
}

bool appLoadCredential(const std::string& name, std::string& item) {
    item.clear();
    if (!validName(name))
        return false;
    AppFd folder(openFolder(false));
    if (folder.fd < 0)
        return false;
    // Non-blocking: a pipe planted under the name must not hang the open.
    AppFd in(::openat(folder.fd, hexOf(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0) {
        if (errno != ENOENT)
            appLog("credentials: an item cannot be opened (a link?): %s", std::strerror(errno));
        return false;
    }
    long long size = 0;
    switch (appReadRegularFile(in.fd, kMaxItem, item, size)) {
    case AppFileRead::kRead:
        return true;
    case AppFileRead::kNotRegular:
        appLog("credentials: an item is not a regular file; ignored");
        return false;
    case AppFileRead::kTooLarge:
        appLog("credentials: an item of %lld bytes is over the limit of %zu; ignored", size, kMaxItem);
        return false;
    case AppFileRead::kShort:
        break;
    }
    appLog("credentials: an item could not be read whole");
    return false;
}

bool appRemoveCredential(const std::string& name) {
    if (!validName(name))
        return false;
    bool missing = false;
    AppFd folder(openFolder(false, &missing));
    if (folder.fd < 0)
        return missing;
    if (::unlinkat(folder.fd, hexOf(name).c_str(), 0) == 0 || errno == ENOENT)
        return true;
    appLog("credentials: an item cannot be removed: %s", std::strerror(errno));
    return false;
}
