/*
 * Keeps the three labels of the status strip and runs the count-down. setFightStatus() stores the
 * status and target and writes the fixed texts at once, while the count-down text is left to
 * handle(), which rewrites it when the server second changes. The labels are made in the
 * constructor, and the setters use them without a null check.
 */
#include "CSymposiumFightStatusBanner.h"

#include <algorithm>
#include <climits>

#include "CommonUtils.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

CSymposiumFightStatusBanner::CSymposiumFightStatusBanner(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pTitleText = addLabel(kTitleBase);
    m_pTitleText->setFontHeight(kTitleFontHeight);
    m_pStatusText = addLabel(kStatusBase);
    m_pDesText = addLabel(kDesBase);
}

// These labels are not on the recycle list, so they are taken off and deleted by hand.
CSymposiumFightStatusBanner::~CSymposiumFightStatusBanner() {
    for (StringItem* label : {m_pTitleText, m_pStatusText, m_pDesText}) {
        remove(label);
        delete label;
    }
}

StringItem* CSymposiumFightStatusBanner::addLabel(int base) {
    StringItem* label = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, base), "");
    label->setAlign(1);
    append(label);
    return label;
}

void CSymposiumFightStatusBanner::setFightTitle(const std::string& title) {
    m_pTitleText->setString(title.c_str());
}

void CSymposiumFightStatusBanner::setFightDes(const std::string& description) {
    m_pDesText->setString(description.c_str());
}

void CSymposiumFightStatusBanner::setFightStatus(SymposiumStatus status, unsigned long long targetTime) {
    // Callers pass int32 start times widened, so read it back as signed; a target
    // past the int32 seconds stands at the nearer end.
    const long long target = static_cast<long long>(targetTime);
    // A start time of -1 arrives as 18446744073709551615 and becomes -1 again; a target of
    // 3000000000 is held at 2147483647.
    m_llTargetTime = std::min<long long>(std::max<long long>(target, INT32_MIN), INT32_MAX);
    m_nFightStatus = status;
    if (status == SYMPOSIUM_STATUS_FINISHED)
        setStatusText("已结束", kRed);
    else if (status == SYMPOSIUM_STATUS_PREPARING)
        setStatusText("准备中", kRed);
}

void CSymposiumFightStatusBanner::setStatusText(const std::string& text, uint32_t colour) {
    m_pStatusText->setString(text.c_str());
    m_pStatusText->setFrontColor(colour);
}

void CSymposiumFightStatusBanner::handle(float dt) {
    if (!isVisible())
        return;
    StudioWindow::handle(dt);
    if (m_nFightStatus != SYMPOSIUM_STATUS_COUNTDOWN)
        return;
    const int64_t now = symposiumServerNow();
    // Further frames within the same server second stop here, which saves rebuilding the text on
    // each of them.
    if (now == m_nLastSecond)
        return;
    m_nLastSecond = static_cast<int32_t>(now);
    // Worked out afresh from the target, so seconds passed while hidden are not lost: target 1000
    // at second 940 leaves 60.
    const int64_t left = m_llTargetTime - now;
    // Past the target the status stays a count-down, so this is written every second.
    if (left <= 0)
        setStatusText("已结束", kRed);
    else
        setStatusText(symposiumHoursText(left) + "后开战", kGreen);
}

} // namespace tessel
