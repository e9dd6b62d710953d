// The signed request of the SDK's HTTP API: an OAuth 1.0 HMAC-SHA1 request that
// is signed once, at its first preparation, over the OAuth pairs and the
// parameters it holds at that moment (pairs sorted as whole "name=value"
// texts), sets the SDK's User-Agent at every preparation, and can add a second
// signature over the parameters as they stand later. Main thread.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct OAConsumer {
    std::string key;
    std::string secret;
};

// A token; the empty token (no key, no secret) signs a request without one.
struct OAToken {
    std::string key;
    std::string secret;
    std::string sessionHandle;

    // A form-encoded token reply ("oauth_token", "oauth_token_secret",
    // "oauth_session_handle", each percent-decoded; other names ignored).
    static OAToken fromReply(const std::string& body);
};

typedef std::vector<std::pair<std::string, std::string>> OAParameters;

class OAHovURLRequest {
public:
    // Takes the timestamp (whole seconds of the clock) and a new upper-case UUID
    // nonce. A null token is the empty token; an empty realm is sent as "".
    OAHovURLRequest(const std::string& url, const OAConsumer& consumer, const OAToken* token, const std::string& realm);

    const std::string& URL() const { return m_url; }
    const std::string& HTTPMethod() const { return m_method; }
    void setHTTPMethod(const std::string& method) { m_method = method; }
    const std::string& HTTPBody() const { return m_body; }
    // Empty when the header is not set.
    std::string valueForHTTPHeaderField(const std::string& field) const;
    void setValueForHTTPHeaderField(const std::string& value, const std::string& field);
    const std::map<std::string, std::string>& allHTTPHeaderFields() const { return m_headers; }
    // Seconds; the request also ignores every local cache.
    int timeoutInterval() const { return 10; }

    // GET and DELETE: the URL's query; other methods: the body. Names and values
    // percent-decoded.
    OAParameters parameters() const;
    // Each pair encoded; GET and DELETE replace the URL's query, other methods
    // set the body with its length and the form content type.
    void setParameters(const OAParameters& parameters);

    void prepare();
    std::string sdkUserAgent() const;
    std::string _signatureBaseString() const;
    void signatureV2();

    bool isPrepared() const { return m_prepared; }
    const std::string& signature() const { return m_signature; }
    const std::string& timestamp() const { return m_timestamp; }
    const std::string& nonce() const { return m_nonce; }
    // A request made again with the stamp and nonce of another (replays, fixed
    // checks); only before the first preparation.
    void setTimestampAndNonce(const std::string& timestamp, const std::string& nonce);

    // HMAC-SHA1 of text under encode(consumer secret) "&" encode(token secret), in
    // Base64.
    static std::string sign(const std::string& text, const std::string& consumerSecret, const std::string& tokenSecret);

private:
    std::string urlWithoutQuery() const;

    std::string m_url;
    std::string m_method = "GET";
    std::string m_body;
    std::map<std::string, std::string> m_headers;
    OAConsumer m_consumer;
    OAToken m_token;
    std::string m_realm;
    std::string m_timestamp;
    std::string m_nonce;
    bool m_prepared = false;
    std::string m_signature;
};
