#include "OAAsynchronousDataFetcher.h"

#include <utility>

#include "OAHovURLRequest.h"
#include "SdkHttpTransport.h"

void oaFetchAsync(OAHovURLRequest& request, std::function<void(int status, const std::string& body)> finished,
                  std::function<void(const SdkHttpReply& reply)> failed) {
    request.prepare();
    SdkHttpRequest http;
    http.method = request.HTTPMethod();
    http.url = request.URL();
    for (const auto& field : request.allHTTPHeaderFields())
        http.headers.emplace_back(field.first, field.second);
    http.body = request.HTTPBody();
    http.timeoutMs = kSdkSignedTimeoutMs;
    sdkHttpSend(std::move(http), [finished, failed](const SdkHttpReply& reply) {
        if (reply.ok()) {
            if (finished)
                finished(reply.status, reply.body);
        } else if (failed) {
            failed(reply);
        }
    });
}
