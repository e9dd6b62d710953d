// FaqScene: the full-screen help scene (studio scene 315), a web view over
// element 2 on the page host's start page, made each time the scene is shown
// and deleted when it is hidden; the tag-0 sprite goes back. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class WebViewItem;

class FaqScene : public SceneBase {
public:
    static constexpr int kStudioScene = 315;
    static constexpr int kWebArea = 2; // layout 0
    static constexpr int kBackSprite = 0;
    static constexpr uint32_t kBackground = 0xFFFFFFFFu;

    explicit FaqScene(CProject* project);
    ~FaqScene() override;

    bool itemAction(Component* source, Component* item) override;
    void showNotify() override;
    void hideNotify() override;

    WebViewItem* m_pWebView = nullptr; // owned while shown

private:
    void dropWebView();
};

} // namespace tessel
