/*
 * Passes the owner's calls to one reference-counted CNetTransferImp, which the worker threads
 * share and which can therefore outlive this handle.
 */
#include "CNetTransfer.h"

#include "CNetTransferImp.h"

namespace tessel {

CNetTransfer::CNetTransfer(eProtocolType protocol) : m_pImp(new CNetTransferImp(protocol)) {}

CNetTransfer::~CNetTransfer() {
    // Stops the workers before this handle's reference goes; whoever releases last deletes the
    // object.
    m_pImp->close();
    m_pImp->release();
}

void CNetTransfer::connect(unsigned int ip, unsigned short port) {
    m_nIP = ip;
    m_nPort = port;
    m_pImp->connect(ip, port);
}

int CNetTransfer::send(const void* data, int len) {
    m_pImp->send(data, len);
    return len;
}

int CNetTransfer::recv(void* buf, int len) { return m_pImp->getData(buf, len, true); }

int CNetTransfer::available() { return m_pImp->available(); }

// Without an error, code is left untouched.
bool CNetTransfer::error(int& code) {
    int e = m_pImp->getError();
    if (e == NET_ERR_NONE) return false;
    code = e;
    return true;
}

// Also true again after a failed or lost connection.
bool CNetTransfer::isNotConnect() { return m_pImp->getState() == NET_STATE_IDLE; }

bool CNetTransfer::isConnected() { return m_pImp->getState() == NET_STATE_CONNECTED; }

bool CNetTransfer::isServerClosed() { return m_pImp->isServerClosed(); }

}  // namespace tessel
