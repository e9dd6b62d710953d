// OffLineExpPanel: the home's offline compensation pop-up (studio scene 273): how
// long the player was away, how much stamina overflowed meanwhile, what it is
// worth, and three choice buttons (free, 1.5 times, double) whose clicks go to
// the owning scene with the choice as integer value 0 (5, 4, 3); the scene
// checks and sends the claim. The panel only shows the client's preview of the
// server's figures, read from the player model on every show. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class OffLineExpPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 273;
    static constexpr int kCloseTag = 4;
    // The buttons' studio objects and their choice values (integer value 0).
    static constexpr int kPaidButtonObject = 77;
    static constexpr int kFreeButtonObject = 79;
    static constexpr int kDoubleChoice = 3;
    static constexpr int kOneAndHalfChoice = 4;
    static constexpr int kSingleChoice = 5;

    explicit OffLineExpPanel(SceneBase* scene);
    ~OffLineExpPanel() override;

    // Fills the texts from the player model and stacks the panel; nothing without a scene.
    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;

    void initItem();
    void setOfflineStr(StringItem* timeText);

    // "H:MM" of the seconds away; "0:00" below one second.
    static std::string offlineTimeText(int32_t seconds);
    // The 1.5 times cost: half the overflow, rounded half up.
    static int64_t oneAndHalfCost(int32_t overflow);

    SceneBase* m_pScene;
    CSprite* m_pDoubleBtn = nullptr;
    CSprite* m_pOneAndHalfBtn = nullptr;
    CSprite* m_pSingleBtn = nullptr;
    StringItem* m_pTimeText = nullptr;
    StringItem* m_pOverflowText = nullptr;
    StringItem* m_pPrestigeText = nullptr;
    StringItem* m_pPetExpText = nullptr;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pDoubleCostText = nullptr;
    StringItem* m_pOneAndHalfCostText = nullptr;
    StringItem* m_pDoubleLabel = nullptr;

private:
    StringItem* addKeyText(int element, const std::string& text, uint32_t colour, int fontHeight, int align);
    StringItem* addValueText(int element, const std::string& text, bool rich);
    CSprite* addChoiceButton(int element, int object, int choice);
    // Every component made here, appended to the panel and deleted with it.
    std::vector<Component*> m_vOwned;
};

} // namespace tessel
