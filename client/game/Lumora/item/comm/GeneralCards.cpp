/*
 * Fills three kinds of card with a general's texts, numbers, experience bar and skill icons. The
 * base constructor loads the studio scene, then each derived init makes its labels through key and
 * value, which put them on the list that the base destructor deletes. bindData writes into those
 * labels and can run again for another general; on the normal and soul cards it first drops the
 * old icons, adds new ones and selects the first through the same skillItemAction that handles a
 * tap. init has to come before bindData, which writes to the labels unchecked, while scene sprites
 * and the configuration are tested for null.
 */
#include "GeneralCards.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSkillAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const uint32_t kCardsHeaderColour = 0xFF8C4433u;
const uint32_t kCardsTextColour = 0xFF392E1Fu;
// The tag colours are held in 64 bits because, read as unsigned numbers, they lie above the
// int32_t range. This one equals kCardsTextColour, so tagged skill text matches the plain labels.
const int64_t kSkillTextColour = 4281937439; // 0xFF392E1F
const int64_t kRangeLow = 4294967295;        // white
const int64_t kRangeHigh = 4293572915;
const int kCardsFont = 16;
// Ids of project sprites used by addSkillIcon: the first holds the pictures, one action each, the
// second is the frame put on an icon.
const int kSkillIcons = 528;
const int kSkillFrame = 349;

const char* attackWord(bool internal) {
    return internal ? "内攻" : "外攻";
}

std::string num(int64_t v) {
    return std::to_string(v);
}

} // namespace

// The base is complete before a derived constructor body runs, so the scene is loaded by the time
// init asks for labels on its elements. loadMapScene gets only the scene id, so the project is set
// first.
CGeneralCardBase::CGeneralCardBase(CProject* project, int scene) : m_nScene(scene) {
    setProject(project);
    // Shared with the project, so the bar and the marker are those of every card of the class.
    loadMapScene(scene);
}

// Each child leaves the card before it is deleted, so the card holds no freed child meanwhile. The
// named label members point at the same objects as m_vLabels and must not be deleted as well.
CGeneralCardBase::~CGeneralCardBase() {
    clearActionVec();
    for (StringItem* label : m_vLabels) {
        remove(label);
        delete label;
    }
}

// Makes a label on layout element id and records it in m_vLabels, which is what gets it deleted. A
// label made by calling panelKeyLabel directly would miss that list. The returned pointer is for
// later changes, not for deletion.
StringItem* CGeneralCardBase::key(int id, const char* text, uint32_t colour, int font) {
    StringItem* label = panelKeyLabel(*this, m_nScene, id, text, colour, font);
    m_vLabels.push_back(label);
    return label;
}

StringItem* CGeneralCardBase::value(int id, const char* text, uint32_t colour, int font) {
    StringItem* label = panelValueLabel(*this, m_nScene, id, text, colour, font);
    m_vLabels.push_back(label);
    return label;
}

// Leaves the vector empty, so bindData can fill it again. Icon pointers kept elsewhere are dead
// after this call.
void CGeneralCardBase::clearActionVec() {
    while (!m_vSkillActions.empty()) {
        CSkillAction* icon = m_vSkillActions.front();
        remove(icon);
        delete icon;
        m_vSkillActions.erase(m_vSkillActions.begin());
    }
}

int CGeneralCardBase::expBarWidth(int32_t exp, int32_t next) {
    // Without a next level the quotient is infinite or not a number: decided here,
    // never converted.
    if (next == 0)
        return exp > 0 ? kExpBarWidth : 0;
    // Exp 50 of 200 gives 0.25 of 185, that is 46.25, cut to 46; exp 300 of 200 is capped at the
    // full 185.
    const float share = std::min(1.0f, static_cast<float>(exp) / static_cast<float>(next));
    const float width = share * static_cast<float>(kExpBarWidth);
    // A negative product, as from exp below zero with a positive next level, gives 0, so the bar
    // gets no negative width.
    return width > 0.0f ? static_cast<int>(width) : 0;
}

// Needs m_pLevel and m_pExpText, which the soul card does not make, so that card must not call it.
// The text keeps the raw numbers when the bar is capped: 300 of 200 reads 300/200 with a full bar.
void CGeneralCardBase::showLevelAndExp(const ORVL::TGeneralInfo& general) {
    const ORVL::TGeneralDb& db = general.general;
    m_pLevel->setString(("Lv." + num(db.level)).c_str());
    m_pExpText->setString((num(db.exp) + "/" + num(general.nextLevelExp)).c_str());
    if (m_pExpBar != nullptr)
        m_pExpBar->setSize(expBarWidth(db.exp, general.nextLevelExp), m_nExpBarHeight);
}

// value chooses the picture and, on a tap, the skill whose text is shown; index drives the marker;
// slot is the layout element that gives the bounds. Callers keep index and slot in step, as in 12
// + i or 15 + i.
void CGeneralCardBase::addSkillIcon(int value, bool open, int index, int slot) {
    CProject* project = getProject();
    auto* icon = new CSkillAction();
    CABase* icons = panelProjectSprite(project, kSkillIcons);
    CABase* frame = panelProjectSprite(project, kSkillFrame);
    // Value 1203 picks action 3 of the icon sprite. Without that sprite the picture is null, but
    // the icon is still added and can be tapped.
    icon->setSprites(icons != nullptr ? dynamic_cast<CAction*>(icons->GetAction(value % 100)) : nullptr,
                     dynamic_cast<CSprite*>(frame));
    icon->setIsOpen(open);
    icon->setValue(value);
    icon->setIndex(index);
    // Without its layout element the icon gets empty bounds instead of being dropped, so it stays
    // in the list and showFirstSkill can still use it.
    if (CABase* place = panelLayoutBase(*this, m_nScene, 0, slot))
        icon->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
    else
        icon->initBound(0, 0, 0, 0);
    // The icon calls back into this card by plain pointer. The card's destructor deletes the
    // icons, so they do not outlive it.
    icon->registerItemActionCallback(this, itemaction_selector(CGeneralCardBase::skillItemAction));
    append(icon);
    m_vSkillActions.push_back(icon);
}

// Selects the first icon as a tap would, so text and marker agree with the icons right after a
// bind. With no icons it does nothing, and both stay as they are.
void CGeneralCardBase::showFirstSkill() {
    if (!m_vSkillActions.empty())
        skillItemAction(m_vSkillActions.front(), nullptr);
}

// Reads the skill from the tapped icon itself, with no search in the list. A node of another class
// is ignored. The result is true either way.
bool CGeneralCardBase::skillItemAction(XAPPNode* node, XAPPNode*) {
    auto* icon = dynamic_cast<CSkillAction*>(node);
    if (icon == nullptr)
        return true;
    ORVL::TSkillCF skill;
    if (ConfigManager* config = panelConfig())
        config->getSkillCF(icon->getValue(), skill);
    // The marker's sub-indexes for the slots start at 1: icon 0 selects 1 and icon 3 selects 4.
    if (m_pSkillMarker != nullptr)
        m_pSkillMarker->SetSubIndex(icon->getIndex() + 1);
    const std::string tag = metaTag(kCardsFont, kSkillTextColour);
    // The tag is repeated before each piece, so all share one font and colour. A skill named A
    // with layer 3 reads A: 【3重】 followed by its description.
    const std::string text = tag + skill.name + ": " + tag + "【" + tag + num(skill.layer) + "重" + tag + "】" + tag +
                             skill.desc;
    if (m_pSkillText != nullptr)
        m_pSkillText->setString(text.c_str());
    return true;
}

// ---- normal card

CNormalGeneralCommItem::CNormalGeneralCommItem(CProject* project) : CGeneralCardBase(project, kStudioScene) {
    init();
}

// The numbers are element ids of scene 448 and must follow its layout, not the order of the calls.
// Fixed captions are written once here; labels kept in members are filled later.
void CNormalGeneralCommItem::init() {
    m_pDesc = key(23, "", kCardsTextColour, kCardsFont);
    key(18, "简  介", kCardsHeaderColour, kCardsFont);
    key(19, "门  派", kCardsHeaderColour, kCardsFont);
    m_pSect = value(22, "", kCardsTextColour, kCardsFont);
    key(20, "类  型", kCardsHeaderColour, kCardsFont);
    m_pAttackKind = value(21, "", kCardsTextColour, kCardsFont);
    key(2, "镖师资质", kCardsHeaderColour, kFactory)->setAlign(1);
    key(3, "气血", kCardsTextColour, kCardsFont);
    // The aptitude labels start with colour 0 because bindData colours each one from its value and
    // bounds.
    m_pHp = value(4, "", 0, kCardsFont);
    m_pHp->setAlign(1);
    key(5, "外防", kCardsTextColour, kCardsFont);
    m_pExtDefence = value(6, "", 0, kCardsFont);
    m_pExtDefence->setAlign(1);
    key(9, "内防", kCardsTextColour, kCardsFont);
    m_pIntDefence = value(10, "", 0, kCardsFont);
    m_pIntDefence->setAlign(1);
    m_pAttackCaption = key(7, "", kCardsTextColour, kCardsFont);
    m_pAttack = value(8, "", 0, kCardsFont);
    m_pAttack->setAlign(1);
    key(11, "天赋技能", kCardsHeaderColour, kFactory)->setAlign(1);
    key(0, "等  级", kCardsHeaderColour, kCardsFont);
    m_pLevel = key(1, "", kCardsTextColour, kCardsFont);
    m_pExpText = value(17, "", 0, 14);
    m_pExpText->setAlign(1);
    m_pSkillText = key(16, "", kCardsTextColour, kCardsFont);
    // Rich text must be on, as skillItemAction writes metaTag markup into this label.
    m_pSkillText->setSupportRichTxt(true);
    m_pExpBar = panelSceneSprite(*this, kStudioScene, 1);
    if (m_pExpBar != nullptr)
        m_pExpBar->setClipRectSetting(true);
    m_pSkillMarker = panelSceneSprite(*this, kStudioScene, 2);
    if (m_pSkillMarker != nullptr)
        m_pSkillMarker->setFocusable(false);
}

// The old icons go first, so the list starts empty and showFirstSkill at the end picks an icon of
// this general.
void CNormalGeneralCommItem::bindData(const ORVL::TSpeciesInfoCF& species, const ORVL::TGeneralInfo& general) {
    clearActionVec();
    const ORVL::TGeneralDb& db = general.general;
    ConfigManager* config = panelConfig();
    m_pDesc->setString(species.intro.c_str());
    m_pSect->setString(config != nullptr ? config->getSectsName(db.petId).c_str() : "");
    // The kind comes from the general's own attribute, while the caption and the attack value
    // follow the species' attackType, so the two words can differ.
    m_pAttackKind->setString(attackWord(general.pkAttr.param6 == 1));

    // One source for all bounds: the class row when there is one, else the species.
    ORVL::TAbilAttr bounds = species.abilAttr;
    // bounds is a copy because a class row found for this general's star and classPlus replaces it
    // whole; the species data stays untouched.
    ORVL::TSpeciesClassCF classRow;
    if (config != nullptr && config->getSpeciesClassCF(db.petId, general.star, db.classPlus, false, classRow) == 1)
        bounds = classRow.abilAttr;

    // Bounds by tag, upper first: 0/1 external attack, 2/3 external defence, 6/7 HP,
    // 8/9 internal attack, 10/11 internal defence.
    struct Aptitude {
        StringItem* label;
        int32_t upper, lower, value;
    };
    const bool internal = species.attackType == 1;
    m_pAttackCaption->setString(attackWord(internal));
    // The Min fields feed upper and the Max fields feed lower, the reverse of what their names
    // suggest. The attack type changes only the attack row.
    const Aptitude aptitudes[] = {
        {m_pAttack, internal ? bounds.intAttackMin : bounds.extAttackMin,
         internal ? bounds.intAttackMax : bounds.extAttackMax, internal ? db.ability.intAttack : db.ability.extAttack},
        {m_pHp, bounds.hpMin, bounds.hpMax, db.ability.hp},
        {m_pExtDefence, bounds.extDefenceMin, bounds.extDefenceMax, db.ability.extDefence},
        {m_pIntDefence, bounds.intDefenceMin, bounds.intDefenceMax, db.ability.intDefence},
    };
    for (const Aptitude& a : aptitudes) {
        a.label->setString(num(a.value).c_str());
        a.label->setFrontColor(static_cast<uint32_t>(ConfigManager::getPetGiftColor(a.upper, a.lower, a.value)));
    }

    showLevelAndExp(general);

    // Species skills matched against the general's own by id mod 100 (truncating).
    const std::vector<ORVL::TSkillRateCF>& rates = species.skillRates;
    for (size_t i = 0; i < rates.size() && i < kMaxSkillIcons; ++i) {
        // Species skill 1203 has base 3; an own skill 503 also gives 3, so the icon takes value
        // 503 and is open. With no match it keeps 1203 and stays closed.
        const int32_t base = rates[i].skillId % 100;
        int32_t value = rates[i].skillId;
        bool open = false;
        for (int16_t own : db.auxList14) {
            if (own % 100 == base) {
                // The own id replaces the species' one, so a tap shows the text of the skill the
                // general has. The first match wins.
                value = own;
                open = true;
                break;
            }
        }
        addSkillIcon(value, open, static_cast<int>(i), 12 + static_cast<int>(i));
    }
    showFirstSkill();
}

// ---- main card

CMainGeneralCommItem::CMainGeneralCommItem(CProject* project) : CGeneralCardBase(project, kStudioScene) {
    init();
}

// This card makes no skill text, marker or icons. The ids are those of scene 449 and differ from
// the normal card's: the HP value is on 15 here and on 4 there.
void CMainGeneralCommItem::init() {
    m_pDesc = key(0, "", kCardsTextColour, kCardsFont);
    key(5, "简  介", kCardsHeaderColour, kCardsFont);
    key(4, "阶  级", kCardsHeaderColour, kCardsFont);
    m_pClassName = value(1, "", kCardsTextColour, kCardsFont);
    key(3, "类  型", kCardsHeaderColour, kCardsFont);
    m_pAttackKind = key(2, "", kCardsTextColour, kCardsFont);
    key(16, "气血", kCardsTextColour, kCardsFont);
    m_pHp = value(15, "", 0, kCardsFont);
    m_pHp->setAlign(1);
    key(14, "外防", kCardsTextColour, kCardsFont);
    m_pExtDefence = value(13, "", 0, kCardsFont);
    m_pExtDefence->setAlign(1);
    key(10, "内防", kCardsTextColour, kCardsFont);
    m_pIntDefence = value(9, "", 0, kCardsFont);
    m_pIntDefence->setAlign(1);
    m_pAttackCaption = key(12, "", kCardsTextColour, kCardsFont);
    m_pAttack = value(11, "", 0, kCardsFont);
    m_pAttack->setAlign(1);
    m_pAttack->setSupportRichTxt(true);
    key(8, "等  级", kCardsHeaderColour, kCardsFont);
    m_pLevel = key(7, "", kCardsTextColour, kCardsFont);
    key(17, "镖师资质", kCardsHeaderColour, kFactory)->setAlign(1);
    m_pExpText = value(6, "", 0, 14);
    m_pExpText->setAlign(1);
    m_pExpBar = panelSceneSprite(*this, kStudioScene, 3);
    if (m_pExpBar != nullptr)
        m_pExpBar->setClipRectSetting(true);
}

// No icons are cleared, as this card adds none. Without a configuration the class name is empty
// and the colour comes from a default hero row.
void CMainGeneralCommItem::bindData(const ORVL::TSpeciesInfoCF& species, const ORVL::TGeneralInfo& general) {
    const ORVL::TGeneralDb& db = general.general;
    ConfigManager* config = panelConfig();
    m_pDesc->setString(species.intro.c_str());
    ORVL::TSpeciesClassLvlCF classLevel;
    const bool hasClass = config != nullptr && config->getSpeciesClassLvlCF(db.classPlus, classLevel) == 0;
    m_pClassName->setString(hasClass ? classLevel.name.c_str() : "");
    ORVL::TMainSpeciesInfoCF hero;
    if (config != nullptr)
        config->getMainSpeciesInfoCF(db.petId, db.classPlus, hero);
    // All four values share the one colour of the hero's quality; no bounds are compared as on the
    // normal card.
    const uint32_t colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(hero.quality));

    const bool internal = species.attackType == 1;
    m_pAttackCaption->setString(attackWord(internal));
    m_pAttackKind->setString(attackWord(general.pkAttr.param6 == 1));
    const std::pair<StringItem*, int32_t> values[] = {
        {m_pAttack, internal ? db.ability.intAttack : db.ability.extAttack},
        {m_pHp, db.ability.hp},
        {m_pExtDefence, db.ability.extDefence},
        {m_pIntDefence, db.ability.intDefence},
    };
    for (const auto& v : values) {
        v.first->setString(num(v.second).c_str());
        v.first->setFrontColor(colour);
    }
    showLevelAndExp(general);
}

// ---- soul card

CGeneralSoulCommItem::CGeneralSoulCommItem(CProject* project) : CGeneralCardBase(project, kStudioScene) {
    init();
}

void CGeneralSoulCommItem::init() {
    m_pDesc = key(0, "", kCardsTextColour, kCardsFont);
    key(20, "简  介", kCardsHeaderColour, kCardsFont);
    key(1, "门  派", kCardsHeaderColour, kCardsFont);
    m_pSect = value(2, "", kCardsTextColour, kCardsFont);
    key(3, "类  型", kCardsHeaderColour, kCardsFont);
    m_pAttackKind = value(4, "", kCardsTextColour, kCardsFont);
    key(5, "镖师资质", kCardsHeaderColour, kFactory)->setAlign(1);
    key(6, "气血", kCardsTextColour, kCardsFont);
    m_pHpRange = value(7, "", 0, kCardsFont);
    m_pHpRange->setAlign(1);
    key(8, "外防", kCardsTextColour, kCardsFont);
    m_pExtDefenceRange = value(9, "", 0, kCardsFont);
    key(12, "内防", kCardsTextColour, kCardsFont);
    m_pIntDefenceRange = value(13, "", 0, kCardsFont);
    m_pAttackCaption = key(10, "", kCardsTextColour, kCardsFont);
    m_pAttackRange = value(11, "", 0, kCardsFont);
    // Each range is written with two colour tags, which need rich text. The size starts at zero
    // because bindData places the label once its text is known.
    for (StringItem* range : {m_pHpRange, m_pExtDefenceRange, m_pAttackRange, m_pIntDefenceRange}) {
        range->setSupportRichTxt(true);
        range->setSize(0, 0);
    }
    key(14, "天赋技能", kCardsHeaderColour, kFactory)->setAlign(1);
    m_pSkillText = key(19, "", 0, kCardsFont);
    m_pSkillText->setSupportRichTxt(true);
    m_pSkillMarker = panelSceneSprite(*this, kStudioScene, 0);
    if (m_pSkillMarker != nullptr)
        m_pSkillMarker->setFocusable(false);
}

// Works from the species alone: with no owned general to ask, kind and caption both follow
// attackType, and each icon is open under its species skill id.
void CGeneralSoulCommItem::bindData(const ORVL::TSpeciesInfoCF& species) {
    clearActionVec();
    ConfigManager* config = panelConfig();
    m_pDesc->setString(species.intro.c_str());
    m_pSect->setString(config != nullptr ? config->getSectsName(species.id).c_str() : "");
    const bool internal = species.attackType == 1;
    m_pAttackCaption->setString(attackWord(internal));
    m_pAttackKind->setString(attackWord(internal));

    // Lower bound first: the odd tag of each pair.
    const ORVL::TAbilAttr& b = species.abilAttr;
    struct Range {
        StringItem* label;
        int element;
        int32_t lower, upper;
    };
    // The element number repeats the id the label got in init, so the two must change together.
    // With hpMax 120 and hpMin 300 the HP range reads 120-300.
    const Range ranges[] = {
        {m_pAttackRange, 11, internal ? b.intAttackMax : b.extAttackMax, internal ? b.intAttackMin : b.extAttackMin},
        {m_pExtDefenceRange, 9, b.extDefenceMax, b.extDefenceMin},
        {m_pHpRange, 7, b.hpMax, b.hpMin},
        {m_pIntDefenceRange, 13, b.intDefenceMax, b.intDefenceMin},
    };
    for (const Range& r : ranges) {
        CABase* element = getBaseInLayout(0, r.element);
        // Size and position are reset on each bind, so centring starts from the element's corner
        // and not from where an earlier text left the label.
        r.label->setSize(0, 0);
        if (element != nullptr)
            r.label->setPosition(element->getX(), element->getY());
        const std::string text =
            metaTag(kCardsFont, kRangeLow) + num(r.lower) + "-" + metaTagTight(kCardsFont, kRangeHigh) + num(r.upper);
        r.label->setString(text.c_str());
        centreInElement(r.label, element);
    }

    // The scene has four slots: the icons stop at four as on the normal card.
    const std::vector<ORVL::TSkillRateCF>& rates = species.skillRates;
    for (size_t i = 0; i < rates.size() && i < kMaxSkillIcons; ++i)
        addSkillIcon(rates[i].skillId, true, static_cast<int>(i), 15 + static_cast<int>(i));
    showFirstSkill();
}

} // namespace tessel
