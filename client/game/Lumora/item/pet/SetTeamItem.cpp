/*
 * Builds one row of the fight order pop-up on studio scene 111 and refills it for whichever
 * general stands there. The constructor makes the labels, the swap tip and the digit picture,
 * which live as long as the row. setData makes the head portrait and type icon anew for its
 * general, after clearResource has taken the previous ones away. setIndex renumbers a row without
 * reloading it, and setTipsStatus attaches or detaches the tip.
 */
#include "SetTeamItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kStiHeadBase = 0;
const int kStiLevelBase = 1;
const int kStiPowerKeyBase = 2;
const int kStiPowerBase = 3;
const int kStiNameBase = 4;
const int kStiTypeBase = 5;
const int kStiPosSpriteType = 2;
const int kStiHeadKind = 2; // head portrait
const int kStiPlusMinStar = 4;
const int kStiPlusInset = 18;
const int kStiTipDrop = 10;
const int kStiTipTextShift = 4;
const int kStiCentre = 1;

// Moves the child to the end of the child list; the removal first keeps it from standing there
// twice.
void stiAppendAfterRemoval(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    parent.append(child);
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. The removal comes before the delete, or the parent would be left holding a deleted
// child.
void stiDetachAndDelete(Component& parent, CAction*& action) {
    if (action == nullptr)
        return;
    parent.remove(action);
    delete action;
    action = nullptr;
}

StringItem* stiCentredLabel(StringItem* label) {
    label->setAlign(kStiCentre);
    return label;
}

} // namespace

// The scene has to be loaded before the lookups, which search its layers by element number. A
// lookup gives null for an element the project lacks, so the bases are tested before their
// coordinates are read.
SetTeamItem::SetTeamItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pHeadFrame = panelLayoutBase(*this, kStudioScene, 0, kStiHeadBase);
    m_pTypeBase = panelLayoutBase(*this, kStudioScene, 0, kStiTypeBase);
    CABase* nameBase = panelLayoutBase(*this, kStudioScene, 0, kStiNameBase);
    m_pLevelLabel = stiCentredLabel(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kStiLevelBase), ""));
    m_pPowerKey =
        stiCentredLabel(newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kStiPowerKeyBase), "战力"));
    m_pPowerLabel = stiCentredLabel(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kStiPowerBase), ""));
    m_pNameLabel = stiCentredLabel(newNormalValueString(nameBase, ""));
    for (StringItem* label : {m_pLevelLabel, m_pPowerKey, m_pPowerLabel, m_pNameLabel})
        append(label);

    m_pPosSprite = panelLayoutBase(*this, kStudioScene, 1, kStiPosSpriteType);
    if (m_pPosSprite != nullptr)
        m_pPosSprite->setFocusable(false);

    // The tip is built here but not appended; setTipsStatus puts it on the row when it is wanted.
    m_pTipAction = copyProjectAction(project, kTipSprite, 0);
    m_pTipLabel = stiCentredLabel(newNormalValueString(nameBase, "点击换位"));
    if (m_pTipAction != nullptr) {
        m_pTipAction->setFocusable(false);
        m_pTipAction->setPosition((getWidth() - m_pTipAction->getWidth()) / 2,
                                  (getHeight() - m_pTipAction->getHeight()) / 2 + kStiTipDrop);
        // The label is a child of the row, not of the tip picture, so the picture's own position
        // is added in. A picture at x 50 and 100 wide with a label 60 wide gives 50 + 20 + 4 = 74.
        m_pTipLabel->setPosition(m_pTipAction->getX() + (m_pTipAction->getWidth() - m_pTipLabel->getWidth()) / 2 +
                                     kStiTipTextShift,
                                 m_pTipAction->getY() + (m_pTipAction->getHeight() - m_pTipLabel->getHeight()) / 2);
    }

    m_pDigits = copyProjectSprite(project, kDigitsSprite);
    // Frame i draws character i of the string below: the digits are frames 0 to 9 and '+' is frame
    // 10.
    int* frames = new int[11];
    for (int i = 0; i < 11; ++i)
        frames[i] = i;
    m_pPlusText = new ImageText(new std::string("0123456789+"), m_pDigits, frames, 11);
    if (m_pHeadFrame != nullptr) {
        // The box has the head frame's size but starts 18 right of its left edge and 18 above its
        // bottom: a frame of 80 by 80 at (10, 10) puts it at (28, 72).
        m_pPlusText->setPosition(m_pHeadFrame->getX() + kStiPlusInset,
                                 m_pHeadFrame->getY() + m_pHeadFrame->getHeight() - kStiPlusInset);
        m_pPlusText->setSize(m_pHeadFrame->getWidth(), m_pHeadFrame->getHeight());
    }
    m_pPlusText->setFocusable(false);
    m_pPlusText->setAlign(ImageText::ALIGN_CENTER);
    m_pPlusText->setVisible(false);
    append(m_pPlusText);
}

// The children are detached before they are deleted, and the digit picture goes after the text
// that draws from it. The position number and the layout bases belong to the studio scene and are
// not deleted here.
SetTeamItem::~SetTeamItem() {
    clearResource();
    removeAll();
    delete m_pLevelLabel;
    delete m_pPowerKey;
    delete m_pPowerLabel;
    delete m_pNameLabel;
    delete m_pTipAction;
    delete m_pTipLabel;
    delete m_pPlusText;
    delete m_pDigits;
}

void SetTeamItem::setData(int position, int petId) {
    // Also takes the tip down, so a caller that wants it on a refilled row has to call
    // setTipsStatus after setData.
    clearResource();
    m_nIndex = position;
    m_nPetId = petId;
    ORVL::TGeneralInfo info;
    CommData* data = panelCommData();
    if (data == nullptr || !data->getGeneralInfo(petId, info))
        appLog("SetTeamItem: general %d is not in the model\n", petId);
    setIndex(position);

    m_pPowerLabel->setString(std::to_string(info.fightPower).c_str());
    m_pLevelLabel->setString(("Lv." + std::to_string(info.general.level)).c_str());

    ConfigManager* config = panelConfig();
    if (config != nullptr)
        m_pHeadAction = getPetAction(*config, petId, kStiHeadKind, true, info.general.appearance);
    if (m_pHeadAction != nullptr) {
        m_pHeadAction->setFocusable(false);
        if (m_pHeadFrame != nullptr)
            m_pHeadAction->setPosition(m_pHeadFrame->getX(), m_pHeadFrame->getY());
        append(m_pHeadAction);
    }

    // Below star 4, and for the own hero at any star, the number stays hidden. Otherwise a
    // classPlus of 2 reads "+2".
    if (info.star < kStiPlusMinStar || CommData::isNaturalPet(petId)) {
        m_pPlusText->setVisible(false);
    } else {
        m_pPlusText->setString(("+" + std::to_string(info.general.classPlus)).c_str());
        m_pPlusText->setVisible(true);
        // The portrait has just been appended, so the number is moved behind it in the child list,
        // as the two overlap.
        stiAppendAfterRemoval(*this, m_pPlusText);
    }

    ORVL::TSpeciesInfoCF species;
    // Without a species record the row gets neither name nor type icon. The name is emptied
    // because the label may still hold the previous general's.
    if (config == nullptr || config->getSpeciesInfoCF(petId, species) != 1) {
        m_pNameLabel->setString("");
        return;
    }
    m_pNameLabel->setString(config->getSpecName(petId).c_str());
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(petId, info.star)));
    // gradeFrame turns the species type into an action number; type 2, for example, asks for
    // action 1.
    m_pTypeAction = copyProjectAction(getProject(), kTypeSprite, gradeFrame(species.speciesType));
    if (m_pTypeAction != nullptr) {
        m_pTypeAction->setFocusable(false);
        if (m_pTypeBase != nullptr)
            m_pTypeAction->setPosition(m_pTypeBase->getX(), m_pTypeBase->getY());
        append(m_pTypeAction);
    }
}

// Positions count from 0 and the number pictures from 1: position 3 selects sub-image 4. Portrait
// and labels are untouched, so a row that changes place needs no reload.
void SetTeamItem::setIndex(int position) {
    m_nIndex = position;
    if (m_pPosSprite != nullptr)
        m_pPosSprite->SetSubIndex(position + 1);
}

// Detaching first makes repeated calls harmless: after two calls with true the tip is still
// attached once. The label is appended after the picture it lies on.
void SetTeamItem::setTipsStatus(bool show) {
    if (m_pTipAction != nullptr)
        remove(m_pTipAction);
    remove(m_pTipLabel);
    if (!show)
        return;
    if (m_pTipAction != nullptr)
        append(m_pTipAction);
    append(m_pTipLabel);
}

// Deletes what setData made for one general; the tip is merely detached, since the row keeps it
// until its destructor.
void SetTeamItem::clearResource() {
    stiDetachAndDelete(*this, m_pHeadAction);
    stiDetachAndDelete(*this, m_pTypeAction);
    if (m_pTipAction != nullptr)
        remove(m_pTipAction);
    remove(m_pTipLabel);
}

bool SetTeamItem::itemAction(Component* source, Component* item) {
    StudioWindow::itemAction(source, item);
    // The row's own sprites (the position number) take no part: the row itself is the button.
    return true;
}

} // namespace tessel
