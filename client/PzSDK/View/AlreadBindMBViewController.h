// The account centre's page for an account that already has a security
// question: the shown account, its protection level and the question. It
// offers no change. Main thread only.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "SdkViewController.h"

class SdkLabel;

class AlreadBindMBViewController : public SdkViewController {
public:
    AlreadBindMBViewController() = default;
    std::string className() const override { return "AlreadBindMBViewController"; }

    // The protection info the centre holds.
    void setInfo(const nlohmann::json& value) { info = value; }
    void back();
    // bySender: the player pressed the close button.
    void quit(bool bySender);

    nlohmann::json info;
    // Outlets, owned by the page's view.
    SdkLabel* name = nullptr;
    SdkLabel* level = nullptr;
    SdkLabel* question = nullptr;

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;
};
