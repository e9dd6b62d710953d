/*
 * Drives a count-down window: a start time is stored through setNextBeinTime, and while the window
 * is visible handle calls refreshTime, which compares that time with the server clock and rewrites
 * the day and time texts. The rules text is filled during construction and is not touched by the
 * count-down. A start that has passed reads as zero, and the award button hands over to the scene.
 */
#include "CSymposiumRegWin.h"

#include <string>

#include "CABase.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "SymposiumClock.h"
#include "TextItem.h"
#include "app_os.h"

namespace tessel {

namespace symposium_reg_win {

const int64_t kDay = 86400;

} // namespace symposium_reg_win

CSymposiumRegWin::CSymposiumRegWin(CProject* project, CSymposiumScene* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    initWin();
}

CSymposiumRegWin::~CSymposiumRegWin() {
    // The texts were appended by initWin without going on a recycle list, so each is taken off and
    // deleted here.
    for (Component* text : {static_cast<Component*>(m_pDayText), static_cast<Component*>(m_pTimeText),
                            static_cast<Component*>(m_pRuleText)}) {
        remove(text);
        delete text;
    }
}

void CSymposiumRegWin::initWin() {
    m_pDayText = newBigKeyString(panelLayoutBase(*this, kStudioScene, 0, kDayBase), "");
    m_pDayText->setAlign(1);
    m_pDayText->setFrontColor(kDayColour);
    append(m_pDayText);
    m_pTimeText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTimeBase), "");
    m_pTimeText->setAlign(1);
    m_pTimeText->setFrontColor(kTimeColour);
    append(m_pTimeText);

    m_pRuleText = new TextItem();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kRulesBase)) {
        m_pRuleText->setPosition(area->getX(), area->getY());
        m_pRuleText->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pRuleText);
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    if (data != nullptr) {
        const auto& rows = data->m_stConfData.scrollMsgsById;
        auto row = rows.find(kRulesTextId);
        if (row != rows.end())
            m_pRuleText->setString(row->second.content.c_str(), true);
        else
            appLog("CSymposiumRegWin: the configuration has no scroll message %d; the rules stay empty\n",
                   kRulesTextId);
    }

    if (CABase* award = panelSceneSprite(*this, kStudioScene, kAwardSprite))
        award->registerItemActionCallback(this, itemaction_selector(CSymposiumRegWin::awardItemAction));
}

void CSymposiumRegWin::setNextBeinTime(int time) {
    // Only stores the target. The texts follow at the next refresh that sees a new server second,
    // so a change can take up to a second to show.
    m_nNextBeginTime = time;
}

void CSymposiumRegWin::handle(float dt) {
    if (!isVisible())
        return;
    StudioWindow::handle(dt);
    refreshTime();
}

void CSymposiumRegWin::refreshTime() {
    const int64_t now = symposiumServerNow();
    // The member starts at 0, so the first refresh with a real server time writes the texts;
    // further frames in the same second leave them alone.
    if (now == m_nLastSecond)
        return;
    m_nLastSecond = static_cast<int32_t>(now);
    const int64_t left = static_cast<int64_t>(m_nNextBeginTime) - now;
    using symposium_reg_win::kDay;
    if (left <= 0) {
        m_pDayText->setString("0天");
        m_pTimeText->setString("00:00:00");
        return;
    }
    // Exactly one day left still reads as hours: "0天" and 24:00:00.
    const int64_t days = left > kDay ? left / kDay : 0;
    // With 90061 seconds left, days is 1 and the remaining 3661 go to the time text as one hour,
    // one minute and one second; with 172800, days is 2 and 0 remain.
    m_pDayText->setString((std::to_string(days) + "天").c_str());
    m_pTimeText->setString(symposiumHoursText(left - days * kDay).c_str());
}

bool CSymposiumRegWin::awardItemAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->showSymposiumAwardPanel();
    return true;
}

} // namespace tessel
