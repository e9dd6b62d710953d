/*
 * Keeps a component's inner area in step with its size and border, and passes each message along a
 * chain that stops at the first handler returning true. The constructor writes the size fields
 * directly, so the inner area stays zero until setSize or setBorder runs. setBorder stores the
 * border first and then goes through setSize, which reads it.
 */
#include "Window.h"

#include "SystemManager.h"
#include "app_render.h"

namespace tessel {

Window::Window()
    : m_pBackUI(nullptr), m_pMsgListener(nullptr), m_bBackUIMessages(true), m_nClientX(0), m_nClientY(0),
      m_nClientWidth(0), m_nClientHeight(0), m_nBorderWidth(0), m_nBorderHeight(0) {
    m_nWidth = getViewWidth();
    m_nHeight = getViewHeight();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void Window::setSize(int w, int h) {
    Component::setSize(w, h);
    m_nClientX = m_nBorderWidth;
    m_nClientY = m_nBorderHeight;
    m_nClientWidth = w - 2 * m_nBorderWidth;
    m_nClientHeight = h - 2 * m_nBorderHeight;
}

void Window::setBorder(int bw, int bh) {
    m_nBorderWidth = bw;
    m_nBorderHeight = bh;
    setSize(getWidth(), getHeight());
}

void Window::showBackUI() {
    if (m_pBackUI) {
        Component* back = m_pBackUI;
        // Cleared before show, so code that runs inside show already finds no back screen; the
        // local keeps the pointer.
        m_pBackUI = nullptr;
        SystemManager::show(back);
    }
}

bool Window::execute(int message, void* data) {
    if (m_pMsgListener && m_pMsgListener->execute(message, data)) {
        return true;
    }
    if (m_bBackUIMessages && m_pBackUI && m_pBackUI->execute(message, data)) {
        return true;
    }
    return Component::execute(message, data);
}

bool Window::executeMSF(int message, void* data) {
    if (m_pMsgListener && m_pMsgListener->executeMSF(message, data)) {
        return true;
    }
    if (m_bBackUIMessages && m_pBackUI && m_pBackUI->executeMSF(message, data)) {
        return true;
    }
    return Component::executeMSF(message, data);
}

} // namespace tessel
