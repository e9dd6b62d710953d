// The SDK's account login page, in the SDK pop-up: the account name and the
// password typed or picked from the drop list of the accounts saved on this
// device. A saved account whose stored password was typed and which holds a
// login for this game logs in with its stored token; every other login is the
// full one with the name and password (the token path falls back to it once
// when the service no longer takes the token). A login that succeeds stores
// the account with its new token, hands the result without the token to the
// callback once and closes the pop-up; failures keep the page open. From here
// the player opens the provider logins (QQ, Sina), the registration and the
// password recovery, each pushed with the same callback. The stored password
// is read from the account store only and never logged. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "NetManager.h"
#include "SdkAlert.h"
#include "SdkDropList.h"
#include "SdkTableView.h"
#include "SdkTextField.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkLabel;

class LoginViewController : public SdkViewController,
                            public SdkTableViewDataSource,
                            public SdkTableViewDelegate,
                            public SdkAlertDelegate {
public:
    static constexpr float kWidth = 273.0f;
    static constexpr float kHeight = 268.0f;
    // The name field's top and both fields' height; the open list's rows at most.
    static constexpr float kNameTop = 44.0f;
    static constexpr float kFieldHeight = 36.0f;
    static constexpr int kListRows = 3;
    // The password field's editing lifts the panel this far above the keyboard.
    static constexpr float kLift = 20.0f;
    // The provider-login buttons' tags: QQ, else Sina.
    static constexpr int kQQTag = 1;
    static constexpr int kSinaTag = 2;

    LoginViewController();
    ~LoginViewController() override;
    // Makes the page factory make this page for its class name.
    static void registerPage();

    std::string className() const override { return "LoginViewController"; }
    bool shouldAutorotate() const override { return true; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }
    void viewDidAppear(bool animated) override;

    void setBlock(SdkCompletion completion) { block = std::move(completion); }
    // Fills the fields with the latest saved account for the app key.
    void setTextField();

    // Actions. A null sender is the page's own call.
    void login(SdkButton* sender);
    void quit(SdkButton* sender);
    void hideKeyboard(SdkButton* sender);
    void forget(SdkButton* sender);
    void registerUser(SdkButton* sender);
    void accountList(SdkButton* sender);
    void otherLogin(SdkButton* sender);
    void tapBtn(SdkButton* sender);
    // A row's delete button; the touch's window point is kept for the answer.
    void btnClicked(SdkButton* sender, float windowX, float windowY);
    void alertClickedButtonAtIndex(int tag, int buttonIndex) override;
    // Stores the typed name and password with the result's token for the app key.
    void saveAccount(const nlohmann::json& result);

    // The fields' editing: its start (the prompt opened), its end, the return.
    bool textFieldShouldBeginEditing(SdkTextField* field);
    bool textFieldShouldEndEditing(SdkTextField* field);
    void textFieldDidBeginEditing(SdkTextField* field);
    bool textFieldShouldReturn(SdkTextField* field);

    // The drop list's table.
    int tableViewNumberOfRows(SdkTableView* table) override;
    SdkTableViewCell* tableViewCellForRow(SdkTableView* table, int row) override;
    void tableViewDidSelectRow(SdkTableView* table, int row) override;
    // Deletes the row's saved account (after the confirmation).
    void accessoryButtonTappedForRow(SdkTableView* table, int row);

    // The drop list's table and backdrop: null before the first opening.
    SdkTableView* tableView() const { return m_list.tableView(); }
    SdkButton* bgBtn() const { return m_list.backdrop(); }

    SdkCompletion block;
    std::vector<Account> accounts;
    bool hasAppLoginInfo = false;
    LoginInfo appLoginInfo; // meaningful while hasAppLoginInfo
    bool showList = false;
    // The last delete press's point in the window, and whether there is one.
    bool hasEvent = false;
    float eventX = 0, eventY = 0;

    // Outlets, owned by the page's view.
    CustomTextField* name = nullptr;
    CustomTextField* pwd = nullptr;
    SdkButton* loginBtn = nullptr;
    SdkButton* listBtn = nullptr;
    SdkButton* closeBtn = nullptr;
    SdkButton* forgetBtn = nullptr;
    SdkButton* registerBtn = nullptr;
    SdkButton* qqBtn = nullptr;
    SdkButton* sinaBtn = nullptr;
    SdkLabel* titleLabel = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void buildFields(SdkView* v);
    void buildButtons(SdkView* v);
    // Closes the drop list by any way but its button: the list and its arrow.
    void closeList();
    void fullLogin(bool secondChance);
    void onFullLogin(const nlohmann::json& result, const SdkError* error);
    void onVerified(const nlohmann::json& result, const SdkError* error);
    void onSecondChance(const nlohmann::json& result, const SdkError* error);
    void onProviderAddress(int type, const nlohmann::json& result, const SdkError* error);
    // Hands the result without the token to the callback and closes the pop-up.
    void succeed(const nlohmann::json& result);
    // Wraps a completion of a request so that the page is kept until it answers.
    SdkCompletion held(void (LoginViewController::*handler)(const nlohmann::json&, const SdkError*));

    SdkDropList m_list;
    // The name and password of the login under way, as typed.
    std::string m_sTypedName, m_sTypedPwd;
};
