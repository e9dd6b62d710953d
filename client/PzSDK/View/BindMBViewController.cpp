/*
 * Collects a security question, an answer and the account password, and sends them in one request.
 * loadView builds the views and sets the outlets, and viewDidLoad fills them, so it depends on
 * loadView having run. showList is the state shared by the arrow, the list's backdrop, the row
 * choice and the editing hooks, and qustionList is the one method that changes it. bind checks the
 * input and starts the request; onBound ends it with a toast and, on success, the delayed return.
 */
#include "BindMBViewController.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "AccountPageKit.h"
#include "CustomTextField.h"
#include "PzDataSimple.h"
#include "SdkAccountPages.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkDropList.h"
#include "SdkHelper.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScrollView.h"

// The order here is the row order of the drop-down list, and the first entry is also the question
// viewDidLoad puts in the field. The vector is const, so it can only be filled in this initializer
// list.
BindMBViewController::BindMBViewController()
    : qustions{u8"我的爱好是什么?",       u8"我就读的小学是什么?",   u8"我曾经的小学班主任是谁?",
               u8"我父亲的生日是哪天?",   u8"我最喜欢的动物是什么?", u8"我最难忘的一天是哪天?",
               u8"我最想要的东西是什么?", u8"我最重要的人是谁?"} {}

// Defined here, where SdkDropList.h is included, because the header only forward-declares
// SdkDropList and unique_ptr needs the complete type to delete it.
BindMBViewController::~BindMBViewController() = default;

void BindMBViewController::registerPage() {
    sdkRegisterPage("BindMBViewController",
                    [](const SdkPageArgs&) { return std::make_shared<BindMBViewController>(); });
}

SdkView* BindMBViewController::loadView() {
    using namespace account_page;
    Frame f = makeFrame(
        u8"设置密保", [this] { back(); }, [this] { quit(true); });
    titleText = f.heading;
    titleText->setOutlet("titleText");
    // Children of the scroll view are placed from its own top, which lies 38 below the page's: the
    // answer field at y 72 appears at 110 on the page while nothing is scrolled.
    bgScrollView = new SdkScrollView(SdkRect(0, 38, kWidth, kHeight - 38));
    bgScrollView->setOutlet("bgScrollView");
    bgScrollView->setContentSize(kWidth, kHeight - 38);
    f.view->addSubview(bgScrollView);
    addLabel(bgScrollView, SdkRect(16, 2, 50, 22), u8"帐号:", "nameCaption");
    name = addLabel(bgScrollView, SdkRect(66, 2, kWidth - 82, 22), std::string(), "name");
    name->setTextColor(0xFFFF8C00u);
    answer = addField(bgScrollView, SdkRect(16, 72, kWidth - 32, kFieldHeight), u8"答案:", "answer");
    password = addField(bgScrollView, SdkRect(16, 116, kWidth - 32, kFieldHeight), u8"密码:", "password", true);
    bindButton = addButton(bgScrollView, SdkRect(16, 170, kWidth - 32, 36), u8"绑定", "bindButton", [this] { bind(); });
    // The question field and its arrow go on top, so the list opening behind
    // the field lies over the fields below it.
    qustion = addField(bgScrollView, SdkRect(16, 28, kWidth - 32, kFieldHeight), std::string(), "qustion");
    qustion->setClearButtonMode(kSdkViewModeNever); // the arrow sits at its right end
    // The field ends at kWidth - 16, so a button 30 wide starting at kWidth - 46 shares its right
    // edge. It is added after the field to lie over it and take the press.
    buttonQustion = new SdkButton(SdkRect(kWidth - 16 - 30, 28, 30, kFieldHeight));
    buttonQustion->setImageNamed("arrow_down.png");
    buttonQustion->setOutlet("buttonQustion");
    buttonQustion->addAction([this](SdkButton*) { qustionList(); });
    bgScrollView->addSubview(buttonQustion);
    // The hook given with each field goes through closeList, not qustionList, because qustionList
    // toggles and would open a list that is closed.
    scrollWhileEditing(qustion, bgScrollView, 0, [this] { closeList(); });
    scrollWhileEditing(answer, bgScrollView, 50, [this] { closeList(); });
    scrollWhileEditing(password, bgScrollView, 100, [this] { closeList(); });
    qustion->setOnReturn([this](SdkTextField*) { answer->becomeFirstResponder(); });
    answer->setOnReturn([this](SdkTextField*) { password->becomeFirstResponder(); });
    password->setOnReturn([this](SdkTextField*) { hideKeyboard(); });
    return f.view;
}

void BindMBViewController::viewDidLoad() {
    // With a preset already in the field, bind has a question to send even if the player never
    // opens the list.
    qustion->setText(qustions.front());
    answer->setTitle(u8"答案:");
    password->setTitle(u8"密码:");
    name->setText(sdkShownAccount());
}

// Null until the list has been opened once, as is bgBtn, so callers must check the result.
SdkTableView* BindMBViewController::tableView() const {
    return m_pList ? m_pList->tableView() : nullptr;
}

SdkButton* BindMBViewController::bgBtn() const {
    return m_pList ? m_pList->backdrop() : nullptr;
}

// Works as a toggle. The first press finds showList false, sets it, turns the arrow up, makes the
// list and opens it; the second clears the flag, turns the arrow down and closes the list but
// keeps the object for the next opening. When closing, the flag is cleared before close(), so a
// nested closeList does nothing.
void BindMBViewController::qustionList() {
    if (showList) {
        showList = false;
        buttonQustion->setImageNamed("arrow_down.png");
        if (m_pList)
            m_pList->close();
        return;
    }
    showList = true;
    hideKeyboard();
    buttonQustion->setImageNamed("arrow_up.png");
    if (!m_pList) {
        // The page serves as both data source and delegate. It also owns the list, so the raw this
        // held by the list and its backdrop action relies on the list not being shared beyond the
        // page.
        m_pList.reset(new SdkDropList(this, this));
        m_pList->setBackdropAction([this] { tapBtn(); });
    }
    m_pList->open(qustion, kVisibleRows);
}

void BindMBViewController::tapBtn() {
    if (showList)
        qustionList();
}

void BindMBViewController::closeList() {
    if (showList)
        qustionList();
}

void BindMBViewController::hideKeyboard() {
    bgScrollView->setContentOffset(0, 0, true);
}

int BindMBViewController::tableViewNumberOfRows(SdkTableView*) {
    return static_cast<int>(qustions.size());
}

SdkTableViewCell* BindMBViewController::tableViewCellForRow(SdkTableView* table, int row) {
    SdkTableViewCell* cell = table->dequeueReusableCellWithIdentifier("cell");
    if (cell == nullptr)
        cell = new SdkTableViewCell(kSdkCellStyleSubtitle, "cell");
    // The text is set on new and reused cells alike, since a reused cell still carries the
    // question of the row it showed before. Row is used unchecked here and must lie in 0 to 7, the
    // range that follows from tableViewNumberOfRows.
    cell->textLabel()->setText(qustions[static_cast<size_t>(row)]);
    return cell;
}

// Choosing a row only copies its text into the field; no index is kept, and bind sends whatever
// the field holds then. The list closes even if the row is out of range.
void BindMBViewController::tableViewDidSelectRow(SdkTableView* table, int row) {
    table->deselectRowAtIndexPath(row, true);
    if (row >= 0 && row < static_cast<int>(qustions.size()))
        qustion->setText(qustions[static_cast<size_t>(row)]);
    closeList();
}

void BindMBViewController::bind() {
    const std::string given = answer->text();
    const unsigned bytes = unicodeLength(given);
    // Both limits are inclusive, in the units unicodeLength counts: 5 and 51 are refused, 6 and 50
    // pass. A refused answer ends here, before the password is looked at and before the wait sign
    // is shown.
    if (bytes < kMinAnswerBytes || bytes > kMaxAnswerBytes) {
        account_page::toast(u8"请输入密保答案,长度为6-50位", view());
        return;
    }
    const std::string secret = password->text();
    if (!checkPassword(secret)) {
        account_page::toast(u8"请输入密码,长度为6-20位", view());
        return;
    }
    account_page::showWait(view());
    // The reply goes on to onBound only if the hold still yields a page, and the local page
    // pointer keeps it alive for the length of that call. shared_from_this needs a page owned by a
    // shared_ptr, as the one made in registerPage is.
    const SdkPageHold hold(shared_from_this());
    NetManager::shareManager().bindMBWithQuestion(qustion->text(), given, secret,
                                                  [this, hold](const nlohmann::json& reply, const SdkError* error) {
                                                      if (std::shared_ptr<SdkViewController> page = hold.take())
                                                          onBound(reply, error);
                                                  });
}

void BindMBViewController::onBound(const nlohmann::json& reply, const SdkError* error) {
    // The wait sign goes first, ahead of the early returns, so that no outcome leaves it on the
    // screen.
    account_page::hideWait();
    if (error != nullptr) {
        PzDataSimple::sharedData().transmitOn(4042);
        account_page::toast(u8"密保绑定失败", view());
        return;
    }
    // A reply without "result" counts as a failure even when no error came with it; the player
    // sees the same toast, but transmitOn is called only for an error.
    if (!reply.is_object() || !reply.contains("result")) {
        account_page::toast(u8"密保绑定失败", view());
        return;
    }
    PzDataSimple::sharedData().transmitOn(4041);
    account_page::toast(u8"密保绑定成功", view());
    sdkAfter(
        kReturnSeconds,
        [this] {
            // The navigation controller is looked up when the delay ends, not when it starts,
            // because the page may have left the stack in between; then there is nothing to pop.
            if (SdkNavigationController* nav = navigationController())
                nav->popToRootViewControllerAnimated(true);
        },
        shared_from_this());
}

void BindMBViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void BindMBViewController::quit(bool bySender) {
    sdkQuitAccountCentre(bySender);
}
