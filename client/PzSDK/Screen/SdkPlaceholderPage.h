// Stands in for an SDK page whose class no maker registered (SdkPageFactory.h;
// the game registers every page it opens, so only tests see one): it shows its
// class name and "no page registered" on a plain page, keeps what it was given, and a tap
// on its close button takes it away (off its navigation stack, or the pop-up
// or modal page it is in).
#pragma once

#include <memory>
#include <string>

#include "SdkPageFactory.h"
#include "SdkViewController.h"

class SdkButton;
class SdkLabel;

class SdkPlaceholderPage : public SdkViewController {
public:
    SdkPlaceholderPage(const std::string& className, const SdkPageArgs& args);
    std::string className() const override { return m_sClassName; }

    const SdkPageArgs& args() const { return m_args; }
    // The lines the page shows.
    std::string shownText() const;
    SdkButton* closeButton() const { return m_pClose; }

    static constexpr const char* kNotRegistered = "no page registered";

protected:
    SdkView* loadView() override;

private:
    void close();

    std::string m_sClassName;
    SdkPageArgs m_args;
    SdkLabel* m_pName = nullptr;
    SdkButton* m_pClose = nullptr;
};
