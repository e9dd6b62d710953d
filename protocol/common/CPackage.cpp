/*
 * Deletes the content through the callback, which is skipped when either pointer is null.
 */
#include "CPackage.h"

CPackage::CPackage(const MiniGameClientProto::TMsgHead& head, void* message, Destroy destroy)
    : m_stHead(head), m_pMessage(message), m_pfnDestroy(destroy) {}

CPackage::~CPackage() {
    if (m_pMessage && m_pfnDestroy)
        m_pfnDestroy(m_pMessage);
}
