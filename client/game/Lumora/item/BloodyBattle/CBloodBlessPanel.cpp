/*
 * Builds the blessing pop-up and its cards from studio scenes, and turns a tap on a card or on the
 * close button into hide(). Construction loads the scene and makes an empty grid and two blank
 * labels; the cards appear when bindData() fills the grid, which show() does not do itself. A card
 * keeps a pointer back to its panel and passes its tap there, so the panel decides what a choice
 * means. Strings, digits and the grid are made with new and deleted by the object that made them,
 * while scene sprites are merely looked up.
 */
#include "CBloodBlessPanel.h"

#include <string>

#include "BloodBattlePopups.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

// Character i of the digit string is drawn with frame i, so "7" shows frame 7 of the sprite.
// Without the layout base the label keeps its initial position. The caller owns the returned
// label; a card deletes it in its destructor.
ImageText* newBloodDigits(StudioWindow& window, int sceneId, int base, int spriteId) {
    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(window.getProject(), spriteId));
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    auto* text = new ImageText(new std::string("0123456789"), digits, frames, 10);
    text->setFocusable(false);
    if (CABase* area = panelLayoutBase(window, sceneId, 0, base))
        text->setPosition(area->getX(), area->getY());
    text->setAlign(ImageText::ALIGN_CENTER);
    return text;
}

CBloodBlessItem::CBloodBlessItem(CProject* project, CBloodBlessPanel* panel) : m_pPanel(panel) {
    setProject(project);
    // Passing true gives each card its own copy of the scene: three cards show scene 541 together,
    // and each registers its own callback on the select sprite.
    loadMapScene(kStudioScene, true);
    init();
}

CBloodBlessItem::~CBloodBlessItem() {
    // Children are detached before they are deleted, so the window never holds a pointer to a
    // freed label. m_pSelectSprite belongs to the scene and is left alone.
    removeAll();
    delete m_pCostNumber;
    delete m_pCostKey;
    delete m_pCostValue;
}

void CBloodBlessItem::init() {
    if (CABase* select = panelSceneSprite(*this, kStudioScene, kSelectSprite))
        select->registerItemActionCallback(this, itemaction_selector(CBloodBlessItem::itemSelItemAction));
    m_pSelectSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kArtSprite));
    // The art gives up focus; the select sprite is the one that carries the tap callback.
    if (m_pSelectSprite != nullptr)
        m_pSelectSprite->setFocusable(false);
    m_pCostKey = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kCostKeyBase), "消耗");
    m_pCostKey->setFocusable(false);
    append(m_pCostKey);
    m_pCostValue = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCostBase), "");
    m_pCostValue->setFocusable(false);
    append(m_pCostValue);
    m_pCostNumber = newBloodDigits(*this, kStudioScene, kNumberBase, kDigitSprite);
    append(m_pCostNumber);
}

bool CBloodBlessItem::itemSelItemAction(XAPPNode*, XAPPNode*) {
    if (m_pPanel != nullptr)
        m_pPanel->BloodBattleBlessSelItem(this);
    return true;
}

CBloodBlessPanel::CBloodBlessPanel(CProject* project, SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBloodBlessPanel::~CBloodBlessPanel() {
    removeAll();
    // The page's cards go before the page that lists them. m_pPage is used without a null check,
    // which relies on init() having run in the constructor.
    m_pPage->deleteAllPageItem();
    delete m_pPage;
    delete m_pLabel0;
    delete m_pLabel1;
}

void CBloodBlessPanel::init() {
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CBloodBlessPanel::closeItemAction));
    m_pPage = bloodpopups::newGrid(*this, kStudioScene, kGridBase, kCards, kCardWidth, kCardHeight, 0);
    append(m_pPage);
    m_pLabel0 = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 0), "");
    m_pLabel1 = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "");
    for (StringItem* label : {m_pLabel0, m_pLabel1}) {
        label->setSupportRichTxt(true);
        label->setFocusable(false);
        append(label);
    }
}

void CBloodBlessPanel::bindData() {
    // Emptying the grid first keeps a repeated call at three cards; without it a second call would
    // leave six.
    m_pPage->deleteAllPageItem();
    for (int i = 0; i < kCards; ++i)
        m_pPage->addComponent(new CBloodBlessItem(getProject(), this), -1);
}

void CBloodBlessPanel::show() {
    if (m_pScene != nullptr)
        showCentredOn(*this, *m_pScene);
}

void CBloodBlessPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool CBloodBlessPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

// Runs inside the tapped card's own callback. Rebuilding the grid from here, for instance through
// bindData(), would delete that card while its method is still on the call stack.
void CBloodBlessPanel::BloodBattleBlessSelItem(CBloodBlessItem*) {
    hide();
}

} // namespace tessel
