// CWeekMonthPanel: the pop-up that sells the two super cards, the week card (item
// 10002) and the month card (item 10003), from studio scene 305: the days left on
// the player's card, each card's ingot price and the player's basic ingots, and
// a buy button for each (command 81, count 1, the card flag set). It slides in
// from the left to the owner's centre. The home makes it once and hands it every
// reply to 81 while it is open. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CProject;
class ImageText;
class SceneBase;
class StringItem;

enum SuperCardType {
    SUPER_CARD_WEEK = 0,
    SUPER_CARD_MONTH = 1,
};

class CWeekMonthPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 305;
    static constexpr int kDigitsObject = 1051;
    static constexpr int kCloseSprite = 2;
    static constexpr int kWeekSprite = 4;
    static constexpr int kMonthSprite = 5;
    static constexpr int kVipSprite = 6;
    static constexpr int kWeekCardItem = 10002;
    static constexpr int kMonthCardItem = 10003;
    static constexpr float kSlideSeconds = 0.5f;

    CWeekMonthPanel(CProject* project, SceneBase* owner);
    ~CWeekMonthPanel() override;

    void init();
    // Open from here on; with an owner, stacked on top of its pop-ups under the
    // mask, redrawn, and slid in from the left edge to the owner's centre.
    void show();
    void hide() override;
    bool isOpen() const { return m_bOpen; }
    // The days left, both prices and the basic ingots, from the player model.
    using CommonPopPanel::update;
    void update();
    // Queues the card's purchase with the waiting indicator.
    void buyAction(SuperCardType type);
    bool itemAction(Component* source, Component* item) override;
    // Reply 81: a redraw and the toast, or the refusal's text. Always false.
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwner;
    bool m_bOpen = false;
    StringItem* m_pDaysText = nullptr;
    ImageText* m_pWeekPriceDigits = nullptr;
    ImageText* m_pMonthPriceDigits = nullptr;
    ImageText* m_pYuanBaoDigits = nullptr;
};

} // namespace tessel
