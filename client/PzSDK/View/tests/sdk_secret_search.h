// The secret search of the SDK's safety programs: the secrets a result holds
// (every text under a key naming a token, a secret or a session) and a file's
// bytes to look for them in.
#pragma once

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk_secret_search {

// Empty when the file cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adds to out every non-empty text of v under a key that names a token, a
// secret or a session, at any depth.
inline void collectSecrets(const nlohmann::json& v, std::set<std::string>& out, bool secretKey = false) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string& k = it.key();
            const bool named = k.find("token") != std::string::npos || k.find("Token") != std::string::npos ||
                               k.find("secret") != std::string::npos || k.find("Secret") != std::string::npos ||
                               k.find("session") != std::string::npos;
            collectSecrets(it.value(), out, named);
        }
    } else if (v.is_array()) {
        for (const nlohmann::json& e : v)
            collectSecrets(e, out, secretKey);
    } else if (secretKey && v.is_string() && !v.get<std::string>().empty()) {
        out.insert(v.get<std::string>());
    }
}

} // namespace sdk_secret_search
