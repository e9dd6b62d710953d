#include "PzNavigationController.h"

std::shared_ptr<PzNavigationController> PzNavigationController::create(const std::shared_ptr<SdkViewController>& root) {
    std::shared_ptr<PzNavigationController> nav(new PzNavigationController);
    nav->setRootViewController(root);
    return nav;
}

bool PzNavigationController::shouldAutorotate() const {
    std::shared_ptr<SdkViewController> top = topViewController();
    return top != nullptr ? top->shouldAutorotate() : SdkNavigationController::shouldAutorotate();
}

int PzNavigationController::supportedInterfaceOrientations() const {
    std::shared_ptr<SdkViewController> top = topViewController();
    return top != nullptr ? top->supportedInterfaceOrientations()
                          : SdkNavigationController::supportedInterfaceOrientations();
}
