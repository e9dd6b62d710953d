// How a started client's tests read the help pop-up a scene opened: the real
// panel stands on its owner's pop-ups with the page of its tab in a web view
// that nothing launched headless. Main thread only.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Component.h"
#include "FaqPanel.h"
#include "FaqPanelMaker.h"
#include "FaqSettings.h"
#include "WebViewItem.h"
#include "app_native.h"

namespace screentest {

// The panel shows tab on owner's pop-ups with a web view on the tab's page.
inline ::testing::AssertionResult helpPageShown(tessel::IFaqPanel* panel, tessel::Component* owner, int tab) {
    auto* real = dynamic_cast<tessel::FaqPanel*>(panel);
    if (real == nullptr)
        return ::testing::AssertionFailure() << "no help panel, or not the real one";
    if (static_cast<int>(real->getBoundTag()) != tab)
        return ::testing::AssertionFailure()
               << "bound tab " << static_cast<int>(real->getBoundTag()) << ", not " << tab;
    if (owner == nullptr || !owner->hasPopComponent(real))
        return ::testing::AssertionFailure() << "the panel is not on its owner's pop-ups";
    if (real->m_pWebView == nullptr)
        return ::testing::AssertionFailure() << "the panel holds no web view";
    AppWebViewInfo info;
    if (!appWebViewInfo(real->m_pWebView->getKey(), &info))
        return ::testing::AssertionFailure() << "the web view is not in the registry";
    const std::string want = tessel::FaqSettings::helpPageUrl(tab);
    if (info.url != want)
        return ::testing::AssertionFailure() << "the web view loads " << info.url << ", not " << want;
    if (info.opened != 0)
        return ::testing::AssertionFailure() << "the page was launched headless";
    return ::testing::AssertionSuccess();
}

} // namespace screentest
