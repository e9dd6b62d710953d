#include "SdkAlert.h"

#include <utility>
#include <vector>

#include "app_os.h"

namespace SdkAlert_cpp {

// Alerts raised before the screens could show them (the update check answers
// before the first page exists), shown in order once a presenter is set.
constexpr size_t kMaxWaiting = 8;

struct State {
    SdkAlertPresenter* presenter = nullptr;
    std::vector<SdkAlert> waiting;
};

State& state() {
    static State value;
    return value;
}

} // namespace SdkAlert_cpp

void sdkSetAlertPresenter(SdkAlertPresenter* presenter) {
    SdkAlert_cpp::State& s = SdkAlert_cpp::state();
    s.presenter = presenter;
    if (presenter == nullptr)
        return;
    std::vector<SdkAlert> waiting;
    waiting.swap(s.waiting);
    for (const SdkAlert& alert : waiting)
        presenter->present(alert);
}

void sdkShowAlert(const SdkAlert& alert) {
    SdkAlert_cpp::State& s = SdkAlert_cpp::state();
    if (s.presenter != nullptr) {
        s.presenter->present(alert);
        return;
    }
    if (s.waiting.size() >= SdkAlert_cpp::kMaxWaiting) {
        appLog("sdk: alert \"%s\" not kept: %zu alerts wait for the screens already", alert.title.c_str(),
               s.waiting.size());
        return;
    }
    s.waiting.push_back(alert);
}

size_t sdkAlertsWaiting() {
    return SdkAlert_cpp::state().waiting.size();
}

void sdkDropWaitingAlertsForTesting() {
    SdkAlert_cpp::state().waiting.clear();
}
