#include "SymposiumLeast.h"

#include "CSymposiumScene.h"

#include <string>

#include "CProject.h"
#include "LeastForms.h"
#include "StudioFormat.h"
#include "app_os.h"

namespace tessel {

// Least clock until the real one lands beside it; answers only what a test sets.
int32_t CSymposiumScene::getWulinId() {
    return LeastCheck::answer("CSymposiumScene::getWulinId");
}

int32_t CSymposiumScene::getBeginTime(int32_t id) {
    LeastCheck::answer("CSymposiumScene::getBeginTime:" + std::to_string(id));
    return LeastCheck::answer("CSymposiumScene::getBeginTime");
}

CSymposiumHomeIcon::CSymposiumHomeIcon(CProject* project) : CSprite(nullptr) {
    CABase* source = project != nullptr ? project->GetObject(kSprite, TYPE_SPRITE) : nullptr;
    if (source != nullptr)
        CopyFrom(source);
    else
        appLog("CSymposiumHomeIcon: the studio project has no sprite %d", kSprite);
    Component::m_bClickable = true;
}

} // namespace tessel
