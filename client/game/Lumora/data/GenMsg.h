// Message templates of world, personal and league messages: "${key}" placeholders
// filled from a parameter map, with values made safe for the label markup. GBK
// text throughout; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tessel {

// Fills every "${key}" of tmpl with params[key] and writes the text to out. A value
// "*{name}" stands for refs[name]. Values pass through encodeWML, and those that are
// not references through plainText (never markup nor a line break); the name keys "vnm",
// "lnm", "anm" and "pnm" are set in 『』 unless the name is "凶狠". Returns 0 when every
// placeholder was filled, -1 at the first that cannot be (a "$" not followed by "{", no
// closing "}", a key or reference that is missing); out then holds the text filled so
// far. A "$" that ends the template stays.
int GenMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
           const std::string& tmpl, std::string& out);

// The same for league event templates, where the key "t" holds a time in server
// seconds shown as how long before serverNow it was (msgTimeToStr).
int GenLeagueMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
                 const std::string& tmpl, std::string& out, int32_t serverNow);

// The text made safe for the label markup, byte by byte: tab to two spaces, line feed to
// "<br/>", the double quote, "&", "<" and ">" to their entities; "$", the byte 0xFF and
// every other control byte dropped.
std::string encodeWML(const std::string& text);

} // namespace tessel
