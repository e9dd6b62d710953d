/*
 * Stores a single replaceable factory function and routes help pop-up requests through it; a null
 * pointer selects LeastFaqPanel, so makeFaqPanel works before any registration.
 */
#include "FaqPanelMaker.h"

#include "ShellPanels.h"

namespace tessel {

namespace faqpanelmaker {
FaqPanelMaker s_maker = nullptr;
}

void setFaqPanelMaker(FaqPanelMaker maker) {
    faqpanelmaker::s_maker = maker;
}

FaqPanelMaker getFaqPanelMaker() {
    return faqpanelmaker::s_maker;
}

IFaqPanel* makeFaqPanel(SceneBase* owner) {
    if (faqpanelmaker::s_maker != nullptr)
        return faqpanelmaker::s_maker(owner);
    return new LeastFaqPanel(owner);
}

} // namespace tessel
