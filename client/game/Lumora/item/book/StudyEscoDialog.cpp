/*
 * Makes two labels once and fills the name on each show. show() also points the close buttons at
 * the owner, works out the name's colour and stacks the dialog centred on the owner; hide() takes
 * it off again. Both do nothing without an owner.
 */
#include "StudyEscoDialog.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

StudyEscoDialog::StudyEscoDialog(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);

    m_pTitleText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTitleBase), "你学会了新的秘籍");
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    // Both labels go on the recycle list, and the destructor's removeAll is the only teardown
    // here.
    for (StringItem* label : {m_pTitleText, m_pNameText}) {
        label->setAlign(1);
        label->setSupportRichTxt(true);
        append(label);
        addToRecycleList(label);
    }
}

StudyEscoDialog::~StudyEscoDialog() {
    removeAll();
}

void StudyEscoDialog::show(const ORVL::TEscotericaCF& book) {
    if (m_pOwner == nullptr)
        return;
    for (int tag : {kTagClose, kTagClose2}) {
        if (CABase* button = getBaseInLayout(1, tag)) {
            button->setActionListener(m_pOwner);
            button->Component::m_bClickable = true;
        }
    }
    // The grade of the skill the book teaches at level 1 colours its name.
    int32_t grade = 0;
    ORVL::TEscotericaLvlCF level;
    ORVL::TSkillCF skill;
    // The owner's data and configuration pointers are used unchecked, so both must be set before
    // show(). If either row is missing the grade stays 0 and the name takes that grade's colour.
    if (m_pOwner->m_pCommData->getEscotericaLvlCF(book.id, 1, level) == 1 &&
        m_pOwner->m_pConfigManager->getSkillCF(level.skillId, skill) == 1)
        grade = skill.quality;
    m_pNameText->setString(book.name.c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(grade)));
    showCentredOn(*this, *m_pOwner);
}

void StudyEscoDialog::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool StudyEscoDialog::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only the two closing sprites act here; a tap on kTagTeam is reported as handled with no
    // effect.
    if (sprite != nullptr && (sprite->m_nType == kTagClose || sprite->m_nType == kTagClose2)) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

// Takes no events, whatever their number.
bool StudyEscoDialog::execute(int, void*) {
    return false;
}

void StudyEscoDialog::handle(float dt) {
    StudioWindow::handle(dt);
}

} // namespace tessel
