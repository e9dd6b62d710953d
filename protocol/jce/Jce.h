// The JCE codec: field heads, the reader and writer streams and the record
// readers and writers. Records include this one header.
#pragma once

#include "JceType.h"
#include "JceInputStream.h"
#include "JceOutputStream.h"

namespace taf {

// The JCE bytes of a record (anything with a writeTo).
template <typename T> std::string jceBytes(const T& record) {
    JceOutputStream<BufferWriter> os;
    record.writeTo(os);
    return std::string(os.getBuffer(), os.getLength());
}

}  // namespace taf
