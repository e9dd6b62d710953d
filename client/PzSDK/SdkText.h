// The one place where the SDK's texts cross into the game and back. The SDK
// keeps UTF-8 inside its own libraries (JSON, HTTP, the store, the defaults, its
// literals); the game and the engine hold GBK. Log lines stay UTF-8.
#pragma once

#include <string>

// A text leaving the SDK (notification payloads, texts handed to an engine
// component, addresses for appOpenURL): UTF-8 to GBK; a character outside GBK
// becomes "?" (the tables have none of their own), and bytes that are not UTF-8
// are dropped.
std::string sdkTextToGame(const std::string& utf8);

// A text entering the SDK (the charge's server id, the edit box's text): GB 18030
// to UTF-8; empty, with a log line, when it is not valid GB 18030.
std::string sdkTextFromGame(const std::string& gb18030);
