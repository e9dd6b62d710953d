// Splits an http URL into host, port and request URI, the way both the HTTP
// transfer and the patch downloader read their URLs.
#pragma once

#include <string>

namespace tessel {

struct THttpUrl {
    std::string url;   // the URL with every blank removed
    std::string host;  // host name or dotted address
    int port = 80;
    std::string path;  // from the first "/" after the host to the end
};

// False when the URL has no path, or names a port that is not a number from 1 to 65535.
bool parseHttpUrl(const char* url, THttpUrl& out);

// The "Host" field: the host, with ":" and the port when the port is not 80.
std::string httpHostField(const std::string& host, int port);

// True, with the address in host byte order, when host is a dotted IPv4 address.
bool parseDottedAddress(const std::string& host, unsigned int& address);

}  // namespace tessel
