// What a one-key compose (command 175) gave (studio scene 394): the tries,
// successes and failures of the reply's results, then the tokens made and the
// tokens of the failed composes, each kind once with its counts summed, under a
// header of its group (OneKeyComposeRetItem, scene 395), five to a row
// (OneKeyComposeRetLine, scene 396). A result of any kind but 0, 1 and 2 is
// neither shown nor counted. The token scene makes it on the first successful
// reply and shows it after each. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "OneKeyComposePanel.h"
#include "OneKeyListPanel.h"
#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class StringItem;

// One grouped result: a token kind and the count it came to.
struct TComposeRet {
    int32_t m_nSoulId = 0;
    int64_t m_nCount = 0;
};

// The header of a group: frame 0 the successes, 1 the failures.
class OneKeyComposeRetItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 395;
    static constexpr int kKindSprite = 0; // layout 1

    OneKeyComposeRetItem(SceneBase* scene, int kind);
};

class OneKeyComposeRetLine : public OneKeyComposeLine {
public:
    static constexpr int kStudioScene = 396;
    static constexpr int kSlots = 5;

    explicit OneKeyComposeRetLine(SceneBase* scene) : OneKeyComposeLine(scene, kStudioScene, kSlots) {}
};

class OneKeyComposeRetPanel : public OneKeyListPanel {
public:
    static constexpr int kStudioScene = 394;
    static constexpr int kTriesLabelBase = 0;
    static constexpr int kTriesBase = 1;
    static constexpr int kSuccessLabelBase = 2;
    static constexpr int kSuccessBase = 3;
    static constexpr int kFailLabelBase = 4;
    static constexpr int kFailBase = 5;
    static constexpr int kListBase = 6;
    static constexpr int kCloseSprite = 1;

    explicit OneKeyComposeRetPanel(SceneBase* scene);
    ~OneKeyComposeRetPanel() override;

    // Rebuilds from the last results.
    void loadPanelInfo() override;
    void clear() { clearList(); }

    bool itemAction(Component* source, Component* item) override;

    StringItem* m_pTotalText = nullptr;
    StringItem* m_pSuccessText = nullptr;
    StringItem* m_pFailText = nullptr;
    std::vector<TComposeRet> m_vSuccesses;
    std::vector<TComposeRet> m_vFailures;

private:
    // The group's header, then its cells in rows of five.
    void appendGroup(int kind, const std::vector<TComposeRet>& group);
};

} // namespace tessel
