// The least form of the home's tournament icon: a clickable copy of project
// sprite 5001. Main thread only.
#pragma once

#include "CSprite.h"

namespace tessel {

class CProject;

// Not yet built: the tournament icon of the home; a clickable sprite.
class CSymposiumHomeIcon : public CSprite {
public:
    static const int kSprite = 5001;
    explicit CSymposiumHomeIcon(CProject* project);
};

} // namespace tessel
