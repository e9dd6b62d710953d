// A page: a view made on first use (loadView, then viewDidLoad), a title, its
// navigation controller when it is on one, and modal presentation of another
// page over it. Pages are shared: the layer, a navigation stack and a delayed
// call each hold one, so a page lives until the last of them lets go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "SdkView.h"

class SdkNavigationController;

// Interface orientations, as bits.
enum SdkOrientationMask {
    kSdkOrientationPortrait = 1 << 1,
    kSdkOrientationPortraitUpsideDown = 1 << 2,
    kSdkOrientationLandscapeLeft = 1 << 4,
    kSdkOrientationLandscapeRight = 1 << 3,
    kSdkOrientationLandscape = kSdkOrientationLandscapeLeft | kSdkOrientationLandscapeRight,
    kSdkOrientationAll = kSdkOrientationPortrait | kSdkOrientationPortraitUpsideDown | kSdkOrientationLandscape,
};

// Interface orientations, as values (the mask's bit numbers).
enum SdkInterfaceOrientation {
    kSdkInterfaceOrientationPortrait = 1,
    kSdkInterfaceOrientationPortraitUpsideDown = 2,
    kSdkInterfaceOrientationLandscapeRight = 3,
    kSdkInterfaceOrientationLandscapeLeft = 4,
};

class SdkViewController : public std::enable_shared_from_this<SdkViewController> {
public:
    SdkViewController();
    virtual ~SdkViewController();
    SdkViewController(const SdkViewController&) = delete;
    SdkViewController& operator=(const SdkViewController&) = delete;

    // The page's class name, by which the factory makes it and tests find it.
    virtual std::string className() const { return "SdkViewController"; }

    // Made on first call; the page owns it.
    SdkView* view();
    bool isViewLoaded() const { return m_pView != nullptr; }

    // A page on a stack with a bar shows it there.
    void setTitle(const std::string& utf8);
    const std::string& title() const { return m_sTitle; }

    // The navigation controller whose stack holds this page, or null.
    SdkNavigationController* navigationController() const;

    // Presents page modally over this one (full window); animated slides it up.
    void presentViewController(const std::shared_ptr<SdkViewController>& page, bool animated,
                               std::function<void()> completion = nullptr);
    // Dismisses the page this one presents, or this page when it is presented.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr);
    std::shared_ptr<SdkViewController> presentedViewController() const { return m_pPresented; }
    SdkViewController* presentingViewController() const { return m_pPresenting; }

    // Rotation answers; the window does not rotate.
    virtual bool shouldAutorotate() const { return true; }
    virtual int supportedInterfaceOrientations() const { return kSdkOrientationLandscape; }

    // Called when the page's view goes on or off the screen.
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }

protected:
    // Makes the view: the base a plain white one the size of the window.
    virtual SdkView* loadView();
    virtual void viewDidLoad() {}

private:
    friend class SdkNavigationController;
    friend class SdkScreen;
    SdkView* m_pView = nullptr; // owned
    std::string m_sTitle;
    std::weak_ptr<SdkViewController> m_pNavigation;
    std::shared_ptr<SdkViewController> m_pPresented;
    SdkViewController* m_pPresenting = nullptr;
};
