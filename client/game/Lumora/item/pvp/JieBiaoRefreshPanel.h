// JieBiaoRefreshPanel: what the robbery board's two refresh pop-ups (free and by
// token) share. Each loads its studio scene from the owner's project and fills
// its texts at each showing. A tap on a refresh sprite asks for the refresh, one
// on a close sprite plays the click sound, and both close it; any other tap does
// nothing. Main thread only.
#pragma once

#include "ScenePopPanel.h"

namespace tessel {

class SceneBase;

class JieBiaoRefreshPanel : public ScenePopPanel {
public:
    // The recycle list deletes the panel's labels after the children list is gone.
    ~JieBiaoRefreshPanel() override;

    bool itemAction(Component* source, Component* item) override;

protected:
    enum class Tap { Refresh, Close, None };

    // copy: the panel works on its own copy of the studio scene.
    JieBiaoRefreshPanel(SceneBase* owner, int studioScene, bool copy);
    // What a tap on a sprite of that type does.
    virtual Tap tapOf(int spriteType) const = 0;
    // The refresh request of the panel.
    virtual void requestRefresh() = 0;
};

} // namespace tessel
