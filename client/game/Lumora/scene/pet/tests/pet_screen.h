// The formation on the real client, headless through the screen harness, after
// the login road on the stand-in's "play", with the formation fixture written
// over the player. Helpers show the formation in a mode, read its scene
// objects and tell its pictures apart by the size of the project action they
// were copied from (every action of the demo project has a size of its own).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "../../pve/tests/road_screen.h"
#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "List.h"
#include "PetFixtures.h"
#include "PetMainScene.h"
#include "StudioFormat.h"

namespace pettest {

using namespace tessel;
using roadtest::labelText;
using screentest::ScreenHarness;

class PetScreenTest : public hometest::HomeScreenTest {
protected:
    // The home, the fixture over the player, then the formation in mode 100.
    PetMainScene* enterFormation(const petfix::FormationOptions& options = {}) {
        if (enterHome() == nullptr)
            return nullptr;
        petfix::dressFormation(*data(), options);
        return showFormation(100);
    }
    PetMainScene* showFormation(int mode, int arg = 0, int arg2 = 0, int returnScene = 0, void* extra = nullptr) {
        TScenePara para;
        para.mode = mode;
        para.arg = arg;
        para.arg2 = arg2;
        para.returnScene = returnScene;
        para.extra = extra;
        showAfresh(SCENE_PET_MAIN, &para, true);
        return formation();
    }
    // Without parameters, as a return along the history shows it.
    PetMainScene* showFormationBare() {
        showAfresh(SCENE_PET_MAIN, nullptr, true);
        return formation();
    }
    PetMainScene* formation() { return screen.currentScene<PetMainScene>(SCENE_PET_MAIN); }
    // Shows another position as the team list's focus does.
    void select(int index) {
        formation()->refresh(index);
        screen.tick();
    }

    CABase* base(int id) { return formation()->getBaseInLayout(0, id); }
    CABase* sprite(int id) { return formation()->getScene()->GetSprite(id); }
    bool shown(Component* c) { return c != nullptr && c->isVisible(); }

    // Width and height of action index of a project object.
    std::pair<int, int> sizeOf(int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* a = o != nullptr ? o->GetAction(action) : nullptr;
        return a != nullptr ? std::make_pair(a->getWidth(), a->getHeight()) : std::make_pair(-1, -1);
    }
    // The pictures among those given that were copied from that object's action.
    template <class T> std::vector<CAction*> copiesOf(const std::vector<T*>& all, int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* source = o != nullptr ? o->GetAction(action) : nullptr;
        std::vector<CAction*> out;
        for (T* c : all)
            if (auto* a = dynamic_cast<CAction*>(c); a != nullptr && source != nullptr && a->m_nId == source->m_nId)
                out.push_back(a);
        return out;
    }
    bool copyOf(Component* c, int object, int action) {
        return !copiesOf(std::vector<Component*>{c}, object, action).empty();
    }
    // Whether c is a child of the formation (shown over its scene).
    bool onScene(Component* c) { return c != nullptr && formation()->getComponentIndexOf(c) >= 0; }
    // The formation's information list: the first row of a class, or the header copied
    // from a project object, and a tap on a row where the list shows it.
    template <class T> T* infoRow() {
        for (Component* c : formation()->m_pInfoList->getList())
            if (auto* row = dynamic_cast<T*>(c))
                return row;
        return nullptr;
    }
    CAction* infoHeader(int object) {
        for (Component* c : formation()->m_pInfoList->getList())
            if (auto* a = dynamic_cast<CAction*>(c); a != nullptr && a->getIntValue(0) == object)
                return a;
        return nullptr;
    }
    void tapInfoRow(Component* row) {
        ASSERT_NE(row, nullptr);
        List* list = formation()->m_pInfoList;
        list->setViewPortY(std::max(0, std::min(row->getY() + list->m_nViewPortY, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX() + row->getWidth() / 2 - 4,
              list->getY() + row->getY() + row->getHeight() / 2 - 4, 8, 8);
        screen.tick();
    }
};

} // namespace pettest
