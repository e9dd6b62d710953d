// Window: a component that fills the logical view, can carry a border,
// forwards messages to a listener first and remembers a back screen it can
// bring back.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class Window : public Component {
public:
    Window();

    // Also recomputes the inner area (less the border on each side).
    void setSize(int w, int h) override;
    // The listener, then the back screen (when it takes messages), then the pop-ups.
    bool execute(int message, void* data) override;
    bool executeMSF(int message, void* data) override;
    // Makes the back screen current and forgets it.
    virtual void showBackUI();
    virtual void setBackUI(Component* c) { m_pBackUI = c; }
    virtual Component* getBackUI() { return m_pBackUI; }
    virtual void setMsgListener(Component* c) { m_pMsgListener = c; }
    virtual void setBorder(int bw, int bh);

    Component* m_pBackUI;
    Component* m_pMsgListener;
    bool m_bBackUIMessages;
    int32_t m_nClientX, m_nClientY, m_nClientWidth, m_nClientHeight;
    int32_t m_nBorderWidth, m_nBorderHeight;
};

} // namespace tessel
