/*
 * Shows a summary of one piece of equipment, or a notice that there is none. All labels are made
 * once in the constructor, and setPanelStatus() switches between the two states by visibility
 * alone. setData() clears the old picture, sets the state and, for a real item, fills the labels
 * and adds a new picture. The wearer's row also depends on the flag given at construction, which
 * stays in force across items.
 */
#include "EquipCommInfo.h"

#include "CAction.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kSummaryPlateSprite = 587;
const int kSummaryLevelFont = 16;
const int kSummaryLevelAlign = 1; // centred
const uint32_t kSummaryWhite = 0xFFFFFFFFu;

using SummaryLabelMaker = StringItem* (*)(CABase*, std::string);

StringItem* summaryLabel(EquipCommInfo& block, int id, SummaryLabelMaker make, const char* text) {
    return equipui::add(block, make(equipui::element(block, EquipCommInfo::kStudioScene, 0, id), text));
}

// Null is accepted because some of the components passed in may not exist, such as layout elements
// or the plate copy.
void showIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}
} // namespace

EquipCommInfo::EquipCommInfo(CProject* project, bool showUser) : m_bShowUser(showUser) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The quality frame and the two rule lines only decorate.
    for (int id : {0, 1, 2})
        if (CABase* e = getBaseInLayout(1, id))
            e->setFocusable(false);
    m_pIconAnchor = equipui::element(*this, kStudioScene, 0, 0);
    m_pNameText = summaryLabel(*this, 1, newBigValueString, "");
    m_pUserKeyText = summaryLabel(*this, 2, newNormalKeyString, "使用人");
    m_pUserText = summaryLabel(*this, 3, newNormalValueString, "");
    m_pDescText = summaryLabel(*this, 6, newNormalValueString, "");
    m_pTypeKeyText = summaryLabel(*this, 7, newNormalKeyString, "类       型");
    m_pTypeText = summaryLabel(*this, 8, newNormalValueString, "");
    // The notice shares element 8 with the type text. They never overlap on screen, because
    // setPanelStatus() shows one exactly when it hides the other.
    m_pEmptyText = summaryLabel(*this, 8, newNormalKeyString, "暂无装备");
    m_pLevelText = summaryLabel(*this, 9, newNormalValueString, "");
    m_pLevelText->setFontHeight(kSummaryLevelFont);
    m_pLevelText->setAlign(kSummaryLevelAlign);
    m_pAttrKeyText = summaryLabel(*this, 10, newNormalKeyString, "基础属性");
    m_pAttrText = summaryLabel(*this, 11, newNormalValueString, "");

    // The plate is added after the level text and would cover it, so setData() raises the plate
    // and then the text.
    m_pFrame = equipui::copyAction(project, kSummaryPlateSprite, 0);
    if (m_pFrame != nullptr) {
        if (CABase* plate = getBaseInLayout(0, 9))
            m_pFrame->setPosition(plate->getX(), plate->getY());
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
    // The block starts in its empty state. This must follow the creation of the labels, whose
    // visibility it sets.
    setPanelStatus(false);
}

EquipCommInfo::~EquipCommInfo() {
    clearResource();
    equipui::drop(*this, m_pFrame);
    // These are the ten labels made in the constructor. A label added there has to be listed here
    // too, or it is never deleted.
    for (StringItem* l : {m_pNameText, m_pTypeKeyText, m_pTypeText, m_pLevelText, m_pAttrKeyText, m_pAttrText,
                          m_pDescText, m_pEmptyText, m_pUserKeyText, m_pUserText}) {
        remove(l);
        delete l;
    }
}

void EquipCommInfo::clearResource() {
    equipui::drop(*this, m_pIcon);
}

void EquipCommInfo::setPanelStatus(bool has) {
    showIf(m_pEmptyText, !has);
    for (int id : {0, 1, 2})
        showIf(getBaseInLayout(1, id), has);
    // The element type is spelled out because the list mixes label and action pointers, from which
    // no common type would be deduced.
    for (Component* c : std::initializer_list<Component*>{m_pNameText, m_pIcon, m_pLevelText, m_pFrame, m_pTypeKeyText,
                                                          m_pTypeText, m_pAttrKeyText, m_pAttrText, m_pDescText})
        showIf(c, has);
    // The user row's two plates go with its texts: empty plates read as missing data.
    for (Component* c : std::initializer_list<Component*>{m_pUserKeyText, m_pUserText, getBaseInLayout(0, 2),
                                                          getBaseInLayout(0, 3)})
        showIf(c, has && m_bShowUser);
}

// The old picture goes before the state is set, so setPanelStatus() doesn't touch an icon about to
// be deleted. An equipment id of 0 means an empty slot: the previous texts stay in their labels
// but are hidden.
void EquipCommInfo::setData(const ORVL::TEquipmentInfo& info) {
    m_stInfo = info;
    clearResource();
    setPanelStatus(info.equipId != 0);
    if (info.equipId == 0)
        return;
    ConfigManager* config = equipui::config();
    m_pIcon = equipui::addPicture(*this, config, info.equipId, m_pIconAnchor);

    // Without a config manager the name keeps the colour of the item shown before.
    m_pNameText->setString(info.name.c_str());
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(info.equipId)));
    m_pLevelText->setString(equipui::levelText(info.level).c_str());
    // The new picture may lie over the level, so the plate and then its number are brought back to
    // the front.
    equipui::raise(*this, m_pFrame);
    equipui::raise(*this, m_pLevelText);

    m_pTypeText->setString(ConfigManager::getEquipType(info.equipType).c_str());
    if (CABase* quality = getBaseInLayout(1, 0))
        quality->SetSubIndex(gradeFrame(info.quality));
    m_pAttrText->setString(equipui::attrLine(info.mainAttr).c_str());
    m_pDescText->setString(equipui::descText(info.fateText).c_str());

    if (!m_bShowUser)
        return;
    // A position past the team (no caller makes one) reads no team entry: the name in white.
    CommData* data = equipui::commData();
    // The general found here only chooses the colour. The name itself comes from the equipment
    // record, so position 3 with no general found still shows the wearer, in white.
    const int32_t general = data != nullptr ? equipui::teamGeneral(*data, info.teamPos) : 0;
    if (info.teamPos != 0) {
        m_pUserText->setString(info.wearerName.c_str());
        const uint32_t colour = general != 0 && config != nullptr
                                    ? static_cast<uint32_t>(config->getPetNameColor(general, 0))
                                    : kSummaryWhite;
        m_pUserText->setFrontColor(colour);
    } else {
        // Position 0 means nobody wears the item. White is set again because the label may still
        // carry the last wearer's colour.
        m_pUserText->setString("无");
        m_pUserText->setFrontColor(kSummaryWhite);
    }
}

} // namespace tessel
