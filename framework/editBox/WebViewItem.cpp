#include "WebViewItem.h"

#include "SystemManager.h"
#include "app_native.h"

namespace tessel {

WebViewItem::WebViewItem(int x, int y, int width, int height, const std::string& url, uint32_t colour, bool flag)
    : m_sURL(url) {
    nomalizeURL(m_sURL);
    m_sKey = webViewCreate(x, y, width, height, m_sURL, static_cast<int>(colour), flag);
}

WebViewItem::~WebViewItem() {
    close();
}

void WebViewItem::nomalizeURL(std::string& url) {
    size_t at = 0;
    while ((at = url.find(' ', at)) != std::string::npos) {
        url.replace(at, 1, "%20");
        at += 3;
    }
}

void WebViewItem::showNotify() {
    Component::showNotify();
    showView(m_sKey);
}

void WebViewItem::hideNotify() {
    Component::hideNotify();
    hideView(m_sKey);
}

// The web view takes the coordinates as they are: callers give absolute ones.
void WebViewItem::setPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
    setViewPosition(m_sKey, x, y);
}

void WebViewItem::setSize(int width, int height) {
    Component::setSize(width, height);
    setViewWidth(m_sKey, width);
    setViewHeight(m_sKey, height);
}

// The GL scene skips two ticks and then repaints whole, so nothing of the
// frame under the view lingers.
void WebViewItem::setVisible(bool visible) {
    m_bVisible = visible;
    webViewSetVisible(m_sKey, visible);
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        root->setVisible(false);
        root->setShowDelay(2);
    }
}

void WebViewItem::close() {
    webViewClose(m_sKey);
    addToFreshRect(m_nX, m_nY, m_nWidth, m_nHeight);
}

} // namespace tessel
