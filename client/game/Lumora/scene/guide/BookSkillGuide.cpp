/*
 * Has the guide equip a book for the general and then go back to team management. The player's
 * steps arrive in guideNotify: setSectBook stores the step, fills in the pending book and sends
 * the request, and execute takes the reply and calls jumpTeamManageBack with that stored step. The
 * base screen's show and pop-up handling run before the story restarts or continues.
 */
#include "BookSkillGuide.h"

#include "BookSkillItem.h"
#include "CommData.h"
#include "CommandTable.h"
#include "GeneralMsg.h"
#include "List.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kBookTeamManageMode = 5;
} // namespace

BookSkillGuide::BookSkillGuide(CProject* project) : TutorialScene<BookSkillChangeScene>(project) {}

BookSkillGuide::~BookSkillGuide() = default;

GuideStoryPlay* BookSkillGuide::newGuideStory() {
    return new SectBookGuideStoryPlay(this, SCENE_BOOK_SKILL_GUIDE);
}

void BookSkillGuide::showNotify() {
    BookSkillChangeScene::showNotify();
    restartGuideStory();
}

// The change screen's hide handling does not run while the guide is shown.
void BookSkillGuide::hideNotify() {}

void BookSkillGuide::notifyPopComponentRemoved(Component* c) {
    BookSkillChangeScene::notifyPopComponentRemoved(c);
    // Only a closed story dialogue moves the guide on; another pop-up closing must not skip a
    // step.
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void BookSkillGuide::guideNotify(int step) {
    switch (step) {
    case 4:
    case 10:
        setSectBook(step);
        break;
    case 6:
    case 12:
        jumpTeamManageBack(step);
        break;
    default:
        break;
    }
}

void BookSkillGuide::setSectBook(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.bookSkillGuideStep = step;
    int32_t bookId = kDefaultBook;
    const std::vector<Component*>& rows = m_pList->getList();
    // The cast also gives null for a front row of another type, so that case, like an empty list,
    // keeps book 5 and marks no row.
    if (auto* first = rows.empty() ? nullptr : dynamic_cast<BookSkillItem*>(rows.front())) {
        first->setFocusStatus(true);
        bookId = first->getBookId();
    }
    data.m_nPendingBookSkillId = bookId;
    data.m_nPendingBookSkillSlot = m_nSlot;
    ORVL::TSetEscotericaParamIn in;
    in.generalId = static_cast<int16_t>(m_nGeneralId);
    in.bookId = bookId;
    in.bookSlot = static_cast<int16_t>(m_nSlot);
    if (!tutorial::sendGuided(*this, CMD_ESCOTERICA_CHANGE, in))
        setBookError();
}

void BookSkillGuide::jumpTeamManageBack(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.bookSkillGuideStep = step;
    TScenePara para;
    const int32_t hero = data.getNaturalPetId();
    const auto& team = data.m_stLoginData.team;
    // The position is an index into the team, not the general's id: a hero found at index 2 gives
    // arg 2. Without a match arg keeps the default of TScenePara.
    for (size_t i = 0; i < team.size(); ++i) {
        if (team[i].generalId == hero) {
            para.arg = static_cast<int32_t>(i);
            break;
        }
    }
    para.mode = kBookTeamManageMode;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

void BookSkillGuide::setBookError() {
    tutorial::showNetworkErrorDialog();
}

bool BookSkillGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    // A refused change is no failure here: the guide returns all the same.
    if (reply->cmd == CMD_ESCOTERICA_CHANGE)
        jumpTeamManageBack(m_pCommData->m_stProfile.bookSkillGuideStep);
    else if (reply->cmd == CMD_TRANSFER_FAILED)
        setBookError();
    // Replies to other commands are consumed here too, without any effect.
    return true;
}

} // namespace tessel
