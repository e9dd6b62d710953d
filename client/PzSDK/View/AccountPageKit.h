// The layout and the reply reading of the recovery, account-centre and
// question-binding pages, over the account pages' shared parts
// (SdkAccountPages): the page's frame with its heading, back and close
// buttons, captioned fields and buttons placed by frame, the wait mark over
// the page and a reply's "result" object. Main thread.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "SdkView.h"

class CustomTextField;
class SdkButton;
class SdkLabel;
class SdkScrollView;

namespace account_page {

constexpr float kWidth = 273.0f;
constexpr float kHeight = 268.0f;
constexpr float kFieldHeight = 36.0f;

// The page's view: 273 x 268, its heading (outlet "titleLabel") and, when the
// actions are set, a back button (outlet "backButton") and a close button
// (outlet "closeButton").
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

// The form scrolls to offset while the field is edited and back to the top
// when its prompt closes, confirmed or cancelled (a field the return key moves
// to scrolls the form again as it opens); began runs after the scroll, when set.
void scrollWhileEditing(CustomTextField* field, SdkScrollView* form, float offset,
                        std::function<void()> began = nullptr);

void showWait(SdkView* over);
void hideWait();
void toast(const std::string& utf8, SdkView* over);

// The "result" object of a reply, or null.
const nlohmann::json* resultOf(const nlohmann::json& reply);
// Stores name with its new password and the login's token for this app key
// (a recovery's last step); a failure is logged.
void storeRecoveredAccount(const std::string& name, const std::string& password, const nlohmann::json& login);
// The login result as the game gets it: without the token entries.
nlohmann::json withoutTokens(const nlohmann::json& login);

} // namespace account_page
