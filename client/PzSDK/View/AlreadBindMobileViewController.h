// The status page of an account that has a phone: the shown account, the
// security level of the protection info the account centre gave, and the bound
// phone (the protection info's, else the logged-in user's). It offers no
// change. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "SdkViewController.h"

class SdkLabel;

class AlreadBindMobileViewController : public SdkViewController {
public:
    AlreadBindMobileViewController() = default;
    static void registerPage();

    std::string className() const override { return "AlreadBindMobileViewController"; }

    // The protection info ("mobile", "security_question"); set before the view loads.
    void setInfo(const nlohmann::json& protectionInfo) { info = protectionInfo; }
    void back();
    void quit(bool bySender);

    nlohmann::json info;
    // Outlets, owned by the page's view.
    SdkLabel* name = nullptr;
    SdkLabel* level = nullptr;
    SdkLabel* mobile = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;
};
