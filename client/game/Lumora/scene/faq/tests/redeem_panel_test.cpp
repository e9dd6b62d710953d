// The redeem-code pop-up over the home on "play", through the home's
// showExchangePanel: what the box takes, the lengths refused with a toast, the
// code sent unchanged with command 123, the server's refusal in the home's OK
// dialog once the panel has closed, and a code that cannot go out.
#include <gtest/gtest.h>

#include <string>

#include "CCEditBox.h"
#include "CommandTable.h"
#include "ExchangePanel.h"
#include "GiftMsg.h"
#include "StandinScenarioWriter.h"
#include "home_screen.h"

namespace redeempaneltest {

using namespace tessel;

// One panel object is reopened for a table of typed codes and then for two special cases, so a row
// also depends on the state its predecessor left behind. A row opens the panel, types, presses
// confirm and then follows one of two paths: a toast with the panel still open, or a request whose
// scripted refusal has to be answered and dismissed. The running count of sent requests links the
// rows, because a refused code must leave it unchanged and a sent one must raise it by one.
class RedeemPanel : public hometest::HomeScreenTest {};

TEST_F(RedeemPanel, TheBoxTheLengthsTheRequestAndTheRefusal) {
    // The reply is scripted before the home is entered, so it is in place for the first code sent.
    // Its result 11001 is the key given a message in the configuration below.
    server().scenario().setReply(
        CMD_USE_ACTIVE_CODE, standin::recordReply(CMD_USE_ACTIVE_CODE, ORVL::TUseActiveCodeParamOut(), 11001).reply);
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    data()->m_stConfData.errorMessages[11001] = "兑换码无效";
    ExchangePanel* p = h->m_pExchangePanel;
    ASSERT_NE(p, nullptr);
    const std::string uid = std::to_string(data()->m_stLoginParam.uid);
    auto text = [&] {
        int n = 0;
        // A null text counts as empty, because building a std::string from a null pointer is
        // undefined.
        const char* t = p->m_pEditBox->getText(n);
        return std::string(t != nullptr ? t : "");
    };
    // The rows sit on both sides of the limits: two characters fail and three pass, 18 bytes pass
    // and 20 fail. The bytes are those of GBK, where nine Chinese characters take 9 x 2 = 18; in
    // UTF-8 they would take 27.
    struct Row {
        const char* name;
        std::string typed;         // UTF-8, as the player types it (u8: the build leaves it so)
        const char* toast;         // null: sent
        const char* box = nullptr; // what the box holds, where it differs from the typed text
    } rows[] = {
        {"empty", "", "请输入兑换码"},
        {"two characters", "ab", "输入有误，请重新输入！"},
        {"three characters", "abc", nullptr},
        {"three blanks, sent as typed", "   ", nullptr},
        {"nine Chinese characters, 18 bytes", u8"一二三四五六七八九", nullptr},
        {"ten Chinese characters, 20 bytes", u8"一二三四五六七八九十", "输入有误，请重新输入！"},
        {"an emoji GBK lacks is dropped as it is typed", u8"ab\U0001F600cd", nullptr, "abcd"},
    };
    size_t sent = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        h->showExchangePanel();
        screen.tick();
        ASSERT_TRUE(h->hasPopComponent(p));
        EXPECT_EQ(text(), "") << "emptied on every opening";
        if (!r.typed.empty())
            ASSERT_TRUE(screen.typeInto(p->m_pEditBox, r.typed, p->getX(), p->getY())) << screen.error();
        // The expected code is read back from the box, not taken from the row, since the box may
        // drop characters: the emoji row is sent as "abcd".
        const std::string typed = text();
        if (r.box != nullptr)
            EXPECT_EQ(typed, r.box);
        ASSERT_TRUE(screen.tapSprite(p, ExchangePanel::kTagConfirm, p->getX(), p->getY()));
        screen.tick();
        if (r.toast != nullptr) {
            EXPECT_EQ(toastText(), r.toast);
            EXPECT_TRUE(h->hasPopComponent(p)) << "the panel stays";
            EXPECT_EQ(requestsOf(CMD_USE_ACTIVE_CODE).size(), sent);
            ASSERT_TRUE(screen.tapSprite(p, ExchangePanel::kTagCancel, p->getX(), p->getY()));
            screen.tick();
            EXPECT_FALSE(h->hasPopComponent(p));
            continue;
        }
        EXPECT_FALSE(h->hasPopComponent(p)) << "a sent code closes the panel";
        // The count goes up before the wait, so the pump looks for the answer to this row's
        // request and not to an earlier one.
        ASSERT_TRUE(pumpUntilAnswered(CMD_USE_ACTIVE_CODE, ++sent));
        const auto in = recordOf<ORVL::TUseActiveCodeParamIn>(requestsOf(CMD_USE_ACTIVE_CODE).back());
        EXPECT_EQ(in.uid, uid);
        EXPECT_EQ(in.cdKey, typed) << "unchanged, not trimmed";
        screen.tick(2);
        ASSERT_NE(h->m_pOkDialog, nullptr) << "the refusal in the home's OK dialog";
        EXPECT_EQ(h->m_pWaitingDialog, nullptr);
        // The back key dismisses the refusal, so that the next row opens the panel over a home
        // without a dialog.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(h->m_pOkDialog, nullptr);
    }
    EXPECT_EQ(sent, 4u);
    {
        SCOPED_TRACE("a code whose request cannot go out keeps the panel open with its text");
        const std::string token = data()->m_sLoginToken;
        data()->m_sLoginToken = std::string(256, 't'); // longer than a request frame takes
        h->showExchangePanel();
        screen.tick();
        ASSERT_TRUE(screen.typeInto(p->m_pEditBox, "abcd", p->getX(), p->getY())) << screen.error();
        ASSERT_TRUE(screen.tapSprite(p, ExchangePanel::kTagConfirm, p->getX(), p->getY()));
        screen.tick();
        // The real token returns once the press has been handled, so only that press meets the
        // oversized one.
        data()->m_sLoginToken = token;
        EXPECT_TRUE(h->hasPopComponent(p)) << "the panel stays";
        EXPECT_EQ(text(), "abcd");
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_USE_ACTIVE_CODE).size(), sent);
        ASSERT_TRUE(screen.tapSprite(p, ExchangePanel::kTagCancel, p->getX(), p->getY()));
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(p));
    }
    {
        SCOPED_TRACE("the box takes at most 12 characters; tag 2 closes");
        h->showExchangePanel();
        screen.tick();
        ASSERT_TRUE(screen.typeInto(p->m_pEditBox, "abcdefghijkl", p->getX(), p->getY())) << screen.error();
        EXPECT_EQ(text(), "abcdefghijkl");
        // Emptying the box gives the second text the full room of twelve; otherwise the letters
        // already there would count against it.
        p->m_pEditBox->setText("");
        ASSERT_TRUE(screen.typeInto(p->m_pEditBox, "abcdefghijklm", p->getX(), p->getY())) << screen.error();
        // Text that is too long is refused whole, not cut to its first twelve characters.
        EXPECT_EQ(text(), "") << "thirteen are not taken";
        ASSERT_TRUE(screen.tapSprite(p, ExchangePanel::kTagClose, p->getX(), p->getY()));
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(p));
        EXPECT_EQ(requestsOf(CMD_USE_ACTIVE_CODE).size(), 4u);
    }
}

} // namespace redeempaneltest
