// CSelectRolePanel: the row of six role heads of the role-creation panel,
// studio scene 488. A tap on a head selects it: the panel keeps the chosen
// index and the request's role group (1 for heads 0 to 2, 2 for 3 to 5), marks
// the heads and tells the role-creation panel, which shows the role. Main
// thread only.
#pragma once

#include <vector>

#include "LoginMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class CRoleHead;
class SceneBase;
class XAPPNode;

class CSelectRolePanel : public StudioWindow {
public:
    static const int kStudioScene = 488;
    static const int kHeadCount = 6;
    static const int kFirstHeadObject = 888; // head i is object 888 + i
    static const int kSelectAnimObject = 1674;
    static const int kSelectFrameObject = 1675;

    // owner: the role-creation panel (a CNewSelectRoleScene).
    CSelectRolePanel(CProject* project, SceneBase* owner);
    // Deletes the heads.
    ~CSelectRolePanel() override;

    void selectRoleByIndex(int index);
    // A head's click callback.
    bool RoleHeaditemAction(XAPPNode* head, XAPPNode* target);
    const ORVL::TCreateRoleParamIn& getParamInData() const { return m_stParam; }

    SceneBase* m_pOwnerScene;
    std::vector<CRoleHead*> m_vHeads;
    int m_nSelectedIndex = -1;
    ORVL::TCreateRoleParamIn m_stParam;
};

} // namespace tessel
