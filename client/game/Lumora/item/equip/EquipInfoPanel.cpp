/*
 * Fills the pop-up for one piece of equipment and answers its buttons. The constructor makes the
 * labels and the level plate once; show stores the piece, the general and the button flag, and
 * loadPanelInfo rewrites what depends on them before the panel goes onto the scene. Touches arrive
 * in itemAction, which closes the panel, opens another scene with the stored piece, or lets
 * takeOff queue a request.
 */
#include "EquipInfoPanel.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "DataTypes.h"
#include "EquipWidgets.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kLevelPlateSprite = 588;
const int kPanelLevelFont = 14;
const int kPanelLevelAlign = 1; // centred
const int kLevelBelowTop = 4;
const int kPlateAboveLevel = 2;
const int kDescWider = 120;
const int kQualityFrame = 7;
const int kButtons[] = {EquipInfoPanel::kReplaceSprite, EquipInfoPanel::kTakeOffSprite,
                        EquipInfoPanel::kStrengthenSprite};
const uint32_t kPanelWhite = 0xFFFFFFFFu;
const uint32_t kOwnDescColour = 0xFFFFCC00u;

using PanelLabelMaker = StringItem* (*)(CABase*, std::string);

// The label becomes a child of the panel here, but the panel's destructor is what removes and
// deletes it.
StringItem* panelLabel(EquipInfoPanel& panel, int id, PanelLabelMaker make, const char* text) {
    return equipui::add(panel, make(equipui::element(panel, EquipInfoPanel::kStudioScene, 0, id), text));
}

// Whether the general's species lists the piece under the piece's own part.
bool listedUnderOwnPart(ConfigManager& config, int32_t generalId, const ORVL::TEquipmentInfo& info) {
    // Only a return of 1 from getSpeciesInfoCF counts as found. General 0 stands for none and is
    // turned away before the look-up.
    ORVL::TSpeciesInfoCF species;
    if (generalId == 0 || config.getSpeciesInfoCF(generalId, species) != 1)
        return false;
    // The key is the piece's own equipType, so an id listed under another part does not count: for
    // a piece of type 2, just the ids in myEquips[2] are compared.
    auto part = species.myEquips.find(info.equipType);
    if (part == species.myEquips.end())
        return false;
    for (int32_t id : part->second)
        if (id == info.equipId)
            return true;
    return false;
}
// Whether the store holds a piece of that part.
bool storeHolds(const CommData* data, int32_t part) {
    if (data == nullptr)
        return false;
    auto list = data->m_mapEquipStoreByType.find(part);
    // A part whose list is present but empty is treated like a part with no entry.
    return list != data->m_mapEquipStoreByType.end() && !list->second.empty();
}
} // namespace

EquipInfoPanel::EquipInfoPanel(SceneBase* scene) : OwnedInfoPanel(scene, kStudioScene) {
    if (CABase* frame = getBaseInLayout(1, kQualityFrame))
        frame->setFocusable(false);
    // Borrowed from the loaded scene for its position; the destructor does not delete it.
    m_pIconAnchor = equipui::element(*this, kStudioScene, 0, 0);
    m_pNameText = panelLabel(*this, 1, newBigValueString, "");
    m_pTypeKeyText = panelLabel(*this, 2, newNormalKeyString, "类       型");
    m_pTypeText = panelLabel(*this, 3, newNormalValueString, "");
    m_pLevelText = panelLabel(*this, 4, newNormalValueString, "");
    m_pLevelText->setFontHeight(kPanelLevelFont);
    m_pLevelText->setAlign(kPanelLevelAlign);
    m_pAttrKeyText = panelLabel(*this, 5, newNormalKeyString, "基础属性");
    m_pAttrText = panelLabel(*this, 6, newNormalValueString, "");
    m_pDescText = panelLabel(*this, 7, newNormalValueString, "");

    // Both the text and the plate are placed from this one element. With it at y 200 the text goes
    // to 204 and the plate to 198. When it is missing, neither is moved.
    CABase* level = getBaseInLayout(0, 4);
    if (level != nullptr)
        m_pLevelText->setPosition(m_pLevelText->getX(), level->getY() + kLevelBelowTop);
    if (CABase* desc = getBaseInLayout(0, 7))
        m_pDescText->setSize(desc->getWidth() + kDescWider, m_pDescText->getHeight());
    m_pFrame = equipui::copyAction(getProject(), kLevelPlateSprite, 0);
    if (m_pFrame != nullptr) {
        // Centres the plate on the element: x 100, width 60 and a plate 40 wide give 100 + 20 / 2
        // = 110. A wider plate overhangs both sides, since the difference turns negative.
        if (level != nullptr)
            m_pFrame->setPosition(level->getX() + (level->getWidth() - m_pFrame->getWidth()) / 2,
                                  level->getY() - kPlateAboveLevel);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
}

// The panel leaves the pop-ups before its children go. Each label is removed before it is deleted,
// so the panel never holds a pointer to a dead child.
EquipInfoPanel::~EquipInfoPanel() {
    hide();
    clearResource();
    equipui::drop(*this, m_pFrame);
    for (StringItem* l :
         {m_pNameText, m_pTypeKeyText, m_pTypeText, m_pLevelText, m_pAttrKeyText, m_pAttrText, m_pDescText}) {
        remove(l);
        delete l;
    }
}

// drop sets both pointers to null, so this may run on an empty panel and several times over.
// loadPanelInfo relies on it before storing new pictures.
void EquipInfoPanel::clearResource() {
    equipui::drop(*this, m_pIcon);
    equipui::drop(*this, m_pOwnMark);
}

// generalIndex is used as a general's id, not as a team position: it reaches isMyEquip and
// getSpeciesInfoCF unchanged.
void EquipInfoPanel::show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace) {
    if (m_pScene == nullptr)
        return;
    // These members are the only input of loadPanelInfo, so they must be set before it runs.
    m_stInfo = info;
    m_nGeneralId = generalIndex;
    m_bShowButtons = canReplace != 0;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void EquipInfoPanel::loadPanelInfo() {
    clearResource();
    // The panel is reused, so visibility is written both ways: a showing without buttons must undo
    // an earlier one with them.
    for (int id : kButtons)
        if (CABase* button = getBaseInLayout(1, id))
            button->setVisible(m_bShowButtons);
    ConfigManager* config = m_pScene->m_pConfigManager;
    m_pIcon = equipui::addPicture(*this, config, m_stInfo.equipId, m_pIconAnchor);
    if (config != nullptr && config->isMyEquip(m_nGeneralId, m_stInfo.equipId))
        m_pOwnMark = equipui::addOwnMark(*this, m_pIconAnchor);

    m_pNameText->setString(m_stInfo.name.c_str());
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(m_stInfo.equipId)));
    m_pLevelText->setString(equipui::levelText(m_stInfo.level).c_str());
    // The picture was appended just now and would cover the older plate and level text. Raising
    // the plate first and the text second gives the order picture, plate, text.
    equipui::raise(*this, m_pFrame);
    equipui::raise(*this, m_pLevelText);
    m_pTypeText->setString(ConfigManager::getEquipType(m_stInfo.equipType).c_str());
    if (CABase* frame = getBaseInLayout(1, kQualityFrame))
        frame->SetSubIndex(gradeFrame(m_stInfo.quality));
    m_pAttrText->setString(equipui::attrLine(m_stInfo.mainAttr).c_str());

    m_pDescText->setString(equipui::descText(m_stInfo.fateText).c_str());
    // The colour needs a real description as well as a listed piece, so the "无" placeholder stays
    // white. This test is separate from the isMyEquip one behind the own mark.
    const bool own =
        equipui::hasDesc(m_stInfo.fateText) && config != nullptr && listedUnderOwnPart(*config, m_nGeneralId, m_stInfo);
    m_pDescText->setFrontColor(own ? kOwnDescColour : kPanelWhite);
}

void EquipInfoPanel::takeOff() {
    CommData* data = m_pScene->m_pCommData;
    if (data == nullptr) {
        appLog("EquipInfoPanel: no player model; the take-off of %d is not sent\n", m_stInfo.equipId);
        return;
    }
    ORVL::TCancelEquipmentParamIn in;
    // petId carries the team position held in m_nPendingTeamPos, not the id of the general being
    // shown.
    in.petId = static_cast<int16_t>(data->m_nPendingTeamPos);
    in.equipId = m_stInfo.equipId;
    // The pending values name what the reply takes off: written only once the request is queued.
    if (!queueSceneRequest(*m_pScene, CMD_EQUIP_DOWN, in, true, false))
        return;
    data->m_stPendingEquip.equipId = m_stInfo.equipId;
    data->m_stPendingEquip.level = m_stInfo.level;
    data->m_nPendingEquipSlot = data->m_nPendingTeamPos;
}

bool EquipInfoPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Touches that do not come from a sprite are reported as handled, as are sprites without a
    // case below.
    if (sprite == nullptr || m_pScene == nullptr)
        return true;
    SceneBase* owner = m_pScene;
    switch (sprite->m_nType) {
    case kCloseSprite:
        owner->playClickSound();
        hide();
        break;
    case kReplaceSprite: {
        owner->playClickSound();
        if (!storeHolds(owner->m_pCommData, m_stInfo.equipType)) {
            // The panel stays open here, unlike in the other branches. A missing CommData also
            // ends up here, because storeHolds then answers false.
            Toast::show("库中无该栏位的装备可供更换", false, 2.0f, 0.0f);
            break;
        }
        TScenePara para;
        para.arg = m_stInfo.equipType;
        // Passes a pointer to the panel's own copy, not a copy of the piece, so the panel has to
        // outlive any use of it and the next show overwrites what it points to.
        para.extra = &m_stInfo;
        SceneManager::getInstance()->showScene(SCENE_EQUIP_CHANGE, &para, false);
        hide();
        break;
    }
    case kTakeOffSprite:
        owner->playClickSound();
        takeOff();
        hide();
        break;
    case kStrengthenSprite: {
        owner->playClickSound();
        TScenePara para;
        para.arg = owner->m_pCommData != nullptr ? owner->m_pCommData->m_nPendingTeamPos : 0;
        para.extra = &m_stInfo;
        SceneManager::getInstance()->showScene(SCENE_EQUIP_TO_STRONG, &para, true);
        hide();
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace tessel
