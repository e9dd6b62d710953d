// The big-endian reader of every engine data file, over a stdio file or a
// caller's memory buffer, the folder functions of the platform set, and the
// guard of files read back (regular files only, never blocking, bounded).
// Stream reads never fail loudly: the end of the data shows as a short read.
// Any thread; a stream belongs to one thread at a time.
#include "app_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app_os.h"

namespace {

bool hostIsBigEndian() {
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
}

void reverseBytes(unsigned char* p, int n) {
    std::reverse(p, p + n);
}

bool isFolder(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The path with "." and ".." resolved by its text alone and no trailing "/".
std::string lexicalPath(const std::string& path) {
    std::string out = std::filesystem::path(path).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

// Whether a symbolic link stands at path; false when nothing does.
bool isLink(const std::string& path, bool* exists) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
        *exists = false;
        return false;
    }
    *exists = true;
    return S_ISLNK(st.st_mode);
}

// The tests' fallback folder (appSetFileFallbackForTesting); empty when off.
std::string g_fallbackFrom;
std::string g_fallbackTo;

FILE* openWithFallback(const char* path) {
    FILE* file = fopen(path, "rb");
    if (file != nullptr || g_fallbackFrom.empty())
        return file;
    const std::string wanted = lexicalPath(path);
    const size_t n = g_fallbackFrom.size();
    if (wanted.compare(0, n, g_fallbackFrom) != 0 || wanted.size() <= n || wanted[n] != '/')
        return nullptr;
    return fopen((g_fallbackTo + wanted.substr(n)).c_str(), "rb");
}

} // namespace

void appSetFileFallbackForTesting(const std::string& folder, const std::string& fallback) {
    g_fallbackFrom = folder.empty() ? std::string() : lexicalPath(folder);
    g_fallbackTo = folder.empty() ? std::string() : lexicalPath(fallback);
}

// ---- app_ifstream ----

app_ifstream::app_ifstream(const char* path) {
    if (path)
        m_pFile = openWithFallback(path);
}

app_ifstream::app_ifstream(unsigned char* data, int size) : m_pData(data), m_nSize(size), m_bMemory(true) {}

app_ifstream::~app_ifstream() {
    close();
}

int app_ifstream::read(char* buf, int len) {
    if (!buf || len <= 0)
        return 0;
    if (m_pFile)
        return static_cast<int>(fread(buf, 1, static_cast<size_t>(len), m_pFile));
    if (!m_pData)
        return 0;
    int n = len;
    if (len > m_nSize - m_nPos)
        n = std::max(m_nSize - m_nPos, 0);
    if (n > 0)
        memcpy(buf, m_pData + m_nPos, static_cast<size_t>(n));
    m_nPos += n;
    return n;
}

// The bytes land in the variable as they come; any read of at least one byte is
// then put in processor order, so a short read at the end gives a mixed value.
app_ifstream& app_ifstream::readValue(int& v) {
    int n = read(reinterpret_cast<char*>(&v), 4);
    if (n > 0 && m_bBigEndian != hostIsBigEndian())
        reverseBytes(reinterpret_cast<unsigned char*>(&v), 4);
    return *this;
}

app_ifstream& app_ifstream::readValue(short& v) {
    int n = read(reinterpret_cast<char*>(&v), 2);
    if (n > 0 && m_bBigEndian != hostIsBigEndian())
        reverseBytes(reinterpret_cast<unsigned char*>(&v), 2);
    return *this;
}

app_ifstream& app_ifstream::readValue(unsigned char& v) {
    read(reinterpret_cast<char*>(&v), 1);
    return *this;
}

app_ifstream& app_ifstream::readValue(signed char& v) {
    read(reinterpret_cast<char*>(&v), 1);
    return *this;
}

// A 16-bit big-endian byte count, then the bytes. A negative count gives the
// empty string and consumes nothing more; a count running past the end gives
// the bytes that were there.
app_ifstream& app_ifstream::operator>>(std::string& v) {
    short count = 0;
    *this >> count;
    if (count <= 0) {
        v.clear();
        return *this;
    }
    std::string bytes(static_cast<size_t>(count), '\0');
    int got = read(&bytes[0], count);
    bytes.resize(static_cast<size_t>(got));
    v.swap(bytes);
    return *this;
}

int app_ifstream::seek(long offset, int whence) {
    if (m_pFile)
        return fseek(m_pFile, offset, whence);
    return m_bMemory ? 0 : -1;
}

int app_ifstream::tell() {
    if (m_pFile)
        return static_cast<int>(ftell(m_pFile));
    return m_bMemory ? 0 : -1;
}

int app_ifstream::available() {
    if (m_pFile) {
        struct stat st;
        long pos = ftell(m_pFile);
        if (pos < 0 || fstat(fileno(m_pFile), &st) != 0 || st.st_size < pos)
            return 0;
        long long left = static_cast<long long>(st.st_size) - pos;
        return left > 0x7fffffff ? 0x7fffffff : static_cast<int>(left);
    }
    return m_pData ? std::max(m_nSize - m_nPos, 0) : 0;
}

bool app_ifstream::fail() {
    return m_bMemory || !m_pFile;
}

bool app_ifstream::close() {
    m_pData = nullptr;
    m_nSize = 0;
    m_nPos = 0;
    if (!m_pFile)
        return false;
    fclose(m_pFile);
    m_pFile = nullptr;
    return true;
}

// ---- folders ----

bool appCreateDirectory(const char* path) {
    if (!path)
        return false;
    std::string p(path);
    // Every prefix ending before a "/" after the first character, shortest first,
    // then the whole path unless it ends with "/".
    std::vector<std::string> prefixes;
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i] == '/')
            prefixes.push_back(p.substr(0, i));
    }
    if (p.empty() || p.back() != '/')
        prefixes.push_back(p);
    for (const std::string& prefix : prefixes) {
        if (isFolder(prefix.c_str()))
            continue;
        // Another thread may create the same folder at the same moment.
        if (mkdir(prefix.c_str(), 0700) != 0 && !(errno == EEXIST && isFolder(prefix.c_str())))
            return false;
    }
    return true;
}

std::vector<std::string> appGetFilesInPath(const char* path) {
    std::vector<std::string> names;
    if (!path)
        return names;
    DIR* dir = opendir(path);
    if (!dir)
        return names;
    while (struct dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
            continue;
        names.push_back(e->d_name);
    }
    closedir(dir);
    return names;
}

bool appDeleteFile(const char* path) {
    if (!path)
        return false;
    if (unlink(path) == 0)
        return true;
    return appDeleteDirectory(path);
}

bool appDeleteDirectory(const char* path) {
    // lstat: a link to a folder is never followed into its target.
    if (!path || !isFolder(path))
        return false;
    std::string base(path);
    if (base.back() != '/')
        base += '/';
    for (const std::string& name : appGetFilesInPath(path)) {
        if (!appDeleteFile((base + name).c_str()))
            return false;
    }
    return rmdir(path) == 0;
}

int appXFileCopy(std::string& from, std::string& to) {
    (void)from;
    (void)to;
    return -1;
}

bool appIsInsideDataRoot(const std::string& path) {
    const std::string& rootText = appGetAppDataRoot();
    if (rootText.empty() || path.empty() || path[0] != '/')
        return false;
    const std::string root = lexicalPath(rootText);
    const std::string target = lexicalPath(path);
    const std::string prefix = root == "/" ? root : root + "/";
    if (target.size() <= prefix.size() || target.compare(0, prefix.size(), prefix) != 0)
        return false;
    bool exists = true;
    if (isLink(root, &exists))
        return false;
    // Each component below the folder, until one does not exist yet.
    for (size_t slash = prefix.size(); exists && slash != std::string::npos;) {
        slash = target.find('/', slash + 1);
        if (isLink(target.substr(0, slash), &exists))
            return false;
    }
    return true;
}

int appXDirDelete(std::string& path) {
    if (!appIsInsideDataRoot(path))
        return -1;
    return appDeleteDirectory(lexicalPath(path).c_str()) ? 0 : -1;
}

AppFd::~AppFd() {
    if (fd >= 0)
        ::close(fd);
}

bool appWriteWhole(int fd, const std::string& bytes) {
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

AppFileRead appReadRegularFile(int fd, size_t limit, std::string& out, long long& size) {
    size = -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return AppFileRead::kNotRegular;
    size = static_cast<long long>(st.st_size);
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit)
        return AppFileRead::kTooLarge;
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, &bytes[done], bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    if (done != bytes.size())
        return AppFileRead::kShort;
    out.swap(bytes);
    return AppFileRead::kRead;
}

int appOpenRegularFile(const std::string& path, int flags, AppOpen* why, unsigned mode) {
    AppOpen result = AppOpen::kOpened;
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    struct stat st;
    if (fd < 0) {
        result = errno == ENOENT ? AppOpen::kMissing : AppOpen::kFailed;
    } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = AppOpen::kNotRegular;
    } else {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
            result = AppOpen::kFailed;
    }
    if (result != AppOpen::kOpened && fd >= 0) {
        const int saved = errno;
        ::close(fd);
        fd = -1;
        errno = saved;
    }
    if (why != nullptr)
        *why = result;
    return fd;
}

namespace {

// The one line of a read-back file that is refused; nothing for a missing one.
void logRefusedOpen(AppOpen why, const std::string& path, const char* who) {
    if (why == AppOpen::kNotRegular)
        appLog("%s: %s is not a regular file; ignored", who, path.c_str());
    else if (why == AppOpen::kFailed)
        appLog("%s: %s cannot be opened: %s; ignored", who, path.c_str(), std::strerror(errno));
}

} // namespace

bool appReadBackFile(const std::string& path, size_t limit, std::string& out, const char* who, int extraFlags) {
    AppOpen why = AppOpen::kOpened;
    AppFd in(appOpenRegularFile(path, O_RDONLY | extraFlags, &why));
    if (in.fd < 0) {
        logRefusedOpen(why, path, who);
        return false;
    }
    long long size = 0;
    switch (appReadRegularFile(in.fd, limit, out, size)) {
    case AppFileRead::kRead:
        return true;
    case AppFileRead::kNotRegular:
        logRefusedOpen(AppOpen::kNotRegular, path, who);
        return false;
    case AppFileRead::kTooLarge:
        appLog("%s: %s holds %lld bytes, over the limit of %zu; ignored", who, path.c_str(), size, limit);
        return false;
    case AppFileRead::kShort:
        break;
    }
    appLog("%s: %s could not be read whole; ignored", who, path.c_str());
    return false;
}

FILE* appOpenReadBackStream(const std::string& path, const char* who, AppOpen* why) {
    AppOpen result = AppOpen::kOpened;
    const int fd = appOpenRegularFile(path, O_RDONLY, &result);
    FILE* file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
    if (file == nullptr && fd >= 0) {
        const int saved = errno;
        result = AppOpen::kFailed;
        ::close(fd);
        errno = saved;
    }
    if (file == nullptr)
        logRefusedOpen(result, path, who);
    if (why != nullptr)
        *why = result;
    return file;
}
