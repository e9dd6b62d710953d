// What the account pages of the SDK pop-up share: the page's frame with its
// heading, back and close buttons, the captioned fields and the action
// buttons they are laid out with, the wait mark over the page, and the close
// of the pop-up with the report of a login view the player closed. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "SdkView.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkViewController;

namespace account_page {

constexpr float kWidth = 273.0f;
constexpr float kHeight = 268.0f;
constexpr float kFieldHeight = 36.0f;

// The page's view: 273 x 268, its heading (outlet "titleLabel" unless told
// otherwise) and, when the actions are set, a back button (outlet "backButton")
// and a close button (outlet "quitButton").
struct Frame {
    SdkView* view = nullptr;
    SdkLabel* heading = nullptr;
    SdkButton* back = nullptr;
    SdkButton* quit = nullptr;
};
Frame makeFrame(const std::string& heading, std::function<void()> back, std::function<void()> quit);

// A captioned field within parent; secure masks it.
CustomTextField* addField(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                          bool secure = false);
// An orange action button.
SdkButton* addButton(SdkView* parent, const SdkRect& frame, const std::string& title, const std::string& outlet,
                     std::function<void()> action);
SdkLabel* addLabel(SdkView* parent, const SdkRect& frame, const std::string& text, const std::string& outlet,
                   float fontSize = 14.0f);

void showWait(SdkView* over);
void hideWait();
void toast(const std::string& utf8, SdkView* over);

// Closes the SDK pop-up (style 2) when page's stack is the pop-up shown.
void closePopup(SdkViewController* page);

// Closes the account centre's pop-up; when the player closed it, the dismiss
// callback the facade left with the HTTP API runs once and is cleared.
void closeCentre(SdkViewController* page, bool bySender);

// Tells the facade the player closed the login view (its close with 1).
void reportLoginViewClosed();

// The page kept alive until a request's completion ran once; the HTTP API keeps
// the last completion of a group, so the hold is dropped when it has run.
std::shared_ptr<std::shared_ptr<SdkViewController>> holdUntilAnswered(std::shared_ptr<SdkViewController> page);

// A reply's text member (a number as its decimal text); "" when absent.
std::string textOf(const nlohmann::json& object, const char* key);
// The "result" object of a reply, or null.
const nlohmann::json* resultOf(const nlohmann::json& reply);

// The account a page shows for the logged-in user: its phone when set, else
// its nickname; "" when nobody is logged in.
std::string shownAccount();

// The protection level of an account by its protection info: "高" with both a
// phone and a question, "中" with one, "低" with neither.
std::string securityLevel(const nlohmann::json& info);

} // namespace account_page
