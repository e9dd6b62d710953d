// CHttpTransfer: one polled keep-alive HTTP/1.1 client connection. The owner
// (in practice the main thread) sets the URL, connects, hands over one request
// body at a time and pumps handle() every tick; handle() connects once the
// host is known, sends the POST, feeds the reply to the head parser and
// collects the body (decoding a chunked one as it comes, up to 16 MB; a head
// over 64 KB refuses the reply the same way).
// clearOnce() readies the same
// connection for the next request. Nothing here blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CHttpHeadPacker.h"
#include "CHttpHeadUnPacker.h"
#include "HttpChunked.h"

namespace tessel {

class CNetTransfer;
struct TDnsJob;

class CHttpTransfer {
public:
    enum EError {
        HTTP_ERR_NONE = 0,
        HTTP_ERR_DNS = 1,     // the host lookup failed
        HTTP_ERR_TIMEOUT = 2, // idle connection older than 120000 ms since its last connect()
    };

    // The largest reply body taken in, as received (16 MB); a larger one is
    // dropped whole and reported by isBodyOverLimit().
    static const int kMaxReplyBody = 16 * 1024 * 1024;

    CHttpTransfer();
    virtual ~CHttpTransfer();

    bool setURL(const char* url); // false when the URL has no path
    void setHostPort(int port);   // the Host field follows at the next clearOnce()
    void connect();
    bool isNotConnect();
    bool isConnected();
    // A connection asked for went down: refused, unreachable, reset or closed
    // by the peer. False while a host lookup or its connect is pending and while
    // received bytes wait to be read. code: the socket error, 0 when none.
    bool connectionLost(int& code);
    // The request body given to send() has not yet gone to the socket.
    bool hasUnsentRequest() const { return !m_vSendData.empty(); }
    // Keeps a copy of the body for handle(); 0 for an empty body or when a body
    // is already waiting.
    virtual int send(const char* data, int len);
    int sendData(const char* data, int len); // head and body now; 0 when not connected
    bool error(EError& e);
    int recvContentData(char* dst, int len); // copies from the body's start, removing nothing
    // The body so far; of a chunked reply, the data of the chunks decoded so far.
    int getReceivedContentDataLen();
    // The reply is all here: its Content-Length reached, or its last chunk decoded.
    bool isBodyComplete();
    // The reply is too large to take: its body passed kMaxReplyBody, or its head
    // CHttpHeadUnPacker::kMaxHead without ending. Nothing more of it is kept.
    bool isBodyOverLimit();
    CHttpHeadUnPacker* getHttpHeadUnPacker() { return &m_stHeadUnPacker; }
    void clearOnce();
    void handle();
    virtual void OnRecvContentData(const char* data, int len);

private:
    class CHttpHeadUnPackerAdapter : public CHttpHeadUnPackerObserver {
    public:
        explicit CHttpHeadUnPackerAdapter(CHttpTransfer& owner) : m_owner(owner) {}
        void notifyContentData(const char* data, int len) override { m_owner.OnRecvContentData(data, len); }

    private:
        CHttpTransfer& m_owner;
    };

    CHttpTransfer(const CHttpTransfer&) = delete;
    CHttpTransfer& operator=(const CHttpTransfer&) = delete;
    void initHead();
    bool isChunked(); // the reply's last transfer coding is "chunked"

    CNetTransfer* m_pNetTransfer;
    std::string m_sHost;
    CHttpHeadUnPackerAdapter m_stUnPackerAdapter;
    CHttpHeadUnPacker m_stHeadUnPacker;
    CHttpHeadPacker m_stHeadPacker;
    int m_nHostPort;
    std::string m_sURL;
    std::string m_sPath;
    std::vector<char> m_vContentData;
    std::vector<char> m_vSendData;
    TDnsJob* m_pDnsJob;
    bool m_bDnsConnectIssued;
    bool m_bConnectIssued = false; // the socket was told to connect at least once
    int64_t m_llConnectTime;
    HttpChunkedDecoder m_stChunked;
    int64_t m_llBodyTaken = 0; // body bytes received for this reply, before decoding
    bool m_bOverLimit = false;
    // A request was handed to send() since the last clearOnce(): the connection's
    // age no longer fails it, so the queue never sends it twice.
    bool m_bRequestOutstanding = false;
};

} // namespace tessel
