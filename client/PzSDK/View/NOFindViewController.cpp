#include "NOFindViewController.h"

#include <memory>

#include "AccountPageKit.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"

void NOFindViewController::registerPage() {
    sdkRegisterPage("NOFindViewController",
                    [](const SdkPageArgs&) { return std::make_shared<NOFindViewController>(); });
}

SdkView* NOFindViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"找回密码", [this] { back(); }, [this] { quit(true); });
    messageLabel =
        addLabel(f.view, SdkRect(20, 60, kWidth - 40, 120),
                 u8"该帐号未绑定手机号，也未设置密保问题，无法自助找回密码。请联系客服协助找回。", "messageLabel", 14);
    messageLabel->setNumberOfLines(0);
    return f.view;
}

void NOFindViewController::back() {
    PzDataSimple::sharedData().transmitOn(1051);
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void NOFindViewController::quit(bool bySender) {
    sdkQuitLoginPopup(bySender);
}
