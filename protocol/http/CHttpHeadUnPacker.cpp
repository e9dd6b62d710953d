#include "CHttpHeadUnPacker.h"

#include <strings.h>

#include <climits>
#include <cstring>

namespace tessel {

namespace {

const char kHeadEnd[] = "\r\n\r\n";

// Offset of needle in [data, data + len), or -1.
int findIn(const char* data, int len, const char* needle, int from = 0) {
    int n = static_cast<int>(strlen(needle));
    for (int i = from; i + n <= len; ++i) {
        if (memcmp(data + i, needle, n) == 0)
            return i;
    }
    return -1;
}

} // namespace

bool CHttpHeadUnPacker::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

CHttpHeadUnPacker::CHttpHeadUnPacker(CHttpHeadUnPackerObserver& observer)
    : m_pObserver(&observer), m_bHeaderParsed(false) {}

CHttpHeadUnPacker::~CHttpHeadUnPacker() {}

void CHttpHeadUnPacker::input(const char* data, int len) {
    if (!data || len < 0 || m_bHeadOverLimit)
        return;
    if (m_bHeaderParsed) {
        m_pObserver->notifyContentData(data, len);
        return;
    }
    // Only the new piece and the 3 bytes before it can hold a terminator not yet
    // seen, so each byte is searched once however the head is cut.
    const int kept = static_cast<int>(m_sPending.size());
    const int from = kept > 3 ? kept - 3 : 0;
    const char* head = data;
    int headLen = len;
    if (kept > 0) {
        m_sPending.append(data, len);
        head = m_sPending.data();
        headLen = static_cast<int>(m_sPending.size());
    }
    int p = findIn(head, headLen, kHeadEnd, from);
    if ((p < 0 && headLen > kMaxHead) || (p >= 0 && p + 4 > kMaxHead)) {
        // A peer that never ends its head would otherwise cost memory without bound.
        m_bHeadOverLimit = true;
        std::string().swap(m_sPending);
        return;
    }
    if (p < 0) {
        if (kept == 0)
            m_sPending.append(data, len);
        return;
    }
    m_bHeaderParsed = true;
    if (kept == 0) {
        parseHttpHeadBuffer(data, p + 4);
        m_pObserver->notifyContentData(data + p + 4, len - (p + 4));
        return;
    }
    std::string all;
    all.swap(m_sPending);
    parseHttpHeadBuffer(all.data(), p + 4);
    m_pObserver->notifyContentData(all.data() + p + 4, static_cast<int>(all.size()) - (p + 4));
}

bool CHttpHeadUnPacker::parseHttpHeadBuffer(const char* head, int len) {
    if (!head)
        return false;
    int end = findIn(head, len, kHeadEnd);
    if (end < 0)
        return false;
    int headLen = end + 4; // every search below stays within the head

    // The status line's words are looked for in the status line only, so a
    // missing space is not taken from a field line below it.
    int eol = findIn(head, headLen, "\r\n");
    int sp1 = findIn(head, eol, " ");
    if (sp1 < 0)
        return false;
    int sp2 = findIn(head, eol, " ", sp1 + 1);
    if (sp2 < 0)
        return false;
    m_sVersion.assign(head, sp1);
    m_sStatusCode.assign(head + sp1 + 1, sp2 - sp1 - 1);
    m_sReason.assign(head + sp2 + 1, eol - sp2 - 1);

    int pos = eol + 2;
    for (;;) {
        int lineEnd = findIn(head, headLen, "\r\n", pos);
        if (lineEnd < 0)
            return false;
        if (lineEnd == pos)
            return true; // the blank line ending the head
        int colon = findIn(head, lineEnd, ": ", pos);
        if (colon < 0)
            return false;
        std::string name(head + pos, colon - pos);
        std::string value(head + colon + 2, lineEnd - colon - 2);
        m_mapFields.emplace(name, value); // a repeated field keeps its first value
        pos = lineEnd + 2;
    }
}

const char* CHttpHeadUnPacker::getField(const char* name) const {
    if (!name)
        return nullptr;
    auto it = m_mapFields.find(name);
    return it == m_mapFields.end() ? nullptr : it->second.c_str();
}

int CHttpHeadUnPacker::getContentLength() const {
    const char* v = getField("Content-Length");
    if (!v)
        return 0;
    while (*v == ' ' || *v == '\t')
        ++v;
    long long n = 0;
    for (; *v >= '0' && *v <= '9'; ++v) {
        n = n * 10 + (*v - '0');
        if (n > INT_MAX)
            return 0;
    }
    return static_cast<int>(n);
}

void CHttpHeadUnPacker::clear() {
    m_sVersion.clear();
    m_sStatusCode.clear();
    m_sReason.clear();
    m_mapFields.clear();
    m_sPending.clear();
    m_bHeaderParsed = false;
    m_bHeadOverLimit = false;
}

} // namespace tessel
