// The account centre of the logged-in publisher account, in its own SDK
// pop-up: a header with the shown account and four rows (password change,
// phone binding, security question, customer service). It fetches the
// account's protection info when it appears while its flag asks for it (the
// first time and after a binding page it opened), and opens the binding pages
// or the pages of what is bound by that info. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NetManager.h"
#include "SdkAlert.h"
#include "SdkTableView.h"
#include "SdkViewController.h"

class SdkButton;
class SdkImageView;
class SdkLabel;

class SettingViewController : public SdkViewController,
                              public SdkTableViewDataSource,
                              public SdkTableViewDelegate,
                              public SdkAlertDelegate {
public:
    SettingViewController();
    ~SettingViewController() override;
    static void registerPage();
    std::string className() const override { return "SettingViewController"; }

    void viewDidAppear(bool animated) override;
    void callPhone();
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

    int tableViewNumberOfRows(SdkTableView* table) override;
    SdkTableViewCell* tableViewCellForRow(SdkTableView* table, int row) override;
    void tableViewDidSelectRow(SdkTableView* table, int row) override;
    void alertClickedButtonAtIndex(int tag, int buttonIndex) override;

    const std::vector<std::string> dataSource;
    // The "result" of the protection-info reply; null until one arrived.
    nlohmann::json info;
    bool updateInfoFlag = false;
    // Outlets, owned by the page's view.
    SdkTableView* tableView = nullptr;
    SdkView* headerView = nullptr;
    SdkImageView* headImage = nullptr;
    SdkLabel* accountCaption = nullptr;
    SdkLabel* accountLabel = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void push(const std::shared_ptr<SdkViewController>& page);
    bool hasInfo(const char* key) const;
    // Stays valid while a fetch is out, so a reply after the page went does nothing.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
