// Builds the head of an HTTP/1.1 request: method, request URI, version and the
// fields in byte-wise name order. The head is composed again only after a
// change, so an unchanged head is not rebuilt for every request.
#pragma once

#include <map>
#include <string>

namespace tessel {

class CHttpHeadPacker {
public:
    // POST / HTTP/1.1 with Connection, Content-Length 0, Content-Type and an empty Host.
    CHttpHeadPacker();
    virtual ~CHttpHeadPacker();

    // Always true; leaves out untouched when nothing changed since the last head.
    virtual bool compose(std::string& out);
    bool formatHttpHead(std::string& out);

    void setRequestMethod(const char* method);
    void setRequestURI(const std::string& uri);
    void setField(const char* name, std::string value); // always marks the head changed
    void removeField(const char* name);
    void setContentLength(unsigned int n);
    // "bytes=from-to"; to == 0 leaves the range open ("bytes=from-").
    void setRange(unsigned int from, unsigned int to);
    // Drops every field (the initial ones too); method, URI and version stay.
    void clear();

    const std::string& getRequestMethod() const { return m_sMethod; }
    const std::string& getRequestURI() const { return m_sRequestURI; }

private:
    std::string m_sHead;
    std::string m_sMethod;
    std::string m_sRequestURI;
    std::string m_sVersion;
    std::map<std::string, std::string> m_mapFields;
    bool m_bDirty;
};

} // namespace tessel
