/*
 * Shows a pop-up with a fixed number of enemy rows and a way on to the team panel. The constructor
 * loads the scene, makes the grid and connects the sprites; bindData then fills the grid, and show
 * centres the panel on its scene. The answer sprite closes this pop-up and opens the team panel,
 * which is made on first use and kept.
 */
#include "CBloodAnmyDetailPanel.h"

#include "BloodBattlePopups.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SetPetTeamPanel.h"
#include "StringItem.h"

namespace tessel {

CBloodAnmyItem::CBloodAnmyItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

// The labels are taken out of the window before they are deleted. The head sprite belongs to the
// loaded scene and is not deleted here.
CBloodAnmyItem::~CBloodAnmyItem() {
    removeAll();
    delete m_pPowerKey;
    delete m_pPowerValue;
}

void CBloodAnmyItem::init() {
    // The cast gives null when the sprite is missing or of another class, so later uses test the
    // pointer.
    m_pHeadSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kHeadSprite));
    if (m_pHeadSprite != nullptr)
        m_pHeadSprite->setFocusable(false);
    m_pPowerKey = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPowerKeyBase), "战力");
    m_pPowerKey->setFocusable(false);
    append(m_pPowerKey);
    m_pPowerValue = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPowerBase), "");
    m_pPowerValue->setFocusable(false);
    append(m_pPowerValue);
}

// The index is also the frame of the head sprite, so row 2 shows frame 2.
void CBloodAnmyItem::setGeneralIndex(int index) {
    m_nGeneralIndex = index;
    if (m_pHeadSprite != nullptr)
        m_pHeadSprite->SetSubIndex(index);
}

CBloodAnmyDetailPanel::CBloodAnmyDetailPanel(CProject* project, SceneBase* scene)
    : CommonPopPanel(scene), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

// The page is detached by removeAll before its rows and then the page itself are deleted, so the
// panel is not left with a freed child.
CBloodAnmyDetailPanel::~CBloodAnmyDetailPanel() {
    delete m_pPetTeamPanel;
    removeAll();
    m_pPage->deleteAllPageItem();
    delete m_pPage;
}

void CBloodAnmyDetailPanel::init() {
    m_pPage = bloodpopups::newGrid(*this, kStudioScene, kGridBase, kRows, kRowWidth, kRowHeight, 0);
    append(m_pPage);
    // Two sprites share the close action; one that the scene lacks is skipped.
    for (int close : {kCloseSprite, kBackSprite})
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, close))
            sprite->registerItemActionCallback(this, itemaction_selector(CBloodAnmyDetailPanel::gotoCloseItemAction));
    if (CABase* answer = panelSceneSprite(*this, kStudioScene, kAnswerSprite))
        answer->registerItemActionCallback(this, itemaction_selector(CBloodAnmyDetailPanel::gotoMakeAnswerItemAction));
}

// Old rows are deleted first, so binding again replaces the rows and does not add to them.
void CBloodAnmyDetailPanel::bindData() {
    m_pPage->deleteAllPageItem();
    for (int i = 0; i < kRows; ++i) {
        auto* row = new CBloodAnmyItem(getProject());
        row->setGeneralIndex(i);
        m_pPage->addComponent(row, -1);
    }
}

void CBloodAnmyDetailPanel::show() {
    if (m_pScene != nullptr)
        showCentredOn(*this, *m_pScene);
}

void CBloodAnmyDetailPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool CBloodAnmyDetailPanel::gotoCloseItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

// This panel leaves the scene's pop-ups before the team panel is shown.
bool CBloodAnmyDetailPanel::gotoMakeAnswerItemAction(XAPPNode*, XAPPNode*) {
    hide();
    showPetTeamPanel();
    return true;
}

// The team panel is reused on later calls and owned here; the destructor deletes it.
void CBloodAnmyDetailPanel::showPetTeamPanel() {
    if (m_pPetTeamPanel == nullptr)
        m_pPetTeamPanel = new SetPetTeamPanel(m_pScene);
    m_pPetTeamPanel->show(TEAM_ITEM_MAIN);
}

} // namespace tessel
