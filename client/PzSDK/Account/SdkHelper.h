// The SDK's input rules and text helpers over UTF-8 texts.
#pragma once

#include <string>

#include "SdkUrlCoding.h"

// A Latin letter, then 5 to 15 Latin letters or digits.
bool checkUserName(const std::string& text);
// 6 to 20 UTF-16 units, any characters.
bool checkPassword(const std::string& text);
// One of the four mainland mobile-number patterns, tried in order.
bool checkMobile(const std::string& text);
// Whether the whole text matches the regular expression (ECMAScript); false for
// a pattern that is not one.
bool isValidate(const std::string& text, const std::string& pattern);
// The text's length in GB 18030 bytes (a Chinese character 2, ASCII 1); 0 for a
// text that is not UTF-8.
unsigned unicodeLength(const std::string& text);
// "help.html" in the SDK's data folder.
std::string htmlPath();
