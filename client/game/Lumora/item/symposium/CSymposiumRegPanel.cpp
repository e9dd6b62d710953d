/*
 * Builds a configured text pop-up once, in the constructor: layout first, then the text item sized
 * from the layout's text area, the title frame and the close callback. After that, show and hide
 * only put the finished panel among the owner scene's pop-ups or take it out, and neither rereads
 * the configuration. Without an owner scene both do nothing.
 */
#include "CSymposiumRegPanel.h"

#include <map>

#include "CABase.h"
#include "CommData.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "TextItem.h"
#include "app_os.h"

namespace tessel {

CSymposiumRegPanel::CSymposiumRegPanel(CProject* project, SceneBase* scene, RegTitleType title, int textId)
    : CommonPopPanel(scene), m_pOwnerScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init(title, textId);
}

CSymposiumRegPanel::~CSymposiumRegPanel() {
    // The text is made by hand in init, so it is taken off the panel before it is deleted;
    // otherwise the panel would still list a dead component while the base class is torn down.
    if (m_pTextItem != nullptr) {
        remove(m_pTextItem);
        delete m_pTextItem;
        m_pTextItem = nullptr;
    }
}

void CSymposiumRegPanel::init(RegTitleType title, int textId) {
    m_pTextItem = new TextItem();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextBase)) {
        m_pTextItem->setPosition(area->getX(), area->getY());
        m_pTextItem->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pTextItem);

    // Without an owner scene the data comes from panelCommData(); if that is null too, the text
    // item stays on the panel, empty.
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : panelCommData();
    if (data != nullptr) {
        const auto& rows = data->m_stConfData.scrollMsgsById;
        auto row = rows.find(textId);
        if (row != rows.end())
            m_pTextItem->setString(row->second.content.c_str(), true);
        else
            appLog("CSymposiumRegPanel: the configuration has no scroll message %d; the text stays empty\n", textId);
    }

    m_pTitleSprite = panelSceneSprite(*this, kStudioScene, kTitleSprite);
    if (m_pTitleSprite != nullptr) {
        m_pTitleSprite->setFocusable(false);
        m_pTitleSprite->SetSubIndex(title == REG_TITLE_SYMPOSIUM ? 0 : 1);
    }
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CSymposiumRegPanel::returnItemAction));
}

void CSymposiumRegPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void CSymposiumRegPanel::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

bool CSymposiumRegPanel::returnItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
