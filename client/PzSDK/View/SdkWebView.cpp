// The SDK web view: a loader on the SDK's transport and a view that draws the
// address and the state of its load, or a document's text.
// - Does: http and https only, each redirect followed here (bounded, the
//   fragment kept), start / finish / fail told to the delegate, one hand-off of
//   a page address to the system browser in a window.
// - Does not: render HTML, run scripts, keep cookies, open a file address or
//   hand anything but http and https on.
#include "SdkWebView.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "SdkHttpTransport.h"
#include "SdkLabel.h"
#include "SdkText.h"
#include "app_native.h"
#include "app_os.h"

namespace SdkWebView_cpp {

// A page's own time-out, as a browser would give it.
constexpr long kLoadTimeoutMs = 60000;
// Height of the address line and of the state line, in the units of the view's frame; the state
// line starts one such height below the address.
constexpr float kLineHeight = 18.0f;
constexpr float kMargin = 8.0f;

// Returns the scheme of an address in lower case, or an empty string when it has none. A letter
// must come first and a colon must end the run, so "HTTPS:" gives "https", while "/a:b" and
// "a/b:c" give nothing. The casts to unsigned char matter: the ctype functions are undefined for
// the negative values that UTF-8 bytes can have in a plain char.
std::string lowerScheme(const std::string& url) {
    size_t i = 0;
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0])))
        return "";
    while (i < url.size() &&
           (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        i++;
    if (i >= url.size() || url[i] != ':')
        return "";
    std::string scheme = url.substr(0, i);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

bool isWebAddress(const std::string& url) {
    const std::string scheme = lowerScheme(url);
    return (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0 &&
           url.size() > scheme.size() + 3;
}

// The fragment is cut for the request and for the drawn address, while m_sAddress keeps it.
std::string withoutFragment(const std::string& url) {
    const size_t mark = url.find('#');
    return mark == std::string::npos ? url : url.substr(0, mark);
}

// Removes "." and ".." segments of an absolute path.
std::string removeDotSegments(const std::string& path) {
    // The output is built as "/segment" pieces, so ".." removes everything from the last slash on.
    // "/a/b/../c" grows to "/a/b", shrinks to "/a" and ends as "/a/c". A ".." with nothing left to
    // remove leaves the output empty, so the path cannot climb above the root.
    std::string out;
    size_t start = 1;
    // Equality is allowed so that a path ending in a slash yields one last empty segment, which
    // puts that slash back: "/a/" stays "/a/".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(start, end - start);
        const bool last = end == path.size();
        if (segment == "..") {
            const size_t cut = out.rfind('/');
            out.erase(cut == std::string::npos ? 0 : cut);
            // A final ".." or "." names a directory, so the slash is kept: "/a/b/.." becomes
            // "/a/".
            if (last)
                out += '/';
        } else if (segment == ".") {
            if (last)
                out += '/';
        } else {
            out += '/';
            out += segment;
        }
        start = end + 1;
    }
    return out.empty() ? "/" : out;
}

// Name of the element a tag opens or closes, lower case; closing set when "</".
std::string tagName(const std::string& tag, bool& closing) {
    // Takes the text between the angle brackets. The name ends at the first character that is not
    // a letter or digit, so attributes and the slash of "br/" are ignored, and a doctype gives an
    // empty name that matches no element.
    size_t i = 0;
    closing = false;
    if (i < tag.size() && tag[i] == '/') {
        closing = true;
        i++;
    }
    std::string name;
    while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i++])));
    return name;
}

// Expects the lower-case name from tagName. Opening and closing tags both count as breaks, and
// breakLine merges neighbouring ones.
bool isBlockElement(const std::string& name) {
    static const char* const kBlocks[] = {"p",  "div", "br", "li", "tr", "h1",    "h2", "h3",
                                          "h4", "h5",  "h6", "ul", "ol", "table", "hr"};
    for (const char* block : kBlocks)
        if (name == block)
            return true;
    return false;
}

// Appends a line break unless the text already ends with one (or is empty).
void breakLine(std::string& out) {
    // Blanks before the break are dropped first, otherwise a line ending in a space would hide an
    // existing newline and leave a trailing blank. Repeated breaks never produce an empty line.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (!out.empty() && out.back() != '\n')
        out += '\n';
}

} // namespace SdkWebView_cpp

using namespace SdkWebView_cpp;

// m_pSelf holds a pointer to this view in shared storage. Replies keep a weak reference to that
// storage and look the view up through it, so they never hold the view itself.
SdkWebView::SdkWebView(const SdkRect& frame) : SdkView(frame), m_pSelf(std::make_shared<SdkWebView*>(this)) {
    setBackgroundColor(kSdkTexturedBackground);
    m_pAddressLabel = new SdkLabel();
    m_pAddressLabel->setFontSize(12.0f);
    m_pAddressLabel->setTextColor(0xFF505050u);
    addSubview(m_pAddressLabel);
    m_pStateLabel = new SdkLabel();
    m_pStateLabel->setFontSize(12.0f);
    m_pStateLabel->setTextColor(0xFF808080u);
    addSubview(m_pStateLabel);
    m_pDocumentLabel = new SdkLabel();
    m_pDocumentLabel->setFontSize(14.0f);
    m_pDocumentLabel->setNumberOfLines(0);
    addSubview(m_pDocumentLabel);
    // The labels are created without frames, so they are placed here once; refresh then hides the
    // document label, as the state is still idle.
    layoutSubviews();
    refresh();
}

SdkWebView::~SdkWebView() {
    *m_pSelf = nullptr;
}

// The document label covers the same area as the address and state lines, which is why refresh
// shows either the one or the other two.
void SdkWebView::layoutSubviews() {
    const float w = frame().w - 2 * kMargin;
    m_pAddressLabel->setFrame(SdkRect(kMargin, kMargin, w, kLineHeight));
    m_pStateLabel->setFrame(SdkRect(kMargin, kMargin + kLineHeight, w, kLineHeight));
    m_pDocumentLabel->setFrame(SdkRect(kMargin, kMargin, w, frame().h - 2 * kMargin));
}

std::string SdkWebView::stateText() const {
    switch (m_eState) {
    case kSdkWebViewLoading:
        return u8"正在加载...";
    case kSdkWebViewLoaded:
        // A load that ended with a status outside 200 to 299 still counts as loaded, but the
        // number is shown: 404 reads "已加载 (404)".
        return m_nStatus >= 200 && m_nStatus <= 299 ? u8"已加载" : u8"已加载 (" + std::to_string(m_nStatus) + ")";
    case kSdkWebViewFailed:
        return u8"加载失败: " + m_sFailure;
    default:
        return "";
    }
}

// Brings the labels in line with the members. It must run after each change of state, address,
// failure or document, since the labels are not updated elsewhere.
void SdkWebView::refresh() {
    const bool document = m_eState == kSdkWebViewDocument;
    m_pAddressLabel->setHidden(document);
    m_pStateLabel->setHidden(document);
    m_pDocumentLabel->setHidden(!document);
    m_pAddressLabel->setText(withoutFragment(m_sAddress));
    m_pStateLabel->setText(stateText());
    m_pDocumentLabel->setText(m_sDocument);
}

void SdkWebView::loadRequest(const std::string& url) {
    // Taking a new number makes replies to earlier loads stale. The local copy shows after the
    // delegate call whether this load is still the current one.
    const unsigned generation = ++m_nGeneration;
    m_sDocument.clear();
    m_sFailure.clear();
    m_nStatus = 0;
    m_sAddress = url;
    // State and address are set before the delegate is told, so a delegate that queries the view
    // sees the new load.
    m_eState = kSdkWebViewLoading;
    refresh();
    if (m_pDelegate != nullptr)
        m_pDelegate->webViewDidStartLoad(this);
    if (generation != m_nGeneration)
        return; // the delegate started another load
    if (!isWebAddress(url)) {
        // Never handed to another handler: text from a server must not start one.
        appLog("sdk web view: only http and https addresses load; refused");
        fail(kSdkHttpUnsupportedUrl, "unsupported URL");
        return;
    }
    // Comes after the scheme check, so a refused address neither reaches the browser nor uses up
    // the single hand-off. The counter is not reset by later loads, and redirect targets do not
    // pass through here.
    if (m_nHandOffs == 0 && appNativeViewsInWindow()) {
        m_nHandOffs++;
        appOpenURL(sdkTextToGame(url));
    }
    fetch(url, 0, generation);
}

// The delegate is not told about documents; the state goes straight to kSdkWebViewDocument.
void SdkWebView::loadDocument(const std::string& html) {
    ++m_nGeneration; // a page load under way is dropped
    m_sAddress.clear();
    m_sFailure.clear();
    m_nStatus = 0;
    m_sDocument = sdkHtmlDocumentText(html);
    m_eState = kSdkWebViewDocument;
    refresh();
}

void SdkWebView::fetch(const std::string& url, int redirects, unsigned generation) {
    SdkHttpRequest request;
    request.url = withoutFragment(url);
    request.timeoutMs = kLoadTimeoutMs;
    // The transport must not follow redirects itself: answered checks the scheme of each target,
    // counts the hops and carries the fragment over, which needs every 3xx reply to come back
    // here.
    request.followRedirects = false;
    std::weak_ptr<SdkWebView*> self = m_pSelf;
    sdkHttpSend(std::move(request), [self, url, redirects, generation](const SdkHttpReply& reply) {
        std::shared_ptr<SdkWebView*> alive = self.lock();
        // A reply is dropped when the view is gone or a newer load or document has raised the
        // generation. Without the second test, a slow old reply would overwrite the state of the
        // new page.
        if (!alive || *alive == nullptr || (*alive)->m_nGeneration != generation)
            return;
        (*alive)->answered(reply, url, redirects);
    });
}

// Handles the reply of the current load: a transport error fails it, a redirect fetches again, and
// anything else finishes it.
void SdkWebView::answered(const SdkHttpReply& reply, const std::string& url, int redirects) {
    if (!reply.ok()) {
        fail(reply.error, reply.description);
        return;
    }
    // A 3xx status without a Location, such as 304, is not a redirect and ends the load as
    // finished.
    if (reply.status >= 300 && reply.status <= 399 && !reply.location.empty()) {
        const std::string target = sdkWebViewRedirectTarget(url, reply.location);
        if (!isWebAddress(target)) {
            appLog("sdk web view: a redirect to another scheme is not followed");
            fail(kSdkHttpUnsupportedUrl, "unsupported URL");
            return;
        }
        // The count holds the redirects already followed, starting at 0. Exactly
        // kSdkHttpMaxRedirects are followed and the next one fails, which ends redirect loops.
        if (redirects + 1 > kSdkHttpMaxRedirects) {
            fail(kSdkHttpTooManyRedirects, "too many redirects");
            return;
        }
        m_sAddress = target;
        refresh();
        // The generation stays the same because this is still the same load; the delegate gets no
        // second start call.
        fetch(target, redirects + 1, m_nGeneration);
        return;
    }
    m_nStatus = reply.status;
    m_eState = kSdkWebViewLoaded;
    refresh();
    if (m_pDelegate != nullptr)
        m_pDelegate->webViewDidFinishLoad(this);
}

// The state is set before the delegate is called, so it can already read the failure from the
// view. The description travels in the error's domain field.
void SdkWebView::fail(int code, const std::string& description) {
    m_eState = kSdkWebViewFailed;
    m_sFailure = description;
    refresh();
    if (m_pDelegate != nullptr) {
        SdkError error;
        error.domain = description;
        error.code = code;
        m_pDelegate->webViewDidFailLoadWithError(this, error);
    }
}

void SdkWebPageView::layoutSubviews() {
    for (SdkView* v : subviews()) {
        SdkWebView* web = dynamic_cast<SdkWebView*>(v);
        // Web views that opted out through setResizesWithParent keep their own frame, as do other
        // kinds of subview.
        if (web != nullptr && web->resizesWithParent())
            web->setFrame(bounds());
    }
}

SdkWebPageView* sdkMakeWebPageView() {
    auto* v = new SdkWebPageView(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    v->setBackgroundColor(0xFFFFFFFFu);
    return v;
}

// Resolves by the form of the Location: own scheme, "//host", "#", "?" or a path. From path
// "/a/b?x=1#top", the Location "c?y=2" merges to "/a/c", keeps its own query and takes over the
// fragment, giving "/a/c?y=2#top". An empty result fails isWebAddress in answered.
std::string sdkWebViewRedirectTarget(const std::string& from, const std::string& location) {
    const size_t fromMark = from.find('#');
    const std::string fromFragment = fromMark == std::string::npos ? "" : from.substr(fromMark);
    const std::string base = withoutFragment(from);
    const std::string scheme = lowerScheme(base);
    if (scheme.empty() || base.compare(scheme.size(), 3, "://") != 0)
        return "";
    // The host part ends at the first slash or question mark. An address with neither, or with a
    // query directly after the host, gets the path "/".
    const size_t authorityEnd = base.find_first_of("/?", scheme.size() + 3);
    const std::string origin = base.substr(0, authorityEnd);
    const std::string rest = authorityEnd == std::string::npos ? "/" : base.substr(authorityEnd);
    const std::string path = rest[0] == '/' ? rest.substr(0, rest.find('?')) : "/";

    std::string target;
    if (!lowerScheme(location).empty()) {
        target = location;
    } else if (location.compare(0, 2, "//") == 0) {
        target = scheme + ":" + location;
    } else if (location.empty()) {
        target = base;
    } else if (location[0] == '#') {
        target = base + location;
    } else if (location[0] == '?') {
        target = origin + path + location;
    } else {
        const size_t tail = location.find_first_of("?#");
        const std::string locationPath = location.substr(0, tail);
        const std::string locationTail = tail == std::string::npos ? "" : location.substr(tail);
        // locationPath cannot be empty here, as the branches above took the empty, "#" and "?"
        // cases. A relative path replaces what follows the last slash of the base path.
        const std::string merged =
            locationPath[0] == '/' ? locationPath : path.substr(0, path.rfind('/') + 1) + locationPath;
        target = origin + removeDotSegments(merged) + locationTail;
    }
    if (target.find('#') == std::string::npos)
        target += fromFragment;
    return target;
}

// One pass over the bytes; UTF-8 text is copied unchanged because the characters tested are all
// ASCII.
std::string sdkHtmlDocumentText(const std::string& html) {
    std::string out;
    size_t i = 0;
    bool skipping = false; // inside script or style
    std::string skipEnd;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            // Tested before the general tag search, since a comment may contain ">" itself. An
            // unclosed comment drops the rest of the document.
            if (html.compare(i, 4, "<!--") == 0) {
                const size_t end = html.find("-->", i + 4);
                i = end == std::string::npos ? html.size() : end + 3;
                continue;
            }
            const size_t end = html.find('>', i + 1);
            if (end == std::string::npos)
                break; // an unclosed tag ends the text
            bool closing = false;
            const std::string name = tagName(html.substr(i + 1, end - i - 1), closing);
            i = end + 1;
            if (skipping) {
                // Just the closing tag of the element that started the skipping ends it, so a
                // closing style tag inside a script does not.
                if (closing && name == skipEnd)
                    skipping = false;
                continue;
            }
            if (!closing && (name == "script" || name == "style")) {
                skipping = true;
                skipEnd = name;
            } else if (isBlockElement(name)) {
                breakLine(out);
            }
            continue;
        }
        i++;
        if (skipping)
            continue;
        if (c == '&') {
            // The names are matched after the ampersand, with their semicolon and in lower case. A
            // decoded character is not read again, so a doubly escaped entity is undone by one
            // level. An unknown entity keeps its ampersand and appears as written.
            static const std::pair<const char*, char> kEntities[] = {{"amp;", '&'},  {"lt;", '<'},   {"gt;", '>'},
                                                                     {"quot;", '"'}, {"#39;", '\''}, {"apos;", '\''}};
            bool decoded = false;
            for (const auto& entity : kEntities) {
                const size_t n = std::strlen(entity.first);
                if (html.compare(i, n, entity.first) == 0) {
                    out += entity.second;
                    i += n;
                    decoded = true;
                    break;
                }
            }
            if (!decoded)
                out += '&';
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A run of blanks becomes one space, and blanks at the start of the text or of a line
            // are dropped.
            if (!out.empty() && out.back() != ' ' && out.back() != '\n')
                out += ' ';
            continue;
        }
        out += c;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n'))
        out.pop_back();
    return out;
}
