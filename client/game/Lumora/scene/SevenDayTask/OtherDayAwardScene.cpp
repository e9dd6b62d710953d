/*
 * Shows one later day of the programme: its conditions, its awards, a countdown and the claim
 * button. showMap must run before showNotify, because it picks the day and copies that day's task
 * row into the members that the countdown and refresh work from. refresh throws away the award and
 * condition components and builds them anew from the configuration and the player's task record;
 * it runs on each showing and after a successful claim. Taps come in through itemAction, and the
 * claim's reply through execute.
 */
#include "OtherDayAwardScene.h"

#include <climits>

#include "AwardDetail.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "ConfDefs.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SevenDayTaskComm.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace otherdayawardscene {
const char* const kEnded = "活动已结束";
const char* const kStartPrefix = "距活动开启还有：";
const char* const kEndPrefix = "距活动结束还有：";
const char* const kEquipFull = "装备库满，请清理装备！";
const char* const kNotYet = "尚未达到领取奖励条件";
const char* const kTaken = "奖励已经领取";
const char* const kNotOpen = "活动尚未开启";
const int kCentred = 1;
const int32_t kEquipFullScene = 20049;
const int32_t kOrange = static_cast<int32_t>(0xFFFF9933);
const int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);

std::string markup(int64_t colour) {
    // The colour is written as a signed decimal: an int32_t with its top bit set prints negative,
    // so kOrange gives -26317, while the widened white in otherDayAwardCaption gives 4294967295.
    return "[meta fontSize=\"14\" fontColor=\"" + std::to_string(colour) + "\" /]";
}
} // namespace otherdayawardscene

size_t gbkByteLength(const std::string& text) {
    // The count and the position advance together, so the result is the byte count of the text as
    // passed in: two two-byte characters give 4, and an empty text gives 0.
    size_t length = 0;
    size_t i = 0;
    while (i < text.size()) {
        // A byte of 0x80 or more starts a two-byte character; one left at the end counts as one.
        const size_t n = static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
        length += n;
        i += n;
    }
    return length;
}

std::string otherDayAwardCaption(const std::string& name, int32_t colour, const std::string& count) {
    namespace k = otherdayawardscene;
    const std::string head = k::markup(colour);
    const std::string white = k::markup(static_cast<int64_t>(0xFFFFFFFFu));
    // Padding stands in for centring, chosen by the name's bytes. Up to 4 bytes the count moves to
    // a second line; 5 or 6 bytes get two leading spaces; 7 or 8 get none; from 9 on the gap
    // before the count goes too. A 6-byte name thus reads as two spaces, the name, six spaces and
    // x with the count.
    const size_t m = gbkByteLength(name);
    if (m <= 4)
        return head + "    " + name + white + "\n    x" + count;
    if (m <= 6)
        return head + "  " + name + white + "      x" + count;
    if (m <= 8)
        return head + name + white + "      x" + count;
    return head + name + white + "x" + count;
}

int OtherDayAwardScene::firstAwardBase(size_t count) {
    // Each layout has its own run of placeholders: two awards use 8 and 9, three use 10 to 12,
    // four use 13 to 16. Any other count also starts at 8.
    return count == 3 ? 10 : count == 4 ? 13 : 8;
}

OtherDayAwardScene::OtherDayAwardScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // The day used when the first showMap comes without parameters.
    m_nDayIndex = 1;
    loadMapScene(kStudioScene, true);
    initScene();
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

void OtherDayAwardScene::initScene() {
    namespace k = otherdayawardscene;
    m_pTitleSprite = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kTitleTag));
    if (m_pTitleSprite != nullptr)
        m_pTitleSprite->setFocusable(false);
    if (CABase* decor = panelSceneSprite(*this, kStudioScene, kDecorTag))
        decor->setFocusable(false);
    m_pClaimButton = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kClaimTag));
    m_pTimerLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTimerBase), "");
    m_pTimerLabel->setAlign(k::kCentred);
    m_pTimerLabel->setFontHeight(kCaptionFont);
    m_pTimerLabel->setFrontColor(kTimerColour);
    // All three text colours are set alike, so making the label unfocusable below does not change
    // its look.
    m_pTimerLabel->m_nFocusTextColor = kTimerColour;
    m_pTimerLabel->m_nUnfocusableTextColor = kTimerColour;
    m_pTimerLabel->setFocusable(false);
    append(m_pTimerLabel);
    // Ticks once a second for as long as the scene lives; the destructor has to take it off again.
    schedule(schedule_selector(OtherDayAwardScene::updateTaskTimer), 1.0f);
}

OtherDayAwardScene::~OtherDayAwardScene() {
    // The timer callback writes to m_pTimerLabel, so it is unscheduled before anything is torn
    // down. The label itself is deleted last, after removeAll.
    unschedule(schedule_selector(OtherDayAwardScene::updateTaskTimer));
    deleteAwardDetailPanels({m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
    clearResource();
    removeAll();
    delete m_pTimerLabel;
}

void OtherDayAwardScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Without parameters the day of the previous showing stays.
    if (para != nullptr)
        m_nDayIndex = para->arg;
    if (m_nDayIndex > kLastDayIndex)
        m_nDayIndex = kLastDayIndex;
    if (auto* day = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kDayTag))) {
        day->setFocusable(false);
        day->SetSubIndex(m_nDayIndex);
    }
    // Day index 1 selects the row whose openDay is 2, index 2 the one with 3, and so on. If
    // several rows match, the last one wins; if none does, the members keep the values of the day
    // shown before.
    if (m_pCommData != nullptr)
        for (const ORVL::TTaskInfo& row : sevenDayTaskRows(*m_pCommData))
            if (row.openDay == m_nDayIndex + 1) {
                m_nTaskId = row.id;
                m_sTaskName = row.text1;
                m_vSubTaskIds = row.subTaskIds;
                m_nStartDay = row.openDay;
                m_nEndDay = row.closeDay;
                m_nParam5 = row.param5;
                m_nDayOrder = row.dayOrder;
            }
    // Called for its side effect: it loads the day's record into m_stTask. The status itself is
    // not needed yet.
    getTaskStatus();
    // The title's pictures count from 0 and the day sprite's index is used unshifted, so day 3
    // takes title picture 2 and day picture 3.
    if (m_pTitleSprite != nullptr)
        m_pTitleSprite->SetSubIndex(m_nDayIndex - 1);
}

void OtherDayAwardScene::showNotify() {
    SceneBase::showNotify();
    // Fills the countdown at once, as the first scheduled tick comes a second later. The argument
    // is ignored.
    updateTaskTimer(0);
    refresh();
}

int32_t OtherDayAwardScene::getTaskStatus() {
    if (m_pCommData == nullptr)
        return SEVEN_DAY_TASK_NO_RECORD;
    for (const ORVL::TTaskDb& task : m_pCommData->m_stProfile.userTask.tasks) {
        // The copy is made before the test, so on a match m_stTask holds the day's record, but
        // without one it holds the last record of the list, or its old content when the list is
        // empty. Read m_stTask only after a result other than SEVEN_DAY_TASK_NO_RECORD.
        m_stTask = task;
        if (task.taskId == m_nTaskId)
            return task.status;
    }
    return SEVEN_DAY_TASK_NO_RECORD;
}

const std::vector<ORVL::TTaskAward>* OtherDayAwardScene::awardRows() const {
    if (m_pCommData == nullptr)
        return nullptr;
    // The result points into the configuration's own map, so use it at once and do not keep it
    // across a change of the configuration. Null means the task has no award entry.
    auto rows = m_pCommData->m_stConfData.dayTaskAwards.find(m_nTaskId);
    return rows == m_pCommData->m_stConfData.dayTaskAwards.end() ? nullptr : &rows->second;
}

void OtherDayAwardScene::clearResource() {
    for (Component* c : m_vAwardComponents) {
        // Each component leaves the scene before it is deleted, so the scene keeps no pointer to
        // freed memory.
        remove(c);
        delete c;
    }
    m_vAwardComponents.clear();
    // Taken by reference so that the slot itself is nulled; refresh may leave slots unfilled, and
    // a stale pointer would be deleted twice.
    for (CAction*& picture : m_pConditionPictures) {
        if (picture != nullptr) {
            remove(picture);
            delete picture;
        }
        picture = nullptr;
    }
}

void OtherDayAwardScene::refresh() {
    // Must come first: the code below appends to m_vAwardComponents and overwrites the picture
    // slots, which would lose whatever they still hold.
    clearResource();
    const int32_t status = getTaskStatus();
    if (m_pClaimButton != nullptr) {
        if (status == SEVEN_DAY_TASK_CLAIMABLE) {
            m_pClaimButton->SetSubIndex(kClaimActive);
            m_pClaimButton->setFocusable(true);
            m_pClaimButton->m_bPressEffect = true;
        } else {
            // A missing record looks the same as a task not yet reached; itemAction tells the two
            // apart with different messages.
            m_pClaimButton->SetSubIndex(status == SEVEN_DAY_TASK_CLAIMED ? kClaimTaken : kClaimNotYet);
            m_pClaimButton->m_bPressEffect = false;
        }
    }

    const size_t conditions = m_vSubTaskIds.size();
    // The layout has places for two or three conditions only. Any other number gives -1, which
    // stops the loop before its first pass and also keeps i below 3 for the picture slots.
    const int firstCondition = conditions == 3 ? kThreeConditionBase : conditions == 2 ? kTwoConditionBase : -1;
    for (size_t i = 0; firstCondition >= 0 && i < conditions; ++i) {
        CABase* place = panelLayoutBase(*this, kStudioScene, 0, firstCondition + static_cast<int>(i));
        CAction* picture = getConditionAc(m_vSubTaskIds[i]);
        // The slot stays null, as clearResource left it, and the remaining conditions keep their
        // own places.
        if (picture == nullptr)
            continue;
        if (place != nullptr)
            picture->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        picture->setFocusable(false);
        append(picture);
        m_pConditionPictures[i] = picture;
    }

    const std::vector<ORVL::TTaskAward>* rows = awardRows();
    if (rows == nullptr)
        return;
    // With three rows p is 10, so the icons take placeholders 10, 11 and 12, and each caption sits
    // kCaptionOffset further on.
    const int p = firstAwardBase(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
        const ORVL::TTaskAward& row = (*rows)[i];
        ORVL::TAwardCF award;
        award.type = row.type;
        award.id = row.id;
        award.param2 = 0;
        award.count = row.count;
        award.param4 = row.param4;
        // Placeholders beyond the studio scene's are skipped (one log line each).
        const int64_t iconBase = static_cast<int64_t>(p) + static_cast<int64_t>(i);
        // Summed in 64 bits, so the limit is tested before the value is narrowed to int.
        const int64_t captionBase = iconBase + kCaptionOffset;
        CABase* iconPlace =
            iconBase <= INT32_MAX ? panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(iconBase)) : nullptr;
        CABase* captionPlace =
            captionBase <= INT32_MAX ? panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(captionBase)) : nullptr;
        if (iconPlace != nullptr) {
            CAction* icon = m_pConfigManager != nullptr ? getAwardAction(*m_pConfigManager, award) : nullptr;
            // An award without a picture still gets an empty, clickable icon, so a tap on its
            // place opens the detail panel.
            if (icon == nullptr)
                icon = new CAction(nullptr);
            icon->initBound(iconPlace->getX(), iconPlace->getY(), iconPlace->getWidth(), iconPlace->getHeight());
            // The row index travels with the icon; itemAction hands it to showAwardContentPanel.
            icon->setIntValue(0, static_cast<int>(i));
            icon->m_bClickable = true;
            icon->setActionListener(this);
            append(icon);
            m_vAwardComponents.push_back(icon);
        }
        if (captionPlace == nullptr)
            continue;
        // Unlike the icon, the frame gets no listener and no row index, though it is a CAction as
        // well. It joins the same list, so clearResource frees it.
        if (CAction* frame = copyProjectAction(getProject(), kFrameObject, 0)) {
            frame->setPosition(captionPlace->getX() - 4, captionPlace->getY() - 1);
            frame->setFocusable(false);
            append(frame);
            m_vAwardComponents.push_back(frame);
        }
        const std::string name = m_pConfigManager != nullptr ? m_pConfigManager->getCommItemName(row.type, row.id) : "";
        StringItem* caption = newNormalValueString(captionPlace, "");
        caption->setAlign(otherdayawardscene::kCentred);
        caption->setFontHeight(kCaptionFont);
        // Needed for the colour marks that otherDayAwardCaption puts into the text.
        caption->setSupportRichTxt(true);
        caption->setFocusable(false);
        caption->setString(otherDayAwardCaption(name, getItemColor(award), getNumberText(row.count)).c_str());
        append(caption);
        m_vAwardComponents.push_back(caption);
    }
}

CAction* OtherDayAwardScene::getConditionAc(int32_t subTaskId) {
    if (m_pCommData == nullptr)
        return nullptr;
    auto sub = m_pCommData->m_stConfData.subTaskInfos.find(subTaskId);
    if (sub == m_pCommData->m_stConfData.subTaskInfos.end()) {
        appLog("OtherDayAwardScene: task %d names sub-task %d, which the configuration lacks\n", m_nTaskId, subTaskId);
        return nullptr;
    }
    const int32_t kind = sub->second.conditionType;
    int c = 0;
    // Each condition has an unmet picture followed by a met one. For the fight kind the pairs run
    // by day: day 1 uses 0 and 1, day 3 uses 4 and 5, and any day outside 1 to 4 uses 8 and 9.
    // Other kinds have just 0 and 1.
    if (kind == kFightKind)
        c = m_nDayIndex >= 1 && m_nDayIndex <= 4 ? (m_nDayIndex - 1) * 2 : 8;
    // This call also reloads m_stTask. Without a record it could hold another task's progress, so
    // the condition then counts as unmet.
    if (getTaskStatus() != SEVEN_DAY_TASK_NO_RECORD) {
        auto met = m_stTask.subTasks.find(kind);
        if (met != m_stTask.subTasks.end() && met->second.done == 1)
            ++c;
    }
    // The kind comes from the configuration, so the sum is made in 64 bits and checked before it
    // becomes an int. A kind out of range costs one log line and its picture.
    const int64_t object = static_cast<int64_t>(kConditionObject) + kind;
    if (object < 0 || object > INT32_MAX) {
        appLog("OtherDayAwardScene: condition kind %d names no picture\n", kind);
        return nullptr;
    }
    return copyProjectAction(getProject(), static_cast<int>(object), c);
}

int32_t OtherDayAwardScene::getItemColor(const ORVL::TAwardCF& award) {
    namespace k = otherdayawardscene;
    // Tested before the configuration check, so these two types are orange even without a
    // configuration; pets and equipment need it and turn white when it is missing.
    if (award.type == ORVL::AWARD_ITEM || award.type == 18)
        return k::kOrange;
    if (m_pConfigManager == nullptr)
        return k::kWhite;
    if (award.type == ORVL::AWARD_PET)
        return m_pConfigManager->getPetNameColor(award.id, 0);
    if (award.type == ORVL::AWARD_EQUIP)
        return m_pConfigManager->getEquipmentColor(award.id);
    return k::kWhite;
}

void OtherDayAwardScene::updateTaskTimer(float) {
    namespace k = otherdayawardscene;
    if (m_pCommData == nullptr)
        return;
    // At least 1 in b means the activity has yet to open, and otherwise at least 1 in e means it
    // is running. The start is tested first because before the opening both can be positive. With
    // neither, the text stays at the ended message.
    const int64_t b = sevenDayLeft(*m_pCommData, m_nStartDay - 1);
    const int64_t e = sevenDayLeft(*m_pCommData, m_nEndDay);
    std::string text = k::kEnded;
    if (b >= 1)
        text = sevenDayCountDown(k::kStartPrefix, b, LastMinute::One, k::kEnded);
    else if (e >= 1)
        text = sevenDayCountDown(k::kEndPrefix, e, LastMinute::One, k::kEnded);
    m_pTimerLabel->setString(text.c_str());
}

void OtherDayAwardScene::sendGetTaskAwardRequest() {
    ORVL::TGetTaskAwardParamIn in;
    in.taskId = m_nTaskId;
    queueSceneRequest(*this, CMD_GET_TASK_AWARD, in, true, true);
}

void OtherDayAwardScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(this, kAwardPanelTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void OtherDayAwardScene::showAwardContentPanel(int32_t index) {
    const std::vector<ORVL::TTaskAward>* rows = awardRows();
    // The rows are looked up afresh at the tap, so the index kept by the icon is checked against
    // their present number.
    if (rows == nullptr || index < 0 || static_cast<size_t>(index) >= rows->size())
        return;
    const ORVL::TTaskAward& row = (*rows)[static_cast<size_t>(index)];
    openAwardDetail(this, conf::makeAward(row.type, row.id, 0),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
}

bool OtherDayAwardScene::itemAction(Component* source, Component* item) {
    namespace k = otherdayawardscene;
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Sprites of the studio layout report with the scene itself as item and are told apart by
    // their tag; award icons come further down with a null item.
    if (sprite != nullptr && item == this) {
        if (sprite->m_nType == kReturnTag) {
            SceneManager::getInstance()->showScene(SCENE_SEVEN_DAY_TASK, nullptr, false);
            return true;
        }
        if (sprite->m_nType == kClaimTag) {
            // A full equipment store is reported before the status is looked at, so that dialog
            // appears even when the award is already taken or not yet open.
            if (m_pCommData->isEquipFull()) {
                showEquipFullOkDialog(k::kEquipFull, DLG_EQUIP_FULL, k::kEquipFullScene);
                return true;
            }
            const int32_t status = getTaskStatus();
            // Three statuses end in a message; whatever remains, the claimable one included, sends
            // the request.
            if (status == SEVEN_DAY_TASK_NOT_REACHED)
                Toast::show(k::kNotYet, false, 2.0f, 0.0f);
            else if (status == SEVEN_DAY_TASK_CLAIMED)
                Toast::show(k::kTaken, false, 2.0f, 0.0f);
            else if (status == SEVEN_DAY_TASK_NO_RECORD)
                Toast::show(k::kNotOpen, false, 2.0f, 0.0f);
            else
                sendGetTaskAwardRequest();
            return true;
        }
        return false;
    }
    if (item == nullptr && dynamic_cast<CAction*>(source) != nullptr) {
        showAwardContentPanel(source->getIntValue(0));
        return true;
    }
    return false;
}

bool OtherDayAwardScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_GET_TASK_AWARD)
        return false;
    ORVL::TGetTaskAwardParamOut out;
    // When the helper turns the reply down, the screen stays as it is and no award panel opens.
    if (!sevenDayClaimReply(*this, notify, out, "OtherDayAwardScene"))
        return false;
    // Reads the status again, so the button and the condition pictures are rebuilt before the
    // award panel opens over them.
    refresh();
    showAwardsPanel(out.awards);
    return false;
}

} // namespace tessel
