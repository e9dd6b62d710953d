// Password recovery by the security question, in the login pop-up: the page
// shows the account's question, takes the answer and a new password, resets
// the password under the name entered on step 1, corrects the account store,
// logs in with the new password, hands the result without its token to the
// login callback and closes the pop-up. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkScrollView;

class QuestionFindViewController : public SdkViewController {
public:
    static constexpr int kMinAnswer = 6;
    static constexpr int kMaxAnswer = 50;

    QuestionFindViewController() = default;
    static void registerPage();
    std::string className() const override { return "QuestionFindViewController"; }

    void setBlock(SdkCompletion block) { m_block = std::move(block); }
    void setName(const std::string& value) { name = value; }
    void setQuestion(const std::string& value) { question = value; }
    void registerDone();
    // Stores the account under name with its new password and the login's token.
    void saveAccount(const nlohmann::json& result);
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);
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
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void onReset(const std::string& newPassword, const nlohmann::json& reply, const SdkError* error);
    void onLogin(const std::string& newPassword, const nlohmann::json& result, const SdkError* error);

    SdkCompletion m_block;
    std::string m_sNewPassword; // while the account is stored
};
