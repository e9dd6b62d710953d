/*
 * Fills a pop-up with one recruited general. The constructor loads the scene, remembers the skill
 * slot rectangles and creates the lasting labels; SetPanelInfo then rewrites the label texts and
 * rebuilds the portrait, icons and locks, which are tracked in m_vItems so that clear can delete
 * them. The general is copied into m_stGeneral, from which itemAction later takes the id for the
 * own-generals scene. SetPanelInfo has to come before show for the panel to have content.
 */
#include "PetComposePopPanel.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfGenerals.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {

// A rich value label on the element, alignment 1.
StringItem* composeValueLabel(CABase* area) {
    StringItem* label = newNormalValueString(area, "");
    label->setSupportRichTxt(true);
    label->setAlign(1);
    return label;
}

// Builds a font and colour tag followed by the number. The upper end of the range comes first: an
// aptitude of 1100 in a range of 900 to 1200 is passed as (1200, 900, 1100), and the text ends in
// "1100".
std::string composeAptitude(int32_t max, int32_t min, int32_t value) {
    return metaTag(PetComposePopPanel::kAptitudeFontSize, ConfigManager::getPetGiftColor(max, min, value)) +
           std::to_string(value);
}

} // namespace

PetComposePopPanel::PetComposePopPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr) {
        setProject(scene->getProject());
        m_pConfigManager = scene->m_pConfigManager;
    }
    loadMapScene(kStudioScene);

    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pPortraitBase = base(kPortraitBase);
    // This form of orect takes edges, not a size, so a slot at x 10 with width 40 is stored as
    // left 10, right 50. A slot whose element is missing keeps its default rectangle.
    for (int i = 0; i < kSkillSlots; ++i)
        if (CABase* slot = base(kFirstSkillBase + i))
            m_rcSkillSlots[i] = orect(slot->getX(), slot->getY(), slot->getX() + slot->getWidth(),
                                      slot->getY() + slot->getHeight());

    m_pNameText = newNormalKeyString(base(kNameBase), "");
    m_pNameText->setAlign(1);
    StringItem* heading = newNormalKeyString(base(kSkillHeadingBase), "天赋武功");
    StringItem* hpLabel = newNormalKeyString(base(kHpLabelBase), "气血资质");
    m_pHpValue = composeValueLabel(base(kHpValueBase));
    m_pAttackLabel = newNormalKeyString(base(kAttackLabelBase), "攻击资质");
    m_pAttackValue = composeValueLabel(base(kAttackValueBase));
    StringItem* outLabel = newNormalKeyString(base(kOutDefenceLabelBase), "外防资质");
    m_pOutDefenceValue = composeValueLabel(base(kOutDefenceValueBase));
    StringItem* inLabel = newNormalKeyString(base(kInDefenceLabelBase), "内防资质");
    m_pInDefenceValue = composeValueLabel(base(kInDefenceValueBase));
    // These labels live as long as the panel and go to the recycle list. They must stay out of
    // m_vItems, or the first clear would delete them while the member pointers are still in use.
    for (StringItem* label : {m_pNameText, heading, hpLabel, m_pHpValue, m_pAttackLabel, m_pAttackValue, outLabel,
                              m_pOutDefenceValue, inLabel, m_pInDefenceValue}) {
        append(label);
        addToRecycleList(label);
    }
}

PetComposePopPanel::~PetComposePopPanel() {
    clear();
}

// Each part is detached before it is deleted. m_pPortrait points to one of these parts and owns
// nothing, so it is reset along with them.
void PetComposePopPanel::clear() {
    for (Component* c : m_vItems) {
        remove(c);
        delete c;
    }
    m_vItems.clear();
    m_pPortrait = nullptr;
}

void PetComposePopPanel::addItem(Component* c) {
    append(c);
    m_vItems.push_back(c);
}

// The old parts go and the general is stored before the configuration is checked, so without a
// ConfigManager the panel has no portrait or icons but still knows its general.
void PetComposePopPanel::SetPanelInfo(const ORVL::TGeneralInfo& general) {
    clear();
    m_stGeneral = general;
    if (m_pConfigManager == nullptr)
        return;
    const int32_t petId = general.general.petId;

    m_pNameText->setString(m_pConfigManager->getSpecName(petId).c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(m_pConfigManager->getPetNameColor(petId, general.star)));

    m_pPortrait = copyProjectAction(getProject(), kPortraitObject, petId);
    if (m_pPortrait != nullptr) {
        m_pPortrait->setFocusable(false);
        if (m_pPortraitBase != nullptr) {
            // One factor from the widths scales both directions and keeps the portrait's
            // proportions: a base 120 wide and a portrait 240 wide give 0.5. The test keeps a zero
            // width out of the division.
            if (m_pPortrait->getWidth() > 0)
                m_pPortrait->setScale(static_cast<float>(m_pPortraitBase->getWidth()) /
                                      static_cast<float>(m_pPortrait->getWidth()));
            m_pPortrait->setPosition(m_pPortraitBase->getX(), m_pPortraitBase->getY());
        }
        addItem(m_pPortrait);
    }

    ORVL::TSpeciesInfoCF species;
    m_pConfigManager->getSpeciesInfoCF(petId, species);
    const std::vector<int16_t>& learned = general.general.skills;
    for (size_t i = 0; i < species.skillRates.size() && i < static_cast<size_t>(kSkillSlots); ++i) {
        int32_t shown = species.skillRates[i].skillId;
        bool known = false;
        for (int16_t own : learned) {
            // The last two digits identify the skill. If the species lists 203 and the general has
            // learned 503, both leave 3, so 503 becomes the skill shown and the slot gets no lock.
            // The first match wins.
            if (own % 100 == shown % 100) {
                shown = own;
                known = true;
                break;
            }
        }
        const orect& slot = m_rcSkillSlots[i];
        // The icon depends on the last two digits alone, so 203 and 503 share frame 3; the full id
        // is kept on the mark below.
        if (CAction* icon = copyProjectAction(getProject(), kSkillIconObject, shown % 100)) {
            icon->setPosition(slot.left, slot.top);
            icon->setFocusable(false);
            addItem(icon);
        }
        if (CABase* mark = getBaseInLayout(1, kFirstSkillMark + static_cast<int>(i)))
            mark->setIntValue(0, shown);
        // The lock is added after the icon and shifted by (-4, -5) from the slot's corner, so a
        // slot at (100, 50) has its lock at (96, 45).
        if (!known) {
            if (CAction* lock = copyProjectAction(getProject(), kLockObject, 0)) {
                lock->setPosition(slot.left + kLockDx, slot.top + kLockDy);
                lock->setFocusable(false);
                addItem(lock);
            }
        }
    }

    // The species ranges are the default, replaced as a whole when the lookup for this star and
    // class returns 1. The two sources are never mixed.
    ORVL::TAbilAttr ranges = species.abilAttr;
    ORVL::TSpeciesClassCF classRow;
    if (m_pConfigManager->getSpeciesClassCF(petId, general.star, general.general.classPlus, false, classRow) == 1)
        ranges = classRow.abilAttr;
    // Each pair holds its upper end at the lower tag.
    const ORVL::TAbility& a = general.general.ability;
    // Just one attack aptitude is shown. The species' attack type picks the label, the range and
    // the value together, so all three have to change together.
    if (species.attackType == 1) {
        m_pAttackLabel->setString("内攻资质");
        m_pAttackValue->setString(composeAptitude(ranges.intAttackMin, ranges.intAttackMax, a.intAttack).c_str());
    } else {
        m_pAttackLabel->setString("外攻资质");
        m_pAttackValue->setString(composeAptitude(ranges.extAttackMin, ranges.extAttackMax, a.extAttack).c_str());
    }
    m_pOutDefenceValue->setString(composeAptitude(ranges.extDefenceMin, ranges.extDefenceMax, a.extDefence).c_str());
    m_pHpValue->setString(composeAptitude(ranges.hpMin, ranges.hpMax, a.hp).c_str());
    m_pInDefenceValue->setString(composeAptitude(ranges.intDefenceMin, ranges.intDefenceMax, a.intDefence).c_str());
}

void PetComposePopPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
}

// Nothing is removed when the owner has no pop-ups. The panel is not deleted here.
void PetComposePopPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

// Names StudioWindow's version explicitly, so any override in a class between the two is passed
// over.
void PetComposePopPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetComposePopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // The base class has first refusal. After that just sprites reported with this panel as the
    // item are handled; anything else returns false.
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kCloseTag:
    case kCloseTag2:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        return true;
    case kOwnGeneralsTag: {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        TScenePara para;
        // The id travels in arg2, read from the copy made by SetPanelInfo, so the caller's general
        // need not still exist at the time of the click.
        para.arg2 = m_stGeneral.general.petId;
        SceneManager::getInstance()->showScene(SCENE_OWN_PET, &para, true);
        hide();
        return true;
    }
    default:
        return false;
    }
}

bool PetComposePopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
