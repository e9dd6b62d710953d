// The VIP scene's free-amount panel on the real client after the login road on
// "play", with the VIP fixtures and the SDK bridge fake: the texts the player
// types into its box, confirmed with its button, are refused with a toast or
// ordered through the bridge; the box's limits, closing, reopening and the
// panel's place on the pop-ups. One started client.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../comm/tests/home_screen.h"
#include "CCEditBox.h"
#include "CRandomChargePanel.h"
#include "ChargeItem.h"
#include "ChargeWin.h"
#include "CommRefresh.h"
#include "FakeSdkBridge.h"
#include "NoticeMsg.h"
#include "ReplySteps.h"
#include "ScrollList.h"
#include "VIPScene.h"
#include "VipFixtures.h"

namespace vip_free_amount_test {

using namespace tessel;
using Fx = VipFixtures;

// Opens the VIP scene's free-amount panel, types amounts and checks whether an order or a refusal
// comes out. enterVipPlayer() has to succeed first, because the other helpers reach the panel
// through vip() without a null check. Taps and typing use screen positions, so the helpers add up
// the offsets of the scene, window and list, or of the panel. The bridge fake keeps its calls as
// text: an order lengthens that list by one, and a refusal leaves it as it was.
class VipFreeAmount : public hometest::HomeScreenTest {
protected:
    bool enterVipPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        screen.setPixels(false);
        Fx::addConf(data()->m_stConfData, data()->m_nZoneId);
        // Both doubled offers charged: the free-amount cell opens the panel without a question.
        Fx::setCharged(data()->m_stLoginData, true);
        data()->m_stLoginData.chargeCounts[Fx::kDoubledB] = 1;
        // The reply carries the counts just set in the login data, so a refresh answered with it
        // agrees with the model.
        ORVL::TRefreshChargeInfoParamOut charge;
        charge.chargeCounts = data()->m_stLoginData.chargeCounts;
        standin::Scenario& s = server().scenario();
        s.setReply(CMD_REFRESH_VIP_STATUS,
                   standin::recordReply(CMD_REFRESH_VIP_STATUS, TBareReply<ORVL::TDataNotify>()).reply);
        s.setReply(CMD_REFRESH_CHARGE_INFO, standin::recordReply(CMD_REFRESH_CHARGE_INFO, charge).reply);
        updateRefreshTime(*data(), REFRESH_BUY_STATUS);
        TScenePara para;
        para.arg = 1;
        screen.showScene(SCENE_VIP, &para, true);
        screen.tick();
        return screen.pumpRequestsUntil([&] { return idle(); });
    }
    VIPScene* vip() { return screen.currentScene<VIPScene>(SCENE_VIP); }
    CRandomChargePanel* panel() { return vip()->m_pRandomChargePanel; }
    // The free-amount cell, tapped where the player sees it.
    void tapFreeAmountCell() {
        ChargeWin* win = vip()->m_pChargeWin;
        ScrollList* list = win->m_pOfferList;
        for (Component* c : list->getList()) {
            auto* cell = dynamic_cast<ChargeItem*>(c);
            if (cell == nullptr || cell->getChargeType() != CHARGE_ITEM_FREE_AMOUNT)
                continue;
            // How far the cell's right edge passes the list's width: x 500 and width 100 in a list
            // 480 wide give 120, and the view port moves on by that much before the tap.
            const int over = cell->getX() + cell->getWidth() - list->getWidth();
            if (over > 0) {
                list->setViewPortX(list->m_nViewPortX + over);
                screen.tick();
            }
            tapComponent(cell, vip()->getX() + win->getX() + list->getX(), vip()->getY() + win->getY() + list->getY());
            screen.tick();
            return;
        }
        // Reached when the list holds no such cell. The failure is recorded but the caller runs
        // on, so callers check the panel themselves.
        ADD_FAILURE() << "no free-amount cell";
    }
    // Counts instead of testing for presence, so a panel added twice shows up as 2.
    int popCount(Component* c) {
        int n = 0;
        for (int i = 0; i < vip()->getPopComponentsCount(); ++i)
            n += vip()->getPopComponent(i) == c ? 1 : 0;
        return n;
    }
    void type(const std::string& text) {
        if (text.empty())
            return;
        // A failed ASSERT leaves just this helper; a caller that must stop too wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(screen.typeInto(panel()->m_pEditBox, text, panel()->getX(), panel()->getY())) << screen.error();
    }
    std::string boxText() {
        int characters = 0;
        const char* t = panel()->m_pEditBox->getText(characters);
        return t != nullptr ? t : "";
    }
    void tapPanel(int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel(), tag, panel()->getX(), panel()->getY()));
        screen.tick();
    }
    // Past the charge's waiting time-out, on fixed-step frames.
    void waitOut() {
        // The end is fixed once, and the loop relies on each tick moving screen.now() forward.
        const uint64_t end = screen.now() + 4000;
        while (screen.now() < end)
            screen.tick();
    }

    FakeSdkBridge bridge{0};
};

TEST_F(VipFreeAmount, TypedTextsAreRefusedOrOrdered) {
    ASSERT_TRUE(enterVipPlayer());
    ASSERT_NE(vip(), nullptr);
    {
        SCOPED_TRACE("shown twice: once on the pop-ups, centred, under the mask");
        tapFreeAmountCell();
        ASSERT_NE(panel(), nullptr);
        CRandomChargePanel* first = panel();
        tapPanel(CRandomChargePanel::kCloseTag);
        EXPECT_EQ(popCount(first), 0) << "tag 1 closes";
        tapFreeAmountCell();
        // The tap has already opened the panel, so this call meets it on the pop-ups and must
        // neither add it again nor make another.
        vip()->showRandomChargePanel();
        screen.tick();
        EXPECT_EQ(panel(), first);
        EXPECT_EQ(popCount(panel()), 1);
        EXPECT_TRUE(vip()->m_bPopMaskEnabled);
        EXPECT_EQ(vip()->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel()->getX(), (vip()->getWidth() - panel()->getWidth()) / 2);
        EXPECT_EQ(panel()->getY(), (vip()->getHeight() - panel()->getHeight()) / 2);
        CABase* place = panel()->getBaseInLayout(0, CRandomChargePanel::kEditPlace);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(panel()->m_pEditBox->getX(), place->getX());
        EXPECT_EQ(panel()->m_pEditBox->getY(), place->getY() + 8);
    }
    {
        SCOPED_TRACE("the box takes at most 12 characters, a longer text not at all; reopened, it is empty");
        // Thirteen characters go in while the box is empty, so a text cut to twelve would be seen
        // here.
        type("1234567890123");
        EXPECT_EQ(boxText(), "");
        type("123456789012");
        EXPECT_EQ(boxText(), "123456789012");
        tapPanel(CRandomChargePanel::kCloseTag);
        tapFreeAmountCell();
        EXPECT_EQ(boxText(), "");
        tapPanel(CRandomChargePanel::kCloseTag);
    }
    // The accepted range is 100 to 500000, tested on both sides of each end. Long texts get the
    // toast asking to enter again even with a sign or leading zeros: "00000100" is refused though
    // it equals 100, while the shorter "0100" is ordered as 100. "-1" is short and gets the
    // digits-only toast.
    const struct {
        const char* typed;
        const char* toast; // null: ordered
        int32_t amount;
    } rows[] = {
        {"", "请输入充值金额", 0},
        {"12a", "输入有误，只能输入数字！", 0},
        {"+100", "输入有误，只能输入数字！", 0},
        {" 100", "输入有误，只能输入数字！", 0},
        {"99", "输入有误，请重新输入！", 0},
        {"500001", "输入有误，请重新输入！", 0},
        {"00000100", "输入有误，请重新输入！", 0},
        {"2147483647", "输入有误，请重新输入！", 0},
        {"-2147483648", "输入有误，请重新输入！", 0},
        {"-1", "输入有误，只能输入数字！", 0},
        {"100", nullptr, 100},
        {"500000", nullptr, 500000},
        {"0100", nullptr, 100},
    };
    const std::string extra =
        "zoneid=" + std::to_string(data()->m_nZoneId) + "&uin=" + std::to_string(data()->m_stLoginParam.uid);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("typed [") + row.typed + "]");
        tapFreeAmountCell();
        ASSERT_EQ(popCount(panel()), 1);
        ASSERT_NO_FATAL_FAILURE(type(row.typed));
        // Counted after the typing, so a difference comes from the confirm tap.
        const size_t calls = bridge.calls().size();
        tapPanel(CRandomChargePanel::kConfirmTag);
        if (row.toast != nullptr) {
            EXPECT_EQ(toastText(), row.toast);
            EXPECT_EQ(popCount(panel()), 1) << "the panel stays";
            EXPECT_EQ(bridge.calls().size(), calls);
            // A refusal leaves the panel open; it is closed here so that the next row starts from
            // an emptied box.
            tapPanel(CRandomChargePanel::kCloseTag);
        } else {
            // Fatal, because back() on an empty list would be undefined.
            ASSERT_EQ(bridge.calls().size(), calls + 1);
            // With zone 1, uid 7 and amount 100 the text is "doCharge ||zoneid=1&uin=7|100|".
            EXPECT_EQ(bridge.calls().back(), "doCharge ||" + extra + "|" + std::to_string(row.amount) + "|");
            EXPECT_EQ(vip()->m_nChargeAmount, row.amount);
            EXPECT_EQ(popCount(panel()), 0) << "ordered, the panel closes";
            // Without this wait the next row would tap while the charge is still waiting.
            waitOut();
        }
        EXPECT_EQ(popCount(panel()), 0);
    }
}

} // namespace vip_free_amount_test
