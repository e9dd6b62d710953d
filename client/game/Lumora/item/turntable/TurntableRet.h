// TurntableRet: the level turntable's result panel (studio scene 297): the
// prize's icon and name with its amount, and the next escort level the wheel
// can be drawn at in image digits (hidden, with their caption, when no level
// is left). TurntableRet2 (scene 300): the consume turntable's, the prize and
// "再消耗" amount "可获1次抽奖机会". Both are modal on their scene's pop-ups,
// made once and shown many times; their buttons report to the action listener
// (the scene), which hides them. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "ConfItems.h"

namespace ORVL {
struct TConsumeActiveGiftCF;
}

namespace tessel {

class CAction;
class ImageText;
class SceneBase;
class StringItem;

class TurntableRet : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 297;
    static constexpr int kIconElement = 1;
    static constexpr int kNameElement = 2;
    static constexpr int kLevelElement = 4;
    static constexpr int kTitleSprite = 3;
    static constexpr int kNextSprite = 4;
    static constexpr int kDigitsObject = 1105;
    static constexpr int kNameFont = 16;

    explicit TurntableRet(SceneBase* scene);
    ~TurntableRet() override;

    // Nothing without a scene.
    void show(const ORVL::TItemInfoCF& item, int count);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    ORVL::TItemInfoCF m_stItem;
    int32_t m_nCount = 0;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    CAction* m_pIcon = nullptr;
    ImageText* m_pLevelDigits = nullptr;

private:
    void fill();
    void placeDigits(int32_t next);
};

class TurntableRet2 : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 300;
    static constexpr int kIconElement = 1;
    static constexpr int kNameElement = 2;
    static constexpr int kKeyElement = 3;
    static constexpr int kTailElement = 4;
    static constexpr int kAmountElement = 5;
    static constexpr int kTitleSprite = 2;
    static constexpr int kNameFont = 16;

    explicit TurntableRet2(SceneBase* scene);
    ~TurntableRet2() override;

    // Nothing without a scene; amount is what is still to be spent.
    void show(const ORVL::TConsumeActiveGiftCF& gift, int amount);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nCount = 0;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pAmountLabel = nullptr;
    CAction* m_pIcon = nullptr;

private:
    void fill(const ORVL::TAwardCF& award);
};

} // namespace tessel
