/*
 * Works on a copy of the text without blanks, finds the scheme, the first slash and the first
 * colon by search, and fills a local record that reaches the caller only on success. The smaller
 * helpers write the host field and read dotted addresses.
 */
#include "HttpUrl.h"

#include <arpa/inet.h>

#include <cstring>
#include <vector>

#include "CNetUtility.h"

namespace tessel {

bool parseHttpUrl(const char* url, THttpUrl& out) {
    if (!url) return false;
    std::string text;
    {
        std::vector<char> buf(strlen(url) + 1);
        CNetUtility::trim(url, buf.data());
        text = buf.data();
    }
    size_t start = 0;
    // The scheme may be left out, and the host then starts at 0. For h:8080/a the colon is at 1
    // and the slash at 6, which gives port 8080 and path /a.
    size_t scheme = text.find("http://");
    if (scheme != std::string::npos) start = scheme + 7;

    size_t slash = text.find('/', start);
    size_t colon = text.find(':', start);
    THttpUrl r;
    r.url = text;
    // A ":" counts as the port separator only before the path, so one inside
    // the path does not cut the host there.
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) {
        if (slash == std::string::npos) return false;
        std::string digits = text.substr(colon + 1, slash - colon - 1);
        // Five digits at most keep the value below 100000, so the sum cannot overflow before the
        // range check.
        if (digits.empty() || digits.size() > 5) return false;
        long port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return false;
        r.host = text.substr(start, colon - start);
        r.port = static_cast<int>(port);
        r.path = text.substr(slash);
    } else {
        // A slash right at the start would mean an empty host.
        if (slash == std::string::npos || slash == start) return false;
        r.host = text.substr(start, slash - start);
        r.port = 80;
        r.path = text.substr(slash);
    }
    out = r;
    return true;
}

std::string httpHostField(const std::string& host, int port) {
    if (port == 80) return host;
    return host + ":" + std::to_string(port);
}

bool parseDottedAddress(const std::string& host, unsigned int& address) {
    in_addr a;
    // inet_aton accepts what inet_addr accepts, without mistaking 255.255.255.255 for an error.
    if (host.empty() || inet_aton(host.c_str(), &a) == 0) return false;
    address = ntohl(a.s_addr);
    return true;
}

}  // namespace tessel
