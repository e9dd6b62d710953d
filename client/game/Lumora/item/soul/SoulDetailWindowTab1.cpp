/*
 * Presents one species in a detail tab and starts its recruitment. The constructor creates the
 * fixed labels and sprites; bindData copies the species row, rewrites the texts and frames, and
 * rebuilds the portrait, skill icons and token icon held in m_vItems. A click on a skill icon
 * returns through itemAction, which uses the slot number stored on the icon to change the marker
 * and the description. The recruit sprite leads to OnPetRecruit, which checks the stored species
 * against the player's data before it queues a request.
 */
#include "SoulDetailWindowTab1.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "SoulMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kTab1LabelColour = 0xFF2F1101u;
const uint32_t kTab1White = 0xFFFFFFFFu;
const uint32_t kTab1Gold = 0xFFEAB933u;
const int kTab1RangeFont = 18;
const int kTab1SkillFont = 16;
const float kTab1MarkScale = 0.6f;
const int kTab1MarkY = 20;
const float kTab1ToastSeconds = 2.0f;

// A range: the lower end, "-", the upper end; the second tag closed tight.
std::string soulRangeText(int32_t low, int32_t high) {
    // The dash comes before the second tag, so it takes the white of the lower end. A range of 900
    // to 1200 reads "900-1200", with 1200 in gold.
    return metaTag(kTab1RangeFont, unsignedColour(static_cast<int32_t>(kTab1White))) + std::to_string(low) + "-" +
           metaTagTight(kTab1RangeFont, unsignedColour(static_cast<int32_t>(kTab1Gold))) + std::to_string(high);
}

StringItem* soulRichLabel(CABase* area) {
    auto* label = new StringItem(false);
    if (area != nullptr)
        label->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    label->setSupportRichTxt(true);
    return label;
}

} // namespace

SoulDetailWindowTab1::SoulDetailWindowTab1(SceneBase* scene)
    : m_pScene(scene), m_pConfigManager(scene != nullptr ? scene->m_pConfigManager : panelConfig()) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    for (int type : {kQualitySprite, kTypeSprite})
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, type))
            sprite->setFocusable(false);
    // This form of orect takes an origin and a size; bindData reads the size back with getw and
    // geth to fit the icons. The slots start at layout element 12.
    for (int i = 0; i < kSkillSlots; ++i)
        if (CABase* slot = panelLayoutBase(*this, kStudioScene, 0, 12 + i))
            m_rcSkillSlots[i] = orect(opoint(slot->getX(), slot->getY()), osize(slot->getWidth(), slot->getHeight()));

    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Every label made here is appended and put on the recycle list, so none of them belongs in
    // m_vItems. Pointers are kept just for the labels that are rewritten later.
    auto add = [&](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    auto plain = [&](int id, int height, uint32_t colour, const char* text, int align) {
        StringItem* label = add(newStringItem(base(id), height, colour, text));
        label->setAlign(align);
        return label;
    };
    m_pNameText = plain(2, 20, kTab1White, "", 1);
    plain(5, 18, kTab1LabelColour, "品质", 0);
    plain(6, 18, kTab1LabelColour, "门派", 0);
    m_pSectText = plain(38, 18, kTab1White, "", 0);
    plain(9, 18, kTab1LabelColour, "类型", 0);
    m_pTypeText = plain(25, 18, kTab1White, "", 0);
    plain(28, 18, kTab1LabelColour, "资质区间", 1);
    plain(7, 18, kTab1LabelColour, "气血", 0);
    m_pHpRange = add(soulRichLabel(base(29)));
    m_pAttackLabel = plain(8, 18, kTab1LabelColour, "攻击", 0);
    m_pAttackRange = add(soulRichLabel(base(30)));
    plain(10, 18, kTab1LabelColour, "外防", 0);
    m_pOutDefenceRange = add(soulRichLabel(base(31)));
    plain(11, 18, kTab1LabelColour, "内防", 0);
    m_pInDefenceRange = add(soulRichLabel(base(32)));
    plain(35, 20, kTab1LabelColour, "天赋武功", 1);
    m_pSkillText = add(soulRichLabel(base(16)));
    plain(37, 20, kTab1LabelColour, "招募所需", 0);
    m_pCostText = plain(19, 24, kTab1White, "", 0);

    m_pSkillMarker = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kSkillMarkerBase));
    if (m_pSkillMarker != nullptr)
        m_pSkillMarker->setFocusable(false);
    m_pMarkSprite = copyProjectSprite(getProject(), kMarkObject);
    if (m_pMarkSprite != nullptr) {
        m_pMarkSprite->setScale(kTab1MarkScale);
        m_pMarkSprite->setPosition(0, kTab1MarkY);
        m_pMarkSprite->setFocusable(false);
        // The mark lasts as long as the tab; bindData changes its frame alone.
        append(m_pMarkSprite);
        addToRecycleList(m_pMarkSprite);
    }
}

// Parts from the last bindData are not on the recycle list, so clear has to delete them before the
// remaining children are removed.
SoulDetailWindowTab1::~SoulDetailWindowTab1() {
    clear();
    removeAll();
}

void SoulDetailWindowTab1::clear() {
    for (Component* c : m_vItems) {
        remove(c);
        delete c;
    }
    m_vItems.clear();
}

// Gives the skill's name in gold, then its description in white. An index past the species'
// skills, or a missing configuration, skips the lookup without a log line, and the text is built
// from a default skill row. A lookup that does not return 1 is logged and the text is still built.
std::string SoulDetailWindowTab1::skillText(size_t index, bool tight) {
    ORVL::TSkillCF skill;
    if (index < m_stSpecies.skillRates.size() && m_pConfigManager != nullptr &&
        m_pConfigManager->getSkillCF(m_stSpecies.skillRates[index].skillId, skill) != 1)
        appLog("SoulDetailWindowTab1: skill %d of species %d has no row\n", m_stSpecies.skillRates[index].skillId,
               m_stSpecies.id);
    const int64_t white = unsignedColour(static_cast<int32_t>(kTab1White));
    return metaTag(kTab1SkillFont, unsignedColour(static_cast<int32_t>(kTab1Gold))) + skill.name + ": " +
           (tight ? metaTagTight(kTab1SkillFont, white) : metaTag(kTab1SkillFont, white)) + skill.desc;
}

void SoulDetailWindowTab1::bindData(const ORVL::TSpeciesInfoCF& species) {
    clear();
    // The row is copied because skillText and OnPetRecruit read it long after this call, at the
    // time of a click.
    m_stSpecies = species;
    if (m_pMarkSprite != nullptr)
        m_pMarkSprite->SetSubIndex(species.emblem);
    if (auto* type = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTypeSprite)))
        type->SetSubIndex(gradeFrame(species.speciesType));
    if (auto* quality = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kQualitySprite)))
        quality->SetSubIndex(gradeFrame(species.quality));
    if (m_pConfigManager != nullptr)
        m_pSectText->setString(m_pConfigManager->getSectsName(species.id).c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
    m_pNameText->setString(species.name.c_str());

    if (CAction* portrait = copyProjectAction(getProject(), kPortraitObject, species.id)) {
        portrait->setFocusable(false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 0)) {
            portrait->setPosition(place->getX(), place->getY());
            // Width and height are scaled separately, so the portrait fills its place exactly even
            // if its proportions change: 200 by 300 into 100 by 100 gives 0.5 and about 0.33. The
            // test keeps zero out of both divisions.
            if (portrait->getWidth() > 0 && portrait->getHeight() > 0) {
                portrait->setScaleX(static_cast<float>(place->getWidth()) / static_cast<float>(portrait->getWidth()));
                portrait->setScaleY(static_cast<float>(place->getHeight()) /
                                    static_cast<float>(portrait->getHeight()));
            }
        }
        append(portrait);
        m_vItems.push_back(portrait);
    }
    for (size_t i = 0; i < species.skillRates.size() && i < static_cast<size_t>(kSkillSlots); ++i) {
        // The icon frame is the skill id less 100, so skill 105 uses frame 5. A skill without an
        // icon is skipped, yet later icons keep their own slots.
        CAction* icon = copyProjectAction(getProject(), kSkillIconObject, species.skillRates[i].skillId - 100);
        if (icon == nullptr)
            continue;
        const orect& slot = m_rcSkillSlots[i];
        icon->initBound(slot.left, slot.top, slot.getw(), slot.geth());
        // itemAction reads this flag through a Component pointer, so it is Component's own member
        // that must be set, whatever a derived class may declare under the same name.
        icon->Component::m_bClickable = true;
        icon->setActionListener(this);
        // The slot number is stored on the icon because its position in m_vItems differs: the
        // portrait may come first, and missing icons leave gaps.
        icon->setIntValue(0, static_cast<int>(i));
        append(icon);
        m_vItems.push_back(icon);
    }
    // Frame 1 marks the first slot and matches the description of skill 0 set next, so each new
    // species starts on its first skill.
    if (m_pSkillMarker != nullptr)
        m_pSkillMarker->SetSubIndex(1);
    m_pSkillText->setString(skillText(0, true).c_str());

    // One test picks the attack range and the word used for both the attack label and the type
    // text, so the three agree.
    const bool internal = species.attackType == 1;
    const char* type = internal ? "内攻" : "外攻";
    m_pAttackLabel->setString(type);
    m_pTypeText->setString(type);
    // Each pair's upper end is its even tag (the generated name says Min), the lower its odd one.
    const ORVL::TAbilAttr& a = species.abilAttr;
    m_pAttackRange->setString(
        (internal ? soulRangeText(a.intAttackMax, a.intAttackMin) : soulRangeText(a.extAttackMax, a.extAttackMin))
            .c_str());
    m_pOutDefenceRange->setString(soulRangeText(a.extDefenceMax, a.extDefenceMin).c_str());
    m_pHpRange->setString(soulRangeText(a.hpMax, a.hpMin).c_str());
    m_pInDefenceRange->setString(soulRangeText(a.intDefenceMax, a.intDefenceMin).c_str());

    if (CAction* token = copyProjectAction(getProject(), kTokenIconObject, species.id)) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 18))
            token->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        token->setFocusable(false);
        append(token);
        m_vItems.push_back(token);
    }
    m_pCostText->setString(("x" + std::to_string(species.recruitSouls)).c_str());
}

bool SoulDetailWindowTab1::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // Skill icons name this tab as their listener, and their clicks are handled here, where no
    // item is given. The source is dereferenced just after it has matched an entry of m_vItems, so
    // a source from elsewhere, or a null one, falls through to false.
    if (item == nullptr) {
        for (Component* c : m_vItems) {
            if (c != source || !source->m_bClickable)
                continue;
            const int i = source->getIntValue(0);
            if (i < 0 || i >= kSkillSlots)
                return false;
            // Marker frames count from 1 and slots from 0, so the icon in slot 2 selects frame 3.
            if (m_pSkillMarker != nullptr)
                m_pSkillMarker->SetSubIndex(i + 1);
            m_pSkillText->setString(skillText(static_cast<size_t>(i), false).c_str());
            return true;
        }
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The click counts as handled even when OnPetRecruit refuses with a toast or finds no data.
    if (item == this && sprite != nullptr && sprite->m_nType == kTagRecruit) {
        OnPetRecruit();
        return true;
    }
    return false;
}

// Ownership is tested before the token count, so a player who already has the general gets that
// message even when short of tokens. Nothing is deducted or added here; the method ends with a
// queued request.
void SoulDetailWindowTab1::OnPetRecruit() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TLoginDataOut& login = data->m_stLoginData;
    if (login.generals.count(m_stSpecies.id) != 0) {
        Toast::show(kOwnedText, false, kTab1ToastSeconds, 0);
        return;
    }
    auto held = login.petSouls.find(m_stSpecies.id);
    // No entry counts as too few, even for a cost of 0. With a cost of 30, 29 tokens are refused
    // and exactly 30 pass.
    if (held == login.petSouls.end() || held->second < m_stSpecies.recruitSouls) {
        Toast::show(kShortText, false, kTab1ToastSeconds, 0);
        return;
    }
    ORVL::TComposePetParamIn in;
    in.generalId = m_stSpecies.id;
    // With a scene the request is queued on it; a tab without one uses the host queue, with the
    // same command and parameters.
    if (m_pScene != nullptr)
        queueSceneRequest(*m_pScene, CMD_PET_COMPOSE, in, true, false);
    else
        queueHostRequest(CMD_PET_COMPOSE, in, true);
}

} // namespace tessel
