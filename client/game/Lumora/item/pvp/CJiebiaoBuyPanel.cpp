/*
 * Builds a pop-up from a studio scene, fills it with text lines and a currency icon, and closes it
 * on cancel or OK. The constructor is protected, so a subclass supplies the lines and then hooks
 * its buttons through bindButton, which looks them up in the scene number the constructor kept.
 */
#include "CJiebiaoBuyPanel.h"

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

CJiebiaoBuyPanel::CJiebiaoBuyPanel(CProject* project, SceneBase* owner, int studioScene, int priceBase, int iconOffsetX,
                                   std::initializer_list<Line> lines)
    : ScenePopPanel(owner), m_nStudioScene(studioScene) {
    setProject(project);
    loadMapScene(studioScene, true);
    CABase* priceArea = panelLayoutBase(*this, studioScene, 0, priceBase);
    for (const Line& line : lines) {
        // The price line reuses the element already looked up for the icon, so both are placed
        // from the same base.
        CABase* area = line.base == priceBase ? priceArea : panelLayoutBase(*this, studioScene, 0, line.base);
        m_vLines.push_back(newNormalKeyString(area, line.text));
    }
    for (StringItem* line : m_vLines) {
        line->setAlign(1);
        line->setFocusable(false);
        append(line);
    }
    m_pPriceIcon = copyProjectSprite(project, kIconObject);
    if (m_pPriceIcon != nullptr) {
        if (priceArea != nullptr)
            m_pPriceIcon->setPosition(priceArea->getX() + iconOffsetX, priceArea->getY());
        m_pPriceIcon->setFocusable(false);
        append(m_pPriceIcon);
    }
}

CJiebiaoBuyPanel::~CJiebiaoBuyPanel() {
    // Detach the children before deleting them, or the children list would still hold freed lines
    // and a freed icon.
    removeAll();
    for (StringItem* line : m_vLines)
        delete line;
    delete m_pPriceIcon;
}

CABase* CJiebiaoBuyPanel::bindButton(int type, SEL_ItemActionCallback callback) {
    CABase* sprite = panelSceneSprite(*this, m_nStudioScene, type);
    if (sprite != nullptr)
        sprite->registerItemActionCallback(this, callback);
    return sprite;
}

bool CJiebiaoBuyPanel::CancelItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CJiebiaoBuyPanel::OkItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
