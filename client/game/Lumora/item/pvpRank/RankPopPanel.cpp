#include "RankPopPanel.h"

#include <vector>

#include "BaseList.h"
#include "CScene.h"
#include "CommonPopPanel.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

void showRankPopPanel(CommonPopPanel& panel, SceneBase* owner) {
    if (owner == nullptr)
        return;
    showCentredOn(panel, *owner);
}

void clearRankRows(BaseList* list) {
    if (list == nullptr)
        return;
    list->cancelSelectedComponentTouch(nullptr);
    std::vector<Component*> rows = list->getList();
    list->removeAllListItem();
    for (Component* row : rows)
        delete row;
    list->setViewPortY(0);
}

bool isRankPanelClose(CommonPopPanel& panel, const void* source, int closeType) {
    CScene* scene = panel.getScene();
    return source != nullptr && scene != nullptr && source == scene->GetSprite(closeType);
}

} // namespace tessel
