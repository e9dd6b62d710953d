// Records in local files: JCE bytes in Base64 text, with the configuration cache
// (data root + "/gtion", and only that path) packed as one gzip member. Writes are
// atomic (LocalFile.h); the gzip layer is chosen by the final path.
#pragma once

#include <exception>
#include <string>

#include "Jce.h"
#include "LocalFile.h"
#include "TC_Base64.h"
#include "ZipCompress.h"
#include "app_os.h"

namespace tessel {

// The one compressed local file.
inline std::string configCachePath() {
    return appGetAppDataRoot() + "/gtion";
}

template <typename Record> bool saveToFile(const std::string& path, const Record& record) {
    std::string text = taf::TC_Base64::encode(taf::jceBytes(record));
    if (path == configCachePath()) {
        std::string packed;
        if (!ZipCompress::deflateCompress(text.data(), static_cast<unsigned int>(text.size()), packed)) {
            appLog("local file: packing %s failed", path.c_str());
            return false;
        }
        text.swap(packed);
    }
    return writeFileAtomic(path, text);
}

// False on a missing, empty, refused (LocalFile.h) or undecodable file, or one
// whose decode passes its memory budget; record may then be partly filled.
template <typename Record> bool loadFromFile(const std::string& path, Record& record) {
    std::string bytes;
    if (!readWholeFile(path, bytes) || bytes.empty())
        return false;
    try {
        if (path == configCachePath()) {
            // Bytes that are neither gzip nor zlib unpack to empty text, which decodes
            // to an empty configuration; a stream past the unpacking limit is no cache.
            std::string text;
            if (ZipCompress::deflateUncompress(bytes.data(), static_cast<unsigned int>(bytes.size()), text) ==
                ZipCompress::kOutOfMemory)
                return false;
            bytes.swap(text);
        }
        std::string raw;
        if (!taf::TC_Base64::decode(bytes, raw)) {
            appLog("local file: %s is not Base64", path.c_str());
            return false;
        }
        // Under the memory budget of a reply of the same size: a file of empty
        // rows must not cost hundreds of times its bytes.
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(raw);
        is.setMemoryBudget(taf::replyMemoryBudget(raw.size()));
        record.readFrom(is);
    } catch (const std::exception& e) {
        appLog("local file: %s does not decode: %s", path.c_str(), e.what());
        return false;
    }
    return true;
}

} // namespace tessel
