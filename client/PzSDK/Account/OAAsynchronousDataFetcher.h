// The signed request's fetcher: prepares the request (again: a prepared request
// only takes its User-Agent anew), sends it through the SDK's transport with the
// signed requests' time-out, and calls finished with the status and body of
// every completed load, whatever the status, or failed with the transport's
// reply when none completed. Either handler may be null. Main thread.
#pragma once

#include <functional>
#include <string>

class OAHovURLRequest;
struct SdkHttpReply;

void oaFetchAsync(OAHovURLRequest& request, std::function<void(int status, const std::string& body)> finished,
                  std::function<void(const SdkHttpReply& reply)> failed);
