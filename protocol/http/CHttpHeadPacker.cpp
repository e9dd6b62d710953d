#include "CHttpHeadPacker.h"

#include <cstdio>

namespace tessel {

CHttpHeadPacker::CHttpHeadPacker() : m_sMethod("POST"), m_sRequestURI("/"), m_sVersion("HTTP/1.1"), m_bDirty(true) {
    m_mapFields["Content-Type"] = "*/*";
    m_mapFields["Connection"] = "Keep-Alive";
    m_mapFields["Content-Length"] = "0";
    m_mapFields["Host"] = "";
}

CHttpHeadPacker::~CHttpHeadPacker() {}

bool CHttpHeadPacker::compose(std::string& out) {
    return formatHttpHead(out);
}

bool CHttpHeadPacker::formatHttpHead(std::string& out) {
    if (!m_bDirty)
        return true;
    std::string head;
    head.append(m_sMethod).append(" ").append(m_sRequestURI).append(" ").append(m_sVersion).append("\r\n");
    for (const auto& f : m_mapFields)
        head.append(f.first).append(": ").append(f.second).append("\r\n");
    head.append("\r\n");
    m_sHead = head;
    out = m_sHead;
    m_bDirty = false;
    return true;
}

void CHttpHeadPacker::setRequestMethod(const char* method) {
    if (!method || m_sMethod == method)
        return;
    m_sMethod = method;
    m_bDirty = true;
}

void CHttpHeadPacker::setRequestURI(const std::string& uri) {
    if (m_sRequestURI == uri)
        return;
    m_sRequestURI = uri;
    m_bDirty = true;
}

void CHttpHeadPacker::setField(const char* name, std::string value) {
    if (!name)
        return;
    m_mapFields[name] = std::move(value);
    m_bDirty = true;
}

void CHttpHeadPacker::removeField(const char* name) {
    if (name && m_mapFields.erase(name) > 0)
        m_bDirty = true;
}

void CHttpHeadPacker::setContentLength(unsigned int n) {
    // Unsigned, so lengths and offsets past 2 GiB are not written as negative numbers.
    char buf[16];
    snprintf(buf, sizeof(buf), "%u", n);
    setField("Content-Length", buf);
}

void CHttpHeadPacker::setRange(unsigned int from, unsigned int to) {
    char buf[40];
    if (to != 0) {
        snprintf(buf, sizeof(buf), "bytes=%u-%u", from, to);
    } else {
        snprintf(buf, sizeof(buf), "bytes=%u-", from);
    }
    setField("Range", buf);
}

void CHttpHeadPacker::clear() {
    m_mapFields.clear();
    m_bDirty = false;
}

} // namespace tessel
