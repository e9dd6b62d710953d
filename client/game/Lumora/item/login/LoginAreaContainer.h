// LoginAreaContainer: one row of the server list, a private copy of studio
// scene 5 of its owner's project holding three zone cells on layout bases 0, 1
// and 2, hidden until bound. The cells report their taps to the owner window.
// Main thread only.
#pragma once

#include <vector>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class LoginAreaItem;

class LoginAreaContainer : public StudioWindow {
public:
    static const int kStudioScene = 5;
    static const int kCellsPerRow = 3;

    explicit LoginAreaContainer(StudioWindow* owner);
    ~LoginAreaContainer() override;

    // The three cells, owned.
    void initItem();
    // Zone i goes to cell i for i below both 3 and the zone count; those cells show.
    void bindData(const std::vector<ORVL::TServerCF>& servers);

    StudioWindow* m_pOwner;
    std::vector<LoginAreaItem*> m_vItems;
};

} // namespace tessel
