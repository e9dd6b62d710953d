// The stamina and energy refill pop-up on the real client after the login road
// on "play", headless through the screen harness, on a test host scene that
// forwards replies 88 and 89 as a stage screen does: what each showing reads
// from the item count and the shop's discount window (server time on the test
// clock), the requests its buttons send as the stand-in decoded them, and what
// the reply hook answers.
#include <gtest/gtest.h>

#include <string>

#include "../../../scene/comm/tests/home_screen.h"
#include "CAddItemPanel.h"
#include "CMap.h"
#include "CScene.h"
#include "ShopMsg.h"
#include "StudioDialog.h"

namespace {

using namespace tessel;

// Stands in for a stage screen as the owner of the pop-up. A refill reply reaches the panel's
// static hook only through execute, so the tests cover the same path from reply to toast or dialog
// as a screen that forwards by hand.
struct RefillHost : SceneBase {
    explicit RefillHost(CProject* project) : SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        // Scene 0 is the engine demo's; its buttons are no part of a stage screen.
        if (CMap* buttons = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr)
            for (CABase* sprite : buttons->m_vPlaced)
                sprite->setVisible(false);
        setSize(800, 480);
        m_nBackMode = BACK_MODE_HOME;
    }
    // The payload is an untyped pointer, so the event and the null check must come before the cast
    // to a notify. A result of 1 from the hook becomes true here, and everything else falls
    // through to the base scene.
    bool execute(int event, void* payload) override {
        if (event == EVENT_NET_REPLY && payload != nullptr) {
            const int cmd = static_cast<TTransNotify*>(payload)->cmd;
            if (cmd == CMD_RESUME_VIT || cmd == CMD_RESUME_ENERGY)
                return CAddItemPanel::executeMsg(event, payload, this) != 0;
        }
        return SceneBase::execute(event, payload);
    }
};

// Logs in to the home screen, writes two shop rows into the loaded configuration and puts a
// RefillHost on screen. The tests then set the held count and the server clock before each show(),
// because the panel takes its values at that moment.
class RefillPopupTest : public hometest::HomeScreenTest {
protected:
    // Items 1 and 2 point (tag 18) at their shop rows; the rows discount from
    // kStart to kEnd, server time.
    static constexpr int32_t kVitSale = 701;
    // The shop ids 701 and 702 differ from the item ids 1 and 2, so a request that carried the
    // item id in place of the shop id would fail the saleId checks.
    static constexpr int32_t kEnergySale = 702;
    static constexpr int64_t kStart = 1797400000;
    // The window is 200000 seconds long, which is 2 days, 7 hours, 33 minutes and 20 seconds.
    static constexpr int64_t kEnd = kStart + 200000;

    void SetUp() override {
        HomeScreenTest::SetUp();
        ASSERT_NE(enterHome(), nullptr);
        ORVL::TConfData& c = data()->m_stConfData;
        // Prices scale with the item id so the two panels can't be mistaken for each other: item 1
        // costs 8 instead of 20, item 2 costs 16 instead of 40. The same sale row goes into the
        // general table and the table of the player's zone, so both lookups agree.
        auto row = [&](int32_t item, int32_t saleId, const char* name, const char* text) {
            ORVL::TItemInfoCF info;
            info.itemId = item;
            info.name = name;
            info.param18 = saleId;
            c.itemInfos[item] = info;
            ORVL::TSaleItemCF sale;
            sale.saleId = saleId;
            sale.itemId = item;
            sale.currencyType = 1;
            sale.discountPrice = 8 * item;
            sale.price = 20 * item;
            sale.description = text;
            sale.discountStart = static_cast<int32_t>(kStart);
            sale.discountEnd = static_cast<int32_t>(kEnd);
            c.saleItems[saleId] = sale;
            c.saleItemsByZone[data()->m_nZoneId][saleId] = sale;
        };
        row(1, kVitSale, "大力肉包", "恢复20点体力");
        row(2, kEnergySale, "九花玉露", "恢复10点精力");
        host = new RefillHost(screen.mainProject());
        screen.show(host);
        screen.tick();
    }

    // A count of zero is modelled by a missing entry, not by an entry holding 0.
    void hold(int32_t item, int32_t count) {
        if (count == 0)
            data()->m_stLoginData.items.erase(item);
        else
            data()->m_stLoginData.items[item] = count;
    }
    // The reference binds to the fixture's own pointer, so the first call for a type stores the
    // new panel and later calls return the same one. Reuse matters: a value left over from an
    // earlier showing would turn up in the next one.
    CAddItemPanel* panel(int type) {
        CAddItemPanel*& p = type == 0 ? vit : energy;
        if (p == nullptr)
            p = new CAddItemPanel(screen.mainProject(), host, type);
        return p;
    }
    // A missing label and a label without a string both read as empty text, so a comparison fails
    // cleanly instead of dereferencing null.
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    CABase* layer1(CAddItemPanel* p, int type) { return p->getBaseInLayout(1, type); }
    bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    bool onTop(CAddItemPanel* p) { return host->hasPopComponent(p); }
    // Out is the reply structure of the command. For a refusal the callers pass a non-zero code
    // and 0 restored.
    template <typename Out> static standin::ScenarioEntry answer(uint32_t cmd, int32_t code, int32_t restored) {
        Out out;
        out.restored = restored;
        return standin::recordReply(cmd, out, code, true);
    }
    // Taps the panel's layer-1 sprite; true once the stand-in gave the entry's answer.
    bool tapAnswered(CAddItemPanel* p, int sprite, const standin::ScenarioEntry& entry) {
        // The reply is queued before the tap, so it is already waiting when the request arrives.
        // The request count is also taken first, since success means one request more than before.
        server().scenario().queueReply(entry.cmd, entry.reply);
        const size_t before = requestsOf(entry.cmd).size();
        screen.tick(20); // the opening has ended
        // The panel's position is passed along because the sprite lies inside the panel while the
        // tap is made on the screen.
        EXPECT_TRUE(screen.tapSprite(p, sprite, p->getX(), p->getY())) << "sprite " << sprite;
        EXPECT_FALSE(onTop(p)) << "a button closes the pop-up before the request leaves";
        const bool ok = pumpUntilAnswered(entry.cmd, before + 1);
        screen.tick(2);
        return ok;
    }

    RefillHost* host = nullptr;
    CAddItemPanel* vit = nullptr;
    CAddItemPanel* energy = nullptr;
};

// Drives one panel per type through a table of states. Order counts: the second row follows a
// discount showing on the same panel, and so proves that the count-down and the full-price look
// are cleared once an item is held.
TEST_F(RefillPopupTest, EachShowingReadsTheHeldCountAndTheDiscountWindow) {
    screen.setPixels(true);
    struct Row {
        const char* name;
        int type;
        int32_t held;
        int64_t now;
        bool useButton;
        const char* costKey;
        const char* cost;
        bool priceShown;
        const char* price;
        bool mark;
        const char* countDown;
    };
    // The count-down drops seconds. 93780 seconds are 86400 + 7200 + 180, so 1 day, 2 hours, 3
    // minutes; the full 200000 seconds give 2 days, 7 hours, 33 minutes, with 20 seconds dropped.
    // The rows at kStart - 1, kStart and kEnd pin the window as including its start and excluding
    // its end.
    const Row rows[] = {
        {"discount, none held", 0, 0, kEnd - 93780, false, "    原价", "20", true, "8", true,
         "打折销售，剩余1天2时3分"},
        {"one held after a discount showing", 0, 1, kEnd - 93780, true, "使用消耗", "1", false, "", true, ""},
        {"none held outside a discount", 0, 0, kStart - 1, false, "使用消耗", "1", true, "20", false, ""},
        {"exactly at the discount's end", 0, 0, kEnd, false, "使用消耗", "1", true, "20", false, ""},
        {"energy, discount from its first second", 1, 0, kStart, false, "    原价", "40", true, "16", true,
         "打折销售，剩余2天7时33分"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        hold(row.type == 0 ? 1 : 2, row.held);
        setServerNow(row.now);
        CAddItemPanel* p = panel(row.type);
        p->show();
        screen.tick();
        EXPECT_TRUE(onTop(p));
        EXPECT_EQ(text(p->m_pCostKeyText), row.costKey);
        EXPECT_EQ(text(p->m_pCostText), row.cost);
        EXPECT_EQ(p->m_pCostText->m_nAlign, row.countDown[0] != 0 ? 0 : 1) << "left-aligned only in a discount";
        EXPECT_EQ(text(p->m_pHeldText), std::to_string(row.held));
        EXPECT_EQ(shown(p->m_pUseButton), row.useButton);
        EXPECT_EQ(shown(p->m_pBuyUseButton), !row.useButton);
        EXPECT_EQ(shown(p->m_pPriceText), row.priceShown);
        // The price text is compared only while its label is visible; what a hidden label still
        // holds is left open.
        if (row.priceShown)
            EXPECT_EQ(text(p->m_pPriceText), row.price);
        EXPECT_EQ(shown(p->m_pSaleMark), row.mark);
        EXPECT_EQ(text(p->m_pSaleTimeText), row.countDown);
        // The look follows the count-down text and not the sale mark: with one item held inside
        // the window the mark stays visible, yet the panel keeps the plain use-cost layout.
        const bool discountLook = row.countDown[0] != 0;
        EXPECT_EQ(shown(layer1(p, 4)), !discountLook) << "the use-cost backing";
        EXPECT_EQ(shown(layer1(p, 8)), discountLook) << "the full-price backing";
        EXPECT_EQ(shown(layer1(p, 9)), discountLook) << "the count-down backing";
        if (discountLook) {
            CMap* l1 = p->getScene()->GetLayoutMap(1);
            EXPECT_EQ(l1->m_vPlaced.back(), layer1(p, 8)) << "the full price is drawn last";
            EXPECT_EQ(p->m_pSaleTimeText->m_nFrontColor, 0xFFFF0000u);
            // Twenty frames let the opening finish, so the picture shows the panel at full size.
            screen.tick(20);
            EXPECT_TRUE(screen.shoot(row.type == 0 ? "refill_discount" : "refill_discount_energy", "refill").ok());
        }
        const bool energy = row.type != 0;
        EXPECT_EQ(text(p->m_pRecoverText), energy ? "精力每2小时恢复1点，通关可恢复" : "体力每20分钟可以恢复1点");
        EXPECT_EQ(text(p->m_pHintText), energy ? "可通过使用九花玉露快速恢复" : "可通过使用大力肉包快速恢复");
        EXPECT_EQ(text(p->m_pNameText), energy ? "九花玉露" : "大力肉包");
        EXPECT_EQ(text(p->m_pDescText), energy ? "恢复10点精力" : "恢复20点体力");
        EXPECT_EQ(p->m_pTitleSprite->GetSubIndex(), energy ? 1 : 0);
        p->hide();
        EXPECT_FALSE(onTop(p));
    }
}

// The second show() comes while the panel is already open and must leave a single entry among the
// host's pop-ups. The scale is read before the first tick, when it is still 0, then partway, then
// at the end.
TEST_F(RefillPopupTest, OpensScaledFromNothingCentredAndOnce) {
    CAddItemPanel* p = panel(0);
    p->show();
    p->show();
    int copies = 0;
    for (int i = 0; i < host->getPopComponentsCount(); ++i)
        copies += host->getPopComponent(i) == p;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(p->getX(), (host->getWidth() - p->getWidth()) / 2);
    EXPECT_EQ(p->getY(), (host->getHeight() - p->getHeight()) / 2);
    EXPECT_FLOAT_EQ(p->getScaleX(), 0.0f);
    screen.tick(3); // the opening runs 0.3 s of frames
    EXPECT_GT(p->getScaleX(), 0.0f);
    EXPECT_LT(p->getScaleX(), 1.0f);
    screen.tick(30);
    EXPECT_FLOAT_EQ(p->getScaleX(), 1.0f);
    // The close sprite only hides.
    const size_t sent = requestsOf(CMD_RESUME_VIT).size();
    // Sprite 7 is the close button. The request count taken beforehand must be unchanged after it.
    ASSERT_TRUE(screen.tapSprite(p, 7, p->getX(), p->getY()));
    screen.tick();
    EXPECT_FALSE(onTop(p));
    EXPECT_EQ(requestsOf(CMD_RESUME_VIT).size(), sent);
}

// Follows each button from the tap to the decoded request and on to what the player sees. Sprite 3
// uses a held item and sprite 2 buys and uses; the request tells them apart by buyIfLacking, 0 or
// 1, while saleId is sent in both cases.
TEST_F(RefillPopupTest, ButtonsSendOneRequestAndTheHookAnswersTheHost) {
    // The request carries the user id as text, so the number is converted once for the comparison.
    const std::string uid = std::to_string(data()->m_stLoginParam.uid);
    {
        SCOPED_TRACE("use: one held, no purchase; the gain is toasted");
        hold(1, 1);
        // This call also creates the panel, so vit must not be read before it.
        panel(0)->show();
        ASSERT_TRUE(tapAnswered(vit, 3, answer<ORVL::TUseResumeVitItemParamOut>(CMD_RESUME_VIT, 0, 20)));
        const auto in = recordOf<ORVL::TUseResumeVitItemParamIn>(requestsOf(CMD_RESUME_VIT).back());
        EXPECT_EQ(in.uid, uid);
        EXPECT_EQ(in.saleId, kVitSale);
        EXPECT_EQ(in.buyIfLacking, 0);
        EXPECT_EQ(toastText(), "恭喜您增加了20点体力");
    }
    {
        SCOPED_TRACE("buy and use: none held; a refusal shows the server's text");
        hold(1, 0);
        // Ten seconds before the window opens there is no discount, so this purchase is made at
        // the normal price.
        setServerNow(kStart - 10);
        panel(0)->show();
        ASSERT_TRUE(tapAnswered(vit, 2, answer<ORVL::TUseResumeVitItemParamOut>(CMD_RESUME_VIT, 77, 0)));
        const auto in = recordOf<ORVL::TUseResumeVitItemParamIn>(requestsOf(CMD_RESUME_VIT).back());
        EXPECT_EQ(in.saleId, kVitSale);
        EXPECT_EQ(in.buyIfLacking, 1);
        ASSERT_NE(host->m_pOkDialog, nullptr);
        // The refusal code 77 has to appear somewhere in the dialog's joined texts; the exact
        // wording is not pinned.
        EXPECT_NE(screen.joinedTexts(host->m_pOkDialog).find("77"), std::string::npos);
        // The dialog is taken off the host so that it does not lie over the pop-up that the next
        // block opens and taps.
        host->removePopComponent(host->m_pOkDialog);
    }
    {
        SCOPED_TRACE("energy: command 89, the gain toasted long after the pop-up closed");
        hold(2, 3);
        panel(1)->show();
        ASSERT_TRUE(tapAnswered(energy, 3, answer<ORVL::TUseResumeEnergyItemParamOut>(CMD_RESUME_ENERGY, 0, 10)));
        const auto in = recordOf<ORVL::TUseResumeEnergyItemParamIn>(requestsOf(CMD_RESUME_ENERGY).back());
        EXPECT_EQ(in.saleId, kEnergySale);
        EXPECT_EQ(in.buyIfLacking, 0);
        EXPECT_EQ(toastText(), "恭喜您增加了10点精力");
    }
    {
        SCOPED_TRACE("the hook leaves other commands and a null notify to the host");
        TTransNotify other;
        // 88 + 100 gives 188, which is neither refill command.
        other.cmd = CMD_RESUME_VIT + 100;
        EXPECT_EQ(CAddItemPanel::executeMsg(0, &other, host), 0);
        EXPECT_EQ(CAddItemPanel::executeMsg(0, nullptr, host), 0);
        TTransNotify refused;
        refused.cmd = CMD_RESUME_ENERGY;
        refused.code = 5;
        // A refused refill still returns 1: the result says that the hook dealt with the reply,
        // not that the refill succeeded.
        EXPECT_EQ(CAddItemPanel::executeMsg(0, &refused, host), 1);
        ASSERT_NE(host->m_pOkDialog, nullptr);
        EXPECT_EQ(host->m_nOkDialogValue, DLG_NOTICE);
        // The dialog's first value is the event its OK button raises, here the plain confirm
        // event.
        EXPECT_EQ(host->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        host->removePopComponent(host->m_pOkDialog);
    }
}

} // namespace
