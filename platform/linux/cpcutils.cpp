// Process-level helpers: joinable threads for the network layer, sleeping through
// the platform clock, SIGPIPE set-up, and regular files opened with their folders
// created on demand. Stateless apart from the directory root; any thread.
#include "CPCUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app_file.h"
#include "app_os.h"

std::string CPCUtils::mDirectoryRoot;

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// root + path with exactly one separator between them.
std::string joinToRoot(const std::string& root, const char* path) {
    if (root.empty())
        return path;
    bool rootEnds = isSeparator(root.back());
    bool pathBegins = isSeparator(path[0]);
    if (rootEnds && pathBegins && root.back() == path[0])
        return root + (path + 1);
    if (!rootEnds && !pathBegins)
        return root + "/" + path;
    return root + path;
}

// The open(2) flags of an fopen mode ("b" ignored); -1 for a mode fopen refuses.
int openFlagsOf(const char* mode) {
    const bool update = strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'r': return update ? O_RDWR : O_RDONLY;
    case 'w': return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a': return (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default: return -1;
    }
}

// Opens a regular file only, so a FIFO or a device another program left at the
// path never blocks the caller (the log, the patch files, a file written then
// renamed); a writing mode creates the missing folders and tries once more.
FILE* openRegular(const std::string& path, const char* mode) {
    const int flags = openFlagsOf(mode);
    if (flags < 0)
        return nullptr;
    AppOpen why = AppOpen::kFailed;
    int fd = appOpenRegularFile(path, flags, &why);
    if (fd < 0 && why == AppOpen::kMissing && (flags & O_CREAT)) {
        size_t slash = path.rfind('/');
        if (slash == std::string::npos || !appCreateDirectory(path.substr(0, slash).c_str()))
            return nullptr;
        fd = appOpenRegularFile(path, flags);
    }
    if (fd < 0)
        return nullptr;
    FILE* f = fdopen(fd, mode);
    if (!f)
        close(fd);
    return f;
}

} // namespace

bool CPCUtils::createNormalThread(ThreadFn fn, void* arg, pthread_t& handle) {
    return pthread_create(&handle, nullptr, fn, arg) == 0;
}

void CPCUtils::exitNormalThread(pthread_t& handle) {
    (void)handle; // no list of handles is kept: the owner joins the thread
    pthread_exit(nullptr);
}

void CPCUtils::msleep(int ms) {
    // Through the platform clock, so a test clock also covers worker threads.
    appSleep(ms);
}

void CPCUtils::initNetwork() {
    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
}

FILE* CPCUtils::getFile(const char* path, const char* mode) {
    if (!path || !*path || !mode)
        return nullptr;
    return openRegular(joinToRoot(mDirectoryRoot, path), mode);
}

FILE* CPCUtils::getFileWithAbsolutePath(const char* path, const char* mode) {
    if (!path || !*path || !mode)
        return nullptr;
    return openRegular(path, mode);
}

bool CPCUtils::removeFile(const char* path) {
    if (!path || !*path)
        return false;
    return remove(joinToRoot(mDirectoryRoot, path).c_str()) == 0;
}
