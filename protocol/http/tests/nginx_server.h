// nginx from Debian (nginx-light) as a real HTTP peer for the download tests:
// one process on a loopback port, with a configuration and a document folder
// written into a temporary folder of its own, stopped by its pid. Tests skip
// with a message where nginx is not installed.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace lumora_test {

class NginxServer {
public:
    // The nginx program, or empty when it is not installed.
    static std::string binary();

    // serverDirectives go into the server block, e.g. "max_ranges 0;".
    explicit NginxServer(const std::string& serverDirectives = "");
    ~NginxServer();

    // Starts nginx and waits until it accepts; false with the reason otherwise.
    bool start(std::string& error);
    void stop(); // SIGTERM to its pid, then waits for it

    uint16_t port() const { return m_nPort; }
    std::string url(const std::string& path) const; // http://127.0.0.1:<port><path>
    // Writes a file of the document folder (the server reads it per request).
    // modified: its modification time when not 0; nginx's ETag is made of that
    // time in seconds and the size, so two versions written within one second
    // need times of their own to differ.
    void serve(const std::string& name, const std::string& bytes, time_t modified = 0);
    // One line per request served: status, then the Range field asked ("-" when none).
    std::vector<std::string> requests() const;
    // One line per request served: its If-Range field ("-" when none).
    std::vector<std::string> ifRanges() const;

private:
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    TempDir m_dir;
    std::string m_sDirectives;
    uint16_t m_nPort = 0;
    pid_t m_nPid = -1;
};

} // namespace lumora_test
