// What the account pages of the login pop-up and of the account centre share:
// their closing (with the closed-login report or the centre's dismiss
// callback), the account they show, the security level of a protection info,
// the form's lift while a low field is edited, and a page held alive until a
// request of the HTTP API answered. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Account.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkTextField;
class SdkView;
class SdkViewController;
struct SdkError;

// The pop-up's size, in points; every account page is laid out in it.
constexpr float kSdkPageWidth = 273.0f;
constexpr float kSdkPageHeight = 268.0f;

// Dismisses the SDK pop-up (style 2); by the player's close button (bySender)
// the closing of the login view is reported too.
void sdkQuitLoginPopup(bool bySender);
// Dismisses the SDK pop-up (style 2); by the player's close button the HTTP
// API's dismiss callback runs once and is cleared.
void sdkQuitAccountCentre(bool bySender);

// The logged-in user's phone when not empty, else the nickname; empty when
// nobody is logged in.
std::string sdkShownAccount();
// "高" with both "mobile" and "security_question" non-empty texts of info,
// "中" with one of them, "低" with neither (or no info).
std::string sdkSecurityLevel(const nlohmann::json& info);
// The text of info[key] (a number as its decimal text); empty when absent.
std::string sdkJsonString(const nlohmann::json& info, const char* key);

// The form lift: while the field is edited, the page's view is at y -20.
void sdkLiftWhileEditing(SdkTextField* field, SdkViewController* page);

// Back from a page that may have been left already (a delayed or a repeated
// return): its stack pops only while the page is on top, nothing else.
void sdkPopIfOnTop(SdkViewController* page);

// A phone code's answer on a page: no connection and a refusal (the phone is
// bound to another account) are toasts over the page's view, any other failure
// a log line naming the request; true when the reply holds a "result".
bool sdkCodeSent(const nlohmann::json& result, const SdkError* error, SdkView* over, const char* request);

// Stores name with its password and the token pair for this app key, and
// gives the account as stored; a failure is logged naming what was stored.
Account sdkStoreLoginAccount(const std::string& name, const std::string& password, const std::string& tokenKey,
                             const std::string& tokenSecret, const char* what);
// Stores name with its password and the token a registration's reply carries
// in its "result" ("token_key", "token_secret") for this app key; a failure is
// logged naming what was stored.
void sdkStoreRegisteredAccount(const std::string& name, const std::string& password, const nlohmann::json& reply,
                               const char* what);

// A page for a request's completion, kept until the answer came (the HTTP API
// keeps the last completion of a group, so the page must not live in it).
// take() gives the page once; after that, null.
class SdkPageHold {
public:
    explicit SdkPageHold(std::shared_ptr<SdkViewController> page)
        : m_page(std::make_shared<std::shared_ptr<SdkViewController>>(std::move(page))) {}
    std::shared_ptr<SdkViewController> take() const { return std::move(*m_page); }

private:
    std::shared_ptr<std::shared_ptr<SdkViewController>> m_page;
};

// The parts every account page lays out, added to parent: the page's plain
// background view, a heading, the back and close controls in the top corners,
// a captioned field and a wide orange button.
SdkView* sdkMakePageView();
SdkLabel* sdkAddHeading(SdkView* parent, const std::string& utf8);
SdkButton* sdkAddBackButton(SdkView* parent, std::function<void()> action);
SdkButton* sdkAddCloseButton(SdkView* parent, std::function<void()> action);
CustomTextField* sdkAddField(SdkView* parent, float y, const std::string& outlet, bool secure);
SdkButton* sdkAddWideButton(SdkView* parent, float y, const std::string& utf8, const std::string& outlet,
                            std::function<void()> action);
SdkLabel* sdkAddLine(SdkView* parent, float y, const std::string& outlet);
