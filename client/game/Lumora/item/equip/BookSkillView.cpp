/*
 * Resolves a book and its level into configuration rows and draws them on the caller's window. The
 * rows are returned, so a caller can use them without a second lookup. Only the icon is created
 * and removed here; null labels and places are skipped.
 */
#include "BookSkillView.h"

#include "CAction.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

namespace {
// Icons are numbered by the last two digits of the book's skill.
const int kBookIconsPerSet = 100;
} // namespace

std::string BookSkillView::levelText(int32_t level) {
    return std::to_string(level) + "重";
}

void BookSkillView::clearIcon(StudioWindow& window) {
    equipui::drop(window, m_pIcon);
}

BookSkillView::Rows BookSkillView::show(StudioWindow& window, const CommData* data, const ConfigManager* config,
                                        const ORVL::TEscotericaLvl& book) {
    Rows rows;
    if (data != nullptr) {
        data->getEscoterica(book.bookId, rows.book);
        data->getEscotericaLvlCF(book.bookId, book.level, rows.level);
    }
    // This lookup must come after the level row, which supplies the skill id. The skill then
    // decides both the name's colour and the grade frame.
    if (config != nullptr)
        config->getSkillCF(rows.level.skillId, rows.skill);

    clearIcon(window);
    // Skill 6012 gives icon 12. In C++ the remainder keeps the sign of the dividend, so a negative
    // id would give a negative index without the flip: -12 becomes 12.
    const int index = static_cast<int>(rows.level.skillId % kBookIconsPerSet);
    m_pIcon = equipui::copyAction(window.getProject(), kIconSprite, index < 0 ? -index : index);
    if (m_pIcon != nullptr) {
        if (m_pIconPlace != nullptr)
            m_pIcon->setPosition(m_pIconPlace->getX(), m_pIconPlace->getY());
        m_pIcon->setFocusable(false);
        window.append(m_pIcon);
    }
    if (m_pName != nullptr) {
        m_pName->setString(rows.book.name.c_str());
        m_pName->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(rows.skill.quality)));
    }
    if (m_pLevel != nullptr)
        m_pLevel->setString(levelText(book.level).c_str());
    if (m_pGradeFrame != nullptr)
        m_pGradeFrame->SetSubIndex(gradeFrame(rows.skill.quality));
    return rows;
}

} // namespace tessel
