/*
 * Builds one general's card on a private copy of a studio scene and refills it from a record. The
 * constructor creates the lasting parts (labels, level plate, class-up number) once, at places
 * read from the scene's layout. initData then drops the last general's portrait and type icon,
 * builds new ones and rewrites the texts. The lasting parts stay until the destructor detaches and
 * deletes them; the scene's own sprites, such as the star and the decorations, are only switched.
 */
#include "AllPetItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CScene.h"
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
const int kPlateSprite = 587;
const int kTypeIconSprite = 496;
const int kClassDigitsSprite = 1271;
const int kPortraitKind = 2;
const int kLevelFont = 16;
// Lowest star grade that shows the class-up number: 4 shows it, 3 hides it.
const int kStarsWithClassUp = 4;
// The list row's decorations: 1 and 4 for an owned general, 2 and 5 for one known by its tokens.
const int kOwnedMarks[] = {1, 4};
const int kTokenMarks[] = {2, 5};
} // namespace

// Any type other than the list kind gets the single scene. The project is set first because the
// scene and the copied actions below come out of it.
AllPetItem::AllPetItem(CProject* project, AllPetItemType type, bool flag) : m_nType(type), m_bFlag(flag) {
    const int sceneId = type == ALL_PET_ITEM_LIST ? kListScene : kSingleScene;
    setProject(project);
    // A copy of its own: the star and the decorations change per row.
    loadMapScene(sceneId, true);
    // These two elements serve as places for the type icon and the portrait, which initData
    // creates later. Either may be null, so each use tests it first.
    m_pTypeBase = panelLayoutBase(*this, sceneId, 0, 0);
    m_pHeadBase = panelLayoutBase(*this, sceneId, 0, 1);
    m_pStarSprite = getBaseInLayout(1, 0);
    if (m_pStarSprite != nullptr)
        m_pStarSprite->setFocusable(false);
    else
        appLog("AllPetItem: studio scene %d has no star sprite", sceneId);

    m_pNameLabel = panelValueLabel(*this, sceneId, 2, "", 0, kFactory);
    if (type == ALL_PET_ITEM_SINGLE)
        m_pNameLabel->setAlign(1);
    m_pKeyLabel = panelKeyLabel(*this, sceneId, 3, "战力", 0, kFactory);
    m_pValueLabel = panelValueLabel(*this, sceneId, 4, "", 0, kFactory);

    CABase* levelBase = panelLayoutBase(*this, sceneId, 0, 5);
    // The plate is added before the level label so that the text comes over it. It may be null,
    // and later code tests for that.
    m_pLevelPlate = copyProjectAction(project, kPlateSprite, 0);
    if (m_pLevelPlate != nullptr) {
        if (levelBase != nullptr)
            m_pLevelPlate->setPosition(levelBase->getX(), levelBase->getY());
        m_pLevelPlate->setFocusable(false);
        append(m_pLevelPlate);
    }
    m_pLevelLabel = panelValueLabel(*this, sceneId, 5, "", 0, kLevelFont);
    m_pLevelLabel->setAlign(1);

    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kClassDigitsSprite));
    // Each character maps to the glyph of the same index: '7' to 7 and '+' to 10. The count 11
    // must match both the character string and this array.
    int* glyphs = new int[11];
    for (int i = 0; i < 11; ++i)
        glyphs[i] = i;
    m_pPlusText = new ImageText(new std::string("0123456789+"), digits, glyphs, 11);
    if (m_pHeadBase != nullptr) {
        // Set 18 right of the portrait place's left edge and 18 above its bottom: a place at (10,
        // 100) with height 80 gives (28, 162).
        m_pPlusText->setPosition(m_pHeadBase->getX() + 18, m_pHeadBase->getY() + m_pHeadBase->getHeight() - 18);
        m_pPlusText->setSize(m_pHeadBase->getWidth(), m_pHeadBase->getHeight());
    }
    m_pPlusText->setAlign(ImageText::ALIGN_CENTER);
    m_pPlusText->setFocusable(false);
    // Stays hidden until initData meets a general that has a class-up number to show.
    m_pPlusText->setVisible(false);
    append(m_pPlusText);
}

// The two icons that change per general go first through clearResource, then the lasting children.
// Each one is detached before its delete, so the window never holds a pointer to a freed child.
AllPetItem::~AllPetItem() {
    clearResource();
    for (Component* c : std::initializer_list<Component*>{m_pNameLabel, m_pKeyLabel, m_pValueLabel, m_pLevelLabel,
                                                          m_pLevelPlate, m_pPlusText}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
}

// Takes the pointer by reference so that the member itself becomes null. A second call then does
// nothing, which lets both initData and the destructor clear without deleting twice.
void AllPetItem::dropAction(CAction*& action) {
    if (action == nullptr)
        return;
    remove(action);
    delete action;
    action = nullptr;
}

void AllPetItem::clearResource() {
    dropAction(m_pHeadAction);
    dropAction(m_pTypeAction);
    m_nPetId = -1;
}

void AllPetItem::showDecoration(int id, bool visible) {
    if (CABase* mark = getBaseInLayout(1, id))
        mark->setVisible(visible);
}

// May be called again to show another general: clearing first keeps old icons from piling up. The
// id is stored after clearResource because that call resets it to -1.
void AllPetItem::initData(const ORVL::TGeneralInfo& info) {
    clearResource();
    m_nPetId = info.general.petId;
    m_stInfo = info;
    if (m_nPetId < 1)
        return;
    ConfigManager* config = panelConfig();
    ORVL::TSpeciesInfoCF species;
    // The lookup reports success as 1. The row is required because the type icon and the token
    // target further down are read from it.
    if (config == nullptr || config->getSpeciesInfoCF(m_nPetId, species) != 1) {
        appLog("AllPetItem: general %d has no species row", m_nPetId);
        return;
    }

    m_pHeadAction = getPetAction(*config, m_nPetId, kPortraitKind, true, info.general.appearance);
    if (m_pHeadAction != nullptr) {
        if (m_pHeadBase != nullptr)
            m_pHeadAction->setPosition(m_pHeadBase->getX(), m_pHeadBase->getY());
        m_pHeadAction->setFocusable(false);
        append(m_pHeadAction);
    }

    // Needs both a grade of 4 or more and a general that is not a natural one. With grade 5 and
    // classPlus 2 the text reads "+2".
    const bool plus = info.star >= kStarsWithClassUp && !CommData::isNaturalPet(m_nPetId);
    m_pPlusText->setVisible(plus);
    if (plus) {
        m_pPlusText->setString(("+" + std::to_string(info.general.classPlus)).c_str());
        // Over the portrait just added.
        remove(m_pPlusText);
        append(m_pPlusText);
    }

    m_pTypeAction = copyProjectAction(getProject(), kTypeIconSprite, gradeFrame(species.speciesType));
    if (m_pTypeAction != nullptr) {
        if (m_pTypeBase != nullptr)
            m_pTypeAction->setPosition(m_pTypeBase->getX(), m_pTypeBase->getY());
        m_pTypeAction->setFocusable(false);
        append(m_pTypeAction);
    }

    if (m_pStarSprite != nullptr)
        m_pStarSprite->SetSubIndex(gradeFrame(info.star));

    // Level 0 or below hides both the plate and its text; level 30 shows "Lv.30".
    if (m_pLevelPlate != nullptr)
        m_pLevelPlate->setVisible(info.general.level > 0);
    m_pLevelLabel->setVisible(info.general.level > 0);
    if (info.general.level > 0)
        m_pLevelLabel->setString(("Lv." + std::to_string(info.general.level)).c_str());

    m_pNameLabel->setString(config->getSpecName(m_nPetId).c_str());
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(m_nPetId, info.star)));

    // Fight power decides the mode: 1 or more counts as owned. At 0 the row shows tokens instead,
    // so soulCount 12 with recruitSouls 80 reads "12/80".
    const bool owned = info.fightPower >= 1;
    if (owned) {
        m_pKeyLabel->setString("战力");
        m_pValueLabel->setString(std::to_string(info.fightPower).c_str());
    } else {
        m_pKeyLabel->setString("信物");
        m_pValueLabel->setString(
            (std::to_string(info.general.soulCount) + "/" + std::to_string(species.recruitSouls)).c_str());
    }
    // Both pairs are set on every fill, since a reused row may switch from an owned general to one
    // known by tokens. The single kind leaves these ids alone.
    if (m_nType == ALL_PET_ITEM_LIST) {
        for (int id : kOwnedMarks)
            showDecoration(id, owned);
        for (int id : kTokenMarks)
            showDecoration(id, !owned);
    }
}

void AllPetItem::handle(float dt) {
    StudioWindow::handle(dt);
}

void AllPetItem::showNotify() {
    StudioWindow::showNotify();
}

void AllPetItem::hideNotify() {
    StudioWindow::hideNotify();
}

bool AllPetItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // A sprite of the row's own scene is the row's; everything else is the owner's.
    auto* base = dynamic_cast<CABase*>(source);
    // Looking the sprite up by its own number and comparing pointers turns away a sprite of
    // another scene that happens to carry the same number.
    return base != nullptr && m_pScene != nullptr && m_pScene->GetSprite(base->m_nType) == base;
}

bool AllPetItem::execute(int event, void* payload) {
    return StudioWindow::execute(event, payload);
}

} // namespace tessel
