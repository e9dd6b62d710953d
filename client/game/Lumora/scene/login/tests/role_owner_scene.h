// A small owner scene for the role-creation panel, standing in for the
// tutorial that owns it in the game: it builds the panel at construction and
// hands it the replies (commands 5 and 6) that reach the owner.
#pragma once

#include "CNewSelectRoleScene.h"
#include "SceneBase.h"

namespace logintest {

class RoleOwnerScene : public tessel::SceneBase {
public:
    explicit RoleOwnerScene(tessel::CProject* project) : tessel::SceneBase(project) {
        setProject(project);
        loadMapScene(0);
        setSize(800, 480);
        panel = new tessel::CNewSelectRoleScene(this, project);
    }
    ~RoleOwnerScene() override {
        removeAllPopComponent();
        delete panel;
    }
    bool execute(int event, void* payload) override {
        if (tessel::SceneBase::execute(event, payload)) {
            return true;
        }
        return event == tessel::EVENT_NET_REPLY && panel->execute(event, payload);
    }
    tessel::CNewSelectRoleScene* panel;
};

} // namespace logintest
