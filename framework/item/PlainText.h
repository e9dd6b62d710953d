// Text another player wrote (a chat text, a nickname, a badge, a league name),
// made fit for a label: every character shows as typed, but the label never reads
// it as markup and never breaks the line inside it. GBK in and out; any thread.
#pragma once

#include <string>

namespace tessel {

// Put after every '[' and '\' byte of such a text: no "[meta " tag and no typed
// "\n" can then start inside it. Labels measure it as nothing and never draw it.
constexpr char kPlainTextMark = '\x1F';

// The text with a mark after each '[' and '\' byte; line feeds, carriage returns and
// tabs become one blank each (a carriage return and line feed together one); other
// control bytes, and bytes of a broken two-byte character, are dropped. The result
// goes into the label's text last: measuring or cutting it afterwards counts the marks.
std::string plainText(const std::string& text);

// The text without its marks: what a label shows of it.
std::string withoutPlainTextMarks(const std::string& text);

} // namespace tessel
