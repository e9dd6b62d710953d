/*
 * Keeps one table of page makers by class name and one set of facade callbacks for the whole
 * process, and answers requests from both. A request that finds nothing falls back instead of
 * returning null: a page request ends in a placeholder, a root request in the window's root page.
 * Both stores are read at each call, so a later registration counts from the next request on.
 */
#include "SdkPageFactory.h"

#include <map>

#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "app_os.h"

namespace SdkPageFactory_cpp {

// A function-local static is built at first use, so a registration made during another file's
// static initialisation still finds a constructed map.
std::map<std::string, SdkPageMaker>& makers() {
    static std::map<std::string, SdkPageMaker> m;
    return m;
}

SdkFacadeCalls& facadeCalls() {
    static SdkFacadeCalls calls;
    return calls;
}

} // namespace SdkPageFactory_cpp

void sdkRegisterPage(const std::string& className, SdkPageMaker maker) {
    if (maker) {
        SdkPageFactory_cpp::makers()[className] = std::move(maker);
    } else {
        SdkPageFactory_cpp::makers().erase(className);
    }
}

bool sdkHasPage(const std::string& className) {
    return SdkPageFactory_cpp::makers().count(className) != 0;
}

std::shared_ptr<SdkViewController> sdkMakePage(const std::string& className, const SdkPageArgs& args) {
    auto it = SdkPageFactory_cpp::makers().find(className);
    if (it != SdkPageFactory_cpp::makers().end()) {
        // A registered maker may still return null; that ends in the same placeholder as an
        // unknown name.
        if (std::shared_ptr<SdkViewController> page = it->second(args)) {
            return page;
        }
        appLog("sdk: the page %s was not made; a placeholder stands in", className.c_str());
    }
    return std::make_shared<SdkPlaceholderPage>(className, args);
}

void sdkSetFacadeCalls(SdkFacadeCalls calls) {
    SdkPageFactory_cpp::facadeCalls() = std::move(calls);
}

void sdkFacadeClose(int which) {
    const SdkFacadeCalls& calls = SdkPageFactory_cpp::facadeCalls();
    if (calls.close) {
        calls.close(which);
    } else {
        appLog("sdk: no facade to tell of the closing (%d)", which);
    }
}

std::shared_ptr<SdkViewController> sdkFacadeRootController() {
    const SdkFacadeCalls& calls = SdkPageFactory_cpp::facadeCalls();
    std::shared_ptr<SdkViewController> root = calls.rootController ? calls.rootController() : nullptr;
    return root ? root : SdkScreen::shared().rootViewController();
}
