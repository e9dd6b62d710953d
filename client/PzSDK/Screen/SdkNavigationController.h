// A stack of pages shown one at a time: push, pop, pop to the root, each
// animated (a slide) or not. Its bar is hidden, or shows the top page's title
// with a left button (back, when there is a page to go back to, or the page's
// own) and an optional right button.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SdkViewController.h"

class SdkButton;
class SdkLabel;

struct SdkBarButton {
    SdkBarButton() = default;
    SdkBarButton(std::string title_, std::function<void()> action_)
        : title(std::move(title_)), action(std::move(action_)) {}
    // A picture button of that size.
    static SdkBarButton picture(const std::string& image, const std::string& highlighted, float width, float height,
                                std::function<void()> action) {
        SdkBarButton b("", std::move(action));
        b.image = image;
        b.highlightedImage = highlighted;
        b.width = width;
        b.height = height;
        return b;
    }

    std::string title;
    std::function<void()> action;
    // A picture button in place of the title: the bundle images of the normal
    // and highlighted states and its size in points, centred on the bar's height.
    std::string image;
    std::string highlightedImage;
    float width = 0;
    float height = 0;
};

class SdkNavigationController : public SdkViewController {
public:
    static constexpr float kBarHeight = 44.0f;
    static constexpr float kSlideSeconds = 0.3f;

    // Make with create(): a stack needs its own shared pointer for its pages.
    static std::shared_ptr<SdkNavigationController> create(const std::shared_ptr<SdkViewController>& root);
    ~SdkNavigationController() override;
    std::string className() const override { return "SdkNavigationController"; }

    void pushViewController(const std::shared_ptr<SdkViewController>& page, bool animated);
    // The popped page, or null at the root.
    std::shared_ptr<SdkViewController> popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);
    const std::vector<std::shared_ptr<SdkViewController>>& viewControllers() const { return m_vStack; }
    std::shared_ptr<SdkViewController> topViewController() const;
    // The stack's class names, root first.
    std::vector<std::string> stackClassNames() const;
    // Whether the last change slid (animated) or not.
    bool lastChangeAnimated() const { return m_bLastAnimated; }

    void setNavigationBarHidden(bool hidden);
    bool isNavigationBarHidden() const { return m_bBarHidden; }
    // For the top page; an empty title shows the default (a back arrow when
    // there is a page under it, none at the root).
    void setLeftBarButton(const SdkBarButton& button);
    void setRightBarButton(const SdkBarButton& button);
    SdkLabel* barTitleLabel() const { return m_pBarTitle; }
    SdkButton* barLeftButton() const { return m_pBarLeft; }
    SdkButton* barRightButton() const { return m_pBarRight; }

    // Shows the top page's title and buttons again (its title changed).
    void refreshBar();
    // Sizes the controller's view; its pages fill it below the bar.
    void setViewFrame(const SdkRect& frame);

protected:
    SdkNavigationController();
    // For create() and the subclasses' own: the first page of the stack.
    void setRootViewController(const std::shared_ptr<SdkViewController>& root);
    SdkView* loadView() override;

private:
    void show(const std::shared_ptr<SdkViewController>& leaving, bool animated, bool forward);
    void dressBarButton(SdkButton* button, const SdkBarButton& item, const std::string& title, float x);
    SdkRect pageFrame() const;

    std::vector<std::shared_ptr<SdkViewController>> m_vStack;
    std::vector<SdkBarButton> m_vLeft, m_vRight; // per stack level
    bool m_bBarHidden = false;
    bool m_bLastAnimated = false;
    SdkView* m_pContent = nullptr;
    SdkView* m_pBar = nullptr;
    SdkLabel* m_pBarTitle = nullptr;
    SdkButton* m_pBarLeft = nullptr;
    SdkButton* m_pBarRight = nullptr;
};
