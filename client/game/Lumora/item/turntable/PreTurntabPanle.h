// PreTurntabPanle: the loading pop-up the stage road shows over a map it opens
// (studio scene 307): one picture of object 1104, chosen by the caller's index,
// under a progress bar that fills in an accelerating count beside "正在加载中..."
// and an indicator riding its end; the panel hides itself once the count passes
// 200, and its removal reaches the owner through notifyPopComponentRemoved.
// Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;

class PreTurntabPanle : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 307;
    static constexpr int kBarElement = 0;
    static constexpr int kBarObject = 414;
    static constexpr int kIndicatorObject = 1079;
    static constexpr int kPictureObject = 1104;
    static constexpr int kMaxProgress = 200;
    static constexpr float kStepSeconds = 0.01f;

    explicit PreTurntabPanle(SceneBase* scene);
    ~PreTurntabPanle() override;

    // Nothing without a scene; the count starts again from 1.
    void show(int index);
    // Unschedules the count, then takes the panel off its owner's pop-ups.
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // One step of the count: the bar and the indicator show it, then it grows.
    void countDown(float dt);

    SceneBase* m_pScene;
    int32_t m_nPictureIndex = 0;
    int32_t m_nProgress = 1;
    CAction* m_pPicture = nullptr;
    EnergyBar* m_pProgressBar = nullptr;
    StringItem* m_pLoadingLabel = nullptr;
    CSprite* m_pIndicator = nullptr;

private:
    void fill();
    void dropPicture();
    CABase* anchor();
};

} // namespace tessel
