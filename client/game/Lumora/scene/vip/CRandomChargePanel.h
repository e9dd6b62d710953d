// CRandomChargePanel: the VIP scene's pop-up of studio scene 489 in which the
// player types a yuanBao amount of their own (100 to 500000, numbers keyboard,
// at most 12 characters). Confirming checks the text and hands the amount to
// VIPScene::gotoCharge, which orders it; a refused text is toasted and the
// panel stays. Made once by the scene and shown again, emptied, on each use.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CCEditBox.h"
#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class CRandomChargePanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 489;
    // Layout 0.
    static constexpr int kCaptionPlace = 0;
    static constexpr int kEditPlace = 1;
    static constexpr int kRatePlace = 2;
    static constexpr int kRangePlace = 3;
    static constexpr int kBonusPlace = 4;
    // Sprite tags.
    static constexpr int kCloseTag = 1;
    static constexpr int kConfirmTag = 2;
    static constexpr int kMaxLength = 12;
    static constexpr int kFontSize = 16;
    static constexpr int kBoxDrop = 8;
    static constexpr int32_t kMinAmount = 100;
    static constexpr int32_t kMaxAmount = 500000;

    // scene is the VIP scene; the panel is built on its project.
    explicit CRandomChargePanel(SceneBase* scene);
    ~CRandomChargePanel() override;

    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void handle(float dt) override;

    // By byte length: empty, 1 to 7 digits in range, or refused as too long.
    static bool checkMoneyInputLegal(const char* text, std::string& error, int& amount);

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    SceneBase* m_pScene;
    CCEditBox* m_pEditBox = nullptr;

private:
    void confirm();
};

} // namespace tessel
