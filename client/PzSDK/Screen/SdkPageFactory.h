// The SDK's pages made by class name, so the facade opens pages of libraries
// above it: a class registered here is made by its maker, any other is a
// placeholder page that shows its class name and keeps what it was given (the
// game registers every page it opens, so only tests see one).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "NetManager.h"

class SdkViewController;

// What a page is given when it is made; each page reads what it needs.
struct SdkPageArgs {
    SdkCompletion completion;      // the login callback or the charge callback
    std::function<void()> dismiss; // the settings' dismiss block
    int mode = 0;                  // the payment centre's mode
    std::string serverId;          // UTF-8
    std::string extraInfo;
    float price = 0;
    std::string desc;
    int orientation = 0;                // the floating button's
    std::function<void()> touchHandler; // the floating button's
};

using SdkPageMaker = std::function<std::shared_ptr<SdkViewController>(const SdkPageArgs&)>;

// Replaces an earlier maker of the same class; a null maker removes it.
void sdkRegisterPage(const std::string& className, SdkPageMaker maker);
bool sdkHasPage(const std::string& className);
// The page of that class, or a placeholder of that class name.
std::shared_ptr<SdkViewController> sdkMakePage(const std::string& className, const SdkPageArgs& args);

// What the pages ask of the SDK's facade, which opens them and so lies above
// their library: it sets these when it is made. Unset, close tells nobody and
// the root is the window's root page.
struct SdkFacadeCalls {
    std::function<void(int which)> close; // 1: the login view closed, 2: the payment centre
    std::function<std::shared_ptr<SdkViewController>()> rootController;
};
void sdkSetFacadeCalls(SdkFacadeCalls calls);
// The facade's close: 1 tells its delegate the login view was closed.
void sdkFacadeClose(int which);
// The page the SDK's pages are presented over.
std::shared_ptr<SdkViewController> sdkFacadeRootController();
