// Parses the head of an HTTP/1.1 reply as its bytes arrive in any pieces:
// keeps bytes until the blank line that ends the head, reads the status line
// and the fields, and hands every body byte, once and in order, to the observer.
// A head longer than kMaxHead is refused: its bytes are dropped, and nothing
// more of that reply is kept or passed on.
#pragma once

#include <map>
#include <string>

namespace tessel {

class CHttpHeadUnPackerObserver {
public:
    virtual ~CHttpHeadUnPackerObserver() {}
    virtual void notifyContentData(const char* data, int len) = 0;
};

class CHttpHeadUnPacker {
public:
    // The longest head taken in, blank line included (64 KiB).
    static const int kMaxHead = 64 * 1024;

    explicit CHttpHeadUnPacker(CHttpHeadUnPackerObserver& observer);
    virtual ~CHttpHeadUnPacker();

    void input(const char* data, int len);
    // Parses one complete head; true when it reached the blank line.
    bool parseHttpHeadBuffer(const char* head, int len);

    std::string getStatusCode() const { return m_sStatusCode; }
    const std::string& getReason() const { return m_sReason; }
    // Field names match without regard to case; null when absent.
    const char* getField(const char* name) const;
    // Leading decimal digits of Content-Length; 0 when absent, malformed or too large.
    int getContentLength() const;
    bool hasHeaderParsed() const { return m_bHeaderParsed; }
    // The head passed kMaxHead without its end: the reply is not usable.
    bool isHeadOverLimit() const { return m_bHeadOverLimit; }
    void clear();

private:
    // Field names are case-insensitive (RFC 9110), so a server's "content-length" counts.
    struct NoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    CHttpHeadUnPackerObserver* m_pObserver;
    std::string m_sVersion;
    std::string m_sStatusCode;
    std::string m_sReason;
    std::map<std::string, std::string, NoCaseLess> m_mapFields;
    std::string m_sPending;
    bool m_bHeaderParsed;
    bool m_bHeadOverLimit = false;
};

} // namespace tessel
