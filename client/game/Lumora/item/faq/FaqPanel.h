// FaqPanel: the help pop-up of studio scene 309, a web view over element 1 with
// the help host's page of one topic. The web view is native, so it is made at
// screen coordinates on every show (each opening loads the page afresh) and
// deleted on hide; the tag-2 sprite closes. Any scene opens it through
// SceneBase::showFaqPanel, which makes it once. Main thread only.
#pragma once

#include <string>

#include "CommonPopPanel.h"
#include "FaqPanelMaker.h"

namespace tessel {

class SceneBase;
class WebViewItem;

class FaqPanel : public CommonPopPanel, public IFaqPanel {
public:
    static constexpr int kStudioScene = 309;
    static constexpr int kWebArea = 1; // layout 0
    static constexpr int kCloseSprite = 2;
    static constexpr uint32_t kBackground = 0xFF1B2F3Au;

    explicit FaqPanel(SceneBase* scene);
    ~FaqPanel() override;

    void bindUrl(const FaqUrlTag& tag) override;
    void show() override;
    void loadPanelInfo();
    void hide() override;
    FaqUrlTag getBoundTag() const override { return m_eTag; }

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;

    SceneBase* m_pScene;               // not owned
    WebViewItem* m_pWebView = nullptr; // owned while shown
    std::string m_sUrl;
    FaqUrlTag m_eTag = FaqUrlTag();

private:
    void dropWebView();
};

} // namespace tessel
