// Binding a phone to the logged-in account, step 1 (from the account centre):
// the number is checked and a code of the binding kind asked for; a reply with
// "result" opens step 2 for that number. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkLabel;

class BindMobileViewController : public SdkViewController {
public:
    BindMobileViewController() = default;
    static void registerPage();

    std::string className() const override { return "BindMobileViewController"; }

    void buttonHandler();
    void back();
    void quit(bool bySender);
    void hideKeyboard();

    // Outlets, owned by the page's view.
    CustomTextField* textfield = nullptr;
    SdkLabel* name = nullptr;
    SdkButton* nextButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onCode(const std::string& number, const nlohmann::json& result, const SdkError* error);
};
