// PetRenewConfirmPanel: the question asked before a rebuild that would risk a
// good general. Not yet built: its least form is a box with its class name,
// the question "少侠确认要洗髓吗？", the check box "本次登录不再提示" and the
// OK and cancel buttons, which work: OK stores the box into the
// remind-before-rebuild flag (ticked clears it) and tells the host to rebuild;
// cancel only closes. Main thread only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

class PetOptScene;
class StringItem;

class PetRenewConfirmPanel : public LeastPopPanel {
public:
    explicit PetRenewConfirmPanel(PetOptScene* owner);
    ~PetRenewConfirmPanel() override;

    bool itemAction(Component* source, Component* item) override;
    void setChecked(bool checked);

    PetOptScene* m_pHost;
    bool m_bChecked = false;
    StringItem* m_pQuestion = nullptr;
    StringItem* m_pCheckBox = nullptr;
    StringItem* m_pOkButton = nullptr;
    StringItem* m_pCancelButton = nullptr;
};

} // namespace tessel
