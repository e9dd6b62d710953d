// JieBiaoRuleTipsPanel: the robbery board's rules pop-up on studio scene 462: a
// scrolling list with the rules text and a second list with one picture per
// action of the rule pictures' object. The text is one fixed string, built
// when the program's static data is initialised and shared by every panel. The
// board makes the panel on first use; its close sprite is its only button.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;
class StringItem;

class JieBiaoRuleTipsPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 462;
    static constexpr int kTextBase = 0;
    static constexpr int kPictureBase = 1;
    static constexpr int kCloseTag = 2;
    // The rule pictures, one action each.
    static constexpr int kPictureObject = 1591;
    static constexpr int kTextFontHeight = 18;
    static constexpr uint32_t kTextColour = 0xFFFFED9Bu;

    // Five lines, each led by four spaces and ended by a line feed.
    static const std::string sm_sRulesText;

    explicit JieBiaoRuleTipsPanel(SceneBase* owner);
    ~JieBiaoRuleTipsPanel() override;

    // Stacks the panel once, centred on the owner; nothing without one.
    void show();
    void hide() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    BaseList* m_pTextList = nullptr;
    BaseList* m_pPictureList = nullptr;
    StringItem* m_pText = nullptr;
};

} // namespace tessel
