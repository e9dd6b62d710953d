#include "SdkAlert.h"

#include "app_os.h"

namespace SdkAlert_cpp {

SdkAlertPresenter*& presenter() {
    static SdkAlertPresenter* value = nullptr;
    return value;
}

} // namespace SdkAlert_cpp

void sdkSetAlertPresenter(SdkAlertPresenter* presenter) {
    SdkAlert_cpp::presenter() = presenter;
}

void sdkShowAlert(const SdkAlert& alert) {
    SdkAlertPresenter* presenter = SdkAlert_cpp::presenter();
    if (presenter == nullptr) {
        appLog("sdk: alert \"%s\" not shown: the SDK's screen layer is not made", alert.title.c_str());
        return;
    }
    presenter->present(alert);
}
