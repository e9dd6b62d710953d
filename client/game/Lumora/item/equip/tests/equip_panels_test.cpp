// The equipment detail pop-up and the book-slot unlock pop-up on the real
// client, headless, over the equipment player against the stand-in server: what
// the detail pop-up shows for the general it is shown for, where it stands, its
// replace, take-off and strengthen buttons by real taps (request 25 as the
// stand-in decoded it), its screenshot; the unlock pop-up's texts, its showing
// for a second general, and its confirm (request 32) and cancel; both info
// pop-ups forgetting an owner screen deleted before them.
#include <gtest/gtest.h>

#include <string>

#include "BeautyInfoPanel.h"
#include "BookSkillUnlockPanel.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommandTable.h"
#include "EquipInfoPanel.h"
#include "ProtocolTransfer.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "PlayerState.h"
#include "equip_screen.h"

namespace equiptest {

using namespace tessel;
using screentest::ScreenHarness;
using E = EquipPlayer;

class EquipPanels : public EquipScreen {
protected:
    // The sprite is looked up in the panel's own coordinates, so the panel's position is passed as
    // the offset of the touch. A failed ASSERT leaves just this helper, and the calling test runs
    // on to its own checks.
    void tapPanel(StudioWindow* panel, int sprite) {
        ASSERT_TRUE(screen.tapSprite(panel, sprite, panel->getX(), panel->getY())) << "sprite " << sprite;
        screen.tick();
    }
    // A sprite that is absent counts as not shown, the same as one that is there but invisible.
    static bool shown(StudioWindow* panel, int sprite) {
        CSprite* s = ScreenHarness::spriteOf(panel, sprite);
        return s != nullptr && s->isVisible();
    }
};

TEST_F(EquipPanels, DetailShowsThePieceForItsGeneral) {
    auto* panel = new EquipInfoPanel(host);
    host->addToRecycleList(panel);
    // One showing of the panel: the first four values go into show, the rest are what it must
    // display. An empty desc stands for the piece's own fateText.
    struct Case {
        const char* name;
        int32_t equipId;
        int32_t general;
        bool buttons;
        bool mark;
        uint32_t descColour;
        std::string desc; // empty: the row's own
    };
    const uint32_t white = 0xFFFFFFFFu;
    // The signature piece comes twice: for general 0 it gets neither mark nor colour, for general
    // A both, while a piece listed under another part gets the mark but keeps the white text. The
    // last two rows sit on either side of the length limit: a description of 6 bytes is shown as
    // it is, one of 5 bytes gives way to the fallback word.
    const Case cases[] = {
        {"a preview of a signature piece", E::kOwnPartEquip, 0, false, false, white, ""},
        {"general A, listed under another part", E::kOtherPartEquip, E::kGeneralA, true, true, white, ""},
        {"general A, listed under its own part", E::kOwnPartEquip, E::kGeneralA, true, true, 0xFFFFCC00u, ""},
        {"a description of 6 bytes", E::kSixByteDescEquip, 0, false, false, white, E::kSixByteDesc},
        {"a description of 5 bytes", E::kShortDescEquip, E::kGeneralA, false, false, white, "无"},
    };
    // The panel is not hidden between the cases, so each show has to replace what the one before
    // left behind: mark, colour, buttons and texts. The count of pop-ups must stay 1 through all
    // five.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ORVL::TEquipmentInfo info = pieceInfo(c.equipId, 3);
        panel->show(info, c.general, c.buttons);
        screen.tick();
        ASSERT_TRUE(panel->isOpen());
        EXPECT_EQ(panel->m_pOwnMark != nullptr, c.mark);
        ASSERT_NE(panel->m_pIcon, nullptr);
        EXPECT_EQ(text(panel->m_pDescText), c.desc.empty() ? info.fateText : c.desc);
        EXPECT_EQ(panel->m_pDescText->getFrontColor(), c.descColour);
        for (int sprite :
             {EquipInfoPanel::kReplaceSprite, EquipInfoPanel::kTakeOffSprite, EquipInfoPanel::kStrengthenSprite})
            EXPECT_EQ(shown(panel, sprite), c.buttons) << sprite;
        EXPECT_EQ(text(panel->m_pNameText), info.name);
        EXPECT_EQ(text(panel->m_pLevelText), "Lv.3");
        // Frames count from 0 and qualities from 1, so a piece of quality 3 must show sub-index 2.
        EXPECT_EQ(panel->getBaseInLayout(1, 7)->GetSubIndex(), info.quality - 1);
        // Shown again and again: once on the owner's pop-ups, centred, under the mask.
        EXPECT_EQ(host->getPopComponentsCount(), 1);
        EXPECT_EQ(host->getPopComponent(), panel);
    }
    {
        SCOPED_TRACE("qualities at the int32 ends have no frame: the frame stays");
        // The frame left by the last case is the reference, as a quality without a frame must
        // leave the element untouched.
        const int frame = panel->getBaseInLayout(1, 7)->GetSubIndex();
        // INT32_MIN is the value for which quality - 1 itself overflows, and INT32_MAX lies far
        // past the last frame.
        for (const int32_t quality : {INT32_MIN, INT32_MAX}) {
            ORVL::TEquipmentInfo info = pieceInfo(E::kOwnPartEquip, 3);
            info.quality = quality;
            panel->show(info, 0, false);
            screen.tick();
            EXPECT_EQ(panel->getBaseInLayout(1, 7)->GetSubIndex(), frame) << quality;
        }
    }
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
    EXPECT_TRUE(host->m_bPopMaskEnabled);
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    {
        SCOPED_TRACE("the level on its plate over element (0, 4)");
        CABase* level = panel->getBaseInLayout(0, 4);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(panel->m_pFrame, nullptr);
        // The text starts 4 below the element's top and the plate 2 above it, so the text sits 6
        // below the top edge of the plate.
        EXPECT_EQ(panel->m_pLevelText->getY(), level->getY() + 4);
        EXPECT_EQ(panel->m_pFrame->getX(), level->getX() + (level->getWidth() - panel->m_pFrame->getWidth()) / 2);
        EXPECT_EQ(panel->m_pFrame->getY(), level->getY() - 2);
        // The order of the children matters: the plate comes second to last and the level text
        // last, so that the text is drawn over its plate.
        const int n = panel->getComponentsCount();
        EXPECT_EQ(panel->getComponent(n - 1), panel->m_pLevelText);
        EXPECT_EQ(panel->getComponent(n - 2), panel->m_pFrame);
        EXPECT_EQ(panel->m_pDescText->getWidth(), panel->getBaseInLayout(0, 7)->getWidth() + 120);
    }
    tapPanel(panel, EquipInfoPanel::kCloseSprite);
    EXPECT_FALSE(panel->isOpen());
    // The tap has closed the panel, so it must be shown again before the back key has something to
    // close.
    panel->show(pieceInfo(E::kOwnPartEquip, 0), 0, 0);
    screen.pressKey(4);
    screen.tick();
    EXPECT_FALSE(panel->isOpen()) << "the back key";
}

TEST_F(EquipPanels, DetailButtonsReplaceTakeOffAndStrengthen) {
    // Pixels are needed for the screenshot alone and are switched off again right after it.
    screen.setPixels(true);
    auto* panel = new EquipInfoPanel(host);
    host->addToRecycleList(panel);
    // The hero (position 1) wears its weapon; the formation selected its position.
    data->m_nPendingTeamPos = 1;
    const ORVL::TEquipmentInfo weapon = pieceInfo(E::kHeroWorn[0], E::kHeroWornLevel[0], 1);
    panel->show(weapon, E::kHeroId, 1);
    screen.tick(2);
    {
        SCOPED_TRACE("the screenshot with the three buttons");
        const ScreenHarness::Shot shot = screen.shoot("equip-detail-panel", "equip");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    screen.setPixels(false);
    {
        SCOPED_TRACE("replace with nothing of the part stored: the toast, and it stays");
        // A copy of the stored weapons, taken before the list is emptied. One of them goes back at
        // the end of this block, because the next one needs exactly one piece to change to.
        const std::vector<TEquipmentSort> weapons = data->m_mapEquipStoreByType[1];
        data->m_mapEquipStoreByType[1].clear();
        tapPanel(panel, EquipInfoPanel::kReplaceSprite);
        EXPECT_EQ(toastText(), "库中无该栏位的装备可供更换");
        // A refused replace is the one button outcome here that leaves the panel open, and the
        // next block taps that same open panel without a new show.
        EXPECT_TRUE(panel->isOpen());
        EXPECT_EQ(screen.current(), host);
        data->m_mapEquipStoreByType[1] = {weapons.front()};
    }
    {
        SCOPED_TRACE("replace with one stored: the change scene, not pushed, with the part and the record");
        tapPanel(panel, EquipInfoPanel::kReplaceSprite);
        EXPECT_FALSE(panel->isOpen());
        PlaceholderScene* change = placeholder();
        ASSERT_NE(change, nullptr) << "toast: " << toastText();
        EXPECT_EQ(change->getSceneIndex(), SCENE_EQUIP_CHANGE);
        // The change scene must not be on top of the history, unlike the strengthening scene
        // below.
        EXPECT_FALSE(pushed(SCENE_EQUIP_CHANGE));
        EXPECT_EQ(change->getShownPara().arg, 1);
        // The scene receives a pointer to the panel's own record, not a copy, so the panel has to
        // outlive the scene's use of it. The panel is closed at this point but still exists.
        EXPECT_EQ(change->getShownPara().extra, &panel->m_stInfo);
        EXPECT_EQ(panel->m_stInfo.equipId, weapon.equipId);
        backToHost();
    }
    {
        SCOPED_TRACE("strengthen: the strengthening scene, pushed, with the position and the record");
        // Replace closed the panel, so the next button needs a fresh show.
        panel->show(weapon, E::kHeroId, 1);
        tapPanel(panel, EquipInfoPanel::kStrengthenSprite);
        EXPECT_FALSE(panel->isOpen());
        PlaceholderScene* strong = placeholder();
        ASSERT_NE(strong, nullptr) << "toast: " << toastText();
        EXPECT_EQ(strong->getSceneIndex(), SCENE_EQUIP_TO_STRONG);
        EXPECT_TRUE(pushed(SCENE_EQUIP_TO_STRONG));
        EXPECT_EQ(strong->getShownPara().arg, 1);
        EXPECT_EQ(strong->getShownPara().extra, &panel->m_stInfo);
        backToHost();
    }
    {
        SCOPED_TRACE("take off refused by the framing (a login token over 255 bytes): nothing pending, nothing sent");
        panel->show(weapon, E::kHeroId, 1);
        // Both pending values are emptied first, so that whatever the refused request might leave
        // in them would be seen.
        data->m_nPendingEquipSlot = 0;
        data->m_stPendingEquip = ORVL::TEquipmentDb();
        const std::string token = data->m_sLoginToken;
        // 256 bytes is the shortest length over the limit of 255. The real token is put back
        // straight after the tap, before the checks, as the next block has to send a request that
        // goes through.
        data->m_sLoginToken.assign(256, 't');
        tapPanel(panel, EquipInfoPanel::kTakeOffSprite);
        data->m_sLoginToken = token;
        // The panel closes although the request was refused.
        EXPECT_FALSE(panel->isOpen());
        EXPECT_EQ(data->m_stPendingEquip.equipId, 0);
        EXPECT_EQ(data->m_stPendingEquip.level, 0);
        EXPECT_EQ(data->m_nPendingEquipSlot, 0);
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // A request may be under way or still waiting, so both states of the queue are checked.
        EXPECT_TRUE(!queue->isBusy() && queue->queuedCount() == 0) << "nothing queued";
        EXPECT_TRUE(screen.requestsOf(CMD_EQUIP_DOWN).empty());
    }
    {
        SCOPED_TRACE("take off: the pending values, request 25 and closed");
        panel->show(weapon, E::kHeroId, 1);
        // Starting from 0 makes the 1 expected below proof that this tap set it.
        data->m_nPendingEquipSlot = 0;
        tapPanel(panel, EquipInfoPanel::kTakeOffSprite);
        EXPECT_FALSE(panel->isOpen());
        EXPECT_EQ(data->m_stPendingEquip.equipId, weapon.equipId);
        EXPECT_EQ(data->m_stPendingEquip.level, E::kHeroWornLevel[0]);
        EXPECT_EQ(data->m_nPendingEquipSlot, 1);
        // The request reaches the server some ticks after the tap, so the test pumps until it is
        // recorded before reading its fields.
        ASSERT_TRUE(waitForRequests(CMD_EQUIP_DOWN, 1));
        const auto sent = lastRecord<ORVL::TCancelEquipmentParamIn>(CMD_EQUIP_DOWN);
        EXPECT_EQ(sent.uid, std::to_string(E::kUid));
        EXPECT_EQ(sent.petId, 1);
        EXPECT_EQ(sent.equipId, weapon.equipId);
    }
}

TEST_F(EquipPanels, InfoPanelsForgetAnOwnerDeletedFirst) {
    // Each panel watches its owner under a hook of its own beside the pop-up base's;
    // one hook for both would leave a panel holding the deleted screen.
    auto* owner = new HostScene(screen.mainProject());
    // Neither panel goes on a recycle list: the test owns both and deletes them at the end, after
    // their owner is gone.
    auto* equip = new EquipInfoPanel(owner);
    auto* beauty = new BeautyInfoPanel(owner);
    delete owner;
    // The count is taken on the live host screen, to show later that a panel without an owner does
    // not end up on the screen now in front.
    const int pops = host->getPopComponentsCount();
    // The shared base lets one loop cover both panels. Calling hide here checks that closing works
    // with a null owner.
    for (OwnedInfoPanel* panel : {static_cast<OwnedInfoPanel*>(equip), static_cast<OwnedInfoPanel*>(beauty)}) {
        EXPECT_EQ(panel->m_pScene, nullptr);
        EXPECT_FALSE(panel->isOpen());
        panel->hide();
    }
    equip->show(pieceInfo(E::kOwnPartEquip, 3), 0, 0);
    beauty->show(ORVL::TBeautyInfo(), 0, false);
    screen.tick();
    EXPECT_FALSE(equip->isOpen());
    EXPECT_FALSE(beauty->isOpen());
    EXPECT_EQ(host->getPopComponentsCount(), pops);
    // The destructors remove their hooks although the watched screen no longer exists, so that
    // path runs here too.
    delete equip;
    delete beauty;
}

TEST_F(EquipPanels, UnlockConfirmSendsForTheLastGeneralAndCancelSendsNothing) {
    auto* panel = new BookSkillUnlockPanel(host);
    host->addToRecycleList(panel);
    EXPECT_EQ(text(panel->m_pPromptText), "解锁秘籍格需要消耗");
    EXPECT_EQ(text(panel->m_pPriceText), "100");

    // Two shows in a row for different generals must leave one pop-up on the host, not two.
    panel->show(E::kHeroId);
    panel->show(E::kGeneralA);
    screen.tick();
    EXPECT_EQ(host->getPopComponentsCount(), 1);
    EXPECT_EQ(host->getPopComponent(), panel);
    EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
    EXPECT_TRUE(host->m_bPopMaskEnabled);

    tapPanel(panel, BookSkillUnlockPanel::kCancelSprite);
    EXPECT_FALSE(panel->isOpen());
    // A request that must not come cannot be waited for, so a few ticks pass before the record is
    // checked.
    screen.tick(3);
    EXPECT_TRUE(screen.requestsOf(CMD_ESCOTERICA_UNLOCK).empty());

    panel->show(E::kGeneralA);
    tapPanel(panel, BookSkillUnlockPanel::kConfirmSprite);
    EXPECT_FALSE(panel->isOpen());
    ASSERT_TRUE(waitForRequests(CMD_ESCOTERICA_UNLOCK, 1));
    const auto sent = lastRecord<ORVL::TUnLockEscotericaParamIn>(CMD_ESCOTERICA_UNLOCK);
    EXPECT_EQ(sent.uid, std::to_string(E::kUid));
    EXPECT_EQ(sent.generalId, E::kGeneralA);
    EXPECT_EQ(sent.unlockParam, 0);
    // The wait above is content with one request or more, so the exact count is checked on its own
    // to rule out a second.
    EXPECT_EQ(screen.requestsOf(CMD_ESCOTERICA_UNLOCK).size(), 1u);
}

} // namespace equiptest
