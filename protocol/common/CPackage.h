// One decoded room message: its head and its content, which the package owns.
#pragma once

#include "MiniGameClientProto.h"

class CPackage {
public:
    typedef void (*Destroy)(void*);

    // Takes ownership of message; destroy deletes it as the type its head names.
    CPackage(const MiniGameClientProto::TMsgHead& head, void* message, Destroy destroy);
    virtual ~CPackage();
    CPackage(const CPackage&) = delete;
    CPackage& operator=(const CPackage&) = delete;

    MiniGameClientProto::TMsgHead m_stHead;
    void* m_pMessage;  // null for message types without content

private:
    Destroy m_pfnDestroy;
};
