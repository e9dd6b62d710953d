/*
 * Builds and fills one row of an equipment list. The constructor loads a scene copy and makes the
 * labels, plate and melt callback; setData then stores the piece, chooses the buttons by mode and
 * adds the picture. In mode 1 setData keeps the result of isCanMelting in m_nMeltStatus, and
 * gotoFusionItemAction later acts on that stored status without checking again.
 */
#include "EquipItem.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "DataTypes.h"
#include "EquipWidgets.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kRowPlateSprite = 587;
const int kRowFont = 16;
const int kRowLevelAlign = 1; // centred
// The melt button's looks: 0 active, 2 disabled.
const int kMeltActive = 0;
const int kMeltDisabled = 2;
// The story stage of map 16 the melting waits for.
const int32_t kMeltMap = 16;
const int32_t kMeltStage = 4;

// A fontHeight of 0 keeps the height the label was made with, which the name label uses; the
// others pass 16.
StringItem* rowLabel(EquipItem& row, int id, int fontHeight) {
    StringItem* label = newNormalValueString(equipui::element(row, EquipItem::kStudioScene, 0, id), "");
    if (fontHeight > 0) {
        label->setFontHeight(fontHeight);
        label->setString("");
    }
    return equipui::add(row, label);
}

} // namespace

EquipItem::EquipItem(CProject* project, int mode) : m_nMode(mode) {
    // The project has to be set before the plate and pictures are made, as the picture helpers
    // copy their art from window.getProject().
    setProject(project);
    // A copy of its own: the buttons' looks change per row.
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = equipui::element(*this, kStudioScene, 0, 0);
    m_pNameText = rowLabel(*this, 1, 0);
    m_pLevelText = rowLabel(*this, 2, kRowFont);
    m_pLevelText->setAlign(kRowLevelAlign);
    m_pAttrText = rowLabel(*this, 3, kRowFont);
    m_pAttr2Text = rowLabel(*this, 4, kRowFont);

    m_pFrame = equipui::copyAction(project, kRowPlateSprite, 0);
    if (m_pFrame != nullptr) {
        // Element 2 is also the one the level label is made from, so plate and level belong
        // together. Without it the plate keeps its copied position.
        if (CABase* plate = getBaseInLayout(0, 2))
            m_pFrame->setPosition(plate->getX(), plate->getY());
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }

    m_pMeltButton = dynamic_cast<CSprite*>(getBaseInLayout(1, kMeltSprite));
    // The row registers itself as the callback's target, so the melt touch is answered by this
    // object and not by the list's scene.
    if (m_pMeltButton != nullptr)
        m_pMeltButton->registerItemActionCallback(this, itemaction_selector(EquipItem::gotoFusionItemAction));
    else
        appLog("EquipItem: studio scene %d has no melt button\n", kStudioScene);
    setSpriteStatus();
}

EquipItem::~EquipItem() {
    // Children are taken off the row before they are deleted. The anchor and the melt button come
    // from the loaded scene and are not deleted here.
    equipui::drop(*this, m_pIcon);
    equipui::drop(*this, m_pOwnMark);
    equipui::drop(*this, m_pFrame);
    for (StringItem* label : {m_pNameText, m_pLevelText, m_pAttrText, m_pAttr2Text}) {
        remove(label);
        delete label;
    }
}

void EquipItem::showElement(int id, bool visible) {
    if (CABase* e = getBaseInLayout(1, id))
        e->setVisible(visible);
}

void EquipItem::setSpriteStatus() {
    // Mode 0 settles all three buttons at once. Other modes just lose the wear button here, since
    // sell or melt depends on the piece and waits for setData.
    showElement(kWearSprite, m_nMode == 0);
    if (m_nMode == 0) {
        showElement(kSellSprite, false);
        showElement(kMeltSprite, false);
    }
}

// The first failing test decides the status, so the order fixes which reason the player reads. A
// piece of quality 5 with the gold switch at "0" gives MELT_GOLD_OFF even if the level is also too
// low; quality 4 skips the switch and goes on to level and story.
int32_t EquipItem::isCanMelting(const ORVL::TEquipmentInfo& info) {
    if (info.quality != 4 && info.quality != 5)
        return MELT_LOW_QUALITY;
    ConfigManager* config = equipui::config();
    CommData* data = equipui::commData();
    // Without configuration or player data the answer is a closed status, so the button looks
    // disabled and the fusion scene cannot be opened.
    if (config == nullptr || data == nullptr)
        return MELT_LEVEL;
    if (info.quality == 5 && TextUtil::strToInt(config->getCommConf(ORVLDef::FORGE_GOLD_SWITCH)) < 1)
        return MELT_GOLD_OFF;
    if (!config->checkOpen(ORVLDef::OPEN_LOTTERY_EQUIP_LVL, false))
        return MELT_LEVEL;
    if (!data->isPassedMap(kMeltMap, kMeltStage))
        return MELT_STORY;
    return MELT_OPEN;
}

void EquipItem::setData(const ORVL::TEquipmentInfo& info, int index) {
    m_stInfo = info;
    m_nIndex = index;
    ConfigManager* config = equipui::config();

    if (m_nMode == 1) {
        m_nMeltStatus = isCanMelting(info);
        // Sell and melt exclude each other. Only MELT_LOW_QUALITY leaves the sell button; a piece
        // that fails a later test still shows melt, in its disabled look.
        const bool melt = m_nMeltStatus != MELT_LOW_QUALITY;
        showElement(kMeltSprite, melt);
        showElement(kSellSprite, !melt);
        if (melt && m_pMeltButton != nullptr) {
            // A disabled-looking button still takes the touch that explains why.
            const bool open = m_nMeltStatus == MELT_OPEN;
            m_pMeltButton->SetSubIndex(open ? kMeltActive : kMeltDisabled);
            m_pMeltButton->m_bPressEffect = open;
        }
    }

    // Both are dropped first because the pointers are overwritten below and the old children would
    // otherwise stay on the row.
    equipui::drop(*this, m_pIcon);
    equipui::drop(*this, m_pOwnMark);
    m_pIcon = equipui::addPicture(*this, config, info.equipId, m_pIconAnchor);

    if (m_nMode == 0) {
        CommData* data = equipui::commData();
        // The general is the one at the pending team position. An empty or out-of-range position
        // gives 0, and the row then has no own mark.
        const int32_t general = data != nullptr ? equipui::teamGeneral(*data, data->m_nPendingTeamPos) : 0;
        if (general != 0 && config != nullptr && config->isMyEquip(general, info.equipId))
            m_pOwnMark = equipui::addOwnMark(*this, m_pIconAnchor);
    }

    m_pNameText->setString(info.name.c_str());
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(info.equipId)));
    m_pLevelText->setString(equipui::levelText(info.level).c_str());
    // Appending the picture put it on top, so the plate and then the level text are raised again,
    // in that order.
    equipui::raise(*this, m_pFrame);
    equipui::raise(*this, m_pLevelText);

    m_pAttrText->setString(equipui::attrText(info.mainAttr).c_str());
    m_pAttr2Text->setString(equipui::attr2Text(info.mainAttr).c_str());
}

bool EquipItem::gotoFusionItemAction(XAPPNode*, XAPPNode*) {
    switch (m_nMeltStatus) {
    case MELT_LOW_QUALITY:
        Toast::showText("装备品阶不够");
        break;
    case MELT_GOLD_OFF:
        Toast::showText("金装熔炼功能尚未开启！");
        break;
    case MELT_LEVEL: {
        ConfigManager* config = equipui::config();
        // The required level is put in front of the message as the configuration's own text;
        // without a configuration the message starts without a number.
        const std::string level = config != nullptr ? config->getCommConf(ORVLDef::OPEN_LOTTERY_EQUIP_LVL) : "";
        Toast::showText(level + "级断情谷剧情开启熔炼功能，获取材料，打造指定装备！");
        break;
    }
    case MELT_STORY:
        Toast::showText("断情谷剧情开启熔炼功能，获取材料，打造指定装备！");
        break;
    default: {
        // Reached with MELT_OPEN. The piece travels as plain values, id, level and quality, so the
        // fusion scene does not depend on this row staying alive.
        TScenePara para;
        para.arg = m_stInfo.equipId;
        para.arg2 = m_stInfo.level;
        para.returnScene = m_nBackScene;
        para.mode = m_stInfo.quality;
        SceneManager::getInstance()->showScene(SCENE_EQUIP_FUSION, &para, true);
        break;
    }
    }
    return true;
}

bool EquipItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // Claims the touch only when a sprite was touched, the item is an EquipItem and the row has a
    // scene; otherwise it is reported as unhandled.
    return dynamic_cast<EquipItem*>(item) != nullptr && m_pScene != nullptr &&
           dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
