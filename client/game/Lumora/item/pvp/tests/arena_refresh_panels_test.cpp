// The two refresh pop-ups on the real client: the free one's tries line and
// warning, its refresh (62) and its two closing sprites; the token one's fixed
// labels and icon, its held count and price by the tokens held, its refresh
// with a token (62) or buying one through the token's sale row (63), and its
// buttons only closing it without a sale row.
#include "robbery_popups_screen.h"

#include "CAction.h"
#include "RefreshConfirmPanel.h"
#include "RefreshConfirmPanel2.h"

using namespace tessel;

namespace robberypopups {
namespace {

// The free panel goes first, as the replies are compared with a list holding its single 62. The
// token rows that follow send more of the same request and so measure against counts taken
// beforehand.
TEST_F(ArenaRobberyPopups, RefreshPanels) {
    // Inside this test the name hides the C library function free.
    auto* free = new RefreshConfirmPanel(host);
    host->addToRecycleList(free);
    auto* token = new RefreshConfirmPanel2(host);
    host->addToRecycleList(token);
    data->m_stProfile.rankBattle.attemptsLeft = 7;

    {
        SCOPED_TRACE("the free panel: the tries left and the warning, both centred on their bases");
        free->show();
        expectStacked(free);
        EXPECT_EQ(text(free->m_pTriesLine), "剩余劫镖次数7次");
        EXPECT_EQ(text(free->m_pWarnLine), "刷新将开启新一轮劫镖");
        CABase* base = free->getBaseInLayout(0, RefreshConfirmPanel::kTriesBase);
        ASSERT_NE(base, nullptr);
        // The label has its base's left edge and width, so text centred in the label is centred on
        // the base too.
        EXPECT_EQ(free->m_pTriesLine->getX(), base->getX());
        EXPECT_EQ(free->m_pTriesLine->getWidth(), base->getWidth());
    }
    {
        SCOPED_TRACE("the free panel's close and cancel sprites close it and send nothing");
        for (int tag : {RefreshConfirmPanel::kCloseTag, RefreshConfirmPanel::kCancelTag}) {
            SCOPED_TRACE(tag);
            free->show();
            screen.tick();
            ASSERT_TRUE(tap(free, tag));
            EXPECT_EQ(copies(free), 0);
            EXPECT_TRUE(idle());
        }
    }
    {
        SCOPED_TRACE("the free panel's refresh: 62 for the screen shown, with the waiting indicator");
        data->m_stLoginData.items[RobberyPanelFixtures::kTokenItem] = 0; // tokens change nothing here
        free->show();
        screen.tick();
        ASSERT_TRUE(tap(free, RefreshConfirmPanel::kRefreshTag));
        EXPECT_EQ(copies(free), 0);
        const TTransTaskParam* t = task(62);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        EXPECT_EQ(t->scene, nullptr) << "not bound: the board on screen takes the reply";
        ASSERT_TRUE(waitForRequests(62, 1));
        EXPECT_EQ(lastRecord<ORVL::TQueryPlayerMatrixParamIn>(62).uid, "20001");
        screen.tick();
        // The request named no scene, yet the reply arrives at host because that is the screen
        // shown.
        EXPECT_EQ(host->replies, (std::vector<int>{62}));
    }

    {
        SCOPED_TRACE("the token panel's fixed labels and the token's icon on its base");
        token->show();
        expectStacked(token);
        // The labels are searched for in the panel's joined texts, so their order and placement
        // are not checked here.
        const std::string all = screen.joinedTexts(token);
        for (const char* label : {"免费刷新已用完！可使用劫镖令刷新", "劫镖令", "刷新劫镖对手", "持有数", "使用消耗"})
            EXPECT_NE(all.find(label), std::string::npos) << label;
        ASSERT_NE(token->m_pIcon, nullptr);
        CABase* iconBase = token->getBaseInLayout(0, RefreshConfirmPanel2::kIconBase);
        ASSERT_NE(iconBase, nullptr);
        EXPECT_EQ(token->m_pIcon->getX(), iconBase->getX());
        EXPECT_EQ(token->m_pIcon->getWidth(), iconBase->getWidth());
        // Closed so that the rows below start from a hidden panel.
        token->hide();
    }

    const int32_t sale = RobberyPanelFixtures::kTokenSaleId;
    // Crosses tokens held or not with a sale row or not. The tokens decide which button shows and
    // whether a price does; the sale row decides whether the tap sends anything. The last row
    // still expects the price 30, so the price shown does not depend on the zones' sale rows.
    struct Row {
        const char* what;
        int32_t tokens;
        bool saleRow;
        int sprite; // the visible button tapped
        const char* held;
        const char* price;
        uint32_t sends; // 0: nothing
    } rows[] = {
        {"two tokens: sprite 2, no price, 62", 2, true, RefreshConfirmPanel2::kHeldSprite, "2", "", 62},
        {"no token: sprite 3, the token's price, 63 buying one", 0, true, RefreshConfirmPanel2::kBuySprite, "0", "30",
         63},
        {"no sale row, two tokens: closes, sends nothing", 2, false, RefreshConfirmPanel2::kHeldSprite, "2", "", 0},
        {"no sale row, no token: closes, sends nothing", 0, false, RefreshConfirmPanel2::kBuySprite, "0", "30", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        data->m_stLoginData.items[RobberyPanelFixtures::kTokenItem] = r.tokens;
        // Written to or erased from every zone, so the outcome does not hang on which zone the
        // player is in. The master entry in saleItems stays and refills the zones when a row wants
        // it.
        for (auto& zone : data->m_stConfData.saleItemsByZone) {
            if (r.saleRow)
                zone.second[sale] = data->m_stConfData.saleItems[sale];
            else
                zone.second.erase(sale);
        }
        // Earlier steps have sent some of these already, so the checks below use the growth and
        // not the total. On the first row 62 stands at 1 and the wait is for 2.
        const size_t before62 = sent(62), before63 = sent(63);
        token->show();
        screen.tick();
        EXPECT_EQ(text(token->m_pHeldText), r.held);
        EXPECT_EQ(text(token->m_pPriceText), r.price);
        // The two conditions are opposites, so exactly one of the two buttons is visible; one
        // token is enough for the first.
        EXPECT_EQ(screentest::ScreenHarness::spriteOf(token, RefreshConfirmPanel2::kHeldSprite)->isVisible(),
                  r.tokens >= 1);
        EXPECT_EQ(screentest::ScreenHarness::spriteOf(token, RefreshConfirmPanel2::kBuySprite)->isVisible(),
                  r.tokens < 1);
        ASSERT_TRUE(tap(token, r.sprite));
        EXPECT_EQ(copies(token), 0);
        if (r.sends == 0) {
            // Without a sale row even two held tokens bring no refresh: the panel closes and
            // nothing is started.
            EXPECT_TRUE(idle());
            continue;
        }
        const TTransTaskParam* t = task(static_cast<int>(r.sends));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        EXPECT_EQ(t->scene, nullptr);
        ASSERT_TRUE(waitForRequests(r.sends, (r.sends == 62 ? before62 : before63) + 1));
        if (r.sends == 63) {
            const auto in = lastRecord<ORVL::TUseRefreshMatrixItemParamIn>(63);
            EXPECT_EQ(in.uid, "20001");
            EXPECT_EQ(in.saleId, sale);
            EXPECT_EQ(in.count, 1);
        } else {
            EXPECT_EQ(lastRecord<ORVL::TQueryPlayerMatrixParamIn>(62).uid, "20001");
        }
        // The request that was not expected must stand where it stood before the tap.
        EXPECT_EQ(sent(r.sends == 62 ? 63 : 62), r.sends == 62 ? before63 : before62) << "only one of the two";
        // Lets the reply come in before the next row, whose check for an idle client would
        // otherwise meet it.
        settle();
    }
    {
        SCOPED_TRACE("the token panel's close sprite");
        // The last row left the zones without a sale row; closing does not need one.
        token->show();
        screen.tick();
        ASSERT_TRUE(tap(token, RefreshConfirmPanel2::kCloseSprite));
        EXPECT_EQ(copies(token), 0);
        EXPECT_TRUE(idle());
    }
}

} // namespace
} // namespace robberypopups
