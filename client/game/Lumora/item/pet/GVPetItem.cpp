/*
 * Assembles a general's card in the constructor and handles its taps in itemAction. The species
 * row is read once and supplies the name, its colour and the figure's quality; there is no later
 * refresh, so another general needs another item. A tap goes to the base class first and reaches
 * the scene's detail panel only if it came from the frame sprite.
 */
#include "GVPetItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PetGroupViewScene.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kGvpFrameBase = 0, kGvpNameBase = 1;
const int kGvpFontHeight = 16;
const int kGvpCentre = 1;
const int kGvpFigureKind = 2;
} // namespace

GVPetItem::GVPetItem(PetGroupViewScene* owner, int petId) : m_pScene(owner), m_nPetId(petId) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pSlotFrame = panelLayoutBase(*this, kStudioScene, 0, kGvpFrameBase);
    ConfigManager* config = owner != nullptr ? owner->m_pConfigManager : nullptr;
    ORVL::TSpeciesInfoCF species;
    const bool known = config != nullptr && config->getSpeciesInfoCF(petId, species) == 1;

    m_pNameLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kGvpNameBase), "");
    m_pNameLabel->setAlign(kGvpCentre);
    m_pNameLabel->setFontHeight(kGvpFontHeight);
    m_pNameLabel->setPosition(m_pNameLabel->getX(), m_pNameLabel->getY() - 2);
    // Without a species row the label is still appended, but stays empty.
    if (known) {
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
        m_pNameLabel->setString(species.name.c_str());
    }
    append(m_pNameLabel);
    addToRecycleList(m_pNameLabel);

    if (config != nullptr)
        m_pPetAni = getPetAction(*config, petId, kGvpFigureKind, true, species.quality);
    // Centred by half the spare room: a 60 wide figure in a 100 wide frame at x 10 goes to 10 + 20
    // = 30.
    if (m_pPetAni != nullptr) {
        if (m_pSlotFrame != nullptr)
            m_pPetAni->setPosition(m_pSlotFrame->getX() + (m_pSlotFrame->getWidth() - m_pPetAni->getWidth()) / 2,
                                   m_pSlotFrame->getY() + (m_pSlotFrame->getHeight() - m_pPetAni->getHeight()) / 2);
        // The figure lies over the frame, and itemAction answers to the frame sprite alone, so the
        // figure must not take focus.
        m_pPetAni->setFocusable(false);
        append(m_pPetAni);
        addToRecycleList(m_pPetAni);
    }
    for (int tag : {0, 1})
        if (auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag)))
            sprite->m_bPressEffect = false;
}

GVPetItem::~GVPetItem() = default;

bool GVPetItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (item != this)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kFrameTag && m_nPetId > 0 && m_pScene != nullptr)
        m_pScene->showGeneralInfoPanel(m_nPetId, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL,
                                       CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
    // A source in this item other than the frame is consumed too, with nothing opened.
    return true;
}

} // namespace tessel
