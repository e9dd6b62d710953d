/*
 * Shows one fragment kind and decides which of two buttons its row offers. setData stores the
 * piece, swaps the picture and looks up the count needed, then setEquipPartCount compares the
 * counts and sets m_bCanCompose and m_bCanFill. At most one of the two flags is true. The row
 * performs neither action itself: EquipPartScene reads the flags and m_stComposeCF when a button
 * is touched.
 */
#include "EquipPartItem.h"

#include <cstdint>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kRowIconElement = 0;
const int kRowNameElement = 1;
const int kRowCountElement = 3;
const int kRowFillLook = 0;
const int kRowFillDisabledLook = 2;

} // namespace

// EquipPartComposePanel starts from the same values, so the row and the pop-up hold a defined rule
// before a lookup succeeds.
ORVL::TEquipComposeCF initialComposeRule() {
    ORVL::TEquipComposeCF rule;
    rule.param0 = 0;
    rule.param1 = 0;
    rule.yuanbaoCost = 1;
    rule.expClass = 1;
    rule.needCount = 0;
    return rule;
}

EquipPartItem::EquipPartItem(CProject* project) : m_stComposeCF(initialComposeRule()) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kRowIconElement);
    m_pNameText = panelValueLabel(*this, kStudioScene, kRowNameElement, "", 0, kFactory);
    m_pCountText = panelValueLabel(*this, kStudioScene, kRowCountElement, "", 0, kFactory);
    // The count text starts with a metaTag for its colour, which needs rich text.
    m_pCountText->setSupportRichTxt(true);
    if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kQualityFrame))
        frame->setFocusable(false);
}

EquipPartItem::~EquipPartItem() {
    removeAll();
    delete m_pIcon;
    delete m_pNameText;
    delete m_pCountText;
}

// m_stInfo must be stored before setEquipPartCount runs, since the fill-up lookup there takes the
// piece id from it.
void EquipPartItem::setData(const ORVL::TEquipmentInfo& info, int ownCount, int index) {
    m_stInfo = info;
    m_nOwnCount = ownCount;
    m_nIndex = index;
    ConfigManager* config = panelConfig();

    // A row can be filled again, so the old picture leaves the child list and is freed before the
    // new copy takes its pointer.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    const int32_t picture = config != nullptr ? config->getEquipPicId(info.equipId) : 0;
    m_pIcon = copyProjectAction(getProject(), kIconObject, picture);
    if (m_pIcon != nullptr) {
        if (m_pIconAnchor != nullptr)
            m_pIcon->setPosition(m_pIconAnchor->getX(), m_pIconAnchor->getY());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }

    const int32_t colour = config != nullptr ? config->getEquipmentColor(info.equipId) : 0;
    m_pNameText->setFrontColor(static_cast<uint32_t>(colour));
    m_pNameText->setString((info.name + "碎片").c_str());
    if (CABase* frame = getBaseInLayout(1, kQualityFrame))
        frame->SetSubIndex(gradeFrame(info.quality));

    ORVL::TEquipComposeCF base;
    // A result of 0 means the rule was found; base is read only then, and need is 0 otherwise.
    const int need = config != nullptr && config->getEquipComposeCF(info.equipId, base) == 0 ? base.needCount : 0;
    setEquipPartCount(ownCount, need);
}

// With 12 held of 30, the text is a red "12/30", the fill-up button shows and a rule is sought for
// the missing 18. With 30 of 30 the text is green and the compose button shows, since equal counts
// are enough. The count is not stored here; m_nOwnCount comes from setData.
void EquipPartItem::setEquipPartCount(int own, int need) {
    const int32_t colour = own < need ? kShortColour : kEnoughColour;
    const std::string text = metaTag(kCountFontSize, colour) + std::to_string(own) + "/" + std::to_string(need);
    m_pCountText->setString(text.c_str());

    CABase* fill = getBaseInLayout(1, kFillSprite);
    CABase* compose = getBaseInLayout(1, kComposeSprite);
    if (own >= need) {
        m_bCanCompose = true;
        m_bCanFill = false;
        if (compose != nullptr)
            compose->setVisible(true);
        if (fill != nullptr)
            fill->setVisible(false);
        // No rule is looked up when enough are held, so m_stComposeCF keeps its earlier content.
        return;
    }
    m_bCanCompose = false;
    ConfigManager* config = panelConfig();
    ORVL::TEquipComposeCF rule;
    // The difference in 64 bits: counts are the server's.
    const int64_t missing = static_cast<int64_t>(need) - own;
    // The range test stands before the cast so that a difference too big for int32_t is not
    // narrowed. A need of 2147483647 with -1 held gives 2147483648, and the row then counts as
    // having no fill-up rule.
    m_bCanFill = config != nullptr && missing <= INT32_MAX &&
                 config->getEquipComposeCFByNeedCnt(m_stInfo.equipId, static_cast<int32_t>(missing), rule) == 0;
    // Without a match the previous rule stays, so m_stComposeCF is meaningful only while
    // m_bCanFill is true; EquipPartScene::fillUp tests the flag first.
    if (m_bCanFill)
        m_stComposeCF = rule;
    if (compose != nullptr)
        compose->setVisible(false);
    if (fill != nullptr) {
        fill->setVisible(true);
        fill->SetSubIndex(m_bCanFill ? kRowFillLook : kRowFillDisabledLook);
        // The greyed button loses its press effect but can still be touched, and the scene answers
        // with a toast.
        if (auto* button = dynamic_cast<CSprite*>(fill))
            button->m_bPressEffect = m_bCanFill;
    }
}

bool EquipPartItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // A null source or item fails its cast and gives false. True only says that a sprite of a row
    // was touched; nothing is changed here.
    return dynamic_cast<EquipPartItem*>(item) != nullptr && getScene() != nullptr &&
           dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
