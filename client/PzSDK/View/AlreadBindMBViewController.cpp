/*
 * Shows an account's protection data as fixed text. loadView lays out captions and empty value
 * labels, and viewDidLoad then fills the values from info, so setInfo has to come before the view
 * loads; a later call does not change the labels.
 */
#include "AlreadBindMBViewController.h"

#include "AccountPageKit.h"
#include "SdkAccountPages.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"

SdkView* AlreadBindMBViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"密保问题", [this] { back(); }, [this] { quit(true); });
    addLabel(f.view, SdkRect(20, 50, 80, 22), u8"帐号:", "nameCaption");
    // Values start at x 100 and are kWidth - 120 = 153 wide, ending at 253, which leaves a margin
    // of 20.
    name = addLabel(f.view, SdkRect(100, 50, kWidth - 120, 22), std::string(), "name");
    addLabel(f.view, SdkRect(20, 80, 80, 22), u8"安全等级:", "levelCaption");
    level = addLabel(f.view, SdkRect(100, 80, kWidth - 120, 22), std::string(), "level");
    level->setTextColor(0xFFFF8C00u);
    addLabel(f.view, SdkRect(20, 110, 80, 22), u8"密保问题:", "questionCaption");
    question = addLabel(f.view, SdkRect(100, 110, kWidth - 120, 44), std::string(), "question");
    // Zero means no line limit, so a long question can wrap within its 44-high label.
    question->setNumberOfLines(0);
    addLabel(f.view, SdkRect(20, 170, kWidth - 40, 22), u8"您的帐号已设置密保问题", "doneLabel", 13);
    return f.view;
}

void AlreadBindMBViewController::viewDidLoad() {
    name->setText(sdkShownAccount());
    level->setText(sdkSecurityLevel(info));
    question->setText(sdkJsonString(info, "security_question"));
}

void AlreadBindMBViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void AlreadBindMBViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}
