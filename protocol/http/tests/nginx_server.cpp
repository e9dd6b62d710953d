/*
 * Runs a private nginx for a test: it writes a configuration into the object's temporary folder,
 * spawns the program and polls the port until a connection succeeds. Files are put into the www
 * folder below it, and what clients asked for is read back from two access logs that nginx writes
 * there. The process id ties the calls together: it is positive only while a child is waiting to
 * be reaped, and stopping relies on that. The URL is meaningful only after a start, which picks
 * the port.
 */
#include "nginx_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace lumora_test {

namespace {

const int kStartMs = 10000; // bound for nginx to come up

// A port the system picks for a moment; nginx binds it right after.
uint16_t freeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    uint16_t port = 0;
    // The zeroed sin_port asks the kernel to choose a free port, and getsockname reads the choice
    // back. If either call fails the result stays 0.
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
        port = ntohs(a.sin_port);
    }
    close(fd);
    return port;
}

bool accepts(uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof(a));
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    close(fd);
    return ok;
}

} // namespace

std::string NginxServer::binary() {
    for (const char* p : {"/usr/sbin/nginx", "/usr/bin/nginx", "/usr/local/sbin/nginx"}) {
        if (access(p, X_OK) == 0)
            return p;
    }
    return "";
}

NginxServer::NginxServer(const std::string& serverDirectives) : m_sDirectives(serverDirectives) {
    // nginx may read as another user: the folders it serves from must be open to it.
    chmod(m_dir.path().c_str(), 0755);
    mkdir((m_dir.path() + "/www").c_str(), 0755);
}

// The body runs before the members are destroyed, so nginx has exited by the time m_dir removes
// its folder.
NginxServer::~NginxServer() {
    stop();
}

bool NginxServer::start(std::string& error) {
    const std::string d = m_dir.path();
    const std::string program = binary();
    if (program.empty()) {
        error = "nginx is not installed";
        return false;
    }
    m_nPort = freeLoopbackPort();
    std::ofstream conf(d + "/nginx.conf");
    // Without daemon and master mode the spawned process itself serves requests, so its pid is the
    // one to signal and wait for. The two log formats feed requests() and ifRanges(), with lines
    // such as "206 bytes=0-" in the first.
    conf << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
         << "pid " << d << "/nginx.pid;\nerror_log " << d << "/error.log;\n"
         << "events { worker_connections 64; }\n"
         << "http {\n"
         << "  client_body_temp_path " << d << "/body;\n  proxy_temp_path " << d << "/proxy;\n"
         << "  fastcgi_temp_path " << d << "/fastcgi;\n  uwsgi_temp_path " << d << "/uwsgi;\n"
         << "  scgi_temp_path " << d << "/scgi;\n"
         << "  log_format ranges '$status $http_range';\n  access_log " << d << "/access.log ranges;\n"
         << "  log_format ifrange '$http_if_range';\n  access_log " << d << "/if-range.log ifrange;\n"
         << "  server {\n    listen 127.0.0.1:" << m_nPort << ";\n    root " << d << "/www;\n"
         << "    " << m_sDirectives << "\n  }\n}\n";
    // Closing flushes the text to disk before nginx reads it.
    conf.close();

    const std::string confPath = d + "/nginx.conf";
    const std::string errorLog = d + "/error.log";
    // The array borrows its pointers from local strings that outlive the spawn. The -e option
    // names the log from the outset, so a complaint about the configuration also lands where the
    // code below reads it.
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),  const_cast<char*>("-p"),
                               const_cast<char*>(d.c_str()),        const_cast<char*>("-c"),
                               const_cast<char*>(confPath.c_str()), const_cast<char*>("-e"),
                               const_cast<char*>(errorLog.c_str()), nullptr};
    if (posix_spawn(&m_nPid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        m_nPid = -1;
        error = "cannot start " + program;
        return false;
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // WNOHANG only peeks, but a child that has ended is reaped here, so the pid is cleared to
        // keep stop() from signalling a number the system may reuse.
        if (waitpid(m_nPid, &status, WNOHANG) == m_nPid) {
            m_nPid = -1;
            std::ifstream log(errorLog);
            std::stringstream s;
            s << log.rdbuf();
            error = "nginx ended at start: " + s.str();
            return false;
        }
        // The probe closes without sending a request, so it adds no line to the access logs.
        if (accepts(m_nPort))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    error = "nginx did not accept within the bound";
    stop();
    return false;
}

void NginxServer::stop() {
    // This makes repeated stops harmless and keeps -1 away from kill(), where it would address
    // every process the user may signal.
    if (m_nPid <= 0)
        return;
    kill(m_nPid, SIGTERM);
    int status = 0;
    waitpid(m_nPid, &status, 0);
    m_nPid = -1;
}

std::string NginxServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_nPort) + path;
}

void NginxServer::serve(const std::string& name, const std::string& bytes, time_t modified) {
    // Written beside and renamed, so a request never sees half a file.
    const std::string path = m_dir.path() + "/www/" + name;
    writeFile(path + ".part", bytes);
    chmod((path + ".part").c_str(), 0644);
    // The time is set before the rename, so the file never appears under its final name with
    // another one.
    if (modified != 0) {
        timeval times[2] = {{modified, 0}, {modified, 0}};
        utimes((path + ".part").c_str(), times);
    }
    rename((path + ".part").c_str(), path.c_str());
}

namespace {

// A log that cannot be opened gives an empty list.
std::vector<std::string> nginxLogLines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream log(path);
    std::string line;
    while (std::getline(log, line))
        out.push_back(line);
    return out;
}

} // namespace

std::vector<std::string> NginxServer::requests() const {
    return nginxLogLines(m_dir.path() + "/access.log");
}

std::vector<std::string> NginxServer::ifRanges() const {
    return nginxLogLines(m_dir.path() + "/if-range.log");
}

} // namespace lumora_test
