/*
 * Shows what a beauty adds to the general who holds her, and who that general is. The constructor
 * loads the scene and makes the labels and arrows once; refresh then updates them for a beauty and
 * replaces only the two skill icons. m_bOwn chooses between the player's login data and the
 * friend's data. The answer of getTeamGeneral steers the size of the bonus, the arrows, the mark
 * and the tint of the fate icon, while the general's id goes on to showGeneralState. Taps come
 * back through itemAction.
 */
#include "BeautyTeamPanel.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kTeamTitleColour = 0xFF8C4433u;
const uint32_t kTeamKeyColour = 0xFF392E1Fu;
const uint32_t kTeamValueColour = 0xFF1C4960u;
const uint32_t kTeamWhite = 0xFFFFFFFFu;
const int kTeamFontHeight = 16;
const int kTeamAlignCentre = 1;
const int kTeamSkillToastFont = 20;
const int16_t kTeamStateWon = 3;
// A friend's level counts three of the own hero's.
const int64_t kTeamFriendLevelFactor = 3;
const char* const kTeamNoGeneral = "无";
const char* const kTeamGeneralCaption = "所属镖师";

// Holds a 64-bit result at the int32_t limits, where a bare cast would change the number:
// 2400000000 becomes 2147483647.
int32_t teamClamp(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void teamShowIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

void teamSetText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}

std::string teamBonusText(int32_t value) {
    return "+" + std::to_string(value);
}

} // namespace

// initScene places its labels and arrows by elements of the loaded scene, so it has to come last.
BeautyTeamPanel::BeautyTeamPanel(Component* parent, CProject* project, bool own) : m_pParent(parent), m_bOwn(own) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initScene();
}

BeautyTeamPanel::~BeautyTeamPanel() {
    // The skill icons are not on the recycle list, so they are taken off and deleted here, before
    // removeAll drops the children.
    clearResource();
    // The recycle list deletes the texts and arrows after the children list is gone;
    // the two layout sprites are the scene's own.
    removeAll();
}

void BeautyTeamPanel::initScene() {
    // Puts a label on the recycle list and hands it back, so that it can be stored or aligned in
    // the same expression. The members only borrow these labels.
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kTitleBase, "镖师属性加成", kTeamTitleColour, kFactory))
        ->setAlign(kTeamAlignCentre);
    keep(panelKeyLabel(*this, kStudioScene, kHpKeyBase, "气血", kTeamKeyColour, kTeamFontHeight));
    keep(panelKeyLabel(*this, kStudioScene, kAttackKeyBase, "攻击", kTeamKeyColour, kTeamFontHeight));
    keep(panelKeyLabel(*this, kStudioScene, kOuterDefKeyBase, "外防", kTeamKeyColour, kTeamFontHeight));
    keep(panelKeyLabel(*this, kStudioScene, kInnerDefKeyBase, "内防", kTeamKeyColour, kTeamFontHeight));
    m_pHpValue = keep(panelValueLabel(*this, kStudioScene, kHpValueBase, "", kTeamValueColour, kTeamFontHeight));
    m_pOuterDefValue =
        keep(panelValueLabel(*this, kStudioScene, kOuterDefValueBase, "", kTeamValueColour, kTeamFontHeight));
    m_pAttackValue =
        keep(panelValueLabel(*this, kStudioScene, kAttackValueBase, "", kTeamValueColour, kTeamFontHeight));
    m_pInnerDefValue =
        keep(panelValueLabel(*this, kStudioScene, kInnerDefValueBase, "", kTeamValueColour, kTeamFontHeight));
    m_pCommonSkillLabel =
        keep(panelKeyLabel(*this, kStudioScene, kCommonSkillLabelBase, "通用武功", kTeamKeyColour, kTeamFontHeight));
    m_pFateSkillLabel =
        keep(panelKeyLabel(*this, kStudioScene, kFateSkillLabelBase, "尘缘绝技", kTeamKeyColour, kTeamFontHeight));
    m_pGeneralLabel = keep(panelKeyLabel(*this, kStudioScene, kGeneralLabelBase, "", kTeamWhite, kTeamFontHeight));
    m_pGeneralName = keep(panelValueLabel(*this, kStudioScene, kGeneralNameBase, "", 0, kTeamFontHeight));
    // showGeneralState puts a metaTag with height and colour before the name, so this label has to
    // read rich text.
    m_pGeneralName->setSupportRichTxt(true);
    m_pHintText = keep(panelKeyLabel(*this, kStudioScene, kHintBase, "", kTeamWhite, kTeamFontHeight));

    m_pGeneralButton = panelSceneSprite(*this, kStudioScene, kGeneralButtonSprite);
    // The button's frame shows the general's state, so a press must not change it.
    if (auto* button = dynamic_cast<CSprite*>(m_pGeneralButton))
        button->m_bPressEffect = false;
    m_pFullBonusMark = panelSceneSprite(*this, kStudioScene, kFullBonusSprite);

    // Each entry pairs the member to fill with the value element its arrow belongs to. A member
    // stays null when the project has no arrow, which teamShowIf accepts.
    struct ArrowPlace {
        CAction** arrow;
        int element;
    } arrows[] = {{&m_pHpArrow, kHpValueBase},
                  {&m_pOuterDefArrow, kOuterDefValueBase},
                  {&m_pAttackArrow, kAttackValueBase},
                  {&m_pInnerDefArrow, kInnerDefValueBase}};
    for (const ArrowPlace& p : arrows) {
        CAction* arrow = copyProjectAction(getProject(), kArrowObject, 0);
        if (arrow == nullptr)
            continue;
        // An element at x 100 with width 120 puts the arrow at 100 + 120 - 40 = 180, level with
        // the element's y.
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, p.element))
            arrow->setPosition(at->getX() + at->getWidth() - kArrowInset, at->getY());
        arrow->setFocusable(false);
        arrow->setVisible(false);
        append(arrow);
        addToRecycleList(arrow);
        *p.arrow = arrow;
    }
}

// The cast goes sideways from Component to BeautyFriendOwner, so it succeeds only when the
// parent's real class inherits both; any other parent gives null. The summary stays the owner's
// and is fetched at each use, not stored.
const ORVL::THotDataInfo* BeautyTeamPanel::friendHotData() const {
    if (m_bOwn)
        return nullptr;
    auto* owner = dynamic_cast<BeautyFriendOwner*>(m_pParent);
    return owner != nullptr ? owner->getFriendHotData() : nullptr;
}

// Loops over the addresses of the members so that each can be reset to null, which makes a second
// call harmless. An icon leaves the child list before it is deleted, or the panel would keep a
// pointer to freed memory.
void BeautyTeamPanel::clearResource() {
    for (CAction** icon : {&m_pCommonSkillIcon, &m_pFateSkillIcon}) {
        if (*icon == nullptr)
            continue;
        remove(*icon);
        delete *icon;
        *icon = nullptr;
    }
}

// Never returns null. The caller must store the icon in one of the two members, because
// clearResource is what frees it. Skill 5012 takes action 5012 - 5000 = 12 of the icon object.
CAction* BeautyTeamPanel::addSkillIcon(int32_t skillId, int element) {
    // A skill without an icon action gives an empty icon, as copying nothing does.
    auto* icon = new CAction(nullptr);
    CABase* object = panelProjectSprite(getProject(), kSkillIconObject);
    CABase* action = object != nullptr ? object->GetAction(skillId - kFirstSkill) : nullptr;
    if (action != nullptr)
        icon->CopyFrom(action);
    else if (object != nullptr)
        appLog("BeautyTeamPanel: skill %d has no icon in sprite %d\n", skillId, kSkillIconObject);
    // Placed after CopyFrom so that the element decides position and size; an empty icon gets them
    // too.
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, element)) {
        icon->setPosition(at->getX(), at->getY());
        icon->setSize(at->getWidth(), at->getHeight());
    }
    // itemAction reads the skill id back from value 0.
    icon->setIntValue(0, skillId);
    icon->setIntValue(1, kSkillIconObject);
    icon->setActionListener(this);
    icon->Component::m_bClickable = true;
    append(icon);
    return icon;
}

void BeautyTeamPanel::refresh(int32_t beautyId, int32_t) {
    // Clearing first means that an early return below leaves no icons of the previous beauty.
    // m_nBeautyId must be set before getTeamGeneral, which searches by it.
    clearResource();
    m_nBeautyId = beautyId;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;

    int32_t level = data->getNaturalPetLv();
    // The product is formed in 64 bits and then clamped: a friend of level 40 counts as 120, and a
    // level of 800000000 ends at 2147483647 instead of overflowing.
    const ORVL::THotDataInfo* hot = friendHotData();
    if (hot != nullptr)
        level = teamClamp(kTeamFriendLevelFactor *
                          TextUtil::strToInt(CommData::getHotDataValue(*hot, ORVL::HOT_DATA_LVL, "3")));

    int16_t state = 0;
    ORVL::TBeautyCF row;
    if (!shownBeautyRow(*data, m_bOwn, beautyId, state, row))
        return;

    int32_t generalId = -1;
    // full can be false while generalId names a general: he holds her but is neither the hero nor
    // one of her fate generals. So full decides the bonus and generalId the state shown.
    const bool full = getTeamGeneral(generalId);

    STPetAttr in;
    in.hp = row.ability.hp;
    // The outer attack wins when it is at least 1, and the two are not added: 12 and 30 give 12, 0
    // and 30 give 30.
    in.attack = row.ability.extAttack >= 1 ? row.ability.extAttack : row.ability.intAttack;
    in.outerDefence = row.ability.extDefence;
    in.innerDefence = row.ability.intDefence;
    STPetAttr out;
    ability2Attr(level, in, out, full);
    teamSetText(m_pHpValue, teamBonusText(out.hp));
    teamSetText(m_pAttackValue, teamBonusText(out.attack));
    teamSetText(m_pOuterDefValue, teamBonusText(out.outerDefence));
    teamSetText(m_pInnerDefValue, teamBonusText(out.innerDefence));

    m_pCommonSkillIcon = addSkillIcon(row.skillId, kCommonSkillBase);
    m_pFateSkillIcon = addSkillIcon(row.secondSkillId, kFateSkillBase);
    if (m_pFateSkillLabel != nullptr)
        m_pFateSkillLabel->setFrontColor(kTeamKeyColour);
    // Both icons are new at each refresh, so a grey tint from an earlier beauty never has to be
    // undone.
    if (!full)
        m_pFateSkillIcon->m_nTintColor = kGreyTint;

    // The element type is written out because the list mixes CABase and CAction pointers, from
    // which a bare braced list could not deduce one type.
    for (Component* c : std::initializer_list<Component*>{m_pFullBonusMark, m_pHpArrow, m_pOuterDefArrow,
                                                          m_pAttackArrow, m_pInnerDefArrow})
        teamShowIf(c, full);
    showGeneralState(state, generalId);
}

// Chooses frame, focus and the three texts first and applies them together at the end. A text that
// the chosen branch leaves empty is thereby cleared, so nothing of the previous beauty remains.
void BeautyTeamPanel::showGeneralState(int16_t state, int32_t generalId) {
    ConfigManager* config = panelConfig();
    int frame = FRAME_NOT_RECRUITED;
    bool focusable = false;
    std::string label, name, hint;
    const bool won = state == kTeamStateWon;
    if (won) {
        label = kTeamGeneralCaption;
        if (generalId == -1) {
            frame = m_bOwn ? FRAME_NONE : FRAME_FRIEND_NONE;
            // Only an own, won beauty without a general makes the button focusable.
            focusable = m_bOwn;
            name = metaTag(kTeamFontHeight, unsignedColour(static_cast<int32_t>(kTeamWhite))) + kTeamNoGeneral;
        } else {
            frame = m_bOwn ? FRAME_HELD : FRAME_FRIEND_HELD;
            int32_t colour = config != nullptr ? config->getPetNameColor(generalId, 0) : -1;
            std::string general = kTeamNoGeneral;
            const ORVL::THotDataInfo* hot = friendHotData();
            // This test also guards the use of *hot below: when m_bOwn is false, hot must be
            // non-null to get past it.
            if (m_bOwn || hot != nullptr) {
                // In friend mode the natural pet is the friend's hero, so name and colour come
                // from the friend's summary; other generals are named by the configuration.
                if (!m_bOwn && CommData::isNaturalPet(generalId)) {
                    general = plainText(CommData::getHotDataValue(*hot, ORVL::HOT_DATA_NICK, ""));
                    colour = ConfigManager::getColorByLevel(
                        TextUtil::strToInt(CommData::getHotDataValue(*hot, ORVL::HOT_DATA_HEAD_STYLE, "1")));
                } else {
                    general = config != nullptr ? config->getSpecName(generalId) : std::string();
                }
            }
            name = metaTag(kTeamFontHeight, colour) + general + " ";
        }
    } else if (m_bOwn) {
        hint = "招募后可上阵";
    } else {
        frame = FRAME_FRIEND_NONE;
        hint = "好友该红颜未招募";
    }
    if (m_pGeneralButton != nullptr) {
        m_pGeneralButton->SetSubIndex(frame);
        m_pGeneralButton->setFocusable(focusable);
    }
    teamSetText(m_pGeneralLabel, label);
    teamSetText(m_pGeneralName, name);
    teamSetText(m_pHintText, hint);
}

// Finds the beauty's slot among the placements, then takes the general at that position of the
// team list. Returns before that step leave generalId at -1; later ones leave the holder's id in
// it even when the answer is false.
bool BeautyTeamPanel::getTeamGeneral(int32_t& generalId) {
    generalId = -1;
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    int32_t slot = -1;
    bool found = false;
    std::vector<int32_t> team;
    if (m_bOwn) {
        for (const auto& [key, placed] : data->m_stLoginData.teamBeauties) {
            if (placed.beautyId == m_nBeautyId) {
                slot = key;
                found = true;
                break;
            }
        }
        for (const ORVL::TTeamGeneralDb& g : data->m_stLoginData.team)
            team.push_back(g.generalId);
    } else {
        const ORVL::THotDataInfo* hot = friendHotData();
        // A missing summary is mapped to end(), so the one test below covers both that and a
        // friend whose team is not in the map.
        auto info = hot != nullptr ? data->m_mapTeamInfoByUin.find(hot->uid) : data->m_mapTeamInfoByUin.end();
        if (info == data->m_mapTeamInfoByUin.end())
            return false;
        for (const auto& [key, beauty] : info->second.m_mapBeauties) {
            if (beauty.beauty.beautyId == m_nBeautyId) {
                slot = key;
                found = true;
                break;
            }
        }
        for (const ORVL::TGeneralInfo& g : info->second.m_vTeamGenerals)
            team.push_back(g.general.petId);
    }
    // A negative slot counts as not placed and returns without the log line below.
    if (!found || slot < 0)
        return false;
    // Slots count from 1 up to the team's size; another key names no general.
    if (slot == 0 || static_cast<size_t>(slot) > team.size()) {
        appLog("BeautyTeamPanel: beauty %d sits at team slot %d of a team of %zu; no general holds her\n", m_nBeautyId,
               slot, team.size());
        return false;
    }
    // Slot 3 of a team of five reads team[2]; the range test above keeps the index inside the
    // vector.
    generalId = team[static_cast<size_t>(slot) - 1];
    // The hero gives the full bonus without a look at her row; any other general must be listed in
    // fateGenerals.
    if (CommData::isNaturalPet(generalId))
        return true;
    ORVL::TBeautyCF row;
    if (data->getBeautyCF(m_nBeautyId, row) != 1)
        return false;
    return std::find(row.fateGenerals.begin(), row.fateGenerals.end(), generalId) != row.fateGenerals.end();
}

bool BeautyTeamPanel::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (item == this) {
        auto* sprite = dynamic_cast<CABase*>(source);
        if (sprite != nullptr && sprite == m_pGeneralButton && sprite->m_nType == kGeneralButtonSprite) {
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
            return true;
        }
        return false;
    }
    if (item == nullptr) {
        if (auto* icon = dynamic_cast<CAction*>(source)) {
            ORVL::TSkillCF skill;
            ConfigManager* config = panelConfig();
            if (config != nullptr)
                config->getSkillCF(icon->getIntValue(0), skill);
            const int32_t quality = ConfigManager::getColorByLevel(skill.layer);
            // The second metaTag turns the colour back to white, so only the skill's name carries
            // the quality colour.
            const std::string text = metaTag(kTeamSkillToastFont, quality) + skill.name + ":" +
                                     metaTag(kTeamSkillToastFont, unsignedColour(static_cast<int32_t>(kTeamWhite))) +
                                     skill.desc;
            Toast::show(text, true, 2.0f, 0.0f);
            return true;
        }
    }
    return false;
}

} // namespace tessel
