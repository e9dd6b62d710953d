/*
 * Builds five point widgets once, on the anchors of the studio scene, and refills them from a
 * copied list of points. setData stores the line, strip and next slot before rebuildAllPoint reads
 * them to number the widgets. The widgets live as long as the strip.
 */
#include "ChnlLine.h"

#include "CABase.h"
#include "ChnlPointItem.h"
#include "PanelLayout.h"
#include "PetChnlModel.h"
#include "SceneBase.h"

namespace tessel {

ChnlLine::ChnlLine(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    setActionListener(scene);
    for (int k = 1; k <= kSlots; ++k) {
        CABase* anchor = panelLayoutBase(*this, kStudioScene, 0, k);
        // Stored even when null, so anchor and widget share the same slot number.
        m_vAnchors.push_back(anchor);
        auto* item = new ChnlPointItem(scene);
        item->setActionListener(scene);
        if (anchor != nullptr)
            item->setPosition(anchor->getX(), anchor->getY());
        append(item);
        m_vItems.push_back(item);
    }
}

ChnlLine::~ChnlLine() {
    for (ChnlPointItem* item : m_vItems) {
        remove(item);
        delete item;
    }
    m_vItems.clear();
}

void ChnlLine::setData(int line, int strip, int nextSlot, const std::vector<ORVL::TGeneralChannelInfo>& points) {
    m_nLine = line;
    m_nStrip = strip;
    m_nNextSlot = nextSlot;
    m_vPoints = points;
    rebuildAllPoint();
}

void ChnlLine::rebuildAllPoint() {
    // Widgets beyond a short list keep their earlier content, so a caller passes all five slots.
    const int count = static_cast<int>(m_vPoints.size()) < kSlots ? static_cast<int>(m_vPoints.size()) : kSlots;
    for (int i = 0; i < count; ++i) {
        const ORVL::TGeneralChannelInfo& p = m_vPoints[i];
        m_vItems[i]->setData(i + kSlots * m_nStrip + CHNL_POINTS_PER_LINE * (m_nLine - 1), p.attrType, p.attrValue,
                             i == m_nNextSlot);
        m_vItems[i]->setSelected(false);
    }
}

ChnlPointItem* ChnlLine::getPointItem(int slot) {
    return slot >= 0 && slot < static_cast<int>(m_vItems.size()) ? m_vItems[slot] : nullptr;
}

} // namespace tessel
