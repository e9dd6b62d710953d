/*
 * Shows the account, its security level and its bound phone, with no request of its own. The
 * registered factory makes the page without info, so the creator must call setInfo before the view
 * loads; viewDidLoad copies the values into the labels once.
 */
#include "AlreadBindMobileViewController.h"

#include <memory>
#include <string>

#include "Account.h"
#include "NetManager.h"
#include "SdkAccountPages.h"
#include "SdkLabel.h"
#include "SdkPageFactory.h"

void AlreadBindMobileViewController::registerPage() {
    sdkRegisterPage("AlreadBindMobileViewController",
                    [](const SdkPageArgs&) { return std::make_shared<AlreadBindMobileViewController>(); });
}

SdkView* AlreadBindMobileViewController::loadView() {
    SdkView* v = sdkMakePageView();
    sdkAddHeading(v, u8"绑定手机");
    sdkAddBackButton(v, [this] { back(); });
    sdkAddCloseButton(v, [this] { quit(true); });
    sdkAddLine(v, 60, "nameCaption")->setText(u8"帐号:");
    name = sdkAddLine(v, 60, "name");
    sdkAddLine(v, 96, "levelCaption")->setText(u8"安全等级:");
    level = sdkAddLine(v, 96, "level");
    sdkAddLine(v, 132, "mobileCaption")->setText(u8"已绑定手机:");
    mobile = sdkAddLine(v, 132, "mobile");
    // Each caption and its value were added at the same height, so the values move right to x 110.
    // The width kSdkPageWidth - 130 makes them end 20 short of the page's edge.
    for (SdkLabel* value : {name, level, mobile}) {
        value->setFrame(SdkRect(110, value->frame().y, kSdkPageWidth - 130, value->frame().h));
        value->setTextColor(0xFFFF8C00u);
    }
    return v;
}

void AlreadBindMobileViewController::viewDidLoad() {
    name->setText(sdkShownAccount());
    level->setText(sdkSecurityLevel(info));
    // The protection info is asked again after each binding; the login's
    // record keeps the phone it had at the login.
    const std::string bound = sdkJsonString(info, "mobile");
    // The user pointer may be null, so the fallback tests it; with neither source the label is
    // empty.
    const std::shared_ptr<UserInfo>& user = NetManager::shareManager().userLogin;
    mobile->setText(!bound.empty() ? bound : user ? user->phone : std::string());
}

void AlreadBindMobileViewController::back() {
    sdkPopIfOnTop(this);
}

void AlreadBindMobileViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}
