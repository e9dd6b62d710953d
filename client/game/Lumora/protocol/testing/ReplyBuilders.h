// Reply data for tests, by command id: the JCE bytes of the command's default
// reply record, or of its bare value at tag 0, carrying a given change
// notification where the reply's shape has one. The table grows with the
// handlers; a command without a builder has none here. Tests only.
#pragma once

#include <string>
#include <vector>

#include "NoticeMsg.h"

namespace tessel {

class IntegerEditor;

// True when the command has a builder.
bool hasReplyBuilder(int cmd);
// The command ids with a builder, ascending.
std::vector<int> replyBuilderCmds();
// True when the command's reply carries a change notification.
bool replyCarriesNotify(int cmd);
// The default reply of cmd with `notify` where it carries one; throws
// std::out_of_range for a command without a builder.
std::string defaultReplyData(int cmd, const ORVL::TDataNotify& notify = ORVL::TDataNotify());
// The reply data decoded as cmd's reply record and encoded again into out; false,
// with the decoder's message in out, when it does not decode. Throws
// std::out_of_range for a command without a builder.
bool reencodeReplyData(int cmd, const std::string& bytes, std::string& out);
// The same with every integer of the decoded record handed to the editor by
// field name (RecordIntegers.h) before it is encoded again.
bool editReplyIntegers(int cmd, const std::string& bytes, IntegerEditor& editor, std::string& out);

} // namespace tessel
