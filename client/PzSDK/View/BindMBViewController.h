// The account centre's security-question binding: one of eight preset
// questions picked from a drop-down list (or the question typed), the answer
// and the account password; a binding the service took returns to the centre
// a second after its toast. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "NetManager.h"
#include "SdkTableView.h"
#include "SdkViewController.h"

class CustomTextField;
class SdkButton;
class SdkDropList;
class SdkLabel;
class SdkScrollView;

class BindMBViewController : public SdkViewController, public SdkTableViewDataSource, public SdkTableViewDelegate {
public:
    static constexpr int kVisibleRows = 3;
    static constexpr unsigned kMinAnswerBytes = 6;
    static constexpr unsigned kMaxAnswerBytes = 50;
    static constexpr float kReturnSeconds = 1.0f;

    BindMBViewController();
    ~BindMBViewController() override;
    static void registerPage();
    std::string className() const override { return "BindMBViewController"; }

    void qustionList();
    void tapBtn();
    void bind();
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);
    void hideKeyboard();

    int tableViewNumberOfRows(SdkTableView* table) override;
    SdkTableViewCell* tableViewCellForRow(SdkTableView* table, int row) override;
    void tableViewDidSelectRow(SdkTableView* table, int row) override;

    const std::vector<std::string> qustions;
    bool showList = false;
    // Outlets, owned by the page's view.
    SdkLabel* name = nullptr;
    SdkLabel* titleText = nullptr;
    SdkScrollView* bgScrollView = nullptr;
    CustomTextField* qustion = nullptr;
    SdkButton* buttonQustion = nullptr;
    CustomTextField* answer = nullptr;
    CustomTextField* password = nullptr;
    SdkButton* bindButton = nullptr;
    // The list and its backdrop, made on the first opening.
    SdkTableView* tableView() const;
    SdkButton* bgBtn() const;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void closeList();
    void onBound(const nlohmann::json& reply, const SdkError* error);

    std::unique_ptr<SdkDropList> m_pList;
};
