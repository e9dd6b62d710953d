/*
 * Builds the rows under a card, each from its own scene with a header on element 0 and further
 * labels on the elements after it. A constructor loads the scene through loadRow and then calls
 * init, which makes the labels; a later bindData only changes how they read and look. Fates,
 * beauties and equipment are looked up through CommData, and when that is null the rows show their
 * empty form. The destructors release the labels through dropLabel.
 */
#include "GeneralRows.h"

#include <sstream>
#include <string>
#include <vector>

#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const uint32_t kHeaderColour = 0xFF8C4433u;
const uint32_t kFateColour = 0xFF321A14u;
const uint32_t kTextColour = 0xFF392E1Fu;
const uint32_t kBonusColour = 0xFF394E2Bu;
// getMyGroupList's colours: missing members, then complete ones.
const int32_t kFateMissing = 0x00916957;
const int32_t kFateComplete = static_cast<int32_t>(0xFF321A14u);
const int64_t kNoBeautyColour = 4281274625; // 0xFF2F1101
const int kFont = 16;

// Puts the caption on element 0, so each row's scene must keep that element for it.
StringItem* header(StudioWindow& row, int scene, const char* text) {
    StringItem* label = panelKeyLabel(row, scene, 0, text, kHeaderColour, kFactory);
    label->setAlign(1);
    return label;
}

void loadRow(StudioWindow& row, CProject* project, int scene) {
    row.setProject(project);
    // Shared with the project: the rows change none of the scene's sprites.
    row.loadMapScene(scene);
}

// Takes the pointer by reference to null it after the delete, so a second call does nothing. The
// label leaves the row before it is freed.
void dropLabel(StudioWindow& row, StringItem*& label) {
    if (label != nullptr) {
        row.remove(label);
        delete label;
        label = nullptr;
    }
}

} // namespace

CGeneralSoulCombiAttItem::CGeneralSoulCombiAttItem(CProject* project) {
    loadRow(*this, project, kStudioScene);
    init();
}

CGeneralSoulCombiAttItem::~CGeneralSoulCombiAttItem() {
    dropLabel(*this, m_pHeader);
    for (int i = 0; i < 4; ++i) {
        dropLabel(*this, m_pFateNames[i]);
        dropLabel(*this, m_pFateEffects[i]);
    }
}

// Called by the constructor. A further call would overwrite the pointers through which the
// destructor deletes the first set of labels.
void CGeneralSoulCombiAttItem::init() {
    m_pHeader = header(*this, kStudioScene, "尘缘组合");
    for (int i = 0; i < 4; ++i) {
        for (StringItem** slot : {&m_pFateNames[i], &m_pFateEffects[i]}) {
            // Names take the odd elements and effects the even ones: fate 0 uses 1 and 2, fate 3
            // uses 7 and 8.
            const int element = slot == &m_pFateNames[i] ? 1 + 2 * i : 2 + 2 * i;
            StringItem* label = panelKeyLabel(*this, kStudioScene, element, "", kFateColour, kFont);
            label->setVisible(false);
            label->setSupportRichTxt(true);
            *slot = label;
        }
    }
}

void CGeneralSoulCombiAttItem::bindData(const ORVL::TSpeciesInfoCF& species, bool owned) {
    std::vector<std::string> names, effects;
    if (CommData* data = panelCommData())
        data->getMyGroupList(species.id, owned, names, effects, kFateMissing, kFateComplete, kFont);
    size_t shown = 0;
    // A pair is shown only when both lists have an entry: three names with two effects give two
    // pairs. The loop leaves shown at the first unused index.
    for (; shown < names.size() && shown < effects.size() && shown < 4; ++shown) {
        m_pFateNames[shown]->setVisible(true);
        m_pFateNames[shown]->setString(names[shown].c_str());
        m_pFateEffects[shown]->setVisible(true);
        m_pFateEffects[shown]->setString(effects[shown].c_str());
    }
    // Hiding the rest matters on a later bind, when pairs filled before would otherwise stay on
    // screen.
    for (size_t i = shown; i < 4; ++i) {
        m_pFateNames[i]->setVisible(false);
        m_pFateEffects[i]->setVisible(false);
    }
}

CMainGeneralCombiItem::CMainGeneralCombiItem(CProject* project) {
    loadRow(*this, project, kStudioScene);
    init();
}

CMainGeneralCombiItem::~CMainGeneralCombiItem() {
    dropLabel(*this, m_pHeader);
    dropLabel(*this, m_pText);
}

void CMainGeneralCombiItem::init() {
    m_pHeader = header(*this, kStudioScene, "尘缘组合");
    m_pText = panelKeyLabel(*this, kStudioScene, 1, "作为主角注定是孤独的", kTextColour, kFont);
    m_pText->setAlign(1);
}

CGeneralLoveInfoItem::CGeneralLoveInfoItem(CProject* project) {
    loadRow(*this, project, kStudioScene);
    init();
}

CGeneralLoveInfoItem::~CGeneralLoveInfoItem() {
    dropLabel(*this, m_pHeader);
    dropLabel(*this, m_pBeautyList);
    dropLabel(*this, m_pHint);
    dropLabel(*this, m_pBonus);
}

void CGeneralLoveInfoItem::init() {
    m_pHeader = header(*this, kStudioScene, "尘缘红颜");
    m_pBeautyList = panelValueLabel(*this, kStudioScene, 1, "", 0, kFont);
    m_pBeautyList->setSupportRichTxt(true);
    m_pBeautyList->setAlign(1);
    m_pBeautyList->setSize(0, 0);
    m_pHint = panelKeyLabel(*this, kStudioScene, 2, "与尘缘红颜搭配上阵", kHeaderColour, kFont);
    m_pHint->setAlign(1);
    m_pBonus = panelValueLabel(*this, kStudioScene, 3, "红颜属性加成翻倍,激活红颜尘缘绝技", kBonusColour, kFont);
    m_pBonus->setAlign(1);
    m_pBonus->setMultiLine(false);
}

// The own hero gets a fixed sentence in one front colour; otherwise each name carries its own tag,
// so every beauty listed keeps her own colour.
void CGeneralLoveInfoItem::bindData(const ORVL::TSpeciesInfoCF& species, bool ownHero) {
    CABase* element = getBaseInLayout(0, 1);
    // Size and place go back to the element's corner before the new text, so centring does not
    // build on the result of an earlier bind.
    m_pBeautyList->setSize(0, 0);
    if (element != nullptr)
        m_pBeautyList->setPosition(element->getX(), element->getY());
    std::string text;
    if (ownHero) {
        m_pBeautyList->setFrontColor(kTextColour);
        text = "天下红颜皆为命中之人";
    } else {
        CommData* data = panelCommData();
        for (int32_t id : species.beautyIds) {
            ORVL::TBeautyCF beauty;
            if (data == nullptr || data->getBeautyCF(id, beauty) != 1)
                continue;
            text += metaTag(kFont, ConfigManager::getColorByLevel(beauty.quality)) + beauty.name + " ";
        }
        // Empty covers both a species with no ids and one whose ids all failed the lookup, since a
        // beauty that is found adds at least a space.
        if (text.empty())
            text = metaTag(kFont, kNoBeautyColour) + "无";
    }
    m_pBeautyList->setString(text.c_str());
    centreInElement(m_pBeautyList, element);
}

CGeneralClothesAttItem::CGeneralClothesAttItem(CProject* project) {
    loadRow(*this, project, kStudioScene);
    init();
}

CGeneralClothesAttItem::~CGeneralClothesAttItem() {
    dropLabel(*this, m_pHeader);
    dropLabel(*this, m_pEquipText);
}

void CGeneralClothesAttItem::init() {
    m_pHeader = header(*this, kStudioScene, "专属装备");
    m_pEquipText = panelKeyLabel(*this, kStudioScene, 1, "", 0, kFont);
    m_pEquipText->setSupportRichTxt(true);
    m_pEquipText->m_nLineSpacing = 12;
}

void CGeneralClothesAttItem::bindData(const ORVL::TSpeciesInfoCF& species) {
    // Without CommData the stream stays empty, and the label is cleared rather than left with its
    // old text.
    std::stringstream text;
    if (CommData* data = panelCommData())
        data->getMyEquip(species.id, text, kFont);
    m_pEquipText->setString(text.str().c_str());
}

} // namespace tessel
