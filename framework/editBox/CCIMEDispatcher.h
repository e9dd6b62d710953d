// The input-method dispatcher: the list of input-method delegates (every edit
// box is one) and the one that holds the input method, if any. Shared, made on
// first use, freed at exit. Main thread only.
#pragma once

#include <list>

namespace tessel {

class CCIMEDelegate;

class CCIMEDispatcher {
public:
    static CCIMEDispatcher* sharedDispatcher();

    // Null and already-listed delegates are ignored; a new one goes to the front.
    void addDelegate(CCIMEDelegate* d);
    // Null and unlisted delegates are ignored; a holder that leaves frees the method.
    void removeDelegate(CCIMEDelegate* d);
    // d takes the input method when it is listed, agrees to attach, and the
    // current holder (if any) agrees to detach.
    bool attachDelegateWithIME(CCIMEDelegate* d);
    // True only when d holds the method and agrees to let go.
    bool detachDelegateWithIME(CCIMEDelegate* d);

    CCIMEDelegate* getHolder() const { return m_pHolder; }
    bool hasDelegate(CCIMEDelegate* d) const;

private:
    CCIMEDispatcher() = default;

    std::list<CCIMEDelegate*> m_delegates;
    CCIMEDelegate* m_pHolder = nullptr;
};

} // namespace tessel
