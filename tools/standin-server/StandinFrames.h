// The server's side of the frame codec: it reads the request frame that the
// client's OrvlProtocol::packc writes and writes the reply frame that the
// client's OrvlProtocol::packs reads. Same records, same byte layout.
#pragma once

#include <string>

#include "OrvlProtocol.h"

namespace standin {

// Reads a whole request frame. Throws tessel::OrvlProtocol_Invalid naming the
// field that ran short, or a one-byte text prefix it cannot hold; bytes after
// the frame are ignored.
void decodeRequestFrame(const std::string& bytes, tessel::OrvlProtocol::packc& out);

// The reply frame's bytes; `length` is written as the true total, whatever the
// record holds. The call body is written only when `type` is 1.
std::string encodeReplyFrame(const tessel::OrvlProtocol::packs& reply);

}  // namespace standin
