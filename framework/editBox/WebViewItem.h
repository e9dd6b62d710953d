// A component that stands in the tree for one web view of the platform: it
// creates the view at a logical rectangle and keeps it in step with its own
// life (shown and hidden with its screen, moved, sized, closed when deleted).
// It draws nothing itself. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Component.h"

namespace tessel {

class WebViewItem : public Component {
public:
    // The rectangle goes to the web view only; the component's own stays empty.
    WebViewItem(int x, int y, int width, int height, const std::string& url, uint32_t colour, bool flag);
    ~WebViewItem() override;

    void setVisible(bool visible) override;
    void setPosition(int x, int y) override;
    void setSize(int width, int height) override;
    void showNotify() override;
    void hideNotify() override;

    void close();
    const std::string& getKey() const { return m_sKey; }
    const std::string& getURL() const { return m_sURL; }

    // Every space becomes "%20".
    static void nomalizeURL(std::string& url);

private:
    std::string m_sKey; // empty until the web view exists
    std::string m_sURL;
};

} // namespace tessel
