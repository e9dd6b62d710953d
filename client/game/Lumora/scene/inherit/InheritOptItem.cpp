/*
 * Draws one candidate row and keeps it in step with the player's data. The constructor loads the
 * layout and makes empty labels; setPetId then stores the candidate and the giver and calls
 * refresh, which reads both generals anew and fills everything in. The portrait and the class-up
 * number are rebuilt on each refresh, while the labels and layout sprites are reused. The
 * selection frame is separate: setSelect alone changes it after construction, and a refresh leaves
 * it as it is.
 */
#include "InheritOptItem.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "InheritView.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kOptLevelElement = 0, kOptNameElement = 1, kOptStateElement = 2;
const int kOptDigitsObject = 1271;
const int kOptPortraitKind = 2;
const int kOptStarsWithPlus = 3; // the "+N" shows above this star grade
const int kOptCentre = 1;
const int kOptLevelFont = 14;
} // namespace

ImageText* newInheritPlusText(CProject* project) {
    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kOptDigitsObject));
    int* glyphs = new int[11];
    // Each character maps to the frame of the same index, so "+12" draws frames 10, 1 and 2.
    for (int i = 0; i < 11; ++i)
        glyphs[i] = i;
    auto* text = new ImageText(new std::string("0123456789+"), digits, glyphs, 11);
    text->setAlign(ImageText::ALIGN_CENTER);
    text->setFocusable(false);
    return text;
}

InheritOptItem::InheritOptItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The frame belongs to the layout, so the destructor leaves it alone. It stays null when the
    // layout or the sprite is absent, and setSelect then only records the flag.
    m_pSelectFrame = dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(kSelectSprite) : nullptr);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->m_bPressEffect = false;
        m_pSelectFrame->SetSubIndex(0);
    }
    // The row takes the taps, not its pictures.
    if (m_pScene != nullptr)
        for (int tag = kPortraitSprite; tag <= kGradeSprite; ++tag)
            if (CABase* sprite = m_pScene->GetSprite(tag))
                sprite->setFocusable(false);
    m_pNameLabel = panelKeyLabel(*this, kStudioScene, kOptNameElement, "", 0, kFactory);
    m_pNameLabel->setAlign(kOptCentre);
    m_pStateLabel = panelValueLabel(*this, kStudioScene, kOptStateElement, "", 0, kInheritFont);
    m_pStateLabel->setAlign(kOptCentre);
    m_pLevelLabel = panelValueLabel(*this, kStudioScene, kOptLevelElement, "", 0, kOptLevelFont);
    m_pLevelLabel->setAlign(kOptCentre);
    m_bClickable = true;
}

InheritOptItem::~InheritOptItem() {
    for (Component* c :
         std::initializer_list<Component*>{m_pPortrait, m_pPlusText, m_pNameLabel, m_pStateLabel, m_pLevelLabel}) {
        // The portrait and the number are null until a refresh makes them, and the number stays
        // null for low star grades.
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
}

void InheritOptItem::setPetId(int petId, int mainId) {
    m_nPetId = petId;
    m_nMainPetId = mainId;
    refresh();
}

void InheritOptItem::setSelect(bool selected) {
    m_bSelected = selected;
    if (m_pSelectFrame != nullptr)
        m_pSelectFrame->SetSubIndex(selected ? 1 : 0);
}

void InheritOptItem::refresh() {
    ConfigManager* config = panelConfig();
    const ORVL::TGeneralInfo g = inheritGeneral(m_nPetId);
    const ORVL::TGeneralInfo giver = inheritGeneral(m_nMainPetId);
    const int32_t grade = inheritGrade(g);
    ORVL::TSpeciesInfoCF species;
    if (config != nullptr)
        config->getSpeciesInfoCF(m_nPetId, species);
    CABase* portraitPlace = m_pScene != nullptr ? m_pScene->GetSprite(kPortraitSprite) : nullptr;

    // 1 and 2. Portrait and "+N".
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    // The pointer was reset above, so without a configuration it stays null and the row simply has
    // no portrait.
    if (config != nullptr && (m_pPortrait = getPetAction(*config, m_nPetId, kOptPortraitKind, true, grade))) {
        if (portraitPlace != nullptr)
            m_pPortrait->setPosition(portraitPlace->getX() + 8, portraitPlace->getY() + 8);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
    }
    if (m_pPlusText != nullptr) {
        remove(m_pPlusText);
        delete m_pPlusText;
        m_pPlusText = nullptr;
    }
    // Star grade 3 shows no number and 4 does. The number itself is the class-up level, not the
    // star grade.
    if (g.star > kOptStarsWithPlus) {
        m_pPlusText = newInheritPlusText(getProject());
        if (portraitPlace != nullptr) {
            m_pPlusText->setPosition(portraitPlace->getX() + 20, portraitPlace->getY() + 50);
            m_pPlusText->setSize(portraitPlace->getWidth(), portraitPlace->getHeight());
        }
        m_pPlusText->setString(("+" + std::to_string(inheritClassLevel(g))).c_str());
        append(m_pPlusText);
    }

    // 3. Grade.
    if (auto* gradeSprite = dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(kGradeSprite) : nullptr)) {
        gradeSprite->m_bPressEffect = false;
        gradeSprite->SetSubIndex(gradeFrame(grade));
    }
    // 4. Name in the grade's colour.
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(grade)));
    m_pNameLabel->setString(species.name.c_str());
    // 5. Whether the giver's level allows it.
    const bool tooHigh = g.general.level > giver.general.level;
    m_pStateLabel->setFrontColor(tooHigh ? kInheritDownColour : kInheritUpColour);
    m_pStateLabel->setString(tooHigh ? "等级过高" : "可传承");
    // 6. Type icon and cover on top.
    CMap* layer = m_pScene != nullptr ? m_pScene->GetLayoutMap(1) : nullptr;
    // Type first, then cover: each is moved to the end of the layer, so the cover ends up last,
    // directly after the type icon. Swapping the tags would reverse them.
    for (int tag : {kTypeSprite, kCoverSprite}) {
        CABase* sprite = m_pScene != nullptr ? m_pScene->GetSprite(tag) : nullptr;
        if (sprite == nullptr || layer == nullptr)
            continue;
        auto at = std::find(layer->m_vPlaced.begin(), layer->m_vPlaced.end(), sprite);
        // A sprite that is not in this layer is left where it is; erasing the end iterator would
        // be undefined behaviour.
        if (at != layer->m_vPlaced.end()) {
            layer->m_vPlaced.erase(at);
            layer->m_vPlaced.push_back(sprite);
        }
        if (tag == kTypeSprite)
            sprite->SetSubIndex(gradeFrame(species.speciesType));
    }
    // 7. Level.
    m_pLevelLabel->setString(("Lv." + std::to_string(g.general.level)).c_str());
}

} // namespace tessel
