// OneSkill: one row of the skill list: the skill's icon, its name, level and
// description in one rich text, and the upgrade button (sprite 1), which the
// list's owner handles. A learned skill shows in white with its button live; an
// unlearned one in grey with a lock mark and its button greyed and dead. Built
// on its own copy of studio scene 101; main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class OneSkill : public StudioWindow {
public:
    static constexpr int kStudioScene = 101;
    static constexpr int kAnchorBase = 0;
    static constexpr int kTextBase = 1;
    static constexpr int kUpgradeSprite = 1;
    static constexpr int kUpgradeLiveFrame = 0;
    static constexpr int kUpgradeDeadFrame = 2;
    // Project objects: skill icons (one action per id % 100) and the lock mark.
    static constexpr int kSkillIconObject = 528;
    static constexpr int kLockObject = 349;
    // The lock mark stands this far left of and above the icon's anchor.
    static constexpr int kLockOffset = 5;
    static constexpr int kFontSize = 16;
    static constexpr uint32_t kLearnedColour = 0xFFFFFFFFu;
    static constexpr uint32_t kUnlearnedColour = 0xFFC0C0C0u;
    static constexpr uint32_t kBracketColour = 0xFFFFED9Bu;

    explicit OneSkill(CProject* project);
    ~OneSkill() override;

    void setSkillId(int skillId, bool learned, bool canUpgrade);
    // Takes off and deletes the icon and the lock mark.
    void clearResource();

    int32_t m_nSkillId = 0;
    StringItem* m_pSkillText = nullptr;
    CABase* m_pIconAnchor = nullptr;
    CAction* m_pSkillIcon = nullptr;
    CAction* m_pLockMark = nullptr;
};

} // namespace tessel
