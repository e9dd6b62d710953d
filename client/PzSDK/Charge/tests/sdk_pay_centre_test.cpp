// The payment centre over the real client, opened through the facade against
// the publisher stand-in with the player logged in through the HTTP API: its
// tabs and sections by mode and channel, the keyboard lift, the card and
// amount checks with the orders they send, the failure view and the
// statistics. A process a case, one stand-in a process; the stand-in's replies
// run on the ticks that take them, so the test clock moves only by ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChargeButtonCell.h"
#include "ChargeCell.h"
#include "ChargeCenterViewController.h"
#include "ChargeInfoCell.h"
#include "ChargeMethod.h"
#include "ChargeProfileItem.h"
#include "ChargeTextfieldCell.h"
#include "CustomTextField.h"
#include "EditBoxPrompt.h"
#include "HelpReusableView.h"
#include "NetManager.h"
#include "PayHelpCache.h"
#include "PublisherStandin.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "TitleReusableView.h"
#include "app_render.h"
#include "gl_draw_tap.h"

namespace sdk_pay_centre_test {

using nlohmann::json;
using pzsdk_testing::PublisherStandin;
using pzsdk_testing::StandinRequest;

// Stands in for the game as the facade's delegate. It says it handles the close call and counts
// those calls, so a case can check that closing the page reports exactly once.
class ClosedCounter : public PayBackDelegate {
public:
    bool answersClosePayView() const override { return true; }
    void ClosePayView() override { ++closed; }
    int closed = 0;
};

// A profile entry of the stand-in.
json entry(const char* name, int id, std::vector<int> values, const char* defaultValue) {
    // Builds one channel as the profile reply carries it. The amounts go out as numbers, while the
    // default and the maximum go out as strings, so a default such as "99" can name an amount
    // missing from the list. The supported values repeat the list.
    return json{
        {"name", name},       {"identifier", id},         {"list_values", values}, {"default_value", defaultValue},
        {"max_value", "500"}, {"support_values", values}, {"codes", json::array()}};
}

// Holds what the cases share. One case opens the centre many times, so anything counted per row
// (closings, order replies, reports) gets a fresh counter or a new starting index in freshRow, and
// anything that belongs to a page is looked up through page() when it is needed.
class SdkPayCentre : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start()) << harness.error();
        // The checks read view frames, label texts and the drawn items of a frame, so no pixels
        // are needed.
        harness.setPixels(false);
        ASSERT_TRUE(standin().running());
        pzsdk_testing::pointSdkSettingsAt(standin());
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        ChargeCenterViewController::registerPage();
    }
    void TearDown() override {
        SdkScreen::resetForTesting();
        ChargeCenterViewController::unInit();
        PzSDK::resetForTesting();
    }

    // The same instance serves each row of a case, so its request lists keep growing until
    // freshRow resets it.
    PublisherStandin& standin() { return PublisherStandin::shared(); }

    // A fresh row: the stand-in with the player (a phone or none) and the
    // profile, the player logged in, nothing shown.
    void freshRow(const json& profile, const std::string& phone = "13912345678") {
        SdkScreen::resetForTesting();
        sdkDropAnimationsForTesting();
        ChargeCenterViewController::unInit();
        PzSDK::resetForTesting();
        settleUntil([] { return false; }, 100); // what the last row still had in flight
        ASSERT_TRUE(standin().reset());
        // The phone decides the header of the amounts: with an empty one the page greets the
        // player by name, hero01.
        ASSERT_TRUE(standin().addUser({"hero01", "secret1", phone, "", ""}));
        if (!profile.is_null()) {
            ASSERT_TRUE(standin().setSwitch(json{{"payment_profile", profile}}.dump()));
        }
        NetManager::resetForTesting();
        // The flag is set before the error is checked, because a failed ASSERT leaves the callback
        // at once. A refused login then ends the wait below straight away, and the recorded
        // failure still stops the caller through ASSERT_NO_FATAL_FAILURE.
        bool done = false;
        NetManager::shareManager().loginWithName("hero01", "secret1", "0", [&](const json&, const SdkError* error) {
            done = true;
            ASSERT_EQ(error, nullptr);
        });
        ASSERT_TRUE(settleUntil([&] { return done; }));
        // The login's own reports, so none lands among the row's.
        ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo("/ios/device_info").empty(); }));
        ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo("/track/active").empty(); }));
        baseReports = standin().requestsTo("/stat/report").size();
        delegate = std::make_shared<ClosedCounter>();
        PzSDK::shareInstance().delegate = delegate;
        // A new counter, not the old one set to zero: a completion left from an earlier row still
        // holds the earlier counter, so a late reply cannot count for this row.
        orderReplies = std::make_shared<int>(0);
    }

    // Opens the centre as the facade does and waits for the profile's answer.
    void open(int mode, float price = 0, const std::string& desc = std::string(), bool waitForProfile = true) {
        // The completion owns a copy of the pointer, so the counter outlives both the row and the
        // fixture's member. It ignores its arguments and therefore counts failed orders as well as
        // accepted ones.
        std::shared_ptr<int> replies = orderReplies;
        SdkCompletion block = [replies](const json&, const SdkError*) { ++*replies; };
        // Mode 0 is the free amount, whose call takes neither price nor product, so both arguments
        // are dropped here. Any other mode opens the fixed price page.
        if (mode == 0) {
            PzSDK::showChargeViewWithServerId("s1", "zoneid=3&uin=2048", block);
        } else {
            PzSDK::showChargeViewWithServerId("s1", "zoneid=3&uin=2048", price, desc, block);
        }
        // The facade must have made the page by the time its call returns; the profile's answer
        // comes later.
        ASSERT_NE(page(), nullptr);
        rest(); // the page's slide
        // The flag stays 0 until the profile's request has ended, and leaves 0 on a failure too,
        // so the same wait serves the failure cases. Passing false returns while the request is
        // still pending.
        if (waitForProfile) {
            ASSERT_TRUE(settleUntil([&] { return page()->profileFlag != 0; }));
            rest(); // the default amount's scroll
        }
    }

    // Frames enough for the page's animations (0.3 s) to run out.
    void rest() { harness.tick(30); }

    // Asks the facade each time, since freshRow drops the old page. The result is null when the
    // facade holds no centre, and it is a plain pointer that must not be kept over a freshRow.
    ChargeCenterViewController* page() {
        return dynamic_cast<ChargeCenterViewController*>(PzSDK::shareInstance().chargeCenter().get());
    }
    SdkNavigationController* nav() { return page() != nullptr ? page()->navigationController() : nullptr; }

    // Waits on the stand-in in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    // The statistics the row sent, sorted (they go out side by side).
    std::vector<std::string> rowReports(size_t atLeast) {
        // The first wait's result is not checked: too few reports show up as a list that does not
        // match. The further 150 ms lets one report too many arrive, so comparing the lists proves
        // the exact number and not just the minimum.
        settleUntil([&] { return standin().requestsTo("/stat/report").size() >= baseReports + atLeast; });
        settleUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<StandinRequest> all = standin().requestsTo("/stat/report");
        for (size_t i = baseReports; i < all.size(); ++i)
            out.push_back(all[i].param("action_id"));
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    // Holds all orders since the last reset, so a case that pays several times on one page has to
    // compare against a running count.
    std::vector<StandinRequest> orders() { return standin().requestsTo("/payments/create"); }

    SdkCollectionView* grid() { return page()->collectionView; }
    // Needs an open page. Null is returned while the page has no grid, as after a failed profile.
    SdkCollectionViewCell* cellAt(int section, int item) {
        return grid() != nullptr ? grid()->cellForItemAtIndexPath(SdkIndexPath(section, item)) : nullptr;
    }
    SdkTextField* field(int row) { return page()->fieldAt(row); }
    // The class name given to the search is what justifies the static cast, so the two names must
    // stay the same. Gives null when no such cell is found.
    SdkButton* payButton() {
        auto* cell = static_cast<ChargeButtonCell*>(driver.findByClass("ChargeButtonCell"));
        return cell != nullptr ? cell->button() : nullptr;
    }
    std::vector<std::string> tabTitles() {
        std::vector<std::string> out;
        SdkHorizMenu* menu = page()->payMethodMenu;
        for (int i = 0; menu != nullptr && i < menu->itemCount(); ++i)
            out.push_back(menu->itemLabel(i)->text());
        return out;
    }
    // Types into the field: into its prompt when one is open already (the
    // card number's return opens the password's), else through a tap.
    void typeInto(SdkTextField* f, const std::string& text) {
        ASSERT_NE(f, nullptr);
        // When a prompt is already open the text goes to that prompt, whichever field it belongs
        // to; f is only checked for null. The caller must make sure the open prompt is the one for
        // f. The closing rest lets the page finish moving before any frame is read.
        if (tessel::EditBoxPrompt* prompt = tessel::EditBoxPrompt::openPrompt()) {
            prompt->typeText(text);
            prompt->confirm();
            harness.tick();
        } else {
            ASSERT_TRUE(driver.type(f, text));
        }
        rest();
    }
    // A single tick follows the tap: enough for a refusal's alert to be on top, while an accepted
    // order still has to be waited for with settleUntil.
    void pay() {
        ASSERT_TRUE(driver.tap(payButton()));
        harness.tick();
    }
    // Whether the last frame drew the text (ASCII: the same in the game's encoding).
    bool drawnText(const std::string& text) const {
        for (const DrawnItem& item : harness.drawnFrame())
            if (item.kind == DrawnItem::Text && item.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The top alert's title, message and buttons, then taps its first button.
    std::string takeAlert() {
        // The text is put together before the tap, because the tap may take the alert and its
        // buttons away. A refusal reads as title/message/button, and "none" stands for no alert,
        // so a missing one fails as a plain mismatch.
        SdkAlertView* a = driver.topAlert();
        if (a == nullptr)
            return "none";
        std::string out = a->title() + "/" + a->message();
        for (SdkButton* b : a->buttons())
            out += "/" + b->currentTitle();
        driver.tapAlertButton(0);
        harness.tick();
        return out;
    }

    // Must stay declared above the driver: members are built in the order of declaration, and the
    // driver is built from the harness.
    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<ClosedCounter> delegate;
    std::shared_ptr<int> orderReplies = std::make_shared<int>(0);
    size_t baseReports = 0;
};

// Opens the page once for each row and compares what it built with the table, then goes on with
// the Alipay tab of the first profile to check the fallback selection and what a change of tab
// does to a field that was touched.
TEST_F(SdkPayCentre, TabsAndSectionsFollowTheModeAndTheChannel) {
    // Three entries but two tabs, as channel 99 gets none. The card's default "50" is at index 2
    // of its amounts; Alipay's "99" is not in its list, so that tab falls back to index 0.
    const json cardFirst =
        json::array({entry(u8"充值卡", 41, {10, 30, 50}, "50"), entry(u8"支付宝", 6, {10, 30, 50, 100}, "99"),
                     entry(u8"银联", 99, {10}, "10")});
    struct Row {
        const char* name;
        json profile;
        int mode;
        const char* phone;
        std::vector<std::string> tabs;
        // For example {3, 2, 1}: three amounts, then card number and password, then the pay
        // button. A fixed price has its product cell first, and a web channel there has no field
        // section, which leaves {1, 1}.
        std::vector<int> items; // per section
        std::vector<std::string> fieldTitles, placeholders;
        std::string header; // "" for none
        // The help footer hangs on the last section: 2 when there are three sections, 1 when there
        // are two.
        int footerSection;
        // Position of the default in the amounts: "30" in {10, 30} gives 1. A fixed price has
        // nothing to select.
        int selected; // the preselected amount, -1 for none
    };
    const std::vector<Row> rows = {
        {"free amount, the card tab first",
         cardFirst,
         0,
         "13912345678",
         {u8"充值卡", u8"支付宝"},
         {3, 2, 1},
         {u8"卡号:", u8"密码:"},
         {u8"请输入充值卡号", u8"请输入充值卡密码"},
         u8"13912345678,请选择对应面额",
         2,
         2},
        {"free amount, no phone: the nickname",
         json::array({entry(u8"支付宝", 6, {10, 30}, "30")}),
         0,
         "",
         {u8"支付宝"},
         {2, 1, 1},
         {u8"其他金额:"},
         {u8"请输入金额"},
         u8"hero01,请选择对应面额",
         2,
         1},
        {"fixed price, card",
         json::array({entry(u8"充值卡", 41, {10}, "10")}),
         1,
         "13912345678",
         {u8"充值卡"},
         {1, 2, 1},
         {u8"卡号:", u8"密码:"},
         {u8"请输入充值卡号", u8"请输入充值卡密码"},
         "",
         2,
         -1},
        {"fixed price, web",
         json::array({entry(u8"财付通", 23, {10}, "10")}),
         1,
         "13912345678",
         {u8"财付通"},
         {1, 1},
         {},
         {},
         "",
         1,
         -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow(row.profile, row.phone));
        ASSERT_NO_FATAL_FAILURE(open(row.mode, 6.0f, u8"购买元宝60个"));
        ChargeCenterViewController* p = page();
        EXPECT_EQ(p->title(), u8"岚舟支付中心");
        EXPECT_EQ(tabTitles(), row.tabs);
        EXPECT_EQ(p->payMethodMenu->selectedIndex(), 0);
        ASSERT_EQ(grid()->numberOfSections(), static_cast<int>(row.items.size()));
        const float wide = grid()->frame().w - 22;
        for (size_t s = 0; s < row.items.size(); ++s)
            EXPECT_EQ(grid()->numberOfItemsInSection(static_cast<int>(s)), row.items[s]) << "section " << s;
        if (row.mode == 0) {
            for (int i = 0; i < row.items[0]; ++i) {
                auto* cell = dynamic_cast<ChargeCell*>(cellAt(0, i));
                ASSERT_NE(cell, nullptr);
                // The page keeps the amounts as strings, though the profile sends numbers: 10
                // arrives in item->values as "10" and is shown with the currency sign appended.
                EXPECT_EQ(cell->titleLabel()->text(), p->item->values[static_cast<size_t>(i)] + u8"元");
                EXPECT_EQ(cell->frame().w, 66.0f);
                EXPECT_EQ(cell->isSelected(), i == row.selected) << i;
            }
            EXPECT_EQ(cellAt(1, 0)->frame().w, wide);
            EXPECT_EQ(cellAt(1, 0)->frame().h, 30.0f);
        } else {
            auto* info = dynamic_cast<ChargeInfoCell*>(cellAt(0, 0));
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->product()->text(), u8"购买元宝60个");
            EXPECT_EQ(info->price()->text(), u8"6.00元");
            EXPECT_EQ(info->frame().h, ChargeCenterViewController::kInfoHeight);
            // Section 1 is the card's fields or, with a web channel, already the pay button. The
            // row's empty list of field titles tells which height applies.
            EXPECT_EQ(cellAt(1, 0)->frame().h, row.fieldTitles.empty() ? ChargeCenterViewController::kFixedButtonHeight
                                                                        : ChargeCenterViewController::kFieldHeight);
            EXPECT_TRUE(grid()->indexPathsForSelectedItems().empty());
        }
        // The pay button lies whole inside the grid as the page opens.
        const SdkRect pay = grid()->layoutFrameForItem(SdkIndexPath(grid()->numberOfSections() - 1, 0));
        // Checked first because an empty rectangle would also pass the bound below.
        EXPECT_GT(pay.h, 0.0f);
        EXPECT_LE(pay.y + pay.h, grid()->frame().h);
        for (size_t i = 0; i < row.fieldTitles.size(); ++i) {
            auto* f = static_cast<CustomTextField*>(field(static_cast<int>(i)));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->title(), row.fieldTitles[i]);
            EXPECT_EQ(f->placeholder(), row.placeholders[i]);
            EXPECT_EQ(f->isSecureTextEntry(), row.fieldTitles[i] == u8"密码:") << "only the card's password is masked";
        }
        EXPECT_EQ(payButton()->currentTitle(), u8"立即充值");
        auto* header =
            dynamic_cast<TitleReusableView*>(grid()->supplementaryView(kSdkCollectionElementKindSectionHeader, 0));
        // A missing header compares as an empty string, so one line covers both the header's text
        // and its absence at a fixed price.
        EXPECT_EQ(header != nullptr ? header->title()->text() : std::string(), row.header);
        // Comparing two booleans checks both directions: the footer is on its section, and no
        // other section has one.
        for (int s = 0; s < grid()->numberOfSections(); ++s) {
            auto* footer = grid()->supplementaryView(kSdkCollectionElementKindSectionFooter, s);
            EXPECT_EQ(dynamic_cast<HelpReusableView*>(footer) != nullptr, s == row.footerSection) << "section " << s;
        }
        EXPECT_TRUE(p->notNetView->isHidden());
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_EQ(rowReports(2), sorted({row.mode == 0 ? "2001" : "2201", "3015"}))
            << "the opening and the floating button hidden";
    }

    // The Alipay tab of the first row: one amount field, the default not in
    // the list preselects the first amount.
    ASSERT_NO_FATAL_FAILURE(freshRow(cardFirst));
    ASSERT_NO_FATAL_FAILURE(open(0));
    ASSERT_TRUE(driver.tap(page()->payMethodMenu->itemLabel(1)));
    rest();
    EXPECT_EQ(page()->item->identifier, "6");
    EXPECT_EQ(grid()->numberOfItemsInSection(0), 4);
    EXPECT_EQ(grid()->numberOfItemsInSection(1), 1);
    EXPECT_EQ(static_cast<CustomTextField*>(field(0))->title(), u8"其他金额:");
    EXPECT_FALSE(field(0)->isSecureTextEntry()) << "the amount field never takes a password's cell";
    EXPECT_EQ(grid()->indexPathsForSelectedItems(), std::vector<SdkIndexPath>{SdkIndexPath(0, 0)});

    // A field tapped and left, then another tab and back: the preselected
    // amount shown is the one paid, not refused as an empty field.
    ASSERT_TRUE(standin().setSwitch(R"({"order_reply": "no_payment_url"})"));
    ASSERT_TRUE(driver.tap(field(0)));
    ASSERT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr);
    tessel::EditBoxPrompt::openPrompt()->cancel();
    rest();
    // The flag outlives the cancelled prompt. If the tab changes below did not clear it, the
    // payment would read the empty field and be refused instead of taking the selected amount.
    EXPECT_TRUE(page()->inputFromKey);
    EXPECT_EQ(page()->view()->frame().y, 0.0f) << "a cancelled prompt brings the page down too";
    ASSERT_TRUE(driver.tap(page()->payMethodMenu->itemLabel(0)));
    rest();
    ASSERT_TRUE(driver.tap(page()->payMethodMenu->itemLabel(1)));
    rest();
    pay();
    EXPECT_EQ(driver.topAlert(), nullptr);
    ASSERT_TRUE(settleUntil([&] { return *orderReplies > 0; }));
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(orders()[0].param("price"), "10");
}

// For three lengths of the amount list, follows the page's vertical position through return,
// cancel and a chosen amount, together with the typed text and the selection that should go with
// each.
TEST_F(SdkPayCentre, EditingLiftsThePageByItsRowsOfAmountsAndReturnOrAnAmountBringsItBack) {
    struct Row {
        int amounts;
        // The top of the page's view while editing; negative is upwards. Each longer list lifts it
        // 43 further: -63, -106, -149.
        float lifted;
    };
    for (const Row& row : {Row{6, -63}, Row{8, -106}, Row{13, -149}}) {
        SCOPED_TRACE(row.amounts);
        std::vector<int> values;
        for (int i = 1; i <= row.amounts; ++i)
            values.push_back(i * 10);
        ASSERT_NO_FATAL_FAILURE(freshRow(json::array({entry(u8"支付宝", 6, values, "10")})));
        ASSERT_NO_FATAL_FAILURE(open(0));
        // Good for this row alone, since the next freshRow drops the page that owns it.
        SdkView* v = page()->view();
        EXPECT_EQ(v->frame().y, 0.0f);
        EXPECT_EQ(grid()->indexPathsForSelectedItems().size(), 1u);
        // A tap on the field opens its prompt: the amounts lose their selection and the page rises.
        ASSERT_TRUE(driver.tap(field(0)));
        // The lift is animated, so the position is read after the frames have run out.
        rest();
        EXPECT_EQ(v->frame().y, row.lifted);
        EXPECT_TRUE(page()->inputFromKey);
        EXPECT_TRUE(grid()->indexPathsForSelectedItems().empty());
        tessel::EditBoxPrompt* prompt = tessel::EditBoxPrompt::openPrompt();
        ASSERT_NE(prompt, nullptr);
        prompt->confirm(); // the return key
        rest();
        EXPECT_EQ(v->frame().y, 0.0f) << "back after return";

        // Raised again and the prompt cancelled: down as well. Then an amount
        // chosen: the typed amount is cleared.
        typeInto(field(0), "70");
        // The field already holds 70, so this prompt starts from a typed amount; cancelling it
        // must lower the page and still leave the 70 in place.
        ASSERT_TRUE(driver.tap(field(0)));
        rest();
        EXPECT_EQ(v->frame().y, row.lifted);
        ASSERT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr);
        tessel::EditBoxPrompt::openPrompt()->cancel();
        rest();
        EXPECT_EQ(v->frame().y, 0.0f) << "back after a cancel";
        EXPECT_EQ(field(0)->text(), "70");
        // Takes the last amount, index 5 in the list of six, so the selection cannot be mistaken
        // for the default at index 0.
        ASSERT_TRUE(driver.tap(cellAt(0, row.amounts - 1)));
        rest();
        EXPECT_EQ(v->frame().y, 0.0f);
        EXPECT_FALSE(page()->inputFromKey);
        EXPECT_EQ(field(0)->text(), "");
        EXPECT_EQ(grid()->indexPathsForSelectedItems(), std::vector<SdkIndexPath>{SdkIndexPath(0, row.amounts - 1)});
        // One 2009 for the tapped amount. The preselection, the typing and the three prompts must
        // add nothing, as the list is compared whole.
        EXPECT_EQ(rowReports(3), sorted({"2001", "3015", "2009"}));
    }
}

// Types cards of different lengths, pays, and checks the order sent. Secrecy is checked along the
// way: the password is drawn masked, and neither number turns up in what was written to stderr.
TEST_F(SdkPayCentre, ACardOrderCarriesTheMethodOfItsLengthsAndAWrongPairIsRefused) {
    struct Row {
        // Lengths in characters, not values; the digits are made up below.
        int card, pwd;
        const char* method; // "" for refused
    };
    // The refused pair is built from lengths that are each accepted elsewhere, 17 for a card and
    // 19 for a password, so it shows that the two are judged together.
    const Row rows[] = {{17, 18, "3"}, {15, 19, "4"}, {19, 18, "5"}, {17, 19, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.card << "/" << row.pwd);
        ASSERT_NO_FATAL_FAILURE(freshRow(json::array({entry(u8"充值卡", 41, {10, 30, 50}, "30")})));
        ASSERT_NO_FATAL_FAILURE(open(0));
        // Repeated digits with a different last one, 16 ones and a 7 for length 17. Card and
        // password share no digit, so finding one of them in a drawn text or in the log cannot be
        // a match on the other.
        const std::string card = std::string(static_cast<size_t>(row.card - 1), '1') + "7";
        const std::string pwd = std::string(static_cast<size_t>(row.pwd - 1), '2') + "9";
        // Capturing starts before the first key and ends after the order's reply, so typing,
        // checking and sending are all covered by the two searches at the end.
        testing::internal::CaptureStderr();
        typeInto(field(0), card);
        harness.tick(2); // the password's prompt opens after the card number's closes
        EXPECT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr) << "return moves on to the password";
        // Goes into the prompt that the card number's return opened, without a tap on the password
        // field.
        typeInto(field(1), pwd);
        EXPECT_EQ(page()->view()->frame().y, 0.0f) << "the password's return brings the page down";
        harness.tick(2);
        // Read from the last drawn frame, hence the ticks after the prompt has closed.
        EXPECT_TRUE(drawnText(card)) << "the card number shows as typed";
        EXPECT_FALSE(drawnText(pwd)) << "the password shows masked, as the login's";
        pay();
        if (row.method[0] == '\0') {
            EXPECT_EQ(takeAlert(), u8"提示/请输入正确的卡号和密码/重新输入");
            // Time for an order sent by mistake to arrive; without it the empty list would prove
            // little.
            settleUntil([] { return false; }, 200);
            EXPECT_TRUE(orders().empty());
        } else {
            ASSERT_TRUE(settleUntil([&] { return *orderReplies > 0; }));
            ASSERT_EQ(orders().size(), 1u);
            const StandinRequest o = orders()[0];
            EXPECT_EQ(o.param("paymethod"), row.method);
            EXPECT_EQ(o.param("card_no"), card);
            EXPECT_EQ(o.param("card_pwd"), pwd);
            // Typing took the amount's selection away: the first amount goes.
            EXPECT_EQ(o.param("price"), "10");
            EXPECT_EQ(o.param("server_id"), "s1");
            // The text itself holds "=" and "&", so getting it back whole shows that it was
            // escaped on the way.
            EXPECT_EQ(o.param("extral_info"), "zoneid=3&uin=2048");
            EXPECT_TRUE(o.has("product_name"));
            EXPECT_EQ(o.param("product_name"), "") << "a free amount names no product";
            EXPECT_EQ(driver.toastsShown().back(), u8"充值请求已提交，请耐心等待充值结果");
            EXPECT_EQ(driver.topAlert(), nullptr);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find(card), std::string::npos) << "the card number stays out of the log";
        EXPECT_EQ(log.find(pwd), std::string::npos) << "and the password";
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        EXPECT_EQ(nav()->topViewController().get(), page()) << "a card order opens no page";
    }
}

// Pays many times on one page, then once on each fixed price page. The first table's steps build
// on each other, so their order is part of the test.
TEST_F(SdkPayCentre, AWebOrderTakesTheTypedTheChosenOrTheFixedAmountAndRefusesNone) {
    ASSERT_NO_FATAL_FAILURE(freshRow(json::array({entry(u8"支付宝", 6, {10, 30, 50}, "30")})));
    // The order is accepted but its reply has no address to open, so the centre stays on top and
    // the next step can pay from the same page.
    ASSERT_NO_FATAL_FAILURE(standin().setSwitch(R"({"order_reply": "no_payment_url"})"));
    ASSERT_NO_FATAL_FAILURE(open(0));
    struct Row {
        const char* name;
        std::function<void()> step;
        const char* sent; // the order's price, or "" for refused
    };
    // The brackets balance, so the text is well formed and its depth is what gets it refused. It
    // is declared outside the table because a step captures it by reference.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    // The first row needs the untouched preselection, which the second takes away by tapping the
    // field; the third wins it back by choosing 50.
    const Row rows[] = {
        {"the preselected amount", [] {}, "30"},
        {"the field tapped and left empty",
         [this] {
             ASSERT_TRUE(driver.tap(field(0)));
             tessel::EditBoxPrompt::openPrompt()->confirm();
             rest();
         },
         ""},
        {"an amount chosen again", [this] { ASSERT_TRUE(driver.tap(cellAt(0, 2))); }, "50"},
        {"letters typed", [this] { typeInto(field(0), "abc"); }, ""},
        {"25 typed: no rule on multiples", [this] { typeInto(field(0), "25"); }, "25"},
        // Held at the 32-bit limit, which the price travels as a float: 2^31.
        {"a number past the 32-bit range", [this] { typeInto(field(0), "99999999999"); }, "2147483648"},
        {"a negative one", [this] { typeInto(field(0), "-2147483648"); }, ""},
        // Refused by the reader: the completion hears of it, the page goes on.
        {"an order reply nested 300,000 deep",
         [this, &deep] {
             // Set within the step, so the orders of the rows before still get the ordinary reply.
             ASSERT_TRUE(standin().answerPath("/payments/create", 200, deep));
             typeInto(field(0), "40");
         },
         "40"},
    };
    // Orders expected so far, since neither the orders nor the replies are reset between rows. It
    // ends at 5: for 30, 50, 25, the number past the range and 40; the three refused rows leave it
    // unchanged.
    size_t sent = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.step();
        pay();
        if (row.sent[0] == '\0') {
            EXPECT_EQ(takeAlert(), u8"提示/请确认您的金额/重新输入");
            settleUntil([] { return false; }, 150);
            EXPECT_EQ(orders().size(), sent);
        } else {
            ++sent;
            // The nested reply counts here as well, because the completion is called with an
            // error.
            ASSERT_TRUE(settleUntil([&] { return static_cast<size_t>(*orderReplies) >= sent; }));
            ASSERT_EQ(orders().size(), sent);
            EXPECT_EQ(orders().back().param("price"), row.sent);
            EXPECT_EQ(orders().back().param("paymethod"), "6");
            EXPECT_FALSE(orders().back().has("card_no"));
            EXPECT_EQ(driver.topAlert(), nullptr);
        }
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown()) << "no wait mark is left up";
        EXPECT_EQ(nav()->topViewController().get(), page()) << "a reply without an address opens nothing";
    }

    // The fixed price: truncated, and refused below 1.
    struct Fixed {
        float price;
        const char* sent;
    };
    // The bridge's prices of INT32_MAX and INT32_MIN gold: a tenth, as floats.
    for (const Fixed& f : {Fixed{12.7f, "12"}, Fixed{0.5f, ""}, Fixed{-3.0f, ""}, Fixed{214748364.0f, "214748368"},
                           Fixed{-214748364.0f, ""}}) {
        // Floats of this size lie 16 apart, so 214748364 is already 214748368 when it reaches the
        // page. 12.7 loses its fraction and goes as 12; 0.5 would become 0 and is refused.
        SCOPED_TRACE(f.price);
        ASSERT_NO_FATAL_FAILURE(freshRow(json::array({entry(u8"支付宝", 6, {10}, "10")})));
        ASSERT_NO_FATAL_FAILURE(standin().setSwitch(R"({"order_reply": "no_payment_url"})"));
        ASSERT_NO_FATAL_FAILURE(open(1, f.price, u8"购买元宝127个"));
        pay();
        if (f.sent[0] == '\0') {
            EXPECT_EQ(takeAlert(), u8"提示/请确认您的金额/重新输入");
            settleUntil([] { return false; }, 150);
            EXPECT_TRUE(orders().empty());
        } else {
            ASSERT_TRUE(settleUntil([&] { return *orderReplies > 0; }));
            ASSERT_EQ(orders().size(), 1u);
            EXPECT_EQ(orders()[0].param("price"), f.sent);
            // A fixed price names its product in the order, where the free amount sends the name
            // empty.
            EXPECT_EQ(orders()[0].param("product_name"), u8"购买元宝127个");
        }
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
    }
}

// Three ways for the profile to be of no use, each of which must end in the same view, with no
// wait mark left up and with both bar buttons still working.
TEST_F(SdkPayCentre, AFailedOrUnusableProfileShowsTheNoConnectionViewWhileHelpAndBackStillWork) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"dropped connection", [this] { ASSERT_TRUE(standin().closePath("/paymentprofile")); }},
        {"not JSON", [this] { ASSERT_TRUE(standin().answerNotJson("/paymentprofile")); }},
        {"no supported channel",
         [this] {
             ASSERT_TRUE(standin().setSwitch(
                 json{{"payment_profile", json::array({entry(u8"银联", 27, {10}, "10"), entry("x", 99, {10}, "10")})}}
                     .dump()));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow(json()));
        row.arrange();
        ASSERT_NO_FATAL_FAILURE(open(1, 6.0f, u8"购买元宝60个"));
        ChargeCenterViewController* p = page();
        EXPECT_FALSE(p->notNetView->isHidden());
        // Not being hidden is no proof that the view can be seen, so its place on the screen is
        // checked too.
        EXPECT_TRUE(p->notNetView->isShownOnScreen());
        EXPECT_EQ(p->payMethodMenu, nullptr) << "no tabs";
        EXPECT_EQ(p->collectionView, nullptr) << "no grid";
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());

        // The help centre still opens, and its back button comes back.
        ASSERT_TRUE(driver.tap(nav()->barRightButton()));
        rest();
        EXPECT_EQ(driver.navigationStack(nav()),
                  (std::vector<std::string>{"ChargeCenterViewController", "PayHelpViewController"}));
        // The same bar button does two things: over the help page it goes back to the centre, and
        // on the centre, further down, it closes the whole page.
        ASSERT_TRUE(driver.tap(nav()->barLeftButton()));
        rest();
        EXPECT_EQ(driver.navigationStack(nav()), std::vector<std::string>{"ChargeCenterViewController"});

        // And the back button closes the page and tells the delegate.
        ASSERT_TRUE(driver.tap(nav()->barLeftButton()));
        rest();
        EXPECT_TRUE(SdkScreen::shared().modals().empty());
        EXPECT_EQ(delegate->closed, 1);
        // In order of events: 2201 and 3015 at the opening, 2004 for the help, 3015 on coming
        // back, 2106 for closing. Both sides are sorted because the reports may arrive in another
        // order.
        EXPECT_EQ(rowReports(5), sorted({"2201", "3015", "2004", "3015", "2106"}))
            << "shown again: the button hidden again";
    }
}

// Uses each control once and compares the reports, then opens the page twice in effect: with the
// help answer after the profile's, and with it before.
TEST_F(SdkPayCentre, TheTabsTheCellsTheButtonAndTheFooterRecordTheirEvents) {
    // Five tabs: entries naming a channel twice share its object.
    const json five = json::array({entry(u8"充值卡", 41, {10, 30}, "10"), entry(u8"支付宝", 6, {10, 30}, "10"),
                                   entry(u8"财付通", 23, {10, 30}, "10"), entry(u8"支付宝二", 6, {10}, "10"),
                                   entry(u8"充值卡二", 41, {10}, "10")});
    ASSERT_NO_FATAL_FAILURE(freshRow(five));
    // The help answer comes after the profile's here; the next opening has them the other way.
    ASSERT_TRUE(standin().delayPath("/paymentprofile/help", 300));
    ASSERT_NO_FATAL_FAILURE(open(0));
    ASSERT_EQ(page()->payMethodMenu->itemCount(), 5);
    // The two entries stay separate items with their own amounts; what they share is the channel
    // object behind them.
    EXPECT_EQ(page()->showPayMethod[1]->payMethod, page()->showPayMethod[3]->payMethod);
    // Tab 0 is selected from the start, so it comes last, when tapping it is a real change. The
    // fifth tab has the first one's channel and yet sends no report, so the report goes by the
    // tab's place and not by its channel.
    for (int i : {1, 2, 3, 4, 0}) {
        ASSERT_TRUE(driver.tap(page()->payMethodMenu->itemLabel(i))) << i;
        rest();
        EXPECT_EQ(page()->item, page()->showPayMethod[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(rowReports(6), sorted({"2001", "3015", "2050", "2040", "2020", "2010"})) << "none for the fifth tab";

    // Moves the start forward, so the list below holds the four actions that follow and not the
    // tab reports.
    baseReports = standin().requestsTo("/stat/report").size();
    ASSERT_TRUE(driver.tap(cellAt(0, 1)));
    harness.tick();
    // An amount is chosen, but that does not make up for the empty card fields. The refused
    // payment still sends its report, one of the four expected below.
    pay(); // the card tab with empty fields: refused
    EXPECT_EQ(takeAlert(), u8"提示/请输入正确的卡号和密码/重新输入");
    auto* footer = static_cast<HelpReusableView*>(grid()->supplementaryView(kSdkCollectionElementKindSectionFooter, 2));
    ASSERT_NE(footer, nullptr);
    ASSERT_TRUE(driver.tap(footer->button()));
    harness.tick();
    ASSERT_NE(driver.topAlert(), nullptr);
    EXPECT_EQ(driver.topAlert()->title(), u8"充值说明");
    // The explanation belongs to the channel object, not to the profile's entry. The search after
    // it makes sure the text is the card's and not merely equal on both sides.
    EXPECT_EQ(driver.topAlert()->message(), page()->item->payMethod->desc);
    EXPECT_NE(driver.topAlert()->message().find(u8"手机充值卡支付注意事项"), std::string::npos);
    // Called for its tap alone: the alert has to be gone before the help button can be reached.
    takeAlert();
    ASSERT_TRUE(driver.tap(nav()->barRightButton()));
    rest();
    EXPECT_EQ(nav()->topViewController()->className(), "PayHelpViewController");
    EXPECT_EQ(rowReports(4), sorted({"2009", "2002", "2005", "2004"}));
    ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo("/paymentprofile/help").empty(); }));
    std::string document;
    // The request having arrived does not mean the answer has been stored, so the cache is polled
    // until it gives a document.
    ASSERT_TRUE(settleUntil([&] { return pay_help_cache::readDocument(document); }));

    // The other order: the profile late, the help first; the page still builds once.
    ASSERT_NO_FATAL_FAILURE(freshRow(five));
    ASSERT_TRUE(standin().delayPath("/paymentprofile", 300));
    // Does not wait for the profile, so the page can be looked at while it has the help answer's
    // turn first.
    ASSERT_NO_FATAL_FAILURE(open(0, 0, std::string(), false));
    ASSERT_TRUE(settleUntil([&] { return standin().requestsTo("/paymentprofile/help").size() == 1; }));
    EXPECT_EQ(page()->profileFlag, 0);
    EXPECT_TRUE(SdkScreen::shared().isActivityToastShown()) << "waiting for the profile";
    ASSERT_TRUE(settleUntil([&] { return page()->profileFlag != 0; }));
    EXPECT_EQ(page()->profileFlag, 1);
    // Five tabs and not ten: the help answer that came early did not make the page build its tabs
    // a second time.
    EXPECT_EQ(page()->payMethodMenu->itemCount(), 5);
    EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
}

} // namespace sdk_pay_centre_test
