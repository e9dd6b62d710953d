/*
 * Shows one skill as a row: icon, rich text and an upgrade sprite whose look follows the flags
 * given. The constructor prepares the anchor and the text label. setSkillId may then be called
 * repeatedly, as it drops the previous icon and lock mark first, while the label stays and gets a
 * new text.
 */
#include "OneSkill.h"

#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

OneSkill::OneSkill(CProject* project) {
    setProject(project);
    // A copy of its own: the button's frame and focus change per row.
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kAnchorBase);
    m_pSkillText = panelValueLabel(*this, kStudioScene, kTextBase, "", 0, kFactory);
    // Needed because setSkillId puts style tags into the text.
    m_pSkillText->setSupportRichTxt(true);
}

OneSkill::~OneSkill() {
    clearResource();
    if (m_pSkillText != nullptr) {
        remove(m_pSkillText);
        delete m_pSkillText;
    }
}

void OneSkill::clearResource() {
    // Goes over the addresses of the pointers so that the members themselves can be nulled and a
    // later call skips them.
    for (CAction** action : {&m_pSkillIcon, &m_pLockMark}) {
        if (*action == nullptr)
            continue;
        remove(*action);
        delete *action;
        *action = nullptr;
    }
}

void OneSkill::setSkillId(int skillId, bool learned, bool canUpgrade) {
    clearResource();
    m_nSkillId = skillId;
    ORVL::TSkillCF skill;
    ConfigManager* config = panelConfig();
    // A missing row is only logged; the work goes on with a default skill, so icon and button are
    // still set.
    if (config == nullptr || config->getSkillCF(skillId, skill) != 1)
        appLog("OneSkill: skill %d has no configuration row\n", skillId);

    const int anchorX = m_pIconAnchor != nullptr ? m_pIconAnchor->getX() : 0;
    const int anchorY = m_pIconAnchor != nullptr ? m_pIconAnchor->getY() : 0;
    // The last two digits of the id choose the icon's action: skill 1234 takes action 34, skill
    // 200 takes action 0.
    m_pSkillIcon = copyProjectAction(getProject(), kSkillIconObject, skillId % 100);
    if (m_pSkillIcon != nullptr) {
        m_pSkillIcon->setPosition(anchorX, anchorY);
        m_pSkillIcon->setFocusable(false);
        append(m_pSkillIcon);
    }

    // The name in its grade colour (signed), the rest in the unsigned form.
    const int64_t white = kLearnedColour;
    const int64_t bracket = kBracketColour;
    std::string text = metaTag(kFontSize, ConfigManager::getColorByLevel(skill.quality)) + skill.name;
    text += metaTag(kFontSize, bracket) + "【";
    text += metaTag(kFontSize, white) + std::to_string(skill.layer) + "重";
    text += metaTag(kFontSize, bracket) + "】";
    text += metaTag(kFontSize, white) + " " + skill.desc;
    m_pSkillText->setString(text.c_str());

    CABase* button = getBaseInLayout(1, kUpgradeSprite);
    // Both branches set frame and focus, because the sprite is kept between calls and would
    // otherwise show the last skill's state.
    if (learned) {
        m_pSkillText->setFrontColor(kLearnedColour);
        if (button != nullptr) {
            button->SetSubIndex(kUpgradeLiveFrame);
            button->setFocusable(true);
        }
    } else {
        m_pSkillText->setFrontColor(kUnlearnedColour);
        if (button != nullptr) {
            button->SetSubIndex(kUpgradeDeadFrame);
            button->setFocusable(false);
        }
        m_pLockMark = copyProjectAction(getProject(), kLockObject, 0);
        if (m_pLockMark != nullptr) {
            m_pLockMark->setPosition(anchorX - kLockOffset, anchorY - kLockOffset);
            m_pLockMark->setFocusable(false);
            append(m_pLockMark);
        }
    }
    // Independent of learned: an unlearned skill with canUpgrade set still shows the button, in
    // its dead frame and without focus.
    if (button != nullptr)
        button->setVisible(canUpgrade);
}

} // namespace tessel
