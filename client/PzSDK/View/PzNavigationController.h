// The navigation controller in which the facade shows the full-screen payment
// centre: whether to rotate and which orientations are supported are the top
// page's answers. They stay answers: the SDK window does not rotate.
#pragma once

#include <memory>
#include <string>

#include "SdkNavigationController.h"

class PzNavigationController : public SdkNavigationController {
public:
    static std::shared_ptr<PzNavigationController> create(const std::shared_ptr<SdkViewController>& root);
    std::string className() const override { return "PzNavigationController"; }

    bool shouldAutorotate() const override;
    int supportedInterfaceOrientations() const override;

protected:
    PzNavigationController() = default;
};
