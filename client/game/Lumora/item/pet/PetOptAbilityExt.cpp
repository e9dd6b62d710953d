/*
 * Shows one general's bonus figures in one of two modes fixed at construction. show stores the pet
 * id and loadPanelInfo picks the loader for the mode; both loaders fill the same six labels made
 * by the constructor. The prestige loader computes attributes and multiplies them by rates, while
 * the beauty loader prints figures already held in the general's data. The prestige loader also
 * sets m_bPrestigeOpen, which itemAction reads when the sect button is clicked.
 */
#include "PetOptAbilityExt.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "CABase.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const int kTabInternalAttack = 1;
const int kHintFont = 16;
const int32_t kRateUnit = 10000;

// attribute x rate / 10000, truncated toward zero, then rounded: the rates are
// hundredths of a percent. Worked in 64 bits and clamped, so a large value
// from the server cannot overflow.
int bonus(int32_t attribute, int32_t rate) {
    // Attribute 2345 at rate 150 gives 351750 / 10000 = 35. The integer division has already
    // dropped the fraction, so num_round has none left to round.
    const int64_t scaled = static_cast<int64_t>(attribute) * rate / kRateUnit;
    const int64_t clamped =
        std::clamp<int64_t>(scaled, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return num_round(static_cast<float>(clamped));
}

// Makes a caption (key true) or a value label over a layer-0 layout object. The label becomes a
// child of w, and the panel's destructor deletes it.
StringItem* big(StudioWindow& w, int id, const std::string& text, bool key) {
    CABase* area = panelLayoutBase(w, PetOptAbilityExt::kStudioScene, 0, id);
    StringItem* label = key ? newBigKeyString(area, text) : newBigValueString(area, text);
    w.append(label);
    return label;
}

// Without CommData the caller gets a default-constructed record, so the loaders need no null check
// of their own.
ORVL::TGeneralInfo generalOf(int32_t petId) {
    ORVL::TGeneralInfo info;
    if (CommData* data = panelCommData())
        data->getGeneralInfo(petId, info);
    return info;
}

ORVL::TSpeciesInfoCF speciesOf(int32_t petId) {
    ORVL::TSpeciesInfoCF species;
    if (ConfigManager* config = panelConfig())
        config->getSpeciesInfoCF(petId, species);
    return species;
}
} // namespace

PetOptAbilityExt::PetOptAbilityExt(SceneBase* scene, bool beautyMode)
    : m_pOwnerScene(scene), m_bBeautyMode(beautyMode) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: each mode hides one of the two buttons.
    loadMapScene(kStudioScene, true);
    // Both modes reuse the same labels under different captions: m_pFriendlyText holds the
    // prestige title or the number of beauties won, m_pSectText the sect's name or the number of
    // beauties held.
    big(*this, 8, beautyMode ? "缠绵红颜" : "友好度", true);
    m_pFriendlyText = big(*this, 9, "", false);
    m_pFriendlyText->setAlign(1);
    big(*this, 11, beautyMode ? "持有红颜" : "所属门派", true);
    m_pSectText = big(*this, 12, "", false);
    m_pSectText->setAlign(1);
    panelKeyLabel(*this, kStudioScene, 0, "气血", 0, kFactory);
    m_pHpText = panelValueLabel(*this, kStudioScene, 7, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 1, "攻击", 0, kFactory);
    m_pAttackText = panelValueLabel(*this, kStudioScene, 6, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 2, "外防", 0, kFactory);
    m_pExtDefText = panelValueLabel(*this, kStudioScene, 5, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 3, "内防", 0, kFactory);
    m_pIntDefText = panelValueLabel(*this, kStudioScene, 4, "", 0, kFactory);
    StringItem* hint =
        panelKeyLabel(*this, kStudioScene, 10, beautyMode ? "红颜好感度满可缠绵" : "友好度越高加成越高", 0, kHintFont);
    hint->setAlign(1);
    if (CABase* sect = panelLayoutBase(*this, kStudioScene, 1, kSectButton))
        sect->setVisible(!beautyMode);
    if (CABase* beauty = panelLayoutBase(*this, kStudioScene, 1, kBeautyButton))
        beauty->setVisible(beautyMode);
}

PetOptAbilityExt::~PetOptAbilityExt() {
    // Leaves the scene first, so that the scene does not keep a pointer to a deleted panel.
    hide();
    // The labels are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        Component* label = getComponent(0);
        remove(label);
        delete label;
    }
}

void PetOptAbilityExt::show(int petId) {
    if (m_pOwnerScene == nullptr)
        return;
    m_nPetId = petId;
    // The labels are filled before the panel joins the scene, so it does not appear with the
    // previous general's figures. The index test below keeps a repeated show from appending it
    // twice.
    loadPanelInfo();
    if (m_pOwnerScene->getComponentIndexOf(this) < 0)
        m_pOwnerScene->append(this);
}

void PetOptAbilityExt::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getComponentIndexOf(this) >= 0)
        m_pOwnerScene->remove(this);
}

void PetOptAbilityExt::loadPanelInfo() {
    if (m_bBeautyMode)
        loadBeautyAddInfo();
    else
        loadPrestigeInfo();
}

void PetOptAbilityExt::loadPrestigeInfo() {
    const ORVL::TGeneralInfo info = generalOf(m_nPetId);
    const ORVL::TSpeciesInfoCF species = speciesOf(m_nPetId);
    ORVL::TPrestigeLvlCF row;
    CommData* data = panelCommData();
    m_bPrestigeOpen = data != nullptr && data->getPrestigeLvlCF(m_nPetId, row);
    // Drops whatever a failed lookup may have left in row, so the bonuses below work with the
    // default rates.
    if (!m_bPrestigeOpen)
        row = ORVL::TPrestigeLvlCF();
    // An open prestige can still have an empty name; it then gets the neutral title instead of a
    // blank label.
    m_pFriendlyText->setString(!m_bPrestigeOpen ? "未开启" : row.name.empty() ? "中立" : row.name.c_str());
    ConfigManager* config = panelConfig();
    m_pSectText->setString(config != nullptr ? config->getSectsName(m_nPetId).c_str() : "");

    const ORVL::TAbility& apt = info.general.ability;
    STPetAttr aptitudes;
    aptitudes.hp = apt.hp;
    // Only one attack figure is shown: attack type 1 takes the internal aptitude, every other
    // value the external one.
    aptitudes.attack = species.attackType == kTabInternalAttack ? apt.intAttack : apt.extAttack;
    aptitudes.outerDefence = apt.extDefence;
    aptitudes.innerDefence = apt.intDefence;
    STPetAttr attr;
    // The rates apply to attributes worked out here from level and aptitudes, not to the stored
    // pkAttr figures that beauty mode prints.
    ability2Attr(info.general.level, aptitudes, attr, true);
    const auto text = [](int value) { return " + " + std::to_string(value); };
    m_pHpText->setString(text(bonus(attr.hp, row.hpRate)).c_str());
    m_pAttackText->setString(text(bonus(attr.attack, row.attackRate)).c_str());
    m_pExtDefText->setString(text(bonus(attr.outerDefence, row.extDefRate)).c_str());
    m_pIntDefText->setString(text(bonus(attr.innerDefence, row.intDefRate)).c_str());
}

void PetOptAbilityExt::loadBeautyAddInfo() {
    CommData* data = panelCommData();
    // The labels keep their last text in this case, which is empty right after construction.
    if (data == nullptr)
        return;
    const ORVL::TLoginDataOut& login = data->m_stLoginData;
    m_pSectText->setString(std::to_string(login.beauties.size()).c_str());
    // The sum of getCanEquipBeautyCnt and the size of the team list: 3 and 2 show as 5. Both are
    // widened first so that the addition cannot overflow 32 bits.
    const int64_t won =
        static_cast<int64_t>(data->getCanEquipBeautyCnt()) + static_cast<int64_t>(login.teamBeauties.size());
    m_pFriendlyText->setString(std::to_string(won).c_str());
    const ORVL::TGeneralInfo info = generalOf(m_nPetId);
    const ORVL::TSpeciesInfoCF species = speciesOf(m_nPetId);
    const ORVL::TPkAttr& attr = info.general.pkAttr;
    const auto text = [](int32_t value) { return "+ " + std::to_string(value); };
    m_pAttackText->setString(text(species.attackType == kTabInternalAttack ? attr.intAttack : attr.extAttack).c_str());
    m_pHpText->setString(text(attr.hp).c_str());
    m_pExtDefText->setString(text(attr.extDefence).c_str());
    m_pIntDefText->setString(text(attr.intDefence).c_str());
}

void PetOptAbilityExt::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetOptAbilityExt::itemAction(Component* source, Component* item) {
    // The base class gets the click first; if it reports the click as handled, the two buttons are
    // not tried.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite->m_nType == kBeautyButton) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        SceneManager::getInstance()->showScene(SCENE_BEAUTY, nullptr, true);
        return true;
    }
    if (sprite->m_nType == kSectButton) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        // This is the result of the last loadPrestigeInfo, and false until that has run. A closed
        // prestige ends in the toast, and true is still returned because the click was used.
        if (!m_bPrestigeOpen) {
            Toast::show("所属门派声望未开启，不可提升", false, 2.0f, 0);
            return true;
        }
        TScenePara para;
        // The species is looked up again because the loader keeps only the sect's name, as label
        // text, and not its id.
        para.arg = speciesOf(m_nPetId).sectId;
        SceneManager::getInstance()->showScene(SCENE_GROUP_DETAIL, &para, true);
        return true;
    }
    return false;
}

bool PetOptAbilityExt::execute(int, void*) {
    return false;
}

} // namespace tessel
