/*
 * Shows three difficulty cards and routes their buttons through the panel to the battle scene.
 * Each card wires its sprites to its own callbacks, which hand the card to the matching goto
 * method of the panel. Choosing takes the panel off the scene and moves the battle state on, while
 * the detail button opens an enemy pop-up that the panel creates on first use and then keeps. The
 * panel owns its cards and that pop-up, but not the scene.
 */
#include "CBloodDifSelPanel.h"

#include "CBloodAnmyDetailPanel.h"
#include "CBloodBattleScene.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "Toast.h"

namespace tessel {

namespace blooddifsel {
// One x per card, left to right, with uneven gaps of 240 and 250. Raising kCardCount without
// adding entries would put the extra cards at x 0, since missing initialisers become zero.
const int kCardX[CBloodDifSelPanel::kCardCount] = {35, 275, 525};
const int kCardY = 90;
// The art of a card takes no touches.
const int kArtSprites[] = {5, 1, 0};
} // namespace blooddifsel

const char* const CBloodDifSelPanel::kDetectText = "侦查";

CBloodDifSelItem::CBloodDifSelItem(CProject* project, CBloodDifSelPanel* panel) : m_pPanel(panel) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CBloodDifSelItem::~CBloodDifSelItem() = default;

void CBloodDifSelItem::init() {
    // A sprite missing from the scene is skipped, so its button simply has no callback and the
    // rest of the card still works.
    auto wire = [this](int type, SEL_ItemActionCallback callback) {
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, type))
            sprite->registerItemActionCallback(this, callback);
    };
    wire(kSelectSprite, itemaction_selector(CBloodDifSelItem::selDifItemAction));
    wire(kDetailSprite, itemaction_selector(CBloodDifSelItem::seeDetailItemAction));
    wire(kDetectSprite, itemaction_selector(CBloodDifSelItem::detecItemActoin));
    for (int art : blooddifsel::kArtSprites)
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, art))
            sprite->setFocusable(false);
}

bool CBloodDifSelItem::selDifItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoSelDifItemAction(this);
    return true;
}

bool CBloodDifSelItem::seeDetailItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoSeeDetailItemAction(this);
    return true;
}

bool CBloodDifSelItem::detecItemActoin(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->gotoDetectItemAction(this);
    return true;
}

CBloodDifSelPanel::CBloodDifSelPanel(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBloodDifSelPanel::~CBloodDifSelPanel() {
    // The loop variable is a reference to the array slot, so setting it to null clears the member
    // itself. Each card leaves the child list before it is deleted.
    for (CBloodDifSelItem*& card : m_pDifSelItems) {
        remove(card);
        delete card;
        card = nullptr;
    }
    delete m_pAnmyDetailPanel;
}

void CBloodDifSelPanel::init() {
    for (int i = 0; i < kCardCount; ++i) {
        m_pDifSelItems[i] = new CBloodDifSelItem(getProject(), this);
        m_pDifSelItems[i]->setPosition(blooddifsel::kCardX[i], blooddifsel::kCardY);
        append(m_pDifSelItems[i]);
    }
}

void CBloodDifSelPanel::show() {
    if (m_pScene == nullptr)
        return;
    // Removing first moves a panel that is already shown to the end of the child list, and so to
    // the top, instead of adding it a second time.
    m_pScene->remove(this);
    m_pScene->append(this);
}

void CBloodDifSelPanel::hide() {
    if (m_pScene != nullptr)
        m_pScene->remove(this);
}

void CBloodDifSelPanel::gotoSelDifItemAction(CBloodDifSelItem* card) {
    // Only a CBloodBattleScene has the state to advance. On any other scene the cast gives null
    // and the tap leaves the panel where it is.
    auto* scene = dynamic_cast<CBloodBattleScene*>(m_pScene);
    if (card == nullptr || scene == nullptr)
        return;
    // The panel leaves the scene before the state changes, so whatever the new state adds does not
    // share the scene with it. Which card was tapped is not passed on.
    scene->remove(this);
    scene->setBloodBattleState(CBloodBattleScene::BLOODBATTLE_STATE_FIGHT_BEGIN);
}

void CBloodDifSelPanel::gotoSeeDetailItemAction(CBloodDifSelItem* card) {
    if (card != nullptr)
        showBloodBattleDetailPanel();
}

void CBloodDifSelPanel::showBloodBattleDetailPanel() {
    // Created at the first request and reused later; bindData() still runs before each show, so
    // the contents are renewed even when the panel is not. The destructor deletes it, and a panel
    // that was never made is a harmless null.
    if (m_pAnmyDetailPanel == nullptr)
        m_pAnmyDetailPanel = new CBloodAnmyDetailPanel(getProject(), m_pScene);
    m_pAnmyDetailPanel->bindData();
    m_pAnmyDetailPanel->show();
}

void CBloodDifSelPanel::gotoDetectItemAction(CBloodDifSelItem* card) {
    if (card != nullptr)
        Toast::show(kDetectText, false, 2.0f, 0.0f);
}

} // namespace tessel
