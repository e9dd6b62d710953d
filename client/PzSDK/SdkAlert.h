// The SDK's alerts: a title, a message, buttons by index (the cancel button, when
// there is one, first) and a tag, answered through the delegate with the index
// of the button taken. The SDK's screen layer presents them; until it is set, an
// alert is logged and dropped. Main thread.
#pragma once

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

// The presenter the alerts go to; null removes it. The caller keeps it alive.
void sdkSetAlertPresenter(SdkAlertPresenter* presenter);
void sdkShowAlert(const SdkAlert& alert);
