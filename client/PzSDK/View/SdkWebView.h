// The SDK's web view on Linux: no HTML renderer. A page address is fetched by a
// loader on the SDK's HTTP transport (certificates verified), which opens only
// http and https addresses, follows each redirect itself up to
// kSdkHttpMaxRedirects, keeps a Location's fragment (or the one before it when
// the Location has none) in the address it reports, and tells its delegate when
// a load starts, finishes (whatever the status) or fails. The view draws the
// address and the load's state. In a window (appNativeViewsInWindow) the first
// http or https page address is also handed once to the system browser; headless
// nothing is launched. A document given as text (the payment help) is shown as
// plain text and never fetched or handed on. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "NetManager.h"
#include "SdkView.h"

class SdkLabel;
class SdkWebView;
struct SdkHttpReply;

// Told of the view's loads; set by the page that owns the view, so it outlives it.
class SdkWebViewDelegate {
public:
    virtual ~SdkWebViewDelegate() = default;
    virtual void webViewDidStartLoad(SdkWebView* webView) { (void)webView; }
    virtual void webViewDidFinishLoad(SdkWebView* webView) { (void)webView; }
    // error.code is the transport's (kSdkHttpUnsupportedUrl for another scheme).
    virtual void webViewDidFailLoadWithError(SdkWebView* webView, const SdkError& error) {
        (void)webView;
        (void)error;
    }
};

enum SdkWebViewState {
    kSdkWebViewIdle = 0,
    kSdkWebViewLoading = 1,
    kSdkWebViewLoaded = 2,
    kSdkWebViewFailed = 3,
    kSdkWebViewDocument = 4, // showing a document given as text
};

// The scroll views' textured background of the payment pages.
constexpr uint32_t kSdkTexturedBackground = 0xFFE6E7EBu;

class SdkWebView : public SdkView {
public:
    explicit SdkWebView(const SdkRect& frame);
    ~SdkWebView() override;
    const char* sdkClassName() const override { return "SdkWebView"; }

    void setDelegate(SdkWebViewDelegate* delegate) { m_pDelegate = delegate; }
    // Fills its parent's bounds when the parent is resized.
    void setResizesWithParent(bool resizes) { m_bResizes = resizes; }
    bool resizesWithParent() const { return m_bResizes; }

    // Starts loading the address (UTF-8); a load under way is abandoned.
    void loadRequest(const std::string& url);
    // Shows an HTML document as text (sdkHtmlDocumentText); nothing is fetched.
    void loadDocument(const std::string& html);

    // The address last loaded or being loaded, after redirects, fragment kept.
    const std::string& currentAddress() const { return m_sAddress; }
    SdkWebViewState state() const { return m_eState; }
    bool isLoading() const { return m_eState == kSdkWebViewLoading; }
    // The last finished load's status, 0 before any.
    int lastStatus() const { return m_nStatus; }
    // The text shown: the document's text, else empty.
    const std::string& documentText() const { return m_sDocument; }
    // The state line drawn under the address.
    std::string stateText() const;
    // Times an address went to the system browser (at most once a view).
    int browserHandOffs() const { return m_nHandOffs; }

    void layoutSubviews() override;

private:
    void fetch(const std::string& url, int redirects, unsigned generation);
    void answered(const SdkHttpReply& reply, const std::string& url, int redirects);
    void fail(int code, const std::string& description);
    void refresh();

    SdkWebViewDelegate* m_pDelegate = nullptr;
    bool m_bResizes = true;
    std::string m_sAddress;
    std::string m_sDocument;
    SdkWebViewState m_eState = kSdkWebViewIdle;
    int m_nStatus = 0;
    int m_nHandOffs = 0;
    std::string m_sFailure;               // the last failure's description, for the state line
    unsigned m_nGeneration = 0;           // a newer load makes older replies stale
    std::shared_ptr<SdkWebView*> m_pSelf; // replies check the view still exists
    SdkLabel* m_pAddressLabel = nullptr;  // a subview
    SdkLabel* m_pStateLabel = nullptr;    // a subview
    SdkLabel* m_pDocumentLabel = nullptr; // a subview
};

// The view of a page that holds a web view: it keeps each web view that resizes
// with its parent at its bounds.
class SdkWebPageView : public SdkView {
public:
    explicit SdkWebPageView(const SdkRect& frame) : SdkView(frame) {}
    void layoutSubviews() override;
};

// A page's view for a web page: white, the size of the window.
SdkWebPageView* sdkMakeWebPageView();

// An HTML document as text: tags and comments dropped, the contents of script
// and style dropped, block elements (p, div, br, li, tr, h1 to h6, table, ul,
// ol) as line breaks, runs of blanks as one, and the five basic character
// entities (&amp; &lt; &gt; &quot; &#39;/&apos;) decoded.
std::string sdkHtmlDocumentText(const std::string& html);

// The address as the web view reports it after following a redirect: the
// Location against the address that answered, with the Location's fragment or,
// when it has none, the fragment of the address before it. Empty when it
// cannot be resolved.
std::string sdkWebViewRedirectTarget(const std::string& from, const std::string& location);
