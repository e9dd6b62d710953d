// What the robbery board's pop-ups ask of the board that owns them: the
// fight-confirm panel opens the friend-help panel and the extra-tries panel
// through it. The board implements it; a panel whose owner is no board logs
// the call and does nothing. Main thread only.
#pragma once

namespace tessel {

class JieBiaoOwner {
public:
    virtual ~JieBiaoOwner() = default;
    // The friend-help panel for the cell chosen last.
    virtual void showHelpFriend() = 0;
    // The extra-tries panel, made on first use.
    virtual void showAddJieBiaoTimesPanel() = 0;
};

} // namespace tessel
