// Shared ground of the game panel tests on the real client: the panel player in
// the root's model, a screen of the real client owning the panels, the stand-in
// server answering the take-down and the award claims, and helpers to find
// studio objects and tap them where the panel shows them.
#pragma once

#include "screen_plumbing.h"

#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "PanelPlayer.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "Toast.h"

namespace panels {

using plumbing::OwnerScene;

class PanelScreen : public plumbing::PlumbingScreen {
protected:
    void SetUp() override {
        PlumbingScreen::SetUp();
        const standin::ScenarioEntry takeDown = standin::recordReply(208, ORVL::TModifyOffTeamParamOut());
        screen.server()->scenario().setReply(takeDown.cmd, takeDown.reply);
        tessel::PanelPlayer::fill(*data);
        owner = new OwnerScene(screen.mainProject());
        screen.show(owner);
    }

    tessel::CProject* project() { return screen.mainProject(); }
    tessel::CABase* projectSprite(int id) { return project()->GetObject(id, tessel::TYPE_SPRITE); }
    // The frame shared by a copied action and its source's action.
    static tessel::CABase* firstFrame(tessel::CABase* action) {
        return action != nullptr ? action->GetAction(0) : nullptr;
    }
    // A label's text; text of more than one markup tag is laid out as one child
    // label per tag, read back in order.
    static std::string text(tessel::StringItem* label) {
        if (label == nullptr)
            return "";
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<tessel::StringItem*>(label->getComponent(i)))
                joined += run->getString() != nullptr ? run->getString() : "";
        return joined;
    }
    int copiesOnPopups(tessel::Component* panel) {
        int n = 0;
        for (int i = 0; i < owner->getPopComponentsCount(); ++i)
            n += owner->getPopComponent(i) == panel ? 1 : 0;
        return n;
    }
    std::string toastText() {
        return tessel::Toast::hasInstance() ? text(tessel::Toast::getInstance()->m_pLabel) : "";
    }

    OwnerScene* owner = nullptr;
};

} // namespace panels
