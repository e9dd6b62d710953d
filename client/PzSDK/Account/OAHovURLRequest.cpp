#include "OAHovURLRequest.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkHelper.h"
#include "SdkSettings.h"
#include "TC_Base64.h"
#include "app_os.h"

namespace OAHovURLRequest_cpp {

const char kMethodName[] = "HMAC-SHA1";

bool takesQuery(const std::string& method) {
    return method == "GET" || method == "DELETE";
}

OAParameters splitPairs(const std::string& text) {
    OAParameters out;
    if (text.empty())
        return out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (!piece.empty()) {
            const size_t eq = piece.find('=');
            if (eq == std::string::npos)
                out.emplace_back(URLDecodedString(piece), std::string());
            else
                out.emplace_back(URLDecodedString(piece.substr(0, eq)), URLDecodedString(piece.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

std::string pair(const std::string& name, const std::string& value) {
    return URLEncodedString(name) + "=" + URLEncodedString(value);
}

} // namespace OAHovURLRequest_cpp

OAToken OAToken::fromReply(const std::string& body) {
    OAToken token;
    for (const auto& kv : OAHovURLRequest_cpp::splitPairs(body)) {
        if (kv.first == "oauth_token")
            token.key = kv.second;
        else if (kv.first == "oauth_token_secret")
            token.secret = kv.second;
        else if (kv.first == "oauth_session_handle")
            token.sessionHandle = kv.second;
    }
    return token;
}

OAHovURLRequest::OAHovURLRequest(const std::string& url, const OAConsumer& consumer, const OAToken* token,
                                 const std::string& realm)
    : m_url(url), m_consumer(consumer), m_realm(realm) {
    if (token != nullptr)
        m_token = *token;
    m_timestamp = std::to_string(appGetCurTime() / 1000);
    m_nonce = PzUUID::newUUID();
}

std::string OAHovURLRequest::valueForHTTPHeaderField(const std::string& field) const {
    const auto it = m_headers.find(field);
    return it == m_headers.end() ? std::string() : it->second;
}

void OAHovURLRequest::setValueForHTTPHeaderField(const std::string& value, const std::string& field) {
    m_headers[field] = value;
}

void OAHovURLRequest::setTimestampAndNonce(const std::string& timestamp, const std::string& nonce) {
    if (m_prepared)
        return;
    m_timestamp = timestamp;
    m_nonce = nonce;
}

std::string OAHovURLRequest::urlWithoutQuery() const {
    return m_url.substr(0, m_url.find('?'));
}

OAParameters OAHovURLRequest::parameters() const {
    if (!OAHovURLRequest_cpp::takesQuery(m_method))
        return OAHovURLRequest_cpp::splitPairs(m_body);
    const size_t mark = m_url.find('?');
    if (mark == std::string::npos)
        return OAParameters();
    std::string query = m_url.substr(mark + 1);
    query.erase(std::min(query.find('#'), query.size()));
    return OAHovURLRequest_cpp::splitPairs(query);
}

void OAHovURLRequest::setParameters(const OAParameters& parameters) {
    std::string text;
    for (const auto& kv : parameters) {
        if (!text.empty())
            text += '&';
        text += OAHovURLRequest_cpp::pair(kv.first, kv.second);
    }
    if (OAHovURLRequest_cpp::takesQuery(m_method)) {
        m_url = urlWithoutQuery() + "?" + text;
        return;
    }
    m_body = text; // encoded, so ASCII
    m_headers["Content-Length"] = std::to_string(m_body.size());
    m_headers["Content-Type"] = "application/x-www-form-urlencoded";
}

std::string OAHovURLRequest::sign(const std::string& text, const std::string& consumerSecret,
                                  const std::string& tokenSecret) {
    const std::string key = URLEncodedString(consumerSecret) + "&" + URLEncodedString(tokenSecret);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
             text.size(), digest, &length) == nullptr) {
        appLog("sdk: signing failed");
        return std::string();
    }
    return taf::TC_Base64::encode(std::string(reinterpret_cast<const char*>(digest), length));
}

std::string OAHovURLRequest::_signatureBaseString() const {
    using OAHovURLRequest_cpp::pair;
    std::vector<std::string> pairs = {
        pair("oauth_consumer_key", m_consumer.key),
        pair("oauth_signature_method", OAHovURLRequest_cpp::kMethodName),
        pair("oauth_timestamp", m_timestamp),
        pair("oauth_nonce", m_nonce),
        pair("oauth_version", "1.0"),
    };
    if (!m_token.key.empty())
        pairs.push_back(pair("oauth_token", m_token.key));
    if (valueForHTTPHeaderField("Content-Type").rfind("multipart/form-data", 0) != 0)
        for (const auto& kv : parameters())
            pairs.push_back(pair(kv.first, kv.second));
    std::sort(pairs.begin(), pairs.end());
    std::string joined;
    for (const std::string& p : pairs) {
        if (!joined.empty())
            joined += '&';
        joined += p;
    }
    return m_method + "&" + URLEncodedString(urlWithoutQuery()) + "&" + URLEncodedString(joined);
}

void OAHovURLRequest::prepare() {
    if (!m_prepared) {
        m_prepared = true;
        m_signature = sign(_signatureBaseString(), m_consumer.secret, m_token.secret);
        const std::string tokenPart =
            m_token.key.empty() ? std::string() : "oauth_token=\"" + URLEncodedString(m_token.key) + "\", ";
        m_headers["Authorization"] = "OAuth realm=\"" + URLEncodedString(m_realm) + "\", oauth_consumer_key=\"" +
                                     URLEncodedString(m_consumer.key) + "\", " + tokenPart +
                                     "oauth_signature_method=\"" + URLEncodedString(OAHovURLRequest_cpp::kMethodName) +
                                     "\", oauth_signature=\"" + URLEncodedString(m_signature) +
                                     "\", oauth_timestamp=\"" + m_timestamp + "\", oauth_nonce=\"" + m_nonce +
                                     "\", oauth_version=\"1.0\"";
    }
    m_headers["User-Agent"] = sdkUserAgent();
}

void OAHovURLRequest::signatureV2() {
    const std::string second = sign(_signatureBaseString(), m_consumer.secret, m_token.secret);
    m_headers["Authorization"] =
        valueForHTTPHeaderField("Authorization") + ", oauth_signature_v2=\"" + URLEncodedString(second) + "\"";
}

std::string OAHovURLRequest::sdkUserAgent() const {
    const SdkSettings& settings = SdkSettings::current();
    return "Talvik/1.0.0 (iOS:" + PzUUID::systemVersion() + ";package:" + settings.bundleIdentifier +
           ";lang:" + PzUUID::language() + ";app_version:" + settings.bundleVersion +
           ";sdk_version:1.1.0;channel:" + PzSDKValues::current().channel +
           ";device_brand:apple;device_model:" + PzUUID::deviceModel() + ";resolution:" + PzUUID::pointSizeStr() +
           ";udid:" + PzUUID::uuid() + ";is_social_game:false;game_name:" + settings.displayName + ")";
}
