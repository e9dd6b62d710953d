/*
 * Expands the header's list of request records into one constant table and serves it whole or one
 * entry at a time. Each entry pairs a command id with its record's name and a decoder made from
 * the decodeAs template. The lookup is a binary search over the list's own order, so the ids in
 * the header have to stay ascending.
 */
#include "StandinCommands.h"

#include <algorithm>

#include "Jce.h"

namespace standin {

namespace {

// The record is local and dropped on return, so the only result is whether readFrom threw; a
// normal return means the bytes could be read as T.
template <typename T> void decodeAs(const std::string& bytes) {
    T rec;
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    rec.readFrom(is);
}

// #T gives the bare name while the template argument gets the ORVL prefix, so the entry for 86
// becomes {86, "TUpgradeGeneralClassParamIn", &decodeAs<ORVL::TUpgradeGeneralClassParamIn>}.
#define STANDIN_ENTRY(id, T) {id, #T, &decodeAs<ORVL::T>},
const CommandRecord kTable[] = {STANDIN_REQUEST_RECORDS(STANDIN_ENTRY)};
#undef STANDIN_ENTRY

// Derived from the array, so a line added to the list needs no count changed by hand.
const size_t kTableSize = sizeof(kTable) / sizeof(kTable[0]);

}  // namespace

const CommandRecord* commandRecords(size_t& count) {
    count = kTableSize;
    return kTable;
}

const CommandRecord* findCommandRecord(uint32_t cmd) {
    const CommandRecord* end = kTable + kTableSize;
    // Finds the first entry whose id is not below cmd, which may be a later command or the end of
    // the table.
    const CommandRecord* it =
        std::lower_bound(kTable, end, cmd, [](const CommandRecord& r, uint32_t id) { return r.cmd < id; });
    // The end test must come first, as end can't be dereferenced. For 300 the search stops at 301,
    // the ids differ and the result is null; for 302 it reaches the end, also null; for 86 the ids
    // match and the entry is returned.
    return it != end && it->cmd == cmd ? it : nullptr;
}

}  // namespace standin
