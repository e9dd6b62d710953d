/*
 * Builds one row for a general, fills it and answers its taps. The constructor lays out the parts
 * that do not depend on the general, and bindData then looks the general up and sets the figure,
 * labels, marks and buttons. It stores the id in m_nPetId, which getStatus and itemAction read, so
 * a tap works from the player data of that moment and not from a copy taken at binding. The
 * sprites come from the row's scene copy, while the figure, labels, decoration and plus text are
 * the row's own to delete.
 */
#include "OwnPetItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "ORVLDef.h"
#include "OwnPetScene.h"
#include "PanelLayout.h"
#include "PetDismissPanel.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// Layout bases of scene 254.
const int kRowFigureArea = 0, kRowNameBase = 1, kRowLevelBase = 2, kRowPowerKeyBase = 3, kRowPowerBase = 4;
// Sprite tags of scene 254.
const int kRowStarTag = 0, kRowTypeTag = 1, kRowHeroMarkTag = 3, kRowCoverTag = 4, kRowTeamMarkTag = 5;
const int kRowDecorObject = 1529;
const int kRowClassDigitsSprite = 1271;
const int kRowFigureKind = 1;
// Lowest star grade at which bindData shows the "+N" text.
const int kRowStarsWithClassUp = 4;
const int kRowCentre = 1, kRowRight = 2;
const float kRowToastSeconds = 2.0f;
const char* const kRowInheritLevelKey = ORVLDef::INHERIT_MAIN_LEVEL;
const char* const kRowInheritStarKey = ORVLDef::INHERIT_MAIN_SOULLEVEL;

// Reads a common configuration entry as a number. Text without a leading number gives 0, as does a
// null config, and a threshold of 0 is met by any star grade or level from 0 up.
int32_t rowConfInt(ConfigManager* config, const char* key) {
    return config != nullptr ? static_cast<int32_t>(std::atol(config->getCommConf(key).c_str())) : 0;
}
} // namespace

// A null owner is tolerated: the project and the owner scene are then null too. The scene has to
// be loaded before the lookups below, which find sprites and label places in it.
OwnPetItem::OwnPetItem(SceneBase* owner) : m_pOwner(owner), m_pOwnerScene(dynamic_cast<OwnPetScene*>(owner)) {
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    setProject(project);
    // A copy of its own: the marks, the star and the buttons change per row.
    loadMapScene(kStudioScene, true);

    // The sprite pointers are borrowed from the scene copy, so the destructor leaves them alone.
    // Each may be null, hence the checks wherever they are used.
    m_pStarSprite = panelSceneSprite(*this, kStudioScene, kRowStarTag);
    if (auto* star = dynamic_cast<CSprite*>(m_pStarSprite))
        star->m_bPressEffect = false;
    m_pTypeSprite = panelSceneSprite(*this, kStudioScene, kRowTypeTag);
    if (m_pTypeSprite != nullptr)
        m_pTypeSprite->setFocusable(false);
    m_pCoverSprite = panelSceneSprite(*this, kStudioScene, kRowCoverTag);
    m_pHeroMark = panelSceneSprite(*this, kStudioScene, kRowHeroMarkTag);
    m_pTeamMark = panelSceneSprite(*this, kStudioScene, kRowTeamMarkTag);
    m_pDismissButton = panelSceneSprite(*this, kStudioScene, kDismissTag);
    m_pInheritButton = panelSceneSprite(*this, kStudioScene, kInheritTag);
    // bindData brings some of these marks in front of the other sprites; without focus they do not
    // take the taps themselves.
    for (CABase* mark : {m_pCoverSprite, m_pHeroMark, m_pTeamMark})
        if (mark != nullptr)
            mark->setFocusable(false);

    // Only the power caption has its final text here. The empty labels are filled by bindData.
    m_pNameLabel = panelKeyLabel(*this, kStudioScene, kRowNameBase, "", 0, kFactory);
    m_pNameLabel->setAlign(kRowCentre);
    m_pLevelLabel = panelValueLabel(*this, kStudioScene, kRowLevelBase, "", 0, kFactory);
    m_pLevelLabel->setAlign(kRowCentre);
    m_pPowerKeyLabel = panelKeyLabel(*this, kStudioScene, kRowPowerKeyBase, "战力", 0, kFactory);
    m_pPowerKeyLabel->setAlign(kRowRight);
    m_pPowerLabel = panelValueLabel(*this, kStudioScene, kRowPowerBase, "", 0, kFactory);
    m_pPowerLabel->setAlign(kRowCentre);

    m_pDecor = copyProjectSprite(project, kRowDecorObject);
    if (m_pDecor != nullptr) {
        m_pDecor->setPosition(0, 0);
        m_pDecor->setFocusable(false);
        append(m_pDecor);
    }

    // Character i of the string uses glyph entry i: '7' takes entry 7 and '+' takes entry 10.
    // String length, array size and the count of 11 have to stay equal when a character is added.
    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kRowClassDigitsSprite));
    int* glyphs = new int[11];
    for (int i = 0; i < 11; ++i)
        glyphs[i] = i;
    m_pPlusText = new ImageText(new std::string("0123456789+"), digits, glyphs, 11);
    // Offsets are taken from the figure area's lower right corner: an area at (10, 20) of size 100
    // by 120 puts the text at (76, 122).
    if (CABase* area = getBaseInLayout(0, kRowFigureArea)) {
        m_pPlusText->setPosition(area->getX() + area->getWidth() - 34, area->getY() + area->getHeight() - 18);
        m_pPlusText->setSize(area->getWidth(), area->getHeight());
    }
    m_pPlusText->setAlign(ImageText::ALIGN_CENTER);
    m_pPlusText->setFocusable(false);
    // Stays hidden until bindData finds a general that qualifies for the number.
    m_pPlusText->setVisible(false);
    append(m_pPlusText);
}

OwnPetItem::~OwnPetItem() {
    // The pop-up is never appended to the row, so it is deleted without a remove. It is null if
    // the figure was never tapped.
    delete m_pInfoPanel;
    // These are children of the row and are taken off before deletion, so that the base class is
    // not left holding dead pointers. The figure is null before the first successful bind, and the
    // decoration when its object could not be copied.
    for (Component* c : std::initializer_list<Component*>{m_pFigure, m_pNameLabel, m_pLevelLabel, m_pPowerKeyLabel,
                                                          m_pPowerLabel, m_pDecor, m_pPlusText}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
}

// Works by list order: the sprite goes to the end of its layer's placed list. With [cover, star,
// mark], moving the cover gives [star, mark, cover]. A null sprite or one not placed on layout 1
// changes nothing.
void OwnPetItem::spriteToFront(CABase* sprite) {
    CMap* layer = m_pScene != nullptr ? m_pScene->GetLayoutMap(1) : nullptr;
    if (sprite == nullptr || layer == nullptr)
        return;
    auto at = std::find(layer->m_vPlaced.begin(), layer->m_vPlaced.end(), sprite);
    if (at == layer->m_vPlaced.end())
        return;
    layer->m_vPlaced.erase(at);
    layer->m_vPlaced.push_back(sprite);
}

// Compares against m_nPetId, so the id must be set first. The battle team is a plain list, while
// the substitutes are keyed entries with the slot in second. Without player data the general
// counts as not in a team.
bool OwnPetItem::getStatus() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    for (const ORVL::TTeamGeneralDb& slot : data->m_stLoginData.team)
        if (slot.generalId == m_nPetId)
            return true;
    for (const auto& slot : data->m_stLoginData.offTeam)
        if (slot.second.generalId == m_nPetId)
            return true;
    return false;
}

void OwnPetItem::bindData(int petId) {
    // Set ahead of the lookups because getStatus, called further down, takes the general from this
    // field.
    m_nPetId = petId;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TGeneralInfo info;
    ORVL::TSpeciesInfoCF species;
    if (data == nullptr || config == nullptr || !data->getGeneralInfo(petId, info) ||
        config->getSpeciesInfoCF(petId, species) != 1) {
        // Both records are needed before any child is touched, so a failed lookup never leaves a
        // half-filled row.
        appLog("OwnPetItem: general %d or its species is missing; the row stays empty", petId);
        return;
    }
    const bool ownHero = CommData::isNaturalPet(petId);

    // 1. The decoration and the figure.
    if (m_pDecor != nullptr)
        m_pDecor->SetSubIndex(species.emblem);
    // The figure depends on the general and its appearance, so it is made anew at each bind; the
    // old one has to leave the child list before it is deleted.
    if (m_pFigure != nullptr) {
        remove(m_pFigure);
        delete m_pFigure;
    }
    m_pFigure = getPetAction(*config, petId, kRowFigureKind, true, info.general.appearance);
    if (m_pFigure != nullptr) {
        if (CABase* area = getBaseInLayout(0, kRowFigureArea)) {
            m_pFigure->setPosition(area->getX(), area->getY());
            m_pFigure->setSize(area->getWidth(), area->getHeight());
        }
        // The qualified name picks the field of Component itself, whatever a derived class
        // declares. With the listener set below, a tap reaches itemAction with the figure as
        // source.
        m_pFigure->Component::m_bClickable = true;
        m_pFigure->setIntValue(0, 0);
        m_pFigure->setActionListener(this);
        append(m_pFigure);
    }

    // 2. "+N" over the figure.
    const bool plus = info.star >= kRowStarsWithClassUp && !ownHero;
    m_pPlusText->setVisible(plus);
    // A general of star 4 with classPlus 2 shows "+2"; one of star 3 shows nothing, and neither
    // does the own hero at any star.
    if (plus) {
        m_pPlusText->setString(("+" + std::to_string(info.general.classPlus)).c_str());
        // The figure was appended just now and would cover the older text; taking the text off and
        // appending it again puts it behind the figure in the child list, and so on top.
        remove(m_pPlusText);
        append(m_pPlusText);
    }

    // 3. The star, over the cover.
    if (m_pStarSprite != nullptr)
        m_pStarSprite->SetSubIndex(gradeFrame(info.star));
    // The order matters: the cover goes to the end first and the star after it, so the star ends
    // up above the cover.
    spriteToFront(m_pCoverSprite);
    spriteToFront(m_pStarSprite);

    // 4. Name, level, type and power.
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(petId, info.star)));
    m_pNameLabel->setString(config->getSpecName(petId).c_str());
    m_pLevelLabel->setString(("Lv." + std::to_string(info.general.level)).c_str());
    if (m_pTypeSprite != nullptr)
        m_pTypeSprite->SetSubIndex(gradeFrame(species.speciesType));
    m_pPowerLabel->setString(std::to_string(info.fightPower).c_str());

    // 5 and 6. The in-team mark, or the buttons.
    const bool inTeam = getStatus();
    if (m_pTeamMark != nullptr)
        m_pTeamMark->setVisible(inTeam);
    if (inTeam) {
        spriteToFront(m_pTeamMark);
        if (m_pDismissButton != nullptr)
            m_pDismissButton->setVisible(false);
        if (m_pInheritButton != nullptr)
            m_pInheritButton->setVisible(false);
    } else {
        if (m_pDismissButton != nullptr)
            m_pDismissButton->setVisible(true);
        // Only the star grade decides whether the button shows; the level is checked when it is
        // tapped. With an entry of 4, star 3 shows dismiss alone and star 4 shows both.
        const bool inherit = info.star >= rowConfInt(config, kRowInheritStarKey);
        if (m_pInheritButton != nullptr)
            m_pInheritButton->setVisible(inherit);
        if (inherit && m_pDismissButton != nullptr)
            m_pDismissButton->setPosition(kDismissBesideInheritX, m_pDismissButton->getY());
    }

    // 7. The own hero's mark.
    if (m_pHeroMark != nullptr)
        m_pHeroMark->setVisible(ownHero);
}

// The pop-up is made at the first call, then kept and bound again for later ones. It is bound
// before it is shown, so it opens with the new general's data.
void OwnPetItem::showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& info,
                                      CGeneralInfoPanel::GeneralInfoPanelType type,
                                      std::map<std::string, std::string>& values, int button) {
    if (m_pInfoPanel == nullptr)
        m_pInfoPanel = new CGeneralInfoPanel(getProject(), m_pOwner);
    m_pInfoPanel->bindData(petId, info, type, values, static_cast<CGeneralInfoPanel::GeneralInfoPanelBtnType>(button),
                           false);
    m_pInfoPanel->show();
}

void OwnPetItem::handle(float dt) {
    StudioWindow::handle(dt);
}

void OwnPetItem::showNotify() {
    StudioWindow::showNotify();
}

void OwnPetItem::hideNotify() {
    StudioWindow::hideNotify();
}

// Returns true once a tap is dealt with. The base class goes first, then the figure, then the
// sprites of the row's own scene.
bool OwnPetItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (source != nullptr && source == m_pFigure) {
        CommData* data = panelCommData();
        ConfigManager* config = panelConfig();
        ORVL::TGeneralInfo info;
        // The tap still counts as handled when the data is missing; no pop-up opens.
        if (data == nullptr || config == nullptr || !data->getGeneralInfo(m_nPetId, info))
            return true;
        std::map<std::string, std::string> values{{"sNick", config->getSpecName(m_nPetId)}};
        showGeneralInfoPanel(m_nPetId, info,
                             CommData::isNaturalPet(m_nPetId) ? CGeneralInfoPanel::GENERAL_INFO_PANEL_MAIN
                                                              : CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL,
                             values, 1);
        return true;
    }
    auto* sprite = dynamic_cast<CABase*>(source);
    // Tags are only unique within a scene. Asking the scene for the sprite under this tag and
    // comparing pointers keeps a foreign sprite with tag 2 from acting as the dismiss button.
    if (sprite == nullptr || m_pScene == nullptr || m_pScene->GetSprite(sprite->m_nType) != sprite)
        return false;
    if (sprite->m_nType == kDismissTag) {
        // The panel belongs to the own generals scene, so under any other owner the tap is only
        // logged.
        if (m_pOwnerScene != nullptr && m_pOwnerScene->m_pDismissPanel != nullptr)
            m_pOwnerScene->m_pDismissPanel->show(m_nPetId);
        else
            appLog("OwnPetItem: no dismissal panel for general %d", m_nPetId);
        return true;
    }
    if (sprite->m_nType == kInheritTag) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        CommData* data = panelCommData();
        ORVL::TGeneralInfo info;
        // A general that cannot be looked up counts as level 0, which fails any positive
        // requirement.
        const int32_t level = data != nullptr && data->getGeneralInfo(m_nPetId, info) ? info.general.level : 0;
        const int32_t need = rowConfInt(panelConfig(), kRowInheritLevelKey);
        // With a required level of 40, level 39 gets the toast and level 40 opens the scene.
        if (level < need) {
            Toast::show("镖师等级达到" + std::to_string(need) + "级方可传承", false, kRowToastSeconds, 0);
        } else {
            TScenePara para;
            // The inheritance scene is told which general to work on through arg2.
            para.arg2 = m_nPetId;
            SceneManager::getInstance()->showScene(SCENE_INHERIT, &para, true);
        }
        return true;
    }
    // Taps on the scene's other sprites, such as the star, are swallowed here.
    return true;
}

bool OwnPetItem::execute(int event, void* payload) {
    return StudioWindow::execute(event, payload);
}

} // namespace tessel
