#include "SdkFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app_file.h"
#include "app_os.h"

namespace SdkFiles_cpp {

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace SdkFiles_cpp

std::string sdkDataFolder() {
    const std::string folder = appGetAppDataRoot() + "/sdk";
    if (!appCreateDirectory(folder.c_str())) {
        appLog("sdk: the data folder cannot be made");
        return std::string();
    }
    return folder;
}

bool sdkWriteFileAtomically(const std::string& path, const std::string& bytes) {
    using SdkFiles_cpp::Fd;
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str()); // left by an interrupted write; a link is removed, not followed
    Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.fd < 0) {
        appLog("sdk: a temporary file cannot be made: %s", std::strerror(errno));
        return false;
    }
    bool ok = SdkFiles_cpp::writeAll(out.fd, bytes) && ::fsync(out.fd) == 0;
    ok = ::close(out.fd) == 0 && ok;
    out.fd = -1;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    appLog("sdk: writing a file failed: %s", std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
}

bool sdkReadSmallFile(const std::string& path, std::string& out, size_t limit) {
    using SdkFiles_cpp::Fd;
    out.clear();
    Fd in(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0) {
        if (errno != ENOENT)
            appLog("sdk: a file cannot be opened (a link?): %s", std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > limit) {
        appLog("sdk: a file is not a regular file of at most %zu bytes; ignored", limit);
        return false;
    }
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(in.fd, &bytes[done], bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    if (done != bytes.size()) {
        appLog("sdk: a file could not be read whole");
        return false;
    }
    out.swap(bytes);
    return true;
}
