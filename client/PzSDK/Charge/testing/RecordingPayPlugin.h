// A payment plug-in for tests: installed for its lifetime, it records each
// hand-off and reports a result text to the delegate when the test says.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UPPayPlugin.h"

namespace pzsdk_testing {

class RecordingPayPlugin : public UPPayPlugin {
public:
    struct Call {
        std::string transactionNumber;
        std::string mode;
        SdkViewController* viewController = nullptr;
        std::weak_ptr<UPPayPluginDelegate> delegate;
    };

    RecordingPayPlugin() { UPPayPlugin::install(this); }
    ~RecordingPayPlugin() override {
        if (UPPayPlugin::installed() == this)
            UPPayPlugin::install(nullptr);
    }

    void startPay(const std::string& transactionNumber, const std::string& mode, SdkViewController* viewController,
                  std::weak_ptr<UPPayPluginDelegate> delegate) override {
        calls.push_back(Call{transactionNumber, mode, viewController, delegate});
    }

    // Reports result to the delegate of the last hand-off; false when there is
    // none or it is gone.
    bool report(const std::string& result) {
        if (calls.empty())
            return false;
        const std::shared_ptr<UPPayPluginDelegate> delegate = calls.back().delegate.lock();
        if (!delegate)
            return false;
        delegate->UPPayPluginResult(result);
        return true;
    }

    std::vector<Call> calls;
};

} // namespace pzsdk_testing
