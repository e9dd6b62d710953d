// ChnlInfoPanel: the training panel of an opened meridian point, under the point
// list of the point screen, from studio scene 385: what the point can become, its
// current attribute with the gold maximum, the pills of one plain and one calmed
// training, the yuanbao price when calming pills are missing, and the point's
// quality pictures. It only displays: its buttons (sprites 0, 3 and 9) report to
// the point screen, its action listener, which sends the request. A plain child
// of the screen while shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

// The panels' rich texts: the producible types of a point (font 18), the current
// attribute of a point of (type, value) with its gold maximum (font 18), and the
// fixed tip of the plain or the calmed training (font 16).
std::string chnlCanGenText(int32_t pointId);
std::string chnlCurAttrText(int32_t typeId, int32_t value);
std::string chnlTrainTipText(bool calmed);

class ChnlInfoPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 385;
    // Layout 0 texts.
    static constexpr int kCanGenBase = 0;
    static constexpr int kResetTipBase = 1;
    static constexpr int kCurAttrBase = 2;
    static constexpr int kCostKeyBase = 3;
    static constexpr int kTrainCostBase = 4;
    static constexpr int kNormalTipBase = 5;
    static constexpr int kCalmTipBase = 6;
    static constexpr int kCalmCostBase = 9;
    static constexpr int kCaptionBase = 10;
    // Layout 1 sprites: the buttons and the quality pictures.
    static constexpr int kTrainButton = 0;
    static constexpr int kCalmButton = 3;
    static constexpr int kBuyButton = 9;
    static constexpr int kQuality2Sprite = 7;
    static constexpr int kQualitySprite = 8;
    static constexpr int kPillObject = 533;
    static constexpr int kPillAction = 30;
    static constexpr int kCalmPillAction = 32;
    static constexpr int kCalmPillItem = 35;
    static constexpr int kTipFontSize = 16;
    // The yuanbao price stands this far right of and below the calmed button.
    static constexpr int kYuanbaoDx = 75;
    static constexpr int kYuanbaoDy = 10;

    explicit ChnlInfoPanel(SceneBase* scene);
    ~ChnlInfoPanel() override;

    // Fills the panel for the point and stands on the scene; nothing without a scene.
    void show(int petId, int index, int typeId, int value);
    void hide();
    void loadPanelInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    int32_t m_nIndex = 0;
    int32_t m_nTypeId = 0;
    int32_t m_nValue = 0;
    int32_t m_nQuality = 0;
    StringItem* m_pCanGenText = nullptr;
    StringItem* m_pResetTipText = nullptr;
    StringItem* m_pCurAttrText = nullptr;
    StringItem* m_pCaptionText = nullptr;
    StringItem* m_pTrainCostText = nullptr;
    StringItem* m_pCalmPillCostText = nullptr;
    StringItem* m_pNormalTip = nullptr;
    StringItem* m_pCalmTip = nullptr;
    StringItem* m_pYuanbaoCostText = nullptr;
    CAction* m_pPillIcon = nullptr;
    CAction* m_pCalmPillIcon = nullptr;
    CSprite* m_pQualitySprite = nullptr;
    CSprite* m_pQualitySprite2 = nullptr;
};

} // namespace tessel
