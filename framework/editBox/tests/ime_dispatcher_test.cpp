// Which input-method delegate holds the input method.
#include <gtest/gtest.h>

#include "CCEditBox.h"
#include "CCIMEDelegate.h"
#include "CCIMEDispatcher.h"

using tessel::CCIMEDelegate;
using tessel::CCIMEDispatcher;

namespace {

// A delegate whose two answers a test can set and whose notices are counted. It needs no
// registration of its own: the base class lists it when it is constructed.
struct Client : CCIMEDelegate {
    bool canAttach = true;
    bool canDetach = true;
    int attached = 0;
    int detached = 0;
    bool canAttachWithIME() override { return canAttach; }
    bool canDetachWithIME() override { return canDetach; }
    void didAttachWithIME() override { attached++; }
    void didDetachWithIME() override { detached++; }
};

// The dispatcher is shared by the tests in this process. They do not disturb one another because
// their clients are local, and a destroyed client is unlisted and gives up the input method.
CCIMEDispatcher* dispatcher() {
    return CCIMEDispatcher::sharedDispatcher();
}

TEST(IMEDispatcher, DelegatesAreListedForTheirLifetime) {
    CCIMEDelegate* seen = nullptr;
    {
        Client a;
        // Only the address is kept beyond the scope, to ask whether it is still listed; it is not
        // followed.
        seen = &a;
        EXPECT_TRUE(dispatcher()->hasDelegate(&a));
        dispatcher()->addDelegate(&a); // twice: still one entry
        dispatcher()->removeDelegate(&a);
        EXPECT_FALSE(dispatcher()->hasDelegate(&a));
        dispatcher()->removeDelegate(&a); // unlisted: ignored
        // Listed again because an unlisted delegate cannot attach; the client then dies while it
        // holds the input method.
        dispatcher()->addDelegate(&a);
        ASSERT_TRUE(a.attachWithIME());
    }
    EXPECT_FALSE(dispatcher()->hasDelegate(seen));
    EXPECT_EQ(nullptr, dispatcher()->getHolder()) << "a destroyed holder frees the input method";
    dispatcher()->addDelegate(nullptr);
    dispatcher()->removeDelegate(nullptr);
    EXPECT_FALSE(dispatcher()->attachDelegateWithIME(nullptr));
    EXPECT_FALSE(dispatcher()->detachDelegateWithIME(nullptr));
}

TEST(IMEDispatcher, AttachNeedsBothAgreements) {
    Client a, b;
    a.canAttach = false;
    EXPECT_FALSE(a.attachWithIME()) << "no holder, but a refuses";
    EXPECT_EQ(nullptr, dispatcher()->getHolder());

    a.canAttach = true;
    EXPECT_TRUE(a.attachWithIME());
    EXPECT_EQ(&a, dispatcher()->getHolder());
    EXPECT_EQ(1, a.attached);

    a.canDetach = false;
    EXPECT_FALSE(b.attachWithIME()) << "the holder refuses to let go";
    EXPECT_EQ(&a, dispatcher()->getHolder());
    a.canDetach = true;
    b.canAttach = false;
    EXPECT_FALSE(b.attachWithIME()) << "the newcomer refuses";
    // The newcomer's refusal must be known before the holder is told to let go, otherwise nobody
    // would hold the input method after a failed attach.
    EXPECT_EQ(0, a.detached);

    b.canAttach = true;
    EXPECT_TRUE(b.attachWithIME());
    EXPECT_EQ(&b, dispatcher()->getHolder());
    EXPECT_EQ(1, a.detached);
    EXPECT_EQ(1, b.attached);

    // Unlisting the holder also frees the input method.
    dispatcher()->removeDelegate(&b);
    EXPECT_EQ(nullptr, dispatcher()->getHolder());
    EXPECT_FALSE(b.attachWithIME()) << "unlisted delegates cannot attach";
}

TEST(IMEDispatcher, DetachOnlyByAWillingHolder) {
    Client a, b;
    ASSERT_TRUE(a.attachWithIME());
    EXPECT_FALSE(b.detachWithIME()) << "not the holder";
    a.canDetach = false;
    EXPECT_FALSE(a.detachWithIME());
    EXPECT_EQ(&a, dispatcher()->getHolder());
    a.canDetach = true;
    EXPECT_TRUE(a.detachWithIME());
    EXPECT_EQ(nullptr, dispatcher()->getHolder());
    EXPECT_EQ(1, a.detached);
    // After the detach there is no holder, so a second one fails.
    EXPECT_FALSE(a.detachWithIME());
}

// The box is listed like other delegates but refuses to attach; its text comes from the prompt.
TEST(IMEDispatcher, AnEditBoxNeverHoldsTheInputMethod) {
    tessel::CCEditBox* box = tessel::CCEditBox::create(tessel::osize(200, 30), 20);
    EXPECT_TRUE(dispatcher()->hasDelegate(box));
    EXPECT_FALSE(box->attachWithIME());
    EXPECT_FALSE(box->detachWithIME());
    delete box;
}

} // namespace
