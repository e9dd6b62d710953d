// GNOpenMsg: the feature opening notice, studio scene 294. Not yet built whole:
// its pictures, notice table and entrance animation come later. This least form
// keeps the feature id and its argument as integer values 0 and 1 of the go
// element (layer-1 element 2), whose click calls the owner's go callback, and
// the close element (3) calls its close callback; beyond these two controls it
// is a small box that holds nothing back (no full-view mask). Main thread only.
#pragma once

#include <cstdint>

#include "LeastPopPanel.h"
#include "XAPPNode.h"

namespace tessel {

class CABase;

class GNOpenMsg : public LeastPopPanel {
public:
    static constexpr int kStudioScene = 294;
    static constexpr int kGoElement = 2;
    static constexpr int kCloseElement = 3;

    explicit GNOpenMsg(SceneBase* owner);
    // The owner's handlers of the go and the close element.
    void setCallbacks(SEL_ItemActionCallback go, SEL_ItemActionCallback close);
    using LeastPopPanel::show;
    void show(int featureId, int arg);
    CABase* element(int index);
};

} // namespace tessel
