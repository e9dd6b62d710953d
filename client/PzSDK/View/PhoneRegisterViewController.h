// The first step of the registration by phone: the number is checked, a code
// of the registration kind is asked for (the next-step control disabled while
// the request runs), and a reply with "result" opens the second step for that
// number with the login callback. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;

class PhoneRegisterViewController : public SdkViewController {
public:
    PhoneRegisterViewController() = default;
    static void registerPage();

    std::string className() const override { return "PhoneRegisterViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    void step1Regsiter(SdkButton* sender);
    void back();
    void quit(bool bySender);
    void hideKeyboard();

    // Outlets, owned by the page's view.
    CustomTextField* phone = nullptr;
    SdkButton* nextButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onCode(const std::string& number, SdkButton* sender, const nlohmann::json& result, const SdkError* error);

    SdkCompletion m_block;
};
