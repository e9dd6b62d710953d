#include "GNOpenMsg.h"

#include <string>

#include "CABase.h"
#include "SceneBase.h"

namespace tessel {

GNOpenMsg::GNOpenMsg(SceneBase* owner) : LeastPopPanel(owner, "GNOpenMsg") {
    if (owner != nullptr) {
        setProject(owner->getProject());
        loadMapScene(kStudioScene, true);
    }
    if (getWidth() < kBoxWidth || getHeight() < kBoxHeight)
        setSize(kBoxWidth, kBoxHeight);
}

CABase* GNOpenMsg::element(int index) {
    return getBaseInLayout(1, index);
}

void GNOpenMsg::setCallbacks(SEL_ItemActionCallback go, SEL_ItemActionCallback close) {
    if (CABase* e = element(kGoElement))
        e->registerItemActionCallback(m_pOwner, go);
    if (CABase* e = element(kCloseElement))
        e->registerItemActionCallback(m_pOwner, close);
}

void GNOpenMsg::show(int featureId, int arg) {
    record("show(" + std::to_string(featureId) + "," + std::to_string(arg) + ")");
    if (CABase* go = element(kGoElement)) {
        go->setIntValue(0, featureId);
        go->setIntValue(1, arg);
    }
    open();
}

} // namespace tessel
