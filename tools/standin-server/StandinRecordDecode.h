// Decoding a record's JCE bytes in the stand-in's books, with why it failed.
#pragma once

#include <exception>
#include <string>

#include "Jce.h"

namespace standin {

// False with what failed (`what`: the record's role) when the bytes do not decode.
template <typename T> bool decodeRecord(const std::string& bytes, T& out, std::string& error, const char* what) {
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes);
        out.readFrom(is);
        return true;
    } catch (const std::exception& e) {
        error = std::string(what) + ": " + e.what();
        return false;
    }
}

} // namespace standin
