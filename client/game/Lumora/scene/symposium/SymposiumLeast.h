// Least forms of the tournament that the home uses: the current tournament id
// and its begin time (not yet built: 0 unless a test sets them) and the home's
// tournament icon, a clickable copy of project sprite 5001. Main thread only.
#pragma once

#include <cstdint>

#include "CSprite.h"

namespace tessel {

class CProject;

class CSymposiumScene {
public:
    static int32_t getWulinId();
    // Server seconds; counted also under "CSymposiumScene::getBeginTime:<id>".
    static int32_t getBeginTime(int32_t id);
};

// Not yet built: the tournament icon of the home; a clickable sprite.
class CSymposiumHomeIcon : public CSprite {
public:
    static const int kSprite = 5001;
    explicit CSymposiumHomeIcon(CProject* project);
};

} // namespace tessel
