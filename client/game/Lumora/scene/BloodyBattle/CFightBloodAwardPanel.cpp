#include "CFightBloodAwardPanel.h"

#include "CFightAwardPanels.h"
#include "CFightResultCommPanel.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"

namespace tessel {

CFightBloodAwardPanel::CFightBloodAwardPanel(CProject* project, FighttingResultPanel* resultPanel)
    : m_pResultPanel(resultPanel) {
    setProject(project);
    loadMapScene(kStudioScene);
    wireResultButtons(*this, kStudioScene, resultPanel);
}

CFightBloodAwardPanel::~CFightBloodAwardPanel() {
    removeAll();
    delete m_pCommPanel;
}

void CFightBloodAwardPanel::showPanel() {
    CommData* data = panelCommData();
    if (m_pCommPanel != nullptr || data == nullptr) {
        return;
    }
    int silver = 0, sectId = 0, reputation = 0, expGain = 0;
    std::string sectName;
    for (const ORVL::TAwardCF& award : data->m_stPkReport.awards) {
        if (award.type == FIGHT_AWARD_MONEY) {
            silver = award.count;
        } else if (award.type == FIGHT_AWARD_PRESTIGE) {
            expGain = award.count;
        } else if (award.type == FIGHT_AWARD_REPUTATION) {
            sectId = award.id;
            reputation = award.count;
            sectName.clear();
            for (const ORVL::TSectsCF& sect : data->m_stConfData.sects) {
                if (sect.id == award.id) {
                    sectName = sect.name;
                }
            }
        }
    }
    m_pCommPanel = new CFightResultCommPanel(m_pResultPanel, getProject(), RESULT_TYPE_WIN, expGain,
                                             data->m_stPkReport.sectId, silver, sectId, sectName, reputation);
    m_pCommPanel->setPosition(-26, 38);
    append(m_pCommPanel);
}

} // namespace tessel
