/*
 * Creates the portrait, the state picture and the name label once in the constructor and puts them
 * on the recycle list; bindData then only changes their frames, text and colour, so a cell can be
 * bound again at no cost in new parts.
 */
#include "OfficersItem.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

// Never returns null: a missing project sprite is replaced by an empty one, which lets bindData
// use both pictures unchecked. Without its layout base the picture keeps its default place and
// size.
CSprite* officersPicture(StudioWindow& cell, int object, int base) {
    CSprite* picture = copyProjectSprite(cell.getProject(), object);
    if (picture == nullptr)
        picture = new CSprite(nullptr);
    if (CABase* b = panelLayoutBase(cell, OfficersItem::kStudioScene, 0, base)) {
        picture->setPosition(b->getX(), b->getY());
        picture->setSize(b->getWidth(), b->getHeight());
    }
    picture->setFocusable(false);
    picture->m_bPressEffect = false;
    cell.append(picture);
    cell.addToRecycleList(picture);
    return picture;
}

} // namespace

OfficersItem::OfficersItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pPortrait = officersPicture(*this, kPortraitObject, kPortraitBase);
    m_pStateSprite = officersPicture(*this, kStateObject, kStateBase);
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    m_pNameText->setAlign(1);
    append(m_pNameText);
    addToRecycleList(m_pNameText);
    // Makes the cell itself tappable; its pictures are not focusable and so do not take the tap.
    Component::m_bClickable = true;
    setActionListener(owner);
}

OfficersItem::~OfficersItem() {
    removeAll();
}

void OfficersItem::bindData(const TSpeciesInfo& info) {
    m_nSpeciesId = info.speciesId;
    m_nState = info.state;
    m_sName = info.name;
    m_pPortrait->SetSubIndex(info.speciesId);
    m_pStateSprite->SetSubIndex(info.state);
    m_pNameText->setString(info.name.c_str());
    // Without the configuration a rebound cell keeps the name colour of the previous general.
    if (ConfigManager* config = panelConfig())
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(info.speciesId, 0)));
}

} // namespace tessel
