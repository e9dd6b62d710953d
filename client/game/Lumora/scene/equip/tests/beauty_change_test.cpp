// The beauty change scene and the beauty detail pop-up on the real client: the
// rows it offers (won beauties on no position, by id) and the placed beauty's
// block for the general at the selected position, the fate marker and colour,
// the bonuses on a match and without, attack from tag 3, an empty fate list,
// the pieces of an earlier showing gone, a skill icon's toast, a position past
// the team, a row's card opening the pop-up read-only, the place button's
// command 40 with its reply; then the pop-up on the formation: a second
// showing, replace with and without a free beauty, take off (41). Screenshot
// of the scene's block.
#include "BeautyChangeScene.h"
#include "BeautyInfoPanel.h"
#include "BeautyItem.h"
#include "BeautyMsg.h"
#include "ConfigManager.h"
#include "StringItem.h"
#include "outfit_screen.h"

namespace outfittest {

namespace {
// A missing label reads as "(none)", which differs from a label with empty text and lets a
// comparison fail with a readable message instead of a crash.
std::string beautyText(StringItem* l) {
    return l != nullptr ? l->getString() : "(none)";
}
// Takes a reference to an array of exactly four, so a label array of another length doesn't
// compile. The values keep the labels' order, with attack at index 1.
std::vector<std::string> beautyValues(StringItem* const (&labels)[4]) {
    std::vector<std::string> out;
    for (StringItem* l : labels)
        out.push_back(beautyText(l));
    return out;
}
// The four bonuses when the beauty matches the general who receives them.
const std::vector<std::string> kFull = {"+1461", "+1096", "+548", "+548"};
// The same beauty without a match: half of each, in whole numbers, so 1096 becomes 548 and 1461
// becomes 730.
const std::vector<std::string> kHalf = {"+730", "+548", "+274", "+274"};
} // namespace

// Both the scene and the pop-up are checked against the login data. Tests change that data in
// place and put it back, as later blocks read the same entries.
class BeautyChangeTest : public OutfitScreenTest {
protected:
    // Opens the scene as the formation does. The receiving general comes from m_nPendingTeamPos,
    // so set that before calling. A placed id of 0 means an empty place. Otherwise the scene gets
    // a pointer into the live login data, so a changed ability shows at the next call; an id that
    // isn't owned makes at() throw.
    BeautyChangeScene* show(int16_t placed) {
        TScenePara para;
        para.arg = 77; // the formation's general id, not read
        para.extra = placed != 0 ? &data()->m_stLoginData.beauties.at(placed) : nullptr;
        showAfresh(SCENE_BEAUTY_CHANGE, &para, false);
        return screen.currentScene<BeautyChangeScene>(SCENE_BEAUTY_CHANGE);
    }
    // The beauty ids in row order. A null row becomes -1 instead of being skipped, so the
    // comparison fails where the gap is.
    std::vector<int16_t> offered(BeautyChangeScene* s) {
        std::vector<int16_t> out;
        for (BeautyItem* row : rowsOf<BeautyItem>(s->m_pList))
            out.push_back(row != nullptr ? row->m_stInfo.beauty.beautyId : int16_t(-1));
        return out;
    }
    // Each name is followed by a space, the last one too, because that is how the fate text is
    // built; trimming it would break the comparison.
    std::string fateNames() {
        ConfigManager* c = root()->m_pConfigManager;
        return c->getSpecName(P::kGeneralA) + " " + c->getSpecName(P::kGeneralB) + " ";
    }
};

// One client runs through all blocks. Each sets the team position itself before showing the scene:
// 1 is the own hero, 2 is general A. Placing a beauty changes the team data, so it comes last.
TEST_F(BeautyChangeTest, RowsBlockFatesBonusesCardPlaceAndRefusal) {
    ASSERT_TRUE(enter());
    ConfigManager* config = root()->m_pConfigManager;
    {
        SCOPED_TRACE("from an empty place: no part of the block; the free won beauties by id");
        data()->m_nPendingTeamPos = 2;
        BeautyChangeScene* s = show(0);
        ASSERT_NE(s, nullptr);
        // The placed beauty is missing from the rows because it already stands on a position.
        EXPECT_EQ(offered(s), (std::vector<int16_t>{P::kBeautyFated, P::kBeautyFree}));
        for (StringItem* l : s->m_vLabels)
            EXPECT_FALSE(l->isVisible()) << beautyText(l);
        for (StringItem* l : {s->m_pNameText, s->m_pLevelText, s->m_pFateText, s->m_pGeneralText})
            EXPECT_FALSE(l->isVisible());
        for (CAction* a : actionsOn(s))
            EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(s->m_stView.m_pPortrait, nullptr);
        EXPECT_FALSE(visibleSprite(s, 1, BeautyChangeScene::kGradeFrame));

        SCOPED_TRACE("rows for general A: the fated beauty has the marker, the other not; the hero's level");
        const std::vector<BeautyItem*> rows = rowsOf<BeautyItem>(s->m_pList);
        // Fatal, since rows[0] and rows[1] are used below.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(rows[0]->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(rows[1]->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(beautyText(rows[0]->m_pLevelText), "Lv.38");
        EXPECT_EQ(beautyText(rows[0]->m_pNameText), "阿紫");
        EXPECT_EQ(rows[0]->m_pNameText->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(4)));
        // The name has the colour of level 4 while the frame's sub-index is 3: the frames count
        // from 0.
        EXPECT_EQ(rows[0]->getBaseInLayout(1, BeautyItem::kGradeFrame)->GetSubIndex(), 3);
        EXPECT_NE(rows[0]->m_stView.m_pPortrait, nullptr);
    }
    {
        SCOPED_TRACE("the own hero at the position: a match, gold fate text, full bonuses");
        data()->m_nPendingTeamPos = 1;
        BeautyChangeScene* s = show(P::kBeautyPlaced);
        EXPECT_EQ(s->m_stWornBeauty.beauty.beautyId, P::kBeautyPlaced);
        EXPECT_EQ(offered(s), (std::vector<int16_t>{P::kBeautyFated, P::kBeautyFree}));
        // This includes the beauty with an empty fate list, which has no marker for general A: for
        // the own hero the match does not depend on that list.
        for (BeautyItem* row : rowsOf<BeautyItem>(s->m_pList))
            EXPECT_NE(row->m_stView.m_pFateMark, nullptr) << "every beauty matches the own hero";
        EXPECT_TRUE(s->m_pNameText->isVisible());
        EXPECT_EQ(beautyText(s->m_pNameText), "香香");
        EXPECT_EQ(beautyText(s->m_pLevelText), "Lv.38");
        EXPECT_EQ(beautyValues(s->m_pBonusText), kFull);
        EXPECT_EQ(beautyText(s->m_pFateText), fateNames());
        // Gold goes with a match; the beauty without fate is expected in white further down.
        EXPECT_EQ(s->m_pFateText->getFrontColor(), 0xFFFFCC00u);
        ASSERT_NE(s->m_stView.m_pFateMark, nullptr);
        ASSERT_NE(s->m_stView.m_pPortrait, nullptr);
        EXPECT_EQ(s->m_stView.m_pFateMark->getY(), s->m_stView.m_pPortrait->getY() - 25);
        EXPECT_EQ(beautyText(s->m_pGeneralText), "") << "the hero has no species row: left as it was";
        ASSERT_NE(s->m_pSkillIcon, nullptr);
        ASSERT_NE(s->m_pFateSkillIcon, nullptr);
        // Drawing is switched on only for the screenshot, and the ticks let frames be drawn before
        // it is taken.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("beauty-change-with-block", "outfit");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);

        SCOPED_TRACE("a skill icon toasts its name and text");
        tapChild(s, s->m_pSkillIcon);
        const int32_t first = P::beautySkill(P::kBeautyPlaced);
        EXPECT_EQ(toastText(), "绝技" + std::to_string(first) + ":效果" + std::to_string(first));
        tapChild(s, s->m_pFateSkillIcon);
        const int32_t second = P::beautySecondSkill(P::kBeautyPlaced);
        EXPECT_EQ(toastText(), "绝技" + std::to_string(second) + ":效果" + std::to_string(second));
    }
    {
        SCOPED_TRACE("general A: a fated beauty, then one without fate, then an empty place");
        data()->m_nPendingTeamPos = 2;
        BeautyChangeScene* s = show(P::kBeautyFated);
        EXPECT_NE(s->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(beautyValues(s->m_pBonusText), kFull);
        EXPECT_EQ(beautyText(s->m_pGeneralText), config->getSpecName(P::kGeneralA));
        EXPECT_EQ(s->m_pGeneralText->getFrontColor(), static_cast<uint32_t>(config->getPetNameColor(P::kGeneralA, 0)));
        // Counted while the marker is present. The next showing must have exactly one piece less;
        // pieces left over from this one would raise the count.
        const size_t pieces = actionsOn(s).size();
        s = show(P::kBeautyFree);
        EXPECT_EQ(s->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(actionsOn(s).size(), pieces - 1) << "the marker gone, nothing stacked";
        EXPECT_EQ(beautyValues(s->m_pBonusText), kHalf) << "attack from tag 3, halved";
        EXPECT_EQ(beautyText(s->m_pFateText), "") << "an empty fate list";
        EXPECT_EQ(s->m_pFateText->getFrontColor(), 0xFFFFFFFFu);
        SCOPED_TRACE("the own hero next, who has no species row: no general named, not A kept");
        data()->m_nPendingTeamPos = 1;
        // General A's name was on the label just before. The own hero has no name to replace it
        // with, so the label has to be cleared at each showing.
        s = show(P::kBeautyFree);
        EXPECT_EQ(beautyText(s->m_pGeneralText), "");
        data()->m_nPendingTeamPos = 2;
        // An empty place after a filled one: the members must be null again, not left pointing at
        // pieces of the earlier showing.
        s = show(0);
        EXPECT_EQ(s->m_stView.m_pPortrait, nullptr);
        EXPECT_EQ(s->m_pSkillIcon, nullptr);
        EXPECT_EQ(s->m_pFateSkillIcon, nullptr);
        for (CAction* a : actionsOn(s))
            EXPECT_FALSE(a->isVisible());
    }
    {
        SCOPED_TRACE("ability tag 0 below 1 takes tag 3 for attack");
        data()->m_nPendingTeamPos = 1;
        // With 2000 in tag 0 the attack comes from that tag: the hero's match gives 2191 in full,
        // against 1096 when tag 3 steps in. The entry changed is the one show() points the scene
        // to.
        data()->m_stLoginData.beauties.at(P::kBeautyFree).ability.intAttack = 2000;
        BeautyChangeScene* s = show(P::kBeautyFree);
        EXPECT_EQ(beautyText(s->m_pBonusText[1]), "+2191");
        // Put back, because the blocks below expect the usual bonuses.
        data()->m_stLoginData.beauties.at(P::kBeautyFree).ability.intAttack = P::kAbility;
    }
    {
        SCOPED_TRACE("a position past the team: no general receives, no match, half bonuses");
        data()->m_nPendingTeamPos = 5;
        // The capture encloses just this one showing, so the count of lines below belongs to it
        // alone.
        testing::internal::CaptureStderr();
        BeautyChangeScene* s = show(P::kBeautyFated);
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string line = "position 5 lies beyond the battle team";
        const size_t at = log.find(line);
        EXPECT_NE(at, std::string::npos) << log;
        // Searches on from just past the first hit, so a second line would be found. If the first
        // search failed, npos + 1 wraps to 0 and this search finds nothing either, leaving only
        // the check above to fail.
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "one line: " << log;
        // The same beauty matches general A at position 2, so the missing match comes from the
        // position.
        EXPECT_EQ(s->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(beautyValues(s->m_pBonusText), kHalf);
        for (BeautyItem* row : rowsOf<BeautyItem>(s->m_pList))
            EXPECT_EQ(row->m_stView.m_pFateMark, nullptr);
    }
    {
        SCOPED_TRACE("a row's card: the pop-up read-only, no match, half bonuses");
        data()->m_nPendingTeamPos = 1;
        BeautyChangeScene* s = show(0);
        // Row 0 is the fated beauty, as the rows are ordered by id.
        tapRow(s->m_pList, 0, BeautyItem::kCardSprite);
        BeautyInfoPanel* p = s->m_pInfoPanel;
        ASSERT_TRUE(p->isOpen());
        EXPECT_EQ(p->m_stBeauty.beauty.beautyId, P::kBeautyFated);
        // The pop-up gets no general from a row, so it shows no match although the own hero at
        // position 1 would match every beauty.
        EXPECT_EQ(p->m_nGeneralId, 0);
        EXPECT_FALSE(visibleSprite(p, 1, BeautyInfoPanel::kReplaceSprite));
        EXPECT_FALSE(visibleSprite(p, 1, BeautyInfoPanel::kTakeOffSprite));
        EXPECT_EQ(p->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(beautyValues(p->m_pBonusText), kHalf);
        // Holds only while no beauty has been placed yet, so this block must stay before the next
        // one.
        EXPECT_TRUE(requestsOf(CMD_BEAUTY_CHANGE).empty());
        tapPanel(p, BeautyInfoPanel::kCloseSprite);
        EXPECT_FALSE(p->isOpen());
    }
    {
        SCOPED_TRACE("a refusal: the server's text, the rows kept");
        data()->m_nPendingTeamPos = 2;
        BeautyChangeScene* s = show(0);
        const std::vector<BeautyItem*> before = rowsOf<BeautyItem>(s->m_pList);
        // Must come before the tap, as it applies to the next request.
        refuseNext();
        tapRow(s->m_pList, 1, BeautyItem::kPlaceSprite);
        // A refused request counts as answered too, so the successful one below waits for the
        // second answer.
        ASSERT_TRUE(answered(CMD_BEAUTY_CHANGE, 1));
        screen.tick();
        ASSERT_EQ(screen.current(), s);
        expectRefusalDialog(s);
        // Compares the row pointers, not their contents: the refusal must not rebuild the list.
        EXPECT_EQ(rowsOf<BeautyItem>(s->m_pList), before);

        SCOPED_TRACE("the place button: the pending beauty, command 40, the formation pushed");
        // Cleared because the refused tap was on the same row; the check below then proves that
        // this tap set the id.
        data()->m_nPendingBeautyId = 0;
        tapRow(s->m_pList, 1, BeautyItem::kPlaceSprite);
        // Checked before the reply is awaited: the tap itself stores the id.
        EXPECT_EQ(data()->m_nPendingBeautyId, P::kBeautyFree);
        ASSERT_TRUE(answered(CMD_BEAUTY_CHANGE, 2));
        const auto sent = lastRequest<ORVL::TSetBeautyParamIn>(CMD_BEAUTY_CHANGE);
        EXPECT_EQ(sent.uid, uid());
        EXPECT_EQ(sent.teamSlot, 2);
        EXPECT_EQ(sent.beautyId, P::kBeautyFree);
        screen.tick();
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN) << "pushed";
        EXPECT_EQ(data()->m_stLoginData.teamBeauties.at(2).beautyId, P::kBeautyFree);
    }
}

// Drives the pop-up directly on the formation. The blocks hand the open pop-up on to each other
// until the take-off closes it.
TEST_F(BeautyChangeTest, DetailPanelButtonsOnTheFormation) {
    ASSERT_TRUE(enter());
    PetMainScene* f = showFormation();
    ASSERT_NE(f, nullptr);
    BeautyInfoPanel* p = f->m_pBeautyInfoPanel;
    // A copy, not a reference: the last block shows the pop-up from it after the beauty has been
    // taken off.
    const ORVL::TBeautyInfo placed = data()->m_stLoginData.beauties.at(P::kBeautyPlaced);
    {
        SCOPED_TRACE("shown twice for the own hero: one portrait, marker and pair of icons, once on the pop-ups");
        // The general's id decides the match, and the last argument brings the replace and
        // take-off buttons, which the pop-up opened from a row doesn't have.
        p->show(placed, P::kHeroId, true);
        p->show(placed, P::kHeroId, true);
        screen.tick();
        ASSERT_TRUE(p->isOpen());
        EXPECT_EQ(copiesOnPopups(f, p), 1);
        // A second showing that added its pieces to the first would give more than five.
        EXPECT_EQ(actionsOn(p).size(), 5u) << "decoration, portrait, marker, two skill icons";
        EXPECT_NE(p->m_stView.m_pFateMark, nullptr);
        EXPECT_EQ(beautyValues(p->m_pBonusText), kFull);
        EXPECT_EQ(beautyText(p->m_pFateText), fateNames());
        EXPECT_EQ(beautyText(p->m_pLevelText), "Lv.38");
        EXPECT_TRUE(visibleSprite(p, 1, BeautyInfoPanel::kReplaceSprite));
        EXPECT_TRUE(visibleSprite(p, 1, BeautyInfoPanel::kTakeOffSprite));
        SCOPED_TRACE("a skill icon toasts its name and text; the pop-up stays");
        tapChild(p, p->m_pFateSkillIcon);
        const int32_t second = P::beautySecondSkill(P::kBeautyPlaced);
        EXPECT_EQ(toastText(), "绝技" + std::to_string(second) + ":效果" + std::to_string(second));
        EXPECT_TRUE(p->isOpen());
    }
    {
        SCOPED_TRACE("replace with no free beauty: the toast, the pop-up stays");
        auto& owned = data()->m_stLoginData.beauties;
        // State 3 counts as free to place and 2 does not. Both free beauties must change, or the
        // count would still be 1 and replace would open the change scene.
        owned.at(P::kBeautyFated).beauty.state = 2;
        owned.at(P::kBeautyFree).beauty.state = 2;
        ASSERT_LT(data()->getCanEquipBeautyCnt(), 1);
        tapPanel(p, BeautyInfoPanel::kReplaceSprite);
        EXPECT_EQ(toastText(), "没有更多的红颜可上阵了");
        EXPECT_TRUE(p->isOpen());
        EXPECT_EQ(screen.current(), f);
        // Restored so that replace finds free beauties in the last block.
        owned.at(P::kBeautyFated).beauty.state = 3;
        owned.at(P::kBeautyFree).beauty.state = 3;
    }
    {
        SCOPED_TRACE("take off: command 41 for the selected position, the pop-up closed");
        // The command takes its position from here, while the beauty's id comes from the pop-up.
        data()->m_nPendingTeamPos = 1;
        tapPanel(p, BeautyInfoPanel::kTakeOffSprite);
        // Checked before the answer is awaited: the tap closes the pop-up, not the reply.
        EXPECT_FALSE(p->isOpen());
        ASSERT_TRUE(answered(CMD_BEAUTY_DOWN, 1));
        const auto sent = lastRequest<ORVL::TSetBeautyParamIn>(CMD_BEAUTY_DOWN);
        EXPECT_EQ(sent.uid, uid());
        EXPECT_EQ(sent.teamSlot, 1);
        EXPECT_EQ(sent.beautyId, P::kBeautyPlaced);
    }
    {
        SCOPED_TRACE("replace: the change scene, not pushed, with the beauty");
        // The formation is shown anew, so both pointers are fetched again before use.
        f = showFormation();
        p = f->m_pBeautyInfoPanel;
        p->show(placed, P::kHeroId, true);
        // A copy taken before the tap. The history must be equal afterwards, unlike with the place
        // button, which adds the formation to it.
        const std::vector<ESceneIndex> before = history();
        tapPanel(p, BeautyInfoPanel::kReplaceSprite);
        screen.tick();
        auto* s = screen.currentScene<BeautyChangeScene>(SCENE_BEAUTY_CHANGE);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_stWornBeauty.beauty.beautyId, P::kBeautyPlaced);
        EXPECT_EQ(history(), before) << "not pushed";
        EXPECT_FALSE(p->isOpen());
    }
}

} // namespace outfittest
