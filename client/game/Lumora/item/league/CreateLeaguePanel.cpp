/*
 * Builds the founding pop-up: the name box and labels are made once in the constructor, while the
 * cost part is worked out anew by loadPanelInfo at each show. Holding the founding item hides the
 * price; without it the shop price and a currency picture appear. Labels and box go on the recycle
 * list, but the two pictures are replaced at each load and so are deleted by hand in dropIcons.
 * The typed name is not kept here; nameText reads it from the box on demand.
 */
#include "CreateLeaguePanel.h"

#include <map>

#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kCreateLeagueFont = 18;
const int kCreateLeagueBoxDrop = 8;
const int kCreateLeagueIconGap = 40;
const int kItemIconObject = 533;
const int kItemIconAction = 45;
const int kCurrencyObject = 535;
const int kCurrencyAction = 0;
} // namespace

CreateLeaguePanel::CreateLeaguePanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kNameBase);
    // Without the layout entry the box is still made, with zero size at the origin, so the later
    // calls on it need no null check.
    const int w = place != nullptr ? place->getWidth() : 0;
    const int h = place != nullptr ? place->getHeight() : 0;
    m_pNameBox = CCEditBox::create(osize(w, h), kCreateLeagueFont);
    m_pNameBox->setSize(osize(w, h));
    m_pNameBox->setActionListener(this); // before the position, which the box offsets by its listener's
    m_pNameBox->setPosition(place != nullptr ? place->getX() : 0,
                            place != nullptr ? place->getY() + kCreateLeagueBoxDrop : 0);
    m_pNameBox->setFontSize(kCreateLeagueFont);
    m_pNameBox->setFontColor(0xFFFFFFFF);
    m_pNameBox->setPlaceHolder("输入帮派名称");
    m_pNameBox->setPlaceholderFontColor(0xFFFFFFFF);
    m_pNameBox->setMaxLength(kNameMaxLength);
    m_pNameBox->setInputMode(EDIT_BOX_INPUT_MODE_ANY);
    m_pNameBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pNameBox->setDelegate(this);
    append(m_pNameBox);
    addToRecycleList(m_pNameBox);

    StringItem* caption = panelKeyLabel(*this, kStudioScene, kCaptionBase, "创建帮派需要：", 0, kFactory);
    caption->setAlign(1);
    addToRecycleList(caption);
    m_pCostText = panelValueLabel(*this, kStudioScene, kCostBase, "-", 0, kFactory);
    // The label was made with "-" in it; the doubled width gives room for the longer cost line
    // that loadPanelInfo sets.
    m_pCostText->setSize(m_pCostText->getWidth() * 2, m_pCostText->getHeight());
    addToRecycleList(m_pCostText);
    m_pPriceLabel = panelKeyLabel(*this, kStudioScene, kPriceLabelBase, "消耗", 0, kFactory);
    addToRecycleList(m_pPriceLabel);
    m_pPriceText = panelValueLabel(*this, kStudioScene, kPriceBase, "-", 0, kFactory);
    addToRecycleList(m_pPriceText);
}

CreateLeaguePanel::~CreateLeaguePanel() {
    dropIcons();
}

// Takes each picture out of the panel before deleting it, so the panel keeps no pointer to a dead
// child. Nulling the pointers lets the destructor and loadPanelInfo call this with either picture
// missing.
void CreateLeaguePanel::dropIcons() {
    for (CAction** icon : {&m_pItemIcon, &m_pCurrencyIcon}) {
        if (*icon != nullptr) {
            remove(*icon);
            delete *icon;
            *icon = nullptr;
        }
    }
}

// Names StudioWindow's handle directly, so a handle of CommonPopPanel in between would not run.
void CreateLeaguePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool CreateLeaguePanel::execute(int, void*) {
    return false;
}

void CreateLeaguePanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

void CreateLeaguePanel::show() {
    if (m_pOwner == nullptr)
        return;
    // Fills the cost part before the panel is placed, so the item count and price are those at the
    // time of opening.
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
    // The box places its native field by its listener, the panel, which has moved.
    m_pNameBox->setPosition(m_pNameBox->getX(), m_pNameBox->getY());
}

void CreateLeaguePanel::loadPanelInfo() {
    // Has to come first: the pointers are overwritten below, and a second show would otherwise
    // leave the old pictures in the panel.
    dropIcons();
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
    const int32_t count = data != nullptr ? data->getItemCount(kFoundingItem) : 0;
    m_pItemIcon = copyProjectAction(getProject(), kItemIconObject, kItemIconAction);
    if (m_pItemIcon != nullptr) {
        // Sits 40 to the right of the cost text's start, over the run of spaces between the two
        // parts of the string set below.
        m_pItemIcon->setPosition(m_pCostText->getX() + kCreateLeagueIconGap, m_pCostText->getY());
        m_pItemIcon->setFocusable(false);
        append(m_pItemIcon);
    }
    m_pCostText->setString("消耗        x1");
    // One held item is enough, so the price lines are hidden and no currency picture is made;
    // dropIcons has already removed one from an earlier show.
    if (count >= 1) {
        m_pPriceLabel->setVisible(false);
        m_pPriceText->setVisible(false);
        return;
    }
    m_pCurrencyIcon = copyProjectAction(getProject(), kCurrencyObject, kCurrencyAction);
    if (m_pCurrencyIcon != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kCurrencyBase))
            m_pCurrencyIcon->setPosition(place->getX() - 2, place->getY() + 4);
        m_pCurrencyIcon->setFocusable(false);
        append(m_pCurrencyIcon);
    }
    int32_t price = 0;
    if (data != nullptr) {
        const int32_t saleId = data->getSaleId(kFoundingItem, kFoundingShop);
        std::map<int32_t, ORVL::TSaleItemCF> sales;
        data->getSaleCf(sales);
        // The price is asked for only when the sale table has the id; otherwise the line shows 0.
        if (sales.count(saleId) != 0)
            price = data->getSalePrice(saleId, kFoundingShop);
    }
    m_pPriceText->setString(std::to_string(price).c_str());
    m_pPriceLabel->setVisible(true);
    m_pPriceText->setVisible(true);
}

// getText needs a variable for the character count, which is not used here.
std::string CreateLeaguePanel::nameText() {
    int characters = 0;
    return m_pNameBox->getText(characters);
}

// The delegate's calls do nothing, since the name is read only when nameText is called.
void CreateLeaguePanel::editBoxEditingDidBegin(CCEditBox*) {}
void CreateLeaguePanel::editBoxEditingDidEnd(CCEditBox*) {}
void CreateLeaguePanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void CreateLeaguePanel::editBoxReturn(CCEditBox*) {}

} // namespace tessel
