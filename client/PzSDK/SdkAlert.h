// The SDK's alerts: a title, a message, buttons by index (the cancel button, when
// there is one, first) and a tag, answered through the delegate with the index
// of the button taken. The SDK's screen layer presents them; an alert raised
// before it is set waits for it (a few at most). Main thread.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SdkAlertDelegate {
public:
    virtual void alertClickedButtonAtIndex(int tag, int buttonIndex) = 0;

protected:
    ~SdkAlertDelegate() = default;
};

struct SdkAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    int tag = 0;
    SdkAlertDelegate* delegate = nullptr; // null: the alert only informs
};

class SdkAlertPresenter {
public:
    virtual ~SdkAlertPresenter() = default;
    virtual void present(const SdkAlert& alert) = 0;
};

// The presenter the alerts go to, which first takes the alerts waiting; null
// removes it. The caller keeps it alive.
void sdkSetAlertPresenter(SdkAlertPresenter* presenter);
void sdkShowAlert(const SdkAlert& alert);
// Alerts waiting for a presenter.
size_t sdkAlertsWaiting();
void sdkDropWaitingAlertsForTesting();
