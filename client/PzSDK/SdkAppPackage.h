// The application package as the SDK sees it in the resource root: the
// "Config" property list (Config.plist, read with libplist) and the SDK's
// resource bundle "PzSDKBundle" (the folder PzSDKBundle.bundle).
#pragma once

#include <map>
#include <string>

// Resource root + "/Config.plist".
std::string sdkConfigListPath();

// The string values the SDK reads of a property list dictionary (XML or binary):
// "kAppChannel", "kPzVersion", "kAppkey" and "kAppSecret", by key; keys holding
// another type are left out. False, with a log line, when the bytes are
// not a property list dictionary.
bool sdkParseConfigList(const std::string& bytes, std::map<std::string, std::string>& out);
// The same over a file; false when it is missing or unreadable.
bool sdkReadConfigList(const std::string& path, std::map<std::string, std::string>& out);

// The SDK resource bundle's folder, looked up once per resource root; empty when
// the package has none.
const std::string& myLibraryResourcesBundle();

// The path of the named image: the application package's own file when there is
// one, else the bundle's; empty when neither exists.
std::string bundleImageNamed(const std::string& name);
