#include "SoulItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

SoulItem::SoulItem(SceneBase* host) : m_pHostScene(host) {
    setProject(host != nullptr ? host->getProject() : nullptr);
    // A copy of its own: a row holds three cells of the same scene.
    loadMapScene(kStudioScene, true);
    if (CABase* mark = panelLayoutBase(*this, kStudioScene, 0, 4))
        mark->setVisible(false);
    // The scene's "不足" cover belongs to the token cells; a picker cell shows its general uncovered.
    if (CABase* cover = panelSceneSprite(*this, kStudioScene, kCoverSprite)) {
        cover->setVisible(false);
        cover->setFocusable(false);
    }
    m_pHighlight = copyProjectAction(getProject(), kHighlightSprite, 0);
    if (m_pHighlight != nullptr) {
        m_pHighlight->setVisible(false);
        m_pHighlight->setFocusable(false);
        m_pHighlight->setPosition(-5, -6);
        append(m_pHighlight);
    }
}

SoulItem::~SoulItem() {
    removeAll();
    delete m_pPortrait;
    delete m_pHighlight;
}

void SoulItem::loadData(uint32_t generalId, uint32_t, bool) {
    m_nGeneralId = static_cast<int32_t>(generalId);
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TGeneralInfo general;
    general.star = 1;
    if (data != nullptr)
        data->getGeneralInfo(m_nGeneralId, general);
    if (config != nullptr)
        m_pPortrait = getPetAction(*config, m_nGeneralId, 2, true, general.star);
    if (m_pPortrait != nullptr) {
        m_pPortrait->setVisible(true);
        // The cell takes the press, not its picture.
        m_pPortrait->setFocusable(false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 0))
            m_pPortrait->setPosition(place->getX(), place->getY());
        append(m_pPortrait);
        // The highlight frames the portrait.
        if (m_pHighlight != nullptr) {
            remove(m_pHighlight);
            append(m_pHighlight);
        }
    }
    Component::m_bClickable = true;
}

void SoulItem::setHighlighted(bool on) {
    if (m_pHighlight != nullptr)
        m_pHighlight->setVisible(on);
}

} // namespace tessel
