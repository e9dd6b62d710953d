// Shared ground of the interaction screen's widget and panel tests: the beauty
// panels' ground (hall_panels_screen.h) over the beauty player with its favour
// and intimacy rows, and what the tests read back of the widgets: which project
// action a picture copies, and the order of a component's children.
#pragma once

#include <vector>

#include "BeautyInteractCalls.h"
#include "BeautyPlayer.h"
#include "CAction.h"
#include "CProject.h"
#include "StudioFormat.h"
#include "hall_panels_screen.h"

namespace interactiontest {

using B = tessel::BeautyPlayer;

// Stands for the interaction scene: hears the taps its widgets forward and counts
// what the gesture asks of it.
struct InteractHost : hallpanels::HostScene, tessel::BeautyInteractOwner {
    using HostScene::HostScene;
    void BeautyChat() override { ++chats; }
    void showAddEneryPanel() override { ++energyPanels; }
    bool execute(int event, void* payload) override {
        if (event == tessel::EVENT_NET_REPLY && payload != nullptr)
            replies.push_back(static_cast<tessel::TTransNotify*>(payload)->cmd);
        return HostScene::execute(event, payload);
    }
    bool itemAction(tessel::Component* source, tessel::Component* item) override {
        if (item == nullptr && source != nullptr && source->m_bClickable) {
            tapped.push_back(source);
            return true;
        }
        return HostScene::itemAction(source, item);
    }
    std::vector<tessel::Component*> tapped;
    int chats = 0;
    int energyPanels = 0;
    std::vector<int> replies; // commands of the replies it heard
};

class InteractionScreen : public hallpanels::HallPanelsScreen {
protected:
    void SetUp() override {
        HallPanelsScreen::SetUp();
        if (HasFatalFailure())
            return;
        B::fillIntimacy(*data);
        data->m_stLoginParam.uid = kUid;
        project = screen.mainProject();
        interact = static_cast<InteractHost*>(host);
    }
    hallpanels::HostScene* makeHost(tessel::CProject* p) override { return new InteractHost(p); }

    // Action index of the project's object, or null.
    tessel::CABase* projectAction(int object, int index) {
        tessel::CABase* sprite = project->GetObject(object, tessel::TYPE_SPRITE);
        return sprite != nullptr ? sprite->GetAction(index) : nullptr;
    }
    // A copy takes its source's ids and size; the demo art gives every action of an
    // object a size of its own.
    static bool copies(tessel::CABase* copy, tessel::CABase* source) {
        return copy != nullptr && source != nullptr && copy->m_nId == source->m_nId &&
               copy->m_nType == source->m_nType && copy->getWidth() == source->getWidth() &&
               copy->getHeight() == source->getHeight();
    }
    // The same action, whatever size its owner gave the copy.
    static bool sameAction(tessel::CABase* copy, tessel::CABase* source) {
        return copy != nullptr && source != nullptr && copy->m_nId == source->m_nId && copy->m_nType == source->m_nType;
    }
    static std::vector<tessel::Component*> children(tessel::Component* c) {
        std::vector<tessel::Component*> out;
        for (int i = 0; i < c->getComponentsCount(); ++i)
            out.push_back(c->getComponent(i));
        return out;
    }

    tessel::CProject* project = nullptr;
    InteractHost* interact = nullptr;
};

} // namespace interactiontest
