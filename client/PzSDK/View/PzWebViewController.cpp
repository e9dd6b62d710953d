// The provider login web page: the provider's page loads in the SDK web view;
// each finished load is checked for the provider's landing address, which
// carries the provider's answer to the account service. Main thread only.
#include "PzWebViewController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkUrlCoding.h"
#include "app_os.h"

namespace PzWebViewController_cpp {

int (*g_networkKind)() = nullptr;

int networkKind() {
    return g_networkKind != nullptr ? g_networkKind() : appGetApnType();
}

std::vector<std::string> split(const std::string& text, char mark) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(mark, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The last path component of an address: no query, no fragment.
std::string lastPathComponent(const std::string& address) {
    std::string path = address.substr(0, address.find_first_of("?#"));
    const size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
        const size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "" : path.substr(slash);
    }
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void setValue(OAParameters& info, const std::string& key, const std::string& value) {
    for (auto& pair : info) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    info.emplace_back(key, value);
}

} // namespace PzWebViewController_cpp

using namespace PzWebViewController_cpp;

bool IsEnableWIFI() {
    return networkKind() != 0;
}

bool IsEnable3G() {
    return networkKind() != 0;
}

void sdkSetNetworkKindSource(int (*source)()) {
    g_networkKind = source;
}

PzWebViewController::PzWebViewController(const std::string& address) : url(address) {}

PzWebViewController::~PzWebViewController() {
    if (m_pWebView != nullptr)
        m_pWebView->setDelegate(nullptr);
}

void PzWebViewController::viewDidLoad() {
    if (SdkNavigationController* nav = navigationController())
        nav->setRightBarButton(SdkBarButton{u8"关闭", [this] { back(); }});
    SdkView* v = view();
    v->setBackgroundColor(0xFFFFFFFFu);
    m_pWebView = new SdkWebView(v->bounds());
    m_pWebView->setOutlet("webView");
    m_pWebView->setDelegate(this);
    v->addSubview(m_pWebView);
    m_pWebView->loadRequest(url);
    if (!IsEnableWIFI() && !IsEnable3G())
        sdkShowToast(u8"请检查您的网络状态", v);
    if (type == kTypeQQ) {
        OAParameters gathered;
        if (infoFromQQAddress(url, gathered))
            info = std::move(gathered);
    }
}

void PzWebViewController::back() {
    dismissViewControllerAnimated(true);
}

bool PzWebViewController::infoFromQQAddress(const std::string& address, OAParameters& out) {
    const size_t mark = address.rfind('?');
    const std::string query = URLDecodedString(mark == std::string::npos ? address : address.substr(mark + 1));
    OAParameters pairs;
    std::string gameId;
    bool haveGameId = false;
    for (const std::string& pair : split(query, '&')) {
        if (pair.empty())
            continue;
        const std::vector<std::string> parts = split(pair, '=');
        pairs.emplace_back(parts[0], parts.size() > 1 ? parts[1] : std::string());
        // A value that is itself an address with a query: the return address,
        // whose own query ends with the game id.
        if (parts.size() == 3) {
            gameId = parts[2];
            haveGameId = true;
        }
    }
    if (pairs.empty())
        return false;
    out.clear();
    for (const char* key : {"state", "device_identifier", "channel_id", "imei"}) {
        for (const auto& pair : pairs) {
            if (pair.first == key) {
                out.emplace_back(pair.first, pair.second);
                break;
            }
        }
    }
    if (haveGameId)
        out.emplace_back("game_id", gameId);
    else
        appLog("sdk QQ page: the address names no game id");
    return true;
}

void PzWebViewController::webViewDidFinishLoad(SdkWebView* webView) {
    const std::string address = webView->currentAddress();
    const std::string last = lastPathComponent(address);
    std::shared_ptr<SdkViewController> self = shared_from_this();
    auto done = [self](const nlohmann::json& result, const SdkError* error) {
        static_cast<PzWebViewController*>(self.get())->finish(result, error);
    };
    if (last.find("proxy.htm") != std::string::npos) {
        const size_t mark = address.rfind('#');
        const std::string fragment = mark == std::string::npos ? address : address.substr(mark + 1);
        for (const std::string& pair : split(fragment, '&')) {
            if (pair.empty())
                continue;
            const std::vector<std::string> parts = split(pair, '=');
            if (parts[0] == "expires_in" || parts[0] == "access_token")
                setValue(info, parts[0], parts.size() > 1 ? parts[1] : std::string());
        }
        NetManager::shareManager().snsQQLoginInfo(info, done);
    } else if (last.find("sina_sns_callback") != std::string::npos) {
        SdkScreen::shared().showToastAtTop(u8"正在登录...", view(), 3.0f);
        m_pWebView->setHidden(true);
        NetManager::shareManager().snsSinaLoginWithURL(address, done);
    }
}

void PzWebViewController::finish(const nlohmann::json& result, const SdkError* error) {
    if (block)
        block(result, error);
    dismissViewControllerAnimated(true, [] { SdkScreen::shared().dismissPopup(2); });
}
