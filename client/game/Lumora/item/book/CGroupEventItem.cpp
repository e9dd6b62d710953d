/*
 * Shows one choice of an event and passes a tap on its button to the panel. Control runs from the
 * panel, which sets the ids with setGroupEventItemAtti and then calls bindData, and back to it
 * through sendSelEventType, which reads the ids from the cell. The order of the first two calls
 * matters, as bindData uses the sect id to name a prestige award.
 */
#include "CGroupEventItem.h"

#include "CABase.h"
#include "CProcessGroupEventPanel.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

CGroupEventItem::CGroupEventItem(CProject* project, CProcessGroupEventPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

// Only the five labels made by init are deleted here; the cost icon and the button are sprites
// looked up in the loaded scene, not made by this class.
CGroupEventItem::~CGroupEventItem() {
    for (StringItem* label : {m_pOptionText, m_pCostLabel, m_pCostText, m_pAwardLabel, m_pAwardText}) {
        remove(label);
        delete label;
    }
}

void CGroupEventItem::init() {
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pOptionText = newNormalValueString(base(kTextBase), "");
    m_pCostLabel = newNormalKeyString(base(kCostKeyBase), "消耗");
    m_pCostText = newNormalValueString(base(kCostBase), "");
    m_pAwardLabel = newNormalKeyString(base(kAwardKeyBase), "奖励");
    m_pAwardText = newNormalValueString(base(kAwardBase), "");
    // The award string carries colour tags, so this label must read rich text.
    m_pAwardText->setSupportRichTxt(true);
    for (StringItem* label : {m_pOptionText, m_pCostLabel, m_pCostText, m_pAwardLabel, m_pAwardText})
        append(label);
    m_pCostIcon = panelSceneSprite(*this, kStudioScene, kCostIconSprite);
    if (CABase* button = panelSceneSprite(*this, kStudioScene, kChooseSprite))
        button->registerItemActionCallback(this, itemaction_selector(CGroupEventItem::gotoProcessItemAction));
}

void CGroupEventItem::setGroupEventItemAtti(int32_t sectId, int32_t eventType, int32_t eventId) {
    m_nSectId = sectId;
    m_nEventType = eventType;
    m_nEventId = eventId;
}

void CGroupEventItem::bindData(const tag_GroupEventItemData& data) {
    m_stData = data;
    m_pOptionText->setString(data.text.c_str());
    // A cost type of -1 means no cost and hides caption, amount and icon together. They are shown
    // again when the cell is bound to an option with a cost.
    const bool cost = data.costType != -1;
    m_pCostLabel->setVisible(cost);
    m_pCostText->setVisible(cost);
    if (m_pCostIcon != nullptr)
        m_pCostIcon->setVisible(cost);
    if (cost)
        m_pCostText->setString(std::to_string(data.costAmount).c_str());

    ConfigManager* config = panelConfig();
    std::string name = config != nullptr ? config->getCommItemName(data.award.type, data.award.id) : std::string();
    // A prestige award is put behind the sect's name, since the item name alone does not say whose
    // prestige grows. Without a panel the name stays as it is.
    if (data.award.type == kAwardPrestige)
        name = (m_pPanel != nullptr ? m_pPanel->getSectNameByID(m_nSectId) : std::string()) + name;
    // The text has two coloured runs: the award name, then "+" and the count, such as "+5" for a
    // count of 5.
    const std::string text = metaTag(kAwardFont, kAwardNameColour) + name + metaTag(kAwardFont, kAwardCountColour) +
                             "+" + std::to_string(data.award.count);
    m_pAwardText->setString(text.c_str());
}

// The cell passes itself, so the panel can read which event and which option were chosen.
bool CGroupEventItem::gotoProcessItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->sendSelEventType(this);
    return true;
}

} // namespace tessel
