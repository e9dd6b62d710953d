// Password recovery, step 1, in the login pop-up: the player enters an account
// name or a phone number, the page asks for the account's protection info and
// pushes phone recovery, question recovery or the no-recovery page by what is
// bound to the account. The login callback goes on to the recovery pages.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkLabel;

class ForgetPasswordViewController : public SdkViewController {
public:
    ForgetPasswordViewController() = default;
    static void registerPage();
    std::string className() const override { return "ForgetPasswordViewController"; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    void nextSetup();
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

    // Outlets, owned by the page's view.
    SdkLabel* titleLabel = nullptr;
    CustomTextField* textfield = nullptr;
    SdkButton* nextButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onProtectInfo(const std::string& entered, const nlohmann::json& reply, const SdkError* error);

    SdkCompletion m_block;
};
