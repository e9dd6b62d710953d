// CreateLeaguePanel: the pop-up of studio scene 404 in which a player without a
// league types the new league's name and sees what founding takes (one of item
// 38, or its shop price to a player holding none). The owner scene is its
// action listener: it reads the box and sends the request. Main thread only.
#pragma once

#include <string>

#include "CCEditBox.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class CreateLeaguePanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 404;
    // Layout 0: the box, the caption, the cost line, the price caption, the
    // currency picture's place, the price.
    static constexpr int kNameBase = 1;
    static constexpr int kCaptionBase = 2;
    static constexpr int kCostBase = 3;
    static constexpr int kPriceLabelBase = 4;
    static constexpr int kCurrencyBase = 5;
    static constexpr int kPriceBase = 6;
    // Layout 1: confirm, cancel, close.
    static constexpr int kConfirmTag = 2;
    static constexpr int kCancelTag = 3;
    static constexpr int kCloseTag = 5;
    // The item founding takes and the shop that sells it.
    static constexpr int kFoundingItem = 38;
    static constexpr int kFoundingShop = 1;
    static constexpr int kNameMaxLength = 18;

    explicit CreateLeaguePanel(SceneBase* owner);
    ~CreateLeaguePanel() override;

    void handle(float dt) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void show();
    void loadPanelInfo();
    // The typed name.
    std::string nameText();

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    SceneBase* m_pOwner;
    CCEditBox* m_pNameBox = nullptr;
    StringItem* m_pCostText = nullptr;
    CAction* m_pItemIcon = nullptr;
    CAction* m_pCurrencyIcon = nullptr;
    StringItem* m_pPriceLabel = nullptr;
    StringItem* m_pPriceText = nullptr;

private:
    void dropIcons();
};

} // namespace tessel
