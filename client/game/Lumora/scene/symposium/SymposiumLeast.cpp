/*
 * Builds a clickable sprite as a copy of one in the studio project, and logs when the project or
 * sprite is missing.
 */
#include "SymposiumLeast.h"

#include "CProject.h"
#include "StudioFormat.h"
#include "app_os.h"

namespace tessel {

CSymposiumHomeIcon::CSymposiumHomeIcon(CProject* project) : CSprite(nullptr) {
    CABase* source = project != nullptr ? project->GetObject(kSprite, TYPE_SPRITE) : nullptr;
    if (source != nullptr)
        CopyFrom(source);
    else
        appLog("CSymposiumHomeIcon: the studio project has no sprite %d", kSprite);
    // Set after the copy, on both paths.
    Component::m_bClickable = true;
}

} // namespace tessel
