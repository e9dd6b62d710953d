// The dead end of password recovery, in the login pop-up: the account has
// neither a bound phone nor a security question, so the page says how to get
// help and offers only back and close. Main thread only.
#pragma once

#include <string>

#include "SdkViewController.h"

class SdkLabel;

class NOFindViewController : public SdkViewController {
public:
    NOFindViewController() = default;
    static void registerPage();
    std::string className() const override { return "NOFindViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

    SdkLabel* messageLabel = nullptr;

protected:
    SdkView* loadView() override;
};
