// The account centre's password change: the old and the new password, both
// checked for length before the signed security update is sent; a change the
// service took gives the stored account the new password (its stored tokens
// go with the old one) and returns to the centre a second later. Main thread.
#pragma once

#include <memory>
#include <string>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkScrollView;

class PasswordModifyViewController : public SdkViewController {
public:
    static constexpr float kReturnSeconds = 1.0f;

    PasswordModifyViewController() = default;
    std::string className() const override { return "PasswordModifyViewController"; }

    void buttonHandler();
    void hideKeyboard();
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

    // Outlets, owned by the page's view.
    SdkScrollView* bgScrollView = nullptr;
    SdkLabel* name = nullptr;
    CustomTextField* oldPassword = nullptr;
    CustomTextField* aNewPassword = nullptr;
    SdkButton* submitButton = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onChanged(const std::string& newPassword, const SdkError* error);
};
