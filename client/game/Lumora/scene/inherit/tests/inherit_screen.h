// The inheritance scene on the real client, headless through the screen
// harness, after the login road on "play", with the inheritance player over the
// model (play's own inheritance generals taken away, so the fixture's are the
// only ones of a candidate's grade). Helpers find the candidate rows, the
// preview's sections and the result pop-up, and tap them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BaseList.h"
#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "ImageText.h"
#include "InheritAttribute.h"
#include "InheritChnl.h"
#include "InheritIntroductionPanel.h"
#include "InheritList.h"
#include "InheritOptItem.h"
#include "InheritPayBack.h"
#include "InheritPlayer.h"
#include "InheritRetItem.h"
#include "InheritRetPanel.h"
#include "InheritScene.h"
#include "InheritSkill.h"
#include "StandinInheritScenario.h"
#include "StudioFormat.h"

namespace inherittest {

using namespace tessel;
using P = InheritPlayer;
constexpr uint32_t kGreen = 0xFF00FF00u, kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;

class InheritScreenTest : public hometest::HomeScreenTest {
protected:
    // The home, its requests answered, the inheritance player, then the scene on the giver.
    InheritScene* enterInherit(int32_t giver = P::kGiver) {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return nullptr;
        for (int16_t id : {standin::kPlayInheritGiver, standin::kPlayInheritReceiver, standin::kPlayInheritTooHigh})
            data()->m_stLoginData.generals.erase(id);
        P::addConf(data()->m_stConfData);
        P::addPlayer(*data());
        return showInherit(giver);
    }
    InheritScene* showInherit(int32_t giver) {
        TScenePara para;
        para.arg2 = giver;
        showAfresh(SCENE_INHERIT, &para, true);
        return scene();
    }
    InheritScene* scene() { return screen.currentScene<InheritScene>(SCENE_INHERIT); }

    void setConf(const char* key, const std::string& value) {
        ORVL::TConfData& c = data()->m_stConfData;
        c.commConf[key] = value;
        for (auto& zone : c.commConfByZone)
            zone.second[key] = value;
    }

    std::vector<InheritOptItem*> candidates() {
        std::vector<InheritOptItem*> out;
        for (Component* c : scene()->m_pCandidateList->getList())
            out.push_back(dynamic_cast<InheritOptItem*>(c));
        return out;
    }
    std::vector<int32_t> candidateIds() {
        std::vector<int32_t> out;
        for (InheritOptItem* row : candidates())
            out.push_back(row != nullptr ? row->m_nPetId : -1);
        return out;
    }
    InheritOptItem* candidate(int32_t id) {
        for (InheritOptItem* row : candidates())
            if (row != nullptr && row->m_nPetId == id)
                return row;
        return nullptr;
    }
    // Scrolls the candidate list to the row and taps it.
    void tapCandidate(int32_t id) {
        InheritOptItem* row = candidate(id);
        ASSERT_NE(row, nullptr) << "candidate " << id;
        BaseList* list = scene()->m_pCandidateList;
        const int top = row->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + row->getX(), list->getY() + row->getY(), row->getWidth(), std::min(row->getHeight(), 40));
        screen.tick();
    }
    void tapSceneSprite(int tag) {
        tapSprite(scene(), tag);
        screen.tick();
    }

    InheritList* preview() {
        const auto rows = scene()->m_pPreviewList->getList();
        return rows.size() == 1 ? dynamic_cast<InheritList*>(rows.front()) : nullptr;
    }
    // The section of a kind in a column of the preview row.
    template <class T> T* section(bool main) {
        InheritList* row = preview();
        if (row == nullptr)
            return nullptr;
        for (Component* c : row->m_vItems)
            if (auto* s = dynamic_cast<T*>(c); s != nullptr && s->m_bMain == main)
                return s;
        return nullptr;
    }
    // A label's text; a rich text keeps each markup run in a child label, joined here.
    static std::string joined(StringItem* label) {
        if (label->getString() != nullptr)
            return label->getString();
        std::string out;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                out += joined(run);
        return out;
    }
    static std::string text(StringItem* label) { return label != nullptr ? joined(label) : "<none>"; }
    static std::string textAt(InheritView* view, int place) {
        return view != nullptr ? text(view->labelAt(place)) : "<none>";
    }
    static uint32_t colourAt(InheritView* view, int place) {
        StringItem* l = view != nullptr ? view->labelAt(place) : nullptr;
        return l != nullptr ? l->getFrontColor() : 0;
    }
    // Whether a picture at the place was copied from that action of the object.
    bool pictureAt(InheritView* view, int place, int object, int action) {
        CABase* o = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        CABase* source = o != nullptr ? o->GetAction(action) : nullptr;
        if (view == nullptr || source == nullptr)
            return false;
        for (CAction* a : view->picturesAt(place))
            if (a->m_nId == source->m_nId)
                return true;
        return false;
    }
    // The mark at a place: 1 up, 0 down, -1 none.
    int markAt(InheritView* view, int place) {
        return pictureAt(view, place, kInheritMarkObject, 1)   ? 1
               : pictureAt(view, place, kInheritMarkObject, 0) ? 0
                                                               : -1;
    }
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.tickUntil([&] { return idle(); });
    }
};

} // namespace inherittest
