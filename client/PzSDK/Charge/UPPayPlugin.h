// The card network's payment plug-in, an outside component: it takes a
// transaction number, a mode text, the page to present from and a delegate,
// and later reports one result text to the delegate. None exists on this
// platform; tests install a recording one. Main thread.
#pragma once

#include <memory>
#include <string>

class SdkViewController;

class UPPayPluginDelegate {
public:
    virtual ~UPPayPluginDelegate();
    virtual void UPPayPluginResult(const std::string& result) = 0;
};

class UPPayPlugin {
public:
    virtual ~UPPayPlugin();
    // The delegate is held weakly: a channel gone before the result hears nothing.
    virtual void startPay(const std::string& transactionNumber, const std::string& mode,
                          SdkViewController* viewController, std::weak_ptr<UPPayPluginDelegate> delegate) = 0;

    // The installed plug-in (not owned), or null when none is.
    static UPPayPlugin* installed();
    static void install(UPPayPlugin* plugin);
};
