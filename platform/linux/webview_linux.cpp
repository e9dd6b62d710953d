// Web views on Linux: no page is drawn over the GL view. Each view is a record
// in a registry keyed like a native view's identity, so the engine can show,
// hide, move, size and close it by key. In a window the address goes to the
// system browser once, when the view is created; headless nothing is launched.
//
// Does:
//   - keep the logical rectangle, the address as loaded, the colour and the
//     hidden flag of every view until it is closed;
//   - hand http and https addresses to appOpenURL once per view, in a window.
// Does not:
//   - open anything again on show, move or size; open any other scheme (text
//     from the server must not start local handlers).
#include <cctype>
#include <cstdio>
#include <map>

#include "app_native.h"
#include "app_os.h"
#include "app_render.h"

namespace {

struct WebViewRecord {
    AppWebViewInfo info;
};

std::map<std::string, WebViewRecord>& viewMap() {
    static std::map<std::string, WebViewRecord> map;
    return map;
}

// Identities are never reused, so a stale key cannot reach a newer view.
unsigned long g_nextIdentity = 0x1000;
bool g_inWindow = false;

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Whether the address as requested names a scheme other than http and https
// ("file:", "ftp:", "javascript:"); "host:8080" is a host and port, no scheme.
bool hasOtherScheme(const std::string& url) {
    size_t i = 0;
    while (i < url.size() && (isalnum((unsigned char)url[i]) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        i++;
    if (i == 0 || i >= url.size() || url[i] != ':' || !isalpha((unsigned char)url[0]))
        return url.find("file://") != std::string::npos;
    if (i + 1 < url.size() && isdigit((unsigned char)url[i + 1]))
        return url.find("file://") != std::string::npos;
    std::string scheme;
    for (size_t k = 0; k < i; k++)
        scheme += (char)tolower((unsigned char)url[k]);
    return scheme != "http" && scheme != "https";
}

WebViewRecord* find(const std::string& key) {
    auto it = viewMap().find(key);
    return it == viewMap().end() ? nullptr : &it->second;
}

} // namespace

std::string appWebViewAddress(const std::string& url) {
    if (url.empty() || startsWith(url, "http://") || startsWith(url, "https://") ||
        url.find("file://") != std::string::npos) {
        return url;
    }
    return "http://" + url;
}

void appSetNativeViewsInWindow(bool inWindow) {
    g_inWindow = inWindow;
}

bool appNativeViewsInWindow() {
    return g_inWindow;
}

std::string webViewCreate(int x, int y, int width, int height, const std::string& url, int colour, bool flag) {
    (void)flag;
    char key[32];
    snprintf(key, sizeof key, "%lx", g_nextIdentity++);
    WebViewRecord& record = viewMap()[key];
    record.info.x = x;
    record.info.y = y;
    record.info.width = width;
    record.info.height = height;
    record.info.url = appWebViewAddress(url);
    record.info.colour = colour;
    const std::string& address = record.info.url;
    if (g_inWindow && !address.empty() && !hasOtherScheme(url)) {
        record.info.opened++;
        appOpenURL(address);
    } else if (g_inWindow && !address.empty()) {
        appLog("web view: only http and https addresses go to the browser; not opened");
    }
    return key;
}

void webViewClose(std::string key) {
    removeView(key);
}

void webViewSetVisible(std::string key, bool visible) {
    if (WebViewRecord* r = find(key))
        r->info.hidden = !visible;
}

int showView(std::string key) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return 0;
    r->info.hidden = false;
    return 1;
}

int hideView(std::string key) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return 0;
    r->info.hidden = true;
    return 1;
}

int removeView(std::string key) {
    return viewMap().erase(key) > 0 ? 1 : 0;
}

int setViewPosition(std::string key, int x, int y) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return 0;
    r->info.x = x;
    r->info.y = y;
    return 1;
}

int setViewWidth(std::string key, int width) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return 0;
    r->info.width = width;
    return 1;
}

int setViewHeight(std::string key, int height) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return 0;
    r->info.height = height;
    return 1;
}

bool appWebViewInfo(const std::string& key, AppWebViewInfo* out) {
    WebViewRecord* r = find(key);
    if (r == nullptr)
        return false;
    *out = r->info;
    return true;
}

std::vector<std::string> appWebViewKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : viewMap())
        keys.push_back(entry.first);
    return keys;
}

// The lowest bottom edge of the visible views in view points: logical bottom
// through the zoom and screen offset, then divided by the content scale.
int appVisibleWebViewBottom(float scale) {
    int lowest = 0;
    for (const auto& entry : viewMap()) {
        const AppWebViewInfo& v = entry.second.info;
        if (v.hidden)
            continue;
        int y = (int)((int)((float)v.y * getHeightZoom() + 0.5f) + getGlobalScreenY());
        int h = (int)((float)v.height * getHeightZoom() + 0.5f);
        int bottom = (int)((float)y / scale) + (int)((float)h / scale);
        if (bottom > lowest)
            lowest = bottom;
    }
    return lowest;
}
