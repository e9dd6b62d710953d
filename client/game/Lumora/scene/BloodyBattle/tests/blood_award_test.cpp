// The blood battle's award block in the fight result panel: the awards of the
// played report sorted into the drop row and the common block, the three
// decorative rows, and the host's fight-again and OK on its sprites 0 and 1.
// Built into the result panel's test program, on its fixture.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "../../fight/tests/fight_result_fixture.h"

#include "CAwardItem.h"
#include "CBloodResultTipItem.h"
#include "CFightBloodAwardPanel.h"
#include "CFightResultCommPanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "PanelLayout.h"

namespace fighttest {
namespace {

using namespace tessel;

class BloodBattleAwardTest : public ResultTest {};

// Each row goes through its page twice: getAward alone checks the sorting, then showPanel on the
// same page checks the icons and the block. getAward builds no widgets, so the first pass adds
// nothing that the second would count.
TEST_F(BloodBattleAwardTest, TheBlockSortsTheReportsAwardsIntoDropsAndTheCommonBlock) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_BLOOD, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    FighttingResultPanel host(scene);
    host.setFightType(FIGHT_TYPE_BLOOD);
    CProject* project = scene->getProject();
    // prestige is what must stand under experience key 0. In the prestige row the awards 70, 9 and
    // 4 leave 70 there, so the other two kinds must not be added to it.
    struct Row {
        const char* what;
        std::vector<ORVL::TAwardCF> awards;
        int32_t tag11;
        int silver, sectId;
        std::string sectName;
        int reputation, prestige;
        size_t drops;
    } rows[] = {
        {"no awards", {}, 0, 0, 0, "", 0, 0, 0},
        {"two silver awards: the second", {award(2, 0, 100), award(2, 0, 250)}, 0, 250, 0, "", 0, 0, 0},
        {"a sect missing from the table", {award(20, 999, 40)}, 3, 0, 999, "神秘门派", 40, 0, 0},
        {"a sect of the table, the last reputation award",
         {award(20, 999, 5), award(20, kSect, 30)},
         0,
         0,
         kSect,
         "青城派",
         30,
         0,
         0},
        {"prestige under key 0, general experience apart",
         {award(5, 0, 70), award(7, 0, 9, 2), award(13, 0, 4)},
         0,
         0,
         0,
         "",
         0,
         70,
         0},
        {"four drops in report order",
         {award(1, 2001, 1), award(8, 2, 1), award(9, 301, 1), award(24, 302, 2)},
         0,
         0,
         0,
         "",
         0,
         0,
         4},
        {"INT32_MIN and INT32_MAX",
         {award(2, 0, INT32_MIN), award(20, kSect, INT32_MAX)},
         INT32_MAX,
         INT32_MIN,
         kSect,
         "青城派",
         INT32_MAX,
         0,
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The report is replaced before the page reads it, since getAward takes it from CommData
        // on each call.
        data()->m_stPkReport = reportWith(1, {1}, r.awards);
        data()->m_stPkReport.sectId = r.tag11;
        CFightBloodAwardPanel page(project, &host);
        // Silver, reputation and tag 11 start at -1 to show that getAward writes them even for a
        // report without awards. sectId starts at 0 because getAward itself does not clear it.
        int silver = -1, sectId = 0, reputation = -1, tag11 = -1;
        std::string sectName;
        std::map<int, int> exps;
        std::vector<ORVL::TAwardCF> drops;
        page.getAward(silver, sectId, sectName, reputation, exps, tag11, drops);
        EXPECT_EQ(silver, r.silver);
        EXPECT_EQ(sectId, r.sectId);
        EXPECT_EQ(sectName, r.sectName);
        EXPECT_EQ(reputation, r.reputation);
        EXPECT_EQ(tag11, r.tag11);
        EXPECT_EQ(exps[0], r.prestige);
        // The count is asserted first because the loop indexes r.awards with the same i. That
        // pairing holds as the one row with drops lists nothing but drops.
        ASSERT_EQ(drops.size(), r.drops);
        for (size_t i = 0; i < drops.size(); ++i)
            EXPECT_EQ(drops[i].id, r.awards[i].id);

        page.showPanel();
        ASSERT_EQ(page.m_vAwardItems.size(), r.drops);
        CABase* cell = panelLayoutBase(page, CFightBloodAwardPanel::kStudioScene, 0, CFightBloodAwardPanel::kDropBase);
        ASSERT_NE(cell, nullptr);
        for (size_t i = 0; i < r.drops; ++i) {
            SCOPED_TRACE(i);
            CAwardItem* icon = page.m_vAwardItems[i];
            EXPECT_EQ(icon->getX(), cell->getX() + static_cast<int>(i) * cell->getWidth());
            EXPECT_EQ(icon->getY(), cell->getY());
            EXPECT_EQ(icon->getWidth(), cell->getWidth());
            EXPECT_EQ(icon->getHeight(), cell->getHeight());
        }
        CFightResultCommPanel* block = page.m_pCommPanel;
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->m_eResultType, 3);
        EXPECT_EQ(block->getX(), -26);
        EXPECT_EQ(block->getY(), 38);
        // The sect's name goes with the reputation: with reputation 0 the text is expected blank.
        EXPECT_EQ(text(block->m_pSectText), r.reputation != 0 ? r.sectName : std::string());
        // The values in their order: the rolls settle on the prestige, silver and reputation.
        scene->append(&page);
        // The numbers roll up to their values, so the scene has to run on before they are read.
        runFor(2.1f);
        EXPECT_EQ(shown(block->m_pExpNum), "+" + std::to_string(r.prestige));
        // INT32_MIN silver skips this check; the expected text is a plus sign and a non-negative
        // number.
        if (r.silver >= 0)
            EXPECT_EQ(shown(block->m_pSilverNum), "+" + std::to_string(r.silver));
        if (r.reputation != 0)
            EXPECT_EQ(shown(block->m_pReputationNum), "+" + std::to_string(r.reputation));
        // The page lives on the stack, so it must leave the scene before the end of this iteration
        // destroys it.
        scene->remove(&page);
    }
}

TEST_F(BloodBattleAwardTest, AWonBloodFightShowsTheBlockWithItsRowsAndTheHostsButtons) {
    data()->m_stPkReport = reportWith(1, {1}, {});
    // The fight is opened with a silver award in its report and ended by fightOver, after which
    // the result panel holds the block.
    CXFightScene* scene = openHeld(FIGHT_TYPE_BLOOD, reportWith(1, {1}, {award(2, 0, 40)}));
    ASSERT_NE(scene, nullptr);
    scene->fightOver();
    FighttingResultPanel* panel = scene->getResultPanel();
    auto* block = page<CFightBloodAwardPanel>(panel);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->m_pResultPanel, panel);
    const int tipX[] = {257, 243, 230};
    const int tipY[] = {156, 207, 258};
    // Row 1 is the kind with three icons and no label; rows 0 and 2 have one icon and an empty
    // label, hence i != 1 below.
    const size_t icons[] = {1, 3, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CBloodResultTipItem* row = block->m_pTipItems[i];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_nTipType, i);
        EXPECT_EQ(row->getX(), tipX[i]);
        EXPECT_EQ(row->getY(), tipY[i]);
        EXPECT_EQ(row->m_vIcons.size(), icons[i]);
        EXPECT_EQ(row->m_pTipText != nullptr, i != 1);
        if (row->m_pTipText != nullptr)
            EXPECT_EQ(text(row->m_pTipText), "");
    }
    // The anchor comes from row 1 but serves row 0 too, as both use studio scene 525 and its base
    // 0. Row 1's icons stand at +0, +35 and +70, row 0's single icon at +30.
    CABase* anchor = panelLayoutBase(*block->m_pTipItems[1], CBloodResultTipItem::kStudioScene, 0, 0);
    ASSERT_NE(anchor, nullptr);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(block->m_pTipItems[1]->m_vIcons[static_cast<size_t>(k)]->getX(), anchor->getX() + 35 * k);
    EXPECT_EQ(block->m_pTipItems[0]->m_vIcons[0]->getX(), anchor->getX() + 30);

    // Sprite 0 fights again; sprite 1 is OK and posts the win back.
    CABase* again = block->getScene()->GetSprite(0);
    ASSERT_NE(again, nullptr);
    runner.harness().tap(again->getX() + 5, again->getY() + 5);
    EXPECT_FALSE(scene->hasPopComponent(panel)) << "the replay took the panel off";
    EXPECT_FALSE(scene->isFightOver());
    scene->fightOver();
    // The recorder is made after the second fightOver, so it holds what the OK tap posts. The page
    // is fetched again because the replay took the earlier panel off.
    NoticeRecorder notices;
    block = page<CFightBloodAwardPanel>(scene->getResultPanel());
    ASSERT_NE(block, nullptr);
    CABase* ok = block->getScene()->GetSprite(1);
    ASSERT_NE(ok, nullptr);
    runner.harness().tap(ok->getX() + 5, ok->getY() + 5);
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_WIN"});
}

} // namespace
} // namespace fighttest
