/*
 * Builds the rows of the beauty detail zone and fills them from configuration. Each constructor
 * loads its scene and makes its labels once, empty where the text depends on the beauty; setData
 * then rewrites the texts in place, so a row can be given another beauty. zoneBeauty supplies the
 * configured row to each setData, and the zone helpers make the labels and put them on the row's
 * recycle list. BeautySkill differs in that its icons are made anew at each setData and freed by
 * clearResource.
 */
#include "BeautyZoneRows.h"

#include <string>

#include "CAction.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "MeetTexts.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

const int kZoneFont = 16;
const uint32_t kZoneTitleColour = 0xFF8C4433u;
const uint32_t kZoneTextColour = 0xFF392E1Fu;
const uint32_t kZoneBonusColour = 0xFF1C4960u;
const uint32_t kZoneEmptyNameColour = 0xFFFFFFFFu;
const int kSkillToastFont = 20;

// The beauty's configured row; defaults when she has none.
ORVL::TBeautyCF zoneBeauty(int32_t beautyId) {
    ORVL::TBeautyCF cf;
    // Without the model, too, the default row is returned, so callers need no failure path.
    if (CommData* data = panelCommData())
        data->getBeautyCF(beautyId, cf);
    return cf;
}

// Makes a label and gives it to the row's recycle list; the returned pointer is only borrowed.
// zoneValue does the same and also lets the caller choose the font height.
StringItem* zoneKey(StudioWindow& row, int sceneId, int id, const std::string& text, uint32_t colour, int align) {
    StringItem* label = panelKeyLabel(row, sceneId, id, text, colour, kZoneFont);
    label->setAlign(align);
    row.addToRecycleList(label);
    return label;
}

StringItem* zoneValue(StudioWindow& row, int sceneId, int id, const std::string& text, uint32_t colour, int fontHeight,
                      int align) {
    StringItem* label = panelValueLabel(row, sceneId, id, text, colour, fontHeight);
    label->setAlign(align);
    row.addToRecycleList(label);
    return label;
}

StringItem* zoneTitle(StudioWindow& row, int sceneId, const std::string& text) {
    return zoneValue(row, sceneId, 0, text, kZoneTitleColour, kFactory, 1);
}

// Has no null test: it relies on the constructors having made every label before setData runs.
void zoneSet(StringItem* label, const std::string& text) {
    label->setString(text.c_str());
}

std::string plus(int64_t value) {
    return "+" + std::to_string(value);
}

} // namespace

// ---- BeautyBaseInfo

BeautyBaseInfo::BeautyBaseInfo(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    const char* const labels[] = {"简介", "结识条件", "绝色榜", "类型", "等级"};
    StringItem** values[] = {&m_pIntroText, &m_pConditionText, &m_pRankText, &m_pTypeText, &m_pLevelText};
    // Captions stand on elements 0 to 4 and their values five further on: index 4, the level, has
    // its caption on 4 and its value on 9. Both arrays must keep the same order, or values land
    // beside the wrong captions.
    for (int i = 0; i < 5; ++i) {
        zoneKey(*this, kStudioScene, i, labels[i], kZoneTitleColour, 2);
        *values[i] = zoneValue(*this, kStudioScene, 5 + i, "", kZoneTextColour, kZoneFont, 0);
    }
}

BeautyBaseInfo::~BeautyBaseInfo() {
    removeAll();
}

void BeautyBaseInfo::setData(int32_t beautyId, int32_t level, bool showMark) {
    const ORVL::TBeautyCF cf = zoneBeauty(beautyId);
    if (CABase* mark = panelLayoutBase(*this, kStudioScene, 1, 0))
        mark->setVisible(showMark);
    zoneSet(m_pIntroText, cf.fateText);
    zoneSet(m_pRankText, cf.chartText);
    switch (cf.personality) {
    case 1:
        zoneSet(m_pTypeText, "火辣");
        break;
    case 2:
        zoneSet(m_pTypeText, "侠女");
        break;
    case 3:
        zoneSet(m_pTypeText, "柔情");
        break;
    default:
        break;
    }
    zoneSet(m_pLevelText, std::to_string(level));
    zoneSet(m_pConditionText, beautyConditionText(beautyId));
}

// ---- BeautyPet

BeautyPet::BeautyPet(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitle = zoneTitle(*this, kStudioScene, "尘缘镖师");
    // Element 0 is the title, so the slots start at 1, and slot id ends up at index id - 1 of both
    // vectors.
    for (int id = 1; id <= kSlots; ++id) {
        CABase* slot = panelLayoutBase(*this, kStudioScene, 0, id);
        CAction* frame = copyProjectAction(getProject(), kFrameObject, 0);
        if (frame != nullptr) {
            // Centres the frame across the slot: a slot at x 100 with width 80 and a frame 60 wide
            // give 100 + 20 / 2 = 110.
            if (slot != nullptr)
                frame->setPosition(slot->getX() + (slot->getWidth() - frame->getWidth()) / 2, slot->getY());
            frame->setFocusable(false);
            append(frame);
            addToRecycleList(frame);
        }
        // Pushed even when null, so that m_vFrames and m_vNames keep the same index for a slot and
        // setData can index both up to kSlots.
        m_vFrames.push_back(frame);
        m_vNames.push_back(zoneValue(*this, kStudioScene, id, "", kFactory, kZoneFont, 1));
    }
}

BeautyPet::~BeautyPet() {
    removeAll();
    // The vectors hold borrowed pointers; clearing them deletes no label or frame.
    m_vNames.clear();
    m_vNames.shrink_to_fit();
    m_vFrames.clear();
    m_vFrames.shrink_to_fit();
}

void BeautyPet::setData(int32_t beautyId) {
    const ORVL::TBeautyCF cf = zoneBeauty(beautyId);
    ConfigManager* config = panelConfig();
    // Visits all six slots whatever the number of generals. With four generals, slots 0 to 3 are
    // filled and 4 and 5 are hidden and blanked, which also removes what a previous beauty left
    // there; a seventh general is not shown.
    for (size_t i = 0; i < static_cast<size_t>(kSlots); ++i) {
        StringItem* name = m_vNames[i];
        CAction* frame = m_vFrames[i];
        if (i < cf.fateGenerals.size()) {
            ORVL::TSpeciesInfoCF species;
            // If no configuration is there, species keeps its defaults and the slot is filled from
            // those.
            if (config != nullptr)
                config->getSpeciesInfoCF(cf.fateGenerals[i], species);
            if (frame != nullptr)
                frame->setVisible(true);
            zoneSet(name, species.name);
            name->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
        } else {
            if (frame != nullptr)
                frame->setVisible(false);
            zoneSet(name, "");
            name->setFrontColor(kZoneEmptyNameColour);
        }
    }
}

// ---- BeautySkill

BeautySkill::BeautySkill(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitle = zoneTitle(*this, kStudioScene, "红颜技能");
    zoneKey(*this, kStudioScene, 1, "通用武功", kZoneTextColour, 0);
    zoneKey(*this, kStudioScene, 3, "尘缘绝技", kZoneTextColour, 0);
    // Elements 2 and 4 only mark where the icons go. They are looked up once and kept, since
    // makeIcon needs them at each setData.
    m_pCommonSkillAnchor = panelLayoutBase(*this, kStudioScene, 0, 2);
    m_pFateSkillAnchor = panelLayoutBase(*this, kStudioScene, 0, 4);
}

BeautySkill::~BeautySkill() {
    // The icons are not on the recycle list, so they must go before removeAll.
    clearResource();
    removeAll();
}

// Takes each icon off the row before deleting it, then nulls the member so that a repeated call
// finds nothing to free.
void BeautySkill::clearResource() {
    for (CAction** icon : {&m_pCommonSkillIcon, &m_pFateSkillIcon}) {
        if (*icon == nullptr)
            continue;
        remove(*icon);
        delete *icon;
        *icon = nullptr;
    }
}

// Always returns an icon, already appended, which the caller must store for clearResource. Skill
// 5007 copies action 5007 - 5000 = 7 of the icon object.
CAction* BeautySkill::makeIcon(int32_t skillId, CABase* anchor) {
    CAction* icon = copyProjectAction(getProject(), kIconObject, skillId - kSkillBase);
    // A skill without its picture keeps an empty icon.
    if (icon == nullptr)
        icon = new CAction(nullptr);
    if (anchor != nullptr)
        icon->setPosition(anchor->getX(), anchor->getY());
    // itemAction looks the skill up by this value when the icon is tapped.
    icon->setIntValue(0, skillId);
    icon->setIntValue(1, kIconObject);
    icon->setActionListener(this);
    icon->Component::m_bClickable = true;
    append(icon);
    return icon;
}

void BeautySkill::setData(int32_t beautyId) {
    // The members are overwritten below; without this call the old icons would stay on the row
    // with no pointer left to free them.
    clearResource();
    const ORVL::TBeautyCF cf = zoneBeauty(beautyId);
    m_pCommonSkillIcon = makeIcon(cf.skillId, m_pCommonSkillAnchor);
    m_pFateSkillIcon = makeIcon(cf.secondSkillId, m_pFateSkillAnchor);
}

// Takes any CAction as a skill icon and ignores the second argument; other sources return false.
bool BeautySkill::itemAction(Component* source, Component*) {
    auto* icon = dynamic_cast<CAction*>(source);
    if (icon == nullptr)
        return false;
    ORVL::TSkillCF skill;
    if (ConfigManager* config = panelConfig())
        config->getSkillCF(icon->getIntValue(0), skill);
    const int32_t colour = ConfigManager::getColorByLevel(skill.layer);
    Toast::show(metaTag(kSkillToastFont, colour) + skill.name + ":" + metaTag(kSkillToastFont, kMeetTextWhite) +
                    skill.desc,
                true, 2.0f, 0);
    return true;
}

// ---- BeautyAttrAdd

BeautyAttrAdd::BeautyAttrAdd(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitle = zoneTitle(*this, kStudioScene, "属性加成");
    const char* const labels[] = {"气血", "外防", "攻击", "内防"};
    StringItem** values[] = {&m_pHpValue, &m_pOuterDefValue, &m_pAttackValue, &m_pInnerDefValue};
    // Captions take the odd elements and values the even ones: index 2, the attack, has its
    // caption on 1 + 4 = 5 and its value on 2 + 4 = 6.
    for (int i = 0; i < 4; ++i) {
        zoneKey(*this, kStudioScene, 1 + 2 * i, labels[i], kZoneTextColour, 0);
        *values[i] = zoneValue(*this, kStudioScene, 2 + 2 * i, "", kZoneBonusColour, kZoneFont, 0);
    }
}

BeautyAttrAdd::~BeautyAttrAdd() {
    removeAll();
}

void BeautyAttrAdd::setData(int32_t beautyId, int32_t level) {
    // Copies the abilities out of the temporary row, which is gone after this statement.
    const ORVL::TAbility ability = zoneBeauty(beautyId).ability;
    STPetAttr in;
    in.hp = ability.hp;
    // The inner attack counts only when the outer one is below 1: 0 and 25 give 25, 10 and 25 give
    // 10.
    in.attack = ability.extAttack >= 1 ? ability.extAttack : ability.intAttack;
    in.outerDefence = ability.extDefence;
    in.innerDefence = ability.intDefence;
    STPetAttr out;
    // The last argument asks for the half bonus, whoever holds her.
    ability2Attr(level, in, out, false);
    zoneSet(m_pHpValue, plus(out.hp));
    zoneSet(m_pAttackValue, plus(out.attack));
    zoneSet(m_pOuterDefValue, plus(out.outerDefence));
    zoneSet(m_pInnerDefValue, plus(out.innerDefence));
}

// ---- BeautyPetAdd

BeautyPetAdd::BeautyPetAdd(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitle = zoneTitle(*this, kStudioScene, "缠绵主将永久提升");
    for (int i = 0; i < 2; ++i) {
        m_pBonusLabels[i] = zoneKey(*this, kStudioScene, 1 + 2 * i, "", kZoneTextColour, 0);
        m_pBonusValues[i] = zoneValue(*this, kStudioScene, 2 + 2 * i, "", kZoneBonusColour, kZoneFont, 0);
    }
}

BeautyPetAdd::~BeautyPetAdd() {
    removeAll();
}

void BeautyPetAdd::setData(int32_t beautyId) {
    const ORVL::TPkAttr bonus = zoneBeauty(beautyId).pkAttr;
    // The order of the table is the order of preference, as the loop below takes the first two
    // that apply. Attack applies when either kind is at least 1 and shows the outer one if it can.
    struct Candidate {
        bool applies;
        const char* name;
        int32_t value;
    } candidates[] = {
        {bonus.extAttack >= 1 || bonus.intAttack >= 1, "攻击",
         bonus.extAttack >= 1 ? bonus.extAttack : bonus.intAttack},
        {bonus.hp > 0, "气血", bonus.hp},
        {bonus.extDefence > 0, "外防", bonus.extDefence},
        {bonus.intDefence > 0, "内防", bonus.intDefence},
    };
    int filled = 0;
    // With attack 0, health 50, outer defence 10 and inner defence 5, the two lines show health
    // and outer defence, and inner defence is skipped.
    for (const Candidate& c : candidates) {
        if (!c.applies || filled == 2)
            continue;
        zoneSet(m_pBonusLabels[filled], c.name);
        zoneSet(m_pBonusValues[filled], plus(c.value));
        ++filled;
    }
    // Goes on from the last filled line, so a beauty with fewer than two bonuses leaves no text of
    // the one before.
    for (; filled < 2; ++filled) {
        zoneSet(m_pBonusLabels[filled], "");
        zoneSet(m_pBonusValues[filled], "");
    }
}

} // namespace tessel
