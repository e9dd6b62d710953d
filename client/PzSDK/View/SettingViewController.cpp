/*
 * Builds the account centre page and routes a tap on a row to a pushed page or to the phone alert.
 * loadView creates the widgets, viewDidLoad fills them and asks for the first fetch, and
 * viewDidAppear fetches the protection info. The phone and security question rows read that info
 * to choose between the page of what is bound and the binding page. updateInfoFlag links these
 * steps: opening a binding page raises it, and a reply without an error lowers it. A reply may
 * come after the page is destroyed, so it tests a shared flag before it touches members.
 */
#include "SettingViewController.h"

#include <utility>

#include "Account.h"
#include "AccountPageKit.h"
#include "AlreadBindMBViewController.h"
#include "AlreadBindMobileViewController.h"
#include "PasswordModifyViewController.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkSettings.h"
#include "SdkText.h"
#include "app_os.h"

namespace SettingViewController_cpp {

const float kHeaderTop = 38.0f;
const float kHeaderHeight = 40.0f;
const float kRowHeight = 37.0f;

} // namespace SettingViewController_cpp

// The order is fixed by tableViewDidSelectRow, which switches on the row index; moving a title
// here without its case would open the wrong page.
SettingViewController::SettingViewController() : dataSource{u8"修改密码", u8"绑定手机", u8"设置密保", u8"电话客服"} {}

// The reply handler holds its own reference to this flag, so it can still read it when the page no
// longer exists.
SettingViewController::~SettingViewController() {
    *m_pAlive = false;
}

// Registers a maker that builds a new page for each request and ignores the arguments.
void SettingViewController::registerPage() {
    sdkRegisterPage("SettingViewController",
                    [](const SdkPageArgs&) { return std::make_shared<SettingViewController>(); });
}

// Creates the view tree and leaves the account label empty; viewDidLoad sets its text. The close
// button's handler captures this page and reports the player as the sender.
SdkView* SettingViewController::loadView() {
    using namespace account_page;
    using namespace SettingViewController_cpp;
    Frame f = makeFrame(u8"用户中心", nullptr, [this] { quit(true); });
    headerView = new SdkView(SdkRect(0, kHeaderTop, kWidth, kHeaderHeight));
    headerView->setOutlet("headerView");
    f.view->addSubview(headerView);
    headImage = new SdkImageView(SdkRect(18, 8, 18, 18), "head.png");
    headImage->setOutlet("headImage");
    headerView->addSubview(headImage);
    accountCaption = addLabel(headerView, SdkRect(39, 6, 73, 21), u8"岚舟帐号:", "accountCaption", 15);
    accountLabel = addLabel(headerView, SdkRect(115, 6, 138, 21), std::string(), "accountLabel", 15);
    accountLabel->setTextColor(0xFFFF8C00u);
    // The separator sits at 39 in a header 40 high, so it forms its bottom edge.
    auto* line = new SdkView(SdkRect(0, 39, kWidth, 1));
    line->setBackgroundColor(0x4DB3B3B3u); // white 0.7 at alpha 0.3
    headerView->addSubview(line);
    // The table takes the space below the header: it starts at 38 + 40 = 78 and reaches the bottom
    // of the page.
    tableView = new SdkTableView(SdkRect(0, kHeaderTop + kHeaderHeight, kWidth, kHeight - kHeaderTop - kHeaderHeight));
    tableView->setOutlet("tableView");
    tableView->setRowHeight(kRowHeight);
    f.view->addSubview(tableView);
    return f.view;
}

void SettingViewController::viewDidLoad() {
    // The member starts as false, so without this line the first appearance would not fetch
    // anything.
    updateInfoFlag = true;
    accountLabel->setText(sdkShownAccount());
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    // Comes after the data source is set, because the rows are read from it.
    tableView->reloadData();
}

void SettingViewController::viewDidAppear(bool animated) {
    SdkViewController::viewDidAppear(animated);
    // The flag is lowered in the reply and not when the request is sent. A failed request
    // therefore leaves it raised, and so does an appearance without a logged-in user.
    if (!updateInfoFlag)
        return;
    const std::shared_ptr<UserInfo> user = NetManager::shareManager().userLogin;
    if (!user) {
        appLog("sdk: the account centre shows without a logged-in user");
        return;
    }
    std::shared_ptr<bool> alive = m_pAlive;
    NetManager::shareManager().forgetName(user->nickname,
                                          [this, alive](const nlohmann::json& reply, const SdkError* error) {
                                              // The alive test must stay first: updateInfoFlag and
                                              // info belong to the page and may be gone when it is
                                              // false.
                                              if (!*alive || error != nullptr)
                                                  return; // asked again at the next appearance
                                              const nlohmann::json* result = account_page::resultOf(reply);
                                              // A reply without a result becomes an empty object,
                                              // which reads as nothing bound, and still counts as
                                              // an answer, so it is not asked for again.
                                              info = result != nullptr ? *result : nlohmann::json::object();
                                              updateInfoFlag = false;
                                          });
}

int SettingViewController::tableViewNumberOfRows(SdkTableView*) {
    return static_cast<int>(dataSource.size());
}

SdkTableViewCell* SettingViewController::tableViewCellForRow(SdkTableView* table, int row) {
    SdkTableViewCell* cell = table->dequeueReusableCellWithIdentifier("cell");
    if (cell == nullptr)
        cell = new SdkTableViewCell(kSdkCellStyleDefault, "cell");
    // Set for new and reused cells alike, since a reused cell may carry another row's title.
    cell->textLabel()->setText(dataSource[static_cast<size_t>(row)]);
    return cell;
}

// An empty value counts as not bound.
bool SettingViewController::hasInfo(const char* key) const {
    return !sdkJsonString(info, key).empty();
}

// Row indexes follow dataSource. The selection is cleared first, so the row is not left
// highlighted when the player returns.
void SettingViewController::tableViewDidSelectRow(SdkTableView* table, int row) {
    table->deselectRowAtIndexPath(row, true);
    switch (row) {
    case 0:
        PzDataSimple::sharedData().transmitOn(4020);
        push(std::make_shared<PasswordModifyViewController>());
        break;
    case 1:
        PzDataSimple::sharedData().transmitOn(4030);
        // What is already bound is shown from the info at hand, and the flag stays as it is.
        if (hasInfo("mobile")) {
            auto page = std::make_shared<AlreadBindMobileViewController>();
            page->setInfo(info);
            push(page);
        } else {
            // Raised before the push so that the next appearance, after the binding page closes,
            // fetches the info again and the row can lead to the bound page.
            updateInfoFlag = true;
            push(sdkMakePage("BindMobileViewController", SdkPageArgs()));
        }
        break;
    case 2:
        PzDataSimple::sharedData().transmitOn(4040);
        if (hasInfo("security_question")) {
            auto page = std::make_shared<AlreadBindMBViewController>();
            page->setInfo(info);
            push(page);
        } else {
            updateInfoFlag = true;
            push(sdkMakePage("BindMBViewController", SdkPageArgs()));
        }
        break;
    case 3:
        PzDataSimple::sharedData().transmitOn(3012);
        callPhone();
        break;
    default:
        break;
    }
}

// Does nothing when the page is not inside a navigation controller.
void SettingViewController::push(const std::shared_ptr<SdkViewController>& page) {
    if (SdkNavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void SettingViewController::callPhone() {
    SdkAlert alert;
    alert.title = u8"拨打电话";
    alert.message = u8"联系岚舟客服:" + SdkSettings::current().servicePhone;
    // The order matters: alertClickedButtonAtIndex takes index 1 as the dial button and treats any
    // other index as a cancel.
    alert.buttons = {u8"取消", u8"拨打"};
    alert.delegate = this;
    sdkShowAlert(alert);
}

void SettingViewController::alertClickedButtonAtIndex(int, int buttonIndex) {
    if (buttonIndex != 1)
        return;
    // The opener takes http and https only: a telephone address is refused with a log line.
    appOpenURL(sdkTextToGame("tel://" + SdkSettings::current().servicePhone));
}

void SettingViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void SettingViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}
