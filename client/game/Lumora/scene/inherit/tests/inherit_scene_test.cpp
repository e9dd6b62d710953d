// The inheritance scene over the inheritance player on "play": the candidates,
// their order and states, the button's two looks, the cost against the
// balance, the rules pop-up and the giver kept without parameters; the
// request 247, the answers (the result pop-up, a refusal) and the result
// pop-up's rows, including the answers that carry fewer than four generals.
#include "inherit_screen.h"

#include "GeneralMsg.h"
#include "JceInputStream.h"
#include "StudioDialog.h"
#include "TextItem.h"

namespace inherittest {

// Candidates: the grade threshold, the own hero's ids, id 10000, the order, the
// too-high row's state and toast; the button and cost without and with a
// receiver; the rules pop-up; the giver kept on a bare show; an empty list.
// Then the request from the button, the answer's result pop-up and the scene
// without a receiver again; a refusal's dialog; the result rows by the answer's
// size.
TEST_F(InheritScreenTest, CandidatesCostRulesTheRequestAndTheResult) {
    screen.setPixels(true);
    // Enters through the home, waits until its requests are answered, swaps in the inheritance
    // player and shows the scene on the giver. A null means the home never came up or never went
    // idle. The check is fatal because every block below works through this one scene.
    InheritScene* s = enterInherit();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("candidates: the grade reached, below the own hero's ids, not the giver; sorted");
        // The own hero reaches the grade but never receives; 10000 does.
        data()->m_stLoginData.generals[10001].general.appearance = 4;
        // A copy, not a reference: the receiver's own entry must keep its id and level, as the
        // later blocks choose it and read its level 20. Apart from the id and the level the new
        // general equals the receiver.
        ORVL::TGeneralInfo low = data()->m_stLoginData.generals[P::kReceiver];
        low.general.petId = 10000;
        low.general.level = 5;
        data()->m_stLoginData.generals[10000] = low;
        // The generals were edited directly in the login data, so the scene is shown again to
        // build its rows from them before the order is read.
        s = showInherit(P::kGiver);
        // Eligible first (quality 4, then quality 3 by class-up, then no species),
        // the one above the giver's level last.
        EXPECT_EQ((std::vector<int32_t>{P::kBetter, P::kEqualLevel, P::kReceiver, 10000, P::kTooHigh}), candidateIds());
        for (InheritOptItem* row : candidates()) {
            SCOPED_TRACE(row->m_nPetId);
            const bool tooHigh = row->m_nPetId == P::kTooHigh;
            EXPECT_EQ(text(row->m_pStateLabel), tooHigh ? "等级过高" : "可传承");
            EXPECT_EQ(row->m_pStateLabel->getFrontColor(), tooHigh ? kRed : kGreen);
            EXPECT_FALSE(row->m_bSelected);
            EXPECT_EQ(row->m_pSelectFrame->GetSubIndex(), 0);
        }
        EXPECT_EQ(text(candidate(P::kTooHigh)->m_pLevelLabel), "Lv.50");
        ASSERT_NE(candidate(P::kTooHigh)->m_pPlusText, nullptr) << "star 4 shows its class-up";
        EXPECT_EQ(std::string(candidate(P::kTooHigh)->m_pPlusText->getString()), "+3");
        EXPECT_EQ(candidate(P::kReceiver)->m_pPlusText, nullptr) << "star 3 shows none";
        // The extra general is only for the order above. It is taken out and the list rebuilt, so
        // that the blocks below see the fixture's own four candidates.
        data()->m_stLoginData.generals.erase(10000);
        s = showInherit(P::kGiver);
    }
    {
        SCOPED_TRACE("no receiver: the hint, the grey button, no cost, the giver's column alone at half width");
        EXPECT_EQ(s->m_nPassivePetId, 0);
        EXPECT_TRUE(s->m_pHintLabel->isVisible());
        // The button's sub-index tells its look: 2 is the grey one without a receiver, 0 the
        // usable one. The press effect goes with it, off for grey and on for usable.
        EXPECT_EQ(s->m_pInheritBtn->GetSubIndex(), 2);
        EXPECT_FALSE(s->m_pInheritBtn->m_bPressEffect);
        EXPECT_EQ(text(s->m_pCostLabel), "0");
        EXPECT_FALSE(s->m_pPassivePlusText->isVisible());
        EXPECT_EQ(std::string(s->m_pMainPlusText->getString()), "+1");
        ASSERT_NE(preview(), nullptr);
        // One column takes half of the scene's width. Once a receiver is chosen the row is rebuilt
        // with both columns and spans the full width, which the receiver block checks.
        EXPECT_EQ(preview()->getWidth(), preview()->getScene()->getWidth() / 2);
        // The row's item list also holds the pay-back section, though it is not attached as a
        // component without a receiver. So the count is four while its component index below is
        // negative.
        EXPECT_EQ(preview()->m_vItems.size(), 4u) << "three giver sections and the unshown pay-back";
        EXPECT_EQ(section<InheritAttribute>(false), nullptr);
        EXPECT_LT(preview()->getComponentIndexOf(preview()->m_pPayBack), 0);

        // The count is taken before the tap and compared after it, so the check is that this tap
        // adds no request, whatever was sent earlier. Being idle as well shows that nothing is
        // left waiting for an answer.
        const size_t sent = requestsOf(CMD_INHERIT).size();
        tapSceneSprite(InheritScene::kInheritSprite);
        EXPECT_EQ(toastText(), "请在右侧列表选择镖师");
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_INHERIT).size(), sent);
    }
    {
        SCOPED_TRACE("a candidate above the giver's level: the toast, nothing chosen");
        // The helper scrolls the list until the row is in view and then taps it, so this works for
        // the last row too. The tap does reach the row, as the toast shows, but the choice must
        // stay at 0.
        tapCandidate(P::kTooHigh);
        EXPECT_EQ(toastText(), "该镖师等级过高");
        EXPECT_EQ(s->m_nPassivePetId, 0);
        EXPECT_FALSE(candidate(P::kTooHigh)->m_bSelected);
    }
    {
        SCOPED_TRACE("a receiver: chosen alone, the cost of the giver's level against the balance");
        const int32_t cost = P::kCostAtGiver; // the giver's level 40 is past the step at 30
        // The two balances lie on either side of the limit: exactly the cost is enough and shows
        // green, one less shows red.
        struct Case {
            int32_t balance;
            uint32_t colour;
        } cases[] = {{cost, kGreen}, {cost - 1, kRed}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.balance);
            // The balance is split over two fields, and the label must show their sum. With the
            // balance equal to the cost, the first field alone is 10 short, so a scene that read
            // only that one would show red and the smaller number.
            data()->m_stLoginData.yuanBao = c.balance - 10;
            data()->m_stLoginData.yuanBaoExtra = 10;
            // On the second pass the receiver is already chosen. Tapping it again must keep it
            // chosen, not switch it off, and must compare the cost with the balance as it is now.
            tapCandidate(P::kReceiver);
            EXPECT_EQ(s->m_nPassivePetId, P::kReceiver);
            // Choosing is exclusive: each row is checked, so a mark left on another row fails as
            // well as one missing on the receiver.
            for (InheritOptItem* row : candidates()) {
                EXPECT_EQ(row->m_bSelected, row->m_nPetId == P::kReceiver) << row->m_nPetId;
                EXPECT_EQ(row->m_pSelectFrame->GetSubIndex(), row->m_nPetId == P::kReceiver ? 1 : 0);
            }
            EXPECT_FALSE(s->m_pHintLabel->isVisible());
            EXPECT_EQ(s->m_pInheritBtn->GetSubIndex(), 0);
            EXPECT_TRUE(s->m_pInheritBtn->m_bPressEffect);
            EXPECT_EQ(text(s->m_pYuanBaoLabel), std::to_string(c.balance));
            EXPECT_EQ(text(s->m_pCostLabel), std::to_string(cost));
            EXPECT_EQ(s->m_pCostLabel->getFrontColor(), c.colour);
            EXPECT_TRUE(s->m_pPassivePlusText->isVisible());
            EXPECT_EQ(std::string(s->m_pPassivePlusText->getString()), "+0");
            ASSERT_NE(preview(), nullptr);
            EXPECT_EQ(preview()->getWidth(), preview()->getScene()->getWidth());
            EXPECT_NE(section<InheritAttribute>(false), nullptr);
        }
        // Taken after the loop, so the picture shows the second case, with the cost in red.
        screentest::ScreenHarness::Shot shot = screen.shoot("inherit_receiver", "inherit");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    {
        SCOPED_TRACE("the rules pop-up: row 3's text, closed by its sprite");
        tapSceneSprite(InheritScene::kRulesTag);
        InheritIntroductionPanel* rules = s->m_pIntroPanel;
        ASSERT_NE(rules, nullptr);
        EXPECT_TRUE(s->hasPopComponent(rules));
        EXPECT_EQ(screen.joinedTexts(rules->m_pTextItem), P::kRulesText);
        // The sprite's place is relative to the pop-up, so the pop-up's own position is passed
        // along to get the point on the screen.
        tapSprite(rules, InheritIntroductionPanel::kCloseTag, rules->getX(), rules->getY());
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(rules));
        // Closing takes the panel out of the scene's pop-ups but does not discard it. The second
        // tap must bring back the same object, and this time it is closed by a key instead of its
        // sprite.
        tapSceneSprite(InheritScene::kRulesTag);
        EXPECT_EQ(s->m_pIntroPanel, rules) << "made once";
        screen.pressKey(4);
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(rules));
    }
    {
        SCOPED_TRACE("shown without parameters: the same giver, no receiver");
        // The receiver chosen above is still set at this point. A show without parameters must
        // keep the giver from the earlier show and yet drop the receiver.
        showAfresh(SCENE_INHERIT, nullptr, true);
        s = scene();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nMainPetId, P::kGiver);
        EXPECT_EQ(s->m_nPassivePetId, 0);
    }
    {
        SCOPED_TRACE("no general reaches the grade: an empty list and the grey button");
        // The helper writes the key to the common table and to each zone's table, so a zone's own
        // value cannot hide the new threshold. No general of the fixture reaches 9.
        setConf("inherit_passive_soullevel", "9");
        s = showInherit(P::kGiver);
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(s->m_pInheritBtn->GetSubIndex(), 2);
    }
    {
        SCOPED_TRACE("the grade threshold back: the candidates again");
        // The list is built on show, so the old threshold needs another show to take effect.
        // Without it the receiver has no row and the request blocks below cannot choose it.
        setConf("inherit_passive_soullevel", std::to_string(P::kPassiveGrade));
        s = showInherit(P::kGiver);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(candidate(P::kReceiver), nullptr);
    }
    // A full copy from before any inheritance. The successful answer is built from it, and the
    // last result block takes the receiver's old state from it after the answer has changed the
    // login data.
    const ORVL::TLoginDataOut before = data()->m_stLoginData;
    {
        SCOPED_TRACE("a refusal: the server's text, the receiver still chosen");
        const int kCode = 1309;
        // The refusal carries only a code and an empty record. The dialog's text comes from this
        // table by that code, so the entry must be there before the answer arrives.
        data()->m_stConfData.errorMessages[kCode] = "副镖师不能传承";
        standin::addEntries(server().scenario(), {standin::recordReply(CMD_INHERIT, ORVL::TInheritOut(), kCode, true)});
        tapCandidate(P::kReceiver);
        tapSceneSprite(InheritScene::kInheritSprite);
        // The count is the total of answers to this command in the test, not of this block: 1
        // here, 2 after the successful request.
        ASSERT_TRUE(answered(CMD_INHERIT, 1));
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find("副镖师不能传承"), std::string::npos);
        // The refusal must leave the choice as it was. The next block depends on this, as it taps
        // the button again without choosing a receiver.
        EXPECT_EQ(s->m_nPassivePetId, P::kReceiver);
        EXPECT_EQ(s->m_pRetPanel, nullptr);
        // The dialog is closed here so that the next block's tap goes to the scene's button and
        // not to a pop-up above it.
        screen.tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
    {
        SCOPED_TRACE("the request: zone, uid, giver then receiver, the flag");
        // The reply is made from the state before the request. The last two numbers come back in
        // the result row's pay-back as "x5" and "x7".
        standin::addEntries(
            server().scenario(),
            {standin::recordReply(CMD_INHERIT, standin::inheritReply(before, P::kGiver, P::kReceiver, 5, 7), 0, true)});
        tapSceneSprite(InheritScene::kInheritSprite);
        ASSERT_TRUE(answered(CMD_INHERIT, 2));
        // The refused request was recorded too, so the newest one is read.
        const auto in = recordOf<ORVL::TInheritIn>(requestsOf(CMD_INHERIT).back());
        EXPECT_EQ(in.zoneId, data()->m_nZoneId);
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.generalIds, (std::vector<int16_t>{P::kGiver, P::kReceiver}));
        EXPECT_TRUE(in.option);
        const auto params = requestsOf(CMD_INHERIT).back().params;
        // The raw bytes are searched because a decoded record cannot tell a field that was not
        // sent from one that holds its default.
        taf::JceInputStream<taf::BufferReader> wire;
        wire.setBuffer(params);
        EXPECT_FALSE(wire.skipToTag(2)) << "tag 2 is not sent";
    }
    InheritRetPanel* panel = s->m_pRetPanel;
    {
        SCOPED_TRACE("the answer: the result for the receiver, nobody chosen, the candidates rebuilt");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(panel));
        EXPECT_EQ(panel->m_nPetId, P::kReceiver);
        EXPECT_EQ(text(panel->m_pNameLabel), "林平之");
        EXPECT_EQ(s->m_nPassivePetId, 0);
        EXPECT_TRUE(s->m_pHintLabel->isVisible());
        for (InheritOptItem* row : candidates())
            EXPECT_FALSE(row->m_bSelected) << row->m_nPetId;
        // The rebuilt rows read the new levels: the receiver at 40 is now above the giver at 1.
        EXPECT_EQ(text(candidate(P::kReceiver)->m_pLevelLabel), "Lv." + std::to_string(P::kGiverLevel));
        EXPECT_EQ(text(candidate(P::kReceiver)->m_pStateLabel), "等级过高");
        // Before the answer the receiver stood third of four, ahead of the too-high one. At level
        // 40 against a giver at level 1 it moves to the very end.
        EXPECT_EQ(candidateIds().back(), P::kReceiver);
    }
    // The list is read anew at each call, since every show of the panel may replace the row and a
    // kept pointer would go stale. Anything but exactly one row of the right type gives null.
    auto row = [&]() {
        const auto rows = panel->m_pResultList->getList();
        return rows.size() == 1 ? dynamic_cast<InheritRetItem*>(rows.front()) : nullptr;
    };
    {
        SCOPED_TRACE("the result row: entry 3 against the receiver now; the skills; the pay-back");
        InheritRetItem* r = row();
        ASSERT_NE(r, nullptr);
        // Each line takes four places counted from its base: label, value before, value now, mark.
        // For base 4 these are the label at 4, "50" at 5, "60" at 6 and the upward mark at 7. The
        // colour is that of the value now. Mark 1 is up and 0 is down.
        struct Line {
            int base;
            const char* label;
            std::string was, now;
            uint32_t colour;
            int mark;
        } lines[] = {
            {0, "等    级:", "20", "40", kGreen, 1},
            {4, "气血资质：", "50", "60", kGreen, 1},
            {8, "内攻资质：", "60", "70", kGreen, 1},
            {12, "外防资质：", "25", "35", kGreen, 1},
            {16, "内防资质：", "130", "140", kGreen, 1},
            // The receiver learned none: each slot locked with its species skill's level.
            {InheritRetItem::skillBase(0), "<none>", "1重", "1重", kRed, 0},
            {InheritRetItem::skillBase(2), "<none>", "1重", "1重", kRed, 0},
        };
        for (const Line& l : lines) {
            SCOPED_TRACE(l.base);
            EXPECT_EQ(textAt(r, l.base), l.label);
            EXPECT_EQ(textAt(r, l.base + 1), l.was);
            EXPECT_EQ(textAt(r, l.base + 2), l.now);
            EXPECT_EQ(colourAt(r, l.base + 2), l.colour);
            EXPECT_EQ(markAt(r, l.base + 3), l.mark);
        }
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_TRUE(pictureAt(r, InheritRetItem::skillBase(slot), InheritSkill::kLockObject, 0)) << slot;
        EXPECT_TRUE(pictureAt(r, InheritRetItem::skillBase(2), InheritSkill::kIconObject, 75));
        EXPECT_EQ(textAt(r, 37), "岳不群");
        EXPECT_EQ(textAt(r, 38), "x5");
        EXPECT_EQ(textAt(r, 41), "x7");
    }
    {
        SCOPED_TRACE("shown twice: one portrait, one row");
        CAction* first = panel->m_pPortrait;
        ASSERT_NE(first, nullptr);
        // The number of children is noted before the second show. It must not grow, so the new
        // portrait has to replace the old one and not lie on top of it.
        const int children = panel->getComponentsCount();
        panel->show(P::kReceiver);
        EXPECT_EQ(panel->getComponentsCount(), children);
        int portraits = 0;
        for (int i = 0; i < panel->getComponentsCount(); ++i)
            portraits += dynamic_cast<CAction*>(panel->getComponent(i)) != nullptr;
        EXPECT_EQ(portraits, 1);
        // Counting portraits is not enough: the panel's pointer must also be the attached one, not
        // one left over from the first show.
        EXPECT_GE(panel->getComponentIndexOf(panel->m_pPortrait), 0);
        EXPECT_EQ(panel->m_pResultList->getList().size(), 1u);
        ASSERT_NE(row(), nullptr);
    }
    {
        SCOPED_TRACE("three generals: no before values, white after values, no marks, no skills or pay-back");
        // Cutting the list to three drops entry 3, the receiver's state before the inheritance.
        // The values now come from the login data, so the level still reads "40", but there is
        // nothing to compare it with.
        data()->m_vInheritResults.resize(3);
        panel->show(P::kReceiver);
        InheritRetItem* r = row();
        ASSERT_NE(r, nullptr);
        // The five attribute lines start at 0, 4, 8, 12 and 16. The missing mark is checked as -1,
        // which differs from the downward mark 0.
        for (int base = 0; base < 20; base += 4) {
            SCOPED_TRACE(base);
            EXPECT_EQ(r->labelAt(base + 1), nullptr);
            EXPECT_EQ(colourAt(r, base + 2), kWhite);
            EXPECT_EQ(markAt(r, base + 3), -1);
        }
        EXPECT_EQ(textAt(r, 2), "40");
        // Runs from the first skill line through the last pay-back place, so neither text nor
        // pictures of the earlier, fuller row may remain.
        for (int place = InheritRetItem::skillBase(0); place <= 41; ++place) {
            EXPECT_EQ(r->labelAt(place), nullptr) << place;
            EXPECT_TRUE(r->picturesAt(place).empty()) << place;
        }
    }
    {
        SCOPED_TRACE("a before state of one skill: the later slots compare with level 1");
        data()->m_vInheritResults.resize(4);
        // The old state has to come from the copy, since the receiver in the login data already
        // carries the new values.
        data()->m_vInheritResults[3] = before.generals.at(P::kReceiver);
        // Slot 0 goes from 571, shown as level 5, to 371, shown as level 3, so it is marked down.
        // Slot 1 has no earlier skill and counts as level 1, so 272, shown as level 2, is marked
        // up.
        data()->m_vInheritResults[3].general.skills = {571};
        data()->m_vInheritResults[3].general.auxList14.clear();
        data()->m_stLoginData.generals[P::kReceiver].general.skills = {371, 272};
        panel->show(P::kReceiver);
        InheritRetItem* r = row();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(textAt(r, InheritRetItem::skillBase(0) + 1), "5重");
        EXPECT_EQ(textAt(r, InheritRetItem::skillBase(0) + 2), "3重");
        EXPECT_EQ(markAt(r, InheritRetItem::skillBase(0) + 3), 0);
        EXPECT_EQ(textAt(r, InheritRetItem::skillBase(1) + 1), "1重");
        EXPECT_EQ(textAt(r, InheritRetItem::skillBase(1) + 2), "2重");
        EXPECT_EQ(markAt(r, InheritRetItem::skillBase(1) + 3), 1);
        EXPECT_FALSE(pictureAt(r, InheritRetItem::skillBase(1), InheritSkill::kLockObject, 0)) << "learned";
    }
    {
        SCOPED_TRACE("the close sprite");
        // Closed last, because the blocks above show and read this same panel again and again.
        tapSprite(panel, InheritRetPanel::kCloseTag, panel->getX(), panel->getY());
        screen.tick();
        EXPECT_FALSE(s->hasPopComponent(panel));
    }
}

} // namespace inherittest
