/*
 * Builds the preview row by making its sections anew on each refresh and setting them at the
 * places of the studio scene. Places 0 to 2 hold the giver's three sections, 3 to 5 the receiver's
 * and 6 the pay-back block. m_vItems owns them, and clear deletes them before the next build and
 * on destruction.
 */
#include "InheritList.h"

#include "CABase.h"
#include "CScene.h"
#include "InheritAttribute.h"
#include "InheritChnl.h"
#include "InheritPayBack.h"
#include "InheritSkill.h"
#include "PanelLayout.h"

namespace tessel {

InheritList::InheritList(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The whole row, also when it is taller than the screen.
    if (m_pScene != nullptr)
        setSize(getWidth(), m_pScene->getHeight());
}

InheritList::~InheritList() {
    clear();
}

void InheritList::clear() {
    for (Component* c : m_vItems) {
        remove(c);
        delete c;
    }
    m_vItems.clear();
    // The block was deleted through m_vItems, so only the pointer is reset here.
    m_pPayBack = nullptr;
}

void InheritList::setData(int mainId, int passiveId) {
    m_nMainPetId = mainId;
    m_nPassivePetId = passiveId;
    refresh();
}

void InheritList::refresh() {
    clear();
    // The full height is restored first because the branch without a pay-back takes the block's
    // height off; otherwise repeated refreshes would go on shrinking the row.
    if (m_pScene != nullptr)
        setSize(getWidth(), m_pScene->getHeight());
    auto place = [&](InheritSection* section, int at, bool isMain) {
        section->setInheritInfo(isMain, m_nMainPetId, m_nPassivePetId);
        if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, at))
            section->setPosition(base->getX(), base->getY());
        append(section);
        m_vItems.push_back(section);
    };
    const struct {
        int32_t id;
        bool isMain;
        int first;
    } columns[] = {{m_nMainPetId, true, 0}, {m_nPassivePetId, false, 3}};
    for (const auto& column : columns) {
        // An id of 0 means no general is chosen, and its column stays empty.
        if (column.id == 0)
            continue;
        place(new InheritAttribute(getProject()), column.first, column.isMain);
        place(new InheritSkill(getProject()), column.first + 1, column.isMain);
        place(new InheritChnl(getProject()), column.first + 2, column.isMain);
    }

    const ORVL::TGeneralInfo giver = inheritGeneral(m_nMainPetId);
    const InheritPayBackCounts counts =
        inheritPayBackCounts(m_nMainPetId, inheritGrade(giver), inheritClassLevel(giver));
    // The block is made even when it will not be shown, as its height is needed to shorten the
    // row. Being in m_vItems, it is still deleted by clear.
    m_pPayBack = new InheritPayBack(getProject());
    m_vItems.push_back(m_pPayBack);
    if (m_nPassivePetId != 0 && (counts.pills >= 1 || counts.tokens >= 1)) {
        m_pPayBack->setInheritInfo(m_nMainPetId);
        if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kPayBackPlace))
            m_pPayBack->setPosition(base->getX(), base->getY());
        append(m_pPayBack);
    } else {
        setSize(getWidth(), getHeight() - m_pPayBack->getHeight());
    }
}

} // namespace tessel
