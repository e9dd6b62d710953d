// AddVitPopPanel: the make-up pop-up of the vitality sermons over studio scene
// 243: the price of making up a missed sermon ("dailyvit_cost", in paid
// currency) with its icon; confirm sends the make-up (command 70 with makeUp
// set), cancel closes. Made once by the vitality scene, which owns it and whose
// pop-ups show it. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class AddVitPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 243;
    static constexpr int kConfirmSprite = 0;
    static constexpr int kCancelSprite = 2;
    static constexpr int kCurrencySprite = 537;

    explicit AddVitPopPanel(SceneBase* owner);
    ~AddVitPopPanel() override;

    // Shows the price of making up the sermon that starts at hour.
    void show(int32_t hour);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }
    static void onRequestDailyVit(int32_t hour, bool makeUp);

    SceneBase* m_pOwner = nullptr;
    int32_t m_nSermonHour = 0;
    StringItem* m_pKeyText = nullptr;
    CAction* m_pCurrencyIcon = nullptr;
    StringItem* m_pPriceText = nullptr;
};

} // namespace tessel
