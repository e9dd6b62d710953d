/*
 * Runs the payment page from opening to order. The page factory makes a fresh shared page and
 * fills in the order data; loading the view asks for the payment profile, and the reply either
 * builds the tabs and the grid or shows the no-connection line. The selected tab's item, together
 * with mode, decides what the grid holds and how a payment is made, while inputFromKey decides
 * whether typing or a chosen amount counts. chargeHandler checks the input and asks NetManager for
 * the order, whose reply returns through the hand-off set in registerPage.
 */
#include "ChargeCenterViewController.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Account.h"
#include "ChargeButtonCell.h"
#include "ChargeCell.h"
#include "ChargeChannels.h"
#include "ChargeInfoCell.h"
#include "ChargeMethod.h"
#include "ChargeProfileItem.h"
#include "ChargeTextfieldCell.h"
#include "ChargeYeePay.h"
#include "CustomTextField.h"
#include "EditBoxPrompt.h"
#include "HelpReusableView.h"
#include "PayHelpCache.h"
#include "PayHelpViewController.h"
#include "PzDataSimple.h"
#include "PzSDK.h"
#include "SdkAlert.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "TitleReusableView.h"
#include "app_os.h"

namespace ChargeCenterViewController_cpp {

// Held for the process: the page outlives a close (the next opening replaces
// it) and must not go at exit after the statics its views use.
std::shared_ptr<ChargeCenterViewController>& shared() {
    static auto* page = new std::shared_ptr<ChargeCenterViewController>();
    return *page;
}

// What a section of the grid holds, by mode and channel.
enum class Part { Amounts, Fields, Button, Info, None };

// The one table of the grid's layout, which the counts, cells and sizes go by. Mode 0 has the same
// three parts for every channel; otherwise a card channel has a Fields section between Info and
// Button, so section 1 means different things on different tabs. sectionCount() has to agree with
// it.
Part partOf(int mode, bool card, int section) {
    if (mode == 0) {
        return section == 0 ? Part::Amounts : section == 1 ? Part::Fields : section == 2 ? Part::Button : Part::None;
    }
    if (card) {
        return section == 0 ? Part::Info : section == 1 ? Part::Fields : section == 2 ? Part::Button : Part::None;
    }
    return section == 0 ? Part::Info : section == 1 ? Part::Button : Part::None;
}

void record(int action) {
    PzDataSimple::sharedData().transmitOn(action);
}

void alert(const char* title, const std::string& message, const char* button) {
    SdkAlert a;
    a.title = title;
    a.message = message;
    a.buttons.push_back(button);
    sdkShowAlert(a);
}

// A sent amount from a text as the player or the profile gives it: leading
// blanks, a sign and the leading digits, saturated to the 32-bit range; 0
// when there are no digits.
int amountValue(const std::string& text) {
    // " -12abc" gives -12, "6.50" gives 6 and "abc" gives 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at every digit keeps v * 10 far inside 64 bits however long the text is. The cap
        // is one above INT32_MAX so that -2147483648 can still be reached after the sign is
        // applied.
        v = std::min<int64_t>(v * 10 + (text[i] - '0'), int64_t(INT32_MAX) + 1);
    }
    v = negative ? -v : v;
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// "%0.2f元" of the fixed price.
std::string priceLabel(float price) {
    // Room for the largest float, which has 39 digits before the point. A price of 6 gives
    // "6.00元".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0.2f", static_cast<double>(price));
    return std::string(buf) + u8"元";
}

// The tab statistics by position; none past the fourth tab.
int tabAction(int index) {
    static const int actions[] = {2010, 2050, 2040, 2020};
    return index >= 0 && index < 4 ? actions[index] : 0;
}

// The centre's own no-connection view: a line saying the payment service
// could not be reached.
SdkView* makeNotNetView() {
    auto* v = new SdkView(SdkRect(0, 0, 240, 60));
    v->setOutlet("notNetView");
    auto* label = new SdkLabel(SdkRect(0, 0, 240, 60));
    label->setAlignment(kSdkAlignCenter);
    label->setFontSize(15);
    label->setTextColor(0xFF666666u);
    label->setText(u8"无法连接支付服务，请稍后再试");
    v->addSubview(label);
    v->setHidden(true);
    return v;
}

} // namespace ChargeCenterViewController_cpp

using ChargeCenterViewController_cpp::Part;

ChargeCenterViewController::ChargeCenterViewController() = default;

// The grid and the menu hold plain pointers to this page as their data source and delegate.
// Clearing them keeps a view that outlives the page from calling into it.
ChargeCenterViewController::~ChargeCenterViewController() {
    if (collectionView != nullptr) {
        collectionView->setDataSource(nullptr);
        collectionView->setDelegate(nullptr);
    }
    if (payMethodMenu != nullptr) {
        payMethodMenu->setDataSource(nullptr);
        payMethodMenu->setDelegate(nullptr);
    }
}

std::shared_ptr<ChargeCenterViewController> ChargeCenterViewController::shareInstance() {
    std::shared_ptr<ChargeCenterViewController>& page = ChargeCenterViewController_cpp::shared();
    if (page == nullptr) {
        page = std::make_shared<ChargeCenterViewController>();
    }
    return page;
}

// Gives up only the shared reference: a page held elsewhere lives on, but order replies no longer
// reach it.
void ChargeCenterViewController::unInit() {
    ChargeCenterViewController_cpp::shared().reset();
}

void ChargeCenterViewController::registerPage() {
    sdkRegisterPage("ChargeCenterViewController", [](const SdkPageArgs& args) -> std::shared_ptr<SdkViewController> {
        // Dropping the old page first makes every opening start without the last one's profile,
        // tabs and views. The mode and the order data are then set before the page is returned, so
        // they are in place when its view loads.
        unInit();
        std::shared_ptr<ChargeCenterViewController> page = shareInstance();
        if (args.mode == 1) {
            page->initWithMode(1);
        }
        page->setServerId(args.serverId);
        page->setExtraInfo(args.extraInfo);
        page->setPrice(args.price);
        page->setDesc(args.desc);
        page->setBlock(args.completion);
        return page;
    });
    // An order reply goes to the channel of the page shown then.
    NetManager::setOrderHandOff([](const std::string& orderId, const nlohmann::json& info) {
        // Looked up when the reply comes rather than captured at registration. The copies of the
        // page and its channel keep both alive through showPayWithOrder, even if the shared page
        // is replaced meanwhile.
        std::shared_ptr<ChargeCenterViewController> page = ChargeCenterViewController_cpp::shared();
        if (page == nullptr || page->item == nullptr || page->item->payMethod == nullptr) {
            appLog("sdk: an order reply came with no payment centre channel to take it");
            return;
        }
        std::shared_ptr<ChargeMethod> method = page->item->payMethod;
        method->showPayWithOrder(orderId, page.get(), info);
    });
}

void ChargeCenterViewController::initWithMode(int newMode) {
    mode = newMode;
}

SdkView* ChargeCenterViewController::loadView() {
    SdkView* v = new SdkView(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    v->setBackgroundColor(0xFFFFFFFFu);
    // Made hidden along with the view, so showNotNetView can rely on it whenever the profile reply
    // arrives.
    notNetView = ChargeCenterViewController_cpp::makeNotNetView();
    v->addSubview(notNetView);
    return v;
}

void ChargeCenterViewController::viewDidLoad() {
    setTitle(u8"岚舟支付中心");
    initView();
    request();
}

void ChargeCenterViewController::initView() {
    SdkNavigationController* nav = navigationController();
    // Without a navigation controller there is no bar to dress; the page still loads and asks for
    // its profile.
    if (nav == nullptr) {
        return;
    }
    nav->setLeftBarButton(SdkBarButton::picture("c_back.png", "c_back_s.png", 32, 32, [this] { back(); }));
    nav->setRightBarButton(SdkBarButton::picture("c_info.png", "c_info_s.png", 32, 32, [this] { info(); }));
    nav->setBarTintColor(0xFFFFFFFFu);
    nav->setBarTitleColor(0xFF000000u);
}

void ChargeCenterViewController::viewDidAppear(bool animated) {
    (void)animated;
    PzSDK::hideFloatView();
}

void ChargeCenterViewController::back() {
    ChargeCenterViewController_cpp::record(2106);
    // Whatever was under way: no wait mark outlives the page.
    SdkScreen::shared().hideActivityToast();
    dismissViewControllerAnimated(true);
    PzSDK::shareInstance().close(2);
}

void ChargeCenterViewController::info() {
    ChargeCenterViewController_cpp::record(2004);
    if (SdkNavigationController* nav = navigationController()) {
        nav->pushViewController(std::make_shared<PayHelpViewController>(), true);
    }
}

void ChargeCenterViewController::request() {
    SdkScreen::shared().showActivityToast("", view());
    profileFlag = 0;
    // The reply may come after the page has been replaced. A weak reference lets the page go in
    // the meantime, and the callback then does nothing. shared_from_this() needs the page to be
    // owned by a shared_ptr, as shareInstance() makes it.
    std::weak_ptr<SdkViewController> weak = shared_from_this();
    NetManager::shareManager().payProfileWithBlock([weak](const nlohmann::json& result, const SdkError* error) {
        auto page = std::static_pointer_cast<ChargeCenterViewController>(weak.lock());
        if (page == nullptr) {
            return;
        }
        if (result.is_object() && result.contains("result")) {
            page->proInfo = result["result"];
        }
        // From the 0 set before the request, a reply without an error gives 1 and a failed one
        // gives -1. profileSuccess runs for both, despite its name, and tells them apart by this
        // value.
        page->profileFlag += error == nullptr ? 1 : -1;
        page->profileSuccess();
    });
    pay_help_cache::refresh();
}

void ChargeCenterViewController::profileSuccess() {
    if (profileFlag == 1) {
        initProfileItem();
    } else {
        showNotNetView();
    }
    // Taken down on both outcomes, after the page has its new content; request() put it up.
    SdkScreen::shared().hideActivityToast();
}

void ChargeCenterViewController::showNotNetView() {
    SdkView* v = view();
    // Centred on showing rather than on creation, so it goes by the size the page has at that
    // moment.
    notNetView->setCenter(v->frame().w / 2, v->frame().h / 2);
    notNetView->setHidden(false);
    v->bringSubviewToFront(notNetView);
}

std::vector<std::shared_ptr<ChargeMethod>> ChargeCenterViewController::supperPayMethod() const {
    return chargeSupportedMethods();
}

void ChargeCenterViewController::initProfileItem() {
    // Works out from the profile and the channels this client supports what the tabs will offer. A
    // reply that came without an error but offers nothing usable ends at the same notice as a
    // failed one.
    chargeOfferedItems(proInfo, supperPayMethod(), profileItems, showPayMethod);
    if (showPayMethod.empty()) {
        appLog("sdk: the payment profile offers no channel this client supports");
        showNotNetView();
        return;
    }
    // Has to be set before initPayUI: without an item the grid reports no sections, and there
    // would be no default amount to select.
    item = showPayMethod.front();
    initPayUI();
}

void ChargeCenterViewController::initPayUI() {
    SdkView* v = view();
    const float w = v->frame().w, top = kTop;
    m_pTabBackground = new SdkImageView(SdkRect(0, top, w, kTabHeight), "c_pay_bg.png");
    v->addSubview(m_pTabBackground);
    // The tab strip leaves room at the right for the extra button when there is one, and otherwise
    // takes the full width.
    const float more = moreButton != nullptr ? moreButton->frame().w : 0;
    payMethodMenu = new SdkHorizMenu(SdkRect(0, top, w - more, kTabHeight));
    payMethodMenu->setOutlet("payMethodMenu");
    payMethodMenu->setDataSource(this);
    payMethodMenu->setDelegate(this);
    v->addSubview(payMethodMenu);
    payMethodMenu->reloadData();
    payMethodMenu->setSelectedIndex(0, false);
    if (moreButton != nullptr) {
        const SdkRect f = moreButton->frame();
        moreButton->setFrame(SdkRect(w - f.w, top, f.w, f.h));
    }

    SdkCollectionViewFlowLayout layout;
    layout.sectionInset = SdkEdgeInsets(10, 10, 10, 10);
    layout.minimumInteritemSpacing = 11;
    layout.minimumLineSpacing = 11;
    const float gridTop = top + kTabHeight;
    collectionView = new SdkCollectionView(SdkRect(0, gridTop, w, v->frame().h - gridTop), layout);
    collectionView->setOutlet("collectionView");
    collectionView->setBackgroundColor(0xFFFFFFFFu);
    collectionView->setDataSource(this);
    collectionView->setDelegate(this);
    // The cells are fetched by these names, so they have to be registered before the grid first
    // loads. The default amount is selected last, once the grid has items to select.
    registerGridViews();
    v->addSubview(collectionView);
    collectionView->reloadData();
    setDefaultValue();
}

void ChargeCenterViewController::registerGridViews() {
    collectionView->registerCell("cell", [](const SdkRect& f) { return new ChargeCell(f); });
    // The card's password has cells of its own, masked as the login's password
    // is: a field once masked stays so, so no other field may reuse its cell.
    for (const bool secure : {false, true}) {
        collectionView->registerCell(secure ? "passwordCell" : "textfieldCell", [this, secure](const SdkRect& f) {
            auto* cell = new ChargeTextfieldCell(f);
            if (secure)
                cell->textField()->setSecureTextEntry(true);
            // The handlers are attached where the cell is made, not where it is filled, so a
            // reused cell does not gather them again.
            cell->textField()->setShouldBeginEditing(
                [this](SdkTextField* field) { return textFieldShouldBeginEditing(field); });
            cell->textField()->setOnReturn([this](SdkTextField* field) { textFieldShouldReturn(field); });
            cell->textField()->setOnEndEditing([this](SdkTextField* field) { textFieldDidEndEditing(field); });
            return cell;
        });
    }
    collectionView->registerCell("buttonCell", [this](const SdkRect& f) {
        auto* cell = new ChargeButtonCell(f);
        // Added once per cell made. Adding it in cellForItemAtIndexPath would stack another action
        // at each reuse, and one tap could then start several payments.
        cell->button()->addAction([this](SdkButton*) { chargeHandler(); });
        return cell;
    });
    collectionView->registerCell("infoCell", [](const SdkRect& f) { return new ChargeInfoCell(f); });
    collectionView->registerSupplementaryView(kSdkCollectionElementKindSectionHeader, "titleReuse",
                                              [](const SdkRect& f) { return new TitleReusableView(f); });
    collectionView->registerSupplementaryView(kSdkCollectionElementKindSectionFooter, "helpReuse",
                                              [this](const SdkRect& f) {
                                                  auto* footer = new HelpReusableView(f);
                                                  footer->button()->addAction([this](SdkButton*) { payHelp(); });
                                                  return footer;
                                              });
}

bool ChargeCenterViewController::isCardChannel() const {
    return item != nullptr && item->identifier == kChargeCardMethodId;
}

int ChargeCenterViewController::sectionCount() const {
    // Must match partOf: three parts in mode 0 and for a card, two for any other channel at a
    // fixed price.
    return mode == 0 || isCardChannel() ? 3 : 2;
}

SdkTextField* ChargeCenterViewController::fieldAt(int row) const {
    if (collectionView == nullptr) {
        return nullptr;
    }
    // The fields are in section 1 when there are any. For a fixed price on a channel other than
    // the card, section 1 is the button; the checked cast turns that, like a missing cell, into
    // null, so callers have to test the result.
    auto* cell = dynamic_cast<ChargeTextfieldCell*>(collectionView->cellForItemAtIndexPath(SdkIndexPath(1, row)));
    return cell != nullptr ? cell->textField() : nullptr;
}

// Selects the amount whose text equals the profile's default, or the first one if none does. With
// values "10", "30", "50" a default of "30" selects index 1, and "20" selects index 0. A fixed
// price has no amounts, so nothing is selected then.
void ChargeCenterViewController::setDefaultValue() {
    if (item == nullptr || mode != 0 || collectionView == nullptr || item->values.empty()) {
        return;
    }
    int index = 0;
    for (size_t i = 0; i < item->values.size(); ++i) {
        if (item->values[i] == item->defaultValue) {
            index = static_cast<int>(i);
            break;
        }
    }
    collectionView->selectItemAtIndexPath(SdkIndexPath(0, index), true, kSdkScrollPositionTop);
}

// ---- the grid ----

int ChargeCenterViewController::numberOfSectionsInCollectionView(SdkCollectionView*) {
    return item != nullptr ? sectionCount() : 0;
}

int ChargeCenterViewController::numberOfItemsInSection(SdkCollectionView*, int section) {
    switch (ChargeCenterViewController_cpp::partOf(mode, isCardChannel(), section)) {
    case Part::Amounts:
        return item != nullptr ? static_cast<int>(item->values.size()) : 0;
    case Part::Fields:
        // Card number and password for a card, one free amount otherwise.
        return isCardChannel() ? 2 : 1;
    case Part::Button:
    case Part::Info:
        return 1;
    case Part::None:
        break;
    }
    return 0;
}

SdkCollectionViewCell* ChargeCenterViewController::cellForItemAtIndexPath(SdkCollectionView* grid,
                                                                          const SdkIndexPath& path) {
    switch (ChargeCenterViewController_cpp::partOf(mode, isCardChannel(), path.section)) {
    case Part::Amounts: {
        auto* cell = static_cast<ChargeCell*>(grid->dequeueReusableCell("cell", path));
        if (cell != nullptr && item != nullptr && path.item < static_cast<int>(item->values.size())) {
            cell->titleLabel()->setText(item->values[static_cast<size_t>(path.item)] + u8"元");
        }
        return cell;
    }
    case Part::Fields: {
        const bool password = isCardChannel() && path.item == 1;
        auto* cell = static_cast<ChargeTextfieldCell*>(
            grid->dequeueReusableCell(password ? "passwordCell" : "textfieldCell", path));
        if (cell == nullptr) {
            return nullptr;
        }
        CustomTextField* field = cell->textField();
        if (isCardChannel()) {
            field->setTitle(path.item == 0 ? u8"卡号:" : u8"密码:");
            field->setPlaceholder(path.item == 0 ? u8"请输入充值卡号" : u8"请输入充值卡密码");
        } else {
            field->setTitle(u8"其他金额:");
            field->setPlaceholder(u8"请输入金额");
        }
        // A reused cell may still hold what was typed under another tab, so each filling starts it
        // empty. A reload of the grid therefore discards typed input.
        field->setText(std::string());
        return cell;
    }
    case Part::Button: {
        auto* cell = static_cast<ChargeButtonCell*>(grid->dequeueReusableCell("buttonCell", path));
        if (cell != nullptr) {
            cell->button()->setTitle(u8"立即充值");
        }
        return cell;
    }
    case Part::Info: {
        auto* cell = static_cast<ChargeInfoCell*>(grid->dequeueReusableCell("infoCell", path));
        if (cell != nullptr) {
            cell->product()->setText(desc);
            cell->price()->setText(ChargeCenterViewController_cpp::priceLabel(price));
        }
        return cell;
    }
    case Part::None:
        break;
    }
    return nullptr;
}

SdkCollectionReusableView* ChargeCenterViewController::viewForSupplementaryElementOfKind(SdkCollectionView* grid,
                                                                                         const std::string& kind,
                                                                                         const SdkIndexPath& path) {
    if (kind == kSdkCollectionElementKindSectionHeader) {
        auto* header =
            static_cast<TitleReusableView*>(grid->dequeueReusableSupplementaryView(kind, "titleReuse", path));
        if (header != nullptr) {
            std::shared_ptr<UserInfo> user = NetManager::shareManager().userLogin;
            // The phone number goes first and the nickname serves when there is none. With no user
            // logged in the title begins at the comma.
            const std::string who = user == nullptr        ? std::string()
                                    : !user->phone.empty() ? user->phone
                                                           : user->nickname;
            header->title()->setText(who + u8",请选择对应面额");
        }
        return header;
    }
    return grid->dequeueReusableSupplementaryView(kind, "helpReuse", path);
}

SdkSize ChargeCenterViewController::sizeForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) {
    // The section insets take 10 points on each side, and 2 more are left spare: a 320-point grid
    // gives rows 298 wide.
    const float wide = grid->frame().w - 22;
    if (mode == 0) {
        return path.section == 0 ? SdkSize(66, 36) : SdkSize(wide, 30);
    }
    switch (ChargeCenterViewController_cpp::partOf(mode, isCardChannel(), path.section)) {
    case Part::Info:
        return SdkSize(wide, kInfoHeight);
    case Part::Fields:
        return SdkSize(wide, kFieldHeight);
    default:
        return SdkSize(wide, kFixedButtonHeight);
    }
}

float ChargeCenterViewController::minimumLineSpacingForSectionAtIndex(SdkCollectionView*, int section) {
    return section == 0 ? 6 : 0;
}

SdkSize ChargeCenterViewController::referenceSizeForHeaderInSection(SdkCollectionView* grid, int section) {
    // Only the grid of amounts carries the title that asks for a choice; a fixed price leaves
    // nothing to choose.
    return mode == 0 && section == 0 ? SdkSize(grid->frame().w, 30) : SdkSize();
}

SdkSize ChargeCenterViewController::referenceSizeForFooterInSection(SdkCollectionView* grid, int section) {
    return section == lastSection() ? SdkSize(grid->frame().w, 30) : SdkSize();
}

void ChargeCenterViewController::didSelectItemAtIndexPath(SdkCollectionView*, const SdkIndexPath& path) {
    if (mode == 1 || path.section != 0) {
        return;
    }
    ChargeCenterViewController_cpp::record(2009);
    inputFromKey = false;
    // getPrice prefers typed text to a chosen amount, so the field has to be emptied for the new
    // choice to count. The field can be null, and the choice stands without it.
    SdkTextField* field = fieldAt(0);
    if (field != nullptr) {
        field->setText(std::string());
    }
    moveViewTo(0);
    if (field != nullptr) {
        field->resignFirstResponder();
    }
}

// ---- the tabs ----

int ChargeCenterViewController::numberOfItemsForMenu(SdkHorizMenu*) {
    return static_cast<int>(showPayMethod.size());
}

std::string ChargeCenterViewController::titleForItemAtIndex(SdkHorizMenu*, int index) {
    return index >= 0 && index < static_cast<int>(showPayMethod.size())
               ? showPayMethod[static_cast<size_t>(index)]->name
               : std::string();
}

void ChargeCenterViewController::horizMenuItemSelectedAtIndex(SdkHorizMenu*, int index) {
    if (index < 0 || index >= static_cast<int>(showPayMethod.size())) {
        return;
    }
    // Positions past the fourth tab give 0, which means nothing is recorded; the tab itself still
    // changes.
    if (const int action = ChargeCenterViewController_cpp::tabAction(index)) {
        ChargeCenterViewController_cpp::record(action);
    }
    // Switched before the reload, because the number of sections, their parts and the amounts are
    // all read from item.
    item = showPayMethod[static_cast<size_t>(index)];
    // The new tab's field starts empty under its preselected amount, which is
    // what a payment then takes (as after choosing an amount).
    inputFromKey = false;
    collectionView->reloadData();
    setDefaultValue();
}

// ---- typing ----

void ChargeCenterViewController::moveViewTo(float y) {
    SdkView* v = view();
    const SdkRect f = v->frame();
    // Skips the animation when the page is already there, so the several callers that send it back
    // to 0 need not check first.
    if (f.y != y) {
        sdkAnimate(0.3f, [v, f, y] { v->setFrame(SdkRect(f.x, y, f.w, f.h)); });
    }
}

bool ChargeCenterViewController::textFieldShouldBeginEditing(SdkTextField*) {
    if (collectionView != nullptr && mode == 0) {
        // Typing replaces the chosen amount, so the selection is cleared to show that it no longer
        // counts. At a fixed price there are no amounts to clear.
        for (const SdkIndexPath& p : collectionView->indexPathsForSelectedItems()) {
            if (p.section == 0) {
                collectionView->deselectItemAtIndexPath(p, false);
            }
        }
    }
    // From here an empty field means that no amount was given; getPrice no longer falls back to
    // the grid.
    inputFromKey = true;
    if (view()->frame().y == 0) {
        // Up 43 points for each started row of six amounts, and 20 more.
        const int n = item != nullptr ? static_cast<int>(item->values.size()) : 0;
        // Dividing by a negative number makes floor round away from zero, which counts a started
        // row as a whole one. Six amounts give -1 * 43 - 20 = -63, seven give -2 * 43 - 20 = -106,
        // and none gives -20. The test for y == 0 above keeps a page that is already raised from
        // moving again.
        moveViewTo(static_cast<float>(std::floor(n / -6.0) * 43 - 20));
    }
    return true;
}

bool ChargeCenterViewController::textFieldShouldReturn(SdkTextField* field) {
    // Return on the card number leads on to the password; on any other field it ends the typing
    // and lowers the page.
    if (isCardChannel() && field == fieldAt(0)) {
        // The next prompt opens once this one has closed.
        m_bFocusMoving = true;
        std::weak_ptr<SdkViewController> weak = shared_from_this();
        sdkAfter(0, [weak] {
            auto page = std::static_pointer_cast<ChargeCenterViewController>(weak.lock());
            if (page != nullptr) {
                page->m_bFocusMoving = false;
                if (SdkTextField* password = page->fieldAt(1)) {
                    password->becomeFirstResponder();
                }
            }
        });
        return true;
    }
    moveViewTo(0);
    if (field != nullptr) {
        field->resignFirstResponder();
    }
    return true;
}

void ChargeCenterViewController::textFieldDidEndEditing(SdkTextField*) {
    // Looked at on the next frame, whichever of the end and the return is told
    // first: a return that moves the focus on keeps the page up.
    std::weak_ptr<SdkViewController> weak = shared_from_this();
    sdkAfter(0, [weak] {
        auto page = std::static_pointer_cast<ChargeCenterViewController>(weak.lock());
        // Either order of the two delayed calls is covered. If this one runs first, m_bFocusMoving
        // is still set; if the focus call ran first, it has cleared the flag, but the password's
        // prompt is open by then. The page goes down only when neither holds.
        if (page != nullptr && !page->m_bFocusMoving && tessel::EditBoxPrompt::openPrompt() == nullptr) {
            page->moveViewTo(0);
        }
    });
}

// ---- paying ----

std::string ChargeCenterViewController::paymethod() const {
    // For a card the method text is built from the number and the password, and is empty when
    // either field cannot be found. chargeHandler takes an empty text as input to be corrected.
    // Other channels send their identifier alone.
    if (isCardChannel()) {
        SdkTextField* card = fieldAt(0);
        SdkTextField* pwd = fieldAt(1);
        return card != nullptr && pwd != nullptr ? ChargeYeePay::paymenthodWithCard(card->text(), pwd->text())
                                                 : std::string();
    }
    return item != nullptr ? item->identifier : std::string();
}

void ChargeCenterViewController::showPriceAlert() {
    ChargeCenterViewController_cpp::alert(u8"提示", u8"请确认您的金额", u8"重新输入");
    // chargeHandler has the wait mark up while the amount is checked, so a refusal has to take it
    // down here; the callers simply return.
    SdkScreen::shared().hideActivityToast();
}

// Gives a whole amount of at least 1, or 0 after the alert has already been shown, so a caller
// seeing 0 only has to stop.
int ChargeCenterViewController::getPrice() {
    if (mode == 1) {
        // Written as a negated comparison so that NaN is refused as well; 0.5 is refused too.
        if (!(price >= 1)) {
            showPriceAlert();
            return 0;
        }
        // As a float INT32_MAX becomes 2147483648, one more than an int can hold. Prices from
        // there up are capped before the cast, which would be undefined for them.
        return price >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int>(price);
    }
    SdkTextField* field = fieldAt(0);
    const std::string typed = field != nullptr ? field->text() : std::string();
    int amount = 0;
    // Typed text wins, so "30" gives 30 whatever is selected. A field that was entered and left
    // empty gives 0 and so the alert. Only when the player has not typed since the last choice do
    // the grid's amounts count.
    if (!typed.empty()) {
        amount = ChargeCenterViewController_cpp::amountValue(typed);
    } else if (inputFromKey) {
        amount = 0;
    } else {
        std::vector<SdkIndexPath> chosen = collectionView->indexPathsForSelectedItems();
        const int index = chosen.empty() ? 0 : chosen.back().item;
        // Guards against an empty list of amounts, where index 0 is already out of range; the
        // amount then stays 0 and is refused below.
        if (item != nullptr && index < static_cast<int>(item->values.size())) {
            amount = ChargeCenterViewController_cpp::amountValue(item->values[static_cast<size_t>(index)]);
        }
    }
    if (amount < 1) {
        showPriceAlert();
        return 0;
    }
    return amount;
}

void ChargeCenterViewController::chargeHandler() {
    if (item == nullptr) {
        return;
    }
    ChargeCenterViewController_cpp::record(2002);
    // Up before any check, so every way out of this method has to take it down, directly or
    // through showPriceAlert.
    SdkScreen::shared().showActivityToast("", view());
    const std::string method = paymethod();
    if (isCardChannel()) {
        if (method.empty()) {
            ChargeCenterViewController_cpp::alert(u8"提示", u8"请输入正确的卡号和密码", u8"重新输入");
            SdkScreen::shared().hideActivityToast();
            return;
        }
        int amount = 0;
        // In mode 0 getPrice would read field 0 as an amount, but for a card that field holds the
        // card number, so the amount comes from the grid's values. At a fixed price getPrice does
        // not touch the fields and can be used.
        if (mode == 0) {
            std::vector<SdkIndexPath> chosen = collectionView->indexPathsForSelectedItems();
            const int index = chosen.empty() ? 0 : chosen.back().item;
            if (index < static_cast<int>(item->values.size())) {
                amount = ChargeCenterViewController_cpp::amountValue(item->values[static_cast<size_t>(index)]);
            }
            if (amount < 1) {
                showPriceAlert();
                return;
            }
        } else if ((amount = getPrice()) == 0) {
            return;
        }
        // Both fields can be used without a check here: paymethod() gives a text only when it has
        // found them, and nothing in between reloads the grid.
        NetManager::shareManager().createPaymentsWithServerid(serverId, static_cast<float>(amount), desc, extraInfo,
                                                              method, fieldAt(0)->text(), fieldAt(1)->text(), block);
        sdkShowToast(u8"充值请求已提交，请耐心等待充值结果", view());
        SdkScreen::shared().hideActivityToast();
        return;
    }
    // Read after the card branch has returned, so field 0 can only be the free amount here.
    const int amount = getPrice();
    if (amount == 0) {
        return;
    }
    NetManager::shareManager().createPaymentsWithServerid(serverId, static_cast<float>(amount), desc, extraInfo, method,
                                                          block);
    SdkScreen::shared().hideActivityToast();
}

void ChargeCenterViewController::payHelp() {
    ChargeCenterViewController_cpp::record(2005);
    // The notes come from the selected channel's own desc; an item without a channel gives an
    // alert with an empty message.
    const std::string notes = item != nullptr && item->payMethod != nullptr ? item->payMethod->desc : std::string();
    ChargeCenterViewController_cpp::alert(u8"充值说明", notes, u8"确定");
}
