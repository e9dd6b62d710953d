#include "LoginViewController.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "AccountManager.h"
#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "OAHovURLRequest.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "PzWebViewController.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkDropList.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkHttpTransport.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkView.h"
#include "app_os.h"

namespace LoginViewController_cpp {

// The service's codes: the stored token is no longer taken; it refused the password.
const int kTokenExpired = 2;
const int kPasswordRefused = -1;

const uint32_t kOrange = 0xFFFF8C00u;
const uint32_t kLinkColor = 0xFF3A6EA5u;

// The provider's login page in the reply: result.redirect, or empty.
std::string redirectOf(const nlohmann::json& reply) {
    if (!reply.is_object() || !reply.contains("result") || !reply["result"].is_object())
        return std::string();
    const nlohmann::json& result = reply["result"];
    return result.contains("redirect") && result["redirect"].is_string() ? result["redirect"].get<std::string>()
                                                                         : std::string();
}

SdkButton* linkButton(const SdkRect& frame, const char* title, const char* outlet) {
    auto* b = new SdkButton(frame);
    b->setTitle(title);
    b->setTitleFontSize(14);
    b->setTitleColor(kLinkColor);
    b->setTitleColor(0xFF1C3F66u, kSdkStateHighlighted);
    b->setOutlet(outlet);
    return b;
}

SdkButton* filledButton(const SdkRect& frame, const char* title, uint32_t color, const char* outlet) {
    auto* b = new SdkButton(frame);
    b->setBackgroundColor(color);
    b->setTitle(title);
    b->setTitleFontSize(15);
    b->setTitleColor(0xFFFFFFFFu);
    b->setTitleColor(0xFFFFE0B0u, kSdkStateHighlighted);
    b->setOutlet(outlet);
    return b;
}

// The panel's background: a tap on it, off every control, puts the keyboard away.
class PanelView : public SdkView {
public:
    PanelView(const SdkRect& frame, std::function<void()> tapped) : SdkView(frame), m_fnTapped(std::move(tapped)) {}
    bool touchesBegan(float, float) override { return true; }
    void touchesEnded(float, float, bool inside) override {
        if (inside && m_fnTapped)
            m_fnTapped();
    }

private:
    std::function<void()> m_fnTapped;
};

} // namespace LoginViewController_cpp

LoginViewController::LoginViewController() : m_list(this, this) {
    m_list.setBackdropAction([this] { tapBtn(bgBtn()); });
}

LoginViewController::~LoginViewController() = default;

void LoginViewController::registerPage() {
    sdkRegisterPage("LoginViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<LoginViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

// ---- layout -------------------------------------------------------------------

SdkView* LoginViewController::loadView() {
    auto* v = new LoginViewController_cpp::PanelView(SdkRect(0, 0, kWidth, kHeight), [this] { hideKeyboard(nullptr); });
    v->setBackgroundColor(0xFFF4F4F4u);

    titleLabel = new SdkLabel(SdkRect(40, 8, kWidth - 80, 26));
    titleLabel->setFontSize(17);
    titleLabel->setAlignment(kSdkAlignCenter);
    titleLabel->setTextColor(0xFF333333u);
    titleLabel->setUserInteractionEnabled(false);
    titleLabel->setOutlet("titleLabel");
    v->addSubview(titleLabel);

    closeBtn = LoginViewController_cpp::linkButton(SdkRect(kWidth - 48, 6, 44, 30), u8"关闭", "closeBtn");
    closeBtn->addAction([this](SdkButton* b) { quit(b); });
    v->addSubview(closeBtn);

    buildButtons(v);
    buildFields(v);
    return v;
}

void LoginViewController::buildFields(SdkView* v) {
    pwd = new CustomTextField(SdkRect(20, kNameTop + kFieldHeight + 8, kWidth - 40, kFieldHeight));
    pwd->setBackgroundColor(0xFFFFFFFFu);
    pwd->setTitle(u8"密码:");
    pwd->setPlaceholder(u8"请输入密码");
    pwd->setSecureTextEntry(true);
    pwd->setClearButtonMode(kSdkViewModeWhileEditing);
    pwd->setOutlet("pwd");
    v->addSubview(pwd);

    // The name field and its list button lie over the rest: the open list goes
    // in just behind the field, over the password field and the buttons.
    name = new CustomTextField(SdkRect(20, kNameTop, kWidth - 40, kFieldHeight));
    name->setBackgroundColor(0xFFFFFFFFu);
    name->setTitle(u8"帐号:");
    name->setPlaceholder(u8"请输入帐号");
    name->setClearButtonMode(kSdkViewModeWhileEditing);
    name->setOutlet("name");
    v->addSubview(name);

    listBtn = new SdkButton(SdkRect(20 + kWidth - 40 - 40, kNameTop, 40, kFieldHeight));
    listBtn->setImageNamed("arrow_down.png");
    listBtn->setOutlet("listBtn");
    listBtn->addAction([this](SdkButton* b) { accountList(b); });
    v->addSubview(listBtn);
}

void LoginViewController::buildButtons(SdkView* v) {
    using namespace LoginViewController_cpp;
    loginBtn = filledButton(SdkRect(20, 134, kWidth - 40, 36), u8"登录", kOrange, "loginBtn");
    loginBtn->addAction([this](SdkButton* b) { login(b); });
    v->addSubview(loginBtn);

    // The open list covers the password field and the login button whole; the
    // links start below its last row, so none of them shows half covered.
    const float links = kNameTop + kFieldHeight + kListRows * SdkDropList::kRowHeight + 3;
    forgetBtn = linkButton(SdkRect(20, links, 110, 28), u8"忘记密码", "forgetBtn");
    forgetBtn->addAction([this](SdkButton* b) { forget(b); });
    v->addSubview(forgetBtn);
    registerBtn = linkButton(SdkRect(kWidth - 130, links, 110, 28), u8"注册帐号", "registerBtn");
    registerBtn->addAction([this](SdkButton* b) { registerUser(b); });
    v->addSubview(registerBtn);

    qqBtn = filledButton(SdkRect(20, links + 34, 110, 34), u8"QQ登录", 0xFF2D8CF0u, "qqBtn");
    qqBtn->setTag(kQQTag);
    qqBtn->addAction([this](SdkButton* b) { otherLogin(b); });
    v->addSubview(qqBtn);
    sinaBtn = filledButton(SdkRect(kWidth - 130, links + 34, 110, 34), u8"微博登录", 0xFFE6162Du, "sinaBtn");
    sinaBtn->setTag(kSinaTag);
    sinaBtn->addAction([this](SdkButton* b) { otherLogin(b); });
    v->addSubview(sinaBtn);
}

void LoginViewController::viewDidLoad() {
    setTitle(u8"岚舟游戏");
    titleLabel->setText(title());
    // Room for the list button at the name field's right end.
    name->setCleanButtonOriginX(50.0f);
    for (CustomTextField* field : {name, pwd}) {
        field->setOnBeginEditing([this](SdkTextField* f) {
            textFieldShouldBeginEditing(f);
            textFieldDidBeginEditing(f);
        });
        field->setOnEndEditing([this](SdkTextField* f) { textFieldShouldEndEditing(f); });
        field->setOnReturn([this](SdkTextField* f) { textFieldShouldReturn(f); });
    }
}

void LoginViewController::viewDidAppear(bool animated) {
    (void)animated;
    setTextField();
}

void LoginViewController::setTextField() {
    accounts = AccountManager::allAccount();
    if (accounts.empty())
        return;
    Account latest;
    if (!AccountManager::getLatestAccountForAppKey(PzSDKValues::current().appKey, latest))
        return;
    name->setText(latest.name);
    pwd->setText(latest.pwd);
    const LoginInfo* info = latest.infoWithAppkey(PzSDKValues::current().appKey);
    hasAppLoginInfo = info != nullptr;
    appLoginInfo = info != nullptr ? *info : LoginInfo();
}

// ---- requests -----------------------------------------------------------------

SdkCompletion LoginViewController::held(void (LoginViewController::*handler)(const nlohmann::json&, const SdkError*)) {
    // The request keeps the page until it answers, not after: the HTTP API
    // keeps the last completion of its group.
    auto self = std::make_shared<std::shared_ptr<SdkViewController>>(shared_from_this());
    return [this, self, handler](const nlohmann::json& result, const SdkError* error) {
        if (std::shared_ptr<SdkViewController> page = std::move(*self))
            (this->*handler)(result, error);
    };
}

void LoginViewController::login(SdkButton* sender) {
    (void)sender;
    name->resignFirstResponder();
    pwd->resignFirstResponder();
    m_sTypedName = name->text();
    m_sTypedPwd = pwd->text();
    if (m_sTypedName.empty() || m_sTypedPwd.empty()) {
        sdkShowToast(u8"请输入帐号或密码", view());
        return;
    }
    SdkScreen::shared().showActivityToast(std::string(), view());
    const Account* match = nullptr;
    for (const Account& a : accounts) {
        if (a.name == m_sTypedName) {
            match = &a;
            break;
        }
    }
    const bool samePassword = match != nullptr && match->pwd == m_sTypedPwd;
    const LoginInfo* info = match != nullptr ? match->infoWithAppkey(PzSDKValues::current().appKey) : nullptr;
    hasAppLoginInfo = info != nullptr;
    appLoginInfo = info != nullptr ? *info : LoginInfo();
    if (match != nullptr && samePassword && hasAppLoginInfo) {
        OAToken token;
        token.key = appLoginInfo.tokenKey;
        token.secret = appLoginInfo.tokenSecret;
        NetManager::shareManager().loginAccountVerifyWithToken(token, held(&LoginViewController::onVerified));
        return;
    }
    fullLogin(false);
}

void LoginViewController::fullLogin(bool secondChance) {
    NetManager::shareManager().loginWithName(
        m_sTypedName, m_sTypedPwd, "0",
        held(secondChance ? &LoginViewController::onSecondChance : &LoginViewController::onFullLogin));
}

void LoginViewController::onFullLogin(const nlohmann::json& result, const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error != nullptr) {
        sdkShowToast(!error->domain.empty() ? error->domain : std::string(u8"网络错误"), view());
        return;
    }
    saveAccount(result);
    succeed(result);
}

void LoginViewController::onVerified(const nlohmann::json& result, const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    if (error == nullptr) {
        appLoginInfo.updateLoginTime();
        Account account;
        account.name = m_sTypedName;
        account.pwd = m_sTypedPwd;
        account.addLoginInfo(appLoginInfo);
        if (!AccountManager::storeAccount(account))
            appLog("sdk: the account could not be stored after its token login");
        succeed(result);
        return;
    }
    if (error->code == LoginViewController_cpp::kTokenExpired) {
        fullLogin(true);
        return;
    }
    if (sdkHttpUnreachable(error->code))
        sdkShowToast(u8"网络连接失败", view());
    // A refusing reply was counted by the HTTP API as it arrived.
    if (error->code != LoginViewController_cpp::kPasswordRefused)
        PzDataSimple::sharedData().transmitOn(1103);
}

void LoginViewController::onSecondChance(const nlohmann::json& result, const SdkError* error) {
    if (error == nullptr) {
        saveAccount(result);
        succeed(result);
        return;
    }
    if (error->code == LoginViewController_cpp::kPasswordRefused) {
        sdkShowToast(u8"密码不正确", view());
        Account cleared;
        cleared.name = m_sTypedName;
        AccountManager::modifyPwd(cleared);
        setTextField();
        return;
    }
    appLog("sdk: the login after a refused token failed (%d)", error->code);
}

void LoginViewController::succeed(const nlohmann::json& result) {
    const nlohmann::json copy = account_page::withoutTokens(result);
    if (block)
        block(copy, nullptr);
    SdkScreen::shared().hideActivityToast();
    quit(nullptr);
}

void LoginViewController::saveAccount(const nlohmann::json& result) {
    sdkStoreLoginAccount(m_sTypedName, m_sTypedPwd, sdkJsonString(result, "tokenKey"),
                         sdkJsonString(result, "tokenSecret"), "logged-in account");
}

// ---- other pages --------------------------------------------------------------

void LoginViewController::quit(SdkButton* sender) {
    // The pop-up this page is in may be gone already (the game closed it).
    SdkScreen& screen = SdkScreen::shared();
    SdkNavigationController* nav = navigationController();
    if (screen.popup() && nav != nullptr && screen.popup().get() == nav)
        screen.dismissPopup(2);
    if (sender != nullptr)
        sdkFacadeClose(1);
}

void LoginViewController::hideKeyboard(SdkButton* sender) {
    (void)sender;
    name->resignFirstResponder();
    pwd->resignFirstResponder();
}

void LoginViewController::forget(SdkButton* sender) {
    (void)sender;
    SdkPageArgs args;
    args.completion = block;
    std::shared_ptr<SdkViewController> page = sdkMakePage("ForgetPasswordViewController", args);
    PzDataSimple::sharedData().transmitOn(1050);
    if (SdkNavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void LoginViewController::registerUser(SdkButton* sender) {
    (void)sender;
    SdkPageArgs args;
    args.completion = block;
    std::shared_ptr<SdkViewController> page = sdkMakePage("RegisterViewController", args);
    PzDataSimple::sharedData().transmitOn(1020);
    if (SdkNavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void LoginViewController::otherLogin(SdkButton* sender) {
    const int type =
        sender != nullptr && sender->tag() == kQQTag ? PzWebViewController::kTypeQQ : PzWebViewController::kTypeSina;
    PzDataSimple::sharedData().transmitOn(type == PzWebViewController::kTypeQQ ? 1012 : 1014);
    SdkScreen::shared().showActivityToast(std::string(), view());
    auto self = std::make_shared<std::shared_ptr<SdkViewController>>(shared_from_this());
    NetManager::shareManager().snsLoginType(type, [this, self, type](const nlohmann::json& r, const SdkError* e) {
        if (std::shared_ptr<SdkViewController> page = std::move(*self))
            onProviderAddress(type, r, e);
    });
}

// A failed request, or a reply without the provider's address, opens no page.
void LoginViewController::onProviderAddress(int type, const nlohmann::json& result, const SdkError* error) {
    SdkScreen::shared().hideActivityToast();
    const std::string address = error == nullptr ? LoginViewController_cpp::redirectOf(result) : std::string();
    if (address.empty()) {
        if (error == nullptr)
            appLog("sdk: the provider login's reply holds no address to open");
        sdkShowToast(error != nullptr && !error->domain.empty() ? error->domain : std::string(u8"网络错误"), view());
        return;
    }
    auto web = std::make_shared<PzWebViewController>(address);
    web->block = block;
    web->type = type;
    std::shared_ptr<SdkNavigationController> nav = SdkNavigationController::create(web);
    sdkFacadeRootController()->presentViewController(nav, true);
}

// ---- the drop list ------------------------------------------------------------

void LoginViewController::accountList(SdkButton* sender) {
    PzDataSimple::sharedData().transmitOn(1015);
    showList = !showList;
    if (showList) {
        (sender != nullptr ? sender : listBtn)->setImageNamed("arrow_up.png");
        m_list.open(name, kListRows);
        return;
    }
    listBtn->setImageNamed("arrow_down.png");
    m_list.close();
}

void LoginViewController::closeList() {
    if (!showList && !m_list.isOpen())
        return;
    showList = false;
    listBtn->setImageNamed("arrow_down.png");
    m_list.close();
}

void LoginViewController::tapBtn(SdkButton* sender) {
    (void)sender;
    closeList();
}

int LoginViewController::tableViewNumberOfRows(SdkTableView* table) {
    (void)table;
    return static_cast<int>(accounts.size());
}

SdkTableViewCell* LoginViewController::tableViewCellForRow(SdkTableView* table, int row) {
    SdkTableViewCell* cell = table->dequeueReusableCellWithIdentifier("cell");
    if (cell == nullptr) {
        cell = new SdkTableViewCell(kSdkCellStyleSubtitle, "cell");
        auto* del = new SdkButton(SdkRect(0, 0, 40, 40));
        del->setImageNamed("del.png");
        del->setImageNamed("del_selected.png", kSdkStateHighlighted);
        del->setOutlet("deleteButton");
        del->addAction([this](SdkButton* b) {
            // The tap ended on the button: its middle is the touch's point.
            float x = 0, y = 0;
            b->windowOrigin(x, y);
            btnClicked(b, x + b->frame().w / 2, y + b->frame().h / 2);
        });
        cell->setAccessoryView(del);
    }
    cell->detailTextLabel()->setText(accounts[static_cast<size_t>(row)].name);
    cell->layoutSubviews();
    return cell;
}

void LoginViewController::tableViewDidSelectRow(SdkTableView* table, int row) {
    table->deselectRowAtIndexPath(row, false);
    if (row < 0 || row >= static_cast<int>(accounts.size()))
        return;
    const Account& account = accounts[static_cast<size_t>(row)];
    name->setText(account.name);
    pwd->setText(account.pwd);
    const LoginInfo* info = account.infoWithAppkey(PzSDKValues::current().appKey);
    hasAppLoginInfo = info != nullptr;
    appLoginInfo = info != nullptr ? *info : LoginInfo();
    accountList(nullptr);
}

void LoginViewController::btnClicked(SdkButton* sender, float windowX, float windowY) {
    (void)sender;
    hasEvent = true;
    eventX = windowX;
    eventY = windowY;
    SdkAlert alert;
    alert.title = u8"是否删除该帐号";
    alert.buttons = {u8"取消", u8"确定"};
    alert.delegate = this;
    sdkShowAlert(alert);
}

void LoginViewController::alertClickedButtonAtIndex(int tag, int buttonIndex) {
    (void)tag;
    if (buttonIndex != 1 || !hasEvent || tableView() == nullptr)
        return;
    const int row = tableView()->indexPathForRowAtWindowPoint(eventX, eventY);
    if (row >= 0)
        accessoryButtonTappedForRow(tableView(), row);
}

void LoginViewController::accessoryButtonTappedForRow(SdkTableView* table, int row) {
    if (row < 0 || row >= static_cast<int>(accounts.size()))
        return;
    const std::string deleted = accounts[static_cast<size_t>(row)].name;
    NetManager& net = NetManager::shareManager();
    if (net.userLogin && net.userLogin->nickname == deleted)
        net.logout();
    AccountManager::deleteAccountWithName(deleted);
    accounts = AccountManager::allAccount();
    table->reloadData();
    SdkRect f = table->frame();
    f.h = static_cast<float>(accounts.size()) * table->rowHeight();
    table->setFrame(f);
}

// ---- the fields ---------------------------------------------------------------

bool LoginViewController::textFieldShouldBeginEditing(SdkTextField* field) {
    if (field == pwd)
        view()->setFrame(SdkRect(0, -kLift, kWidth, kHeight));
    return true;
}

bool LoginViewController::textFieldShouldEndEditing(SdkTextField* field) {
    if (field == pwd)
        view()->setFrame(SdkRect(0, 0, kWidth, kHeight));
    return true;
}

void LoginViewController::textFieldDidBeginEditing(SdkTextField* field) {
    (void)field;
    closeList();
}

bool LoginViewController::textFieldShouldReturn(SdkTextField* field) {
    if (field == name)
        pwd->becomeFirstResponder();
    else
        hideKeyboard(nullptr);
    return true;
}
