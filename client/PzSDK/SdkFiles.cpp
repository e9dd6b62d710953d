/*
 * Makes the SDK's data folder, replaces files whole by way of a temporary neighbour, and reads
 * them back under the caller's size limit.
 */
#include "SdkFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app_file.h"
#include "app_os.h"

std::string sdkDataFolder() {
    const std::string folder = appGetAppDataRoot() + "/sdk";
    if (!appCreateDirectory(folder.c_str())) {
        appLog("sdk: the data folder cannot be made");
        return std::string();
    }
    return folder;
}

bool sdkWriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str()); // left by an interrupted write; a link is removed, not followed
    AppFd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd < 0) {
        appLog("sdk: a temporary file cannot be made: %s", std::strerror(errno));
        return false;
    }
    // Flushed before the rename, so path does not come to name contents still unwritten; until
    // then the old file stays as it was.
    bool ok = appWriteWhole(out.fd, bytes) && ::fsync(out.fd) == 0;
    // close stands first so that it runs even after a failed write, and its own failure also
    // prevents the rename.
    ok = ::close(out.fd) == 0 && ok;
    out.fd = -1;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    appLog("sdk: writing a file failed: %s", std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
}

bool sdkReadSmallFile(const std::string& path, std::string& out, size_t limit) {
    out.clear();
    return appReadBackFile(path, limit, out, "sdk", O_NOFOLLOW);
}
