// Password recovery by the security question, in the login pop-up: the page
// shows the account's question, takes the answer and a new password, resets
// the password under the name entered on step 1, corrects the account store,
// logs in with the new password, hands the result without its token to the
// login callback and closes the pop-up. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkRecoveryPage.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkScrollView;

class QuestionFindViewController : public SdkRecoveryPage {
public:
    static constexpr int kMinAnswer = 6;
    static constexpr int kMaxAnswer = 50;

    QuestionFindViewController() = default;
    static void registerPage();
    std::string className() const override { return "QuestionFindViewController"; }

    void setName(const std::string& value) { name = value; }
    void setQuestion(const std::string& value) { question = value; }
    void registerDone();
    void hideKeyboard();

    std::string name;
    std::string question;
    // Outlets, owned by the page's view.
    SdkLabel* titleLabel = nullptr;
    SdkScrollView* bgScrollView = nullptr;
    CustomTextField* answer = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* doneButton = nullptr;

protected:
    const std::string& recoveredName() const override { return name; }
    void onLoginFailed(const SdkError& error) override;
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onReset(const std::string& newPassword, const nlohmann::json& reply, const SdkError* error);
};
