#include "CItemDetailPanel.h"

#include "AwardIcons.h"
#include "AwardText.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kCloseSprite = 1;
const int kIconSpot = 3;

} // namespace

CItemDetailPanel::CItemDetailPanel(CProject* project, SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    setProject(project);
    // A copy of its own: the close button's callback points at this panel only.
    loadMapScene(kStudioScene, true);
    m_pNameLabel = panelValueLabel(*this, kStudioScene, 0, "", 0, kFactory);
    m_pNameLabel->setAlign(1);
    m_pCaptionLabel = panelKeyLabel(*this, kStudioScene, 1, "说明:", 0xFF00FF00u, 16);
    m_pDescLabel = panelValueLabel(*this, kStudioScene, 2, "", 0, 16);
    m_pDescLabel->setMultiLine(true);
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CItemDetailPanel::closeItemAction));
}

CItemDetailPanel::~CItemDetailPanel() {
    // The base takes the panel off its owner's pop-ups, and knows when the owner went
    // first (a panel kept by a panel on the owner's recycle list is deleted after it).
    removeAll();
    delete m_pNameLabel;
    delete m_pCaptionLabel;
    delete m_pDescLabel;
    delete m_pIcon;
}

void CItemDetailPanel::bindData(const ORVL::TAwardCF& entry) {
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(entry);
    const std::string name = awardName(real);
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(awardNameColour(real)));
    m_pNameLabel->setString(name.c_str());

    std::string desc;
    if (real.type == ORVL::AWARD_PRESTIGE || real.type == ORVL::AWARD_PET_EXP_RATIO ||
        real.type == ORVL::AWARD_PET_EXP) {
        desc = name;
    } else if (real.type == ORVL::AWARD_ESCOTERICA) {
        ORVL::TSkillCF skill;
        if (bookFirstSkill(real.id, skill))
            desc = skill.desc;
    } else if (CommData* data = panelCommData()) {
        // An id without an item row describes nothing rather than the entry bound before.
        ORVL::TItemInfoCF item;
        if (data->getItemInbfoCF(real.id, item) == 1)
            desc = item.desc;
    }
    m_pDescLabel->setString(desc.c_str());

    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    ConfigManager* config = panelConfig();
    m_pIcon = config != nullptr ? getAwardAction(*config, entry) : nullptr;
    if (m_pIcon != nullptr) {
        if (CABase* spot = panelLayoutBase(*this, kStudioScene, 0, kIconSpot))
            m_pIcon->setPosition(spot->getX(), spot->getY());
        append(m_pIcon);
    }
}

void CItemDetailPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void CItemDetailPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

bool CItemDetailPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
