/*
 * Builds the heads and turns a tap on one into a selection. The tap arrives in RoleHeaditemAction,
 * which reads the head's index and hands it to selectRoleByIndex; that updates the panel's own
 * data, then the heads, then the owner scene.
 */
#include "CSelectRolePanel.h"

#include "CAction.h"
#include "CNewSelectRoleScene.h"
#include "CProject.h"
#include "CRoleHead.h"
#include "CSprite.h"

namespace tessel {

namespace {

const int kHeadsFirstGroup = 3; // heads 0 to 2 are role group 1, the others group 2

// A sprite of its own, copied from the project's object (empty when there is none).
CSprite* roleSpriteCopy(CProject* project, int id) {
    auto* sprite = new CSprite(project);
    sprite->CopyFrom(project != nullptr ? project->GetObject(id, TYPE_SPRITE) : nullptr);
    return sprite;
}

CAction* actionCopy(CProject* project, int id, int index) {
    CABase* object = project != nullptr ? project->GetObject(id, TYPE_SPRITE) : nullptr;
    auto* action = new CAction(project);
    action->CopyFrom(object != nullptr ? object->GetAction(index) : nullptr);
    return action;
}

} // namespace

CSelectRolePanel::CSelectRolePanel(CProject* project, SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(project);
    loadMapScene(kStudioScene);
    for (int i = 0; i < kHeadCount; ++i) {
        // Each head gets its own animation and frame because its destructor deletes them; a shared
        // one would be freed more than once.
        auto* head = new CRoleHead(this, roleSpriteCopy(project, kFirstHeadObject + i),
                                   actionCopy(project, kSelectAnimObject, 0), roleSpriteCopy(project, kSelectFrameObject));
        head->registerItemActionCallback(this, itemaction_selector(CSelectRolePanel::RoleHeaditemAction));
        if (CABase* base = getBaseInLayout(0, i)) {
            head->initBound(base);
        }
        head->setRoleIndex(i);
        append(head);
        m_vHeads.push_back(head);
    }
}

CSelectRolePanel::~CSelectRolePanel() {
    // The heads go while this window still exists, because a head's destructor calls the window to
    // remove its animation and frame.
    for (CRoleHead* head : m_vHeads) {
        remove(head);
        delete head;
    }
}

bool CSelectRolePanel::RoleHeaditemAction(XAPPNode* head, XAPPNode*) {
    if (auto* role = dynamic_cast<CRoleHead*>(head)) {
        selectRoleByIndex(role->getRoleIndex());
    }
    return true;
}

void CSelectRolePanel::selectRoleByIndex(int index) {
    m_nSelectedIndex = index;
    m_stParam.roleGroup = index < kHeadsFirstGroup ? 1 : 2;
    // This also deselects the previous head. A head whose state stays the same returns at once, so
    // a second tap on the selected head does not replay its animation, though the owner is told
    // again.
    for (CRoleHead* head : m_vHeads) {
        head->setRoleSelected(head->getRoleIndex() == index);
    }
    if (auto* owner = dynamic_cast<CNewSelectRoleScene*>(m_pOwnerScene)) {
        owner->updateRoleAttribute(index);
    }
}

} // namespace tessel
