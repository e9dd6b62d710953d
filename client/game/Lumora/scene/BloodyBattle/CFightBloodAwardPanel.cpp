/*
 * Builds the result page of a won blood battle in two stages. The constructor loads the studio
 * scene, wires the host's buttons and lays the three fixed rows; showPanel then reads the played
 * report and adds what depends on it. getAward sorts the report into plain values without touching
 * a widget, calDropAward turns the drops into icons, and calCommAward hands the totals to the
 * common block. One page takes one showPanel call, as icons and block are added without clearing
 * earlier ones.
 */
#include "CFightBloodAwardPanel.h"

#include "CAwardItem.h"
#include "CBloodResultTipItem.h"
#include "CCActions.h"
#include "CCScheduler.h"
#include "CFightAwardPanels.h"
#include "CFightResultCommPanel.h"
#include "CommData.h"
#include "FightReportAwards.h"
#include "PanelLayout.h"

namespace tessel {

namespace fightbloodaward {
const int kCommX = -26;
const int kCommY = 38;
const int kTipX[3] = {257, 243, 230};
const int kTipY[3] = {156, 207, 258};
} // namespace fightbloodaward

const char* const CFightBloodAwardPanel::kUnknownSect = kFightUnknownSect;

CFightBloodAwardPanel::CFightBloodAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    // The project is set first, since initPanel passes getProject() on to the rows.
    setProject(project);
    loadMapScene(kStudioScene);
    wireResultButtons(*this, kStudioScene, resultPanel);
    initPanel();
}

CFightBloodAwardPanel::~CFightBloodAwardPanel() {
    getScheduler()->unscheduleAllForTarget(this);
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // Children are detached before they are deleted. m_pCommPanel is still null when showPanel has
    // not run, and deleting null does nothing.
    removeAll();
    for (CAwardItem* icon : m_vAwardItems)
        delete icon;
    delete m_pCommPanel;
    for (CBloodResultTipItem* row : m_pTipItems)
        delete row;
}

void CFightBloodAwardPanel::initPanel() {
    const BloodResultTipType kinds[3] = {BLOOD_RESULT_TIP_TEXT_ICON, BLOOD_RESULT_TIP_THREE_ICONS,
                                         BLOOD_RESULT_TIP_ICON_TEXT};
    for (int i = 0; i < 3; ++i) {
        m_pTipItems[i] = new CBloodResultTipItem(getProject(), kinds[i]);
        m_pTipItems[i]->setPosition(fightbloodaward::kTipX[i], fightbloodaward::kTipY[i]);
        append(m_pTipItems[i]);
    }
}

void CFightBloodAwardPanel::showPanel() {
    int silver = 0, sectId = 0, reputation = 0, tag11 = 0;
    std::string sectName;
    std::map<int, int> exps;
    std::vector<ORVL::TAwardCF> drops;
    getAward(silver, sectId, sectName, reputation, exps, tag11, drops);
    calDropAward(drops);
    // operator[] inserts 0 for a missing key, so a report without agency prestige gives 0.
    const int prestige = exps[0];
    calCommAward(prestige, tag11, silver, sectId, sectName, reputation);
}

void CFightBloodAwardPanel::getAward(int& silver, int& sectId, std::string& sectName, int& reputation,
                                     std::map<int, int>& exps, int& tag11, std::vector<ORVL::TAwardCF>& drops) {
    silver = 0;
    reputation = 0;
    exps.clear();
    drops.clear();
    CommData* data = panelCommData();
    // Without CommData the page still opens: the numbers are zero and the lists empty, while
    // sectId and sectName stay as the caller set them.
    if (data == nullptr) {
        tag11 = 0;
        return;
    }
    const ORVL::TPKReport& report = data->m_stPkReport;
    // Tag 11 keeps its record name; the block shows it as it stands.
    tag11 = report.sectId;
    // A secret book is not among the bloody battle's drops.
    sortReportAwards(report, data, false, silver, sectId, sectName, reputation, exps, drops);
}

void CFightBloodAwardPanel::calDropAward(const std::vector<ORVL::TAwardCF>& drops) {
    CABase* cell = panelLayoutBase(*this, kStudioScene, 0, kDropBase);
    for (size_t i = 0; i < drops.size(); ++i) {
        auto* icon = new CAwardItem(getProject(), true);
        icon->setAward(drops[i]);
        if (cell != nullptr) {
            // Icon i stands i cell widths to the right: with a base 60 wide at x 100, icon 2 lands
            // at 220. Without a base the icons are still added, unplaced.
            icon->setPosition(cell->getX() + static_cast<int>(i) * cell->getWidth(), cell->getY());
            icon->setSize(cell->getWidth(), cell->getHeight());
        }
        m_vAwardItems.push_back(icon);
        append(icon);
    }
}

void CFightBloodAwardPanel::calCommAward(int prestige, int tag11, int silver, int sectId, std::string sectName,
                                         int reputation) {
    m_pCommPanel = new CFightResultCommPanel(m_pResultPanel, getProject(), static_cast<RESULTTYPE>(kCommResultType),
                                             prestige, tag11, silver, sectId, std::move(sectName), reputation);
    m_pCommPanel->setPosition(fightbloodaward::kCommX, fightbloodaward::kCommY);
    append(m_pCommPanel);
}

} // namespace tessel
