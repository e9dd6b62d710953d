// The drinking game and the quiz on the real client, headless through the
// screen harness against the stand-in server, over the games' player: the
// interaction scene's ground (its taps, one-shot answers, toasts, dialogs and
// voices) with the two games in place of their placeholders, and what the
// tests read back of a game: which project action a piece copies, the pieces
// of a replay on the scene, the bubble's text, the test clock moved on.
#pragma once

#include <string>
#include <vector>

#include "AnswerScene.h"
#include "BeautyGamesPlayer.h"
#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "ChatPaoPao.h"
#include "DrinkScene.h"
#include "StandinBeautyGamesScenario.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "TextItem.h"
#include "UpgradeResultPanel.h"
#include "interact_screen.h"

namespace gamesscene {

using namespace tessel;
using G = BeautyGamesPlayer;

class GamesScreenTest : public interactscene::InteractScreenTest {
protected:
    void SetUp() override {
        InteractScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        G::addGamesConf(data->m_stConfData);
        G::addGamesPlayer(*data);
        SceneRegistry::registerScene(SCENE_DRINK, [](CProject* p) { return new DrinkScene(p); });
        SceneRegistry::registerScene(SCENE_ANSWER, [](CProject* p) { return new AnswerScene(p); });
        project = screen.mainProject();
    }

    // The game shown for the beauty after a placeholder, pushed.
    template <class T> T* showGame(ESceneIndex index, int beautyId) {
        screen.showScene(SCENE_SHOP, nullptr, true);
        screen.tick();
        TScenePara para;
        para.arg = beautyId;
        screen.showScene(index, &para, true);
        screen.tick();
        return screen.currentScene<T>(index);
    }
    DrinkScene* drink() { return screen.currentScene<DrinkScene>(SCENE_DRINK); }
    AnswerScene* quiz() { return screen.currentScene<AnswerScene>(SCENE_ANSWER); }

    CABase* projectAction(int object, int index) {
        CABase* sprite = project->GetObject(object, TYPE_SPRITE);
        return sprite != nullptr ? sprite->GetAction(index) : nullptr;
    }
    static bool sameAction(CABase* copy, CABase* source) {
        return copy != nullptr && source != nullptr && copy->m_nId == source->m_nId && copy->m_nType == source->m_nType;
    }
    // The scene's children copying action index of the object.
    std::vector<CAction*> copiesOn(Component* parent, int object, int index) {
        std::vector<CAction*> out;
        CABase* source = projectAction(object, index);
        for (int i = 0; i < parent->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(parent->getComponent(i)); a != nullptr && sameAction(a, source))
                out.push_back(a);
        return out;
    }
    // The children copying any action of the object.
    std::vector<CAction*> piecesOn(Component* parent, int object) {
        std::vector<CAction*> out;
        CABase* sprite = project->GetObject(object, TYPE_SPRITE);
        for (int n = 0; sprite != nullptr && n < sprite->m_nActionCount; ++n)
            for (CAction* a : copiesOn(parent, object, n))
                out.push_back(a);
        return out;
    }
    // A label's text; a label of several marked runs joins its runs.
    static std::string textOf(StringItem* label) {
        if (label == nullptr)
            return "";
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            joined += textOf(dynamic_cast<StringItem*>(label->getComponent(i)));
        return joined;
    }
    // The text of the speech bubble on the scene; empty without one.
    std::string bubbleText(Component* s) {
        ChatPaoPao* bubble = screen.find<ChatPaoPao>(s);
        if (bubble == nullptr || bubble->m_pTextItem == nullptr)
            return "";
        const char* t = bubble->m_pTextItem->getString();
        return t != nullptr ? t : "";
    }
    // Ticks while the test clock moves on by ms.
    void tickFor(uint64_t ms) {
        const uint64_t until = screen.now() + ms;
        screen.tickWithin(ms + 100, [&] { return screen.now() >= until; });
    }
    static std::string tag(int size, int64_t colour) {
        return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
    }
    // The favour-full pop-up is up on its owner's pop-ups.
    static bool panelOpen(UpgradeResultPanel* panel) {
        return panel != nullptr && panel->m_pOwner != nullptr && panel->m_pOwner->hasPopComponent(panel);
    }
    // A label's text as written: a rich text keeps each markup run in a child label.
    static std::string labelText(StringItem* label) {
        if (label == nullptr)
            return std::string();
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += labelText(run);
        return joined;
    }
    // The pop-up's first line without the white tag it leads with, and its second line.
    static std::string panelTitle(UpgradeResultPanel* panel) {
        const std::string lead = tag(UpgradeResultPanel::kFontSize, UpgradeResultPanel::kWhite);
        std::string line = panel != nullptr ? labelText(panel->m_pNameText) : std::string();
        return line.compare(0, lead.size(), lead) == 0 ? line.substr(lead.size()) : "(no white lead) " + line;
    }
    static std::string panelText(UpgradeResultPanel* panel) {
        return panel != nullptr ? labelText(panel->m_pResultText) : std::string();
    }
    // Taps a control of the favour-full pop-up where it shows: 0 the confirm sprite, 1 the close sprite.
    void tapPanelButton(UpgradeResultPanel* panel, size_t n) {
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getScene(), nullptr);
        CABase* button = panel->getScene()->GetSprite(n == 0 ? UpgradeResultPanel::kConfirmSprite
                                                             : UpgradeResultPanel::kCloseSprite);
        ASSERT_NE(button, nullptr);
        tapComponent(button, panel->getX(), panel->getY());
    }

    CProject* project = nullptr;
};

} // namespace gamesscene
