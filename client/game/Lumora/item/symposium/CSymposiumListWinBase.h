// CSymposiumListWinBase: what a fight row knows of the window that holds it.
// The row reports a click on its fight button here; the window builds the
// report request and hands it to the main window. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class Component;

class CSymposiumListWinBase : public StudioWindow {
public:
    // row is the clicked fight row; it reports only a fought match.
    virtual void showFightItemAction(Component* row) = 0;
};

} // namespace tessel
