/*
 * Draws the skill slots of one general with their levels now and after the inheritance. The
 * receiver keeps its own skills: only the level in the giver's same slot passes over, through
 * reviseSkillLvl. The icons carry a skill id as their value, which onTouchSkillIcon reads back to
 * show the tip, so the stored value must remain an id that skillTip can look up.
 */
#include "InheritSkill.h"

#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "Toast.h"

namespace tessel {

namespace {
const int64_t kSkillNameColour = -4709; // 0xFFFFED9B written signed
const int64_t kSkillTextColour = -1;
const int kSkillTipFont = 18;
const float kSkillTipSeconds = 2.0f;

int32_t skillLevel(int32_t skillId) {
    ORVL::TSkillCF row;
    ConfigManager* config = panelConfig();
    return config != nullptr && config->getSkillCF(skillId, row) == 1 ? row.layer : 0;
}
} // namespace

int32_t InheritSkill::reviseSkillLvl(int32_t skillId, int32_t level) {
    int32_t r = 1;
    if (CommData* data = panelCommData()) {
        // Rows match by the last two digits of param0 and must not lie above the level asked for.
        // A later match replaces an earlier one, until a row whose param5 equals its param0 ends
        // the search. With no match the level stays 1.
        for (const auto& [key, row] : data->m_stConfData.skillLvls) {
            if (row.param0 % 100 != skillId % 100 || row.layer > level)
                continue;
            r = row.layer;
            if (row.param5 == row.param0)
                break;
        }
    }
    // The offset comes off the level found, and 1 is the floor: level 5 with an offset of 1 gives
    // 4, with an offset of 4 or more it gives 1.
    const int64_t result = static_cast<int64_t>(r) - inheritConfInt(ORVLDef::INHERIT_SKILL_OFFSET);
    return result < 2 ? 1 : static_cast<int32_t>(result);
}

std::string InheritSkill::skillTip(int32_t skillId) {
    ORVL::TSkillCF row;
    if (ConfigManager* config = panelConfig())
        config->getSkillCF(skillId, row);
    return metaTag(kSkillTipFont, kSkillNameColour) + row.name + " " + metaTag(kSkillTipFont, kSkillTextColour) +
           row.desc;
}

void InheritSkill::refresh() {
    clearDrawn();
    // The pointers refer to the drawing just cleared, and refresh may return before setting them
    // again.
    for (auto& slot : m_pIcons)
        slot[0] = slot[1] = nullptr;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    picture(kTitleObject, 0, 0);
    const int32_t shownId = m_bMain ? m_nMainPetId : m_nPassivePetId;
    for (int i = 0; i < kSlots; ++i) {
        const int b = slotBase(i);
        int s = 0;
        const bool learned = data->getGeneralOrgSkill(shownId, i, s) != 0;
        const int kind = s % 100;

        // Present icon; its value is the skill it explains.
        auto icon = [&](int place, int value, bool locked) {
            CAction* a = picture(kIconObject, kind, place);
            if (a != nullptr) {
                a->setIntValue(0, value);
                a->setFocusable(true);
                a->registerItemActionCallback(this, itemaction_selector(InheritSkill::onTouchSkillIcon));
            }
            if (locked)
                picture(kLockObject, 0, place, -5, -5);
            return a;
        };
        m_pIcons[i][0] = icon(b, s, !learned);
        // A skill not learned reads level 1, while a learned one without a table row reads 0 from
        // skillLevel.
        const int32_t present = learned ? skillLevel(s) : 1;

        int32_t after = 1;
        bool giverLearned = false;
        if (!m_bMain) {
            int g = 0;
            giverLearned = data->getGeneralOrgSkill(m_nMainPetId, i, g) != 0;
            // The kind comes from the receiver's skill and the level from the giver's; a giver who
            // has not learned the slot's skill counts as level 1.
            after = reviseSkillLvl(s, giverLearned ? skillLevel(g) : 1);
        }
        label(b + 1, std::to_string(present) + "重", 0, kInheritFont, true);
        arrow(b + 2);
        // The value is built as an id with the level above the last two digits: kind 7 at level 3
        // gives 307. The lock shows in the giver's column and where the giver has not learned the
        // slot.
        m_pIcons[i][1] = icon(b + 3, kind + after * 100, m_bMain || !giverLearned);
        label(b + 4, std::to_string(after) + "重", compareColour(present, after), kInheritFont, true);
        mark(b + 5, present, after);
    }
}

bool InheritSkill::onTouchSkillIcon(XAPPNode* node, XAPPNode*) {
    auto* icon = dynamic_cast<Component*>(node);
    // A node that is not a Component carries no skill value, so the touch is left unhandled.
    if (icon == nullptr)
        return false;
    Toast::show(skillTip(icon->getIntValue(0)), true, kSkillTipSeconds, 0.0f);
    return true;
}

} // namespace tessel
